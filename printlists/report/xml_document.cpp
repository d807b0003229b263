#include "printlists/report/xml_document.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"

#include <QList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace report::format {

namespace {

// Texts and values are given as they stand (references resolved by XmlTeil, which
// can then tell a U+FEFF after a reference from a byte-order mark, and refuse a
// reference XML does not allow). The document type is kept as a node only so that
// its place can be checked: pugixml expands no entity in any mode. The first text of
// an element is kept as its value, a node less for each memo line.
constexpr unsigned kXmlOptionen = pugi::parse_cdata | pugi::parse_eol | pugi::parse_wconv_attribute |
                                  pugi::parse_declaration | pugi::parse_doctype | pugi::parse_fragment |
                                  pugi::parse_embed_pcdata;
// A text of white space alone is kept, so a line of blanks stays a line. Where no
// comment, processing instruction, CDATA section or document type can split a text,
// such a text is one only when it is all its element holds; that keeps a saved
// report at half the nodes. Otherwise every such text is kept, and processing
// instructions and comments as nodes, so that they can be checked.
constexpr unsigned kXmlSchlicht = kXmlOptionen | pugi::parse_ws_pcdata_single;
constexpr unsigned kXmlMitEinschueben = kXmlOptionen | pugi::parse_ws_pcdata | pugi::parse_pi | pugi::parse_comments;

bool XmlLeerraum(std::string_view s) {
    for (const char c : s) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

// A name does not begin with a colon, as Qt's reader refused it too.
bool AsciiNamensAnfang(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool AsciiNamensZeichen(unsigned char c) {
    return AsciiNamensAnfang(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

// Name characters beyond ASCII as XML 1.0 first drew them, by their Unicode
// class: letters to begin with, then marks, digits and extenders as well. Neither
// U+FEFF nor a space of any kind is one.
bool NamensAnfangJenseitsAscii(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
        return true;
    default:
        return false;
    }
}

bool NamensZeichenJenseitsAscii(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Letter_Modifier:
        return true;
    default:
        return c == 0xB7 || NamensAnfangJenseitsAscii(c);
    }
}

bool XmlNameJenseitsAscii(const char* aName) {
    const QList<uint> zeichen = XmlZeichen(aName, false).toUcs4();
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const char32_t c = zeichen[i];
        const bool gut = c < 0x80 ? (i == 0 ? AsciiNamensAnfang(uchar(c)) : AsciiNamensZeichen(uchar(c)))
                                  : (i == 0 ? NamensAnfangJenseitsAscii(c) : NamensZeichenJenseitsAscii(c));
        if (!gut)
            return false;
    }
    return !zeichen.isEmpty();
}

bool XmlName(const char* aName) {
    const auto* p = reinterpret_cast<const unsigned char*>(aName);
    if (*p >= 0x80)
        return XmlNameJenseitsAscii(aName);
    if (!AsciiNamensAnfang(*p))
        return false;
    for (++p; *p; ++p) {
        if (*p >= 0x80)
            return XmlNameJenseitsAscii(aName);
        if (!AsciiNamensZeichen(*p))
            return false;
    }
    return true;
}

// Why pugixml stopped, in words.
QString ParseGrund(pugi::xml_parse_status aStatus) {
    switch (aStatus) {
    case pugi::status_out_of_memory:
        return QStringLiteral("Der Speicher reicht nicht aus");
    case pugi::status_bad_pi:
        return QStringLiteral("Eine Verarbeitungsanweisung oder die XML-Deklaration ist fehlerhaft");
    case pugi::status_bad_comment:
        return QStringLiteral("Ein Kommentar ist fehlerhaft");
    case pugi::status_bad_cdata:
        return QStringLiteral("Ein CDATA-Abschnitt ist fehlerhaft");
    case pugi::status_bad_doctype:
        return QStringLiteral("Die Dokumenttyp-Deklaration ist fehlerhaft oder steht an falscher Stelle");
    case pugi::status_bad_pcdata:
        return QStringLiteral("Ein Text ist fehlerhaft");
    case pugi::status_bad_start_element:
        return QStringLiteral("Ein Start-Tag ist fehlerhaft");
    case pugi::status_bad_attribute:
        return QStringLiteral("Ein Attribut ist fehlerhaft");
    case pugi::status_bad_end_element:
        return QStringLiteral("Ein End-Tag ist fehlerhaft");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("Start-Tag und End-Tag passen nicht zusammen");
    default:
        return QStringLiteral("Eine Markierung ist unvollständig oder unbekannt");
    }
}

} // namespace

XmlDokument::XmlDokument(const QByteArray& aText, const QString& aName, const SafeXml::Grenzen& aGrenzen,
                         const SafeXml::TZeichenBefund& aGelesen)
    : m_name(aName) {
    // The safe loader's checks, in its words, before anything is parsed.
    SafeXml::TGeprueft geprueft = SafeXml::Pruefen(aText, aName, aGrenzen, &m_kinder, aGelesen);
    m_mitElement = geprueft.MitElement;
    SafeXml::TZeichenBefund zeichen = geprueft.Zeichen;
    // Text in another encoding is read as the characters the checks saw, and its
    // elements found again in their bytes, which are looked at anew.
    if (geprueft.Utf8.isNull()) {
        m_puffer = geprueft.Text.toUtf8();
        zeichen = {};
        SafeXml::Utf8MarkupPruefen(m_puffer, aName, aGrenzen, &m_kinder, &zeichen);
    } else {
        m_puffer = std::move(geprueft.Utf8);
    }
    if (zeichen.Verboten >= 0)
        VerbotenesZeichen(std::size_t(zeichen.Verboten));
    // Without "&", "]]>" and "<" in a value no value needs a look of its own.
    m_namenAscii = geprueft.Zahlen.NamenJenseitsAscii == 0;
    m_werteSchlicht = geprueft.Zahlen.WerteMitKleiner == 0 && !zeichen.Bezuege && !zeichen.CdataEnde;
    // Nothing but the declaration at the very start: a text is split by nothing.
    const std::int64_t einschuebe = geprueft.Zahlen.Einschuebe - (m_puffer.startsWith("<?xml") ? 1 : 0);
    m_optionen = einschuebe > 0 ? kXmlMitEinschueben : kXmlSchlicht;
    try {
        GeruestLesen();
    } catch (const Fehler&) {
        // The first fault in the text is named: one in an element before it comes first.
        for (const SafeXml::TBereich& b : m_kinder) {
            if (std::size_t(b.Anfang) >= m_fehlerStelle)
                break;
            KindLesen(b);
        }
        throw;
    }
}

// The document without the root's elements, each left as an empty element of its
// own, so that the texts around it stay apart.
void XmlDokument::GeruestLesen() {
    QByteArray geruest;
    qsizetype bisher = 0;
    for (const SafeXml::TBereich& b : m_kinder) {
        m_abschnitte.push_back({std::size_t(geruest.size()), std::size_t(bisher)});
        geruest.append(m_puffer.constData() + bisher, b.Anfang - bisher);
        geruest.append("<_/>");
        bisher = b.Ende;
    }
    m_abschnitte.push_back({std::size_t(geruest.size()), std::size_t(bisher)});
    geruest.append(m_puffer.constData() + bisher, m_puffer.size() - bisher);
    const pugi::xml_parse_result ergebnis =
        m_dok.load_buffer(geruest.constData(), std::size_t(geruest.size()), m_optionen, pugi::encoding_utf8);
    if (!ergebnis)
        ParseFehler(ergebnis, InDerTextstelle(std::size_t(std::max<std::ptrdiff_t>(ergebnis.offset, 0))));
    ObersteEbenePruefen();
    ElementePruefen(m_wurzel);
}

XmlTeil XmlDokument::wurzel() const {
    return XmlTeil(&m_werte, m_wurzel);
}

XmlTeil XmlDokument::erstesKind() {
    m_naechstes = 0;
    return naechstesKind();
}

XmlTeil XmlDokument::naechstesKind() {
    if (m_naechstes >= m_kinder.size())
        return {};
    return KindLesen(m_kinder[m_naechstes++]);
}

void XmlDokument::RestPruefen() {
    while (m_naechstes < m_kinder.size())
        KindLesen(m_kinder[m_naechstes++]);
}

// One of the root's elements, parsed on its own and checked as the whole document
// would be; the one read before is gone.
XmlTeil XmlDokument::KindLesen(const SafeXml::TBereich& aBereich) {
    m_werte.Vergessen();
    m_kindAnfang = std::size_t(aBereich.Anfang);
    const pugi::xml_parse_result ergebnis =
        m_kind.load_buffer(m_puffer.constData() + aBereich.Anfang, std::size_t(aBereich.Ende - aBereich.Anfang),
                           m_optionen, pugi::encoding_utf8);
    if (!ergebnis)
        ParseFehler(ergebnis, m_kindAnfang + std::size_t(std::max<std::ptrdiff_t>(ergebnis.offset, 0)));
    // The markup was counted as the parser reads it: the copy holds the element alone.
    const pugi::xml_node element = m_kind.first_child();
    if (element.type() != pugi::node_element || element.next_sibling())
        Fehlerhaft(element.next_sibling() ? Stelle(element.next_sibling()) : m_kindAnfang,
                   ParseGrund(pugi::status_unrecognized_tag));
    ElementePruefen(element);
    return XmlTeil(&m_werte, element);
}

// The place in the text of a place in the document's frame.
std::size_t XmlDokument::InDerTextstelle(std::size_t aImGeruest) const {
    const auto danach = std::upper_bound(m_abschnitte.begin(), m_abschnitte.end(), aImGeruest,
                                         [](std::size_t p, const Abschnitt& a) { return p < a.geruest; });
    const Abschnitt& a = *std::prev(danach);
    return a.text + (aImGeruest - a.geruest);
}

void XmlDokument::Fehlerhaft(std::size_t aStelle, const QString& aGrund) const {
    m_fehlerStelle = aStelle;
    const QString ungueltig = QStringLiteral(" ist kein gültiges XML-Dokument");
    if (!m_mitElement)
        throw Fehler(SafeXml::Aussage(m_name, ungueltig) + QStringLiteral(": ") + aGrund + QLatin1Char('.'));
    // Line and column of the place, the column in characters.
    const std::size_t bis = std::min(aStelle, std::size_t(m_puffer.size()));
    qint64 zeile = 1;
    qint64 spalte = 1;
    for (std::size_t i = 0; i < bis; ++i) {
        const auto c = static_cast<unsigned char>(m_puffer[qsizetype(i)]);
        if (c == '\n') {
            ++zeile;
            spalte = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++spalte;
        }
    }
    throw Fehler(SafeXml::Aussage(m_name, ungueltig + QStringLiteral(" (Zeile %1, Spalte %2)").arg(zeile).arg(spalte)) +
                 QStringLiteral(": ") + aGrund + QLatin1Char('.'));
}

// A character XML does not allow anywhere, as the checks found it first: a control
// character other than tab and line ends, U+FFFE or U+FFFF.
void XmlDokument::VerbotenesZeichen(std::size_t aStelle) const {
    const auto* p = reinterpret_cast<const unsigned char*>(m_puffer.constData()) + aStelle;
    if (p[0] < 0x20)
        Fehlerhaft(aStelle,
                   QStringLiteral("Das Zeichen U+%1 ist in XML nicht erlaubt").arg(p[0], 4, 16, QLatin1Char('0')));
    Fehlerhaft(aStelle, QStringLiteral("Das Zeichen U+FFF%1 ist in XML nicht erlaubt").arg(p[2] == 0xBE ? 'E' : 'F'));
}

void XmlDokument::ParseFehler(const pugi::xml_parse_result& aErgebnis, std::size_t aStelle) const {
    const std::size_t stelle = aStelle;
    QString grund = ParseGrund(aErgebnis.status);
    // An element left open: the text ends before its end tag.
    if (aErgebnis.status == pugi::status_end_element_mismatch) {
        const qsizetype tag = m_puffer.lastIndexOf('<', qsizetype(stelle));
        if (tag < 0 || tag + 1 >= m_puffer.size() || m_puffer[tag + 1] != '/')
            grund = QStringLiteral("Das Dokument endet vorzeitig");
    }
    Fehlerhaft(stelle, grund);
}

std::size_t XmlDokument::Stelle(pugi::xml_node aKnoten) const {
    const auto imDokument = std::size_t(std::max<std::ptrdiff_t>(aKnoten.offset_debug(), 0));
    return aKnoten.root() == m_dok ? InDerTextstelle(imDokument) : m_kindAnfang + imDokument;
}

// One root element; before it the declaration (at the very start), a document type
// and white space, after it white space alone (comments and processing
// instructions are not kept, wherever they stand).
void XmlDokument::ObersteEbenePruefen() {
    bool deklariert = false;
    bool dokumenttyp = false;
    bool erster = true;
    for (pugi::xml_node k = m_dok.first_child(); k; k = k.next_sibling(), erster = false) {
        switch (k.type()) {
        case pugi::node_declaration: {
            const QByteArrayView anfang = QByteArrayView(m_puffer).startsWith("\xEF\xBB\xBF")
                                              ? QByteArrayView(m_puffer).sliced(3)
                                              : QByteArrayView(m_puffer);
            if (!erster || deklariert || !anfang.startsWith("<?xml") || anfang.size() < 6 ||
                !XmlLeerraum(std::string_view(anfang.data() + 5, 1)))
                Fehlerhaft(Stelle(k), QStringLiteral("Die XML-Deklaration steht nicht am Anfang des Dokuments"));
            deklariert = true;
            DeklarationPruefen(k);
            break;
        }
        case pugi::node_pi:
            PiPruefen(k);
            break;
        case pugi::node_comment:
            KommentarPruefen(k);
            break;
        case pugi::node_doctype:
            // Entity declarations were refused before the parse.
            if (dokumenttyp || m_wurzel)
                Fehlerhaft(Stelle(k), QStringLiteral("Die Dokumenttyp-Deklaration steht an falscher Stelle"));
            dokumenttyp = true;
            m_dokumenttyp = k;
            break;
        case pugi::node_pcdata:
            if (!XmlLeerraum(k.value()))
                Fehlerhaft(Stelle(k) + std::string_view(k.value()).find_first_not_of(" \t\n\r"),
                           m_wurzel ? QStringLiteral("Nach dem Wurzelelement folgt weiterer Inhalt")
                                    : QStringLiteral("Vor dem Wurzelelement steht Text"));
            break;
        case pugi::node_element:
            if (m_wurzel)
                Fehlerhaft(Stelle(k), QStringLiteral("Nach dem Wurzelelement folgt weiterer Inhalt"));
            m_wurzel = k;
            break;
        default:
            Fehlerhaft(Stelle(k), m_wurzel ? QStringLiteral("Nach dem Wurzelelement folgt weiterer Inhalt")
                                           : QStringLiteral("Vor dem Wurzelelement steht Text"));
        }
    }
    if (!m_wurzel)
        Fehlerhaft(std::size_t(m_puffer.size()), QStringLiteral("Das Dokument endet vorzeitig"));
    if (m_dokumenttyp)
        DokumenttypPruefen();
}

// "--" ends a comment, so it stands nowhere else in it, nor "-" at its end.
void XmlDokument::KommentarPruefen(pugi::xml_node aKommentar) const {
    const std::string_view inhalt = aKommentar.value();
    if (inhalt.find("--") != std::string_view::npos || inhalt.ends_with('-'))
        Fehlerhaft(Stelle(aKommentar), ParseGrund(pugi::status_bad_comment));
}

// pugixml passes over the document type as it stands. Its syntax, the internal
// subset's declarations and comments with it, is Qt's reader's to judge: the text from
// the document type to the root element, in which Qt's reader must find nothing but
// its premature end. A document type is rare, and never written by this program.
void XmlDokument::DokumenttypPruefen() const {
    const qsizetype anfang = m_puffer.lastIndexOf("<!DOCTYPE", qsizetype(Stelle(m_dokumenttyp)));
    const qsizetype wurzel = m_puffer.lastIndexOf('<', qsizetype(Stelle(m_wurzel)));
    const QByteArray prolog = m_puffer.sliced(anfang, wurzel - anfang);
    QXmlStreamReader qt(prolog);
    while (!qt.atEnd())
        qt.readNext();
    if (qt.error() != QXmlStreamReader::NoError && qt.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        // Qt counts characters, the message bytes.
        const qsizetype bytes = QString::fromUtf8(prolog).left(qsizetype(qt.characterOffset())).toUtf8().size();
        Fehlerhaft(std::size_t(anfang + bytes), QStringLiteral("Die Dokumenttyp-Deklaration ist fehlerhaft"));
    }
}

// version="1.0", then encoding and standalone, each at most once and in this order.
void XmlDokument::DeklarationPruefen(pugi::xml_node aDeklaration) const {
    const char* const namen[] = {"version", "encoding", "standalone"};
    std::size_t naechster = 0;
    bool version = false;
    for (pugi::xml_attribute a = aDeklaration.first_attribute(); a; a = a.next_attribute()) {
        while (naechster < 3 && std::strcmp(a.name(), namen[naechster]) != 0)
            ++naechster;
        if (naechster == 3)
            Fehlerhaft(Stelle(aDeklaration), QStringLiteral("Die XML-Deklaration enthält ein ungültiges Attribut"));
        const std::string_view wert = a.value();
        bool gut = true;
        if (naechster == 0) {
            version = true;
            gut = wert == "1.0";
        } else if (naechster == 1) {
            gut = !wert.empty() && ((wert[0] >= 'A' && wert[0] <= 'Z') || (wert[0] >= 'a' && wert[0] <= 'z')) &&
                  wert.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
                      std::string_view::npos;
        } else {
            gut = wert == "yes" || wert == "no";
        }
        if (!gut)
            Fehlerhaft(Stelle(aDeklaration), QStringLiteral("Die XML-Deklaration enthält den ungültigen Wert \"%1\"")
                                                 .arg(XmlZeichen(wert, false).left(40)));
        ++naechster;
    }
    if (!version)
        Fehlerhaft(Stelle(aDeklaration), QStringLiteral("Die XML-Deklaration nennt keine Version"));
}

// A processing instruction is passed over; "xml" in any case names none.
void XmlDokument::PiPruefen(pugi::xml_node aPi) const {
    NamePruefen(aPi.name(), aPi);
    const std::string_view name = aPi.name();
    if (name.size() == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l')
        Fehlerhaft(Stelle(aPi), QStringLiteral("Eine Verarbeitungsanweisung trägt den reservierten Namen \"%1\"")
                                    .arg(XmlZeichen(name, false).left(40)));
}

void XmlDokument::NamePruefen(const char* aName, pugi::xml_node aKnoten) const {
    // pugixml reads a name of ASCII by the rules of XML but for a colon in front: such
    // a name needs no other look.
    const auto* p = reinterpret_cast<const unsigned char*>(aName);
    while (*p && *p < 0x80)
        ++p;
    if (*p == 0 && aName[0] != 0 && aName[0] != ':')
        return;
    if (!XmlName(aName))
        Fehlerhaft(Stelle(aKnoten),
                   QStringLiteral("\"%1\" ist kein gültiger XML-Name").arg(XmlZeichen(aName, false).left(40)));
}

void XmlDokument::WertPruefen(const char* aWert, pugi::xml_node aKnoten, bool aText) const {
    // Most values hold none of these characters. A loop finds that sooner in the
    // short values than strcspn.
    const char zweites = aText ? ']' : '<';
    const char* p = aWert;
    while (*p && *p != '&' && *p != zweites)
        ++p;
    if (*p == 0)
        return;
    const std::string_view wert(aWert);
    if (!aText && wert.find('<') != std::string_view::npos)
        Fehlerhaft(Stelle(aKnoten), QStringLiteral("Ein Attributwert enthält \"<\""));
    if (aText && wert.find("]]>") != std::string_view::npos)
        Fehlerhaft(Stelle(aKnoten), QStringLiteral("Ein Text enthält \"]]>\""));
    for (std::size_t i = wert.find('&'); i != std::string_view::npos; i = wert.find('&', i + 1)) {
        std::size_t laenge = 0;
        if (XmlBezug(wert, i, laenge))
            continue;
        const std::size_t ende = wert.find(';', i);
        const std::string_view bezug = wert.substr(i, ende == std::string_view::npos ? 1 : ende - i + 1);
        if (bezug.size() > 2 && bezug[1] != '#' && XmlName(std::string(bezug.substr(1, bezug.size() - 2)).c_str()))
            Fehlerhaft(Stelle(aKnoten), QStringLiteral("Die Entität \"%1\" ist nicht deklariert")
                                            .arg(XmlZeichen(bezug.substr(1, bezug.size() - 2), false).left(40)));
        Fehlerhaft(Stelle(aKnoten), QStringLiteral("Ein Zeichen- oder Entitätsbezug ist ungültig"));
    }
}

// A name in a start tag: where the checks found every such name in ASCII, only a
// colon in front needs a look (see NamePruefen).
void XmlDokument::StartTagNamePruefen(const char* aName, pugi::xml_node aKnoten) const {
    if (!m_namenAscii || aName[0] == 0 || aName[0] == ':')
        NamePruefen(aName, aKnoten);
}

// aWurzel and every element below it, in document order, without recursion.
void XmlDokument::ElementePruefen(pugi::xml_node aWurzel) {
    pugi::xml_node k = aWurzel;
    while (k) {
        if (k.type() == pugi::node_element) {
            StartTagNamePruefen(k.name(), k);
            if (!m_werteSchlicht)
                WertPruefen(k.value(), k, true);
            // Names are compared only where their first two characters meet.
            std::uint64_t maske = 0;
            m_werte.ElementBeginnen(k.internal_object());
            for (pugi::xml_attribute a = k.first_attribute(); a; a = a.next_attribute()) {
                const char* name = a.name();
                StartTagNamePruefen(name, k);
                const std::uint64_t bit = XmlWerte::NamensBit(name[0], name[0] ? name[1] : '\0');
                if (maske & bit) {
                    for (const XmlWerte::Attribut& vorher : m_werte.Gesammelt()) {
                        if (vorher.name[0] == name[0] && std::strcmp(vorher.name, name) == 0)
                            Fehlerhaft(Stelle(k), QStringLiteral("Das Attribut \"%1\" steht zweimal im selben Element")
                                                      .arg(XmlZeichen(name, false).left(40)));
                    }
                }
                maske |= bit;
                const char* wert = a.value();
                m_werte.AttributSammeln(name, wert, bit);
                if (!m_werteSchlicht)
                    WertPruefen(wert, k, false);
            }
        } else if (k.type() == pugi::node_pcdata) {
            if (!m_werteSchlicht)
                WertPruefen(k.value(), k, true);
        } else if (k.type() == pugi::node_pi) {
            PiPruefen(k);
        } else if (k.type() == pugi::node_comment) {
            KommentarPruefen(k);
        }
        if (k.first_child()) {
            k = k.first_child();
            continue;
        }
        while (k != aWurzel && !k.next_sibling())
            k = k.parent();
        if (k == aWurzel)
            break;
        k = k.next_sibling();
    }
}

} // namespace report::format
