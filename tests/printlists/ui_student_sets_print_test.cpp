// "&Drucken" of the student sets prints the combined set with the string list.
#include "tests/blocking/engine_fixture.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_windows.h"

#include "blocking/ui/student_sets_window.h"
#include "printlists/report/exports.h"
#include "printlists/ui/print_list_hooks.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

class PrintListStudentSets : public EngineTest {
protected:
    // One subject D with course D1 in rail 1. Meier is in D1, while Özdemir takes D with an empty
    // course, so the printed set also holds a student without a course.
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("D"));
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
        jg.schiene(1, {{"D1", 2}});
        jg.schuelerNeu(QStringLiteral("Meier"), {{"D", "D1"}});
        jg.schuelerNeu(QStringLiteral("Özdemir"), {{"D", ""}});
        ASSERT_TRUE(laden(3));
    }
    // The hooks are removed here as well, so a failing test does not leave them installed.
    // allShown checks that every scripted step found its window.
    void TearDown() override {
        DrucklistenHooksEntfernen();
        EXPECT_TRUE(fenster.allShown());
        EngineTest::TearDown();
    }
    // The click lands 6 px from the left edge at half the height, on the box at the left of the
    // check box rather than on its text.
    static void Haken(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

    TestProgramFolder ordner;
    ScriptedWindows fenster{ScriptedWindows::Options{false, true, true}};
};

TEST_F(PrintListStudentSets, DruckenIsEnabledOnlyAfterInstallingAndPrintsTheSet) {
    // Without the hooks, the first run checks that "&Drucken" is disabled and only closes the
    // window.
    DrucklistenHooksEntfernen();
    fenster.script({[](QDialog& d) {
        EXPECT_FALSE(static_cast<TFormSchuelerMengen&>(d).ButtonDrucken->isEnabled());
        d.reject();
    }});
    SchuelermengenBilden();

    DrucklistenHooksInstallieren();
    const QString pdf = ordner.root() + "/mengen.pdf";
    // The queued text is the file name that the preview's export asks for.
    dialogs->answerText(pdf);
    fenster.script({[&](QDialog& d) {
                        auto& form = static_cast<TFormSchuelerMengen&>(d);
                        Haken(form.A.Negation); // not A of nothing: everyone
                        ASSERT_TRUE(form.ButtonDrucken->isEnabled());
                        QTest::mouseClick(form.ButtonDrucken, Qt::LeftButton);
                        d.reject();
                    },
                    [&](QDialog& vorschau) {
                        // The export writes the PDF to the queued path. The text check below reads
                        // it after SchuelermengenBilden returns.
                        QTest::mouseClick(vorschau.findChild<QAbstractButton*>("ButtonExportieren"), Qt::LeftButton);
                        vorschau.reject();
                    }});
    SchuelermengenBilden();
    QProcess p;
    // pdftotext writes the text to standard output because of "-". It has up to 60 s to finish.
    // The checks then look for the heading and both students, including the one without a course.
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Schülermengenbildung")) << text.toStdString();
    EXPECT_TRUE(text.contains("Meier"));
    EXPECT_TRUE(text.contains("Özdemir"));
}

} // namespace
