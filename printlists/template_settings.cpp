/*
 * Keeps each list's template choice in the year group's settings file under a key stem: stem +
 * "Alternativ" switches to the user's alternative template and stem + "AlternativDatei" names it.
 * Lists read these into the shared globals, write them back and resolve the template path either
 * with an error box or quietly. Both resolvers apply the same rule: the alternative in
 * PfadReportsSe when on, otherwise the standard template in PfadReportsSystemSe, with no fall-back
 * from one to the other.
 */
#include "printlists/template_settings.h"

#include "courseapp/core/year_group_globals.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"

#include <QDir>
#include <QFileInfo>

namespace drucklisten {

// Reset by every ListeEinstellungenLesen, so they hold only the list last read.
bool AlternativBenutzen = false;
QString AlternativDatei;
QString DesignerDatei;

namespace {

// Stem "Kursliste" gives "KurslisteAlternativ".
QString SchluesselAlternativ(const QString& aStamm) {
    return aStamm + QStringLiteral("Alternativ");
}

// Stem "Kursliste" gives "KurslisteAlternativDatei".
QString SchluesselDatei(const QString& aStamm) {
    return aStamm + QStringLiteral("AlternativDatei");
}

} // namespace

// Example: an empty stem with "SeFachwahlStatistik.fr3" gives "SeFachwahlStatistik";
// completeBaseName drops only the last suffix.
QString Schluesselstamm(const QString& aStamm, const QString& aVorlage) {
    return aStamm.isEmpty() ? QFileInfo(aVorlage).completeBaseName() : aStamm;
}

void ListeEinstellungenLesen(const QString& aStamm, const QString& aVorlage) {
    const QString stamm = Schluesselstamm(aStamm, aVorlage);
    // Reset before the check, so without a year group the list reads as off with no file.
    AlternativBenutzen = false;
    AlternativDatei.clear();
    if (!JahrgangIni)
        return;
    AlternativBenutzen = JahrgangIni->ReadBool(kAbschnittReportEinstellungen, SchluesselAlternativ(stamm), false);
    AlternativDatei = JahrgangIni->ReadString(kAbschnittReportEinstellungen, SchluesselDatei(stamm), {});
}

// aStamm is used as given here, without the fall-back to the template's name that the readers
// apply.
void ListeEinstellungenSchreiben(const QString& aStamm, bool aAlternativ, const QString& aDatei) {
    if (!JahrgangIni)
        return;
    JahrgangIni->WriteBool(kAbschnittReportEinstellungen, SchluesselAlternativ(aStamm), aAlternativ);
    JahrgangIni->WriteString(kAbschnittReportEinstellungen, SchluesselDatei(aStamm), aDatei);
}

// "x.fr3" passes; ".fr3", "sub/x.fr3" and "..x.fr3" fail.
bool AlternativNameGueltig(const QString& aName) {
    return aName.size() > 4 && aName.endsWith(QStringLiteral(".fr3")) && !aName.contains(QLatin1Char('/')) &&
           !aName.contains(QStringLiteral(".."));
}

QString DateiNichtGefundenText(const QString& aPfad) {
    return QStringLiteral("Datei ") + aPfad + QStringLiteral(" nicht gefunden");
}

bool ReportDateiErmitteln(bool aAlternativ, const QString& aAlternativDatei, const QString& aVorlage, QString& aPfad) {
    bool gueltig = true;
    if (aAlternativ) {
        // The path is built even for a refused name so that the message shows it.
        aPfad = PfadReportsSe + QLatin1Char('/') + aAlternativDatei;
        gueltig = AlternativNameGueltig(aAlternativDatei);
    } else {
        aPfad = PfadReportsSystemSe + QLatin1Char('/') + aVorlage;
    }
    // A refused name and a missing file get the same message.
    if (gueltig && QFileInfo(aPfad).isFile())
        return true;
    MessageDlg(DateiNichtGefundenText(aPfad), MessageKind::Error, mbOK);
    return false;
}

QString VorlagenDateiStill(const QString& aStamm, const QString& aVorlage) {
    const QString stamm = Schluesselstamm(aStamm, aVorlage);
    bool alternativ = false;
    QString datei;
    if (JahrgangIni) {
        alternativ = JahrgangIni->ReadBool(kAbschnittReportEinstellungen, SchluesselAlternativ(stamm), false);
        datei = JahrgangIni->ReadString(kAbschnittReportEinstellungen, SchluesselDatei(stamm), {});
    }
    // A refused alternative name yields empty rather than the standard template.
    if (alternativ && !AlternativNameGueltig(datei))
        return QString();
    const QString pfad =
        alternativ ? PfadReportsSe + QLatin1Char('/') + datei : PfadReportsSystemSe + QLatin1Char('/') + aVorlage;
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

bool LiegtImOrdner(const QString& aDatei, const QString& aOrdner) {
    // The same folder by device and inode, whatever name leads there.
    return GleicherOrdner(QFileInfo(aDatei).absolutePath(), aOrdner);
}

QString FalscherOrdnerText(const QString& aOrdner) {
    // The folder is followed by "/" in the text.
    return QStringLiteral("Die Formularvorlage muss sich im Verzeichnis ") + aOrdner + QStringLiteral("/ befinden.");
}

} // namespace drucklisten
