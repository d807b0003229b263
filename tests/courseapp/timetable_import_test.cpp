/*
 * Tests the timetable imports from version 5 and version 6 archives and from encrypted version 7
 * projects, together with the parsers and helpers they use. Each import test writes its input into
 * the test's projects folder and queues answers for the file dialog, password and message boxes
 * through `boxen`. It then runs an import with choice dialogs that record what they were offered.
 * The checks cover the plan lines stored in the ini section, the course leaders in the year group
 * and in the plan's copy, and that no work files are left behind. A mutation fixture damages the
 * inputs at random and requires every run to fail without storing anything.
 */
#include "courseapp/core/timetable_import.h"
#include "coursedata/older_archives.h"
#include "foundation/core/error.h"
#include "foundation/crypto/file_container.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/zip_archive.h"
#include "foundation/text/ansi_codec.h"
#include "tests/courseapp/timetable_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <random>

namespace {

using Felder = QList<std::pair<const char*, QString>>;

// A lessons table with the fields the rows name, all text.
MemTable Unterricht(const QList<Felder>& zeilen) {
    // Builds the table under the name "TvUnterricht". A field's column is made the first time any
    // row names it, so later rows reuse it; a row that lacks a field leaves that cell unset.
    MemTable t(QStringLiteral("TvUnterricht"));
    for (const Felder& z : zeilen) {
        const int r = t.appendRow();
        for (const auto& [feld, wert] : z) {
            // Looking the name up first keeps one column per field even when rows list their
            // fields in a different order.
            int c = t.indexOf(QString::fromLatin1(feld));
            if (c < 0)
                c = t.addColumn(QString::fromLatin1(feld), FieldKind::WideString, 100);
            t.setText(r, c, wert);
        }
    }
    return t;
}

// The lessons of the imports below: 11 MA1 by KRA for class 10, 12 DE2 by SCH for
// 10 and 10b, 13 EN3 for 9a, a second 11 (never matched) for 9a and 14 EN3 by a long
// name for 10.
QList<Felder> Stunden(const char* lehrerFeld) {
    // Each lesson gets a number, a teacher under the caller's field name, a subject made of the
    // group's first two characters ("MA1" gives "MA"), and its classes.
    const auto s = [&](const char* nr, const char* lehrer, const char* gruppe, QStringList klassen) {
        Felder f{{"Nummer", QString::fromLatin1(nr)},
                 {lehrerFeld, QString::fromLatin1(lehrer)},
                 {"Fach", QString::fromLatin1(gruppe).left(2)},
                 {"Gruppe", QString::fromLatin1(gruppe)}};
        // The first class goes to "Klasse1", the second to "Klasse2".
        static const char* const namen[] = {"Klasse1", "Klasse2"};
        for (int i = 0; i < klassen.size(); ++i)
            f.append({namen[i], klassen.at(i)});
        return f;
    };
    // Lesson 11 appears twice. The PH4 one for 9a is the one lesson matching never reaches.
    // "LANGLEHRER" is longer than a leader short name, which exercises the cut to five characters.
    return {s("11", "KRA", "MA1", {"10"}), s("12", "SCH", "DE2", {"10", "10b"}), s("13", "NEU", "EN3", {"9a"}),
            s("11", "DUP", "PH4", {"9a"}), s("14", "LANGLEHRER", "EN3", {"10"})};
}

// Each "PE" value holds number;day;lesson;room;second room;set S;set R;week, which the
// PlanStoreHeadersAndEntries test below pins down. With class 10 chosen, PE3 drops out as a 9a
// lesson, PE4 drops out because lesson 99 does not exist, and PE5 drops out because number 0
// matches nothing. PE6 and PE7 on days 6 and 7 are stored. PE8's week 9 comes out as 0 in
// PlanAKlasse10, and its teacher is cut to "LANGL". "Plan B" exists only so that two names are
// offered.
const char* const Planablage = "[Plan A]\r\n"
                               "GueltigAb=01.08.2026\r\n"
                               "Schuljahr=2026\r\n"
                               "PE1=11;1;2;R101;R2;1;0;1\r\n"
                               "PE2=12;1;2;R102;;0;0;0\r\n"
                               "PE3=13;2;3;R103;;0;0;0\r\n"
                               "PE4=99;1;1;;;;;0\r\n"
                               "PE5=0;1;1\r\n"
                               "PE6=12;6;4;R1;;0;0;0\r\n"
                               "PE7=12;7;5;;;;;0\r\n"
                               "PE8=14;3;3;;;;;9\r\n"
                               "[Plan B]\r\n"
                               "PE1=11;1;1\r\n";

// What the import stores from Plan A with class 10 chosen.
const QStringList PlanAKlasse10 = {QStringLiteral("1=MA1;1;2;KRA;R101;1;"), QStringLiteral("2=DE2;1;2;SCH;R102;0;"),
                                   QStringLiteral("3=DE2;6;4;SCH;R1;0;"), QStringLiteral("4=DE2;7;5;SCH;;0;"),
                                   QStringLiteral("5=EN3;3;3;LANGL;;0;")};

// One plan of a version 7 plan store: its name under "Bezeichnung" and its entries under
// "Stundenplan".
QJsonObject JsonPlan(const QString& name, const QJsonArray& eintraege) {
    return QJsonObject{{QStringLiteral("Bezeichnung"), name}, {QStringLiteral("Stundenplan"), eintraege}};
}

// The fields are QJsonValue so that tests can give numbers or strings, which the version 7 test
// does with "12", "1" and "x".
QJsonObject JsonEintrag(const QJsonValue& nr, const QJsonValue& tag, const QJsonValue& stunde, const QJsonValue& woche,
                        const QStringList& raeume) {
    return QJsonObject{{QStringLiteral("Nummer"), nr},
                       {QStringLiteral("Tag"), tag},
                       {QStringLiteral("Stunde"), stunde},
                       {QStringLiteral("Woche"), woche},
                       {QStringLiteral("Raeume"), QJsonArray::fromStringList(raeume)}};
}

// Wraps the plans under the top-level key "Planablage" and serialises them as the plan store
// member of a project.
QByteArray PlanablageJson(const QJsonArray& plaene) {
    return QJsonDocument(QJsonObject{{QStringLiteral("Planablage"), plaene}}).toJson();
}

// Adds to the timetable fixture a plan, the recorded choices of the dialogs, and builders for
// archives and projects placed in the projects folder.
class TimetableImport : public TimetableTest {
protected:
    // The student takes MA1, DE2 and EN3, so the plan has courses to match. The plan's copies are
    // loaded before any import runs.
    void SetUp() override {
        TimetableTest::SetUp();
        SchuelerMit("Müller", "Anna", {"MA1", "DE2", "EN3"});
        plan.KopienLaden();
        // The container iteration count is saved here, lowered to 64 for this test, and restored
        // in TearDown so the previous value applies again afterwards.
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
    }
    void TearDown() override {
        ContainerIterationenSetzen(m_iterationen);
        TimetableTest::TearDown();
    }

    // The choice dialogs: the plan named, the classes as offered or cancelled; what
    // they were offered is recorded.
    TPlanImportDialoge Dialoge() {
        // Both callbacks report their title and contents through EXPECT checks and the recorded
        // lists, so a test can see exactly what an import offered.
        TPlanImportDialoge d;
        // Returns false on an empty list or a null planWahl. Otherwise it hands back planWahl
        // unchanged, even a name that is not in the list, such as "Plan C".
        d.ListenElement = [this](const QString& titel, int spalten, const TStringList& liste, QString& element) {
            EXPECT_EQ(titel, QStringLiteral("Plan auswählen..."));
            EXPECT_EQ(spalten, 1);
            for (int i = 0; i < liste.Count(); ++i)
                planNamen.append(liste.Strings(i));
            if (liste.IsEmpty() || planWahl.isNull())
                return false;
            element = planWahl;
            return true;
        };
        // Leaves both lists as the import filled them, so the preselected classes are the ones
        // imported when klassenOk is true.
        d.Auswahl = [this](TStringList& quelle, TStringList& ziel, const QString& titel) {
            EXPECT_EQ(titel, QStringLiteral("Klassen auswählen"));
            for (int i = 0; i < quelle.Count(); ++i)
                angeboten.append(quelle.Strings(i));
            for (int i = 0; i < ziel.Count(); ++i)
                vorgewaehlt.append(ziel.Strings(i));
            return klassenOk;
        };
        return d;
    }
    // Writes an older-format archive with the given signature and members into the projects folder
    // and returns its path; a test then passes that path to the open dialog.
    QString Archiv(const char* kennung, const QList<older::Member>& mitglieder, const QString& name = "Plan.tv5") {
        const QString datei = QDir(PfadProjekte).filePath(name);
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(older::buildArchive(kennung, mitglieder));
        return datei;
    }
    // Members are run-length packed with older::rlePack, and the import must unpack them the same
    // way.
    static older::Member Mitglied(const char* name, const QByteArray& daten) { return {name, older::rlePack(daten)}; }
    // The plan store is named with a full Windows path and the lessons with a bare name. The
    // version 5 test reads this archive successfully.
    QString V5Archiv(const char* kennung = "Tv5-Archiv") {
        return Archiv(kennung,
                      {Mitglied("C:\\Tv\\TvPlanablage.txt", Planablage),
                       Mitglied("TvUnterricht.dat", MemTableJson::SaveToStream(Unterricht(Stunden("Lehrer"))))});
    }
    // Zips the members and encrypts the zip with the password "plan" into Plan.tx7. Each call
    // overwrites that same file.
    QString Projekt(const QHash<QString, QByteArray>& mitglieder) {
        TZipSchreiber z;
        for (auto it = mitglieder.begin(); it != mitglieder.end(); ++it)
            z.Hinzufuegen(it.key(), it.value());
        QByteArray archiv;
        EXPECT_TRUE(z.Erzeugen(archiv));
        const QString datei = QDir(PfadProjekte).filePath(QStringLiteral("Plan.tx7"));
        EXPECT_TRUE(DateiVerschluesseln(archiv, datei, QStringLiteral("plan"), false));
        return datei;
    }
    // Queues two text answers: the project path for the open dialog, then the password.
    void ProjektWaehlen(const QString& datei) {
        boxen->answerText(datei);
        boxen->answerText(QStringLiteral("plan"));
    }
    // Files left in this run's work folder; every successful or failed import is expected to leave
    // it empty.
    QStringList Arbeitsdateien() const { return QDir(PfadTempSe).entryList(QDir::Files); }

    TSchuelerPlan plan;
    // The name the plan dialog returns; a null string makes it decline.
    QString planWahl = QStringLiteral("Plan A");
    // What the class dialog returns.
    bool klassenOk = true;
    QStringList planNamen, angeboten, vorgewaehlt;

private:
    quint32 m_iterationen = 0;
};

// A stored PH4 line exists beforehand so the check at the end shows the import replacing the whole
// section.
TEST_F(TimetableImport, Version5StoresTheChosenClassesAndUpdatesLeaders) {
    Speichern({QStringLiteral("PH4;1;1;;;0;")});
    // Box answers, in order: the archive path for the open dialog, OK to the "wird eingelesen"
    // box, Yes to replacing MUE by KRA, and OK to the success box.
    const QString archiv = V5Archiv();
    boxen->answerText(archiv);
    boxen->answer(mrOk);  // "Plan ... wird eingelesen."
    boxen->answer(mrYes); // MA1: MUE by KRA
    boxen->answer(mrOk);  // success
    ASSERT_TRUE(PlanV5Einlesen(plan, *m_ini, Dialoge()));
    // The open dialog starts in the projects folder and offers only .tv5 files.
    EXPECT_EQ(boxen->fileRequests().at(0).folder, PfadProjekte);
    EXPECT_EQ(boxen->fileRequests().at(0).filters,
              QStringList{QStringLiteral("Sicherungsdatei Stundenplan V5 (*.tv5)")});
    EXPECT_EQ(planNamen, (QStringList{QStringLiteral("Plan A"), QStringLiteral("Plan B")}));
    // Class 10 arrives preselected and the rest are offered. Since the dialog changes neither
    // list, only class 10 is imported.
    EXPECT_EQ(angeboten, (QStringList{QStringLiteral("10b"), QStringLiteral("9a")}));
    EXPECT_EQ(vorgewaehlt, QStringList{QStringLiteral("10")});
    // The first shown text is left out of the comparison. The leader question for MA1 separates
    // its lines with "\n\r".
    EXPECT_EQ(boxen->shownTexts().mid(1),
              (QStringList{QStringLiteral("Plan \"Plan A\" wird eingelesen."),
                           QStringLiteral("Kurs MA1\n\rKursleiter MUE wird durch KRA ersetzt."),
                           QStringLiteral("Daten erfolgreich eingelesen!")}));
    // The previous PH4 line is gone, and five lines follow the date.
    EXPECT_EQ(Gespeichert(), QStringList{QStringLiteral("Datum=13.12.2026")} + PlanAKlasse10);
    // Days 6 and 7 are stored but not loaded.
    ASSERT_EQ(plan.Eintraege.size(), 3u);
    // Of the five stored lines, the loaded list holds MA1, DE2 on day 1, and EN3 last.
    EXPECT_EQ(plan.Eintraege.back().Kurs, QStringLiteral("EN3"));
    EXPECT_EQ(Leiter("MA1"), QStringLiteral("KRA"));
    EXPECT_EQ(Leiter("EN3"), QStringLiteral("LANGL")); // no leader: taken at once, cut to 5
    EXPECT_EQ(Leiter("PH4"), QStringLiteral("BEC"));   // its lesson is of class 9a
    EXPECT_EQ(plan.Kurse.KursKurzformZuKursleiter(QStringLiteral("MA1")), QStringLiteral("KRA"));
    // Both this run's work folder and the shared temporary folder must be empty after a successful
    // import.
    EXPECT_TRUE(Arbeitsdateien().isEmpty());
    EXPECT_TRUE(QDir(PfadTmp).entryList(QDir::Files).isEmpty());
}

// The archive carries the version 6 signature, so the version 5 import shows the "keine gültige
// Sicherungskopie" box after one OK and stores nothing.
TEST_F(TimetableImport, Version6ArchiveIsRefusedByTheVersion5Import) {
    const QString archiv = V5Archiv("Tv6-Archiv");
    boxen->answerText(archiv);
    boxen->answer(mrOk);
    EXPECT_FALSE(PlanV5Einlesen(plan, *m_ini, Dialoge()));
    EXPECT_EQ(boxen->shownTexts().last(), QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.").arg(archiv));
    EXPECT_FALSE(m_ini->SectionExists(PlanSektion()));
    // Only the whole signature counts, not one behind an "x".
    const QString x = Archiv("xTv6-Archiv", {}, QStringLiteral("x.tv6"));
    // A signature with a prefix before it does not match.
    EXPECT_FALSE(ArchivKennungPruefen(QStringLiteral("Tv6-Archiv"), x));
    EXPECT_TRUE(ArchivKennungPruefen(QStringLiteral("Tv6-Archiv"), V5Archiv("Tv6-Archiv")));
    // A file that does not exist fails the check instead of throwing.
    EXPECT_FALSE(ArchivKennungPruefen(QStringLiteral("Tv6-Archiv"), QDir(PfadProjekte).filePath("fehlt.tv6")));
}

// This archive names its plan store without a path. The No answer keeps MUE as the leader of MA1
// while the plan lines are still stored.
TEST_F(TimetableImport, Version6ImportReadsItsOwnArchive) {
    const QString archiv =
        Archiv("Tv6-Archiv",
               {Mitglied("TvPlanablage.txt", Planablage),
                Mitglied("TvUnterricht.dat", MemTableJson::SaveToStream(Unterricht(Stunden("Lehrer"))))},
               QStringLiteral("Plan.tv6"));
    boxen->answerText(archiv);
    boxen->answer(mrOk);
    boxen->answer(mrNo);
    boxen->answer(mrOk);
    ASSERT_TRUE(PlanV6Einlesen(plan, *m_ini, Dialoge()));
    EXPECT_EQ(boxen->fileRequests().at(0).filters,
              QStringList{QStringLiteral("Sicherungsdatei Stundenplan V6 (*.tv6)")});
    EXPECT_EQ(Gespeichert().mid(1), PlanAKlasse10);
    EXPECT_EQ(Leiter("MA1"), QStringLiteral("MUE"));
}

TEST_F(TimetableImport, MissingMembersAreReported) {
    // Without the plan store the import goes on and finds no plan.
    const QString ohnePlan =
        Archiv("Tv5-Archiv", {Mitglied("TvUnterricht.dat", MemTableJson::SaveToStream(Unterricht(Stunden("Lehrer"))))});
    boxen->answerText(ohnePlan);
    boxen->answer(mrOk);
    // The import returns false after the box, before any plan is offered.
    EXPECT_FALSE(PlanV5Einlesen(plan, *m_ini, Dialoge()));
    EXPECT_EQ(boxen->shownTexts().last(), QStringLiteral("Datei TvPlanablage.txt nicht in Sicherungskopie vorhanden."));
    EXPECT_TRUE(planNamen.isEmpty());
    // Without the lessons the table reader's error ends it.
    const QString ohneUnterricht = Archiv("Tv5-Archiv", {Mitglied("TvPlanablage.txt", Planablage)});
    boxen->answerText(ohneUnterricht);
    boxen->answer(mrOk);
    // A missing lessons member shows its box and then throws Fehler. The section stays absent and
    // the work folder is still emptied.
    EXPECT_THROW(PlanV5Einlesen(plan, *m_ini, Dialoge()), Fehler);
    EXPECT_EQ(boxen->shownTexts().last(), QStringLiteral("Datei TvUnterricht.dat nicht in Sicherungskopie vorhanden."));
    EXPECT_FALSE(m_ini->SectionExists(PlanSektion()));
    EXPECT_TRUE(Arbeitsdateien().isEmpty());
}

// Every case must leave the stored section exactly as written here.
TEST_F(TimetableImport, CancelledChoicesStoreNothing) {
    Speichern({QStringLiteral("PH4;1;1;;;0;")});
    const QString archiv = V5Archiv();
    struct Fall {
        const char* was;
        QString plan;
        int box; // answer to "wird eingelesen"; 0: not asked
        bool klassen;
    };
    // The box field is the queued answer to "wird eingelesen". Cases that fail before that box
    // queue nothing, and a leftover answer would show up in the pending check at the end.
    const Fall faelle[] = {{"no plan chosen", QString(), 0, true},
                           {"a name that is no plan", QStringLiteral("Plan C"), 0, true},
                           {"box cancelled", QStringLiteral("Plan A"), mrCancel, true},
                           {"class choice cancelled", QStringLiteral("Plan A"), mrOk, false}};
    // The working list starts from the stored plan, so each case can check that a declined import
    // does not replace it.
    plan.PlanLaden(*m_ini);
    for (const Fall& f : faelle) {
        planWahl = f.plan;
        klassenOk = f.klassen;
        boxen->answerText(archiv);
        if (f.box)
            boxen->answer(f.box);
        EXPECT_FALSE(PlanV5Einlesen(plan, *m_ini, Dialoge())) << f.was;
        EXPECT_EQ(Gespeichert(), (QStringList{QStringLiteral("Datum=01.02.2026"), QStringLiteral("1=PH4;1;1;;;0;")}))
            << f.was;
        // The working list holds the stored plan, not the declined entries.
        ASSERT_EQ(plan.Eintraege.size(), 1u) << f.was;
        EXPECT_EQ(plan.Eintraege.front().Kurs, QStringLiteral("PH4")) << f.was;
    }
    // Every queued answer was consumed, so no case asked for a box it was not expected to show or
    // skipped one it was.
    EXPECT_EQ(boxen->pending(), 0);
}

TEST_F(TimetableImport, ClassChoicePreselectsTheGradeLevel) {
    TPlanImportDialoge d = Dialoge();
    // Class "11" matches the grade level, so it is preselected; the other two are offered.
    QStringList klassen = {QStringLiteral("9a"), QStringLiteral("11"), QStringLiteral("10b")};
    JahrgangEinstellungen.Jahrgang = 11;
    EXPECT_TRUE(KlassenAuswaehlen(klassen, 11, d));
    EXPECT_EQ(angeboten, (QStringList{QStringLiteral("9a"), QStringLiteral("10b")}));
    // The chosen list replaces the input, and the order the dialog returned is kept.
    EXPECT_EQ(klassen, QStringList{QStringLiteral("11")});
    angeboten.clear();
    vorgewaehlt.clear();
    klassen = {QStringLiteral("9a")};
    // No class matches grade 10 and the dialog adds none, so the function fails although the
    // dialog returned true. The input list is left as it was.
    EXPECT_FALSE(KlassenAuswaehlen(klassen, 10, d)); // nothing chosen
    EXPECT_TRUE(vorgewaehlt.isEmpty());
    EXPECT_EQ(klassen, QStringList{QStringLiteral("9a")});
}

TEST_F(TimetableImport, LeaderQuestionsNoKeepsCancelStops) {
    // Every lesson is for class 10, the plan's only class, so each one is considered.
    TUnterrichtListe liste;
    const auto stunde = [&](int nr, const char* lehrer, const char* gruppe) {
        liste.Hinzufuegen({nr, QString::fromLatin1(lehrer), {}, {QStringLiteral("10")}, QString::fromLatin1(gruppe)});
    };
    stunde(1, "AAA", "MA1");
    stunde(2, "BBB", "MA1");
    stunde(3, "CCC", "DE2");
    stunde(4, "", "PH4");    // no teacher
    stunde(5, "DDD", "XX9"); // no course
    plan.Klassen = {QStringLiteral("10")};
    // Two No answers keep MUE against AAA and BBB. Cancel at CCC ends the run with no further
    // question.
    boxen->answer(mrNo);
    boxen->answer(mrNo);
    boxen->answer(mrCancel);
    KursleiterAbgleichen(plan, liste);
    // Exactly three questions are shown, one for each lesson whose teacher differs from an
    // existing leader.
    EXPECT_EQ(boxen->shownTexts(), (QStringList{QStringLiteral("Kurs MA1\n\rKursleiter MUE wird durch AAA ersetzt."),
                                                QStringLiteral("Kurs MA1\n\rKursleiter MUE wird durch BBB ersetzt."),
                                                QStringLiteral("Kurs DE2\n\rKursleiter SCH wird durch CCC ersetzt.")}));
    EXPECT_EQ(Leiter("MA1"), QStringLiteral("MUE"));
    EXPECT_EQ(Leiter("DE2"), QStringLiteral("SCH"));
    // Cancel stops the whole update: a later course without leader is not reached.
    TUnterrichtListe zwei;
    zwei.Hinzufuegen({1, QStringLiteral("AAA"), {}, {QStringLiteral("10")}, QStringLiteral("MA1")});
    zwei.Hinzufuegen({2, QStringLiteral("EEE"), {}, {QStringLiteral("10")}, QStringLiteral("EN3")});
    // Cancel at the MA1 question also stops before EN3, which has no leader and would take EEE
    // without a question.
    boxen->answer(mrCancel);
    KursleiterAbgleichen(plan, zwei);
    EXPECT_EQ(Leiter("EN3"), QString());
    // With Yes for MA1, EN3 takes EEE without a box of its own, which consumes only one answer.
    boxen->answer(mrYes);
    KursleiterAbgleichen(plan, zwei);
    EXPECT_EQ(Leiter("MA1"), QStringLiteral("AAA"));
    EXPECT_EQ(Leiter("EN3"), QStringLiteral("EEE"));
}

// "Ja" for one course leader, then "Abbrechen" at the next: the first is put back too,
// in the year group and in the plan's copy.
TEST_F(TimetableImport, YesForOneLeaderThenCancelPutsThatOneBackToo) {
    TUnterrichtListe liste;
    liste.Hinzufuegen({1, QStringLiteral("AAA"), {}, {QStringLiteral("10")}, QStringLiteral("MA1")});
    liste.Hinzufuegen({2, QStringLiteral("CCC"), {}, {QStringLiteral("10")}, QStringLiteral("DE2")});
    plan.Klassen = {QStringLiteral("10")};
    boxen->answer(mrYes);
    boxen->answer(mrCancel);
    KursleiterAbgleichen(plan, liste);
    // Both questions were shown. After Cancel, MA1 is back to MUE in the year group and in the
    // plan's copy alike.
    EXPECT_EQ(boxen->shownTexts().size(), 2);
    EXPECT_EQ(Leiter("MA1"), QStringLiteral("MUE"));
    EXPECT_EQ(Leiter("DE2"), QStringLiteral("SCH"));
    EXPECT_EQ(plan.Kurse.KursKurzformZuKursleiter(QStringLiteral("MA1")), QStringLiteral("MUE"));
}

TEST_F(TimetableImport, Version7ReadsTheProjectInMemory) {
    // The teacher is written under "Lehrer1". An extra "Lehrer" column filled with "FALSCH" shows
    // that column is not the one read.
    MemTable unterricht = Unterricht(Stunden("Lehrer1"));
    const int inaktiv = unterricht.addColumn(QStringLiteral("Inaktiv"), FieldKind::WideString, 10);
    const int lehrer = unterricht.addColumn(QStringLiteral("Lehrer"), FieldKind::WideString, 10);
    for (int r = 0; r < unterricht.rowCount(); ++r)
        unterricht.setText(r, lehrer, QStringLiteral("FALSCH"));
    // The padded group still matches MA1.
    unterricht.setText(0, unterricht.indexOf(QStringLiteral("Gruppe")), QStringLiteral(" MA1 "));
    // The lessons of 9a are inactive: 9a is not offered.
    unterricht.setText(2, inaktiv, QStringLiteral(" true "));
    unterricht.setText(3, inaktiv, QStringLiteral("TRUE"));
    unterricht.setText(1, inaktiv, QStringLiteral("False"));
    // Entries for days 8 and "x" and for lesson 22 drop out, and so does the inactive lesson 13.
    // Number and day given as strings are read, and only the first room is kept. The stored result
    // matches the version 5 import of Plan A.
    const QJsonArray eintraege = {
        JsonEintrag(11, 1, 2, 1, {QStringLiteral("R101"), QStringLiteral("R2")}),
        JsonEintrag(QStringLiteral("12"), QStringLiteral("1"), 2, 0, {QStringLiteral("R102")}),
        JsonEintrag(13, 2, 3, 0, {}), // inactive lesson
        JsonEintrag(12, 6, 4, 0, {QStringLiteral("R1")}),
        JsonEintrag(12, 7, 5, 0, {}),
        JsonEintrag(12, 8, 5, 0, {}),                   // day 8
        JsonEintrag(12, 1, 22, 0, {}),                  // lesson 22
        JsonEintrag(12, QStringLiteral("x"), 1, 0, {}), // no number: day 0
        JsonEintrag(14, 3, 3, 9, {})};
    // The plan with an empty name is not offered, and both plans named "Plan A" are. The entries
    // come from the plan that has them.
    const QString datei =
        Projekt({{QStringLiteral("TvUnterricht.json"), MemTableJson::SaveToStream(unterricht)},
                 {QStringLiteral("TvPlanablage.json"),
                  PlanablageJson({JsonPlan(QString(), {}), JsonPlan(QStringLiteral("Plan A"), eintraege),
                                  JsonPlan(QStringLiteral("Plan A"), {})})}});
    // Queues the project path and the password, then OK, Yes to the MA1 leader question, and OK.
    ProjektWaehlen(datei);
    boxen->answer(mrOk);
    boxen->answer(mrYes);
    boxen->answer(mrOk);
    ASSERT_TRUE(PlanV7Einlesen(plan, *m_ini, Dialoge()));
    EXPECT_EQ(planNamen, (QStringList{QStringLiteral("Plan A"), QStringLiteral("Plan A")}));
    EXPECT_EQ(angeboten, QStringList{QStringLiteral("10b")});
    EXPECT_EQ(Gespeichert().mid(1), PlanAKlasse10);
    EXPECT_EQ(Leiter("MA1"), QStringLiteral("KRA")); // the teacher is "Lehrer1"
    EXPECT_TRUE(Arbeitsdateien().isEmpty());
}

TEST_F(TimetableImport, Version7ProjectWithoutItsMembers) {
    const QByteArray unterricht = MemTableJson::SaveToStream(Unterricht(Stunden("Lehrer1")));
    struct Fall {
        QHash<QString, QByteArray> mitglieder;
        QString meldung;
    };
    const QString keinPlan = QStringLiteral("In der Projektdatei wurde kein Stundenplan gefunden.");
    // In order, the cases are: no lessons member; no plan store; a plan store that is a JSON
    // array; an empty plan list; and an object without "Planablage". Each case ends with one box
    // answered OK.
    const Fall faelle[] = {
        {{{QStringLiteral("TvPlanablage.json"), PlanablageJson({JsonPlan(QStringLiteral("P"), {})})}},
         QStringLiteral("In der Projektdatei wurde keine Unterrichtsdatei gefunden.")},
        {{{QStringLiteral("TvUnterricht.json"), unterricht}}, keinPlan},
        {{{QStringLiteral("TvUnterricht.json"), unterricht}, {QStringLiteral("TvPlanablage.json"), "[1,2]"}}, keinPlan},
        {{{QStringLiteral("TvUnterricht.json"), unterricht}, {QStringLiteral("TvPlanablage.json"), PlanablageJson({})}},
         keinPlan},
        {{{QStringLiteral("TvUnterricht.json"), unterricht}, {QStringLiteral("TvPlanablage.json"), "{\"x\":1}"}},
         keinPlan},
    };
    for (const Fall& f : faelle) {
        ProjektWaehlen(Projekt(f.mitglieder));
        boxen->answer(mrOk);
        EXPECT_FALSE(PlanV7Einlesen(plan, *m_ini, Dialoge())) << f.meldung.toStdString();
        EXPECT_EQ(boxen->shownTexts().last(), f.meldung);
    }
    // None of the five failed imports created the plan section.
    EXPECT_FALSE(m_ini->SectionExists(PlanSektion()));
}

TEST_F(TimetableImport, TwoRunsImportingAtOnceKeepTheirFiles) {
    // Another run's work folder and the shared folder hold files of the same names.
    const QString andere = folder->makeFolder(QStringLiteral("andererLauf"));
    // writeFile takes paths relative to the fixture folder's root. That is why each path is made
    // relative first.
    for (const QString& ordner : {andere, PfadTmp})
        for (const char* name : {"tmp.tv5", "TvPlanablage.txt", "TvUnterricht.dat"})
            folder->writeFile(QDir(folder->root()).relativeFilePath(QDir(ordner).filePath(name)), "fremd");
    boxen->answerText(V5Archiv());
    boxen->answer(mrOk);
    boxen->answer(mrNo);
    boxen->answer(mrOk);
    // The import must use this run's own work folder. If it wrote into the shared folder or the
    // other run's folder, it would overwrite the "fremd" files checked below.
    ASSERT_TRUE(PlanV5Einlesen(plan, *m_ini, Dialoge()));
    for (const QString& ordner : {andere, PfadTmp})
        for (const char* name : {"tmp.tv5", "TvPlanablage.txt", "TvUnterricht.dat"})
            EXPECT_EQ(readFileBytes(QDir(ordner).filePath(name)), QByteArray("fremd")) << name;
}

TEST_F(TimetableImport, LimitsOfPlansEntriesAndLessons) {
    QString text;
    for (int p = 1; p <= 101; ++p)
        text += QStringLiteral("[P%1]\r\nPE1=1;1;1\r\n").arg(p);
    // 101 plans are given and the first 100 are kept, so the last one is P100.
    const auto plaene = PlanablageLesen(text);
    ASSERT_EQ(plaene.size(), 100u);
    EXPECT_EQ(plaene.back().paBezeichnung, QStringLiteral("P100"));

    QString viele = QStringLiteral("[Gross]\n");
    for (int e = 1; e <= 4001; ++e)
        viele += QStringLiteral("PE%1=%1;1;1\n").arg(e);
    // 4001 entries: only 4000 are kept in paPlan, while paAnzPlan still counts all 4001.
    EXPECT_EQ(PlanablagePlanLesen(viele, QStringLiteral("Gross"), false).paPlan.size(), 4000u);
    EXPECT_EQ(PlanablagePlanLesen(viele, QStringLiteral("Gross"), false).paAnzPlan, 4001);

    QJsonArray eintraege;
    for (int e = 1; e <= 4001; ++e)
        eintraege.append(JsonEintrag(1, 1, 1, 0, {}));
    TUnterrichtListe liste;
    liste.Hinzufuegen({1, {}, {}, {}, QStringLiteral("MA1")});
    // Every entry refers to lesson 1, which the list holds, so only the cap of 4000 limits the
    // result.
    EXPECT_EQ(StundenplanJsonLesen(PlanablageJson({JsonPlan(QStringLiteral("P"), eintraege)}), 0, liste).size(), 4000u);

    QList<Felder> zeilen;
    for (int u = 1; u <= 6001; ++u)
        zeilen.append({{"Nummer", QString::number(u)}});
    const QByteArray json = MemTableJson::SaveToStream(Unterricht(zeilen));
    // 6001 lessons are given and 6000 are kept, so lesson 6001 cannot be found. A null input makes
    // the reader return false.
    ASSERT_TRUE(UnterrichtJsonLesen(&json, liste));
    EXPECT_EQ(liste.Stunden.size(), 6000u);
    EXPECT_NE(liste.Suchen(6000), nullptr);
    EXPECT_EQ(liste.Suchen(6001), nullptr);
    EXPECT_FALSE(UnterrichtJsonLesen(nullptr, liste));
}

TEST_F(TimetableImport, PlanStoreHeadersAndEntries) {
    const QString text = QStringLiteral("vorher\n"
                                        "[Eins]\n"
                                        "GueltigAb=01.08.2026\n"
                                        "GueltigBis=kein Datum\n"
                                        "Schuljahr=2009\n"
                                        "FarbeHintergrund=blau\n"
                                        "LetzteAenderung=heute\n"
                                        "PE1=12;3;4;A=B;R2;1;0;2\n"
                                        "PE2=x;7;21;;; 1;1;5\n"
                                        "PE3=12;8;1\n"
                                        "PE4=12;1;22\n"
                                        "pe5=12;1;1\n"
                                        "schuljahr=2020\n"
                                        "[Zwei]\n"
                                        "Schuljahr=2036\n"
                                        "FarbeHintergrund=255\n"
                                        "[Drei]\n"
                                        "Schuljahr=2037\n");
    // The "vorher" line comes before any section and adds no plan, so only the three bracketed
    // sections become plans.
    const auto koepfe = PlanablageLesen(text);
    ASSERT_EQ(koepfe.size(), 3u);
    EXPECT_EQ(koepfe[0].paBezeichnung, QStringLiteral("Eins"));
    EXPECT_EQ(koepfe[0].paIndexListe, 1);
    // The valid-from date is kept as a count of days since 30.12.1899.
    EXPECT_EQ(koepfe[0].paGueltigAb, int(QDate(1899, 12, 30).daysTo(QDate(2026, 8, 1))));
    EXPECT_EQ(koepfe[0].paGueltigBis, 0);
    // Schuljahr 2009 comes out as 0, and the later lowercase "schuljahr=2020" does not replace it.
    EXPECT_EQ(koepfe[0].paSchuljahr, 0);
    // "blau" is not a number, so the background falls back to clBtnFace; "255" in plan Zwei is
    // read as a colour.
    EXPECT_EQ(koepfe[0].paFarbeHintergrund, clBtnFace);
    EXPECT_EQ(koepfe[0].paAenderung, QStringLiteral("heute"));
    EXPECT_EQ(koepfe[0].paAnzPlan, 4); // "pe5" is no entry
    EXPECT_TRUE(koepfe[0].paPlan.empty());
    EXPECT_EQ(koepfe[1].paSchuljahr, 2036);
    EXPECT_EQ(koepfe[1].paFarbeHintergrund, TColor(255));
    EXPECT_EQ(koepfe[2].paSchuljahr, 0); // more than 10 years ahead

    // PE3 on day 8 and PE4 in lesson 22 are left out, while day 7 and lesson 21 in PE2 are kept.
    const tV5RecPlanablage eins = PlanablagePlanLesen(text, QStringLiteral("Eins"), false);
    ASSERT_EQ(eins.paPlan.size(), 2u);
    const tV5RecDbPlan& a = eins.paPlan[0];
    EXPECT_EQ(a.pNummer, 12);
    EXPECT_EQ(a.pTag, 3);
    EXPECT_EQ(a.pStunde, 4);
    EXPECT_EQ(a.pRaum[0], QStringLiteral("A=B")); // only the first "=" becomes ";"
    EXPECT_EQ(a.pRaum[1], QStringLiteral("R2"));
    EXPECT_TRUE(a.pGesetztS);
    EXPECT_FALSE(a.pGesetztR);
    EXPECT_EQ(a.pWoche, 2);
    const tV5RecDbPlan& b = eins.paPlan[1];
    EXPECT_EQ(b.pNummer, 0);
    EXPECT_EQ(b.pTag, 7);
    EXPECT_FALSE(b.pGesetztS); // " 1" is not "1"
    EXPECT_TRUE(b.pGesetztR);
    // The week of 5 comes out as 0, while PE1's week of 2 is kept.
    EXPECT_EQ(b.pWoche, 0);
    // With the third argument true, no entries are read.
    EXPECT_TRUE(PlanablagePlanLesen(text, QStringLiteral("Eins"), true).paPlan.empty());
    // The plan name is matched case-sensitively; no match gives an index of -1.
    EXPECT_EQ(PlanablagePlanLesen(text, QStringLiteral("eins"), false).paIndexListe, -1);
}

TEST_F(TimetableImport, LessonsMatchTheFirstOccurrenceOfTheirNumber) {
    TUnterrichtListe liste;
    liste.Hinzufuegen({0, QStringLiteral("NUL"), {}, {}, QStringLiteral("MA1")});
    liste.Hinzufuegen({7, QStringLiteral("ERS"), {}, {QStringLiteral("10")}, QStringLiteral("MA1")});
    liste.Hinzufuegen({7, QStringLiteral("ZWE"), {}, {QStringLiteral("9")}, QStringLiteral("DE2")});
    // Classes are collected once each, in the order they first appear; lesson 0 adds none because
    // it has no class.
    EXPECT_EQ(liste.Klassen, (QStringList{QStringLiteral("10"), QStringLiteral("9")}));
    tV5RecPlanablage p;
    p.paPlan = {{7, 1, 1, {QStringLiteral("R1"), QStringLiteral("R2")}, false, false, 2},
                {0, 1, 2, {}, false, false, 0},
                {8, 1, 3, {}, false, false, 0}};
    // Entry 7 takes the first lesson 7 (ERS, class 10), its first room and its week 2. Entry 0 is
    // dropped although lesson 0 exists, and entry 8 finds no lesson.
    const auto e = PlanEintraegeBilden(p, liste);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Lehrer, QStringLiteral("ERS"));
    EXPECT_EQ(e[0].Raum, QStringLiteral("R1"));
    EXPECT_EQ(e[0].Nummer, 7);
    EXPECT_EQ(e[0].Woche, 2);
}

TEST_F(TimetableImport, RunLengthChunksCarryOver) {
    TLauflaengenEntpacker ganz;
    EXPECT_EQ(ganz.Entpacken(QByteArray::fromHex("054183424344")), QByteArray("AAAAABCD"));
    TLauflaengenEntpacker geteilt;
    // The input cut after its third byte leaves Rest() at 1, and the next chunk completes it. The
    // joined output equals the single-call result, and Rest() returns to 0.
    QByteArray aus = geteilt.Entpacken(QByteArray::fromHex("054183"));
    EXPECT_EQ(geteilt.Rest(), 1);
    aus += geteilt.Entpacken(QByteArray::fromHex("424344"));
    EXPECT_EQ(aus, QByteArray("AAAAABCD"));
    EXPECT_EQ(geteilt.Rest(), 0);
}

// Damaged stores end in the project's exception or a German box; nothing is stored.
class TimetableImportMutation : public TimetableImport {
protected:
    // Answers every box with OK, the open dialog with aDatei and the password.
    class Boxen final : public DialogFacility {
    public:
        // The path every open dialog returns.
        QString datei;
        // Every message text shown during one round.
        QStringList texte;
        // Every box is answered OK, so an import that asks "wird eingelesen" always goes on to
        // read.
        int message(MessageKind, const QString& text, MessageButtons, const QString&) override {
            texte.append(text);
            return mrOk;
        }
        bool input(const QString&, const QString&, QString&) override { return false; }
        // Always supplies "plan", the password Projekt encrypts with.
        bool password(const QString&, const QString&, QString& value) override {
            value = QStringLiteral("plan");
            return true;
        }
        QString openFile(const FileDialogRequest&) override { return datei; }
        QString saveFile(const FileDialogRequest&) override { return {}; }
        QString chooseFolder(const QString&, const QString&) override { return {}; }
        bool chooseColor(TColor&) override { return false; }
    };

    // Runs the import over seeded mutations of aDaten; aSchreiben stores one version.
    void Reihe(const QByteArray& aDaten, const std::function<void(const QByteArray&)>& aSchreiben,
               const std::function<bool(const TPlanImportDialoge&)>& aImport) {
        // A fixed seed makes the mutations the same in every run, so a failing round number can be
        // repeated.
        std::mt19937 zufall(20261213u);
        // Replaces the scripted boxes for the whole series; they are put back once it ends.
        DialogFacility::install(&m_boxen);
        // Whatever was read, the class choice is declined.
        TPlanImportDialoge d = Dialoge();
        // Counts the rounds that got as far as offering classes.
        int klassenwahlen = 0; // runs that read far enough to offer the classes
        d.Auswahl = [&](TStringList&, TStringList&, const QString&) {
            ++klassenwahlen;
            return false;
        };
        // Takes the first plan offered, so any plan that survives the mutation is read.
        d.ListenElement = [](const QString&, int, const TStringList& liste, QString& element) {
            if (liste.IsEmpty())
                return false;
            element = liste.Strings(0);
            return true;
        };
        for (int runde = 0; runde < 60; ++runde) {
            QByteArray m = aDaten;
            // One to four changes per round, each at a random position: overwrite a byte, cut the
            // data there, or insert a byte. An empty result ends the changes early.
            const int n = 1 + int(zufall() % 4);
            for (int i = 0; i < n && !m.isEmpty(); ++i) {
                const auto stelle = qsizetype(zufall() % quint32(m.size()));
                switch (zufall() % 3) {
                case 0:
                    m[stelle] = char(zufall() & 0xFF);
                    break;
                case 1:
                    m.truncate(stelle);
                    break;
                default:
                    m.insert(stelle, char(zufall() & 0xFF));
                    break;
                }
            }
            aSchreiben(m);
            m_boxen.texte.clear();
            // A round passes by returning false or by throwing Fehler with a non-empty text;
            // returning true fails the check.
            try {
                EXPECT_FALSE(aImport(d)) << runde;
            } catch (const Fehler& f) {
                EXPECT_FALSE(f.text().isEmpty());
            }
            // Each box shown must start with one of the import's known German message prefixes.
            for (const QString& t : m_boxen.texte)
                EXPECT_TRUE(t.startsWith(QStringLiteral("Datei")) || t.startsWith(QStringLiteral("Plan")) ||
                            t.startsWith(QStringLiteral("In der Projektdatei")) ||
                            t.startsWith(QStringLiteral("Fehler")) || t.startsWith(QStringLiteral("Passwort")))
                    << t.toStdString();
            // Only the date line written before the series may remain.
            EXPECT_EQ(Gespeichert(), QStringList{QStringLiteral("Datum=01.02.2026")}) << runde;
        }
        DialogFacility::install(&boxen.get());
        // At least one round must reach the class choice, so that the later stages get damaged
        // input as well.
        EXPECT_GT(klassenwahlen, 0);
        EXPECT_TRUE(Arbeitsdateien().isEmpty());
    }
    Boxen m_boxen;
};

TEST_F(TimetableImportMutation, ArchivesPlanStoresAndJsonPlans) {
    // Stores an empty plan with only the date, which every round checks against.
    Speichern({});
    m_boxen.datei = V5Archiv();
    const auto archivSchreiben = [&](const QByteArray& m) {
        QFile f(m_boxen.datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(m);
    };
    const auto v5 = [&](const TPlanImportDialoge& d) { return PlanV5Einlesen(plan, *m_ini, d); };
    // First series: whole archives damaged byte by byte.
    Reihe(readFileBytes(m_boxen.datei), archivSchreiben, v5);

    const QByteArray unterricht = MemTableJson::SaveToStream(Unterricht(Stunden("Lehrer")));
    // Second series: only the plan store text is damaged, inside a well-formed archive with intact
    // lessons.
    Reihe(
        QByteArray(Planablage),
        [&](const QByteArray& m) {
            archivSchreiben(older::buildArchive(
                "Tv5-Archiv", {Mitglied("TvPlanablage.txt", m), Mitglied("TvUnterricht.dat", unterricht)}));
        },
        v5);

    const QJsonArray eintraege = {JsonEintrag(11, 1, 2, 1, {QStringLiteral("R101")}), JsonEintrag(12, 1, 2, 0, {})};
    const QByteArray unterrichtJson = MemTableJson::SaveToStream(Unterricht(Stunden("Lehrer1")));
    // Third series: the version 7 plan store JSON is damaged inside a fresh encrypted project.
    // Projekt writes the project to this path.
    m_boxen.datei = QDir(PfadProjekte).filePath(QStringLiteral("Plan.tx7"));
    Reihe(
        PlanablageJson({JsonPlan(QStringLiteral("Plan A"), eintraege)}),
        [&](const QByteArray& m) {
            Projekt({{QStringLiteral("TvUnterricht.json"), unterrichtJson}, {QStringLiteral("TvPlanablage.json"), m}});
        },
        [&](const TPlanImportDialoge& d) { return PlanV7Einlesen(plan, *m_ini, d); });
}

} // namespace
