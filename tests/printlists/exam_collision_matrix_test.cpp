// The collision matrix of the examination subjects: what is offered, the counts by
// subjects and by classes, the cells and banding on the prepared pages, the column
// blocks of a wide matrix, and the two catalogue entries with their choice.
#include "tests/printlists/exam_subject_lists_fixture.h"

#include "foundation/ui/choice_dialogs.h"
#include "printlists/exam_collision_matrix.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"

#include <QListWidget>

namespace {

using drucklisten::TPpKollisionsmatrix;

// Collision matrix helpers on top of the exam subject list fixture's subjects, classes and
// examinees.
class ExamCollisionMatrix : public ExamSubjectListsTest {
protected:
    // The matrix of a mode with the given entries chosen, from the year group.
    std::unique_ptr<TPpKollisionsmatrix> matrix(int modus, const QStringList& gewaehlt) {
        // The order is needed: copies first, then the chosen entries, then the computation that
        // reads both.
        auto m = std::make_unique<TPpKollisionsmatrix>(modus);
        m->KopienNehmen();
        m->Auswahl.AddStrings(gewaehlt);
        m->MatrixBerechnen();
        return m;
    }
    std::vector<GezeigtesBand> zeilen(TPpKollisionsmatrix& m) {
        // Sets up the member report from the matrix with 10 and prepares it. Returns the shown
        // MasterData1 bands of all pages in order.
        m.BerichtEinrichten(bericht, 10);
        bericht.prepare();
        return baender(bericht.prepared(), "MasterData1");
    }
    // Rows as texts "subject: counts".
    static QStringList werte(const TPpKollisionsmatrix& m) {
        // Row r lists Wert(c, r) for each column c from 1; the matrix is square with PkmZeilenAnz
        // rows. Example: "D: 1 1 1 0".
        QStringList t;
        for (int r = 1; r <= m.PkmZeilenAnz; ++r) {
            QStringList z;
            for (int c = 1; c <= m.PkmZeilenAnz; ++c)
                z << QString::number(m.Wert(c, r));
            t << m.ZeilenFach(r) + ": " + z.join(' ');
        }
        return t;
    }
    report::Report bericht;
};

TEST_F(ExamCollisionMatrix, CountsEveryPairOfExaminationPositions) {
    // Ch gets no row because only D, M, E and Bio are chosen. The count runs over ordered pairs of
    // a student's positions. D at positions 1 and 4 gives the pairs (1,1), (1,4), (4,1) and (4,4),
    // hence 4 on D's diagonal. In the third case the two M students give M a 2, and Bio with M
    // counts one each way.
    for (const char* f : {"D", "M", "E", "Bio", "Ch"})
        fach(f, 2);
    struct Fall {
        const char* was;
        std::vector<std::vector<const char*>> pruefungsfaecher;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"D, M, E at 1 to 3: the nine cells among them",
         {{"D", "M", "E"}},
         {"D: 1 1 1 0", "M: 1 1 1 0", "E: 1 1 1 0", "Bio: 0 0 0 0"}},
        {"one subject at two positions adds 4 to its diagonal",
         {{"D", "", "", "D"}},
         {"D: 4 0 0 0", "M: 0 0 0 0", "E: 0 0 0 0", "Bio: 0 0 0 0"}},
        {"a subject without a row and an unknown one count nothing",
         {{"Ch", "Xy", "Bio", "", "M"}, {"M"}},
         {"D: 0 0 0 0", "M: 0 2 0 1", "E: 0 0 0 0", "Bio: 0 1 0 1"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The student count is reset for each case, so students of earlier cases drop out.
        schueler().AnzSchueler = 0;
        for (const auto& p : f.pruefungsfaecher) {
            // The name uses the count before the new student is added.
            const int s = pruefling(QStringLiteral("N%1").arg(schueler().AnzSchueler), "10a", {});
            for (size_t i = 0; i < p.size(); ++i)
                (*schueler().Schueler)[s].sPrFach[int(i) + 1] = p[i];
        }
        EXPECT_EQ(werte(*matrix(drucklisten::PkmNachFaechern, {"D", "M", "E", "Bio"})), f.erwartet);
    }
}

// By classes, a student counts only if his class is chosen. A student with an empty class counts
// by subjects but never by classes.
TEST_F(ExamCollisionMatrix, ByClassesOnlyTheChosenClassesCountAndGiveRows) {
    for (const char* f : {"D", "M", "Fr", "Ru"})
        fach(f, 2);
    klasse("10a", {"D", "M", "Fr"});
    klasse("10b", {"D", "M", "Ru"});
    pruefling("A", "10a", {"D", "M"});
    pruefling("B", "10b", {"D", "Ru"});
    pruefling("C", "10b", {"M", "Fr"}); // Fr only in 10b, although 10b does not list it
    pruefling("Ohne", "", {"D", "M"});

    // By subjects every student counts, whatever his class lists.
    EXPECT_EQ(werte(*matrix(drucklisten::PkmNachFaechern, {"D", "M", "Fr", "Ru"})),
              (QStringList{"D: 3 2 0 1", "M: 2 3 1 0", "Fr: 0 1 1 0", "Ru: 1 0 0 1"}));
    // Only 10a: no row for Ru and Fr, which only students of 10b take.
    EXPECT_EQ(werte(*matrix(drucklisten::PkmNachKlassen, {"10a"})), (QStringList{"D: 1 1", "M: 1 1"}));
    // Both classes: the rows in subject order, students without a class left out.
    EXPECT_EQ(werte(*matrix(drucklisten::PkmNachKlassen, {"10b", "10a"})),
              (QStringList{"D: 2 1 0 1", "M: 1 2 1 0", "Fr: 0 1 1 0", "Ru: 1 0 0 1"}));
}

TEST_F(ExamCollisionMatrix, OffersWhatAClassListsAndOneOfItsStudentsTakes) {
    // By subjects, the offer holds each subject that a class lists and one of that class's
    // students takes, in subject order. M falls out because 10a only has "m", and Ru falls out
    // because no class lists it.
    for (const char* f : {"D", "M", "Ku", "Ch", "Ru"})
        fach(f, 2);
    klasse("9b", {"Ch", "Ku"});
    klasse("10a", {"M", "D", "Ch"});
    klasse("9a", {"D"});
    pruefling("A", "10a", {"D", "Ch"});
    pruefling("B", "9a", {"D"});
    pruefling("C", "9b", {"Ku", "Ru"}); // Ru is in no class's subjects
    pruefling("D", "10a", {"", "m"});   // compared exactly: no M

    struct Fall {
        int modus;
        QStringList angeboten;
    };
    // Classes in the order in which a subject first makes them qualify: D brings 10a
    // and 9a, Ku then 9b.
    const Fall faelle[] = {{drucklisten::PkmNachFaechern, {"D", "Ku", "Ch"}},
                           {drucklisten::PkmNachKlassen, {"10a", "9a", "9b"}}};
    for (const Fall& f : faelle) {
        // Each mode fills its choice list from the copies, and nothing starts out unchosen.
        TPpKollisionsmatrix m(f.modus);
        m.KopienNehmen();
        m.PkmAuswahlFuellen();
        EXPECT_EQ(m.Auswahl.Texte(), f.angeboten) << f.modus;
        EXPECT_TRUE(m.NichtGewaehlt.IsEmpty());
    }

    TPpKollisionsmatrix m(drucklisten::PkmNachFaechern);
    m.KopienNehmen();
    const struct {
        const char* klasse;
        const char* fach;
        bool hat;
    } pruefungen[] = {{"", "Ru", true}, {"9b", "Ru", true},  {"10a", "Ru", false}, {"9a", "", false},
                      {"", "", false},  {"10A", "D", false}, {"", "m", true},      {"", "M", false}};
    // An empty class stands for any class, and an empty subject never matches. Class and subject
    // are compared exactly, so "10A" and "M" find nothing. 9b/Ru is true although 9b does not list
    // Ru, because only the student's subjects count here.
    for (const auto& p : pruefungen)
        EXPECT_EQ(m.PkmPrueflingHatFach(p.klasse, p.fach), p.hat) << p.klasse << "/" << p.fach;
}

// The chosen order E, D, M sets both the heading and the row order. A and B both take D and M,
// giving 2 on those diagonals and 2 between them. E meets each subject once, through B.
TEST_F(ExamCollisionMatrix, CellsAndBandingOnThePreparedPages) {
    for (const char* f : {"D", "M", "E"})
        fach(f, 2);
    pruefling("A", "10a", {"D", "M"});
    pruefling("B", "10a", {"M", "E", "D"});
    const auto m = matrix(drucklisten::PkmNachFaechern, {"E", "D", "M"});
    const auto z = zeilen(*m);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(zellTexte(z[0], 3), (QStringList{"", "E", "D", "M"}));
    EXPECT_EQ(zellTexte(z[1], 3), (QStringList{"E", "1", "1", "1"}));
    EXPECT_EQ(zellTexte(z[2], 3), (QStringList{"D", "1", "2", "2"}));
    EXPECT_EQ(zellTexte(z[3], 3), (QStringList{"M", "1", "2", "2"}));

    const report::Page& seite = *bericht.pages[0];
    EXPECT_EQ(seite.orientation, report::Orientation::Landscape);
    // 4 mm in report units, the band height every cell must match.
    const double bandHoehe = report::MmZuEinheiten(4);
    for (size_t zeile = 0; zeile < z.size(); ++zeile) {
        const double bandOben = z[zeile].objekt["ShapeMaster"]->top;
        for (int i = 0; i <= 3; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << zeile << " cell " << i);
            const auto* c = report::alsMemo(z[zeile].objekt[QStringLiteral("MemoZelle%1").arg(i)]);
            ASSERT_NE(c, nullptr);
            // Cells sit 30 units apart from the left margin, and cell 0 holds the subject name.
            EXPECT_DOUBLE_EQ(c->left, seite.marginLeft + 30 * i);
            EXPECT_DOUBLE_EQ(c->top, bandOben);
            EXPECT_DOUBLE_EQ(c->width, 30);
            EXPECT_NEAR(c->height, bandHoehe, 0.01);
            EXPECT_DOUBLE_EQ(c->style().font.size, 8);
            EXPECT_EQ(c->style().hAlign, report::HAlign::Right);
            EXPECT_EQ(c->style().vAlign, report::VAlign::Center);
            // Bold is used for the heading row and the name column only.
            EXPECT_EQ(c->style().font.bold, zeile == 0 || i == 0);
        }
        const auto* band = static_cast<const report::Shape*>(z[zeile].objekt["ShapeMaster"]);
        EXPECT_DOUBLE_EQ(band->left, seite.marginLeft);
        // The width 140 is four cells of 30 plus 20.
        EXPECT_DOUBLE_EQ(band->width, 4 * 30 + 20);
        // The heading and every second row sky blue, the others without fill.
        EXPECT_EQ(band->style().fillColor, zeile % 2 == 0 ? clSkyBlue : clNone) << zeile;
    }
    const auto kopf = baender(bericht.prepared(), "PageHeader1");
    ASSERT_EQ(kopf.size(), 1u);
    // The prepared title extends the template's "Kollisionsmatrix".
    EXPECT_EQ(kopf[0]["MemoTitel"], "Kollisionsmatrix Prüfungsfächer");
    EXPECT_EQ(kopf[0]["MemoSchulname"], "Gymnasium am Park");
    EXPECT_EQ(kopf[0]["MemoJahrgang"], "Jahrgangsstufe 10");
}

// Short forms of five characters stay whole at the list's bold 8 points: the cells
// widen, all alike, instead of wrapping or cutting them.
TEST_F(ExamCollisionMatrix, FiveCharacterShortFormsShowWholeInWiderCells) {
    const QStringList namen{"GEOGR", "DEUTS", "BIOLO", "M"};
    for (const QString& f : namen)
        fach(f, 2);
    pruefling("A", "10a", {"GEOGR", "DEUTS", "M"});
    pruefling("B", "10a", {"BIOLO", "DEUTS"});
    const auto m = matrix(drucklisten::PkmNachFaechern, namen);
    const auto z = zeilen(*m);
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(zellTexte(z[0], 4), (QStringList{"", "GEOGR", "DEUTS", "BIOLO", "M"}));
    // The width of the first value cell is the reference that every cell must equal.
    const double breite = z[0].objekt["MemoZelle1"]->width;
    EXPECT_GT(breite, drucklisten::kPkmZellBreite);
    for (const auto& zeile : z) {
        for (int i = 0; i <= 4; ++i) {
            const auto* c = report::alsMemo(zeile.objekt[QStringLiteral("MemoZelle%1").arg(i)]);
            ASSERT_NE(c, nullptr);
            SCOPED_TRACE(c->text().toStdString());
            EXPECT_DOUBLE_EQ(c->width, breite);
            EXPECT_DOUBLE_EQ(c->style().font.size, 8);
            // The empty heading corner has no line at all; every other cell has exactly one.
            EXPECT_EQ(c->lines().size(), c->text().isEmpty() ? 0 : 1);
            EXPECT_TRUE(report::MemoTextPasst(*c, c->text()));
        }
    }
    EXPECT_TRUE(report::TexteOhnePlatz(bericht.prepared()).empty());
}

TEST_F(ExamCollisionMatrix, TheDesignedReportOffersWhatTheListUses) {
    report::Report r;
    report::VorlageLaden(r, drucklisten::kPpKollisionsmatrixVorlage);
    ASSERT_EQ(r.pages.size(), 1u);
    const report::Page& p = *r.pages[0];
    EXPECT_EQ(p.paper, report::Paper::A4);
    EXPECT_EQ(p.orientation, report::Orientation::Landscape);
    // Margins of about 37.795 units are 10 mm at 3.7795 units per mm. The same factor lies behind
    // the 27 mm head and the 4 mm master band checked below.
    for (double rand : {p.marginLeft, p.marginTop, p.marginRight, p.marginBottom})
        EXPECT_NEAR(rand, 37.795, 0.001);
    const report::Band* kopf = r.findBand("PageHeader1");
    const report::Band* master = r.findBand("MasterData1");
    ASSERT_TRUE(kopf && master);
    EXPECT_EQ(kopf->bandKind, report::BandKind::PageHeader);
    EXPECT_NEAR(kopf->height, 27 * 3.7795, 0.01);
    EXPECT_NEAR(master->height, 4 * 3.7795, 0.01);
    double oben = -1;
    for (const char* name : {"MemoTitel", "MemoSchulname", "MemoJahrgang", "MemoDatum"}) {
        const report::Memo* m = r.findMemo(name);
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(m->style().font.family, "Arial");
        // Each memo must lie lower than the one before it.
        EXPECT_GT(m->top, oben) << name; // below one another
        oben = m->top;
        EXPECT_EQ(m->style().font.bold, QByteArray(name) == "MemoTitel") << name;
        if (QByteArray(name) != "MemoTitel") {
            EXPECT_DOUBLE_EQ(m->style().font.size, 8) << name;
        }
    }
    EXPECT_EQ(r.findMemo("MemoTitel")->text(), "Kollisionsmatrix");
    // The master band holds only the background shape; the cells are added when the list sets up
    // the report.
    ASSERT_EQ(master->objects.size(), 1u);
    const auto* form = master->objects[0].get();
    ASSERT_EQ(form->kind(), report::Component::Kind::Shape);
    EXPECT_EQ(form->name, "ShapeMaster");
    EXPECT_EQ(static_cast<const report::Shape*>(form)->style().fillColor, clSkyBlue);
    EXPECT_NEAR(form->height, master->height, 0.001);
}

TEST_F(ExamCollisionMatrix, FortySubjectsPrintInBlocksWithEveryCountOnce) {
    // 40 subjects, S01 to S40, and 120 students with 3, 4 or 5 positions. At position p, student j
    // takes subject number (7j + 11p) mod 40, counted from S01. For example, j = 1 gives 18, 29, 0
    // and 11, that is S19, S30, S01 and S12.
    QStringList namen;
    for (int f = 1; f <= 40; ++f) {
        namen << QStringLiteral("S%1").arg(f, 2, 10, QLatin1Char('0'));
        fach(namen.last(), 2);
    }
    for (int j = 1; j <= 120; ++j) {
        const int s = pruefling(QStringLiteral("N%1").arg(j), "10a", {});
        for (int p = 1; p <= 3 + j % 3; ++p)
            (*schueler().Schueler)[s].sPrFach[p] = namen[(j * 7 + p * 11) % 40];
    }
    const auto m = matrix(drucklisten::PkmNachFaechern, namen);
    // The columns do not fit one landscape page, so the matrix prints in column blocks, each
    // repeating all 40 rows.
    const auto z = zeilen(*m);
    // Two blocks of 40 rows, each on pages of their own that start with the heading.
    int koepfe = 0;
    int zeilenZahl = 0;
    int vorigeSeite = -1;
    int ersteSeiteBlock2 = -1;
    for (const auto& zeile : z) {
        // A heading band has an empty corner cell. It must open each new page and appear nowhere
        // else.
        const bool kopf = zeile["MemoZelle0"].isEmpty();
        EXPECT_EQ(kopf, zeile.seite != vorigeSeite) << "page " << zeile.seite;
        vorigeSeite = zeile.seite;
        koepfe += kopf ? 1 : 0;
        zeilenZahl += kopf ? 0 : 1;
        // S01 appearing after the first 40 rows marks the start of the second block, and its page
        // must come after the first.
        if (!kopf && zeile["MemoZelle0"] == "S01" && zeilenZahl > 40)
            ersteSeiteBlock2 = zeile.seite;
    }
    EXPECT_EQ(zeilenZahl, 80);
    EXPECT_GE(koepfe, 2);
    // There is one heading per prepared page.
    EXPECT_EQ(koepfe, bericht.prepared().pageCount());
    EXPECT_GT(ersteSeiteBlock2, 0);
    const report::Page& seite = *bericht.pages[0];
    for (const auto& zeile : z) {
        for (const auto* o : zeile.objekt)
            EXPECT_LE(o->left + o->width, seite.size().width() - seite.marginRight + 1e-6) << o->name.toStdString();
    }

    // matrixPdfPruefen compares the printed counts with Wert and returns how many of them are not
    // zero; it must find more than 200.
    const int nichtNull = matrixPdfPruefen(bericht.prepared(), namen, [&](int c, int r) { return m->Wert(c, r); });
    EXPECT_GT(nichtNull, 200);
}

// Three subjects, two classes each listing two subjects, and two examinees, used to run the two
// catalogue entries through their dialogs.
class ExamCollisionMatrixEntries : public ExamCollisionMatrix {
protected:
    void SetUp() override {
        ExamCollisionMatrix::SetUp();
        for (const char* f : {"D", "M", "Ch"})
            fach(f, 2);
        klasse("10a", {"D", "M"});
        klasse("10b", {"D", "Ch"});
        pruefling("A", "10a", {"D", "M"});
        pruefling("B", "10b", {"Ch", "D"});
    }
    static QStringList eintraege(QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    // Runs a catalogue entry; the choice is checked and driven by aWahl, the preview
    // exports its text.
    void drucken(const QString& name, const QStringList& angeboten, const std::function<void(QDialog&)>& aWahl) {
        const QString ziel = folder->root() + "/pkm.txt";
        // The export target answers the file question of the preview.
        boxen->answerText(ziel);
        // Only the choice and the preview are handled, since these entries open no template or
        // output dialog. The choice starts with every offered entry already on the chosen side.
        Bedienen({[&](QDialog& d) {
                      EXPECT_EQ(d.windowTitle(), "Fächer auswählen");
                      QListWidget* quelle = Kind<QListWidget>(d, "SrcList");
                      QListWidget* gewaehlt = Kind<QListWidget>(d, "DstList");
                      ASSERT_TRUE(quelle && gewaehlt);
                      EXPECT_TRUE(eintraege(quelle).isEmpty());
                      EXPECT_EQ(eintraege(gewaehlt), angeboten);
                      aWahl(d);
                  },
                  [&](QDialog& d) {
                      EXPECT_EQ(d.windowTitle(), "Vorschau");
                      Klicken(d, "ButtonExportieren");
                      d.reject();
                  }});
        ::DrucklisteAufrufen(name);
        // The exported text, read after the call returns.
        text = QString::fromUtf8(readFileBytes(ziel));
    }
    QString text;
};

// By subjects, D's row is 2 (A and B), 1 with M (A) and 1 with Ch (B). By classes, with 10b
// removed only A counts, so the row is D 1 1 and Ch does not appear.
TEST_F(ExamCollisionMatrixEntries, TheTwoEntriesStartTheMatrixInTheirModes) {
    drucken("Prüfungsplan Kollisionsmatrix (nach Fächern)", {"D", "M", "Ch"}, [&](QDialog& d) { Klicken(d, "OKBtn"); });
    EXPECT_TRUE(text.contains("Kollisionsmatrix Prüfungsfächer")) << text.toStdString();
    EXPECT_FALSE(text.contains("nach Klassen")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("D\\s+2\\s+1\\s+1\\b"))) << text.toStdString();

    drucken("Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)", {"10a", "10b"}, [&](QDialog& d) {
        QListWidget* gewaehlt = Kind<QListWidget>(d, "DstList");
        // Row 1 of the chosen side is 10b.
        gewaehlt->setCurrentRow(1);
        Klicken(d, "ExcludeBtn");
        Klicken(d, "OKBtn");
    });
    EXPECT_TRUE(text.contains("Kollisionsmatrix Prüfungsfächer nach Klassen")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("D\\s+1\\s+1\\b"))) << text.toStdString();
    EXPECT_FALSE(text.contains("Ch")) << text.toStdString();
    EXPECT_EQ(boxen->shown().size(), 2); // the two export file choices
}

TEST_F(ExamCollisionMatrixEntries, NothingChosenMeetsTheDialogsQuestionAndCancelPrintsNothing) {
    // With every entry removed, OK shows the dialog's nothing-chosen message. The matrix still
    // reaches the preview and the export afterwards.
    boxen->answer(mrOk); // "Es wurde nichts ausgewählt."
    drucken("Prüfungsplan Kollisionsmatrix (nach Fächern)", {"D", "M", "Ch"}, [&](QDialog& d) {
        Klicken(d, "ExAllBtn");
        Klicken(d, "OKBtn");
    });
    ASSERT_GE(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, "Es wurde nichts ausgewählt.");
    EXPECT_TRUE(text.contains("Kollisionsmatrix Prüfungsfächer")) << text.toStdString();

    // With Cancel in the choice, no preview follows and no message is added.
    Bedienen({[&](QDialog& d) { Klicken(d, "CancelBtn"); }});
    const int vorher = int(boxen->shown().size());
    ::DrucklisteAufrufen("Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)");
    EXPECT_EQ(int(boxen->shown().size()), vorher);
}

} // namespace
