#pragma once

// The student timetables' world: the rail lists' world (year group's file objects,
// settings ini, readers of prepared pages and PDFs) with the shipped timetable
// templates in the installation's report folder, a few courses and students, and the
// stored plan written line by line.
#include "tests/printlists/rail_lists_fixture.h"

#include "foundation/ui/choice_dialogs.h"
#include "printlists/report/template_reader.h"
#include "printlists/student_timetables.h"
#include "tests/printlists/timetable_print_setup.h"

#include <QFile>

#include <initializer_list>
#include <memory>

class TimetablePrintTest : public RailListsTest {
protected:
    // Max: MA1, EN2, DE3 (class 10a); Berta: PH4 and DE3 (10b); Carl: no course with
    // lessons (10c).
    void SetUp() override {
        RailListsTest::SetUp();
        for (const QString& name : {drucklisten::kStundenplanEinzelVorlage, drucklisten::kStundenplanGesamtVorlage})
            ASSERT_TRUE(QFile::copy(mitgeliefert(name), PfadReportsSystemSe + "/" + name)) << name.toStdString();
        for (const char* k : {"MA1", "EN2", "DE3", "PH4", "KU5"})
            kurs(QString::fromLatin1(k), QString::fromLatin1(k).left(2));
        schuelerNeu("Muster", "Max", {{"MA", "MA1"}, {"EN", "EN2"}, {"DE", "DE3"}}, "10a");
        schuelerNeu("Beispiel", "Berta", {{"PH", "PH4"}, {"DE", "DE3"}}, "10b");
        schuelerNeu("Clever", "Carl", {{"KU", "KU5"}}, "10c");
    }
    void TearDown() override {
        AuswahlDialogErsatz().AuswahlDlg = nullptr;
        RailListsTest::TearDown();
    }

    static QString mitgeliefert(const QString& aName) {
        return QStringLiteral(TAVENO_SOURCE_DIR "/data/Reports/Se/") + aName;
    }

    // The stored plan: the lines under the keys "1", "2", ...
    void plan(std::initializer_list<const char*> aZeilen) {
        m_ini->EraseSection(PlanSektion());
        int n = 0;
        for (const char* z : aZeilen)
            m_ini->WriteString(PlanSektion(), QString::number(++n), QString::fromUtf8(z));
    }

    // A print of the chosen names in the mode, on the shipped template, built; each
    // call starts a new print.
    void bauen(int aModus, const QStringList& aNamen) {
        m_bericht = std::make_unique<report::Report>();
        m_druck = PlanDruckAnlegen(aModus, *m_ini, schueler());
        m_druck->Gewaehlt = aNamen;
        report::VorlageLaden(*m_bericht, mitgeliefert(drucklisten::StundenplanVorlage(aModus)));
        m_druck->BerichtEinrichten(*m_bericht, 10);
        m_bericht->prepare();
    }
    report::Report& bericht() const { return *m_bericht; }

    // The names of the printed students, in order.
    QStringList gedruckt() const {
        QStringList namen;
        for (const GezeigtesBand& b : baender(m_bericht->prepared(), "MasterData1"))
            namen << b["MemoSchuelername"];
        return namen;
    }
    // The shown detail rows, each "lesson|Monday course|...|Friday course".
    QStringList zeilen(const char* aWas = "MemoKurs") const {
        QStringList z;
        for (const GezeigtesBand& b : baender(m_bericht->prepared(), "DetailData1")) {
            QStringList felder{b["MemoStunde"]};
            for (int d = 1; d <= 5; ++d)
                felder << b[QString::fromLatin1(aWas) + QString::number(d)];
            z << felder.join('|');
        }
        return z;
    }

private:
    std::unique_ptr<drucklisten::TStundenplanDruck> m_druck;
    std::unique_ptr<report::Report> m_bericht;
};
