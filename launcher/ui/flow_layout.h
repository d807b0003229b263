#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right and wraps them into the next row when the
// width is used up, as the tiles of the start window flow; hidden widgets take no
// place, so the tiles close a gap at once.
class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent = nullptr);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in aRect (only measures when not aSetzen); the height used.
    int Anordnen(const QRect& aRect, bool aSetzen) const;

    QList<QLayoutItem*> FItems;
};
