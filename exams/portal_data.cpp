/*
 * Owns the evaluation's working data and the helpers that read students from it and write detail
 * lines. SchulportalDatenAnlegen must run before SchulportalDatenKopieren and before every other
 * call here, since all of them dereference Schulportal.
 */
#include "exams/portal_data.h"

#include "coursedata/file_objects.h"
#include "coursedata/student_rail_helpers.h"

tSchulportalDaten* Schulportal = nullptr;

tSchulportalDaten::tSchulportalDaten() {
    // Name keys: "de Vries" and "De Vries" are two students.
    Gewaehlt.SetCaseSensitive(true);
    Gewaehlt.SetSorted(true);
    // Each grade gets its own set of oral rows.
    MuendlichZeilenBlf(Stufe9.PruefungM);
    MuendlichZeilenPruefung(Stufe10.PruefungM);
}

void SchulportalDatenAnlegen() {
    // Freeing first keeps a repeated call from leaking the old block.
    SchulportalDatenFreigeben();
    Schulportal = new tSchulportalDaten();
}

void SchulportalDatenFreigeben() {
    delete Schulportal;
    Schulportal = nullptr;
}

void SchulportalDatenKopieren() {
    // Copying again overwrites in-memory changes, such as those made by
    // EnglischMuendlichStreichen.
    KlassenDatei->InClassKopieren(Schulportal->Klassen);
    FaecherDatei->InClassKopieren(Schulportal->Faecher);
    SchuelerDatei->InClassKopieren(Schulportal->Schueler);
}

bool PortalSchuelerZaehlt(int aStufe, int aNr) {
    const tSchulportalDaten& d = *Schulportal;
    return IstPruefungsschueler(aStufe, aNr, true, d.Schueler, d.Klassen) &&
           d.Gewaehlt.IndexOf(d.Schueler.Name(aNr)) >= 0;
}

int PortalGeschlecht(int aNr) {
    // The comparison is case-sensitive, so "W" or an empty field gives 1.
    return (*Schulportal->Schueler.Schueler)[aNr].sGeschlecht.toString() == QLatin1String("w") ? 2 : 1;
}

void DetailKopfSetzen(const QString& aKopf) {
    Schulportal->Details = QStringList{aKopf};
    Schulportal->DetailNr = 0;
}

void DetailZeileHinzufuegen(int aNr, const QString& aText) {
    tSchulportalDaten& d = *Schulportal;
    const tRecSeSchueler& s = (*d.Schueler.Schueler)[aNr];
    // Pre-increment: after DetailKopfSetzen sets the counter to 0, the first student line is
    // numbered 1.
    QString zeile = QString::number(++d.DetailNr) + QStringLiteral(". ") + s.sKlasse.toString() + QStringLiteral(", ") +
                    d.Schueler.Name(aNr);
    if (!aText.isEmpty())
        zeile += QStringLiteral(": ") + aText;
    d.Details.append(zeile);
}
