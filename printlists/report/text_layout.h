#pragma once

#include "printlists/report/report_objects.h"

#include <QFont>

class QPainter;
class QPaintDevice;

namespace report {

// The font of a memo as every output lays it out: at 96 dpi with hinting off, so
// a memo wraps the same in the preview, on paper and in a PDF. "Arial" resolves to
// Liberation Sans, which has its metrics.
QFont BerichtSchrift(const FontSpec& aSpec);

// The 96-dpi device whose metrics every text layout uses.
QPaintDevice& Referenzgeraet();

// Lays out and paints the text of a memo inside its frame (in report units; the
// painter is scaled to its device). Text that would leave the memo is clipped.
void MemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText);

// Paints the text as MemoTextMalen does when it fits the memo; otherwise paints
// nothing and returns false. Lays the text out once for both.
bool PassendenMemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText);

// Whether the text, wrapped as the memo wraps it, lies inside the memo's box
// (less its inner distance) at the memo's font.
bool MemoTextPasst(const Memo& aMemo, const QString& aText);

// The lines a memo's text breaks into, for tests and the designer.
QStringList MemoZeilenumbruch(const Memo& aMemo, const QString& aText);

} // namespace report
