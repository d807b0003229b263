#pragma once

#include "foundation/text/field_limits.h"

#include <QString>

// The limits of the course program's stored fields, as their input fields and the
// checks before a save take them: from the record field and the table column that
// keep each value (a column widened later widens its field with it), under the
// caption the window shows. Where a window types less than its record keeps (a
// class's short form), that narrower width is given here.
namespace Feldgrenzen {

// Subjects.
TFeldGrenzen FachKurzform();
TFeldGrenzen FachLangform();
TFeldGrenzen FachKurs();       // a course row's short form in the subjects window
TFeldGrenzen FachKursleiter(); // a course row's leader

// Courses.
TFeldGrenzen KursKurzform();
TFeldGrenzen KursLangform();
TFeldGrenzen KursFach();
TFeldGrenzen KursKursleiter();
// aNr 1: "nur Schüler aus Klasse", 2 to 4: "nur Schüler mit Merkmal 1" to 3.
TFeldGrenzen KursMerkmal(int aNr);

// Classes.
TFeldGrenzen KlasseKurzform(); // typed; renaming reaches the record's whole width
TFeldGrenzen KlasseKurzformGanz();
TFeldGrenzen KlasseLangform();
TFeldGrenzen Klassenlehrer();
TFeldGrenzen Jahrgangsstufe();

// Teachers.
TFeldGrenzen LehrerKurzform();
TFeldGrenzen LehrerLangform();

// Students.
TFeldGrenzen SchuelerNachname();
TFeldGrenzen SchuelerVorname();
TFeldGrenzen SchuelerPlz();
TFeldGrenzen SchuelerWohnort();
TFeldGrenzen SchuelerStrasse();
TFeldGrenzen SchuelerKlasse();
TFeldGrenzen SchuelerAbschlussart();
TFeldGrenzen SchuelerMerkmal(int aNr);
TFeldGrenzen SchuelerBemerkungen();
TFeldGrenzen SchuelerPruefungsfach(); // an examination subject
TFeldGrenzen SchuelerNote();          // a mark 1 to 6, or none

} // namespace Feldgrenzen
