/*
 * Its preferred width is its maximum width, at the default height.
 */
#include "foundation/ui/side_panel.h"

TSeitenPanel::TSeitenPanel(int aBreite, QWidget* parent) : QWidget(parent) {
    setMaximumWidth(aBreite);
}

QSize TSeitenPanel::sizeHint() const {
    return {maximumWidth(), QWidget::sizeHint().height()};
}
