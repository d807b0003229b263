// The raw table editor over every table of a year group: a value typed or pasted
// into a cell is stored exactly, or refused with the field's message while the cell
// stays in edit; the record arrays (what the windows show) and the saved file then
// hold the same values.
#include "foundation/ui/raw_table_editor.h"
#include "tests/coursedata/year_group_world.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/typing_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>

using namespace yeargroup;

namespace {

// The tables in the order of TabellenDateien().
enum Tab { Faecher, Klassen, Kurse, Lehrer, Schienen, Schueler, PpFpa, Aufsichten, Pruefungen };

// Each table rebuilt from its record array, as a window's save writes it.
void AusArray(Tab aTab) {
    switch (aTab) {
    case Faecher:
        FaecherDatei->Data.FromArray(FaecherDatei->Arr.Faecher, FaecherDatei->Arr.AnzFaecher);
        return;
    case Klassen:
        KlassenDatei->Data.FromArray(KlassenDatei->Arr.Klassen, KlassenDatei->Arr.AnzKlassen);
        return;
    case Kurse:
        KurseDatei->Data.FromArray(KurseDatei->Arr.Kurse, KurseDatei->Arr.AnzKurse);
        return;
    case Lehrer:
        LehrerDatei->Data.FromArray(LehrerDatei->Arr.Lehrer, LehrerDatei->Arr.AnzLehrer);
        return;
    case Schienen:
        SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
        return;
    case Schueler:
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, SchuelerDatei->Arr.AnzSchueler);
        return;
    case PpFpa:
        PpFpaDatei->Data.FromArray(PpFpaDatei->Arr.PpFpa, PpFpaDatei->Arr.AnzPpFpa);
        return;
    case Aufsichten:
        PpAufsichtenDatei->Data.FromArray(PpAufsichtenDatei->Arr.Aufsichten, PpAufsichtenDatei->Arr.AnzAufsichten);
        return;
    case Pruefungen:
        PruefungenDatei->Data.FromArray(PruefungenDatei->Arr.Pruefungen, PruefungenDatei->Arr.AnzPruefungen);
        return;
    }
}

TBasisDatei* Datei(Tab aTab) {
    return TabellenDateien().at(int(aTab));
}

// The rows of a table as texts, sorted: the same for two tables that hold the same rows.
QStringList Zeilen(const MemTable& t) {
    QStringList zeilen;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList zellen;
        for (int c = 0; c < t.columnCount(); ++c)
            zellen.append(t.isNull(r, c) ? QStringLiteral("<null>") : t.asText(r, c));
        zeilen.append(zellen.join(QChar(0x1f)));
    }
    zeilen.sort();
    return zeilen;
}

// What the record array of the table holds, written back as the table: the rows the
// windows show and a window's save would write.
QStringList ZeilenDerFenster(Tab aTab) {
    MemTable& t = Datei(aTab)->Tabelle().Table;
    const MemTable vorher = t;
    AusArray(aTab);
    const QStringList zeilen = Zeilen(t);
    t = vorher;
    return zeilen;
}

QString Text(const char* aUtf8) {
    return QString::fromUtf8(aUtf8);
}

struct ZellenFall {
    const char* name;
    Tab tabelle;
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
    {"FachKurzformZuLang", Faecher, "Kurzform", "MATHEMATIK", "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
    {"FachKurzformPasst", Faecher, "Kurzform", "MATHE", nullptr},
    {"FachKurzformLeer", Faecher, "Kurzform", "", "Bitte das Feld \"Kurzform\" ausfüllen."},
    {"KlasseKurzformZuLang", Klassen, "Kurzform", "10ABCDEFGHI",
     "Im Feld \"Kurzform\" sind höchstens 10 Zeichen möglich."},
    {"KlasseLehrerZuLang", Klassen, "Lehrer", "MUELLER", "Im Feld \"Lehrer\" sind höchstens 5 Zeichen möglich."},
    {"KlasseFachPasst", Klassen, "Fach3", "Ma", nullptr},
    {"KursKurzformZuLang", Kurse, "Kurzform", "KURS12345", "Im Feld \"Kurzform\" sind höchstens 8 Zeichen möglich."},
    {"KursKursleiterEingefuegt", Kurse, "Kursleiter", "ABCDEF",
     "Im Feld \"Kursleiter\" sind höchstens 5 Zeichen möglich.", true},
    {"LehrerKurzformZuLang", Lehrer, "Kurzform", "MUELLER", "Im Feld \"Kurzform\" sind höchstens 5 Zeichen möglich."},
    {"LehrerFachZuLang", Lehrer, "Fach2", "DEUTSCH", "Im Feld \"Fach2\" sind höchstens 5 Zeichen möglich."},
    {"SchieneKursZuLang", Schienen, "Kurs1", "KURS12345", "Im Feld \"Kurs1\" sind höchstens 8 Zeichen möglich."},
    {"SchuelerFachZuLang", Schueler, "Fach1", "DEUTSCH", "Im Feld \"Fach1\" sind höchstens 5 Zeichen möglich."},
    {"SchuelerKursZuLang", Schueler, "Kurs1", "DE-GK-123", "Im Feld \"Kurs1\" sind höchstens 8 Zeichen möglich."},
    {"SchuelerMerkmalZuLang", Schueler, "Merkmal1", "10ABC1", "Im Feld \"Merkmal1\" sind höchstens 5 Zeichen möglich."},
    {"SchuelerPlzZuLang", Schueler, "AdressePlz", "123456", "Im Feld \"AdressePlz\" sind höchstens 5 Zeichen möglich."},
    {"FpaLehrerZuLang", PpFpa, "Lehrer1", "ABCDEF", "Im Feld \"Lehrer1\" sind höchstens 5 Zeichen möglich."},
    {"PruefungFachZuLang", Pruefungen, "Fach", "ENGLISCH", "Im Feld \"Fach\" sind höchstens 5 Zeichen möglich."},
    {"PruefungLehrerEingefuegt", Pruefungen, "Lehrer2", "ABCDEFG",
     "Im Feld \"Lehrer2\" sind höchstens 5 Zeichen möglich.", true},
    // Long forms and free texts: the column's width.
    {"FachLangformHundert", Faecher, "Langform", "Deutsch als Fremdsprache – Aufbaukurs", nullptr},
    {"KlasseLangformZuLang", Klassen, "Langform", "Klasse 10a mit einem Namen, der länger ist als fünfzig Zeichen",
     "Im Feld \"Langform\" sind höchstens 50 Zeichen möglich."},
    {"LehrerLangformUnicode", Lehrer, "Langform", "Łukasz Wąsowski-Őrs", nullptr},
    {"SchuelerNachnameUnicode", Schueler, "Nachname", "Öztürk-Łukasz", nullptr},
    {"AufsichtRaumPasst", Aufsichten, "Raum", "Aula-Großer Saal", nullptr},
    {"PruefungSchuelerUnicode", Pruefungen, "Schueler", "Łukasz, Ő", nullptr},
    // The code page of a stored text.
    {"FachLangformFremdesZeichen", Faecher, "Langform", "Deutsch ő ğ",
     "Das Zeichen \"ő\" kann im Feld \"Langform\" nicht gespeichert werden."},
    {"FachLangformEingefuegt", Faecher, "Langform", "Türkçe ğ",
     "Das Zeichen \"ğ\" kann im Feld \"Langform\" nicht gespeichert werden.", true},
    {"KursMerkmalFremdesZeichen", Kurse, "Merkmal1", "ő",
     "Das Zeichen \"ő\" kann im Feld \"Merkmal1\" nicht gespeichert werden."},
    {"SchuelerBemerkungenFremdesZeichen", Schueler, "Bemerkungen", "Grüße ő",
     "Das Zeichen \"ő\" kann im Feld \"Bemerkungen\" nicht gespeichert werden."},
    {"AufsichtRaumFremdesZeichen", Aufsichten, "Raum", "Aula ő",
     "Das Zeichen \"ő\" kann im Feld \"Raum\" nicht gespeichert werden."},
    {"SchuelerUmlautePassen", Schueler, "AdresseOrt", "Öhringen-Süd", nullptr},
    // Numbers and their ranges.
    {"FachStundenPasst", Faecher, "Stunden", "4", nullptr},
    {"FachStundenZuGross", Faecher, "Stunden", "40000",
     "Im Feld \"Stunden\" sind nur Zahlen von -32768 bis 32767 möglich."},
    {"FachStundenKeineZahl", Faecher, "Stunden", "vier",
     "\"vier\" ist keine ganze Zahl.\r\nIm Feld \"Stunden\" sind nur Zahlen von -32768 bis 32767 möglich."},
    {"KlasseStufeZuGross", Klassen, "Stufe", "100", "Im Feld \"Stufe\" sind nur Zahlen von 0 bis 99 möglich."},
    {"SchieneStundenPasst", Schienen, "Stunden1", "9", nullptr},
    {"SchuelerNotePasst", Schueler, "PrNote1", "5", nullptr},
    {"SchuelerNoteKeineZahl", Schueler, "PrNote1", "gut",
     "\"gut\" ist keine ganze Zahl.\r\nIm Feld \"PrNote1\" sind nur Zahlen von -2147483648 bis 2147483647 möglich."},
    {"SchuelerGeschlechtZuLang", Schueler, "Geschlecht", "wm",
     "Im Feld \"Geschlecht\" sind höchstens 1 Zeichen möglich."},
    {"PruefungDauerZuGross", Pruefungen, "DauerP", "99999",
     "Im Feld \"DauerP\" sind nur Zahlen von -32768 bis 32767 möglich."},
    // Dates and times.
    {"AufsichtDatumPasst", Aufsichten, "Datum", "02.03.2026", nullptr},
    {"AufsichtDatumGibtEsNicht", Aufsichten, "Datum", "31.02.2026",
     "\"31.02.2026\" ist im Feld \"Datum\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ eingeben."},
    {"PruefungBeginnKeineZeit", Pruefungen, "Beginn", "25:70",
     "\"25:70\" ist im Feld \"Beginn\" keine gültige Uhrzeit.\r\nBitte die Uhrzeit als hh:mm eingeben."},
    {"SchuelerGeburtsdatumPasst", Schueler, "Geburtsdatum", "01.02.2010", nullptr},
    // Keys.
    {"SchuelerIdLeer", Schueler, "Id", "", "Bitte das Feld \"Id\" ausfüllen."},
    {"FpaFachLeer", PpFpa, "Fach", "", "Bitte das Feld \"Fach\" ausfüllen."},
    {"LehrerKurzformPasst", Lehrer, "Kurzform", "MUELL", nullptr},
};

class TypedRawTableEditor : public YearGroupWorld, public ::testing::WithParamInterface<ZellenFall> {
protected:
    void TearDown() override {
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        YearGroupWorld::TearDown();
    }

    // Double click into the cell, the text typed or pasted, Enter.
    static void Eingeben(QTableView* grid, int zeile, int spalte, const QString& text, bool einfuegen) {
        const QRect r = grid->visualRect(grid->model()->index(zeile, spalte));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        if (einfuegen) {
            Einfuegen(editor, text);
        } else {
            QTest::keyClick(editor, Qt::Key_Delete);
            ZeichenTippen(editor, text);
        }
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
    TBasisDatei* datei = Datei(fall.tabelle);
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
    EXPECT_EQ(ZeilenDerFenster(fall.tabelle), Zeilen(tabelle)) << "the windows show what the table holds";

    ASSERT_TRUE(speichernUndOeffnen(QStringLiteral("editor.jx7")));
    const MemTable& geoeffnet = Datei(fall.tabelle)->Tabelle().Table;
    ASSERT_GT(geoeffnet.rowCount(), 0);
    EXPECT_EQ(geoeffnet.asText(0, spalte), erwartet);
    EXPECT_EQ(ZeilenDerFenster(fall.tabelle), Zeilen(geoeffnet)) << "the file holds what the windows show";
}

INSTANTIATE_TEST_SUITE_P(, TypedRawTableEditor, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
