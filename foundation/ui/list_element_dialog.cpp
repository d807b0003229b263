/*
 * Shows a list of strings, optionally in several equal columns, and returns the entry that is
 * pressed. Fuellen stores the column count and fills the list; SpaltenAnpassen derives the grid
 * cell size from it. The event filter on the list's viewport calls SpaltenAnpassen again on each
 * resize, so the columns follow the dialog's width.
 */
#include "foundation/ui/list_element_dialog.h"

#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

TFormAuswahlListeElement::TFormAuswahlListeElement(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAuswahlListeElement"));
    setWindowTitle(QStringLiteral("Element auswählen"));

    ListBoxElemente = new QListWidget(this);
    ListBoxElemente->setObjectName(QStringLiteral("ListBoxElemente"));
    ListBoxElemente->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxElemente->setFlow(QListView::TopToBottom);
    ListBoxElemente->setResizeMode(QListView::Adjust);
    ListBoxElemente->setUniformItemSizes(true);
    // Viewport resizes reach eventFilter, which recomputes the column width.
    ListBoxElemente->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBoxElemente);
    resize(460, 320);

    // A press chooses an entry at once, and the chosen text is kept for Gewaehlt after the dialog
    // closes.
    connect(ListBoxElemente, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        m_gewaehlt = item->text();
        m_hatGewaehlt = true;
        accept();
    });
}

void TFormAuswahlListeElement::Fuellen(int aSpalten, const TStringList& aListe, const QString& aElement) {
    // Zero or negative counts become one column.
    m_spalten = std::max(1, aSpalten);
    // With top-to-bottom flow, wrapping turns the single column into several columns.
    ListBoxElemente->setWrapping(m_spalten > 1);
    ListBoxElemente->clear();
    ListBoxElemente->addItems(aListe.Texte());
    // The search runs from the end, so with duplicates the last match is selected.
    for (int i = aListe.Count() - 1; i >= 0; --i) {
        if (aListe.Strings(i) == aElement) {
            ListBoxElemente->setCurrentRow(i);
            break;
        }
    }
    SpaltenAnpassen();
}

bool TFormAuswahlListeElement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBoxElemente->viewport() && event->type() == QEvent::Resize)
        SpaltenAnpassen();
    return QDialog::eventFilter(watched, event);
}

void TFormAuswahlListeElement::SpaltenAnpassen() {
    if (m_spalten <= 1) {
        // An empty size gives each item its natural size again.
        ListBoxElemente->setGridSize(QSize());
        return;
    }
    // Each column takes an equal share of the width, as the platform's list box
    // with columns does.
    const int breite = std::max(1, ListBoxElemente->viewport()->width() / m_spalten);
    const int hoehe = ListBoxElemente->fontMetrics().height() + 2;
    ListBoxElemente->setGridSize(QSize(breite, hoehe));
}
