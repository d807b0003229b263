#pragma once

#include "foundation/data/xml_prescan.h"
#include "printlists/report/xml_part.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <vector>

// An outside XML text read by pugixml under the suite's caps: the checks of the safe
// loader first (size, nesting, elements, attributes of an element, no entity or
// attribute-list declaration), then the parse, then what XML requires and pugixml
// leaves unchecked (characters, references, names, comments, the document type,
// attributes given twice, one root element, the declaration at the start). pugixml
// expands no entity and loads nothing from outside. Any fault is a Fehler in the
// words of the safe loader:
// "Die Datei "<name>" ist kein gültiges XML-Dokument (Zeile l, Spalte c): <why>."
//
// The root's elements (a report's pages) are parsed one at a time as the reader
// reaches them, so that only one of them is ever held parsed beside the text.
namespace report::format {

class XmlDokument {
public:
    // aGelesen: the look taken at the text's bytes as they were read, if one was.
    XmlDokument(const QByteArray& aText, const QString& aName, const SafeXml::Grenzen& aGrenzen,
                const SafeXml::TZeichenBefund& aGelesen = {});
    XmlDokument(const XmlDokument&) = delete;
    XmlDokument& operator=(const XmlDokument&) = delete;

    // The root with its attributes; its elements come from erstesKind and
    // naechstesKind, each parsed and checked when it is reached. The one read before
    // is then gone, and so are the strings of its values.
    XmlTeil wurzel() const;
    XmlTeil erstesKind();
    XmlTeil naechstesKind(); // null after the last
    // Parses and checks the elements not reached yet: a reader that refuses what it
    // has read lets a fault of XML further on come first, as a parse of the whole
    // document before any reading would find it.
    void RestPruefen();

private:
    // Where a piece of the frame (the document without the root's elements) stands
    // in the text.
    struct Abschnitt {
        std::size_t geruest;
        std::size_t text;
    };

    [[noreturn]] void Fehlerhaft(std::size_t aStelle, const QString& aGrund) const;
    [[noreturn]] void VerbotenesZeichen(std::size_t aStelle) const;
    void GeruestLesen();
    XmlTeil KindLesen(const SafeXml::TBereich& aBereich);
    std::size_t InDerTextstelle(std::size_t aImGeruest) const;
    [[noreturn]] void ParseFehler(const pugi::xml_parse_result& aErgebnis, std::size_t aStelle) const;
    void ObersteEbenePruefen();
    void ElementePruefen(pugi::xml_node aWurzel);
    void DeklarationPruefen(pugi::xml_node aDeklaration) const;
    void PiPruefen(pugi::xml_node aPi) const;
    void KommentarPruefen(pugi::xml_node aKommentar) const;
    void DokumenttypPruefen() const;
    void NamePruefen(const char* aName, pugi::xml_node aKnoten) const;
    void StartTagNamePruefen(const char* aName, pugi::xml_node aKnoten) const;
    void WertPruefen(const char* aWert, pugi::xml_node aKnoten, bool aText) const;
    std::size_t Stelle(pugi::xml_node aKnoten) const;

    QString m_name;
    QByteArray m_puffer; // the text as UTF-8, as it stands: the messages count in it
    bool m_mitElement = false;
    unsigned m_optionen = 0;
    bool m_werteSchlicht = false; // no value holds what WertPruefen looks for
    bool m_namenAscii = false;    // no start tag holds a character beyond ASCII outside values
    std::vector<SafeXml::TBereich> m_kinder;
    std::size_t m_naechstes = 0;
    std::vector<Abschnitt> m_abschnitte;
    pugi::xml_document m_dok; // the frame
    pugi::xml_node m_wurzel;
    pugi::xml_node m_dokumenttyp;
    std::size_t m_kindAnfang = 0;
    pugi::xml_document m_kind;              // the root's element read now
    mutable std::size_t m_fehlerStelle = 0; // of the fault named last
    XmlWerte m_werte;                       // with the attributes the checks gathered
};

} // namespace report::format
