// The file objects keep table and array in step: record edits rebuild the array,
// private copies, emptying, the students' own operations, and all nine tables
// through their stored text and back.

#include "table_samples.h"

#include "foundation/core/random_generator.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/data/ordered_json.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/year_group_fixture.h"

#include <gtest/gtest.h>

namespace {

// The year group's file objects (FaecherDatei, SchuelerDatei and the others) are taken from
// YearGroupFilesTest.
class FileObjects : public YearGroupFilesTest {};

// A subject record with only its short and long form set.
tRecSeFach fach(const char* kurz, const char* lang = "") {
    tRecSeFach r;
    r.fKurzform = kurz;
    r.fLangform = lang;
    return r;
}

// Keys in array order, used to contrast with the table's row order.
QStringList arrayKeys(const TClassFaecher& arr) {
    QStringList out;
    arr.InStringList(out);
    return out;
}

// Column 0 of each row in row order, which is the key column for these tables.
QStringList tableKeys(const TMemTableBasis& t) {
    QStringList out;
    for (int r = 0; r < t.Table.rowCount(); ++r)
        out << t.Table.asText(r, 0);
    return out;
}

// The value object of row r of a stored table text.
JsonValue storedRow(const QByteArray& text, int r) {
    // Only the first table of the text is read; a row's stored values sit under Original.
    const JsonValue root = JsonValue::parse(text);
    return root.value(u"FDBS").value(u"Manager").value(u"TableList").at(0).value(u"RowList").at(r).value(u"Original");
}

// Zeroes the five exam marks and the four pairs of oral marks, so the round trip can show that
// marks of 0 are left out of the text and read back as 0.
tRecSeSchueler ohneNoten(tRecSeSchueler s) {
    for (int k = 1; k <= 5; ++k)
        s.sPrNote[k] = 0;
    for (int k = 1; k <= 4; ++k)
        s.sPrSNote[k] = s.sPrSNoteJ[k] = 0;
    return s;
}

// Rows written per table in the round-trip test; the rails always use all MaxSchienen.
constexpr int kRows = 6;

} // namespace

TEST_F(FileObjects, RecordEditsGoToTheTableAndRebuildTheSortedArray) {
    FaecherDatei->DatensatzNeu(fach("MA", "Mathematik"));
    FaecherDatei->DatensatzNeu(fach("DE", "Deutsch"));
    EXPECT_EQ(arrayKeys(FaecherDatei->Arr), (QStringList{"DE", "MA"}));
    // The array is sorted by key after each edit, while the table only appends.
    EXPECT_EQ(tableKeys(FaecherDatei->Data), (QStringList{"MA", "DE"})) << "the table keeps the order of appending";

    // A subject that sorts first is record 1 right after it was added.
    FaecherDatei->DatensatzNeu(fach("BIO", "Biologie"));
    // BIO sorts before DE and MA, so it is record 1 at once.
    EXPECT_EQ(FaecherDatei->Arr.Index(QStringLiteral("BIO")), 1);

    // The array is now BIO, DE, MA, so record 3 is MA; saving finds the row by key and rebuilds
    // the array.
    tRecSeFach ma = (*FaecherDatei->Arr.Faecher)[3];
    ma.fStunden = 5;
    FaecherDatei->DatensatzSpeichern(ma);
    EXPECT_EQ((*FaecherDatei->Arr.Faecher)[3].fStunden, 5);

    // Deleting by key removes the row from the table and the record from the array.
    FaecherDatei->DatensatzLoeschen(QStringLiteral("DE"));
    EXPECT_EQ(arrayKeys(FaecherDatei->Arr), (QStringList{"BIO", "MA"}));
    EXPECT_EQ(tableKeys(FaecherDatei->Data), (QStringList{"MA", "BIO"}));

    // The other master-data tables alike: the classes sort by level first.
    tRecSeKlasse k10 = samples::klasse(1);
    k10.kKurzform = "10a";
    k10.kStufe = 10;
    tRecSeKlasse k9 = k10;
    k9.kKurzform = "9b";
    k9.kStufe = 9;
    KlassenDatei->DatensatzNeu(k10);
    KlassenDatei->DatensatzNeu(k9);
    // Sorted as text "10a" would come first, since "1" < "9"; level 9 before level 10 puts "9b"
    // first.
    EXPECT_EQ(KlassenDatei->Arr.Kurzform(1), QStringLiteral("9b"));
    KlassenDatei->DatensatzLoeschen(QStringLiteral("9b"));
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 1);

    LehrerDatei->DatensatzNeu(samples::lehrer(2));
    LehrerDatei->DatensatzNeu(samples::lehrer(1));
    // Teacher 1 was added second yet is record 1 after sorting.
    EXPECT_EQ(LehrerDatei->Arr.Index(samples::lehrer(1).lKurzform.toString()), 1);
    KurseDatei->DatensatzNeu(samples::kurs(1));
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 1);
}

// InClassKopieren sets the target's count and overwrites records 1 to count only; record 3 beyond
// the new count of 2 keeps "X3".
TEST_F(FileObjects, PrivateCopiesTakeCountAndRecordsAndLeaveTheRest) {
    FaecherDatei->DatensatzNeu(fach("DE"));
    FaecherDatei->DatensatzNeu(fach("MA"));

    TClassFaecher kopie;
    kopie.AnzFaecher = 3;
    (*kopie.Faecher)[1] = fach("X1");
    (*kopie.Faecher)[3] = fach("X3");
    FaecherDatei->InClassKopieren(kopie);
    EXPECT_EQ(kopie.AnzFaecher, 2);
    EXPECT_EQ(kopie.Kurzform(1), QStringLiteral("DE"));
    EXPECT_EQ(kopie.Kurzform(2), QStringLiteral("MA"));
    EXPECT_EQ((*kopie.Faecher)[3].fKurzform.toString(), QStringLiteral("X3")) << "beyond the count untouched";

    // Rails: all 20, the empty ones too.
    TClassSchienen schienen;
    // Rails always copy all MaxSchienen slots, so the empty table turns every sample rail back
    // into a default record.
    for (int nr = 1; nr <= MaxSchienen; ++nr)
        (*schienen.Schienen)[nr] = samples::schiene(nr);
    SchienenDatei->InClassKopieren(schienen);
    for (int nr = 1; nr <= MaxSchienen; ++nr)
        EXPECT_TRUE((*schienen.Schienen)[nr] == tRecSeSchiene()) << nr;

    // Back into the file object: the array changes, the table does not.
    (*schienen.Schienen)[3] = samples::schiene(3);
    // VonClassKopieren changes only the array; the table still has 0 rows until it is written.
    SchienenDatei->VonClassKopieren(schienen);
    EXPECT_TRUE((*SchienenDatei->Arr.Schienen)[3] == samples::schiene(3));
    EXPECT_EQ(SchienenDatei->Data.Table.rowCount(), 0);

    TClassSchueler schueler;
    schueler.AnzSchueler = 2;
    (*schueler.Schueler)[1] = samples::schueler(1);
    (*schueler.Schueler)[2] = samples::schueler(2);
    SchuelerDatei->VonClassKopieren(schueler);
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 2);
    EXPECT_TRUE((*SchuelerDatei->Arr.Schueler)[2] == samples::schueler(2));
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), 0);

    TClassSchueler zurueck;
    SchuelerDatei->InClassKopieren(zurueck);
    EXPECT_EQ(zurueck.AnzSchueler, 2);
    EXPECT_TRUE((*zurueck.Schueler)[1] == samples::schueler(1));
}

TEST_F(FileObjects, EmptyingRemovesEveryRowAlsoBeyondTheCapacity) {
    // Any dialog shown while emptying is answered mrOk.
    ScopedDialogs dialogs;
    dialogs->answer(mrOk);
    // One row more than the array can hold. TableIntoArray stops at MaxFaecher, but emptying must
    // still delete the extra row from the table.
    for (int i = 1; i <= MaxFaecher + 1; ++i)
        FaecherDatei->Data.DatensatzNeu(samples::fach(i));
    FaecherDatei->TableIntoArray();
    ASSERT_EQ(FaecherDatei->Arr.AnzFaecher, MaxFaecher);

    FaecherDatei->DateiLeeren(QString());
    EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 0);
    EXPECT_EQ(FaecherDatei->Data.Table.rowCount(), 0);

    for (int i = 1; i <= 3; ++i) {
        KlassenDatei->DatensatzNeu(samples::klasse(i));
        LehrerDatei->DatensatzNeu(samples::lehrer(i));
    }
    KlassenDatei->DateiLeeren(QString());
    LehrerDatei->DateiLeeren(QString());
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen + KlassenDatei->Data.Table.rowCount(), 0);
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer + LehrerDatei->Data.Table.rowCount(), 0);

    // Initialising the rails leaves 20 empty rails.
    for (int nr = 1; nr <= MaxSchienen; ++nr)
        (*SchienenDatei->Arr.Schienen)[nr] = samples::schiene(nr);
    // The table is filled from the rails so that Initialisieren has to empty both table and array.
    SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
    SchienenDatei->Initialisieren();
    EXPECT_EQ(SchienenDatei->Data.Table.rowCount(), 0);
    for (int nr = 1; nr <= MaxSchienen; ++nr)
        EXPECT_TRUE((*SchienenDatei->Arr.Schienen)[nr] == tRecSeSchiene()) << nr;
}

TEST_F(FileObjects, ANewStudentGetsAnEmptyRecordAndATwentyDigitId) {
    // The text " (geschätzt)" after the birth date is not stored; the Id argument "123" does not
    // end up as the record's Id, which has 20 characters.
    SchuelerDatei->DatensatzNeu(QStringLiteral("123"), QStringLiteral("Weber"), QStringLiteral("Jan"),
                                QStringLiteral("01.02.2010 (geschätzt)"));
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 1);
    const tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[1];
    EXPECT_EQ(s.sId.size(), 20);
    EXPECT_EQ(SchuelerDatei->Data.Table.asText(0, SchuelerDatei->Data.FiSeSu_Id), s.sId) << "the table has it too";
    EXPECT_EQ(SchuelerDatei->Arr.Name(1), QStringLiteral("Weber, Jan"));
    EXPECT_EQ(s.sGeburtsdatum.toString(), QStringLiteral("01.02.2010"));
    // Gender, not passed in, comes out as "m".
    EXPECT_EQ(s.sGeschlecht.toString(), QStringLiteral("m"));
    EXPECT_TRUE(s.sKlasse.isEmpty());

    // -1 must be overwritten, proving EinlesenSchuelerzahl sets the count.
    int anz = -1;
    SchuelerDatei->EinlesenSchuelerzahl(anz);
    EXPECT_EQ(anz, 1);

    SchuelerDatei->DatensatzLoeschen(s);
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 0);
}

TEST_F(FileObjects, ErzeugeSchuelerIdNeverRepeatsTheIdOfAStudent) {
    constexpr std::uint64_t seed = 4711;
    // Reseeding with the same value makes ErzeugeSchuelerId draw the same candidate again, so the
    // two EXPECT_NE checks show it skips an Id already held.
    RandomGenerator::global().seed(seed);
    const QString erste = SchuelerDatei->ErzeugeSchuelerId();
    ASSERT_EQ(erste.size(), 20);
    for (QChar c : erste)
        EXPECT_TRUE(c.isDigit());

    // The same draw again, now that a student of the table holds it.
    SchuelerDatei->DatensatzNeu(erste, QStringLiteral("A"), QStringLiteral("a"), QString());
    RandomGenerator::global().seed(seed);
    EXPECT_NE(SchuelerDatei->ErzeugeSchuelerId(), erste);

    // ... or only a student of the array, before the table was rewritten.
    SchuelerDatei->Data.Leeren();
    RandomGenerator::global().seed(seed);
    EXPECT_NE(SchuelerDatei->ErzeugeSchuelerId(), erste);
}

// DatenfeldSpeichern writes one cell of the table row of array record anr and leaves the array as
// it was.
TEST_F(FileObjects, DatenfeldSpeichernSetsTheTableRowOnlyForAStudentOfTheArray) {
    SchuelerDatei->Data.DatensatzNeu(samples::schueler(1));
    SchuelerDatei->Data.DatensatzNeu(samples::schueler(2));
    SchuelerDatei->TableIntoArray();
    const int klasse = SchuelerDatei->Data.FiSeSu_Klasse;

    SchuelerDatei->DatenfeldSpeichern(2, klasse, MemValue::fromText(QStringLiteral("9c")));
    // Array record 2 is table row 1: rows count from 0, records from 1, in the same order after
    // TableIntoArray.
    EXPECT_EQ(SchuelerDatei->Data.Table.asText(1, klasse), QStringLiteral("9c"));
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[2].sKlasse, samples::schueler(2).sKlasse) << "the array stays";

    // Record numbers outside 1..AnzSchueler (0, -1, 3, 600) must change no row.
    for (int anr : {0, -1, 3, 600})
        SchuelerDatei->DatenfeldSpeichern(anr, klasse, MemValue::fromText(QStringLiteral("X")));
    EXPECT_EQ(SchuelerDatei->Data.Table.asText(0, klasse), samples::schueler(1).sKlasse.toString());
    EXPECT_EQ(SchuelerDatei->Data.Table.asText(1, klasse), QStringLiteral("9c"));
}

// The match is case-sensitive: "M" clears student a's slots 2 and 15 and student b's slot 7, three
// in all, but not b's "m" in slot 1.
TEST_F(FileObjects, FachAusFachwahlenEntfernenClearsExactMatchesAndTheirCourses) {
    tRecSeSchueler a = samples::schueler(1);
    a.sFach[2] = "M";
    a.sKurs[2] = "M-1";
    a.sFach[15] = "M";
    tRecSeSchueler b = samples::schueler(2);
    b.sFach[1] = "m";
    b.sFach[7] = "M";
    SchuelerDatei->Data.DatensatzNeu(a);
    SchuelerDatei->Data.DatensatzNeu(b);
    SchuelerDatei->TableIntoArray();

    EXPECT_EQ(SchuelerDatei->FachAusFachwahlenEntfernen(QStringLiteral("M")), 3);
    const MemTable& t = SchuelerDatei->Data.Table;
    const TMemTableSchueler& d = SchuelerDatei->Data;
    for (auto [row, slot] : {std::pair{0, 2}, {0, 15}, {1, 7}}) {
        // A cleared slot holds an empty text, and its course slot is cleared with it.
        EXPECT_FALSE(t.isNull(row, d.FiSeSu_Fach[slot])) << "an empty text, not null";
        EXPECT_EQ(t.asText(row, d.FiSeSu_Fach[slot]), QString());
        EXPECT_EQ(t.asText(row, d.FiSeSu_Kurs[slot]), QString());
    }
    EXPECT_EQ(t.asText(1, d.FiSeSu_Fach[1]), QStringLiteral("m"));
    EXPECT_EQ(t.asText(0, d.FiSeSu_Fach[3]), a.sFach[3].toString());
    // Only the table changes; the array keeps "M" until it is rebuilt.
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sFach[2].toString(), QStringLiteral("M")) << "not rebuilt";
}

TEST_F(FileObjects, BestimmeKurszahlenCountsCoursesAndTheirHours) {
    for (int i = 1; i <= 4; ++i)
        KurseDatei->DatensatzNeu(samples::kurs(i)); // 2, 3, 4 and 5 hours
    int anzku = 0;
    int anzst = 0;
    KurseDatei->BestimmeKurszahlen(anzku, anzst);
    EXPECT_EQ(anzku, 4);
    // 2 + 3 + 4 + 5 = 14 hours.
    EXPECT_EQ(anzst, 14);
}

// Every table written to its text, read into fresh file objects by column name and
// rebuilt gives the same records; marks and rail hours of 0 are left out of the text,
// and times are stored rounded.
TEST_F(FileObjects, AllNineTablesGoThroughTheirStoredTextAndBack) {
    // Sets the count and records 1 to kRows from the sample generator.
    auto fill = [](auto& arr, int& anz, auto sample) {
        anz = kRows;
        for (int i = 1; i <= kRows; ++i)
            arr[i] = sample(i);
    };
    fill(*FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher, samples::fach);
    fill(*KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen, samples::klasse);
    fill(*KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse, samples::kurs);
    fill(*LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer, samples::lehrer);
    fill(*SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler, samples::schueler);
    fill(*PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa, samples::fpa);
    fill(*PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten, samples::aufsicht);
    fill(*PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen, samples::pruefung);
    for (int nr = 1; nr <= MaxSchienen; ++nr)
        (*SchienenDatei->Arr.Schienen)[nr] = samples::schiene(nr);

    // Student 1 has no marks at all; supervision 1 starts at 8:20 as a day fraction.
    (*SchuelerDatei->Arr.Schueler)[1] = ohneNoten(samples::schueler(1));
    (*PpAufsichtenDatei->Arr.Aufsichten)[1].ZeitVon = (8.0 * 60 + 20) / (24 * 60);

    // FromArray builds each table from its array; the rails call takes no count because all slots
    // are written.
    FaecherDatei->Data.FromArray(FaecherDatei->Arr.Faecher, kRows);
    KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, kRows);
    KurseDatei->Data.FromArray(KurseDatei->Arr.Kurse, kRows);
    LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, kRows);
    SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
    SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, kRows);
    PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, kRows);
    PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, kRows);
    PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, kRows);

    QList<QByteArray> texte;
    // Order of TabellenDateien as used below: index 4 rails, 5 students, 7 supervisions.
    for (TBasisDatei* datei : TabellenDateien())
        texte << MemTableJson::SaveToStream(datei->Tabelle().Table);
    ASSERT_EQ(texte.size(), 9);

    const JsonValue schueler = storedRow(texte[5], 0);
    for (const QString& key : schueler.keys()) {
        EXPECT_FALSE(key.startsWith(QLatin1String("PrNote")) || key.startsWith(QLatin1String("PrSNote")))
            << key.toStdString();
    }
    EXPECT_TRUE(schueler.contains(u"PrZuhoerer1")) << "a plain number of 0 is written";
    const JsonValue schiene1 = storedRow(texte[4], 0); // rail 1 has a free place 2
    EXPECT_FALSE(schiene1.contains(u"Stunden2"));
    EXPECT_TRUE(schiene1.contains(u"Stunden3"));
    // The time is stored as hhmmss.zzz, so 8:20 is "082000.000".
    EXPECT_EQ(storedRow(texte[7], 0).value(u"ZeitVon").toString(), QStringLiteral("082000.000"));

    // Fresh objects, loaded the way the year-group file loads them.
    TabellenDateienErzeugen();
    const QList<TBasisDatei*> dateien = TabellenDateien();
    for (int t = 0; t < dateien.size(); ++t) {
        const MemTable geladen = MemTableJson::LoadFromStream(texte[t]);
        // The return value is the number of rows taken: MaxSchienen for the rails at index 4,
        // kRows for the others.
        EXPECT_EQ(dateien[t]->Tabelle().VonTableKopieren(geladen, true), t == 4 ? MaxSchienen : kRows);
        dateien[t]->TableIntoArray();
    }

    auto expectSame = [](const auto& arr, int anz, auto sample, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(anz, kRows);
        for (int i = 1; i <= kRows; ++i)
            EXPECT_TRUE(arr[i] == sample(i)) << i;
    };
    expectSame(*FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher, samples::fach, "subjects");
    expectSame(*KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen, samples::klasse, "classes");
    expectSame(*KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse, samples::kurs, "courses");
    expectSame(*LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer, samples::lehrer, "teachers");
    expectSame(*PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa, samples::fpa, "boards");
    expectSame(*PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten, samples::aufsicht,
               "supervisions");
    expectSame(*PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen, samples::pruefung, "exams");
    for (int nr = 1; nr <= MaxSchienen; ++nr)
        EXPECT_TRUE((*SchienenDatei->Arr.Schienen)[nr] == samples::schiene(nr)) << nr;

    // The student without marks reads back with 0, the others keep theirs.
    EXPECT_TRUE((*SchuelerDatei->Arr.Schueler)[1] == ohneNoten(samples::schueler(1)));
    for (int i = 2; i <= kRows; ++i)
        EXPECT_TRUE((*SchuelerDatei->Arr.Schueler)[i] == samples::schueler(i)) << i;

    const tRecSePpAufsicht& auf = (*PpAufsichtenDatei->Arr.Aufsichten)[1];
    // 8:20 is 500 minutes, 500 * 60000 = 30000000 ms, which is exact after the stored rounding.
    EXPECT_EQ(DateTimeToTimeMs(auf.ZeitVon), (8 * 60 + 20) * 60000);
}
