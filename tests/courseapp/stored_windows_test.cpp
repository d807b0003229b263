// A year group of an earlier version holding values the rules of today refuse when
// typed (an examination group beyond and at its field's width, a course key with a
// blank at its end, a subject kind outside the window's list, a remark beyond its
// field's width) and a teacher "MUELLER" wider than its record as class teacher, course
// leader and examination teacher goes through the commands of the main window that
// write its tables again: the table editor's Ok on another cell, the blocking's
// write-back, the planning's save and a supervision stored. Saved on closing, the file
// holds every such value as it was, the teacher with every reference under the key the
// opening gave it ("MUELL"), nothing is refused and every reference names an existing
// record.
#include "tests/courseapp/changes_close_fixture.h"

namespace {

const QString kGruppeBreit = QStringLiteral("Gruppe-15-Zeich");
const QString kGruppeVoll = QStringLiteral("Gruppe-10Z");
const QString kLehrer = QStringLiteral("MUELLER");
const QString kLehrerGekuerzt = QStringLiteral("MUELL");
const QString kKurs = QStringLiteral("MA2 ");
const QString kBemerkung = QString(120, QLatin1Char('b'));

int Zeile(const MemTable& t, const char* aSpalte, const QString& aWert) {
    const int c = t.indexOf(QLatin1String(aSpalte));
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.asText(r, c) == aWert)
            return r;
    }
    return -1;
}

QString Feld(const MemTable& t, int aZeile, const char* aSpalte) {
    return aZeile < 0 ? QStringLiteral("<fehlt>") : t.asText(aZeile, t.indexOf(QLatin1String(aSpalte)));
}

class StoredThroughWindows : public ChangesClose {
protected:
    // The odd values put into the year group's file; with aPlan on a small examination
    // plan (whose courses the blocking cannot take), else on two examinations of their own.
    void Einsetzen(bool aPlan) {
        if (aPlan)
            PruefungsplanEinsetzen();
        JahrgangErgaenzen([this] {
            FaecherDatei->TableIntoArray();
            const QString fach = FaecherDatei->Arr.Kurzform(1);
            MemTable& pruefungen = PruefungenDatei->Data.Table;
            for (int nr = pruefungen.rowCount() + 1; nr <= 2; ++nr) {
                const int p = pruefungen.appendRow();
                pruefungen.setStoredValue(p, pruefungen.indexOf("Leiste"), MemValue::fromInt(1));
                pruefungen.setStoredValue(p, pruefungen.indexOf("PrNr"), MemValue::fromInt(nr));
                pruefungen.setStoredValue(p, pruefungen.indexOf("Datum"), MemValue::fromDate(QDate(2026, 6, 1)));
            }
            pruefungen.setStoredValue(0, pruefungen.indexOf("Gruppe"), MemValue::fromText(kGruppeBreit));
            pruefungen.setStoredValue(1, pruefungen.indexOf("Gruppe"), MemValue::fromText(kGruppeVoll));
            pruefungen.setStoredValue(1, pruefungen.indexOf("Lehrer1"), MemValue::fromText(kLehrer));
            MemTable& lehrer = LehrerDatei->Data.Table;
            const int l = lehrer.appendRow();
            lehrer.setStoredValue(l, lehrer.indexOf("Kurzform"), MemValue::fromText(kLehrer));
            lehrer.setStoredValue(l, lehrer.indexOf("Langform"), MemValue::fromText(QStringLiteral("Müller, Max")));
            MemTable& klassen = KlassenDatei->Data.Table;
            klassen.setStoredValue(0, klassen.indexOf("Lehrer"), MemValue::fromText(kLehrer));
            m_klasse = klassen.asText(0, klassen.indexOf("Kurzform"));
            MemTable& kurse = KurseDatei->Data.Table;
            const int k = kurse.appendRow();
            kurse.setStoredValue(k, kurse.indexOf("Kurzform"), MemValue::fromText(kKurs));
            kurse.setStoredValue(k, kurse.indexOf("Langform"), MemValue::fromText(QStringLiteral("Mathematik 2")));
            kurse.setStoredValue(k, kurse.indexOf("Fach"), MemValue::fromText(fach));
            // The plan brought subjects of its own: the course without students names one.
            kurse.setStoredValue(Zeile(kurse, "Kurzform", QStringLiteral("0Z")), kurse.indexOf("Fach"),
                                 MemValue::fromText(fach));
            kurse.setStoredValue(k, kurse.indexOf("Kursleiter"), MemValue::fromText(kLehrer));
            MemTable& schueler = SchuelerDatei->Data.Table;
            schueler.setStoredValue(0, schueler.indexOf("Bemerkungen"), MemValue::fromText(kBemerkung));
            m_schueler = schueler.asText(0, schueler.indexOf("Id"));
            MemTable& faecher = FaecherDatei->Data.Table;
            faecher.setStoredValue(0, faecher.indexOf("Art"), MemValue::fromInt(31));
            m_fach = faecher.asText(0, faecher.indexOf("Kurzform"));
            for (TBasisDatei* datei : TabellenDateien())
                datei->TableIntoArray();
        });
    }

    // The odd values as the file holds them, the teacher under aLehrer, and the
    // references among them that name no record.
    std::string ImDatei(const QString& aLehrer = kLehrer) {
        QStringList werte;
        JahrgangLesen([&](TClassDatenbank&, EigenerJahrgangKontext&) {
            const MemTable& pruefungen = PruefungenDatei->Data.Table;
            const MemTable& lehrer = LehrerDatei->Data.Table;
            const MemTable& kurse = KurseDatei->Data.Table;
            const MemTable& klassen = KlassenDatei->Data.Table;
            const MemTable& faecher = FaecherDatei->Data.Table;
            const QString klassenlehrer = Feld(klassen, Zeile(klassen, "Kurzform", m_klasse), "Lehrer");
            werte << Feld(pruefungen, Zeile(pruefungen, "Gruppe", kGruppeBreit), "Gruppe")
                  << Feld(pruefungen, Zeile(pruefungen, "Gruppe", kGruppeVoll), "Gruppe")
                  << Feld(pruefungen, Zeile(pruefungen, "Lehrer1", aLehrer), "Lehrer1")
                  << Feld(lehrer, Zeile(lehrer, "Kurzform", aLehrer), "Kurzform") << klassenlehrer
                  << Feld(kurse, Zeile(kurse, "Kurzform", kKurs), "Kurzform")
                  << Feld(kurse, Zeile(kurse, "Kurzform", kKurs), "Kursleiter")
                  << Feld(faecher, Zeile(faecher, "Kurzform", m_fach), "Art")
                  << Feld(SchuelerDatei->Data.Table, Zeile(SchuelerDatei->Data.Table, "Id", m_schueler), "Bemerkungen");
            for (const QString& verweis : {klassenlehrer, Feld(kurse, Zeile(kurse, "Kurzform", kKurs), "Kursleiter")}) {
                if (Zeile(lehrer, "Kurzform", verweis) < 0)
                    werte << QStringLiteral("verwaist: ") + verweis;
            }
        });
        return werte.join(QStringLiteral(" | ")).toStdString();
    }
    static std::string Erwartet(const QString& aLehrer = kLehrer) {
        return QStringList{kGruppeBreit, kGruppeVoll,          aLehrer,   aLehrer, aLehrer, kKurs,
                           aLehrer,      QStringLiteral("31"), kBemerkung}
            .join(QStringLiteral(" | "))
            .toStdString();
    }

    QString m_klasse;
    QString m_fach;
    QString m_schueler;

public:
    void Durchlaufen(std::initializer_list<const char*> aWege) {
        ASSERT_EQ(ImDatei(), Erwartet());
        const QByteArray vorher = readFileBytes(jahrgang10);
        for (const Weg& weg : Uebrige()) {
            if (std::find(aWege.begin(), aWege.end(), weg.name) == aWege.end())
                continue;
            SCOPED_TRACE(weg.name);
            // The opening names the shortened teacher once.
            boxen.get() = ScriptedDialogs();
            boxen->answer(mrOk);
            QStringList geoeffnet;
            const Geschlossen g = Schliessen(
                [&](THauptForm& f, Zusagen& z) {
                    geoeffnet = boxen->shownTexts();
                    weg.aendern(f, z);
                },
                true);
            ASSERT_EQ(geoeffnet.size(), 1) << geoeffnet.join(u'|').toStdString();
            EXPECT_TRUE(geoeffnet.at(0).endsWith(QStringLiteral("Lehrer \"MUELLER\" heißt jetzt \"MUELL\"")));
            const QStringList gezeigt = g.zusagen + g.boxen;
            EXPECT_EQ(gezeigt.filter(QStringLiteral("möglich")), QStringList{}) << gezeigt.join(u'|').toStdString();
            EXPECT_EQ(gezeigt.filter(QStringLiteral("Es wurde nichts geändert")), QStringList{});
            EXPECT_NE(readFileBytes(jahrgang10), vorher)
                << "the command was saved: " << gezeigt.join(u'|').toStdString();
            EXPECT_EQ(ImDatei(kLehrerGekuerzt), Erwartet(kLehrerGekuerzt));
            QFile datei(jahrgang10);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(datei.write(vorher), vorher.size());
        }
    }
};

class StoredThroughWindowsWithPlan : public StoredThroughWindows {};

TEST_F(StoredThroughWindows, TheTableEditorAndTheBlockingKeepWhatTheFileHolds) {
    Einsetzen(false);
    Durchlaufen({"raw table editor", "blocking"});
}

TEST_F(StoredThroughWindowsWithPlan, ThePlanningAndTheSupervisionsKeepWhatTheFileHolds) {
    Einsetzen(true);
    Durchlaufen({"planning", "supervisions"});
}

} // namespace
