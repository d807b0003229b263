/*
 * Base behaviour for the panes of the students window. Each pane keeps its designed geometry and
 * scales it by the display factor when asked for a position. It routes its close box to the
 * students window and reports field changes to that window only when they happen under the
 * keyboard focus.
 */
#include "courseapp/ui/students_pane.h"

#include "courseapp/ui/students_window.h"
#include "foundation/view/display_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>

#include <cmath>

TSchuelerFensterteil::TSchuelerFensterteil(TFormSchueler* aFenster, QWidget* aFlaeche, const QString& aName,
                                           const QString& aTitel, int aHoehe, int aBreite, int aOben, int aLinks)
    : TFormKindfenster(aFlaeche), m_fenster(aFenster), m_vorgabe{aHoehe, aBreite, aOben, aLinks} {
    setObjectName(aName);
    setWindowTitle(aTitel);
    // Never smaller than its contents need, at any display scale; the box scrolls instead.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    // The students window decides what the close box does.
    disconnect(ButtonSchliessen, &QToolButton::clicked, this, &TFormKindfenster::Schliessen);
    connect(ButtonSchliessen, &QToolButton::clicked, this, [this] { m_fenster->FensterteilSchliessen(this); });
}

void TSchuelerFensterteil::VorgabePosition(int, tFormInitialWerte& Result) {
    // Values are scaled and rounded. For example, a width of 495 at factor 1.25 gives 618.75,
    // which rounds to 619.
    auto skaliert = [](int v) { return int(std::lround(v * AnzeigeFaktor)); };
    Result.VorHoehe = skaliert(m_vorgabe[0]);
    Result.VorBreite = skaliert(m_vorgabe[1]);
    Result.VorOben = skaliert(m_vorgabe[2]);
    Result.VorLinks = skaliert(m_vorgabe[3]);
}

void TSchuelerFensterteil::Beobachten(QWidget* w) {
    // Only line edits, combo boxes and buttons are watched; widgets of any other type passed here
    // are ignored.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textChanged, this, [this, w] { Geaendert(w); });
    else if (auto* c = qobject_cast<QComboBox*>(w))
        connect(c, &QComboBox::currentTextChanged, this, [this, w] { Geaendert(w); });
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::toggled, this, [this, w] { Geaendert(w); });
}

void TSchuelerFensterteil::Geaendert(QWidget* w) {
    const QWidget* fokus = QApplication::focusWidget();
    // Changes made by code, such as filling the fields for another student, happen away from the
    // focus and so do not start an edit.
    if (fokus && (fokus == w || w->isAncestorOf(fokus)))
        m_fenster->BearbeitungBeginnen(this);
}
