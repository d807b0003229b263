// Screenshots of a sample window with each grid, in the light and one dark style.
// Not part of any label: scripts/screenshots ui-base runs it under Xvfb.
#include "foundation/ui/display_style.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/grid_rj.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/uni_grid.h"
#include "foundation/view/display_settings.h"
#include "tests/foundation/ui_grid_fixture.h"

#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class Beispielfenster : public TFormBasis<QDialog> {
public:
    // Builds a header row with a bold title and tool buttons, a middle grid with the two upper
    // grids side by side and the plan grid across both columns, and a footer with a note and
    // buttons. It sets the form size before filling the grids.
    Beispielfenster() {
        setObjectName(QStringLiteral("FormBeispiel"));
        setWindowTitle(QStringLiteral("Kurse und Prüfungsplan - Beispiel"));
        auto* haupt = new QVBoxLayout(this);

        auto* kopf = new QHBoxLayout;
        auto* titel = new QLabel(QStringLiteral("Kurse der Klassenstufe 10"), this);
        QFont tf = titel->font();
        tf.setBold(true);
        titel->setFont(tf);
        kopf->addWidget(titel);
        kopf->addStretch();
        for (const char* t : {"Neu", "Ändern", "Löschen"}) {
            auto* b = new QToolButton(this);
            b->setText(QString::fromUtf8(t));
            kopf->addWidget(b);
        }
        haupt->addLayout(kopf);

        auto* mitte = new QGridLayout;
        auto* gruppeKurse = new QGroupBox(QStringLiteral("Kurse (TSeGrid)"), this);
        kurse = new TSeGrid(gruppeKurse);
        (new QVBoxLayout(gruppeKurse))->addWidget(kurse);
        auto* gruppeAuswahl = new QGroupBox(QStringLiteral("Auswahl (TUniGrid)"), this);
        auswahl = new TUniGrid(gruppeAuswahl);
        (new QVBoxLayout(gruppeAuswahl))->addWidget(auswahl);
        auto* gruppePlan = new QGroupBox(QStringLiteral("Prüfungsplan (TGridRj)"), this);
        plan = new TGridRj(gruppePlan);
        (new QVBoxLayout(gruppePlan))->addWidget(plan);
        mitte->addWidget(gruppeKurse, 0, 0);
        mitte->addWidget(gruppeAuswahl, 0, 1);
        mitte->addWidget(gruppePlan, 1, 0, 1, 2);
        // The course column gets 3 parts of the width and the picker gets 2.
        mitte->setColumnStretch(0, 3);
        mitte->setColumnStretch(1, 2);
        haupt->addLayout(mitte, 1);

        auto* fuss = new QHBoxLayout;
        hinweis = new QLabel(QStringLiteral("2 Kurse sind noch keiner Schiene zugeordnet."), this);
        LabelFarbeSetzen(hinweis, clRed);
        fuss->addWidget(hinweis);
        fuss->addStretch();
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        fuss->addWidget(ok);
        fuss->addWidget(new QPushButton(QStringLiteral("Abbrechen"), this));
        haupt->addLayout(fuss);

        FormularEinrichten(720, 1180);
        KurseFuellen();
        AuswahlFuellen();
        PlanFuellen();
    }

    void KurseFuellen() {
        GridStilSetzen(kurse);
        kurse->SetColCount(6);
        kurse->SetRowCount(14);
        kurse->Initialisieren();
        kurse->SetGitterHell(true);
        kurse->SetZeileHervorheben(true);
        const QStringList kopf = {QStringLiteral("Nr."),    QStringLiteral("Kurs"),    QStringLiteral("Fach"),
                                  QStringLiteral("Lehrer"), QStringLiteral("Schüler"), QStringLiteral("Schiene")};
        const int breiten[] = {36, 70, 150, 70, 60, 60};
        for (int c = 0; c < 6; ++c) {
            kurse->SetCells(c, 0, kopf[c]);
            // Widths are given at 96 DPI and scaled by AnzeigeFaktor, so they keep their
            // proportions at other DPI values.
            kurse->SetColWidths(c, int(breiten[c] * AnzeigeFaktor));
        }
        const char* faecher[] = {"Deutsch",    "Mathematik", "Englisch",   "Physik", "Chemie",
                                 "Biologie",   "Geschichte", "Geographie", "Kunst",  "Musik",
                                 "Informatik", "Sport",      "Ethik"};
        const char* lehrer[] = {"MÜL", "SCH", "WEB", "KRA", "LAN", "BEC", "HOF",
                                "FIS", "RIC", "KLE", "WOL", "NEU", "BRA"};
        // Cell colours are chosen per style so that fills stay readable on a dark palette.
        const bool dunkel = IstDunklerStil();
        for (int r = 1; r < 14; ++r) {
            const QString fach = QString::fromUtf8(faecher[r - 1]);
            kurse->SetCells(0, r, QString::number(r));
            // The course code is the first two letters of the subject in capitals plus 1 + r % 3;
            // for example, r = 1 (Deutsch) gives DE2.
            kurse->SetCells(1, r, fach.left(2).toUpper() + QString::number(1 + r % 3));
            kurse->SetCells(2, r, fach);
            kurse->SetCells(3, r, QString::fromUtf8(lehrer[r - 1]));
            // For example, r = 1 gives 12 + 7 % 15 = 19 pupils.
            kurse->SetCells(4, r, QString::number(12 + (r * 7) % 15));
            // Rows 6 and 12 (r % 6 == 0) get no Schiene; these are the cells coloured red below,
            // matching the footer note about 2 courses.
            kurse->SetCells(5, r, r % 6 ? QString::number(1 + r % 5) : QString());
        }
        kurse->SetAlignment(taLeftJustify);
        // Core courses, profile and electives in the module's colours.
        for (int r : {1, 2, 3})
            kurse->SetFarbe(2, r, dunkel ? RGBFarbe(0x30, 0x68, 0x30) : RGBFarbe(0xC8, 0xF0, 0xC8));
        for (int r : {4, 5})
            kurse->SetFarbe(2, r, dunkel ? RGBFarbe(0x30, 0x48, 0x78) : RGBFarbe(0xC8, 0xDC, 0xFF));
        kurse->SetFarbe(5, 6, clRed);
        kurse->SetFarbe(5, 12, clRed);
        kurse->SetTFarbe(4, 9, StilRot(this));
        kurse->SetRFarbe(1, 7, clBlue);
        // Row 3 becomes the current row, so the screenshot shows the row highlight.
        kurse->SetRow(3);
        kurse->LetzteSpalteFuellen(40);
    }

    void AuswahlFuellen() {
        auswahl->SetColCount(3);
        auswahl->SetRowCount(11);
        auswahl->SetDefaultRowHeight(int(18 * AnzeigeFaktor));
        auswahl->SetColWidths(0, 34);
        auswahl->SetColWidths(1, 70);
        auswahl->SetColWidths(2, 170);
        QFont titel = auswahl->TitleFont();
        titel.setBold(true);
        auswahl->SetTitleFont(titel);
        // Whole-row selection without range selection makes the picker select one row at a time.
        auswahl->SetOptions((auswahl->Options() | goRowSelect) & ~goRangeSelect);
        auswahl->Initialisieren();
        auswahl->SetCells(0, 0, QStringLiteral("Nr."));
        auswahl->SetCells(1, 0, QStringLiteral("Kurzform"));
        auswahl->SetCells(2, 0, QStringLiteral("Langform"));
        const char* lang[] = {"Deutsch", "Mathematik", "Englisch",   "Französisch",        "Physik",
                              "Chemie",  "Biologie",   "Geschichte", "Gemeinschaftskunde", "Informatik"};
        for (int r = 1; r < 11; ++r) {
            const QString l = QString::fromUtf8(lang[r - 1]);
            auswahl->SetCells(0, r, QString::number(r));
            // The short form is the first three letters in capitals; for example, Französisch
            // gives FRA.
            auswahl->SetCells(1, r, l.left(3).toUpper());
            auswahl->SetCells(2, r, l);
        }
        // The picker marks its current row.
        for (int c = 1; c < 3; ++c) {
            // Row 4 (Französisch) is painted as the picker's current row, with white text on an
            // orange fill.
            auswahl->SetFarbe(c, 4, TColor(0xC56A31));
            auswahl->SetTFarbe(c, 4, clWhite);
        }
    }

    void PlanFuellen() {
        plan->SetColCount(12);
        plan->SetRowCount(16);
        // Rows 0 to 3 are fixed and carry the date, room, kind and commission headers.
        plan->SetFixedRows(4);
        plan->SetDefaultColWidth(int(96 * AnzeigeFaktor));
        plan->SetDefaultRowHeight(int(16 * AnzeigeFaktor));
        plan->SetColWidths(0, int(60 * AnzeigeFaktor));
        plan->SetOptions(plan->Options() & ~goRangeSelect);
        QFont titel = plan->TitleFont();
        titel.setBold(true);
        plan->SetTitleFont(titel);
        plan->Initialisieren();
        const char* raeume[] = {"A 101", "A 102",      "B 12", "B 14", "Aula",     "C 3",
                                "C 4",   "Bibliothek", "D 1",  "D 2",  "Turnhalle"};
        for (int c = 1; c < 12; ++c) {
            plan->SetCells(c, 0, QStringLiteral("Mo 15.06."));
            plan->SetCells(c, 1, QString::fromUtf8(raeume[c - 1]));
            plan->SetCells(c, 2, c % 2 ? QStringLiteral("Vorbereitung") : QStringLiteral("Prüfung"));
            plan->SetCells(c, 3, QStringLiteral("Kommission %1").arg(c));
        }
        for (int r = 4; r < 16; ++r)
            plan->SetCells(
                0, r, QStringLiteral("%1:%2").arg(8 + (r - 4) / 4).arg(((r - 4) % 4) * 15, 2, 10, QLatin1Char('0')));
        const bool dunkel = IstDunklerStil();
        const TColor balken[] = {dunkel ? RGBFarbe(0x3A, 0x6E, 0x3A) : RGBFarbe(0xB4, 0xE6, 0xB4),
                                 dunkel ? RGBFarbe(0x70, 0x5A, 0x2A) : RGBFarbe(0xFF, 0xE6, 0xA0),
                                 dunkel ? RGBFarbe(0x3A, 0x4E, 0x80) : RGBFarbe(0xBE, 0xD7, 0xFF)};
        for (int c = 1; c < 12; ++c) {
            // Each column's bar starts at 4 + (c * 3) % 5 and lasts up to 4 rows, cut off at row
            // 16; for example, c = 1 starts at row 7, and c = 5 starts at row 4.
            const int start = 4 + (c * 3) % 5;
            for (int r = start; r < start + 4 && r < 16; ++r) {
                // The bar colour cycles through the three entries of balken by c % 3.
                plan->SetFarbe(c, r, balken[c % 3]);
                // Only the first row of a bar carries text; the other rows are cleared.
                plan->SetCells(c, r, r == start ? QStringLiteral("Schüler %1").arg(c * 3) : QString());
            }
        }
        plan->SetMulSt(3, 7, true);
        plan->SetMulSt(8, 9, true);
        // The target row is 4 + 15 % 5 = 4, the first row of column 5's bar, so its "Schüler 15"
        // label is drawn in the style's red.
        plan->SetTFarbe(5, 4 + (5 * 3) % 5, StilRot(this));
    }

    TSeGrid* kurse;
    TUniGrid* auswahl;
    TGridRj* plan;
    QLabel* hinweis;
};

TEST(DISABLED_UiBaseScreenshot, SampleWindowInLightAndDarkStyle) {
    StilSicherung sicherung;
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/ui-base-screens");
    QDir().mkpath(ordner);
    // qEnvironmentVariableIntValue gives 0 when the variable is unset, so the display falls back
    // to 96 DPI.
    const int dpi = qEnvironmentVariableIntValue("TAVENO_SCREENSHOT_DPI");
    AnzeigeDpiSetzen(dpi ? dpi : 96);
    for (const QString& stil :
         {QStringLiteral("Lavender Classico"), QStringLiteral("Windows"), QStringLiteral("Tablet Dark")}) {
        // StilAnwenden returns false for a style it cannot apply, and ASSERT_TRUE then stops the
        // test.
        ASSERT_TRUE(StilAnwenden(stil));
        Beispielfenster fenster;
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        // The last column is filled again once the window is shown and the grid has its real
        // width.
        fenster.kurse->LetzteSpalteFuellen(40);
        QTest::qWait(200);
        const QImage bild = fenster.grab().toImage();
        ASSERT_FALSE(bild.isNull());
        // The file name is built from the style with spaces turned into hyphens and the current
        // DPI; for example, "Tablet Dark" at 96 DPI gives ui-base-Tablet-Dark-96.png.
        const QString datei = ordner + QStringLiteral("/ui-base-") +
                              QString(stil).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral("-") +
                              QString::number(AnzeigeDpi) + QStringLiteral(".png");
        EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
        // The path is printed so that the calling script can pick up each file.
        std::printf("%s\n", qPrintable(datei));
    }
    // This sets the display back to 96 DPI for the tests that run after this one.
    AnzeigeDpiSetzen(96);
}

} // namespace
