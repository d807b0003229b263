// The preview driven as a user would: pages, find, export, print into a PDF
// file, page set-up, the designer on a copy.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/ui/preview_window.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QToolButton>

namespace {

using namespace report;

// 48 rows fit in a column, 144 on a page: 400 rows give three pages.
std::unique_ptr<Report> DreiSeiten() {
    // At 144 rows a page, 400 rows give pages of 144, 144 and 112 rows.
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 400);
    return r;
}

QString Seite(QDialog& d) {
    return d.findChild<QLabel*>("LabelSeite")->text();
}

// Runs the external pdftotext with "-" as output, so the text comes from standard output. It waits
// up to 60 seconds and returns whatever was read, which is empty if the program cannot run.
QString PdfText(const QString& datei) {
    QProcess p;
    p.start("pdftotext", {"-layout", datei, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ReportPreview : public ReportUiTest {};

TEST_F(ReportPreview, PagesAreCountedAndStepped) {
    auto r = DreiSeiten();
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Vorschau");
        EXPECT_EQ(Seite(d), "Seite 1 von 3");
        // On page 1 there is no previous page, so its button is disabled.
        EXPECT_FALSE(Kind<QToolButton>(d, "ButtonVorigeSeite")->isEnabled());
        Klicken(d, "ButtonNaechsteSeite");
        EXPECT_EQ(Seite(d), "Seite 2 von 3");
        Klicken(d, "ButtonLetzteSeite");
        EXPECT_EQ(Seite(d), "Seite 3 von 3");
        EXPECT_FALSE(Kind<QToolButton>(d, "ButtonNaechsteSeite")->isEnabled());
        Klicken(d, "ButtonErsteSeite");
        EXPECT_EQ(Seite(d), "Seite 1 von 3");
        Klicken(d, "ButtonGanzeSeite");
        Klicken(d, "ButtonVergroessern");
        Klicken(d, "ButtonSeitenbreite");
        // Escape closes the dialog like any QDialog, which the invisibility check confirms.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }});
    BerichtZeigen(*r);
}

TEST_F(ReportPreview, FindGoesToThePageWithTheTextAndFramesTheHit) {
    auto r = DreiSeiten();
    boxen->answerText("name 350");
    Bedienen({[&](QDialog& d) {
        auto& v = static_cast<VorschauFenster&>(d);
        Klicken(d, "ButtonSuchen");
        EXPECT_EQ(Seite(d), "Seite 3 von 3");
        // trefferSeite counts from zero: 2 is the page shown as "Seite 3 von 3".
        ASSERT_EQ(v.trefferSeite(), 2);
        const int objekt = v.trefferObjekt();
        // trefferObjekt indexes the objects of the prepared page, so the hit can be read back as a
        // memo.
        const auto& treffer = *r->prepared().pages[2].objects[size_t(objekt)];
        EXPECT_EQ(alsMemo(&treffer)->text(), "Name 350");
        // No later page holds it: "Weitersuchen" goes round to the same hit.
        Klicken(d, "ButtonWeitersuchen");
        // Going round must land on the same page and object, not just the same text.
        EXPECT_EQ(v.trefferSeite(), 2);
        EXPECT_EQ(v.trefferObjekt(), objekt);
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().at(0).caption, "Suchen");
}

TEST_F(ReportPreview, ExportWritesTheChosenFormatOrSaysWhyNot) {
    auto r = DreiSeiten();
    const QString csv = folder->root() + "/liste.csv";
    // datei is an ordinary file, so "datei/liste.pdf" asks for a folder that cannot exist, and the
    // second export fails.
    const QString datei = folder->writeFile("datei", "x");
    boxen->answerText(csv);
    boxen->answerText(datei + "/liste.pdf");
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_EQ(readFileBytes(csv), CsvBytes(r->prepared()));
    // The failure message is the third recorded box, after the two file-name prompts.
    EXPECT_EQ(boxen->shown().at(2).text,
              QStringLiteral("Die Datei \"%1/liste.pdf\" kann nicht geschrieben werden. Grund: der Ordner fehlt.")
                  .arg(datei));
    // The failed export leaves the existing file's content "x" as it was.
    EXPECT_EQ(readFileBytes(datei), "x");
}

TEST_F(ReportPreview, PrintingIntoAPdfFileGivesTheTextOfTheExport) {
    auto r = DreiSeiten();
    PrintRequest wahl;
    wahl.toPdfFile = true;
    wahl.fileName = folder->root() + "/druck.pdf";
    // Pages 2 to 3 as the user counts them; the test expects PdfBytes with 1 and 2 to give the
    // same text.
    wahl.fromPage = 2;
    wahl.toPage = 3;
    boxen->answerPrint(wahl);
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonDrucken");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_EQ(boxen->lastPrintRequest().pageCount, 3);
    const QString export_ = folder->root() + "/export.pdf";
    QFile f(export_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(PdfBytes(r->prepared(), 1, 2));
    f.close();
    const QString gedruckt = PdfText(wahl.fileName);
    // pdftotext ends each page with a form feed, so two form feeds mean two pages were printed.
    EXPECT_EQ(gedruckt.count('\f'), 2);
    EXPECT_TRUE(gedruckt.contains("Name 350"));
    // Row 100 lies on page 1, which was not printed.
    EXPECT_FALSE(gedruckt.contains("Name 100 "));
    EXPECT_EQ(gedruckt, PdfText(export_));
}

TEST_F(ReportPreview, PageSetUpPreparesAgainOnTheNewPaper) {
    auto r = DreiSeiten();
    int laeufe = 0;
    // The old handler is copied first, so the counting lambda can call it without calling itself.
    auto handler = r->onBuild;
    r->onBuild = [&](Builder& b) {
        ++laeufe;
        handler(b);
    };
    boxen->answerPageSetup(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Millimeter));
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonNaechsteSeite");
        Klicken(d, "ButtonSeiteEinrichten");
        // 31 rows a column on the landscape page: 400 rows need five pages.
        EXPECT_EQ(Seite(d), "Seite 1 von 5");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // One build for the first preview and one after page set-up.
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(r->pages[0]->orientation, Orientation::Landscape);
    EXPECT_GT(r->prepared().pages[0].size.width(), r->prepared().pages[0].size.height());
}

TEST_F(ReportPreview, EditOpensTheDesignerOnTheTemplateFileButNotForDesignedReports) {
    auto designed = DreiSeiten();
    Bedienen({[&](QDialog& d) {
        // A report designed in code has no template file, so "Bearbeiten" is disabled.
        EXPECT_FALSE(Kind<QToolButton>(d, "ButtonBearbeiten")->isEnabled());
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*designed);

    Report r;
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    // Three rows are enough here; only the designer's opening is checked.
    samples::zeilenZeigen(r, 3);
    Bedienen({[&](QDialog& d) {
                  Klicken(d, "ButtonBearbeiten");
                  Klicken(d, "ButtonSchliessen");
              },
              [&](QDialog& designer) {
                  EXPECT_EQ(designer.windowTitle(), "Designer");
                  designer.reject();
              }});
    BerichtZeigen(r);
}

} // namespace
