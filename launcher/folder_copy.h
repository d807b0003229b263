#pragma once

#include <QString>

#include <functional>

// Copying and deleting whole folders for the network settings and the start
// window's "Extras".

// aPfad is aOrdner itself or lies inside it: the folders compared by device and inode
// (OrdnerEnthaelt), no path resolved.
bool PfadLiegtIn(const QString& aPfad, const QString& aOrdner);

// The folder's own name as its path spells it (the last part, no link resolved).
QString VerzeichnisName(const QString& aOrdner);

// Copies the folder aQuelle into the folder aZiel, as aZiel + "/" +
// VerzeichnisName(aQuelle), which must not exist yet. Links are copied as links,
// never followed. Refused (false, nothing copied) when aZiel is aQuelle or lies inside it. True
// only when every folder, link and file arrived, each file with its size.
// aNachrichten runs between files so that the window stays responsive.
bool VerzeichnisKopieren(const QString& aQuelle, const QString& aZiel, const std::function<void()>& aNachrichten = {});

// Moves the folder into the trash (an undoable deletion); true on success.
bool VerzeichnisLoeschen(const QString& aOrdner);
