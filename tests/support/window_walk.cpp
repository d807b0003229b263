/*
 * Finds the controls of a shown window that a user could not use, and walks a main window through
 * every window it can reach. ZuKleineSteuerelemente measures each of the window's own controls
 * against Mindestgroesse and uses AusserSicht to check that no ancestor clips it before a scroll
 * viewport or the window is reached. It does this once for the current state and again for each
 * other tab page. Gehen installs Zeigen as the modal runner, and Befehle then triggers menu
 * commands and clicks tree rows. Each dialog that opens lands in Zeigen, which records its path,
 * runs Pruefen, walks the dialog's own commands while below Tiefe and then closes it. m_pfad and
 * m_tiefe carry the opening command's path and depth from Befehle to Zeigen.
 */
#include "tests/support/window_walk.h"

#include "foundation/ui/draw_grid.h"
#include "foundation/ui/modal_exec.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSizeGrip>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Labels a control in fault lines: its class name, then its objectName, else a button's quoted
// text, else "in" and the parent's objectName.
QString SteuerName(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
            name = QStringLiteral("\"%1\"").arg(knopf->text());
        else if (w->parentWidget())
            name = QStringLiteral("in %1").arg(w->parentWidget()->objectName());
    }
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

// Qt's helper widgets (scroll bar containers, a spin box's edit) are parts of the
// control they belong to; a tab widget's page stack is not one of them.
bool IstHilfsteil(const QWidget* w) {
    // Tests w itself and every ancestor below its window, so a child of a "qt_" part counts as a
    // part too; the page stack is exempt so that controls on tab pages are still measured.
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const QString name = p->objectName();
        if (name.startsWith(QLatin1String("qt_")) && name != QLatin1String("qt_tabwidget_stackedwidget"))
            return true;
    }
    // The edit of a combo box, the header of a table: measured with their control.
    const QWidget* eltern = w->parentWidget();
    return qobject_cast<const QComboBox*>(eltern) || qobject_cast<const QAbstractSpinBox*>(eltern) ||
           qobject_cast<const QAbstractItemView*>(eltern);
}

// A scroll area's viewport clips its contents, but its scroll bars reach all of them;
// a grid's viewport is its own drawing, no container of controls.
bool IstScrollViewport(const QWidget* w) {
    const auto* bereich = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    // For a draw grid, AusserSicht climbs on past its viewport, so controls placed on a grid are
    // checked against the grid's drawn area.
    return bereich && bereich->viewport() == w && !qobject_cast<const TDrawGrid*>(bereich);
}

QString GroesseText(const QSize& s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The least size at which w can be used, as a layout honours it.
QSize Mindestgroesse(const QWidget* w) {
    // An explicit minimum wins over the hint, and an invalid hint of -1 becomes 0. Example: a hint
    // of 80x-1, no minimum set and policy Preferred give 80x0.
    const QSize hinweis = w->minimumSizeHint();
    int breite = w->minimumWidth() > 0 ? w->minimumWidth() : std::max(0, hinweis.width());
    int hoehe = w->minimumHeight() > 0 ? w->minimumHeight() : std::max(0, hinweis.height());
    const QSizePolicy politik = w->sizePolicy();
    // With Ignored and no explicit minimum the axis needs nothing, as a layout then disregards the
    // hint.
    if (politik.horizontalPolicy() == QSizePolicy::Ignored && w->minimumWidth() == 0)
        breite = 0;
    if (politik.verticalPolicy() == QSizePolicy::Ignored && w->minimumHeight() == 0)
        hoehe = 0;
    // A text that wraps needs the lines it breaks into at the width it has.
    if (w->hasHeightForWidth() && w->minimumHeight() == 0)
        hoehe = std::max(0, w->heightForWidth(w->width()));
    return {breite, hoehe};
}

// r is carried into each ancestor's coordinates by adding the child's position, and the first
// ancestor whose rect does not hold it is named. Reaching a scroll viewport or the window itself
// ends with an empty string, meaning the control is reachable. Example: a 100x20 control at 5,5 in
// a 90-wide parent reaches past x 90 and is reported.
QString AusserSicht(QWidget& fenster, QWidget* w) {
    QRect r = w->rect();
    QWidget* kind = w;
    for (QWidget* p = w->parentWidget(); p; kind = p, p = p->parentWidget()) {
        r.translate(kind->pos());
        if (IstScrollViewport(p))
            return {};
        if (!p->rect().contains(r))
            return QStringLiteral("%1 at %2,%3 %4 leaves %5 (%6)")
                .arg(SteuerName(w))
                .arg(r.x())
                .arg(r.y())
                .arg(GroesseText(r.size()), SteuerName(p), GroesseText(p->size()));
        if (p == &fenster)
            return {};
    }
    return {};
}

QString TextOhneKuerzel(QString text) {
    // "&&" is parked as \x01 before the lone ampersands are removed, then restored as one "&":
    // "Save && &Close" gives "Save & Close".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

} // namespace

namespace {

void SteuerelementePruefen(QWidget& fenster, QStringList& fehler) {
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        // findChildren also reaches the controls of child windows; those, hidden ones, helper
        // parts and size grips are skipped. One control can give two lines, one for its size and
        // one for clipping.
        if (w->isWindow() || !w->isVisible() || IstHilfsteil(w) || w->window() != &fenster ||
            qobject_cast<QSizeGrip*>(w))
            continue;
        const QSize mindest = Mindestgroesse(w);
        if (w->width() < mindest.width() || w->height() < mindest.height())
            fehler << QStringLiteral("%1 is %2, needs %3")
                          .arg(SteuerName(w), GroesseText(w->size()), GroesseText(mindest));
        const QString aussen = AusserSicht(fenster, w);
        if (!aussen.isEmpty())
            fehler << aussen;
    }
}

} // namespace

// The current pages are checked first; each other tab is brought forward only when enabled and
// visible, and events are processed so its layout applies before it is measured.
QStringList ZuKleineSteuerelemente(QWidget& fenster) {
    QStringList fehler;
    SteuerelementePruefen(fenster, fehler);
    // Every page of every tab widget, as the user brings it forward.
    for (QTabWidget* reiter : fenster.findChildren<QTabWidget*>()) {
        if (!reiter->isVisible() || reiter->window() != &fenster)
            continue;
        const int vorher = reiter->currentIndex();
        for (int i = 0; i < reiter->count(); ++i) {
            if (i == vorher || !reiter->isTabEnabled(i) || !reiter->isTabVisible(i))
                continue;
            reiter->setCurrentIndex(i);
            QCoreApplication::processEvents();
            QStringList seite;
            SteuerelementePruefen(fenster, seite);
            // Faults already found are dropped, so a control outside the tab widget is not
            // repeated once per page; new ones are prefixed with the tab's text.
            for (const QString& f : seite)
                if (!fehler.contains(f))
                    fehler << QStringLiteral("page \"%1\": %2").arg(reiter->tabText(i), f);
        }
        // The tab that was current before is brought back, so the window is left as it was shown.
        reiter->setCurrentIndex(vorher);
        QCoreApplication::processEvents();
    }
    return fehler;
}

void SteuerelementeBedienbar(QWidget& fenster, const QString& aPfad) {
    const QStringList fehler = ZuKleineSteuerelemente(fenster);
    // A non-fatal expectation: the test goes on, and the message gives the path and then each
    // fault on its own line.
    EXPECT_TRUE(fehler.isEmpty()) << aPfad.toStdString() << "\n" << fehler.join(QLatin1Char('\n')).toStdString();
}

QStringList FensterRundgang::Gehen(QWidget& aHaupt) {
    m_gesehen.clear();
    m_tiefe = 0;
    // Depth 0 marks the main window; the runner stays set for the whole walk, so dialogs opened
    // from dialogs also reach Zeigen.
    ModalRunnerSetzen([this](QDialog& d) { return Zeigen(d); });
    Befehle(aHaupt, QString(), 0);
    ModalRunnerSetzen(nullptr);
    return m_gesehen;
}

namespace {

// The commands of a menu and its submenus, as the menu shows them when it opens.
void MenueBefehle(QMenu* menue, const QString& pfad, QList<std::pair<QPointer<QAction>, QString>>& befehle) {
    // Emitted by hand so that menus which fill themselves when opened have their actions before
    // they are read; submenu titles join the path with " / ".
    emit menue->aboutToShow();
    for (QAction* a : menue->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = pfad + QStringLiteral(" / ") + TextOhneKuerzel(a->text());
        if (a->menu())
            MenueBefehle(a->menu(), text, befehle);
        else
            befehle.append({a, text});
    }
}

} // namespace

void FensterRundgang::Befehle(QWidget& aFenster, const QString& aPfad, int aTiefe) {
    QPointer<QWidget> fenster(&aFenster);
    QList<std::pair<QPointer<QAction>, QString>> befehle;
    // All commands are gathered before any is triggered, and QPointer lets a command delete the
    // window or an action without leaving a dangling pointer; menu bars of child windows are
    // skipped.
    for (QMenuBar* leiste : aFenster.findChildren<QMenuBar*>()) {
        if (leiste->window() != &aFenster)
            continue;
        for (QAction* a : leiste->actions()) {
            if (!a->isVisible() || !a->menu())
                continue;
            MenueBefehle(a->menu(), aPfad + TextOhneKuerzel(a->text()), befehle);
        }
    }
    for (const auto& [aktion, pfad] : befehle) {
        // A command that closed or hid this window ends its walk.
        if (!fenster || !fenster->isVisible())
            return;
        if (!aktion || !aktion->isEnabled() || Auslassen.contains(TextOhneKuerzel(aktion->text())))
            continue;
        // Set just before triggering, so that a dialog opened by this command reads this path and
        // depth in Zeigen.
        m_pfad = pfad;
        m_tiefe = aTiefe + 1;
        aktion->trigger();
        QCoreApplication::processEvents();
    }
    // The rows of the window's trees, clicked as a user clicks them.
    for (QTreeWidget* baum : aFenster.findChildren<QTreeWidget*>()) {
        if (baum->window() != &aFenster || !baum->isVisible())
            continue;
        // The texts are captured first, since a click may rebuild the tree.
        QStringList texte;
        for (QTreeWidgetItemIterator it(baum, QTreeWidgetItemIterator::NotHidden); *it; ++it)
            texte << (*it)->text(0);
        for (int i = 0; i < texte.size(); ++i) {
            if (!fenster || !fenster->isVisible())
                return;
            if (Auslassen.contains(TextOhneKuerzel(texte[i])))
                continue;
            // The row is looked up again: a command may have rebuilt the tree.
            QTreeWidgetItem* zeile = nullptr;
            int n = 0;
            // The row must still be the i-th non-hidden row and carry the same text; otherwise it
            // is skipped.
            for (QTreeWidgetItemIterator it(baum, QTreeWidgetItemIterator::NotHidden); *it && !zeile; ++it, ++n)
                if (n == i && (*it)->text(0) == texte[i])
                    zeile = *it;
            if (!zeile || zeile->isDisabled())
                continue;
            baum->scrollToItem(zeile);
            const QPoint mitte = baum->visualItemRect(zeile).center();
            m_pfad = aPfad + baum->objectName() + QStringLiteral(" / ") + texte[i];
            m_tiefe = aTiefe + 1;
            // After the row is scrolled into view, the pointer moves to its centre first and then
            // a left click lands there, as a user's press would.
            QTest::mouseMove(baum->viewport(), mitte);
            QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, mitte);
            QCoreApplication::processEvents();
        }
    }
}

int FensterRundgang::Zeigen(QDialog& d) {
    // Copied because the nested Befehle below overwrites m_pfad and m_tiefe; restoring them
    // afterwards lets the opener's remaining commands keep their own path.
    const QString pfad = m_pfad;
    const int tiefe = m_tiefe;
    d.show();
    // Events run so that the dialog is laid out before Pruefen measures it.
    QCoreApplication::processEvents();
    const QString name = pfad + QStringLiteral(" -> ") + d.windowTitle();
    m_gesehen << name;
    if (Pruefen)
        Pruefen(d, name);
    // Example with Tiefe 2: a main-window command gives depth 1, so that dialog's commands are
    // walked at depth 2, and a dialog they open has depth 2 and is only shown, checked and closed.
    // Message boxes are never walked.
    if (tiefe < Tiefe && !qobject_cast<QMessageBox*>(&d))
        Befehle(d, name + QStringLiteral(" / "), tiefe);
    m_pfad = pfad;
    m_tiefe = tiefe;
    if (auto* box = qobject_cast<QMessageBox*>(&d)) {
        // Going on past a notice reaches the window it announces; a warning or a
        // question is answered No or Cancel.
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* k : box->buttons())
            if (box->buttonRole(k) == QMessageBox::AcceptRole && TextOhneKuerzel(k->text()) == QLatin1String("OK"))
                ok = k;
        // Only a still-shown, two-button box titled "Information" with an accept-role OK (the last
        // such button if several) is confirmed, and its result is returned; every other dialog is
        // rejected and reports Rejected.
        if (ok && box->buttons().size() == 2 && d.isVisible() && d.windowTitle() == QLatin1String("Information")) {
            ok->click();
            d.hide();
            return d.result();
        }
    }
    if (d.isVisible())
        d.reject();
    d.hide();
    return QDialog::Rejected;
}
