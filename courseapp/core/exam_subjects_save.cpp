/*
 * Stores what the two examination windows hold. For each listed student, the record is copied out
 * of the window's copy and the window's entries are written into that copy. Only a copy that
 * changed is saved into SchuelerDatei, and all of this runs inside one JahrgangGanzAendern change.
 * The written window's sort mode is read from and written to the year group's settings under a
 * section of its own.
 */
#include "courseapp/core/exam_subjects_save.h"

#include "courseapp/core/view_sections.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "coursedata/student_rail_helpers.h"
#include "coursedata/year_group_change.h"

namespace {

// The order of the written examinations window only remembers its view.
const TAnsichtsAbschnitt SchrSortierungSektion("SchuelerPruefungenSchriftlich");
const QString SchrSortierungSchluessel = QStringLiteral("Sort");

} // namespace

void MdlZeilenSpeichern(const QList<int>& aListe, const std::array<TMdlZeile, MaxSchueler + 1>& aMatrix,
                        const TClassFaecher& aFaecher, const TClassSchueler& aSchueler) {
    // The oral exams of all listed students are stored or none.
    JahrgangGanzAendern([&] {
        for (int s : aListe) {
            // Student numbers that are not valid are skipped without a report. The matrix is
            // indexed by the same copy index s as the record.
            if (!SchuelerGueltig(s, aSchueler))
                continue;
            tRecSeSchueler rec = (*aSchueler.Schueler)[s];
            if (MdlZeileSchreiben(aMatrix[std::size_t(s)], aFaecher, rec))
                SchuelerDatei->DatensatzSpeichern(rec);
        }
    });
}

void SchrEintraegeSpeichern(const QList<int>& aListe, const QList<TSchrEintrag>& aEintraege,
                            const TClassSchueler& aSchueler) {
    // The written exams of all listed students are stored or none.
    JahrgangGanzAendern([&] {
        // List and entries are paired by position. With unequal lengths the extra items of the
        // longer list are ignored: 5 students and 4 entries store only the first 4.
        for (int i = 0; i < aListe.size() && i < aEintraege.size(); ++i) {
            if (!SchuelerGueltig(aListe.at(i), aSchueler))
                continue;
            tRecSeSchueler rec = (*aSchueler.Schueler)[aListe.at(i)];
            if (SchrEintragSchreiben(aEintraege.at(i), rec))
                SchuelerDatei->DatensatzSpeichern(rec);
        }
    });
}

int SchrSortierungLesen() {
    // The default 3 is returned both when the key is absent and when no year group is open, so it
    // is never written by reading.
    return JahrgangIni ? JahrgangIni->ReadInteger(SchrSortierungSektion, SchrSortierungSchluessel, 3) : 3;
}

void SchrSortierungMerken(int aSortierung) {
    if (JahrgangIni)
        JahrgangIni->WriteInteger(SchrSortierungSektion, SchrSortierungSchluessel, aSortierung);
}
