// The raw table editor over every table of a year group: a value typed or pasted
// into a cell is stored exactly, or refused with the field's message while the cell
// stays in edit; the record arrays (what the windows show) and the saved file then
// hold the same values.
#include "foundation/ui/raw_table_editor.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/cell_editor.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/typing_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>

using namespace yeargroup;

namespace {

QString Text(const char* aUtf8) {
    return QString::fromUtf8(aUtf8);
}

struct ZellenFall {
    const char* name;
    TabNr tabelle;
    const char* spalte;
    const char* wert;    // typed (or pasted) into the cell of the first row
    const char* meldung; // the refusal, or null: stored exactly
    bool einfuegen = false;
};

std::ostream& operator<<(std::ostream& os, const ZellenFall& f) {
    return os << f.name;
}

const ZellenFall Faelle[] = {
    // Short forms: as wide as the record, not the wider column.
    {"FachKurzformZuLang", TabFaecher, "Kurzform", "MATHEMATIK",
     "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
    {"FachKurzformPasst", TabFaecher, "Kurzform", "MATHE", nullptr},
    {"FachKurzformLeer", TabFaecher, "Kurzform", "", "Bitte das Feld \"Kurzform\" ausfüllen."},
    {"KlasseKurzformZuLang", TabKlassen, "Kurzform", "10ABCDEFGHI",
     "Im Feld \"Kurzform\" sind höchstens 10 Zeichen möglich."},
    {"KlasseLehrerZuLang", TabKlassen, "Lehrer", "MUELLER", "Im Feld \"Lehrer\" sind höchstens 5 Zeichen möglich."},
    {"KlasseFachPasst", TabKlassen, "Fach3", "Ma", nullptr},
    {"KursKurzformZuLang", TabKurse, "Kurzform", "KURS12345", "Im Feld \"Kurzform\" sind höchstens 8 Zeichen möglich."},
    {"KursKursleiterEingefuegt", TabKurse, "Kursleiter", "ABCDEF",
     "Im Feld \"Kursleiter\" sind höchstens 5 Zeichen möglich.", true},
    {"LehrerKurzformZuLang", TabLehrer, "Kurzform", "MUELLER",
     "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
    {"LehrerFachZuLang", TabLehrer, "Fach2", "DEUTSCH", "Im Feld \"Fach2\" sind höchstens 5 Zeichen möglich."},
    {"SchieneKursZuLang", TabSchienen, "Kurs1", "KURS12345", "Im Feld \"Kurs1\" sind höchstens 8 Zeichen möglich."},
    {"SchuelerFachZuLang", TabSchueler, "Fach1", "DEUTSCH", "Im Feld \"Fach1\" sind höchstens 5 Zeichen möglich."},
    {"SchuelerKursZuLang", TabSchueler, "Kurs1", "DE-GK-123", "Im Feld \"Kurs1\" sind höchstens 8 Zeichen möglich."},
    {"SchuelerMerkmalZuLang", TabSchueler, "Merkmal1", "10ABC1",
     "Im Feld \"Merkmal1\" sind höchstens 5 Zeichen möglich."},
    {"SchuelerPlzZuLang", TabSchueler, "AdressePlz", "123456",
     "Im Feld \"AdressePlz\" sind höchstens 5 Zeichen möglich."},
    {"FpaLehrerZuLang", TabPpFpa, "Lehrer1", "ABCDEF", "Im Feld \"Lehrer1\" sind höchstens 5 Zeichen möglich."},
    {"PruefungFachZuLang", TabPruefungen, "Fach", "ENGLISCH", "Im Feld \"Fach\" sind höchstens 5 Zeichen möglich."},
    {"PruefungLehrerEingefuegt", TabPruefungen, "Lehrer2", "ABCDEFG",
     "Im Feld \"Lehrer2\" sind höchstens 5 Zeichen möglich.", true},
    // Long forms and free texts: the column's width.
    {"FachLangformHundert", TabFaecher, "Langform", "Deutsch als Fremdsprache – Aufbaukurs", nullptr},
    {"KlasseLangformZuLang", TabKlassen, "Langform", "Klasse 10a mit einem Namen, der länger ist als fünfzig Zeichen",
     "Im Feld \"Langform\" sind höchstens 50 Zeichen möglich."},
    {"LehrerLangformUnicode", TabLehrer, "Langform", "Łukasz Wąsowski-Őrs", nullptr},
    {"SchuelerNachnameUnicode", TabSchueler, "Nachname", "Öztürk-Łukasz", nullptr},
    {"AufsichtRaumPasst", TabAufsichten, "Raum", "Aula-Großer Saal", nullptr},
    {"PruefungSchuelerUnicode", TabPruefungen, "Schueler", "Łukasz, Ő", nullptr},
    // The code page of a stored text.
    {"FachLangformFremdesZeichen", TabFaecher, "Langform", "Deutsch ő ğ",
     "Das Zeichen \"ő\" kann im Feld \"Langform\" nicht gespeichert werden."},
    {"FachLangformEingefuegt", TabFaecher, "Langform", "Türkçe ğ",
     "Das Zeichen \"ğ\" kann im Feld \"Langform\" nicht gespeichert werden.", true},
    {"KursMerkmalFremdesZeichen", TabKurse, "Merkmal1", "ő",
     "Das Zeichen \"ő\" kann im Feld \"Merkmal1\" nicht gespeichert werden."},
    {"SchuelerBemerkungenFremdesZeichen", TabSchueler, "Bemerkungen", "Grüße ő",
     "Das Zeichen \"ő\" kann im Feld \"Bemerkungen\" nicht gespeichert werden."},
    {"AufsichtRaumFremdesZeichen", TabAufsichten, "Raum", "Aula ő",
     "Das Zeichen \"ő\" kann im Feld \"Raum\" nicht gespeichert werden."},
    {"SchuelerUmlautePassen", TabSchueler, "AdresseOrt", "Öhringen-Süd", nullptr},
    // Numbers and their ranges.
    {"FachStundenPasst", TabFaecher, "Stunden", "4", nullptr},
    {"FachStundenZuGross", TabFaecher, "Stunden", "40000",
     "Im Feld \"Stunden\" sind nur Zahlen von -32768 bis 32767 möglich."},
    {"FachStundenKeineZahl", TabFaecher, "Stunden", "vier",
     "\"vier\" ist keine ganze Zahl.\r\nIm Feld \"Stunden\" sind nur Zahlen von -32768 bis 32767 möglich."},
    // A grade keeps what its record does: the imports store "10/1" as 101.
    {"KlasseStufeDreistellig", TabKlassen, "Stufe", "101", nullptr},
    {"KlasseStufeZuGross", TabKlassen, "Stufe", "2147483648",
     "\"2147483648\" ist keine ganze Zahl.\r\nIm Feld \"Stufe\" sind nur Zahlen von -2147483648 bis 2147483647 "
     "möglich."},
    {"SchieneStundenPasst", TabSchienen, "Stunden1", "9", nullptr},
    {"SchuelerNotePasst", TabSchueler, "PrNote1", "5", nullptr},
    {"SchuelerNoteKeineZahl", TabSchueler, "PrNote1", "gut",
     "\"gut\" ist keine ganze Zahl.\r\nIm Feld \"PrNote1\" sind nur Zahlen von -2147483648 bis 2147483647 möglich."},
    {"SchuelerGeschlechtZuLang", TabSchueler, "Geschlecht", "wm",
     "Im Feld \"Geschlecht\" sind höchstens 1 Zeichen möglich."},
    {"PruefungDauerZuGross", TabPruefungen, "DauerP", "99999",
     "Im Feld \"DauerP\" sind nur Zahlen von -32768 bis 32767 möglich."},
    // Dates and times.
    {"AufsichtDatumPasst", TabAufsichten, "Datum", "02.03.2026", nullptr},
    {"AufsichtDatumGibtEsNicht", TabAufsichten, "Datum", "31.02.2026",
     "\"31.02.2026\" ist im Feld \"Datum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
    {"PruefungBeginnKeineZeit", TabPruefungen, "Beginn", "25:70",
     "\"25:70\" ist im Feld \"Beginn\" keine gültige Uhrzeit.\r\nBitte die Uhrzeit als hh:mm eingeben."},
    {"SchuelerGeburtsdatumPasst", TabSchueler, "Geburtsdatum", "01.02.2010", nullptr},
    // Keys.
    {"SchuelerIdLeer", TabSchueler, "Id", "", "Bitte das Feld \"Id\" ausfüllen."},
    {"FpaFachLeer", TabPpFpa, "Fach", "", "Bitte das Feld \"Fach\" ausfüllen."},
    {"LehrerKurzformPasst", TabLehrer, "Kurzform", "MUELL", nullptr},
    {"FachKurzformDoppelt", TabFaecher, "Kurzform", "f002", "Kurzform f002 bereits vorhanden!"},
    {"LehrerKurzformDoppelt", TabLehrer, "Kurzform", "L003", "Kurzform L003 bereits vorhanden!", true},
    {"SchuelerIdDoppelt", TabSchueler, "Id", "00000000000000000002", "Id 00000000000000000002 bereits vorhanden!"},
    // Only the letters a to z count as their capitals, as the windows look a key up.
    {"FachKurzformAndererBuchstabe", TabFaecher, "Kurzform", "F002ä", nullptr},
};

class TypedRawTableEditor : public YearGroupWorld, public ::testing::WithParamInterface<ZellenFall> {
protected:
    void TearDown() override {
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        YearGroupWorld::TearDown();
    }

    // Double click into the cell, the text typed or pasted, Enter.
    static void Eingeben(QTableView* grid, int zeile, int spalte, const QString& text, bool einfuegen) {
        auto* editor = ZellenEditorOeffnen(grid, grid->visualRect(grid->model()->index(zeile, spalte)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        TextEingeben(editor, text, einfuegen);
        ASSERT_EQ(editor->text(), text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell takes its text once the key is through.
        QApplication::processEvents();
    }

    ScopedDialogs boxen;
    ScriptedWindows m_fenster{ScriptedWindows::Options{true, false, true}};
};

TEST_P(TypedRawTableEditor, CellIsStoredExactlyOrRefusedWithTheFieldsMessage) {
    const ZellenFall& fall = GetParam();
    const QString wert = Text(fall.wert);
    fuellen(3);
    TBasisDatei* datei = TabDatei(fall.tabelle);
    MemTable& tabelle = datei->Tabelle().Table;
    const int spalte = tabelle.indexOf(Text(fall.spalte));
    ASSERT_GE(spalte, 0);
    const QString vorher = tabelle.asText(0, spalte);
    ASSERT_NE(vorher, wert);
    const QString erwartet = fall.meldung ? vorher : wert;

    boxen->answerText(QStringLiteral("ja"));
    if (fall.meldung)
        boxen->answer(mrOk);
    m_fenster.script({[&](QDialog& d) {
        auto* grid = d.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(grid, nullptr);
        Eingeben(grid, 0, spalte, wert, fall.einfuegen);
        if (fall.meldung) {
            // Refused: the cell is still in edit with the text as typed, until Escape.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EXPECT_TRUE(editor && grid->isAncestorOf(editor) && editor->text() == wert);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible()) << "Escape in the cell leaves the editor open";
        }
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
    }});
    bool immer = false;
    EXPECT_TRUE(TabelleBearbeiten(tabelle, QStringLiteral("Tabelle bearbeiten"), immer));
    datei->TableIntoArray();

    const QStringList meldungen = boxen->messageTexts();
    if (fall.meldung) {
        EXPECT_EQ(meldungen.join(QStringLiteral(" | ")).toStdString(), fall.meldung);
    } else {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(tabelle.asText(0, spalte), erwartet);
    EXPECT_EQ(TabZeilenDerFenster(fall.tabelle), TabZeilen(tabelle)) << "the windows show what the table holds";

    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("editor.jx7")));
    const MemTable& geoeffnet = TabDatei(fall.tabelle)->Tabelle().Table;
    ASSERT_GT(geoeffnet.rowCount(), 0);
    EXPECT_EQ(geoeffnet.asText(0, spalte), erwartet);
    EXPECT_EQ(TabZeilenDerFenster(fall.tabelle), TabZeilen(geoeffnet)) << "the file holds what the windows show";
}

INSTANTIATE_TEST_SUITE_P(, TypedRawTableEditor, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A row added without its key is named at "&Ok", and the editor stays open on it.
TEST_F(TypedRawTableEditor, ARowWithoutItsKeyIsRefusedAtOk) {
    fuellen(3);
    MemTable& tabelle = FaecherDatei->Data.Table;
    const std::string vorher = TabZeilen(tabelle);
    boxen->answerText(QStringLiteral("ja"));
    boxen->answer(mrOk);
    m_fenster.script({[&](QDialog& d) {
        auto* grid = d.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(grid, nullptr);
        QTest::mouseClick(d.findChild<QAbstractButton*>(QStringLiteral("NavEinfuegen")), Qt::LeftButton);
        const int neu = grid->currentIndex().row();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(neu, 0));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen")), Qt::LeftButton);
    }});
    bool immer = false;
    EXPECT_FALSE(TabelleBearbeiten(tabelle, QStringLiteral("Tabelle Fächer bearbeiten"), immer));
    EXPECT_EQ(boxen->messageTexts(), QStringList{QStringLiteral("Bitte das Feld \"Kurzform\" ausfüllen.")});
    EXPECT_EQ(TabZeilen(tabelle), vorher);
}

} // namespace

namespace {

// A row the table brought with an empty key does not hold the editor up.
TEST_F(TypedRawTableEditor, AnEmptyKeyTheTableBroughtStaysAndOkCloses) {
    fuellen(3);
    MemTable& tabelle = FaecherDatei->Data.Table;
    tabelle.setText(1, FaecherDatei->Data.FiSeFa_Kurzform, QString());
    const std::string vorher = TabZeilen(tabelle);
    boxen->answerText(QStringLiteral("ja"));
    m_fenster.script({[&](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
    }});
    bool immer = false;
    EXPECT_TRUE(TabelleBearbeiten(tabelle, QStringLiteral("Tabelle Fächer bearbeiten"), immer));
    EXPECT_TRUE(boxen->messageTexts().isEmpty());
    EXPECT_EQ(TabZeilen(tabelle), vorher);
}

} // namespace
