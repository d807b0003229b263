/*
 * ExamPlanListsTest builds on the rail lists fixture. SetUp copies four shipped templates into the
 * reports folder, installs a fake clock at 09:00 on 4 May 2026 and sets the global base data to
 * federal state 13, keeping the old state. TearDown clears the sort hook, frees the planning
 * memory, restores the state and removes the clock before handing over to the base class. The
 * static helpers write directly into the global Planung, so planung must run before leiste,
 * pruefling, lehrer and aufsicht, which all index into it. vorlage loads a template from the
 * source tree, not from the copied folder.
 */
#pragma once

// The exam plan lists' world: the rail lists' world (year group's file objects,
// settings ini, readers of prepared pages and PDFs) with the shipped exam templates
// in the installation's report folder, a clock in 2026, federal state 13, and a
// planning memory filled bar by bar by the test.
#include "tests/printlists/rail_lists_fixture.h"

#include "exams/board_terms.h"
#include "exams/plan_texts.h"
#include "exams/planning_memory.h"
#include "foundation/core/clock.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/choice_dialogs.h"
#include "printlists/exam_list_planning.h"
#include "printlists/exam_plan_overview.h"
#include "printlists/exam_plan_variants.h"
#include "printlists/report/template_reader.h"
#include "printlists/supervision_plan_list.h"
#include "tests/support/fakes.h"

#include <QFile>

#include <initializer_list>
#include <memory>

class ExamPlanListsTest : public RailListsTest {
protected:
    void SetUp() override {
        RailListsTest::SetUp();
        // QFile::copy does not overwrite an existing file, so a template already in the folder
        // makes SetUp fail with its name.
        for (const char* name :
             {"SePruefungsplanGesamt.fr3", "SePruefungsplanA.fr3", "SePruefungsplanV1.fr3", "SePruefungsplanV2.fr3"})
            ASSERT_TRUE(QFile::copy(mitgeliefert(QString::fromLatin1(name)),
                                    PfadReportsSystemSe + "/" + QString::fromLatin1(name)))
                << name;
        uhr.time = QDateTime(QDate(2026, 5, 4), QTime(9, 0));
        Clock::install(&uhr);
        // The federal state lives in global base data shared by every test, so the old value is
        // kept here for TearDown to restore.
        m_altBundesland = Grunddaten.Bundesland;
        Grunddaten.Bundesland = 13;
        KommissionBegriffeSetzen(13);
    }
    void TearDown() override {
        // The sort hook is cleared so that one test's choice-dialog sorting does not reach the
        // next test.
        AuswahlDialogErsatz().AuswahlSort = nullptr;
        PlanungSpeicherFreigeben();
        Grunddaten.Bundesland = m_altBundesland;
        // The clock holds a pointer to the member uhr, so it is removed before the fixture and uhr
        // are destroyed.
        Clock::install(nullptr);
        RailListsTest::TearDown();
    }

    static QString mitgeliefert(const QString& aName) {
        return QStringLiteral(TAVENO_SOURCE_DIR "/data/Reports/Se/") + aName;
    }

    // An empty planning memory with aAnzahl bars.
    static void planung(int aAnzahl) {
        PlanungSpeicherAnlegen();
        Planung->PpAnzLeisten = aAnzahl;
    }
    // Converts hours and minutes to milliseconds since midnight, e.g. zeit(8, 30) = (480 + 30) *
    // 60000 = 30,600,000 ms.
    static TDateTime zeit(int h, int m) { return TimeMsToDateTime((h * 60 + m) * 60000); }
    static tRecPpLeiste& leiste(int aNr, const QDate& aTag, const char* aRaum = "101", const char* aVRaum = "V1",
                                int aDauerV = 20) {
        // Bars are addressed by aNr as given; the tests number them from 1.
        tRecPpLeiste& l = Planung->PpLeisten[aNr];
        l.Datum = DateToDateTime(aTag);
        l.Raum = QString::fromUtf8(aRaum);
        l.VRaum = QString::fromUtf8(aVRaum);
        l.DauerV = aDauerV;
        return l;
    }
    // A slot with a start (h:m; a negative hour leaves it without one).
    static tRecPpPruefung& pruefung(int aLeiste, int aNr, int h, int m, const char* aSchueler = "",
                                    const char* aFach = "", const char* aGruppe = "",
                                    std::initializer_list<const char*> aLehrer = {}) {
        tRecPpPruefung& p = Platz(aLeiste, aNr);
        // A start of 0 means no start. zeit(0, 0) is also 0, so a start at midnight prints exactly
        // like a missing one, which the overview test expects.
        p.Beginn = h < 0 ? 0 : zeit(h, m);
        p.Schueler = QString::fromUtf8(aSchueler);
        p.Fach = QString::fromUtf8(aFach);
        p.Gruppe = QString::fromUtf8(aGruppe);
        // Teachers go into Lehrer[1], [2], … in the order given, and an empty string keeps its
        // position: {"LEI","PRU","","BEI"} leaves position 3 empty.
        int i = 0;
        for (const char* l : aLehrer)
            p.Lehrer[++i] = QString::fromUtf8(l);
        return p;
    }
    static void pruefling(const char* aNachname, const char* aVorname, const char* aKlasse) {
        // The pre-increment appends at count + 1, so the first examinee goes to index 1 and each
        // call raises the count by one.
        tRecPruefling& p = Planung->PpPrueflinge[++Planung->PpAnzPrueflinge];
        p.Nachname = QString::fromUtf8(aNachname);
        p.Vorname = QString::fromUtf8(aVorname);
        p.Klasse = QString::fromUtf8(aKlasse);
    }
    static void lehrer(const char* aKurz, const char* aLang) {
        TClassLehrer& k = Planung->PpLehrerKopie;
        // Teachers are appended the same 1-based way to the planning's own copy of the teacher
        // list, which is reached through a pointer.
        tRecSeLehrer& l = (*k.Lehrer)[++k.AnzLehrer];
        l.lKurzform = QString::fromUtf8(aKurz);
        l.lLangform = QString::fromUtf8(aLang);
    }
    static void aufsicht(const QDate& aTag, const char* aRaum, int vonH, int bisH,
                         std::initializer_list<const char*> aLehrer) {
        // Supervisions are appended from index 1 and take whole-hour times only.
        tRecSePpAufsicht& a = Planung->PpAufsichten[++Planung->PpAnzAufsichten];
        a.Datum = DateToDateTime(aTag);
        a.Raum = QString::fromUtf8(aRaum);
        a.ZeitVon = zeit(vonH, 0);
        a.ZeitBis = zeit(bisH, 0);
        int i = 0;
        for (const char* l : aLehrer)
            a.Lehrer[++i] = QString::fromUtf8(l);
    }

    // The shipped template of that name, freshly loaded.
    std::unique_ptr<report::Report> vorlage(const QString& aName) {
        auto bericht = std::make_unique<report::Report>();
        // Each call loads a new report, so objects that BerichtEinrichten moved or filled in one
        // print do not carry over to the next.
        report::VorlageLaden(*bericht, mitgeliefert(aName));
        return bericht;
    }

    // Tests move the clock by assigning uhr.time, e.g. to check which year the defaults use.
    FakeClock uhr;

private:
    // Stays at 13 unless SetUp records another state.
    int m_altBundesland = 13;
};
