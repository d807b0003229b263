/*
 * Turns template XML into a Report. VorlageLaden reads the file within a size limit and hands its
 * bytes to VorlageAusText. VorlageAusText parses them under SafeXml limits and lets Leser build a
 * fresh Report page by page, band by band and object by object, refusing anything beyond the
 * limits in template_limits.h. Only a report read to the end replaces the target's template. Every
 * refusal or error comes out as one Fehler whose message names the file and the reason.
 */
#include "printlists/report/template_reader.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"
#include "printlists/report/object_xml.h"
#include "printlists/report/report.h"
#include "printlists/report/template_limits.h"
#include "printlists/report/template_names.h"

#include <QDomElement>
#include <QFile>

#include <cmath>

namespace report {

namespace {

using format::Ablehnen;
using format::Ablehnung;
using format::ObjektLeser;

// One Leser reads one document. Its band and object counters run over all pages, so those limits
// apply to the whole template, not to each page.
class Leser {
public:
    std::unique_ptr<Report> lesen(const QDomDocument& dok) {
        const QDomElement wurzel = dok.documentElement();
        if (wurzel.tagName() != QLatin1String("report"))
            Ablehnen(QStringLiteral("das Wurzelelement ist nicht \"report\""));
        // The version must be a whole number from 1 up to format::kVersion. A missing attribute,
        // "0" or "abc" is refused, and so is any newer version.
        bool ok = false;
        const int version = wurzel.attribute(QStringLiteral("version")).toInt(&ok);
        if (!ok || version < 1)
            Ablehnen(QStringLiteral("die Version fehlt oder ist ungültig"));
        if (version > format::kVersion)
            Ablehnen(QStringLiteral("die Version %1 ist neuer als dieses Programm").arg(version));
        auto bericht = std::make_unique<Report>();
        for (QDomElement e = wurzel.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() != QLatin1String("page"))
                Unbekannt(e);
            // The count is checked before the page is added, so ten pages pass and the eleventh is
            // refused.
            if (int(bericht->pages.size()) >= limits::kMaxSeiten)
                Ablehnen(QStringLiteral("sie hat mehr als %1 Seiten").arg(limits::kMaxSeiten));
            bericht->pages.push_back(seite(e));
        }
        if (bericht->pages.empty())
            Ablehnen(QStringLiteral("sie hat keine Seite"));
        return bericht;
    }

private:
    [[noreturn]] static void Unbekannt(const QDomElement& e) { ObjektLeser::unbekannt(e); }
    QString name(const QDomElement& e) { return m_leser.name(e); }
    static double zahl(const QDomElement& e, const char* attr, double vorgabe, double min = -limits::kMaxBetrag,
                       double max = limits::kMaxBetrag) {
        return ObjektLeser::zahl(e, attr, vorgabe, min, max);
    }
    static bool schalter(const QDomElement& e, const char* attr, bool vorgabe) {
        return ObjektLeser::schalter(e, attr, vorgabe);
    }
    template <class T>
    static T wort(const QDomElement& e, const char* attr, T vorgabe, std::optional<T> (*aus)(const QString&)) {
        return ObjektLeser::wort(e, attr, vorgabe, aus);
    }

    // Each attribute falls back to the value of a freshly made Page. The writer compares against
    // the same default and leaves it out.
    std::unique_ptr<Page> seite(const QDomElement& e) {
        auto p = std::make_unique<Page>();
        p->name = name(e);
        p->paper = wort(e, "paper", p->paper, &format::PapierAusName);
        p->orientation = wort(e, "orientation", p->orientation, &format::AusrichtungAusName);
        p->marginLeft = zahl(e, "marginLeft", p->marginLeft, 0);
        p->marginTop = zahl(e, "marginTop", p->marginTop, 0);
        p->marginRight = zahl(e, "marginRight", p->marginRight, 0);
        p->marginBottom = zahl(e, "marginBottom", p->marginBottom, 0);
        // Read as a number from 1 to kMaxSpalten and then refused unless it is whole: "2.5" fails,
        // and "3" gives three columns.
        const double spalten = zahl(e, "columns", 1, 1, limits::kMaxSpalten);
        if (spalten != std::floor(spalten))
            Ablehnen(QStringLiteral("die Zahl der Spalten ist nicht ganz"));
        p->columns = int(spalten);
        // The margins are checked against the page size before any band is read, so a page with no
        // room left is refused early.
        if (p->printableWidth() <= 0 || p->size().height() - p->marginTop - p->marginBottom <= 0)
            Ablehnen(QStringLiteral("die Ränder der Seite \"%1\" lassen keinen Platz").arg(p->name));
        for (QDomElement b = e.firstChildElement(); !b.isNull(); b = b.nextSiblingElement()) {
            if (b.tagName() != QLatin1String("band"))
                Unbekannt(b);
            // Bands of all pages are counted, and the count is checked before reading, so the
            // 501st band in the template is refused.
            if (++m_baender > limits::kMaxBaender)
                Ablehnen(QStringLiteral("sie hat mehr als %1 Bänder").arg(limits::kMaxBaender));
            p->bands.push_back(band(b));
        }
        kinderPruefen(*p);
        return p;
    }

    // A child band follows a band of its own page, and no chain of children
    // leads back to where it started.
    static void kinderPruefen(const Page& p) {
        // Finds another band of this page whose name equals parentName, ignoring case. The first
        // match wins, and a band never counts as its own parent.
        auto elternVon = [&](const Band& kind) -> const Band* {
            for (const auto& b : p.bands) {
                if (b.get() != &kind && b->name.compare(kind.parentName, Qt::CaseInsensitive) == 0)
                    return b.get();
            }
            return nullptr;
        };
        for (const auto& b : p.bands) {
            if (b->bandKind != BandKind::Child)
                continue;
            const Band* eltern = elternVon(*b);
            if (!eltern)
                Ablehnen(QStringLiteral("das Band \"%1\" folgt keinem Band dieser Seite").arg(b->name));
            // Follows the chain while the parent is itself a child band, and ends without
            // complaint at a band of another kind. Reaching b again means a circle. The step limit
            // stops a circle that does not pass through b, such as b to c to d and back to c.
            // Example: A is a child of B and B is a child of A; from A the parent is B, then A
            // again, so A is refused.
            for (int schritt = 0; eltern && eltern->bandKind == BandKind::Child; ++schritt) {
                if (eltern == b.get() || schritt > int(p.bands.size()))
                    Ablehnen(QStringLiteral("die Bänder um \"%1\" folgen einander im Kreis").arg(b->name));
                eltern = elternVon(*eltern);
            }
        }
    }

    std::unique_ptr<Band> band(const QDomElement& e) {
        auto b = std::make_unique<Band>();
        b->name = name(e);
        // Unlike the other attributes, the kind has no default, so a band without it is refused.
        if (!e.hasAttribute(QStringLiteral("kind")))
            Ablehnen(QStringLiteral("das Band \"%1\" hat keine Art").arg(b->name));
        b->bandKind = wort(e, "kind", BandKind::Data, &format::BandArtAusName);
        b->height = zahl(e, "height", 0, 0);
        b->visible = schalter(e, "visible", true);
        b->keepWithNext = schalter(e, "keepWithNext", false);
        // The parent name is taken as it stands, so its length is checked here. An empty one means
        // no parent.
        b->parentName = e.attribute(QStringLiteral("parent"));
        if (b->parentName.size() > limits::kMaxNameLaenge)
            Ablehnen(QStringLiteral("ein Name ist länger als %1 Zeichen").arg(limits::kMaxNameLaenge));
        for (QDomElement o = e.firstChildElement(); !o.isNull(); o = o.nextSiblingElement()) {
            // Every child element counts as an object and goes to the object reader. The count is
            // checked first.
            if (++m_objekte > limits::kMaxObjekte)
                Ablehnen(QStringLiteral("sie hat mehr als %1 Objekte").arg(limits::kMaxObjekte));
            b->objects.push_back(m_leser.objekt(o));
        }
        return b;
    }

    ObjektLeser m_leser{true};
    int m_baender = 0;
    int m_objekte = 0;
};

// The writer puts at most 20 attributes on an element (a memo away from every
// default); an element of many more is no template of ours and is refused before a
// document is built.
SafeXml::Grenzen VorlageGrenzen() {
    SafeXml::Grenzen grenzen;
    grenzen.Bytes = limits::kMaxDateiBytes;
    grenzen.AttributeJeElement = 32;
    return grenzen;
}

QString Meldung(const QString& aName, const QString& aGrund) {
    return QStringLiteral("Die Formularvorlage %1 kann nicht gelesen werden: %2.").arg(aName, aGrund);
}

} // namespace

// The size is checked before parsing, so an oversized text never reaches the parser.
void VorlageAusText(Report& aZiel, const QByteArray& aText, const QString& aName) {
    if (aText.size() > limits::kMaxDateiBytes)
        throw Fehler(Meldung(aName, QStringLiteral("die Datei ist größer als 4 MiB")));
    std::unique_ptr<Report> neu;
    // The template is read into a new Report, and aZiel is replaced only after that succeeds. Any
    // refusal therefore leaves aZiel as it was.
    try {
        const QDomDocument dok = SafeXml::Laden(aText, aName, VorlageGrenzen());
        neu = Leser().lesen(dok);
    } catch (const Ablehnung& g) {
        throw Fehler(Meldung(aName, g.text));
    } catch (const Fehler& f) {
        // A trailing period is removed because Meldung ends the sentence itself.
        QString grund = f.text();
        if (grund.endsWith(QLatin1Char('.')))
            grund.chop(1);
        throw Fehler(Meldung(aName, grund));
    }
    // sourcePath is set before the move, so it reaches aZiel together with the template.
    neu->sourcePath = aName;
    aZiel.replaceTemplate(std::move(*neu));
}

void VorlageLaden(Report& aZiel, const QString& aDatei) {
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(Meldung(aDatei, QStringLiteral("die Datei lässt sich nicht öffnen")));
    if (datei.size() > limits::kMaxDateiBytes)
        throw Fehler(Meldung(aDatei, QStringLiteral("die Datei ist größer als 4 MiB")));
    // At most one byte over the limit is read. A file that grew after the size check still fails
    // the check in VorlageAusText instead of being cut off without notice.
    const QByteArray text = datei.read(limits::kMaxDateiBytes + 1);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(Meldung(aDatei, QStringLiteral("die Datei lässt sich nicht lesen")));
    VorlageAusText(aZiel, text, aDatei);
}

} // namespace report
