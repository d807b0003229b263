#include "foundation/users/user_session.h"

#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/crypto/crypto_primitives.h"
#include "foundation/crypto/key_store.h"
#include "foundation/data/ordered_json.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/file_lock.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/standard_values.h"
#include "foundation/users/password_hash.h"
#include "foundation/users/security_log.h"
#include "foundation/users/users.h"

#include <QFile>
#include <QLocale>

TUserSession Benutzersitzung;
const QString kAnmeldetextSchluessel = QStringLiteral("Anmeldetext");

namespace {

constexpr qint64 kGueltigMinuten = 60;

void einzeiligSpeichern(const QString& aText, const QString& aDatei) {
    // UTF-8 keeps every name as it is; in ANSI a name with a letter outside
    // Windows-1252 would come back with "?" and no longer match its user.
    if (!DateiAtomarSchreiben(aText.toUtf8() + "\r\n", aDatei))
        throw Fehler(
            MitSchreibfehlerGrund(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(aDatei)));
}

QString ersteZeile(const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    // One line is all that is wanted; a huge file is not read whole.
    QByteArray bytes = datei.readLine(64 * 1024);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return TextDekodieren(bytes, KodierungErmitteln(bytes));
}

void fehlschlag(int ereignis, const QString& benutzer, const QString& aktion, const QString& meldung) {
    SicherheitsprotokollSchreiben(ereignis, true, benutzer, aktion, QStringLiteral("Benutzername: ") + benutzer);
    MessageDlg(meldung, MessageKind::Error, mbOK);
}

} // namespace

QString UserTokenHash(const QString& aName, const QString& aZeitstempel) {
    const QString text = aName + aZeitstempel + StandardwertLesen(kAnmeldetextSchluessel);
    const QByteArray mac = SchluesselspeicherHmac(text.toUtf8());
    if (mac.isEmpty())
        return {};
    return QString::fromLatin1(mac.toHex().toUpper());
}

void TUserSession::ErzeugeUserToken() {
    FTimeStamp = QLocale::c().toString(Clock::instance().now(), QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    FHash = UserTokenHash(FUserName, FTimeStamp);
    JsonWriter writer;
    writer.beginObject();
    writer.member("username", FUserName);
    writer.member("hash", FHash);
    writer.member("timestamp", FTimeStamp);
    writer.endObject();
    FUserToken = QString::fromUtf8(writer.text());
}

bool TUserSession::PruefeUserToken() {
    JsonValue token;
    try {
        token = JsonValue::parse(FUserToken.toUtf8());
    } catch (const Fehler&) {
        return false;
    }
    if (!token.isObject())
        return false;
    const JsonValue& name = token.value(u"username");
    const JsonValue& hash = token.value(u"hash");
    const JsonValue& zeit = token.value(u"timestamp");
    if (!name.isString() || !hash.isString() || !zeit.isString())
        return false;
    if (name.toString() != FUserName)
        return false;
    const QString erwartet = UserTokenHash(name.toString(), zeit.toString());
    if (erwartet.isEmpty() || !BytesGleich(erwartet.toLatin1(), hash.toString().toUtf8()))
        return false;
    // Local time without zone; a text that is no time stamp is refused, since the
    // programs never write one.
    const QDateTime zeitpunkt = QDateTime::fromString(zeit.toString(), Qt::ISODateWithMs);
    if (!zeitpunkt.isValid())
        return false;
    const qint64 abstandMs = qAbs(zeitpunkt.msecsTo(Clock::instance().now()));
    if (abstandMs / 60000 >= kGueltigMinuten)
        return false;
    FTimeStamp = zeit.toString();
    return true;
}

void LetztenBenutzerSpeichern(const QString& aText, const QString& aDatei) {
    einzeiligSpeichern(aText, aDatei);
}

void UserTokenSpeichern(const QString& aText, const QString& aDatei) {
    einzeiligSpeichern(aText, aDatei);
}

QString LetztenBenutzerLesen(const QString& aDatei) {
    return ersteZeile(aDatei);
}

QString UserTokenLesen(const QString& aDatei) {
    return ersteZeile(aDatei);
}

bool AnmeldungPruefen(const QString& aName, const QString& aPasswort) {
    const TBenutzer* benutzer = Benutzerverwaltung ? Benutzerverwaltung->BenutzerSuchen(aName) : nullptr;
    if (!benutzer) {
        fehlschlag(kEreignisAnmeldungAbgewiesen, aName, QStringLiteral("Anmeldung abgewiesen: Benutzer unbekannt"),
                   QStringLiteral("Benutzer nicht gefunden!"));
        return false;
    }
    if (benutzer->FInaktiv) {
        fehlschlag(kEreignisAnmeldungAbgewiesen, benutzer->FName,
                   QStringLiteral("Anmeldung abgewiesen: Benutzer inaktiv"), QStringLiteral("Benutzer ist inaktiv!"));
        return false;
    }
    // A user stored with an empty password (a users file of an earlier version) would
    // open to anyone who knows the name: the empty password is refused. An
    // administrator of that kind signs in with the installation's default user
    // password instead, as before any users file existed, so that the only one is
    // never locked out, and is told to set a password.
    const bool ohnePasswort = benutzer->OhnePasswort();
    if (!ohnePasswort && !aPasswort.isEmpty() && KeinPasswort(aPasswort)) {
        // Blanks typed are no password, whatever the stored hash says (an earlier
        // version stored hashes of blanks): refused before they are compared with it.
        fehlschlag(kEreignisAnmeldungAbgewiesen, benutzer->FName,
                   QStringLiteral("Anmeldung abgewiesen: kein Passwort eingegeben"),
                   QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte das Passwort eingeben."));
        return false;
    }
    if (ohnePasswort) {
        const QString standard = Standardbenutzerpasswort();
        if (!Benutzerverwaltung->IstAdmin(benutzer) || KeinPasswort(standard) || aPasswort != standard) {
            fehlschlag(kEreignisAnmeldungAbgewiesen, benutzer->FName,
                       QStringLiteral("Anmeldung abgewiesen: kein Passwort gesetzt"),
                       QStringLiteral("Für den Benutzer \"%1\" ist kein Passwort gesetzt. Ein Administrator muss "
                                      "in der Benutzerverwaltung eines vergeben.")
                           .arg(benutzer->FName));
            return false;
        }
    } else if (!benutzer->VerifyPassword(aPasswort)) {
        fehlschlag(kEreignisAnmeldungFalschesPasswort, benutzer->FName,
                   QStringLiteral("Anmeldung fehlgeschlagen: falsches Passwort"), QStringLiteral("Passwort falsch!"));
        return false;
    }
    if (benutzer->HatAltenPasswortHash()) {
        // The unsalted hash of earlier versions is replaced now that the password is
        // known; a users file that cannot be written keeps it and the sign-in stands.
        // A lock that cannot be taken needs somebody to mend it: the user is told.
        try {
            Benutzerverwaltung->PasswortHashErneuern(benutzer->FName, aPasswort);
        } catch (const SperreNichtMoeglich& f) {
            MessageDlg(f.text() + QStringLiteral("\n\rDie Anmeldung gilt; das Passwort wird bei einer späteren "
                                                 "Anmeldung neu gespeichert."),
                       MessageKind::Warning, mbOK);
        } catch (const Fehler&) {
        }
    }
    Benutzersitzung.FUserName = benutzer->FName;
    SicherheitsprotokollSchreiben(kEreignisAnmeldungErfolgreich, false, benutzer->FName,
                                  QStringLiteral("Anmeldung erfolgreich"),
                                  QStringLiteral("Benutzername: ") + benutzer->FName);
    if (ohnePasswort)
        MessageDlg(QStringLiteral("Für den Benutzer \"%1\" ist kein Passwort gesetzt. Bitte jetzt unter "
                                  "\"System\" / \"Benutzerverwaltung\" ein Passwort vergeben.")
                       .arg(benutzer->FName),
                   MessageKind::Warning, mbOK);
    return true;
}
