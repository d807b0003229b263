#pragma once

// The launcher's world with its folders set up (the working folder included), the
// default users loaded and "Admin" signed in, "Netz.ini" writable, shells that
// record what they were asked to do, and a recycle bin of its own.

#include "foundation/core/shell.h"
#include "foundation/files/paths.h"
#include "foundation/files/recycle_bin.h"
#include "foundation/users/user_session.h"
#include "launcher/launcher_state.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

class LauncherSettingsWorld : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        standardBenutzer();
        pfadeSetzen();
        QDir().mkpath(PfadTemp);
        pfadeSetzen(); // now with the per-user temporary part
        benutzerLaden();
        Benutzersitzung.FUserName = QStringLiteral("Admin");
        NetzSchreibbar = true;
    }
    void TearDown() override {
        Shell::install(&folder->shell);
        LauncherWorld::TearDown();
    }

    // Runs aOeffnen, which opens one own modal window; aSchritt drives it. A window
    // the step leaves open counts as cancelled.
    static void settingsFenster(const std::function<void()>& aOeffnen, const std::function<void(QDialog&)>& aSchritt) {
        ScriptedWindows::Options o;
        o.waitForActive = false;
        o.leftOpenIsRejected = true;
        ScriptedWindows fenster(o);
        fenster.script({aSchritt});
        aOeffnen();
        EXPECT_TRUE(fenster.allShown());
    }

    // Where the things in the recycle bin came from, as their ".trashinfo" files say.
    static QStringList papierkorbPfade() {
        QStringList pfade;
        const QDir info(PapierkorbOrdner() + QStringLiteral("/info"));
        for (const QString& name : info.entryList({QStringLiteral("*.trashinfo")}, QDir::Files, QDir::Name)) {
            QFile f(info.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& zeile : f.readAll().split('\n')) {
                if (zeile.startsWith("Path="))
                    pfade.append(QFile::decodeName(QByteArray::fromPercentEncoding(zeile.mid(5))));
            }
        }
        return pfade;
    }

    // The shell calls of one verb, their targets in order.
    QStringList settingsShell(const QString& aVerb) const {
        QStringList ziele;
        for (const RecordingShell::Call& c : folder->shell.calls) {
            if (c.verb == aVerb)
                ziele.append(c.target);
        }
        return ziele;
    }
};
