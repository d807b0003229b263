/*
 * Renders a prepared report as one self-contained HTML page: each report page becomes a relatively
 * positioned div with absolutely positioned children. Lines and shapes are gathered into one SVG
 * per page and written first; memos and pictures follow, so they sit above the graphics. Memo text
 * is HTML-escaped and font names are filtered before entering a style attribute. Pictures are
 * embedded as base64 data URLs, so the output needs no other files.
 */
#include "printlists/report/exports.h"
#include "printlists/report/units.h"

#include <QColor>

namespace report {

namespace {

QString Px(double v) {
    // Two decimals for every length; report units are used directly as CSS pixels.
    return QString::number(v, 'f', 2);
}

QString Css(TColor c) {
    // clNone becomes transparent; other colours go through ZuQColor to a #rrggbb name.
    return c == clNone ? QStringLiteral("transparent") : ZuQColor(c).name();
}

// A font name goes into a style attribute: only letters, digits, blanks and dashes.
QString SchriftName(const QString& s) {
    QString n;
    for (const QChar c : s) {
        // Dropping quotes, semicolons and the like keeps the name from closing the quoted value or
        // the attribute: "Arial;\"x" becomes "Arialx".
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-'))
            n += c;
    }
    return n;
}

QString MemoHtml(const Memo& m, const QString& text) {
    // Indexed by the style's hAlign and vAlign, so these arrays must keep the order of those
    // enums.
    static const char* const ausrichtung[] = {"left", "center", "right", "justify"};
    static const char* const senkrecht[] = {"flex-start", "center", "flex-end"};
    // With box-sizing content-box, the padding of gap on each side is taken out of width and
    // height, so the box keeps the memo's size. A memo 100 wide with gap 2 gets width 96 plus 2 ×
    // 2 padding.
    QString stil = QStringLiteral("left:%1px;top:%2px;width:%3px;height:%4px;padding:%5px;")
                       .arg(Px(m.left), Px(m.top), Px(m.width - 2 * m.style().gap), Px(m.height - 2 * m.style().gap),
                            Px(m.style().gap));
    stil += QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;background:%4;text-align:%5;"
                           "justify-content:%6;")
                .arg(SchriftName(m.style().font.family), Px(m.style().font.size), Css(m.style().textColor),
                     Css(m.style().fillColor), QLatin1String(ausrichtung[int(m.style().hAlign)]),
                     QLatin1String(senkrecht[int(m.style().vAlign)]));
    if (m.style().font.bold)
        stil += QStringLiteral("font-weight:bold;");
    if (m.style().font.italic)
        stil += QStringLiteral("font-style:italic;");
    if (m.style().font.underline)
        stil += QStringLiteral("text-decoration:underline;");
    if (!m.style().wordWrap)
        stil += QStringLiteral("white-space:pre;");
    const QString rand = QStringLiteral("%1px solid %2;").arg(Px(m.style().frameWidth), Css(m.style().frameColor));
    static const std::pair<FrameSide, const char*> seiten[] = {{FrameLeft, "border-left:"},
                                                               {FrameTop, "border-top:"},
                                                               {FrameRight, "border-right:"},
                                                               {FrameBottom, "border-bottom:"}};
    // One border declaration for each side that frameSides selects, all with the same width and
    // colour.
    for (const auto& [seite, css] : seiten) {
        if (m.style().frameSides & seite)
            stil += QLatin1String(css) + rand;
    }
    QString inhalt = text.toHtmlEscaped();
    // Escaping comes first so the inserted <br> tags are not escaped themselves.
    inhalt.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<div class=\"m\" style=\"%1\"><span>%2</span></div>\n").arg(stil, inhalt);
}

QString SvgHtml(const ReportObject& o) {
    // Only Line and Shape kinds reach this function; anything that is not a Line is treated as a
    // Shape.
    if (o.kind() == Component::Kind::Line) {
        const auto& l = static_cast<const Line&>(o);
        return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
            .arg(Px(l.left), Px(l.top), Px(l.left + l.width), Px(l.top + l.height), Css(l.color), Px(l.penWidth));
    }
    const auto& s = static_cast<const Shape&>(o);
    const QString farben = QStringLiteral("fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\"")
                               .arg(s.style().fillColor == clNone ? QStringLiteral("none") : Css(s.style().fillColor),
                                    s.style().frameWidth > 0 ? Css(s.style().frameColor) : QStringLiteral("none"),
                                    Px(s.style().frameWidth));
    if (s.style().shape == ShapeKind::Ellipse)
        return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" %5/>\n")
            .arg(Px(s.left + s.width / 2), Px(s.top + s.height / 2), Px(s.width / 2), Px(s.height / 2), farben);
    // Rounded rectangles use an eighth of the shorter side: an 80 × 40 shape gets a radius of 5.
    const double radius = s.style().shape == ShapeKind::RoundRectangle ? std::min(s.width, s.height) / 8 : 0;
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
        .arg(Px(s.left), Px(s.top), Px(s.width), Px(s.height), Px(radius), farben);
}

QString BildHtml(const Picture& b) {
    // Any format other than "png" is labelled JPEG.
    const QString art = b.format == "png" ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
    return QStringLiteral("<img style=\"left:%1px;top:%2px;width:%3px;height:%4px;object-fit:%5\" "
                          "src=\"data:%6;base64,%7\" alt=\"\">\n")
        .arg(Px(b.left), Px(b.top), Px(b.width), Px(b.height),
             b.keepAspect ? QStringLiteral("contain") : QStringLiteral("fill"), art,
             QString::fromLatin1(b.data.toBase64()));
}

} // namespace

QByteArray HtmlBytes(const PreparedReport& aBericht) {
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>Bericht</title>\n<style>\n"
        ".s{position:relative;background:#fff;margin:8px auto;box-shadow:0 0 4px #888;overflow:hidden}\n"
        ".s svg{position:absolute;left:0;top:0}\n"
        ".m,.s img{position:absolute;box-sizing:content-box;overflow:hidden}\n"
        ".m{display:flex;flex-direction:column;line-height:1.15}\n"
        "body{background:#ddd}\n</style>\n</head>\n<body>\n");
    for (int i = 0; i < aBericht.pageCount(); ++i) {
        const PreparedPage& seite = aBericht.pages[size_t(i)];
        html += QStringLiteral("<div class=\"s\" style=\"width:%1px;height:%2px\">\n")
                    .arg(Px(seite.size.width()), Px(seite.size.height()));
        QString svg;
        QString oben;
        for (const auto& o : seite.objects) {
            switch (o->kind()) {
            case Component::Kind::Memo:
                // Memo text is resolved for each page, with the 1-based page number and the page
                // count.
                oben += MemoHtml(static_cast<const Memo&>(*o),
                                 AusgabeText(static_cast<const Memo&>(*o), i + 1, aBericht.pageCount()));
                break;
            case Component::Kind::Line:
            case Component::Kind::Shape:
                svg += SvgHtml(*o);
                break;
            case Component::Kind::Picture:
                oben += BildHtml(static_cast<const Picture&>(*o));
                break;
            default:
                break;
            }
        }
        // The SVG is written only when the page has lines or shapes, and before the other objects
        // so they paint over it.
        if (!svg.isEmpty())
            html += QStringLiteral("<svg width=\"%1\" height=\"%2\">\n%3</svg>\n")
                        .arg(Px(seite.size.width()), Px(seite.size.height()), svg);
        html += oben + QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}

} // namespace report
