/*
 * Reads and writes the course automatic settings through an in-memory ini. The tests cover three
 * things: the defaults an empty ini gives for a number of used rails, a round trip through a
 * Windows-1252 file whose keys carry umlauts, and the clamping of unused rails and of the
 * Fehlschüler maximum. Geaendert builds settings that differ from the defaults in each field
 * group, and ErwarteGleich compares those fields one by one.
 */
#include "blocking/course_automatic_settings.h"

#include "foundation/files/mem_ini.h"
#include "foundation/text/text_encoding.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

tKursautomatikEinstellungen Geaendert() {
    tKursautomatikEinstellungen e;
    // Starts from the defaults for 15 rails, then changes each field group so that a lost value
    // would show.
    KursautomatikVorgaben(e, 15);
    e.Kurse2Splitten = true;
    e.Kurse4Splitten = true;
    e.SchuelerMin = false;
    e.Durchlaeufe = 5000;
    e.FehlschuelerMax = 3;
    e.SchieneGewaehlt[3] = false;
    e.SchieneStunden[2][15] = false;
    e.SchieneStunden[6][1] = false;
    e.SchieneKursMax[4] = 7;
    return e;
}

void ErwarteGleich(const tKursautomatikEinstellungen& a, const tKursautomatikEinstellungen& b) {
    EXPECT_EQ(a.Kurse2Splitten, b.Kurse2Splitten);
    EXPECT_EQ(a.Kurse4Splitten, b.Kurse4Splitten);
    EXPECT_EQ(a.SchuelerMin, b.SchuelerMin);
    EXPECT_EQ(a.Durchlaeufe, b.Durchlaeufe);
    EXPECT_EQ(a.FehlschuelerMax, b.FehlschuelerMax);
    EXPECT_TRUE(a.SchieneGewaehlt == b.SchieneGewaehlt);
    EXPECT_TRUE(a.SchieneStunden == b.SchieneStunden);
    EXPECT_TRUE(a.SchieneKursMax == b.SchieneKursMax);
}

} // namespace

TEST(CourseAutomaticSettings, AnEmptyIniGivesTheDefaults) {
    TMemIniFile ini;
    tKursautomatikEinstellungen e;
    // Preset to show that reading replaces every field, even from an empty ini.
    e.Durchlaeufe = 3; // must not survive
    KursautomatikEinstellungenLesen(ini, 8, e);

    EXPECT_FALSE(e.Kurse2Splitten);
    EXPECT_FALSE(e.Kurse4Splitten);
    EXPECT_TRUE(e.SchuelerMin);
    EXPECT_EQ(e.Durchlaeufe, 1000000);
    EXPECT_EQ(e.FehlschuelerMax, 0);
    for (int n = 1; n <= 20; ++n) {
        // Exactly the 8 used rails are selected by default.
        EXPECT_EQ(e.SchieneGewaehlt[n], n <= 8) << n;
        EXPECT_EQ(e.SchieneKursMax[n], 20) << n;
        for (int h = 1; h <= 6; ++h)
            EXPECT_TRUE(e.SchieneStunden[h][n]) << h << "/" << n;
    }
}

// The keys carry umlauts; the year group's settings ini is stored in the ANSI code
// page, so they must come back from a Windows-1252 file.
TEST(CourseAutomaticSettings, KeysWithUmlautsRoundTripThroughAnAnsiFile) {
    const tKursautomatikEinstellungen geschrieben = Geaendert();
    TMemIniFile ini;
    KursautomatikEinstellungenSchreiben(ini, geschrieben);

    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Config.Ini"));
    ASSERT_TRUE(ini.SaveToFile(datei, TextEncoding::Ansi));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Rail 20 lies beyond the 15 used rails, yet its entry is still written as 0. SchuelerMin sits
    // in its own section, as the first key after its header, with CRLF line ends.
    for (const char* zeile : {"[KursautomatikG]", "Durchl\xE4ufe=5000", "Fehlsch\xFCler=3", "SchieneGew\xE4hlt3=0",
                              "SchieneGew\xE4hlt20=0", "SchieneStunden215=0", "SchieneStunden61=0", "SchieneKursMax4=7",
                              "Kurse2Splitten=1", "[Kursautomatik]\r\nSchuelerMin=0"})
        EXPECT_TRUE(bytes.contains(zeile)) << zeile;

    const TMemIniFile gelesen(datei);
    // The file written as ANSI must be read back as ANSI, or the umlaut keys would not match.
    ASSERT_EQ(gelesen.Encoding(), TextEncoding::Ansi);
    tKursautomatikEinstellungen e;
    KursautomatikEinstellungenLesen(gelesen, 15, e);
    ErwarteGleich(e, geschrieben);
}

TEST(CourseAutomaticSettings, ARailBeyondTheUsedRailsIsNeverSelectedAndTheMaximumStaysWithinItsRange) {
    TMemIniFile ini;
    ini.WriteString(KursautomatikSectionG, QStringLiteral("SchieneGewählt12"), QStringLiteral("1"));
    ini.WriteString(KursautomatikSectionG, QStringLiteral("SchieneGewählt2"), QStringLiteral("0"));
    ini.WriteString(KursautomatikSectionG, QStringLiteral("Fehlschüler"), QStringLiteral("5000"));
    tKursautomatikEinstellungen e;
    KursautomatikEinstellungenLesen(ini, 10, e);

    // Rail 12 lies beyond the 10 used rails and stays unselected even though the ini says 1.
    EXPECT_FALSE(e.SchieneGewaehlt[12]);
    EXPECT_FALSE(e.SchieneGewaehlt[2]);
    // A rail the ini does not mention keeps its default.
    EXPECT_TRUE(e.SchieneGewaehlt[10]);
    // A shortage of teachers counts 1000 Fehlschüler; such a distribution must stay out.
    EXPECT_EQ(e.FehlschuelerMax, 20);
}
