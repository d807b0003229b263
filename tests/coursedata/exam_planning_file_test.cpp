/*
 * Tests how the exam planning file configpp.xml is read into the boards, supervisions and
 * examinations arrays and the planning settings. It also covers the date parser and the refusal of
 * damaged, missing, oversized or attribute-heavy files. The fixture copies the test data file into
 * a fresh "Se" folder, points PfadTempSe there and fixes the clock. TearDown restores the previous
 * path. Most tests go through xEinlesen; the mutation and capacity tests call the lower-level
 * readers on a parsed document and check that each count stays within its Max constant.
 */
#include "coursedata/exam_planning_file.h"
#include "foundation/core/clock.h"
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/safe_xml.h"
#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Drops the time part so expectations can compare plain QDate values.
QDate datum(TDateTime t) {
    return DateTimeToDate(t);
}
// Keeps only the milliseconds since midnight, so 8:30 on any day gives 30600000 ms and then
// QTime(8, 30).
QTime zeit(TDateTime t) {
    return QTime::fromMSecsSinceStartOfDay(DateTimeToTimeMs(t));
}

// The sample file of the test data, unpacked into the work folder as a restore does.
class ExamPlanningFile : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Fixed "today": the examination without a date in the test data must come out as 13 Dec
        // 2026.
        folder->clock.time = QDateTime(QDate(2026, 12, 13), QTime(8, 0));
        // The previous path is saved first so TearDown can restore it; otherwise later tests would
        // keep reading from this test's folder.
        m_alterPfad = PfadTempSe;
        PfadTempSe = folder->makeFolder(QStringLiteral("Se"));
        // QFile::copy does not overwrite an existing file; the ASSERT stops the test before any
        // reader runs on a missing file.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TEST_DATA_DIR "/configpp.xml"), PfadTempSe + QStringLiteral("/configpp.xml")));
    }
    void TearDown() override {
        PfadTempSe = m_alterPfad;
        ProgramFolderTest::TearDown();
    }
    TPpFpaDatei fpa;
    TPpAufsichtenDatei aufsichten;
    TPruefungenDatei pruefungen;

private:
    QString m_alterPfad;
};

// Records are counted from 1. The second board's fach element holds child elements rather than
// text, so its subject stays empty while its teachers are still read.
TEST_F(ExamPlanningFile, BoardsTakeSubjectAndClassOnlyFromTextElements) {
    xEinlesen(fpa);
    ASSERT_EQ(fpa.Arr.AnzPpFpa, 2);
    const tRecSePpFpa& a = (*fpa.Arr.PpFpa)[1];
    EXPECT_EQ(a.Fach, QStringLiteral("Deutsch"));
    EXPECT_EQ(a.Klasse, QStringLiteral("10a"));
    EXPECT_EQ(a.Lehrer[1].toString(), QStringLiteral("MUELL"));
    EXPECT_EQ(a.Lehrer[6].toString(), QStringLiteral("Z"));
    const tRecSePpFpa& b = (*fpa.Arr.PpFpa)[2];
    EXPECT_TRUE(b.Fach.isEmpty()) << "an element holding elements is no text element";
    EXPECT_EQ(b.Lehrer[2].toString(), QStringLiteral("ABC"));
}

// The first supervision sets time ranges 1 and 3 but not 2, so it gives two records; the second
// supervision gives one, making three in all.
TEST_F(ExamPlanningFile, SupervisionsGiveOneRecordPerSetTimeRange) {
    xEinlesen(aufsichten);
    ASSERT_EQ(aufsichten.Arr.AnzAufsichten, 3);
    const tRecSePpAufsicht& r1 = (*aufsichten.Arr.Aufsichten)[1];
    // Array slot 2 already holds time range 3, because the unset range 2 produced no record.
    const tRecSePpAufsicht& r3 = (*aufsichten.Arr.Aufsichten)[2];
    EXPECT_EQ(r1.Nr, 1);
    EXPECT_EQ(r1.ZeitNr, 1);
    EXPECT_EQ(r3.Nr, 1);
    EXPECT_EQ(r3.ZeitNr, 3);
    EXPECT_EQ(datum(r3.Datum), QDate(2024, 6, 12));
    EXPECT_EQ(r3.Raum, QStringLiteral("A1"));
    EXPECT_EQ(zeit(r1.ZeitVon), QTime(8, 0));
    EXPECT_EQ(zeit(r1.ZeitBis), QTime(9, 30));
    EXPECT_EQ(r1.Lehrer[1], QStringLiteral("MUE"));
    EXPECT_EQ(r1.Lehrer[3], QStringLiteral("SCH"));
    EXPECT_EQ(r3.Lehrer[1], QStringLiteral("ABC"));
    // Teacher 3 of range 1 ("SCH") must not carry over into range 3.
    EXPECT_TRUE(r3.Lehrer[3].isEmpty()) << "teachers are cleared before each range";
    const tRecSePpAufsicht& zweite = (*aufsichten.Arr.Aufsichten)[3];
    EXPECT_EQ(zweite.Nr, 2);
    EXPECT_EQ(datum(zweite.Datum), QDate(2024, 12, 24));
    EXPECT_TRUE(zweite.Raum.isEmpty());
}

// Only examinations numbered 1 to 100 become records, two here. Bars are counted even when they
// contain no times, so the second record sits on bar 3.
TEST_F(ExamPlanningFile, ExaminationsOnlyForNumbersOneToHundredAndBarsCountOn) {
    xEinlesen(pruefungen);
    ASSERT_EQ(pruefungen.Arr.AnzPruefungen, 2);
    const tRecSePruefung& p = (*pruefungen.Arr.Pruefungen)[1];
    EXPECT_EQ(p.Leiste, 1);
    EXPECT_EQ(p.PrNr, 1);
    EXPECT_EQ(datum(p.Datum), QDate(2024, 6, 13));
    EXPECT_EQ(p.Raum, QStringLiteral("B2"));
    EXPECT_TRUE(p.VRaum.isEmpty());
    // Both duration elements are present and the pdauerv value wins.
    EXPECT_EQ(p.DauerV, 30) << "pdauerv replaces dauerv";
    EXPECT_EQ(p.DauerP, 15);
    EXPECT_EQ(p.DauerB, 0);
    EXPECT_EQ(zeit(p.Beginn), QTime(8, 30));
    EXPECT_EQ(p.Fach.toString(), QStringLiteral("Engli"));
    EXPECT_EQ(p.Zusatz, 1);
    EXPECT_EQ(p.Schueler, QStringLiteral("Anna Zander"));
    EXPECT_EQ(p.Lehrer[6].toString(), QStringLiteral("SCH"));
    const tRecSePruefung& q = (*pruefungen.Arr.Pruefungen)[2];
    EXPECT_EQ(q.Leiste, 3) << "the bar without times still counts";
    // The date was not given, so the value the array was initialised with, the fixture clock's
    // day, remains.
    EXPECT_EQ(datum(q.Datum), QDate(2026, 12, 13)) << "today from the initialised array";
    EXPECT_EQ(q.DauerV, 0);
    EXPECT_TRUE(q.Schueler.isEmpty());
}

// The presets stand in for values already held. A setting the file does not give as a number
// leaves its preset, while a time the file gives as text that is no time gives 0.
TEST_F(ExamPlanningFile, SettingsKeepWhatTheFileDoesNotGiveAsANumber) {
    tRecPpEinstellungen e;
    e.einPrAbstand = 10;
    e.einDauerB = 5;
    e.einZeit[30] = TimeMsToDateTime(9 * 3600 * 1000);
    xEinstellungenEinlesen(pruefungen, e);
    EXPECT_EQ(e.einPrAufsichten, 3);
    EXPECT_EQ(e.einPrAbstand, 10);
    EXPECT_EQ(e.einDauerP, 25);
    EXPECT_EQ(e.einDauerB, 5);
    EXPECT_EQ(zeit(e.einZeit[1]), QTime(7, 45));
    EXPECT_EQ(DateTimeToTimeMs(e.einZeit[30]), 0) << "a time that is no time gives 0";
}

struct DatumCase {
    const char* text;
    QDate erwartet;
};

class ExamPlanningFileDates : public ::testing::TestWithParam<DatumCase> {};

// German day.month.year is tried first, then US month/day/year, and otherwise the clock's day is
// used. "31.13.2024" has month 13 and "13/24/2024" has month 13 in US form, so both fall back to 5
// Jan 2026, as does the empty text.
TEST_P(ExamPlanningFileDates, GermanThenUsFormThenToday) {
    FakeClock uhr;
    uhr.time = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    Clock::install(&uhr);
    const QDate gelesen = DateTimeToDate(PpDatumLesen(QString::fromLatin1(GetParam().text)));
    // Uninstalled before the check because uhr lives only as long as this test.
    Clock::install(nullptr);
    EXPECT_EQ(gelesen, GetParam().erwartet) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    ExamPlanningFile, ExamPlanningFileDates,
    ::testing::Values(DatumCase{"24.12.2024", QDate(2024, 12, 24)}, DatumCase{"1.2.2024", QDate(2024, 2, 1)},
                      DatumCase{"12/24/2024", QDate(2024, 12, 24)}, DatumCase{"31.13.2024", QDate(2026, 1, 5)},
                      DatumCase{"13/24/2024", QDate(2026, 1, 5)}, DatumCase{"", QDate(2026, 1, 5)}));

// A document cut off after its opening tags throws Fehler, and so does a file that no longer
// exists.
TEST_F(ExamPlanningFile, DamagedOrMissingFileIsFehler) {
    QFile f(PfadTempSe + QStringLiteral("/configpp.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<pruefungsplanung><kommissionen>");
    f.close();
    EXPECT_THROW(xEinlesen(fpa), Fehler);
    QFile::remove(f.fileName());
    EXPECT_THROW(xEinlesen(pruefungen), Fehler);
}

// The file is loaded once by each of the migration's four readers, so it is kept
// small: above 1 MiB, or with an element of many attributes (the format has none),
// it is refused before a document is built.
TEST_F(ExamPlanningFile, ALargeFileOrManyAttributesAreRefusedWithTheReason) {
    const QString datei = PfadTempSe + QStringLiteral("/configpp.xml");
    const auto schreiben = [&](const QByteArray& aText) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aText);
    };
    const auto meldung = [&] {
        try {
            xEinlesen(fpa);
        } catch (const Fehler& e) {
            return e.text();
        }
        return QStringLiteral("gelesen");
    };
    // 1024 * 1024 spaces plus the tags exceed 1 MiB, so the size message is expected, not a parse
    // error.
    schreiben("<pruefungsplanung>" + QByteArray(1024 * 1024, ' ') + "</pruefungsplanung>");
    EXPECT_EQ(meldung(), QStringLiteral("Die Datei \"%1\" ist zu groß.").arg(datei));
    // Nine attributes a1 to a9, one more than the eight allowed.
    QByteArray kommission = "<kommission";
    for (int i = 1; i <= 9; ++i)
        kommission += " a" + QByteArray::number(i) + "=\"1\"";
    schreiben("<pruefungsplanung><kommissionen>" + kommission + "><fach>De</fach></kommission>" +
              "</kommissionen></pruefungsplanung>");
    EXPECT_EQ(meldung(),
              QStringLiteral("Die Datei \"%1\" enthält ein Element mit mehr als 8 Attributen und wird nicht gelesen.")
                  .arg(datei));
}

// Mutated planning files end in a Fehler or in arrays within their capacity.
TEST_F(ExamPlanningFile, MutatedFilesGiveFehlerOrBoundedArrays) {
    QFile quelle(QStringLiteral(TEST_DATA_DIR "/configpp.xml"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray gut = quelle.readAll();
    // The fixed seed 1999 makes all 300 rounds repeatable.
    RandomGenerator zufall(1999);
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray text = gut;
        for (int k = 0; k < 3; ++k) {
            // Three mutations per round, each either overwriting one byte with one of eight
            // XML-relevant characters or removing a run of zufall.below(20) bytes.
            const int pos = zufall.below(int(text.size()));
            if (zufall.below(2) == 0)
                text[pos] = "<>/x9:.&"[zufall.below(8)];
            else
                text.remove(pos, zufall.below(20));
        }
        try {
            // Laden may throw Fehler for unparsable text; that outcome is accepted, only counts
            // above capacity fail the test.
            const QDomDocument dok = SafeXml::Laden(text);
            TClassPruefungen p;
            p.Initialisieren(0, 0, 0, 0, 0);
            PruefungenLesen(dok, p);
            TClassPpAufsichten a;
            AufsichtenLesen(dok, a);
            TClassPpFpa k;
            KommissionenLesen(dok, k);
            EXPECT_LE(p.AnzPruefungen, MaxPruefungen);
            EXPECT_LE(a.AnzAufsichten, MaxAufsichten);
            EXPECT_LE(k.AnzPpFpa, MaxPpFpa);
        } catch (const Fehler&) {
        }
    }
}

// Sixty supervisions and 310 boards exceed both arrays. Reading stops at capacity: the last
// supervision record kept belongs to supervision 50, and the boards stop at 300.
TEST(ExamPlanningFileLimits, SupervisionsStopWhenTheArrayIsFull) {
    QByteArray text = "<pruefungsplanung><aufsichten>";
    for (int i = 0; i < 60; ++i)
        text += "<aufsicht><von1>08:00</von1><von2>09:00</von2></aufsicht>";
    text += "</aufsichten><kommissionen>";
    for (int i = 0; i < 310; ++i)
        text += "<kommission><fach>F</fach></kommission>";
    text += "</kommissionen></pruefungsplanung>";
    const QDomDocument dok = SafeXml::Laden(text);
    TClassPpAufsichten a;
    AufsichtenLesen(dok, a);
    EXPECT_EQ(a.AnzAufsichten, MaxAufsichten);
    EXPECT_EQ((*a.Aufsichten)[MaxAufsichten].Nr, 50);
    TClassPpFpa k;
    KommissionenLesen(dok, k);
    EXPECT_EQ(k.AnzPpFpa, 300);
}

} // namespace
