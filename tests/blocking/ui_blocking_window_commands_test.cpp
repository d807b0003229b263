// The blocking window's menu, tool bar and rail popup, driven as a user would.
#include "tests/blocking/blocking_window_fixture.h"

#include "courseapp/core/print_list_services.h"

#include "coursedata/year_group_open_save.h"
#include "foundation/files/paths.h"
#include "tests/support/button_keys.h"
#include "tests/support/program_folder.h"
#include "tests/support/year_group_fixture.h"

#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Fixture for the blocking window's commands. It adds hook cleanup, a helper that picks a rail
// popup entry, and a helper that fills the year group files for the backup tests.
class BlockingWindowCommands : public BlockingWindow {
protected:
    // Resets the hooks the tests set, so later tests do not call into closures over locals that
    // have already ended.
    void TearDown() override {
        DrucklisteAufrufenHook = nullptr;
        EinstellungenBearbeitenHook = nullptr;
        BlockingWindow::TearDown();
    }
    // The rail popup opened by a right click on slot z of rail s, then aEintrag chosen in it.
    static void popupWaehlen(TManuelleBlockungDlg& form, int s, int z, const QString& aEintrag) {
        TSeGrid* grid = SchienenGrids[s];
        // A right press at the centre of the slot's course cell opens the popup. The entry is then
        // found by object name and activated with Return, as a keyboard user would.
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, grid->CellRect(1, z).ToQRect().center());
        ASSERT_TRUE(form.PopupMenu1->isVisible());
        QAction* eintrag = form.PopupMenu1->findChild<QAction*>(aEintrag);
        ASSERT_NE(eintrag, nullptr);
        form.PopupMenu1->setActiveAction(eintrag);
        QTest::keyClick(form.PopupMenu1, Qt::Key_Return);
        EXPECT_FALSE(form.PopupMenu1->isVisible());
    }
    // Copies the fixture's in-memory year group into the year group file objects.
    void dateienFuellen();
};

TEST_F(BlockingWindowCommands, HoursChangeThroughThePopupWithinHoursAndRest) {
    jg.kurs(QStringLiteral("D2"), QStringLiteral("D"), 3); // 3 hours, 2 of them left below
    jg.schiene(1, {{"D1", 2}, {"D2", 1}});
    jg.tabellenFuellen();
    oeffnen([&](TManuelleBlockungDlg& form) {
        struct Fall {
            const char* eingabe;
            int stunden; // of the slot afterwards
        };
        // Slot hours 1 and 2 left: 1 to 3 are taken.
        const Fall faelle[] = {{"0", 1}, {"4", 1}, {"abc", 1}, {"3", 3}, {"1", 1}, {"2", 2}};
        // Slot 2 holds 1 hour of D2 and 2 hours are left, so inputs from 1 to 3 are accepted. 0
        // and 4 leave the slot at 1, 3 sets 3, and the last case leaves 2, so the course shows 1
        // of its 3 hours left.
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.eingabe);
            schieneWaehlen(1, 2);
            dialogs->answerText(QString::fromUtf8(fall.eingabe));
            // Only the non-number input shows an error message, which needs an OK. Inputs 0 and 4
            // show no message, so the fourth recorded dialog is that error.
            if (QByteArray(fall.eingabe) == "abc")
                dialogs->answer(mrOk);
            popupWaehlen(form, 1, 2, QStringLiteral("MenuStundenAendern"));
            EXPECT_EQ(Blockung->VertSchienen[1].vsStunden[2], fall.stunden);
            EXPECT_EQ(SchienenGrids[1]->Cells(0, 2), QString::number(fall.stunden));
        }
        EXPECT_EQ(form.GridKurse->Cells(KursIndex(QStringLiteral("D2")), 2), QStringLiteral("1/3"));

        // "Zeile löschen" empties the slot; the course's hours are left again.
        schieneWaehlen(1, 2);
        popupWaehlen(form, 1, 2, QStringLiteral("MenuZeileLoeschen"));
        EXPECT_TRUE(SchienenGrids[1]->Cells(1, 2).isEmpty());
        EXPECT_EQ(SchienenGrids[1]->Cells(1, 1), QStringLiteral("D1"));
        EXPECT_EQ(form.GridKurse->Cells(KursIndex(QStringLiteral("D2")), 2), QStringLiteral("3/3"));
        // Answers No to the question that closing asks after changes.
        dialogs->answer(mrNo);
        schliessen(form);
    });
    const auto& shown = dialogs->shown();
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Änderung der Stundenzahl"));
    EXPECT_EQ(shown[0].text, QStringLiteral("Std.:"));
    EXPECT_EQ(shown[3].text, QStringLiteral("'abc' ist kein gültiger Integerwert"));
}

// Each print item asks to store first. Cancel prints and stores nothing, while OK stores the rails
// and prints. The overview then prints without asking, because nothing has changed since; 1 Cancel
// and 5 OK answers make the 6 questions.
TEST_F(BlockingWindowCommands, PrintItemsAskToStoreAndPassTheListName) {
    // Without the print lists every print item is disabled.
    oeffnen([&](TManuelleBlockungDlg& form) {
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(form.Aktion(QStringLiteral("MenuDruck%1").arg(n))->isEnabled()) << n;
        EXPECT_FALSE(form.Aktion(QStringLiteral("MenuDruckUebersicht"))->isEnabled());
        schliessen(form); // nothing changed: nothing asked
    });

    QStringList gedruckt;
    // The hook records only the list name; the overview passes an empty one.
    DrucklisteAufrufenHook = [&](const QString& name, const QString&, const QString&, const QString&, const QString&,
                                 const QString&) { gedruckt << name; };
    oeffnen([&](TManuelleBlockungDlg& form) {
        ziehen(form, 4, 3); // E3 into rail 3, not yet stored
        dialogs->answer(mrCancel);
        form.Aktion(QStringLiteral("MenuDruck1"))->trigger();
        EXPECT_TRUE(gedruckt.isEmpty());
        EXPECT_TRUE((*jg.schienen)[3].siKurs[1].toString().isEmpty());
        for (int n = 1; n <= 5; ++n) {
            dialogs->answer(mrOk);
            form.Aktion(QStringLiteral("MenuDruck%1").arg(n))->trigger();
        }
        EXPECT_EQ((*jg.schienen)[3].siKurs[1].toString(), QStringLiteral("E3"));
        form.Aktion(QStringLiteral("MenuDruckUebersicht"))->trigger();
        schliessen(form); // stored with the prints: nothing left to ask
    });
    EXPECT_EQ(gedruckt, (QStringList{"Schülerliste Schienen", "Schienenbelegung", "Kollisionsmatrix",
                                     "Fachwahlstatistik", "Schülerliste Kursstundenverteilung", QString()}));
    EXPECT_EQ(dialogs->shownTexts(), QStringList(6, QStringLiteral("Daten zwischenspeichern?")));
}

// Calling up the last interim save asks first. Cancel keeps the dragged E3, while OK drops it, and
// E3's hours show 2/2 left again.
TEST_F(BlockingWindowCommands, LastInterimSaveDiscardsChangesOnlyOnOk) {
    oeffnen([&](TManuelleBlockungDlg& form) {
        ziehen(form, 4, 3);
        QAction* z = form.Aktion(QStringLiteral("ButtonZwischenstand"));
        EXPECT_EQ(z->toolTip(), QStringLiteral("letzte Zwischenspeicherung aufrufen"));
        dialogs->answer(mrCancel);
        z->trigger();
        EXPECT_EQ(SchienenGrids[3]->Cells(1, 1), QStringLiteral("E3"));
        dialogs->answer(mrOk);
        z->trigger();
        EXPECT_TRUE(SchienenGrids[3]->Cells(1, 1).isEmpty());
        EXPECT_EQ(form.GridKurse->Cells(4, 2), QStringLiteral("2/2"));
        dialogs->answer(mrNo);
        schliessen(form);
    });
    EXPECT_EQ(dialogs->shownTexts().first(),
              QStringLiteral("Alle Änderungen seit dem letzten Zwischenspeichern werden  verworfen."));
}

TEST_F(BlockingWindowCommands, MoreRailsThroughTheSettingsAndScrollingToThem) {
    int seite = -1;
    // Replaces the settings dialog: it records the page asked for and writes 12 rails to the
    // settings.
    EinstellungenBearbeitenHook = [&](int s) {
        seite = s;
        ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeSchienen"), 12);
        return true;
    };
    oeffnen([&](TManuelleBlockungDlg& form) {
        form.Aktion(QStringLiteral("MenuEinstellungen"))->trigger();
        EXPECT_EQ(Blockung->BlockungAnzeigeSchienen, 12);
        // Fewer than 12 visible rails are needed for scrolling to have any effect.
        ASSERT_LT(AnzSichtbareSchienen, 12) << "the test needs rails out of sight";
        schieneWaehlen(ErsteSichtbareSchiene);
        int klicks = 0;
        QSet<int> gesehen;
        // Each BitBtn1 click moves the first visible rail on. The loop stops once the rail no
        // longer moves, and the 20-click cap ends it if it never stops.
        while (klicks < 20) {
            for (int s = 1; s <= MaxBlockSchienen; ++s)
                if (SchienenGrids[s]->isVisible())
                    gesehen.insert(s);
            const int erste = ErsteSichtbareSchiene;
            form.BitBtn1->click();
            if (ErsteSichtbareSchiene == erste)
                break;
            ++klicks;
            EXPECT_GE(AktSchiene, ErsteSichtbareSchiene) << "the current rail moves along";
        }
        // Scrolling ends with rail 12 as the last visible one. Rails 9 to 12 were all seen and
        // rail 13 never was, since only 12 are set.
        EXPECT_EQ(ErsteSichtbareSchiene + AnzSichtbareSchienen - 1, 12);
        for (int s = 9; s <= 12; ++s)
            EXPECT_TRUE(gesehen.contains(s)) << s;
        EXPECT_FALSE(gesehen.contains(13));
        EXPECT_TRUE(SchienenGrids[12]->isVisible());
        EXPECT_EQ(SchienenGrids[10]->Cells(1, 1), QStringLiteral("E2")) << "rail 10 was loaded already";
        // As many BitBtn2 clicks as there were forward clicks bring the first visible rail back to
        // 1.
        for (int n = 0; n < klicks; ++n)
            form.BitBtn2->click();
        EXPECT_EQ(ErsteSichtbareSchiene, 1);
        EXPECT_LE(AktSchiene, AnzSichtbareSchienen);
        dialogs->answer(mrNo);
        schliessen(form);
    });
    EXPECT_GE(seite, 0);
}

// Each panel button hides its panel on the first trigger and shows it on the second. Page buttons
// and menu items switch the notebook and keep the menu's checked page in step. Help calls reach
// the hook in order.
TEST_F(BlockingWindowCommands, ViewTogglesPagesAndHelp) {
    QList<int> hilfe;
    HilfeZeigenHook = [&](int k) { hilfe << k; };
    oeffnen([&](TManuelleBlockungDlg& form) {
        struct Fall {
            const char* knopf;
            QWidget* panel;
        };
        for (const Fall& fall : {Fall{"ButtonSchienen", form.PanelSchienen}, Fall{"ButtonKurse", form.PanelKurse},
                                 Fall{"ButtonFachwahl", form.PanelFachwahl}}) {
            SCOPED_TRACE(fall.knopf);
            form.Aktion(QString::fromUtf8(fall.knopf))->trigger();
            EXPECT_FALSE(fall.panel->isVisible());
            form.Aktion(QString::fromUtf8(fall.knopf))->trigger();
            EXPECT_TRUE(fall.panel->isVisible());
        }
        form.Aktion(QStringLiteral("ButtonSeiteKurse"))->trigger();
        EXPECT_EQ(form.Notebook->currentIndex(), 1);
        EXPECT_TRUE(form.Aktion(QStringLiteral("MenuSeiteKurse"))->isChecked());
        EXPECT_FALSE(form.Aktion(QStringLiteral("MenuSeiteSchienen"))->isChecked());
        form.Aktion(QStringLiteral("MenuSeiteSchienen"))->trigger();
        EXPECT_EQ(form.Notebook->currentIndex(), 0);
        form.Aktion(QStringLiteral("MenuInhalt"))->trigger();
        form.Aktion(QStringLiteral("MenuHilfeBenutzen"))->trigger();
        dialogs->answer(mrNo);
        schliessen(form);
    });
    HilfeZeigenHook = nullptr;
    EXPECT_EQ(hilfe, (QList<int>{100006001, 0}));
}

// The globals a backup copy reads, set for one test: a Netz.ini with aNetz, user
// "schmidt", password "geheim123", the year groups in a temporary folder.
class BlockingBackupScene {
public:
    // The member initializers save each global first; the body then points them at the temporary
    // folder, a written Netz.ini, a user, a password and the path. AuswahlIni gets the scene's own
    // file only when none is set.
    explicit BlockingBackupScene(const QByteArray& aNetz)
        : m_netzIni(DateiNetzIni), m_benutzer(WindowsBenutzer), m_passwort(JahrgangPasswort),
          m_jahrgaenge(PfadJahrgaenge), m_offen(AktJahrgangDatei), m_auswahl(AuswahlIni) {
        DateiNetzIni = ordner.filePath(QStringLiteral("Netz.ini"));
        QFile ini(DateiNetzIni);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(aNetz);
        ini.close();
        WindowsBenutzer = QStringLiteral("schmidt");
        JahrgangPasswort = QStringLiteral("geheim123");
        PfadJahrgaenge = ordner.path();
        AktJahrgangDatei = ziel();
        if (!AuswahlIni)
            AuswahlIni = &m_auswahlIni;
    }
    // Restores every saved global, including a null AuswahlIni, so the scene's own ini file is no
    // longer referenced once it is destroyed.
    ~BlockingBackupScene() {
        DateiNetzIni = m_netzIni;
        WindowsBenutzer = m_benutzer;
        JahrgangPasswort = m_passwort;
        PfadJahrgaenge = m_jahrgaenge;
        AktJahrgangDatei = m_offen;
        AuswahlIni = m_auswahl;
    }
    // The year group file the scene sets as the open file; the Netz.ini entries name it.
    QString ziel() const { return ordner.filePath(QStringLiteral("Jahrgang10.jx7")); }

    // Declared before the saved values, so it exists when the constructor body writes Netz.ini
    // into it. It is removed only after the destructor has restored the globals.
    QTemporaryDir ordner;

private:
    QString m_netzIni, m_benutzer, m_passwort, m_jahrgaenge, m_offen;
    TMemIniFile* m_auswahl;
    TMemIniFile m_auswahlIni;
};

// A backup copy for a file that Netz.ini records for another user is refused.
TEST_F(BlockingWindowCommands, BackupRefusesAFileRecordedForAnotherUser) {
    BlockingBackupScene szene("[Login Jahrgaenge]\r\nJahrgang10.jx7=mueller\r\n");
    const QString ziel = szene.ziel();
    oeffnen([&](TManuelleBlockungDlg& form) {
        ziehen(form, 4, 3);
        // Cancel closes the file dialog that Speichern unter opens, which carries the backup
        // caption and starts in the year group folder. Then the backup's own file dialog gets
        // ziel, and the refusal is acknowledged with OK.
        dialogs->answerCancel();
        form.Aktion(QStringLiteral("ButtonSpeichernUnter"))->trigger();
        dialogs->answerText(ziel);
        dialogs->answer(mrOk);
        form.Aktion(QStringLiteral("MenuSicherungskopie"))->trigger();
        dialogs->answer(mrNo);
        schliessen(form);
    });
    const auto& shown = dialogs->shown();
    // Four dialogs: the cancelled one, the backup file dialog, the error and the closing question.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Sicherungskopie erzeugen"));
    EXPECT_EQ(shown[0].text, szene.ordner.path());
    EXPECT_EQ(shown[2].kind, MessageKind::Error);
    EXPECT_EQ(shown[2].text,
              QStringLiteral("Jahrgangsdatei \n\r\n\r") + ziel +
                  QStringLiteral("\n\r\n\rwird gegenwärtig von Anwender\n\r\n\rmueller\n\r\n\rbenutzt."));
    // The refusal comes before anything is written, so neither the target file nor the stored
    // rails change.
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_TRUE((*jg.schienen)[3].siKurs[1].toString().isEmpty()) << "nothing stored back";
}

// The year group's files hold the window's subjects, courses, students and rails.
void BlockingWindowCommands::dateienFuellen() {
    // Indexes run from 1 to the counts. The student and rail tables are filled from the arrays and
    // then read back into them with TableIntoArray.
    for (int i = 1; i <= jg.anzFaecher; ++i)
        FaecherDatei->DatensatzNeu((*jg.faecher)[i]);
    for (int i = 1; i <= jg.anzKurse; ++i)
        KurseDatei->DatensatzNeu((*jg.kurse)[i]);
    for (int i = 1; i <= jg.anzSchueler; ++i)
        SchuelerDatei->Data.FromRecord(SchuelerDatei->Data.Table.appendRow(), (*jg.schueler)[i]);
    SchuelerDatei->TableIntoArray();
    SchienenDatei->Data.FromArray(jg.schienen.get());
    SchienenDatei->TableIntoArray();
}

// Otherwise the rails are stored back into the year group and the whole year group is
// written; the file opens with the year group's password only.
TEST_F(BlockingWindowCommands, BackupStoresTheRailsAndWritesAFileThatOpensWithThePassword) {
    // Both an empty Netz.ini and one that records the file for the current user allow the copy.
    for (const char* netz : {"", "[Login Jahrgaenge]\r\nJahrgang10.jx7=schmidt\r\n"}) {
        SCOPED_TRACE(netz);
        // Fresh dialogs for each round, so the shown count below covers this round only.
        dialogs.get() = ScriptedDialogs();
        ScopedYearGroupFiles dateien;
        BlockingBackupScene szene(netz);
        dateienFuellen();
        const QString ziel = szene.ziel();
        oeffnen(
            [&](TManuelleBlockungDlg& form) {
                ziehen(form, 4, 3); // E3 into rail 3
                dialogs->answerText(ziel);
                form.Aktion(QStringLiteral("MenuSicherungskopie"))->trigger();
                EXPECT_EQ((*SchienenDatei->Arr.Schienen)[3].siKurs[1].toString(), QStringLiteral("E3"));
                EXPECT_TRUE(QFile::exists(ziel));
                schliessen(form);
            },
            true);
        EXPECT_EQ(dialogs->shownTexts().size(), 1) << "the file dialog only: the copy stored the distribution";

        // Wiped in memory, then opened from the copy: the wrong password is refused.
        (*SchienenDatei->Arr.Schienen)[3] = tRecSeSchiene();
        SchienenDatei->Data.FromArray(SchienenDatei->Arr.Schienen);
        QString falsch = QStringLiteral("falsch123");
        // A Cancel answer is queued before the attempt with the wrong password, which must fail.
        // The right password then restores the stored rails and both students.
        dialogs->answerCancel();
        EXPECT_FALSE(JahrgangWiederherstellen(JahrgangKontext(), ziel, falsch, false));
        QString passwort = QStringLiteral("geheim123");
        ASSERT_TRUE(JahrgangWiederherstellen(JahrgangKontext(), ziel, passwort, false));
        EXPECT_EQ((*SchienenDatei->Arr.Schienen)[3].siKurs[1].toString(), QStringLiteral("E3"));
        EXPECT_EQ((*SchienenDatei->Arr.Schienen)[1].siKurs[1].toString(), QStringLiteral("D1"));
        EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 2);
    }
}

// Whose right only reads writes the window's copy only as a new file: a file that
// stands at the chosen name is refused naming the read-only right and stays byte for
// byte; a new name is written.
using FileIdBlockingCopy = BlockingWindowCommands;

TEST_F(FileIdBlockingCopy, AReaderWritesTheCopyOnlyAsANewFile) {
    ScopedYearGroupFiles dateien;
    BlockingBackupScene szene("");
    dateienFuellen();
    // The right is saved and set to 1 for this test, and restored after the window closes.
    const int recht = JahrgangRecht;
    JahrgangRecht = 1;
    const QString vorhanden = szene.ordner.filePath(QStringLiteral("Zweit.jx7"));
    QFile datei(vorhanden);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write("ein anderer Jahrgang") > 0);
    datei.close();
    const QString neu = szene.ordner.filePath(QStringLiteral("Neu.jx7"));
    oeffnen(
        [&](TManuelleBlockungDlg& form) {
            ziehen(form, 4, 3);
            // First comes the existing name, whose refusal is acknowledged with OK, then a new
            // name that gets written. That makes three dialogs in all: file dialog, error, file
            // dialog.
            dialogs->answerText(vorhanden);
            dialogs->answer(mrOk);
            form.Aktion(QStringLiteral("MenuSicherungskopie"))->trigger();
            dialogs->answerText(neu);
            form.Aktion(QStringLiteral("MenuSicherungskopie"))->trigger();
            schliessen(form);
        },
        true);
    JahrgangRecht = recht;
    const auto& shown = dialogs->shown();
    ASSERT_EQ(shown.size(), 3) << dialogs->shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown[1].kind, MessageKind::Error);
    EXPECT_TRUE(shown[1].text.contains(QStringLiteral("nur zum Lesen geöffnet"))) << shown[1].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains(vorhanden)) << shown[1].text.toStdString();
    // The refused file keeps its bytes unchanged.
    EXPECT_EQ(readFileBytes(vorhanden), QByteArray("ein anderer Jahrgang"));
    EXPECT_TRUE(QFileInfo(neu).isFile());
}

// Enter on a focused scroll button scrolls the rails.
using StumblesEnterBlockingWindow = BlockingWindow;

TEST_F(StumblesEnterBlockingWindow, RailScrollButtons) {
    // Written before opening, so the window starts with 12 rails and some of them out of sight.
    ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeSchienen"), 12);
    QList<int> erste;
    oeffnen([&](TManuelleBlockungDlg& form) {
        EXPECT_LT(AnzSichtbareSchienen, 12) << "the test needs rails out of sight";
        erste << ErsteSichtbareSchiene;
        EXPECT_TRUE(EnterAufKnopf(form, form.BitBtn1));
        erste << ErsteSichtbareSchiene;
        EXPECT_TRUE(EnterAufKnopf(form, form.BitBtn1));
        erste << ErsteSichtbareSchiene;
        EXPECT_TRUE(EnterAufKnopf(form, form.BitBtn2));
        erste << ErsteSichtbareSchiene;
        dialogs->answer(mrNo);
        schliessen(form);
    });
    // Enter on BitBtn1 twice moves the first visible rail from 1 to 3, and Enter on BitBtn2 once
    // moves it back to 2.
    EXPECT_EQ(erste, (QList<int>{1, 2, 3, 2}));
}

} // namespace
