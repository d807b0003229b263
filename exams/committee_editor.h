#pragma once

#include "coursedata/records.h"

#include <QString>

#include <memory>
#include <vector>

// The working state of the committee editor: the (subject, class) pairs of the
// planned oral examinations, the committee rows shown for the current pair, the
// teachers offered, and what is needed to undo everything on Cancel or to carry
// changed committees into the plan's slots on OK. Rows, places and positions count
// from 1; places are the board places 1..6.
class TFpaVerwaltung {
public:
    struct Paar {
        QString Fach;
        QString Klasse;
        int AnzSchueler = 0;
    };
    struct Zeile {
        int Nr = 0; // the board's position in the planning boards
        QString Fach;
        QString Klasse;
        tArrKommissionLehrer Lehrer;
    };
    static constexpr int MaxPaare = 1000;

    TFpaVerwaltung();
    ~TFpaVerwaltung();

    // Saves the boards, builds the pairs and chooses the current pair; then refreshes.
    void Oeffnen(const QString& aFach, const QString& aKlasse);

    const std::vector<Paar>& Paare() const { return m_paare; }
    const std::vector<Zeile>& Zeilen() const { return m_zeilen; }
    // Positions into the planning copy of the teachers.
    const std::vector<int>& Lehrer() const { return m_lehrer; }
    QString AktFach() const { return m_fach; }
    QString AktKlasse() const { return m_klasse; }
    // The current pair's position in the list, 0 when it is not there.
    int AktPaar() const;
    // Subject + " " + class of the current pair, and its number of examinations.
    QString PaarText() const;
    int PaarAnzahl() const;
    int AktKommission() const { return m_aktKommission; }
    // The row of the current board, 0 when it is not shown.
    int AktZeile() const;

    bool NurFachKlasse() const { return m_nurFachKlasse; }
    bool NurFachlehrer() const { return m_nurFachlehrer; }
    // Toggling the teacher filter rebuilds the teachers only; the pair filter writes
    // the rows back and rebuilds everything.
    void NurFachlehrerSetzen(bool aAn);
    void NurFachKlasseSetzen(bool aAn);

    // Rebuilds the committee rows and the shown teachers.
    void Aktualisieren();
    void LehrerAktualisieren();
    // The rows' teachers into their boards.
    void Zurueckschreiben();

    // The next or previous pair, and a pair by its text; false when nothing changed.
    bool PaarWechseln(int aSchritt);
    bool PaarWaehlen(const QString& aText);
    // A click on row aZeile: its board becomes current, its pair the current pair.
    void ZeileAnklicken(int aZeile);

    // Whether a teacher may be dropped on place aPlatz of row aZeile.
    bool AblageErlaubt(int aZeile, int aPlatz) const;
    // A teacher from the teacher list onto a place.
    bool LehrerAblegen(const QString& aKurzform, int aZeile, int aPlatz);
    // A place's teacher onto another place: swapped, or copied out of place 2.
    bool PlatzAblegen(int aQuellZeile, int aQuellPlatz, int aZeile, int aPlatz);
    // Empties place 1 or 3..6; false for place 2 and anything else.
    bool PlatzLeeren(int aZeile, int aPlatz);

    // "neuen FPA anlegen": false after the warning at 300 boards and without a pair.
    bool NeuerFpa();
    // "FPA löschen" of row aZeile: false after the error box when a bar uses it.
    bool FpaLoeschen(int aZeile);

    // OK: the rows written back and the changed committees carried into the slots.
    void Uebernehmen();
    // Cancel: the boards as they were when the editor opened.
    void Verwerfen();

private:
    void PaarSetzen(const QString& aFach, const QString& aKlasse);
    Zeile* ZeileBei(int aZeile);

    std::vector<Paar> m_paare;
    std::vector<Zeile> m_zeilen;
    std::vector<int> m_lehrer;
    std::vector<int> m_herkunft; // 1-based like the boards; 0 for a board made here
    std::unique_ptr<tArrSePpFpa> m_gesichert;
    int m_gesichertAnz = 0;
    QString m_fach;
    QString m_klasse;
    int m_aktKommission = 0;
    bool m_nurFachKlasse = true;
    bool m_nurFachlehrer = true;
};
