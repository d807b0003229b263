// The basic-data window and "Grund.ini", driven as a user would, from the start
// window's menu and from the first activation.
#include "foundation/files/basic_data.h"
#include "foundation/files/paths.h"
#include "foundation/users/roles.h"
#include "foundation/users/users.h"
#include "launcher/basic_data_file.h"
#include "launcher/ui/basic_data_window.h"
#include "launcher/ui/launcher_hooks.h"
#include "launcher/ui/main_routine.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The basic-data window is opened through GrunddatenBearbeiten and handed to each test's step as
// TFormGrunddaten.
class LauncherBasicData : public LauncherSettingsWorld {
protected:
    QString basicIni() const { return daten(QStringLiteral("Grund.ini")); }
    // The step runs while the window is open; it has to close the window through OK or close().
    void basicOeffnen(const std::function<void(TFormGrunddaten&)>& aSchritt) {
        settingsFenster(GrunddatenBearbeiten, [&](QDialog& d) { aSchritt(static_cast<TFormGrunddaten&>(d)); });
    }
    // Boxes are read in the window's order Gs, Hs, Rs, Fs, Gy, Os, Bs, the same order as
    // kBasicSchlicht.
    static QStringList basicBeschriftungen(const TFormGrunddaten& f) {
        QStringList texte;
        for (const QCheckBox* box :
             {f.CheckBoxGs, f.CheckBoxHs, f.CheckBoxRs, f.CheckBoxFs, f.CheckBoxGy, f.CheckBoxOs, f.CheckBoxBs})
            texte.append(box->text());
        return texte;
    }
    static QList<bool> basicHaken(const TFormGrunddaten& f) {
        QList<bool> haken;
        for (const QCheckBox* box :
             {f.CheckBoxGs, f.CheckBoxHs, f.CheckBoxRs, f.CheckBoxFs, f.CheckBoxGy, f.CheckBoxOs, f.CheckBoxBs})
            haken.append(box->isChecked());
        return haken;
    }
};

// Captions when the chosen state adds no school form.
const QStringList kBasicSchlicht = {QStringLiteral("Grundschulklassen"), QStringLiteral("Hauptschulklassen"),
                                    QStringLiteral("Realschulklassen"),  QStringLiteral("Förderschulklassen"),
                                    QStringLiteral("Gymnasialklassen"),  QStringLiteral("Gymnasiale Oberstufe"),
                                    QStringLiteral("Berufsschulklassen")};

// Without Grund.ini, OK first shows a box naming the missing state and leaves the window open with
// no file; only after a state is chosen does OK accept.
TEST_F(LauncherBasicData, WithoutGrundIniNothingIsSelectedAndOkWaitsForAState) {
    ScopedDialogs boxen;
    boxen->answer(mrOk); // the box naming the missing state
    bool offenNachOk = false;
    basicOeffnen([&](TFormGrunddaten& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Grunddaten"));
        // 16 states plus the schools abroad entry at index 16.
        EXPECT_EQ(f.ComboBoxBundesland->count(), 17);
        EXPECT_EQ(f.ComboBoxBundesland->itemText(16), QStringLiteral("Deutsche Schulen im Ausland"));
        EXPECT_EQ(f.ComboBoxBundesland->currentIndex(), -1);
        EXPECT_EQ(basicHaken(f), QList<bool>(7, false));
        EXPECT_EQ(basicBeschriftungen(f), kBasicSchlicht);
        f.ButtonOk->click();
        offenNachOk = f.isVisible() && f.result() != QDialog::Accepted;
        EXPECT_FALSE(QFile::exists(basicIni()));
        // Index 6 is stored as state 7: the file holds the combo index plus one.
        f.ComboBoxBundesland->setCurrentIndex(6);
        f.ButtonOk->click();
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    });
    EXPECT_TRUE(offenNachOk);
    EXPECT_EQ(GrunddatenAusDatei(basicIni()).Bundesland, 7);
    EXPECT_FALSE(GrunddatenFehlen());
}

// Some states append their school form to the Hs and Rs captions only; the others, and index 16,
// keep the plain ones.
TEST_F(LauncherBasicData, TheCaptionsFollowTheState) {
    grundIni(2);
    const struct {
        int land;
        const char* schulform; // nullptr: the plain captions
    } faelle[] = {{13, "Oberschule"},     {2, nullptr},        {8, "Regionale Schule"},
                  {14, "Sekundarschule"}, {16, "Regelschule"}, {1, nullptr},
                  {17, nullptr}};
    basicOeffnen([&](TFormGrunddaten& f) {
        EXPECT_EQ(basicBeschriftungen(f), kBasicSchlicht);
        for (const auto& fall : faelle) {
            // The combo index is the state number minus one, so state 13 selects index 12 and
            // gives "Hauptschulklassen (Oberschule)".
            f.ComboBoxBundesland->setCurrentIndex(fall.land - 1);
            QStringList erwartet = kBasicSchlicht;
            if (fall.schulform) {
                erwartet[1] += QStringLiteral(" (%1)").arg(QString::fromUtf8(fall.schulform));
                erwartet[2] += QStringLiteral(" (%1)").arg(QString::fromUtf8(fall.schulform));
            }
            EXPECT_EQ(basicBeschriftungen(f), erwartet) << fall.land;
        }
    });
}

// Keys of the Grunddaten section are rewritten in a fixed order, Schulname last, while the Schule
// section stays as it was.
TEST_F(LauncherBasicData, OkWritesTheSectionInItsOrderAndKeepsTheRest) {
    folder->writeFile(QStringLiteral("Programm/Daten/Grund.ini"),
                      "[Schule]\r\nOrt=Dresden\r\n\r\n[Grunddaten]\r\nSchulname=\"Oberschule am Park\"\r\n"
                      "SchultypBs=1\r\nBundesland=13\r\nSchultypGs=1\r\nSchultypOs=1\r\n");
    basicOeffnen([](TFormGrunddaten& f) {
        EXPECT_EQ(f.ComboBoxBundesland->currentText(), QStringLiteral("Sachsen"));
        // From the file: Gs, Os and Bs were 1 and state 13 shows as Sachsen.
        EXPECT_EQ(basicHaken(f), (QList<bool>{true, false, false, false, false, true, true}));
        f.ComboBoxBundesland->setCurrentIndex(15);
        f.CheckBoxGs->click();
        f.CheckBoxHs->click();
        f.CheckBoxRs->click();
        f.CheckBoxGy->click();
        f.CheckBoxOs->click();
        f.ButtonOk->click();
    });
    // The clicks toggle Gs 1 to 0, Hs and Rs 0 to 1, Gy 0 to 1, Os 1 to 0; Fs and Bs stay; index
    // 15 is written as 16; in the file Os comes before Gy although the window shows Gy first.
    EXPECT_EQ(QString::fromUtf8(readFileBytes(basicIni())),
              QStringLiteral("[Schule]\r\nOrt=Dresden\r\n\r\n[Grunddaten]\r\nBundesland=16\r\n"
                             "SchultypGs=0\r\nSchultypHs=1\r\nSchultypRs=1\r\nSchultypFs=0\r\n"
                             "SchultypOs=0\r\nSchultypGy=1\r\nSchultypBs=1\r\n"
                             "Schulname=\"Oberschule am Park\"\r\n\r\n"));
    GrunddatenLesen();
    EXPECT_EQ(Schulname, QStringLiteral("Oberschule am Park"));
}

// Each box lies lower than the one before it, so Gymnasialklassen stands above Gymnasiale
// Oberstufe.
TEST_F(LauncherBasicData, TheGymnasiumBoxStandsAboveTheUpperSchool) {
    basicOeffnen([](TFormGrunddaten& f) {
        const QCheckBox* reihe[] = {f.CheckBoxGs, f.CheckBoxHs, f.CheckBoxRs, f.CheckBoxFs,
                                    f.CheckBoxGy, f.CheckBoxOs, f.CheckBoxBs};
        for (int i = 1; i < 7; ++i)
            EXPECT_LT(reihe[i - 1]->y(), reihe[i]->y()) << reihe[i]->objectName().toStdString();
        EXPECT_EQ(f.CheckBoxGy->text(), QStringLiteral("Gymnasialklassen"));
        EXPECT_EQ(f.CheckBoxOs->text(), QStringLiteral("Gymnasiale Oberstufe"));
    });
}

// State 99 is out of range; the window shows Sachsen and OK writes 13.
TEST_F(LauncherBasicData, AnInvalidStateIsShownAsSachsenAndWrittenBackAs13) {
    grundIni(99);
    QString gezeigt;
    basicOeffnen([&](TFormGrunddaten& f) {
        gezeigt = f.ComboBoxBundesland->currentText();
        f.ButtonOk->click();
    });
    EXPECT_EQ(gezeigt, QStringLiteral("Sachsen"));
    EXPECT_TRUE(readFileBytes(basicIni()).contains("\r\nBundesland=13\r\n"));
}

// Without write access OK is disabled, so the click does nothing and close() is needed to end the
// window; the file stays byte-identical.
TEST_F(LauncherBasicData, WithoutWriteAccessOkIsDisabledAndTheFileStays) {
    NetzSchreibbar = false;
    grundIni(5);
    const QByteArray vorher = readFileBytes(basicIni());
    bool aktiv = true;
    basicOeffnen([&](TFormGrunddaten& f) {
        aktiv = f.ButtonOk->isEnabled();
        f.ComboBoxBundesland->setCurrentIndex(0);
        f.ButtonOk->click();
        f.close();
    });
    EXPECT_FALSE(aktiv);
    EXPECT_EQ(readFileBytes(basicIni()), vorher);
}

TEST_F(LauncherBasicData, TheMenuSavesState17AndTheStatusBarNamesIt) {
    grundIni(13);
    LauncherHooks().Installieren();
    TFormStart start;
    start.TitelAktualisieren();
    // The menu action and Label7 both open the same window, and after OK the status panel names
    // the saved state.
    QAction* menue = start.findChild<QAction*>(QStringLiteral("Grunddaten1"));
    ASSERT_NE(menue, nullptr);
    EXPECT_TRUE(menue->isEnabled());
    EXPECT_TRUE(start.Label7->isEnabled());
    // Index 16 is state 17, the schools abroad entry.
    settingsFenster([&] { menue->trigger(); },
                    [](QDialog& d) {
                        auto& f = static_cast<TFormGrunddaten&>(d);
                        f.ComboBoxBundesland->setCurrentIndex(16);
                        f.ButtonOk->click();
                    });
    EXPECT_TRUE(readFileBytes(basicIni()).contains("\r\nBundesland=17\r\n"));
    EXPECT_EQ(start.PanelBundesland->text(), QStringLiteral("Deutsche Schulen im Ausland"));

    // The label opens the same window.
    settingsFenster([&] { QTest::mouseClick(start.Label7, Qt::LeftButton); },
                    [](QDialog& d) {
                        auto& f = static_cast<TFormGrunddaten&>(d);
                        f.ComboBoxBundesland->setCurrentIndex(1);
                        f.ButtonOk->click();
                    });
    // Index 1 is state 2, shown as Bayern.
    EXPECT_EQ(start.PanelBundesland->text(), QStringLiteral("Bayern"));
}

// The users are deleted so the launcher run loads its own; the box text and a single window show
// that the first activation asks for the basic data.
TEST_F(LauncherBasicData, AFreshFolderOpensTheWindowAtTheFirstActivation) {
    // The run loads its own users.
    delete Benutzerverwaltung;
    Benutzerverwaltung = nullptr;
    delete Rollenverwaltung;
    Rollenverwaltung = nullptr;
    LauncherHooks().Installieren();
    ScopedDialogs boxen;
    boxen->answer(mrOk);
    int fenster = 0;
    QString status;
    StartfensterBedienerSetzen([&](TFormStart& f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_TRUE(QTest::qWaitFor([&f] { return f.AktivierungGelaufen(); }));
        QCoreApplication::processEvents();
        status = f.PanelBundesland->text();
    });
    ScriptedWindows::Options o;
    o.waitForActive = false;
    ScriptedWindows skript(o);
    // The one scripted window must open without a state; index 6 stores state 7, shown as Hessen.
    skript.script({[&](QDialog& d) {
        ++fenster;
        auto& f = dynamic_cast<TFormGrunddaten&>(d);
        EXPECT_EQ(f.ComboBoxBundesland->currentIndex(), -1);
        f.ComboBoxBundesland->setCurrentIndex(6);
        f.ButtonOk->click();
    }});

    // The launcher run with the admin login must end with 0.
    EXPECT_EQ(
        ModulverwaltungAusfuehren({QStringLiteral("/user:Admin"), QStringLiteral("/password:") + standardPasswort()}),
        0);

    EXPECT_EQ(fenster, 1);
    EXPECT_EQ(boxen->shownTexts(), QStringList{QStringLiteral("Bitte zuerst Schulgrunddaten eintragen.")});
    // The status text was read once the activation had run, after the window had saved state 7.
    EXPECT_EQ(status, QStringLiteral("Hessen"));
    EXPECT_TRUE(readFileBytes(basicIni()).contains("\r\nBundesland=7\r\n"));
}

} // namespace
