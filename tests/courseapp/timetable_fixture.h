#pragma once

#include "courseapp/core/timetable_import.h"
#include "courseapp/core/timetable_plan.h"
#include "foundation/files/paths.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QDir>

// A year group with the courses MA1 (3 h, leader MUE), DE2 (3 h, SCH), EN3 (2 h,
// no leader) and PH4 (2 h, BEC); the students are added by the tests. The run's work
// folder, the shared temporary folder and the projects folder are folders of the test.
class TimetableTest : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        m_alt = {PfadTempSe, PfadTmp, PfadProjekte};
        PfadTempSe = folder->makeFolder(QStringLiteral("arbeit"));
        PfadTmp = folder->makeFolder(QStringLiteral("tmp"));
        PfadProjekte = folder->makeFolder(QStringLiteral("projekte"));
        KursMit("MA1", 3, "MUE");
        KursMit("DE2", 3, "SCH");
        KursMit("EN3", 2, "");
        KursMit("PH4", 2, "BEC");
    }
    void TearDown() override {
        PfadTempSe = m_alt.at(0);
        PfadTmp = m_alt.at(1);
        PfadProjekte = m_alt.at(2);
        MasterDataWindowTest::TearDown();
    }

    static void KursMit(const char* kurz, int stunden, const char* leiter) {
        tRecSeKurs k;
        k.kKurzform = kurz;
        k.kLangform = QString::fromUtf8(kurz);
        k.kFach = QString::fromUtf8(kurz).left(2);
        k.kStunden = stunden;
        k.kKursleiter = leiter;
        KurseDatei->DatensatzNeu(k);
    }
    // A student with the courses in slots 1, 2, ...
    static void SchuelerMit(const char* nachname, const char* vorname, const QStringList& kurse) {
        const QString id = SchuelerDatei->ErzeugeSchuelerId();
        SchuelerDatei->DatensatzNeu(id, QString::fromUtf8(nachname), QString::fromUtf8(vorname),
                                    QStringLiteral("01.01.2008"));
        for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i) {
            tRecSeSchueler s = (*SchuelerDatei->Arr.Schueler)[i];
            if (s.sId != id)
                continue;
            for (int n = 0; n < kurse.size(); ++n)
                s.sKurs[n + 1] = kurse.at(n);
            SchuelerDatei->DatensatzSpeichern(s);
        }
    }
    static QString Leiter(const char* kurs) {
        return KurseDatei->Arr.KursKurzformZuKursleiter(QString::fromLatin1(kurs));
    }
    // The stored plan lines, "Datum" first.
    QStringList Gespeichert() const { return m_ini->ReadSectionValues(PlanSektion()); }
    void Speichern(const QStringList& zeilen) {
        m_ini->EraseSection(PlanSektion());
        m_ini->WriteString(PlanSektion(), QStringLiteral("Datum"), QStringLiteral("01.02.2026"));
        for (int n = 0; n < zeilen.size(); ++n)
            m_ini->WriteString(PlanSektion(), QString::number(n + 1), zeilen.at(n));
    }

private:
    QStringList m_alt;
};
