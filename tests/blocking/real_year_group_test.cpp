// A real year group (a Kurs42 export of 153 students, 86 courses and 12 rails, copied
// into data/kurs42-blockung002): the reader of the export, its damaged copies, and the
// blocking on it with its known layout and with the course automatic.
#include "blocking/course_automatic.h"
#include "blocking/course_automatic_evaluation.h"
#include "blocking/course_automatic_store.h"
#include "blocking/distributability.h"
#include "blocking/engine_lookups.h"
#include "blocking/student_automatic.h"
#include "tests/support/blocking_year_group.h"
#include "tests/support/kurs42_export.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Used both as the number of rails the blocking is loaded with and as the last rail every
// distributability check looks at.
constexpr int Schienen = 12;

QString Ordner() {
    // TEST_DATA_DIR is a string-literal macro that is joined to the folder name at compile time.
    return QStringLiteral(TEST_DATA_DIR "/kurs42-blockung002");
}

// Searches the one-based subject table 1..subjectCount for an exact long-form match. Returns
// nullptr when none matches, which the caller asserts against before dereferencing.
const tRecSeFach* FachMitLangform(const YearGroup& yg, const QString& langform) {
    for (int f = 1; f <= yg.subjectCount; ++f) {
        if ((*yg.subjects)[f].fLangform.toString() == langform)
            return &(*yg.subjects)[f];
    }
    return nullptr;
}

TEST(RealYearGroupReader, ReadsStudentsCoursesChoicesAndTheKnownLayout) {
    const Kurs42Export daten = readKurs42Export(Ordner());
    ASSERT_TRUE(daten.ok()) << daten.error.toStdString();
    const YearGroup& yg = daten.yearGroup;
    EXPECT_EQ(yg.studentCount, 153);
    EXPECT_EQ(yg.courseCount, 86);
    EXPECT_EQ(yg.subjectCount, 23);
    // Every one of the 86 courses has a slot in the layout.
    EXPECT_EQ(daten.layoutSlots, 86);

    // Subject and kind; "DVA" and "VTF" do not fit five characters together.
    struct Fach {
        const char* langform;
        const char* kurzform;
    };
    // Each of these subjects has one hour. The last pair shows the fallback short form used when
    // subject and kind together are too long.
    for (const Fach& f : {Fach{"D-GK", "DGK"}, Fach{"S0-GK", "S0GK"}, Fach{"MV-VTF", "MVVTF"}, Fach{"DVA-VTF", "X1"}}) {
        const tRecSeFach* fach = FachMitLangform(yg, QString::fromUtf8(f.langform));
        ASSERT_NE(fach, nullptr) << f.langform;
        EXPECT_EQ(fach->fKurzform.toString(), QString::fromUtf8(f.kurzform));
        EXPECT_EQ(fach->fStunden, 1);
    }
    // Course 85 belongs to the subject with the fallback short form, so its kFach carries "X1"
    // rather than the joined name.
    const tRecSeKurs& dv = (*yg.courses)[85];
    EXPECT_EQ(dv.kKurzform.toString(), QStringLiteral("DV-VTF1"));
    EXPECT_EQ(dv.kLangform.toString(), QStringLiteral("DV-VTF1"));
    EXPECT_EQ(dv.kFach.toString(), QStringLiteral("X1"));
    EXPECT_EQ(dv.kStunden, 1);

    // The first student chose KU, EK, CH and KR as GKM first: each a GK.
    const tRecSeSchueler& erster = (*yg.students)[1];
    EXPECT_EQ(erster.sNachname, QStringLiteral("Name1"));
    EXPECT_EQ(erster.sVorname, QStringLiteral("Vorname1"));
    EXPECT_EQ(erster.sGeburtsdatum.toString(), QStringLiteral("01.01.2001"));
    EXPECT_EQ(erster.sFach[1].toString(), QStringLiteral("KUGK"));
    EXPECT_EQ(erster.sFach[4].toString(), QStringLiteral("KRGK"));
    EXPECT_TRUE(erster.sKurs[1].isEmpty());
    // Totals the non-empty entries of the 15 choice slots of every student.
    int wahlen = 0;
    for (int s = 1; s <= yg.studentCount; ++s) {
        for (int l = 1; l <= 15; ++l)
            wahlen += (*yg.students)[s].sFach[l].isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(wahlen, 1798);

    // Rail 0 of the layout is rail 1; one hour a slot; rails 13 on stay empty.
    const tRecSeSchiene& erste = (*yg.rails)[1];
    EXPECT_EQ(erste.siKurs[1].toString(), QStringLiteral("BI-GK1"));
    EXPECT_EQ(erste.siKurs[7].toString(), QStringLiteral("SP-GK1"));
    EXPECT_TRUE(erste.siKurs[8].isEmpty());
    EXPECT_EQ(erste.siStunden[1], 1);
    EXPECT_EQ((*yg.rails)[12].siKurs[7].toString(), QStringLiteral("SP-GK3"));
    EXPECT_TRUE((*yg.rails)[13].siKurs[1].isEmpty());

    // Keeps students and courses but drops the rail layout, so the course automatic can be tested
    // on the same data from scratch.
    const YearGroup leer = daten.withoutLayout();
    EXPECT_EQ(leer.studentCount, 153);
    EXPECT_EQ((*leer.students)[1], erster);
    EXPECT_TRUE((*leer.rails)[1].siKurs[1].isEmpty());
}

// A copy of the export with one file changed.
struct Schaden {
    const char* name;
    const char* datei;
    // Gets the whole file text and returns the damaged text; a null function means the file is
    // deleted instead.
    std::function<QString(QString)> aendern;
    const char* meldung;
};

// Replaces only the first occurrence of alt. When alt is absent it returns an empty QString, which
// the test treats as "the copy was not changed".
QString Ersetzen(QString text, const QString& alt, const QString& neu) {
    const qsizetype i = text.indexOf(alt);
    return i < 0 ? QString() : text.replace(i, alt.size(), neu);
}

TEST(RealYearGroupReader, RefusesADamagedCopyNamingFileAndLine) {
    const Schaden faelle[] = {
        {"a missing column", "Kurse.txt",
         [](QString t) { return Ersetzen(t, QStringLiteral("\"Schienenzahl\""), QStringLiteral("\"Schienen\"")); },
         "Kurse.txt, Zeile 1: Die Spalte „Schienenzahl“ fehlt."},
        {"a choice of an unknown student", "Fachwahlen.txt",
         [](QString t) {
             return Ersetzen(t, QStringLiteral("\nName1;Vorname1;"), QStringLiteral("\nName999;Vorname1;"));
         },
         "Fachwahlen.txt, Zeile 2: Der Schüler „Name999, Vorname1, 01.01.2001“ steht nicht in Schueler.txt."},
        {"a line short of a field", "Schueler.txt",
         [](QString t) { return Ersetzen(t, QStringLiteral(";1;1;--;--\n"), QStringLiteral(";1;1;--\n")); },
         "Schueler.txt, Zeile 3: 17 Felder statt 18."},
        {"a course of the layout that does not exist", "Blockplan.txt",
         [](QString t) { return Ersetzen(t, QStringLiteral("\"SP-GK1\""), QStringLiteral("\"SP-GK9\"")); },
         "Blockplan.txt, Zeile 8: Der Kurs „SP-GK9“ steht nicht in Kurse.txt."},
        {"a rail that is no number", "Blockplan.txt",
         [](QString t) { return Ersetzen(t, QStringLiteral("\n0;\"BI-GK1\""), QStringLiteral("\nx;\"BI-GK1\"")); },
         "Blockplan.txt, Zeile 2: „x“ in der Spalte „Schiene“ ist keine Zahl."},
        {"a missing file", "Kurse.txt", nullptr, "Kurse.txt: Die Datei lässt sich nicht lesen."},
    };
    for (const Schaden& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case works on a fresh temporary copy of the whole folder, so the damage never
        // reaches the shared data or the next case.
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const QDir quelle(Ordner());
        for (const QString& name : quelle.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(quelle.filePath(name), ordner.filePath(name)));
        QFile datei(ordner.filePath(QString::fromLatin1(fall.datei)));
        if (fall.aendern) {
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            const QString geaendert = fall.aendern(QString::fromUtf8(datei.readAll()));
            datei.close();
            // Stops the case when the pattern was not found, since an unchanged copy would be read
            // without error and prove nothing.
            ASSERT_FALSE(geaendert.isEmpty()) << "the copy was not changed";
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write(geaendert.toUtf8());
            datei.close();
        } else {
            ASSERT_TRUE(datei.remove());
        }
        const Kurs42Export daten = readKurs42Export(ordner.path());
        EXPECT_FALSE(daten.ok());
        EXPECT_EQ(daten.error, QString::fromUtf8(fall.meldung));
        // On a refusal the year group stays empty, with no students.
        EXPECT_EQ(daten.yearGroup.studentCount, 0);
    }
}

// ---- the blocking on the real year group ---------------------------------------------------

class RealYearGroupBlocking : public ::testing::Test {
protected:
    void SetUp() override {
        daten = readKurs42Export(Ordner());
        // A failed ASSERT in SetUp ends the test before its body runs.
        ASSERT_TRUE(daten.ok()) << daten.error.toStdString();
    }
    // Frees the blocking's memory so that each test loads its year group into a fresh blocking.
    void TearDown() override { BlockungSpeicherFreigeben(); }

    void laden(const YearGroup& yg) { ASSERT_TRUE(BlockungMitJahrgangLaden(yg, anzSchueler, Schienen)); }

    // Counts students who cannot get all their choices into distinct rails among rails
    // 1..Schienen, checked with all subjects (the first argument is true).
    int nichtAufteilbar() const {
        int anzahl = 0;
        for (int s = 1; s <= Blockung->AnzBlockSchueler; ++s)
            anzahl += SchuelerAufteilbar(true, s, 1, Schienen) ? 0 : 1;
        return anzahl;
    }

    Kurs42Export daten;
    YearGroup ohneSchienen;
    int anzSchueler = 0;
    // Scripts the answers to the dialogs the blocking code opens during a test.
    ScopedDialogs dialogs;
};

TEST_F(RealYearGroupBlocking, TheKnownLayoutPlacesEveryCourseAndLeavesNoStudentUndistributable) {
    laden(daten.yearGroup);
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        EXPECT_EQ(Blockung->VertKurse[k].vkRestStunden, 0) << KursKurzform(k).toStdString();
    EXPECT_EQ(nichtAufteilbar(), 0);
    EXPECT_EQ(FehlschuelerZaehlen(MaxBlockSchueler), 0);
}

TEST_F(RealYearGroupBlocking, TheStudentAutomaticGivesEveryChoiceACourseInARailOfItsOwn) {
    laden(daten.yearGroup);
    TSchuelerAutomatik automatik(28);
    automatik.Veraendern = true;
    ASSERT_TRUE(automatik.Aufbauen());
    // The answer is set before the run, because the run opens its dialog itself and would
    // otherwise wait for a user.
    dialogs->answer(mrOk);
    automatik.SchuelerautomatikLauf();
    automatik.SaSchuelerUebernehmen();
    // Recomputes the blocking's derived state after the automatic's students were taken over,
    // before the collision checks below.
    BlockungNeuBerechnen();
    // Three students chose nothing.
    EXPECT_EQ(automatik.AnzZugeteilt, 150);
    for (int s = 1; s <= Blockung->AnzBlockSchueler; ++s) {
        EXPECT_FALSE(SchienenKollision(s)) << "student " << s;
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int f = Blockung->BlockSchueler[s].bsFach[l];
            if (f == 0)
                continue;
            // Course assigned to choice l; it must exist and belong to the chosen subject.
            const int k = Blockung->VertSchueler[s].vwKurs[l];
            ASSERT_GT(k, 0) << "student " << s << " choice " << l;
            EXPECT_EQ(Blockung->BlockKurse[k].bkFach, f) << "student " << s << " choice " << l;
        }
    }
}

TEST_F(RealYearGroupBlocking, ASeededCourseAutomaticRunFindsALayoutWithoutFehlschueler) {
    ohneSchienen = daten.withoutLayout();
    laden(ohneSchienen);
    dialogs->answer(mrOk); // "Fertig"
    // The automatic starts from the layout-free copy, so every course has to be placed by the run
    // itself.
    ASSERT_TRUE(KurseVerteilen(20, 1));
    EXPECT_EQ(VerteilungFehlschueler[1], 0);
    // The first result uses as many hours as there are rails.
    EXPECT_EQ(VerteilungStunden[1], Schienen);
    EXPECT_EQ(nichtAufteilbar(), 0);
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k)
        EXPECT_EQ(Blockung->VertKurse[k].vkRestStunden, 0) << KursKurzform(k).toStdString();
}

} // namespace
