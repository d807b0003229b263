/*
 * Carries the examinees window's subject filter, one flag and one subject name, between
 * MerkAnzeigePp.maLe and its settings section.
 */
#include "exams/display_memory.h"

#include "courseapp/core/view_sections.h"
#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"

namespace {

// A filter of the view only.
const TAnsichtsAbschnitt MerkAnzeigeAbschnitt("MerkenAnzeigePp");

} // namespace

void MerkAnzeigeLesen(const TMemIniFile* aIni) {
    if (!aIni)
        return;
    // Missing keys leave the flag off and the name empty.
    MerkAnzeigePp.maLe.masP5 = aIni->ReadBool(MerkAnzeigeAbschnitt, QStringLiteral("SchuelerFach"), false);
    MerkAnzeigePp.maLe.masFach = aIni->ReadString(MerkAnzeigeAbschnitt, QStringLiteral("SchuelerFachName"), {});
}

void MerkAnzeigeSchreiben(TMemIniFile* aIni) {
    if (!aIni)
        return;
    // Erasing first leaves the section holding these two keys and no others.
    aIni->EraseSection(MerkAnzeigeAbschnitt);
    aIni->WriteBool(MerkAnzeigeAbschnitt, QStringLiteral("SchuelerFach"), MerkAnzeigePp.maLe.masP5);
    aIni->WriteString(MerkAnzeigeAbschnitt, QStringLiteral("SchuelerFachName"), MerkAnzeigePp.maLe.masFach);
}
