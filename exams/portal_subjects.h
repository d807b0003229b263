#pragma once

#include <QString>
#include <QStringList>

// The subjects of the school-portal evaluation: the portal's subject numbers and
// short codes by subject kind, the unification of subjects by portal number and the
// lists of written subjects. A subject is known when its short form names a subject
// of the working data exactly.

// By kind: the portal number (0 for kind 23 and kinds outside the table) and the
// portal short code (empty where the subject keeps its own short form).
int PortalFachIdArt(int aFachart);
QString PortalFachKurzArt(int aFachart);

// The portal number of a subject short form; 0 for none or an unknown subject.
int PortalFachId(const QString& aKurz);
// The portal short code; the short form itself where the portal has none.
QString PortalFachKurz(const QString& aKurz);

// A known subject with a portal number becomes the short form of the first subject
// in table order with the same number; anything else stays as it is.
QString FachVereinheitlichen(const QString& aKurz);
// Unifies every subject choice, oral and written exam subject of every student of
// the working data, chosen or not.
void PruefungsfaecherVereinheitlichen();

// The short forms of grade aStufe's written subjects with participants, each once:
// in federal state 13 by the kind groups 12 and 13, 4, 14, 5 to 7 and then the other
// kinds 0 to 100, elsewhere kinds 0 to 100, each in table order. The first becomes
// the grade's current subject (none for an empty list).
QStringList SchriftlicheFaecherListe(int aStufe);
// The subject with exactly this short form becomes the grade's current one (0 when
// none has it).
void SchriftlichesFachSetzen(int aStufe, const QString& aKurz);
