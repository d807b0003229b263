#pragma once

#include <QString>

// Where a list's template comes from: the installation's standard template or the
// user's alternative one, switched per list in the year group's settings.
namespace drucklisten {

// The values last read or shown by the template dialog.
extern bool AlternativBenutzen;
extern QString AlternativDatei;
// The file the designer was last opened on.
extern QString DesignerDatei;

inline const QString kAbschnittReportEinstellungen = QStringLiteral("DruckenReportEinstellungen");

// The key stem: aStamm, or the template's file name without extension when empty.
QString Schluesselstamm(const QString& aStamm, const QString& aVorlage);
// Reads stem + "Alternativ" and stem + "AlternativDatei" of JahrgangIni into
// AlternativBenutzen and AlternativDatei (off and empty without a year group).
void ListeEinstellungenLesen(const QString& aStamm, const QString& aVorlage);
void ListeEinstellungenSchreiben(const QString& aStamm, bool aAlternativ, const QString& aDatei);

// An alternative template is a bare file name ending in ".fr3": no folder, no "..".
// The name comes from the year group's file, so anything else is treated as missing.
bool AlternativNameGueltig(const QString& aName);

// The template's path: the alternative in the user report folder when it is on,
// else the standard template of the installation. False with the box "Datei <path>
// nicht gefunden" when that file is not there; no fall-back to the standard.
bool ReportDateiErmitteln(bool aAlternativ, const QString& aAlternativDatei, const QString& aVorlage, QString& aPfad);
QString DateiNichtGefundenText(const QString& aPfad);
// The template file the list of aStamm / aVorlage would print on now, as the year
// group's settings name it, without a box and without changing the values above;
// empty when that file is not there.
QString VorlagenDateiStill(const QString& aStamm, const QString& aVorlage);

// Whether aDatei lies directly in aOrdner (canonical paths, compared exactly).
bool LiegtImOrdner(const QString& aDatei, const QString& aOrdner);
QString FalscherOrdnerText(const QString& aOrdner);

} // namespace drucklisten
