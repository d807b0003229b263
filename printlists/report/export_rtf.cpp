#include "foundation/text/ansi_codec.h"
#include "printlists/report/exports.h"
#include "printlists/report/reading_order.h"

#include <cmath>

namespace report {

namespace {

// RTF measures in twips: 1440 per inch, report units 96.
int RtfTwips(double aEinheiten) {
    return int(std::lround(aEinheiten * 15));
}

// Letters without a decomposition whose plain form a reader without Unicode
// should show instead of "?".
char16_t RtfOhneStrich(char16_t u) {
    switch (u) {
    case u'\u0141':
        return u'L'; // Ł
    case u'\u0142':
        return u'l'; // ł
    case u'\u0110':
        return u'D'; // Đ
    case u'\u0111':
        return u'd'; // đ
    case u'\u0131':
        return u'i'; // ı
    default:
        return 0;
    }
}

// The character of the document's code page 1252 nearest to one outside it: the
// letter under its accents ("ć" shows "c"), else "?".
char RtfErsatz(QChar c) {
    if (const char16_t u = RtfOhneStrich(c.unicode()))
        return char(u);
    for (int tiefe = 0; tiefe < 4 && c.decompositionTag() == QChar::Canonical; ++tiefe) {
        c = c.decomposition().at(0);
        if (const char b = Ansi::encodeChar(c); b != '?')
            return b;
    }
    return '?';
}

QString RtfByte(char aByte) {
    return QStringLiteral("\\'%1").arg(static_cast<unsigned char>(aByte), 2, 16, QLatin1Char('0'));
}

// \uN and the one character a reader without Unicode shows instead; only a letter
// or "?" goes as it is, so that nothing runs into the number or reads as RTF.
QString RtfUnicode(QChar c) {
    QString t = QStringLiteral("\\u%1").arg(int(int16_t(c.unicode())));
    const char e = RtfErsatz(c);
    if (e == '?' || (e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z'))
        return t + QLatin1Char(e);
    return t + RtfByte(e);
}

// Plain ASCII as it is, the RTF specials escaped, line breaks and tabs as control
// words; a character of code page 1252 as its byte (\'hh), so that every reader
// shows it; any other as \uN (its UTF-16 units, signed, as RTF reads them) with the
// nearest 1252 character for readers without Unicode.
QString RtfText(const QString& aText) {
    QString rtf;
    for (const QChar c : aText) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}')
            rtf += QLatin1Char('\\') + c;
        else if (u == u'\n')
            rtf += QStringLiteral("\\line ");
        else if (u == u'\t')
            rtf += QStringLiteral("\\tab ");
        else if (u < 0x20 || (u >= 0x80 && u < 0xA0))
            continue; // controls show nothing
        else if (u < 0x80)
            rtf += c;
        else if (const char b = Ansi::encodeChar(c); b != '?')
            rtf += RtfByte(b);
        else
            rtf += RtfUnicode(c);
    }
    return rtf;
}

class RtfSchriften {
public:
    int nummer(const QString& aFamilie) {
        int i = int(m_namen.indexOf(aFamilie));
        if (i < 0) {
            m_namen << aFamilie;
            i = int(m_namen.size()) - 1;
        }
        return i;
    }
    QString tabelle() const {
        QString t = QStringLiteral("{\\fonttbl");
        for (int i = 0; i < m_namen.size(); ++i)
            t += QStringLiteral("{\\f%1\\fswiss %2;}").arg(i).arg(RtfText(m_namen.at(i)));
        return t + QStringLiteral("}\n");
    }

private:
    QStringList m_namen{QStringLiteral("Arial")};
};

QString RtfZeichen(const Memo& m, RtfSchriften& aSchriften) {
    QString z = QStringLiteral("\\f%1\\fs%2")
                    .arg(aSchriften.nummer(m.style().font.family))
                    .arg(std::lround(m.style().font.size * 2));
    if (m.style().font.bold)
        z += QStringLiteral("\\b");
    if (m.style().font.italic)
        z += QStringLiteral("\\i");
    if (m.style().font.underline)
        z += QStringLiteral("\\ul");
    return z + QLatin1Char(' ');
}

QString RtfAbsatz(const Memo& m) {
    static const char* const ausrichtung[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    return QLatin1String(ausrichtung[int(m.style().hAlign)]);
}

// The paper of a page, for the document or (aAbschnitt) for a section, turned
// when the page is wider than high.
QString RtfSeitenFormat(const QSizeF& aGroesse, bool aAbschnitt) {
    const bool quer = aGroesse.width() > aGroesse.height();
    const QString format =
        aAbschnitt ? QStringLiteral("\\pgwsxn%1\\pghsxn%2%3") : QStringLiteral("\\paperw%1\\paperh%2%3");
    const QString quere = aAbschnitt ? QStringLiteral("\\lndscpsxn") : QStringLiteral("\\landscape");
    return format.arg(RtfTwips(aGroesse.width())).arg(RtfTwips(aGroesse.height())).arg(quer ? quere : QString());
}

} // namespace

QByteArray RtfBytes(const PreparedReport& aBericht) {
    RtfSchriften schriften;
    QString inhalt;
    for (int i = 0; i < aBericht.pageCount(); ++i) {
        const PreparedPage& seite = aBericht.pages[size_t(i)];
        // A page of another size or orientation starts a section of its own.
        if (i > 0 && seite.size == aBericht.pages[size_t(i - 1)].size)
            inhalt += QStringLiteral("\\page\n");
        else if (i > 0)
            inhalt += QStringLiteral("\\sect\\sectd") + RtfSeitenFormat(seite.size, true) + QLatin1Char('\n');
        const auto zeilen = SeitenStellen(aBericht, i);
        double linkerRand = seite.size.width();
        for (const auto& zeile : zeilen)
            linkerRand = std::min(linkerRand, seite.objects[size_t(zeile.front().objekt)]->left);
        for (const auto& zeile : zeilen) {
            if (zeile.size() == 1) {
                const auto& m = static_cast<const Memo&>(*seite.objects[size_t(zeile.front().objekt)]);
                inhalt += QStringLiteral("\\pard\\plain\\li%1%2 {%3%4}\\par\n")
                              .arg(RtfTwips(m.left - linkerRand))
                              .arg(RtfAbsatz(m), RtfZeichen(m, schriften), RtfText(zeile.front().text));
                continue;
            }
            // A row of memos becomes a table row, each memo a cell ending at its right edge.
            const auto& erste = *seite.objects[size_t(zeile.front().objekt)];
            QString kopf = QStringLiteral("\\trowd\\trgaph30\\trleft%1").arg(RtfTwips(erste.left - linkerRand));
            QString zellen;
            int rechts = RtfTwips(erste.left - linkerRand);
            for (const LeseStelle& s : zeile) {
                const auto& m = static_cast<const Memo&>(*seite.objects[size_t(s.objekt)]);
                rechts = std::max(rechts + 15, RtfTwips(m.left + m.width - linkerRand));
                kopf += QStringLiteral("\\cellx%1").arg(rechts);
                zellen += QStringLiteral("\\pard\\intbl%1 {%2%3}\\cell\n")
                              .arg(RtfAbsatz(m), RtfZeichen(m, schriften), RtfText(s.text));
            }
            inhalt += kopf + QLatin1Char('\n') + zellen + QStringLiteral("\\row\n");
        }
    }
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n") + schriften.tabelle();
    if (aBericht.pageCount() > 0) {
        const QSizeF groesse = aBericht.pages.front().size;
        rtf += RtfSeitenFormat(groesse, false) + QStringLiteral("\\margl567\\margr567\\margt567\\margb567\n");
    }
    rtf += inhalt + QStringLiteral("}\n");
    return rtf.toLatin1();
}

} // namespace report
