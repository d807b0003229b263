#pragma once

#include "printlists/report/report_objects.h"
#include "printlists/report/xml_part.h"

#include <QDomElement>
#include <QSet>
#include <QString>
#include <QXmlStreamWriter>

#include <memory>
#include <optional>
#include <unordered_map>

// The object elements (memo, line, shape, picture) and the attribute words that
// templates and saved prepared reports share, so that both files read and write
// an object the same way.
namespace report::format {

// Why a file is refused; the reader of the whole file turns it into its message.
struct Ablehnung {
    QString text;
};
[[noreturn]] void Ablehnen(const QString& aGrund);

// Characters that XML 1.0 cannot carry are left out (control characters from
// data, lone surrogates).
QString XmlTauglich(const QString& s);

// Writes attributes in a fixed order and leaves out those that hold their default.
class ObjektSchreiber {
public:
    explicit ObjektSchreiber(QXmlStreamWriter& aXml) : m_xml(aXml) {}

    void text(const char* name, const QString& wert);
    void zahl(const char* name, double wert);
    void zahl(const char* name, double wert, double vorgabe);
    void schalter(const char* name, bool wert, bool vorgabe);
    void farbe(const char* name, TColor wert, TColor vorgabe);
    void wort(const char* name, const QString& wert, const QString& vorgabe);

    // The whole element of a memo, line, shape or picture.
    void objekt(const ReportObject& o);

private:
    void kopf(const char* element, const ReportObject& o);
    void memo(const Memo& m);

    QXmlStreamWriter& m_xml;
};

// Reads object elements and checks every value against the limits of the format;
// anything outside is an Ablehnung. E is a document element of Qt (templates) or of
// pugixml (prepared reports).
template <class E> class ObjektLeserT {
public:
    // With aEindeutig a name may be given only once (templates); the objects of
    // prepared pages repeat the names of their bands' objects.
    explicit ObjektLeserT(bool aEindeutig) : m_eindeutig(aEindeutig) {}

    static bool istObjekt(const E& e);
    std::unique_ptr<ReportObject> objekt(const E& e);

    QString name(const E& e);
    static double zahl(const E& e, const char* attr, double vorgabe, double min, double max);
    static double zahl(const E& e, const char* attr, double vorgabe);
    static bool schalter(const E& e, const char* attr, bool vorgabe);
    static TColor farbe(const E& e, const char* attr, TColor vorgabe);
    [[noreturn]] static void unbekannt(const E& e);

    template <class T> static T wort(const E& e, const char* attr, T vorgabe, std::optional<T> (*aus)(const QString&)) {
        // Most words are left out, holding their default: known without measuring the name.
        if constexpr (requires { e.rohWert(attr); }) {
            if (!e.rohWert(attr))
                return vorgabe;
        }
        const QLatin1String a(attr);
        if (!e.hasAttribute(a))
            return vorgabe;
        const std::optional<T> v = aus(e.attribute(a));
        if (!v)
            Ablehnen(QStringLiteral("der Wert \"%1\" von \"%2\" ist unbekannt").arg(e.attribute(a).left(40), a));
        return *v;
    }

private:
    void kopf(const E& e, ReportObject& o, bool flaeche);
    std::unique_ptr<ReportObject> bild(const E& e);
    std::unique_ptr<ReportObject> memo(const E& e);

    // A memo of each look read so far: the memos of one look share it instead of
    // holding a copy each.
    const Memo& StilVorbild(const MemoStyle& aStil);
    struct StilHash {
        std::size_t operator()(const MemoStyle& aStil) const;
    };

    bool m_eindeutig;
    QSet<QString> m_namen;
    std::unordered_map<MemoStyle, std::unique_ptr<Memo>, StilHash> m_stile;
    const Memo* m_letzterStil = nullptr;
};

extern template class ObjektLeserT<QDomElement>;
extern template class ObjektLeserT<XmlTeil>;
using ObjektLeser = ObjektLeserT<QDomElement>;

} // namespace report::format
