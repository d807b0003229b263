/*
 * Scoped override cursor: the constructor pushes one only under a QGuiApplication, and Zurueck
 * pops it at most once, so the destructor never pops twice.
 */
#include "foundation/core/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

TemporaererMauszeiger::TemporaererMauszeiger(Qt::CursorShape form)
    : m_aktiv(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (m_aktiv)
        QGuiApplication::setOverrideCursor(QCursor(form));
}

TemporaererMauszeiger::~TemporaererMauszeiger() {
    Zurueck();
}

void TemporaererMauszeiger::Zurueck() {
    if (m_aktiv)
        QGuiApplication::restoreOverrideCursor();
    m_aktiv = false;
}
