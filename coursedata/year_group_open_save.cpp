#include "coursedata/year_group_open_save.h"

#include "coursedata/auto_backups.h"
#include "coursedata/wide_key_renames.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/file_container.h"
#include "foundation/users/project_status.h"
#include "foundation/users/user_session.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

PasswortAendernFunktion PasswortAendernHook;
AlteDateienFunktion AlteDateienUebernehmenHook;

void DateienZusammenstellen(const TJahrgangKontext& aKontext, tArrayDateien& aDat) {
    aDat = tArrayDateien();
    aDat.Faecher = FaecherDatei;
    aDat.Kurse = KurseDatei;
    aDat.Lehrer = LehrerDatei;
    aDat.Klassen = KlassenDatei;
    aDat.Schienen = SchienenDatei;
    aDat.Schueler = SchuelerDatei;
    aDat.PpFpa = PpFpaDatei;
    aDat.PpAufsichten = PpAufsichtenDatei;
    aDat.Pruefungen = PruefungenDatei;
    aDat.JahrgangIni = aKontext.JahrgangIni;
    aDat.AuswahlIni = aKontext.AuswahlIni;
}

bool DatenbankSpeichern(const TJahrgangKontext& aKontext, const QString& aDatei, const QString& aPasswort,
                        const QByteArray& aSchluessel, bool aAuto) {
    const TJahrgangSpeicherSperre sperre;
    tArrayDateien dat;
    DateienZusammenstellen(aKontext, dat);
    TClassDatenbank db(dat);
    db.MitNotizen = true;
    db.Notizen = aKontext.JahrgangNotizen ? *aKontext.JahrgangNotizen : QString();
    return db.ZipSicherungskopieSe(aDatei, aPasswort, aSchluessel, aAuto);
}

QString KanonischerPfad(const QString& aDatei) {
    const QFileInfo info(aDatei);
    if (info.exists())
        return info.canonicalFilePath();
    // A file not yet written: its folder resolved, the name as given.
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!ordner.isEmpty())
        return ordner + QLatin1Char('/') + info.fileName();
    return QDir::cleanPath(info.absoluteFilePath());
}

bool GleicheDatei(const QString& aEine, const QString& aAndere) {
    return QString::compare(KanonischerPfad(aEine), KanonischerPfad(aAndere), Qt::CaseInsensitive) == 0;
}

bool IstEchtdatenDatei(const TJahrgangKontext& aKontext, const QString& aDatei) {
    const QString echt = aKontext.EchtdatenDatei ? *aKontext.EchtdatenDatei : QString();
    return !echt.isEmpty() && GleicheDatei(aDatei, echt);
}

bool IstSicherungDerEchtdaten(const TJahrgangKontext& aKontext, const QString& aDatei) {
    const QString echt = aKontext.EchtdatenDatei ? *aKontext.EchtdatenDatei : QString();
    if (echt.isEmpty())
        return false;
    static const QRegularExpression rotierend(QStringLiteral("^[ZR][0-9]+$"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tagOderMonat(QStringLiteral("^_[TM][0-9][0-9]$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QString name = QFileInfo(aDatei).completeBaseName();
    const QString basis = QFileInfo(echt).completeBaseName();
    return IstEchtdatenDatei(aKontext, aDatei) || rotierend.match(name).hasMatch() ||
           (name.startsWith(basis, Qt::CaseInsensitive) && tagOderMonat.match(name.mid(basis.size())).hasMatch());
}

namespace {

const QString kAndererName = QStringLiteral("Bitte einen anderen Dateinamen wählen.");

// Who else has aDatei open, as the access file of the data folder says. It keeps
// names without folder: where aDatei bears the open file's name in another folder,
// the readers of the open file cannot be told from its own, so only editors count.
QStringList AndereMitDatei(const TJahrgangKontext& aKontext, const QString& aDatei) {
    if (!ProjektStatus || !QFileInfo::exists(aDatei))
        return {};
    const QString offen = aKontext.AktJahrgangDatei ? *aKontext.AktJahrgangDatei : QString();
    const QString name = QFileInfo(aDatei).fileName();
    const bool gleicherName = !offen.isEmpty() && QFileInfo(offen).fileName() == name;
    QStringList andere;
    for (const auto& [benutzer, recht] : ProjektStatus->ProjectAccess(name, QStringLiteral("Se"))) {
        if (benutzer == Benutzersitzung.FUserName || andere.contains(benutzer))
            continue;
        if (!gleicherName || recht == QLatin1String("Bearbeiten"))
            andere.append(benutzer);
    }
    return andere;
}

} // namespace

bool JahrgangszielPruefen(const TJahrgangKontext& aKontext, const QString& aDatei) {
    const QString umbruch = QStringLiteral("\r\n");
    if (IstSicherungDerEchtdaten(aKontext, aDatei)) {
        MessageDlg(QStringLiteral("Die Daten wurden anonymisiert.\r\n") +
                       (IstEchtdatenDatei(aKontext, aDatei) ? QStringLiteral("Die Datei mit den echten Daten")
                                                            : QStringLiteral("Die Sicherung der echten Daten")) +
                       umbruch + aDatei + umbruch + QStringLiteral("wird nicht überschrieben. ") + kAndererName,
                   MessageKind::Error, mbOK);
        return false;
    }
    const QString offen = aKontext.AktJahrgangDatei ? *aKontext.AktJahrgangDatei : QString();
    const bool istOffen = !offen.isEmpty() && GleicheDatei(aDatei, offen);
    if (istOffen && aKontext.JahrgangRecht && *aKontext.JahrgangRecht == 1) {
        MessageDlg(QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet.\r\nDie Jahrgangsdatei") + umbruch + aDatei +
                       umbruch + QStringLiteral("wird nicht überschrieben. ") + kAndererName,
                   MessageKind::Error, mbOK);
        return false;
    }
    if (!istOffen) {
        const QStringList andere = AndereMitDatei(aKontext, aDatei);
        if (!andere.isEmpty()) {
            MessageDlg(QStringLiteral("Die Jahrgangsdatei") + umbruch + aDatei + umbruch +
                           QStringLiteral("ist gegenwärtig geöffnet von: ") + andere.join(QStringLiteral(", ")) +
                           umbruch + QStringLiteral("Sie wird nicht überschrieben. ") + kAndererName,
                       MessageKind::Error, mbOK);
            return false;
        }
    }
    return true;
}

bool JahrgangsdateiSchreiben(const TJahrgangKontext& aKontext, const QString& aDatei, const QString& aPasswort) {
    if (!JahrgangszielPruefen(aKontext, aDatei))
        return false;
    return DatenbankSpeichern(aKontext, aDatei, aPasswort, QByteArray(), false);
}

bool JahrgangWiederherstellen(const TJahrgangKontext& aKontext, const QString& aDatei, QString& aPasswort, bool aAuto) {
    // A restore replaces the open year group whole or leaves it as it was; its own messages name what it could not
    // read.
    return JahrgangGanzAendern([&] {
        // Boxes of the prompts run the event loop; no automatic backup may start then.
        const TJahrgangSpeicherSperre sperre;
        tArrayDateien dat;
        DateienZusammenstellen(aKontext, dat);
        TClassDatenbank db(dat);
        db.MitNotizen = true;

        if (!QFileInfo(aDatei).isFile()) {
            MessageDlg(QStringLiteral("Die Datei ") + aDatei + QStringLiteral(" wurde nicht gefunden."),
                       MessageKind::Error, mbOK);
            return false;
        }
        bool ok = false;
        try {
            if (ContainerArtErmitteln(aDatei) == kSchluesselContainer) {
                QByteArray schluessel;
                BytesWischer wischer(schluessel);
                AutosicherungSchluessel(false, schluessel);
                ok = db.ZipWiederherstellenSeSchluessel(aDatei, schluessel);
                if (!ok)
                    MessageDlg(
                        QStringLiteral("Diese automatische Sicherung wurde an einem anderen Arbeitsplatz oder unter "
                                       "einem anderen Windows-Benutzer angelegt und kann hier nicht geöffnet "
                                       "werden.\r\nBitte wenden Sie sich an Taveno."),
                        MessageKind::Error, mbOK);
                else if (!aAuto)
                    aPasswort.clear();
            } else {
                QString pw;
                if (aAuto)
                    AutosicherungPasswort(pw);
                else
                    pw = aPasswort;
                bool abgebrochen = false;
                ok = db.ZipWiederherstellenSe(aDatei, pw, false, abgebrochen);
                if (aKontext.Abgebrochen)
                    *aKontext.Abgebrochen = abgebrochen;
                if (ok && !aAuto)
                    aPasswort = pw;
            }
        } catch (const Fehler& f) {
            MessageDlg(QStringLiteral("Die Datei ") + aDatei + QStringLiteral(" kann nicht geöffnet werden.\r\n") +
                           f.text(),
                       MessageKind::Error, mbOK);
            ok = false;
        }
        if (ok) {
            // What a save writes then differs from the file: the year group counts as changed.
            const QString umbenannt =
                UeberbreiteSchluesselMeldung(UeberbreiteSchluesselUmbenennen(aKontext.JahrgangIni));
            if (aKontext.JahrgangNotizen)
                *aKontext.JahrgangNotizen = db.Notizen;
            if (aKontext.EchtdatenDatei)
                aKontext.EchtdatenDatei->clear();
            if (aKontext.Angepasst)
                *aKontext.Angepasst = db.Angepasst || !umbenannt.isEmpty();
            if (!umbenannt.isEmpty())
                MessageDlg(umbenannt, MessageKind::Information, mbOK);
        }
        return ok;
    });
}

bool JahrgangPasswortAbfragen(const TJahrgangKontext& aKontext, bool aNeu) {
    if (!aKontext.JahrgangPasswort)
        return false;
    if (!aKontext.JahrgangPasswort->isEmpty() && !aNeu)
        return true;
    QString passwort;
    if (!PasswortAendernHook || !PasswortAendernHook(QString(), passwort, true, 8, 20, 1) || passwort.isEmpty())
        return false;
    *aKontext.JahrgangPasswort = passwort;
    return true;
}

QString AlteDateienUebernehmen(const TJahrgangKontext& aKontext) {
    if (!AlteDateienUebernehmenHook)
        throw Fehler(
            QStringLiteral("Ältere Jahrgangsdateien können in dieser Programmversion nicht übernommen werden."));
    // The older tables replace the open ones whole or not at all, the settings with them;
    // the note names the keys renamed on the way.
    const auto uebernehmen = [&] {
        QStringList hinweise = {AlteDateienUebernehmenHook(aKontext),
                                UeberbreiteSchluesselMeldung(UeberbreiteSchluesselUmbenennen(aKontext.JahrgangIni))};
        hinweise.removeAll(QString());
        return hinweise.join(QStringLiteral("\r\n\r\n"));
    };
    if (!aKontext.JahrgangIni)
        return JahrgangGanzAendern(uebernehmen);
    return JahrgangGanzAendern(uebernehmen, *aKontext.JahrgangIni);
}
