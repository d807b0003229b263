/*
 * A dialog that reorders a string list by moving the current entry up or down one place. Fuellen
 * copies strings and their objects into list items. Tauschen moves an item inside the list widget,
 * and ListeHolen writes the items back into a TStringList in their new order. The list widget is
 * the only state between these calls, so ListeHolen must come after Fuellen and after the user's
 * moves.
 */
#include "foundation/ui/list_order_dialog.h"

#include "foundation/ui/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormSort1::TFormSort1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSort1"));
    setWindowTitle(QStringLiteral("Liste sortieren"));

    LabelText = new QLabel(this);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setWordWrap(true);
    // The label stays hidden unless the caller shows it.
    LabelText->hide();
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

    ButtonHoch = new QToolButton(this);
    ButtonHoch->setObjectName(QStringLiteral("ButtonHoch"));
    ButtonHoch->setArrowType(Qt::UpArrow);
    ButtonHoch->setToolTip(QStringLiteral("aktuelles Fach übernehmen"));
    ButtonRunter = new QToolButton(this);
    ButtonRunter->setObjectName(QStringLiteral("ButtonRunter"));
    ButtonRunter->setArrowType(Qt::DownArrow);
    ButtonRunter->setToolTip(QStringLiteral("alle markierten Fächer übernehmen"));

    auto* pfeile = new QVBoxLayout;
    pfeile->addStretch();
    pfeile->addWidget(ButtonHoch);
    pfeile->addWidget(ButtonRunter);
    pfeile->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(ListBox1, 1);
    oben->addLayout(pfeile);
    QHBoxLayout* unten = OkAbbrechenZeile(
        this, ButtonOk, ButtonAbbrechen,
        {.OkText = QStringLiteral("&OK"), .AbbrechenText = QStringLiteral("&Abbrechen"), .OkAnnehmen = true});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelText);
    layout->addLayout(oben, 1);
    layout->addLayout(unten);
    resize(300, 360);

    // Up moves the current entry one place towards the top, down one place towards the end.
    connect(ButtonHoch, &QToolButton::clicked, this, [this] { Tauschen(-1); });
    connect(ButtonRunter, &QToolButton::clicked, this, [this] { Tauschen(1); });
}

void TFormSort1::Fuellen(const TStringList& aListe) {
    ListBox1->clear();
    for (int i = 0; i < aListe.Count(); ++i) {
        auto* item = new QListWidgetItem(aListe.Strings(i), ListBox1);
        // Each object rides in its item's data, so it moves with the entry.
        item->setData(Qt::UserRole, aListe.Objects(i));
    }
    // The first entry is current, so the arrow buttons work without a click first.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void TFormSort1::ListeHolen(TStringList& aListe) const {
    const bool sortiert = aListe.Sorted();
    // Sorting is turned off while filling, so AddObject appends in the dialog's order instead of
    // sorting as it goes; the flag is set back afterwards.
    aListe.SetSorted(false);
    aListe.Clear();
    for (int i = 0; i < ListBox1->count(); ++i)
        aListe.AddObject(ListBox1->item(i)->text(), ListBox1->item(i)->data(Qt::UserRole));
    aListe.SetSorted(sortiert);
}

void TFormSort1::Tauschen(int aRichtung) {
    const int von = ListBox1->currentRow();
    const int nach = von + aRichtung;
    // No current row (-1) or a move past either end does nothing: for example, row 0 up gives -1.
    if (von < 0 || nach < 0 || nach >= ListBox1->count())
        return;
    // takeItem and insertItem move the item object itself, text and data together.
    QListWidgetItem* item = ListBox1->takeItem(von);
    ListBox1->insertItem(nach, item);
    ListBox1->setCurrentRow(nach);
}
