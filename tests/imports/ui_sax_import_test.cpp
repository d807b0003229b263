/*
 * Tests the SaxSVS import window, from the school-year question and the file dialog to the writing
 * of teachers, classes and students. SetUp writes the sample export file. It swaps the class
 * chooser for a lambda that offers nothing to click and answers with gewaehlt and wahlBestaetigt,
 * and swaps the progress box for one that logs into fortschritt. A test queues the year and the
 * file through Oeffnen or its own answers, sets the fields the chooser reads, scripts the modal
 * window and calls ImportSaxAufrufen. The checks then read the shown dialogs, the progress log,
 * the rows and arrays of LehrerDatei, KlassenDatei and SchuelerDatei, and the values remembered in
 * the global ini section OtPfade and in the SaxImport section of m_ini.
 */
#include "courseapp/core/import_services.h"
#include "foundation/core/error.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/two_list_choice_dialog.h"
#include "imports/ui/import_hooks.h"
#include "imports/ui/sax_import_window.h"
#include "tests/imports/sax_fixture.h"
#include "tests/support/button_keys.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace SB = SaxBeispiel;

// A progress box that fails at its second update, as a failing write would.
class SaxFensterFehlerBox final : public TSaxFortschritt {
public:
    // Keeps only a reference to the log, so the fixture's list must outlive the box; the logged
    // entries stay after the box is destroyed.
    explicit SaxFensterFehlerBox(QStringList& aLog) : m_log(aLog) {}
    void Zeigen(const QString&) override { m_log.append(QStringLiteral("zeigen")); }
    bool Aktualisieren(bool, const QString&) override {
        // Pre-increment: the first update returns true and the second throws, so the failure lands
        // inside the import's writing and not before it.
        if (++m_schritte == 2)
            throw Fehler(QStringLiteral("Schreiben fehlgeschlagen."));
        return true;
    }
    void Schliessen() override { m_log.append(QStringLiteral("schliessen")); }

private:
    QStringList& m_log;
    int m_schritte = 0;
};

// Hands the writers' progress to a log that outlives them.
class SaxFensterFortschritt final : public TSaxFortschritt {
public:
    explicit SaxFensterFortschritt(QStringList& aLog) : m_log(aLog) {}
    // Zeigen entries carry the prefix "zeigen:", so an opening with empty text still differs from
    // an update in the log.
    void Zeigen(const QString& aText) override { m_log.append(QStringLiteral("zeigen:") + aText); }
    // Always returns true, so the writers are never told to stop.
    bool Aktualisieren(bool, const QString& aText) override {
        m_log.append(aText);
        return true;
    }
    void Schliessen() override { m_log.append(QStringLiteral("schliessen")); }

private:
    QStringList& m_log;
};

class SaxImportWindow : public SaxTest {
protected:
    void SetUp() override {
        SaxTest::SetUp();
        ImportHooksInstallieren();
        // The lambda reads gewaehlt and wahlBestaetigt when it is called, so a test sets them
        // before ImportSaxAufrufen. The title check holds for every chooser opened in these tests.
        AuswahlDialogErsatz().AuswahlSort = [this](TStringList& aLinks, TStringList& aRechts, const QString& aTitel) {
            angeboten = aLinks.Texte();
            EXPECT_EQ(aTitel, QStringLiteral("Auswahl..."));
            aRechts.AddStrings(gewaehlt);
            return wahlBestaetigt;
        };
        // Each call makes a new box, and all of them log into the same fortschritt.
        SaxFortschrittErsatz() = [this] { return std::make_unique<SaxFensterFortschritt>(fortschritt); };
        datei = ExportDatei(Beispiel().toUtf8());
    }
    void TearDown() override {
        ImportHooksEntfernen();
        AuswahlDialogErsatz().AuswahlSort = nullptr;
        SaxFortschrittErsatz() = nullptr;
        EXPECT_TRUE(fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(dialogs->pending(), 0) << "an answer was not used";
        SaxTest::TearDown();
    }

    // Two current teachers and one whose service ended; classes of two school years
    // and one without; "Weiß, Anna" of 10a is in the year group when Vorhanden().
    static QString Beispiel() {
        // P3's service ended in 2020, so two teachers are current. For 2025/2026, classes 10a (3
        // students) and 10b (1 student) belong to the year, while 9a is of another year and 8c has
        // none. With the default choice of 10a and 10b, the window lists four students.
        const QString start = QStringLiteral("01.08.2015");
        return SB::Dokument(SB::Person("P1", "Ab", "Müller", "weibl.", {SB::Gruppierung(start, QString())}) +
                                SB::Person("P2", "Cd", "Schmidt", "männl.", {SB::Gruppierung(start, "31.07.2030")}) +
                                SB::Person("P3", "Ef", "Alt", "männl.", {SB::Gruppierung(start, "31.07.2020")}),
                            SB::Klasse("K1", "2025/2026", "10a", "Klasse 10", {"S1", "S2", "S3"}) +
                                SB::Klasse("K2", "2025/2026", "10b", "10", {"S4"}) +
                                SB::Klasse("K3", "2024/2025", "9a", "9", {"S5"}) +
                                SB::Klasse("K4", QString(), "8c", "8", {"S6"}),
                            SB::Schueler("S1", "Weiß", "Anna", "03.04.2010", "weibl.") +
                                SB::Schueler("S2", "Groß", "Ben", "05.06.2010", "männl.") +
                                SB::Schueler("S3", "Klein", "Lea", "07.08.2010", "weibl.") +
                                SB::Schueler("S4", "Neu", "Tom", "09.10.2010", "männl.") +
                                SB::Schueler("S5", "Alt", "Max", "01.01.2011", "männl.") +
                                SB::Schueler("S6", "Ohne", "Jahr", "02.02.2012", "weibl."));
    }
    void Vorhanden() {
        // TableIntoArray makes the array lookups see the new row, so the window counts her as the
        // one student present.
        Schueler(QStringLiteral("ID1"), QStringLiteral("Weiß"), QStringLiteral("Anna"), QStringLiteral("10a"));
        SchuelerDatei->TableIntoArray();
    }

    // The answers up to the window: the school year as preset, the file.
    void Oeffnen(const QString& aDatei) {
        // The input box for the school year is asked first and the file dialog second, so the
        // answers are queued in that order.
        dialogs->answerText(QStringLiteral("2025/2026"));
        dialogs->answerText(aDatei);
    }
    QString Gemerkt(const QString& aSchluessel) const {
        // "<fehlt>" as the default tells a missing key apart from an empty one, as the empty-year
        // test needs.
        return IniTextLesen(DateiMerkenGlobal, QStringLiteral("OtPfade"), aSchluessel, QStringLiteral("<fehlt>"));
    }
    QString JahrGemerkt() const {
        return m_ini->ReadString(QStringLiteral("SaxImport"), QStringLiteral("Schuljahr"), QStringLiteral("<fehlt>"));
    }
    // Counts the table rows, which the checks compare against the array counts (AnzLehrer and the
    // like).
    static int Zeilen(TBasisDatei* aDatei) { return aDatei->Tabelle().Table.rowCount(); }

    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    QString datei;
    QStringList gewaehlt{QStringLiteral("10a"), QStringLiteral("10b")};
    bool wahlBestaetigt = true;
    QStringList angeboten;
    QStringList fortschritt;
};

TEST_F(SaxImportWindow, DefaultSchoolYearAndSavedYear) {
    struct Fall {
        QDate heute;
        const char* gespeichert; // nullptr: none
        const char* vorgabe;
    };
    // Before August 1 the default is the year that began the previous August, and from August 1
    // the new one: 2026-07-31 gives 2025/2026, and 2026-08-01 gives 2026/2027. A saved year is
    // preset only when it is of the form "YYYY/YYYY" after trimming and not older than the
    // default; "2026/27", "Jahr" and an older 2025/2026 fall back to the default.
    const Fall faelle[] = {
        {QDate(2026, 7, 31), nullptr, "2025/2026"},     {QDate(2026, 8, 1), nullptr, "2026/2027"},
        {QDate(2026, 7, 31), "2026/2027", "2026/2027"}, {QDate(2026, 8, 1), "2025/2026", "2026/2027"},
        {QDate(2026, 8, 1), "2026/27", "2026/2027"},    {QDate(2026, 8, 1), " 2030/2031 ", "2030/2031"},
        {QDate(2026, 8, 1), "Jahr", "2026/2027"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorgabe);
        // Noon of the case's day becomes the current time that the default is computed from.
        uhr.time = QDateTime(f.heute, QTime(12, 0));
        m_ini->EraseSection(QStringLiteral("SaxImport"));
        if (f.gespeichert)
            m_ini->WriteString(QStringLiteral("SaxImport"), QStringLiteral("Schuljahr"),
                               QString::fromUtf8(f.gespeichert));
        // Cancelling the input ends the run, so the saved year stays as it was (or absent) and the
        // global ini file is never created.
        dialogs->answerCancel();
        ImportSaxAufrufen();
        const ScriptedDialogs::Shown& frage = dialogs->shown().last();
        EXPECT_EQ(frage.what, QStringLiteral("input"));
        EXPECT_EQ(frage.caption, QStringLiteral("Schuljahr eintragen"));
        EXPECT_EQ(frage.text, QStringLiteral("Schuljahr:"));
        EXPECT_EQ(frage.preset, QString::fromUtf8(f.vorgabe));
        EXPECT_EQ(JahrGemerkt(), f.gespeichert ? QString::fromUtf8(f.gespeichert) : QStringLiteral("<fehlt>"));
    }
    EXPECT_FALSE(QFile::exists(DateiMerkenGlobal));
}

TEST_F(SaxImportWindow, EachCancelStoresWhatItShould) {
    // The order of the enumerators matters: the test below uses Ende::Abbrechen and later to mean
    // "reaches the window", so a new member must keep its place.
    enum class Ende { Jahr, Datei, FehlendeDatei, Wahl, LeereWahl, Abbrechen, Beenden, Esc };
    struct Fall {
        const char* name;
        Ende ende;
        bool gemerkt;
    };
    const Fall faelle[] = {{"school year cancelled", Ende::Jahr, false},
                           {"file dialog cancelled", Ende::Datei, false},
                           {"a file that does not exist", Ende::FehlendeDatei, true},
                           {"class choice cancelled", Ende::Wahl, true},
                           {"no class chosen", Ende::LeereWahl, true},
                           {"Abbrechen", Ende::Abbrechen, true},
                           {"Datei, Beenden", Ende::Beenden, true},
                           {"Escape", Ende::Esc, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(DateiMerkenGlobal);
        m_ini->EraseSection(QStringLiteral("SaxImport"));
        const int gezeigt = int(dialogs->shown().size());
        // Wahl makes the chooser return false, while LeereWahl returns true with nothing chosen.
        wahlBestaetigt = f.ende != Ende::Wahl;
        gewaehlt = f.ende == Ende::LeereWahl ? QStringList{} : QStringList{QStringLiteral("10a")};
        if (f.ende == Ende::Jahr) {
            dialogs->answerCancel();
        } else {
            dialogs->answerText(QStringLiteral("2025/2026"));
            if (f.ende == Ende::Datei)
                dialogs->answerCancel();
            else
                dialogs->answerText(f.ende == Ende::FehlendeDatei ? folder->dataFolder() + QStringLiteral("/fehlt.xml")
                                                                  : datei);
        }
        // Only the last three cases reach the window, so only they add a script; the others would
        // leave it unshown and fail TearDown.
        if (f.ende >= Ende::Abbrechen) {
            fenster.script({[&](QDialog& d) {
                auto& w = dynamic_cast<TFormImportSax&>(d);
                if (f.ende == Ende::Abbrechen)
                    w.Button2->click();
                else if (f.ende == Ende::Beenden)
                    w.Beenden1->trigger();
                else
                    QTest::keyClick(&w, Qt::Key_Escape);
                EXPECT_FALSE(w.isVisible());
            }});
        }
        ImportSaxAufrufen();
        // One more dialog (the input box) when the year is cancelled and two (input and file
        // dialog) otherwise: a missing file, a cancelled or empty choice and every way out of the
        // window add no box.
        EXPECT_EQ(dialogs->shown().size(), gezeigt + (f.ende == Ende::Jahr ? 1 : 2));
        // Once any file is chosen, even a missing one, its folder, its name and the year are
        // remembered. Cancelling at the year or the file stores nothing and creates no global ini.
        if (f.gemerkt) {
            const QString ordner =
                f.ende == Ende::FehlendeDatei ? folder->dataFolder() : QFileInfo(datei).absolutePath();
            EXPECT_EQ(Gemerkt(QStringLiteral("PfadImportSax")), ordner + QLatin1Char('/'));
            EXPECT_EQ(Gemerkt(QStringLiteral("DateiImportSax")),
                      f.ende == Ende::FehlendeDatei ? QStringLiteral("fehlt.xml") : QStringLiteral("export.xml"));
            EXPECT_EQ(JahrGemerkt(), QStringLiteral("2025/2026"));
        } else {
            EXPECT_FALSE(QFile::exists(DateiMerkenGlobal));
            EXPECT_EQ(JahrGemerkt(), QStringLiteral("<fehlt>"));
        }
        // No way out of the window writes a row to any of the three files.
        EXPECT_EQ(Zeilen(LehrerDatei) + Zeilen(KlassenDatei) + Zeilen(SchuelerDatei), 0);
        EXPECT_FALSE(SaxLehrer);
    }
    // The remembered folder and file are offered the next time, quoted in the file.
    dialogs->answerText(QStringLiteral("2025/2026"));
    dialogs->answerCancel();
    ImportSaxAufrufen();
    const FileDialogRequest& anfrage = dialogs->fileRequests().last();
    EXPECT_EQ(anfrage.folder, QFileInfo(datei).absolutePath() + QLatin1Char('/'));
    EXPECT_EQ(anfrage.fileName, QStringLiteral("export.xml"));
    EXPECT_EQ(anfrage.filters, QStringList{QStringLiteral("XML-Datei (*.xml)")});
    QFile ini(DateiMerkenGlobal);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The raw file shows the name written in quotes.
    EXPECT_TRUE(ini.readAll().contains("DateiImportSax=\"export.xml\""));
}

TEST_F(SaxImportWindow, AnEmptySchoolYearDropsEveryClassWithAYear) {
    // An empty year leaves only the class without a year, "8c", on offer. It is stored as an empty
    // string, not left absent. The chooser returns false, so the window never opens.
    dialogs->answerText(QString());
    dialogs->answerText(datei);
    wahlBestaetigt = false;
    ImportSaxAufrufen();
    EXPECT_EQ(angeboten, QStringList{QStringLiteral("8c")});
    EXPECT_EQ(JahrGemerkt(), QString());
}

TEST_F(SaxImportWindow, ShowsTheStudentsAndWritesEverything) {
    Vorhanden();
    // Existing class 10a, with a long form and level 9 that the import later overwrites; teacher
    // "AB" blocks the export's "Ab".
    tRecSeKlasse klasse;
    klasse.kKurzform = QStringLiteral("10a");
    klasse.kLangform = QStringLiteral("Zehn A");
    klasse.kStufe = 9;
    KlassenDatei->DatensatzNeu(klasse);
    tRecSeLehrer lehrer;
    lehrer.lKurzform = QStringLiteral("AB");
    lehrer.lLangform = QStringLiteral("Frau Anders");
    LehrerDatei->DatensatzNeu(lehrer);
    Oeffnen(datei);
    fenster.script({[&](QDialog& d) {
        auto& w = dynamic_cast<TFormImportSax&>(d);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Import aus SaxSVS"));
        EXPECT_EQ(w.size(), QSize(709, 427));
        EXPECT_EQ(w.Panel1->height(), 49);
        EXPECT_EQ(w.Panel2->width(), 115);
        EXPECT_EQ(w.PanelIdName->size(), QSize(17, 17));
        EXPECT_EQ(w.LabelSchuelerGesamt->text(), QStringLiteral("4"));
        EXPECT_EQ(w.LabelSchuelerVorhanden->text(), QStringLiteral("1"));
        EXPECT_EQ(w.LabelSchuelerNichtVorhanden->text(), QStringLiteral("3"));
        EXPECT_TRUE(w.CheckBoxLehrer->isChecked());
        EXPECT_EQ(w.CheckBoxSchueler->text(), QStringLiteral("Schueler einlesen"));
        TSeGrid* g = w.GridSchueler;
        EXPECT_EQ(g->RowCount(), 5);
        EXPECT_EQ(g->FixedCols(), 0);
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(g->ColWidths(c), (std::array{28, 224, 114, 110, 92})[std::size_t(c)]);
        EXPECT_EQ(g->Rows(0), (QStringList{"", "Sax-Id", "Nachname", "Vorname", "Geburtsdatum"}));
        EXPECT_EQ(g->Rows(1), (QStringList{"1", "S1", "Weiß", "Anna", "03.04.2010"}));
        EXPECT_EQ(g->Rows(4), (QStringList{"4", "S4", "Neu", "Tom", "09.10.2010"}));
        // SaxGridIndex is a member of the window.
        EXPECT_EQ(w.SaxGridIndex[0], 4);
        for (int c = 0; c < 5; ++c) {
            // The present student, Weiß in row 1, is green in every column; row 2 is not.
            EXPECT_EQ(g->GetFarbe(c, 1), TColor(0x0000FF00));
            EXPECT_NE(g->GetFarbe(c, 2), TColor(0x0000FF00));
        }
        // Three OKs: the creation question, the success box and the notice about values not taken
        // over as they were.
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        w.ButtonEinlesen->click();
        EXPECT_FALSE(w.isVisible());
    }});
    ImportSaxAufrufen();
    // mid(2) skips the input box and the file dialog.
    EXPECT_EQ(dialogs->shownTexts().mid(2),
              (QStringList{"Es werden 3 Schüler neu angelegt.", "Schülerdaten erfolgreich angelegt.",
                           "Folgende Werte konnten nicht unverändert übernommen werden:\n\r\n\r"
                           "Ab – Feld \"Kurzform\": nicht eingelesen, denn \"AB\" ist bereits vergeben"}));
    const QString u = QStringLiteral("\n\r");
    // The log shows two openings and two closings. Teachers and classes are each updated twice;
    // for the classes the second update reports existing 10a as updated. The students' pass opens
    // with empty text and updates once per new student, 1 to 3.
    EXPECT_EQ(fortschritt,
              (QStringList{"zeigen:Bitte warten...",
                           "Lehrer werden geschrieben." + u + u + "gesamt: 2" + u + "neu: 0" + u + "aktualisiert: 0",
                           "Lehrer werden geschrieben." + u + u + "gesamt: 2" + u + "neu: 0" + u + "aktualisiert: 0",
                           "Klassen werden geschrieben." + u + u + "gesamt: 3" + u + "neu: 0" + u + "aktualisiert: 0",
                           "Klassen werden geschrieben." + u + u + "gesamt: 3" + u + "neu: 0" + u + "aktualisiert: 1",
                           "zeigen:", "1 von 3 Schülern angelegt.", "2 von 3 Schülern angelegt.",
                           "3 von 3 Schülern angelegt.", "schliessen", "schliessen"}));
    // "Ab" differs from "AB" in case only: a second row of the key is not made.
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    // Index returns 0 when the key is not found: the arrays count from 1, as the 1-based loops
    // further down rely on.
    EXPECT_EQ(LehrerDatei->Arr.Index(QStringLiteral("Ab")), 0);
    EXPECT_EQ((*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(QStringLiteral("AB"))].lLangform,
              QStringLiteral("Frau Anders"));
    // The man of the export gets the long form "Herr Schmidt".
    EXPECT_EQ((*LehrerDatei->Arr.Lehrer)[LehrerDatei->Arr.Index(QStringLiteral("Cd"))].lLangform,
              QStringLiteral("Herr Schmidt"));
    ASSERT_EQ(KlassenDatei->Arr.AnzKlassen, 2);
    const tRecSeKlasse& zehnA = (*KlassenDatei->Arr.Klassen)[KlassenDatei->Arr.Index(QStringLiteral("10a"))];
    EXPECT_EQ(zehnA.kLangform.toString(), QString());
    // The existing 10a takes the export's data: its long form "Zehn A" becomes empty and its level
    // goes from 9 to 10.
    EXPECT_EQ(zehnA.kStufe, 10);
    EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 4);
    EXPECT_EQ(
        (*SchuelerDatei->Arr.Schueler)[SchuelerDatei->Arr.IndexName(QStringLiteral("Neu, Tom"))].sKlasse.toString(),
        QStringLiteral("10b"));
    EXPECT_FALSE(SaxSchueler);
}

// With students switched off, only teachers are written: no box, no class rows and no student
// rows.
TEST_F(SaxImportWindow, WithoutStudentsNeitherClassesNorStudents) {
    Oeffnen(datei);
    fenster.script({[&](QDialog& d) {
        auto& w = dynamic_cast<TFormImportSax&>(d);
        w.CheckBoxSchueler->click();
        w.ButtonEinlesen->click();
    }});
    ImportSaxAufrufen();
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    EXPECT_EQ(Zeilen(KlassenDatei) + Zeilen(SchuelerDatei), 0);
}

TEST_F(SaxImportWindow, AFailingWriteKeepsNothingAndTheWindowOpen) {
    // Replaces the factory from SetUp for this test only; TearDown resets it to nullptr.
    SaxFortschrittErsatz() = [this] { return std::make_unique<SaxFensterFehlerBox>(fortschritt); };
    Oeffnen(datei);
    fenster.script({[&](QDialog& d) {
        auto& w = dynamic_cast<TFormImportSax&>(d);
        // The single answer closes the error box. The failure comes at the second progress update,
        // while teachers are being written, before any creation question.
        dialogs->answer(mrOk);
        w.ButtonEinlesen->click();
        EXPECT_TRUE(w.isVisible());
        // No override cursor is left set after the exception.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Button2 closes the window, which the failure left open.
        w.Button2->click();
    }});
    ImportSaxAufrufen();
    EXPECT_EQ(fortschritt, (QStringList{"zeigen", "schliessen"}));
    const ScriptedDialogs::Shown& box = dialogs->shown().last();
    EXPECT_EQ(box.kind, MessageKind::Error);
    EXPECT_EQ(box.text, QStringLiteral("Schreiben fehlgeschlagen.\r\n\r\nEs wurde nichts geändert."));
    // The first teacher, written before the failure, is gone with the rest of the import.
    EXPECT_EQ(Zeilen(LehrerDatei) + LehrerDatei->Arr.AnzLehrer, 0);
    EXPECT_EQ(Zeilen(KlassenDatei) + Zeilen(SchuelerDatei), 0);
}

TEST_F(SaxImportWindow, TheClassesAreChosenInTheTwoListDialog) {
    // Cleared so the real two-list dialog opens as the first scripted window, before the import
    // window.
    AuswahlDialogErsatz().AuswahlSort = nullptr;
    Oeffnen(datei);
    fenster.script({[&](QDialog& d) {
                        auto& wahl = dynamic_cast<TFormAuswahlSort&>(d);
                        EXPECT_EQ(wahl.windowTitle(), QStringLiteral("Auswahl..."));
                        // Three classes are offered for 2025/2026.
                        ASSERT_EQ(wahl.SrcList->count(), 3);
                        const QList<QListWidgetItem*> treffer =
                            wahl.SrcList->findItems(QStringLiteral("10b"), Qt::MatchExactly);
                        ASSERT_EQ(treffer.size(), 1);
                        // The item is made current and selected before IncludeBtn moves it into
                        // the destination list.
                        wahl.SrcList->setCurrentItem(treffer.first());
                        treffer.first()->setSelected(true);
                        wahl.IncludeBtn->click();
                        EXPECT_EQ(wahl.DstList->count(), 1);
                        wahl.OKBtn->click();
                    },
                    [&](QDialog& d) {
                        auto& w = dynamic_cast<TFormImportSax&>(d);
                        // Only 10b was chosen, so the window lists just S4.
                        EXPECT_EQ(w.LabelSchuelerGesamt->text(), QStringLiteral("1"));
                        EXPECT_EQ(w.GridSchueler->Cells(1, 1), QStringLiteral("S4"));
                        w.Beenden1->trigger();
                    }});
    ImportSaxAufrufen();
    EXPECT_EQ(Zeilen(LehrerDatei) + Zeilen(KlassenDatei) + Zeilen(SchuelerDatei), 0);
}

TEST_F(SaxImportWindow, AllPresentAsksNothing) {
    Vorhanden();
    // With all three 10a students already present, the window asks no creation question. Teachers
    // are switched off, so only the class row is written, and the student rows stay at three.
    Schueler(QStringLiteral("ID2"), QStringLiteral("Groß"), QStringLiteral("Ben"));
    Schueler(QStringLiteral("ID3"), QStringLiteral("Klein"), QStringLiteral("Lea"));
    SchuelerDatei->TableIntoArray();
    Oeffnen(datei);
    gewaehlt = QStringList{QStringLiteral("10a")};
    fenster.script({[&](QDialog& d) {
        auto& w = dynamic_cast<TFormImportSax&>(d);
        EXPECT_EQ(w.LabelSchuelerNichtVorhanden->text(), QStringLiteral("0"));
        w.CheckBoxLehrer->click();
        w.ButtonEinlesen->click();
        EXPECT_FALSE(w.isVisible());
    }});
    ImportSaxAufrufen();
    // Only the input box and the file dialog: no box at all.
    EXPECT_EQ(dialogs->shown().size(), 2);
    EXPECT_EQ(Zeilen(LehrerDatei), 0);
    EXPECT_EQ(Zeilen(KlassenDatei), 1);
    EXPECT_EQ(Zeilen(SchuelerDatei), 3);
}

// A grade text of two numbers keeps all its digits: "10/1" gives the class grade 101,
// and the import goes through whole, as any other (teachers, the class with its grade,
// the new students, the creation question and the closing notice).
using WholeKeptSaxGrade = SaxImportWindow;

TEST_F(WholeKeptSaxGrade, AClassOfGradeTenSlashOneIsImportedWhole) {
    const QString start = QStringLiteral("01.08.2015");
    datei =
        ExportDatei(SB::Dokument(SB::Person("P1", "MUE", "Müller", "weibl.", {SB::Gruppierung(start, QString())}) +
                                     SB::Person("P2", "SCH", "Schmidt", "männl.", {SB::Gruppierung(start, QString())}),
                                 SB::Klasse("K1", "2025/2026", "10-NW-1", "10/1", {"S1", "S2", "S3"}) +
                                     SB::Klasse("K2", "2025/2026", "5b", "5/1", {"S4"}),
                                 SB::Schueler("S1", "Weiß", "Anna", "03.04.2010", "weibl.") +
                                     SB::Schueler("S2", "Groß", "Ben", "05.06.2010", "männl.") +
                                     SB::Schueler("S3", "Klein", "Lea", "07.08.2010", "weibl.") +
                                     SB::Schueler("S4", "Neu", "Tom", "09.10.2015", "männl."))
                        .toUtf8(),
                    QStringLiteral("zehn.xml"));
    // Only 10-NW-1 is chosen, so 5b and S4 stay out of the import.
    gewaehlt = QStringList{QStringLiteral("10-NW-1")};
    Oeffnen(datei);
    fenster.script({[&](QDialog& d) {
        auto& w = dynamic_cast<TFormImportSax&>(d);
        EXPECT_EQ(w.LabelSchuelerNichtVorhanden->text(), QStringLiteral("3"));
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        // A real mouse click on Einlesen, not click(), so the import also goes through the press
        // path of a user.
        QTest::mouseClick(w.ButtonEinlesen, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    }});
    ImportSaxAufrufen();
    EXPECT_EQ(dialogs->shownTexts().mid(2),
              (QStringList{"Es werden 3 Schüler neu angelegt.", "Schülerdaten erfolgreich angelegt."}));
    EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 2);
    // A result above 0 means the teacher was found (0 means absent, as Index returns for a missing
    // key).
    EXPECT_GT(LehrerDatei->Arr.Index(QStringLiteral("MUE")), 0);
    EXPECT_GT(LehrerDatei->Arr.Index(QStringLiteral("SCH")), 0);
    ASSERT_EQ(KlassenDatei->Arr.AnzKlassen, 1);
    // The arrays count from 1, so entry 1 is the only class.
    EXPECT_EQ((*KlassenDatei->Arr.Klassen)[1].kKurzform.toString(), QStringLiteral("10-NW-1"));
    EXPECT_EQ((*KlassenDatei->Arr.Klassen)[1].kStufe, 101);
    const MemTable& klassen = KlassenDatei->Tabelle().Table;
    ASSERT_EQ(klassen.rowCount(), 1);
    // The table column Stufe stores the same 101 as the array.
    EXPECT_EQ(klassen.asInt(0, klassen.indexOf(QStringLiteral("Stufe"))), 101);
    ASSERT_EQ(SchuelerDatei->Arr.AnzSchueler, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[i].sKlasse.toString(), QStringLiteral("10-NW-1"));
}

// Enter on a focused button presses it; the window has no default button.
using StumblesEnterSax = SaxImportWindow;

// Students are switched off, so Einlesen writes the two teachers without any box ("zu 2"), while
// Button2 closes with nothing written ("zu 0").
TEST_F(StumblesEnterSax, AbbrechenAndEinlesen) {
    const struct {
        const char* knopf;
        const char* ergebnis;
    } faelle[] = {{"Button2", "zu 0"}, {"ButtonEinlesen", "zu 2"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Oeffnen(datei);
        QString offen;
        fenster.script({[&](QDialog& d) {
            auto& w = dynamic_cast<TFormImportSax&>(d);
            w.CheckBoxSchueler->click();
            EXPECT_TRUE(EnterAufKnopf(w, QString::fromLatin1(f.knopf)));
            // Recorded before the fallback Button2 click, so a window that Enter left open shows
            // up as "offen" and the import still returns.
            offen = QString::fromLatin1(w.isVisible() ? "offen " : "zu ");
            if (w.isVisible())
                w.Button2->click();
        }});
        ImportSaxAufrufen();
        EXPECT_EQ(offen + QString::number(LehrerDatei->Arr.AnzLehrer), QString::fromLatin1(f.ergebnis));
    }
}

} // namespace
