#pragma once

// The course program's world for its start-up and main window: a temporary program
// folder with "Standardwerte.ini" and the launcher beside the program, a low
// key-derivation count, the clock on 7 March 2026, no update check reaching out,
// scripted boxes and windows, and every global of a run restored afterwards.

#include "courseapp/core/module_settings.h"
#include "courseapp/core/shell_globals.h"
#include "courseapp/core/year_group_change_watch.h"
#include "courseapp/core/year_group_globals.h"
#include "courseapp/core/year_group_objects.h"
#include "courseapp/ui/main_window.h"
#include "courseapp/ui/start_up.h"
#include "coursedata/file_objects.h"
#include "coursedata/year_group_open_save.h"
#include "foundation/crypto/file_container.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/files/work_folders.h"
#include "foundation/net/http_client.h"
#include "foundation/net/update_info_check.h"
#include "foundation/ui/display_style.h"
#include "foundation/ui/form_basis.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "foundation/view/display_settings.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/year_group_fixture.h"
#include "tests/support/year_group_generator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace shell {

inline const QByteArray kStandardwerte = "[Standardwerte]\r\n"
                                         "SchluesselEntropie=\"Testentropie\"\r\n"
                                         "Dateipasswort=\"quelbron\"\r\n"
                                         "Benutzerpasswort=\"gerbal\"\r\n"
                                         "Anmeldetext=\"TestAnmeldung\"\r\n";

inline QStringList NamenIn(const QString& aOrdner, const QStringList& aMuster = {}) {
    return QDir(aOrdner).entryList(aMuster, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

class ShellWorld : public ::testing::Test {
protected:
    void SetUp() override {
        m_stil = Stil{qApp->style()->name(), QApplication::palette(), qApp->styleSheet(), AktiverStilName()};
        folder = std::make_unique<TestProgramFolder>();
        folder->environment.variables.insert(QStringLiteral("USERNAME"), QStringLiteral("lehrer"));
        folder->clock.time = QDateTime(QDate(2026, 3, 7), QTime(10, 0));
        folder->writeSystemFile(QStringLiteral("Standardwerte.ini"), kStandardwerte);
        folder->writeFile(QStringLiteral("Programm/Quorvant7"), "launcher");
        m_iterationen = ContainerIterationen();
        ContainerIterationenSetzen(64);
        // No update check may reach out: the automatic check is off, and the server
        // is a port nobody listens on.
        UpdateServerSetzen(QStringLiteral("https://127.0.0.1:9"));
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
        IniZahlSchreiben(DateiMerkenLokal, QStringLiteral("Versionsinfo"), QStringLiteral("Automatisch"), 0);
        Benutzersitzung = TUserSession();
    }

    void TearDown() override {
        HauptschleifeSetzen(nullptr);
        EXPECT_EQ(boxen->pending(), 0) << "a scripted box was not shown";
        ArbeitsordnerEntfernen();
        ShellHooksEntfernen();
        delete HauptForm;
        DateiobjekteFreigeben();
        Benutzersitzung = TUserSession();
        AktJahrgangDatei.clear();
        JahrgangPasswort.clear();
        JahrgangNotizen.clear();
        EchtdatenDatei.clear();
        JahrgangGeaendert = false;
        JahrgangDateiStand.clear();
        JahrgangRecht = 0;
        JahrgangEinstellungen = TJahrgangEinstellungen{};
        Grunddaten = TGrunddaten{};
        VersionsInfoGeladen = false;
        ShellGlobaleZuruecksetzen();
        AnzeigeDpiSetzen(96);
        AnzeigeIniDatei.clear();
        // The run applied the style of the display ini to the whole program.
        qApp->setStyleSheet(m_stil.styleSheet);
        QApplication::setStyle(QStyleFactory::create(m_stil.name));
        QApplication::setPalette(m_stil.palette);
        AktiverStilNameSetzen(m_stil.aktiv);
        UpdateServerSetzen({});
        ContainerIterationenSetzen(m_iterationen);
        PfadeZuruecksetzen();
        folder.reset();
    }

public:
    QString lokal(const QString& aName) const { return PfadLokal + QLatin1Char('/') + aName; }
    QString daten(const QString& aName) const { return PfadDaten + QLatin1Char('/') + aName; }
    QString jahrgaenge(const QString& aName) const { return PfadJahrgaenge + QLatin1Char('/') + aName; }

    // A generated year group written to the year-group folder under aName, with the
    // default password unless another is given; the note and [Einstellungen] given.
    QString jahrgangAnlegen(const QString& aName, const QString& aPasswort = QStringLiteral("quelbron"),
                            const QString& aIni = QStringLiteral("[Einstellungen]\r\nJahrgang=10\r\n")) {
        QDir().mkpath(PfadJahrgaenge);
        const QString datei = jahrgaenge(aName);
        EXPECT_TRUE(GenerierterJahrgangSpeichern(datei, aPasswort, aIni));
        return datei;
    }

    // True when aDatei opens as a year-group container with aPasswort.
    bool oeffnetMit(const QString& aDatei, const QString& aPasswort) {
        ScopedYearGroupFiles dateien;
        TMemIniFile ini;
        TMemIniFile auswahl;
        QString notizen;
        QString passwort = aPasswort;
        QString echt;
        TJahrgangKontext kontext{&ini, &auswahl, &notizen, &passwort, &echt};
        tArrayDateien dat;
        DateienZusammenstellen(kontext, dat);
        TClassDatenbank db(dat);
        bool abbruch = false;
        return db.ZipWiederherstellenSe(aDatei, passwort, true, abbruch);
    }

    // The sign-in as the launcher leaves it: "LastUser.txt" and a token aAlter
    // minutes old.
    void tokenSchreiben(const QString& aBenutzer, int aAlterMinuten = 5) {
        const QDateTime jetzt = folder->clock.time;
        folder->clock.time = jetzt.addSecs(-60 * aAlterMinuten);
        TUserSession sitzung;
        sitzung.FUserName = aBenutzer;
        sitzung.ErzeugeUserToken();
        folder->clock.time = jetzt;
        LetztenBenutzerSpeichern(aBenutzer, lokal(QStringLiteral("LastUser.txt")));
        UserTokenSpeichern(sitzung.FUserToken, lokal(QStringLiteral("UserToken.json")));
    }

    // The roles file with the rights of role aRolle on the course module replaced
    // (an empty list: none, with no fall-back to the upper-school rights).
    void kursmodulRechteSetzen(const QString& aRolle, const QStringList& aRechte) {
        TRollenverwaltung rollen(daten(QStringLiteral("rollen.json")));
        rollen.LadenAusJSON();
        const QString modul = TRollenverwaltung::ModulrechtName(kModulSelvaro);
        rollen.ModulRechteSetzen(aRolle, modul, aRechte);
        rollen.SpeichernInJSON();
    }

    // Runs the program with the arguments, the message loop replaced by aSchleife,
    // which gets the shown window. A window it leaves open is closed without the
    // closing questions (as unmodified, without backup reminder).
    int starten(const QStringList& aArgumente, std::function<void(THauptForm&)> aSchleife = {}) {
        HauptschleifeSetzen([this, aSchleife](THauptForm& f) {
            ++schleifen;
            if (aSchleife)
                aSchleife(f);
            if (f.isVisible()) {
                JahrgangGeaendert = false;
                JahrgangStandMerken();
                JahrgangEinstellungen.ZahlSicher = 0;
                f.close();
            }
        });
        return ModulSe(aArgumente);
    }

    // One run on aDatei (empty: a new year group) signed in as aBenutzer; aSchleife
    // drives the window.
    void laufen(const QString& aDatei, const std::function<void(THauptForm&)>& aSchleife,
                const QString& aBenutzer = QStringLiteral("Admin")) {
        schleifen = 0;
        tokenSchreiben(aBenutzer);
        EXPECT_EQ(starten({aDatei.isEmpty() ? QStringLiteral("/new") : QStringLiteral("/file:") + aDatei}, aSchleife),
                  0);
        EXPECT_EQ(schleifen, 1);
    }

    // The programs the run started, without their folder.
    QStringList gestartet() const {
        QStringList namen;
        for (const RecordingShell::Call& aufruf : folder->shell.calls) {
            if (aufruf.verb == QStringLiteral("start"))
                namen.append(QFileInfo(aufruf.target).fileName());
        }
        return namen;
    }

    // The work folders "Se_..." in the temporary folder.
    QStringList arbeitsordner() const { return NamenIn(PfadTemp, {QStringLiteral("Se_*")}); }

    // The "Se" lines of "Access.ini".
    QStringList zugriffe() const {
        QStringList zeilen;
        const QString text = QString::fromUtf8(readFileBytes(daten(QStringLiteral("Access.ini"))));
        for (const QString& zeile : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            zeilen.append(zeile);
        return zeilen;
    }

    // The access lines of a user, as "file;right".
    QStringList registriert(const QString& aBenutzer) const {
        QStringList r;
        for (const QString& zeile : zugriffe()) {
            if (TProjectStatusManager::FeldLesen(zeile, 2) == aBenutzer)
                r.append(TProjectStatusManager::FeldLesen(zeile, 0) + QLatin1Char(';') +
                         TProjectStatusManager::FeldLesen(zeile, 4));
        }
        return r;
    }

    std::unique_ptr<TestProgramFolder> folder;
    ScopedDialogs boxen;
    ScriptedWindows fenster{ScriptedWindows::Options{false, true, false}};
    int schleifen = 0;

private:
    quint32 m_iterationen = 0;
    struct Stil {
        QString name;
        QPalette palette;
        QString styleSheet;
        QString aktiv;
    } m_stil;
};

// The world with the year group "Jahrgang10.jx7" in the year-group folder and no
// window expected unless a test scripts it.
class ShellJahrgangWorld : public ShellWorld {
protected:
    void SetUp() override {
        ShellWorld::SetUp();
        fenster.script({});
        jahrgang10 = jahrgangAnlegen(QStringLiteral("Jahrgang10.jx7"));
    }

public:
    QString jahrgang10;
};

// The same at the display scale "Sehr groß" (144 ppi in "AnzeigeMo.ini"); the screen a
// test sets is taken back after it.
class ShellSehrGrossWorld : public ShellJahrgangWorld {
protected:
    void SetUp() override {
        ShellJahrgangWorld::SetUp();
        IniZahlSchreiben(lokal(QStringLiteral("AnzeigeMo.ini")), QStringLiteral("Ansicht"), QStringLiteral("Dpi"), 144);
    }
    void TearDown() override {
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        ShellJahrgangWorld::TearDown();
    }
};

} // namespace shell
