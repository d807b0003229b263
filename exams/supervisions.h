#pragma once

#include "coursedata/records.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <vector>

// The supervisions of the preparation rooms in the planning memory: a supervision
// is the set of records with one number, one record per used time range 1..10.

// What the entry dialog shows and stores of one supervision.
struct TAufsichtEingabe {
    struct Zeitraum {
        std::array<QString, 4> Lehrer; // places 1..3
        QTime Von{0, 0};
        QTime Bis{0, 0};
        // Used when a teacher is set or a time is not 00:00.
        bool Benutzt() const;
    };
    int Nr = 0;
    QDate Datum;
    QString Raum;
    std::array<Zeitraum, AufsichtZeitraeume + 1> Zeit; // 1..10
};

// The list window's row of one supervision.
struct TAufsichtListenZeile {
    int Nr = 0;
    QString Datum; // "Mo, 02.03."
    QString Raum;
    QString Lehrer;
};

// Sorts the records in place by day, number and time range (exchange sort).
void AufsichtenSortieren();
// Sorts, then one row per number in record order.
std::vector<TAufsichtListenZeile> AufsichtenListe();
// The highest number plus 1 (1 without records).
int AufsichtNeueNummer();
// The supervision aNr; 0 gives a new number with today's date. False for a number
// that no record has.
bool AufsichtLaden(int aNr, TAufsichtEingabe& aEingabe);
// The first invalid input: 0 when all is valid, -1 for the room, otherwise
// row * 10 + place (rows 1..10, places 1..3) with the error text in aFehler. A new
// supervision without any used row would be dropped on storing, so it asks for the
// first teacher instead. A teacher the records of the number hold at the same place is
// carried untouched, even one no teacher has now; but a copy not yet confirmed (aNeu)
// is judged whole.
int AufsichtPruefen(const TAufsichtEingabe& aEingabe, bool aNeu, QString& aFehler);
// Replaces the records of the number by the used rows. Refuses with the error box
// "Zu viele Aufsichten (max. 100)." when they would not fit, and changes nothing.
bool AufsichtSpeichern(const TAufsichtEingabe& aEingabe);
// Appends every record of aNr again under a new number; that number, or 0 when aNr
// has no record or the copy would not fit (after the error box).
int AufsichtKopieren(int aNr);
// Asks "Aufsicht n wird gelöscht." and removes every record of aNr on OK.
bool AufsichtLoeschen(int aNr);
