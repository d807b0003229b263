#pragma once

#include "coursedata/year_group_open_save.h"

// Takes an older year group, which AltsicherungWiederherstellen has unpacked into the
// work folder PfadTempSe, into the open year group: subjects, teachers, classes,
// courses, students and rails from the older tables, boards, supervisions, the
// planning settings and examinations from "configpp.xml". Everything is read into
// fresh file objects first; the open year group (the nine global file objects and
// the planning settings in JahrgangIni) is replaced only when all was read, so a
// missing or damaged file (a Fehler) leaves it as it was. The unpacked files are
// deleted in either case. Each migrated student gets a new Id.
// An archive without "configpp.xml" had no examination planning: boards,
// supervisions and examinations stay empty, the planning gets its default settings,
// and the result is the note kHinweisOhnePruefungsplanung; otherwise it is empty.
QString AlteDateienEinlesen(const TJahrgangKontext& aKontext);

extern const QString kHinweisOhnePruefungsplanung;
