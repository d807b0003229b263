/*
 * Tests how PpEinstellungen is preset, read and written through the "Pruefungsplanung" section of
 * the fixture's INI, m_ini. Each operation is limited by a part number: PpTeilAnzeige covers the
 * display fields, PpTeilVorgaben covers the durations, times and group size, and PpTeilAlle covers
 * both. SetUp and TearDown zero the global record, so each test starts from zeros and leaves
 * nothing behind. Reading overwrites a field only when its key exists and its text converts;
 * otherwise the record keeps the value it already had.
 */
#include "exams/exam_settings.h"
#include "exams/plan_times.h"
#include "tests/support/settings_fixture.h"

#include <gtest/gtest.h>

namespace {

const QString kSektion = QStringLiteral("Pruefungsplanung");

class ExamSettings : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        PpEinstellungen = tRecPpEinstellungen{};
    }
    void TearDown() override {
        PpEinstellungen = tRecPpEinstellungen{};
        SettingsTest::TearDown();
    }
    // Stores raw text without going through PpEinstellungenSchreiben, so the tests can plant
    // malformed values.
    void Schreiben(const char* schluessel, const QString& wert) {
        m_ini->WriteString(kSektion, QString::fromLatin1(schluessel), wert);
    }
    // Goes through the time's seconds; for example, 8:15 gives 29700 seconds, which is 495
    // minutes.
    static int Minuten(TDateTime zeit) { return int(ZeitSekunden(zeit) / 60); }
};

TEST_F(ExamSettings, WithoutASectionThePlanningWorksWithTheDefaults) {
    PpEinstellungenVorgabe(PpTeilAlle);
    PpEinstellungenLesen(PpTeilAlle);
    const tRecPpEinstellungen& e = PpEinstellungen;
    EXPECT_EQ(e.einPrAufsichten, 1);
    EXPECT_EQ(e.einPrAbstand, 0);
    EXPECT_EQ(e.einFePlanSpaltenbreite, 120);
    EXPECT_EQ(e.einFePlanFarbeSchueler, 16777088);
    EXPECT_EQ(e.einDauerV, 20);
    EXPECT_EQ(e.einDauerP, 30);
    EXPECT_EQ(e.einDauerB, 15);
    EXPECT_EQ(e.einSchuelerProGruppe, 3);
    for (int i = 1; i <= 30; ++i)
        EXPECT_FALSE(ZeitGesetzt(e.einZeit[i])) << i;
    // Neither presetting nor reading creates the section.
    EXPECT_FALSE(m_ini->SectionExists(kSektion));
}

TEST_F(ExamSettings, OneWriteCreatesTheThirtyEightKeysInOrderAsPlainTexts) {
    PpEinstellungenVorgabe(PpTeilAlle);
    PpEinstellungen.einZeit[1] = SekundenZeit(8 * 3600);
    PpEinstellungen.einZeit[30] = SekundenZeit(16 * 3600 + 45 * 60);
    PpEinstellungenSchreiben(PpEinstellungen);

    // The order is four display keys, then Zeit1 to Zeit30, then the four preset keys, 38 in all.
    QStringList erwartet{QStringLiteral("PrAufsichten=1"), QStringLiteral("PrAbstand=0"),
                         QStringLiteral("FePlanSpaltenbreite=120"), QStringLiteral("FePlanFarbeSchueler=16777088")};
    for (int i = 1; i <= 30; ++i) {
        // Times that are not set are written as midnight.
        const char* zeit = i == 1 ? "08:00:00" : i == 30 ? "16:45:00" : "00:00:00";
        erwartet << QStringLiteral("Zeit%1=%2").arg(i).arg(QString::fromLatin1(zeit));
    }
    erwartet << QStringLiteral("VorgabeDauerV=20") << QStringLiteral("VorgabeDauerP=30")
             << QStringLiteral("VorgabeDauerB=15") << QStringLiteral("SchuelerProGruppe=3");
    EXPECT_EQ(m_ini->ReadSectionValues(kSektion), erwartet);

    // And back: midnight is no preset.
    PpEinstellungen = tRecPpEinstellungen{};
    PpEinstellungenLesen(PpTeilAlle);
    EXPECT_EQ(Minuten(PpEinstellungen.einZeit[1]), 8 * 60);
    EXPECT_EQ(Minuten(PpEinstellungen.einZeit[30]), 16 * 60 + 45);
    // Midnight read back counts as an unset time, so a preset of exactly midnight cannot be
    // stored.
    EXPECT_FALSE(ZeitGesetzt(PpEinstellungen.einZeit[2]));
    EXPECT_EQ(PpEinstellungen.einFePlanFarbeSchueler, 16777088);
}

TEST_F(ExamSettings, StudentsPerGroupOfZeroOrLessReadAsThreeOnlyWithThePresets) {
    const struct {
        const char* gespeichert;
        int teil;
        int vorher;
        int erwartet;
    } faelle[] = {
        {"0", PpTeilVorgaben, 7, 3},
        {"-2", PpTeilAlle, 7, 3},
        {"5", PpTeilVorgaben, 7, 5},
        {"x", PpTeilVorgaben, 0, 3}, // not a number: the record's 0, then 3
        {"0", PpTeilAnzeige, 7, 7},  // the display part does not touch it
        {"0", 2, 7, 7},              // nor does another part number
    };
    for (const auto& f : faelle) {
        Schreiben("SchuelerProGruppe", QString::fromLatin1(f.gespeichert));
        PpEinstellungen.einSchuelerProGruppe = f.vorher;
        // The correction of values of zero or less to 3 applies only when the preset part is read,
        // that is, with PpTeilVorgaben or PpTeilAlle.
        PpEinstellungenLesen(f.teil);
        EXPECT_EQ(PpEinstellungen.einSchuelerProGruppe, f.erwartet) << f.gespeichert << " part " << f.teil;
    }
}

TEST_F(ExamSettings, MissingKeysAndTimesThatDoNotConvertKeepTheRecordsValues) {
    PpEinstellungenVorgabe(PpTeilAlle);
    PpEinstellungen.einZeit[1] = SekundenZeit(7 * 3600);
    PpEinstellungen.einZeit[2] = SekundenZeit(7 * 3600);
    PpEinstellungen.einZeit[3] = SekundenZeit(7 * 3600);
    PpEinstellungen.einZeit[4] = SekundenZeit(7 * 3600);
    PpEinstellungen.einPrAbstand = 4;
    Schreiben("Zeit1", QStringLiteral("08.00"));
    Schreiben("Zeit2", QString());
    Schreiben("Zeit3", QStringLiteral("8:15"));
    Schreiben("Zeit4", QStringLiteral("25:00"));
    Schreiben("VorgabeDauerP", QStringLiteral("45"));
    Schreiben("PrAbstand", QStringLiteral("zwei"));
    PpEinstellungenLesen(PpTeilAlle);
    // "08.00" is rejected, so the value stays at 7:00; "8:15" is accepted without seconds, while
    // the empty text and "25:00" are rejected.
    EXPECT_EQ(Minuten(PpEinstellungen.einZeit[1]), 7 * 60);
    EXPECT_EQ(Minuten(PpEinstellungen.einZeit[2]), 7 * 60);
    EXPECT_EQ(Minuten(PpEinstellungen.einZeit[3]), 8 * 60 + 15);
    EXPECT_EQ(Minuten(PpEinstellungen.einZeit[4]), 7 * 60);
    EXPECT_EQ(PpEinstellungen.einDauerP, 45);
    // VorgabeDauerB was never written, so it keeps its preset of 15.
    EXPECT_EQ(PpEinstellungen.einDauerB, 15);
    EXPECT_EQ(PpEinstellungen.einPrAbstand, 4);
}

TEST_F(ExamSettings, PartsReadAndResetOnlyTheirOwnFields) {
    for (const char* k : {"PrAufsichten", "PrAbstand", "FePlanSpaltenbreite", "FePlanFarbeSchueler", "VorgabeDauerV",
                          "VorgabeDauerP", "VorgabeDauerB", "SchuelerProGruppe"})
        Schreiben(k, QStringLiteral("9"));
    Schreiben("Zeit5", QStringLiteral("09:30:00"));

    PpEinstellungenLesen(PpTeilAnzeige);
    EXPECT_EQ(PpEinstellungen.einPrAufsichten, 9);
    EXPECT_EQ(PpEinstellungen.einFePlanFarbeSchueler, 9);
    // The display part skips the durations and times, which keep the zeros from SetUp.
    EXPECT_EQ(PpEinstellungen.einDauerV, 0);
    EXPECT_FALSE(ZeitGesetzt(PpEinstellungen.einZeit[5]));

    PpEinstellungenLesen(PpTeilVorgaben);
    EXPECT_EQ(PpEinstellungen.einDauerB, 9);
    EXPECT_EQ(Minuten(PpEinstellungen.einZeit[5]), 9 * 60 + 30);

    // Presetting the display part resets only the display fields; the duration of 9 read earlier
    // remains.
    PpEinstellungenVorgabe(PpTeilAnzeige);
    EXPECT_EQ(PpEinstellungen.einPrAufsichten, 1);
    EXPECT_EQ(PpEinstellungen.einFePlanSpaltenbreite, 120);
    EXPECT_EQ(PpEinstellungen.einDauerB, 9);
    // An unknown part number leaves this field unchanged.
    PpEinstellungenVorgabe(7);
    EXPECT_EQ(PpEinstellungen.einDauerB, 9);
    PpEinstellungenVorgabe(PpTeilVorgaben);
    EXPECT_EQ(PpEinstellungen.einDauerB, 15);
    EXPECT_FALSE(ZeitGesetzt(PpEinstellungen.einZeit[5]));
    EXPECT_EQ(PpEinstellungen.einPrAbstand, 0);
    EXPECT_EQ(PpEinstellungen.einFePlanFarbeSchueler, 0xFFFF80);
}

} // namespace
