// Long exports and prints show the suite's progress box with the page and
// "Abbrechen"; a cancel or a failure leaves no file behind, and a picture export
// that would not fit on the disk is refused before its first file.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"
#include "tests/printlists/screenshot_helpers.h"

#include "foundation/files/free_space.h"
#include "foundation/ui/question_boxes.h"
#include "printlists/report/exports.h"
#include "printlists/report/ui/page_progress.h"
#include "printlists/report/ui/preview_window.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <functional>

namespace {

using namespace report;

// 144 rows a page: n pages.
std::unique_ptr<Report> Seiten(int n) {
    // The rows make n pages: for n = 5, 144 · 4 + 10 = 586 rows, which is four full pages and 10
    // rows on the fifth.
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 144 * (n - 1) + 10);
    return r;
}

QString Status(QDialog& d) {
    // Reads the current message of the preview's status bar named "Statuszeile".
    return d.findChild<QStatusBar*>("Statuszeile")->currentMessage();
}

// Returns the first visible progress box among the top-level widgets, or nullptr if none is open.
TFormInfoBox* OffeneBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<TFormInfoBox*>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Watches the screen while the work runs, as the user would: notes every text the
// progress box shows and presses its "Abbrechen" once the box shows aAbbrechenBei.
class BoxBeobachter {
public:
    // A zero interval makes the timer fire whenever the event loop runs, so the box is checked
    // during any export that processes events. Watching stops when the observer is destroyed with
    // its timer.
    explicit BoxBeobachter(QString aAbbrechenBei = {}, std::function<void()> aBeimAbbrechen = {})
        : m_bei(std::move(aAbbrechenBei)), m_beimAbbrechen(std::move(aBeimAbbrechen)) {
        m_uhr.setInterval(0);
        QObject::connect(&m_uhr, &QTimer::timeout, [this] { schauen(); });
        m_uhr.start();
    }

    QStringList texte;
    QString knopf; // the caption of the button pressed
    bool abgebrochen = false;

private:
    // A text is noted only when it differs from the last one noted, so repeated checks of the same
    // page leave one entry.
    void schauen() {
        TFormInfoBox* box = OffeneBox();
        if (!box)
            return;
        const QString text = box->LabelInfo->text();
        if (texte.isEmpty() || texte.last() != text)
            texte << text;
        // Cancelling happens at most once, only when a target text is set and shown, and only
        // while the button is visible.
        if (abgebrochen || m_bei.isEmpty() || !text.contains(m_bei) || !box->ButtonAbbrechen->isVisible())
            return;
        // The callback runs before the click, so it sees the state of the work just before the
        // cancel.
        if (m_beimAbbrechen)
            m_beimAbbrechen();
        knopf = box->ButtonAbbrechen->text();
        QTest::mouseClick(box->ButtonAbbrechen, Qt::LeftButton);
        abgebrochen = true;
    }

    QString m_bei;
    std::function<void()> m_beimAbbrechen;
    QTimer m_uhr;
};

class StumblesExportProgress : public LangerExportTest {
protected:
    void TearDown() override {
        // The free-space query is reset to its normal source, and a progress box still open after
        // a test counts as a failure.
        FreierPlatzErsetzen({});
        EXPECT_EQ(OffeneBox(), nullptr) << "the progress box stayed";
        LangerExportTest::TearDown();
    }
    QStringList Dateien() const {
        // Hidden files are listed too, so no leftover file escapes the check.
        return QDir(ziel).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(StumblesExportProgress, APictureExportShowsItsPagesAndACancelInTheMiddleLeavesNoPage) {
    auto r = Seiten(5);
    boxen->answerText(ziel + "/liste.png");
    QStringList vorDemAbbruch;
    // The cancel comes when page 3 is shown; at that moment the files found are the two pages
    // already written.
    BoxBeobachter beobachter("Seite 3 von 5", [&] { vorDemAbbruch = Dateien(); });
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonExportieren");
        EXPECT_EQ(Status(d), "Export abgebrochen");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    ASSERT_TRUE(beobachter.abgebrochen);
    EXPECT_EQ(beobachter.knopf, "&Abbrechen");
    EXPECT_EQ(beobachter.texte.mid(0, 3), (QStringList{"Exportieren …\nSeite 1 von 5", "Exportieren …\nSeite 2 von 5",
                                                       "Exportieren …\nSeite 3 von 5"}));
    // Written beside their names, which they take only once all are written.
    EXPECT_EQ(vorDemAbbruch, (QStringList{"liste.png.~seite", "liste_2.png.~seite"}));
    // After the cancel the folder is empty again: the page files written so far are removed.
    EXPECT_EQ(Dateien(), QStringList{});
    EXPECT_EQ(boxen->messageTexts(), QStringList{});
}

TEST_F(StumblesExportProgress, EveryFormatCancelledAtItsFirstPageWritesNothing) {
    auto r = Seiten(3);
    // One file name is queued for each format, taken in the same order as the exports below.
    for (const ExportFormat& f : ExportFormate())
        boxen->answerText(ziel + "/liste." + f.endung);
    Bedienen({[&](QDialog& d) {
        for (const ExportFormat& f : ExportFormate()) {
            BoxBeobachter beobachter("Seite 1 von 3");
            Klicken(d, "ButtonExportieren");
            EXPECT_TRUE(beobachter.abgebrochen) << f.name.toStdString();
            EXPECT_EQ(Status(d), "Export abgebrochen") << f.name.toStdString();
            EXPECT_EQ(Dateien(), QStringList{}) << f.name.toStdString();
        }
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_EQ(boxen->messageTexts(), QStringList{});
}

TEST_F(StumblesExportProgress, PrintingIntoAFileCancelledInTheMiddleLeavesNoFile) {
    auto r = Seiten(5);
    PrintRequest wahl;
    // Printing goes to a PDF file, so a cancel can be checked as a file that must not remain.
    wahl.toPdfFile = true;
    wahl.fileName = ziel + "/druck.pdf";
    boxen->answerPrint(wahl);
    BoxBeobachter beobachter("Seite 3 von 5");
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonDrucken");
        EXPECT_EQ(Status(d), "Drucken abgebrochen");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    ASSERT_TRUE(beobachter.abgebrochen);
    EXPECT_EQ(beobachter.texte.first(), "Drucken …\nSeite 1 von 5");
    EXPECT_EQ(Dateien(), QStringList{});
}

TEST_F(StumblesExportProgress, AWriteThatFailsInTheMiddleLeavesNoPageAndSaysWhichFile) {
    auto r = Seiten(5);
    // A folder with the third page's name makes the write of that page fail.
    folder->makeFolder("Export/liste_3.png"); // the third page cannot be written
    boxen->answerText(ziel + "/liste.png");
    // OK closes the error message that names the file that failed.
    boxen->answer(mrOk);
    BoxBeobachter beobachter;
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_TRUE(beobachter.texte.contains("Exportieren …\nSeite 3 von 5"));
    EXPECT_EQ(boxen->messageTexts(), QStringList{SchreibFehlerText(ziel + "/liste_3.png")});
    EXPECT_EQ(Dateien(), QStringList{});
}

TEST_F(StumblesExportProgress, APictureExportThatWouldNotFitIsRefusedBeforeItsFirstFile) {
    auto r = Seiten(3);
    QStringList gefragt;
    // The disk reports 1000 bytes free and records which folder was asked about.
    FreierPlatzErsetzen([&](const QString& ordner) {
        gefragt << ordner;
        return qint64(1000);
    });
    boxen->answerText(ziel + "/liste.bmp");
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // A4 at 150 dpi is 1240 x 1754 pixels, three bytes each: 6524934 bytes a page.
    EXPECT_EQ(
        boxen->messageTexts(),
        QStringList{QStringLiteral("Für den Export ist nicht genug Speicherplatz frei: Die 3 Bilddateien brauchen "
                                   "bis zu 18,7 MiB, im Ordner \"%1\" sind nur noch 1.000 Bytes frei. Bitte wählen "
                                   "Sie einen anderen Ordner oder ein sparsameres Bildformat wie GIF.")
                        .arg(ziel)});
    // Only the export's target folder is asked for its free space, and just once.
    EXPECT_EQ(gefragt, QStringList{ziel});
    EXPECT_EQ(Dateien(), QStringList{});
}

TEST_F(StumblesExportProgress, TheBoxComesOnlyWhenTheWorkIsLong) {
    auto r = Seiten(3);
    boxen->answerText(ziel + "/kurz.csv");
    boxen->answerText(ziel + "/lang.csv");
    QStringList kurz;
    QStringList lang;
    Bedienen({[&](QDialog& d) {
        // Wartezeit sets the delay before the box appears: an hour keeps it hidden for a short
        // export, and zero shows it at once.
        SeitenFortschrittsBox::Wartezeit() = 3600 * 1000; // no export takes an hour
        {
            BoxBeobachter beobachter;
            Klicken(d, "ButtonExportieren");
            kurz = beobachter.texte;
        }
        SeitenFortschrittsBox::Wartezeit() = 0;
        {
            BoxBeobachter beobachter;
            Klicken(d, "ButtonExportieren");
            lang = beobachter.texte;
        }
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_EQ(kurz, QStringList{});
    EXPECT_EQ(lang, (QStringList{"Exportieren …\nSeite 1 von 3", "Exportieren …\nSeite 3 von 3"}));
    // Both exports write their file whether or not the box was shown.
    EXPECT_EQ(Dateien(), (QStringList{"kurz.csv", "lang.csv"}));
}

// The estimate and the check on their own, at the edge of the free space.
class StumblesExportSpace : public ProgramFolderTest {
protected:
    void TearDown() override {
        FreierPlatzErsetzen({});
        ProgramFolderTest::TearDown();
    }
};

TEST_F(StumblesExportSpace, TheNeedCountsEveryPageAndExactlyThatIsEnough) {
    // Pages of other paper count by their area.
    PreparedReport b;
    for (const QSizeF& groesse : {QSizeF(100, 200), QSizeF(200, 100), QSizeF(200, 200)}) {
        b.pages.emplace_back();
        b.pages.back().size = groesse;
    }
    // 156 x 313, 313 x 156 and 313 x 313 points, rows padded to four bytes.
    EXPECT_EQ(BilderPlatzBedarf(b, ExportArt::Bmp), (54 + 468 * 313) + (54 + 940 * 156) + (54 + 940 * 313));
    // A report with no pages needs no space.
    EXPECT_EQ(BilderPlatzBedarf(PreparedReport{}, ExportArt::Bmp), 0);

    auto r = Seiten(2);
    r->prepare();
    // Both pages of the report have the same size, so twice the size of the first page's image is
    // the whole need.
    const qint64 bedarf = 2 * BildBytes(r->prepared(), 0, ExportArt::Bmp).size();
    const QString datei = folder->makeFolder("Bilder") + "/liste.bmp";
    // One byte short is refused with the space message and leaves no file; exactly the need is
    // enough.
    FreierPlatzErsetzen([&](const QString&) { return bedarf - 1; });
    try {
        BilderExportieren(ExportArt::Bmp, r->prepared(), datei);
        ADD_FAILURE() << "written without room";
    } catch (const Fehler& f) {
        EXPECT_EQ(f.text(), BilderPlatzText(ExportArt::Bmp, 2, bedarf, QFileInfo(datei).absolutePath(), bedarf - 1));
    }
    EXPECT_FALSE(QFile::exists(datei));
    FreierPlatzErsetzen([&](const QString&) { return bedarf; });
    BilderExportieren(ExportArt::Bmp, r->prepared(), datei);
    // The first page's file is half the need, and the second page is written under the name
    // SeitenDateien gives it.
    EXPECT_EQ(QFileInfo(datei).size() * 2, bedarf);
    EXPECT_TRUE(QFile::exists(SeitenDateien(datei, 2, ExportArt::Bmp).at(1)));
}

// Not part of any label: scripts/screenshots report takes it under Xvfb.
class DISABLED_ReportScreenshotExportProgress : public StumblesExportProgress {};

TEST_F(DISABLED_ReportScreenshotExportProgress, TheProgressBoxOfAPictureExport) {
    auto r = Seiten(8);
    r->name = QStringLiteral("Kursliste");
    boxen->answerText(ziel + "/Kursliste.png");
    bool aufgenommen = false;
    // The screen is captured while page 4 of 8 is shown, and the export is then cancelled, so no
    // files remain.
    BoxBeobachter beobachter("Seite 4 von 8", [&] {
        ScreenshotWarten();
        aufgenommen = BildschirmAufnehmen(AufnahmeOrdner("report-screens"), "export-fortschritt");
    });
    Bedienen({[&](QDialog& d) {
        d.resize(1100, 800);
        ScreenshotWarten();
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_TRUE(aufgenommen);
    EXPECT_EQ(Dateien(), QStringList{});
}

} // namespace
