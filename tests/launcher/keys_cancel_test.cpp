// The launcher's basic data and system report, driven with keys and clicks: a missing
// federal state is named and gets the focus, the computer name keeps its 15 characters.
#include "foundation/files/basic_data.h"
#include "launcher/basic_data_file.h"
#include "launcher/ui/basic_data_window.h"
#include "launcher/ui/system_info_window.h"
#include "tests/launcher/launcher_settings_fixture.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class KeysCancelLauncher : public LauncherSettingsWorld {};

// OK without a federal state, by mouse and by Enter: the box says what is missing and
// the state list has the focus; the state chosen with the keys then saves.
TEST_F(KeysCancelLauncher, BasicDataWithoutAStateSaysSoAndLeadsThere) {
    const QString meldung = QStringLiteral("Bitte wählen Sie das Bundesland der Schule aus.");
    struct Fall {
        const char* name;
        std::function<void(TFormGrunddaten&)> ok;
    };
    const Fall faelle[] = {
        {"mouse", [](TFormGrunddaten& f) { QTest::mouseClick(f.ButtonOk, Qt::LeftButton); }},
        {"Enter on the focused check box",
         [](TFormGrunddaten& f) {
             f.CheckBoxGy->setFocus();
             QTest::keyClick(f.CheckBoxGy, Qt::Key_Return);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(daten(QStringLiteral("Grund.ini")));
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        bool offen = false;
        QWidget* fokus = nullptr;
        settingsFenster(GrunddatenBearbeiten, [&](QDialog& d) {
            auto& f = static_cast<TFormGrunddaten&>(d);
            ASSERT_EQ(f.ComboBoxBundesland->currentIndex(), -1);
            fall.ok(f);
            offen = f.isVisible();
            fokus = f.focusWidget();
            // The state chosen with the keys, then OK with Enter.
            QTest::keyClick(f.ComboBoxBundesland, Qt::Key_Down);
            QTest::keyClick(f.ComboBoxBundesland, Qt::Key_Return);
        });
        EXPECT_TRUE(offen);
        EXPECT_EQ(boxen->shownTexts(), QStringList{meldung});
        EXPECT_EQ(boxen->shown().value(0).kind, MessageKind::Warning);
        EXPECT_NE(fokus, nullptr);
        EXPECT_EQ(fokus ? fokus->objectName() : QString(), QStringLiteral("ComboBoxBundesland"));
        EXPECT_EQ(GrunddatenAusDatei(daten(QStringLiteral("Grund.ini"))).Bundesland, 1);
    }
}

// Line 12 of the report in its window: the computer name at most 15 characters long.
TEST_F(KeysCancelLauncher, TheSystemReportCutsTheComputerNameTo15Characters) {
    const struct Fall {
        const char* host;
        const char* zeile;
    } faelle[] = {
        {"schulverwaltung-rechner-07", "Computername: schulverwaltung"},
        {"sekretariat", "Computername: sekretariat"},
        {"", "Computername: "},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.host);
        folder->environment.host = QString::fromLatin1(fall.host);
        QString zeile;
        settingsFenster(SysteminfoZeigen, [&](QDialog& d) {
            auto& f = static_cast<TFormSysInfo&>(d);
            zeile = f.MemoSysInfo->toPlainText().split(QLatin1Char('\n')).value(11);
            QTest::mouseClick(f.ButtonBeenden, Qt::LeftButton);
        });
        EXPECT_EQ(zeile, QString::fromLatin1(fall.zeile));
    }
}

} // namespace
