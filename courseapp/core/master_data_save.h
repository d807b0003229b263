#pragma once

#include "coursedata/record_arrays.h"

#include <QString>
#include <QStringList>

// The save rules of the classes, teachers and courses windows: they write into the
// year group's file objects and return what the window has to show. The window
// hands over a record holding its fields; its short form counts only for a new one.

struct TStammSpeichernErgebnis {
    bool Gespeichert = false;
    QString Kurzform;   // of the saved record
    QStringList Fehler; // error boxes in order
};

// The most classes the window's copy holds.
constexpr int MaxKlassenKopie = 255;

// Class aNr of the window's copy changed, or a new class (aNeu): an empty short form
// saves nothing; an existing one (compared exactly), one the record cannot keep as
// typed and a full table are refused.
TStammSpeichernErgebnis KlasseSpeichern(const TClassKlassen& aKlassen, int aNr, bool aNeu, const QString& aKurzform,
                                        const tRecSeKlasse& aFelder);
// The error when a class teacher aKurz (not empty) is no teacher's short form
// (compared exactly); empty when it is one, or when it is the one the file holds
// (aGespeichert): that is carried, not judged.
QString KlassenlehrerFehler(const QString& aKurz, const TClassLehrer& aLehrer, const QString& aGespeichert = QString());
void KlasseLoeschen(const QString& aKurz);
void KlassendateiLeeren();
// The class shown last, for the next opening.
void LetzteKlasseMerken(int aNr);

// The same for teachers: the short form is compared with the letters a to z taken
// as A to Z; a full table saves nothing and says nothing.
TStammSpeichernErgebnis LehrerSpeichern(const TClassLehrer& aLehrer, int aNr, bool aNeu, const QString& aKurzform,
                                        const tRecSeLehrer& aFelder);
// The error when teacher aKurz still leads courses (aKurse: their list as shown);
// empty when it may be deleted.
QString LehrerLoeschenFehler(const QString& aKurz, const QString& aKurse);
void LehrerLoeschen(const QString& aKurz);
void LehrerdateiLeeren();
void LetztenLehrerMerken(const QString& aKurz);

// The error when a course leader aKursleiter (not empty) is no teacher's short form
// (compared exactly); empty when it is one or empty. The courses window and the
// subjects window's course rows judge a leader by it.
QString KursleiterFehler(const QString& aKursleiter, const TClassLehrer& aLehrer);

// The check of a course's subject and leader as typed: the error and the field to
// go to (1 the subject, 2 the leader), or no error. A subject or leader the file
// holds for the course (aGespeichert, null for a new one) is carried, not judged.
struct TKursPruefung {
    QString Fehler;
    int Feld = 0;
};
TKursPruefung KursFelderPruefen(const QString& aFach, const QString& aKursleiter, const TClassFaecher& aFaecher,
                                const TClassLehrer& aLehrer, const tRecSeKurs* aGespeichert = nullptr);
// The same for courses, compared exactly.
TStammSpeichernErgebnis KursSpeichern(const TClassKurse& aKurse, int aNr, bool aNeu, const QString& aKurzform,
                                      const tRecSeKurs& aFelder);
// The error when a student still holds course aKurz; empty when it may be deleted.
QString KursLoeschenFehler(const QString& aKurz, const TClassSchueler& aSchueler);
void KursLoeschen(const QString& aKurz);
