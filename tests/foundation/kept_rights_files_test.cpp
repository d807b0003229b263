// The rights system's files come back as they were stored: a file that is not UTF-8
// throughout or no regular file is refused naming it and left as it is, and plain
// passwords stand in the file as hashes from the first load on.
#include "foundation/core/error.h"
#include "foundation/users/rights_files.h"
#include "tests/foundation/users_fixture.h"

#include <QFileInfo>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fixture's helpers pair up: schreiben writes bytes under "Programm/Daten/" through folder,
// and datei gives the path through dataFile, so each test writes with one and reads back with the
// other.
class KeptRightsFiles : public UsersWorld {
protected:
    QString datei(const char* name) const { return dataFile(QString::fromLatin1(name)); }
    void schreiben(const char* name, const QByteArray& inhalt) const {
        folder->writeFile(QStringLiteral("Programm/Daten/") + QString::fromLatin1(name), inhalt);
    }
};

// Every case pairs a file name with bytes that are not UTF-8 throughout and the reason the load
// must give; each is written, loaded, and compared byte for byte afterwards.
TEST_F(KeptRightsFiles, AByteThatIsNoUtf8IsRefusedNamingTheFileAndNothingIsRewritten) {
    const struct {
        const char* datei;
        QByteArray inhalt;
        const char* grund;
    } faelle[] = {
        // The right "Lesen" with a broken umlaut would read as another word.
        {"rollen.json", "\xEF\xBB\xBF{\"Rollen\":{\"Gast\":{\"Selvaro\":[\"Les\xC3n\"]}}}",
         "Die JSON-Datei ist ungültig oder leer."},
        {"rollen.json", "{\"Rollen\":{\"Sekretariat\xE4\":{\"Selvaro\":[\"Lesen\"]}}}",
         "Die JSON-Datei ist ungültig oder leer."},
        // A plain password beside it would have the file rewritten on load.
        {"benutzer.json",
         "{\"Benutzer\":[{\"Name\":\"Anna\",\"Beschreibung\":\"Les\xC3n\",\"Passwort\":\"geheim\","
         "\"Rollen\":[\"Gast\"]}]}",
         "Die JSON-Daten sind ungültig (Zeile 1, Spalte 48): ein Zeichen, das nicht in UTF-8 kodiert ist."},
        {"benutzer.json",
         "\xEF\xBB\xBF{\"Benutzer\":[\n{\"Name\":\"J\xFCrgen\",\"Beschreibung\":\"\",\"Passwort\":\"geheim\"}]}",
         "Die JSON-Daten sind ungültig (Zeile 2, Spalte 11): ein Zeichen, das nicht in UTF-8 kodiert ist."},
        {"benutzer.json",
         "{\"Benutzer\":[{\"Name\":\"Anna\",\"Beschreibung\":\"\xED\xA0\x80\",\"Passwort\":\"geheim\"}]}",
         "Die JSON-Daten sind ungültig (Zeile 1, Spalte 45): ein Zeichen, das nicht in UTF-8 kodiert ist."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.datei << " " << fall.inhalt.toStdString());
        schreiben(fall.datei, fall.inhalt);
        const QString pfad = datei(fall.datei);
        // The expected text comes from RechtedateiFehlerText with the same path and reason, so the
        // path's wording in the message is not spelled out here.
        EXPECT_EQ(rechtedateiLaden(pfad).toStdString(),
                  RechtedateiFehlerText(pfad, QString::fromUtf8(fall.grund)).toStdString());
        // Comparing the whole file shows nothing was rewritten, not even where a plain password
        // would otherwise be turned into a hash.
        EXPECT_EQ(readFileBytes(pfad), fall.inhalt);
    }
    // A refused file leaves no line in the log.
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(KeptRightsFiles, ANamedPipeIsRefusedAtOnceWithoutWaitingForAWriter) {
    for (const char* name : {"rollen.json", "benutzer.json"}) {
        SCOPED_TRACE(name);
        const QString pfad = datei(name);
        QFile::remove(pfad);
        // The file is replaced by a named pipe; a plain blocking open for reading would wait until
        // some writer opens it.
        ASSERT_EQ(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        // The load runs on its own thread, so a loader stuck in open() cannot hang the test.
        auto laeuft = std::async(std::launch::async, [&] { return rechtedateiLaden(pfad); });
        const bool sofort = laeuft.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        // After 5 seconds without a result, a write end is opened without blocking; with a reader
        // waiting that open succeeds, and closing it lets the reader see end of file, so get()
        // below returns and the test fails instead of hanging.
        if (!sofort) {
            // A reader waiting in open(): a writer that comes and goes lets it end.
            const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_NONBLOCK);
            // Without a reader on the pipe the non-blocking open fails, so the descriptor is only
            // closed when it was opened.
            if (fd >= 0)
                ::close(fd);
        }
        const QString meldung = laeuft.get();
        EXPECT_TRUE(sofort) << "the load waited for a writer";
        EXPECT_EQ(meldung.toStdString(),
                  QStringLiteral("Die Datei \"%1\" ist keine gewöhnliche Datei und wird nicht gelesen.")
                      .arg(pfad)
                      .toStdString());
        struct stat info {};
        // lstat does not follow links, so this checks that the name itself is still the pipe.
        ASSERT_EQ(::lstat(QFile::encodeName(pfad).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "left as it was";
        QFile::remove(pfad);
    }
}

TEST_F(KeptRightsFiles, PlainPasswordsStandInTheFileAsHashesOnceWrittenBack) {
    const QString pfad = datei("benutzer.json");
    // Meier and Sommer carry plain passwords; Lutz already has a hash and is inactive; Sommer has
    // neither "Inaktiv" nor "Rollen".
    schreiben("benutzer.json", "\xEF\xBB\xBF{\"Benutzer\":["
                               "{\"Name\":\"Meier\",\"Beschreibung\":\"Lehrerin\",\"Passwort\":\"geheim-Meier\","
                               "\"Rollen\":[\"Gast\"]},"
                               "{\"Name\":\"Lutz\",\"Beschreibung\":\"\",\"PasswortHash\":\"" +
                                   TBenutzer::HashPasswort(QStringLiteral("lutz-alt")).toLatin1() +
                                   "\",\"Inaktiv\":true,\"Rollen\":[]},"
                                   "{\"Name\":\"Sommer\",\"Beschreibung\":\"\",\"Passwort\":\"geheim-Sommer\"}]}");
    const QByteArray klartext = readFileBytes(pfad);
    TBenutzerVerwaltung erste(pfad);
    bool neu = false;
    erste.LadenAusJSON(neu);
    // The load only reports through neu that the file should be written again; the caller does the
    // writing.
    EXPECT_TRUE(neu) << "the caller that writes the file is asked to";
    EXPECT_EQ(readFileBytes(pfad), klartext) << "the load itself writes nothing";
    EXPECT_TRUE(erste.HashesZurueckschreiben());

    const QByteArray text = readFileBytes(pfad);
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF{\"Benutzer\":["));
    EXPECT_FALSE(text.contains("\"Passwort\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("geheim")) << text.toStdString();
    const JsonValue liste = JsonValue::parse(text).value(u"Benutzer");
    ASSERT_EQ(liste.size(), 3);
    for (const JsonValue& element : liste.items()) {
        SCOPED_TRACE(element.value(u"Name").toString().toStdString());
        // Every user comes back with all five keys in this order, Sommer too, though his entry had
        // only three.
        EXPECT_EQ(element.keys(), (std::vector<QString>{"Name", "Beschreibung", "PasswortHash", "Inaktiv", "Rollen"}));
        EXPECT_TRUE(element.value(u"PasswortHash").toString().startsWith(QStringLiteral("pbkdf2-sha256$")));
    }

    // The next start reads hashes only, and everybody signs in as before.
    TBenutzerVerwaltung zweite(pfad);
    // neu is set to true first, so a false afterwards shows the load cleared it.
    neu = true;
    zweite.LadenAusJSON(neu);
    EXPECT_FALSE(neu);
    EXPECT_EQ(readFileBytes(pfad), text) << "written once";
    EXPECT_TRUE(zweite.BenutzerSuchen(QStringLiteral("Meier"))->VerifyPassword(QStringLiteral("geheim-Meier")));
    EXPECT_TRUE(zweite.BenutzerSuchen(QStringLiteral("Sommer"))->VerifyPassword(QStringLiteral("geheim-Sommer")));
    // A hash that was already there is kept, so the old password still signs in.
    EXPECT_TRUE(zweite.BenutzerSuchen(QStringLiteral("Lutz"))->VerifyPassword(QStringLiteral("lutz-alt")));
    EXPECT_TRUE(zweite.BenutzerSuchen(QStringLiteral("Lutz"))->FInaktiv);
    // The passwords did not change: nothing to log, now or at the next save.
    EXPECT_TRUE(logLines().isEmpty());
    // A save from the first manager, whose passwords equal what is stored, logs nothing either.
    erste.SpeichernInJSON();
    EXPECT_TRUE(logLines().isEmpty());
}

} // namespace
