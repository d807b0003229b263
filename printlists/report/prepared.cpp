/*
 * Puts out a memo's text with its page placeholders filled in, skipping the replacing for page 0
 * or text without a bracket.
 */
#include "printlists/report/prepared.h"

namespace report {

QString AusgabeText(const Memo& memo, int aSeite, int aAnzahl) {
    QString text = memo.text();
    if (aSeite > 0 && text.contains(QLatin1Char('['))) {
        text.replace(QStringLiteral("[Seitenanzahl]"), QString::number(aAnzahl));
        text.replace(QStringLiteral("[Seite]"), QString::number(aSeite));
    }
    return text;
}

} // namespace report
