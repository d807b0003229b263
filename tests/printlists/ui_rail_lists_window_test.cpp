// The blocking window's print menu reaches the four rail lists through the
// installed print-list hooks, after storing the blocking on request.
#include "tests/printlists/rail_lists_fixture.h"

#include "blocking/ui/blocking_window.h"
#include "courseapp/core/module_settings.h"
#include "coursedata/student_selection.h"
#include "foundation/ui/drag_controller.h"
#include "foundation/ui/se_grid.h"

#include <QAction>

namespace {

// Each test starts from two subjects, three courses, two filled rails and two students, with the
// print-list questions answered by hooks.
class RailListsWindow : public RailListsTest {
protected:
    // Rails: 1 D1, 2 E1. Anna: D1, E1. Bob: D and E without course. E2 is in no rail.
    void SetUp() override {
        RailListsTest::SetUp();
        fach("D", 4);
        fach("E", 3);
        kurs("D1", "D", "MUE");
        kurs("E1", "E");
        kurs("E2", "E");
        platz(1, 1, "D1", 4);
        platz(2, 1, "E1", 3);
        schuelerNeu("Anna", "A", {{"D", "D1"}, {"E", "E1"}});
        schuelerNeu("Bob", "B", {{"D", ""}, {"E", ""}});
        tabellenAusArrays();
        // The display sizes are written to the settings before EinstellungenLesen reads them, so
        // the blocking window is built with 8 rails of 5 courses.
        m_ini->WriteInteger("Einstellungen", "BlockungAnzeigeSchienen", 8);
        m_ini->WriteInteger("Einstellungen", "BlockungAnzeigeKurseProSchiene", 5);
        EinstellungenLesen();
        // Every question box is answered with yes, and the selection hook moves every offered item
        // to the chosen side, so the subject choice for the collision matrix takes all subjects.
        FrageBoxHook = [](const QString&, const QString&, const QString&, const QString&, const QString&, bool&, bool&,
                          bool&) { return true; };
        AuswahlListenHook = [](QStringList& aNicht, QStringList& aGewaehlt, const QString&) {
            aGewaehlt = aNicht;
            aNicht.clear();
            return true;
        };
    }
    void TearDown() override {
        // The hooks are cleared before the base teardown so that no later test gets these answers.
        FrageBoxHook = nullptr;
        AuswahlListenHook = nullptr;
        RailListsTest::TearDown();
    }

    // Exports the preview as text into the next file and closes it.
    Schritt vorschau() {
        // The title of each preview is recorded so the test can check that all four lists opened a
        // preview.
        return [this](QDialog& d) {
            titel << d.windowTitle();
            Klicken(d, "ButtonExportieren");
            d.reject();
        };
    }
    // One export file for each list, liste0.txt to liste3.txt, in the test's folder; the index
    // follows the order of the menu actions.
    QString datei(int i) const { return folder->root() + QStringLiteral("/liste%1.txt").arg(i); }

    QStringList titel;
};

TEST_F(RailListsWindow, ThePrintMenuOpensTheFourListsAfterStoringTheBlocking) {
    // Menu order gives, in turn, the rail occupancy, the student list by rails, the collision
    // matrix and the course hours list; texte below keeps this order.
    const char* menue[] = {"MenuDruck2", "MenuDruck1", "MenuDruck3", "MenuDruck5"};
    Bedienen({[&](QDialog& d) {
                  auto* form = qobject_cast<TManuelleBlockungDlg*>(&d);
                  ASSERT_NE(form, nullptr);
                  // E2 dropped into rail 3, not yet stored.
                  form->GridKurse->setFocus();
                  // The focused cell picks the course that is dragged, which the test then drops
                  // onto the centre of rail 3's grid.
                  form->GridKurse->FocusCell(3, 1);
                  TDragController::instance().Beginnen(form->GridKurse);
                  QWidget* ziel = SchienenGrids[3]->viewport();
                  TDragController::instance().Ablegen(ziel, ziel->mapToGlobal(ziel->rect().center()));
                  for (int i = 0; i < 4; ++i) {
                      QAction* a = form->Aktion(QString::fromLatin1(menue[i]));
                      ASSERT_TRUE(a && a->isEnabled()) << menue[i];
                      // Each action first asks whether to store the blocking, answered OK, and
                      // then asks for the export file name that the preview's export uses.
                      boxen->answer(mrOk); // "Daten zwischenspeichern?"
                      boxen->answerText(datei(i));
                      a->trigger();
                  }
                  // Stored with the lists: closing asks nothing.
                  form->Aktion("MenuBeenden")->trigger();
              },
              vorschau(), vorschau(),
              [&](QDialog& d) {
                  EXPECT_EQ(d.windowTitle(), "Fächer auswählen");
                  Klicken(d, "OKBtn");
              },
              vorschau(), vorschau()});
    // Starting the blocking opens the window that the first step above works in.
    KursblockungStarten();

    EXPECT_EQ(titel, QStringList(4, "Vorschau"));
    const QStringList texte{QString::fromUtf8(readFileBytes(datei(0))), QString::fromUtf8(readFileBytes(datei(1))),
                            QString::fromUtf8(readFileBytes(datei(2))), QString::fromUtf8(readFileBytes(datei(3)))};
    // The stored blocking reaches the lists: E2 stands in rail 3.
    EXPECT_TRUE(texte[0].contains("Schienenbelegung")) << texte[0].toStdString();
    EXPECT_TRUE(texte[0].contains(QRegularExpression("D1\\s+E1\\s+E2"))) << texte[0].toStdString();
    EXPECT_TRUE(texte[0].contains(QRegularExpression("Gesamtstundenzahl:\\s+9"))) << texte[0].toStdString();
    EXPECT_TRUE(texte[1].contains("Schülerliste Schienen"));
    // The 7 that closes each student's row is D's 4 hours plus E's 3 hours; Bob has it too,
    // although he has no course.
    EXPECT_TRUE(texte[1].contains(QRegularExpression("1\\s+Anna, A\\s+10a\\s+D1\\s+E1\\s+7")))
        << texte[1].toStdString();
    EXPECT_TRUE(texte[1].contains(QRegularExpression("2\\s+Bob, B\\s+10a\\s+7")));
    EXPECT_TRUE(texte[2].contains("Kollisionsmatrix"));
    EXPECT_TRUE(texte[2].contains(QRegularExpression("D\\s+2\\s+2"))) << texte[2].toStdString();
    EXPECT_TRUE(texte[3].contains("Schülerliste Kursstundenverteilung"));
    EXPECT_TRUE(texte[3].contains(QRegularExpression("1\\s+Anna, A\\s+7 \\(1,1\\)"))) << texte[3].toStdString();

    QStringList fragen;
    // Only message boxes are counted: one storing question for each of the four lists, and none
    // when the window is closed.
    for (const auto& b : boxen->shown()) {
        if (b.what == "message")
            fragen << b.text;
    }
    EXPECT_EQ(fragen, QStringList(4, QStringLiteral("Daten zwischenspeichern?")));
}

} // namespace
