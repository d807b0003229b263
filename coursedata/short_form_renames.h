#pragma once

#include <QString>

// Renaming a short form changes the record and then every reference to it in the
// other tables of the year group's file objects (coursedata/file_objects.h), as the
// one list of references says (coursedata/key_references.h). A rename does not reach
// the subject of examination boards and examinations, nor the class of examination
// boards and the courses' allocation features.

// The cascades in the order the master-data windows run them once the new short
// form is accepted. Each step cuts anach to the width of the field it writes.
void FachKurzformUmbenennen(const QString& avon, const QString& anach);
void KursKurzformUmbenennen(const QString& avon, const QString& anach);
void KlasseKurzformUmbenennen(const QString& avon, const QString& anach);
void LehrerKurzformUmbenennen(const QString& avon, const QString& anach);

// The command "&Kurzform ändern" of the subjects, courses, classes and teachers
// windows once the window is in display mode: asks for the new short form (input box
// "Kurzform ändern", "Neuer Name:", proposing aAlt), refuses one the key cannot keep
// as typed (longer than 5, 8, 10, 5 characters, a letter outside its code page: error
// box naming the field, nothing cut), refuses one that an existing key already has
// when a to z are compared without regard to case (error box, so a change of letter
// case alone is refused too) and runs the cascade. Nothing happens for an empty aAlt,
// on Cancel, for an empty answer or one equal to aAlt. aNeu receives the new short
// form when renamed.
enum class KurzformAendernErgebnis { Abgebrochen, Verweigert, Vorhanden, Umbenannt };
KurzformAendernErgebnis FachKurzformAendernBefehl(const QString& aAlt, QString& aNeu);
KurzformAendernErgebnis KursKurzformAendernBefehl(const QString& aAlt, QString& aNeu);
KurzformAendernErgebnis KlasseKurzformAendernBefehl(const QString& aAlt, QString& aNeu);
KurzformAendernErgebnis LehrerKurzformAendernBefehl(const QString& aAlt, QString& aNeu);
