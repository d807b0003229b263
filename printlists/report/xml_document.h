#pragma once

#include "foundation/data/xml_prescan.h"
#include "printlists/report/xml_part.h"

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <vector>

// An outside XML text read whole by pugixml under the suite's caps: the checks of
// the safe loader first (size, nesting, elements, attributes of an element, no
// entity or attribute-list declaration), then the parse, then what XML requires and
// pugixml leaves unchecked (characters, references, names, attributes given twice,
// one root element, the declaration at the start). pugixml expands no entity and
// loads nothing from outside. Any fault is a Fehler in the words of the safe loader:
// "Die Datei "<name>" ist kein gültiges XML-Dokument (Zeile l, Spalte c): <why>."
namespace report::format {

class XmlDokument {
public:
    XmlDokument(const QByteArray& aText, const QString& aName, const SafeXml::Grenzen& aGrenzen);
    XmlDokument(const XmlDokument&) = delete;
    XmlDokument& operator=(const XmlDokument&) = delete;

    XmlTeil wurzel() const;

private:
    [[noreturn]] void Fehlerhaft(std::size_t aStelle, const QString& aGrund) const;
    void ZeichenPruefen() const;
    void ParseFehler(const pugi::xml_parse_result& aErgebnis) const;
    void ObersteEbenePruefen();
    void ElementePruefen();
    void DeklarationPruefen(pugi::xml_node aDeklaration) const;
    void PiPruefen(pugi::xml_node aPi) const;
    void NamePruefen(const char* aName, pugi::xml_node aKnoten) const;
    void WertPruefen(const char* aWert, pugi::xml_node aKnoten, bool aText) const;
    std::size_t Stelle(pugi::xml_node aKnoten) const;

    QString m_name;
    QByteArray m_puffer;
    bool m_mitElement = false;
    pugi::xml_document m_dok;
    pugi::xml_node m_wurzel;
    XmlWerte m_werte;
    std::vector<const char*> m_namen; // of the element checked last
};

} // namespace report::format
