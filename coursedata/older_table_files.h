#pragma once

#include "coursedata/file_objects.h"

#include <QString>

// The readers of the module's older table files, which an older archive has unpacked
// into the work folder PfadTempSe: each fills the file object's array and count from
// its older table, field by field at the positions of the last structure check
// (StrukturverzeichnisEinlesen), and sorts the array as the table rebuild does. Only
// the students' reader also rewrites its memory table from the array. A missing or
// damaged table file is a Fehler.

// "SeFach.dat"; at most 255 rows.
void xEinlesen(TFaecherDatei& aDatei);
// "SeKurs.dat"; at most 600 rows.
void xEinlesen(TKurseDatei& aDatei);
// "SeKlasse.dat"; at most 255 rows.
void xEinlesen(TKlassenDatei& aDatei);
// "SeLehrer.dat"; at most 255 rows. The subjects of the teachers are not written.
void xEinlesen(TLehrerDatei& aDatei);
// "SeBlockung.dat": all 20 rails emptied, then each row whose "Nummer" is 1 to 20
// fills that rail.
void xEinlesen(TSchienenDatei& aDatei);
// "SeSchueler.dat" in averz (empty: PfadTempSe); at most 500 rows. The Id and the
// later examination fields are not written.
void xEinlesen(TSchuelerDatei& aDatei, const QString& averz);

// The teachers of the timetable module's older table "TvLehrer.dat" in averz (empty:
// PfadTempSe), fields "Kurzform", "Geschlecht" and "Name" taken by name: the short
// form, and "Frau " (gender exactly "w") or "Herr " followed by the name. At most
// 255 rows, kept in table order; the memory table is not touched.
void EinlesenTv(TLehrerDatei& aDatei, const QString& averz);
