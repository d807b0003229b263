/*
 * Tests the examination information window, created on its own and shown. The fixture builds a
 * class, one examinee and one bar. Each test points p().AktLeiste and p().AktPruefung at a bar and
 * slot, then calls Aktualisieren(true) to fill the value labels. Label clicks are tested with the
 * date and time hooks replaced and input-box answers queued in advance.
 */
#include "exams/plan_checks.h"
#include "exams/ui/exam_info_window.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"

#include <QLabel>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

// The information window on its own over a memory with one bar (Monday 2 March 2026,
// 20, 30 and 15 minutes) and examinee "Abel, Vera" of class 10a with M and D.
class ExamInfoWindow : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        // M has teacher MUE and D has none. This is why the subject texts read "M-10a (MUE)" but
        // "D-10a".
        Klasse("10a", 10, {{"M", "MUE"}, {"D", ""}});
        Pruefling("Abel", "10a", {"M", "D"});
        Leisten(1);
        p().PpLeisten[1].DauerV = 20;
        p().PpLeisten[1].Raum = "101";
        p().PpLeisten[1].VRaum = "V1";
        fenster = std::make_unique<TFormPpFensterPruefung>();
        fenster->show();
    }
    void TearDown() override {
        // The window is destroyed before the base fixture's teardown runs.
        fenster.reset();
        PlanTest::TearDown();
    }
    QString Text(const char* name) const {
        const QLabel* l = fenster->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text() : QString();
    }
    // The sixteen value labels. Title and unit labels are not included.
    std::vector<QLabel*> Werte() const {
        return {fenster->LabelLeiste,   fenster->LabelDatum,  fenster->LabelRaum,     fenster->LabelVRaum,
                fenster->LabelDauerV,   fenster->LabelDauerP, fenster->LabelDauerB,   fenster->LabelNummer,
                fenster->LabelSchueler, fenster->LabelFach,   fenster->LabelZuhoerer, fenster->LabelZusatz,
                fenster->LabelBeginn,   fenster->LabelZeitV,  fenster->LabelZeitP,    fenster->LabelZeitB};
    }
    // Slot 3 of bar 1, matching AktPruefung = 3 below.
    static tRecPpPruefung& Slot() { return Platz(1, 3); }

    ScopedDialogs dialogs;
    std::unique_ptr<TFormPpFensterPruefung> fenster;
};

TEST_F(ExamInfoWindow, WithoutCurrentBarEveryValueIsEmpty) {
    // Bar 0 and bar 2 (only one bar exists) both leave every value empty.
    for (int leiste : {0, 2}) {
        p().AktLeiste = leiste;
        fenster->Aktualisieren(true);
        for (QLabel* l : Werte())
            EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString() << " " << leiste;
    }
}

TEST_F(ExamInfoWindow, ABarWithoutSlotShowsOnlyTheBar) {
    p().AktLeiste = 1;
    // Slot 0 selects no slot, so only the bar's own values are shown.
    p().AktPruefung = 0;
    fenster->Aktualisieren(true);
    EXPECT_EQ(fenster->LabelLeiste->text(), QStringLiteral("1"));
    EXPECT_EQ(fenster->LabelDatum->text(), QStringLiteral("Mo, 02.03.2026"));
    EXPECT_EQ(fenster->LabelRaum->text(), QStringLiteral("101"));
    EXPECT_EQ(fenster->LabelVRaum->text(), QStringLiteral("V1"));
    EXPECT_EQ(fenster->LabelDauerV->text(), QStringLiteral("20"));
    EXPECT_EQ(fenster->LabelDauerP->text(), QStringLiteral("30"));
    EXPECT_EQ(fenster->LabelDauerB->text(), QStringLiteral("15"));
    EXPECT_TRUE(fenster->LabelNummer->text().isEmpty());
    EXPECT_TRUE(fenster->LabelSchueler->text().isEmpty());
}

TEST_F(ExamInfoWindow, SlotDetailsAndTimes) {
    struct Fall {
        const char* schueler;
        const char* fach;
        int zusatz;
        int zuhoerer;
        int dauerV;
        int beginnMinuten; // 0: none
        const char *fachText, *zusatzText, *zuhoererText, *dauerVText, *zeitV, *zeitP, *zeitB, *beginn;
    };
    // Case one: beginning 600 minutes is 10:00. With DauerV 0 the bar's 20 minutes apply, giving
    // 09:40-10:00, then 30 minutes to 10:30 and 15 minutes to 10:45. Case two's DauerV of 30 moves
    // the first range to 09:30. An unknown examinee empties the subject, extra and listener texts,
    // but the times are still computed.
    const Fall faelle[] = {
        {"Abel, Vera", "M", 0, 0, 0, 600, "M-10a (MUE)", "", "keine Angabe", "20", "09:40 - 10:00 Uhr",
         "10:00 - 10:30 Uhr", "10:30 - 10:45 Uhr", "10:00 Uhr"},
        {"Abel, Vera", "M", 1, 1, 30, 600, "M-10a (MUE)", "Zusatz P1", "ja", "30", "09:30 - 10:00 Uhr",
         "10:00 - 10:30 Uhr", "10:30 - 10:45 Uhr", "10:00 Uhr"},
        {"Abel, Vera", "D", 2, -1, 0, 0, "D-10a", "Bes. LL", "nein", "20", "", "", "", ""},
        {"Abel, Vera", "E", 1, 2, 0, 0, "-10a", "Zusatz P0", "vorhanden", "20", "", "", "", ""},
        {"Unbekannt, Udo", "M", 1, 1, 0, 480, "", "", "", "20", "07:40 - 08:00 Uhr", "08:00 - 08:30 Uhr",
         "08:30 - 08:45 Uhr", "08:00 Uhr"},
    };
    p().AktLeiste = 1;
    p().AktPruefung = 3;
    for (const Fall& f : faelle) {
        Slot().Schueler = f.schueler;
        Slot().Fach = f.fach;
        Slot().Zusatz = f.zusatz;
        Slot().Zuhoerer = f.zuhoerer;
        Slot().DauerV = f.dauerV;
        // For example, 600 minutes becomes Uhr(10, 0). A start of 0 leaves no beginning, so every
        // time text stays empty.
        Slot().Beginn = f.beginnMinuten ? Uhr(f.beginnMinuten / 60, f.beginnMinuten % 60) : 0;
        fenster->Aktualisieren(true);
        const std::string fall = f.schueler + std::string(" ") + f.fach;
        EXPECT_EQ(fenster->LabelNummer->text(), QStringLiteral("3")) << fall;
        EXPECT_EQ(fenster->LabelSchueler->text(), QString::fromUtf8(f.schueler)) << fall;
        EXPECT_EQ(fenster->LabelFach->text(), QString::fromUtf8(f.fachText)) << fall;
        EXPECT_EQ(fenster->LabelZusatz->text(), QString::fromUtf8(f.zusatzText)) << fall;
        EXPECT_EQ(fenster->LabelZuhoerer->text(), QString::fromUtf8(f.zuhoererText)) << fall;
        EXPECT_EQ(fenster->LabelDauerV->text(), QString::fromUtf8(f.dauerVText)) << fall;
        EXPECT_EQ(fenster->LabelBeginn->text(), QString::fromUtf8(f.beginn)) << fall;
        EXPECT_EQ(fenster->LabelZeitV->text(), QString::fromUtf8(f.zeitV)) << fall;
        EXPECT_EQ(fenster->LabelZeitP->text(), QString::fromUtf8(f.zeitP)) << fall;
        EXPECT_EQ(fenster->LabelZeitB->text(), QString::fromUtf8(f.zeitB)) << fall;
    }
}

TEST_F(ExamInfoWindow, EveryLabelClickOpensItsInput) {
    p().AktLeiste = 1;
    p().AktPruefung = 3;
    // The hooks stand in for the date and time pickers and give fixed answers.
    PpDatumAuswaehlenHook = [](QDate& d) {
        d = QDate(2026, 3, 4);
        return true;
    };
    PpUhrzeitAuswaehlenHook = [](QTime& t) {
        t = QTime(11, 15);
        return true;
    };
    // A reference into bar 1, so each check reads the value after the click.
    const tRecPpLeiste& l = p().PpLeisten[1];
    struct Fall {
        const char* label;
        const char* eingabe; // the input box's answer; null: a date or time dialog
        std::function<QString()> wert;
        const char* erwartet;
    };
    // Clicking LabelZusatz, like the beginning title, opens the time input and sets the beginning.
    const Fall faelle[] = {
        {"LabelBeginnTitel", nullptr, [] { return ZeitText(Slot().Beginn); }, "11:15"},
        {"LabelZusatz", nullptr, [] { return ZeitText(Slot().Beginn); }, "11:15"},
        {"LabelDauerVEinheit", "25", [&] { return QString::number(l.DauerV); }, "25"},
        {"LabelDauerP", "40", [&] { return QString::number(l.DauerP); }, "40"},
        {"LabelDauerBTitel", "10", [&] { return QString::number(l.DauerB); }, "10"},
        {"LabelDatum", nullptr, [&] { return PlanPruefTexte::Tag(l.Datum); }, "Mi, 04.03.2026"},
        {"LabelRaumTitel", "R7", [&] { return l.Raum.toString(); }, "R7"},
        {"LabelVRaum", "V9", [&] { return l.VRaum.toString(); }, "V9"},
    };
    for (const Fall& f : faelle) {
        // The beginning is cleared before each click, so a time case cannot pass on a leftover
        // 11:15.
        Slot().Beginn = 0;
        // Only the input-box cases add a shown dialog; date and time go through the hooks.
        const int vorher = int(dialogs->shown().size());
        // The answer is queued before the click, for the box that the click opens.
        if (f.eingabe)
            dialogs->answer(mrOk, QString::fromLatin1(f.eingabe));
        QLabel* label = fenster->findChild<QLabel*>(QString::fromLatin1(f.label));
        ASSERT_NE(label, nullptr) << f.label;
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(f.wert(), QString::fromUtf8(f.erwartet)) << f.label;
        EXPECT_EQ(int(dialogs->shown().size()), vorher + (f.eingabe ? 1 : 0)) << f.label;
    }
    // The refresh of all planning windows shows what was entered.
    fenster->Aktualisieren(true);
    EXPECT_EQ(fenster->LabelVRaum->text(), QStringLiteral("V9"));
    EXPECT_EQ(fenster->LabelDauerP->text(), QStringLiteral("40"));
}

} // namespace
