/*
 * Writes the signed-in user's name and a freshly generated user token to their files after
 * sign-in. Fehler exceptions are caught in both functions, so neither write stops the sign-in.
 */
#include "launcher/sign_in_files.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/users/user_session.h"
#include "launcher/launcher_state.h"

void LetztenBenutzerSchreiben() {
    try {
        LetztenBenutzerSpeichern(Benutzersitzung.FUserName, DateiLastUser);
    } catch (const Fehler&) {
        MessageDlg(QStringLiteral("Datei ") + DateiLastUser + QStringLiteral(" kann nicht geschrieben werden") +
                       QStringLiteral("\r\n") + QStringLiteral(" Bitte Netzeinstellungen anpassen."),
                   MessageKind::Error, mbOK);
    }
}

void UserTokenSchreiben() {
    // The token is generated before the write is attempted, so the session holds the new token
    // even when saving it fails.
    Benutzersitzung.ErzeugeUserToken();
    try {
        UserTokenSpeichern(Benutzersitzung.FUserToken, DateiUserToken);
    } catch (const Fehler&) {
    }
}
