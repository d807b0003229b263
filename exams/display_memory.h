#pragma once

class TMemIniFile;

// The examinees window's subject filter (MerkAnzeigePp.maLe) in section
// "MerkenAnzeigePp" of the year group's settings: read when the planning opens,
// written back, replacing the section, when it closes. Without settings nothing
// is read or written.
void MerkAnzeigeLesen(const TMemIniFile* aIni);
void MerkAnzeigeSchreiben(TMemIniFile* aIni);
