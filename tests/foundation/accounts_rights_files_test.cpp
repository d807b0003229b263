// No damaged or unreadable users file opens an account, and no writer of the rights
// files overwrites another one's save: a password that is no text is refused, a name
// that exists but cannot be read never counts as "no file yet", and every writer holds
// the suite's one lock of the rights files while it writes.
#include "foundation/core/error.h"
#include "foundation/files/file_lock.h"
#include "foundation/users/rights_files.h"
#include "tests/foundation/users_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

class AccountsRightsFiles : public UsersWorld {
protected:
    void TearDown() override {
        RechtedateiVorErsetzen = nullptr;
        UsersWorld::TearDown();
    }
    QString datei(const char* name) const { return dataFile(QString::fromLatin1(name)); }
    void schreiben(const char* name, const QByteArray& inhalt) const {
        folder->writeFile(QStringLiteral("Programm/Daten/") + QString::fromLatin1(name), inhalt);
    }
    // Every name in the data folder with what it is: a link with its target, a file
    // with its bytes.
    QStringList datenordner() const {
        QStringList liste;
        const QDir ordner(folder->dataFolder());
        for (const QFileInfo& info :
             ordner.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
            if (info.isSymLink())
                liste.append(info.fileName() + QStringLiteral(" -> ") + info.symLinkTarget());
            else
                liste.append(info.fileName() + QStringLiteral(": ") +
                             QString::fromUtf8(readFileBytes(info.absoluteFilePath()).toBase64()));
        }
        return liste;
    }
};

const QByteArray kZweiKlartexte = "\xEF\xBB\xBF{\"Benutzer\":["
                                  "{\"Name\":\"Meier\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Meier\","
                                  "\"Rollen\":[\"Gast\"]},"
                                  "{\"Name\":\"Admin\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Admin\","
                                  "\"Rollen\":[\"Administrator\"]}]}";

} // namespace

TEST_F(AccountsRightsFiles, APasswordThatIsNoTextIsRefusedNamingFileAndUserAndNothingIsWritten) {
    const char* const arten[] = {"1234", "12.5", "true", "false", "null", "{\"Wert\":\"1234\"}", "[\"1234\"]"};
    const QString pfad = datei("benutzer.json");
    for (const char* mitglied : {"Passwort", "PasswortHash"}) {
        for (const char* art : arten) {
            SCOPED_TRACE(testing::Message() << mitglied << " " << art);
            // A text beside it changes nothing: the value its writer meant is not there.
            const QByteArray inhalt =
                QByteArray("\xEF\xBB\xBF{\"Benutzer\":[{\"Name\":\"Vorher\",\"Beschreibung\":\"\","
                           "\"Passwort\":\"x\"},{\"Name\":\"lehrer\",\"Beschreibung\":\"\",\"") +
                mitglied + "\":" + art + (QByteArray(mitglied) == "Passwort" ? "" : ",\"Passwort\":\"1234\"") +
                ",\"Rollen\":[]}]}";
            schreiben("benutzer.json", inhalt);
            TBenutzerVerwaltung benutzer(pfad);
            bool neu = false;
            const QString meldung = MeldungVon([&] { benutzer.LadenAusJSON(neu); });
            EXPECT_EQ(meldung.toStdString(),
                      RechtedateiFehlerText(pfad, QStringLiteral("Der Benutzer \"lehrer\" hat als \"%1\" keinen Text.")
                                                      .arg(QString::fromLatin1(mitglied)))
                          .toStdString());
            EXPECT_FALSE(neu);
            EXPECT_TRUE(benutzer.AlleBenutzer().isEmpty()) << "nobody signs in from a refused file";
            EXPECT_EQ(readFileBytes(pfad), inhalt);
        }
    }
    // A text, the empty one included, is a password.
    schreiben("benutzer.json", "{\"Benutzer\":[{\"Name\":\"lehrer\",\"Beschreibung\":\"\",\"Passwort\":\"1234\"},"
                               "{\"Name\":\"leer\",\"Beschreibung\":\"\",\"Passwort\":\"\"}]}");
    TBenutzerVerwaltung benutzer(pfad);
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    EXPECT_TRUE(neu);
    EXPECT_TRUE(benutzer.BenutzerSuchen(QStringLiteral("lehrer"))->VerifyPassword(QStringLiteral("1234")));
    EXPECT_FALSE(benutzer.BenutzerSuchen(QStringLiteral("lehrer"))->VerifyPassword(QString()));
    EXPECT_TRUE(benutzer.BenutzerSuchen(QStringLiteral("leer"))->VerifyPassword(QString()));
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(AccountsRightsFiles, ANameThatExistsButCannotBeReadIsRefusedAndNothingTakesItsPlace) {
    const QString ziel = folder->root() + QStringLiteral("/nicht-eingehaengt/benutzer.json");
    const QString eineDatei = folder->writeFile(QStringLiteral("eine-datei.txt"), "kein Ordner");
    const struct {
        const char* was;
        std::function<void(const QString&)> anlegen;
    } faelle[] = {
        {"a link into a folder that is not mounted", [&](const QString& p) { QFile::link(ziel, p); }},
        {"a loop of links",
         [&](const QString& p) {
             QFile::link(p + QStringLiteral(".b"), p);
             QFile::link(p, p + QStringLiteral(".b"));
         }},
        // No right to read, made without permissions (the tests may run as root): the
        // link passes through a file as if it were a folder.
        {"a link that cannot be followed", [&](const QString& p) { QFile::link(eineDatei + QStringLiteral("/x"), p); }},
    };
    for (const char* name : {"benutzer.json", "rollen.json"}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(testing::Message() << name << ": " << fall.was);
            const QString pfad = datei(name);
            fall.anlegen(pfad);
            const QStringList vorher = datenordner();
            ASSERT_FALSE(vorher.isEmpty());
            EXPECT_EQ(rechtedateiLaden(pfad).toStdString(),
                      QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad).toStdString());
            EXPECT_EQ(datenordner(), vorher) << "nothing created or written";
            EXPECT_FALSE(QFileInfo::exists(ziel));
            for (const QString& n : QDir(folder->dataFolder()).entryList(QDir::AllEntries | QDir::System))
                QFile::remove(folder->dataFolder() + QLatin1Char('/') + n);
        }
    }
    EXPECT_TRUE(logLines().isEmpty());

    // Only a name that does not exist at all is the first start.
    EXPECT_EQ(rechtedateiLaden(datei("rollen.json")), QStringLiteral("<keine Meldung>"));
    EXPECT_TRUE(QFileInfo(datei("rollen.json")).isFile());
    EXPECT_EQ(rechtedateiLaden(datei("benutzer.json")), QStringLiteral("<keine Meldung>"));
    EXPECT_FALSE(QFileInfo::exists(datei("benutzer.json")));
}

TEST_F(AccountsRightsFiles, TheWriteBackStoresHashesOnlyWhileTheFileHoldsWhatWasLoaded) {
    const QString pfad = datei("benutzer.json");
    // A save of another program between the load and the write-back stands.
    schreiben("benutzer.json", kZweiKlartexte);
    TBenutzerVerwaltung benutzer(pfad);
    bool neu = false;
    benutzer.LadenAusJSON(neu);
    ASSERT_TRUE(neu);
    const QByteArray anders = QByteArray(kZweiKlartexte).replace("geheim-Meier", "neu-Meier");
    schreiben("benutzer.json", anders);
    EXPECT_FALSE(benutzer.HashesZurueckschreiben());
    EXPECT_EQ(readFileBytes(pfad), anders);

    // Unchanged: written with the hashes, the passwords as they were.
    schreiben("benutzer.json", kZweiKlartexte);
    TBenutzerVerwaltung zweite(pfad);
    zweite.LadenAusJSON(neu);
    ASSERT_TRUE(neu);
    EXPECT_TRUE(zweite.HashesZurueckschreiben());
    const QByteArray text = readFileBytes(pfad);
    EXPECT_FALSE(text.contains("geheim")) << text.toStdString();
    TBenutzerVerwaltung dritte(pfad);
    dritte.LadenAusJSON(neu);
    EXPECT_FALSE(neu);
    EXPECT_TRUE(dritte.BenutzerSuchen(QStringLiteral("Meier"))->VerifyPassword(QStringLiteral("geheim-Meier")));
    EXPECT_TRUE(dritte.BenutzerSuchen(QStringLiteral("Admin"))->VerifyPassword(QStringLiteral("geheim-Admin")));
    EXPECT_TRUE(logLines().isEmpty()) << "no password changed";
}

TEST_F(AccountsRightsFiles, ASaveBetweenTheWriteBacksComparisonAndItsRenameIsKept) {
    const QString pfad = datei("benutzer.json");
    schreiben("benutzer.json", kZweiKlartexte);
    TBenutzerVerwaltung rueckschreiben(pfad);
    TBenutzerVerwaltung verwaltung(pfad); // the launcher's "Benutzerverwaltung" in another program
    bool neu = false;
    rueckschreiben.LadenAusJSON(neu);
    verwaltung.LadenAusJSON(neu);
    verwaltung.BenutzerHinzufuegen(
        std::make_unique<TBenutzer>(QStringLiteral("Neu"), false, QStringList(), QStringLiteral("neu"), QString()));

    std::future<QString> andereSpeicherung;
    std::atomic<bool> einmal{true};
    RechtedateiVorErsetzen = [&] {
        if (!einmal.exchange(false))
            return;
        andereSpeicherung =
            std::async(std::launch::async, [&] { return MeldungVon([&] { verwaltung.SpeichernInJSON(); }); });
        // Time enough for the other save to land, were it let through.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    EXPECT_TRUE(rueckschreiben.HashesZurueckschreiben());
    ASSERT_TRUE(andereSpeicherung.valid());
    // The other save came after the write-back's rename: it finds the file changed
    // since its load and writes nothing over it; its program holds the file as it
    // now stands, and the change made again is saved.
    EXPECT_TRUE(andereSpeicherung.get().contains(QStringLiteral("inzwischen von einem anderen Programm geändert")));
    EXPECT_EQ(verwaltung.BenutzerSuchen(QStringLiteral("Neu")), nullptr);
    verwaltung.BenutzerHinzufuegen(
        std::make_unique<TBenutzer>(QStringLiteral("Neu"), false, QStringList(), QStringLiteral("neu"), QString()));
    EXPECT_EQ(MeldungVon([&] { verwaltung.SpeichernInJSON(); }), QStringLiteral("<keine Meldung>"));

    TBenutzerVerwaltung nachher(pfad);
    nachher.LadenAusJSON(neu);
    EXPECT_FALSE(neu);
    ASSERT_NE(nachher.BenutzerSuchen(QStringLiteral("Neu")), nullptr) << "the other save was lost";
    EXPECT_TRUE(nachher.BenutzerSuchen(QStringLiteral("Neu"))->VerifyPassword(QStringLiteral("neu")));
    EXPECT_TRUE(nachher.BenutzerSuchen(QStringLiteral("Meier"))->VerifyPassword(QStringLiteral("geheim-Meier")));
}

// The launcher's screens save through these two.
TEST_F(AccountsRightsFiles, EveryWriterWaitsForTheOneHoldingTheLock) {
    schreiben("benutzer.json", kZweiKlartexte);
    loadGlobals();
    const QString sperrdatei = folder->dataFolder() + QStringLiteral("/Rechte.lock");
    const struct {
        const char* was;
        const char* datei;
        std::function<void()> speichern;
    } schreiber[] = {
        {"the users' save", "benutzer.json", [] { Benutzerverwaltung->SpeichernInJSON(); }},
        {"the roles' save", "rollen.json",
         [] {
             Rollenverwaltung->RolleHinzufuegen(QStringLiteral("Neu"));
             Rollenverwaltung->SpeichernInJSON();
         }},
    };
    for (const auto& s : schreiber) {
        SCOPED_TRACE(s.was);
        const QString pfad = datei(s.datei);
        const QByteArray vorher = readFileBytes(pfad);
        // Another writer holds the lock; what the file holds when it lets go shows
        // whether the save landed while it held the lock.
        std::promise<void> gesperrt;
        auto anderer = std::async(std::launch::async, [&] {
            DateiSperre sperre(sperrdatei, 0);
            gesperrt.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const QByteArray beimLoslassen = readFileBytes(pfad);
            return sperre.gesperrt() && beimLoslassen == vorher;
        });
        gesperrt.get_future().wait();
        QElapsedTimer uhr;
        uhr.start();
        s.speichern();
        EXPECT_TRUE(anderer.get()) << "written before the other let go";
        EXPECT_GE(uhr.elapsed(), 250);
        EXPECT_NE(readFileBytes(pfad), vorher) << "not written after the other let go";
    }
}
