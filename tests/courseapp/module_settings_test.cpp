/*
 * Exercises the per-year-group settings record TJahrgangEinstellungen against the fixture's
 * in-memory ini m_ini. EinstellungenLesen fills the global JahrgangEinstellungen from the
 * [Einstellungen] section and falls back to defaults that depend on Grunddaten.Bundesland.
 * EinstellungenSchreiben replaces that whole section and leaves other sections alone.
 * EinstellungenVorgaben resets one page or all pages, AktSicherSchreiben and
 * JahrgangFarbeSpeichern write a single value, and EinstellungenPruefen judges a record against
 * the stored one. FachVor and Zwanzig turn the subject slots into 20-entry lists so whole presets
 * compare in one assertion.
 */
#include "tests/support/settings_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads slots 1 to 20 and never slot 0, so the FachVor array is used 1-based here and in every
// test below.
QStringList FachVor(const TJahrgangEinstellungen& w) {
    QStringList f;
    for (int i = 1; i <= 20; ++i)
        f.append(w.FachVor[i]);
    return f;
}

// 20 entries: the given ones, then empty.
QStringList Zwanzig(QStringList faecher) {
    // Pads with null QStrings so that unset slots compare equal; a list already longer than 20
    // comes back unchanged.
    while (faecher.size() < 20)
        faecher.append(QString());
    return faecher;
}

using ModuleSettings = SettingsTest;

// One state under test: its number and its expected subject short forms in slot order; state 2
// expects none, so all 20 slots must be empty.
struct BundeslandFall {
    int bundesland;
    QStringList faecher;
};

class ModuleSettingsPresets : public SettingsTest, public ::testing::WithParamInterface<BundeslandFall> {};

TEST_P(ModuleSettingsPresets, AYearGroupWithoutSettingsReadsTheDefaultsOfItsState) {
    // Jahrgang 7 and FachVor[20] "Alt" are set before reading so the assertions prove that reading
    // overwrites them. Jahrgang must come back as 10. Slot 20 must come back empty for the
    // 17-subject states 8, 9 and 13, and as the 20th subject for states 14 and 16, whose lists
    // have exactly 20 entries.
    Grunddaten.Bundesland = GetParam().bundesland;
    JahrgangEinstellungen.Jahrgang = 7;
    JahrgangEinstellungen.FachVor[20] = QStringLiteral("Alt");
    // The overload without arguments reads into the global record; the test expects every field to
    // come from the state's defaults.
    EinstellungenLesen();
    const TJahrgangEinstellungen& w = JahrgangEinstellungen;
    EXPECT_EQ(FachVor(w), Zwanzig(GetParam().faecher));
    EXPECT_EQ(w.Jahrgang, 10);
    EXPECT_EQ(w.Kursbildung, 1);
    EXPECT_EQ(w.KursSuffix, QStringLiteral("10"));
    EXPECT_EQ(w.SortSchueler, 2);
    EXPECT_EQ(w.KursSchuelerTeil, 25);
    EXPECT_EQ(w.KursSchuelerMin, 10);
    EXPECT_EQ(w.KursSchuelerMax, 28);
    EXPECT_EQ(w.BlockungAnzeigeSchienen, 15);
    EXPECT_EQ(w.BlockungAnzeigeKurseProSchiene, 5);
    EXPECT_EQ(w.BlockungPruefenAufteilung, 0);
    // The colours are 0xRRGGBB values; written out they appear in decimal, e.g. 0xF7C293 =
    // 247·65536 + 194·256 + 147 = 16237203 in the writing test.
    EXPECT_EQ(w.FarbeKern, 0xF7C293);
    EXPECT_EQ(w.FarbeProfil, 0xF9D2B0);
    EXPECT_EQ(w.FarbeWahl, 0xFBE0C8);
    EXPECT_EQ(w.FarbeJahrgang, 0xFFBF00);
    EXPECT_TRUE(w.AutoSicher);
    EXPECT_EQ(w.AutoSicherMinuten, 15);
    EXPECT_EQ(w.ZahlSicher, 5);
    EXPECT_EQ(w.AktSicher, 0);
}

// The empty prefix and the generator yield test names such as "State8"; the names must differ for
// each parameter.
INSTANTIATE_TEST_SUITE_P(
    , ModuleSettingsPresets,
    ::testing::Values(BundeslandFall{8,
                                     {"AWT", "Bio", "Ch", "D", "En", "Frz", "Ge", "Geo", "If", "Ku", "Ma", "Mu", "Phi",
                                      "Phy", "Rel", "Sk", "Sp"}},
                      BundeslandFall{9,
                                     {"BI", "CH", "DE", "EK", "EN", "FR", "IF", "KU", "MA", "MU", "PH", "PO", "RE",
                                      "RK", "SP", "WI", "WN"}},
                      BundeslandFall{13,
                                     {"BIO", "CH", "DE", "EN", "ETH", "FR", "GE", "GEO", "GK", "INF", "KU", "MA", "MU",
                                      "PH", "REe", "REk", "SPO"}},
                      BundeslandFall{14, {"Ast", "Bio", "Che", "Deu", "Eng", "Eth", "EvR", "Frz", "Geo", "Ges",
                                          "HWi", "Inf", "KaR", "Kun", "Mat", "Mus", "Phy", "Soz", "Spo", "WTe"}},
                      BundeslandFall{16, {"As", "Bi",  "Ch", "De", "En", "ER", "Et", "Fr", "Ge", "Gg",
                                          "If", "Inf", "KR", "Ku", "Ma", "Mu", "Ph", "Ru", "Sk", "Sp"}},
                      BundeslandFall{2, {}}),
    [](const auto& info) { return "State" + std::to_string(info.param.bundesland); });

TEST_F(ModuleSettings, StoredValuesAreReadCutAndWrongFormsFallBack) {
    // Each key probes one reading rule: a non-number, over-long text, an empty stored value, a "$"
    // hex colour, a decimal colour, a non-numeric minute count, and counts outside the defaults.
    m_ini->SetStrings(QStringLiteral("[Einstellungen]\r\n"
                                     "Jahrgang=12\r\n"
                                     "Kursbildung=zwei\r\n"
                                     "KursSuffix=Sek2abc\r\n"
                                     "SortSchueler=0\r\n"
                                     "KursSchuelerMax=31\r\n"
                                     "BlockungPruefenAufteilung=1\r\n"
                                     "FachVor1=Mathematik\r\n"
                                     "FachVor18=\r\n"
                                     "FarbeKern=$00FF00\r\n"
                                     "FarbeJahrgang=255\r\n"
                                     "AutoSicher=0\r\n"
                                     "AutoSicherMinuten=x\r\n"
                                     "AktSicher=3\r\n"));
    EinstellungenLesen();
    const TJahrgangEinstellungen& w = JahrgangEinstellungen;
    EXPECT_EQ(w.Jahrgang, 12);
    // "zwei" is not a number, so the default 1 is kept.
    EXPECT_EQ(w.Kursbildung, 1);
    // The suffix is cut to its first five characters, "Sek2abc" to "Sek2a"; FachVor1 is cut the
    // same way, "Mathematik" to "Mathe".
    EXPECT_EQ(w.KursSuffix, QStringLiteral("Sek2a"));
    EXPECT_EQ(w.SortSchueler, 0);
    // 31 is kept although the default maximum is 28, so reading applies no range limit.
    EXPECT_EQ(w.KursSchuelerMax, 31);
    EXPECT_EQ(w.BlockungPruefenAufteilung, 1);
    EXPECT_EQ(w.FachVor[1], QStringLiteral("Mathe"));
    // FachVor2 is not stored, so it takes the default of the fixture's state.
    EXPECT_EQ(w.FachVor[2], QStringLiteral("CH"));
    EXPECT_EQ(w.FachVor[18], QString()); // stored empty stays empty
    EXPECT_EQ(w.FarbeKern, 0x00FF00);
    // A decimal 255 is read as clRed; the writing test shows clRed stored as 255.
    EXPECT_EQ(w.FarbeJahrgang, clRed);
    EXPECT_FALSE(w.AutoSicher);
    EXPECT_EQ(w.AutoSicherMinuten, 15);
    // The stored close counter is read as it is, unlike the writing test, where it is not written
    // and reads back as 0.
    EXPECT_EQ(w.AktSicher, 3);
}

TEST_F(ModuleSettings, WritingErasesTheSectionAndWritesEveryKey) {
    // AltesFeld and AktSicher stand in the section beforehand; the exact expected list proves that
    // both are removed, while [Merken] must survive.
    m_ini->SetStrings(QStringLiteral("[Einstellungen]\r\nAktSicher=4\r\nAltesFeld=1\r\n[Merken]\r\nX=1\r\n"));
    TJahrgangEinstellungen w;
    // Fills every page with the defaults of state 14, whose first 19 subjects the expected FachVor
    // keys use.
    EinstellungenVorgaben(w, SeitenAlle, 14);
    w.Jahrgang = 11;
    w.Kursbildung = 3;
    w.KursSuffix = QStringLiteral("a");
    w.SortSchueler = 1;
    w.BlockungPruefenAufteilung = 1;
    // Slot 20 is cleared so the expected 20th key is "FachVor20=" with an empty value.
    w.FachVor[20] = QString();
    w.FarbeWahl = clRed;
    w.AutoSicher = false;
    w.AktSicher = 9;
    EinstellungenSchreiben(*m_ini, w);

    QStringList erwartet{"Jahrgang=11",
                         "Kursbildung=3",
                         "KursSuffix=a",
                         "SortSchueler=1",
                         "KursSchuelerTeil=25",
                         "KursSchuelerMin=10",
                         "KursSchuelerMax=28",
                         "BlockungAnzeigeSchienen=15",
                         "BlockungAnzeigeKurseProSchiene=5",
                         "BlockungPruefenAufteilung=1"};
    // Key order matters, because Abschnitt() is compared as an ordered list; the FachVor keys sit
    // between the counts and the colours.
    const QStringList faecher = FachVorgaben(14);
    for (int i = 1; i <= 20; ++i)
        erwartet.append(QStringLiteral("FachVor%1=%2").arg(i).arg(i < 20 ? faecher.at(i - 1) : QString()));
    // 16372400 is 0xF9D2B0 and 16760576 is 0xFFBF00; FarbeWahl was set to clRed and is written as
    // 255. No AktSicher key is expected.
    erwartet << "FarbeKern=16237203"
             << "FarbeProfil=16372400"
             << "FarbeWahl=255"
             << "FarbeJahrgang=16760576"
             << "AutoSicher=0"
             << "AutoSicherMinuten=15"
             << "ZahlSicher=5";
    EXPECT_EQ(Abschnitt(), erwartet);
    EXPECT_EQ(m_ini->ReadString(QStringLiteral("Merken"), QStringLiteral("X"), {}), QStringLiteral("1"));

    // What was written reads back; the close counter starts again.
    TJahrgangEinstellungen gelesen;
    // Reading back under state 13 must not show that state's subjects, because every FachVor key,
    // including the empty slot 20, was written.
    EinstellungenLesen(gelesen, *m_ini, 13);
    w.AktSicher = 0;
    EXPECT_EQ(FachVor(gelesen), FachVor(w));
    EXPECT_EQ(gelesen.Kursbildung, 3);
    EXPECT_EQ(gelesen.FarbeWahl, clRed);
    EXPECT_FALSE(gelesen.AutoSicher);
    EXPECT_EQ(gelesen.AktSicher, 0);
}

TEST_F(ModuleSettings, NoSelectedButtonWritesNoKey) {
    TJahrgangEinstellungen w;
    // 0 for Kursbildung and -1 for SortSchueler mean that no button is chosen, and then the key is
    // left out; Wert reports a missing key as "<fehlt>".
    w.Kursbildung = 0;
    w.SortSchueler = -1;
    EinstellungenSchreiben(*m_ini, w);
    EXPECT_EQ(Wert(QStringLiteral("Kursbildung")), QStringLiteral("<fehlt>"));
    EXPECT_EQ(Wert(QStringLiteral("SortSchueler")), QStringLiteral("<fehlt>"));
    // The freshly built record's suffix is still written, as "10".
    EXPECT_EQ(Wert(QStringLiteral("KursSuffix")), QStringLiteral("10"));
}

TEST_F(ModuleSettings, DefaultsOfOnePageLeaveTheOthers) {
    // State 2 has no preset subjects, so resetting the subject page empties all 20 slots.
    Grunddaten.Bundesland = 2;
    m_ini->SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=8\r\nFachVor1=Ma\r\nFarbeKern=1\r\nZahlSicher=9\r\n"
                                     "AktSicher=4\r\nKursSchuelerMin=3\r\n"));
    EinstellungenLesen();
    // Only the subject slots are reset; Jahrgang 8 and FarbeKern 1 keep their stored values.
    EinstellungenVorgaben(SeitePruefungsplanung);
    EXPECT_EQ(FachVor(JahrgangEinstellungen), Zwanzig({}));
    EXPECT_EQ(JahrgangEinstellungen.Jahrgang, 8);
    EXPECT_EQ(JahrgangEinstellungen.FarbeKern, 1);

    // The backup page resets ZahlSicher to 5 and AktSicher to 0, but not KursSchuelerMin.
    EinstellungenVorgaben(SeiteSicherung);
    EXPECT_EQ(JahrgangEinstellungen.ZahlSicher, 5);
    EXPECT_EQ(JahrgangEinstellungen.AktSicher, 0);
    EXPECT_EQ(JahrgangEinstellungen.KursSchuelerMin, 3);

    EinstellungenVorgaben(7); // no such page
    EXPECT_EQ(JahrgangEinstellungen.Jahrgang, 8);
    // The year-group page resets Jahrgang to 10 while KursSchuelerMin 3 stays, so that count is
    // not on this page either.
    EinstellungenVorgaben(SeiteJahrgang);
    EXPECT_EQ(JahrgangEinstellungen.Jahrgang, 10);
    EXPECT_EQ(JahrgangEinstellungen.KursSchuelerMin, 3);
}

TEST_F(ModuleSettings, CloseCounterIsWrittenAlone) {
    m_ini->SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=8\r\nAktSicher=1\r\n"));
    JahrgangEinstellungen.AktSicher = 4;
    // Only AktSicher changes, from 1 to 4; Jahrgang=8 and the key order stay as they were.
    AktSicherSchreiben();
    EXPECT_EQ(Abschnitt(), (QStringList{"Jahrgang=8", "AktSicher=4"}));
}

TEST_F(ModuleSettings, YearGroupColourIsRememberedUnderTheFileNameWhileAFileIsOpen) {
    JahrgangEinstellungen.FarbeJahrgang = 0x00A0FF;
    // With no year-group file open, nothing is remembered and the global memory file is not even
    // created.
    JahrgangFarbeSpeichern();
    EXPECT_FALSE(QFile::exists(DateiMerkenGlobal));

    AktJahrgangDatei = folder->dataFolder() + QStringLiteral("/Jahrgaenge/Jahrgang 10 2026.jx7");
    JahrgangFarbeSpeichern();
    const TMemIniFile merken(DateiMerkenGlobal);
    // The key is the file name without its folder, and the value is decimal: 0x00A0FF = 160·256 +
    // 255 = 41215.
    EXPECT_EQ(merken.ReadSectionValues(QStringLiteral("JahrgangFarben")),
              QStringList{QStringLiteral("Jahrgang 10 2026.jx7=41215")});
}

} // namespace

// Settings an earlier version stored that no rule of today holds (a split count of -7,
// a minimum above its maximum, a suffix no course name can keep) are carried when
// another setting is saved; a changed one is judged, the rule between minimum and
// maximum once either of them changed, naming the field the user changed.
TEST(CarriedSettings, OnlyTheChangedSettingsAreJudged) {
    // The stored record breaks every rule at once: a negative split count, a minimum of 30 above a
    // maximum of 20, and a suffix character that cannot be kept.
    TJahrgangEinstellungen gespeichert;
    gespeichert.KursSchuelerTeil = -7;
    gespeichert.KursSchuelerMin = 30;
    gespeichert.KursSchuelerMax = 20;
    gespeichert.KursSuffix = QStringLiteral("ő");
    const QString minUeberMax = QStringLiteral(
        "Im Feld \"Schülerzahl pro Kurs min.\" ist höchstens die Zahl aus \"Schülerzahl pro Kurs max.\" (%1) möglich.");
    // An empty Fehler together with TEinstellungFeld::Keins means the record is accepted.
    const struct {
        const char* name;
        std::function<void(TJahrgangEinstellungen&)> aendern;
        TEinstellungFeld feld;
        QString meldung;
    } faelle[] = {
        {"another setting changed", [](TJahrgangEinstellungen& w) { w.AutoSicherMinuten = 20; },
         TEinstellungFeld::Keins, QString()},
        {"the split count typed negative", [](TJahrgangEinstellungen& w) { w.KursSchuelerTeil = -3; },
         TEinstellungFeld::KursSchuelerTeil,
         QStringLiteral("Im Feld \"Kursteilung ab Schülerzahl\" sind nur Zahlen ab 0 möglich.")},
        {"the minimum changed, still above", [](TJahrgangEinstellungen& w) { w.KursSchuelerMin = 25; },
         TEinstellungFeld::KursSchuelerMin, minUeberMax.arg(20)},
        {"the maximum changed, still below", [](TJahrgangEinstellungen& w) { w.KursSchuelerMax = 10; },
         TEinstellungFeld::KursSchuelerMax,
         QStringLiteral("Im Feld \"Schülerzahl pro Kurs max.\" ist mindestens die Zahl aus \"Schülerzahl pro Kurs "
                        "min.\" (30) möglich.")},
        {"the maximum raised above the minimum", [](TJahrgangEinstellungen& w) { w.KursSchuelerMax = 35; },
         TEinstellungFeld::Keins, QString()},
        {"another suffix no course name can keep",
         [](TJahrgangEinstellungen& w) { w.KursSuffix = QStringLiteral("ű"); }, TEinstellungFeld::KursSuffix,
         QStringLiteral("Das Zeichen \"ű\" kann im Feld \"Suffix\" nicht gespeichert werden, da kein Kursname es "
                        "aufnehmen kann.")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from a fresh copy, so the changes of one case never carry into the
        // next.
        TJahrgangEinstellungen w = gespeichert;
        fall.aendern(w);
        const TEinstellungenPruefung p = EinstellungenPruefen(w, gespeichert);
        EXPECT_EQ(p.Feld, fall.feld);
        EXPECT_EQ(p.Fehler, fall.meldung);
    }
    // Without anything stored before, every value is judged.
    EXPECT_EQ(EinstellungenPruefen(gespeichert, TJahrgangEinstellungen()).Feld, TEinstellungFeld::KursSuffix);
}
