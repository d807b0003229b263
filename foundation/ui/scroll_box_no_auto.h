#pragma once

#include <QEvent>
#include <QScrollArea>

// A scroll box that does not jump to a child when the child gets the focus: it
// keeps its vertical position across focus changes unless EnableAutoInView is set.
class TScrollBoxNoAuto : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBoxNoAuto(QWidget* parent = nullptr);
    ~TScrollBoxNoAuto() override;

    bool EnableAutoInView() const { return FEnableAutoInView; }
    void SetEnableAutoInView(bool Value) { FEnableAutoInView = Value; }

    // Scrolls the control into view, only when EnableAutoInView is set.
    virtual void AutoScrollInView(QWidget* AControl);

    // The event posted to put the vertical position back after a focus change.
    static const QEvent::Type PositionZurueck;

protected:
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    void FokusGeaendert(QWidget* alt, QWidget* neu);
    void PositionMerken();

    bool FEnableAutoInView = false;
    int FKeepVert = 0;
    bool m_zurueckGemeldet = false;
    QMetaObject::Connection m_fokusVerbindung;
};
