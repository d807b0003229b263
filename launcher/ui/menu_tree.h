#pragma once

#include <QIcon>
#include <QList>
#include <QTreeWidget>

#include <functional>
#include <vector>

// The start window's two-level menu: groups per module with their commands. Each
// node carries a caption, an image and an action; the selection follows the mouse,
// and a click runs the action of the node. Group nodes are drawn bold and 20
// pixels further right; rows are 30 pixels high.
class TMyVirtualStringTree : public QTreeWidget {
    Q_OBJECT
public:
    using Aktion = std::function<void()>;

    explicit TMyVirtualStringTree(QWidget* parent = nullptr);
    ~TMyVirtualStringTree() override;

    // Adds a child of aEltern (a top-level node without one); -1: no image.
    QTreeWidgetItem* MenuepunktHinzufuegen(QTreeWidgetItem* aEltern, const QString& aText, int aBild, Aktion aAktion);
    // The node at that position in tree order (from 0), or nullptr.
    QTreeWidgetItem* FindeKnoten(int aIndex) const;
    // The images the nodes' numbers refer to.
    void BilderSetzen(const QList<QIcon>& aBilder);
    QIcon Bild(int aIndex) const { return FBilder.value(aIndex); }
    bool HatAktion(const QTreeWidgetItem* aKnoten) const;
    // The node's image number, -1 for none.
    static int BildIndex(const QTreeWidgetItem* aKnoten);
    // The rectangle where the node's image and text begin (for tests and painting).
    QRect InhaltRechteck(const QTreeWidgetItem* aKnoten) const;

    static constexpr int kZeilenhoehe = 30;
    static constexpr int kGruppenEinzug = 20;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void HeissSetzen(QTreeWidgetItem* aKnoten);
    void KnotenGeklickt(QTreeWidgetItem* aKnoten);

    QList<QIcon> FBilder;
    std::vector<Aktion> FAktionen; // index + 1 in the node's data; 0 none
    QTreeWidgetItem* FHeiss = nullptr;
};

// Builds the start window's menu on the tree; the actions are the window's.
struct TMenueAktionen {
    TMyVirtualStringTree::Aktion TvProjekt, TvNeu, WzProjekt, OtJahrgang, OtNeu, SeJahrgang, SeNeu, Ende;
};
void MenuebaumFuellen(TMyVirtualStringTree* aBaum, const QList<QIcon>& aBilder, const TMenueAktionen& aAktionen);
