/*
 * Writes the open year group's exit backups, and locates and starts the launcher program in the
 * program folder.
 */
#include "courseapp/core/exit_backups.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/auto_backups.h"
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/core/shell.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/paths.h"

#include <QFileInfo>

void AutoSicherungBeimBeenden(const QDate& aDatum) {
    // Anonymised data take no backup of the real data's: AutosicherungSchreiben.
    if (!JahrgangEinstellungen.AutoSicher)
        return;
    TemporaererMauszeiger sanduhr;
    if (!OrdnerPfadAnlegen(PfadSicherungenSe))
        throw Fehler(QStringLiteral("Das Verzeichnis \"") + PfadSicherungenSe +
                     QStringLiteral("\" kann nicht angelegt werden."));
    // A fresh number from 1 to 10 on each exit, so the "R" backup goes under one of ten names
    // chosen at random.
    const int zufall = RandomGenerator::global().between(1, 10);
    for (const QString& datei : SicherungsdateienBeimBeenden(AktJahrgangDatei, aDatum, zufall))
        AutosicherungSchreiben(JahrgangKontext(), datei);
}

QString ModulverwaltungDatei() {
    return PfadProgramm + QStringLiteral("Quorvant7");
}

bool ModulverwaltungVorhanden() {
    // Without the empty check, an empty PfadProgramm would make QFileInfo look for "Quorvant7"
    // relative to the current working directory.
    return !PfadProgramm.isEmpty() && QFileInfo(ModulverwaltungDatei()).isFile();
}

void ModulverwaltungStarten() {
    if (ModulverwaltungVorhanden())
        Shell::instance().start(ModulverwaltungDatei(), {}, PfadProgramm);
}
