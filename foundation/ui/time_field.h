#pragma once

#include <QTimeEdit>

// A time field "HH:mm". Tab and Shift+Tab leave it in one press, as every other field,
// so that what is typed next goes into the next field; the arrows and the separator
// move between hours and minutes.
class TZeitfeld : public QTimeEdit {
    Q_OBJECT
public:
    explicit TZeitfeld(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
