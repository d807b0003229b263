/*
 * Tests the FuxMedia student import. It covers the product name from state and school-type
 * switches, and the reading of the student table with its value rules and a grade field chosen by
 * state. It also checks the errors for a missing column or broken file, taking filtered students
 * into the student file with counts and messages, the student capacity and finding the data folder
 * through registry keys.
 */
#include "foundation/core/error.h"
#include "foundation/files/registry.h"
#include "imports/fuxmedia_import.h"
#include "tests/imports/fux_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct ProduktFall {
    int land;
    // Each letter present turns its switch on; Y stands for Gy.
    const char* schalter; // letters of the switches on: G H R F Y(Gy) O B
    const char* name;
};

// Builds base data with the case's state and one school-type flag per letter found.
TGrunddaten Daten(const ProduktFall& f) {
    TGrunddaten g;
    g.Bundesland = f.land;
    const QString s = QString::fromLatin1(f.schalter);
    g.SchultypGs = s.contains(QLatin1Char('G'));
    g.SchultypHs = s.contains(QLatin1Char('H'));
    g.SchultypRs = s.contains(QLatin1Char('R'));
    g.SchultypFs = s.contains(QLatin1Char('F'));
    g.SchultypGy = s.contains(QLatin1Char('Y'));
    g.SchultypOs = s.contains(QLatin1Char('O'));
    g.SchultypBs = s.contains(QLatin1Char('B'));
    return g;
}

TEST(FuxmediaProduct, NamesFollowStateAndSchoolTypes) {
    // State 3 is expected to get the Sachsen Gymnasium name, and a state-13 case with no switches
    // gets the same name.
    const ProduktFall faelle[] = {
        {13, "", "FuxMedia-Software Sachsen Gymnasium"},
        {13, "G", "FuxMedia-Software Sachsen Grundschule"},
        {13, "GR", "FuxMedia-Software Sachsen Mittelschule"},
        {13, "RY", "FuxMedia-Software Sachsen Gymnasium"},
        {13, "B", "FuxMedia-Software Sachsen Berufliche Schulen"},
        {14, "H", "FuxMedia-Software SA Sekundarschule"},
        {14, "F", "FuxMedia-Software SA Sonderschule"},
        {14, "RY", "FuxMedia-Software SA Gesamtschule"},
        {14, "RYB", "FuxMedia-Software SA Gesamtschule"},
        {16, "H", "FuxMedia-Software Thüringen Regelschule"},
        {16, "RY", "FuxMedia-Software Thüringen Gymnasium"},
        {16, "O", "FuxMedia-Software Thüringen Gymnasium"},
        {8, "R", "FuxMedia-Software MV Haupt- und Realschule"},
        {8, "RY", "FuxMedia-Software MV Gesamtschule"},
        {8, "FB", "FuxMedia-Software MV Berufliche Schulen"},
        {3, "G", "FuxMedia-Software Sachsen Gymnasium"},
    };
    for (const ProduktFall& f : faelle)
        EXPECT_EQ(FuxmediaProduktname(Daten(f)), QString::fromUtf8(f.name)) << f.land << f.schalter;
}

class Fuxmedia : public FuxTest {};

TEST_F(Fuxmedia, ReadsTheValueRules) {
    const QString ordner =
        Tabelle({{"01.02.2010", "Müller", "Jörg", "M", "10", "1234", "Dresden", "", "10a"},
                 {nullptr, "Ohne", "Datum", "w", "10", "", "", "", ""},
                 {"03.04.2010", "Weiß", "Anna", "w", "10a", "01234", "Sehr Langer Ortsname", "Weiterer Teil", "10b"},
                 {"05.06.2010", "Groß", "Ben", "m", "", "123", "", "", "9a"}});
    // State 13 reads the grade from Schüler_Klassenstufe, the fixture's default column.
    const TFuxSchuelerListe l = FuxmediaTabelleLesen(ordner, QStringLiteral("schülerdaten.dat"), 13);
    // The row without a birth date is dropped, leaving three of four.
    ASSERT_EQ(l.size(), 3u);
    // A four-digit postcode gains a leading zero; the three-digit "123" below stays as it is.
    EXPECT_EQ(l[0].Plz, QStringLiteral("01234"));
    EXPECT_EQ(l[0].Geschlecht, QStringLiteral("m"));
    // "10" gives grade 10, while "10a" and an empty text give 0.
    EXPECT_EQ(l[0].Stufe, 10);
    EXPECT_EQ(l[1].Stufe, 0);
    // Wohnort + " OT " + Ortsteil is cut to 30 characters: 20 + 4 + the first 6 of "Weiterer".
    EXPECT_EQ(l[1].Ort, QStringLiteral("Sehr Langer Ortsname OT Weiter"));
    EXPECT_EQ(l[2].Plz, QStringLiteral("123"));
    EXPECT_EQ(l[2].Stufe, 0);
}

TEST_F(Fuxmedia, TheGradeFieldDependsOnTheState) {
    EXPECT_EQ(FuxmediaStufenfeld(14), QStringLiteral("Schüler_Schuljahrgang"));
    EXPECT_EQ(FuxmediaStufenfeld(9), QStringLiteral("Schüler_Schuljahrgang"));
    EXPECT_EQ(FuxmediaStufenfeld(8), QStringLiteral("Schüler_Jahrgangsstufe"));
    EXPECT_EQ(FuxmediaStufenfeld(13), QStringLiteral("Schüler_Klassenstufe"));
    const QString ordner =
        Tabelle({{"01.02.2010", "A", "B", "m", "8", "", "", "", ""}}, QStringLiteral("Schüler_Jahrgangsstufe"));
    EXPECT_EQ(FuxmediaTabelleLesen(ordner, QStringLiteral("schülerdaten.dat"), 8).at(0).Stufe, 8);
    // State 13 looks for Schüler_Klassenstufe, which this table lacks, so the grade reads as 0
    // rather than raising.
    EXPECT_EQ(FuxmediaTabelleLesen(ordner, QStringLiteral("schülerdaten.dat"), 13).at(0).Stufe, 0);
}

TEST_F(Fuxmedia, AMissingFieldOrDamagedFileRaisesItsError) {
    // The table is written without the Schüler_Klasse column.
    const QString ordner = Tabelle({{"01.02.2010", "A", "B", "m", "8", "", "", "", ""}},
                                   QStringLiteral("Schüler_Klassenstufe"), QStringLiteral("Schüler_Klasse"));
    try {
        FuxmediaTabelleLesen(ordner, QStringLiteral("schülerdaten.dat"), 13);
        FAIL() << "no error";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(QStringLiteral("Schüler_Klasse"))) << f.text().toStdString();
    }
    // A cut-off JSON text must also raise Fehler.
    folder->writeFile(QStringLiteral("fux/kaputt.dat"), "{\"FDBS\": [");
    EXPECT_THROW(FuxmediaTabelleLesen(ordner, QStringLiteral("kaputt.dat"), 13), Fehler);
}

TEST_F(Fuxmedia, TakesOverTheFilteredStudentsAndCountsTheUpdatedOnes) {
    const TMemTableSchueler& s = SchuelerDatei->Data;
    // ID1 matches the imported Müller, Jörg; ID2's "weiß" differs in letter case from the imported
    // "Weiß".
    Schueler(QStringLiteral("ID1"), QStringLiteral("Müller"), QStringLiteral("Jörg"), QStringLiteral("9c"));
    SchuelerDatei->Data.Table.setText(0, s.FiSeSu_Geschlecht, QStringLiteral("w"));
    SchuelerDatei->Data.Table.setText(0, s.FiSeSu_AdresseOrt, QStringLiteral("Alt"));
    Schueler(QStringLiteral("ID2"), QStringLiteral("weiß"), QStringLiteral("Anna"));
    const QString ordner = Tabelle({{"01.02.2010", "Müller", "Jörg", "m", "10", "", "", "", "10a"},
                                    {"03.04.2010", "Weiß", "Anna", "w", "10", "01234", "Ort", "", "10a"},
                                    {"05.06.2010", "Groß", "Ben", "m", "9", "", "", "", "9a"}});
    const TFuxSchuelerListe l = FuxmediaTabelleLesen(ordner, QStringLiteral("schülerdaten.dat"), 13);
    dialogs->answer(mrOk);
    // Only the two grade-10 rows are taken: Müller updates ID1, and Weiß becomes a new row because
    // the name compare counts letter case.
    const TFuxErgebnis e = FuxmediaSchuelerUebernehmen(l, TFuxFilter{false, 10, {}});
    EXPECT_EQ(e.Neu, 1);
    EXPECT_EQ(e.Aktualisiert, 1);
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{QStringLiteral("Daten erfolgreich eingelesen.\n\r\n\r1 neue Datensätze angelegt.\n\r"
                                         "1 Datensätze aktualisiert.")});
    const MemTable& t = SchuelerDatei->Data.Table;
    ASSERT_EQ(t.rowCount(), 3);
    // The stored gender "w" survives the import's "m", while the class becomes 10a and the empty
    // imported Ort clears "Alt".
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Geschlecht), QStringLiteral("w"));
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Klasse), QStringLiteral("10a"));
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_AdresseOrt), QString());
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Id), QStringLiteral("ID1"));
    EXPECT_EQ(SchuelerFeld(2, s.FiSeSu_Nachname), QStringLiteral("Weiß"));
    EXPECT_EQ(SchuelerFeld(2, s.FiSeSu_Id).size(), 20);
    EXPECT_EQ(SchuelerFeld(2, s.FiSeSu_Geburtsdatum), QStringLiteral("03.04.2010"));

    dialogs->answer(mrOk);
    // A second run with this filter takes only class 9a, adding Groß as the fourth row.
    const TFuxErgebnis k = FuxmediaSchuelerUebernehmen(l, TFuxFilter{true, 0, QStringLiteral("9a")});
    EXPECT_EQ(k.Neu, 1);
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(SchuelerFeld(3, s.FiSeSu_Nachname), QStringLiteral("Groß"));
}

TEST_F(Fuxmedia, NewStudentsStopAtTheCapacity) {
    // 499 students leave room for one more under the limit of 500.
    for (int i = 0; i < 499; ++i)
        Schueler(QStringLiteral("A%1").arg(i), QStringLiteral("Alt%1").arg(i), QStringLiteral("X"));
    TFuxSchuelerListe l(3);
    for (int i = 0; i < 3; ++i) {
        l[std::size_t(i)].Name = QStringLiteral("Neu%1").arg(i);
        l[std::size_t(i)].Geburtsdatum = QStringLiteral("01.01.2010");
    }
    // Two boxes follow: the capacity warning first, then the result.
    dialogs->answer(mrOk);
    dialogs->answer(mrOk);
    const TFuxErgebnis e = FuxmediaSchuelerUebernehmen(l, TFuxFilter{false, 0, {}});
    EXPECT_EQ(e.Neu, 1);
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), 500);
    EXPECT_EQ(dialogs->shownTexts().first(),
              QStringLiteral("Zu viele Schüler in Schülerdatei (max. 500).\n\r2 Datensätze wurden nicht eingelesen."));
}

TEST_F(Fuxmedia, TheDataFolderComesFromTheRegistryInItsOrder) {
    Grunddaten.Bundesland = 13;
    // Without any registry entry the search yields an empty path.
    EXPECT_EQ(FuxmediaDatenpfadSuchen(), QString());
    const QString altSystem = PfadSystem;
    // PfadSystem is pointed at the temporary system folder for this test and restored at the end.
    PfadSystem = folder->systemFolder();
    TRegistry reg(RegistryRoot::LocalMachine);
    const QString p = FuxmediaProduktname();
    const QString ordner = folder->makeFolder(QStringLiteral("Fux"));
    reg.WriteString(QStringLiteral("\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + p,
                    QStringLiteral("UserDir"), QStringLiteral("/falsch"));
    reg.WriteString(QStringLiteral("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Uninstall\\") + p,
                    QStringLiteral("UserDir"), QString(ordner).replace(QLatin1Char('/'), QLatin1Char('\\')));
    // The Windows NT key's folder wins over the Wow6432Node key that holds "/falsch"; backslashes
    // come back as slashes.
    EXPECT_EQ(FuxmediaDatenpfadSuchen(), ordner);
    QDir().mkpath(ordner + QStringLiteral("/Dat"));
    // Once a "Dat" subfolder exists, it is returned in place of the folder itself.
    EXPECT_EQ(FuxmediaDatenpfadSuchen(), ordner + QStringLiteral("/Dat"));
    reg.WriteString(QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + p,
                    QStringLiteral("UserDir"), QStringLiteral("C:\\Fux\\"));
    // The Microsoft\Windows key takes precedence over both others, and its value comes back with
    // slashes.
    EXPECT_EQ(FuxmediaDatenpfadSuchen(), QStringLiteral("C:/Fux/"));
    PfadSystem = altSystem;
}

} // namespace
