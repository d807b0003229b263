/*
 * Sends the line edit's pastes from its context menu and from the middle button through a caller's
 * callback instead of the line edit's own paste. The menu function builds the standard context
 * menu, rewires its paste entry and runs it modally. The filter, owned by the line edit, swallows
 * middle-button presses, double clicks and releases and pastes the selection text only on release.
 */
#include "foundation/ui/paste_menu.h"

#include "foundation/core/clipboard.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {

// The line edit's "Einfügen": named so from Qt 6.5 on, before only by the shortcut
// its text shows after a tab.
bool IstEinfuegenAktion(const QAction* aAktion) {
    // The text after the tab must equal the platform's paste shortcut in native form for the entry
    // to count.
    return aAktion->objectName() == QLatin1String("edit-paste") ||
           aAktion->text().section(QLatin1Char('\t'), 1) ==
               QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
}

// The line edit's middle button: its press would move the cursor, its release put
// the selection in where the cursor stands.
class MittelklickFilter : public QObject {
public:
    MittelklickFilter(QLineEdit* aZeile, const std::function<void(const QString&)>& aEinfuegen)
        : QObject(aZeile), m_zeile(aZeile), m_einfuegen(aEinfuegen) {}

protected:
    bool eventFilter(QObject* aZiel, QEvent* aEreignis) override {
        const QEvent::Type art = aEreignis->type();
        // Events for other objects or of other types pass on to the line edit untouched.
        if (aZiel != m_zeile || (art != QEvent::MouseButtonPress && art != QEvent::MouseButtonRelease &&
                                 art != QEvent::MouseButtonDblClick))
            return false;
        const auto* maus = static_cast<QMouseEvent*>(aEreignis);
        if (maus->button() != Qt::MiddleButton)
            return false;
        if (art == QEvent::MouseButtonRelease && !m_zeile->isReadOnly()) {
            // The selection is the window system's, not the clipboard's; empty selection text
            // pastes nothing.
            const QString text = Clipboard::instance().selectionText();
            if (!text.isEmpty())
                m_einfuegen(text);
        }
        // Swallowing the press and double click as well keeps the line edit from moving its cursor
        // or pasting by itself.
        return true;
    }

private:
    QLineEdit* m_zeile;
    std::function<void(const QString&)> m_einfuegen;
};

} // namespace

void KontextmenueMitEinfuegen(QLineEdit* aZeile, const QPoint& aOrt, bool aAktiv,
                              const std::function<void()>& aEinfuegen) {
    QPointer<QMenu> menue = aZeile->createStandardContextMenu();
    if (!menue)
        return;
    for (QAction* aktion : menue->actions()) {
        if (IstEinfuegenAktion(aktion)) {
            aktion->setEnabled(aAktiv);
            // All receivers of triggered are dropped, so the line edit's own paste no longer runs
            // from this entry.
            QObject::disconnect(aktion, &QAction::triggered, nullptr, nullptr);
            QObject::connect(aktion, &QAction::triggered, aZeile, [aEinfuegen] { aEinfuegen(); });
        }
    }
    menue->exec(aOrt);
    // The QPointer is null if the menu was destroyed during exec; deleting null does nothing.
    delete menue;
}

void MittelklickEinfuegen(QLineEdit* aZeile, const std::function<void(const QString&)>& aEinfuegen) {
    // The filter is parented to the line edit and lives as long as it.
    aZeile->installEventFilter(new MittelklickFilter(aZeile, aEinfuegen));
}
