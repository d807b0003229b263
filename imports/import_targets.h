#pragma once

#include "foundation/data/mem_table.h"

#include <QString>
#include <QStringList>

// The target kinds of the delimited-text import.
constexpr int ImportZielKlassen = 2;
constexpr int ImportZielLehrer = 4;
constexpr int ImportZielSchueler = 5;

// The in-memory table of a target's file object, with the capacity of its array:
// rows beyond it would sit in the table where no array shows them.
struct TImportZiel {
    MemTable* Tabelle = nullptr;
    int Kapazitaet = 0;
    QString ZuVieleText; // "Zu viele Schüler in Schülerdatei (max. 500)."
};

// Throws Fehler for a kind other than 2, 4 or 5.
TImportZiel ImportZiel(int aArt);
// The target table's field names in field order.
QStringList ImportZielFeldnamen(int aArt);
// An empty table with the target table's fields (names, kinds and order); its text
// fields hold the file's texts whole.
MemTable ImportTabelleErzeugen(int aArt);
// The one message of a write that stopped at the capacity.
void KapazitaetErreichtMelden(const QString& aZuVieleText, int aAusgelassen);
