// A new user's first hour with the launcher: the roles grid, the messages when the
// temporary folder appears only during the run, and the system report's regional
// settings.
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "foundation/ui/string_grid.h"
#include "foundation/ui/uni_grid.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/maker_messages.h"
#include "launcher/system_report.h"
#include "launcher/ui/messages_window.h"
#include "launcher/ui/roles_window.h"
#include "launcher/ui/start_window.h"
#include "launcher/ui/system_info_window.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QString kNewcomerLesen = QStringLiteral("Lesen");
const QString kNewcomerBearbeiten = QStringLiteral("Bearbeiten");

class NewcomerRoles : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        benutzerEinrichten({{"Admin", {QStringLiteral("Administrator")}}});
        Rollenverwaltung->SpeichernInJSON();
        Benutzersitzung.FUserName = QStringLiteral("Admin");
    }
    // What the grid must show for the role's real right on the module.
    static QString echt(const TRollenverwaltung& aRollen, const QString& aRolle, const QString& aModul) {
        if (aRollen.HatRecht(aRolle, aModul, kNewcomerBearbeiten))
            return QStringLiteral("X");
        return aRollen.HatRecht(aRolle, aModul, kNewcomerLesen) ? QStringLiteral("(X)") : QString();
    }
    static void klick(TFormRollenverwaltungAnzeigen& f, int aCol, int aRow) {
        const QPoint mitte = f.GridBenutzerrollen->CellRect(aCol, aRow).ToQRect().center();
        QTest::mousePress(f.GridBenutzerrollen->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseRelease(f.GridBenutzerrollen->viewport(), Qt::LeftButton, {}, mitte);
    }
};

} // namespace

// The course module's right falls back to the upper school's when the role has no
// entry of its own: each click must still show a change, and the one the role has.
TEST_F(NewcomerRoles, EveryClickShowsTheRightTheRoleReallyHas) {
    const QString modul = TRollenverwaltung::ModulrechtName(kModulSelvaro);
    const int zeile = 5; // "Prüfungsplanung Sek. I"
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    fenster.each<TFormRollenverwaltungAnzeigen>([&](TFormRollenverwaltungAnzeigen& f) {
        TStringGrid* g = f.GridBenutzerrollen;
        EXPECT_EQ(g->Cells(0, zeile), QStringLiteral("Prüfungsplanung Sek. I"));
        for (const QString& rolle : {QStringLiteral("Gast"), QStringLiteral("Stundenplaner"),
                                     QStringLiteral("Vertretungsplaner"), QStringLiteral("Sekretariat")}) {
            SCOPED_TRACE(rolle.toStdString());
            const int spalte = int(g->Rows(0).indexOf(rolle));
            EXPECT_GT(spalte, 1);
            if (spalte <= 1)
                continue;
            const QString anfang = g->Cells(spalte, zeile);
            EXPECT_EQ(anfang, QStringLiteral("(X)"));
            QStringList gezeigt{anfang};
            for (int klicks = 1; klicks <= 3; ++klicks) {
                klick(f, spalte, zeile);
                const QString jetzt = g->Cells(spalte, zeile);
                EXPECT_NE(jetzt, gezeigt.last()) << "click " << klicks << " shows no change";
                EXPECT_EQ(jetzt, echt(*Rollenverwaltung, rolle, modul)) << "click " << klicks;
                gezeigt.append(jetzt);
            }
            EXPECT_EQ(gezeigt,
                      (QStringList{QStringLiteral("(X)"), QString(), QStringLiteral("X"), QStringLiteral("(X)")}));
        }
        // One more click on Gast leaves it without a right; "Ok" saves that.
        const int gast = int(g->Rows(0).indexOf(QStringLiteral("Gast")));
        klick(f, gast, zeile);
        f.ButtonOk->click();
    });
    RollenverwaltungZeigen();
    EXPECT_EQ(fenster.shown(), 1);

    TRollenverwaltung gespeichert(DateiRollen);
    gespeichert.LadenAusJSON();
    EXPECT_EQ(echt(gespeichert, QStringLiteral("Gast"), modul), QString());
    for (const QString& rolle :
         {QStringLiteral("Stundenplaner"), QStringLiteral("Vertretungsplaner"), QStringLiteral("Sekretariat")})
        EXPECT_EQ(echt(gespeichert, rolle, modul), QStringLiteral("(X)")) << rolle.toStdString();
}

namespace {

class NewcomerMessages : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        // The launcher starts before any program of the suite made "Qv7Temp".
        pfadeSetzen();
    }
    static QByteArray datei(const QDate& aTag, int aAnzahl) {
        QStringList z{aTag.toString(QStringLiteral("'['yyyy-MM-dd']'"))};
        for (int k = 1; k <= aAnzahl; ++k)
            z << QStringLiteral("[Mitteilung%1Kopf]").arg(k) << QStringLiteral("art=I")
              << QStringLiteral("[Mitteilung%1Text]").arg(k) << QStringLiteral("Mitteilung %1").arg(k);
        return z.join(QStringLiteral("\r\n")).toLatin1();
    }
};

} // namespace

TEST_F(NewcomerMessages, AFolderMadeDuringTheRunKeepsTheReadMarks) {
    ASSERT_FALSE(QFileInfo(PfadTemp).isDir());
    // A module program makes the temporary folder while the launcher runs.
    ASSERT_TRUE(QDir().mkpath(PfadTemp));
    ASSERT_TRUE(QDir().mkpath(PfadMitteilungen));
    const QDate tag(2026, 12, 1);
    QFile f(PfadMitteilungen + tag.toString(QStringLiteral("'/Msg'yyyy-MM-dd'.txt'")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datei(tag, 2));
    f.close();

    ScopedDialogs boxen;
    TFormStart start;
    auto* menue = start.findChild<QAction*>(QStringLiteral("MitteilungenAnzeigen1"));
    ASSERT_NE(menue, nullptr);
    ScriptedWindows::Options o;
    o.waitForActive = false;
    ScriptedWindows fenster(o);
    fenster.script({[&](QDialog& d) {
        auto& m = static_cast<TFormMitteilungen&>(d);
        // The first message is shown at once; the second by a click on its row.
        QTest::mouseClick(m.GridListe->viewport(), Qt::LeftButton, {}, m.GridListe->CellRect(1, 2).ToQRect().center());
        EXPECT_EQ(m.GridListe->Cells(0, 1), QStringLiteral("✔"));
        EXPECT_EQ(m.GridListe->Cells(0, 2), QStringLiteral("✔"));
        m.Button1->click();
    }});
    menue->trigger();
    EXPECT_TRUE(fenster.allShown());
    EXPECT_TRUE(boxen->shown().isEmpty()) << boxen->shownTexts().join(QLatin1Char('|')).toStdString();

    // The marks are in the per-user "Merkinfo.ini" and count in the next run.
    const QString merkinfo = lokal(QStringLiteral("Merkinfo.ini"));
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(IniZahlLesen(merkinfo, QStringLiteral("MerkNachrichten"), QStringLiteral("01.12.2026-%1").arg(k), 0),
                  1)
            << k;
    EXPECT_EQ(MitteilungenEinlesen(true, false, false), 0);
}

namespace {

// The report's regional lines as a program run under aLocale shows them: the
// test program runs its own window test once more with that locale and writes
// what the window showed into a file.
class NewcomerSystemReport : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        pfadeSetzen();
    }
    // Lines 8 and 9 of the window's memo.
    static QStringList fensterZeilen() {
        QStringList zeilen;
        ScriptedWindows::Options o;
        o.waitForActive = false;
        ScriptedWindows fenster(o);
        fenster.script({[&](QDialog& d) {
            auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("MemoSysInfo"));
            ASSERT_NE(memo, nullptr);
            zeilen = memo->toPlainText().split(QLatin1Char('\n')).mid(7, 2);
            d.reject();
        }});
        SysteminfoZeigen();
        return zeilen;
    }
};

} // namespace

// In this run: the window shows the regional settings of the system this test
// runs on (the ctest run's "C" locale differs from the German texts).
TEST_F(NewcomerSystemReport, TheWindowShowsTheSystemsRegionalSettings) {
    const QStringList zeilen = fensterZeilen();
    const QLocale region = QLocale::system();
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("Datumsformat: ") + region.dateFormat(QLocale::ShortFormat),
                                   QStringLiteral("Dezimaltrennzeichen: ") + region.decimalPoint()}));
    const QString ziel = qEnvironmentVariable("NEWCOMER_SYSINFO_ZEILEN");
    if (!ziel.isEmpty()) {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zeilen.join(QLatin1Char('\n')).toUtf8());
    }
}

// Runs the test above in a program started with LC_ALL of each regional setting.
TEST_F(NewcomerSystemReport, LinesEightAndNineFollowTheLocaleTheProgramRunsIn) {
    const struct {
        const char* lcAll;
        const char* datum;
        const char* trenner;
    } faelle[] = {
        {"de_DE.UTF-8", "dd.MM.yy", ","},
        {"en_US.UTF-8", "M/d/yy", "."},
        {"de_CH.UTF-8", "dd.MM.yy", "."},
        {"fr_FR.UTF-8", "dd/MM/yyyy", ","},
    };
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.lcAll);
        const QString ziel = ordner.filePath(QString::fromLatin1(fall.lcAll));
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(fall.lcAll));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("NEWCOMER_SYSINFO_ZEILEN"), ziel);
        programm.setProcessEnvironment(umgebung);
        programm.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=NewcomerSystemReport.TheWindowShowsTheSystemsRegionalSettings")});
        ASSERT_TRUE(programm.waitForFinished(120000));
        EXPECT_EQ(programm.exitCode(), 0) << programm.readAllStandardOutput().toStdString();
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()),
                  QStringLiteral("Datumsformat: %1\nDezimaltrennzeichen: %2")
                      .arg(QString::fromLatin1(fall.datum), QString::fromLatin1(fall.trenner)));
    }
}
