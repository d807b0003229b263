/*
 * Creates Qt controls that carry an object name for tests and the position ini: each factory
 * builds the control under the given parent, names it, sets one or two traits and hands it back.
 */
#include "foundation/ui/named_widgets.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

QPushButton* BenannterKnopf(const QString& aText, const QString& aName, QWidget* aEltern, bool aAutoDefault) {
    auto* knopf = new QPushButton(aText, aEltern);
    knopf->setObjectName(aName);
    knopf->setAutoDefault(aAutoDefault);
    return knopf;
}

QToolButton* TextWerkzeugknopf(QWidget* aEltern, const QString& aName, const QString& aHinweis, const QString& aText) {
    // Benannt names the button and returns the same pointer, so building and naming fit in one
    // expression.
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
    // With ExtendedSelection, shift marks a range and control toggles single entries.
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return liste;
}
