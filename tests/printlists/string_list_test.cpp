// The string-list report: its designed report, the print through the services,
// and the student sets' "&Drucken".
#include "tests/printlists/print_list_fixture.h"

#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/string_list_report.h"
#include "printlists/ui/list_runner.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

using namespace drucklisten;

// Builds "Schüler 1" up to "Schüler anzahl", one entry per number. A count of 0 or less gives an
// empty list, and AnEmptyListPrintsTheHeaderOnly passes that case in directly.
QStringList Zeilen(int anzahl) {
    QStringList z;
    for (int i = 1; i <= anzahl; ++i)
        z << QStringLiteral("Schüler %1").arg(i);
    return z;
}

// The texts of a prepared page's memos of one name, top to bottom, left to right.
QStringList Texte(const report::PreparedPage& seite, const QString& name, QList<double>* links = nullptr) {
    QStringList t;
    for (const auto& o : seite.objects) {
        if (o->name == name) {
            t << report::alsMemo(o.get())->text();
            // Each left position is appended next to its text, so links[i] belongs to t[i]. The
            // column test depends on that pairing when it compares positions by index.
            if (links)
                links->append(o->left);
        }
    }
    return t;
}

// pdftotext -layout of a file, pages split, blanks squeezed, empty lines dropped.
QList<QStringList> PdfSeiten(const QString& pdf) {
    QProcess p;
    // The "-" target sends the text to standard output, which is read only after the process has
    // finished.
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    // A timeout or a missing pdftotext is recorded as a failure, but parsing still goes on with
    // whatever output there is.
    EXPECT_TRUE(p.waitForFinished(60000));
    QList<QStringList> seiten;
    // pdftotext separates pages with form feeds. The piece after the last form feed holds no text,
    // so the empty-page check below drops it.
    for (const QString& s : QString::fromUtf8(p.readAllStandardOutput()).split('\f')) {
        QStringList zeilen;
        for (QString z : s.split('\n')) {
            // Collapsing each run of whitespace to one blank makes the checks independent of the
            // spacing that -layout chooses. A three-column line then reads "1 Schüler 1 52 Schüler
            // 52 103 Schüler 103" when a column holds 51 rows.
            z = z.replace(QRegularExpression("\\s+"), " ").trimmed();
            if (!z.isEmpty())
                zeilen << z;
        }
        if (!zeilen.isEmpty())
            seiten << zeilen;
    }
    return seiten;
}

class PrintListStringList : public PrintListTest {
protected:
    // Opens the preview through the services and exports it as PDF and as text.
    QList<QStringList> Drucken(const QStringList& zeilen, const QString& titel) {
        // The two text answers are used in order, one per export click: the first gives the PDF
        // file and the second the text file. TearDown then checks that neither answer is left
        // over.
        const QString pdf = folder->root() + "/liste.pdf";
        boxen->answerText(pdf);
        boxen->answerText(folder->root() + "/liste.txt");
        Bedienen({[&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Vorschau");
            Klicken(d, "ButtonExportieren");
            Klicken(d, "ButtonExportieren");
            // Rejecting the preview closes it, so StringListeDrucken can return before the files
            // are read.
            d.reject();
        }});
        ::StringListeDrucken(zeilen, titel);
        text = QString::fromUtf8(readFileBytes(folder->root() + "/liste.txt"));
        return PdfSeiten(pdf);
    }
    QString text; // of the text export
};

// An empty title falls back to "Liste". The year argument 11 shows up as "Jahrgangsstufe 11", and
// the single page definition is A4 portrait with three columns.
TEST_F(PrintListStringList, AnEmptyTitlePrintsListeWithTheHeader) {
    report::Report r;
    StringListeBerichtEinrichten(r, Zeilen(2), {}, 11);
    r.prepare();
    ASSERT_EQ(r.prepared().pageCount(), 1);
    const auto& seite = r.prepared().pages[0];
    EXPECT_EQ(Texte(seite, "MemoTitel"), QStringList{"Liste"});
    EXPECT_EQ(Texte(seite, "MemoSchulname"), QStringList{"Gymnasium am Park"});
    EXPECT_EQ(Texte(seite, "MemoJahrgang"), QStringList{"Jahrgangsstufe 11"});
    EXPECT_EQ(Texte(seite, "MemoDatum"), QStringList{"13.12.2026"});
    EXPECT_EQ(Texte(seite, "MemoSchuelername"), QStringList({"Schüler 1", "Schüler 2"}));
    EXPECT_EQ(Texte(seite, "MemoNr"), QStringList({"1", "2"}));
    EXPECT_EQ(Texte(seite, "MemoNrKopf1"), QStringList{"Nr."});
    EXPECT_EQ(Texte(seite, "MemoNameKopf1"), QStringList{"Name"});
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.pages[0]->columns, 3);
    EXPECT_EQ(r.pages[0]->paper, report::Paper::A4);
    EXPECT_EQ(r.pages[0]->orientation, report::Orientation::Portrait);
}

TEST_F(PrintListStringList, AnEmptyListPrintsTheHeaderOnly) {
    report::Report r;
    // Even with no rows, one page is prepared with the title and no number memos.
    StringListeBerichtEinrichten(r, {}, "Leer", 10);
    r.prepare();
    ASSERT_EQ(r.prepared().pageCount(), 1);
    EXPECT_EQ(Texte(r.prepared().pages[0], "MemoTitel"), QStringList{"Leer"});
    EXPECT_TRUE(Texte(r.prepared().pages[0], "MemoNr").isEmpty());
}

TEST_F(PrintListStringList, LongListsFillTheThreeColumnsBeforeTheNextPage) {
    report::Report r;
    // 300 rows overflow one page. The first page must hold a multiple of three numbers, with equal
    // columns filled top to bottom before the next column starts.
    StringListeBerichtEinrichten(r, Zeilen(300), "Teilnehmer", 10);
    r.prepare();
    ASSERT_EQ(r.prepared().pageCount(), 2);
    QList<double> links;
    const QStringList erste = Texte(r.prepared().pages[0], "MemoNr", &links);
    const QStringList zweite = Texte(r.prepared().pages[1], "MemoNr");
    ASSERT_EQ(erste.size() % 3, 0);
    const int proSpalte = int(erste.size()) / 3;
    EXPECT_GT(proSpalte, 40);
    EXPECT_EQ(erste.first(), "1");
    EXPECT_EQ(erste.last(), QString::number(erste.size()));
    EXPECT_EQ(zweite.first(), QString::number(erste.size() + 1));
    EXPECT_EQ(zweite.last(), "300");
    const double breite = r.pages[0]->columnWidth();
    // Index proSpalte-1 is the last row of the first column, so it shares the left edge of index
    // 0. Index proSpalte starts the second column one column width to the right. For example, with
    // 52 rows per column, index 104 opens the third column and page two starts at 157.
    EXPECT_DOUBLE_EQ(links[proSpalte - 1], links[0]);
    EXPECT_DOUBLE_EQ(links[proSpalte], links[0] + breite);
    EXPECT_DOUBLE_EQ(links[2 * proSpalte], links[0] + 2 * breite);
}

TEST_F(PrintListStringList, ThePrintShowsTheColumnsSideBySideAndPagesOn) {
    // The title, cut to 100 characters, wraps at its size: the header grows for it.
    const auto seiten = Drucken(Zeilen(400), QString(98, 'x') + "ABCDEFGHIJ");
    EXPECT_TRUE(text.contains(QString(98, 'x') + "AB")) << text.left(300).toStdString(); // cut to 100
    EXPECT_FALSE(text.contains("ABC"));
    ASSERT_EQ(seiten.size(), 3);
    const QRegularExpression dreiSpalten(QStringLiteral("^\\d+ Schüler \\d+ \\d+ Schüler \\d+ \\d+ Schüler \\d+$"));
    // n is the number of first-page lines that hold three entries, which is the rows per column.
    // Each such line holds the numbers a, a+n and a+2n.
    const int n = int(seiten[0].filter(dreiSpalten).size()); // lines a column
    EXPECT_GT(n, 40);
    const auto zeile = [n](int a) {
        return QStringLiteral("%1 Schüler %1 %2 Schüler %2 %3 Schüler %3").arg(a).arg(a + n).arg(a + 2 * n);
    };
    EXPECT_TRUE(seiten[0].contains("Nr. Name Nr. Name Nr. Name"));
    EXPECT_TRUE(seiten[0].contains(zeile(1))) << seiten[0].join('\n').toStdString();
    EXPECT_TRUE(seiten[0].contains(zeile(n)));
    // Page two's line for 3n+1 shows that page one held exactly 3n rows, with no row carried over.
    EXPECT_TRUE(seiten[1].contains(zeile(3 * n + 1)));
    EXPECT_TRUE(seiten[2].contains("Seite 3 von 3"));
    int letzte = 0;
    for (const QStringList& seite : seiten)
        letzte += int(seite.filter("Schüler 400").size());
    EXPECT_EQ(letzte, 1);
}

TEST_F(PrintListStringList, AFehlerInTheBuildShowsItsTextAndNoPreview) {
    // The one queued answer closes the error box raised by the first print.
    boxen->answer(mrOk);
    ListeDrucken([](report::Report& r, bool) {
        StringListeBerichtEinrichten(r, Zeilen(3), {}, 10);
        // Showing a band the report does not have makes the build fail. The failure text becomes
        // the single error box, and no preview opens.
        r.onBuild = [](report::Builder& b) { b.ShowBand("MasterDataFehlt"); };
        return true;
    });
    bool gezeigt = false;
    ListeDrucken([&](report::Report&, bool) {
        gezeigt = true;
        // A setup that returns false shows nothing, so the box count stays at one.
        return false; // cancelled: quietly nothing
    });
    EXPECT_TRUE(gezeigt);
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(boxen->shown()[0].text, "Band MasterDataFehlt nicht gefunden.");
}

} // namespace
