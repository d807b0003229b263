// The collision matrix of the course subjects: the subjects, the counts, the cells
// and the column blocks of a matrix wider than the page.
#include "tests/printlists/rail_lists_fixture.h"

#include "foundation/ui/choice_dialogs.h"
#include "printlists/collision_matrix.h"

#include <QListWidget>

namespace {

using drucklisten::tKollisionsmatrix;

// zeilen lays out the given matrix for year group 10 and returns the MasterData1 bands, one for
// the heading row and one per matrix row.
class RailCollisionMatrix : public RailListsTest {
protected:
    std::vector<GezeigtesBand> zeilen(const tKollisionsmatrix& m) {
        drucklisten::KollisionsmatrixEinrichten(bericht, m, faecher(), 10);
        bericht.prepare();
        return baender(bericht.prepared(), "MasterData1");
    }
    report::Report bericht;
};

// Subjects are compared without case, including umlauts, so "ch"/"Ch" and "Ä"/"ä" collapse. The
// first spelling seen is kept, empty subjects are skipped, and the order of first appearance is
// preserved.
TEST_F(RailCollisionMatrix, SubjectsAreTheDistinctCourseSubjectsInCourseOrder) {
    struct Fall {
        std::vector<const char*> kursFaecher;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {{}, {}},
        {{"Ma", "", "En", "ma", "MA", "De", "En"}, {"Ma", "En", "De"}},
        {{"ch", "Ch", "Ä", "ä"}, {"ch", "Ä"}},
    };
    for (const Fall& f : faelle) {
        // Resetting the count drops the previous case's courses, and the short forms are numbered
        // K1, K2 and so on from that count.
        kurse().AnzKurse = 0;
        for (const char* fach : f.kursFaecher)
            kurs(QStringLiteral("K%1").arg(kurse().AnzKurse + 1), QString::fromUtf8(fach));
        EXPECT_EQ(drucklisten::KursFaecher(kurse()), f.erwartet);
    }
}

// Only Ma, En and De are subjects of the year group. A cell counts the ordered pairs of a
// student's slots, a slot with itself included. Beide adds 1 to each of Ma-Ma, Ma-En, En-Ma and
// En-En. Fremd's Ma adds a second Ma-Ma. Doppelt's two De slots give 2×2 = 4.
TEST_F(RailCollisionMatrix, CountsPairsOfSlotsWithUnknownSubjectsLeftWithoutCounts) {
    fach("Ma", 3);
    fach("En", 3);
    fach("De", 4);
    schuelerNeu("Beide", "A", {{"Ma", ""}, {"En", ""}});
    schuelerNeu("Doppelt", "B", {{"De", ""}, {"Xy", ""}, {"De", ""}});
    schuelerNeu("Fremd", "C", {{"Xy", ""}, {"", ""}, {"Ma", ""}});
    const tKollisionsmatrix m = drucklisten::KollisionsmatrixBerechnen({"Ma", "En", "Xy", "De"}, faecher(), schueler());
    ASSERT_EQ(m.n, 4);
    // Indexed from 1, with slot 0 unused: Xy maps to 0 because it is no subject of the year group,
    // and that leaves its whole row and column at zero.
    EXPECT_EQ(m.fachNr, (std::vector<int>{0, 1, 2, 0, 3}));
    const int erwartet[4][4] = {
        {2, 1, 0, 0}, // Ma: Beide and Fremd
        {1, 1, 0, 0},
        {0, 0, 0, 0}, // Xy is no subject of the year group
        {0, 0, 0, 4}, // De in two slots of one student
    };
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(m.wert(a, b), erwartet[a - 1][b - 1]) << a << "," << b;

    // Five bands: the heading and one per subject, where the Xy row shows an empty head and zeros,
    // and its heading cell is empty too.
    const auto z = zeilen(m);
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(zellTexte(z[0], 4), (QStringList{"", "Ma", "En", "", "De"}));
    EXPECT_EQ(zellTexte(z[1], 4), (QStringList{"Ma", "2", "1", "0", "0"}));
    EXPECT_EQ(zellTexte(z[3], 4), (QStringList{"", "0", "0", "0", "0"}));
    EXPECT_EQ(zellTexte(z[4], 4), (QStringList{"De", "0", "0", "0", "4"}));
}

// Each cell is 30 wide and 20 high, and cell i starts at marginLeft + 30·i. Cells sit 4 below
// their band's top, and rows follow every 24 units, so row 2's cells start at 24 + 4 below row 1's
// band top.
TEST_F(RailCollisionMatrix, AMatrixThatFitsIsLaidOutCellByCell) {
    fach("Ma", 3);
    fach("En", 3);
    schuelerNeu("Beide", "A", {{"Ma", ""}, {"En", ""}});
    const auto z = zeilen(drucklisten::KollisionsmatrixBerechnen({"Ma", "En"}, faecher(), schueler()));
    ASSERT_EQ(z.size(), 3u);
    const report::Page& seite = *bericht.pages[0];
    const double bandOben = z[1].objekt["MemoZelle0"]->top - 4;
    for (size_t zeile = 0; zeile < z.size(); ++zeile) {
        for (int i = 0; i <= 2; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << zeile << " cell " << i);
            const auto* m = report::alsMemo(z[zeile].objekt[QStringLiteral("MemoZelle%1").arg(i)]);
            ASSERT_NE(m, nullptr);
            EXPECT_DOUBLE_EQ(m->left, seite.marginLeft + 30 * i);
            EXPECT_DOUBLE_EQ(m->width, 30);
            EXPECT_DOUBLE_EQ(m->height, 20);
            EXPECT_DOUBLE_EQ(m->style().font.size, 8);
            EXPECT_EQ(m->style().hAlign, report::HAlign::Right);
            // The heading row and the row heads are bold, the counts regular.
            EXPECT_EQ(m->style().font.bold, zeile == 0 || i == 0);
        }
    }
    EXPECT_DOUBLE_EQ(z[2].objekt["MemoZelle1"]->top, bandOben + 24 + 4);
    EXPECT_EQ(zellTexte(z[2], 2), (QStringList{"En", "1", "1"}));
    EXPECT_EQ(baender(bericht.prepared(), "PageHeader1")[0]["MemoTitel"], "Kollisionsmatrix");
}

// With no subjects, the heading shrinks to one empty corner cell and there are no rows.
TEST_F(RailCollisionMatrix, NoSubjectLeftPrintsTheLoneEmptyCell) {
    const auto z = zeilen(drucklisten::KollisionsmatrixBerechnen({}, faecher(), schueler()));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].objekt.size(), 1);
    EXPECT_EQ(z[0]["MemoZelle0"], "");
}

// Each student j fills 4 + j % 9 slots, from 4 to 12, with subject (7j + 3t) % 40. The first block
// holds the row heads plus 22 columns, and the second block starts at column 23.
TEST_F(RailCollisionMatrix, FortySubjectsGoOnInColumnBlocksWithEveryCountOnce) {
    QStringList namen;
    for (int f = 1; f <= 40; ++f) {
        namen << QStringLiteral("S%1").arg(f, 2, 10, QLatin1Char('0'));
        fach(namen.last(), 2);
    }
    for (int j = 1; j <= 90; ++j) {
        const int s = schuelerNeu(QStringLiteral("N%1").arg(j), "V", {});
        for (int t = 0; t < 4 + j % 9; ++t)
            (*schueler().Schueler)[s].sFach[t + 1] = namen[(j * 7 + t * 3) % 40];
    }
    const tKollisionsmatrix m = drucklisten::KollisionsmatrixBerechnen(namen, faecher(), schueler());
    const auto z = zeilen(m);
    // Two blocks of a heading and 40 rows; each block runs over a page, which starts
    // with the block's heading again.
    ASSERT_EQ(z.size(), 84u);
    // A heading band is recognised by its empty corner cell.
    const auto blockKopf = [&](size_t i) { return z[i]["MemoZelle0"].isEmpty(); };
    size_t zweiterBlock = 0;
    // The first block's repeated headings lack column 23, so the first heading that has it is the
    // second block's. It lies at index 42: the heading, 40 rows and one repeated heading come
    // before it.
    for (size_t i = 1; i < z.size() && !zweiterBlock; ++i)
        zweiterBlock = blockKopf(i) && z[i].hat("MemoZelle23") ? i : 0;
    ASSERT_EQ(zweiterBlock, 42u);
    for (size_t i = 1; i < z.size(); ++i) {
        if (z[i].seite != z[i - 1].seite) {
            EXPECT_TRUE(blockKopf(i)) << "page " << z[i].seite + 1 << " starts with the heading";
        }
    }

    // The second block starts a page, with the row heads again beside its columns.
    const report::Page& seite = *bericht.pages[0];
    const GezeigtesBand& kopf2 = z[zweiterBlock];
    EXPECT_GT(kopf2.seite, z[zweiterBlock - 1].seite);
    EXPECT_EQ(kopf2["MemoZelle23"], "S23");
    EXPECT_FALSE(kopf2.hat("MemoZelle22"));
    EXPECT_DOUBLE_EQ(kopf2.objekt["MemoZelle0"]->left, seite.marginLeft);
    EXPECT_DOUBLE_EQ(kopf2.objekt["MemoZelle23"]->left, seite.marginLeft + 30);
    EXPECT_FALSE(z[1].hat("MemoZelle23"));
    for (const auto& zeile : z) {
        // The 1e-6 tolerance absorbs floating-point error in the right margin.
        for (const auto* o : zeile.objekt)
            EXPECT_LE(o->left + o->width, seite.size().width() - seite.marginRight + 1e-6) << o->name.toStdString();
    }

    // Read back: each row's counts, block after block, are the matrix row.
    const int nichtNull = matrixPdfPruefen(bericht.prepared(), namen, [&](int c, int r) { return m.wert(c, r); });
    EXPECT_GT(nichtNull, 400);
}

// The course "ma2" collapses into "Ma", so the choice offers only Ma and En. Beide gives the
// single count of 1 in each cell.
class RailCollisionMatrixChoice : public RailCollisionMatrix {
protected:
    void SetUp() override {
        RailCollisionMatrix::SetUp();
        fach("Ma", 3);
        fach("En", 3);
        kurs("Ma1", "Ma");
        kurs("En1", "En");
        kurs("ma2", "ma");
        schuelerNeu("Beide", "A", {{"Ma", ""}, {"En", ""}});
    }
    static QStringList eintraege(QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    // Opens the list through the services; the choice window is driven by aWahl.
    void drucken(const std::function<void(QDialog&)>& aWahl, bool aVorschau) {
        const QString ziel = folder->root() + "/matrix.txt";
        if (aVorschau) {
            boxen->answerText(ziel);
            Bedienen({aWahl, [&](QDialog& d) {
                          EXPECT_EQ(d.windowTitle(), "Vorschau");
                          Klicken(d, "ButtonExportieren");
                          d.reject();
                      }});
        } else {
            Bedienen({aWahl});
        }
        ::DrucklisteAufrufen(QStringLiteral("Kollisionsmatrix"));
        text = aVorschau ? QString::fromUtf8(readFileBytes(ziel)) : QString();
    }
    QString text;
};

// The choice starts with every course subject already selected and an empty source list. Excluding
// En leaves only Ma, whose row prints the count 1.
TEST_F(RailCollisionMatrixChoice, TheUserDropsSubjectsFromTheCourseSubjects) {
    drucken(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Fächer auswählen");
            QListWidget* quelle = Kind<QListWidget>(d, "SrcList");
            QListWidget* ziel = Kind<QListWidget>(d, "DstList");
            ASSERT_TRUE(quelle && ziel);
            EXPECT_TRUE(eintraege(quelle).isEmpty());
            ASSERT_EQ(eintraege(ziel), (QStringList{"Ma", "En"}));
            ziel->setCurrentRow(1);
            ziel->item(1)->setSelected(true);
            Klicken(d, "ExcludeBtn");
            EXPECT_EQ(eintraege(ziel), QStringList{"Ma"});
            Klicken(d, "OKBtn");
        },
        true);
    EXPECT_TRUE(text.contains(QRegularExpression("Ma\\s+1\\b"))) << text.toStdString();
    EXPECT_FALSE(text.contains("En"));
}

// Cancelling prints nothing and shows no message. Excluding all subjects and confirming shows "Es
// wurde nichts ausgewählt.", answered by the queued mrOk. It still prints the title with an empty
// heading, followed by the export's save box.
TEST_F(RailCollisionMatrixChoice, ACancelledChoicePrintsNothingAndNoSubjectPrintsTheEmptyHeading) {
    drucken([&](QDialog& d) { Klicken(d, "CancelBtn"); }, false);
    EXPECT_TRUE(boxen->shown().isEmpty());
    boxen->answer(mrOk); // "Es wurde nichts ausgewählt." of the choice
    drucken(
        [&](QDialog& d) {
            Klicken(d, "ExAllBtn");
            Klicken(d, "OKBtn");
        },
        true);
    EXPECT_TRUE(text.contains("Kollisionsmatrix"));
    EXPECT_FALSE(text.contains("Ma"));
    ASSERT_EQ(boxen->shown().size(), 2);
    EXPECT_EQ(boxen->shown()[0].text, "Es wurde nichts ausgewählt.");
    EXPECT_EQ(boxen->shown()[1].what, "save");
}

} // namespace
