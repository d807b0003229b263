// A key enters no table twice, whichever import brings it: a key another record holds
// (also in another letter case, also the row number a class import gives) never makes
// a second row; a new record's key is free and named; each record an import made is
// saved and deleted afterwards; and the table's own write refuses a second row of a
// key whatever path writes it, while a read file's doubles still come in to be mended.
#include "courseapp/core/master_data_save.h"
#include "courseapp/core/subjects_save.h"
#include "courseapp/core/teachers_exchange.h"
#include "coursedata/short_form_renames.h"
#include "coursedata/year_group_change.h"
#include "foundation/data/mem_table_json.h"
#include "imports/import_records.h"
#include "imports/import_targets.h"
#include "imports/primeline_xml_import.h"
#include "imports/text_import_writing.h"
#include "tests/imports/sax_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace SB = SaxBeispiel;

// The four tables whose first column is a record's key, with the user's word for it.
struct Schluesseltabelle {
    const char* art;
    std::function<TMemTableBasis&()> daten;
};

std::vector<Schluesseltabelle> Schluesseltabellen() {
    return {{"Fach", []() -> TMemTableBasis& { return FaecherDatei->Data; }},
            {"Kurs", []() -> TMemTableBasis& { return KurseDatei->Data; }},
            {"Klasse", []() -> TMemTableBasis& { return KlassenDatei->Data; }},
            {"Lehrer", []() -> TMemTableBasis& { return LehrerDatei->Data; }}};
}

// The rows of a table as text, one line each.
std::string ZeilenText(const MemTable& t) {
    QStringList zeilen;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < t.columnCount(); ++c)
            zellen.append(t.isNull(r, c) ? QStringLiteral("<null>") : t.asText(r, c));
        zeilen.append(zellen.join(QStringLiteral(" | ")));
    }
    return zeilen.join(QLatin1Char('\n')).toStdString();
}

// The keys of a table as they stand.
QStringList Schluessel(const MemTable& t) {
    QStringList k;
    for (int r = 0; r < t.rowCount(); ++r)
        k.append(t.asText(r, 0));
    return k;
}

// Each key of the four tables that another row holds, letters compared without regard
// to case, as the opening judges them.
QStringList Doppelte() {
    QStringList doppelt;
    for (const Schluesseltabelle& s : Schluesseltabellen()) {
        QStringList gesehen;
        for (const QString& k : Schluessel(s.daten().Table)) {
            if (gesehen.contains(k.toUpper()))
                doppelt.append(QString::fromLatin1(s.art) + QLatin1Char(' ') + k);
            gesehen.append(k.toUpper());
        }
    }
    return doppelt;
}

void Lehrer(const QString& aKurz) {
    tRecSeLehrer rec;
    rec.lKurzform = aKurz;
    rec.lLangform = QStringLiteral("da ") + aKurz;
    LehrerDatei->DatensatzNeu(rec);
}

void Klasse(const QString& aKurz) {
    tRecSeKlasse rec;
    rec.kKurzform = aKurz;
    rec.kLangform = QStringLiteral("da ") + aKurz;
    KlassenDatei->DatensatzNeu(rec);
}

void Fach(const QString& aKurz) {
    tRecSeFach rec;
    rec.fKurzform = aKurz;
    rec.fLangform = QStringLiteral("da ") + aKurz;
    FaecherDatei->DatensatzNeu(rec);
}

void Kurs(const QString& aKurz) {
    tRecSeKurs rec;
    rec.kKurzform = aKurz;
    KurseDatei->DatensatzNeu(rec);
}

// A delimited-text import of classes or teachers from "Kurzform;Langform" rows, every
// record chosen.
void TextImport(int aZiel, const QStringList& aZeilen) {
    MemTable import = ImportTabelleErzeugen(aZiel);
    for (const QString& zeile : aZeilen) {
        const int r = import.appendRow();
        if (!zeile.section(QLatin1Char(';'), 0, 0).isEmpty())
            import.setText(r, 0, zeile.section(QLatin1Char(';'), 0, 0));
        import.setText(r, 1, zeile.section(QLatin1Char(';'), 1, 1));
    }
    TImportDatensaetze d = ImportDatensaetzeLesen(import);
    for (TImportDatensatz& x : d)
        x.Gewaehlt = true;
    TextImportDatensaetzeSchreiben(aZiel, import, d);
}

class OpenByFileImportKeys : public SaxTest {
public:
    // What the cases below drive.
    using ImportTest::dialogs;
    using SaxTest::aenderungen;
    using SaxTest::Lesen;
    using SettingsTest::folder;

protected:
    void Leeren() {
        for (TBasisDatei* datei : TabellenDateien()) {
            datei->Tabelle().Leeren();
            datei->TableIntoArray();
        }
    }
};

// One import into a year group holding a few records: the records it makes, by key,
// and the texts that name a key it could not take as the file brought it.
struct Fall {
    const char* name;
    std::function<void()> vorher;
    std::function<void(OpenByFileImportKeys&)> importieren;
    const char* tabelle; // the table the new records stand in
    QStringList neu;
    QStringList genannt;
};

// Every import that makes records, each with a key another record holds in another
// letter case, and the class import's row number held already.
TEST_F(OpenByFileImportKeys, NoImportMakesASecondRowOfAKeyAndEachNewRecordIsFreeNamedSavedAndDeleted) {
    const std::vector<Fall> faelle = {
        {"classes from delimited text: a row without a short form, imported twice",
         [] { Klasse(QStringLiteral("2")); },
         [](OpenByFileImportKeys& t) {
             for (int lauf = 0; lauf < 2; ++lauf) {
                 t.dialogs->answer(mrOk);
                 TextImport(ImportZielKlassen, {QStringLiteral("7b;Klasse 7b"), QStringLiteral(";Ohne Kürzel")});
             }
         },
         "Klasse",
         {QStringLiteral("7b"), QStringLiteral("22"), QStringLiteral("23")},
         {QStringLiteral("Zeile 2 – Feld \"Kurzform\": gespeichert als \"22\", denn \"2\" ist bereits vergeben"),
          QStringLiteral("Zeile 2 – Feld \"Kurzform\": gespeichert als \"23\", denn \"2\" ist bereits vergeben")}},
        {"classes from delimited text: a short form held in another letter case",
         [] { Klasse(QStringLiteral("10a")); },
         [](OpenByFileImportKeys& t) {
             t.dialogs->answer(mrOk);
             TextImport(ImportZielKlassen, {QStringLiteral("10A;Zehn A"), QStringLiteral("10b;Zehn B")});
         },
         "Klasse",
         {QStringLiteral("10b")},
         {QStringLiteral("10A – Feld \"Kurzform\": nicht eingelesen, denn \"10a\" ist bereits vergeben")}},
        {"teachers from delimited text",
         [] { Lehrer(QStringLiteral("MUE")); },
         [](OpenByFileImportKeys& t) {
             t.dialogs->answer(mrOk);
             TextImport(ImportZielLehrer, {QStringLiteral("Mue;Herr Müller"), QStringLiteral("Sch;Frau Schulz")});
         },
         "Lehrer",
         {QStringLiteral("Sch")},
         {QStringLiteral("Mue – Feld \"Kurzform\": nicht eingelesen, denn \"MUE\" ist bereits vergeben")}},
        {"subjects the students of a delimited text name",
         [] { Fach(QStringLiteral("DE")); },
         [](OpenByFileImportKeys& t) {
             t.dialogs->answer(mrYes);
             TextImportFaecherAnlegen({QStringLiteral("De"), QStringLiteral("Ph")});
         },
         "Fach",
         {QStringLiteral("Ph")},
         {QStringLiteral("Folgende Fächer werden neu angelegt:\n\r\n\rPh")}},
        {"SaxSVS teachers and classes",
         [] {
             Lehrer(QStringLiteral("MUE"));
             Klasse(QStringLiteral("10a"));
         },
         [](OpenByFileImportKeys& t) {
             t.Lesen(SB::Dokument(
                 SB::Person(QStringLiteral("P1"), QStringLiteral("Mue"), QStringLiteral("Müller"),
                            QStringLiteral("männl."), {SB::Gruppierung(QStringLiteral("01.08.2020"), QString())}) +
                     SB::Person(QStringLiteral("P2"), QStringLiteral("Neu"), QStringLiteral("Neumann"),
                                QStringLiteral("weibl."), {SB::Gruppierung(QStringLiteral("01.08.2020"), QString())}),
                 SB::Klasse(QStringLiteral("K1"), QStringLiteral("2025/2026"), QStringLiteral("10A"),
                            QStringLiteral("10"), {}) +
                     SB::Klasse(QStringLiteral("K2"), QStringLiteral("2025/2026"), QStringLiteral("9b"),
                                QStringLiteral("9"), {}),
                 {}));
             SaxFortschrittProtokoll box;
             SaxLehrerSchreiben(box, t.aenderungen);
             SaxKlassenSchreiben(box, t.aenderungen);
             t.dialogs->answer(mrOk);
             t.aenderungen.Melden();
         },
         "Lehrer Klasse",
         {QStringLiteral("9b"), QStringLiteral("Neu")},
         {QStringLiteral("Mue – Feld \"Kurzform\": nicht eingelesen, denn \"MUE\" ist bereits vergeben"),
          QStringLiteral("10A – Feld \"Kurzform\": nicht eingelesen, denn \"10a\" ist bereits vergeben")}},
        {"PrimeLine teachers, and the classes its students name",
         [] {
             Lehrer(QStringLiteral("MUE"));
             Klasse(QStringLiteral("10a"));
         },
         [](OpenByFileImportKeys& t) {
             TPrimelineImport import;
             import.Lehrer = {{QStringLiteral("Mue"), QStringLiteral("Müller"), QStringLiteral("Max"), 0},
                              { QStringLiteral("Neu"),
                                QStringLiteral("Neumann"),
                                QStringLiteral("Nina"),
                                0 }};
             t.dialogs->answer(mrOk);
             t.dialogs->answer(mrOk);
             t.dialogs->answer(mrOk);
             EXPECT_TRUE(import.LehrerUebernehmen());
             tPlnRecSchueler a;
             a.plnKlasse = QStringLiteral("10A");
             tPlnRecSchueler b;
             b.plnKlasse = QStringLiteral("9b");
             import.Schueler = {a, b};
             JahrgangGanzAendern([&] { import.KlassenAnlegen(); });
         },
         "Lehrer Klasse",
         {QStringLiteral("9b"), QStringLiteral("Neu")},
         {QStringLiteral("Mue – Feld \"Kurzform\": nicht eingelesen, denn \"MUE\" ist bereits vergeben")}},
        {"teachers of a timetable project",
         [] { Lehrer(QStringLiteral("MÜ")); },
         [](OpenByFileImportKeys&) {
             MemTable tv(QStringLiteral("TvLehrer"));
             const int kurz = tv.addColumn(QStringLiteral("Kurzform"), FieldKind::WideString, 20);
             for (const char* k : {"mü", "Neu"})
                 tv.setText(tv.appendRow(), kurz, QString::fromUtf8(k));
             std::vector<TLehrerImportAenderung> geaendert;
             EXPECT_EQ(TvLehrerUebernehmen(tv, false, &geaendert), 1);
             ASSERT_EQ(geaendert.size(), 1u);
             EXPECT_EQ(geaendert[0].Vergeben, QStringLiteral("MÜ"));
         },
         "Lehrer",
         {QStringLiteral("Neu")},
         {}},
        {"teachers of a version-6 timetable archive",
         [] { Lehrer(QStringLiteral("MÜ")); },
         [](OpenByFileImportKeys&) {
             TLehrerDatei gelesen;
             gelesen.Arr.AnzLehrer = 2;
             (*gelesen.Arr.Lehrer)[1].lKurzform = QStringLiteral("mü");
             (*gelesen.Arr.Lehrer)[2].lKurzform = QStringLiteral("Neu");
             std::vector<TLehrerImportAenderung> geaendert;
             EXPECT_EQ(TvLehrerHinzufuegen(gelesen, &geaendert), 1);
             ASSERT_EQ(geaendert.size(), 1u);
             EXPECT_EQ(geaendert[0].Vergeben, QStringLiteral("MÜ"));
         },
         "Lehrer",
         {QStringLiteral("Neu")},
         {}},
        {"teachers of an exchange file \"Lehrer.json\"",
         [] { Lehrer(QStringLiteral("ALT")); },
         [](OpenByFileImportKeys& t) {
             MemTable datei = LehrerDatei->Data.Table;
             datei.clear();
             for (const char* k : {"MUE", "Mue"})
                 datei.setStoredValue(datei.appendRow(), 0, MemValue::fromText(QString::fromLatin1(k)));
             const QString pfad =
                 t.folder->writeFile(QStringLiteral("import/Lehrer.json"), MemTableJson::SaveToStream(datei));
             t.dialogs->answer(mrOk);
             EXPECT_EQ(LehrerJsonEinlesen(pfad), 2);
         },
         "Lehrer",
         {QStringLiteral("MUE"), QStringLiteral("Mue2")},
         {QStringLiteral("Lehrer \"Mue\" heißt jetzt \"Mue2\"")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Leeren();
        fall.vorher();
        QHash<QString, QStringList> vorher;
        for (const Schluesseltabelle& s : Schluesseltabellen())
            vorher.insert(QString::fromLatin1(s.art), Schluessel(s.daten().Table));
        const int gezeigt = int(dialogs->shownTexts().size());
        fall.importieren(*this);
        for (TBasisDatei* datei : TabellenDateien())
            datei->TableIntoArray();

        EXPECT_EQ(Doppelte().join(QStringLiteral(", ")).toStdString(), "");
        QStringList neu;
        for (const Schluesseltabelle& s : Schluesseltabellen()) {
            for (const QString& k : Schluessel(s.daten().Table)) {
                if (!vorher.value(QString::fromLatin1(s.art)).contains(k))
                    neu.append(k);
            }
        }
        EXPECT_EQ(neu.join(QLatin1Char(',')).toStdString(), fall.neu.join(QLatin1Char(',')).toStdString());
        const QString texte = dialogs->shownTexts().mid(gezeigt).join(QLatin1Char('\n'));
        for (const QString& g : fall.genannt)
            EXPECT_TRUE(texte.contains(g)) << g.toStdString() << "\nshown:\n" << texte.toStdString();

        // Each record the import made is saved and deleted, each on its own.
        for (const QString& k : neu) {
            SCOPED_TRACE(k.toStdString());
            if (const int nr = KlassenDatei->Arr.Index(k); nr > 0 && QString(fall.tabelle).contains("Klasse")) {
                tRecSeKlasse rec = (*KlassenDatei->Arr.Klassen)[nr];
                rec.kLangform = QStringLiteral("gespeichert");
                EXPECT_NO_THROW(JahrgangGanzAendern([&] { KlassenDatei->DatensatzSpeichern(rec); }));
                EXPECT_NO_THROW(JahrgangGanzAendern([&] { KlasseLoeschen(k); }));
                EXPECT_EQ(KlassenDatei->Data.Table.locate(0, MemValue::fromText(k)), -1);
            } else if (const int l = LehrerDatei->Arr.Index(k); l > 0) {
                tRecSeLehrer rec = (*LehrerDatei->Arr.Lehrer)[l];
                rec.lLangform = QStringLiteral("gespeichert");
                EXPECT_NO_THROW(JahrgangGanzAendern([&] { LehrerDatei->DatensatzSpeichern(rec); }));
                EXPECT_NO_THROW(JahrgangGanzAendern([&] { LehrerLoeschen(k); }));
                EXPECT_EQ(LehrerDatei->Data.Table.locate(0, MemValue::fromText(k)), -1);
            } else if (const int f = FaecherDatei->Arr.Index(k); f > 0) {
                tRecSeFach rec = (*FaecherDatei->Arr.Faecher)[f];
                rec.fLangform = QStringLiteral("gespeichert");
                EXPECT_NO_THROW(JahrgangGanzAendern([&] { FaecherDatei->DatensatzSpeichern(rec); }));
                EXPECT_NO_THROW(JahrgangGanzAendern([&] { FaecherDatei->DatensatzLoeschen(k); }));
                EXPECT_EQ(FaecherDatei->Data.Table.locate(0, MemValue::fromText(k)), -1);
            } else {
                ADD_FAILURE() << "no record of the key";
            }
        }
    }
}

// A window's new record of a short form another record holds in another letter case
// (also a letter beyond a to z) is refused naming the short form, and a rename to one
// is too: the table keeps one row of each key.
TEST_F(OpenByFileImportKeys, AWindowsNewRecordOrRenameOfAHeldKeyIsRefusedNamingIt) {
    Klasse(QStringLiteral("10a"));
    Lehrer(QStringLiteral("MÜ"));
    Fach(QStringLiteral("ÖK"));
    Kurs(QStringLiteral("ÖK-1"));
    for (TBasisDatei* datei : TabellenDateien())
        datei->TableIntoArray();
    TClassKlassen klassen;
    KlassenDatei->InClassKopieren(klassen);
    TClassLehrer lehrer;
    LehrerDatei->InClassKopieren(lehrer);
    TClassFaecher faecher;
    FaecherDatei->InClassKopieren(faecher);
    TClassKurse kurse;
    KurseDatei->InClassKopieren(kurse);
    const struct {
        const char* name;
        std::function<TStammSpeichernErgebnis()> speichern;
        QString fehler;
    } neu[] = {
        {"class", [&] { return KlasseSpeichern(klassen, 0, true, QStringLiteral("10A"), tRecSeKlasse{}); },
         QStringLiteral("Kurzform 10A bereits vorhanden!")},
        {"teacher", [&] { return LehrerSpeichern(lehrer, 0, true, QStringLiteral("mü"), tRecSeLehrer{}); },
         QStringLiteral("Kurzform mü bereits vorhanden!")},
        {"subject",
         [&] {
             TFachEingabe e;
             e.Kurzform = QStringLiteral("ök");
             e.Art = -1;
             return FachSpeichern(faecher, 0, true, e);
         },
         QStringLiteral("Kurzform ök bereits vorhanden!")},
        {"course", [&] { return KursSpeichern(kurse, 0, true, QStringLiteral("ök-1"), tRecSeKurs{}); },
         QStringLiteral("Kurzform ök-1 bereits vorhanden!")},
    };
    const int zeilen = KlassenDatei->Data.Table.rowCount() + LehrerDatei->Data.Table.rowCount() +
                       FaecherDatei->Data.Table.rowCount() + KurseDatei->Data.Table.rowCount();
    for (const auto& fall : neu) {
        SCOPED_TRACE(fall.name);
        TStammSpeichernErgebnis e;
        try {
            e = JahrgangGanzAendern([&] { return fall.speichern(); });
        } catch (const Fehler& f) {
            e.Fehler.append(f.text());
        }
        EXPECT_FALSE(e.Gespeichert);
        EXPECT_EQ(e.Fehler.join(QLatin1Char('\n')).toStdString(), fall.fehler.toStdString());
    }
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount() + LehrerDatei->Data.Table.rowCount() +
                  FaecherDatei->Data.Table.rowCount() + KurseDatei->Data.Table.rowCount(),
              zeilen);

    // "Kurzform ändern" to another's key in another case.
    Lehrer(QStringLiteral("AB"));
    LehrerDatei->TableIntoArray();
    dialogs->answerText(QStringLiteral("mü"));
    dialogs->answer(mrOk);
    QString nach;
    EXPECT_EQ(LehrerKurzformAendernBefehl(QStringLiteral("AB"), nach), KurzformAendernErgebnis::Vorhanden);
    EXPECT_EQ(dialogs->shownTexts().last(), QStringLiteral("Kurzform \"mü\" bereits vorhanden."));
    EXPECT_EQ(Doppelte().join(QStringLiteral(", ")).toStdString(), "");
}

// The table's own write refuses a key another row holds, whatever path writes it (a
// record, a cell, a whole-array rewrite), and the year group stays as it was; a read
// file's rows come in as they stand, to be mended at opening.
TEST_F(OpenByFileImportKeys, TheTablesWriteRefusesASecondRowOfAKeyButAReadFileComesIn) {
    Fach(QStringLiteral("DE"));
    Kurs(QStringLiteral("de-1"));
    Klasse(QStringLiteral("10a"));
    Lehrer(QStringLiteral("MÜ"));
    for (TBasisDatei* datei : TabellenDateien())
        datei->TableIntoArray();
    const struct {
        const char* name;
        TMemTableBasis& daten;
        QString anderer; // the held key in another letter case
    } tabellen[] = {
        {"subjects", FaecherDatei->Data, QStringLiteral("De")},
        {"courses", KurseDatei->Data, QStringLiteral("DE-1")},
        {"classes", KlassenDatei->Data, QStringLiteral("10A")},
        {"teachers", LehrerDatei->Data, QStringLiteral("mü")},
    };
    for (const auto& t : tabellen) {
        SCOPED_TRACE(t.name);
        MemTable& tab = t.daten.Table;
        const MemTable vorher = tab;
        // A new row and a rename of another row's key.
        for (const bool umbenennen : {false, true}) {
            QString text;
            try {
                JahrgangGanzAendern([&] {
                    const int r = tab.appendRow();
                    if (umbenennen)
                        tab.setText(r, 0, QStringLiteral("XY"));
                    tab.setText(r, 0, t.anderer);
                });
            } catch (const Fehler& f) {
                text = f.text();
            }
            EXPECT_TRUE(text.contains(QStringLiteral("\"%1\" ist bereits vergeben").arg(t.anderer)))
                << text.toStdString();
            EXPECT_EQ(ZeilenText(tab), ZeilenText(vorher));
        }
        // A row's own key in another letter case is no second row.
        const int eigene = tab.appendRow();
        tab.setText(eigene, 0, QStringLiteral("EIGEN"));
        EXPECT_NO_THROW(tab.setText(eigene, 0, QStringLiteral("eigen")));
        tab.deleteRow(eigene);
        // A reader takes the file's rows as they stand.
        const int gelesen = tab.appendRow();
        EXPECT_NO_THROW(tab.setStoredValue(gelesen, 0, MemValue::fromText(t.anderer)));
        tab.deleteRow(gelesen);
    }
    // Two students of one Id.
    MemTable& s = SchuelerDatei->Data.Table;
    const QString id = SchuelerDatei->ErzeugeSchuelerId();
    s.setText(s.appendRow(), 0, id);
    const int zweiterSchueler = s.appendRow();
    EXPECT_THROW(s.setText(zweiterSchueler, 0, id), Fehler);
    EXPECT_TRUE(s.isNull(zweiterSchueler, 0));

    // A record through its file object, as the imports and windows write one.
    tRecSeKlasse zweite;
    zweite.kKurzform = QStringLiteral("10A");
    EXPECT_THROW(JahrgangGanzAendern([&] { KlassenDatei->DatensatzNeu(zweite); }), Fehler);
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 1);
    EXPECT_EQ(KlassenDatei->Arr.AnzKlassen, 1);
    // A whole-array rewrite whose array holds a key twice.
    (*KlassenDatei->Arr.Klassen)[2] = zweite;
    EXPECT_THROW(JahrgangGanzAendern([&] { KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, 2); }), Fehler);
    EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 1);
}

} // namespace
