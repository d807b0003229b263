#include "foundation/ui/window_keys.h"

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

bool IstEnter(const QKeyEvent* aTaste) {
    return (aTaste->key() == Qt::Key_Return || aTaste->key() == Qt::Key_Enter) &&
           (aTaste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A user who tabbed to "Abbrechen" or to a "…" beside an edit means that button, not
// the dialog's default.
bool EnterAufKnopf(QObject* aEmpfaenger, QKeyEvent* aTaste) {
    if (!IstEnter(aTaste))
        return false;
    auto* knopf = qobject_cast<QAbstractButton*>(aEmpfaenger);
    if (!qobject_cast<QPushButton*>(knopf) && !qobject_cast<QToolButton*>(knopf))
        return false;
    aTaste->accept();
    if (knopf->isEnabled() && knopf->isVisible())
        knopf->click();
    return true;
}

// The focused push button that stands in as the dialog's default, and the default it
// hands the look back to when the focus moves on. Buttons that Qt makes the default
// on focus themselves (auto-default) are left to it.
QPointer<QPushButton> g_stellvertreter;
QPointer<QPushButton> g_vorgabe;

void VorgabeAnzeigen(QObject* aEmpfaenger, const QFocusEvent* aFokus) {
    auto* knopf = qobject_cast<QPushButton*>(aEmpfaenger);
    if (knopf == nullptr || knopf->autoDefault() || aFokus->reason() == Qt::PopupFocusReason)
        return;
    if (aFokus->gotFocus()) {
        auto* dialog = qobject_cast<QDialog*>(knopf->window());
        if (knopf->isDefault() || dialog == nullptr)
            return;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b != knopf && b->isDefault() && b->window() == dialog) {
                g_stellvertreter = knopf;
                g_vorgabe = b;
                knopf->setDefault(true);
                return;
            }
        }
    } else if (knopf == g_stellvertreter) {
        const QPointer<QPushButton> vorgabe = g_vorgabe;
        g_stellvertreter = nullptr;
        g_vorgabe = nullptr;
        knopf->setDefault(false);
        if (vorgabe)
            vorgabe->setDefault(true);
    }
}

void MemoEinrichten(QObject* aEmpfaenger) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(aEmpfaenger))
        memo->setTabChangesFocus(true);
    else if (auto* text = qobject_cast<QTextEdit*>(aEmpfaenger))
        text->setTabChangesFocus(true);
}

} // namespace

bool FensterTasteVorab(QObject* aEmpfaenger, QEvent* aEreignis) {
    switch (aEreignis->type()) {
    case QEvent::KeyPress:
        return EnterAufKnopf(aEmpfaenger, static_cast<QKeyEvent*>(aEreignis));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        VorgabeAnzeigen(aEmpfaenger, static_cast<QFocusEvent*>(aEreignis));
        return false;
    case QEvent::Polish:
        MemoEinrichten(aEmpfaenger);
        return false;
    default:
        return false;
    }
}
