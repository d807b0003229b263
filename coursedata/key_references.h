#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class MemTable;
class TMemIniFile;
class TMemTableBasis;

// Every place of the year group that names a key of a subject, course, class or
// teacher: the tables' columns, the timetable plan's lines and the settings. The rename
// cascade of the windows and the opening's renames both read these lists, so a
// reference one of them follows the other follows too.

enum class TSchluesselArt { Fach, Kurs, Klasse, Lehrer };

// The table whose first column holds the keys of aArt.
TMemTableBasis& SchluesselTabelle(TSchluesselArt aArt);

// Columns of one table that name keys of Art; a name ending in "#" stands for its
// numbered columns from 1 on. Umbenennen is the cascade's step that renames them in the
// records (the windows' "Kurzform ändern"); none where the cascade does not reach them (the
// boards' and examinations' subject, the boards' class), which the opening follows alone.
struct TSchluesselVerweis {
    TSchluesselArt Art;
    TMemTableBasis& (*Tabelle)();
    QStringList Spalten;
    void (*Umbenennen)(const QString& svon, const QString& snach);
};

// Kinds in the order subjects, courses, classes, teachers; within a kind the steps in
// the order the cascade runs them.
const std::vector<TSchluesselVerweis>& SchluesselVerweise();

// The numbers of the columns a reference names in aTabelle, in list order; a name the
// table lacks gives none (a test holds the list against the tables).
std::vector<int> VerweisSpalten(const TSchluesselVerweis& aVerweis, const MemTable& aTabelle);

// A field of the plan's lines "Kurs;Tag;Stunde;Lehrer;Raum;Woche;" (counted from 1) that
// names a key.
struct TPlanVerweis {
    TSchluesselArt Art;
    int Feld;
};
const std::vector<TPlanVerweis>& PlanVerweise();

// A setting of the year group's ini that names a key: Schluessel, or Schluessel
// followed by 1 to Anzahl where Anzahl > 0, or every key of the section where
// Schluessel is empty.
struct TEinstellungsVerweis {
    TSchluesselArt Art;
    QString Sektion;
    QString Schluessel;
    int Anzahl = 0;
};
const std::vector<TEinstellungsVerweis>& EinstellungsVerweise();

// The keys of the settings aVerweis names in aIni.
QStringList EinstellungsSchluessel(const TEinstellungsVerweis& aVerweis, const TMemIniFile& aIni);
