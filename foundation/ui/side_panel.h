#pragma once

#include <QWidget>

// A panel beside a window's main content: as wide as designed (its maximum width,
// which the display scale scales) where the window has room, narrower where it has
// not, down to what its contents need, so that the window fits a small screen.
class TSeitenPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSeitenPanel(int aBreite, QWidget* parent = nullptr);
    QSize sizeHint() const override;
};
