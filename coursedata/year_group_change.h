#pragma once

#include "foundation/core/error.h"

class MemTable;

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// A command that changes the open year group happens whole or not at all. It runs
// inside a TJahrgangAenderung, which keeps a copy of every table, record array and
// count of the nine file objects and of each part a higher layer registered (the
// settings, selections, notes and flags the shell holds); unless the command ends
// with Behalten, all of it is put back. So a value a table refuses at the last
// record of an import leaves the year group as it was before the import began.
// The cost follows what the command changes: a table's copy shares its rows until
// the command writes them (MemTable), and the arrays are copied into memory that
// earlier changes left ready (coursedata/array_spares.h); none is made ready before,
// so the first change of a program copies into fresh memory.

// A higher layer's part of the year group: keeps a copy of what it holds and
// returns the function that puts that copy back (which must not throw).
using JahrgangTeilMerken = std::function<std::function<void()>()>;

// Adds a part for every change from now on; the owner of the state calls it once
// beside its definition. Returns true, so that it can initialise a constant.
bool JahrgangTeilAnmelden(JahrgangTeilMerken aMerken);

// For the benchmarks only: while set, a change keeps nothing and puts nothing back,
// so that what a command costs without the scope can be set beside its cost with it.
extern bool JahrgangAenderungOhneKopieFuerMessungen;

class TJahrgangAenderung {
public:
    TJahrgangAenderung();
    // Puts everything back unless Behalten was called.
    ~TJahrgangAenderung();
    TJahrgangAenderung(const TJahrgangAenderung&) = delete;
    TJahrgangAenderung& operator=(const TJahrgangAenderung&) = delete;

    // The command is complete: what it changed stays (and a change enclosing it that
    // saw a refusal before goes through with it).
    void Behalten();
    // A change inside this one was refused (and the refusal shown, perhaps by a window
    // inside the command): this one is not complete either.
    bool Abgelehnt() const { return m_abgelehnt; }
    // Marks every change in progress as refused.
    static void AlleAblehnen();
    // Puts everything back now (a cancel inside the command); the change stays open.
    void Zuruecksetzen();
    // Keeps a copy of an object the command was handed (not one of the registered
    // parts), put back with the rest.
    template <class T> void Auch(T& aObjekt) {
        m_zurueck.push_back([&aObjekt, kopie = aObjekt] { aObjekt = kopie; });
    }

    // The students table as it stood when this change began (null when nothing was
    // kept): a refusal names its student as the user knows him, not as a half-written
    // row holds him.
    const MemTable* SchuelerVorher() const { return m_schuelerVorher.get(); }

private:
    void Merken();

    std::vector<std::function<void()>> m_zurueck;
    std::shared_ptr<const MemTable> m_schuelerVorher;
    bool m_behalten = false;
    bool m_abgelehnt = false;
};

// The user's word for a record of the table named aTabelle ("SeLehrer": "Lehrer").
QString DatensatzArt(const QString& aTabelle);

// The text shown when a change was refused: the refusal's message, the record it
// was meant for when a table refused it, and that nothing was changed.
QString JahrgangAenderungAbgelehnt(const Fehler& aFehler);

// Runs aBefehl as one change of the year group. An exception puts everything back
// and is passed on as a Fehler naming the refused record (any other exception as
// it is); a command that returns false did not take place and is put back too, and
// so does one inside which a change was refused although the command went on (a
// window that showed the refusal and was closed). aAuch are further objects the
// command changes (see TJahrgangAenderung::Auch).
template <class Befehl, class... Objekte>
auto JahrgangGanzAendern(Befehl&& aBefehl, Objekte&... aAuch) -> std::invoke_result_t<Befehl> {
    using Ergebnis = std::invoke_result_t<Befehl>;
    TJahrgangAenderung aenderung;
    (aenderung.Auch(aAuch), ...);
    try {
        if constexpr (std::is_void_v<Ergebnis>) {
            aBefehl();
            if (!aenderung.Abgelehnt())
                aenderung.Behalten();
        } else {
            Ergebnis ergebnis = aBefehl();
            if constexpr (std::is_same_v<Ergebnis, bool>) {
                if (aenderung.Abgelehnt())
                    return false;
                if (ergebnis)
                    aenderung.Behalten();
            } else if (!aenderung.Abgelehnt()) {
                aenderung.Behalten();
            }
            return ergebnis;
        }
    } catch (const Fehler& f) {
        // aenderung puts everything back as the new exception leaves.
        TJahrgangAenderung::AlleAblehnen();
        throw Fehler(JahrgangAenderungAbgelehnt(f));
    }
}
