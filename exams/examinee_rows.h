#pragma once

#include "exams/planning_memory.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

// The rows of the examinees window: one per oral examination of an examinee (number
// into the planning memory) at an examination-subject position, filtered by grade,
// subject and planning state, sorted by one of five keys.

struct TPpSchuelerZeile {
    int Pruefling = 0;
    int Position = 0;
    int Zusatz = 0; // 1: the examinee's additional examination at this position
    bool Verplant = false;
    bool operator==(const TPpSchuelerZeile&) const = default;
};

struct TPpSchuelerFilter {
    bool Stufe9 = true;
    bool Stufe10 = true;
    bool NurFach = false; // only examinations of Fach
    QString Fach;
    bool NurUnverplante = true;
};

struct TPpSchuelerListe {
    std::vector<TPpSchuelerZeile> Zeilen;
    // Every matching examination, also those "nur unverplante" leaves out.
    int Gesamt = 0;
};

// The sort key of the window (1 examinee, 2 subject, 3 teacher, 4 class, 5 group);
// kept for the whole run.
extern int PpSchuelerSortierung;

// Which examinations the bars hold, looked up once from every slot: the same answer
// as PruefungVerplant without walking the bars per question.
class TPpVerplantSuche {
public:
    TPpVerplantSuche();
    bool Verplant(int aPruefling, int aPosition, int aZusatz) const;
    // The same with the examinee's name already in the slots' form.
    bool Verplant(const QByteArray& aName, int aPruefling, int aPosition, int aZusatz) const;
    static QByteArray Name(int aPruefling);

private:
    static QByteArray Schluessel(const QByteArray& aName, const QByteArray& aFach, int aZusatz);
    QSet<QByteArray> m_belegt;
};

// The rows in planning order: examinees by number, their positions 1 to 5.
TPpSchuelerListe PpSchuelerZeilenBilden(const TPpSchuelerFilter& aFilter);
// The exchange sort of the rows by key 1..5 (another key sorts as 1).
void PpSchuelerZeilenSortieren(std::vector<TPpSchuelerZeile>& aZeilen, int aSchluessel);
// Key 5: subject in 20 characters, group number, group index and examinee number.
QByteArray PpSchuelerGruppenSortText(const TPpSchuelerZeile& aZeile);

// The texts of the window's six columns.
struct TPpSchuelerTexte {
    QString Name;
    QString Fach;
    QString Lehrer;
    QString Klasse;
    QString Gruppe;
    QString Zuhoerer;
};
// The subject teacher of each class and subject (FachlehrerSuchen), looked up once.
class TPpFachlehrer {
public:
    QString Lehrer(const QString& aKlasse, const QString& aFach);

private:
    QHash<QString, QString> m_lehrer;
};
TPpSchuelerTexte PpSchuelerZeileTexte(const TPpSchuelerZeile& aZeile, TPpFachlehrer& aFachlehrer);

// "nein" for -1, "ja" for 1, "vorh." for 2, empty otherwise.
QString PpZuhoererKurzText(int aZuhoerer);
// The next value of the cycle 0, -1, 1, 2, 0; any other value gives 0.
int PpZuhoererNaechster(int aZuhoerer);
