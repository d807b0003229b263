#pragma once

#include <QString>

// The course program's manual "Handbuch Selvaro 7.pdf" in the help folder, opened at
// the named destination aSprungziel (empty: at its start). A missing manual, or one
// no PDF program opens, is reported in an error box.
void HandbuchZeigen(const QString& aSprungziel);

// The help of a tool window's help context: the manual at the context's number as
// named destination (0: at its start).
void HilfeKontextZeigen(int aKontext);
