/*
 * Tests TRollenverwaltung, the role store kept in "rollen.json", and the module-rights lookups
 * built on it, using the folder, action log and system log of the UsersWorld fixture. Loading
 * writes the default roles only when the file is missing. Saving logs each changed, created or
 * deleted role once against the state last loaded or saved. Broken or unwritable files raise
 * Fehler and leave the roles held in memory as they were. The default file is spelled out by hand
 * so that its exact bytes, key order included, are checked.
 */
#include "tests/foundation/users_fixture.h"

#include "foundation/core/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Rights arrays pasted verbatim into role objects. ModulRecht later ranks a module holding both as
// 2 and one holding only "Lesen" as 1.
const char kBeide[] = "[\"Lesen\",\"Bearbeiten\"]";
const char kLesen[] = "[\"Lesen\"]";

// Builds one role's JSON object with the five modules in this fixed order. A null argument leaves
// that module's key out entirely, which the lookups treat differently from an empty array. For
// example, rolle(nullptr, kLesen, kLesen, kLesen, kLesen) has no "Benutzerverwaltung" key.
QByteArray rolle(const char* bv, const char* st, const char* vp, const char* os, const char* se) {
    QByteArray text = "{";
    const auto add = [&](const char* name, const char* rechte) {
        if (!rechte)
            return;
        // A comma goes before every member but the first. A size of 1 means only "{" has been
        // written so far.
        if (text.size() > 1)
            text += ',';
        text += QByteArray("\"") + name + "\":" + rechte;
    };
    add("Benutzerverwaltung", bv);
    add("Stundenplanung", st);
    add("Vertretungsplanung", vp);
    add("Oberstufenverwaltung", os);
    add("Selvaro", se);
    return text + "}";
}

// The default roles as the file must hold them, written out by hand.
QByteArray defaultRolesText() {
    // The file starts with the UTF-8 byte-order mark and lists the roles in this order, which
    // AlleRollen must keep.
    return QByteArray("\xEF\xBB\xBF{\"Rollen\":{") +
           "\"Administrator\":" + rolle(kBeide, kBeide, kBeide, kBeide, kBeide) +
           ",\"Gast\":" + rolle(nullptr, kLesen, kLesen, kLesen, kLesen) +
           ",\"Stundenplaner\":" + rolle(kLesen, kBeide, kLesen, kLesen, kLesen) +
           ",\"Vertretungsplaner\":" + rolle(kLesen, kLesen, kBeide, kLesen, kLesen) +
           ",\"Oberstufe\":" + rolle(kLesen, kLesen, kLesen, kBeide, kBeide) +
           ",\"Sekretariat\":" + rolle(nullptr, kLesen, kLesen, kLesen, kLesen) + "}}";
}

// Adds the roles file's path and a way to overwrite it with raw bytes, bypassing
// TRollenverwaltung.
class Roles : public UsersWorld {
protected:
    QString rolesFile() const { return dataFile(QStringLiteral("rollen.json")); }
    void writeRoles(const QByteArray& json) const {
        folder->writeFile(QStringLiteral("Programm/Daten/rollen.json"), json);
    }
};

} // namespace

TEST_F(Roles, FirstLoadWritesTheDefaultRolesAndLogsSixCreationsSecondLoadWritesNothing) {
    // Set before loading so that the six creation entries name "Admin" as their author.
    Benutzersitzung.FUserName = QStringLiteral("Admin");
    TRollenverwaltung erste(rolesFile());
    erste.LadenAusJSON();

    EXPECT_EQ(readFileBytes(rolesFile()), defaultRolesText());
    EXPECT_EQ(erste.AlleRollen(),
              QStringList({"Administrator", "Gast", "Stundenplaner", "Vertretungsplaner", "Oberstufe", "Sekretariat"}));
    // One log line per default role. The details, from the eighth "; "-separated field on, hold
    // the role's rights in the same compact JSON the file uses.
    EXPECT_EQ(logField(1), QStringList(6, QStringLiteral("120")));
    EXPECT_EQ(logField(2), QStringList(6, QStringLiteral("Rolle angelegt")));
    EXPECT_EQ(logField(3), QStringList(6, QStringLiteral("Admin")));
    EXPECT_EQ(logLines().value(1).section(QStringLiteral("; "), 7),
              QStringLiteral("Rolle: Gast, Rechte: ") +
                  QString::fromLatin1(rolle(nullptr, kLesen, kLesen, kLesen, kLesen)));
    ASSERT_EQ(folder->syslog.entries.size(), 6);
    EXPECT_EQ(folder->syslog.entries.at(0).eventId, 120);
    EXPECT_EQ(folder->syslog.entries.at(0).severity, SyslogSink::Severity::Information);

    // The modification time lets the second load show that it left the file untouched, not merely
    // rewrote the same bytes.
    const QDateTime geschrieben = QFileInfo(rolesFile()).lastModified();
    TRollenverwaltung zweite(rolesFile());
    zweite.LadenAusJSON();
    EXPECT_EQ(readFileBytes(rolesFile()), defaultRolesText());
    EXPECT_EQ(QFileInfo(rolesFile()).lastModified(), geschrieben);
    EXPECT_EQ(logLines().size(), 6);
    EXPECT_EQ(zweite.AlleRollen(), erste.AlleRollen());
}

TEST_F(Roles, HatRechtFallsBackFromSelvaroAndOberstufenverwaltung) {
    // Oberstufe has only "Abiturverwaltung". Leer has an empty "Selvaro". Beide has "Lesen" under
    // "Oberstufenverwaltung" and both rights under "Abiturverwaltung". Gemischt mixes non-string
    // array items with a "Selvaro" that is a string, not an array.
    writeRoles("{\"Rollen\":{"
               "\"Oberstufe\":{\"Abiturverwaltung\":[\"Lesen\",\"Bearbeiten\"]},"
               "\"Leer\":{\"Oberstufenverwaltung\":[\"Lesen\",\"Bearbeiten\"],\"Selvaro\":[]},"
               "\"Beide\":{\"Oberstufenverwaltung\":[\"Lesen\"],\"Abiturverwaltung\":[\"Lesen\",\"Bearbeiten\"]},"
               "\"Gemischt\":{\"Stundenplanung\":[1,\"Lesen\",null],\"Selvaro\":\"Bearbeiten\"}}}");
    TRollenverwaltung rollen(rolesFile());
    rollen.LadenAusJSON();

    // As the cases show, "Selvaro" falls back to "Oberstufenverwaltung", which falls back to
    // "Abiturverwaltung". The first module present as an array decides, even when it is empty.
    // Non-string items are skipped. Role and action names must match in case.
    const struct {
        const char* rolle;
        const char* modul;
        const char* aktion;
        bool erwartet;
    } faelle[] = {
        {"Oberstufe", "Oberstufenverwaltung", "Bearbeiten", true},
        {"Oberstufe", "Selvaro", "Bearbeiten", true},
        {"Oberstufe", "Stundenplanung", "Lesen", false},
        {"Leer", "Selvaro", "Lesen", false}, // an empty array is not missing
        {"Leer", "Oberstufenverwaltung", "Bearbeiten", true},
        {"Beide", "Selvaro", "Bearbeiten", false}, // "Oberstufenverwaltung" comes before "Abiturverwaltung"
        {"Beide", "Selvaro", "Lesen", true},
        {"Beide", "Oberstufenverwaltung", "Bearbeiten", false},
        {"Gemischt", "Stundenplanung", "Lesen", true},
        {"Gemischt", "Selvaro", "Bearbeiten", false}, // not an array: falls back, finds nothing
        {"Oberstufe", "Selvaro", "bearbeiten", false},
        {"oberstufe", "Selvaro", "Bearbeiten", false},
        {"Unbekannt", "Selvaro", "Lesen", false},
    };
    // Each case prints its role, module and action when it fails.
    for (const auto& fall : faelle)
        EXPECT_EQ(rollen.HatRecht(fall.rolle, fall.modul, fall.aktion), fall.erwartet)
            << fall.rolle << " " << fall.modul << " " << fall.aktion;
}

TEST_F(Roles, ModulRechtIsTheBestRightOfAllTheUsersRoles) {
    // Meier has Gast and Oberstufe, Lutz only Gast, Ohne no role, and Weg is inactive but an
    // administrator.
    folder->writeFile(
        QStringLiteral("Programm/Daten/benutzer.json"),
        "{\"Benutzer\":["
        "{\"Name\":\"Meier\",\"Beschreibung\":\"\",\"PasswortHash\":\"\",\"Rollen\":[\"Gast\",\"Oberstufe\"]},"
        "{\"Name\":\"Lutz\",\"Beschreibung\":\"\",\"PasswortHash\":\"\",\"Rollen\":[\"Gast\"]},"
        "{\"Name\":\"Ohne\",\"Beschreibung\":\"\",\"PasswortHash\":\"\",\"Rollen\":[]},"
        "{\"Name\":\"Weg\",\"Beschreibung\":\"\",\"PasswortHash\":\"\",\"Inaktiv\":true,"
        "\"Rollen\":[\"Administrator\"]}]}");
    // ModulRecht takes no store argument, so both files are loaded through the fixture first.
    loadGlobals();

    // Meier on Selvaro: Gast gives "Lesen" (1) and Oberstufe gives both (2), so the best, 2, wins.
    // User names match regardless of case, unlike role names in HatRecht. Unknown users and module
    // numbers 5 and -1 give 0 and an empty text.
    const struct {
        const char* benutzer;
        int modul;
        int recht;
        const char* text;
    } faelle[] = {
        {"Meier", kModulSelvaro, 2, "Bearbeiten"},
        {"meier", kModulSelvaro, 2, "Bearbeiten"},
        {"Meier", kModulBenutzerverwaltung, 1, "Lesen"},
        {"Lutz", kModulSelvaro, 1, "Lesen"},
        {"Lutz", kModulBenutzerverwaltung, 0, ""},
        {"Ohne", kModulSelvaro, 0, ""},
        {"Niemand", kModulSelvaro, 0, ""},
        {"Weg", kModulSelvaro, 2, "Bearbeiten"}, // inactive users are refused at sign-in, not here
        {"Meier", 5, 0, ""},
        {"Meier", -1, 0, ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(ModulRecht(fall.benutzer, fall.modul), fall.recht) << fall.benutzer << " " << fall.modul;
        EXPECT_EQ(ModulRechtText(fall.benutzer, fall.modul), QString::fromLatin1(fall.text));
    }
    // Number 4 names Selvaro, and 5 has no name, matching the 0 results above.
    EXPECT_EQ(TRollenverwaltung::ModulrechtName(4), QStringLiteral("Selvaro"));
    EXPECT_EQ(TRollenverwaltung::ModulrechtName(5), QString());
}

TEST_F(Roles, EditingKeepsPositionsAndRaisesWithTheGermanTexts) {
    TRollenverwaltung rollen(rolesFile());
    // Built with Initialisieren and no load. The snapshot of names lets a refused rename be shown
    // to change neither names nor order.
    rollen.Initialisieren();
    const QStringList vorher = rollen.AlleRollen();

    // Returns the Fehler's text, or "kein Fehler" so a missing throw becomes a visible mismatch.
    // The generic lambda accepts any callable.
    const auto fehlerText = [](auto&& aufruf) {
        try {
            aufruf();
        } catch (const Fehler& f) {
            return f.text();
        }
        return QStringLiteral("kein Fehler");
    };
    EXPECT_EQ(fehlerText([&] { rollen.RolleUmbenennen("Gast", "Oberstufe"); }),
              QStringLiteral("Die Rolle \"Oberstufe\" existiert bereits."));
    EXPECT_EQ(rollen.AlleRollen(), vorher);
    EXPECT_EQ(fehlerText([&] { rollen.RolleUmbenennen("Fehlt", "Neu"); }),
              QStringLiteral("Die Rolle \"Fehlt\" existiert nicht."));
    EXPECT_EQ(fehlerText([&] { rollen.RolleHinzufuegen("Gast"); }),
              QStringLiteral("Die Rolle \"Gast\" existiert bereits."));
    EXPECT_EQ(fehlerText([&] { rollen.RolleLoeschen("Fehlt"); }),
              QStringLiteral("Die Rolle \"Fehlt\" existiert nicht."));
    EXPECT_EQ(fehlerText([&] { rollen.ModulRechteSetzen("Fehlt", "Selvaro", {"Lesen"}); }),
              QStringLiteral("Die Rolle \"Fehlt\" existiert nicht."));
    // Gast's default rights have no "Benutzerverwaltung" key, so deleting that module is refused.
    EXPECT_EQ(fehlerText([&] { rollen.ModulRechteLoeschen("Gast", "Benutzerverwaltung"); }),
              QStringLiteral("Das Modul \"Benutzerverwaltung\" existiert nicht für die Rolle \"Gast\"."));

    // A rename keeps the role at its index, here 1, and keeps its rights.
    rollen.RolleUmbenennen("Gast", "Besucher");
    EXPECT_EQ(rollen.AlleRollen().at(1), QStringLiteral("Besucher"));
    EXPECT_TRUE(rollen.HatRecht("Besucher", "Selvaro", "Lesen"));
    // Setting a module the role already has moves it to the end of the key order. "Stundenplanung"
    // was Gast's first key and is now last.
    rollen.ModulRechteSetzen("Besucher", "Stundenplanung", {"Lesen", "Bearbeiten"});
    EXPECT_EQ(rollen.Rolle("Besucher").keys(),
              std::vector<QString>({"Vertretungsplanung", "Oberstufenverwaltung", "Selvaro", "Stundenplanung"}));
    // A new role is appended last and starts with no modules.
    rollen.RolleHinzufuegen("Prüfer");
    EXPECT_EQ(rollen.AlleRollen().last(), QStringLiteral("Prüfer"));
    EXPECT_EQ(rollen.Rolle("Prüfer").size(), 0);
    rollen.RolleLoeschen("Administrator");
    EXPECT_FALSE(rollen.AlleRollen().contains(QStringLiteral("Administrator")));
}

TEST_F(Roles, SaveLogsChangedCreatedAndDeletedRolesOnceAgainstTheSnapshot) {
    TRollenverwaltung rollen(rolesFile());
    rollen.LadenAusJSON();
    // Log lines written by the load are counted first, so only the save's lines are examined.
    const int anfang = logLines().size();

    // Prüfer is created and then edited before the save, so it must be logged once, as a creation
    // carrying its final rights.
    rollen.ModulRechteSetzen("Gast", "Selvaro", {});
    rollen.RolleLoeschen("Sekretariat");
    rollen.RolleHinzufuegen("Prüfer");
    rollen.ModulRechteSetzen("Prüfer", "Prüfungsplanung", {"Lesen"});
    rollen.SpeichernInJSON();

    const QStringList neu = logLines().mid(anfang);
    // Three lines in the order changed, created, deleted, although the deletion was called before
    // the creation.
    ASSERT_EQ(neu.size(), 3);
    const auto details = [](const QString& zeile) { return zeile.section(QStringLiteral("; "), 7); };
    const auto aktion = [](const QString& zeile) { return zeile.section(QStringLiteral("; "), 2, 2); };
    EXPECT_EQ(aktion(neu[0]), QStringLiteral("Rechte einer Rolle geändert"));
    // "vorher" comes from the state at load and "jetzt" from the current role. Clearing Selvaro
    // leaves an empty array and keeps the key in place.
    EXPECT_EQ(details(neu[0]),
              QStringLiteral("Rolle: Gast, vorher: ") +
                  QString::fromLatin1(rolle(nullptr, kLesen, kLesen, kLesen, kLesen)) +
                  QStringLiteral(", jetzt: {\"Stundenplanung\":[\"Lesen\"],\"Vertretungsplanung\":[\"Lesen\"],"
                                 "\"Oberstufenverwaltung\":[\"Lesen\"],\"Selvaro\":[]}"));
    EXPECT_EQ(aktion(neu[1]), QStringLiteral("Rolle angelegt"));
    // The rights text is escaped to ASCII; the role name is not.
    EXPECT_EQ(details(neu[1]), QStringLiteral("Rolle: Prüfer, Rechte: {\"Pr\\u00FCfungsplanung\":[\"Lesen\"]}"));
    EXPECT_EQ(aktion(neu[2]), QStringLiteral("Rolle gelöscht"));
    EXPECT_EQ(details(neu[2]), QStringLiteral("Rolle: Sekretariat"));

    // The file itself keeps the letters as UTF-8.
    EXPECT_TRUE(readFileBytes(rolesFile())
                    .contains("\"Pr\xC3\xBC"
                              "fer\":{\"Pr\xC3\xBC"
                              "fungsplanung\":[\"Lesen\"]}"));
    // A second save without changes logs nothing, because the first save renewed the state that
    // changes are compared against.
    rollen.SpeichernInJSON();
    EXPECT_EQ(logLines().size(), anfang + 3);
}

TEST_F(Roles, BrokenFilesRaiseAndLeaveTheRolesAsTheyWere) {
    const struct {
        QByteArray inhalt;
        const char* fehler;
    } faelle[] = {
        {"", "Die JSON-Datei ist ungültig oder leer."},
        {"{\"Rollen\":{", "Die JSON-Datei ist ungültig oder leer."},
        {"[1,2]", "Die JSON-Datei ist ungültig oder leer."},
        {"{\"Benutzer\":[]}", "Das JSON enthält keine \"Rollen\"-Definition."},
        {"{\"Rollen\":[]}", "Das JSON enthält keine \"Rollen\"-Definition."},
    };
    for (const auto& fall : faelle) {
        TRollenverwaltung rollen(rolesFile());
        // Six roles in memory before the broken file is written, so the check after the failed
        // load shows them kept.
        rollen.Initialisieren();
        writeRoles(fall.inhalt);
        try {
            rollen.LadenAusJSON();
            ADD_FAILURE() << "no error for " << fall.inhalt.toStdString();
        } catch (const Fehler& f) {
            // The reason follows the file's name: the user must know which file to mend.
            EXPECT_EQ(f.text(), QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: ").arg(rolesFile()) +
                                    QString::fromUtf8(fall.fehler))
                << fall.inhalt.toStdString();
        }
        EXPECT_EQ(rollen.AlleRollen().size(), 6);
        // The broken file is not replaced with defaults.
        EXPECT_EQ(readFileBytes(rolesFile()), fall.inhalt);
    }
}

TEST_F(Roles, AFailedSaveRaisesAndTheNextSaveStillLogsTheChange) {
    const QString ordner = folder->makeFolder(QStringLiteral("geteilt"));
    const QString datei = ordner + QStringLiteral("/rollen.json");
    TRollenverwaltung rollen(datei);
    rollen.LadenAusJSON();
    const int anfang = logLines().size();
    // A change that is pending when the save fails.
    rollen.RolleLoeschen("Gast");

    // The folder turns into a file: the write fails (also for root).
    ASSERT_TRUE(QDir(ordner).removeRecursively());
    folder->writeFile(QStringLiteral("geteilt"), "kein Ordner");
    EXPECT_THROW(rollen.SpeichernInJSON(), Fehler);
    // A failed save writes no log line.
    EXPECT_EQ(logLines().size(), anfang);

    ASSERT_TRUE(QFile::remove(ordner));
    folder->makeFolder(QStringLiteral("geteilt"));
    // Once the folder is back, the same pending deletion is logged exactly once, so the failed
    // save did not renew the state that changes are compared against.
    rollen.SpeichernInJSON();
    ASSERT_EQ(logLines().size(), anfang + 1);
    EXPECT_EQ(logLines().last().section(QStringLiteral("; "), 7), QStringLiteral("Rolle: Gast"));
}
