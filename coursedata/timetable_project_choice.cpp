/*
 * Asks the dialog facility for a project file, then reads it with ProjektdateiLesen, sharing one
 * password string and one cancel flag across the two attempts.
 */
#include "coursedata/timetable_project_choice.h"

#include "foundation/core/dialogs.h"
#include "foundation/data/timetable_project.h"
#include "foundation/files/paths.h"

bool TvProjektEinlesen(QString& aDatei, QHash<QString, QByteArray>& aMitglieder) {
    aMitglieder.clear();
    FileDialogRequest anfrage;
    anfrage.folder = PfadProjekte;
    anfrage.filters = {QStringLiteral("Projektdatei Stundenplan (*.tx7)")};
    anfrage.defaultSuffix = QStringLiteral("tx7");
    const QString datei = DialogFacility::instance().openFile(anfrage);
    if (datei.isEmpty())
        return false;
    // Set before reading, so aDatei still names the chosen file after a failed read.
    aDatei = datei;

    QString passwort = StandardDateipasswortLesen();
    bool abgebrochen = false;
    if (ProjektdateiLesen(aDatei, false, passwort, abgebrochen, aMitglieder))
        return true;
    passwort.clear();
    if (ProjektdateiLesen(aDatei, false, passwort, abgebrochen, aMitglieder))
        return true;
    // abgebrochen holds what the second attempt left in it.
    if (!abgebrochen)
        MessageDlg(QStringLiteral("Passwort falsch!"), MessageKind::Error, mbOK);
    return false;
}
