#pragma once

#include "coursedata/file_objects.h"

#include <QDomDocument>
#include <QString>

#include <cstdint>

// An examination planning of a large school is a few hundred KB; a "configpp.xml"
// above 1 MiB is refused before it is read. The migration's four readers each load
// the file, so at 4 MiB the file alone would keep the user waiting for seconds.
constexpr std::int64_t PruefungsplanungHoechstgroesse = 1024 * 1024;

// The older examination-planning file "configpp.xml" (root "pruefungsplanung"):
// boards under "kommissionen", supervisions under "aufsichten", examinations under
// "pruefungsleisten" and the planning settings under "einstellungen". Element texts
// are read; a missing element leaves its field as it was, elements of other names are
// passed over. The file is read through the safe XML loader; a damaged file is a
// Fehler.

// The file in PfadTempSe.
QString PruefungsplanungDatei();

// Each reader first initialises its array (the examinations: today's date, all
// durations 0, start 0) and fills it from the file in PfadTempSe.
void xEinlesen(TPpFpaDatei& aDatei);
void xEinlesen(TPpAufsichtenDatei& aDatei);
void xEinlesen(TPruefungenDatei& aDatei);
// The examinations array as the reader starts it.
void PruefungenAnfangen(TPruefungenDatei& aDatei);
// Overwrites the settings that the file gives.
void xEinstellungenEinlesen(TPruefungenDatei& aDatei, tRecPpEinstellungen& arec);

// The same from a document already loaded.
void KommissionenLesen(const QDomDocument& aDok, TClassPpFpa& aArr);
void AufsichtenLesen(const QDomDocument& aDok, TClassPpAufsichten& aArr);
void PruefungenLesen(const QDomDocument& aDok, TClassPruefungen& aArr);
void EinstellungenLesen(const QDomDocument& aDok, tRecPpEinstellungen& arec);

// A date as the file writes it: "dd.mm.yyyy" as a German user enters it, else
// "MM/dd/yyyy" with "/"; anything else gives today's date.
TDateTime PpDatumLesen(const QString& aText);
