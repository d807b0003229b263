// A long export shows its progress with "Abbrechen" focused: Enter (either key) or
// Escape there cancels the export as a click does, and no file of it is left.
#include "tests/printlists/report_samples.h"
#include "tests/printlists/report_ui_fixture.h"
#include "tests/support/button_keys.h"

#include "foundation/ui/question_boxes.h"
#include "printlists/report/ui/page_progress.h"
#include "printlists/report/ui/preview_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

using namespace report;

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    const char* name;
};

// Watches the screen while the export runs and, once the box shows the second page,
// presses the key on whatever has the focus, as the user would.
class TasteImFortschritt {
public:
    explicit TasteImFortschritt(const Taste& aTaste) : m_taste(aTaste) {
        m_uhr.setInterval(0);
        QObject::connect(&m_uhr, &QTimer::timeout, [this] { schauen(); });
        m_uhr.start();
    }
    bool gedrueckt = false;
    QString fokus; // the object name of the control the key went to

private:
    void schauen() {
        if (gedrueckt)
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<TFormInfoBox*>(w);
            if (!box || !box->isVisible() || !box->LabelInfo->text().contains(QStringLiteral("Seite 2 von")))
                continue;
            QApplication::setActiveWindow(box);
            QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            fokus = ziel->objectName();
            gedrueckt = true;
            QTest::keyClick(ziel, m_taste.taste, m_taste.zusatz);
            return;
        }
    }
    Taste m_taste;
    QTimer m_uhr;
};

using KeysExportProgress = LangerExportTest;

TEST_F(KeysExportProgress, EnterOrEscapeOnTheFocusedCancelStopsTheExportAndKeepsTheEarlierFile) {
    std::vector<Taste> tasten;
    for (const EnterTaste& t : EnterTasten())
        tasten.push_back({t.taste, t.zusatz, t.name});
    tasten.push_back({Qt::Key_Escape, Qt::NoModifier, "Escape"});
    auto r = samples::dreispaltig();
    samples::zeilenZeigen(*r, 144 * 4 + 10); // five pages
    // An earlier export of that name stays as it was.
    const QByteArray frueher("Seite eines früheren Exports");
    QFile alt(ziel + "/liste.png");
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write(frueher);
    alt.close();
    for (size_t i = 0; i < tasten.size(); ++i) {
        const Taste& t = tasten[i];
        SCOPED_TRACE(t.name);
        boxen->answerText(ziel + "/liste.png");
        QString status;
        TasteImFortschritt taste(t);
        Bedienen({[&](QDialog& d) {
            // The preview's buttons are tool buttons: the export starts with Enter too.
            EXPECT_TRUE(
                EnterAufKnopf(d, QStringLiteral("ButtonExportieren"), EnterTasten().at(i % EnterTasten().size())));
            status = d.findChild<QStatusBar*>("Statuszeile")->currentMessage();
            Klicken(d, "ButtonSchliessen");
        }});
        BerichtZeigen(*r);
        EXPECT_TRUE(taste.gedrueckt);
        EXPECT_EQ(taste.fokus.toStdString(), "ButtonAbbrechen");
        EXPECT_EQ(status.toStdString(), "Export abgebrochen");
        EXPECT_EQ(QDir(ziel).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("liste.png")});
        ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
        EXPECT_EQ(alt.readAll(), frueher);
        alt.close();
    }
}

// Every tool button of the preview takes Enter for itself, with either Enter key.
TEST_F(KeysExportProgress, ToolButtonsOfThePreview) {
    auto r = samples::dreispaltig();
    WerkzeugknopfBefund befund;
    Bedienen({[&](QDialog& d) {
        befund = EnterAufWerkzeugknoepfen(d);
        if (d.isVisible())
            d.reject();
    }});
    BerichtZeigen(*r);
    WerkzeugknoepfePruefen(befund, {QStringLiteral("ButtonExportieren"), QStringLiteral("ButtonDrucken"),
                                    QStringLiteral("ButtonSchliessen")});
}

} // namespace
