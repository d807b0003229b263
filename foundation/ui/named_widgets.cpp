#include "foundation/ui/named_widgets.h"

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

// A push button that takes Enter for itself while it has the focus, whether or not it
// is the window's default: a user who tabbed to "Abbrechen" means "Abbrechen".
class TFokusKnopf final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    // While it has the focus it also looks like the button Enter presses, and hands
    // that look back to the dialog's default when the focus moves on.
    void focusInEvent(QFocusEvent* event) override {
        QPushButton::focusInEvent(event);
        auto* dialog = qobject_cast<QDialog*>(window());
        if (event->reason() == Qt::PopupFocusReason || isDefault() || dialog == nullptr)
            return;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b != this && b->isDefault() && b->window() == dialog) {
                m_vorgabe = b;
                setDefault(true);
                return;
            }
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (event->reason() != Qt::PopupFocusReason && m_vorgabe != nullptr) {
            const QPointer<QPushButton> vorgabe = m_vorgabe;
            m_vorgabe = nullptr;
            setDefault(false);
            vorgabe->setDefault(true);
        }
        QPushButton::focusOutEvent(event);
    }

private:
    QPointer<QPushButton> m_vorgabe; // the dialog's default while this one stands in
};

} // namespace

QPushButton* BenannterKnopf(const QString& aText, const QString& aName, QWidget* aEltern, bool aAutoDefault) {
    auto* knopf = new TFokusKnopf(aText, aEltern);
    knopf->setObjectName(aName);
    knopf->setAutoDefault(aAutoDefault);
    return knopf;
}

QToolButton* TextWerkzeugknopf(QWidget* aEltern, const QString& aName, const QString& aHinweis, const QString& aText) {
    auto* knopf = Benannt(new QToolButton(aEltern), aName);
    knopf->setToolTip(aHinweis);
    knopf->setText(aText);
    knopf->setAutoRaise(true);
    return knopf;
}

QToolButton* Auswahlknopf(QWidget* aEltern, const QString& aName) {
    auto* knopf = Benannt(new QToolButton(aEltern), aName);
    knopf->setText(QStringLiteral("..."));
    return knopf;
}

QAction* MenueEintrag(QMenu* aMenue, const QString& aName, const QString& aText) {
    return Benannt(aMenue->addAction(aText), aName);
}

QListWidget* MehrfachListe(const QString& aName, QWidget* aEltern) {
    auto* liste = new QListWidget(aEltern);
    liste->setObjectName(aName);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return liste;
}
