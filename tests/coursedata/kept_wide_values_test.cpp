// A year group of an earlier version may hold values wider than the record behind
// them (a course leader "SCHMIDT" where 5 characters are kept and no teacher has that
// key, a letter outside the record's code page). A change elsewhere that writes those
// records back must not cut them: the file saved afterwards holds every such value as
// it was. (A key wider than its record is renamed at opening: wide_keys_test.cpp.)
#include "coursedata/short_form_renames.h"
#include "coursedata/students_table_writer.h"
#include "tests/coursedata/year_group_world.h"

#include <functional>

using namespace yeargroup;

namespace {

// The stored values wider than their record.
const std::vector<GespeicherterWert>& Werte() {
    static const std::vector<GespeicherterWert> werte = {
        {TabKurse, "Kurzform", QStringLiteral("KU001"), "Kursleiter", QStringLiteral("SCHMIDT")},
        {TabKlassen, "Kurzform", QStringLiteral("K001"), "Lehrer", QStringLiteral("SCHMIDT")},
        {TabKlassen, "Kurzform", QStringLiteral("K002"), "Langform", QStringLiteral("Klasse Łukasz")},
        {TabSchueler, "Id", samples::num(1, 20), "Fach1", QStringLiteral("MATHE1")},
        {TabSchueler, "Id", samples::num(2, 20), "Kurs1", QStringLiteral("MA-GK-123")},
        {TabSchienen, "Nummer", QStringLiteral("1"), "Kurs2", QStringLiteral("MA-GK-123")},
        {TabPpFpa, "Fach", QStringLiteral("F001"), "Lehrer1", QStringLiteral("SCHMIDT")},
        {TabPruefungen, "PrNr", QStringLiteral("2"), "Lehrer1", QStringLiteral("SCHMIDT")},
        {TabPruefungen, "PrNr", QStringLiteral("3"), "Fach", QStringLiteral("ENGLISCH")},
    };
    return werte;
}

// Where the value stands once stored: a key column is found by the value itself.
QString SuchWert(const GespeicherterWert& w) {
    return QLatin1String(w.suchSpalte) == QLatin1String(w.spalte) ? w.wert : w.suchWert;
}

class KeptWideValues : public YearGroupWorld {
protected:
    void SetUp() override {
        YearGroupWorld::SetUp();
        fuellen(3);
        // The file as an earlier version wrote it, with the wide values in its members.
        const QString alt = archivSchreiben(QStringLiteral("Alt.zip"), MitGespeichertenWerten(archiv(), Werte()));
        leeren();
        ASSERT_TRUE(oeffnen(alt));
    }

    // Each wide value as the table now holds it ("<fehlt>" when its row is gone).
    static std::string Gespeichert() {
        QStringList texte;
        for (const GespeicherterWert& w : Werte()) {
            const MemTable& t = TabDatei(w.tab)->Tabelle().Table;
            const int r = ZeileMit(t, w.suchSpalte, SuchWert(w));
            texte.append(r < 0 ? QStringLiteral("<fehlt>") : t.asText(r, t.indexOf(QLatin1String(w.spalte))));
        }
        return texte.join(QStringLiteral(" | ")).toStdString();
    }
    static std::string Erwartet() {
        QStringList texte;
        for (const GespeicherterWert& w : Werte())
            texte.append(w.wert);
        return texte.join(QStringLiteral(" | ")).toStdString();
    }
};

// Every path that writes records back: each table rebuilt from its array (a window's
// save), a record stored back with another field changed, renames that rewrite the
// tables holding the renamed key. The change itself lands; the wide values stay.
TEST_F(KeptWideValues, AChangeElsewhereSavesEveryWideValueAsItWas) {
    ASSERT_EQ(Gespeichert(), Erwartet());
    const struct Fall {
        const char* name;
        std::function<void()> aendern;
        std::function<bool()> gelandet;
    } faelle[] = {
        {"every table rebuilt from its array", [] { AlleTabellenAusArray(); }, [] { return true; }},
        {"records stored back with another field changed",
         [] {
             tRecSeKurs kurs = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(QStringLiteral("KU001"))];
             kurs.kLangform = QStringLiteral("Neuer Kursname");
             KurseDatei->DatensatzSpeichern(kurs);
             tRecSeKlasse klasse = (*KlassenDatei->Arr.Klassen)[KlassenDatei->Arr.Index(QStringLiteral("K001"))];
             klasse.kLehrer2 = QStringLiteral("Z09");
             KlassenDatei->DatensatzSpeichern(klasse);
             tRecSeLehrer lehrer = (*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(QStringLiteral("L002"))];
             lehrer.lLangform = QStringLiteral("Neuer Name");
             LehrerDatei->DatensatzSpeichern(lehrer);
             for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
                 tRecSeSchueler s = (*SchuelerDatei->Arr.Schueler)[i];
                 s.sBemerkungen = QStringLiteral("geändert");
                 SchuelerDatei->DatensatzSpeichern(s);
             }
         },
         [] {
             const MemTable& kurse = KurseDatei->Data.Table;
             const MemTable& schueler = SchuelerDatei->Data.Table;
             return kurse.asText(ZeileMit(kurse, "Kurzform", QStringLiteral("KU001")), kurse.indexOf("Langform")) ==
                        QStringLiteral("Neuer Kursname") &&
                    schueler.asText(ZeileMit(schueler, "Id", samples::num(1, 20)), schueler.indexOf("Bemerkungen")) ==
                        QStringLiteral("geändert");
         }},
        {"a subject renamed", [] { FachKurzformUmbenennen(QStringLiteral("F002"), QStringLiteral("F902")); },
         [] { return ZeileMit(FaecherDatei->Data.Table, "Kurzform", QStringLiteral("F902")) >= 0; }},
        {"a teacher renamed", [] { LehrerKurzformUmbenennen(QStringLiteral("L003"), QStringLiteral("L903")); },
         [] { return ZeileMit(LehrerDatei->Data.Table, "Kurzform", QStringLiteral("L903")) >= 0; }},
        {"a course renamed", [] { KursKurzformUmbenennen(QStringLiteral("KU002"), QStringLiteral("KU902")); },
         [] { return ZeileMit(KurseDatei->Data.Table, "Kurzform", QStringLiteral("KU902")) >= 0; }},
    };
    const Stand geoeffnet = stand();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScopedDialogs dialoge;
        fall.aendern();
        EXPECT_TRUE(fall.gelandet());
        EXPECT_EQ(Gespeichert(), Erwartet());
        ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("Neu.jx7")));
        EXPECT_TRUE(fall.gelandet());
        EXPECT_EQ(Gespeichert(), Erwartet());
        EXPECT_TRUE(dialoge->shown().isEmpty());
    }
    EXPECT_NE(stand(), geoeffnet);
}

// Writing back what the records hold changes nothing at all in such a file.
TEST_F(KeptWideValues, AnUnchangedRewriteLeavesTheTablesAsOpened) {
    const Stand geoeffnet = stand();
    AlleTabellenAusArray();
    for (TBasisDatei* datei : TabellenDateien())
        datei->TableIntoArray();
    EXPECT_EQ(stand().tabellen.size(), geoeffnet.tabellen.size());
    for (int i = 0; i < geoeffnet.tabellen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TabZeilen(MemTableJson::LoadFromStream(stand().tabellen.at(i))),
                  TabZeilen(MemTableJson::LoadFromStream(geoeffnet.tabellen.at(i))));
    }
}

// The planning and the blocking write back only their own columns of the students;
// a wide value there stays where they did not change it.
TEST_F(KeptWideValues, TheStudentsColumnWriterKeepsWideValues) {
    TMemTableSchueler& t = SchuelerDatei->Data;
    ASSERT_FALSE(SchuelerTabelleGanzSchreibbar(t));
    QList<int> spalten;
    for (int k = 1; k <= 15; ++k)
        spalten << t.FiSeSu_Fach[k] << t.FiSeSu_Kurs[k];
    tArrSeSchueler& arr = *SchuelerDatei->Arr.Schueler;
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i)
        arr[i].sKurs[15] = QStringLiteral("NEU");
    SchuelerTabelleSchreiben(t, arr, SchuelerDatei->Arr.AnzSchueler, spalten);
    EXPECT_EQ(Gespeichert(), Erwartet());
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Kurs[15]), QStringLiteral("NEU"));
}

// A value the user changes is written as the record holds it, wide or not.
TEST_F(KeptWideValues, AValueTheUserChangesIsWritten) {
    tRecSeKurs kurs = (*KurseDatei->Arr.Kurse)[KurseDatei->Arr.Index(QStringLiteral("KU001"))];
    ASSERT_EQ(kurs.kKursleiter.toString(), QStringLiteral("SCHMI"));
    kurs.kKursleiter = QStringLiteral("L001");
    KurseDatei->DatensatzSpeichern(kurs);
    const QString id = samples::num(1, 20);
    for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
        if ((*SchuelerDatei->Arr.Schueler)[i].sId == id)
            (*SchuelerDatei->Arr.Schueler)[i].sFach[1] = QStringLiteral("PH");
    }
    TabAusArray(TabSchueler);
    const MemTable& kurse = KurseDatei->Data.Table;
    EXPECT_EQ(kurse.asText(ZeileMit(kurse, "Kurzform", QStringLiteral("KU001")), kurse.indexOf("Kursleiter")),
              QStringLiteral("L001"));
    const MemTable& schueler = SchuelerDatei->Data.Table;
    EXPECT_EQ(schueler.asText(ZeileMit(schueler, "Id", id), schueler.indexOf("Fach1")), QStringLiteral("PH"));
}

// A record whose key a rename changes keeps the wide values of its row.
TEST_F(KeptWideValues, ARenamedRecordKeepsItsWideValues) {
    KlasseKurzformUmbenennen(QStringLiteral("K002"), QStringLiteral("K902"));
    const MemTable& klassen = KlassenDatei->Data.Table;
    EXPECT_EQ(klassen.asText(ZeileMit(klassen, "Kurzform", QStringLiteral("K902")), klassen.indexOf("Langform")),
              QStringLiteral("Klasse Łukasz"));
}

} // namespace
