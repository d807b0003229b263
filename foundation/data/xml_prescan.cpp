#include "foundation/data/xml_prescan.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringView>

#include <optional>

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

class MarkupZaehler {
public:
    MarkupZaehler(QStringView aText, const QString& aQuelle, const Grenzen& aGrenzen)
        : m_text(aText), m_quelle(aQuelle), m_grenzen(aGrenzen) {}

    TMarkupZahlen Pruefen() {
        // An entity declaration is refused wherever it stands; outside the document
        // type it can only be text of a comment, which no file of ours carries.
        if (m_text.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
            Ablehnen(QStringLiteral(" enthält Entitätsdeklarationen und wird nicht gelesen."));
        // Defaults of an attribute list would add attributes that no start tag shows.
        if (m_text.contains(QLatin1String("<!ATTLIST"), Qt::CaseInsensitive))
            Ablehnen(QStringLiteral(" enthält Attributlisten-Deklarationen und wird nicht gelesen."));
        const qsizetype n = m_text.size();
        qsizetype i = 0;
        while ((i = m_text.indexOf(QLatin1Char('<'), i)) >= 0) {
            if (Beginnt(i, u"<!--"))
                i = Hinter(i + 4, u"-->");
            else if (Beginnt(i, u"<![CDATA["))
                i = Hinter(i + 9, u"]]>");
            else if (Beginnt(i, u"<?"))
                i = Hinter(i + 2, u"?>");
            else if (Beginnt(i, u"<!"))
                i = DeklarationUeberspringen(i + 2);
            else if (Beginnt(i, u"</")) {
                --m_tiefe;
                i = Hinter(i + 2, u">");
            } else
                i = StartTag(i + 1);
            if (i >= n)
                break;
        }
        return {m_elemente, m_attribute};
    }

private:
    [[noreturn]] void Ablehnen(const QString& aGrund) const { throw Fehler(Aussage(m_quelle, aGrund)); }

    bool Beginnt(qsizetype aPos, const char16_t* aMuster) const {
        return m_text.mid(aPos).startsWith(QStringView(aMuster));
    }

    // The position behind the next aMuster from aPos; the end when there is none.
    qsizetype Hinter(qsizetype aPos, const char16_t* aMuster) const {
        const QStringView muster(aMuster);
        const qsizetype p = m_text.indexOf(muster, aPos);
        return p < 0 ? m_text.size() : p + muster.size();
    }

    // The closing quote of the quoted literal that starts at aPos; the end when
    // there is none.
    qsizetype AnfuehrungEnde(qsizetype aPos) const {
        const qsizetype p = m_text.indexOf(m_text[aPos], aPos + 1);
        return p < 0 ? m_text.size() : p;
    }

    // A document type (or another declaration): quoted literals and an internal
    // subset in brackets may hold ">".
    qsizetype DeklarationUeberspringen(qsizetype aPos) const {
        int klammern = 0;
        for (qsizetype i = aPos; i < m_text.size(); ++i) {
            const char16_t c = m_text[i].unicode();
            if (c == u'"' || c == u'\'') {
                i = AnfuehrungEnde(i);
                if (i >= m_text.size())
                    return m_text.size();
            } else if (c == u'<' && Beginnt(i, u"<!--")) {
                i = Hinter(i + 4, u"-->") - 1;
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

    // A start tag from its name on: counted, nested, its attributes counted by their
    // "=" outside quoted values.
    qsizetype StartTag(qsizetype aPos) {
        if (++m_elemente > m_grenzen.Elemente)
            Ablehnen(QStringLiteral(" enthält mehr als %1 Elemente und wird nicht gelesen.").arg(m_grenzen.Elemente));
        if (++m_tiefe > kMaxTiefe)
            Ablehnen(QStringLiteral(" ist zu tief verschachtelt (mehr als %1 Ebenen) und wird nicht gelesen.")
                         .arg(kMaxTiefe));
        int attribute = 0;
        for (qsizetype i = aPos; i < m_text.size(); ++i) {
            const char16_t c = m_text[i].unicode();
            if (c == u'"' || c == u'\'') {
                i = AnfuehrungEnde(i);
                if (i >= m_text.size())
                    return m_text.size();
            } else if (c == u'=') {
                ++m_attribute;
                if (++attribute > m_grenzen.AttributeJeElement)
                    Ablehnen(QStringLiteral(" enthält ein Element mit mehr als %1 Attributen und wird nicht gelesen.")
                                 .arg(m_grenzen.AttributeJeElement));
            } else if (c == u'>') {
                if (i > aPos && m_text[i - 1] == QLatin1Char('/'))
                    --m_tiefe;
                return i + 1;
            } else if (c == u'<') {
                // Not well-formed: the parser names the place.
                return i;
            }
        }
        return m_text.size();
    }

    QStringView m_text;
    const QString& m_quelle;
    const Grenzen& m_grenzen;
    std::int64_t m_elemente = 0;
    std::int64_t m_attribute = 0;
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
    return MarkupZaehler(aText, aQuelle, aGrenzen).Pruefen();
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
