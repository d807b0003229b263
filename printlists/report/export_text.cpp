/*
 * Turns a prepared report into two plain-text exports. TextBytes takes each page's rows from
 * SeitenZeilen, joins the cells of a row with tabs, ends rows with CR LF, separates pages with a
 * form feed and encodes UTF-8. CsvBytes walks only the data bands of each page, orders their memos
 * from left to right, quotes each text through Feld and joins the fields with ";", with a UTF-8
 * byte-order mark in front.
 */
#include "printlists/report/exports.h"
#include "printlists/report/reading_order.h"

#include <algorithm>
#include <vector>

namespace report {

namespace {

// Doubles every quote inside the text and wraps it in quotes: a"b becomes "a""b".
QString Feld(QString text) {
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QByteArray TextBytes(const PreparedReport& aBericht) {
    QString text;
    for (int i = 0; i < aBericht.pageCount(); ++i) {
        // The form feed goes only between pages, so none precedes the first page or follows the
        // last.
        if (i > 0)
            text += QLatin1Char('\f');
        for (const QStringList& zeile : SeitenZeilen(aBericht, i)) {
            QStringList zellen;
            for (const QString& z : zeile)
                // A tab inside a cell would split it in two.
                zellen << QString(z)
                              .replace(QLatin1Char('\n'), QLatin1Char(' '))
                              .replace(QLatin1Char('\t'), QLatin1Char(' '));
            text += zellen.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        }
    }
    return text.toUtf8();
}

QByteArray CsvBytes(const PreparedReport& aBericht) {
    QString text;
    for (int i = 0; i < aBericht.pageCount(); ++i) {
        const PreparedPage& seite = aBericht.pages[size_t(i)];
        for (const PlacedBand& b : seite.bands) {
            if (b.kind != BandKind::Data)
                continue;
            std::vector<const Memo*> memos;
            for (int k = b.firstObject; k < b.firstObject + b.objectCount; ++k) {
                if (const Memo* m = alsMemo(seite.objects[size_t(k)].get()))
                    memos.push_back(m);
            }
            // A stable sort keeps the band's own order for memos at the same left edge.
            std::stable_sort(memos.begin(), memos.end(),
                             [](const Memo* a, const Memo* c) { return a->left < c->left; });
            QStringList felder;
            for (const Memo* m : memos)
                felder << Feld(AusgabeText(*m, i + 1, aBericht.pageCount()));
            text += felder.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace report
