// A change is never lost: whatever path changed what a save writes, closing the
// program asks "Daten speichern?"; "Ja" stores the change, "Nein" leaves the file byte
// for byte as it was, "Abbrechen" keeps the program open. Every path runs for real,
// from the main window to the close: the imports on small files of their kind, the
// print lists with their settings dialogs, templates and previews.
#include "tests/courseapp/changes_close_fixture.h"

namespace {

class ChangesCloseMasterData : public ChangesClose {};

TEST_F(ChangesCloseMasterData, EveryMasterDataWindowAndTheStudents) {
    Tabelle(Stammdaten());
}

class ChangesCloseImports : public ChangesClose {};

TEST_F(ChangesCloseImports, EveryImport) {
    Tabelle(Importe());
}

// The lists print on a small examination plan, with the shipped templates installed.
class ChangesClosePrintLists : public ChangesClose {
protected:
    void SetUp() override {
        ChangesClose::SetUp();
        PruefungsplanEinsetzen();
        QDir().mkpath(PfadReportsSystemSe);
        const QDir mitgeliefert(QStringLiteral(TAVENO_SOURCE_DIR "/data/Reports/Se"));
        for (const QString& vorlage : mitgeliefert.entryList({QStringLiteral("*.fr3")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(mitgeliefert.filePath(vorlage), PfadReportsSystemSe + QLatin1Char('/') + vorlage));
    }
};

TEST_F(ChangesClosePrintLists, PrintListsTheirChoicesAndInformation) {
    Tabelle(Drucklisten());
}

class ChangesCloseOthers : public ChangesClose {};

TEST_F(ChangesCloseOthers, NotesSettingsEditorsBlockingPlanningAndSupervisions) {
    Tabelle(Uebrige());
}

// The students' timetable and the two windows of the examination subjects, on a small
// examination plan; each window closed by "Beenden" and its own question answered Ja.
class ChangesCloseOthersExamWindows : public ChangesClose {
protected:
    void SetUp() override {
        ChangesClose::SetUp();
        PruefungsplanEinsetzen();
    }
    static void ZelleKlicken(TSeGrid* aGrid, int aSpalte, int aZeile) {
        const QRect zelle = aGrid->CellRect(aSpalte, aZeile).ToQRect();
        ASSERT_TRUE(zelle.isValid()) << aSpalte << "/" << aZeile;
        QTest::mouseClick(aGrid->viewport(), Qt::LeftButton, {}, zelle.center());
    }
};

TEST_F(ChangesCloseOthersExamWindows, StudentTimetableAndExamSubjectWindows) {
    Tabelle({
        {"student timetable: a course entered",
         Fenster("MenuSchuelerStundenplan", {[](QDialog& d) {
                     auto& p = dynamic_cast<TFormSchuelerPlan&>(d);
                     p.GridPlan->SetCol(2);
                     p.GridPlan->SetRow(3);
                     p.findChild<QAction*>(QStringLiteral("MenuKursEintragen"))->trigger();
                     d.close();
                 }},
                 {QStringLiteral("0Z")})},
        {"oral examination subjects: one assigned by a click",
         Fenster("MenuMuendlich", {[](QDialog& d) {
                     auto& m = dynamic_cast<TFormSchuelerPrFaecherZuteilen&>(d);
                     m.CheckBoxSchriftlich->click();      // room for the subject columns
                     ZelleKlicken(m.GridSchueler, 13, 2); // the first subject's column
                     EXPECT_TRUE(m.Geaendert());
                     QTest::mouseClick(m.ButtonBeenden, Qt::LeftButton); // "Änderungen speichern?": Ja
                     EXPECT_FALSE(m.isVisible());
                 }})},
        {"written examinations: a mark typed",
         Fenster("MenuSchriftlich", {[](QDialog& d) {
                     auto& s = dynamic_cast<TFormSchuelerPrNotenEintragen&>(d);
                     ZelleKlicken(s.GridSchueler, 5, 1);
                     const QString vorher = s.GridSchueler->Cells(5, 1);
                     QTest::keyClick(s.GridSchueler, vorher == QStringLiteral("4") ? Qt::Key_3 : Qt::Key_4);
                     EXPECT_TRUE(s.Geaendert());
                     QTest::mouseClick(s.ButtonBeenden, Qt::LeftButton); // "Änderungen speichern?": Ja
                     EXPECT_FALSE(s.isVisible());
                 }})},
    });
}

// A change made earlier stays to be asked for, whatever window is opened and closed
// afterwards without a change.
class ChangesCloseRule : public ChangesClose {};

TEST_F(ChangesCloseRule, AnEarlierChangeStaysAfterAnyWindowOpenedAndClosed) {
    for (const char* aktion : {"MenuFaecher", "MenuLehrer", "MenuKlassen", "MenuSchueler", "MenuKurse",
                               "MenuEinstellungen0", "MenuPlanung", "MenuMuendlich", "MenuSchriftlich"}) {
        SCOPED_TRACE(aktion);
        Pruefen(
            [this, aktion](THauptForm& f, Zusagen&) {
                f.MemoNotizen->setFocus();
                QTest::keyClicks(f.MemoNotizen, QStringLiteral("!"));
                fenster.each([](QDialog& d) { Escape(d); });
                f.Aktion(QString::fromLatin1(aktion))->trigger();
            },
            mrNo);
    }
}

// A change made and undone leaves nothing to save; a text import cancelled in its file
// dialog neither.
TEST_F(ChangesCloseRule, AChangeUndoneAndACancelledImportAskNothing) {
    OhneFrage([](THauptForm& f, Zusagen&) {
        f.MemoNotizen->setFocus();
        QTest::keyClicks(f.MemoNotizen, QStringLiteral("!"));
        QTest::keyClick(f.MemoNotizen, Qt::Key_Backspace);
    });
    OhneFrage(Fenster("MenuFaecher", {[](QDialog& d) {
                          auto& f = dynamic_cast<TFormFach&>(d);
                          QTest::mouseClick(f.SpeedButtonNeu, Qt::LeftButton);
                          QTest::keyClicks(f.EditKurzform, QStringLiteral("Zf"));
                          QTest::mouseClick(f.SpeedButtonSpeichern, Qt::LeftButton);
                          QTest::mouseClick(f.SpeedButtonLoeschen, Qt::LeftButton);
                          Escape(d);
                      }}));
    // The real text import, its file dialog cancelled.
    OhneFrage([](THauptForm& f, Zusagen&) { f.Aktion(QStringLiteral("MenuImportText"))->trigger(); });
}

// What a save writes decides: a view setting written is none, a setting is one, and
// one set back to what the file holds is none again; a new password, which the
// content does not show, is one.
TEST_F(ChangesCloseRule, OnlyWhatASaveWritesCountsAndANewPasswordToo) {
    laufen(jahrgang10, [&](THauptForm&) {
        ASSERT_FALSE(AnsichtsAbschnitte().isEmpty());
        for (const QString& abschnitt : AnsichtsAbschnitte())
            JahrgangIni->WriteString(abschnitt, QStringLiteral("Gesehen"), QStringLiteral("1"));
        EXPECT_FALSE(JahrgangUngespeichert()) << "view settings are no change";
        const QString vorher = JahrgangIni->ReadString(QStringLiteral("Einstellungen"), QStringLiteral("Jahrgang"), {});
        JahrgangIni->WriteString(QStringLiteral("Einstellungen"), QStringLiteral("Jahrgang"), QStringLiteral("9"));
        EXPECT_TRUE(JahrgangUngespeichert());
        JahrgangIni->WriteString(QStringLiteral("Einstellungen"), QStringLiteral("Jahrgang"), vorher);
        EXPECT_FALSE(JahrgangUngespeichert()) << "set back, nothing to save";
        QString neu = QStringLiteral("ganz neues Passwort");
        PasswortAendernHook = [&neu](const QString&, QString& aPasswort, bool, int, int, int) {
            aPasswort = neu;
            return true;
        };
        JahrgangPasswortAendern();
        EXPECT_TRUE(JahrgangUngespeichert()) << "a new password takes effect with the next save";
        JahrgangGeaendert = false;
        JahrgangStandMerken();
    });
}

} // namespace
