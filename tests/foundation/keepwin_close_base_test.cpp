// The base window's one close: a close check that fails (a refusal thrown by a save it
// runs, any other exception) keeps the dialog and the main window open, the message
// shown as the application shows one; the next close asks again and may close.
#include "foundation/core/error.h"
#include "foundation/ui/form_basis.h"
#include "tests/support/scripted_dialogs.h"

#include <QDialog>
#include <QMainWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <new>

namespace {

template <class Base> class TFehlschliessen : public TFormBasis<Base> {
public:
    std::function<bool()> pruefung;
    int gefragt = 0;

protected:
    bool SchliessenErlaubt() override {
        ++gefragt;
        return pruefung();
    }
};

struct SchliessFall {
    const char* name;
    std::function<bool()> pruefung;
    QString meldung;
};

const SchliessFall SchliessFaelle[] = {
    {"a refusal", []() -> bool { throw Fehler(QStringLiteral("Im Feld \"Nachname\" ist dieser Wert nicht möglich.")); },
     QStringLiteral("Im Feld \"Nachname\" ist dieser Wert nicht möglich.")},
    {"memory that fails", []() -> bool { throw std::bad_alloc(); }, QString::fromLatin1(std::bad_alloc().what())},
};

// aSchliessen closes the window as the user does; it fails once, then closes.
template <class Base> void SchliessenPruefen(const std::function<void(QWidget&)>& aSchliessen) {
    for (const SchliessFall& fall : SchliessFaelle) {
        SCOPED_TRACE(fall.name);
        ScopedDialogs dialogs;
        TFehlschliessen<Base> w;
        w.pruefung = fall.pruefung;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        dialogs->answer(mrOk);
        aSchliessen(w);
        EXPECT_TRUE(w.isVisible()) << "the window stays open";
        ASSERT_EQ(dialogs->shown().size(), 1);
        EXPECT_EQ(dialogs->shown()[0].text, fall.meldung);
        EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Error);
        w.pruefung = [] { return true; };
        aSchliessen(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.gefragt, 2) << "asked again";
        EXPECT_EQ(dialogs->shown().size(), 1);
    }
}

TEST(KeepWinCloseBase, AFailingCloseCheckKeepsADialogOpenByTheCloseBoxAndEscape) {
    SchliessenPruefen<QDialog>([](QWidget& w) { w.close(); });
    SchliessenPruefen<QDialog>([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
}

TEST(KeepWinCloseBase, AFailingCloseCheckKeepsAMainWindowOpen) {
    SchliessenPruefen<QMainWindow>([](QWidget& w) { w.close(); });
}

} // namespace
