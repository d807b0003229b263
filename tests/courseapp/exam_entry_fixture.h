#pragma once

#include "coursedata/file_objects.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <memory>

// The small year group both examination entry windows are tested on: classes 10a, 10b
// and 9a; each test class adds its students with Schueler and then calls
// SchuelerUebernehmen.
class ExamEntryTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        for (auto [k, stufe] : {std::pair{"10a", 10}, {"10b", 10}, {"9a", 9}}) {
            tRecSeKlasse kl;
            kl.kKurzform = k;
            kl.kStufe = stufe;
            KlassenDatei->DatensatzNeu(kl);
        }
    }
    void TearDown() override {
        m_dateien.reset();
        SettingsTest::TearDown();
    }
    static tRecSeSchueler& schueler(int nr, const char* name, const char* klasse, const char* g) {
        tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[nr];
        s.sId = QString::number(nr);
        s.sNachname = name;
        s.sVorname = "X";
        s.sKlasse = klasse;
        s.sGeschlecht = g;
        return s;
    }
    // The first aAnzahl students of the array become the table's rows.
    static void SchuelerUebernehmen(int aAnzahl) {
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, aAnzahl);
        SchuelerDatei->TableIntoArray();
    }

    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};
