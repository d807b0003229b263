/*
 * Makes each designer change one undo step by saving the whole template as text before and after
 * it. aendern runs the change, writes the result, and checks that the reader loads it into a
 * throwaway report. Only then does it push a Schritt holding both texts; undo and redo load one of
 * them back. A Fehler anywhere restores the text from before and is raised again with a shorter
 * reason. The insert, remove, move, resize and rename operations are each one call to aendern.
 * Insertions name new components with the report's freeName, and band changes keep child bands'
 * parent names in step.
 */
#include "printlists/report/template_edit.h"

#include "foundation/core/error.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"
#include "printlists/report/units.h"

#include <QUndoCommand>

namespace report {

namespace {

// QUndoStack drops the oldest steps beyond this count.
constexpr int kUndoSchritte = 100;

// One change as the template before and after it.
class Schritt final : public QUndoCommand {
public:
    Schritt(Report& r, const QString& text, QByteArray vorher, QByteArray nachher)
        : QUndoCommand(text), m_report(r), m_vorher(std::move(vorher)), m_nachher(std::move(nachher)) {}
    void undo() override { VorlageAusText(m_report, m_vorher, m_report.sourcePath); }
    // QUndoStack::push calls redo at once; aendern has already made the change, so that first call
    // must do nothing.
    void redo() override {
        if (m_erstesMal) { // the change is in the report already
            m_erstesMal = false;
            return;
        }
        VorlageAusText(m_report, m_nachher, m_report.sourcePath);
    }

private:
    Report& m_report;
    QByteArray m_vorher;
    QByteArray m_nachher;
    bool m_erstesMal = true;
};

// The name stem for a new band of each kind, e.g. a data band gets MasterData1 and so on; a value
// outside the enum falls back to Band.
QString Stamm(BandKind art) {
    switch (art) {
    case BandKind::ReportTitle:
        return QStringLiteral("ReportTitle");
    case BandKind::PageHeader:
        return QStringLiteral("PageHeader");
    case BandKind::PageFooter:
        return QStringLiteral("PageFooter");
    case BandKind::ColumnHeader:
        return QStringLiteral("ColumnHeader");
    case BandKind::ColumnFooter:
        return QStringLiteral("ColumnFooter");
    case BandKind::Data:
        return QStringLiteral("MasterData");
    case BandKind::Child:
        return QStringLiteral("Child");
    }
    return QStringLiteral("Band");
}

} // namespace

VorlagenBearbeitung::VorlagenBearbeitung(Report& aReport) : m_report(aReport) {
    m_undo.setUndoLimit(kUndoSchritte);
}

// A change that leaves the text unchanged pushes no step, so a no-op makes nothing to undo. Only
// Fehler is caught here.
void VorlagenBearbeitung::aendern(const QString& aText, const std::function<void(Report&)>& aAendern) {
    const QByteArray vorher = VorlageText(m_report);
    try {
        aAendern(m_report);
        const QByteArray nachher = VorlageText(m_report);
        Report probe;
        VorlageAusText(probe, nachher, m_report.sourcePath); // what the reader refuses is no step
        if (nachher != vorher)
            m_undo.push(new Schritt(m_report, aText, vorher, nachher));
    } catch (const Fehler& e) {
        VorlageAusText(m_report, vorher, m_report.sourcePath);
        QString grund = e.text();
        // A reader message "Die Formularvorlage <name>: <reason>" is cut down to "<reason>" after
        // the prefix of this message.
        const int doppelpunkt = grund.indexOf(QStringLiteral(": "));
        if (grund.startsWith(QStringLiteral("Die Formularvorlage ")) && doppelpunkt > 0)
            grund = grund.mid(doppelpunkt + 2);
        throw Fehler(QStringLiteral("Die Änderung ist nicht möglich: ") + grund);
    }
}

Band* VorlagenBearbeitung::bandVon(const QString& aObjekt) const {
    const ReportObject* o = m_report.findObject(aObjekt);
    for (const auto& p : m_report.pages) {
        for (const auto& b : p->bands) {
            for (const auto& x : b->objects) {
                if (x.get() == o)
                    return b.get();
            }
        }
    }
    return nullptr;
}

namespace {

Band& BandOderFehler(Report& r, const QString& aBand) {
    Band* b = r.findBand(aBand);
    if (!b)
        throw Fehler(QStringLiteral("Band ") + aBand + QStringLiteral(" nicht gefunden."));
    return *b;
}

// The name is chosen inside the change, on the report being changed; if aendern throws, the Fehler
// reaches the caller and nothing is returned.
template <class T>
QString Einfuegen(VorlagenBearbeitung& v, const QString& aBand, const QString& stamm, const QString& schritt,
                  const QRectF& r, const std::function<void(T&)>& setzen) {
    QString name;
    v.aendern(schritt, [&](Report& bericht) {
        Band& band = BandOderFehler(bericht, aBand);
        auto neu = std::make_unique<T>();
        name = bericht.freeName(stamm);
        neu->name = name;
        neu->setRect(r);
        setzen(*neu);
        band.add(std::move(neu));
    });
    return name;
}

} // namespace

QString VorlagenBearbeitung::memoEinfuegen(const QString& aBand, const QPointF& aPlatz) {
    return Einfuegen<Memo>(*this, aBand, QStringLiteral("Memo"), QStringLiteral("Text einfügen"),
                           QRectF(aPlatz, QSizeF(MmZuEinheiten(30), MmZuEinheiten(5))),
                           [](Memo& m) { m.setText(QStringLiteral("Text")); });
}

QString VorlagenBearbeitung::linieEinfuegen(const QString& aBand, const QPointF& aPlatz) {
    return Einfuegen<Line>(*this, aBand, QStringLiteral("Line"), QStringLiteral("Linie einfügen"),
                           QRectF(aPlatz, QSizeF(MmZuEinheiten(30), 0)), [](Line&) {});
}

QString VorlagenBearbeitung::formEinfuegen(const QString& aBand, const QPointF& aPlatz) {
    return Einfuegen<Shape>(*this, aBand, QStringLiteral("Shape"), QStringLiteral("Form einfügen"),
                            QRectF(aPlatz, QSizeF(MmZuEinheiten(20), MmZuEinheiten(10))), [](Shape&) {});
}

// The picture is checked before any step starts, so refused data never touches the template; the
// new object decodes it again.
QString VorlagenBearbeitung::bildEinfuegen(const QString& aBand, const QPointF& aPlatz, const QByteArray& aBild) {
    Picture probe;
    if (!probe.setData(aBild))
        throw Fehler(QStringLiteral("Das Bild ist kein PNG- oder JPEG-Bild bis 2 MiB und 4096 × 4096 Bildpunkte."));
    return Einfuegen<Picture>(*this, aBand, QStringLiteral("Picture"), QStringLiteral("Bild einfügen"),
                              QRectF(aPlatz, QSizeF(MmZuEinheiten(20), MmZuEinheiten(20))),
                              [&](Picture& p) { p.setData(aBild); });
}

// A new band is 8 mm high and goes after the band named aNach on page aSeite, else at the page's
// end. A child band needs aNach to name an existing band somewhere in the report; it takes that
// band's name as stored.
QString VorlagenBearbeitung::bandEinfuegen(int aSeite, BandKind aArt, const QString& aNach) {
    QString name;
    aendern(QStringLiteral("Band einfügen"), [&](Report& r) {
        if (aSeite < 0 || aSeite >= int(r.pages.size()))
            throw Fehler(QStringLiteral("Die Seite gibt es nicht."));
        Page& seite = *r.pages[size_t(aSeite)];
        auto band = std::make_unique<Band>();
        name = r.freeName(Stamm(aArt));
        band->name = name;
        band->bandKind = aArt;
        band->height = MmZuEinheiten(8);
        auto stelle = seite.bands.end();
        // The loop does not stop at a match, so when several bands match, the last one decides the
        // place.
        for (auto it = seite.bands.begin(); it != seite.bands.end(); ++it) {
            if ((*it)->name.compare(aNach, Qt::CaseInsensitive) == 0)
                stelle = it + 1;
        }
        if (aArt == BandKind::Child) {
            if (stelle == seite.bands.end() && (aNach.isEmpty() || !r.findBand(aNach)))
                throw Fehler(QStringLiteral("Ein Kindband braucht ein Band, dem es folgt."));
            band->parentName = r.findBand(aNach)->name;
        }
        seite.bands.insert(stelle, std::move(band));
    });
    return name;
}

void VorlagenBearbeitung::bandEntfernen(const QString& aBand) {
    aendern(QStringLiteral("Band entfernen"), [&](Report& r) {
        const Band* weg = &BandOderFehler(r, aBand);
        // The name is copied because the band is freed by the erase below, while later pages still
        // compare child bands against it.
        const QString name = weg->name;
        for (auto& p : r.pages) {
            for (auto& b : p->bands) {
                if (b->bandKind == BandKind::Child && b->parentName.compare(name, Qt::CaseInsensitive) == 0) {
                    b->bandKind = BandKind::Data;
                    b->parentName.clear();
                }
            }
            std::erase_if(p->bands, [&](const auto& b) { return b.get() == weg; });
        }
    });
}

// Names with no object, or with an object in no band, are skipped.
void VorlagenBearbeitung::objekteEntfernen(const QStringList& aNamen) {
    aendern(QStringLiteral("Löschen"), [&](Report& r) {
        for (const QString& n : aNamen) {
            if (Band* b = bandVon(n))
                b->remove(r.findObject(n));
        }
    });
}

void VorlagenBearbeitung::verschieben(const QStringList& aNamen, double dx, double dy) {
    aendern(QStringLiteral("Verschieben"), [&](Report& r) {
        for (const QString& n : aNamen) {
            if (ReportObject* o = r.findObject(n)) {
                o->left += dx;
                o->top += dy;
            }
        }
    });
}

// A line runs from (left, top) to (left + width, top + height), so a negative extent only turns
// its direction; other objects stop at 0. Example: width 10 and dBreite −15 give a memo width 0
// and a line width −5.
void VorlagenBearbeitung::groesseAendern(const QStringList& aNamen, double dBreite, double dHoehe) {
    aendern(QStringLiteral("Größe ändern"), [&](Report& r) {
        for (const QString& n : aNamen) {
            if (ReportObject* o = r.findObject(n)) {
                const bool linie = o->kind() == Component::Kind::Line;
                o->width = linie ? o->width + dBreite : std::max(0.0, o->width + dBreite);
                o->height = linie ? o->height + dHoehe : std::max(0.0, o->height + dHoehe);
            }
        }
    });
}

void VorlagenBearbeitung::rechteckSetzen(const QString& aName, const QRectF& aRechteck) {
    aendern(QStringLiteral("Verschieben"), [&](Report& r) {
        if (ReportObject* o = r.findObject(aName))
            o->setRect(aRechteck);
    });
}

// Only identical text returns early; a change in case alone still becomes a step. An unknown name
// changes nothing and so pushes no step.
void VorlagenBearbeitung::umbenennen(const QString& aAlt, const QString& aNeu) {
    if (aAlt == aNeu)
        return;
    aendern(QStringLiteral("Umbenennen"), [&](Report& r) {
        Component* c = r.find(aAlt);
        if (!c)
            return;
        if (c->kind() == Component::Kind::Band) {
            for (auto& p : r.pages) {
                for (auto& b : p->bands) {
                    // Child bands are matched against the old name, so this runs before the rename
                    // below.
                    if (b->bandKind == BandKind::Child && b->parentName.compare(c->name, Qt::CaseInsensitive) == 0)
                        b->parentName = aNeu;
                }
            }
        }
        // The new name is not checked here; if the reader refuses the result, aendern restores the
        // template and raises a Fehler.
        c->name = aNeu;
    });
}

} // namespace report
