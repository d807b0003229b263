/*
 * Answers the launcher's permission questions from three sources: the signed-in name in
 * Benutzersitzung, the user list in Benutzerverwaltung and the role rights in Rollenverwaltung. It
 * also steps a role's right on a module through its cycle. The Pruefen and Nur variants turn a
 * refusal into an error box.
 */
#include "launcher/user_rights.h"

#include "foundation/core/confirmations.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"

namespace {

const QString kLesen = QStringLiteral("Lesen");
const QString kBearbeiten = QStringLiteral("Bearbeiten");

} // namespace

bool IstAdministrator() {
    // False when no user list is loaded.
    return Benutzerverwaltung && Benutzerverwaltung->IstAdmin(Benutzersitzung.FUserName);
}

bool InstallationAendernErlaubt() {
    return IstAdministrator();
}

QString InstallationNurAdministratorenText() {
    return QStringLiteral("Nur Administratoren können diese Einstellungen ändern.");
}

bool InstallationAendernPruefen() {
    if (InstallationAendernErlaubt())
        return true;
    FehlerMeldung(InstallationNurAdministratorenText());
    return false;
}

bool IstErsterBenutzerName(const QString& aName) {
    if (!Benutzerverwaltung)
        return false;
    const QList<TBenutzer*> alle = Benutzerverwaltung->AlleBenutzer();
    // An empty list has no first user, so nobody qualifies.
    return !alle.isEmpty() && alle.first()->FName == aName;
}

bool IstErsterBenutzer() {
    return IstErsterBenutzerName(Benutzersitzung.FUserName);
}

bool NurErsterBenutzer() {
    if (IstErsterBenutzer())
        return true;
    FehlerMeldung(QStringLiteral("Nur für Benutzer \"Admin\" erlaubt."));
    return false;
}

int BenutzerverwaltungRecht() {
    return ModulRecht(Benutzersitzung.FUserName, kModulBenutzerverwaltung);
}

QString BenutzerAnzeigeName(const TBenutzer& aBenutzer) {
    return aBenutzer.FInaktiv ? QLatin1Char('(') + aBenutzer.FName + QLatin1Char(')') : aBenutzer.FName;
}

void RolleRechtWeiterschalten(const QString& aRolle, const QString& aModul) {
    // Checked from the highest right down, so a role holding "Bearbeiten" becomes read-only even
    // when it also holds "Lesen".
    if (Rollenverwaltung->HatRecht(aRolle, aModul, kBearbeiten))
        Rollenverwaltung->ModulRechteSetzen(aRolle, aModul, {kLesen});
    else if (Rollenverwaltung->HatRecht(aRolle, aModul, kLesen)) {
        // Only the module's own entry is removed; a right found through another entry stays.
        if (Rollenverwaltung->Rolle(aRolle).contains(aModul))
            Rollenverwaltung->ModulRechteLoeschen(aRolle, aModul);
        // Without an entry of its own the module takes the right of its older or
        // wider module (the course module that of the upper school): an empty entry
        // stops that fall-back, so the role really has no right left.
        if (Rollenverwaltung->HatRecht(aRolle, aModul, kLesen))
            Rollenverwaltung->ModulRechteSetzen(aRolle, aModul, {});
    } else
        Rollenverwaltung->ModulRechteSetzen(aRolle, aModul, {kLesen, kBearbeiten});
}

QString RolleRechtText(const QString& aRolle, const QString& aModul) {
    // Edit is tested first, so a role with both rights shows "X".
    if (Rollenverwaltung->HatRecht(aRolle, aModul, kBearbeiten))
        return QStringLiteral("X");
    if (Rollenverwaltung->HatRecht(aRolle, aModul, kLesen))
        return QStringLiteral("(X)");
    return {};
}

QString BenutzerMitRolle(const QString& aRolle) {
    // When several users hold the role, the first in list order wins.
    for (const TBenutzer* benutzer : Benutzerverwaltung->AlleBenutzer()) {
        if (benutzer->FRollen.contains(aRolle))
            return benutzer->FName;
    }
    return {};
}
