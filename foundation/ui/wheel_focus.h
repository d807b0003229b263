#pragma once

class QEvent;
class QObject;

// The mouse wheel over a spin box, a date or time field or a drop-down list changes
// its value only while that control has the keyboard focus; otherwise the wheel goes
// on to the window around it, which scrolls. A user wheeling down a scrolled dialog
// on the way to OK would else change whatever passes under the mouse. Nor does the
// wheel give such a control the focus (Qt's wheel focus), which would let the next
// turn change it. Held once for every window of both programs: the application
// object passes every event through it before the receiver and each parent it is
// handed on to. True when the event goes no further to this receiver (a wheel event
// is then marked ignored, so that Qt hands it on to the parent).
bool RadNurMitFokus(QObject* aEmpfaenger, QEvent* aEreignis);
