#pragma once

// One stored timetable of the module, written as the file the user chooses in any of
// the three plan imports, and a fixture that runs an import with every box answered.
#include "courseapp/core/timetable_import.h"
#include "foundation/core/error.h"
#include "foundation/crypto/file_container.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "foundation/text/ansi_codec.h"
#include "tests/courseapp/timetable_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace robust_plan_import {

struct Stunde {
    int nummer;
    QString lehrer;
    QString gruppe;
    QStringList klassen;
};

struct Eintrag {
    int nummer;
    int tag;
    int stunde;
    QString raum;
};

// One stored timetable of the module, written as any of its three versions.
struct Quelle {
    QList<Stunde> stunden;
    QString planName = QStringLiteral("Plan A");
    QList<Eintrag> eintraege;
    QByteArray planMitglied;       // the plan store's member name as stored
    QByteArray unterrichtMitglied; // the lessons' member name as stored
    // A member name of the lessons' table text given in another case at one place.
    QByteArray feldName;
    QByteArray feldVerdreht;
    int feldStelle = 0;
    // The plan store's size in bytes, reached by text that its reader passes over; 0:
    // as written.
    qint64 planGroesse = 0;
    // Further members (name, bytes), stored in front of the two above.
    QList<QPair<QByteArray, QByteArray>> davor;
    // The lessons' member as stored instead of the table text (a damaged one); empty:
    // the table.
    QByteArray unterrichtDaten;
    // The lessons' table text in bytes, reached by blanks its reader passes over; 0: as
    // written.
    qint64 unterrichtGroesse = 0;

    static Quelle Standard(int version) {
        Quelle q;
        q.stunden = {{11, QStringLiteral("KRA"), QStringLiteral("MA1"), {QStringLiteral("10")}},
                     {12, QStringLiteral("SCH"), QStringLiteral("DE2"), {QStringLiteral("10"), QStringLiteral("10b")}},
                     {13, QStringLiteral("NEU"), QStringLiteral("EN3"), {QStringLiteral("10")}}};
        q.eintraege = {
            {11, 1, 2, QStringLiteral("R101")}, {12, 2, 3, QStringLiteral("R102")}, {13, 3, 4, QStringLiteral("R103")}};
        q.planMitglied = version == 7 ? "TvPlanablage.json" : "TvPlanablage.txt";
        q.unterrichtMitglied = version == 7 ? "TvUnterricht.json" : "TvUnterricht.dat";
        return q;
    }

    QByteArray Unterricht(const char* lehrerFeld) const {
        MemTable t(QStringLiteral("TvUnterricht"));
        const auto spalte = [&](const QString& name) {
            const int c = t.indexOf(name);
            return c >= 0 ? c : t.addColumn(name, FieldKind::WideString, 100);
        };
        for (const Stunde& s : stunden) {
            const int r = t.appendRow();
            t.setText(r, spalte(QStringLiteral("Nummer")), QString::number(s.nummer));
            t.setText(r, spalte(QString::fromLatin1(lehrerFeld)), s.lehrer);
            t.setText(r, spalte(QStringLiteral("Fach")), s.gruppe.left(2));
            t.setText(r, spalte(QStringLiteral("Gruppe")), s.gruppe);
            for (int k = 0; k < s.klassen.size(); ++k)
                t.setText(r, spalte(QStringLiteral("Klasse%1").arg(k + 1)), s.klassen.at(k));
        }
        QByteArray text = MemTableJson::SaveToStream(t);
        if (!feldName.isEmpty()) {
            qsizetype stelle = -1;
            for (int i = 0; i <= feldStelle; ++i) {
                const qsizetype n = text.indexOf('"' + feldName + '"', stelle + 1);
                if (n < 0)
                    break;
                stelle = n;
            }
            if (stelle >= 0)
                text.replace(stelle + 1, feldName.size(), feldVerdreht);
        }
        if (unterrichtGroesse > 0)
            text.insert(1, QByteArray(unterrichtGroesse - text.size(), ' '));
        return text;
    }
    QByteArray UnterrichtMitglied(const char* lehrerFeld) const {
        return unterrichtDaten.isEmpty() ? Unterricht(lehrerFeld) : unterrichtDaten;
    }
    QByteArray PlanText() const {
        QString text = QLatin1Char('[') + planName + QStringLiteral("]\r\nSchuljahr=2026\r\n");
        int n = 0;
        for (const Eintrag& e : eintraege)
            text += QStringLiteral("PE%1=%2;%3;%4;%5;;0;0;0\r\n")
                        .arg(++n)
                        .arg(e.nummer)
                        .arg(e.tag)
                        .arg(e.stunde)
                        .arg(e.raum);
        QByteArray bytes = Ansi::encode(text);
        if (planGroesse > 0)
            bytes += "\r\n" + QByteArray(planGroesse - bytes.size() - 2, 'x');
        return bytes;
    }
    QByteArray PlanJson() const {
        QJsonArray plan;
        for (const Eintrag& e : eintraege)
            plan.append(QJsonObject{{QStringLiteral("Nummer"), e.nummer},
                                    {QStringLiteral("Tag"), e.tag},
                                    {QStringLiteral("Stunde"), e.stunde},
                                    {QStringLiteral("Woche"), 0},
                                    {QStringLiteral("Raeume"), QJsonArray{e.raum}}});
        const QJsonObject p{{QStringLiteral("Bezeichnung"), planName}, {QStringLiteral("Stundenplan"), plan}};
        QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("Planablage"), QJsonArray{p}}}).toJson();
        if (planGroesse > 0)
            text.insert(1, QByteArray(planGroesse - text.size(), ' '));
        return text;
    }
    // The file the user chooses, written into aOrdner.
    QString Schreiben(int version, const QString& aOrdner) const {
        const QString datei = QDir(aOrdner).filePath(QStringLiteral("Plan.tx%1").arg(version));
        if (version == 7) {
            TZipSchreiber z;
            for (const auto& [name, daten] : davor)
                EXPECT_TRUE(z.Hinzufuegen(QString::fromLatin1(name), daten));
            z.Hinzufuegen(QString::fromLatin1(unterrichtMitglied), UnterrichtMitglied("Lehrer1"));
            z.Hinzufuegen(QString::fromLatin1(planMitglied), PlanJson());
            QByteArray archiv;
            EXPECT_TRUE(z.Erzeugen(archiv));
            EXPECT_TRUE(DateiVerschluesseln(archiv, datei, QStringLiteral("plan"), false));
            return datei;
        }
        QList<older::Member> mitglieder;
        if (!planMitglied.isEmpty())
            mitglieder.append({planMitglied, older::rlePack(PlanText())});
        if (!unterrichtMitglied.isEmpty())
            mitglieder.append({unterrichtMitglied, older::rlePack(UnterrichtMitglied("Lehrer"))});
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(older::buildArchive(QByteArray("Tv") + QByteArray::number(version) + "-Archiv", mitglieder));
        return datei;
    }
};

inline bool Einlesen(int version, TSchuelerPlan& plan, TMemIniFile& ini, const TPlanImportDialoge& d) {
    switch (version) {
    case 5:
        return PlanV5Einlesen(plan, ini, d);
    case 6:
        return PlanV6Einlesen(plan, ini, d);
    default:
        return PlanV7Einlesen(plan, ini, d);
    }
}

// Answers every box with OK or Yes, the open dialog with the file, the password with
// the project's; records what was shown.
class JaSager final : public DialogFacility {
public:
    QString datei;
    QStringList texte;
    int message(MessageKind, const QString& text, MessageButtons knoepfe, const QString&) override {
        texte.append(text);
        return knoepfe == mbYesNoCancel ? mrYes : mrOk;
    }
    bool input(const QString&, const QString&, QString&) override { return false; }
    bool password(const QString&, const QString&, QString& value) override {
        value = QStringLiteral("plan");
        return true;
    }
    QString openFile(const FileDialogRequest&) override { return datei; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool chooseColor(TColor&) override { return false; }
};

class RobustPlanImport : public TimetableTest {
protected:
    void SetUp() override {
        TimetableTest::SetUp();
        SchuelerMit("Müller", "Anna", {"MA1", "DE2", "EN3"});
        plan.KopienLaden();
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
        Speichern({QStringLiteral("PH4;1;1;;;0;"), QStringLiteral("MA1;2;2;MUE;R9;0;")});
        DialogFacility::install(&ja);
    }
    void TearDown() override {
        DialogFacility::install(&boxen.get());
        ContainerIterationenSetzen(m_iterationen);
        TimetableTest::TearDown();
    }

    // The plan named as in the source; every class offered is taken.
    static TPlanImportDialoge AllesWaehlen() {
        TPlanImportDialoge d;
        d.ListenElement = [](const QString&, int, const TStringList& liste, QString& element) {
            if (liste.IsEmpty())
                return false;
            element = liste.Strings(0);
            return true;
        };
        d.Auswahl = [](TStringList& quelle, TStringList& ziel, const QString&) {
            for (int i = 0; i < quelle.Count(); ++i)
                ziel.Add(quelle.Strings(i));
            return !ziel.IsEmpty();
        };
        return d;
    }
    // The year group's settings text and courses table.
    QByteArray Jahrgang() const {
        return m_ini->GetStrings().toUtf8() + '\0' + MemTableJson::SaveToStream(KurseDatei->Data.Table);
    }
    // Files and folders left anywhere below the work folder and the shared one.
    QStringList Reste() const {
        QStringList reste;
        for (const QString& ordner : {PfadTempSe, PfadTmp}) {
            QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                reste.append(it.next());
        }
        return reste;
    }
    // Runs one import; a Fehler is a refusal as well. Its text is recorded.
    bool Importieren(int version, const Quelle& q) {
        ja.datei = q.Schreiben(version, PfadProjekte);
        ja.texte.clear();
        try {
            return Einlesen(version, plan, *m_ini, AllesWaehlen());
        } catch (const Fehler& f) {
            ja.texte.append(f.text());
            return false;
        }
    }

    TSchuelerPlan plan;
    JaSager ja;

private:
    quint32 m_iterationen = 0;
};

} // namespace robust_plan_import
