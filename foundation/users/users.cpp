/*
 * Keeps the program's users in memory and moves them to and from the users JSON file, a root
 * object holding a "Benutzer" array. LadenAusJSON reads the file into a fresh list, keeps the
 * bytes read in FGelesen and takes a snapshot of every user with StandNehmen. Saves pass FGelesen
 * on, so that RechtedateiSpeichern and RechtedateiSchreiben compare it with the file. After a
 * save, Protokollieren compares the users with the snapshot, writes one security log entry per
 * created, deleted or changed user, and takes a new snapshot. Plain passwords from older files are
 * held in FKlartext and hashed when the root is built; the snapshot moves along with them, so no
 * password change is logged. Users are matched by name with ASCII letters folded to lower case.
 */
#include "foundation/users/users.h"

#include "foundation/core/error.h"
#include "foundation/files/standard_values.h"
#include "foundation/text/german_format.h"
#include "foundation/users/password_hash.h"
#include "foundation/users/rights_files.h"
#include "foundation/users/security_log.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

// The process-wide users; null until something assigns it, which is why AnmeldungPruefen tests it
// before use.
TBenutzerVerwaltung* Benutzerverwaltung = nullptr;
const QString kBenutzerpasswortSchluessel = QStringLiteral("Benutzerpasswort");

namespace {

// Roles as one text in a fixed order, so that Protokollieren compares role sets and not their
// order: {"Gast", "Administrator"} and {"Administrator", "Gast"} give the same text. The stable
// sort keeps names that compare equal in their stored order.
QString rollenSortiert(const QStringList& rollen) {
    QStringList sortiert = rollen;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const QString& a, const QString& b) { return GermanFormat::compareNames(a, b) < 0; });
    return sortiert.join(QStringLiteral(", "));
}

// The users file's text as read; a text that is no UTF-8 JSON is refused naming the file.
JsonValue dateiParsen(const QString& datei, const QByteArray& text) {
    try {
        return RechtedateiParsen(text);
    } catch (const Fehler& f) {
        throw Fehler(RechtedateiFehlerText(datei, f.text()));
    }
}

// A member that must be a text when it is there at all; null when it is missing.
const JsonValue* textMitglied(const JsonValue& objekt, QStringView mitglied, const QString& benutzer) {
    const int i = objekt.indexOf(mitglied);
    if (i < 0)
        return nullptr;
    // A member present with another type is refused with the user's name, rather than treated as
    // missing.
    if (!objekt.valueAt(i).isString())
        throw Fehler(
            QStringLiteral("Der Benutzer \"%1\" hat als \"%2\" keinen Text.").arg(benutzer, mitglied.toString()));
    return &objekt.valueAt(i);
}

} // namespace

QString Standardbenutzerpasswort() {
    return StandardwertLesen(kBenutzerpasswortSchluessel);
}

// Only ASCII A to Z are lowered, by adding 32 (for example 'M' 77 becomes 'm' 109); every other
// character stays as it is. So "ADMIN" and "admin" fold alike, but "Ä" and "ä" do not. Lookups,
// snapshot keys and IstAdmin all use this folding.
QString BenutzernameFalten(const QString& aName) {
    QString text = aName;
    for (QChar& c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return text;
}

// ---- TBenutzer ---------------------------------------------------------------

TBenutzer::TBenutzer(const QString& aName, bool aInaktiv, const QStringList& aRollen, const QString& aPasswort,
                     const QString& aBeschreibung)
    : FName(aName), FBeschreibung(aBeschreibung),
      FPasswortHash(aPasswort.isEmpty() ? QString() : HashPasswort(aPasswort)), FRollen(aRollen), FInaktiv(aInaktiv) {}

// Reads one user element. aAlt reports a "Passwort" member, which makes the caller write the file
// again. Name and Beschreibung must be texts, "Inaktiv" defaults to false, and role entries that
// are not texts are dropped.
std::unique_ptr<TBenutzer> TBenutzer::CreateFromJSON(const JsonValue& aObjekt, bool& aAlt) {
    aAlt = false;
    if (!aObjekt.isObject())
        throw Fehler(QStringLiteral("Die Benutzerdatei enthält einen Eintrag, der kein Objekt ist."));
    const JsonValue& name = aObjekt.value(u"Name");
    if (!name.isString())
        throw Fehler(QStringLiteral("Ein Eintrag der Benutzerdatei hat keinen \"Name\"."));
    const JsonValue& beschreibung = aObjekt.value(u"Beschreibung");
    if (!beschreibung.isString())
        throw Fehler(QStringLiteral("Der Benutzer \"%1\" hat keine \"Beschreibung\".").arg(name.toString()));

    std::unique_ptr<TBenutzer> benutzer(new TBenutzer);
    benutzer->FName = name.toString();
    benutzer->FBeschreibung = beschreibung.toString();
    const JsonValue* passwort = textMitglied(aObjekt, u"Passwort", benutzer->FName);
    const JsonValue* hash = textMitglied(aObjekt, u"PasswortHash", benutzer->FName);
    aAlt = passwort != nullptr;
    // When both members are there, the hash wins and the plain text is dropped, though aAlt still
    // asks for a rewrite; only a lone "Passwort" is kept as FKlartext.
    if (hash)
        benutzer->FPasswortHash = hash->toString();
    else if (passwort)
        benutzer->FKlartext = passwort->toString();
    benutzer->FInaktiv = aObjekt.value(u"Inaktiv").toBool(false);
    for (const JsonValue& rolle : aObjekt.value(u"Rollen").items()) {
        if (rolle.isString())
            benutzer->FRollen.append(rolle.toString());
    }
    return benutzer;
}

// Always writes "PasswortHash" and never "Passwort": a plain text still held is hashed here, so a
// save never puts a password in the file. The members keep a fixed order, which matters when
// Geaendert compares the text with the bytes read.
JsonValue TBenutzer::ToJSON() const {
    JsonValue objekt = JsonValue::object();
    objekt.appendMember(QStringLiteral("Name"), FName);
    objekt.appendMember(QStringLiteral("Beschreibung"), FBeschreibung);
    objekt.appendMember(QStringLiteral("PasswortHash"), HatKlartext() ? KlartextHash() : FPasswortHash);
    objekt.appendMember(QStringLiteral("Inaktiv"), FInaktiv);
    JsonValue rollen = JsonValue::array();
    for (const QString& rolle : FRollen)
        rollen.append(rolle);
    objekt.appendMember(QStringLiteral("Rollen"), rollen);
    return objekt;
}

QString TBenutzer::HashPasswort(const QString& aPasswort) {
    return PasswortHashErzeugen(aPasswort);
}

// A plain text from an older file is compared as text; otherwise the stored hash decides.
bool TBenutzer::VerifyPassword(const QString& Passwort) const {
    if (HatKlartext())
        return PasswortKlartextPruefen(*FKlartext, Passwort);
    return PasswortHashPruefen(FPasswortHash, Passwort);
}

// A plain text of blanks only counts as no password and is hashed as the empty text, in line with
// OhnePasswort.
QString TBenutzer::KlartextHash() const {
    return HashPasswort(KeinPasswort(*FKlartext) ? QString() : *FKlartext);
}

// Moves the plain text into FPasswortHash and drops it; on a user without one it leaves the hash
// untouched.
void TBenutzer::KlartextHashen() {
    if (HatKlartext())
        FPasswortHash = KlartextHash();
    FKlartext.reset();
}

bool TBenutzer::HatAltenPasswortHash() const {
    return IstAlterPasswortHash(FPasswortHash);
}

// True when the empty password would be accepted: a plain text of blanks, or a hash that verifies
// the empty text.
bool TBenutzer::OhnePasswort() const {
    if (HatKlartext())
        return KeinPasswort(*FKlartext);
    return PasswortHashPruefen(FPasswortHash, QString());
}

// Exact, case-sensitive match: unlike user names, "Gast" and "gast" are different roles here.
void TBenutzer::AddRolle(const QString& Rolle) {
    if (!FRollen.contains(Rolle))
        FRollen.append(Rolle);
}

// Removes the first occurrence only.
void TBenutzer::RemoveRolle(const QString& Rolle) {
    FRollen.removeOne(Rolle);
}

// Only the first occurrence is renamed.
void TBenutzer::RenameRolle(const QString& RolleVon, const QString& RolleNach) {
    const qsizetype i = FRollen.indexOf(RolleVon);
    if (i >= 0)
        FRollen[i] = RolleNach;
}

// ---- TBenutzerVerwaltung -------------------------------------------------------

TBenutzerVerwaltung::TBenutzerVerwaltung(const QString& Datei) : FDatei(Datei) {}

TBenutzerVerwaltung::~TBenutzerVerwaltung() = default;

// With no file, the two default users stand and FGelesen is empty, so Geaendert reports a change
// and the next save writes them. A file that cannot be parsed, or one with a broken element,
// throws before any member changes.
void TBenutzerVerwaltung::LadenAusJSON(bool& aNeuSchreiben) {
    aNeuSchreiben = false;
    const std::optional<QByteArray> text = RechtedateiLesen(FDatei);
    if (!text) {
        FBenutzerListe.clear();
        FGelesen.reset();
        FKlartexte = false;
        Initialisieren();
        return;
    }
    const JsonValue wurzel = dateiParsen(FDatei, *text);
    // Read into a fresh list: a broken element leaves the users as they were.
    std::vector<std::unique_ptr<TBenutzer>> neu;
    bool neuSchreiben = false;
    try {
        const JsonValue& liste = wurzel.value(u"Benutzer");
        if (!liste.isArray())
            throw Fehler(QStringLiteral("Die Benutzerdatei enthält keine \"Benutzer\"-Liste."));
        for (const JsonValue& element : liste.items()) {
            bool alt = false;
            neu.push_back(TBenutzer::CreateFromJSON(element, alt));
            // A single user with a plain password makes the whole file due for rewriting, through
            // aNeuSchreiben and FKlartexte.
            neuSchreiben = neuSchreiben || alt;
        }
    } catch (const Fehler& f) {
        throw Fehler(RechtedateiFehlerText(FDatei, f.text()));
    }
    // Replacing the list destroys the users read before: pointers from BenutzerSuchen or
    // AlleBenutzer do not outlive a reload.
    FBenutzerListe = std::move(neu);
    // The bytes read are what a later save expects to find in the file; the snapshot is the
    // baseline Protokollieren compares with.
    FGelesen = *text;
    FKlartexte = neuSchreiben;
    StandNehmen();
    aNeuSchreiben = neuSchreiben;
}

// Writes back only when the load found plain passwords, with FGelesen as the content expected.
// Returns false when there were none or when RechtedateiSchreiben gives nothing. JsonWurzel hashes
// the plain texts while it builds the root.
bool TBenutzerVerwaltung::HashesZurueckschreiben() {
    if (!FKlartexte)
        return false;
    const std::optional<QByteArray> geschrieben = RechtedateiSchreiben(
        FDatei, [this] { return JsonWurzel(); }, FGelesen);
    if (!geschrieben)
        return false;
    FGelesen = geschrieben;
    FKlartexte = false;
    return true;
}

void TBenutzerVerwaltung::KlartexteHashen() {
    for (const auto& benutzer : FBenutzerListe) {
        if (!benutzer->HatKlartext())
            continue;
        // The hash before hashing (empty for a user read with only a plain text) lets
        // HashUebernehmen move the snapshot along.
        const QString alt = benutzer->FPasswortHash;
        benutzer->KlartextHashen();
        HashUebernehmen(*benutzer, alt);
    }
}

void TBenutzerVerwaltung::HashUebernehmen(const TBenutzer& aBenutzer, const QString& aAlt) {
    // The password itself did not change: the next save logs nothing for it.
    const auto stand = FStand.find(BenutzernameFalten(aBenutzer.FName));
    // Only when the snapshot still holds the user's previous hash: a password also changed in this
    // session keeps its old snapshot hash and is still logged.
    if (stand != FStand.end() && stand->Hash == aAlt)
        stand->Hash = aBenutzer.FPasswortHash;
}

// Builds {"Benutzer": [...]} in list order. It first hashes every plain password, so even a call
// that only compares text changes the users.
JsonValue TBenutzerVerwaltung::JsonWurzel() {
    KlartexteHashen();
    JsonValue liste = JsonValue::array();
    for (const auto& benutzer : FBenutzerListe)
        liste.append(benutzer->ToJSON());
    JsonValue wurzel = JsonValue::object();
    wurzel.insert(QStringLiteral("Benutzer"), liste);
    return wurzel;
}

// Reload used on the save's conflict path and by the role check; the rewrite flag is dropped,
// while FKlartexte keeps it.
void TBenutzerVerwaltung::NeuLaden() {
    bool neuSchreiben = false;
    LadenAusJSON(neuSchreiben);
}

bool TBenutzerVerwaltung::Geaendert() {
    // A plain password of the file is to be hashed: that is a change to write. Else
    // the text a save would write is compared, which hashes nothing.
    if (!FGelesen ||
        std::any_of(FBenutzerListe.begin(), FBenutzerListe.end(), [](const auto& b) { return b->HatKlartext(); }))
        return true;
    // Compared byte for byte: a file written with other formatting or member order counts as
    // changed even when it holds the same users.
    return RechtedateiText(JsonWurzel()) != *FGelesen;
}

bool TBenutzerVerwaltung::DateiUnveraendert() const {
    return RechtedateiHaelt(FDatei, FGelesen);
}

RolleNichtMehrVorhanden::RolleNichtMehrVorhanden(const QString& aRolle, const QString& aDatei)
    : RechtedateiGeaendert(
          MitText(),
          QStringLiteral("Die Rolle \"%1\" gibt es inzwischen nicht mehr: Ein anderes Programm hat die Datei \"%2\" "
                         "geändert. Ihre Änderung wurde nicht gespeichert, damit niemand eine Rolle erhält, die es "
                         "nicht gibt; angezeigt wird jetzt der Stand der Dateien. Bitte wiederholen Sie Ihre Änderung.")
              .arg(aRolle, aDatei)) {}

// Geaendert is asked before the lock because it may build the root. The role check runs only for a
// change made on the file as loaded, and users are logged only when RechtedateiSpeichern returns
// true.
void TBenutzerVerwaltung::SpeichernInJSON() {
    const bool geaendert = Geaendert();
    // From the look at the roles to the rename, so that no role goes in between.
    const RechteSperre sperre(FDatei);
    if (geaendert && DateiUnveraendert())
        VergebeneRollenPruefen();
    if (RechtedateiSpeichern(
            FDatei, [this] { return JsonWurzel(); }, FGelesen, geaendert, [this] { NeuLaden(); }))
        Protokollieren();
}

// Roles are looked up as keys of the "Rollen" object in "rollen.json" beside the users file; no
// file, an unreadable one, or no object there means no check. For example, a user given "Prüfer",
// which another program has since removed from that object, reloads all users, dropping this
// session's edits, and throws RolleNichtMehrVorhanden.
void TBenutzerVerwaltung::VergebeneRollenPruefen() {
    const QString datei = QFileInfo(FDatei).absolutePath() + QStringLiteral("/rollen.json");
    JsonValue rollen;
    try {
        const std::optional<QByteArray> text = RechtedateiLesen(datei);
        if (!text)
            return;
        rollen = RechtedateiParsen(*text).value(u"Rollen");
    } catch (const Fehler&) {
        // A roles file that cannot be read is refused where it is loaded.
        return;
    }
    if (!rollen.isObject())
        return;
    for (const auto& benutzer : FBenutzerListe) {
        const auto stand = FStand.constFind(BenutzernameFalten(benutzer->FName));
        for (const QString& rolle : std::as_const(benutzer->FRollen)) {
            // A role the user held before is not this save's to judge.
            if (rollen.indexOf(rolle) >= 0 || (stand != FStand.constEnd() && stand->Rollenliste.contains(rolle)))
                continue;
            // The reload comes before the throw, so what is shown afterwards is the state of the
            // files.
            NeuLaden();
            throw RolleNichtMehrVorhanden(rolle, datei);
        }
    }
}

// The file, a root builder and the bytes expected, for a save done by the caller; Gespeichert must
// follow with the bytes written, so that the next save and the log start from them.
RechtedateiAenderung TBenutzerVerwaltung::Aenderung() {
    return {FDatei, [this] { return JsonWurzel(); }, FGelesen};
}

void TBenutzerVerwaltung::Gespeichert(const QByteArray& aGeschrieben) {
    FGelesen = aGeschrieben;
    Protokollieren();
}

// Order of entries: for each current user in list order, either created, or password, roles and
// active state; then deleted users in snapshot order. A user renamed only in letter case keeps its
// key and logs nothing; any other rename is logged as deleted plus created.
void TBenutzerVerwaltung::Protokollieren() {
    FKlartexte = false;
    QSet<QString> vorhanden;
    for (const auto& benutzer : FBenutzerListe) {
        const QString schluessel = BenutzernameFalten(benutzer->FName);
        vorhanden.insert(schluessel);
        const QString name = benutzer->FName;
        const QString rollen = rollenSortiert(benutzer->FRollen);
        const auto stand = FStand.constFind(schluessel);
        if (stand == FStand.constEnd()) {
            SicherheitsprotokollEintrag(kEreignisBenutzerAngelegt, false, QStringLiteral("Benutzer angelegt"),
                                        QStringLiteral("Benutzer: ") + name + QStringLiteral(", Rollen: ") + rollen);
            continue;
        }
        if (stand->Hash != benutzer->FPasswortHash)
            SicherheitsprotokollEintrag(kEreignisPasswortGeaendert, false, QStringLiteral("Passwort geändert"),
                                        QStringLiteral("Benutzer: ") + name);
        if (stand->Rollen != rollen)
            SicherheitsprotokollEintrag(kEreignisRollenGeaendert, false, QStringLiteral("Rollen geändert"),
                                        QStringLiteral("Benutzer: ") + name + QStringLiteral(", vorher: ") +
                                            stand->Rollen + QStringLiteral(", jetzt: ") + rollen);
        if (stand->Inaktiv != benutzer->FInaktiv)
            SicherheitsprotokollEintrag(kEreignisBenutzerAktiviert, false,
                                        QStringLiteral("Benutzer ") + (benutzer->FInaktiv
                                                                           ? QStringLiteral("deaktiviert")
                                                                           : QStringLiteral("aktiviert")),
                                        QStringLiteral("Benutzer: ") + name);
    }
    // The deleted user's name comes from the snapshot, as it was stored.
    for (const QString& schluessel : std::as_const(FStandFolge)) {
        if (!vorhanden.contains(schluessel))
            SicherheitsprotokollEintrag(kEreignisBenutzerGeloescht, false, QStringLiteral("Benutzer gelöscht"),
                                        QStringLiteral("Benutzer: ") + FStand.value(schluessel).Name);
    }
    StandNehmen();
}

// Keyed by folded name. FStandFolge keeps the order in which names were first seen, and when two
// users fold alike the later one's values stand in FStand.
void TBenutzerVerwaltung::StandNehmen() {
    FStand.clear();
    FStandFolge.clear();
    for (const auto& benutzer : FBenutzerListe) {
        const QString schluessel = BenutzernameFalten(benutzer->FName);
        if (!FStand.contains(schluessel))
            FStandFolge.append(schluessel);
        FStand.insert(schluessel,
                      TBenutzerStand{benutzer->FName, benutzer->FPasswortHash, rollenSortiert(benutzer->FRollen),
                                     benutzer->FRollen, benutzer->FInaktiv});
    }
}

// Appends to the list, which LadenAusJSON clears before calling. Both users are active and get the
// default password hashed, or no hash when it is empty.
void TBenutzerVerwaltung::Initialisieren() {
    const QString passwort = Standardbenutzerpasswort();
    const auto anlegen = [&](const char* name, const char* rolle, const QString& beschreibung) {
        // Without a configured default password nobody may sign in as a default user.
        FBenutzerListe.push_back(std::make_unique<TBenutzer>(
            QString::fromLatin1(name), false, QStringList{QString::fromLatin1(rolle)}, passwort, beschreibung));
    };
    anlegen("Admin", "Administrator", QStringLiteral("Administrator des Systems"));
    anlegen("Gast", "Gast", QStringLiteral("Gast mit eingeschränktem Zugriff"));
}

// Returns silently when the program only reads, the user is unknown, the hash is not of the old
// form or the password does not verify. A parse error in the current file throws Fehler.
void TBenutzerVerwaltung::PasswortHashErneuern(const QString& Name, const QString& Passwort) {
    TBenutzer* benutzer = BenutzerSuchen(Name);
    if (FNurLesen || !benutzer || !benutzer->HatAltenPasswortHash() || !benutzer->VerifyPassword(Passwort))
        return;
    const QString alt = benutzer->FPasswortHash;
    const QString neu = TBenutzer::HashPasswort(Passwort);
    const QString schluessel = BenutzernameFalten(benutzer->FName);
    const std::optional<QByteArray> gelesen = RechtedateiLesen(FDatei);
    // With no file, only the user in memory gets the new hash.
    if (gelesen) {
        // The file as it is now: the launcher may have changed other users since the
        // load, and everything but this one value stays as it is.
        JsonValue wurzel = dateiParsen(FDatei, *gelesen);
        const int liste = wurzel.indexOf(u"Benutzer");
        // With no user list in the file, nothing changes, not even in memory.
        if (liste < 0 || !wurzel.valueAt(liste).isArray())
            return;
        JsonValue& elemente = wurzel.valueAt(liste);
        // When no element carries the name, the loop ends and only memory is changed.
        for (int i = 0; i < elemente.size(); ++i) {
            JsonValue& element = elemente[i];
            if (!element.isObject() || BenutzernameFalten(element.value(u"Name").toString()) != schluessel)
                continue;
            const int hash = element.indexOf(u"PasswortHash");
            // Changed by someone else since the load: theirs stands.
            if (hash < 0 || element.valueAt(hash).toString() != alt)
                return;
            element.valueAt(hash) = neu;
            // Written only while nobody saved in between.
            const std::optional<QByteArray> geschrieben = RechtedateiSchreiben(
                FDatei, [&] { return wurzel; }, gelesen);
            if (!geschrieben)
                return;
            // Only this one value stands in the file beyond what this program read: a
            // later save of it goes over its own write.
            if (FGelesen == gelesen)
                FGelesen = geschrieben;
            // Only one element per name is rewritten; a later element that folds alike is left as
            // it is.
            break;
        }
    }
    // Memory takes the new hash and the snapshot follows, so this renewal is not logged as a
    // password change.
    benutzer->FPasswortHash = neu;
    HashUebernehmen(*benutzer, alt);
}

// A null user is ignored; a name that folds like an existing one is refused.
void TBenutzerVerwaltung::BenutzerHinzufuegen(std::unique_ptr<TBenutzer> Benutzer) {
    if (!Benutzer)
        return;
    if (BenutzerSuchen(Benutzer->FName))
        throw Fehler(QStringLiteral("Benutzer \"%1\" existiert bereits.").arg(Benutzer->FName));
    FBenutzerListe.push_back(std::move(Benutzer));
}

// Removes the first user whose name folds alike; any pointer to that user dies with it.
void TBenutzerVerwaltung::BenutzerEntfernen(const QString& Name) {
    const QString gesucht = BenutzernameFalten(Name);
    const auto it = std::find_if(FBenutzerListe.begin(), FBenutzerListe.end(),
                                 [&](const auto& b) { return BenutzernameFalten(b->FName) == gesucht; });
    if (it == FBenutzerListe.end())
        throw Fehler(QStringLiteral("Benutzer \"%1\" wurde nicht gefunden.").arg(Name));
    FBenutzerListe.erase(it);
}

// Linear search by folded name, returning the first match; the pointer belongs to the list.
TBenutzer* TBenutzerVerwaltung::BenutzerSuchen(const QString& Name) const {
    const QString gesucht = BenutzernameFalten(Name);
    for (const auto& benutzer : FBenutzerListe) {
        if (BenutzernameFalten(benutzer->FName) == gesucht)
            return benutzer.get();
    }
    return nullptr;
}

// Admin means holding a role "Administrator" in any ASCII letter case, such as "ADMINISTRATOR"; a
// null user is never admin.
bool TBenutzerVerwaltung::IstAdmin(const TBenutzer* Benutzer) const {
    if (!Benutzer)
        return false;
    const QString admin = QStringLiteral("administrator");
    return std::any_of(Benutzer->FRollen.begin(), Benutzer->FRollen.end(),
                       [&](const QString& r) { return BenutzernameFalten(r) == admin; });
}

bool TBenutzerVerwaltung::IstAdmin(const QString& Benutzername) const {
    return IstAdmin(BenutzerSuchen(Benutzername));
}

// Pointers in list order, valid until the list is reloaded or the user is removed.
QList<TBenutzer*> TBenutzerVerwaltung::AlleBenutzer() const {
    QList<TBenutzer*> liste;
    for (const auto& benutzer : FBenutzerListe)
        liste.append(benutzer.get());
    return liste;
}

// Exact role-name match; for each user, only the first occurrence is renamed.
void TBenutzerVerwaltung::RolleUmbenennen(const QString& RolleVon, const QString& RolleNach) {
    for (const auto& benutzer : FBenutzerListe)
        benutzer->RenameRolle(RolleVon, RolleNach);
}
