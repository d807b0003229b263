#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QWidget;

// Where a drag stands relative to a target.
enum class TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// A widget that can take a drop. Positions are global; the target maps them to its
// own client coordinates.
class TDragZiel {
public:
    virtual ~TDragZiel() = default;
    // Whether the target would take what the source carries at that point.
    virtual bool ZielDragUeber(QObject* quelle, const QPoint& global, TDragState zustand) = 0;
    virtual void ZielDragAblegen(QObject* quelle, const QPoint& global) = 0;
};

// A widget that starts drags and wants to hear how they ended.
class TDragQuelle {
public:
    virtual ~TDragQuelle() = default;
    virtual void QuelleDragBeginnt() {}
    // ziel is nullptr when nothing took the drop.
    virtual void QuelleDragEndet(QObject* ziel, const QPoint& global) {}
};

// Drag and drop inside the program, between grids and other widgets: no platform
// drag (QDrag::exec blocks and cannot be driven by tests). While a drag runs the
// controller follows the pointer through an application event filter; tests call
// Bewegen and Ablegen directly.
class TDragController : public QObject {
public:
    static TDragController& instance();

    // Starts a drag from quelle; a running drag is cancelled first.
    void Beginnen(QWidget* quelle);
    bool Aktiv() const { return !m_quelle.isNull(); }
    QWidget* Quelle() const { return m_quelle.data(); }
    // The target that last accepted, or nullptr.
    QWidget* Ziel() const { return m_akzeptiert ? m_ziel.data() : nullptr; }

    // The pointer is over the widget unter (nullptr: over nothing) at global.
    // Returns whether a target there takes the drop.
    bool Bewegen(QWidget* unter, const QPoint& global);
    // Releases over unter at global: the accepting target gets the drop. True
    // when a target took it. Ends the drag either way.
    bool Ablegen(QWidget* unter, const QPoint& global);
    void Abbrechen();

    // Widgets that are no grid take drops through these callbacks (local
    // coordinates). A destroyed widget is forgotten.
    using UeberFn = std::function<bool(QObject* quelle, const QPoint& lokal, TDragState zustand)>;
    using AblegenFn = std::function<void(QObject* quelle, const QPoint& lokal)>;
    void ZielAnmelden(QWidget* widget, UeberFn ueber, AblegenFn ablegen);
    void ZielAbmelden(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDragController() = default;
    struct Zielwidget {
        QWidget* widget = nullptr;
        TDragZiel* ziel = nullptr; // a grid
        const std::pair<UeberFn, AblegenFn>* callbacks = nullptr;
    };
    Zielwidget ZielFinden(QWidget* unter) const;
    bool Fragen(const Zielwidget& z, const QPoint& global, TDragState zustand);
    void Beenden(QObject* ziel, const QPoint& global);

    QPointer<QWidget> m_quelle;
    QPointer<QWidget> m_ziel;
    bool m_akzeptiert = false;
    bool m_cursorGesetzt = false;
    QHash<QWidget*, std::pair<UeberFn, AblegenFn>> m_angemeldet;
};
