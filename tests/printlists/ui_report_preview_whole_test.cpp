// The preview as a user works with it: save the prepared report and open it
// again, the outline beside the pages, the file names its dialogs propose and the
// status line, find, zoom and page set-up.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "foundation/files/file_helpers.h"
#include "printlists/catalogue.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/prepared_file.h"
#include "printlists/report/ui/preview_window.h"
#include "printlists/ui/list_runner.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using namespace report;

// 400 rows in three columns (144 a page: three pages), a group every 100 rows
// and a part every 50.
std::unique_ptr<Report> Gruppiert(const QString& name = QStringLiteral("Kursliste")) {
    // A part at level 1 opens every 50 rows (1, 51, 101 …), so each group holds two parts, as the
    // outline's indentation shows.
    auto r = samples::dreispaltig();
    r->name = name;
    auto* bericht = r.get();
    r->onBuild = [bericht](Builder& b) {
        for (int i = 1; i <= 400; ++i) {
            if (i % 100 == 1)
                b.Gliederung(QStringLiteral("Gruppe %1").arg(i / 100 + 1));
            if (i % 50 == 1)
                b.Gliederung(QStringLiteral("Teil %1").arg(i), 1);
            bericht->findMemo("MemoNr")->setText(QString::number(i));
            bericht->findMemo("MemoName")->setText(QStringLiteral("Name %1").arg(i));
            b.ShowBand("MasterData1");
        }
    };
    return r;
}

QString SeitenAnzeige(QDialog& d) {
    return d.findChild<QLabel*>("LabelSeite")->text();
}

QString Statustext(QDialog& d) {
    return d.findChild<QStatusBar*>("Statuszeile")->currentMessage();
}

// The outline as text: one line per entry, indented by its depth, with its page.
QStringList GliederungAlsText(QTreeWidget* baum) {
    QStringList zeilen;
    // A std::function lets the lambda call itself for children. Each line is two spaces per depth,
    // the text, " -> " and the page kept in Qt::UserRole, e.g. "  Teil 51 -> 1".
    std::function<void(QTreeWidgetItem*, int)> gehen = [&](QTreeWidgetItem* e, int tiefe) {
        zeilen << QString(tiefe * 2, ' ') + e->text(0) + " -> " + e->data(0, Qt::UserRole).toString();
        for (int i = 0; i < e->childCount(); ++i)
            gehen(e->child(i), tiefe + 1);
    };
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
        gehen(baum->topLevelItem(i), 0);
    return zeilen;
}

QTreeWidgetItem* GliederungsEintrag(QTreeWidget* baum, const QString& text) {
    // Exactly one match is expected anywhere in the tree. value(0) gives null when nothing
    // matches, which EintragKlicken then refuses.
    const auto treffer = baum->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(treffer.size(), 1) << text.toStdString();
    return treffer.value(0);
}

void EintragKlicken(QTreeWidget* baum, QTreeWidgetItem* e) {
    ASSERT_TRUE(e);
    // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on it.
    baum->scrollToItem(e);
    const QRect rect = baum->visualItemRect(e);
    ASSERT_TRUE(rect.isValid());
    // visualItemRect is in viewport coordinates, hence the click goes to the viewport and not to
    // the tree.
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, rect.center());
}

class ReportWholePreview : public ReportUiTest {
protected:
    // The i-th file dialog request, in the order the dialogs were opened.
    FileDialogRequest Anfrage(int i) { return boxen->fileRequests().at(i); }
};

TEST_F(ReportWholePreview, ASavedReportOpensAgainIntoThePreviewWithItsPagesAndOutline) {
    auto r = Gruppiert();
    const QString datei = folder->root() + "/ablage/Kursliste.tpr";
    QDir().mkpath(folder->root() + "/ablage");
    boxen->answerText(datei); // save
    boxen->answerText(datei); // open, in the preview of another report
    const QString csv = folder->root() + "/ablage/wieder.csv";
    boxen->answerText(csv);
    Bedienen({[&](QDialog& d) { Klicken(d, "ButtonSpeichern"); }});
    BerichtZeigen(*r);
    EXPECT_EQ(Anfrage(0).caption, "Bericht speichern");
    // The proposed name is the report's name "Kursliste" with the .tpr extension.
    EXPECT_EQ(Anfrage(0).fileName, "Kursliste.tpr");
    EXPECT_EQ(Anfrage(0).filters, QStringList{"Vorbereiteter Bericht (*.tpr)"});
    ASSERT_TRUE(QFile::exists(datei));

    auto anderer = samples::dreispaltig();
    // Five rows make a one-page report, so a change to three pages shows that the file's pages
    // replaced it.
    samples::zeilenZeigen(*anderer, 5);
    Bedienen({[&](QDialog& d) {
        EXPECT_EQ(SeitenAnzeige(d), "Seite 1 von 1");
        Klicken(d, "ButtonOeffnen");
        EXPECT_EQ(SeitenAnzeige(d), "Seite 1 von 3");
        EXPECT_EQ(Statustext(d), "Geöffnet: " + datei);
        auto* baum = d.findChild<QTreeWidget*>("Gliederung");
        EXPECT_EQ(GliederungAlsText(baum).mid(0, 3), (QStringList{"Gruppe 1 -> 1", "  Teil 1 -> 1", "  Teil 51 -> 1"}));
        EXPECT_TRUE(GliederungAlsText(baum).contains("Gruppe 4 -> 3"));
        // Pages read from a file have no template to edit; their page set-up says
        // that they cannot be built again.
        EXPECT_TRUE(Kind<QToolButton>(d, "ButtonSeiteEinrichten")->isEnabled());
        EXPECT_FALSE(Kind<QToolButton>(d, "ButtonBearbeiten")->isEnabled());
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*anderer);
    EXPECT_EQ(Anfrage(1).caption, "Bericht öffnen");
    // The open dialog proposes the folder the report was saved into.
    EXPECT_EQ(Anfrage(1).folder, folder->root() + "/ablage");
    // The opened report is exported under its own name, as the list it came from.
    EXPECT_EQ(Anfrage(2).fileName, "Kursliste.pdf");
    EXPECT_EQ(readFileBytes(csv), CsvBytes(r->prepared()));
}

TEST_F(ReportWholePreview, ADamagedFileIsRefusedAndThePagesShownStay) {
    auto r = Gruppiert();
    // Truncated XML, so reading must fail.
    const QString kaputt = folder->writeFile("kaputt.tpr", "<preparedReport version=\"1\"><page width=\"1");
    boxen->answerText(kaputt);
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        // Moving to page 2 first shows that the failed open keeps both the pages and the position.
        Klicken(d, "ButtonNaechsteSeite");
        Klicken(d, "ButtonOeffnen");
        EXPECT_EQ(SeitenAnzeige(d), "Seite 2 von 3");
        EXPECT_TRUE(Kind<QToolButton>(d, "ButtonSeiteEinrichten")->isEnabled());
        EXPECT_TRUE(Statustext(d).isEmpty());
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // Index 1 is the error message, after the file prompt at index 0.
    const QString text = boxen->shown().at(1).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Der Bericht %1 kann nicht gelesen werden: ").arg(kaputt)))
        << text.toStdString();
}

TEST_F(ReportWholePreview, TheOutlineShowsGroupsAndPagesAndAClickShowsThePage) {
    auto r = Gruppiert();
    Bedienen({[&](QDialog& d) {
        auto* baum = Kind<QTreeWidget>(d, "Gliederung");
        ASSERT_TRUE(baum);
        EXPECT_TRUE(baum->isVisible());
        // Parts and groups go to the page of their first row: row 151 is past the 144 rows of page
        // 1, so "Teil 151" is on page 2. The "Seiten" node lists every page.
        const QStringList erwartet{"Gruppe 1 -> 1",   "  Teil 1 -> 1",   "  Teil 51 -> 1",  "Gruppe 2 -> 1",
                                   "  Teil 101 -> 1", "  Teil 151 -> 2", "Gruppe 3 -> 2",   "  Teil 201 -> 2",
                                   "  Teil 251 -> 2", "Gruppe 4 -> 3",   "  Teil 301 -> 3", "  Teil 351 -> 3",
                                   "Seiten -> 1",     "  Seite 1 -> 1",  "  Seite 2 -> 2",  "  Seite 3 -> 3"};
        EXPECT_EQ(GliederungAlsText(baum), erwartet);
        struct Klick {
            const char* eintrag;
            const char* seite;
        };
        for (const Klick& k : {Klick{"Gruppe 4", "Seite 3 von 3"}, Klick{"Teil 151", "Seite 2 von 3"},
                               Klick{"Gruppe 1", "Seite 1 von 3"}, Klick{"Seite 3", "Seite 3 von 3"}}) {
            EintragKlicken(baum, GliederungsEintrag(baum, k.eintrag));
            EXPECT_EQ(SeitenAnzeige(d), k.seite) << k.eintrag;
            // mid(6, 1) of "Seite 3 von 3" is "3"; QPrintPreviewWidget counts its current page
            // from 1.
            EXPECT_EQ(d.findChild<QPrintPreviewWidget*>()->currentPage(), QString(k.seite).mid(6, 1).toInt());
        }
        Klicken(d, "ButtonGliederung");
        EXPECT_FALSE(baum->isVisible());
        Klicken(d, "ButtonGliederung");
        EXPECT_TRUE(baum->isVisible());
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
}

TEST_F(ReportWholePreview, ExportProposesTheListsNameInTheLastFolderAndTheStatusLineSaysWhere) {
    // The name holds "/", ":" and quotes, which the proposed file names must replace.
    auto r = Gruppiert(QStringLiteral("Kurs 5/6: \"Liste\""));
    const QString ablage = folder->root() + "/ablage";
    QDir().mkpath(ablage);
    boxen->answerText(ablage + "/erste.csv");
    boxen->answerText(ablage + "/zweite.txt");
    // The third request, the save, is cancelled, so the status line is not touched.
    boxen->answerCancel();
    Bedienen({[&](QDialog& d) {
        Klicken(d, "ButtonExportieren");
        EXPECT_EQ(Statustext(d), "Gespeichert: " + ablage + "/erste.csv");
        Klicken(d, "ButtonExportieren");
        EXPECT_EQ(Statustext(d), "Gespeichert: " + ablage + "/zweite.txt");
        Klicken(d, "ButtonSpeichern"); // cancelled: the status line stays
        EXPECT_EQ(Statustext(d), "Gespeichert: " + ablage + "/zweite.txt");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // Characters no file name may hold become "_".
    EXPECT_EQ(Anfrage(0).fileName, "Kurs 5_6_ _Liste_.pdf");
    // The first dialog proposes EigeneDateienPfad; the later ones propose the folder last chosen.
    EXPECT_EQ(Anfrage(0).folder, EigeneDateienPfad());
    EXPECT_EQ(Anfrage(1).folder, ablage);
    EXPECT_EQ(Anfrage(2).folder, ablage);
    // Export proposes .pdf and saving proposes .tpr, whatever type was last chosen.
    EXPECT_EQ(Anfrage(2).fileName, "Kurs 5_6_ _Liste_.tpr");
    EXPECT_EQ(readFileBytes(ablage + "/erste.csv"), CsvBytes(r->prepared()));
    EXPECT_EQ(readFileBytes(ablage + "/zweite.txt"), TextBytes(r->prepared()));
}

TEST_F(ReportWholePreview, TheListRunnerNamesTheReportAfterItsCatalogueEntryElseItsTitle) {
    using namespace drucklisten;
    const QString liste = QStringLiteral("Schülerliste Schienen");
    const auto einrichten = [](Report& bericht, bool) {
        bericht.replaceTemplate(std::move(*samples::dreispaltig()));
        // The title holds a line break; the proposed name "Liste der Prüflinge" shows it becomes a
        // space.
        bericht.findMemo("MemoTitel")->setText("Liste der\nPrüflinge");
        samples::zeilenZeigen(bericht, 3);
        return true;
    };
    // The catalogue's entry runs this list; registering again puts back what it had.
    DrucklistenRegistrieren(DrucklistenKatalog);
    // Points the entry named like liste at ListeDrucken with the set-up above, so running it
    // through the catalogue shows a preview.
    for (int i = 1; i <= DrucklistenKatalog.Anzahl; ++i) {
        if (DrucklistenKatalog.Listen[size_t(i)].Name == liste)
            DrucklistenKatalog.Listen[size_t(i)].Prozedur = [&](const TDruckTexte&) { ListeDrucken(einrichten); };
    }
    // One cancel for each of the two export dialogs.
    boxen->answerCancel();
    boxen->answerCancel();
    const auto exportieren = [&](QDialog& d) {
        Klicken(d, "ButtonExportieren");
        Klicken(d, "ButtonSchliessen");
    };
    // One handler for each of the two previews: the catalogue run and the direct call.
    Bedienen({exportieren, exportieren});
    DrucklisteAusfuehren(liste, TDruckTexte{});
    // Once the list has finished, no list is reported as running.
    EXPECT_TRUE(LaufendeDruckliste().isEmpty());
    ListeDrucken(einrichten);
    // Registering again puts back the entry's procedure changed above.
    DrucklistenRegistrieren(DrucklistenKatalog);
    EXPECT_EQ(Anfrage(0).fileName, liste + ".pdf");
    // Called without a catalogue entry, the report is named after its title.
    EXPECT_EQ(Anfrage(1).fileName, "Liste der Prüflinge.pdf");
}

TEST_F(ReportWholePreview, FindNextGoesOnAfterTheHitOnItsPageThenAcrossThePages) {
    auto r = Gruppiert();
    // Reading order runs along the rows of the three columns: row 12 of page 1
    // holds 12, 60 and 108; rows 24 to 33 hold 120 to 129 in the third column.
    boxen->answerText("name 12");
    // "name 35" matches row 35 on page 1 and rows 350 to 359 on page 3; page 2 (rows 145 to 288)
    // holds none of them.
    boxen->answerText("name 35");
    Bedienen({[&](QDialog& d) {
        auto& v = static_cast<VorschauFenster&>(d);
        // Gives "page:text" with a page counted from 1, or "0:" when there is no hit.
        const auto treffer = [&] {
            if (v.trefferSeite() < 0)
                return QStringLiteral("0:");
            const auto& seite = r->prepared().pages[size_t(v.trefferSeite())];
            return QStringLiteral("%1:%2")
                .arg(v.trefferSeite() + 1)
                .arg(alsMemo(seite.objects[size_t(v.trefferObjekt())].get())->text());
        };
        QStringList folge;
        Klicken(d, "ButtonSuchen");
        // Eleven steps after the first hit cover 12 and 120 to 129. The twelfth entry shows the
        // search wrapping back to "Name 12", since no later page holds the text.
        for (int i = 0; i < 11; ++i) {
            folge << treffer();
            Klicken(d, "ButtonWeitersuchen");
        }
        folge << treffer();
        EXPECT_EQ(folge,
                  (QStringList{"1:Name 12", "1:Name 120", "1:Name 121", "1:Name 122", "1:Name 123", "1:Name 124",
                               "1:Name 125", "1:Name 126", "1:Name 127", "1:Name 128", "1:Name 129", "1:Name 12"}));
        EXPECT_EQ(SeitenAnzeige(d), "Seite 1 von 3");
        // A new search asks for the next text ("name 35") and starts again from the beginning.
        Klicken(d, "ButtonSuchen");
        EXPECT_EQ(v.trefferSeite(), 0);
        Klicken(d, "ButtonWeitersuchen"); // over page 2, where no name holds it
        EXPECT_EQ(SeitenAnzeige(d), "Seite 3 von 3");
        EXPECT_EQ(Statustext(d), "Gefunden auf Seite 3");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
}

TEST_F(ReportWholePreview, ZoomStepsAndFitsAsTheButtonsSay) {
    auto r = Gruppiert();
    Bedienen({[&](QDialog& d) {
        auto* vorschau = d.findChild<QPrintPreviewWidget*>();
        Klicken(d, "ButtonGanzeSeite");
        EXPECT_EQ(vorschau->zoomMode(), QPrintPreviewWidget::FitInView);
        const double ganz = vorschau->zoomFactor();
        Klicken(d, "ButtonSeitenbreite");
        EXPECT_EQ(vorschau->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // Fitting the width never gives a smaller factor than fitting the whole page.
        EXPECT_GE(vorschau->zoomFactor(), ganz);
        const double breit = vorschau->zoomFactor();
        Klicken(d, "ButtonVergroessern");
        EXPECT_EQ(vorschau->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_GT(vorschau->zoomFactor(), breit);
        Klicken(d, "ButtonVerkleinern");
        Klicken(d, "ButtonVerkleinern");
        EXPECT_LT(vorschau->zoomFactor(), breit);
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
}

TEST_F(ReportWholePreview, PageSetUpBuildsThePagesAgainAndTheOutlineFollows) {
    auto r = Gruppiert();
    boxen->answerPageSetup(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Millimeter));
    Bedienen({[&](QDialog& d) {
        auto* baum = Kind<QTreeWidget>(d, "Gliederung");
        // Before set-up, "Gruppe 4" (row 301) is on page 3.
        EXPECT_EQ(GliederungsEintrag(baum, "Gruppe 4")->data(0, Qt::UserRole).toInt(), 3);
        Klicken(d, "ButtonSeiteEinrichten");
        const int seiten = r->prepared().pageCount();
        EXPECT_EQ(SeitenAnzeige(d), QStringLiteral("Seite 1 von %1").arg(seiten));
        // The outline is that of the new pages: each group on the page of its first row.
        for (const OutlineEntry& e : r->prepared().outline)
            EXPECT_EQ(GliederungsEintrag(baum, e.text)->data(0, Qt::UserRole).toInt(), e.page + 1)
                << e.text.toStdString();
        EintragKlicken(baum, GliederungsEintrag(baum, "Gruppe 4"));
        // outline.at(9) is "Gruppe 4" in the order the entries are added: three per group, so
        // index 9 opens the fourth group.
        EXPECT_EQ(SeitenAnzeige(d),
                  QStringLiteral("Seite %1 von %2").arg(r->prepared().outline.at(9).page + 1).arg(seiten));
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // Landscape swaps the A5 width and height; 0.01 allows for rounding.
    const QSizeF a5quer = PapierGroesse(Paper::A5).transposed();
    EXPECT_NEAR(r->prepared().pages[0].size.width(), a5quer.width(), 0.01);
    EXPECT_NEAR(r->prepared().pages[0].size.height(), a5quer.height(), 0.01);
    // A5 across holds far fewer rows: the groups lie further back.
    EXPECT_GT(r->prepared().pageCount(), 3);
    // Index 9 is "Gruppe 4" again: on the smaller paper it lies past page 3.
    EXPECT_GT(r->prepared().outline.at(9).page, 2);
}

} // namespace
