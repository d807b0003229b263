// The rights system's files "benutzer.json" and "rollen.json": every refusal names the
// file and says in words what is wrong, and a file above its cap is refused before it
// is read.
#include "foundation/core/error.h"
#include "foundation/users/rights_files.h"
#include "tests/foundation/users_fixture.h"

#include <QFileInfo>

namespace {

// The parser names the character it did not expect as the user sees it.
TEST(StumblesJsonWords, AnUnexpectedCharacterIsNamedInWordsNeverAsAByteValue) {
    // Each case is a one-element JSON array whose unexpected character stands at column 2,
    // together with the reason the parser must report.
    const struct {
        const char* was;
        QByteArray text;
        const char* grund;
    } faelle[] = {
        {"an umlaut", "[\xC3\x84]", "unerwartetes Zeichen \"\xC3\x84\""},
        {"a letter beyond the first plane", "[\xF0\x9F\x98\x80]", "unerwartetes Zeichen \"\xF0\x9F\x98\x80\""},
        {"a letter in ANSI", "[\xE4]", "unerwartetes Zeichen, das nicht in UTF-8 kodiert ist"},
        {"a sequence cut short", "[\xC3]", "unerwartetes Zeichen, das nicht in UTF-8 kodiert ist"},
        {"an overlong form", "[\xC0\x80]", "unerwartetes Zeichen, das nicht in UTF-8 kodiert ist"},
        {"an encoded surrogate", "[\xED\xA0\x80]", "unerwartetes Zeichen, das nicht in UTF-8 kodiert ist"},
        {"a control character", "[\x01]", "unerwartetes Steuerzeichen"},
        {"the delete character", "[\x7F]", "unerwartetes Steuerzeichen"},
        {"a no-break space", "[\xC2\xA0]", "unerwartetes Leerzeichen"},
        {"a zero-width space", "[\xE2\x80\x8B]", "unerwartetes unsichtbares Zeichen"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // MeldungVon yields the message of what the call throws, and "<keine Meldung>" when it
        // throws nothing; comparing as std::string makes a failure print readable text.
        EXPECT_EQ(MeldungVon([&] { JsonValue::parse(fall.text); }).toStdString(),
                  (QStringLiteral("Die JSON-Daten sind ungültig (Zeile 1, Spalte 2): ") +
                   QString::fromUtf8(fall.grund) + QLatin1Char('.'))
                      .toStdString());
    }
}

class StumblesRightsFiles : public UsersWorld {
protected:
    // datei and schreiben must name the same file: one writes it, and the other gives the path the
    // loader reads and the message names.
    QString datei(const char* name) const { return dataFile(QString::fromLatin1(name)); }
    void schreiben(const char* name, const QByteArray& inhalt) const {
        folder->writeFile(QStringLiteral("Programm/Daten/") + QString::fromLatin1(name), inhalt);
    }
    static void benutzerLaden(const QString& aDatei) {
        TBenutzerVerwaltung benutzer(aDatei);
        // neu is filled by LadenAusJSON, but these tests do not check it.
        bool neu = false;
        benutzer.LadenAusJSON(neu);
    }
    static void rollenLaden(const QString& aDatei) {
        TRollenverwaltung rollen(aDatei);
        rollen.LadenAusJSON();
    }
    // The file's access time set before its change time, so that reading it shows in
    // the access time on a file system mounted with relatime.
    static void LesenSichtbarMachen(const QString& aDatei) {
        QFile f(aDatei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Access time is set first and modification time after, leaving access older than
        // modification, which makes a relatime mount record the next read.
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)), QFileDevice::FileAccessTime));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2021, 1, 1), QTime(8, 0)), QFileDevice::FileModificationTime));
    }
    // Any read moves the access time away from the date set before, so a different date means the
    // file was read.
    static bool Gelesen(const QString& aDatei) { return QFileInfo(aDatei).lastRead().date() != QDate(2020, 1, 1); }
    // Whether reading a file shows in its access time here (not on a noatime mount).
    bool LesenZeigtSich() const {
        // A probe file in the same folder shows whether this file system records reads at all.
        const QString probe = folder->writeFile(QStringLiteral("probe.txt"), "probe");
        LesenSichtbarMachen(probe);
        QFile f(probe);
        // All three must hold: the probe opens, returns its content, and its access time has
        // moved.
        return f.open(QIODevice::ReadOnly) && f.readAll() == "probe" && Gelesen(probe);
    }
};

TEST_F(StumblesRightsFiles, DamagedFilesAreRefusedNamingTheFileInWords) {
    const struct {
        const char* datei;
        QByteArray inhalt;
        const char* grund;
    } faelle[] = {
        {"benutzer.json", "kein JSON", "Die JSON-Daten sind ungültig (Zeile 1, Spalte 1): unerwartetes Zeichen \"k\"."},
        {"benutzer.json", "{\"Benutzer\":\xC3\x84}",
         "Die JSON-Daten sind ungültig (Zeile 1, Spalte 13): unerwartetes Zeichen \"\xC3\x84\"."},
        {"benutzer.json", "{\"Benutzer\":[{\"Name\":\"J\xFCrgen\"}\xE4",
         "Die JSON-Daten sind ungültig (Zeile 1, Spalte 31): unerwartetes Zeichen, das nicht in UTF-8 kodiert ist."},
        {"benutzer.json", "{\"Nutzer\":[]}", "Die Benutzerdatei enthält keine \"Benutzer\"-Liste."},
        {"benutzer.json", "{\"Benutzer\":[{\"Beschreibung\":\"\"}]}",
         "Ein Eintrag der Benutzerdatei hat keinen \"Name\"."},
        {"rollen.json", "", "Die JSON-Datei ist ungültig oder leer."},
        {"rollen.json", "{\"Rollen\":\xC3\x84}", "Die JSON-Datei ist ungültig oder leer."},
        {"rollen.json", "[1,2]", "Die JSON-Datei ist ungültig oder leer."},
        {"rollen.json", "{\"Benutzer\":[]}", "Das JSON enthält keine \"Rollen\"-Definition."},
    };
    for (const auto& fall : faelle) {
        // The trace carries file name and content, so a failure shows which case broke.
        SCOPED_TRACE(testing::Message() << fall.datei << " " << fall.inhalt.toStdString());
        schreiben(fall.datei, fall.inhalt);
        const QString pfad = datei(fall.datei);
        const QString text = MeldungVon([&] {
            // The file name picks the loader, so each case goes through the real reading path for
            // its file.
            if (QByteArray(fall.datei) == "rollen.json")
                rollenLaden(pfad);
            else
                benutzerLaden(pfad);
        });
        // The prefix quotes the full path, and the reason follows it unchanged.
        EXPECT_EQ(text.toStdString(), (QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: ").arg(pfad) +
                                       QString::fromUtf8(fall.grund))
                                          .toStdString());
        // No reason may fall back to naming a raw byte value.
        EXPECT_FALSE(text.contains(QStringLiteral("Byte")));
    }
}

TEST_F(StumblesRightsFiles, AFileAboveItsCapIsRefusedBeforeItIsRead) {
    // Minimal valid files, so at the cap they load without any message.
    const QByteArray benutzer = "{\"Benutzer\":[{\"Name\":\"Anna\",\"Beschreibung\":\"\",\"Rollen\":[\"Gast\"]}]}";
    const QByteArray rollen = "{\"Rollen\":{\"Gast\":{\"Selvaro\":[\"Lesen\"]}}}";
    const struct {
        const char* datei;
        QByteArray text;
        qint64 groesse;
        bool gelesen;
    } faelle[] = {
        {"benutzer.json", benutzer, RechtedateiHoechstgroesse, true},
        {"benutzer.json", benutzer, RechtedateiHoechstgroesse + 1, false},
        {"rollen.json", rollen, RechtedateiHoechstgroesse, true},
        {"rollen.json", rollen, RechtedateiHoechstgroesse + 1, false},
    };
    // Decided once; where reads do not show, the size refusal is still checked but the untouched
    // access time is not.
    const bool sichtbar = LesenZeigtSich();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.datei << " " << fall.groesse << " bytes");
        // Blanks the parser passes over bring the valid text to the size.
        QByteArray inhalt = fall.text;
        // Blanks inserted after the opening brace keep the JSON valid; the file becomes exactly
        // groesse bytes, which is the cap or one byte more.
        inhalt.insert(1, QByteArray(fall.groesse - inhalt.size(), ' '));
        schreiben(fall.datei, inhalt);
        const QString pfad = datei(fall.datei);
        // Reset after writing, because the write itself can change the file's times.
        LesenSichtbarMachen(pfad);
        const QString text = MeldungVon([&] {
            if (QByteArray(fall.datei) == "rollen.json")
                rollenLaden(pfad);
            else
                benutzerLaden(pfad);
        });
        // A file of exactly the cap loads, while one byte more is refused.
        if (fall.gelesen) {
            EXPECT_EQ(text.toStdString(), "<keine Meldung>");
            continue;
        }
        EXPECT_EQ(
            text.toStdString(),
            QStringLiteral("Die Datei \"%1\" ist größer als 4 MB und wird nicht gelesen.").arg(pfad).toStdString());
        // Not a byte of it was read.
        if (sichtbar) {
            // An access time still at the earlier date proves the size was checked before any byte
            // was read.
            EXPECT_FALSE(Gelesen(pfad));
        }
    }
}

} // namespace
