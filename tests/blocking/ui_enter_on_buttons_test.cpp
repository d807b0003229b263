// Enter on a focused button presses that button: the automatics' windows, reached with
// Tab as a user does. Abbrechen with the focus keeps the assignments and distribution
// that were there before.
#include "blocking/course_automatic_store.h"
#include "blocking/ui/blocking_statistics_window.h"
#include "blocking/ui/course_automatic_window.h"
#include "blocking/ui/course_filling_window.h"
#include "blocking/ui/student_automatic_window.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/se_grid.h"
#include "tests/blocking/course_automatic_window_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/fakes.h"
#include "tests/support/scripted_windows.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// knopf is the object name of the button pressed with Enter. ergebnis is the expected one-line
// summary of what followed.
struct EnterFall {
    const char* knopf;
    const char* ergebnis;
};

// The test fails if EnterAufKnopf reports false for the named button.
void Druecken(QDialog& d, const char* knopf) {
    EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(knopf)));
}

// Rails 1: A1, B1; 2: A2. "Kette" chose A and B.
class StumblesEnterStudentAutomatic : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fake clock is installed for the automatic run, and TearDown removes it again.
        Clock::install(&uhr);
        for (const char* f : {"A", "B"})
            jg.fach(QString::fromUtf8(f));
        for (const auto& [k, f] : {std::pair{"A1", "A"}, {"A2", "A"}, {"B1", "B"}})
            jg.kurs(QString::fromUtf8(k), QString::fromUtf8(f));
        jg.schiene(1, {{"A1", 2}, {"B1", 2}});
        jg.schiene(2, {{"A2", 2}});
        // A1 and B1 share rail 1, so a full assignment of Kette needs A2 for A and B1 for B.
        kette = jg.schuelerNeu(QStringLiteral("Kette"), {{"A", ""}, {"B", ""}});
    }
    void TearDown() override {
        Clock::install(nullptr);
        EngineTest::TearDown();
    }

    TMemIniFile ini;
    FakeClock uhr;
    ScriptedWindows fenster{ScriptedWindows::Options{false, true, false}};
    int kette = 0;
};

TEST_F(StumblesEnterStudentAutomatic, OkAbbrechenAndStart) {
    // Start runs and leaves the window open; Escape then cancels it.
    const EnterFall faelle[] = {
        {"ButtonOK", "ja A2,B1"}, {"ButtonAbbrechen", "nein -,-"}, {"ButtonStart", "gelaufen nein -,-"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // The year group is reloaded for each case, so an assignment kept by the previous case
        // does not carry over.
        ASSERT_TRUE(laden());
        // For OK and Abbrechen a run is started by mouse first. For Start, the Enter press itself
        // is the run.
        const bool vorherLaufen = QByteArray(f.knopf) != "ButtonStart";
        dialogs->answer(mrOk); // the summary of the run
        QString offen;
        fenster.each([&](QDialog& d) {
            auto& form = dynamic_cast<TFormSchuelerAutomatik&>(d);
            if (vorherLaufen)
                QTest::mouseClick(form.ButtonStart, Qt::LeftButton);
            Druecken(d, f.knopf);
            if (d.isVisible()) {
                // If the queued answer was used, the summary dialog appeared, which shows Start
                // ran while the window stayed open.
                offen = dialogs->pending() == 0 ? QStringLiteral("gelaufen ") : QStringLiteral("nicht gelaufen ");
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            }
        });
        const bool ok = SchuelerautomatikStarten(ini, 0);
        // Each slot is shown as its course's short name, or "-" when unassigned.
        auto kurs = [&](int l) {
            const int k = vw(kette, l);
            return k == 0 ? QStringLiteral("-") : KursKurzform(k);
        };
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") + kurs(1) + QLatin1Char(',') + kurs(2),
                  QString::fromLatin1(f.ergebnis));
    }
}

class StumblesEnterCourseAutomatic : public CourseAutomaticWindow {};

TEST_F(StumblesEnterCourseAutomatic, OkAndAbbrechenAfterARun) {
    const EnterFall faelle[] = {{"ButtonOK", "angenommen Verteilung 1"}, {"ButtonAbbrechen", "verworfen wie vorher"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        // Each case starts from the same distribution, so "wie vorher" and "Verteilung 1" can be
        // told apart.
        VerteilungKopieren(z().Verteilung, *start);
        const int ergebnis = oeffnen([&](TFormKursoptimierung& form) {
            laufen(form, 2000);
            if (QByteArray(f.knopf) == "ButtonOK")
                dialogs->answer(mrOk); // the distribution is taken over
            Druecken(form, f.knopf);
        });
        QString wie;
        // After OK, the distribution equals storage 1. After Abbrechen, it equals the starting
        // one.
        if (VerteilungGleich(z().Verteilung, *start))
            wie = QStringLiteral("wie vorher");
        else if (VerteilungGleich(z().Verteilung, z().Verteilungsspeicher[1]))
            wie = QStringLiteral("Verteilung 1");
        EXPECT_EQ(QString::fromLatin1(ergebnis == QDialog::Accepted ? "angenommen " : "verworfen ") + wie,
                  QString::fromLatin1(f.ergebnis));
    }
}

// Course M1 in rail 1 holds Anna; Bert chose M without a course.
class StumblesEnterBlockingWindows : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("M"));
        m1 = jg.kurs(QStringLiteral("M1"), QStringLiteral("M"));
        jg.schiene(1, {{"M1", 2}});
        jg.schuelerNeu(QStringLiteral("Anna"), {{"M", "M1"}});
        bert = jg.schuelerNeu(QStringLiteral("Bert"), {{"M", ""}});
        ASSERT_TRUE(laden(1));
    }
    static QStringList Namen(TSeGrid* grid) {
        QStringList n;
        for (int r = 1; r < grid->RowCount(); ++r)
            n << grid->Cells(1, r).section(QLatin1Char(','), 0, 0);
        return n;
    }

    ScriptedWindows fenster{ScriptedWindows::Options{false, true, false}};
    int m1 = 0;
    int bert = 0;
};

TEST_F(StumblesEnterBlockingWindows, CourseFilling) {
    // "Hinzufügen" takes the marked student in and leaves the window open; Escape then
    // cancels it and gives every assignment back.
    const EnterFall faelle[] = {
        {"BitBtnHinzufuegen", "offen Anna,Bert nein 0"}, {"ButtonOK", "ja 0"}, {"ButtonAbbrechen", "nein 0"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        QString offen;
        fenster.each<TFormKursfuellen>([&](TFormKursfuellen& form) {
            TSeGrid* g = form.GridSchueler;
            // The loop finds Bert's candidate row to mark; marking alone adds nobody, as the
            // "ButtonOK" case leaving Bert's slot 0 shows.
            int zeile = 1;
            while (zeile < g->RowCount() && !g->Cells(1, zeile).startsWith(QStringLiteral("Bert")))
                ++zeile;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, zeile).ToQRect().center());
            Druecken(form, f.knopf);
            // Only "Hinzufügen" leaves the window open; its member list is then recorded before
            // Escape cancels.
            if (form.isVisible()) {
                offen =
                    QStringLiteral("offen ") + Namen(form.GridKursSchueler).join(QLatin1Char(',')) + QLatin1Char(' ');
                QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
            }
        });
        const bool ok = KursFuellenZeigen(m1);
        EXPECT_EQ(offen + QString::fromLatin1(ok ? "ja " : "nein ") + QString::number(vw(bert, 1)),
                  QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterBlockingWindows, StatisticsWindow) {
    const EnterFall faelle[] = {{"ButtonOK", "angenommen"}, {"ButtonAbbrechen", "verworfen"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        QString ergebnis;
        fenster.each<TFormStatistik>([&](TFormStatistik& form) {
            // The result is read inside the script, right after Enter, while the form still
            // exists.
            Druecken(form, f.knopf);
            ergebnis = QString::fromLatin1(form.isVisible()                     ? "offen"
                                           : form.result() == QDialog::Accepted ? "angenommen"
                                                                                : "verworfen");
        });
        BlockungStatistikZeigen(0, {});
        EXPECT_EQ(ergebnis, QString::fromLatin1(f.ergebnis));
    }
}

} // namespace
