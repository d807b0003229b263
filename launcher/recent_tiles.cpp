/*
 * Builds the contents of the start window's recent-files tiles from the current user's recent
 * lines. ZuletztInhaltErmitteln first records which module programs exist. It then filters the
 * lines into TZeile records and runs the same list through a timetable pass and two year-group
 * passes, which share the ten-tile cap in that order. Each tile's open-state mark comes from
 * ProjektStatus through ProjektGeoeffnetVon and OffenMarke. Year-group tiles take their background
 * from the course module's colour section.
 */
#include "launcher/recent_tiles.h"

#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/users/project_status.h"
#include "launcher/module_starts.h"

#include <QFileInfo>
#include <QStringList>

namespace StartKachel {

double Helligkeit(TColor aFarbe) {
    // The colour is split with red in the lowest byte, green in the next and blue in the third;
    // e.g. 0x0000FF is pure red with brightness 0.2126 * 255 ≈ 54.2, so it gets white text.
    const int r = aFarbe & 0xFF;
    const int g = (aFarbe >> 8) & 0xFF;
    const int b = (aFarbe >> 16) & 0xFF;
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

TColor SchriftfarbeFuerHintergrund(TColor aFarbe) {
    // Example: light green (144, 238, 144) gives 30.6 + 170.2 + 10.4 ≈ 211.2, which is not below
    // 128, so the text is black.
    return Helligkeit(aFarbe) < 128 ? clWhite : clBlack;
}

} // namespace StartKachel

int ProjektGeoeffnetVon(const QString& aModul, const QString& aDatei, QString& aBenutzer) {
    aBenutzer.clear();
    if (!ProjektStatus)
        return 3;
    QStringList benutzer;
    const int status = ProjektStatus->IsProjectOpen(aDatei, aModul, benutzer);
    // Only the first user the manager lists is kept for the tile's mark.
    if (!benutzer.isEmpty())
        aBenutzer = benutzer.constFirst();
    return status;
}

TOffenMarke OffenMarke(int aStatus, const QString& aBenutzer) {
    TOffenMarke marke;
    // Status 0 hides the mark. Status 1 turns it yellow with black text. Statuses 2 and 3 keep the
    // red and white defaults, and 3 also drops the user name.
    marke.Sichtbar = aStatus != 0;
    if (aStatus == 1) {
        marke.Farbe = clYellow;
        marke.Schrift = clBlack;
    }
    marke.Text = aStatus == 3 ? QString() : aBenutzer;
    return marke;
}

namespace {

const QString kTv = QStringLiteral("Tv");
const QString kWz = QStringLiteral("Wz");
const QString kOt = QStringLiteral("Ot");
const QString kSe = QStringLiteral("Se");

struct TZeile {
    QString modul;
    QString datei;
    QString zeit;
};

bool vorhanden(const QString& aOrdner, const QString& aDatei) {
    // isFile is false for a missing path and for a folder, so both are skipped.
    return QFileInfo(aOrdner + QLatin1Char('/') + aDatei).isFile();
}

TKachelInhalt kachel(const QString& aModul, const QString& aKennung, const TZeile& aZeile) {
    TKachelInhalt k;
    k.Modul = aModul;
    k.Kennung = aKennung;
    k.Datei = aZeile.datei;
    k.Zeit = aZeile.zeit;
    QString benutzer;
    const int status = ProjektGeoeffnetVon(aModul, aZeile.datei, benutzer);
    k.Offen = OffenMarke(status, benutzer);
    return k;
}

// A year group's colour as the course module stores it, with the labels readable on it.
void jahrgangFarbe(TKachelInhalt& aKachel, TColor aVorgabe) {
    // The year-group file name is the key in section JahrgangFarben of the global remember file,
    // with aVorgabe passed as the fallback.
    const TColor farbe = IniZahlLesen(DateiMerkenGlobal, QStringLiteral("JahrgangFarben"), aKachel.Datei, aVorgabe);
    aKachel.Hintergrund = farbe;
    // A colour equal to the module default keeps the standard blue file name and black time; any
    // other colour gets white or black labels according to its brightness.
    if (farbe == aVorgabe) {
        aKachel.DateiFarbe = clBlue;
        aKachel.ZeitFarbe = clBlack;
    } else {
        aKachel.DateiFarbe = aKachel.ZeitFarbe = StartKachel::SchriftfarbeFuerHintergrund(farbe);
    }
}

void stundenplanPass(const QList<TZeile>& aZeilen, TZuletztInhalt& aInhalt) {
    for (const TZeile& z : aZeilen) {
        // The existence check runs before the cap test, so a vanished file neither counts toward
        // the cap nor ends the pass.
        if (!vorhanden(PfadProjekte, z.datei))
            continue;
        // Once ten tiles exist, the pass stops, so a Wz line after the tenth tile is no longer
        // recorded.
        if (aInhalt.Kacheln.size() >= kZuletztKacheln)
            return;
        // Upper-school and course lines are left for jahrgangPass; every other module code, not
        // only Tv, becomes a timetable tile.
        if (z.modul == kOt || z.modul == kSe)
            continue;
        if (z.modul == kWz) {
            // One work file: a later line overwrites an earlier one, and takes no tile.
            aInhalt.WzDatei = z.datei;
            aInhalt.WzZeit = z.zeit;
            QString benutzer;
            // The work file's open state comes from its own query, which takes no file name; it is
            // 3 without a manager.
            const int status = ProjektStatus ? ProjektStatus->IstWzGeoeffnet(benutzer) : 3;
            aInhalt.WzOffen = OffenMarke(status, benutzer);
            continue;
        }
        TKachelInhalt k = kachel(kTv, kTv, z);
        // Timetable tiles are light green and keep the default blue and black labels.
        k.Hintergrund = RGBFarbe(144, 238, 144);
        aInhalt.Kacheln.append(k);
    }
}

// The year groups of one module, in the module's colours.
void jahrgangPass(const QList<TZeile>& aZeilen, const QString& aModul, const QString& aKennung, TColor aVorgabe,
                  TZuletztInhalt& aInhalt) {
    for (const TZeile& z : aZeilen) {
        // Lines of other modules, and files missing from the year-group folder, are skipped before
        // the cap is checked.
        if (z.modul != aModul || !vorhanden(PfadJahrgaenge, z.datei))
            continue;
        if (aInhalt.Kacheln.size() >= kZuletztKacheln)
            return;
        TKachelInhalt k = kachel(aModul, aKennung, z);
        jahrgangFarbe(k, aVorgabe);
        aInhalt.Kacheln.append(k);
    }
}

} // namespace

TZuletztInhalt ZuletztInhaltErmitteln(const QString& aBenutzer) {
    TZuletztInhalt inhalt;
    inhalt.StundenplanVorhanden = ModulExeVorhanden(Modulprogramm::Stundenplan, false);
    inhalt.VertretungsplanVorhanden = ModulExeVorhanden(Modulprogramm::Vertretungsplan, false);
    inhalt.OberstufeVorhanden = ModulExeVorhanden(Modulprogramm::Oberstufe, false);
    inhalt.KurseVorhanden = ModulExeVorhanden(Modulprogramm::Kurse, false);
    // Without a status manager, only the module flags are filled and no tiles are made.
    if (!ProjektStatus)
        return inhalt;

    QList<TZeile> zeilen;
    for (const QString& zeile : ProjektStatus->ListRecentLines(aBenutzer)) {
        // Lines are filtered again by their own user field, using exact, case-sensitive QString
        // equality.
        if (TProjectStatusManager::RecentExtractUser(zeile) != aBenutzer)
            continue;
        zeilen.append({TProjectStatusManager::RecentExtractModul(zeile),
                       TProjectStatusManager::RecentExtractFileName(zeile),
                       TProjectStatusManager::RecentExtractDate(zeile)});
    }
    // The passes run in this fixed order on the same list, so timetable tiles take places first
    // and course year groups get only what is left of the ten.
    if (inhalt.StundenplanVorhanden)
        stundenplanPass(zeilen, inhalt);
    // The upper school's tiles name it "Os"; its module code stays "Ot".
    if (inhalt.OberstufeVorhanden)
        jahrgangPass(zeilen, kOt, QStringLiteral("Os"), RGBFarbe(255, 228, 225), inhalt);
    if (inhalt.KurseVorhanden)
        jahrgangPass(zeilen, kSe, kSe, RGBFarbe(224, 255, 255), inhalt);
    return inhalt;
}
