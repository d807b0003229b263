#include "foundation/ui/widget_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// The window system's message box, as a user sees it.
class MessageBoxLines : public ::testing::Test {
protected:
    void SetUp() override {
        m_vorher = &DialogFacility::instance();
        DialogFacility::install(&m_echt);
    }
    void TearDown() override { DialogFacility::install(m_vorher); }
    // The text the box shows and the height its text needs.
    std::pair<QString, int> Zeigen(const QString& aText) {
        std::pair<QString, int> ergebnis;
        fenster.each([&](QDialog& d) {
            auto* box = dynamic_cast<QMessageBox*>(&d);
            ASSERT_NE(box, nullptr);
            ergebnis.first = box->text();
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->text() == box->text())
                    ergebnis.second = l->height();
            d.reject();
        });
        DialogFacility::instance().message(MessageKind::Information, aText, mbOK);
        return ergebnis;
    }
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    DialogFacility* m_vorher = nullptr;
    WidgetDialogs m_echt;
};

// Messages end their lines with LF CR, the summary of the student automatic among them;
// the box shows each pair as one break, not as an empty line after every line.
TEST_F(MessageBoxLines, ALineFeedCarriageReturnPairIsOneBreak) {
    const auto lf = Zeigen(QStringLiteral("Zuteilung beendet.\n\nGesamtzeit: 00:00:01\n3 Schüler zugeteilt."));
    const auto lfcr = Zeigen(QStringLiteral("Zuteilung beendet.\n\r\n\rGesamtzeit: 00:00:01\n\r3 Schüler zugeteilt."));
    const auto crlf = Zeigen(QStringLiteral("Zuteilung beendet.\r\n\r\nGesamtzeit: 00:00:01\r\n3 Schüler zugeteilt."));
    ASSERT_GT(lf.second, 0);
    EXPECT_EQ(lfcr.first, lf.first);
    EXPECT_EQ(lfcr.second, lf.second);
    EXPECT_EQ(crlf.second, lf.second);
}

} // namespace
