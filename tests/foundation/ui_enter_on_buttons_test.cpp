// Enter on a focused button presses that button; with the focus in any other control
// Enter presses the window's default button. Every window of the foundation with a
// shared button row, reached with Tab as a user does.
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/raw_table_editor.h"
#include "foundation/ui/table_export_dialog.h"
#include "foundation/ui/text_editor.h"
#include "tests/foundation/editors_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/fake_clipboard.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// One case of a table: the control's object name, and the expected text as built by Ergebnis, with
// an "offen ..." part in front wherever the dialog stays open after Enter.
struct EnterFall {
    const char* knopf; // the control to tab to; empty: Enter where the window's own focus lies
    const char* ergebnis;
};

// Each test queues steps with Bedienen that act on the dialog the following modal call opens, then
// makes that call and compares the returned flag and value; a step that leaves the dialog open
// closes it with Escape or reject, or the modal call would not return.
class StumblesEnterFoundation : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"),
                                "[Standardwerte]\r\nDateipasswort=\"quelbron\"\r\n");
    }
    // A named control goes through EnterAufKnopf, whose success is checked as well; an empty name
    // sends the key wherever the dialog's focus already is.
    static void Druecken(QDialog& d, const char* knopf, const EnterTaste& taste = HauptEnter()) {
        if (*knopf)
            EXPECT_TRUE(EnterAufKnopf(d, QString::fromLatin1(knopf), taste));
        else
            EnterImFokus(d, taste);
    }
    // The entries of a list box, joined by commas.
    static QString Eintraege(QListWidget* l) {
        QStringList texte;
        for (int i = 0; i < l->count(); ++i)
            texte << l->item(i)->text();
        return texte.join(QLatin1Char(','));
    }
    // Focus and selectAll come first, so the typed text replaces what the field holds instead of
    // being added to it.
    static void Tippen(QLineEdit* feld, const QString& text) {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    // For example an accepted dialog with "geheim12" gives "ja geheim12", and a cancel with "alt"
    // gives "nein alt".
    static QString Ergebnis(bool ok, const QString& wert) {
        return (ok ? QStringLiteral("ja ") : QStringLiteral("nein ")) + wert;
    }
};

// The password starts as "alt" so that a cancel shows up as the old value. Enter on
// CheckBoxPasswort presses no button of its own and accepts like OK.
TEST_F(StumblesEnterFoundation, PasswordEntry) {
    const EnterFall faelle[] = {{"ButtonOk", "ja geheim12"},
                                {"ButtonAbbrechen", "nein alt"},
                                {"CheckBoxPasswort", "ja geheim12"},
                                {"", "ja geheim12"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        QString passwort = QStringLiteral("alt");
        Bedienen({[&](QDialog& d) {
            Tippen(Kind<QLineEdit>(d, "EditPasswort"), QStringLiteral("geheim12"));
            Druecken(d, f.knopf);
        }});
        const bool ok = PasswortDialogZeigen({}, {}, passwort, true);
        EXPECT_EQ(Ergebnis(ok, passwort), QString::fromLatin1(f.ergebnis));
    }
}

// Both new-password fields get the same text; OK and Enter in the focus must store it, while a
// cancel keeps "altesPw1".
TEST_F(StumblesEnterFoundation, PasswordChange) {
    const EnterFall faelle[] = {{"ButtonOk", "ja neuesPw1"}, {"ButtonAbbrechen", "nein altesPw1"}, {"", "ja neuesPw1"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        QString passwort = QStringLiteral("altesPw1");
        Bedienen({[&](QDialog& d) {
            Tippen(Kind<QLineEdit>(d, "EditPasswortNeu"), QStringLiteral("neuesPw1"));
            Tippen(Kind<QLineEdit>(d, "EditPasswortNeu2"), QStringLiteral("neuesPw1"));
            Druecken(d, f.knopf);
        }});
        const bool ok = PasswortAendernAbfragen({}, passwort, false, 8, 20, 0);
        EXPECT_EQ(Ergebnis(ok, passwort), QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterFoundation, DateAndTime) {
    const EnterFall datumFaelle[] = {{"ButtonOk", "ja 14.12.2026"}, {"ButtonAbbrechen", "nein 13.12.2026"}};
    for (const EnterFall& f : datumFaelle) {
        SCOPED_TRACE(f.knopf);
        QDate datum(2026, 12, 13);
        Bedienen({[&](QDialog& d) {
            Kind<QCalendarWidget>(d, "Kalender")->setFocus();
            // Right arrow in the calendar moves the selection one day on, from 13.12.2026 to
            // 14.12.2026, which only OK keeps.
            QTest::keyClick(d.focusWidget(), Qt::Key_Right);
            Druecken(d, f.knopf);
        }});
        const bool ok = DatumAuswaehlen(datum);
        EXPECT_EQ(Ergebnis(ok, datum.toString(QStringLiteral("dd.MM.yyyy"))), QString::fromLatin1(f.ergebnis));
    }
    // The arrows are tool buttons: Enter steps the time and leaves the dialog open;
    // Escape then cancels it.
    const EnterFall zeitFaelle[] = {{"ButtonOk", "ja 11:30"},
                                    {"ButtonAbbrechen", "nein 10:00"},
                                    {"", "ja 11:30"},
                                    {"ButtonMinutenAuf", "offen 11:35 nein 10:00"},
                                    {"ButtonStundeAb", "offen 10:30 nein 10:00"}};
    for (const EnterFall& f : zeitFaelle) {
        // Each case runs once per key from EnterTasten, so every Enter key must give the same
        // result.
        for (const EnterTaste& taste : EnterTasten()) {
            SCOPED_TRACE(std::string(f.knopf) + " " + taste.name);
            QTime zeit(10, 0);
            QString offen;
            Bedienen({[&](QDialog& d) {
                // "1130" typed into the field becomes 11:30; the minute-up arrow then shows 11:35
                // and the hour-down arrow 10:30, with the dialog still open.
                Tippen(Kind<QLineEdit>(d, "EditZeit"), QStringLiteral("1130"));
                Druecken(d, f.knopf, taste);
                // A dialog still visible after Enter means a tool button took the key; the field's
                // text is recorded, and Escape closes the dialog, so the call returns false and
                // zeit stays 10:00.
                if (d.isVisible()) {
                    offen = QStringLiteral("offen ") + Kind<QLineEdit>(d, "EditZeit")->text() + ' ';
                    QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
                }
            }});
            const bool ok = UhrzeitAuswaehlen(zeit);
            EXPECT_EQ(offen + Ergebnis(ok, zeit.toString(QStringLiteral("hh:mm"))), QString::fromLatin1(f.ergebnis));
        }
    }
}

TEST_F(StumblesEnterFoundation, ListOrder) {
    // The arrows are tool buttons: Enter moves the entry and leaves the dialog open;
    // Escape then cancels it.
    const EnterFall faelle[] = {{"ButtonOk", "ja A,C,B"},
                                {"ButtonAbbrechen", "nein A,B,C"},
                                {"", "ja A,C,B"},
                                {"ButtonHoch", "offen A,B,C nein A,B,C"}};
    // For ButtonHoch, B moves back above C, so the open dialog shows A,B,C, and Escape then leaves
    // liste as it was.
    for (const EnterFall& f : faelle) {
        for (const EnterTaste& taste : EnterTasten()) {
            SCOPED_TRACE(std::string(f.knopf) + " " + taste.name);
            TStringList liste(QStringList{"A", "B", "C"});
            QString offen;
            Bedienen({[&](QDialog& d) {
                auto* l = Kind<QListWidget>(d, "ListBox1");
                l->setFocus();
                // Down makes B current, and the click on ButtonRunter then moves it below C,
                // giving A,C,B. The focus goes back to the list, so that the empty case presses
                // Enter there.
                QTest::keyClick(l, Qt::Key_Down);
                QTest::mouseClick(Kind<QToolButton>(d, "ButtonRunter"), Qt::LeftButton);
                l->setFocus();
                Druecken(d, f.knopf, taste);
                if (d.isVisible()) {
                    offen = QStringLiteral("offen ") + Eintraege(l) + ' ';
                    QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
                }
            }});
            const bool ok = ListeSortieren(liste, QStringLiteral("Fächer"));
            EXPECT_EQ(offen + Ergebnis(ok, liste.Texte().join(QLatin1Char(','))), QString::fromLatin1(f.ergebnis));
        }
    }
}

TEST_F(StumblesEnterFoundation, QuestionBox) {
    const EnterFall faelle[] = {{"ButtonOk", "ja 1"}, {"ButtonAbbrechen", "nein 1"}, {"CheckBox1", "ja 1"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        bool w1 = false;
        bool w2 = false;
        bool w3 = false;
        Bedienen({[&](QDialog& d) {
            auto* c = Kind<QCheckBox>(d, "CheckBox1");
            c->setFocus();
            // Space ticks CheckBox1; the expected results show w1 as 1 even after a cancel. Enter
            // on the check box goes to the default button.
            QTest::keyClick(c, Qt::Key_Space);
            Druecken(d, f.knopf);
        }});
        const bool ok = FrageBoxZeigen({}, QStringLiteral("Weiter?"), QStringLiteral("Eins"), {}, {}, w1, w2, w3);
        EXPECT_EQ(Ergebnis(ok, QString::number(int(w1))), QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterFoundation, TwoListChoice) {
    // The move buttons act and leave the dialog open; Escape then cancels it.
    const EnterFall faelle[] = {
        {"OKBtn", "ja |A,B"}, {"CancelBtn", "nein A,B|"}, {"ExAllBtn", "offen A,B| nein A,B|"}, {"", "ja |A,B"}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        TStringList links(QStringList{"A", "B"});
        TStringList rechts;
        QString offen;
        Bedienen({[&](QDialog& d) {
            // IncAllBtn moves both entries to DstList. Results read "left|right", so OK gives
            // "|A,B" and a cancel keeps "A,B|".
            QTest::mouseClick(Kind<QPushButton>(d, "IncAllBtn"), Qt::LeftButton);
            Kind<QListWidget>(d, "DstList")->setFocus();
            Druecken(d, f.knopf);
            // ExAllBtn moves the entries back and keeps the dialog open, which then shows "A,B|"
            // before Escape.
            if (d.isVisible()) {
                QStringList l;
                QStringList r;
                for (int i = 0; i < Kind<QListWidget>(d, "SrcList")->count(); ++i)
                    l << Kind<QListWidget>(d, "SrcList")->item(i)->text();
                for (int i = 0; i < Kind<QListWidget>(d, "DstList")->count(); ++i)
                    r << Kind<QListWidget>(d, "DstList")->item(i)->text();
                offen = QStringLiteral("offen ") + l.join(',') + '|' + r.join(',') + ' ';
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            }
        }});
        const bool ok = AuswahlDlgZeigen(links, rechts, {});
        EXPECT_EQ(offen + Ergebnis(ok, links.Texte().join(',') + '|' + rechts.Texte().join(',')),
                  QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterFoundation, RawTableEditor) {
    // The navigator's buttons are tool buttons: Enter on "Einfügen" adds a row and leaves
    // the editor open; Escape then cancels it.
    const EnterFall faelle[] = {
        {"ButtonOk", "ja 2"}, {"ButtonAbbrechen", "nein 1"}, {"NavEinfuegen", "offen 3 nein 1"}};
    for (const EnterFall& f : faelle) {
        for (const EnterTaste& taste : EnterTasten()) {
            SCOPED_TRACE(std::string(f.knopf) + " " + taste.name);
            // Faecher(1) gives one row, the count a cancel keeps. The click on NavEinfuegen makes
            // two, which OK keeps, and Enter on NavEinfuegen adds a third while the editor stays
            // open.
            MemTable tabelle = Faecher(1);
            bool immer = false;
            boxen->answerText(QStringLiteral("ja"));
            QString offen;
            Bedienen({[&](QDialog& d) {
                QTest::mouseClick(Kind<QToolButton>(d, "NavEinfuegen"), Qt::LeftButton);
                Druecken(d, f.knopf, taste);
                if (d.isVisible()) {
                    offen = QStringLiteral("offen %1 ").arg(Kind<QTableView>(d, "DBGrid1")->model()->rowCount());
                    QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
                }
            }});
            const bool ok = TabelleBearbeiten(tabelle, QStringLiteral("Fächer"), immer);
            EXPECT_EQ(offen + Ergebnis(ok, QString::number(tabelle.rowCount())), QString::fromLatin1(f.ergebnis));
        }
    }
}

TEST_F(StumblesEnterFoundation, IniTextEditor) {
    // The memo keeps Enter for its lines; the row's buttons take it when they have the focus.
    const EnterFall faelle[] = {{"ButtonOk", "ja 1"}, {"ButtonAbbrechen", "nein "}};
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        TMemIniFile ini;
        ini.SetStrings(QStringLiteral("[Einstellungen]\r\nJahrgang=11\r\n"));
        boxen->answerText(QStringLiteral("ja"));
        Bedienen({[&](QDialog& d) {
            auto* memo = Kind<QPlainTextEdit>(d, "Memo1");
            memo->setFocus();
            // Ctrl+End puts the cursor after the last line, so the typed line ends up in
            // [Einstellungen], as the expected "ja 1" shows.
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(memo, QStringLiteral("neu=1"));
            QTest::keyClick(memo, Qt::Key_Return);
            // Return in the memo must add a line and must not close the dialog; this is why no
            // case presses Enter where the focus lies.
            EXPECT_TRUE(d.isVisible());
            Druecken(d, f.knopf);
        }});
        const bool ok = TextdateiBearbeiten(ini, {});
        // After a cancel the key is missing, so ReadString falls back to the empty default and the
        // result is "nein ".
        EXPECT_EQ(Ergebnis(ok, ini.ReadString(QStringLiteral("Einstellungen"), QStringLiteral("neu"), {})),
                  QString::fromLatin1(f.ergebnis));
    }
}

TEST_F(StumblesEnterFoundation, TableExport) {
    DateiMerkenLokal = folder->home() + QStringLiteral("/MerkenLokal.ini");
    DateiPfadeTv = folder->home() + QStringLiteral("/PfadeTv.ini");
    // ">>" and "<<" act and leave the dialog open; Escape then cancels it.
    const EnterFall faelle[] = {{"ButtonZwischenablage", "ja Kurz\tStunden\t\nma1\t5\t\n"},
                                {"ButtonAbbrechen", "nein "},
                                {"ButtonAlleEntfernen", "offen 0 nein "}};
    // The clipboard case expects one text: the header row and the data row, with a tab after each
    // field and a newline after each row.
    for (const EnterFall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        MemTable tabelle(QStringLiteral("Kurse"));
        tabelle.addColumn(QStringLiteral("Kurz"), FieldKind::WideString, 10);
        tabelle.addColumn(QStringLiteral("Stunden"), FieldKind::Int32);
        const int r = tabelle.appendRow();
        tabelle.setText(r, 0, QStringLiteral("ma1"));
        tabelle.setInt(r, 1, 5);
        // ScopedClipboard collects the texts put on the clipboard; they are joined with '|' so
        // that more than one copy would show up.
        ScopedClipboard ablage;
        if (QByteArray(f.knopf) == "ButtonZwischenablage")
            boxen->answer(mrOk); // the note that the data are on the clipboard
        QString offen;
        Bedienen({[&](QDialog& d) {
            // ButtonAlleHinzu first moves every column into ListBoxZiel; ButtonAlleEntfernen
            // empties that list again, so the open dialog counts 0.
            QTest::mouseClick(Kind<QPushButton>(d, "ButtonAlleHinzu"), Qt::LeftButton);
            Druecken(d, f.knopf);
            if (d.isVisible()) {
                offen = QStringLiteral("offen %1 ").arg(Kind<QListWidget>(d, "ListBoxZiel")->count());
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            }
        }});
        QString pfad = QStringLiteral("/vorher");
        QString datei = QStringLiteral("Kurse.csv");
        QString trenner = QStringLiteral(";");
        // A cancel puts nothing on the clipboard, hence the expected "nein " with no text.
        const bool ok = MemTableExportieren(tabelle, pfad, datei, trenner, nullptr);
        EXPECT_EQ(offen + Ergebnis(ok, ablage->texts.join(QLatin1Char('|'))), QString::fromLatin1(f.ergebnis));
    }
    PfadeZuruecksetzen();
}

// Every tool button of the foundation's dialogs takes Enter for itself.
TEST_F(StumblesEnterFoundation, ToolButtonsOfTheWindows) {
    struct Fenster {
        const char* name;
        std::function<void()> oeffnen;
        QStringList knoepfe; // at least these
    };
    const Fenster faelle[] = {
        {"Tabelle bearbeiten",
         [this] {
             MemTable tabelle = Faecher(1);
             bool immer = false;
             boxen->answerText(QStringLiteral("ja"));
             TabelleBearbeiten(tabelle, QStringLiteral("Fächer"), immer);
         },
         {"NavErster", "NavVoriger", "NavNaechster", "NavLetzter", "NavEinfuegen", "NavLoeschen"}},
        {"Liste sortieren",
         [] {
             TStringList liste(QStringList{"A", "B", "C"});
             ListeSortieren(liste, QStringLiteral("Fächer"));
         },
         {"ButtonHoch", "ButtonRunter"}},
        {"Zeit auswählen",
         [] {
             QTime zeit(10, 0);
             UhrzeitAuswaehlen(zeit);
         },
         {"ButtonStundeAuf", "ButtonStundeAb", "ButtonMinutenAuf", "ButtonMinutenAb"}},
    };
    for (const Fenster& f : faelle) {
        SCOPED_TRACE(f.name);
        WerkzeugknopfBefund befund;
        // The step is queued before oeffnen opens the dialog. It presses Enter on each tool button
        // through EnterAufWerkzeugknoepfen, then rejects the dialog if it is still open, so that
        // the modal call inside oeffnen returns before the findings are checked.
        Bedienen({[&](QDialog& d) {
            befund = EnterAufWerkzeugknoepfen(d);
            if (d.isVisible())
                d.reject();
        }});
        f.oeffnen();
        WerkzeugknoepfePruefen(befund, f.knoepfe);
    }
}

} // namespace
