// The windows that are not base windows (message and input boxes, the password
// prompts, the sign-in, the wait box) at the display scale "Sehr groß" on a screen of
// 144 ppi: they grow with the scale as base windows do, and the window manager's
// title, drawn at the screen's ppi, fits.
#include "foundation/core/dialogs.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/login_dialog.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/question_boxes.h"
#include "foundation/ui/widget_dialogs.h"
#include "foundation/view/display_settings.h"
#include "tests/support/scripted_windows.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// What a user sees of a window: its size, the text size of its first label and its
// title.
struct Anblick {
    QSize groesse;
    int textPixel = 0;
    QString titel;
};

Anblick Ansehen(QDialog& d) {
    Anblick a{d.size(), 0, d.windowTitle()};
    for (QLabel* l : d.findChildren<QLabel*>()) {
        if (l->isVisible() && !l->text().isEmpty()) {
            a.textPixel = QFontInfo(l->font()).pixelSize();
            break;
        }
    }
    return a;
}

// The width the window manager needs for a title at 144 ppi: the title in the bold
// font of 9 points (18 pixels at 144 ppi) and three title-bar buttons of 30 pixels.
int TitelBedarfBei144(const QString& aTitel) {
    QFont f = QApplication::font();
    f.setBold(true);
    f.setPixelSize(int(std::lround(9.0 * 144 / 72)));
    return QFontMetrics(f).horizontalAdvance(aTitel) + 3 * 30;
}

class DisplayScaleWindows : public ::testing::Test {
protected:
    void SetUp() override {
        m_vorher = &DialogFacility::instance();
        DialogFacility::install(&m_echt);
        TFormBasisKern::BildschirmFuerTestsSetzen(QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000));
    }
    void TearDown() override {
        Anzeige(96);
        TFormBasisKern::BildschirmFuerTestsSetzen({}, {});
        DialogFacility::install(m_vorher);
    }
    // The display scale and the screen's ppi together, as "Sehr groß" on a 144 ppi screen.
    static void Anzeige(int aPpi) {
        AnzeigeDpiSetzen(aPpi);
        BildschirmPpiSetzen(aPpi == 96 ? 0 : aPpi);
    }
    // Opens the window through its real entry and looks at it as shown.
    Anblick Oeffnen(const std::function<void()>& aOeffnen) {
        Anblick a;
        fenster.each([&](QDialog& d) {
            a = Ansehen(d);
            d.reject();
        });
        aOeffnen();
        EXPECT_EQ(fenster.shown(), 1);
        return a;
    }

    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    DialogFacility* m_vorher = nullptr;
    WidgetDialogs m_echt;
};

TEST_F(DisplayScaleWindows, EveryBoxAndPromptGrowsWithTheScaleAndKeepsItsTitleWhole) {
    const struct Fall {
        const char* name;
        std::function<void()> oeffnen;
    } faelle[] = {
        {"tile prompt",
         [] {
             QString passwort;
             PasswortDialogZeigen(QStringLiteral("Wiederherstellen verschlüsselt"),
                                  QStringLiteral("Passwort Stundenplanprojekt:"), passwort, false, 0, 0);
         }},
        {"year-group prompt",
         [] {
             QString passwort;
             DialogFacility::instance().password(QStringLiteral("Wiederherstellen verschlüsselt"),
                                                 QStringLiteral("Passwort Jahrgangsdatei:"), passwort);
         }},
        {"message box",
         [] {
             DialogFacility::instance().message(MessageKind::Warning,
                                                QStringLiteral("Der Jahrgang ist nur zum Lesen geöffnet."), mbOK);
         }},
        {"question",
         [] {
             DialogFacility::instance().message(MessageKind::Confirmation, QStringLiteral("Daten speichern?"),
                                                mbYes | mbNo | mbCancel);
         }},
        {"Passworteingabe (change)",
         [] {
             QString passwort;
             PasswortAendernAbfragen(QString(), passwort, false, 8, 20, 1);
         }},
        {"Passworteingabe (sign-in)",
         [] {
             TFormPasswort anmeldung;
             anmeldung.NamenFuellen({QStringLiteral("Admin")}, QStringLiteral("Admin"));
             FensterAusfuehren(anmeldung);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Anzeige(96);
        const Anblick normal = Oeffnen(fall.oeffnen);
        Anzeige(144);
        const Anblick gross = Oeffnen(fall.oeffnen);
        ASSERT_GT(normal.textPixel, 0);
        EXPECT_NEAR(double(gross.textPixel) / normal.textPixel, 1.5, 0.1);
        // The style's own frames and bevels keep their pixels; all else grows by half.
        EXPECT_GE(gross.groesse.width(), normal.groesse.width() * 1.15);
        EXPECT_GE(gross.groesse.height(), normal.groesse.height() * 1.15);
        EXPECT_GE(gross.groesse.width(), TitelBedarfBei144(gross.titel)) << gross.groesse.width();
        EXPECT_LE(gross.groesse.width(), 1600);
    }
}

// Opened again, a box that is kept is not scaled a second time.
TEST_F(DisplayScaleWindows, AWindowRunTwiceIsScaledOnce) {
    Anzeige(96);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Fertig."));
    Anblick normal;
    fenster.each([&](QDialog& d) {
        normal = Ansehen(d);
        d.reject();
    });
    FensterAusfuehren(box);
    Anzeige(144);
    Anblick erst, dann;
    fenster.each([&](QDialog& d) {
        erst = Ansehen(d);
        d.reject();
    });
    FensterAusfuehren(box);
    fenster.each([&](QDialog& d) {
        dann = Ansehen(d);
        d.reject();
    });
    FensterAusfuehren(box);
    EXPECT_NEAR(double(erst.textPixel) / normal.textPixel, 1.5, 0.1);
    EXPECT_EQ(dann.textPixel, erst.textPixel);
}

// The wait box shown while a year group opens: its text grows with the box.
TEST_F(DisplayScaleWindows, TheWaitBoxTextGrowsWithTheBox) {
    auto ansehen = [](int aPpi) {
        Anzeige(aPpi);
        TInfoBox* box = nullptr;
        WarteboxZeigen(box, QStringLiteral("Bitte warten..."));
        const std::pair<QSize, int> a{box->size(), QFontInfo(box->LabelInfo->font()).pixelSize()};
        WarteboxSchliessen(box);
        return a;
    };
    const auto normal = ansehen(96);
    const auto gross = ansehen(144);
    EXPECT_EQ(normal.first, QSize(360, 100));
    EXPECT_EQ(gross.first, QSize(540, 150));
    EXPECT_NEAR(double(gross.second) / normal.second, 1.5, 0.1);
}

} // namespace
