/*
 * Builds and writes the spreadsheet export from the 1-based row table that lists fill while their
 * report is prepared. DruckExportZeileAnlegen sizes and empties a row, and DruckExportFeldSetzen
 * fills its cells in turn through a column counter the caller keeps. Both save paths first ask
 * DruckExportZeichenBestaetigt about letters the code page lacks, then write DruckExportCsvText
 * through DruckExportCsvSchreiben. DruckExportSpeichern remembers the chosen path in an ini file,
 * while DruckExportExcel writes to a given path and hands the file to the desktop.
 */
#include "printlists/print_export.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/file_rights.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/code_page_loss.h"
#include "printlists/report/exports.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace drucklisten {

namespace {

bool ZeileGueltig(int aZeile, const ArrDrExport& aTabelle) {
    // Besides the 1..10000 range, the row must already exist, so setting a cell never grows the
    // table.
    return aZeile >= 1 && aZeile <= kDrExportMaxZeilen && size_t(aZeile) < aTabelle.size();
}

void Fehlermeldung(const QString& aText) {
    MessageDlg(aText, MessageKind::Error, mbOK);
}

} // namespace

void DruckExportZeileAnlegen(int aZeile, int aSpalten, ArrDrExport& aTabelle) {
    if (aZeile < 1 || aZeile > kDrExportMaxZeilen)
        return;
    // A negative count is clamped to 0, which gives a row with no cells; 150 becomes 100.
    const int spalten = aSpalten == 0 ? 10 : std::clamp(aSpalten, 0, kDrExportMaxSpalten);
    if (aTabelle.size() <= size_t(aZeile))
        aTabelle.resize(size_t(aZeile) + 1);
    RecDrExport& zeile = aTabelle[size_t(aZeile)];
    zeile.exAnzSpalte = spalten;
    // The list is replaced by empty strings but never gets shorter: a row of 11 entries set up
    // again with 5 columns still holds 11, of which only 1..5 are written.
    zeile.exFeld = QStringList(qsizetype(std::max<int>(spalten + 1, int(zeile.exFeld.size()))));
}

void DruckExportFeldSetzen(int aZeile, int& aSpalte, const QString& aText, ArrDrExport& aTabelle) {
    if (!ZeileGueltig(aZeile, aTabelle) || aSpalte < 1 || aSpalte > kDrExportMaxSpalten)
        return;
    RecDrExport& zeile = aTabelle[size_t(aZeile)];
    // Cells beyond the row's own count are dropped without advancing, so every later text of that
    // row is dropped too.
    if (aSpalte > zeile.exAnzSpalte)
        return;
    zeile.exFeld[aSpalte] = aText;
    ++aSpalte;
}

QByteArray DruckExportCsvText(const ArrDrExport& aTabelle) {
    QString text;
    // Rows past 10000 are never exported, even when the table is longer.
    const size_t letzte = std::min(aTabelle.size(), size_t(kDrExportMaxZeilen) + 1);
    for (size_t r = 1; r < letzte; ++r) {
        const RecDrExport& zeile = aTabelle[r];
        for (int c = 1; c <= zeile.exAnzSpalte; ++c) {
            // value() yields an empty string for a cell the list does not hold.
            QString feld = zeile.exFeld.value(c);
            // A quote left single would end the field early for the spreadsheet program.
            feld.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            text += QLatin1Char('"') + feld + QStringLiteral("\";");
        }
        text += QStringLiteral("\r\n");
    }
    // The spreadsheet program reads the code page; the user was told what it has not.
    return Ansi::encode(text);
}

bool DruckExportZeichenBestaetigt(const ArrDrExport& aTabelle) {
    AnsiVerluste verluste;
    const size_t letzte = std::min(aTabelle.size(), size_t(kDrExportMaxZeilen) + 1);
    for (size_t r = 1; r < letzte; ++r) {
        const RecDrExport& zeile = aTabelle[r];
        QStringList zellen;
        for (int c = 1; c <= zeile.exAnzSpalte; ++c) {
            // Only non-empty cells are checked and named, so an empty row adds nothing to the
            // question.
            if (!zeile.exFeld.value(c).isEmpty())
                zellen << zeile.exFeld.value(c);
        }
        // The row number and its cells identify the row in the question to the user, e.g. "Zeile 3
        // (Meier, 5a)".
        const QString name = QStringLiteral("Zeile %1 (%2)").arg(r).arg(zellen.join(QStringLiteral(", ")));
        for (const QString& zelle : zellen)
            verluste.Pruefen(name, zelle);
    }
    return verluste.Bestaetigt();
}

void DruckExportCsvSchreiben(const ArrDrExport& aTabelle, const QString& aPfad) {
    report::ExportDateiSchreiben(DruckExportCsvText(aTabelle), aPfad);
}

bool DruckExportSpeichern(const QString& aVorgabe, const QString& aIniDatei, const QString& aSchluessel,
                          const ArrDrExport& aTabelle) {
    TIniFile ini(aIniDatei);
    const QFileInfo gemerkt(ini.ReadString(kAbschnittDruckExport, aSchluessel, aVorgabe));
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Export in Exceldatei");
    anfrage.folder = gemerkt.path();
    anfrage.fileName = gemerkt.fileName();
    anfrage.filters = {QStringLiteral("Textdateien (*.csv)")};
    anfrage.defaultSuffix = QStringLiteral("csv");
    const QString pfad = DialogFacility::instance().saveFile(anfrage);
    // A cancelled dialog returns before the question on letters, so that question is asked only
    // once a path is chosen.
    if (pfad.isEmpty() || !DruckExportZeichenBestaetigt(aTabelle))
        return false;
    try {
        DruckExportCsvSchreiben(aTabelle, pfad);
        // This sits inside the try after the write, so a failed write leaves the remembered path
        // unchanged.
        ini.WriteString(kAbschnittDruckExport, aSchluessel, pfad);
    } catch (const Fehler& f) {
        Fehlermeldung(f.text());
        return false;
    }
    MessageDlg(QStringLiteral("Datei erfolgreich gespeichert."), MessageKind::Information, mbOK);
    return true;
}

bool DruckExportExcel(const QString& aPfad, const ArrDrExport& aTabelle) {
    if (!DruckExportZeichenBestaetigt(aTabelle))
        return false;
    const QString ordner = QFileInfo(aPfad).path();
    // An existing folder is used as it is; a folder that cannot be created stops the export before
    // anything is written.
    if (!QFileInfo(ordner).isDir() && !OrdnerAnlegen(ordner)) {
        Fehlermeldung(QStringLiteral("Verzeichnis ") + ordner + QStringLiteral(" kann nicht erstellt werden."));
        return false;
    }
    try {
        DruckExportCsvSchreiben(aTabelle, aPfad);
    } catch (const Fehler& f) {
        Fehlermeldung(f.text());
        return false;
    }
    // Pending events are processed before the desktop program is started.
    QCoreApplication::processEvents();
    if (!Shell::instance().open(aPfad)) {
        Fehlermeldung(QStringLiteral("Excel kann nicht gefunden werden."));
        return false;
    }
    return true;
}

} // namespace drucklisten
