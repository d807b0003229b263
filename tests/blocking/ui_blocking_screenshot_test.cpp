// A screenshot of the blocking window on a generated year group of 20 rails. Not part
// of any label: scripts/screenshots blocking runs it under Xvfb.
#include "blocking/ui/blocking_window.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/rails_table.h"
#include "coursedata/students_table.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/year_group_generator.h"

#include <QDialog>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The DISABLED_ prefix makes GoogleTest skip this test unless disabled tests are requested
// explicitly.
TEST(DISABLED_BlockingScreenshot, TwentyRails) {
    // The folder comes from TAVENO_SCREENSHOT_DIR when it is set, otherwise from a folder under
    // the system temp path; mkpath creates it if needed.
    const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                               ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                               : QDir::tempPath() + QStringLiteral("/blocking-screens");
    QDir().mkpath(ordner);
    YearGroupOptions optionen;
    // A fixed seed gives the same generated year group on each run, so screenshots stay
    // comparable.
    optionen.seed = 22;
    optionen.students = 110;
    optionen.rails = 20;
    const YearGroup yg = generateYearGroup(optionen);
    // The count is kept in a local because the year group record takes it by pointer, so it must
    // stay alive through KursblockungStarten.
    int anzahl = yg.studentCount;
    TMemTableSchueler schuelerTabelle;
    for (int i = 1; i <= anzahl; ++i)
        schuelerTabelle.FromRecord(schuelerTabelle.Table.appendRow(), (*yg.students)[i]);
    TMemTableBlockung schienenTabelle;
    schienenTabelle.FromArray(yg.rails.get());
    tBlockungJahrgang j;
    j.Faecher = yg.subjects.get();
    j.AnzFaecher = yg.subjectCount;
    j.Kurse = yg.courses.get();
    j.AnzKurse = yg.courseCount;
    j.Schueler = yg.students.get();
    j.AnzSchueler = &anzahl;
    j.Schienen = yg.rails.get();
    j.SchuelerTabelle = &schuelerTabelle;
    j.SchienenTabelle = &schienenTabelle;

    TMemIniFile ini;
    ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeSchienen"), 20);
    ini.WriteInteger(QStringLiteral("Einstellungen"), QStringLiteral("BlockungAnzeigeKurseProSchiene"), 6);
    // The year group settings are swapped for this in-memory file with 20 rails of 6 courses, and
    // the old file is put back after the window has closed.
    TMemIniFile* vorher = JahrgangIni;
    JahrgangIni = &ini;
    ScopedDialogs dialoge;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}, QSize(1400, 900)};
    // This callback runs inside KursblockungStarten once the window shows. It waits for exposure
    // and a short delay, saves the grab, prints the path, queues No for any question that closing
    // asks, and then rejects the window.
    fenster.each([&](QDialog& d) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(300);
        const QImage bild = d.grab().toImage();
        EXPECT_FALSE(bild.isNull());
        const QString datei = ordner + QStringLiteral("/blocking-20-rails.png");
        EXPECT_TRUE(bild.save(datei)) << datei.toStdString();
        std::printf("%s\n", qPrintable(datei));
        dialoge->answer(mrNo);
        d.reject();
    });
    KursblockungStarten(j);
    JahrgangIni = vorher;
    // Re-reads the settings from the restored file, so the settings in memory no longer hold the
    // 20-rail values.
    EinstellungenLesen();
}

} // namespace
