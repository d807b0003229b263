/*
 * Sends whole student records to the open year group's students table; Abschliessen rebuilds the
 * array only when Neu or Speichern wrote since the last Abschliessen, then clears that mark.
 */
#include "imports/student_writer.h"

#include "coursedata/file_objects.h"

void TSchuelerSchreiber::Neu(const tRecSeSchueler& aRec) {
    m_geschrieben = true;
    DatensatzBenannt(SchuelerAnzeigename(aRec), [&] { SchuelerDatei->Data.DatensatzNeu(aRec); });
}

void TSchuelerSchreiber::Speichern(const tRecSeSchueler& aRec) {
    m_geschrieben = true;
    SchuelerDatei->Data.DatensatzSpeichern(aRec);
}

void TSchuelerSchreiber::Abschliessen() {
    if (m_geschrieben)
        SchuelerDatei->TableIntoArray();
    m_geschrieben = false;
}

int TSchuelerSchreiber::Zeilen() {
    return SchuelerDatei->Data.Table.rowCount();
}
