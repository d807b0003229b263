/*
 * Checks a window's visible widgets for layout faults and returns each fault as one readable line.
 * LayoutFehler walks every visible child widget except sub-windows and Qt's own helpers. Depending
 * on the flags in LayoutPruefung it runs the position check and the text check, checks the column
 * heads of string grids, and checks how many data rows a draw grid shows. At the end it adds the
 * overflowed tool buttons found by WerkzeugUeberlauf. Name builds the label used in every message:
 * the class name, then the object name, or failing that the quoted title or text.
 */
#include "tests/support/window_layout_check.h"

#include "foundation/ui/draw_grid.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/string_grid.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Gives "QLabel \"Name:\"" for an unnamed label, and just "QWidget " for an unnamed widget that
// has no text.
QString Name(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            name = QStringLiteral("\"%1\"").arg(box->title());
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            name = QStringLiteral("\"%1\"").arg(label->text());
        else if (const auto* knopf = qobject_cast<const QAbstractButton*>(w))
            name = QStringLiteral("\"%1\"").arg(knopf->text());
    }
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

// Qt's own helper widgets (scroll bar containers, the tool bar's extension button) are
// checked through the widget they belong to; a tab widget's page stack is not one of them.
bool Intern(const QWidget* w) {
    // The walk stops at the first window, so a "qt_" name above a dialog's own window does not
    // hide the dialog's widgets.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString name = p->objectName();
        if (name.startsWith(QLatin1String("qt_")) && name != QLatin1String("qt_tabwidget_stackedwidget"))
            return true;
        if (p->isWindow())
            break;
    }
    return false;
}

// A scroll area's viewport clips its contents, but the user can scroll to them: there
// only the top-left corner must be in view.
bool IstScrollSicht(const QWidget* w) {
    const auto* bereich = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    // A draw grid's viewport is left out, so a grid is still held to full containment.
    return bereich && bereich->viewport() == w && !qobject_cast<const TDrawGrid*>(bereich);
}

// The placeholder keeps an escaped ampersand while the mnemonic markers are removed: "Save &&
// &Load" becomes "Save & Load".
QString OhneKuerzel(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

void LagePruefen(QWidget& fenster, QWidget* w, QStringList& fehler) {
    // r starts in w's own coordinates. Each step shifts it by the child's position into the next
    // ancestor's coordinates, so every ancestor is tested against the same rectangle.
    QRect r = w->rect();
    QWidget* kind = w;
    for (QWidget* p = w->parentWidget(); p; kind = p, p = p->parentWidget()) {
        r.translate(kind->pos());
        const bool drin = IstScrollSicht(p) ? p->rect().contains(r.topLeft()) : p->rect().contains(r);
        if (!drin) {
            fehler << QStringLiteral("%1 at %2,%3 %4x%5 leaves %6 (%7x%8)")
                          .arg(Name(w))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(Name(p))
                          .arg(p->width())
                          .arg(p->height());
            // Only the first ancestor that is left is reported, so one misplaced widget gives one
            // line, not one per level.
            return;
        }
        // Ancestors above the checked window are never compared.
        if (p == &fenster)
            return;
    }
}

void TextPruefen(QWidget* w, QStringList& fehler) {
    const QFontMetrics fm = w->fontMetrics();
    int noetig = 0;
    int hat = w->width();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // Word-wrapped, empty, rich-text and pixmap labels are skipped, because their width is not
        // bounded by one line of plain text.
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()) ||
            label->pixmap().isNull() == false)
            return;
        for (const QString& zeile : label->text().split(QLatin1Char('\n')))
            noetig = std::max(noetig, fm.horizontalAdvance(OhneKuerzel(zeile)));
        // The usable width is the contents width less the margin on both sides and any positive
        // indent.
        hat = label->contentsRect().width() - 2 * label->margin() - (label->indent() > 0 ? label->indent() : 0);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* knopf = static_cast<QAbstractButton*>(w);
        if (knopf->text().isEmpty())
            return;
        // The size hint already includes the indicator box, so the whole hint must fit.
        noetig = knopf->sizeHint().width();
    } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
        if (knopf->text().isEmpty())
            return;
        // The 4 px, and 4 more beside an icon, leave a small gap around the text.
        noetig = fm.horizontalAdvance(OhneKuerzel(knopf->text())) + 4;
        if (!knopf->icon().isNull())
            noetig += knopf->iconSize().width() + 4;
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return;
        noetig = fm.horizontalAdvance(OhneKuerzel(box->title())) + 8;
    } else if (auto* leiste = qobject_cast<QTabBar*>(w)) {
        // Each tab is checked on its own: it is reported when its rectangle leaves the bar or is
        // narrower than its text. The tab bar never reaches the common width test below.
        for (int i = 0; i < leiste->count(); ++i) {
            const QRect tab = leiste->tabRect(i);
            const int text = fm.horizontalAdvance(OhneKuerzel(leiste->tabText(i)));
            if (!leiste->rect().contains(tab) || tab.width() < text)
                fehler << QStringLiteral("tab \"%1\" of %2 cut (%3 of %4 px)")
                              .arg(leiste->tabText(i), Name(leiste))
                              .arg(tab.intersected(leiste->rect()).width())
                              .arg(text);
        }
        return;
    } else {
        return;
    }
    if (hat < noetig)
        fehler << QStringLiteral("%1 shows its text in %2 of %3 px").arg(Name(w)).arg(hat).arg(noetig);
}

} // namespace

QStringList LayoutFehler(QWidget& fenster, const LayoutPruefung& pruefung) {
    QStringList fehler;
    const auto kinder = fenster.findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        if (w->isWindow() || !w->isVisible() || Intern(w))
            continue;
        if (pruefung.Lage)
            LagePruefen(fenster, w, fehler);
        if (pruefung.Texte)
            TextPruefen(w, fehler);
        // Row 0 holds the heads. A column is skipped when its cell has no rectangle, reaches past
        // the viewport's right edge, or has no text, so only columns in full view are measured.
        if (auto* grid = qobject_cast<TStringGrid*>(w); grid && pruefung.Texte && grid->FixedRows() > 0) {
            // The heads of the columns in full view show their whole text.
            const QFontMetrics fm = grid->fontMetrics();
            for (int c = 0; c < grid->ColCount(); ++c) {
                const TRect zelle = grid->CellRect(c, 0);
                const QString text = grid->Cells(c, 0);
                if (zelle.IsEmpty() || zelle.Right > grid->viewport()->width() || text.isEmpty())
                    continue;
                if (fm.horizontalAdvance(text) > zelle.Width())
                    fehler << QStringLiteral("head \"%1\" of %2 cut (%3 of %4 px)")
                                  .arg(text, Name(grid))
                                  .arg(zelle.Width())
                                  .arg(fm.horizontalAdvance(text));
            }
        }
        if (auto* grid = qobject_cast<TDrawGrid*>(w)) {
            const int daten = grid->RowCount() - grid->FixedRows();
            // The demand never exceeds the data rows there are: with 3 data rows and MindestZeilen
            // 5, 3 visible rows are enough.
            const int soll = std::min(daten, pruefung.MindestZeilen);
            if (daten > 0 && grid->VisibleRowCount() < soll)
                fehler << QStringLiteral("%1 shows %2 of %3 data rows, wanted %4")
                              .arg(Name(grid))
                              .arg(grid->VisibleRowCount())
                              .arg(daten)
                              .arg(soll);
        }
    }
    for (const QString& aktion : WerkzeugUeberlauf(fenster))
        fehler << QStringLiteral("tool button %1 in the overflow").arg(aktion);
    return fehler;
}

QStringList WerkzeugUeberlauf(QWidget& fenster) {
    QStringList namen;
    // Only tool bars whose extension button is visible have an overflow.
    for (QToolBar* leiste : fenster.findChildren<QToolBar*>()) {
        if (!leiste->isVisible())
            continue;
        auto* erweiterung = leiste->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (!erweiterung || !erweiterung->isVisible())
            continue;
        const qsizetype vorher = namen.size();
        for (QAction* a : leiste->actions()) {
            QWidget* knopf = leiste->widgetForAction(a);
            // An action counts as overflowed when it is visible and not a separator, but has no
            // visible widget in the bar.
            if (!a->isSeparator() && a->isVisible() && (!knopf || !knopf->isVisible()))
                namen << (a->objectName().isEmpty() ? a->text() : a->objectName());
        }
        // When the extension button shows but no action was found, a placeholder line still
        // reports the overflow.
        if (namen.size() == vorher)
            namen << QStringLiteral("(extension button of %1)").arg(leiste->objectName());
    }
    return namen;
}

bool TitelPasst(const QWidget& fenster) {
    // Uses the same minimum width that sizes the windows, so the test and the program agree.
    return fenster.width() >= TitelMindestbreite(&fenster);
}
