#include "launcher/rtf_plain_text.h"

#include "foundation/text/ansi_codec.h"

#include <QHash>
#include <QSet>
#include <QVector>

namespace {

// Groups whose text is not part of the document.
bool istZiel(const QString& aWort) {
    // Consulted only for the first control word of a group; the same word met elsewhere is
    // ignored.
    static const QSet<QString> ziele = {
        QStringLiteral("fonttbl"),      QStringLiteral("colortbl"),  QStringLiteral("stylesheet"),
        QStringLiteral("info"),         QStringLiteral("pict"),      QStringLiteral("header"),
        QStringLiteral("headerl"),      QStringLiteral("headerr"),   QStringLiteral("headerf"),
        QStringLiteral("footer"),       QStringLiteral("footerl"),   QStringLiteral("footerr"),
        QStringLiteral("footerf"),      QStringLiteral("footnote"),  QStringLiteral("object"),
        QStringLiteral("fldinst"),      QStringLiteral("listtable"), QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),      QStringLiteral("generator"), QStringLiteral("filetbl"),
        QStringLiteral("revtbl"),       QStringLiteral("themedata"), QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"), QStringLiteral("xmlnstbl"),
        QStringLiteral("pgdsctbl"),     QStringLiteral("shppict"),   QStringLiteral("nonshppict"),
    };
    return ziele.contains(aWort);
}

// The control words that stand for a character.
QString ersatz(const QString& aWort) {
    static const QHash<QString, QString> zeichen = {
        {QStringLiteral("par"), QStringLiteral("\n")},
        {QStringLiteral("line"), QStringLiteral("\n")},
        {QStringLiteral("sect"), QStringLiteral("\n")},
        {QStringLiteral("row"), QStringLiteral("\n")},
        {QStringLiteral("tab"), QStringLiteral("\t")},
        {QStringLiteral("cell"), QStringLiteral("\t")},
        {QStringLiteral("emdash"), QStringLiteral("\u2014")},
        {QStringLiteral("endash"), QStringLiteral("\u2013")},
        {QStringLiteral("bullet"), QStringLiteral("\u2022")},
        {QStringLiteral("lquote"), QStringLiteral("\u2018")},
        {QStringLiteral("rquote"), QStringLiteral("\u2019")},
        {QStringLiteral("ldblquote"), QStringLiteral("\u201C")},
        {QStringLiteral("rdblquote"), QStringLiteral("\u201D")},
    };
    // Unknown words give an empty string, which Wort turns into no output.
    return zeichen.value(aWort);
}

bool istHex(QChar c) {
    // Accepts ASCII hex digits only, in either case.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

struct Gruppe {
    // Inherited by nested groups, so one skipped destination also hides all of its subgroups.
    bool ueberspringen = false;
    int uc = 1; // fallback characters after "\u"
};

// Reads an RTF text once from start to end; each kind of token has its own step.
class TRtfLeser {
public:
    // m_rtf is a reference, so the text must outlive the reader; RtfKlartext's temporary reader
    // meets that.
    explicit TRtfLeser(const QString& aRtf) : m_rtf(aRtf), m_n(aRtf.size()) {}

    QString Klartext() {
        while (m_i < m_n) {
            const QChar c = m_rtf[m_i];
            if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
                Klammer(c);
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // Raw line breaks are not content in RTF; only words such as \par, or a backslash
                // before a break, produce a newline.
                ++m_i;
            } else if (c != QLatin1Char('\\')) {
                // Any plain character ends the group start, so a later control word in this group
                // can no longer mark a destination.
                m_gruppenAnfang = false;
                Ausgeben(QString(c));
                ++m_i;
            } else if (++m_i < m_n) {
                const QChar s = m_rtf[m_i];
                // Non-letters and non-ASCII letters are control symbols; only ASCII letters start
                // a control word.
                if (!s.isLetter() || s.unicode() > 127)
                    Symbol(s);
                else
                    Wort();
            }
        }
        return m_ergebnis;
    }

private:
    void Ausgeben(const QString& aText) {
        // Each call counts as one fallback character, even a whole replacement such as the "\n" of
        // \par or one \'hh byte.
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        // The innermost group decides; the stack always keeps its base entry, so last() is valid.
        if (!m_stapel.last().ueberspringen)
            m_ergebnis += aText;
    }

    void Klammer(QChar aKlammer) {
        if (aKlammer == QLatin1Char('{')) {
            m_stapel.append(m_stapel.last());
            m_gruppenAnfang = true;
        } else {
            // Unbalanced closing braces never pop the base entry.
            if (m_stapel.size() > 1)
                m_stapel.removeLast();
            m_gruppenAnfang = false;
        }
        // Group boundaries cancel any pending fallback characters.
        m_fallback = 0;
        ++m_i;
    }

    // A control symbol: a backslash and one character that is not a letter.
    void Symbol(QChar aZeichen) {
        ++m_i;
        if (aZeichen == QLatin1Char('*')) {
            // \* marks a destination only as the first thing in a group, e.g. {\*\generator …};
            // the whole group is then skipped, whatever word follows.
            if (m_gruppenAnfang)
                m_stapel.last().ueberspringen = true;
        } else if (aZeichen == QLatin1Char('\'')) {
            // Needs two hex digits; otherwise the \' is dropped and the following characters are
            // read as plain text.
            if (m_i + 1 < m_n && istHex(m_rtf[m_i]) && istHex(m_rtf[m_i + 1])) {
                // e.g. \'4f reads the two digits 4f as byte 79, which is passed to the codec.
                const auto byte = static_cast<unsigned char>(m_rtf.mid(m_i, 2).toUInt(nullptr, 16));
                m_i += 2;
                Ausgeben(QString(Ansi::decodeByte(byte)));
            }
        } else if (aZeichen == QLatin1Char('~')) {
            Ausgeben(QStringLiteral("\u00A0"));
        } else if (aZeichen == QLatin1Char('_')) {
            Ausgeben(QStringLiteral("-"));
        } else if (aZeichen == QLatin1Char('\\') || aZeichen == QLatin1Char('{') || aZeichen == QLatin1Char('}')) {
            Ausgeben(QString(aZeichen));
        } else if (aZeichen == QLatin1Char('\r') || aZeichen == QLatin1Char('\n')) {
            // A backslash before a raw line break is an explicit break and gives "\n".
            Ausgeben(QStringLiteral("\n"));
        }
        // Every control symbol, including the ones ignored above, ends the group start.
        m_gruppenAnfang = false;
    }

    // A control word with its optional number and the one blank that ends it.
    void Wort() {
        const qsizetype wortAnfang = m_i;
        // Only ASCII letters form the word; e.g. \par12 gives the word "par" and the number 12.
        while (m_i < m_n && m_rtf[m_i].unicode() < 128 && m_rtf[m_i].isLetter())
            ++m_i;
        const QString wort = m_rtf.mid(wortAnfang, m_i - wortAnfang);
        const qsizetype zahlAnfang = m_i;
        if (m_i < m_n && m_rtf[m_i] == QLatin1Char('-'))
            ++m_i;
        while (m_i < m_n && m_rtf[m_i].isDigit() && m_rtf[m_i].unicode() < 128)
            ++m_i;
        const bool mitZahl = m_i > zahlAnfang && !(m_i == zahlAnfang + 1 && m_rtf[zahlAnfang] == QLatin1Char('-'));
        const int zahl = mitZahl ? m_rtf.mid(zahlAnfang, m_i - zahlAnfang).toInt() : 0;
        // Only one space is the delimiter; a second space is text.
        if (m_i < m_n && m_rtf[m_i] == QLatin1Char(' '))
            ++m_i;

        // Read before it is cleared, so only a word directly after an opening brace can name a
        // destination.
        const bool anfang = m_gruppenAnfang;
        m_gruppenAnfang = false;
        if (anfang && istZiel(wort)) {
            m_stapel.last().ueberspringen = true;
        } else if (wort == QLatin1String("uc")) {
            // Negative counts become 0; the value applies to this group and to the groups it
            // opens.
            m_stapel.last().uc = qMax(0, zahl);
        } else if (wort == QLatin1String("u") && mitZahl) {
            // RTF writes units above 32767 as negatives; e.g. -3 becomes 65533.
            const int einheit = zahl < 0 ? zahl + 65536 : zahl;
            m_fallback = 0;
            Ausgeben(QString(QChar(char16_t(einheit))));
            m_fallback = m_stapel.last().uc;
        } else {
            const QString text = ersatz(wort);
            if (!text.isEmpty())
                Ausgeben(text);
        }
    }

    const QString& m_rtf;
    const qsizetype m_n;
    qsizetype m_i = 0;
    QString m_ergebnis;
    // Starts with one base group, which is never removed.
    QVector<Gruppe> m_stapel{Gruppe()};
    int m_fallback = 0; // fallback characters still to skip
    // Whether a group begins here: its first control word decides a destination.
    bool m_gruppenAnfang = false;
};

} // namespace

bool IstRtf(const QString& aText) {
    // Only the exact prefix at position 0 counts; leading blanks make the text not RTF.
    return aText.startsWith(QLatin1String("{\\rtf"));
}

QString RtfKlartext(const QString& aRtf) {
    return TRtfLeser(aRtf).Klartext();
}
