#pragma once

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QModelIndex>

// A table view whose Tab goes from cell to cell and still leads out, as desktop
// dialogs do: Tab leaves after the last cell, Shift+Tab before the first (also from
// an open cell editor, whose text is taken first), and Ctrl+Tab or Ctrl+Shift+Tab
// leaves at once. Basis is QTableView or one derived from it.
template <class Basis> class TZellenTabAnsicht : public Basis {
public:
    using Basis::Basis;

protected:
    using Aktion = QAbstractItemView::CursorAction;

    void keyPressEvent(QKeyEvent* event) override {
        const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
        if (tab && (event->modifiers() & Qt::ControlModifier)) {
            Verlassen(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
            event->accept();
            return;
        }
        Basis::keyPressEvent(event);
    }

    bool focusNextPrevChild(bool next) override {
        if (this->tabKeyNavigation() && AmRand(next))
            return Verlassen(next);
        return Basis::focusNextPrevChild(next);
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool vor = hint == QAbstractItemDelegate::EditNextItem;
        if ((vor || hint == QAbstractItemDelegate::EditPreviousItem) && AmRand(vor)) {
            Basis::closeEditor(editor, QAbstractItemDelegate::NoHint);
            Verlassen(vor);
            return;
        }
        Basis::closeEditor(editor, hint);
    }

private:
    // Whether the next (or previous) cell Tab would go to lies behind the current one:
    // the view would wrap round, or has no cell to go to.
    bool AmRand(bool next) {
        const QModelIndex jetzt = this->currentIndex();
        if (!jetzt.isValid())
            return true;
        const QModelIndex ziel = Basis::moveCursor(next ? Aktion::MoveNext : Aktion::MovePrevious, Qt::NoModifier);
        if (!ziel.isValid() || ziel == jetzt)
            return true;
        const bool dahinter = ziel.row() > jetzt.row() || (ziel.row() == jetzt.row() && ziel.column() > jetzt.column());
        return next ? !dahinter : dahinter;
    }
    bool Verlassen(bool next) { return QWidget::focusNextPrevChild(next); }
};
