#pragma once

#include "foundation/core/tcolor.h"

#include <QList>
#include <QString>

// The start window's area "zuletzt verwendet:": what its tiles and the
// substitution-plan panel show, computed afresh from the recent, access and colour
// files at every refill.

// Brightness and text colour of a tile's background (another Helligkeit than the
// grids' one, hence the namespace).
namespace StartKachel {
// 0.2126 R + 0.7152 G + 0.0722 B.
double Helligkeit(TColor aFarbe);
// White below 128, else black.
TColor SchriftfarbeFuerHintergrund(TColor aFarbe);
} // namespace StartKachel

// Whether somebody has the file of the module ("Tv", "Ot", "Se") open: 0 free, 1
// others read it, 2 somebody edits it, 3 no access file; aBenutzer := the first
// such user (empty when none).
int ProjektGeoeffnetVon(const QString& aModul, const QString& aDatei, QString& aBenutzer);

struct TOffenMarke {
    bool Sichtbar = false;
    TColor Farbe = clRed;
    TColor Schrift = clWhite;
    QString Text;
};
// The mark of a tile's open state s with the user found.
TOffenMarke OffenMarke(int aStatus, const QString& aBenutzer);

struct TKachelInhalt {
    QString Modul;   // "Tv", "Ot" or "Se": which start the tile makes
    QString Kennung; // the module label: "Tv", "Os", "Se"
    QString Datei;   // file name without folder
    QString Zeit;    // as the recent file stores it
    TColor Hintergrund = clWhite;
    TColor DateiFarbe = clBlue;
    TColor ZeitFarbe = clBlack;
    TOffenMarke Offen;
};

struct TZuletztInhalt {
    bool StundenplanVorhanden = false;
    bool VertretungsplanVorhanden = false; // the substitution-plan panel shows
    bool OberstufeVorhanden = false;
    bool KurseVorhanden = false;
    QString WzDatei;
    QString WzZeit;
    TOffenMarke WzOffen;
    QList<TKachelInhalt> Kacheln; // at most ten, in tile order
};

constexpr int kZuletztKacheln = 10;

// The tiles of aBenutzer's recent lines (user names compared with letter case):
// timetable projects, then upper-school, then course year groups, each in recent
// order, files that no longer exist skipped; a module whose program is missing
// shows none.
TZuletztInhalt ZuletztInhaltErmitteln(const QString& aBenutzer);
