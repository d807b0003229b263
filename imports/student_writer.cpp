#include "imports/student_writer.h"

#include "coursedata/file_objects.h"

TSchuelerSchreiber::~TSchuelerSchreiber() {
    if (m_geschrieben)
        SchuelerDatei->TableIntoArray();
}

void TSchuelerSchreiber::Neu(const tRecSeSchueler& aRec) {
    m_geschrieben = true;
    SchuelerDatei->Data.DatensatzNeu(aRec);
}

void TSchuelerSchreiber::Speichern(const tRecSeSchueler& aRec) {
    m_geschrieben = true;
    SchuelerDatei->Data.DatensatzSpeichern(aRec);
}

int TSchuelerSchreiber::Zeilen() {
    return SchuelerDatei->Data.Table.rowCount();
}
