#pragma once

#include <QLayout>
#include <QList>

// A row of controls (a tool bar's buttons) that goes on in a second line where the
// window is too narrow for one, instead of squeezing the controls below their texts.
class TUmbruchLayout : public QLayout {
public:
    explicit TUmbruchLayout(QWidget* parent = nullptr);
    ~TUmbruchLayout() override;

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
    // Lays the items out in aRect (only measures when not aSetzen); the height used.
    int Anordnen(const QRect& aRect, bool aSetzen) const;

    QList<QLayoutItem*> m_items;
};
