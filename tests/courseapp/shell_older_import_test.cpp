// The imports of the archives of versions 5 and 6 through the main window's menu.
#include "foundation/core/environment.h"
#include "tests/courseapp/shell_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <algorithm>

namespace {

// Fixture for the MenuImportV5 and MenuImportV6 commands, with archives written into the test
// folder.
class ShellOlderImport : public shell::ShellJahrgangWorld {
protected:
    void SetUp() override {
        ShellJahrgangWorld::SetUp();
        QDir().mkpath(PfadStrukturen);
        // Before each test the shipped structure list is copied into PfadStrukturen as
        // StrukturenSe6.txt.
        QFile::copy(older::shippedStructureList(), PfadStrukturen + QStringLiteral("/StrukturenSe6.txt"));
    }

    // An older year group of one subject and two students; without aOhne.
    static QByteArray archiv(const QByteArray& aKennung, const char* aOhne = "") {
        // aKennung is the signature the archive carries. aOhne names a table to leave out, such as
        // "SeKurs.dat"; the empty default leaves none out.
        return older::smallYearGroupArchive(aKennung, aOhne);
    }

    // One import: its menu command, the key its folder is remembered under, and the archive path.
    struct Import {
        const char* befehl;
        const char* schluessel;
        QString datei;
    };
    // Each call writes the archive anew: .se6 with "Se6-Archiv" for version 6, .se3 with
    // "Se3-Archiv" for version 5.
    Import v6() {
        return {"MenuImportV6", "PfadImportV6",
                folder->writeFile(QStringLiteral("Alt6/Kl10.se6"), archiv("Se6-Archiv"))};
    }
    Import v5() {
        return {"MenuImportV5", "PfadImportV5",
                folder->writeFile(QStringLiteral("Alt5/Kl10.se3"), archiv("Se3-Archiv"))};
    }

    QString abgeschlossen() const {
        return QStringLiteral("Import abgeschlossen. Bitte überprüfen Sie die Einstellungen!");
    }
};

// Each import becomes "Kl10.jx7" beside the archive, with the default password,
// modified; the folder is remembered for the next run.
TEST_F(ShellOlderImport, EachVersionBecomesAModifiedYearGroupWithTheDefaultPassword) {
    // Each version gets two runs: the import, then a restart that checks the remembered folder.
    for (const Import& imp : {v6(), v5()}) {
        SCOPED_TRACE(imp.befehl);
        laufen(jahrgang10, [&](THauptForm& f) {
            boxen.get() = ScriptedDialogs();
            JahrgangPasswort = QStringLiteral("eigenes Passwort");
            JahrgangGeaendert = false;
            // Queued in order: the file for the open box, OK to the overwrite warning, and OK to
            // the closing note.
            boxen->answerText(imp.datei);
            boxen->answer(mrOk);
            boxen->answer(mrOk); // the migration's note, for version 5 with the completion
            f.Aktion(QString::fromLatin1(imp.befehl))->trigger();
            // Three boxes: the open box, the warning and the note. Both notes mention
            // configpp.xml, but only the .se3 one starts with the completion text and a blank
            // line.
            ASSERT_EQ(boxen->shown().size(), 3);
            EXPECT_EQ(boxen->shown().at(1).text,
                      QStringLiteral("Vorhandene Daten werden überschrieben.\n\rWollen Sie das wirklich?"));
            const QString hinweis = boxen->shown().at(2).text;
            EXPECT_TRUE(hinweis.contains(QStringLiteral("configpp.xml"))) << hinweis.toStdString();
            EXPECT_EQ(hinweis.startsWith(abgeschlossen() + QStringLiteral("\r\n\r\n")),
                      QFileInfo(imp.datei).suffix() == QStringLiteral("se3"))
                << hinweis.toStdString();
            EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, 1);
            EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 2);
            // The new year group lies beside the archive, and the default password replaces the
            // one set before.
            EXPECT_EQ(AktJahrgangDatei, QFileInfo(imp.datei).path() + QStringLiteral("/Kl10.jx7"));
            EXPECT_TRUE(f.windowTitle().contains(QStringLiteral(" - Kl10.jx7 - ")));
            EXPECT_EQ(JahrgangPasswort, QStringLiteral("quelbron"));
            EXPECT_TRUE(JahrgangGeaendert);
            EXPECT_TRUE(f.MemoNotizen->toPlainText().isEmpty());
        });
        laufen(jahrgang10, [&](THauptForm& f) {
            boxen.get() = ScriptedDialogs();
            // Cancelling the open box ends the command. Its text is the start folder, which the
            // first run remembered.
            boxen->answerCancel();
            f.Aktion(QString::fromLatin1(imp.befehl))->trigger();
            EXPECT_EQ(boxen->shown().first().text, QFileInfo(imp.datei).path() + QLatin1Char('/'))
                << "the remembered folder after a restart";
        });
    }
}

// Version 6 starts in the year-group folder of version 6 (every "7" a "6") while none
// is remembered, else in the documents folder.
TEST_F(ShellOlderImport, Version6StartsInTheFolderOfVersion6) {
    laufen(jahrgang10, [&](THauptForm& f) {
        const QString jahrgaenge = PfadJahrgaenge;
        // replace changes every '7' in the whole path, including any in folder->root(), not only
        // the last folder name.
        PfadJahrgaenge = folder->root() + QStringLiteral("/Jahrgaenge7");
        QString alt = PfadJahrgaenge;
        alt.replace(QLatin1Char('7'), QLatin1Char('6'));
        boxen->answerCancel();
        f.Aktion(QStringLiteral("MenuImportV6"))->trigger();
        EXPECT_EQ(boxen->shown().first().text,
                  Environment::instance().specialFolder(SpecialFolder::Documents) + QLatin1Char('/'))
            << "no folder of version 6";
        QDir().mkpath(alt);
        boxen->answerCancel();
        f.Aktion(QStringLiteral("MenuImportV6"))->trigger();
        // shown() keeps growing within the run, so the second open box is at index 1.
        EXPECT_EQ(boxen->shown().at(1).text, alt + QLatin1Char('/'));
        PfadJahrgaenge = jahrgaenge;
    });
}

// A declined warning, a wrong signature and a missing table leave the open year group,
// its title and registration as they were, and nothing is reported as imported.
TEST_F(ShellOlderImport, FailuresLeaveTheYearGroupAndReportNoImport) {
    const struct Fall {
        const char* name;
        const char* befehl;
        QString datei;
        bool ablehnen;
        int folge = mrOk; // the answer to the boxes after the warning
    } faelle[] = {
        {"v5 declined", "MenuImportV5", v5().datei, true},
        {"v6 declined", "MenuImportV6", v6().datei, true},
        {"v5 wrong signature", "MenuImportV5",
         folder->writeFile(QStringLiteral("Alt5/Falsch.se3"), archiv("Se6-Archiv")), false},
        {"v6 wrong signature", "MenuImportV6",
         folder->writeFile(QStringLiteral("Alt6/Falsch.se6"), archiv("Se3-Archiv")), false, mrCancel},
        {"v5 missing table", "MenuImportV5",
         folder->writeFile(QStringLiteral("Alt5/Ohne.se3"), archiv("Se3-Archiv", "SeKurs.dat")), false},
        {"v6 missing table", "MenuImportV6",
         folder->writeFile(QStringLiteral("Alt6/Ohne.se6"), archiv("Se6-Archiv", "SeKurs.dat")), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        laufen(jahrgang10, [&](THauptForm& f) {
            boxen.get() = ScriptedDialogs();
            const QString titel = f.windowTitle();
            const int faecher = FaecherDatei->Arr.AnzFaecher;
            const int schueler = SchuelerDatei->Arr.AnzSchueler;
            boxen->answerText(fall.datei);
            // "Cancel" on the warning ends the import there. Otherwise up to four further answers
            // are queued, and any left unused are dropped by the reset after the trigger.
            boxen->answer(fall.ablehnen ? mrCancel : mrOk);
            for (int i = 0; i < 4 && !fall.ablehnen; ++i)
                boxen->answer(fall.folge); // the reasons or the password prompt
            f.Aktion(QString::fromLatin1(fall.befehl))->trigger();
            // The texts are joined before the script is reset, since the reset empties shown().
            const QString gezeigt = boxen->shownTexts().join(QLatin1Char('|'));
            boxen.get() = ScriptedDialogs();
            EXPECT_FALSE(gezeigt.contains(QStringLiteral("Import abgeschlossen"))) << gezeigt.toStdString();
            EXPECT_EQ(FaecherDatei->Arr.AnzFaecher, faecher);
            EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, schueler);
            EXPECT_EQ(AktJahrgangDatei, jahrgang10);
            EXPECT_EQ(f.windowTitle(), titel);
            // The open year group stays registered for Admin, for editing, just as before.
            EXPECT_EQ(registriert(QStringLiteral("Admin")), QStringList{QStringLiteral("Jahrgang10.jx7;Bearbeiten")});
        });
    }
}

} // namespace
