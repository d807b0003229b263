/*
 * Maps the three import target kinds to the in-memory table of their file object and builds the
 * staging table that the text import fills first. ImportZiel is the single switch, and both
 * ImportZielFeldnamen and ImportTabelleErzeugen go through it. An unknown kind or an unloaded file
 * object therefore throws Fehler from either one.
 */
#include "imports/import_targets.h"

#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"

namespace {

// With aWas "Lehrer in Lehrerdatei" and aMax 200, this gives "Zu viele Lehrer in Lehrerdatei (max.
// 200).".
QString ZuViele(const QString& aWas, int aMax) {
    return QStringLiteral("Zu viele %1 (max. %2).").arg(aWas).arg(aMax);
}

} // namespace

TImportZiel ImportZiel(int aArt) {
    switch (aArt) {
    case ImportZielKlassen:
        // A null file object falls through to the throw. A known kind whose file is not loaded
        // therefore gets the same error as an unknown kind.
        if (KlassenDatei)
            return {&KlassenDatei->Data.Table, MaxKlassen,
                    ZuViele(QStringLiteral("Klassen in Klassendatei"), MaxKlassen)};
        break;
    case ImportZielLehrer:
        if (LehrerDatei)
            return {&LehrerDatei->Data.Table, MaxLehrer, ZuViele(QStringLiteral("Lehrer in Lehrerdatei"), MaxLehrer)};
        break;
    case ImportZielSchueler:
        if (SchuelerDatei)
            return {&SchuelerDatei->Data.Table, MaxSchueler,
                    ZuViele(QStringLiteral("Schüler in Schülerdatei"), MaxSchueler)};
        break;
    default:
        break;
    }
    throw Fehler(QStringLiteral("Für diese Zieldatei gibt es keinen Textimport."));
}

QStringList ImportZielFeldnamen(int aArt) {
    return ImportZiel(aArt).Tabelle->columnNames();
}

MemTable ImportTabelleErzeugen(int aArt) {
    const MemTable& ziel = *ImportZiel(aArt).Tabelle;
    MemTable tabelle(QStringLiteral("Import"));
    // Texts as the file holds them, so that the writing can name what the target cuts;
    // a birth date judged as its field takes it. Other values judged as the target's
    // field judges them.
    for (const MemColumn& c : ziel.columns()) {
        if (isTextKind(c.kind)) {
            const int i = tabelle.addColumn(c.name, FieldKind::WideString, 0, c.required);
            // The fresh column's default limits are kept, and only the Geburtsdatum entry is
            // replaced from the target. No other limit of the target's text field is copied.
            TFeldGrenzen grenzen = tabelle.column(i).limits;
            grenzen.Geburtsdatum = c.limits.Geburtsdatum;
            tabelle.setColumnLimits(i, grenzen);
        } else {
            tabelle.setColumnLimits(tabelle.addColumn(c.name, c.kind, c.size, c.required), c.limits);
        }
    }
    return tabelle;
}

void KapazitaetErreichtMelden(const QString& aZuVieleText, int aAusgelassen) {
    // The skipped count follows the capacity text on a new line, for example "…(max. 500).\n\r12
    // Datensätze wurden nicht eingelesen.", with only an OK button.
    DialogFacility::instance().message(
        MessageKind::Warning,
        aZuVieleText + QStringLiteral("\n\r%1 Datensätze wurden nicht eingelesen.").arg(aAusgelassen), mbOK);
}
