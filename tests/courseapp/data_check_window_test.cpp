/*
 * Tests drive the data check window through DatenPruefenAufrufen(0), with a scripted step that
 * reads the window's widgets, clicks its buttons and closes it. The fixture builds one subject De,
 * one course De1 of it and one student Abel, Anna in that course, so an unchanged year group
 * checks without errors. Tests provoke report lines by adding a course of a subject missing from
 * the subject file, or a student class missing from the class file. The call gives true after OK
 * and false after Abbrechen.
 */
#include "courseapp/ui/data_check_window.h"

#include "coursedata/file_objects.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/year_group_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A year group with one subject, one course and one student in the global file
// objects; the window is driven by the step the test gives.
class DataCheckWindow : public ProgramFolderTest {
protected:
    // The year-group files are created after the program folder and released before it in
    // TearDown, so they never outlive the folder they live in.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        tRecSeFach fach;
        fach.fKurzform = "De";
        FaecherDatei->DatensatzNeu(fach);
        kurs("De1", "De");
        // The student is written straight into array slot 1; FromArray with count 1 makes that
        // slot the table's only row, and TableIntoArray reads it back so table and array agree.
        tRecSeSchueler& s = (*SchuelerDatei->Arr.Schueler)[1];
        s.sNachname = "Abel";
        s.sVorname = "Anna";
        s.sFach[1] = "De";
        s.sKurs[1] = "De1";
        SchuelerDatei->Data.FromArray(SchuelerDatei->Arr.Schueler, 1);
        SchuelerDatei->TableIntoArray();
    }
    void TearDown() override {
        // Fails a test whose call never opened the window, since the scripted step would then have
        // run no checks at all.
        EXPECT_TRUE(m_fenster.allShown()) << "the window was not shown";
        m_dateien.reset();
        ProgramFolderTest::TearDown();
    }
    static void kurs(const char* kurz, const char* fach) {
        tRecSeKurs k;
        k.kKurzform = kurz;
        k.kFach = fach;
        k.kStunden = 2;
        KurseDatei->DatensatzNeu(k);
    }
    // The dynamic_cast to a reference throws std::bad_cast if any other dialog opens in the
    // window's place.
    void Bedienen(std::function<void(TFormPruefenAnzeige&)> schritt) {
        m_fenster.script({[schritt](QDialog& d) { schritt(dynamic_cast<TFormPruefenAnzeige&>(d)); }});
    }
    static void Klick(QPushButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }
    static QString Memo(TFormPruefenAnzeige& f) { return f.MemoFehler->toPlainText(); }

    ScriptedWindows m_fenster{ScriptedWindows::Options{false, false, false}};

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
};

TEST_F(DataCheckWindow, SoundDataCheckedThenOk) {
    Bedienen([](TFormPruefenAnzeige& f) {
        EXPECT_EQ(f.windowTitle(), "Daten prüfen");
        ASSERT_EQ(f.PageControl1->count(), 1);
        EXPECT_EQ(f.PageControl1->tabText(0), "Allgemein");
        EXPECT_EQ(f.LabelIntegritaet->text(), "Datenintegrität");
        EXPECT_TRUE(Memo(f).isEmpty());
        Klick(f.ButtonPruefen);
        // The report's first line names the check; an empty result gives the single line "Keine
        // Fehler gefunden.".
        EXPECT_EQ(Memo(f), "Prüfen Datenintegrität\nKeine Fehler gefunden.");
        Klick(f.ButtonPruefen); // a second run starts afresh
        EXPECT_EQ(Memo(f), "Prüfen Datenintegrität\nKeine Fehler gefunden.");
        Klick(f.ButtonOk);
    });
    EXPECT_TRUE(DatenPruefenAufrufen(0));
}

TEST_F(DataCheckWindow, ChecksTheCopiesTakenOnOpeningAndCancelGivesFalse) {
    kurs("Ph1", "Ph");
    tRecSeSchueler s = (*SchuelerDatei->Arr.Schueler)[1];
    s.sKlasse = "5a";
    SchuelerDatei->DatensatzSpeichern(s);
    Bedienen([](TFormPruefenAnzeige& f) {
        // Mended while the window is open: the window keeps what it copied.
        tRecSeFach ph;
        ph.fKurzform = "Ph";
        FaecherDatei->DatensatzNeu(ph);
        Klick(f.ButtonPruefen);
        EXPECT_EQ(Memo(f), "Prüfen Datenintegrität\n"
                           "1. Schüler <Kurs Ph1>: Fach Ph nicht in Fachdatei.\n"
                           "2. Schüler <Schüler Abel, Anna>: Klasse 5a nicht in Klassendatei.");
        Klick(f.ButtonAbbrechen);
    });
    // Abbrechen gives false, and the table still holds exactly two courses: De1 and Ph1.
    EXPECT_FALSE(DatenPruefenAufrufen(0));
    EXPECT_EQ(KurseDatei->Arr.AnzKurse, 2); // nothing changed in the tables
}

// The saved report has one byte per umlaut and CR LF after every line, including the last one.
TEST_F(DataCheckWindow, SavesTheReportAsAnsiTextLines) {
    kurs("Ph1", "Ph");
    const QString datei = folder->root() + "/bericht.txt";
    ScopedDialogs dialoge;
    dialoge->answerText(datei);
    Bedienen([](TFormPruefenAnzeige& f) {
        Klick(f.ButtonPruefen);
        Klick(f.ButtonSpeichern);
        Klick(f.ButtonOk);
    });
    EXPECT_TRUE(DatenPruefenAufrufen(0));
    ASSERT_EQ(dialoge->shown().size(), 1);
    EXPECT_EQ(dialoge->shown().at(0).what, "save");
    EXPECT_EQ(dialoge->shown().at(0).caption, "Datei speichern");
    EXPECT_EQ(readFileBytes(datei), QByteArray("Pr\xfc"
                                               "fen Datenintegrit\xe4t\r\n"
                                               "1. Sch\xfcler <Kurs Ph1>: Fach Ph nicht in Fachdatei.\r\n"));
}

// The first save runs with an empty memo and empties the existing leer.txt; the second save's
// dialog is cancelled, so no file is written.
TEST_F(DataCheckWindow, SavingWithoutCheckWritesAnEmptyFileAndCancelWritesNone) {
    const QString leer = folder->root() + "/leer.txt";
    const QString keine = folder->root() + "/keine.txt";
    folder->writeFile("leer.txt", "alter Inhalt");
    ScopedDialogs dialoge;
    dialoge->answerText(leer);
    dialoge->answerCancel();
    Bedienen([](TFormPruefenAnzeige& f) {
        Klick(f.ButtonSpeichern);
        Klick(f.ButtonSpeichern);
        Klick(f.ButtonAbbrechen);
    });
    EXPECT_FALSE(DatenPruefenAufrufen(0));
    EXPECT_TRUE(QFile::exists(leer));
    EXPECT_TRUE(readFileBytes(leer).isEmpty());
    // keine.txt is never named in any dialog; the check only shows that the cancelled save created
    // no stray file.
    EXPECT_FALSE(QFile::exists(keine));
    // Both queued answers were used, proving both save dialogs opened.
    EXPECT_EQ(dialoge->pending(), 0);
}

TEST_F(DataCheckWindow, AFailedSaveIsReported) {
    // The parent "folder" is a file, so the write fails even as root.
    folder->writeFile("keinOrdner", "x");
    ScopedDialogs dialoge;
    dialoge->answerText(folder->root() + "/keinOrdner/bericht.txt");
    // This OK answers the error box that reports the failed write.
    dialoge->answer(mrOk);
    Bedienen([](TFormPruefenAnzeige& f) {
        Klick(f.ButtonPruefen);
        Klick(f.ButtonSpeichern);
        Klick(f.ButtonOk);
    });
    // A failed save still leaves OK giving true.
    EXPECT_TRUE(DatenPruefenAufrufen(0));
    // The first shown dialog is the save dialog and the second is the error message.
    ASSERT_EQ(dialoge->shown().size(), 2);
    EXPECT_EQ(dialoge->shown().at(1).kind, MessageKind::Error);
    EXPECT_TRUE(dialoge->shown().at(1).text.contains("konnte nicht gespeichert werden"));
}

} // namespace
