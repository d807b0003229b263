#pragma once

#include <QLayout>
#include <QList>

// Lays its controls out left to right and goes on in the next line where the width
// is used up: a tool bar's buttons instead of squeezing them below their texts, the
// tiles of the start window as they flow. Hidden controls take no place.
class TUmbruchLayout : public QLayout {
public:
    // What the layout asks for when it may choose: all controls in one line (a tool
    // bar), or only the widest control's room (tiles inside a scroll area).
    enum class Wunsch { EineZeile, Schmal };

    explicit TUmbruchLayout(QWidget* parent = nullptr, Wunsch aWunsch = Wunsch::EineZeile);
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
    Wunsch m_wunsch;
};
