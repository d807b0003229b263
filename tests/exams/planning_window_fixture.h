#pragma once

#include "coursedata/exam_settings_store.h"
#include "exams/exam_settings.h"
#include "exams/planning_memory.h"
#include "exams/ui/exam_hooks.h"
#include "exams/ui/planning_window.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/scroll_box_no_auto.h"
#include "tests/support/exam_plan_generator.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QAction>
#include <QApplication>

#include <functional>
#include <memory>

// The planning entered through its hook as the main window's menu does, on a year
// group of empty tables that a test fills; the window is driven by one scripted step
// and left open unless the step closes it.
class PlanningWindowTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        PpEinstellungen = tRecPpEinstellungen{};
        PruefungsplanungHooksInstallieren();
    }
    void TearDown() override {
        PruefungsplanungHooksEntfernen();
        AuswahlDialogErsatz() = TAuswahlDialogErsatz{};
        EXPECT_TRUE(fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(Planung, nullptr) << "the planning memory stayed allocated";
        EXPECT_EQ(FormPruefungplanung, nullptr);
        PpEinstellungen = tRecPpEinstellungen{};
        m_dateien.reset();
        SettingsTest::TearDown();
    }

    // Two subjects, class 10a with "M" taught by MUE and "D" without subject teacher,
    // class 10b with both taught, teachers MUE and KOE, and the students given as
    // "Nachname" with their oral subjects.
    struct PwSchueler {
        const char* name;
        const char* klasse;
        std::initializer_list<const char*> faecher;
    };
    static void KleinerJahrgang(std::initializer_list<PwSchueler> schueler, bool mitKlassen = true) {
        ExamPlan p;
        for (const char* f : {"M", "D"})
            (*p.subjects)[++p.subjectCount].fKurzform = f;
        if (mitKlassen) {
            tRecSeKlasse& a = (*p.classes)[++p.classCount];
            a.kKurzform = "10a";
            a.kStufe = 10;
            a.kFach[1] = "M";
            a.kFachlehrer[1] = "MUE";
            a.kFach[2] = "D";
            tRecSeKlasse& b = (*p.classes)[++p.classCount];
            b.kKurzform = "10b";
            b.kStufe = 10;
            b.kFach[1] = "M";
            b.kFachlehrer[1] = "MUE";
            b.kFach[2] = "D";
            b.kFachlehrer[2] = "KOE";
        }
        for (const char* l : {"MUE", "KOE"})
            (*p.teachers)[++p.teacherCount].lKurzform = l;
        for (const PwSchueler& s : schueler) {
            tRecSeSchueler& r = (*p.students)[++p.studentCount];
            r.sNachname = QString::fromUtf8(s.name);
            r.sVorname = QStringLiteral("Vera");
            r.sKlasse = s.klasse;
            int k = 0;
            for (const char* f : s.faecher)
                r.sPrFach[++k] = f;
        }
        installExamPlan(p);
    }

    // Opens the planning for grade 10 and runs the step in its window.
    void Planen(std::function<void(TFormPruefungplanung&)> schritt) {
        fenster.script({[schritt](QDialog& d) { schritt(dynamic_cast<TFormPruefungplanung&>(d)); }});
        PruefungsplanungAufrufen(10);
    }
    // A child's default place aVorgabe (96 ppi) as the window puts it into the part of
    // the scroll box it shows: the five default places need 1060 x 654.
    static QRect Eingepasst(TFormPruefungplanung& f, const QRect& aVorgabe) {
        return KindVorgabeEinpassen(aVorgabe, QSize(1060, 654), f.ScrollBoxBackground->viewport()->size());
    }
    static void Ausloesen(TFormPruefungplanung& f, const char* name) {
        QAction* a = f.Aktion(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    ScopedDialogs dialogs;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};
