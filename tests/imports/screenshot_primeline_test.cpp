/*
 * Saves screenshots of the PLN import window, on both its pages, and of the PrimeLine XML window
 * in a light and a dark style. The DISABLED_ prefix keeps Google Test from running it by default.
 * Subject links are written to the year-group ini before the PLN import starts. Each window is
 * reached by queuing its dialog answers, scripting what happens once the window is shown, and then
 * calling the start function that opens it. The sort substitute and the style are restored at the
 * end.
 */
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/display_style.h"
#include "foundation/view/display_settings.h"
#include "imports/ui/primeline_import_window.h"
#include "imports/ui/primeline_xml_window.h"
#include "tests/imports/primeline_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QDir>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Screenshots of the PLN and PrimeLine XML windows under Xvfb
// (scripts/screenshots imports-primeline).
class DISABLED_PrimelineScreenshots : public PrimelineTest {
protected:
    // ASSERT_TRUE inside this void helper returns only from the helper, so the test goes on after
    // a failed wait. The file name comes from aName inside the chosen folder.
    static void PsSpeichern(QDialog& d, const QString& aName) {
        const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                                   : QDir::tempPath() + QStringLiteral("/primeline-screens");
        QDir().mkpath(ordner);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(300);
        const QString datei = ordner + QLatin1Char('/') + aName;
        EXPECT_TRUE(d.grab().toImage().save(datei)) << datei.toStdString();
        std::printf("%s\n", qPrintable(datei));
    }
    ScriptedWindows fenster;
};

TEST_F(DISABLED_PrimelineScreenshots, PlnPagesAndXmlWindowLightAndDark) {
    Jahrgang();
    // FachTavoN and FachPlnN form pair N, linking the PLN subject "mathe" to "Ma" and "deu" to
    // "De".
    JahrgangIni->WriteString(QStringLiteral("PlnImport"), QStringLiteral("FachTavo1"), QStringLiteral("Ma"));
    JahrgangIni->WriteString(QStringLiteral("PlnImport"), QStringLiteral("FachPln1"), QStringLiteral("mathe"));
    JahrgangIni->WriteString(QStringLiteral("PlnImport"), QStringLiteral("FachTavo2"), QStringLiteral("De"));
    JahrgangIni->WriteString(QStringLiteral("PlnImport"), QStringLiteral("FachPln2"), QStringLiteral("deu"));
    const QString pln = TextDatei(
        QStringLiteral("schule.pln"),
        {QStringLiteral("NAM,1,Jörg,Müller,01.02.2010,10a,m"), QStringLiteral("SUB,1,deu,12,mathe,09"),
         QStringLiteral("NAM,2,Lea,Fischer,08.08.2010,10a,w"), QStringLiteral("NAM,3,Anna,Weiß,03.04.2010,10b,w"),
         QStringLiteral("NAM,4,Tim,Becker,05.05.2014,5A,m"), QStringLiteral("NAM,5,Elif,Öztürk,06.06.2016,5a,w")},
        true);
    dialogs->answer(mrOk);
    dialogs->answerText(pln);
    fenster.script({[&](QDialog& d) {
        // A reference dynamic_cast throws std::bad_cast if the shown dialog is not the PLN window.
        auto& f = dynamic_cast<TFormImportPrimeline&>(d);
        PsSpeichern(d, QStringLiteral("pln-students.png"));
        // Index 1 is the second page, photographed after the first.
        f.PageControl->setCurrentIndex(1);
        PsSpeichern(d, QStringLiteral("pln-settings.png"));
        d.reject();
    }});
    ImportPlnStarten();

    const QString xml =
        XmlDatei(QStringLiteral("schueler.xml"), PrimelineXml(QStringLiteral("schueler"), SchuelerExport()));
    // Moves every left entry to the right, so all entries are chosen.
    AuswahlDialogErsatz().AuswahlSort = [](TStringList& links, TStringList& rechts, const QString&) {
        for (int i = 0; i < links.Count(); ++i)
            rechts.Add(links.Strings(i));
        return true;
    };
    for (const QString& stil : {QStringLiteral("Lavender Classico"), QStringLiteral("Tablet Dark")}) {
        StilAnwenden(stil);
        // The style just applied decides whether the light or dark file name is used.
        const bool dunkel = IstDunklerStil();
        dialogs->answerText(xml);
        // Scripted again for each style because each ImportPrimelineXmlStarten call opens its own
        // window and consumes one step.
        fenster.script({[&](QDialog& d) {
            PsSpeichern(d, dunkel ? QStringLiteral("xml-window-dark.png") : QStringLiteral("xml-window-light.png"));
            d.reject();
        }});
        ImportPrimelineXmlStarten(1);
    }
    // Cleared and the light style restored so later tests start from the defaults.
    AuswahlDialogErsatz().AuswahlSort = nullptr;
    StilAnwenden(QStringLiteral("Lavender Classico"));
}

} // namespace
