#pragma once

#include <QString>

// The remote-maintenance tool, another firm's program: downloaded from the maker's
// server with its detached signature and started only as a verified private copy
// whose signer is the tool's publisher.

inline constexpr char FernwartungDateiname[] = "TeamViewerQS_de.exe";
inline constexpr char FernwartungHerausgeber[] = "TeamViewer Germany GmbH";

// PfadUpdatesDownload + "/TeamViewerQS_de.exe".
QString FernwartungDatei();
// The maker's server + "/service/daten/TeamViewerQS_de.exe".
QString FernwartungAdresse();

// "Fernwartung herunterladen": asks, downloads, asks to start.
void FernwartungAnbieten();
// Creates the update folder when missing and downloads the tool.
bool FernwartungLaden();
// The tool and its ".sig": true when both came with status 200. A connection
// error shows VerbindungsfehlerText; any other status is false without a box.
bool FernwartungHerunterladen();
// "Fernwartung starten": the verified private copy; a tool failing the check is
// deleted with its signature.
void FernwartungStarten();
