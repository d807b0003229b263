#include "foundation/ui/time_field.h"

TZeitfeld::TZeitfeld(QWidget* parent) : QTimeEdit(parent) {
    setDisplayFormat(QStringLiteral("HH:mm"));
}

bool TZeitfeld::focusNextPrevChild(bool next) {
    // The spin box would move between its sections here.
    return QWidget::focusNextPrevChild(next);
}
