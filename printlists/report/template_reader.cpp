#include "printlists/report/template_reader.h"

#include "foundation/core/error.h"
#include "foundation/data/safe_xml.h"
#include "printlists/report/report.h"
#include "printlists/report/template_limits.h"
#include "printlists/report/template_names.h"

#include <QDomElement>
#include <QFile>
#include <QSet>

#include <cmath>

namespace report {

namespace {

// A reason why the template is refused; turned into the one message at the end.
struct Grund {
    QString text;
};

[[noreturn]] void Ablehnen(const QString& text)
{
    throw Grund{text};
}

class Leser {
public:
    std::unique_ptr<Report> lesen(const QDomDocument& dok)
    {
        const QDomElement wurzel = dok.documentElement();
        if (wurzel.tagName() != QLatin1String("report"))
            Ablehnen(QStringLiteral("das Wurzelelement ist nicht \"report\""));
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
            if (int(bericht->pages.size()) >= limits::kMaxSeiten)
                Ablehnen(QStringLiteral("sie hat mehr als %1 Seiten").arg(limits::kMaxSeiten));
            bericht->pages.push_back(seite(e));
        }
        if (bericht->pages.empty())
            Ablehnen(QStringLiteral("sie hat keine Seite"));
        return bericht;
    }

private:
    [[noreturn]] static void Unbekannt(const QDomElement& e)
    {
        Ablehnen(QStringLiteral("das Element \"%1\" ist unbekannt").arg(e.tagName()));
    }

    QString name(const QDomElement& e)
    {
        const QString n = e.attribute(QStringLiteral("name"));
        if (n.isEmpty())
            Ablehnen(QStringLiteral("ein Element \"%1\" hat keinen Namen").arg(e.tagName()));
        if (n.size() > limits::kMaxNameLaenge)
            Ablehnen(QStringLiteral("ein Name ist länger als %1 Zeichen").arg(limits::kMaxNameLaenge));
        for (const QChar c : n) {
            if (c.unicode() < 0x20)
                Ablehnen(QStringLiteral("der Name \"%1\" enthält Steuerzeichen").arg(n));
        }
        const QString schluessel = n.toCaseFolded();
        if (m_namen.contains(schluessel))
            Ablehnen(QStringLiteral("der Name \"%1\" kommt mehrfach vor").arg(n));
        m_namen.insert(schluessel);
        return n;
    }

    static double zahl(const QDomElement& e, const char* attr, double vorgabe, double min = -limits::kMaxBetrag,
                       double max = limits::kMaxBetrag)
    {
        const QString a = QLatin1String(attr);
        if (!e.hasAttribute(a))
            return vorgabe;
        bool ok = false;
        const double v = e.attribute(a).toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < min || v > max)
            Ablehnen(QStringLiteral("der Wert \"%1\" von \"%2\" ist keine Zahl im zulässigen Bereich")
                         .arg(e.attribute(a).left(40), a));
        return v;
    }

    static bool schalter(const QDomElement& e, const char* attr, bool vorgabe)
    {
        const QString a = QLatin1String(attr);
        if (!e.hasAttribute(a))
            return vorgabe;
        const QString v = e.attribute(a);
        if (v == QLatin1String("true"))
            return true;
        if (v == QLatin1String("false"))
            return false;
        Ablehnen(QStringLiteral("der Wert \"%1\" von \"%2\" ist weder true noch false").arg(v.left(40), a));
    }

    template <class T>
    static T wort(const QDomElement& e, const char* attr, T vorgabe, std::optional<T> (*aus)(const QString&))
    {
        const QString a = QLatin1String(attr);
        if (!e.hasAttribute(a))
            return vorgabe;
        const std::optional<T> v = aus(e.attribute(a));
        if (!v)
            Ablehnen(QStringLiteral("der Wert \"%1\" von \"%2\" ist unbekannt").arg(e.attribute(a).left(40), a));
        return *v;
    }

    static TColor farbe(const QDomElement& e, const char* attr, TColor vorgabe)
    {
        return wort<TColor>(e, attr, vorgabe, &format::FarbeAusName);
    }

    std::unique_ptr<Page> seite(const QDomElement& e)
    {
        auto p = std::make_unique<Page>();
        p->name = name(e);
        p->paper = wort(e, "paper", p->paper, &format::PapierAusName);
        p->orientation = wort(e, "orientation", p->orientation, &format::AusrichtungAusName);
        p->marginLeft = zahl(e, "marginLeft", p->marginLeft, 0);
        p->marginTop = zahl(e, "marginTop", p->marginTop, 0);
        p->marginRight = zahl(e, "marginRight", p->marginRight, 0);
        p->marginBottom = zahl(e, "marginBottom", p->marginBottom, 0);
        const double spalten = zahl(e, "columns", 1, 1, limits::kMaxSpalten);
        if (spalten != std::floor(spalten))
            Ablehnen(QStringLiteral("die Zahl der Spalten ist nicht ganz"));
        p->columns = int(spalten);
        if (p->printableWidth() <= 0 || p->size().height() - p->marginTop - p->marginBottom <= 0)
            Ablehnen(QStringLiteral("die Ränder der Seite \"%1\" lassen keinen Platz").arg(p->name));
        for (QDomElement b = e.firstChildElement(); !b.isNull(); b = b.nextSiblingElement()) {
            if (b.tagName() != QLatin1String("band"))
                Unbekannt(b);
            if (++m_baender > limits::kMaxBaender)
                Ablehnen(QStringLiteral("sie hat mehr als %1 Bänder").arg(limits::kMaxBaender));
            p->bands.push_back(band(b));
        }
        kinderPruefen(*p);
        return p;
    }

    // A child band follows a band of its own page, and no chain of children
    // leads back to where it started.
    static void kinderPruefen(const Page& p)
    {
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
            for (int schritt = 0; eltern && eltern->bandKind == BandKind::Child; ++schritt) {
                if (eltern == b.get() || schritt > int(p.bands.size()))
                    Ablehnen(QStringLiteral("die Bänder um \"%1\" folgen einander im Kreis").arg(b->name));
                eltern = elternVon(*eltern);
            }
        }
    }

    std::unique_ptr<Band> band(const QDomElement& e)
    {
        auto b = std::make_unique<Band>();
        b->name = name(e);
        if (!e.hasAttribute(QStringLiteral("kind")))
            Ablehnen(QStringLiteral("das Band \"%1\" hat keine Art").arg(b->name));
        b->bandKind = wort(e, "kind", BandKind::Data, &format::BandArtAusName);
        b->height = zahl(e, "height", 0, 0);
        b->visible = schalter(e, "visible", true);
        b->keepWithNext = schalter(e, "keepWithNext", false);
        b->parentName = e.attribute(QStringLiteral("parent"));
        if (b->parentName.size() > limits::kMaxNameLaenge)
            Ablehnen(QStringLiteral("ein Name ist länger als %1 Zeichen").arg(limits::kMaxNameLaenge));
        for (QDomElement o = e.firstChildElement(); !o.isNull(); o = o.nextSiblingElement()) {
            if (++m_objekte > limits::kMaxObjekte)
                Ablehnen(QStringLiteral("sie hat mehr als %1 Objekte").arg(limits::kMaxObjekte));
            b->objects.push_back(objekt(o));
        }
        return b;
    }

    void kopf(const QDomElement& e, ReportObject& o, bool flaeche)
    {
        o.name = name(e);
        o.left = zahl(e, "left", 0);
        o.top = zahl(e, "top", 0);
        const double min = flaeche ? 0 : -limits::kMaxBetrag;
        o.width = zahl(e, "width", 0, min);
        o.height = zahl(e, "height", 0, min);
        o.visible = schalter(e, "visible", true);
    }

    std::unique_ptr<ReportObject> objekt(const QDomElement& e)
    {
        const QString art = e.tagName();
        if (art == QLatin1String("memo"))
            return memo(e);
        if (art == QLatin1String("line")) {
            auto l = std::make_unique<Line>();
            kopf(e, *l, false);
            l->setPenWidth(zahl(e, "penWidth", l->penWidth, 0));
            l->color = farbe(e, "color", l->color);
            return l;
        }
        if (art == QLatin1String("shape")) {
            auto s = std::make_unique<Shape>();
            kopf(e, *s, true);
            s->shape = wort(e, "shape", s->shape, &format::FormAusName);
            s->frameWidth = zahl(e, "frameWidth", s->frameWidth, 0);
            s->frameColor = farbe(e, "frameColor", s->frameColor);
            s->fillColor = farbe(e, "fill", s->fillColor);
            return s;
        }
        if (art == QLatin1String("picture"))
            return bild(e);
        Unbekannt(e);
    }

    std::unique_ptr<ReportObject> bild(const QDomElement& e)
    {
        auto p = std::make_unique<Picture>();
        kopf(e, *p, true);
        p->keepAspect = schalter(e, "keepAspect", true);
        if (e.firstChildElement().isElement())
            Unbekannt(e.firstChildElement());
        const QByteArray text = e.text().toLatin1();
        if (text.size() > limits::kMaxBildBytes * 4 / 3 + 4)
            Ablehnen(QStringLiteral("das Bild \"%1\" ist größer als 2 MiB").arg(p->name));
        const auto roh = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (!roh)
            Ablehnen(QStringLiteral("das Bild \"%1\" ist nicht richtig kodiert").arg(p->name));
        if ((*roh).size() > limits::kMaxBildBytes)
            Ablehnen(QStringLiteral("das Bild \"%1\" ist größer als 2 MiB").arg(p->name));
        if (!p->setData(*roh))
            Ablehnen(QStringLiteral("das Bild \"%1\" ist kein PNG- oder JPEG-Bild bis 2 MiB und %2 × %2 Bildpunkte")
                         .arg(p->name)
                         .arg(limits::kMaxBildKante));
        const QString art = e.attribute(QStringLiteral("format"));
        if (art != QString::fromLatin1(p->format))
            Ablehnen(QStringLiteral("das Format des Bildes \"%1\" stimmt nicht").arg(p->name));
        return p;
    }

    std::unique_ptr<ReportObject> memo(const QDomElement& e)
    {
        auto m = std::make_unique<Memo>();
        kopf(e, *m, true);
        m->font.family = e.attribute(QStringLiteral("font"), m->font.family);
        if (m->font.family.isEmpty() || m->font.family.size() > limits::kMaxNameLaenge)
            Ablehnen(QStringLiteral("der Schriftname von \"%1\" ist leer oder zu lang").arg(m->name));
        m->font.size = zahl(e, "size", m->font.size, limits::kMinSchrift, limits::kMaxSchrift);
        m->font.bold = schalter(e, "bold", false);
        m->font.italic = schalter(e, "italic", false);
        m->font.underline = schalter(e, "underline", false);
        m->textColor = farbe(e, "color", m->textColor);
        m->fillColor = farbe(e, "fill", m->fillColor);
        m->frameSides = wort(e, "frame", m->frameSides, &format::RahmenAusName);
        m->frameWidth = zahl(e, "frameWidth", m->frameWidth, 0);
        m->frameColor = farbe(e, "frameColor", m->frameColor);
        m->hAlign = wort(e, "align", m->hAlign, &format::HAlignAusName);
        m->vAlign = wort(e, "valign", m->vAlign, &format::VAlignAusName);
        m->wordWrap = schalter(e, "wordWrap", m->wordWrap);
        m->gap = zahl(e, "gap", m->gap, 0);
        qsizetype laenge = 0;
        for (QDomElement z = e.firstChildElement(); !z.isNull(); z = z.nextSiblingElement()) {
            if (z.tagName() != QLatin1String("text"))
                Unbekannt(z);
            if (z.firstChildElement().isElement())
                Unbekannt(z.firstChildElement());
            const QString zeile = z.text();
            laenge += zeile.size() + 1;
            if (laenge > limits::kMaxTextLaenge + 1)
                Ablehnen(QStringLiteral("der Text von \"%1\" ist länger als 64 KiB").arg(m->name));
            m->lines.append(zeile);
        }
        return m;
    }

    QSet<QString> m_namen;
    int m_baender = 0;
    int m_objekte = 0;
};

QString Meldung(const QString& aName, const QString& aGrund)
{
    return QStringLiteral("Die Formularvorlage %1 kann nicht gelesen werden: %2.").arg(aName, aGrund);
}

} // namespace

void VorlageAusText(Report& aZiel, const QByteArray& aText, const QString& aName)
{
    if (aText.size() > limits::kMaxDateiBytes)
        throw Fehler(Meldung(aName, QStringLiteral("die Datei ist größer als 4 MiB")));
    std::unique_ptr<Report> neu;
    try {
        const QDomDocument dok = SafeXml::Laden(aText, aName);
        neu = Leser().lesen(dok);
    } catch (const Grund& g) {
        throw Fehler(Meldung(aName, g.text));
    } catch (const Fehler& f) {
        QString grund = f.text();
        if (grund.endsWith(QLatin1Char('.')))
            grund.chop(1);
        throw Fehler(Meldung(aName, grund));
    }
    neu->sourcePath = aName;
    aZiel.replaceTemplate(std::move(*neu));
}

void VorlageLaden(Report& aZiel, const QString& aDatei)
{
    QFile datei(aDatei);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(Meldung(aDatei, QStringLiteral("die Datei lässt sich nicht öffnen")));
    if (datei.size() > limits::kMaxDateiBytes)
        throw Fehler(Meldung(aDatei, QStringLiteral("die Datei ist größer als 4 MiB")));
    const QByteArray text = datei.read(limits::kMaxDateiBytes + 1);
    if (datei.error() != QFileDevice::NoError)
        throw Fehler(Meldung(aDatei, QStringLiteral("die Datei lässt sich nicht lesen")));
    VorlageAusText(aZiel, text, aDatei);
}

} // namespace report
