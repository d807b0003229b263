// The designer driven as a user would: insert, move, edit, undo, save, reload,
// and the question when closing with changes.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"

#include "printlists/report/template_edit.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"
#include "printlists/report/ui/designer_properties.h"
#include "printlists/report/ui/designer_scene.h"
#include "printlists/report/ui/designer_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace report;

class ReportDesigner : public ReportUiTest {
protected:
    // Any older copy is removed first because QFile::copy does not overwrite an existing file.
    QString Vorlage(const QString& name = "liste.fr3") {
        const QString ziel = PfadReportsSe + "/" + name;
        QFile::remove(ziel);
        EXPECT_TRUE(QFile::copy(samples::datenPfad("dreispaltig.fr3"), ziel));
        return ziel;
    }
    // The cast assumes the dialog is the designer window; the tests use it only on the dialog the
    // designer opens.
    static DesignerFenster& D(QDialog& d) { return static_cast<DesignerFenster&>(d); }
};

TEST_F(ReportDesigner, InsertMoveEditUndoSaveAndReload) {
    const QString datei = Vorlage();
    Bedienen({[&](QDialog& d) {
        DesignerFenster& f = D(d);
        EXPECT_EQ(d.windowTitle(), "Designer");
        // The band is selected first, so the new memo is put into MasterData1.
        f.waehlen({"MasterData1"});
        Klicken(d, "ButtonMemo");
        ASSERT_EQ(f.auswahl(), QStringList{"Memo1"});
        EXPECT_EQ(f.bearbeitung().bandVon("Memo1")->name, "MasterData1");
        // Three steps to the right by key, one down with the mouse's twin: the arrow.
        f.Ansicht->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.Ansicht, Qt::Key_Right);
        // With Shift the Down key makes the memo taller instead of moving it, as the expected
        // height shows.
        QTest::keyClick(f.Ansicht, Qt::Key_Down, Qt::ShiftModifier);
        const ReportObject* memo = f.bericht().findObject("Memo1");
        EXPECT_DOUBLE_EQ(memo->left, 11);
        EXPECT_NEAR(memo->height, 5 * 3.7795275590551181 + 1, 1e-9);

        f.Eigenschaften->MemoText->setPlainText("Klasse");
        Klicken(*f.Eigenschaften, "ButtonUebernehmen");
        EXPECT_EQ(f.bericht().findMemo("Memo1")->text(), "Klasse");
        // Undo returns to the memo's starting text "Text", and redo brings back "Klasse".
        Klicken(d, "ButtonRueckgaengig");
        EXPECT_EQ(f.bericht().findMemo("Memo1")->text(), "Text");
        Klicken(d, "ButtonWiederholen");
        EXPECT_EQ(f.bericht().findMemo("Memo1")->text(), "Klasse");
        Klicken(d, "ButtonSpeichern");
        Klicken(d, "ButtonSchliessen"); // saved: no question
        EXPECT_FALSE(d.isVisible());
    }});
    // The designer opens on the file and the step above runs inside it; the reload afterwards
    // finds the memo under the lowercase name and sees the saved text and position.
    DesignerDateiZeigen(datei);
    Report zurueck;
    VorlageLaden(zurueck, datei);
    ASSERT_TRUE(zurueck.findMemo("memo1"));
    EXPECT_EQ(zurueck.findMemo("memo1")->text(), "Klasse");
    EXPECT_DOUBLE_EQ(zurueck.findMemo("memo1")->left, 11);
}

TEST_F(ReportDesigner, DraggingAnObjectMovesIt) {
    const QString datei = Vorlage();
    Bedienen({[&](QDialog& d) {
        DesignerFenster& f = D(d);
        f.waehlen({"MemoTitel"});
        // The press point lies inside the page header, where MemoTitel starts, so the press grabs
        // that object.
        const QPointF start = f.Szene->bandUrsprung("PageHeader1") + QPointF(50, 10);
        QWidget* vp = f.Ansicht->viewport();
        const QPoint von = f.Ansicht->mapFromScene(start);
        QTest::mousePress(vp, Qt::LeftButton, {}, von);
        QTest::mouseMove(vp, von + QPoint(10, 0));
        QTest::mouseMove(vp, von + QPoint(20, 4));
        // The 20 by 4 drag from left 0 ends as left 20 and top 4; the two moves in between make it
        // a drag and not a click.
        QTest::mouseRelease(vp, Qt::LeftButton, {}, von + QPoint(20, 4));
        QCoreApplication::processEvents();
        const ReportObject* titel = f.bericht().findObject("MemoTitel");
        EXPECT_DOUBLE_EQ(titel->left, 20);
        EXPECT_DOUBLE_EQ(titel->top, 4);
        EXPECT_TRUE(f.bearbeitung().modified());
        // After two undo calls the title is back at left 0 and the edit no longer counts as
        // modified.
        f.bearbeitung().undo().undo();
        EXPECT_DOUBLE_EQ(f.bericht().findObject("MemoTitel")->left, 0);
        EXPECT_FALSE(f.bearbeitung().modified());
        d.reject();
    }});
    DesignerDateiZeigen(datei);
}

TEST_F(ReportDesigner, ARubberBandSelectsTheObjectsItTouches) {
    const QString datei = Vorlage();
    Bedienen({[&](QDialog& d) {
        DesignerFenster& f = D(d);
        const QPointF band = f.Szene->bandUrsprung("PageHeader1");
        QWidget* vp = f.Ansicht->viewport();
        // The rectangle runs from left of the band into it and selects the objects it touches,
        // which are the two header memos.
        const QPoint von = f.Ansicht->mapFromScene(band + QPointF(-12, 30));
        const QPoint bis = f.Ansicht->mapFromScene(band + QPointF(40, 50));
        QTest::mousePress(vp, Qt::LeftButton, {}, von);
        QTest::mouseMove(vp, (von + bis) / 2);
        QTest::mouseMove(vp, bis);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, bis);
        EXPECT_EQ(f.Szene->gewaehlteObjekte(), (QStringList{"MemoNrKopf", "MemoNameKopf"}));
        d.reject();
    }});
    DesignerDateiZeigen(datei);
}

TEST_F(ReportDesigner, ClosingWithChangesAsks) {
    const QString datei = Vorlage();
    const QByteArray vorher = readFileBytes(datei);
    // The answers are used in order: Cancel on the first close question keeps the window open, No
    // on the question that Escape raises closes it without saving, so the file is unchanged.
    boxen->answer(mrCancel);
    boxen->answer(mrNo);
    Bedienen({[&](QDialog& d) {
        DesignerFenster& f = D(d);
        f.waehlen({"MasterData1"});
        Klicken(d, "ButtonLinie");
        Klicken(d, "ButtonSchliessen");
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }});
    DesignerDateiZeigen(datei);
    EXPECT_EQ(boxen->shown().at(0).text, "Änderungen speichern?");
    EXPECT_EQ(boxen->shown().at(0).buttons, mbYesNoCancel);
    EXPECT_EQ(readFileBytes(datei), vorher);
}

TEST_F(ReportDesigner, SavesOnlyIntoTheUserReportFolder) {
    const QString system = PfadReportsSystemSe + "/liste.fr3";
    // The template is placed in the system folder, where the designer must not save.
    QDir().mkpath(PfadReportsSystemSe);
    ASSERT_TRUE(QFile::copy(samples::datenPfad("dreispaltig.fr3"), system));
    const QString meldung = "Die Formularvorlage muss sich im Verzeichnis " + PfadReportsSe + "/ befinden.";
    boxen->answer(mrOk);                                 // Speichern into the system folder: refused
    boxen->answerText(PfadReportsSe + "/unter/neu.fr3"); // a sub-folder: refused
    boxen->answer(mrOk);
    boxen->answerText(PfadReportsSe + "/neu.fr3");
    Bedienen({[&](QDialog& d) {
        D(d).waehlen({"MasterData1"});
        // Adding a shape gives the template a change that can be saved; the reloaded copy must
        // contain Shape1.
        Klicken(d, "ButtonForm");
        Klicken(d, "ButtonSpeichern");
        Klicken(d, "ButtonSpeichernUnter");
        Klicken(d, "ButtonSpeichernUnter");
        // Once Save As succeeds, the designer works on the new file.
        EXPECT_EQ(D(d).datei(), PfadReportsSe + "/neu.fr3");
        Klicken(d, "ButtonSchliessen");
    }});
    DesignerDateiZeigen(system);
    // The first and third boxes both carry the folder message; the second is the file name asked
    // for in between.
    EXPECT_EQ(boxen->shownTexts().mid(0, 1), QStringList{meldung});
    EXPECT_EQ(boxen->shown().at(2).text, meldung);
    // The template in the system folder still matches the sample byte for byte.
    EXPECT_EQ(readFileBytes(system), readFileBytes(samples::datenPfad("dreispaltig.fr3")));
    Report neu;
    VorlageLaden(neu, PfadReportsSe + "/neu.fr3");
    EXPECT_TRUE(neu.findObject("Shape1"));
}

TEST_F(ReportDesigner, BandsArePutInAndTakenOut) {
    const QString datei = Vorlage();
    Bedienen({[&](QDialog& d) {
        DesignerFenster& f = D(d);
        f.waehlen({"MasterData1"});
        // The combo box index is taken to be the BandKind value.
        f.ComboBandArt->setCurrentIndex(int(BandKind::Child));
        Klicken(d, "ButtonBandNeu");
        ASSERT_EQ(f.auswahl(), QStringList{"Child1"});
        EXPECT_EQ(f.bericht().findBand("Child1")->parentName, "MasterData1");
        // Renaming the parent takes the child along.
        f.waehlen({"MasterData1"});
        f.Eigenschaften->EditBandName->setText("Zeilen");
        Klicken(*f.Eigenschaften, "ButtonUebernehmen");
        EXPECT_EQ(f.bericht().findBand("Child1")->parentName, "Zeilen");
        // A name that is taken is refused with the reason.
        f.Eigenschaften->EditBandName->setText("pageheader1");
        boxen->answer(mrOk);
        Klicken(*f.Eigenschaften, "ButtonUebernehmen");
        EXPECT_TRUE(f.bericht().findBand("Zeilen"));
        f.waehlen({"Zeilen"});
        // Removing the parent band turns its child into a data band, and this stays so after
        // saving and reloading.
        Klicken(d, "ButtonBandEntfernen");
        EXPECT_FALSE(f.bericht().findBand("Zeilen"));
        EXPECT_EQ(f.bericht().findBand("Child1")->bandKind, BandKind::Data);
        Klicken(d, "ButtonSpeichern");
        d.reject();
    }});
    DesignerDateiZeigen(datei);
    EXPECT_EQ(boxen->shown().at(0).text,
              "Die Änderung ist nicht möglich: der Name \"pageheader1\" kommt mehrfach vor.");
    Report zurueck;
    VorlageLaden(zurueck, datei);
    EXPECT_EQ(zurueck.findBand("Child1")->bandKind, BandKind::Data);
}

TEST_F(ReportDesigner, APictureComesFromAFileAndStaysInTheTemplate) {
    const QString datei = Vorlage();
    QImage bild(6, 3, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    const QString png = folder->root() + "/logo.png";
    ASSERT_TRUE(bild.save(png));
    // The first file dialog gets the real picture; the second gets a text file, which is refused
    // with a message answered by OK.
    boxen->answerText(png);
    boxen->answerText(folder->writeFile("kein.png", "kein Bild"));
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        D(d).waehlen({"PageHeader1"});
        Klicken(d, "ButtonBild");
        EXPECT_EQ(D(d).auswahl(), QStringList{"Picture1"});
        Klicken(d, "ButtonBild");
        Klicken(d, "ButtonSpeichern");
        d.reject();
    }});
    DesignerDateiZeigen(datei);
    // The boxes shown are the two file choices and then the refusal, which is third.
    EXPECT_EQ(boxen->shown().at(2).text, "Das Bild ist kein PNG- oder JPEG-Bild bis 2 MiB und 4096 × 4096 Bildpunkte.");
    // The picture file is deleted before the reload, so the image read back must come from the
    // template itself.
    QFile::remove(png);
    Report zurueck;
    VorlageLaden(zurueck, datei);
    const auto* p = zurueck.findObject("Picture1");
    ASSERT_TRUE(p && p->kind() == Component::Kind::Picture);
    EXPECT_EQ(static_cast<const Picture*>(p)->image.size(), QSize(6, 3));
}

} // namespace
