// The start window's question about unread messages and the messages window,
// driven as a user would.
#include "foundation/files/basic_data.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/uni_grid.h"
#include "launcher/launcher_state.h"
#include "launcher/maker_messages.h"
#include "launcher/maker_messages_download.h"
#include "launcher/ui/messages_window.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/service_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A file of the day with messages 1..n, each of kind aArt and text "Text k".
QByteArray messagesWindowFile(const QDate& aTag, int aAnzahl, const QString& aArt = QStringLiteral("V"),
                              const QString& aModul = {}) {
    // The header line comes from the date format, where quoted parts are literal: 17.01.2025 gives
    // "[2025-01-17]". This is the line the reader takes as the file's day.
    QStringList z{aTag.toString(QStringLiteral("'['yyyy-MM-dd']'"))};
    for (int k = 1; k <= aAnzahl; ++k) {
        // Each message k gets a head section with its kind, an optional module line and a text
        // section. Message 2 of 20.01.2025 reads "Text 2 vom 20", which is what the window tests
        // compare against.
        z << QStringLiteral("[Mitteilung%1Kopf]").arg(k) << QStringLiteral("art=") + aArt;
        if (!aModul.isEmpty())
            z << QStringLiteral("modul=") + aModul;
        z << QStringLiteral("[Mitteilung%1Text]").arg(k) << QStringLiteral("Text %1 vom %2").arg(k).arg(aTag.day());
    }
    // The lines are joined with CRLF ends and stored as Latin-1 bytes, like the hand-written
    // rich-text file further down.
    return z.join(QStringLiteral("\r\n")).toLatin1();
}

// Each test writes message files into PfadMitteilungen, optionally marks some as read, and then
// drives either the start window's timer or the messages window through scripted windows and
// dialog boxes.
class LauncherMessagesWindow : public LauncherServiceWorld {
protected:
    void SetUp() override {
        LauncherServiceWorld::SetUp();
        // The window's own download asks a server that has nothing new.
        serviceRoute("/mitteilungen/Version7/msgview.php", 200, "1");
    }
    void TearDown() override {
        // A download started by the window's own button may still be running. Waiting until
        // MitteilungenLaeuft drops keeps it from running past the service fixture's teardown.
        serviceWaitFor([] { return !MitteilungenLaeuft; });
        LauncherServiceWorld::TearDown();
    }
    void datei(const QDate& aTag, const QByteArray& aInhalt) const {
        // The name is Msg plus the ISO date, for example /Msg2025-01-17.txt for m_tag1. The
        // no-messages case removes exactly that name.
        QFile f(PfadMitteilungen + aTag.toString(QStringLiteral("'/Msg'yyyy-MM-dd'.txt'")));
        // ASSERT_TRUE in a void helper only returns from datei itself. The calling test goes on,
        // and later expectations fail instead.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aInhalt);
    }
    // Marks message k of that day as read before the window opens, so the test can decide which
    // rows start out unread.
    void gelesen(const QDate& aTag, int k) const { MitteilungGelesenSchreiben(aTag, k); }
    // Opens the window and hands it to aSchritt, which leaves it open or closes it.
    void oeffnen(const std::function<void(TFormMitteilungen&)>& aSchritt, bool aTv = false, bool aOt = false) {
        ScriptedWindows::Options o;
        // The window is driven without waiting for it to become the active window.
        o.waitForActive = false;
        // A window that the step does not close is rejected, so MitteilungenAnzeigen can return
        // even when aSchritt only inspects it.
        o.leftOpenIsRejected = true;
        ScriptedWindows fenster(o);
        // There is exactly one scripted step, for the single modal window that
        // MitteilungenAnzeigen shows.
        fenster.script({[&](QDialog& d) { aSchritt(static_cast<TFormMitteilungen&>(d)); }});
        MitteilungenAnzeigen(aTv, aOt);
        // This fails the test if the window never appeared, which would otherwise leave aSchritt
        // and its expectations unrun.
        EXPECT_TRUE(fenster.allShown());
    }
    static void klicken(TUniGrid* g, int aZeile) {
        // Clicks the centre of the date cell, column 1, in the given row. Row 0 is the header, so
        // row 1 is the first message.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, aZeile).ToQRect().center());
    }
    static QStringList spalte(const TUniGrid* g, int c) {
        QStringList s;
        // Starts at row 1 to skip the header. A grid with RowCount 5 gives four entries.
        for (int r = 1; r < g->RowCount(); ++r)
            s.append(g->Cells(c, r));
        return s;
    }
    bool istGelesen(const QDate& aTag, int k) const { return MitteilungGelesen(aTag, k); }

    // m_tag2 is the later day. The window lists it first, so its messages occupy the top rows.
    const QDate m_tag1 = QDate(2025, 1, 17);
    const QDate m_tag2 = QDate(2025, 1, 20);
};

TEST_F(LauncherMessagesWindow, TimerAsksWithTheNumberOfUnreadMessagesAndStopsForGood) {
    struct Fall {
        int anzahl;
        const char* text;
    };
    for (const Fall& fall : {Fall{2, "Es gibt 2 ungelesene Mitteilungen.\r\nAnzeigen?"},
                             Fall{1, "Es gibt 1 ungelesene Mitteilung.\r\nAnzeigen?"}}) {
        SCOPED_TRACE(fall.anzahl);
        // Each case starts with an empty folder, so the count of unread messages is exactly
        // fall.anzahl.
        QDir(PfadMitteilungen).removeRecursively();
        QDir().mkpath(PfadMitteilungen);
        datei(m_tag1, messagesWindowFile(m_tag1, fall.anzahl));
        TFormStart start;
        // The timer is started by hand so that isActive shows whether the handler stopped it.
        start.TimerMitteilungLesen->start();
        ScopedDialogs boxen;
        // While the download has not finished, the handler neither asks nor stops, and it waits
        // for a later tick.
        MitteilungenFertig = false;
        start.TimerMitteilungLesenTimer();
        EXPECT_TRUE(start.TimerMitteilungLesen->isActive()); // nothing announced yet
        EXPECT_TRUE(boxen->shown().isEmpty());

        MitteilungenFertig = true;
        // The answer is queued before the tick that shows the box. "No" must still stop the timer
        // for good.
        boxen->answer(mrNo);
        start.TimerMitteilungLesenTimer();
        EXPECT_EQ(boxen->shownTexts(), QStringList{QString::fromUtf8(fall.text)});
        EXPECT_EQ(boxen->shown().value(0).buttons, mbYesNo);
        EXPECT_FALSE(start.TimerMitteilungLesen->isActive());
    }
}

TEST_F(LauncherMessagesWindow, TimerYesOpensTheWindowAndNothingUnreadAsksNothing) {
    // The message's module is Tv, so it counts only once the timetable program is present.
    datei(m_tag1, messagesWindowFile(m_tag1, 1, QStringLiteral("I"), QStringLiteral("Tv")));
    TFormStart start;
    ScopedDialogs boxen;
    MitteilungenFertig = true;
    // Without the timetable program the message does not count.
    start.TimerMitteilungLesenTimer();
    EXPECT_TRUE(boxen->shown().isEmpty());

    // With Tavrel7 present, the Tv message becomes unread and counts. The timer is restarted
    // because the first tick stopped it.
    programme({QStringLiteral("Tavrel7")});
    start.TimerMitteilungLesen->start();
    boxen->answer(mrYes);
    bool gezeigt = false;
    ScriptedWindows::Options o;
    o.waitForActive = false;
    ScriptedWindows fenster(o);
    fenster.script({[&](QDialog& d) {
        auto& f = static_cast<TFormMitteilungen&>(d);
        gezeigt = true;
        EXPECT_EQ(f.LabelModul->text(), QStringLiteral("Stundenplanung"));
        f.reject();
    }});
    start.TimerMitteilungLesenTimer();
    EXPECT_TRUE(gezeigt);
}

TEST_F(LauncherMessagesWindow, OpensOnTheFirstUnreadAndReadingMarksIt) {
    // Four messages give a header plus four rows. The first message of m_tag2 is already read, so
    // the first unread one is row 2, message 2 of 20.01.2025.
    datei(m_tag1, messagesWindowFile(m_tag1, 2, QStringLiteral("S")));
    datei(m_tag2, messagesWindowFile(m_tag2, 2, QStringLiteral("U"), QStringLiteral("Ot")));
    gelesen(m_tag2, 1);
    ScopedDialogs boxen;
    // Message 1 of 17.01.2025 stays unread, so closing shows the box, and this Ok answers it.
    boxen->answer(mrOk); // unread ones remain when it closes
    oeffnen(
        [&](TFormMitteilungen& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Mitteilungen"));
            TUniGrid* g = f.GridListe;
            ASSERT_EQ(g->RowCount(), 5);
            EXPECT_EQ(g->Rows(0), (QStringList{QString(), QStringLiteral("Datum"), QStringLiteral("Art")}));
            EXPECT_EQ(spalte(g, 1), (QStringList{QStringLiteral("20.01.2025"), QStringLiteral("20.01.2025"),
                                                 QStringLiteral("17.01.2025"), QStringLiteral("17.01.2025")}));
            EXPECT_EQ(spalte(g, 2), (QStringList{QStringLiteral("U"), QStringLiteral("U"), QStringLiteral("S"),
                                                 QStringLiteral("S")}));
            // Row 2, the first unread, is shown and now read.
            EXPECT_EQ(g->Row(), 2);
            EXPECT_EQ(f.RichEdit1->toPlainText(), QStringLiteral("Text 2 vom 20"));
            EXPECT_EQ(f.LabelDatum->text(), QStringLiteral("20.01.2025"));
            EXPECT_EQ(f.LabelArt->text(), QStringLiteral("Update"));
            EXPECT_EQ(f.LabelModul->text(), QStringLiteral("Abiturverwaltung"));
            EXPECT_TRUE(istGelesen(m_tag2, 2));
            // The read mark also goes into Merkinfo.ini under the section MerkNachrichten, with
            // the key date-number, here "20.01.2025-2", and the value "1".
            EXPECT_EQ(IniTextLesen(lokal(QStringLiteral("Merkinfo.ini")), QStringLiteral("MerkNachrichten"),
                                   QStringLiteral("20.01.2025-2"), {}),
                      QStringLiteral("1"));
            EXPECT_EQ(spalte(g, 0),
                      (QStringList{QStringLiteral("\u2714"), QStringLiteral("\u2714"), QString(), QString()}));
            // Column 0 of read rows keeps the window colour. Unread rows 3 and 4 carry the
            // RGB(0,255,0) colour.
            EXPECT_EQ(g->GetFarbe(0, 1), clWindow);
            EXPECT_EQ(g->GetFarbe(0, 3), TColor(RGBFarbe(0, 255, 0)));
            EXPECT_EQ(g->GetFarbe(0, 4), TColor(RGBFarbe(0, 255, 0)));

            // A click shows another one, marks its row and takes the mark off the last.
            klicken(g, 4);
            EXPECT_EQ(g->Row(), 4);
            EXPECT_EQ(f.RichEdit1->toPlainText(), QStringLiteral("Text 2 vom 17"));
            EXPECT_EQ(f.LabelArt->text(), QStringLiteral("Schulung"));
            EXPECT_TRUE(f.LabelModul->text().isEmpty());
            EXPECT_TRUE(istGelesen(m_tag1, 2));
            EXPECT_FALSE(istGelesen(m_tag1, 1));
            // The selected row's date cell is tinted and its kind text is black. Row 2, selected
            // before, returns to the grid's own colour.
            EXPECT_EQ(g->GetFarbe(1, 4), TColor(RGBFarbe(230, 242, 255)));
            EXPECT_EQ(g->GetTFarbe(2, 4), clBlack);
            EXPECT_EQ(g->GetFarbe(0, 4), clWindow); // read now
            EXPECT_EQ(g->GetFarbe(1, 2), g->Color());
            EXPECT_EQ(g->GetFarbe(0, 3), TColor(RGBFarbe(0, 255, 0)));
            // Row 3 is still unread, so closing asks, and that produces the single text checked
            // below.
            f.Button1->click();
        },
        false, true);
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Es gibt noch ungelesene Mitteilungen.")});
}

TEST_F(LauncherMessagesWindow, ClosingWithUnreadAsksAndCancelKeepsItOpen) {
    datei(m_tag1, messagesWindowFile(m_tag1, 2));
    ScopedDialogs boxen;
    oeffnen([&](TFormMitteilungen& f) {
        // Cancelling the unread question keeps the window open, and result() stays 0 because the
        // dialog never finished.
        boxen->answer(mrCancel);
        f.Button1->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.result(), 0);
        boxen->answer(mrCancel);
        f.reject(); // Escape and the close box take the same way
        EXPECT_TRUE(f.isVisible());
        // Opening showed row 1, the first unread, and marked it. Row 2 is the only unread one
        // left, and clicking it reads it.
        klicken(f.GridListe, 2); // the last unread
        f.Button1->click();      // nothing unread: no question
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(boxen->shownTexts(), (QStringList{QStringLiteral("Es gibt noch ungelesene Mitteilungen."),
                                                QStringLiteral("Es gibt noch ungelesene Mitteilungen.")}));
    // Both queued Cancel answers were used and none is left over. The last close therefore asked
    // nothing.
    EXPECT_EQ(boxen->pending(), 0);
}

TEST_F(LauncherMessagesWindow, AllReadSelectsRowOneAndNoMessagesSaySo) {
    datei(m_tag1, messagesWindowFile(m_tag1, 2));
    gelesen(m_tag1, 1);
    gelesen(m_tag1, 2);
    ScopedDialogs boxen;
    oeffnen([&](TFormMitteilungen& f) {
        // With nothing unread, the window selects row 1, the newest message, and shows its text.
        EXPECT_EQ(f.GridListe->Row(), 1);
        EXPECT_EQ(f.RichEdit1->toPlainText(), QStringLiteral("Text 1 vom 17"));
        f.Button1->click();
        EXPECT_FALSE(f.isVisible());
    });
    QFile::remove(PfadMitteilungen + QStringLiteral("/Msg2025-01-17.txt"));
    oeffnen([&](TFormMitteilungen& f) {
        // Without any files the grid keeps one empty row under the header, and the text area shows
        // a notice.
        EXPECT_EQ(f.GridListe->RowCount(), 2);
        EXPECT_EQ(f.GridListe->Rows(1), (QStringList{QString(), QString(), QString()}));
        EXPECT_EQ(f.RichEdit1->toPlainText(), QStringLiteral("Keine Mitteilungen vorhanden."));
        EXPECT_TRUE(f.LabelDatum->text().isEmpty());
        f.Button1->click();
    });
    EXPECT_TRUE(boxen->shown().isEmpty());
}

TEST_F(LauncherMessagesWindow, AutomaticSwitchIsStoredWhenTheWindowCloses) {
    for (const bool an : {false, true}) {
        SCOPED_TRACE(an);
        oeffnen([&](TFormMitteilungen& f) {
            EXPECT_EQ(f.CheckBoxAutomatisch->text(), QStringLiteral("automatisch herunterladen"));
            // The first pass finds the box ticked, so it starts out ticked. The second pass finds
            // it unticked, which is what the first pass stored.
            EXPECT_EQ(f.CheckBoxAutomatisch->isChecked(), !an); // as stored before
            if (f.CheckBoxAutomatisch->isChecked() != an)
                f.CheckBoxAutomatisch->click();
            f.Button1->click();
        });
        // The setting is checked both through the getter and as "1" or "0" in the Automatisch key
        // of the local file.
        EXPECT_EQ(MitteilungenAutomatischLesen(), an);
        EXPECT_EQ(IniTextLesen(DateiMerkenLokal, QStringLiteral("Nachrichten"), QStringLiteral("Automatisch"), {}),
                  an ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST_F(LauncherMessagesWindow, FolderExportAndDownloadButtons) {
    datei(m_tag1, messagesWindowFile(m_tag1, 1));
    // A rich text is shown as its plain text, never interpreted.
    datei(m_tag2, m_tag2.toString(QStringLiteral("'['yyyy-MM-dd']'\r\n")).toLatin1() +
                      "[Mitteilung1Kopf]\r\nart=I\r\n[Mitteilung1Text]\r\n{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}"
                      "Gr\\'fc\\'dfe\\par <b>nicht fett</b>}\r\n");
    oeffnen([&](TFormMitteilungen& f) {
        EXPECT_EQ(f.BitBtnOrdnerAnzeigen->text(), QStringLiteral("Nachrichtenordner  anzeigen"));
        // The rich-text escapes are turned into the letters the test expects, while the tag-like
        // text stays literal.
        EXPECT_EQ(f.RichEdit1->toPlainText(), QStringLiteral("Grüße\n<b>nicht fett</b>"));
        f.BitBtnOrdnerAnzeigen->click();
        // The folder button makes one shell call, with the verb explore, on PfadMitteilungen.
        ASSERT_EQ(folder->shell.calls.size(), 1);
        EXPECT_EQ(folder->shell.calls[0].verb, QStringLiteral("explore"));
        EXPECT_EQ(folder->shell.calls[0].target, PfadMitteilungen);

        // Export writes the shown text as rich.txt into the messages folder, as single-byte text
        // with CRLF line ends.
        f.SpeedButtonExport->click();
        EXPECT_EQ(readFileBytes(PfadMitteilungen + QStringLiteral("/rich.txt")),
                  QByteArray("Gr\xFC\xDF"
                             "e\r\n<b>nicht fett</b>\r\n"));

        // A file that came meanwhile is read again at once, without waiting.
        const QDate neu(2025, 2, 1);
        datei(neu, messagesWindowFile(neu, 1, QStringLiteral("I")));
        // The download button rereads the folder at once. The new day sorts to the top and gives a
        // header plus three rows, while the background download is still running.
        f.BitBtn1->click();
        EXPECT_EQ(f.GridListe->RowCount(), 4);
        EXPECT_EQ(f.GridListe->Cells(1, 1), QStringLiteral("01.02.2025"));
        EXPECT_TRUE(MitteilungenLaeuft);
        EXPECT_TRUE(serviceWaitFor([] { return !MitteilungenLaeuft; }));
        // Rows 1 and 3 are the remaining unread messages. Reading them lets the close pass without
        // a box.
        klicken(f.GridListe, 1);
        klicken(f.GridListe, 3);
        f.Button1->click();
    });
    // The button started exactly one request to the route that SetUp answers with nothing new.
    EXPECT_EQ(server->requestsFor("/mitteilungen/Version7/msgview.php").size(), 1);
}

TEST_F(LauncherMessagesWindow, MenuItemOpensTheWindowOnlyWithTheWorkingFolder) {
    datei(m_tag1, messagesWindowFile(m_tag1, 1));
    TFormStart start;
    int geoeffnet = 0;
    ScriptedWindows::Options o;
    o.waitForActive = false;
    ScriptedWindows fenster(o);
    fenster.script({[&](QDialog& d) {
        ++geoeffnet;
        static_cast<TFormMitteilungen&>(d).Button1->click();
    }});
    // With the working folder present, the menu item opens the window. The window marks the only
    // message read.
    start.MitteilungenAnzeigen1->trigger();
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(istGelesen(m_tag1, 1));

    // After PfadTemp is removed, the trigger opens no window, so the count stays at 1.
    ASSERT_TRUE(QDir(PfadTemp).removeRecursively());
    start.MitteilungenAnzeigen1->trigger();
    EXPECT_EQ(geoeffnet, 1);
}

TEST_F(LauncherMessagesWindow, ClosingTheStartWindowAbortsTheDownload) {
    // The file list names one file, and the file route would deliver it if the download got that
    // far.
    serviceRoute("/mitteilungen/Version7/msgview.php", 200, "Msg2025-01-17.txt;");
    serviceRoute("/mitteilungen/Version7/Msg2025-01-17.txt", 200, "[2025-01-17]");
    TFormStart start;
    QSignalSpy geschlossen(&start, &TFormStart::Geschlossen);
    MitteilungenHerunterladenStarten(false);
    ASSERT_TRUE(MitteilungenLaeuft);
    // Closing the start window emits Geschlossen once, and the running download is stopped at
    // once.
    start.close();
    EXPECT_EQ(geschlossen.count(), 1);
    EXPECT_FALSE(MitteilungenLaeuft);
    // The predicate is never true, so this only lets events run for 300 ms. A download that was
    // still alive would finish, or write its file, in that time.
    serviceWaitFor([] { return false; }, 300);
    EXPECT_FALSE(MitteilungenFertig);
    EXPECT_FALSE(QFile::exists(PfadMitteilungen + QStringLiteral("/Msg2025-01-17.txt")));
}

} // namespace
