// The student list of rails: the chosen students with their course in every rail,
// and the choice that the next print offers again.
#include "tests/printlists/rail_lists_fixture.h"

#include "coursedata/student_selection.h"
#include "printlists/rail_student_list.h"

namespace {

// Fixture for the student list of rails. It records the texts of the questions asked, and its
// hooks stand in for the question and choice dialogs.
class RailStudentList : public RailListsTest {
protected:
    // Rails: 1 D1, 2 Ma1 and Ph1, 3 D1 again, 5 En1. Anna: D1, Ma1, Ph1 (Ph is no
    // subject). Bert: En1. Carl: D1, not chosen.
    void SetUp() override {
        RailListsTest::SetUp();
        fach("D", 4);
        fach("Ma", 3);
        fach("En", 3);
        for (const char* k : {"D1", "Ma1", "Ph1", "En1"})
            kurs(QString::fromLatin1(k), QString::fromLatin1(k).left(QString::fromLatin1(k).size() - 1));
        platz(1, 1, "D1", 4);
        platz(2, 1, "Ma1", 3);
        platz(2, 2, "Ph1", 2);
        platz(3, 4, "D1", 4);
        platz(5, 1, "En1", 3);
        schuelerNeu("Anna", "A", {{"D", "D1"}, {"Ma", "Ma1"}, {"Ph", "Ph1"}});
        schuelerNeu("Bert", "B", {{"En", "En1"}, {"Ma", ""}}, "10b");
        schuelerNeu("Carl", "C", {{"D", "D1"}});
        // Answers the question dialog without showing it. It records the text and the first check
        // label, clears the by-class choice, and returns true so the print goes on.
        FrageBoxHook = [this](const QString&, const QString& aText, const QString& aCheck1, const QString&,
                              const QString&, bool& aNachKlasse, bool&, bool&) {
            fragen << aText + " / " + aCheck1;
            aNachKlasse = false;
            return true;
        };
    }
    // Both hooks capture this fixture or the test's locals, so they are cleared before these are
    // destroyed.
    void TearDown() override {
        FrageBoxHook = nullptr;
        AuswahlListenHook = nullptr;
        RailListsTest::TearDown();
    }
    std::vector<GezeigtesBand> zeilen(const QStringList& namen) {
        drucklisten::SchuelerlisteSchienenEinrichten(bericht, namen, faecher(), schueler(), schienen(), 10);
        bericht.prepare();
        return baender(bericht.prepared(), "MasterData1");
    }
    report::Report bericht;
    QStringList fragen;
};

TEST_F(RailStudentList, RowsShowTheCourseOfEachRailAndSkipNamesOfNoStudent) {
    // Names are matched exactly: "Weg, X" and "anna, A" give no row. The rows follow the order of
    // the given names and are numbered in that order.
    const auto z = zeilen({"Bert, B", "Weg, X", "anna, A", "Anna, A"});
    ASSERT_EQ(z.size(), 2u);
    struct Erwartet {
        const char* nr;
        const char* name;
        const char* klasse;
        const char* stunden;
        // Entries left out of the initializer are null, which the comparison below reads as an
        // empty cell.
        std::array<const char*, 21> fach; // 1-based
    };
    const Erwartet erwartet[] = {
        {"1", "Bert, B", "10b", "6", {"", "", "", "", "", "En1"}},
        // D1 in rails 1 and 3; Ph1 in slot 3 overwrites Ma1 of slot 2 in rail 2; Ph counts no hours.
        {"2", "Anna, A", "10a", "7", {"", "D1", "Ph1", "D1"}},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Erwartet& e = erwartet[i];
        EXPECT_EQ(z[i]["MemoNr"], QString::fromUtf8(e.nr));
        EXPECT_EQ(z[i]["MemoSchueler"], QString::fromUtf8(e.name));
        EXPECT_EQ(z[i]["MemoKlasse"], QString::fromUtf8(e.klasse));
        // Hours come from the subjects: Bert gets En 3 + Ma 3 = 6, because a subject with an empty
        // course still counts.
        EXPECT_EQ(z[i]["MemoStunden"], QString::fromUtf8(e.stunden));
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(z[i][QStringLiteral("MemoFach%1").arg(k)],
                      QString::fromUtf8(e.fach[size_t(k)] ? e.fach[size_t(k)] : ""))
                << k;
    }
}

// The head counts every student, not only the chosen ones. Rail 1 gets Anna and Carl, which is 2.
// Rail 2 gets Anna once, although she has both Ma1 and Ph1 there.
TEST_F(RailStudentList, TheHeadCountsAllStudentsPerRailAndLeavesZeroEmpty) {
    zeilen({"Bert, B"});
    const auto kopf = baender(bericht.prepared(), "PageHeader1");
    ASSERT_EQ(kopf.size(), 1u);
    EXPECT_EQ(kopf[0]["MemoTitel"], "Schülerliste Schienen");
    const char* staerke[] = {"", "2", "1", "2", "", "1", ""};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(kopf[0][QStringLiteral("MemoStaerke%1").arg(k)], QString::fromUtf8(staerke[k])) << k;
    EXPECT_EQ(kopf[0]["MemoStaerke20"], "");
    EXPECT_EQ(bericht.pages[0]->orientation, report::Orientation::Landscape);
}

TEST_F(RailStudentList, TheChoiceIsOfferedAgainAndACancelledOnePrintsNothing) {
    QList<QStringList> angeboten;
    QStringList waehlen{"Carl, C", "Anna, A"};
    bool abbrechen = false;
    // Records what the dialog offers as already chosen, then moves the names in waehlen from the
    // not-chosen list to the chosen one. Returning false stands for a cancel.
    AuswahlListenHook = [&](QStringList& aNicht, QStringList& aGewaehlt, const QString&) {
        angeboten << aGewaehlt;
        if (abbrechen)
            return false;
        for (const QString& n : waehlen)
            aNicht.removeAll(n);
        aGewaehlt = waehlen;
        return true;
    };
    // Gives the target path to the save dialog, clicks export in the preview, and closes it.
    // Returns the written file.
    const auto drucken = [&](const QString& ziel) {
        boxen->answerText(ziel);
        Bedienen({[&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Vorschau");
            Klicken(d, "ButtonExportieren");
            d.reject();
        }});
        ::DrucklisteAufrufen(QStringLiteral("Schülerliste Schienen"));
        return QString::fromUtf8(readFileBytes(ziel));
    };

    const QString erste = drucken(folder->root() + "/erste.txt");
    // Carl is numbered first because the rows follow the chosen order, not the alphabet.
    EXPECT_TRUE(erste.contains(QRegularExpression("1\\s+Carl, C\\s+10a\\s+D1\\s+D1\\s+4"))) << erste.toStdString();
    EXPECT_TRUE(erste.contains(QRegularExpression("2\\s+Anna, A\\s+10a\\s+D1\\s+Ph1\\s+D1\\s+7")));
    EXPECT_FALSE(erste.contains("Bert"));
    // The choice is stored sorted, and that sorted list is what the next print offers.
    EXPECT_EQ(auswahl.ReadString("Drucken Schülerliste", "1", {}), "Anna, A");
    EXPECT_EQ(auswahl.ReadString("Drucken Schülerliste", "2", {}), "Carl, C");

    waehlen = QStringList{"Bert, B"};
    const QString zweite = drucken(folder->root() + "/zweite.txt");
    EXPECT_TRUE(zweite.contains(QRegularExpression("1\\s+Bert, B\\s+10b\\s+En1\\s+6")));

    // After a cancel, the question is still asked, but no preview and no save dialog follow.
    abbrechen = true;
    ::DrucklisteAufrufen(QStringLiteral("Schülerliste Schienen"));

    ASSERT_EQ(angeboten.size(), 3);
    // Nothing is stored before the first print, so the first offer is empty.
    EXPECT_TRUE(angeboten[0].isEmpty());
    EXPECT_EQ(angeboten[1], (QStringList{"Anna, A", "Carl, C"}));
    EXPECT_EQ(angeboten[2], QStringList{"Bert, B"});
    EXPECT_EQ(fragen, QStringList(3, "Drucken Schülerliste / Auswahl nach Klasse"));
    for (const auto& gezeigt : boxen->shown())
        EXPECT_EQ(gezeigt.what, "save") << gezeigt.text.toStdString(); // the two exports only
}

} // namespace
