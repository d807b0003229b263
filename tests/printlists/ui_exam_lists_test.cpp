// The settings dialogs of the examination student and teacher lists driven as a user
// would, and a list printed from the catalogue through its dialogs and preview.
#include "tests/printlists/exam_lists_fixture.h"

#include "printlists/exam_board_list.h"
#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/ui/exam_plan_list_settings_dialogs.h"
#include "printlists/ui/notice_text_group.h"
#include "tests/printlists/screenshot_helpers.h"
#include "tests/support/exam_plan_generator.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

class ExamListSettings : public ExamListsTest {
protected:
    // Clicks a check box on its box: the box sits at its left edge.
    static void Ankreuzen(QWidget& d, const char* aName) {
        auto* c = Kind<QCheckBox>(d, aName);
        ASSERT_TRUE(c);
        // A click six pixels in and at half height lands on the indicator. The ASSERT above only
        // returns from this helper, so the calling test carries on.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // Returns which of the five sort radio buttons are checked. Buttons the dialog lacks are
    // skipped, so variant 1 without RadioRaum still works.
    static QStringList gesetzt(QDialog& d) {
        QStringList namen;
        for (const char* n : {"RadioName", "RadioFach", "RadioBeginn", "RadioKlasse", "RadioRaum"}) {
            auto* r = d.findChild<QRadioButton*>(QString::fromLatin1(n));
            if (r && r->isChecked())
                namen << QString::fromLatin1(n);
        }
        return namen;
    }
};

TEST_F(ExamListSettings, TheStoredOrderTicksItsButtonAndOkStoresTheTickedOne) {
    struct Fall {
        const char* gespeichert;
        QStringList angezeigt;
        const char* klicken;
        int danach;
    };
    // Stored Sort values map to buttons as 0 Name, 1 Klasse, 2 Fach, 3 Beginn, 4 Raum. In each
    // case another button is clicked and its number must be stored; for example, "1" shows Klasse,
    // Beginn is clicked and 3 is stored. A stored 9 ticks nothing, and OK then stores 0.
    const Fall faelle[] = {
        {"0", {"RadioName"}, "RadioRaum", 4},   {"1", {"RadioKlasse"}, "RadioBeginn", 3},
        {"2", {"RadioFach"}, "RadioKlasse", 1}, {"3", {"RadioBeginn"}, "RadioFach", 2},
        {"4", {"RadioRaum"}, "RadioName", 0},   {"9", {}, nullptr, 0},
    };
    for (const Fall& f : faelle) {
        m_ini->WriteString(drucklisten::kPsSektionV2, "Sort", f.gespeichert);
        Bedienen({[&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Prüfungsplan Schülerliste - Variante 2");
            // The stored value is printed with a failure, so the failing case can be told apart.
            EXPECT_EQ(gesetzt(d), f.angezeigt) << f.gespeichert;
            if (f.klicken)
                Klicken(d, f.klicken);
            Klicken(d, "ButtonOk");
        }});
        EXPECT_TRUE(drucklisten::PruefungsplanSchuelerEinstZeigen(*m_ini, 2));
        EXPECT_EQ(m_ini->ReadInteger(drucklisten::kPsSektionV2, "Sort", -1), f.danach) << f.gespeichert;
        // The stored value must also be what PsEinstellungen(2) reads back.
        EXPECT_EQ(drucklisten::PsEinstellungen(2).Sort, f.danach);
    }
}

TEST_F(ExamListSettings, VariantOneHasNoRoomOrderAndNoColumnGroup) {
    Bedienen({[](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Prüfungsplan Schülerliste");
        EXPECT_EQ(d.findChild<QRadioButton*>("RadioRaum"), nullptr);
        EXPECT_EQ(d.findChild<QCheckBox*>("CheckSpalteZuhoerer"), nullptr);
        Klicken(d, "ButtonAbbrechen");
    }});
    EXPECT_FALSE(drucklisten::PruefungsplanSchuelerEinstZeigen(*m_ini, 1));
    // Cancelling variant 1 must not even create its section.
    EXPECT_FALSE(m_ini->SectionExists(drucklisten::kPsSektionV1));
}

TEST_F(ExamListSettings, TheColumnBoxesUntickEachOther) {
    Bedienen({[](QDialog& d) {
        auto* zuhoerer = Kind<QCheckBox>(d, "CheckSpalteZuhoerer");
        auto* ohneNein = Kind<QCheckBox>(d, "CheckOhneZuhoererNein");
        auto* ergebnis = Kind<QCheckBox>(d, "CheckSpalteErgebnis");
        auto* ablage = Kind<QCheckBox>(d, "CheckZwischenablage");
        // After the three clicks, Zuhoerer and OhneZuhoererNein must be off while Zwischenablage
        // stays on. Ticking Zuhoerer then turns Ergebnis off, and the last click leaves Ergebnis
        // on for the stored values.
        EXPECT_TRUE(zuhoerer->isChecked());
        Ankreuzen(d, "CheckOhneZuhoererNein");
        Ankreuzen(d, "CheckZwischenablage");
        Ankreuzen(d, "CheckSpalteErgebnis");
        EXPECT_FALSE(zuhoerer->isChecked());
        EXPECT_FALSE(ohneNein->isChecked());
        EXPECT_TRUE(ablage->isChecked());
        Ankreuzen(d, "CheckSpalteZuhoerer");
        EXPECT_FALSE(ergebnis->isChecked());
        Ankreuzen(d, "CheckSpalteErgebnis");
        Klicken(d, "ButtonOk");
    }});
    ASSERT_TRUE(drucklisten::PruefungsplanSchuelerEinstZeigen(*m_ini, 2));
    const QString s = drucklisten::kPsSektionV2;
    EXPECT_FALSE(m_ini->ReadBool(s, "SpalteZuhoerer", true));
    EXPECT_TRUE(m_ini->ReadBool(s, "SpalteErgebnis", false));
    EXPECT_FALSE(m_ini->ReadBool(s, "OhneZuhoererNein", true));
    EXPECT_TRUE(m_ini->ReadBool(s, "Zwischenablage", false));
    // After OK, the lower notice's second line must be stored with the text the dialog showed.
    EXPECT_EQ(m_ini->ReadString(s, "TextMitteilungUnten2", ""), "dem angegebenen Vorbereitungstermin erscheinen.");
}

TEST_F(ExamListSettings, DefaultsThenCancelStoreNothing) {
    m_ini->WriteString(drucklisten::kPsSektionV2, "Sort", "3");
    m_ini->WriteString(drucklisten::kPsSektionV2, "TextMitteilungUnten1", "Eigener Text");
    // The answer queued for the warning that Vorgabe shows.
    boxen->answer(mrOk);
    Bedienen({[](QDialog& d) {
        Klicken(d, "ButtonVorgabe");
        EXPECT_EQ(gesetzt(d), QStringList({"RadioName"}));
        auto* unten = d.findChild<drucklisten::TMitteilungGruppe*>()->MemoMitteilungUnten;
        // The reset fills the lower notice with its default text; the following cancel must keep
        // it from being stored.
        EXPECT_TRUE(unten->toPlainText().startsWith("Um einen reibunglosen"));
        Klicken(d, "ButtonAbbrechen");
    }});
    EXPECT_FALSE(drucklisten::PruefungsplanSchuelerEinstZeigen(*m_ini, 2));
    EXPECT_EQ(m_ini->ReadString(drucklisten::kPsSektionV2, "Sort", ""), "3");
    EXPECT_EQ(m_ini->ReadString(drucklisten::kPsSektionV2, "TextMitteilungUnten1", ""), "Eigener Text");
    // The last box shown must be the warning that Vorgabe raised.
    ASSERT_FALSE(boxen->shown().isEmpty());
    EXPECT_EQ(boxen->shown().last().text,
              "Achtung! Alle Einstellungen dieser Seite werden auf die Vorgabewerte zurückgesetzt.");
}

TEST_F(ExamListSettings, TheTeacherDialogStoresOnePagePerTeacherAndTheTexts) {
    for (int variante : {1, 2}) {
        // In both variants the dialog starts with EineSeite unticked; it is then ticked, and two
        // lines are set in the upper notice.
        Bedienen({[variante](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString("Prüfungsplan Lehrerliste (Variante %1)").arg(variante));
            EXPECT_FALSE(Kind<QCheckBox>(d, "CheckEineSeite")->isChecked());
            Ankreuzen(d, "CheckEineSeite");
            d.findChild<drucklisten::TMitteilungGruppe*>()->MemoMitteilungOben->setPlainText("Zeile 1\nZeile 2");
            Klicken(d, "ButtonOk");
        }});
        ASSERT_TRUE(drucklisten::PruefungsplanLehrerEinstZeigen(*m_ini, variante));
        const QString& s = drucklisten::PlSektion(variante);
        EXPECT_TRUE(m_ini->ReadBool(s, "EineSeite", false));
        EXPECT_EQ(m_ini->ReadString(s, "TextMitteilungOben2", ""), "Zeile 2");
        EXPECT_TRUE(m_ini->ValueExists(s, "TextMitteilungUnten10"));
        EXPECT_TRUE(drucklisten::PlEinstellungen(variante).EineSeite);
    }
}

TEST_F(ExamListSettings, TheBoardListFromTheCatalogueLeavesALentMemorySorted) {
    ExamPlanOptions o;
    o.students = 40;
    o.bars = 2;
    o.boards = 12;
    // Installs a generated plan with 12 boards. The board list's template is copied into
    // PfadReportsSystemSe before the list is called.
    installExamPlan(generateExamPlan(o));
    ASSERT_TRUE(QFile::copy(vorlage(drucklisten::kPkVorlage), PfadReportsSystemSe + "/" + drucklisten::kPkVorlage));
    // Stays -1 unless the preview step runs and sets it to 0, so 0 proves that the preview opened.
    int zeilen = -1;
    Bedienen({[](QDialog& d) { Klicken(d, "ButtonDrucken"); },
              [&zeilen](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Vorschau");
                  zeilen = 0;
                  d.reject();
              }});
    DrucklisteAufrufen(QStringLiteral("Fachprüfungskommissionen (mündliche Prüfung)"));
    EXPECT_EQ(zeilen, 0) << "the preview opened";
    // ASSERT, because the checks below read p() from that memory.
    ASSERT_TRUE(PlanungSpeicherAngelegt()) << "a lent memory is kept";
    ASSERT_EQ(p().PpAnzFpa, 12);
    // From the second board on, each board must not sort before the one before it by subject and
    // class joined; for example, "MA"+"10a" comes before "MA"+"10b".
    for (int k = 2; k <= p().PpAnzFpa; ++k)
        EXPECT_LE((p().PpFpa[k - 1].Fach + p().PpFpa[k - 1].Klasse).compare(p().PpFpa[k].Fach + p().PpFpa[k].Klasse),
                  0);
}

TEST_F(ExamListSettings, ACancelledSettingsDialogPrintsNothing) {
    for (const char* name : {"Prüfungsplan Schülerliste Variante 1 (mündliche Prüfung)",
                             "Prüfungsplan Lehrerliste Variante 2 (mündliche Prüfung)"}) {
        // Only one dialog is scripted per list: its settings dialog, answered with Abbrechen.
        Bedienen({[](QDialog& d) { Klicken(d, "ButtonAbbrechen"); }});
        DrucklisteAufrufen(QString::fromUtf8(name));
    }
    // The lent memory is still there after both cancelled lists.
    EXPECT_TRUE(PlanungSpeicherAngelegt());
}

class ExamListsScreenshot : public ExamListsTest {};

TEST_F(ExamListsScreenshot, StudentListVariantTwoFromTheCatalogue) {
    // The plan as stored in the tables; the print allocates the memory itself.
    ExamPlanOptions o;
    o.students = 40;
    o.bars = 2;
    installExamPlan(generateExamPlan(o));
    // The memory is freed first, so the print has to allocate it itself. It is allocated again at
    // the end for the fixture.
    PlanungSpeicherFreigeben();
    for (const QString& n : {drucklisten::kPsVorlageV2})
        ASSERT_TRUE(QFile::copy(vorlage(n), PfadReportsSystemSe + "/" + n));
    // The settings dialog, a dialog left with Drucken, and the preview are scripted in that order.
    Bedienen({[](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Prüfungsplan Schülerliste - Variante 2");
                  EXPECT_TRUE(
                      d.grab().save(ScreenshotZiel("exam-lists-screens", "schuelerliste-v2-einstellungen.png")));
                  Klicken(d, "ButtonOk");
              },
              [](QDialog& d) { Klicken(d, "ButtonDrucken"); },
              [](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Vorschau");
                  ScreenshotWarten();
                  EXPECT_TRUE(d.grab().save(ScreenshotZiel("exam-lists-screens", "schuelerliste-v2.png")));
                  d.reject();
              }});
    DrucklisteAufrufen(QStringLiteral("Prüfungsplan Schülerliste Variante 2 (mündliche Prüfung)"));
    EXPECT_FALSE(PlanungSpeicherAngelegt()) << "the print frees the memory it allocated";
    PlanungSpeicherAnlegen();
}

} // namespace
