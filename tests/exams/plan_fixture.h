/*
 * Test base for the exam planning. SetUp gives each test year-group files with empty tables, a
 * freshly allocated planning memory with default settings and the board terms of state 13.
 * TearDown first clears the dialog hooks and then undoes these steps in reverse order. The static
 * helpers write straight into the memory through p(). Those that add a record raise its count
 * first and write at that index, so records start at 1 and the returned number is the new record's
 * index.
 */
#pragma once

#include "exams/board_terms.h"
#include "exams/exam_settings.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QDate>

#include <initializer_list>
#include <memory>
#include <utility>

// A year group with empty tables, an allocated planning memory with the default
// settings and the board terms of state 13, and no dialog hooks; the fake clock says
// 13 December 2026. The helpers fill the memory directly.
class PlanTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The files exist before the planning memory is allocated, and they are released only
        // after it has been freed.
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        PpEinstellungen = tRecPpEinstellungen{};
        PlanungSpeicherAnlegen();
        PpEinstellungenVorgabe(PpTeilAlle);
        KommissionBegriffeSetzen(13);
    }
    void TearDown() override {
        // The hooks are globals that tests set to lambdas capturing their locals by reference.
        // Clearing them keeps such a lambda from running in a later test.
        PpDatumAuswaehlenHook = nullptr;
        PpUhrzeitAuswaehlenHook = nullptr;
        PpAuswahlSortHook = nullptr;
        KommissionBearbeitenHook = nullptr;
        PlanungSpeicherFreigeben();
        PpEinstellungen = tRecPpEinstellungen{};
        m_dateien.reset();
        SettingsTest::TearDown();
    }

    static tPlanungSpeicher& p() { return *Planung; }
    // Time of day as seconds since midnight: Uhr(9, 0) is 32400 seconds.
    static TDateTime Uhr(int h, int m, int s = 0) { return SekundenZeit((h * 60 + m) * 60 + s); }
    static TDateTime Tag(int y, int m, int d) { return DateToDateTime(QDate(y, m, d)); }
    // A supervision record on Monday 2 March 2026, its teachers in order.
    static void AufsichtAnlegen(const char* raum, TDateTime von, TDateTime bis,
                                std::initializer_list<const char*> lehrer) {
        // The count is raised first, so the first supervision lands at index 1 and its Nr equals
        // its index.
        tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
        AufsichtLeeren(a);
        a.Nr = p().PpAnzAufsichten;
        a.Datum = Tag(2026, 3, 2);
        // Converted from UTF-8, so texts with letters outside Latin-1 arrive intact.
        a.Raum = QString::fromUtf8(raum);
        a.ZeitVon = von;
        a.ZeitBis = bis;
        int k = 0;
        for (const char* l : lehrer)
            a.Lehrer[++k] = QString::fromUtf8(l);
    }

    // A class with its subjects and subject teachers ("" for none).
    static int Klasse(const char* kurz, int stufe, std::initializer_list<std::pair<const char*, const char*>> faecher) {
        // Subjects are filled from position 1. The class's index is returned.
        TClassKlassen& k = p().PpKlassen;
        tRecSeKlasse& r = (*k.Klassen)[++k.AnzKlassen];
        r.kKurzform = kurz;
        r.kLangform = QStringLiteral("Klasse ") + QString::fromUtf8(kurz);
        r.kStufe = stufe;
        int i = 0;
        for (const auto& [fach, lehrer] : faecher) {
            ++i;
            r.kFach[i] = fach;
            r.kFachlehrer[i] = lehrer;
        }
        return k.AnzKlassen;
    }
    // Writes the teacher both to the copy of the teacher table and to PpLehrer at the same index,
    // so the two lists stay in step.
    static int Lehrer(const char* kurz) {
        TClassLehrer& k = p().PpLehrerKopie;
        ++k.AnzLehrer;
        (*k.Lehrer)[k.AnzLehrer].lKurzform = kurz;
        (*k.Lehrer)[k.AnzLehrer].lLangform = QStringLiteral("Lehrer ") + QString::fromUtf8(kurz);
        p().PpLehrer[k.AnzLehrer].lKurzform = kurz;
        p().PpLehrer[k.AnzLehrer].lLangform = (*k.Lehrer)[k.AnzLehrer].lLangform;
        return k.AnzLehrer;
    }
    static int Fach(const char* kurz) {
        tRecPpFach& f = p().PpFaecher[++p().PpAnzFaecher];
        f.Kurzform = kurz;
        f.Langform = QStringLiteral("Fach ") + QString::fromUtf8(kurz);
        return p().PpAnzFaecher;
    }
    // An examinee with his examination subjects from position 1.
    static int Pruefling(const char* nachname, const char* klasse, std::initializer_list<const char*> faecher) {
        // The record is cleared before use. Each examinee's first name is Vera, so a slot names
        // him "<surname>, Vera".
        tRecPruefling& e = p().PpPrueflinge[++p().PpAnzPrueflinge];
        PrueflingLeeren(e);
        e.Nachname = nachname;
        e.Vorname = "Vera";
        e.Klasse = klasse;
        int k = 0;
        for (const char* f : faecher)
            e.PrFach[++k] = f;
        return p().PpAnzPrueflinge;
    }
    static int Kommission(const char* fach, const char* klasse, std::initializer_list<const char*> lehrer) {
        tRecSePpFpa& k = p().PpFpa[++p().PpAnzFpa];
        k.Fach = QString::fromUtf8(fach);
        k.Klasse = QString::fromUtf8(klasse);
        int i = 0;
        for (const char* l : lehrer)
            k.Lehrer[++i] = l;
        return p().PpAnzFpa;
    }
    // New bars 1..anzahl (Monday 2 March 2026), examination 30 and deliberation 15 minutes.
    static void Leisten(int anzahl) {
        // Also makes bar 1 the current bar.
        p().PpAnzLeisten = anzahl;
        for (int a = 1; a <= anzahl; ++a) {
            NeueLeisteFuellen(p().PpLeisten[a]);
            p().PpLeisten[a].Datum = Tag(2026, 3, 2);
            p().PpLeisten[a].DauerP = 30;
            p().PpLeisten[a].DauerB = 15;
        }
        p().AktLeiste = 1;
    }
    // A reference into the memory: bar a, slot n.
    static tRecPpPruefung& Platz(int a, int n) { return p().PpLeisten[a].Pruefung[n]; }

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};
