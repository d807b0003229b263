/*
 * Sends a report by mail. The export is written as files in the local Mail folder, under a
 * cleaned-up report name, and those files go to xdg-email as attachments without waiting for it to
 * finish. The exit code arrives later in a callback, which turns it into a message saying where
 * the files lie. The caller's failure handler gets that message only when there is one.
 * EMailOrdner throws when the local path is unknown, so nothing is written then.
 */
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/file_rights.h"
#include "foundation/files/paths.h"
#include "printlists/report/exports.h"

namespace report {

QString BerichtDateiname(const QString& aName) {
    QString name;
    for (const QChar c : aName.trimmed()) {
        const bool erlaubt = c.isLetterOrNumber() || QStringLiteral(" -_.,()").contains(c);
        name += erlaubt ? c : QLatin1Char('_');
    }
    // Cut to 100 characters before the final trim, and leading dots are stripped so the name is
    // not hidden; for example "  .a/b " becomes "a_b".
    name = name.left(100).trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // A name with nothing left, such as "...", falls back to "Bericht".
    return name.isEmpty() ? QStringLiteral("Bericht") : name;
}

QString EMailOrdner() {
    if (PfadLokal.isEmpty())
        throw Fehler(QStringLiteral("Der Ordner für E-Mail-Anhänge ist nicht bekannt."));
    return PfadLokal + QStringLiteral("/Mail");
}

QString EMailFehlerText(int aExitCode, const QStringList& aDateien) {
    // A clean exit, or no files to point to, gives an empty text, which the callback treats as
    // success.
    if (aExitCode == 0 || aDateien.isEmpty())
        return {};
    const QString datei = aDateien.first();
    if (aExitCode == Shell::NotStarted)
        return QStringLiteral("Es wurde kein E-Mail-Programm gefunden (xdg-email). Der Bericht wurde als \"%1\" "
                              "gespeichert und kann von Hand angehängt werden.")
            .arg(datei);
    // xdg-email ends with 3 when no mail program is set up for the desktop.
    QString grund = QStringLiteral("Das E-Mail-Programm meldet den Fehler %1.").arg(aExitCode);
    if (aExitCode == 3)
        grund = QStringLiteral("Auf diesem Rechner ist kein E-Mail-Programm eingerichtet.");
    else if (aExitCode < 0)
        grund = QStringLiteral("Das E-Mail-Programm wurde unerwartet beendet.");
    // With three files the text names the first and adds "2 weitere Dateien".
    const QString ort = aDateien.size() == 1
                            ? QStringLiteral("Der Bericht liegt als \"%1\" bereit").arg(datei)
                            : QStringLiteral("Der Bericht liegt als \"%1\" und %2 weitere Dateien daneben bereit")
                                  .arg(datei)
                                  .arg(aDateien.size() - 1);
    return QStringLiteral("Die E-Mail wurde nicht an das E-Mail-Programm übergeben. %1 %2 und kann von Hand "
                          "angehängt werden.")
        .arg(grund, ort);
}

QStringList PerEMailSenden(ExportArt aArt, const PreparedReport& aBericht, const QString& aName,
                           EMailMisserfolg aMisserfolg, const ProgressFn& aFortschritt) {
    const QString ordner = EMailOrdner();
    if (!OrdnerPfadAnlegen(ordner))
        throw Fehler(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ordner));
    const QString datei =
        ordner + QLatin1Char('/') + BerichtDateiname(aName) + QLatin1Char('.') + ExportFormatVon(aArt).endung;
    Exportieren(aArt, aBericht, datei, aFortschritt);
    const QStringList dateien = ExportDateien(aArt, datei, aBericht.pageCount());
    QStringList argumente;
    // Each exported file is attached behind its own --attach option.
    for (const QString& d : dateien)
        argumente << QStringLiteral("--attach") << d;
    // The mail program may take its time or stay open; its answer comes later.
    Shell::instance().startObserved(QStringLiteral("xdg-email"), argumente,
                                    [dateien, aMisserfolg = std::move(aMisserfolg)](int aExitCode) {
                                        // The file list is captured by value because this runs
                                        // after PerEMailSenden has returned.
                                        const QString meldung = EMailFehlerText(aExitCode, dateien);
                                        if (!meldung.isEmpty() && aMisserfolg)
                                            aMisserfolg(meldung);
                                    });
    // Returned at once, before the mail program's exit code is known.
    return dateien;
}

} // namespace report
