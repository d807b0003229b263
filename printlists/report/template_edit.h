#pragma once

#include "printlists/report/report.h"

#include <QByteArray>
#include <QRectF>
#include <QStringList>
#include <QUndoStack>

#include <functional>

namespace report {

// The designer's changes to a template, each one step of undo and redo. A step
// that would leave a template the reader refuses is taken back and is a Fehler
// with the reader's reason; so the designer never saves what cannot be loaded.
class VorlagenBearbeitung {
public:
    explicit VorlagenBearbeitung(Report& aReport);

    Report& report() { return m_report; }
    QUndoStack& undo() { return m_undo; }
    bool modified() const { return !m_undo.isClean(); }
    void setSaved() { m_undo.setClean(); }

    // One step: aAendern changes the report; aText names it for undo.
    void aendern(const QString& aText, const std::function<void(Report&)>& aAendern);

    // New objects with a free name, in band aBand at aPlatz; their names.
    QString memoEinfuegen(const QString& aBand, const QPointF& aPlatz);
    QString linieEinfuegen(const QString& aBand, const QPointF& aPlatz);
    QString formEinfuegen(const QString& aBand, const QPointF& aPlatz);
    QString bildEinfuegen(const QString& aBand, const QPointF& aPlatz, const QByteArray& aBild);
    // A band of that kind after aNach (at the end of page aSeite when empty); a
    // child band follows aNach.
    QString bandEinfuegen(int aSeite, BandKind aArt, const QString& aNach);
    // Removes the band with its objects; its child bands become data bands.
    void bandEntfernen(const QString& aBand);
    void objekteEntfernen(const QStringList& aNamen);
    void verschieben(const QStringList& aNamen, double dx, double dy);
    void groesseAendern(const QStringList& aNamen, double dBreite, double dHoehe);
    void rechteckSetzen(const QString& aName, const QRectF& aRechteck);
    // Renames a component; the child bands of a renamed band follow it.
    void umbenennen(const QString& aAlt, const QString& aNeu);

    // The band that holds an object, or null.
    Band* bandVon(const QString& aObjekt) const;

private:
    Report& m_report;
    QUndoStack m_undo;
};

} // namespace report
