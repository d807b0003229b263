// The course automatic's "Durchläufe max." and "Fehlschüler max." keep what is typed
// into them or refuse it by name when a run starts or OK is pressed; the arrows step
// as before.
#include "blocking/course_automatic_store.h"
#include "blocking/ui/course_automatic_window.h"
#include "foundation/ui/typed_fields.h"
#include "tests/blocking/course_automatic_window_fixture.h"

#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TAutomatikFeldFall {
    const char* feld;   // "Durchlaeufe" or "Fehlschueler"
    const char* text;   // typed over the whole field
    const char* ini;    // the value the settings keep after the window was cancelled
    const char* fehler; // the message when refused, else null
};

class Typed3CourseAutomaticFields : public CourseAutomaticWindow {};

TEST_F(Typed3CourseAutomaticFields, ATypedValueIsKeptExactlyOrRefusedByName) {
    const TAutomatikFeldFall faelle[] = {
        {"Fehlschueler", "20", "20", nullptr},
        // Typed key by key: the "2" before the "5" was a number the field keeps.
        {"Fehlschueler", "25", "2", "Im Feld \"Fehlschüler max.\" sind nur Zahlen von 0 bis 20 möglich."},
        {"Fehlschueler", "", "0", "Im Feld \"Fehlschüler max.\" sind nur Zahlen von 0 bis 20 möglich."},
        {"Durchlaeufe", "12345", "12345", nullptr},
        {"Durchlaeufe", "", "1000000", "Im Feld \"Durchläufe max.\" sind nur Zahlen von 0 bis 2147483646 möglich."},
    };
    for (const TAutomatikFeldFall& fall : faelle) {
        const bool fehlschueler = QLatin1String(fall.feld) == QLatin1String("Fehlschueler");
        SCOPED_TRACE(std::string(fall.feld) + " \"" + fall.text + "\"");
        ini.Clear();
        const int schon = int(dialogs->messageTexts().size());
        oeffnen([&](TFormKursoptimierung& form) {
            QSpinBox* spin = fehlschueler ? static_cast<QSpinBox*>(form.SpinFehlschueler)
                                          : static_cast<QSpinBox*>(form.SpinDurchlaeufe);
            const int vorher = fehlschueler ? form.Automatik->Einstellungen.FehlschuelerMax
                                            : form.Automatik->Einstellungen.Durchlaeufe;
            spin->setFocus();
            spin->selectAll();
            QTest::keyClick(spin, Qt::Key_Backspace);
            QTest::keyClicks(spin, QString::fromUtf8(fall.text));
            if (fall.fehler) {
                // Start and OK both name the field; the window stays, the field focused.
                for (QPushButton* knopf : {form.ButtonStart1, form.ButtonOK}) {
                    dialogs->answer(mrOk);
                    QTest::mouseClick(knopf, Qt::LeftButton);
                    ASSERT_GT(dialogs->messageTexts().size(), schon);
                    EXPECT_EQ(dialogs->messageTexts().last(), QString::fromUtf8(fall.fehler));
                    EXPECT_TRUE(form.isVisible());
                    EXPECT_TRUE(spin->hasFocus());
                    EXPECT_EQ(spin->text(), QString::fromUtf8(fall.text));
                    EXPECT_EQ(form.LabelDurchlauf1->text(), QStringLiteral("0"));
                }
                EXPECT_EQ(dialogs->messageTexts().size(), schon + 2);
                // The refused text never reaches the settings.
                EXPECT_EQ(fehlschueler ? form.Automatik->Einstellungen.FehlschuelerMax
                                       : form.Automatik->Einstellungen.Durchlaeufe,
                          *fall.text ? QByteArray(fall.ini).toInt() : vorher);
            } else {
                EXPECT_EQ(dialogs->messageTexts().size(), schon) << dialogs->messageTexts().join('|').toStdString();
            }
            QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
        });
        EXPECT_EQ(ini.ReadString(KursautomatikSectionG,
                                 fehlschueler ? QStringLiteral("Fehlschüler") : QStringLiteral("Durchläufe"),
                                 QStringLiteral("?")),
                  QString::fromUtf8(fall.ini));
    }
}

TEST_F(Typed3CourseAutomaticFields, TheArrowsStepThePassLimitByAThousand) {
    oeffnen([&](TFormKursoptimierung& form) {
        form.SpinDurchlaeufe->setFocus();
        QTest::keyClick(form.SpinDurchlaeufe, Qt::Key_Up);
        EXPECT_EQ(form.Automatik->Einstellungen.Durchlaeufe, 1001000);
        QTest::keyClick(form.SpinDurchlaeufe, Qt::Key_Down);
        QTest::keyClick(form.SpinDurchlaeufe, Qt::Key_Down);
        EXPECT_EQ(form.Automatik->Einstellungen.Durchlaeufe, 999000);
        form.SpinFehlschueler->setFocus();
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(form.SpinFehlschueler, Qt::Key_Up);
        EXPECT_EQ(form.Automatik->Einstellungen.FehlschuelerMax, 20);
        QTest::mouseClick(form.ButtonAbbrechen, Qt::LeftButton);
    });
    EXPECT_EQ(ini.ReadString(KursautomatikSectionG, QStringLiteral("Durchläufe"), {}), QStringLiteral("999000"));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

} // namespace
