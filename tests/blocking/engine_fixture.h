/*
 * Builds a small year group in test code and loads it into the blocking engine the way the window
 * does. KleinerJahrgang keeps 1-based record arrays for subjects, courses, students and rails,
 * plus the students' and rails' tables. jahrgang() gives the engine pointers into all of them, so
 * storing back writes into the same object. EngineTest allocates the global engine state before
 * each test and frees it afterwards. A test fills jg, and calls tabellenFuellen when the tables
 * matter, before it calls laden.
 */
#pragma once

#include "blocking/distributability.h"
#include "blocking/engine_loading.h"
#include "blocking/engine_lookups.h"
#include "blocking/engine_state.h"
#include "coursedata/rails_table.h"
#include "coursedata/students_table.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// A small year group written in the test: subjects, courses, students and rails as
// record arrays, plus the students' and rails' tables that storing rewrites.
struct KleinerJahrgang {
    // Keeps the member initializers, so every array is allocated.
    KleinerJahrgang() = default;
    // Starting afresh in a test: jg = KleinerJahrgang().
    KleinerJahrgang& operator=(KleinerJahrgang&& anderer) {
        faecher = std::move(anderer.faecher);
        anzFaecher = anderer.anzFaecher;
        kurse = std::move(anderer.kurse);
        anzKurse = anderer.anzKurse;
        schueler = std::move(anderer.schueler);
        anzSchueler = anderer.anzSchueler;
        schienen = std::move(anderer.schienen);
        schuelerTabelle.Table = anderer.schuelerTabelle.Table;
        schienenTabelle.Table = anderer.schienenTabelle.Table;
        return *this;
    }

    // Each array is used from index 1 up to its count, and index 0 stays unused. The rails have no
    // count, because a rail is addressed by its number.
    std::unique_ptr<tArrSeFach> faecher = std::make_unique<tArrSeFach>();
    int anzFaecher = 0;
    std::unique_ptr<tArrSeKurs> kurse = std::make_unique<tArrSeKurs>();
    int anzKurse = 0;
    std::unique_ptr<tArrSeSchueler> schueler = std::make_unique<tArrSeSchueler>();
    int anzSchueler = 0;
    std::unique_ptr<tArrSeSchiene> schienen = std::make_unique<tArrSeSchiene>();
    TMemTableSchueler schuelerTabelle;
    TMemTableBlockung schienenTabelle;

    int fach(const QString& kurz, int stunden = 2, int maxKursProSchiene = 0) {
        // The pre-increment puts the first subject at index 1. The returned number is the subject
        // index the engine uses. The minimum of 5, the maximum of 25 and the difference of 3 are
        // fixed for every subject; the loading test expects bkMaxSchueler 25 from this.
        tRecSeFach& f = (*faecher)[++anzFaecher];
        f.fKurzform = kurz;
        f.fStunden = stunden;
        f.fMaxKursProSchiene = maxKursProSchiene;
        f.fMinSchueler = 5;
        f.fMaxSchueler = 25;
        f.fDiffSchueler = 3;
        return anzFaecher;
    }
    int kurs(const QString& kurz, const QString& fachKurz, int stunden = 2, const QString& leiter = {}) {
        // The subject is given as its short form and is resolved only when loading. The long form
        // "Kurs " plus the short form is what KursBezeichnung returns.
        tRecSeKurs& k = (*kurse)[++anzKurse];
        k.kKurzform = kurz;
        k.kLangform = QStringLiteral("Kurs ") + kurz;
        k.kFach = fachKurz;
        k.kStunden = stunden;
        k.kKursleiter = leiter;
        return anzKurse;
    }
    // Slots in order: subject short form and, optionally, the stored course.
    int schuelerNeu(const QString& nachname, std::initializer_list<std::pair<const char*, const char*>> wahlen,
                    const QString& klasse = QStringLiteral("10a")) {
        // Resets the record first, so any slot beyond the given choices is empty.
        tRecSeSchueler& s = (*schueler)[++anzSchueler];
        s = tRecSeSchueler();
        // The id is the student number, zero-padded to 20 digits. For example, student 3 becomes
        // nineteen zeros followed by 3.
        s.sId = QStringLiteral("%1").arg(anzSchueler, 20, 10, QLatin1Char('0'));
        s.sNachname = nachname;
        s.sVorname = QStringLiteral("Vorname");
        s.sKlasse = klasse;
        s.sGeschlecht = "m";
        int l = 0;
        // Slots are filled from 1. An empty course means the subject is chosen without a stored
        // course.
        for (const auto& [fach, kurs] : wahlen) {
            ++l;
            s.sFach[l] = fach;
            s.sKurs[l] = kurs;
        }
        return anzSchueler;
    }
    // Rail r with (course, hours) slots from slot 1.
    void schiene(int r, std::initializer_list<std::pair<const char*, int>> plaetze) {
        // A ("", 0) pair leaves a hole in the rail. Slots after the last pair keep whatever they
        // held before.
        int l = 0;
        for (const auto& [kurs, stunden] : plaetze) {
            ++l;
            (*schienen)[r].siKurs[l] = kurs;
            (*schienen)[r].siStunden[l] = stunden;
        }
    }
    // Both tables from the arrays, row i-1 for student i.
    void tabellenFuellen() {
        // Clears the table first, so filling twice does not duplicate rows.
        schuelerTabelle.Table.clear();
        for (int i = 1; i <= anzSchueler; ++i)
            schuelerTabelle.FromRecord(schuelerTabelle.Table.appendRow(), (*schueler)[i]);
        schienenTabelle.FromArray(schienen.get());
    }
    // The pointers refer to this object's current arrays and fields. They hold only while jg keeps
    // those arrays. The count is passed by address.
    tBlockungJahrgang jahrgang() {
        tBlockungJahrgang j;
        j.Faecher = faecher.get();
        j.AnzFaecher = anzFaecher;
        j.Kurse = kurse.get();
        j.AnzKurse = anzKurse;
        j.Schueler = schueler.get();
        j.AnzSchueler = &anzSchueler;
        j.Schienen = schienen.get();
        j.SchuelerTabelle = &schuelerTabelle;
        j.SchienenTabelle = &schienenTabelle;
        return j;
    }
};

// A fresh engine state per test and a scripted responder for its boxes.
class EngineTest : public ::testing::Test {
protected:
    // The engine state is global: it is allocated per test and freed after it.
    void SetUp() override { BlockungSpeicherAnlegen(); }
    void TearDown() override { BlockungSpeicherFreigeben(); }

    // Loads jg as the window does, with `schienen` used rails; false when loading failed.
    bool laden(int schienen = 15, bool pruefenAufteilung = false) { return laden(jg, schienen, pruefenAufteilung); }
    // Reading comes first; when it fails, no settings are taken. The interim save comes last, so
    // that BlockungZwischenstandLaden brings back exactly the loaded state. Any box shown while
    // reading is answered from `dialogs`.
    bool laden(KleinerJahrgang& j, int schienen = 15, bool pruefenAufteilung = false) {
        if (!BlockungDatenEinlesen(j.jahrgang()))
            return false;
        tBlockungEinstellungen e;
        e.BlockungAnzeigeSchienen = schienen;
        e.BlockungPruefenAufteilung = pruefenAufteilung;
        BlockungEinstellungenUebernehmen(e);
        FachzahlenBerechnen();
        BlockungNeuBerechnen();
        BlockungZwischenspeichern();
        return true;
    }
    tBlockungZustand& z() { return *Blockung; }
    // Returns the course the engine holds for student i in slot l, or 0 when there is none.
    int vw(int i, int l) { return Blockung->VertSchueler[i].vwKurs[l]; }

    KleinerJahrgang jg;
    ScopedDialogs dialogs;
};
