#pragma once

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStringList>

namespace report {

class Report;
class Band;
class ReportObject;

// The designer's canvas: the bands of one template page stacked, each under its
// caption, with their objects painted by the report painter.
class DesignerSzene : public QGraphicsScene {
    Q_OBJECT
public:
    static constexpr double kBeschriftung = 18; // caption above each band
    static constexpr double kAbstand = 6;

    explicit DesignerSzene(QObject* parent = nullptr);

    // Builds the items again from the report; the names stay selected.
    void aufbauen(Report& aReport, int aSeite, const QStringList& aAuswahl);
    QStringList gewaehlteObjekte() const;
    QString gewaehltesBand() const; // the band selected, or the band of the first object selected
    // The top left corner of a band's area on the canvas.
    QPointF bandUrsprung(const QString& aBand) const;

signals:
    void verschoben(const QStringList& aNamen, double dx, double dy);
    void groesseGeaendert(const QStringList& aNamen, double dBreite, double dHoehe);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
};

// A band's area; selectable, not movable.
class BandItem : public QGraphicsRectItem {
public:
    BandItem(const Band& aBand, double aBreite);
    enum { Type = UserType + 1 };
    int type() const override { return Type; }
    QString name;
};

// An object of a band: moved with the mouse, resized by its corner handle.
class ObjektItem : public QGraphicsItem {
public:
    ObjektItem(const ReportObject& aObjekt, const QPointF& aUrsprung);
    enum { Type = UserType + 2 };
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString name;
    QPointF ursprung;    // where the item stands when it is not moved
    QSizeF groesseDelta; // a resize in progress

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QRectF griff() const;
    const ReportObject& m_objekt;
    bool m_ziehtGriff = false;
    QPointF m_start;
};

// The view: arrow keys move the selection by a unit, with Shift they resize it,
// Delete removes it.
class DesignerAnsicht : public QGraphicsView {
    Q_OBJECT
public:
    explicit DesignerAnsicht(QGraphicsScene* scene, QWidget* parent = nullptr);

signals:
    void tasteBewegen(double dx, double dy, bool aGroesse);
    void loeschen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace report
