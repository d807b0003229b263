#pragma once

#include "blocking/engine_state.h"
#include "foundation/core/tcolor.h"

#include <QString>
#include <QStringList>

#include <memory>

// Filling one course by hand: the students who attend it, the students who chose its
// subject and attend another course or none, whether giving a candidate the course
// keeps the candidate distributable, and moving students in and out. Works on the
// engine's assignments; Wiederherstellen undoes everything since the last Sichern.
class TKursFuellen {
public:
    TKursFuellen();

    // Sets the course and its first two rails (1..20); false for course 0 or a course
    // without subject. Takes the backup of every student's assignments.
    bool Beginnen(int k);

    int KfKurs = 0;
    int KfFach = 0;
    int KfSchiene1 = 0;
    int KfSchiene2 = 0;

    OneBased<int, MaxBlockSchueler> KfMitglieder;
    int AnzKfMitglieder = 0;
    OneBased<int, MaxBlockSchueler> KfKandidaten;
    int AnzKfKandidaten = 0;

    OneBased<int, MaxBlockSchueler> KfAktKurs;        // the course in the student's first slot of KfFach
    OneBased<int, MaxBlockSchueler> KfKursInSchiene1; // a course of the student standing in KfSchiene1
    OneBased<int, MaxBlockSchueler> KfKursInSchiene2;

    int KfMitglied = 0; // selected students; 0 = none
    int KfKandidat = 0;
    int KfMitgliedSortierung = 0; // header column of the sort; 0 = student order
    int KfKandidatSortierung = 0;

    // The backup of every student's 15 course slots.
    std::unique_ptr<tArrVertSchueler> KfSicherung;

    // KfAktKurs and the rail courses of every student.
    void AktKurseBerechnen();
    // Both lists in student order, then each sorted by its key.
    void ListenAufbauen();
    // The sort key of a header column; any column without a sort restores student order.
    void MitgliederSortieren(int spalte);
    void KandidatenSortieren(int spalte);

    // clNone (the student can no longer be distributed after taking the course), clAqua
    // (only by breaking a mandatory course feature) or clLime (stays distributable).
    TColor KandidatFarbe(int s) const;

    // The courses the student attends in the course's rails, each once, in rail order.
    QStringList SchienenKurse(int s) const;
    // Gives candidate s the course and takes away what stands in its rails.
    void Hinzufuegen(int s);
    // Empties member s's first slot of the course's subject.
    void Entfernen(int s);

    // OK keeps the present assignments; every way out then restores the backup.
    void Sichern();
    void Wiederherstellen();

    // The course data as the information page shows them.
    QString SchuelerText() const; // "max/average"
    QString MerkmalText() const;

private:
    void Sortieren(OneBased<int, MaxBlockSchueler>& liste, int anzahl, int schluessel, bool kandidaten) const;
};

// k goes into the student's first slot of k's subject; then every slot holding a (a > 0)
// and every slot holding b (b > 0) is emptied.
void KursFuerSchuelerSetzen(int s, int k, int a, int b);
