#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// A reader of exactly the XML that this program writes with QXmlStreamWriter:
// UTF-8 without byte-order mark, the writer's declaration or none, elements with
// ASCII names, attributes in double quotes, the five predefined entities and
// numeric character references, text and white space between elements. Anything
// else (comments, processing instructions, CDATA, a document type, single quotes,
// line breaks inside values, a fault of any kind) is no plain text: the reader
// stops with NichtSchlicht and the caller reads the text with Qt's reader, which
// accepts and refuses as before. Whatever this reader accepts, Qt's reader reads
// as the same elements, attributes and texts.
namespace report::format {

struct NichtSchlicht {};

class SchlichtLeser {
public:
    enum class Art { Start, Ende, Text, Schluss };
    struct Attribut {
        QByteArrayView name;
        QByteArrayView wert;   // as it stands between the quotes
        bool mitBezug = false; // holds an entity or character reference
    };

    // aMaxElemente and aMaxAttribute: beyond them the text is no plain text, so the
    // caller's full reader refuses it with its own words.
    SchlichtLeser(QByteArrayView aText, std::int64_t aMaxElemente, int aMaxAttribute);

    // The next start tag, end tag (an empty element gives both), text between tags
    // inside the root, or the end of the document.
    Art weiter();

    // Start and end tag.
    QByteArrayView name() const { return m_name; }
    // Start tag.
    const std::vector<Attribut>& attribute() const { return m_attribute; }
    // Text as it stands; true when it is white space alone, which Qt's reader
    // reports as white space (a reference never is).
    QByteArrayView text() const { return m_text; }
    bool textMitBezug() const { return m_textMitBezug; }
    bool nurLeerraum() const { return m_nurLeerraum; }

    // Reads to the end of the document; false when the rest is no plain text.
    bool restSchlicht();

    // The characters of a text or value as it stands, references resolved.
    static QString Dekodieren(QByteArrayView aRoh, bool aMitBezug);

private:
    [[noreturn]] static void Aus();
    Art StartTag();
    Art EndTag();
    Art Text();
    void LeerraumUeberspringen();
    bool NameLesen(QByteArrayView& aName);
    void WertLesen(Attribut& aAttribut);
    void BezugPruefen();
    void Utf8Pruefen();

    const char* m_p;
    const char* m_ende;
    std::int64_t m_maxElemente;
    int m_maxAttribute;
    std::int64_t m_elemente = 0;
    std::vector<QByteArrayView> m_offen;
    bool m_leerSchliessen = false;
    bool m_wurzelGelesen = false;
    QByteArrayView m_name;
    std::vector<Attribut> m_attribute;
    QByteArrayView m_text;
    bool m_textMitBezug = false;
    bool m_nurLeerraum = false;
};

// Whether the reader above reads aText to its end within the limits.
bool SchlichtLesbar(QByteArrayView aText, std::int64_t aMaxElemente, int aMaxAttribute);

} // namespace report::format
