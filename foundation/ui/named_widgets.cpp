#include "foundation/ui/named_widgets.h"

#include <QListWidget>
#include <QPushButton>

QPushButton* BenannterKnopf(const QString& aText, const QString& aName, QWidget* aEltern, bool aAutoDefault)
{
    auto* knopf = new QPushButton(aText, aEltern);
    knopf->setObjectName(aName);
    knopf->setAutoDefault(aAutoDefault);
    return knopf;
}

QListWidget* MehrfachListe(const QString& aName, QWidget* aEltern)
{
    auto* liste = new QListWidget(aEltern);
    liste->setObjectName(aName);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return liste;
}
