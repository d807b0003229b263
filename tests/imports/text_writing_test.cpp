/*
 * Checks the linking and writing stages of text import. Links pair an import column name with a
 * target field name; they are stored in the year group's "Importverbindungen" ini section and read
 * back against a header. ImportTabelleFuellen uses the header and the links to fill a typed
 * MemTable from the lines. TextImportDatensaetzeSchreiben then writes the selected records into
 * the target data, handling matches with existing records, key clashes, capacity limits and
 * questions to the user. TextImportKlassenSchreiben and TextImportFaecherAnlegen cover the
 * class-filtered student write and the creation of new subjects. Answers queued with
 * dialogs->answer are given to the dialogs the code shows.
 */
#include "imports/import_records.h"
#include "imports/import_targets.h"
#include "imports/text_file_reading.h"
#include "imports/text_import_links.h"
#include "imports/text_import_writing.h"
#include "tests/imports/import_fixture.h"

#include <gtest/gtest.h>

namespace {

class TextImportLinks : public ImportTest {};

// Storing skips "x=y", since its import name holds the ini separator. Reading then drops
// "Alt=Weg": "Alt" is in the header, but "Weg" is no class target field. The two links left keep
// their order.
TEST_F(TextImportLinks, StoresPairsRestoresThemAndDropsLinksWithoutTargetField) {
    const QStringList kopf{QString(), QStringLiteral("Kürzel"), QStringLiteral("a<b>c"), QStringLiteral("x=y"),
                           QStringLiteral("Alt")};
    VerbindungenSpeichern(*JahrgangIni, {{QStringLiteral("Kürzel"), QStringLiteral("Kurzform")},
                                         {QStringLiteral("a<b>c"), QStringLiteral("Langform")},
                                         {QStringLiteral("x=y"), QStringLiteral("Stufe")},
                                         {QStringLiteral("Alt"), QStringLiteral("Weg")}});
    EXPECT_EQ(JahrgangIni->ReadSectionValues(QStringLiteral("Importverbindungen")),
              (QStringList{"Kürzel=Kurzform", "a<b>c=Langform", "Alt=Weg"}));
    const TImportVerbindungen gelesen = VerbindungenLesen(*JahrgangIni, kopf, ImportZielFeldnamen(ImportZielKlassen));
    EXPECT_EQ(gelesen, (TImportVerbindungen{{QStringLiteral("Kürzel"), QStringLiteral("Kurzform")},
                                            {QStringLiteral("a<b>c"), QStringLiteral("Langform")}}));
    // A link's display text joins the import name and the target name with "<--->".
    EXPECT_EQ(VerbindungText(gelesen.at(1)), QStringLiteral("a<b>c<--->Langform"));
}

// Names are linked when equal apart from letter case, in import order. Each side keeps its own
// spelling, and a second call appends again without removing duplicates, giving a, b, a, b.
TEST_F(TextImportLinks, EqualNamesTwiceDoubleTheLinks) {
    TImportVerbindungen v;
    const QStringList import{QStringLiteral("NAME"), QStringLiteral("x"), QStringLiteral("kurzform")};
    const QStringList ziel{QStringLiteral("Kurzform"), QStringLiteral("Name")};
    GleicheNamenVerbinden(import, ziel, v);
    GleicheNamenVerbinden(import, ziel, v);
    const TImportVerbindung a{QStringLiteral("NAME"), QStringLiteral("Name")};
    const TImportVerbindung b{QStringLiteral("kurzform"), QStringLiteral("Kurzform")};
    EXPECT_EQ(v, (TImportVerbindungen{a, b, a, b}));
}

// The target "kurzform" in lower case still reaches the Kurzform column. Of the two "K" columns,
// the first is read. "fehlt" is not in the header, so Lehrer stays null.
TEST_F(TextImportLinks, FillsRowsUpToTheFirstEmptyLine) {
    MemTable t = ImportTabelleErzeugen(ImportZielKlassen);
    const QStringList zeilen{QStringLiteral("K;Stufe;K;L"), QStringLiteral("10a;10;x;Frau Groß"),
                             QStringLiteral("10b;"), QString(), QStringLiteral("10c;10")};
    const QStringList kopf = ImportKopfLesen(QStringLiteral(";"), zeilen.first());
    const TImportVerbindungen verbindungen{{QStringLiteral("K"), QStringLiteral("kurzform")},
                                           {QStringLiteral("Stufe"), QStringLiteral("Stufe")},
                                           {QStringLiteral("L"), QStringLiteral("Langform")},
                                           {QStringLiteral("fehlt"), QStringLiteral("Lehrer")}};
    ImportTabelleFuellen(t, zeilen, kopf, verbindungen, QStringLiteral(";"));
    // Two rows: the empty line at index 3 ends the filling, so "10c;10" is never read.
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.asText(0, 0), QStringLiteral("10a")); // the first "K" is read
    EXPECT_EQ(t.asInt(0, t.indexOf(QStringLiteral("Stufe"))), 10);
    EXPECT_EQ(t.asText(0, 1), QStringLiteral("Frau Groß"));
    // "10b;" has an empty Stufe field, which stays null rather than becoming 0. With no "L" field
    // in the line, Langform is an empty text.
    EXPECT_TRUE(t.isNull(1, t.indexOf(QStringLiteral("Stufe"))));
    EXPECT_EQ(t.asText(1, 1), QString());
    EXPECT_TRUE(t.isNull(0, t.indexOf(QStringLiteral("Lehrer"))));

    const QStringList zweiteLeer{QStringLiteral("K"), QString(), QStringLiteral("10a")};
    // The table's earlier two rows are gone afterwards, so a fill replaces the table's contents;
    // the empty second line then leaves no rows.
    ImportTabelleFuellen(t, zweiteLeer, kopf, {}, QStringLiteral(";"));
    EXPECT_EQ(t.rowCount(), 0);

    // A value its field cannot take is never read as another (no grade, no date): the
    // field stays empty, the filling goes on, and the value is named with its line.
    const QStringList zehn{zeilen.at(0), QStringLiteral("10b;zehn;;B"), zeilen.at(1)};
    // The returned list names the rejected value "zehn" and its field "Stufe", with 2 and 0 for
    // its place. The row keeps its other values, and the next line is still filled.
    EXPECT_EQ(ImportTabelleFuellen(t, zehn, kopf, verbindungen, QStringLiteral(";")),
              (TImportWerteLeer{{2, 0, QStringLiteral("Stufe"), QStringLiteral("zehn")}}));
    ASSERT_EQ(t.rowCount(), 2);
    EXPECT_TRUE(t.isNull(0, t.indexOf(QStringLiteral("Stufe"))));
    EXPECT_EQ(t.asText(0, 1), QStringLiteral("B"));
    EXPECT_EQ(t.asInt(1, t.indexOf(QStringLiteral("Stufe"))), 10);
}

class TextImportWriting : public ImportTest {
protected:
    // An import table of students from "Id;Nachname;Vorname;Klasse;Fach1" lines.
    static MemTable SchuelerImport(const QStringList& aZeilen) {
        MemTable t = ImportTabelleErzeugen(ImportZielSchueler);
        const QStringList kopf = ImportKopfLesen(QStringLiteral(";"), aZeilen.first());
        TImportVerbindungen v;
        for (int n = 1; n < kopf.size(); ++n)
            v.push_back({kopf.at(n), kopf.at(n)});
        ImportTabelleFuellen(t, aZeilen, kopf, v, QStringLiteral(";"));
        return t;
    }
    // Marks every record read from the table as chosen for writing.
    static TImportDatensaetze AlleGewaehlt(const MemTable& aImport) {
        TImportDatensaetze d = ImportDatensaetzeLesen(aImport);
        for (TImportDatensatz& x : d)
            x.Gewaehlt = true;
        return d;
    }
};

// The existing student is found although the import spells the name in capitals with spaces around
// it. Its Id stays "ID1", and the import's empty Klasse does not clear "10a". AdresseOrt is
// filled, and Nachname takes the import's text with its spaces.
TEST_F(TextImportWriting, UpdatesAStudentInOtherLetterCaseKeepingIdAndFilledValues) {
    const TMemTableSchueler& s = SchuelerDatei->Data;
    Schueler(QStringLiteral("ID1"), QStringLiteral("Müller"), QStringLiteral("Jörg"), QStringLiteral("10a"));
    const MemTable import = SchuelerImport(
        {QStringLiteral("Id;Nachname;Vorname;Klasse;AdresseOrt"), QStringLiteral("NEU; MÜLLER ;jörg;;Dresden")});
    TextImportDatensaetzeSchreiben(ImportZielSchueler, import, AlleGewaehlt(import));
    ASSERT_EQ(SchuelerDatei->Data.Table.rowCount(), 1);
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Id), QStringLiteral("ID1"));
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Klasse), QStringLiteral("10a"));
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_AdresseOrt), QStringLiteral("Dresden"));
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Nachname), QStringLiteral(" MÜLLER "));
}

// Record 0 is not chosen, so only the second import row is written. Its empty Id becomes "2", that
// row's number counted from 1.
TEST_F(TextImportWriting, NewRowsGetTheRowNumberAsIdAndExistingKeysAreSkipped) {
    const TMemTableSchueler& s = SchuelerDatei->Data;
    const MemTable schueler = SchuelerImport(
        {QStringLiteral("Id;Nachname;Vorname"), QStringLiteral(";Weiß;Anna"), QStringLiteral(";Groß;Ben")});
    TImportDatensaetze d = AlleGewaehlt(schueler);
    d[0].Gewaehlt = false;
    TextImportDatensaetzeSchreiben(ImportZielSchueler, schueler, d);
    ASSERT_EQ(SchuelerDatei->Data.Table.rowCount(), 1);
    EXPECT_EQ(SchuelerFeld(0, s.FiSeSu_Id), QStringLiteral("2"));

    MemTable& klassen = KlassenDatei->Data.Table;
    // "10a" already exists, so the plain "10a" in the import adds no row. "10A" clashes with it in
    // another letter case and is reported, and only "10b" is appended, giving two rows.
    klassen.setText(klassen.appendRow(), 0, QStringLiteral("10a"));
    MemTable import = ImportTabelleErzeugen(ImportZielKlassen);
    for (const char* k : {"10a", "10A", "10b"})
        import.setText(import.appendRow(), 0, QString::fromLatin1(k));
    // "10A" is held as "10a" in another letter case: not taken, and said so.
    dialogs->answer(mrOk);
    TextImportDatensaetzeSchreiben(ImportZielKlassen, import, AlleGewaehlt(import));
    EXPECT_EQ(klassen.rowCount(), 2);
    EXPECT_EQ(klassen.asText(1, 0), QStringLiteral("10b"));
    EXPECT_TRUE(dialogs->shownTexts().last().contains(
        QStringLiteral("10A – Feld \"Kurzform\": nicht eingelesen, denn \"10a\" ist bereits vergeben")));
}

// 490 existing students plus 600 new ones against the limit of 500: ten are written, and the other
// 590 are reported in one message rather than one per record.
TEST_F(TextImportWriting, StopsAtTheCapacityWithOneMessage) {
    for (int i = 0; i < 490; ++i)
        Schueler(QStringLiteral("A%1").arg(i), QStringLiteral("Alt%1").arg(i), QStringLiteral("X"));
    QStringList zeilen{QStringLiteral("Id;Nachname;Vorname")};
    for (int i = 0; i < 600; ++i)
        zeilen.append(QStringLiteral("N%1;Neu%1;Y").arg(i));
    const MemTable import = SchuelerImport(zeilen);
    dialogs->answer(mrOk);
    TextImportDatensaetzeSchreiben(ImportZielSchueler, import, AlleGewaehlt(import));
    EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), 500);
    EXPECT_EQ(dialogs->shownTexts(),
              QStringList{QStringLiteral("Zu viele Schüler in Schülerdatei (max. 500).\n\r590 Datensätze wurden "
                                         "nicht eingelesen.")});
}

// Changing Stufe to a wide string column lets the text "zehn" reach a field that takes numbers.
// The question offers OK and Cancel, and Cancel stops the whole write, so the valid rows 10b and
// 10c are not written either.
TEST_F(TextImportWriting, ARejectedValueAsksAndCancelEndsTheWriting) {
    MemTable import = ImportTabelleErzeugen(ImportZielKlassen);
    for (const char* k : {"10a", "10b", "10c"})
        import.setText(import.appendRow(), 0, QString::fromLatin1(k));
    // A text column's kind changed so that its value cannot go into the target.
    MemTable falsch(QStringLiteral("Import"));
    for (const MemColumn& c : import.columns())
        falsch.addColumn(c.name, c.name == QStringLiteral("Stufe") ? FieldKind::WideString : c.kind, c.size);
    for (int r = 0; r < 3; ++r) {
        falsch.appendRow();
        falsch.setText(r, 0, import.asText(r, 0));
        // Only row 0 gets a Stufe text; rows 1 and 2 leave it empty, so only one question is
        // shown.
        falsch.setText(r, falsch.indexOf(QStringLiteral("Stufe")), r == 0 ? QStringLiteral("zehn") : QString());
    }
    dialogs->answer(mrCancel);
    TImportDatensaetze d = ImportDatensaetzeLesen(falsch);
    for (auto& x : d)
        x.Gewaehlt = true;
    TextImportDatensaetzeSchreiben(ImportZielKlassen, falsch, d);
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 0);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_TRUE(dialogs->shown().first().text.startsWith(QStringLiteral("Datensatz 10a, : ")));
    EXPECT_EQ(dialogs->shown().first().buttons, mbOKCancel);
}

// The import row with Id "7" does not update the existing student with that Id; it is appended
// with a new Id of 20 characters, like the row without an Id. The unchosen third row is skipped.
TEST_F(TextImportWriting, ClassFilterAppendsWithNewIdsAndCreatesSubjects) {
    const TMemTableSchueler& s = SchuelerDatei->Data;
    Schueler(QStringLiteral("7"), QStringLiteral("Alt"), QStringLiteral("A"));
    const MemTable import =
        SchuelerImport({QStringLiteral("Id;Nachname;Vorname;Klasse;Fach1;Fach2"), QStringLiteral("7;Neu;B;10a;ma;De"),
                        QStringLiteral(";Neu;C;10b;MA;"), QStringLiteral("9;Neu;D;10c;ph;")});
    TImportDatensaetze d = AlleGewaehlt(import);
    d[2].Gewaehlt = false;
    dialogs->answer(mrNo);
    TextImportKlassenSchreiben(import, d, ImportGezeigteDatensaetze(import, d, {}, false));
    const MemTable& t = SchuelerDatei->Data.Table;
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(SchuelerFeld(1, s.FiSeSu_Vorname), QStringLiteral("B"));
    EXPECT_EQ(SchuelerFeld(1, s.FiSeSu_Id).size(), 20);
    EXPECT_EQ(SchuelerFeld(2, s.FiSeSu_Id).size(), 20);
    EXPECT_NE(SchuelerFeld(1, s.FiSeSu_Id), SchuelerFeld(2, s.FiSeSu_Id));
    // "MA" in the second row is not listed again after "ma", and answering No to the question
    // still creates both subjects.
    EXPECT_EQ(dialogs->shownTexts(), QStringList{QStringLiteral("Folgende Fächer werden neu angelegt:\n\r\n\rma,De")});
    ASSERT_EQ(FaecherDatei->Arr.AnzFaecher, 2);
    EXPECT_GT(FaecherDatei->Arr.Index(QStringLiteral("ma")), 0);
    EXPECT_GT(FaecherDatei->Arr.Index(QStringLiteral("De")), 0);
}

TEST_F(TextImportWriting, SubjectsQuestionYesAndNoCreateCancelNot) {
    // The subject data is cleared before each answer. Cancel creates nothing, while Yes and No
    // each create both subjects, with 2 in the Stunden field of the first row.
    for (const int antwort : {mrCancel, mrNo, mrYes}) {
        FaecherDatei->Data.Table.clear();
        FaecherDatei->TableIntoArray();
        dialogs->answer(antwort);
        TextImportFaecherAnlegen({QStringLiteral("Ma"), QStringLiteral("Ph")});
        EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, antwort == mrCancel ? 0 : 2) << antwort;
        if (antwort != mrCancel) {
            EXPECT_EQ(FaecherDatei->Data.Table.asInt(0, FaecherDatei->Data.FiSeFa_Stunden), 2);
        }
    }
    // Known subjects are not asked for (exact letter case).
    TextImportFaecherAnlegen({QStringLiteral("Ma")});
    EXPECT_EQ(dialogs->shown().size(), 3);
}

// With 254 subjects and a limit of 255, "F3" is already known, "Ma" fills the last place, and "Ph"
// and "Ch" are reported as 2 records not read.
TEST_F(TextImportWriting, NewSubjectsStopAtTheCapacity) {
    MemTable& t = FaecherDatei->Data.Table;
    for (int i = 0; i < 254; ++i)
        t.setText(t.appendRow(), 0, QStringLiteral("F%1").arg(i));
    FaecherDatei->TableIntoArray();
    dialogs->answer(mrYes);
    dialogs->answer(mrOk);
    TextImportFaecherAnlegen({QStringLiteral("Ma"), QStringLiteral("F3"), QStringLiteral("Ph"), QStringLiteral("Ch")});
    EXPECT_EQ(t.rowCount(), 255);
    EXPECT_EQ(t.asText(254, 0), QStringLiteral("Ma"));
    EXPECT_EQ(dialogs->shownTexts().last(),
              QStringLiteral("Zu viele Fächer in Fachdatei (max. 255).\n\r2 Datensätze wurden nicht eingelesen."));
}

// Of the four "\n\r" pairs, two belong to the heading (see the text checked above). The other two
// start new lines at F30 and F60.
TEST_F(TextImportWriting, TheSubjectsTextBreaksBeforeEvery30thSubject) {
    QStringList faecher;
    for (int i = 1; i <= 61; ++i)
        faecher.append(QStringLiteral("F%1").arg(i));
    const QString text = NeueFaecherText(faecher);
    EXPECT_TRUE(text.contains(QStringLiteral("F28,F29,\n\rF30,F31")));
    EXPECT_TRUE(text.contains(QStringLiteral("F59,\n\rF60,")));
    EXPECT_EQ(text.count(QStringLiteral("\n\r")), 4);
}

TEST_F(TextImportWriting, RecordsListAtMost3000) {
    MemTable import = ImportTabelleErzeugen(ImportZielKlassen);
    for (int i = 0; i < 3001; ++i)
        import.setText(import.appendRow(), 0, QStringLiteral("K%1").arg(i));
    // Of 3001 rows only 3000 records are read. ImportTitel lists the class target's field names in
    // column order.
    EXPECT_EQ(ImportDatensaetzeLesen(import).size(), 3000u);
    EXPECT_EQ(ImportTitel(import), (QStringList{"Kurzform", "Langform", "Lehrer", "Lehrer2"}));
}

} // namespace
