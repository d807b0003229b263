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

// A year group in a temporary program folder and the editor's window and boxes scripted.
class TabellenEditorWelt : public YearGroupWorld {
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

    // The case's text typed into the first row's cell of its table, "&Ok" clicked;
    // then the record arrays (what the windows show and a window's save writes) and
    // the saved and opened file hold the table's rows.
    void ZelleEingebenUndPruefen(const ZellenFall& fall) {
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

    // "+" then "&Ok" on the empty row: refused naming the key aSchluessel, the editor
    // open on the row's key; "&Abbrechen" then leaves the table as it was.
    void NeueZeileBeiOkAbgelehnt(TabNr aTab, const QString& aSchluessel) {
        fuellen(3);
        MemTable& tabelle = TabDatei(aTab)->Tabelle().Table;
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
            EXPECT_EQ(grid->currentIndex(), grid->model()->index(neu, tabelle.indexOf(aSchluessel)));
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen")), Qt::LeftButton);
        }});
        bool immer = false;
        EXPECT_FALSE(TabelleBearbeiten(tabelle, QStringLiteral("Tabelle bearbeiten"), immer));
        EXPECT_EQ(boxen->messageTexts(),
                  QStringList{QStringLiteral("Bitte das Feld \"%1\" ausfüllen.").arg(aSchluessel)});
        EXPECT_EQ(TabZeilen(tabelle), vorher);
    }

    ScopedDialogs boxen;
    ScriptedWindows m_fenster{ScriptedWindows::Options{true, false, true}};
};

class TypedRawTableEditor : public TabellenEditorWelt, public ::testing::WithParamInterface<ZellenFall> {};

TEST_P(TypedRawTableEditor, CellIsStoredExactlyOrRefusedWithTheFieldsMessage) {
    ZelleEingebenUndPruefen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, TypedRawTableEditor, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A row added without its key is named at "&Ok", and the editor stays open on it.
TEST_F(TypedRawTableEditor, ARowWithoutItsKeyIsRefusedAtOk) {
    NeueZeileBeiOkAbgelehnt(TabFaecher, QStringLiteral("Kurzform"));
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

namespace {

// Keys of every kind, the fixed sets, a date held as text and the Id the program
// makes: what the editor takes is what the windows show and a save writes.
const ZellenFall RegelFaelle[] = {
    // Keys of numbers and dates: never empty, never another row's (a compound key whole).
    {"SchieneNummerLeer", TabSchienen, "Nummer", "", "Bitte das Feld \"Nummer\" ausfüllen."},
    {"SchieneNummerDoppelt", TabSchienen, "Nummer", "2", "Nummer 2 bereits vorhanden!"},
    {"SchieneNummerKeineSchiene", TabSchienen, "Nummer", "21",
     "Im Feld \"Nummer\" sind nur die Werte 1 bis 20 möglich."},
    {"AufsichtNrLeer", TabAufsichten, "Nr", "", "Bitte das Feld \"Nr\" ausfüllen."},
    {"AufsichtDatumLeer", TabAufsichten, "Datum", "", "Bitte das Feld \"Datum\" ausfüllen."},
    {"AufsichtZeitNrLeer", TabAufsichten, "ZeitNr", "", "Bitte das Feld \"ZeitNr\" ausfüllen."},
    {"AufsichtSchluesselDoppelt", TabAufsichten, "ZeitNr", "2", "Nr 0, ZeitNr 2 bereits vorhanden!"},
    {"AufsichtSchluesselNeu", TabAufsichten, "ZeitNr", "3", nullptr},
    {"AufsichtNrNegativ", TabAufsichten, "Nr", "-1", "Im Feld \"Nr\" sind nur die Werte 1 bis 32767 möglich."},
    {"AufsichtNrPasst", TabAufsichten, "Nr", "7", nullptr},
    {"AufsichtZeitNrZuGross", TabAufsichten, "ZeitNr", "11", "Im Feld \"ZeitNr\" sind nur die Werte 1 bis 10 möglich."},
    {"PruefungLeisteLeer", TabPruefungen, "Leiste", "", "Bitte das Feld \"Leiste\" ausfüllen."},
    {"PruefungDatumLeer", TabPruefungen, "Datum", "", "Bitte das Feld \"Datum\" ausfüllen."},
    {"PruefungPlatzDoppelt", TabPruefungen, "PrNr", "2", "Leiste 0, PrNr 2 bereits vorhanden!"},
    {"PruefungPlatzZuGross", TabPruefungen, "PrNr", "31", "Im Feld \"PrNr\" sind nur die Werte 1 bis 30 möglich."},
    {"PruefungLeistePasst", TabPruefungen, "Leiste", "4", nullptr},
    // A text key with a blank at an end could not be told from the key without it.
    {"FachKurzformLeerzeichenHinten", TabFaecher, "Kurzform", "DE ",
     "Im Feld \"Kurzform\" sind Leerzeichen am Anfang oder Ende nicht möglich."},
    {"KlasseKurzformLeerzeichenVorn", TabKlassen, "Kurzform", " 10a",
     "Im Feld \"Kurzform\" sind Leerzeichen am Anfang oder Ende nicht möglich."},
    {"KursKurzformLeerzeichen", TabKurse, "Kurzform", "MA1 ",
     "Im Feld \"Kurzform\" sind Leerzeichen am Anfang oder Ende nicht möglich.", true},
    {"LehrerKurzformLeerzeichen", TabLehrer, "Kurzform", " ABC",
     "Im Feld \"Kurzform\" sind Leerzeichen am Anfang oder Ende nicht möglich."},
    {"FpaFachLeerzeichen", TabPpFpa, "Fach", "MA ",
     "Im Feld \"Fach\" sind Leerzeichen am Anfang oder Ende nicht möglich."},
    {"KlasseKurzformMitLeerzeichenInnen", TabKlassen, "Kurzform", "10 a", nullptr},
    // A fixed set: the subject kinds the subjects window offers.
    {"FachArtAusserhalb", TabFaecher, "Art", "99", "Im Feld \"Art\" sind nur die Werte 0 bis 30 möglich."},
    {"FachArtPasst", TabFaecher, "Art", "30", nullptr},
    // A date held as text: only a valid date of birth in the form the windows write.
    {"SchuelerGeburtsdatumGibtEsNicht", TabSchueler, "Geburtsdatum", "31.02.2027",
     "\"31.02.2027\" ist im Feld \"Geburtsdatum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
    {"SchuelerGeburtsdatumKurz", TabSchueler, "Geburtsdatum", "1.2.10",
     "\"1.2.10\" ist im Feld \"Geburtsdatum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
    {"SchuelerGeburtsdatumZukunft", TabSchueler, "Geburtsdatum", "01.01.2999",
     "\"01.01.2999\" im Feld \"Geburtsdatum\" liegt in der Zukunft.\r\nEin Geburtsdatum kann nicht in der Zukunft "
     "liegen."},
    {"SchuelerGeburtsdatumLeer", TabSchueler, "Geburtsdatum", "", nullptr},
    // The Id the program makes: only its own form, which the next save keeps.
    {"SchuelerIdFremdeForm", TabSchueler, "Id", "S1", "Im Feld \"Id\" sind nur genau 20 Ziffern möglich."},
    {"SchuelerIdEigeneForm", TabSchueler, "Id", "12345678901234567890", nullptr},
};

class TypedTableRule : public TabellenEditorWelt, public ::testing::WithParamInterface<ZellenFall> {};

TEST_P(TypedTableRule, CellIsStoredExactlyOrRefusedWithTheFieldsMessage) {
    ZelleEingebenUndPruefen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, TypedTableRule, ::testing::ValuesIn(RegelFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// "+" then "&Ok" on the empty row, in every table.
struct NeueZeileFall {
    const char* name;
    TabNr tabelle;
    const char* schluessel;
};

std::ostream& operator<<(std::ostream& os, const NeueZeileFall& f) {
    return os << f.name;
}

class TypedTableNewRow : public TabellenEditorWelt, public ::testing::WithParamInterface<NeueZeileFall> {};

TEST_P(TypedTableNewRow, AnEmptyRowIsRefusedAtOkNamingItsKey) {
    NeueZeileBeiOkAbgelehnt(GetParam().tabelle, Text(GetParam().schluessel));
}

} // namespace

namespace {

INSTANTIATE_TEST_SUITE_P(, TypedTableNewRow,
                         ::testing::Values(NeueZeileFall{"Faecher", TabFaecher, "Kurzform"},
                                           NeueZeileFall{"Klassen", TabKlassen, "Kurzform"},
                                           NeueZeileFall{"Kurse", TabKurse, "Kurzform"},
                                           NeueZeileFall{"Lehrer", TabLehrer, "Kurzform"},
                                           NeueZeileFall{"Schueler", TabSchueler, "Id"},
                                           NeueZeileFall{"Blockung", TabSchienen, "Nummer"},
                                           NeueZeileFall{"Fachpruefungsausschuesse", TabPpFpa, "Fach"},
                                           NeueZeileFall{"Aufsichten", TabAufsichten, "Nr"},
                                           NeueZeileFall{"Pruefungen", TabPruefungen, "Leiste"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A key of blanks only is as empty as no key.
const ZellenFall LeerzeichenFaelle[] = {
    {"FachKurzform", TabFaecher, "Kurzform", "   ", "Bitte das Feld \"Kurzform\" ausfüllen."},
    {"KlasseKurzform", TabKlassen, "Kurzform", " ", "Bitte das Feld \"Kurzform\" ausfüllen."},
    {"LehrerKurzform", TabLehrer, "Kurzform", "  ", "Bitte das Feld \"Kurzform\" ausfüllen.", true},
    {"SchuelerId", TabSchueler, "Id", "    ", "Bitte das Feld \"Id\" ausfüllen."},
    {"FpaFach", TabPpFpa, "Fach", " ", "Bitte das Feld \"Fach\" ausfüllen."},
    {"SchieneNummer", TabSchienen, "Nummer", "  ", "Bitte das Feld \"Nummer\" ausfüllen."},
};

class TypedTableGuards : public TabellenEditorWelt, public ::testing::WithParamInterface<ZellenFall> {
protected:
    // The editor opened on the subjects, aText typed over the first row's short form
    // and "&Ok" pressed by its access key while the cell is still in edit.
    void KurzformTippenUndOk(const QString& aText) {
        m_fenster.script({[&](QDialog& d) {
            auto* grid = d.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            auto* editor = ZellenEditorOeffnen(grid, grid->visualRect(grid->model()->index(0, 0)));
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            ZeichenTippen(editor, aText);
            QTest::keyClick(editor, Qt::Key_O, Qt::AltModifier);
            // An access key presses its button with a short delay.
            for (int i = 0; i < 50 && d.isVisible(); ++i)
                QTest::qWait(20);
            if (!d.isVisible())
                return;
            m_offenNachOk = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen")), Qt::LeftButton);
        }});
        bool immer = false;
        m_angenommen = TabelleBearbeiten(FaecherDatei->Data.Table, QStringLiteral("Tabelle Fächer bearbeiten"), immer);
    }

    bool m_offenNachOk = false;
    bool m_angenommen = false;
};

TEST_P(TypedTableGuards, AKeyOfBlanksOnlyIsRefused) {
    ZelleEingebenUndPruefen(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, TypedTableGuards, ::testing::ValuesIn(LeerzeichenFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A value typed and confirmed with "&Ok" without leaving the cell is stored.
TEST_F(TypedTableGuards, OkTakesTheOpenCellFirst) {
    fuellen(3);
    boxen->answerText(QStringLiteral("ja"));
    KurzformTippenUndOk(QStringLiteral("MA"));
    EXPECT_TRUE(m_angenommen);
    EXPECT_FALSE(m_offenNachOk);
    EXPECT_TRUE(boxen->messageTexts().isEmpty()) << boxen->messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(FaecherDatei->Data.Table.asText(0, FaecherDatei->Data.FiSeFa_Kurzform), QStringLiteral("MA"));
}

// "&Ok" with a text the cell refuses keeps the editor open; nothing reaches the table.
TEST_F(TypedTableGuards, OkWithARefusedCellKeepsTheEditorOpen) {
    fuellen(3);
    const std::string vorher = TabZeilen(FaecherDatei->Data.Table);
    boxen->answerText(QStringLiteral("ja"));
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    KurzformTippenUndOk(QStringLiteral("MATHEMATIK"));
    EXPECT_TRUE(m_offenNachOk) << "the editor closed over a refused cell";
    EXPECT_FALSE(m_angenommen);
    ASSERT_FALSE(boxen->messageTexts().isEmpty());
    EXPECT_EQ(boxen->messageTexts().first(), QStringLiteral("Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."));
    EXPECT_EQ(TabZeilen(FaecherDatei->Data.Table), vorher);
}

} // namespace
