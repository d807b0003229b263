#include "printlists/report/text_layout.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace report {

namespace {

QImage& Bild96()
{
    static QImage bild = [] {
        // Arial has no file here; Liberation Sans has the same metrics.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QImage b(1, 1, QImage::Format_ARGB32_Premultiplied);
        b.setDotsPerMeterX(3780); // 96 dpi
        b.setDotsPerMeterY(3780);
        return b;
    }();
    return bild;
}

struct Umbruch {
    double hoehe = 0;     // of all lines
    bool zuBreit = false; // a line wider than the memo
};

Umbruch Setzen(QTextLayout& layout, const Memo& m, double breite)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(m.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    Qt::Alignment h = Qt::AlignLeft;
    switch (m.hAlign) {
    case HAlign::Left:
        h = Qt::AlignLeft;
        break;
    case HAlign::Center:
        h = Qt::AlignHCenter;
        break;
    case HAlign::Right:
        h = Qt::AlignRight;
        break;
    case HAlign::Justify:
        h = Qt::AlignJustify;
        break;
    }
    option.setAlignment(h);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    Umbruch u;
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        zeile.setLineWidth(breite);
        zeile.setPosition(QPointF(0, u.hoehe));
        u.hoehe += zeile.height();
        if (zeile.naturalTextWidth() > breite + 0.01)
            u.zuBreit = true;
    }
    layout.endLayout();
    return u;
}

QString MitZeilentrennern(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

} // namespace

QFont BerichtSchrift(const FontSpec& aSpec)
{
    Bild96();
    QFont f(aSpec.family);
    f.setPointSizeF(aSpec.size);
    f.setBold(aSpec.bold);
    f.setItalic(aSpec.italic);
    f.setUnderline(aSpec.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QPaintDevice& Referenzgeraet()
{
    return Bild96();
}

namespace {

// Paints the text; with aNurWennPasst a text that does not fit is not painted.
bool TextMalen(QPainter& p, const Memo& aMemo, const QString& aText, bool aNurWennPasst)
{
    if (aText.isEmpty())
        return true;
    const QRectF r = aMemo.rect();
    const double breite = std::max(0.0, r.width() - 2 * aMemo.gap);
    const double verfuegbar = r.height() - 2 * aMemo.gap;
    QTextLayout layout(MitZeilentrennern(aText), BerichtSchrift(aMemo.font), &Referenzgeraet());
    const Umbruch u = Setzen(layout, aMemo, breite);
    double dy = 0;
    if (aMemo.vAlign == VAlign::Center)
        dy = (verfuegbar - u.hoehe) / 2;
    else if (aMemo.vAlign == VAlign::Bottom)
        dy = verfuegbar - u.hoehe;
    const bool kappen = u.zuBreit || u.hoehe > verfuegbar + 0.01;
    if (kappen && aNurWennPasst)
        return false;
    if (kappen) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    p.setPen(ZuQColor(aMemo.textColor));
    layout.draw(&p, QPointF(r.left() + aMemo.gap, r.top() + aMemo.gap + dy));
    if (kappen)
        p.restore();
    return !kappen;
}

} // namespace

void MemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText)
{
    TextMalen(p, aMemo, aText, false);
}

bool PassendenMemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText)
{
    return TextMalen(p, aMemo, aText, true);
}

bool MemoTextPasst(const Memo& aMemo, const QString& aText)
{
    if (aText.isEmpty())
        return true;
    QTextLayout layout(MitZeilentrennern(aText), BerichtSchrift(aMemo.font), &Referenzgeraet());
    const Umbruch u = Setzen(layout, aMemo, std::max(0.0, aMemo.width - 2 * aMemo.gap));
    return !u.zuBreit && u.hoehe <= aMemo.height - 2 * aMemo.gap + 0.01;
}

QStringList MemoZeilenumbruch(const Memo& aMemo, const QString& aText)
{
    const QString text = MitZeilentrennern(aText);
    QTextLayout layout(text, BerichtSchrift(aMemo.font), &Referenzgeraet());
    Setzen(layout, aMemo, std::max(0.0, aMemo.width - 2 * aMemo.gap));
    QStringList zeilen;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine z = layout.lineAt(i);
        zeilen << text.mid(z.textStart(), z.textLength()).trimmed();
    }
    return zeilen;
}

} // namespace report
