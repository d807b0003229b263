#pragma once

// The main window's copies of the open year group, started through its menu with the
// save dialog and the password dialog answered, and other users' access lines.

#include "foundation/ui/password_dialogs.h"
#include "tests/courseapp/other_program.h"
#include "tests/courseapp/shell_fixture.h"

#include <QLineEdit>
#include <QPushButton>

class KopienWelt : public shell::ShellJahrgangWorld {
protected:
    // Another user has aDatei open, for editing or (aRecht "Lesen") for reading: his
    // program's line in the access file and its lock on the file.
    void kollegeOeffnet(const QString& aDatei, const QString& aRecht = QStringLiteral("Bearbeiten")) {
        TProjectStatusManager status(daten(QStringLiteral("Access.ini")), lokal(QStringLiteral("Recent.ini")));
        status.LogProjectAccess(QFileInfo(aDatei).fileName(), QStringLiteral("Kollege"), QStringLiteral("Se"), aRecht);
        EXPECT_TRUE(kollege.oeffnet(aDatei, aRecht == QStringLiteral("Bearbeiten"))) << aDatei.toStdString();
    }
    // The other user's line of aDatei removed again, and his lock.
    void kollegeSchliesst(const QString& aDatei) {
        TProjectStatusManager(daten(QStringLiteral("Access.ini")), lokal(QStringLiteral("Recent.ini")))
            .CloseProject(QStringLiteral("Se"), QFileInfo(aDatei).fileName(), QStringLiteral("Kollege"));
        kollege.schliesst(aDatei);
    }
    void TearDown() override {
        kollege.schliesstAlle();
        shell::ShellJahrgangWorld::TearDown();
    }

    AnderesProgramm kollege;

    // "Daten anonymisieren" with its questions answered and the save under a new name
    // cancelled: the open data are anonymised, the real data stay in the open file.
    void anonymisieren(THauptForm& f) {
        boxen->answer(mrOk);
        boxen->answerText(QStringLiteral("JA"));
        boxen->answer(mrOk);   // the report
        boxen->answerCancel(); // the save under a new name
        boxen->answer(mrOk);   // "noch nicht gespeichert"
        f.Aktion(QStringLiteral("MenuAnonymisieren"))->trigger();
    }

    struct Befehl {
        const char* aktion;
        bool neuesPasswort; // asks for the copy's password first
        bool zip;
    };
    static constexpr Befehl kKopien[] = {
        {"MenuSicherungskopie", false, false},
        {"MenuSicherungskopieNeu", true, false},
        {"MenuExtrasSicherungskopie", false, false},
        {"MenuExtrasSicherungskopieZip", false, true},
    };

    // Starts aBefehl in the window and names aZiel in its save dialog; the password
    // dialog of a new password is answered, and aBoxen boxes after it with OK.
    void kopieren(THauptForm& f, const Befehl& aBefehl, const QString& aZiel, int aBoxen = 0) {
        if (aBefehl.neuesPasswort) {
            fenster.script({[](QDialog& d) {
                auto& dialog = dynamic_cast<TFormPasswortAendernDialog&>(d);
                dialog.EditPasswortNeu->setText(QStringLiteral("Kopie-Passwort"));
                dialog.EditPasswortNeu2->setText(QStringLiteral("Kopie-Passwort"));
                dialog.ButtonOk->click();
            }});
        }
        boxen->answerText(aZiel);
        for (int i = 0; i < aBoxen; ++i)
            boxen->answer(mrOk);
        f.Aktion(QString::fromLatin1(aBefehl.aktion))->trigger();
        fenster.script({});
    }
};
