#include "foundation/ui/paste_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

// The line edit's "Einfügen": named so from Qt 6.5 on, before only by the shortcut
// its text shows after a tab.
bool IstEinfuegenAktion(const QAction* aAktion) {
    return aAktion->objectName() == QLatin1String("edit-paste") ||
           aAktion->text().section(QLatin1Char('\t'), 1) ==
               QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
}

} // namespace

void KontextmenueMitEinfuegen(QLineEdit* aZeile, const QPoint& aOrt, bool aAktiv,
                              const std::function<void()>& aEinfuegen) {
    QPointer<QMenu> menue = aZeile->createStandardContextMenu();
    if (!menue)
        return;
    for (QAction* aktion : menue->actions()) {
        if (IstEinfuegenAktion(aktion)) {
            aktion->setEnabled(aAktiv);
            QObject::disconnect(aktion, &QAction::triggered, nullptr, nullptr);
            QObject::connect(aktion, &QAction::triggered, aZeile, [aEinfuegen] { aEinfuegen(); });
        }
    }
    menue->exec(aOrt);
    delete menue;
}
