// Screenshots of Selvaro7's big windows as they open on a small screen at a display
// scale (TAVENO_SCREENSHOT_DPI, 96 or 144): the main window, the students window with
// its three panes and the master-data windows of subjects, classes, teachers and
// courses, each with the whole screen around it. Not part of any label: scripts/
// screenshots screen-sizes-1024 and screen-sizes-1280 run it under Xvfb with openbox.
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/subjects_window.h"
#include "courseapp/ui/teachers_window.h"
#include "foundation/ui/display_style.h"
#include "foundation/view/display_settings.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/courseapp/students_fixture.h"
#include "tests/support/screen_grab.h"

#include <QTabWidget>

namespace {

int AufnahmePpi() {
    const int ppi = qEnvironmentVariableIntValue("TAVENO_SCREENSHOT_DPI");
    return ppi ? ppi : 96;
}

void Aufnehmen(QWidget& aFenster, const char* aName) {
    EXPECT_TRUE(SchirmMitFensterAufnehmen(aFenster, AufnahmeOrdner(QStringLiteral("screen-sizes")),
                                          QString::fromLatin1(aName), AufnahmePpi()));
}

class DISABLED_ScreenSizesScreenshotShell : public shell::ShellJahrgangWorld {};

TEST_F(DISABLED_ScreenSizesScreenshotShell, MainWindow) {
    AnsichtDpiSchreiben(lokal(QStringLiteral("AnzeigeMo.ini")), AufnahmePpi());
    laufen(jahrgang10, [&](THauptForm& f) {
        Aufnehmen(f, "main-window");
        JahrgangGeaendert = false;
        f.close();
    });
}

class DISABLED_ScreenSizesScreenshotWindows : public StudentsWindowTest {
protected:
    void SetUp() override {
        StudentsWindowTest::SetUp();
        m_altDpi = AnzeigeDpi;
        AnzeigeDpiSetzen(AufnahmePpi());
        // As a program starts: the display scale, then the style.
        StilAnwenden(StandardStilName);
        Lehrer("MUE");
        Lehrer("SCH");
        for (const char* name : {"Arndt", "Bauer", "Christ", "Dorn", "Eckert"})
            Neu(QString::fromLatin1(name), QStringLiteral("Jana"), [](tRecSeSchueler& s) {
                s.sKlasse = "10a";
                s.sGeburtsdatum = "14.05.2010";
                s.sFach[1] = "DE";
                s.sFach[2] = "MA";
                s.sKurs[1] = "DE10";
            });
    }
    void TearDown() override {
        AnzeigeDpiSetzen(m_altDpi);
        StudentsWindowTest::TearDown();
    }
    Schritt aufnehmen(const char* aName) {
        return [aName](QDialog& d) {
            Aufnehmen(d, aName);
            d.reject();
        };
    }

private:
    int m_altDpi = 96;
};

TEST_F(DISABLED_ScreenSizesScreenshotWindows, StudentsWindowWithItsPanes) {
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterPersVisible"), true);
    JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterFachVisible"), true);
    Oeffnen({aufnehmen("students")});
}

TEST_F(DISABLED_ScreenSizesScreenshotWindows, MasterDataWindows) {
    Bedienen({aufnehmen("subjects")});
    FachdateiBearbeiten();
    // The tab "Kurse" of a subject with all its ten course rows.
    for (int n = 1; n <= 10; ++n) {
        tRecSeKurs kurs;
        kurs.kKurzform = QStringLiteral("DEK%1").arg(n);
        kurs.kFach = "DE";
        kurs.kStunden = 4;
        KurseDatei->DatensatzNeu(kurs);
    }
    KurseDatei->TableIntoArray();
    Bedienen({[](QDialog& d) {
        d.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        QApplication::processEvents();
        Aufnehmen(d, "subjects-courses");
        d.reject();
    }});
    FachdateiBearbeiten();
    Bedienen({aufnehmen("classes")});
    KlassendateiBearbeiten();
    Bedienen({aufnehmen("teachers")});
    LehrerdateiBearbeiten();
    Bedienen({aufnehmen("courses")});
    KursdateiBearbeiten();
}

} // namespace
