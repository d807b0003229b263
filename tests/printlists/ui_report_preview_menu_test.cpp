// The preview's "Extras" menu, chosen as a user would: every entry does what its
// button does, and is enabled when its button is.
#include "tests/printlists/preview_menu.h"
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "foundation/files/file_helpers.h"
#include "foundation/files/paths.h"
#include "printlists/report/builder.h"
#include "printlists/report/exports.h"
#include "printlists/report/page_setup.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/ui/preview_window.h"

#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

using namespace report;

// 400 rows in three columns: three pages, a group every 100 rows.
std::unique_ptr<Report> MenueBericht() {
    // Starts from the three-column sample and replaces its build handler. The name "Kursliste" is
    // the one the mail test below expects as the attachment's file name.
    auto r = samples::dreispaltig();
    r->name = QStringLiteral("Kursliste");
    Report* bericht = r.get();
    // The lambda captures the raw pointer, not r, because r is moved out on return. Moving a
    // unique_ptr keeps the object's address, so the pointer stays valid while the returned report
    // lives.
    r->onBuild = [bericht](Builder& b) {
        for (int i = 1; i <= 400; ++i) {
            // Opens a new outline group at rows 1, 101, 201 and 301. For those rows i / 100 + 1
            // gives 1, 2, 3 and 4, so the groups are "Gruppe 1" to "Gruppe 4".
            if (i % 100 == 1)
                b.Gliederung(QStringLiteral("Gruppe %1").arg(i / 100 + 1));
            // Both memos are set before ShowBand is called, so the band shown for this row carries
            // row i's number and name.
            bericht->findMemo("MemoNr")->setText(QString::number(i));
            bericht->findMemo("MemoName")->setText(QStringLiteral("Name %1").arg(i));
            b.ShowBand("MasterData1");
        }
    };
    return r;
}

// Returns the page label's text, e.g. "Seite 1 von 3", which the tests compare whole.
QString MenueSeite(QDialog& d) {
    return d.findChild<QLabel*>("LabelSeite")->text();
}

// QStatusBar::currentMessage gives the temporary message, or an empty string when none is shown.
QString MenueStatus(QDialog& d) {
    return d.findChild<QStatusBar*>("Statuszeile")->currentMessage();
}

// Each entry of the menu and the button that does the same.
const std::pair<const char*, const char*> kEintraege[] = {
    {"AktionDrucken", "ButtonDrucken"},
    {"AktionOeffnen", "ButtonOeffnen"},
    {"AktionSpeichern", "ButtonSpeichern"},
    {"AktionExportieren", "ButtonExportieren"},
    {"AktionEMail", "ButtonEMail"},
    {"AktionSuchen", "ButtonSuchen"},
    {"AktionWeitersuchen", "ButtonWeitersuchen"},
    {"AktionVergroessern", "ButtonVergroessern"},
    {"AktionVerkleinern", "ButtonVerkleinern"},
    {"AktionGanzeSeite", "ButtonGanzeSeite"},
    {"AktionSeitenbreite", "ButtonSeitenbreite"},
    {"AktionGliederung", "ButtonGliederung"},
    {"AktionErsteSeite", "ButtonErsteSeite"},
    {"AktionVorigeSeite", "ButtonVorigeSeite"},
    {"AktionNaechsteSeite", "ButtonNaechsteSeite"},
    {"AktionLetzteSeite", "ButtonLetzteSeite"},
    {"AktionSeiteEinrichten", "ButtonSeiteEinrichten"},
    {"AktionBearbeiten", "ButtonBearbeiten"},
};

// Searches only the direct actions of the "Extras" button's menu, not those of any submenu. It
// returns null when the button, its menu or the named action is missing, so Eingeschaltet can
// record a failure and go on.
QAction* MenueEintrag(QDialog& d, const char* name) {
    auto* knopf = d.findChild<QToolButton*>("ButtonExtras");
    if (!knopf || !knopf->menu())
        return nullptr;
    for (QAction* a : knopf->menu()->actions()) {
        if (a->objectName() == QLatin1String(name))
            return a;
    }
    return nullptr;
}

// The entries that are enabled, and every entry enabled exactly when its button is.
QStringList Eingeschaltet(QDialog& d) {
    // The names come back in the order of kEintraege, which the expected lists in the tests rely
    // on ("immer" followed by the page and set-up entries).
    QStringList an;
    for (const auto& [eintrag, knopfName] : kEintraege) {
        QAction* a = MenueEintrag(d, eintrag);
        auto* knopf = d.findChild<QToolButton*>(knopfName);
        // A missing entry or button counts as a failure but is left out of the result, so the list
        // comparison fails as well.
        if (!a || !knopf) {
            ADD_FAILURE() << "missing " << eintrag << " or " << knopfName;
            continue;
        }
        // This is where every entry is checked against its button; each call of Eingeschaltet
        // repeats the check for the current state.
        EXPECT_EQ(a->isEnabled(), knopf->isEnabled()) << eintrag;
        // mid(6) drops the six characters of "Aktion", e.g. "AktionNaechsteSeite" becomes
        // "NaechsteSeite".
        if (a->isEnabled())
            an << QString::fromLatin1(eintrag).mid(6);
    }
    return an;
}

// Adds nothing to ReportUiTest; its helpers Bedienen, BerichtZeigen, Kind, Klicken and boxen do
// the work.
class ReportWholePreviewMenu : public ReportUiTest {};

TEST_F(ReportWholePreviewMenu, TheMenuNamesEveryFunctionInGerman) {
    auto r = MenueBericht();
    Bedienen({[&](QDialog& d) {
        auto* knopf = Kind<QToolButton>(d, "ButtonExtras");
        // ASSERT_TRUE inside the handler lambda leaves only the lambda, so a missing menu ends
        // this handler and not the test body.
        ASSERT_TRUE(knopf && knopf->menu());
        EXPECT_EQ(knopf->text(), "Extras");
        QStringList texte;
        for (QAction* a : knopf->menu()->actions())
            texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Separators appear as "-" in their menu positions; the "&" marks each entry's mnemonic
        // letter.
        EXPECT_EQ(texte, (QStringList{"&Drucken …",
                                      "Ö&ffnen …",
                                      "S&peichern …",
                                      "&Exportieren …",
                                      "Als E-&Mail senden",
                                      "-",
                                      "&Suchen …",
                                      "&Weitersuchen",
                                      "-",
                                      "&Vergrößern",
                                      "Ver&kleinern",
                                      "&Ganze Seite",
                                      "Seiten&breite",
                                      "-",
                                      "G&liederung",
                                      "Ers&te Seite",
                                      "V&orige Seite",
                                      "&Nächste Seite",
                                      "Let&zte Seite",
                                      "-",
                                      "Seite ein&richten …",
                                      "Be&arbeiten …"}));
        // The buttons keep their short captions.
        EXPECT_EQ(Kind<QToolButton>(d, "ButtonDrucken")->text(), "Drucken");
        // The zoom button keeps the short "+" caption, while its tool tip carries the word the
        // menu entry uses.
        EXPECT_EQ(Kind<QToolButton>(d, "ButtonVergroessern")->text(), "+");
        EXPECT_EQ(Kind<QToolButton>(d, "ButtonVergroessern")->toolTip(), "Vergrößern");
        Klicken(d, "ButtonSchliessen");
    }});
    // Bedienen is called first, so the handler is in place before BerichtZeigen opens the preview.
    BerichtZeigen(*r);
}

TEST_F(ReportWholePreviewMenu, PagesZoomOutlineAndFindFromTheMenu) {
    auto r = MenueBericht();
    // The search text is lower case while the memo holds "Name 350", so the expected hit also
    // checks that case is ignored. With 144 rows a page, row 350 falls on page 3 (rows 289 to
    // 400).
    boxen->answerText("name 350");
    Bedienen({[&](QDialog& d) {
        struct Schritt {
            const char* eintrag;
            const char* seite;
        };
        // Each step starts on the page the previous one reached: next 1→2, last →3, previous →2,
        // first →1.
        for (const Schritt& s :
             {Schritt{"AktionNaechsteSeite", "Seite 2 von 3"}, Schritt{"AktionLetzteSeite", "Seite 3 von 3"},
              Schritt{"AktionVorigeSeite", "Seite 2 von 3"}, Schritt{"AktionErsteSeite", "Seite 1 von 3"}}) {
            EXPECT_TRUE(VorschauMenueWaehlen(d, {s.eintrag})) << s.eintrag;
            EXPECT_EQ(MenueSeite(d), s.seite) << s.eintrag;
        }

        auto* vorschau = d.findChild<QPrintPreviewWidget*>();
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionGanzeSeite"}));
        EXPECT_EQ(vorschau->zoomMode(), QPrintPreviewWidget::FitInView);
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionSeitenbreite"}));
        EXPECT_EQ(vorschau->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // The fit-to-width factor is kept so that the zoom steps can be compared with it.
        const double breit = vorschau->zoomFactor();
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionVergroessern"}));
        EXPECT_EQ(vorschau->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_GT(vorschau->zoomFactor(), breit);
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionVerkleinern"}));
        // One zoom-in step followed by two zoom-out steps is expected to end below the width
        // factor.
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionVerkleinern"}));
        EXPECT_LT(vorschau->zoomFactor(), breit);

        auto* baum = Kind<QTreeWidget>(d, "Gliederung");
        auto* knopf = Kind<QToolButton>(d, "ButtonGliederung");
        // The outline starts visible, so choosing the entry hides it and unchecks the button; the
        // button click then shows it again and checks the menu entry.
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionGliederung"}));
        EXPECT_FALSE(baum->isVisible());
        EXPECT_FALSE(knopf->isChecked());
        Klicken(d, "ButtonGliederung");
        EXPECT_TRUE(baum->isVisible());
        EXPECT_TRUE(MenueEintrag(d, "AktionGliederung")->isChecked());

        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionSuchen"}));
        EXPECT_EQ(MenueSeite(d), "Seite 3 von 3");
        EXPECT_EQ(MenueStatus(d), "Gefunden auf Seite 3");
        // The only hit, found again after going round.
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionWeitersuchen"}));
        EXPECT_EQ(MenueSeite(d), "Seite 3 von 3");
        EXPECT_EQ(MenueStatus(d), "Gefunden auf Seite 3 (Suche vom Anfang an fortgesetzt)");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // Only one prompt was shown: "Weitersuchen" reuses the text asked for by "Suchen".
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown().at(0).caption, "Suchen");
}

TEST_F(ReportWholePreviewMenu, PrintSaveExportMailAndOpenFromTheMenu) {
    auto r = MenueBericht();
    PrintRequest wahl;
    wahl.toPdfFile = true;
    wahl.fileName = folder->root() + "/druck.pdf";
    // Answers are queued in the order the dialogs ask: print options, save name, export name, then
    // the open name.
    boxen->answerPrint(wahl);
    const QString gespeichert = folder->root() + "/Kursliste.tpr";
    boxen->answerText(gespeichert);
    const QString csv = folder->root() + "/Kursliste.csv";
    boxen->answerText(csv);
    boxen->answerText(gespeichert); // opened again
    Bedienen({[&](QDialog& d) {
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionDrucken"}));
        // The print dialog is told the whole report has three pages.
        EXPECT_EQ(boxen->lastPrintRequest().pageCount, 3);
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionSpeichern"}));
        EXPECT_EQ(MenueStatus(d), "Gespeichert: " + gespeichert);
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionExportieren"}));
        EXPECT_EQ(MenueStatus(d), "Gespeichert: " + csv);
        // Two names form a path: the mail entry, then its text-format sub-entry.
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionEMail", "AktionEMailTXT"}));
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionOeffnen"}));
        EXPECT_EQ(MenueStatus(d), "Geöffnet: " + gespeichert);
        // Opening the saved file starts again on page 1.
        EXPECT_EQ(MenueSeite(d), "Seite 1 von 3");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    EXPECT_EQ(boxen->fileRequests().at(0).caption, "Bericht speichern");
    EXPECT_EQ(boxen->fileRequests().at(1).caption, "Exportieren");
    EXPECT_EQ(boxen->fileRequests().at(2).caption, "Bericht öffnen");
    // A PDF file begins with the "%PDF" header, so printing into a file did write a PDF.
    EXPECT_TRUE(readFileBytes(wahl.fileName).startsWith("%PDF"));
    EXPECT_EQ(readFileBytes(csv), CsvBytes(r->prepared()));
    // Mail goes through exactly one shell call, "xdg-email" with the text export attached from
    // PfadLokal's Mail folder under the report's name.
    ASSERT_EQ(folder->shell.calls.size(), 1);
    EXPECT_EQ(folder->shell.calls[0].target, "xdg-email");
    EXPECT_EQ(folder->shell.calls[0].arguments, (QStringList{"--attach", PfadLokal + "/Mail/Kursliste.txt"}));
    EXPECT_EQ(readFileBytes(PfadLokal + "/Mail/Kursliste.txt"), TextBytes(r->prepared()));
}

TEST_F(ReportWholePreviewMenu, PageSetUpAndEditFromTheMenu) {
    Report r;
    // Loaded from a template file, unlike MenueBericht, so "Bearbeiten" is enabled here.
    VorlageLaden(r, samples::datenPfad("dreispaltig.fr3"));
    samples::zeilenZeigen(r, 400);
    boxen->answerPageSetup(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Millimeter));
    Bedienen({[&](QDialog& d) {
                  EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionSeiteEinrichten"}));
                  // The chosen landscape layout is written into the report's first page and the
                  // pages are prepared again wider than high.
                  EXPECT_EQ(r.pages[0]->orientation, Orientation::Landscape);
                  EXPECT_GT(r.prepared().pages[0].size.width(), r.prepared().pages[0].size.height());
                  // The new page count is not fixed by this test, so it is read from the prepared
                  // report.
                  EXPECT_EQ(MenueSeite(d), QStringLiteral("Seite 1 von %1").arg(r.prepared().pageCount()));
                  EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionBearbeiten"}));
                  Klicken(d, "ButtonSchliessen");
              },
              [&](QDialog& designer) {
                  EXPECT_EQ(designer.windowTitle(), "Designer");
                  designer.reject();
              }});
    BerichtZeigen(r);
    // The page set-up dialog is the first dialog recorded.
    EXPECT_EQ(boxen->shown().at(0).what, "pagesetup");
}

TEST_F(ReportWholePreviewMenu, EntriesAreEnabledAsTheirButtonsAndADisabledOneDoesNothing) {
    auto r = MenueBericht();
    const QString gespeichert = folder->root() + "/Kursliste.tpr";
    // Two file names for the save and the open clicks, and mrOk for the message that page set-up
    // shows on opened pages.
    boxen->answerText(gespeichert);
    boxen->answerText(gespeichert);
    boxen->answer(mrOk);
    const QStringList immer{"Drucken",      "Oeffnen",      "Speichern",   "Exportieren", "EMail",        "Suchen",
                            "Weitersuchen", "Vergroessern", "Verkleinern", "GanzeSeite",  "Seitenbreite", "Gliederung"};
    Bedienen({[&](QDialog& d) {
        // A report designed into the program has no template file to edit.
        EXPECT_EQ(Eingeschaltet(d), (immer + QStringList{"NaechsteSeite", "LetzteSeite", "SeiteEinrichten"}));
        // Choosing a disabled entry returns false and leaves the page where it was.
        EXPECT_FALSE(VorschauMenueWaehlen(d, {"AktionVorigeSeite"}));
        EXPECT_FALSE(VorschauMenueWaehlen(d, {"AktionBearbeiten"}));
        EXPECT_EQ(MenueSeite(d), "Seite 1 von 3");
        Klicken(d, "ButtonLetzteSeite");
        EXPECT_EQ(Eingeschaltet(d), (immer + QStringList{"ErsteSeite", "VorigeSeite", "SeiteEinrichten"}));
        EXPECT_FALSE(VorschauMenueWaehlen(d, {"AktionNaechsteSeite"}));
        EXPECT_EQ(MenueSeite(d), "Seite 3 von 3");
        // Pages opened from a file cannot be set up again: the entry says so.
        Klicken(d, "ButtonSpeichern");
        // Opening the saved pages returns to page 1, so the next and last entries are on again.
        Klicken(d, "ButtonOeffnen");
        EXPECT_EQ(Eingeschaltet(d), (immer + QStringList{"NaechsteSeite", "LetzteSeite", "SeiteEinrichten"}));
        // The entry is enabled, but it shows the message instead of a set-up dialog.
        EXPECT_TRUE(VorschauMenueWaehlen(d, {"AktionSeiteEinrichten"}));
        EXPECT_EQ(MenueSeite(d), "Seite 1 von 3");
        Klicken(d, "ButtonSchliessen");
    }});
    BerichtZeigen(*r);
    // No page set-up dialog was shown, only the message.
    for (const auto& s : boxen->shown())
        EXPECT_NE(s.what, "pagesetup");
    // The mrOk answer is used by this single message.
    EXPECT_EQ(boxen->messageTexts(), QStringList{kGespeichertNichtNeuAufzubauen});
}

} // namespace
