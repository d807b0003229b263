#include "foundation/data/xml_prescan.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SafeXml {

QString Benennung(const QString& aQuelle) {
    return aQuelle.isEmpty() ? QStringLiteral("Die XML-Daten") : QStringLiteral("Die Datei \"%1\"").arg(aQuelle);
}

// The subject and its verb: "Die Datei ... ist", "Die XML-Daten sind".
QString Aussage(const QString& aQuelle, QString aRest) {
    if (aQuelle.isEmpty()) {
        aRest.replace(QStringLiteral(" ist "), QStringLiteral(" sind "));
        aRest.replace(QStringLiteral(" enthält "), QStringLiteral(" enthalten "));
        aRest.replace(QStringLiteral(" wird "), QStringLiteral(" werden "));
    }
    return Benennung(aQuelle) + aRest;
}

// Qt's parser explains a fault in German only when its German translation is
// installed; an English explanation is left out, line and column remain.
QString Erklaerung(const QString& aText) {
    static const char* const kProbe = "Premature end of document.";
    if (aText.isEmpty() || QCoreApplication::translate("QXmlStream", kProbe) == QLatin1String(kProbe))
        return QStringLiteral(".");
    return QStringLiteral(": ") + aText;
}

namespace {

// The name after encoding= in a leading XML declaration; empty when there is none.
QByteArray DeklarierteKodierung(const QByteArray& aText) {
    if (!aText.startsWith("<?xml"))
        return {};
    const qsizetype ende = aText.indexOf("?>");
    if (ende < 0)
        return {};
    const QByteArray deklaration = aText.left(ende);
    qsizetype i = deklaration.indexOf("encoding");
    if (i < 0)
        return {};
    i += 8;
    while (i < deklaration.size() && (deklaration[i] == ' ' || deklaration[i] == '=' || deklaration[i] == '\t' ||
                                      deklaration[i] == '\r' || deklaration[i] == '\n'))
        ++i;
    if (i >= deklaration.size() || (deklaration[i] != '"' && deklaration[i] != '\''))
        return {};
    const qsizetype schluss = deklaration.indexOf(deklaration[i], i + 1);
    return schluss < 0 ? QByteArray() : deklaration.mid(i + 1, schluss - i - 1);
}

// The text as characters (QStringView) or as UTF-8 bytes (QByteArrayView): every
// character of the markup is ASCII, and no byte of a UTF-8 sequence of another
// character is, so both are scanned alike, the bytes without decoding them first.
template <class Sicht> class MarkupZaehler {
public:
    MarkupZaehler(Sicht aText, const QString& aQuelle, const Grenzen& aGrenzen,
                  std::vector<TBereich>* aKinder = nullptr)
        : m_text(aText), m_quelle(aQuelle), m_grenzen(aGrenzen), m_kinder(aKinder) {}

    // An entity declaration is refused wherever it stands; outside the document type
    // it can only be text of a comment, which no file of ours carries. Defaults of an
    // attribute list would add attributes that no start tag shows. Sought by its "!",
    // which is rare, where "<" stands in every tag. (UTF-8 text is looked through for
    // them on the pass that checks its bytes.)
    void DeklarationenPruefen() const {
        for (qsizetype i = 0; (i = Suchen('!', i + 1)) >= 0;) {
            if (Zeichen(i - 1) == u'<')
                DeklarationPruefen(i - 1);
        }
    }

    // Refuses the declaration of an entity or an attribute list that begins at aPos.
    void DeklarationPruefen(qsizetype aPos) const {
        if (BeginntOhneGross(aPos + 2, "ENTITY"))
            Ablehnen(QStringLiteral(" enthält Entitätsdeklarationen und wird nicht gelesen."));
        if (BeginntOhneGross(aPos + 2, "ATTLIST"))
            Ablehnen(QStringLiteral(" enthält Attributlisten-Deklarationen und wird nicht gelesen."));
    }

    TMarkupZahlen Zaehlen() {
        const qsizetype n = m_text.size();
        qsizetype i = 0;
        while ((i = Suchen('<', i)) >= 0) {
            const char16_t zweites = i + 1 < n ? Zeichen(i + 1) : u'\0';
            if (zweites == u'!' || zweites == u'?')
                ++m_einschuebe;
            // Most tags are start tags: known by their second character alone.
            if (zweites != u'!' && zweites != u'?' && zweites != u'/')
                i = StartTag(i + 1);
            else if (Beginnt(i, "<!--"))
                i = Hinter(i + 4, "-->");
            else if (Beginnt(i, "<![CDATA["))
                i = Hinter(i + 9, "]]>");
            else if (Beginnt(i, "<?"))
                i = Hinter(i + 2, "?>");
            else if (Beginnt(i, "<!"))
                i = DeklarationUeberspringen(i + 2);
            else if (Beginnt(i, "</")) {
                i = Hinter(i + 2, ">");
                Geschlossen(i);
            } else
                i = StartTag(i + 1);
            if (i >= n)
                break;
        }
        // An element left open ends with the text; the parser names the fault.
        if (m_kinder && !m_kinder->empty() && m_kinder->back().Ende == 0)
            m_kinder->back().Ende = n;
        return {m_elemente, m_attribute, m_einschuebe, m_werteMitKleiner, m_namenJenseitsAscii};
    }

private:
    [[noreturn]] void Ablehnen(const QString& aGrund) const { throw Fehler(Aussage(m_quelle, aGrund)); }

    // An element closes at aEnde; one directly below the root ends there.
    void Geschlossen(qsizetype aEnde) {
        if (m_tiefe-- == 2 && m_kinder && !m_kinder->empty() && m_kinder->back().Ende == 0)
            m_kinder->back().Ende = aEnde;
    }

    char16_t Zeichen(qsizetype aPos) const {
        if constexpr (std::is_same_v<Sicht, QStringView>)
            return m_text[aPos].unicode();
        else
            return char16_t(uchar(m_text[aPos]));
    }

    qsizetype Suchen(char aZeichen, qsizetype aPos) const {
        if constexpr (std::is_same_v<Sicht, QStringView>) {
            return m_text.indexOf(QLatin1Char(aZeichen), aPos);
        } else {
            // Mostly a few bytes on (a value's end, the next tag): looked at one by
            // one before a search that pays its call.
            const qsizetype nah = std::min(m_text.size(), aPos + 32);
            for (qsizetype i = std::max<qsizetype>(aPos, 0); i < nah; ++i) {
                if (m_text[i] == aZeichen)
                    return i;
            }
            return nah < m_text.size() ? m_text.indexOf(aZeichen, nah) : -1;
        }
    }

    qsizetype Suchen(const char* aMuster, qsizetype aPos) const {
        if constexpr (std::is_same_v<Sicht, QStringView>) {
            return m_text.indexOf(QLatin1StringView(aMuster), aPos);
        } else {
            // Qt's search of a pattern hashes every byte; this one skips to the first
            // byte of the pattern, several times as fast over a large text.
            const std::string_view text(m_text.data(), std::size_t(m_text.size()));
            const std::size_t p = text.find(aMuster, std::size_t(aPos));
            return p == std::string_view::npos ? -1 : qsizetype(p);
        }
    }

    bool Beginnt(qsizetype aPos, const char* aMuster) const {
        for (qsizetype k = 0; aMuster[k]; ++k) {
            if (aPos + k >= m_text.size() || Zeichen(aPos + k) != char16_t(aMuster[k]))
                return false;
        }
        return true;
    }

    // aMuster in capitals, compared without regard to the case of ASCII letters.
    bool BeginntOhneGross(qsizetype aPos, const char* aMuster) const {
        for (qsizetype k = 0; aMuster[k]; ++k) {
            if (aPos + k >= m_text.size())
                return false;
            char16_t c = Zeichen(aPos + k);
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - u'a' + u'A');
            if (c != char16_t(aMuster[k]))
                return false;
        }
        return true;
    }

    // The position behind the next aMuster from aPos; the end when there is none.
    qsizetype Hinter(qsizetype aPos, const char* aMuster) const {
        const qsizetype p = Suchen(aMuster, aPos);
        return p < 0 ? m_text.size() : p + qsizetype(qstrlen(aMuster));
    }

    // What ends a name or white space in a start tag, and a character beyond ASCII.
    static bool TagZeichen(char16_t c) {
        static constexpr auto kTabelle = [] {
            std::array<bool, 256> t{};
            for (const char z : {'"', '\'', '=', '>', '<'})
                t[std::size_t(z)] = true;
            for (std::size_t k = 0x80; k < t.size(); ++k)
                t[k] = true;
            return t;
        }();
        return c > 0xFF || kTabelle[c];
    }

    // The closing quote of the quoted literal that starts at aPos; the end when
    // there is none.
    qsizetype AnfuehrungEnde(qsizetype aPos) const {
        const qsizetype p = Suchen(char(Zeichen(aPos)), aPos + 1);
        return p < 0 ? m_text.size() : p;
    }

    // A document type (or another declaration): quoted literals and an internal
    // subset in brackets may hold ">".
    qsizetype DeklarationUeberspringen(qsizetype aPos) const {
        int klammern = 0;
        for (qsizetype i = aPos; i < m_text.size(); ++i) {
            const char16_t c = Zeichen(i);
            if (c == u'"' || c == u'\'') {
                i = AnfuehrungEnde(i);
                if (i >= m_text.size())
                    return m_text.size();
            } else if (c == u'<' && Beginnt(i, "<!--")) {
                i = Hinter(i + 4, "-->") - 1;
            } else if (c == u'[') {
                ++klammern;
            } else if (c == u']') {
                --klammern;
            } else if (c == u'>' && klammern <= 0) {
                return i + 1;
            }
        }
        return m_text.size();
    }

    // From aPos in a value quoted by aQuote: at its closing quote, or a few bytes
    // before the text's end, which the caller then passes over byte by byte; aKleiner
    // tells whether "<" stood on the way. Sixteen bytes at a time: the writer's
    // coordinates are that long.
    qsizetype WertUeberspringen(qsizetype aPos, char aQuote, bool& aKleiner) const {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8(aQuote);
        const __m128i kleiner = _mm_set1_epi8('<');
        for (; aPos + 16 <= m_text.size(); aPos += 16) {
            const __m128i sechzehn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_text.data() + aPos));
            const unsigned ende = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(sechzehn, quote)));
            const unsigned klein = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(sechzehn, kleiner)));
            if (ende == 0) {
                aKleiner |= klein != 0;
                continue;
            }
            // The bytes before the first quote.
            aKleiner |= (klein & ((ende & (0u - ende)) - 1)) != 0;
            return aPos + std::countr_zero(ende);
        }
#else
        Q_UNUSED(aQuote);
        Q_UNUSED(aKleiner);
#endif
        return aPos;
    }

    // A start tag from its name on: counted, nested, its attributes counted by their
    // "=" outside quoted values.
    qsizetype StartTag(qsizetype aPos) {
        if (++m_elemente > m_grenzen.Elemente)
            Ablehnen(QStringLiteral(" enthält mehr als %1 Elemente und wird nicht gelesen.").arg(m_grenzen.Elemente));
        if (++m_tiefe > kMaxTiefe)
            Ablehnen(QStringLiteral(" ist zu tief verschachtelt (mehr als %1 Ebenen) und wird nicht gelesen.")
                         .arg(kMaxTiefe));
        if (m_tiefe == 2 && m_kinder)
            m_kinder->push_back({aPos - 1, 0});
        int attribute = 0;
        const qsizetype n = m_text.size();
        for (qsizetype i = aPos; i < n; ++i) {
            // Names and white space are passed over at a look each.
            while (i < n && !TagZeichen(Zeichen(i)))
                ++i;
            if (i >= n)
                break;
            const char16_t c = Zeichen(i);
            if (c == u'"' || c == u'\'') {
                // A value is mostly short: its end and any "<" in it at one pass.
                bool kleiner = false;
                ++i;
                if constexpr (std::is_same_v<Sicht, QByteArrayView>)
                    i = WertUeberspringen(i, char(c), kleiner);
                for (; i < n && Zeichen(i) != c; ++i)
                    kleiner |= Zeichen(i) == u'<';
                if (i >= n)
                    return n;
                m_werteMitKleiner += kleiner ? 1 : 0;
            } else if (c == u'=') {
                ++m_attribute;
                if (++attribute > m_grenzen.AttributeJeElement)
                    Ablehnen(QStringLiteral(" enthält ein Element mit mehr als %1 Attributen und wird nicht gelesen.")
                                 .arg(m_grenzen.AttributeJeElement));
            } else if (c == u'>') {
                if (i > aPos && Zeichen(i - 1) == u'/')
                    Geschlossen(i + 1);
                return i + 1;
            } else if (c == u'<') {
                // Not well-formed: the parser names the place.
                return i;
            } else if (c >= 0x80) {
                ++m_namenJenseitsAscii;
            }
        }
        return m_text.size();
    }

    Sicht m_text;
    const QString& m_quelle;
    const Grenzen& m_grenzen;
    std::vector<TBereich>* m_kinder;
    std::int64_t m_elemente = 0;
    std::int64_t m_attribute = 0;
    std::int64_t m_einschuebe = 0;
    std::int64_t m_werteMitKleiner = 0;
    std::int64_t m_namenJenseitsAscii = 0;
    int m_tiefe = 0;
};

} // namespace

QString TextDekodieren(const QByteArray& aText, const QString& aQuelle, bool* aUtf8) {
    std::optional<QStringConverter::Encoding> kodierung = QStringConverter::encodingForData(aText, u'<');
    QStringDecoder decoder;
    if (kodierung) {
        decoder = QStringDecoder(*kodierung);
    } else {
        const QByteArray name = DeklarierteKodierung(aText);
        kodierung = name.isEmpty() ? QStringConverter::Utf8 : QStringConverter::encodingForName(name.constData());
        decoder = name.isEmpty() ? QStringDecoder(QStringConverter::Utf8) : QStringDecoder(name.constData());
        // Qt's reader would refuse both with these words; they stay the same now that
        // the text is decoded before it.
        if (!decoder.isValid())
            throw Fehler(Aussage(aQuelle, QStringLiteral(" ist kein gültiges XML-Dokument")) +
                         Erklaerung(QCoreApplication::translate("QXmlStream", "Encoding %1 is unsupported")
                                        .arg(QString::fromLatin1(name))));
    }
    if (aUtf8)
        *aUtf8 = kodierung == QStringConverter::Utf8;
    QString text = decoder.decode(aText);
    if (decoder.hasError())
        throw Fehler(Aussage(aQuelle, QStringLiteral(" ist kein gültiges XML-Dokument")) +
                     Erklaerung(QCoreApplication::translate("QXmlStream", "Encountered incorrectly encoded content.")));
    return text;
}

TMarkupZahlen MarkupPruefen(const QString& aText, const QString& aQuelle, const Grenzen& aGrenzen) {
    MarkupZaehler<QStringView> zaehler(aText, aQuelle, aGrenzen);
    zaehler.DeklarationenPruefen();
    return zaehler.Zaehlen();
}

TMarkupZahlen Utf8MarkupPruefen(QByteArrayView aText, const QString& aQuelle, const Grenzen& aGrenzen,
                                std::vector<TBereich>* aKinder, TZeichenBefund* aZeichen) {
    const TZeichenBefund zeichen = aZeichen && aZeichen->Durchgesehen ? *aZeichen : Utf8Durchsehen(aText);
    if (!zeichen.Utf8)
        throw Fehler(Aussage(aQuelle, QStringLiteral(" ist kein gültiges XML-Dokument")) +
                     Erklaerung(QCoreApplication::translate("QXmlStream", "Encountered incorrectly encoded content.")));
    MarkupZaehler<QByteArrayView> zaehler(aText, aQuelle, aGrenzen, aKinder);
    if (zeichen.Deklaration >= 0)
        zaehler.DeklarationPruefen(qsizetype(zeichen.Deklaration));
    if (aZeichen)
        *aZeichen = zeichen;
    return zaehler.Zaehlen();
}

bool Utf8Kodiert(const QByteArray& aText, const QString& aQuelle) {
    const std::optional<QStringConverter::Encoding> kodierung = QStringConverter::encodingForData(aText, u'<');
    if (kodierung)
        return *kodierung == QStringConverter::Utf8;
    const QByteArray name = DeklarierteKodierung(aText);
    if (name.isEmpty())
        return true;
    if (QStringConverter::encodingForName(name.constData()) == QStringConverter::Utf8)
        return true;
    // Any other name, an unknown one included, is left to TextDekodieren.
    return false;
}

QString Parserfehler(const QString& aQuelle, bool aMitElement, qint64 aZeile, qint64 aSpalte, const QString& aMeldung) {
    // Before the first element line and column say nothing.
    if (!aMitElement)
        return Aussage(aQuelle, QStringLiteral(" ist kein gültiges XML-Dokument")) + Erklaerung(aMeldung);
    return Aussage(aQuelle,
                   QStringLiteral(" ist kein gültiges XML-Dokument (Zeile %1, Spalte %2)").arg(aZeile).arg(aSpalte)) +
           Erklaerung(aMeldung);
}

} // namespace SafeXml
