#pragma once

#include "printlists/report/report_objects.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>

class QPainter;

namespace report {

// The font of a memo as every output lays it out: at its exact size with hinting
// off, so a memo wraps the same in the preview, on paper and in a PDF. "Arial"
// resolves to Liberation Sans, which has its metrics.
QFont BerichtSchrift(const FontSpec& aSpec);

// The height of one line of text at that font, in report units.
double SchriftZeilenHoehe(const FontSpec& aSpec);

// Texts once laid out are kept for the next memo with the same text, font, width
// and wrapping; this forgets them (a benchmark's cold start).
void GesetzteTexteVergessen();

// Lays out and paints the text of a memo inside its frame (in report units; the
// painter is scaled to its device). Text that would leave the memo is clipped.
void MemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText);

// Paints the text as MemoTextMalen does, but whole: where it leaves the memo it is
// not clipped.
void GanzenMemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText);

// Paints the text as MemoTextMalen does when it fits the memo; otherwise paints
// nothing and returns false. Lays the text out once for both.
bool PassendenMemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText);

// The glyphs of the text as MemoTextMalen places them, in report units from
// aUrsprung on the page; *aPasst tells whether they stay inside the memo.
QList<QGlyphRun> MemoGlyphen(const Memo& aMemo, const QString& aText, QPointF& aUrsprung, bool* aPasst = nullptr);

// Whether the text, wrapped as the memo wraps it, lies inside the memo's box
// (less the inner distance it keeps, MemoTextAbstand) at the memo's font.
bool MemoTextPasst(const Memo& aMemo, const QString& aText);
// True when the text fits without laying it out (one short line of Latin-1); false
// says nothing.
bool MemoTextPasstSicher(const Memo& aMemo, const QString& aText);

// The inner distance the text keeps on each side of the memo: the memo's own, or
// less where the text needs it to be no wider than the memo and to break inside no
// word (as far as the memo's whole width helps).
double MemoTextAbstand(const Memo& aMemo, const QString& aText);

// How wide the memo must be for aText on one line at its font, its inner distance
// on both sides included.
double MemoZeilenBreite(const Memo& aMemo, const QString& aText);

// The lines a memo's text breaks into, for tests and the designer.
QStringList MemoZeilenumbruch(const Memo& aMemo, const QString& aText);

} // namespace report
