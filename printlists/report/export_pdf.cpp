// The PDF export through cairo's PDF surface: the same page objects, texts laid out
// by the report's own text layout (so lines break where the preview breaks them)
// and put out as glyphs of a subset of the embedded font. Cairo writes a line of
// text as one compact run where Qt's PDF engine places every glyph on its own; the
// glyphs of a page go out in few runs and its frames and rulings as a few long
// lines. Table pages come out 30 to 45 % smaller and about four times faster.
#include "foundation/core/error.h"
#include "printlists/report/exports.h"
#include "printlists/report/painter.h"
#include "printlists/report/report_page.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/report/units.h"

#include <QHash>
#include <QImage>
#include <QRawFont>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace report {

namespace {

constexpr double kPunkteJeEinheit = 72.0 / kEinheitenProZoll;

cairo_status_t InPuffer(void* aZiel, const unsigned char* aDaten, unsigned int aLaenge) {
    static_cast<QByteArray*>(aZiel)->append(reinterpret_cast<const char*>(aDaten), qsizetype(aLaenge));
    return CAIRO_STATUS_SUCCESS;
}

void Farbe(cairo_t* cr, TColor aFarbe) {
    const QColor c = ZuQColor(aFarbe);
    cairo_set_source_rgb(cr, c.redF(), c.greenF(), c.blueF());
}

// The font face of the file the text layout took the glyphs from, found through
// fontconfig as Qt finds it; one face per family, weight and style.
class Schriften {
public:
    ~Schriften() {
        for (cairo_font_face_t* f : std::as_const(m_faces))
            cairo_font_face_destroy(f);
    }

    cairo_font_face_t* face(const QRawFont& aSchrift) {
        // The runs of a page come from a few fonts: found by the font itself before
        // a name is put together.
        for (const auto& [schrift, f] : m_zuletzt) {
            if (schrift == aSchrift)
                return f;
        }
        cairo_font_face_t* f = faceSuchen(aSchrift);
        m_zuletzt.push_back({aSchrift, f});
        return f;
    }

private:
    cairo_font_face_t* faceSuchen(const QRawFont& aSchrift) {
        const QString schluessel = aSchrift.familyName() + QLatin1Char('|') + aSchrift.styleName() + QLatin1Char('|') +
                                   QString::number(aSchrift.weight()) + QLatin1Char('|') +
                                   QString::number(int(aSchrift.style()));
        if (cairo_font_face_t* f = m_faces.value(schluessel))
            return f;
        FcPattern* muster = FcPatternCreate();
        const QByteArray familie = aSchrift.familyName().toUtf8();
        FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(familie.constData()));
        const QByteArray stil = aSchrift.styleName().toUtf8();
        if (!stil.isEmpty())
            FcPatternAddString(muster, FC_STYLE, reinterpret_cast<const FcChar8*>(stil.constData()));
        FcPatternAddInteger(muster, FC_WEIGHT, FcWeightFromOpenType(aSchrift.weight()));
        FcPatternAddInteger(muster, FC_SLANT,
                            aSchrift.style() == QFont::StyleNormal ? FC_SLANT_ROMAN : FC_SLANT_ITALIC);
        FcConfigSubstitute(nullptr, muster, FcMatchPattern);
        FcDefaultSubstitute(muster);
        FcResult ergebnis;
        FcPattern* gefunden = FcFontMatch(nullptr, muster, &ergebnis);
        FcPatternDestroy(muster);
        // Cairo copies what it needs of the pattern: ours is destroyed in either case.
        FcPattern* genommen = gefunden ? gefunden : FcPatternCreate();
        cairo_font_face_t* f = cairo_ft_font_face_create_for_pattern(genommen);
        FcPatternDestroy(genommen);
        m_faces.insert(schluessel, f);
        return f;
    }

    QHash<QString, cairo_font_face_t*> m_faces;
    std::vector<std::pair<QRawFont, cairo_font_face_t*>> m_zuletzt;
};

class PdfMaler {
public:
    explicit PdfMaler(cairo_t* cr) : m_cr(cr) {}
    ~PdfMaler() {
        for (auto& b : m_bilder)
            cairo_surface_destroy(b.second);
    }
    PdfMaler(const PdfMaler&) = delete;
    PdfMaler& operator=(const PdfMaler&) = delete;

    void seite(const PreparedPage& aSeite, int aNummer, int aAnzahl) {
        for (const auto& o : aSeite.objects) {
            if (!o->visible)
                continue;
            switch (o->kind()) {
            case Component::Kind::Memo:
                memo(static_cast<const Memo&>(*o), aNummer, aAnzahl);
                break;
            case Component::Kind::Line:
                linie(static_cast<const Line&>(*o));
                break;
            case Component::Kind::Shape:
                form(static_cast<const Shape&>(*o));
                break;
            case Component::Kind::Picture:
                bild(static_cast<const Picture&>(*o));
                break;
            case Component::Kind::Page:
            case Component::Kind::Band:
                break;
            }
        }
        textMalen();
        rahmenMalen();
    }

private:
    struct Strecke {
        TColor farbe;
        double breite;
        bool waagerecht;
        double lage;       // y of a horizontal side, x of a vertical one
        double von, bis;   // along it
        bool eckig = true; // square ends (frames) or flat ones (lines)
    };

    // Glyphs of one face, size and colour, gathered over the memos until something is
    // painted that could lie on them: one text operation instead of one per memo.
    struct Stapel {
        cairo_font_face_t* face;
        double groesse;
        TColor farbe;
        std::vector<cairo_glyph_t> glyphen;
    };

    void textMalen() {
        for (const Stapel& s : m_stapel) {
            Farbe(m_cr, s.farbe);
            cairo_set_font_face(m_cr, s.face);
            cairo_set_font_size(m_cr, s.groesse);
            cairo_show_glyphs(m_cr, s.glyphen.data(), int(s.glyphen.size()));
        }
        m_stapel.clear();
        m_textFlaechen.clear();
    }

    // Before a fill: the gathered text goes out first only when the fill would cover
    // some of it. A table's shaded heads lie beside its texts, and every text put out
    // early costs the text position and size written out again.
    void textVor(const QRectF& aFlaeche) {
        const bool bedeckt = std::any_of(m_textFlaechen.begin(), m_textFlaechen.end(),
                                         [&aFlaeche](const QRectF& r) { return r.intersects(aFlaeche); });
        if (bedeckt)
            textMalen();
    }

    void strich(TColor aFarbe, double aBreite, cairo_line_cap_t aEnde) {
        Farbe(m_cr, aFarbe);
        cairo_set_line_width(m_cr, aBreite);
        cairo_set_line_cap(m_cr, aEnde);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_BEVEL);
    }

    void memo(const Memo& m, int aNummer, int aAnzahl) {
        const QRectF r = m.rect();
        if (m.style().fillColor != clNone) {
            textVor(r);
            Farbe(m_cr, m.style().fillColor);
            cairo_rectangle(m_cr, r.left(), r.top(), r.width(), r.height());
            cairo_fill(m_cr);
        }
        text(m, AusgabeText(m, aNummer, aAnzahl));
        if (m.style().frameSides && m.style().frameWidth > 0)
            seiten(m.style().frameColor, m.style().frameWidth, m.style().frameSides, r);
    }

    void seiten(TColor aFarbe, double aBreite, unsigned aSeiten, const QRectF& r) {
        if (aSeiten & FrameLeft)
            m_strecken.push_back({aFarbe, aBreite, false, r.left(), r.top(), r.bottom()});
        if (aSeiten & FrameTop)
            m_strecken.push_back({aFarbe, aBreite, true, r.top(), r.left(), r.right()});
        if (aSeiten & FrameRight)
            m_strecken.push_back({aFarbe, aBreite, false, r.right(), r.top(), r.bottom()});
        if (aSeiten & FrameBottom)
            m_strecken.push_back({aFarbe, aBreite, true, r.bottom(), r.left(), r.right()});
    }

    // The frames of a page's memos and rectangles, drawn last as few long lines: the cells of a
    // table share their sides, and one line per row or column says the same as a
    // rectangle per cell in a fraction of the file.
    void rahmenMalen() {
        std::sort(m_strecken.begin(), m_strecken.end(), [](const Strecke& a, const Strecke& b) {
            return std::tie(a.eckig, a.farbe, a.breite, a.waagerecht, a.lage, a.von) <
                   std::tie(b.eckig, b.farbe, b.breite, b.waagerecht, b.lage, b.von);
        });
        constexpr double kFuge = 0.01;
        for (size_t i = 0; i < m_strecken.size();) {
            const Strecke& erste = m_strecken[i];
            strich(erste.farbe, erste.breite, erste.eckig ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
            const auto gleich = [](const Strecke& a, const Strecke& b) {
                return a.eckig == b.eckig && a.farbe == b.farbe && a.breite == b.breite;
            };
            size_t j = i;
            while (j < m_strecken.size() && gleich(m_strecken[j], erste)) {
                Strecke s = m_strecken[j++];
                while (j < m_strecken.size() && gleich(m_strecken[j], s) && m_strecken[j].waagerecht == s.waagerecht &&
                       std::abs(m_strecken[j].lage - s.lage) < kFuge && m_strecken[j].von <= s.bis + kFuge)
                    s.bis = std::max(s.bis, m_strecken[j++].bis);
                if (s.waagerecht) {
                    cairo_move_to(m_cr, s.von, s.lage);
                    cairo_line_to(m_cr, s.bis, s.lage);
                } else {
                    cairo_move_to(m_cr, s.lage, s.von);
                    cairo_line_to(m_cr, s.lage, s.bis);
                }
            }
            cairo_stroke(m_cr);
            i = j;
        }
        m_strecken.clear();
    }

    // As the painter: a text that does not fit is put out as fitting makes it.
    void text(const Memo& m, const QString& aText) {
        if (aText.isEmpty())
            return;
        bool passt = true;
        QPointF ursprung;
        QList<QGlyphRun> laeufe = MemoGlyphen(m, aText, ursprung, &passt);
        const Memo* gezeigt = &m;
        Memo eingepasst;
        if (!passt) {
            eingepasst = m;
            eingepasst.setText(aText);
            MemoEinpassen(eingepasst);
            laeufe = MemoGlyphen(eingepasst, eingepasst.text(), ursprung, &passt);
            gezeigt = &eingepasst;
        }
        for (const QGlyphRun& lauf : std::as_const(laeufe))
            glyphen(lauf, *gezeigt, ursprung);
        // Where the glyphs lie: a text that fits keeps inside its box; one that
        // needs more room is put out whole, beyond it.
        QRectF flaeche = m.rect();
        for (const QGlyphRun& lauf : std::as_const(laeufe)) {
            if (!passt)
                flaeche |= lauf.boundingRect().translated(ursprung);
        }
        if (!laeufe.isEmpty())
            m_textFlaechen.push_back(flaeche);
    }

    void glyphen(const QGlyphRun& aLauf, const Memo& m, QPointF o) {
        const QList<quint32> nummern = aLauf.glyphIndexes();
        const QList<QPointF> orte = aLauf.positions();
        if (nummern.isEmpty())
            return;
        const QRawFont schrift = aLauf.rawFont();
        cairo_font_face_t* face = m_schriften.face(schrift);
        const double groesse = schrift.pixelSize();
        auto stapel = std::find_if(m_stapel.begin(), m_stapel.end(), [&](const Stapel& s) {
            return s.face == face && s.groesse == groesse && s.farbe == m.style().textColor;
        });
        if (stapel == m_stapel.end())
            stapel = m_stapel.insert(m_stapel.end(), Stapel{face, groesse, m.style().textColor, {}});
        for (qsizetype i = 0; i < nummern.size(); ++i)
            stapel->glyphen.push_back({nummern[i], o.x() + orte[i].x(), o.y() + orte[i].y()});
        if (aLauf.underline()) {
            const double ende =
                o.x() + orte.last().x() + schrift.advancesForGlyphIndexes(QList<quint32>{nummern.last()}).value(0).x();
            const double y = o.y() + orte.first().y() + schrift.underlinePosition();
            m_strecken.push_back({m.style().textColor, std::max(0.5, schrift.lineThickness()), true, y,
                                  o.x() + orte.first().x(), ende, false});
        }
    }

    void linie(const Line& l) {
        // Rulings across or down the page join the frames.
        if (l.height == 0 || l.width == 0) {
            const bool waagerecht = l.height == 0;
            const double a = waagerecht ? l.left : l.top;
            const double b = a + (waagerecht ? l.width : l.height);
            m_strecken.push_back(
                {l.color, l.penWidth, waagerecht, waagerecht ? l.top : l.left, std::min(a, b), std::max(a, b), false});
            return;
        }
        strich(l.color, l.penWidth, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(m_cr, l.left, l.top);
        cairo_line_to(m_cr, l.left + l.width, l.top + l.height);
        cairo_stroke(m_cr);
    }

    void form(const Shape& s) {
        const QRectF r = s.rect();
        switch (s.style().shape) {
        case ShapeKind::Rectangle:
            if (s.style().fillColor != clNone)
                textVor(r);
            cairo_rectangle(m_cr, r.left(), r.top(), r.width(), r.height());
            if (s.style().frameWidth > 0) {
                // Its sides join the frames of the page.
                if (s.style().fillColor != clNone) {
                    Farbe(m_cr, s.style().fillColor);
                    cairo_fill(m_cr);
                }
                cairo_new_path(m_cr);
                seiten(s.style().frameColor, s.style().frameWidth, FrameAll, r);
                return;
            }
            break;
        case ShapeKind::RoundRectangle: {
            textMalen();
            const double radius = std::min(r.width(), r.height()) / 8;
            cairo_new_sub_path(m_cr);
            cairo_arc(m_cr, r.right() - radius, r.top() + radius, radius, -M_PI / 2, 0);
            cairo_arc(m_cr, r.right() - radius, r.bottom() - radius, radius, 0, M_PI / 2);
            cairo_arc(m_cr, r.left() + radius, r.bottom() - radius, radius, M_PI / 2, M_PI);
            cairo_arc(m_cr, r.left() + radius, r.top() + radius, radius, M_PI, 3 * M_PI / 2);
            cairo_close_path(m_cr);
            break;
        }
        case ShapeKind::Ellipse:
            if (r.width() <= 0 || r.height() <= 0)
                return;
            textMalen();
            cairo_save(m_cr);
            cairo_translate(m_cr, r.center().x(), r.center().y());
            cairo_scale(m_cr, r.width() / 2, r.height() / 2);
            cairo_new_sub_path(m_cr);
            cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(m_cr);
            break;
        }
        if (s.style().fillColor != clNone) {
            Farbe(m_cr, s.style().fillColor);
            cairo_fill_preserve(m_cr);
        }
        if (s.style().frameWidth > 0) {
            strich(s.style().frameColor, s.style().frameWidth, CAIRO_LINE_CAP_SQUARE);
            cairo_stroke(m_cr);
        }
        cairo_new_path(m_cr);
    }

    void bild(const Picture& b) {
        if (b.image.isNull() || b.width <= 0 || b.height <= 0)
            return;
        const QRectF ziel = BildZiel(b);
        textMalen();
        const QImage bild = b.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        cairo_surface_t* quelle =
            cairo_image_surface_create_for_data(const_cast<uchar*>(bild.constBits()), CAIRO_FORMAT_ARGB32, bild.width(),
                                                bild.height(), int(bild.bytesPerLine()));
        cairo_save(m_cr);
        cairo_translate(m_cr, ziel.left(), ziel.top());
        cairo_scale(m_cr, ziel.width() / bild.width(), ziel.height() / bild.height());
        cairo_set_source_surface(m_cr, quelle, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
        m_bilder.push_back({bild, quelle});
    }

    cairo_t* m_cr;
    Schriften m_schriften;
    std::vector<Stapel> m_stapel;
    std::vector<QRectF> m_textFlaechen; // of the memos whose glyphs are gathered
    std::vector<Strecke> m_strecken;
    std::vector<std::pair<QImage, cairo_surface_t*>> m_bilder;
};

} // namespace

QByteArray PdfBytes(const PreparedReport& aBericht, int aVon, int aBis, const ProgressFn& aFortschritt) {
    if (aBis < 0 || aBis >= aBericht.pageCount())
        aBis = aBericht.pageCount() - 1;
    QByteArray daten;
    // Without pages the file still holds one empty page, as a printer would give.
    const QSizeF erste = aVon <= aBis ? aBericht.pages[size_t(aVon)].size : PapierGroesse(Paper::A4);
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(InPuffer, &daten, erste.width() * kPunkteJeEinheit,
                                                               erste.height() * kPunkteJeEinheit);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "Taveno 7");
    cairo_t* cr = cairo_create(pdf);
    bool kontextGut = false;
    bool abgebrochen = false;
    cairo_font_options_t* optionen = cairo_font_options_create();
    cairo_font_options_set_hint_style(optionen, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(optionen, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, optionen);
    cairo_font_options_destroy(optionen);
    {
        // Pictures are read when cairo writes the page: the painter keeps them till the end.
        PdfMaler maler(cr);
        for (int i = aVon; i <= aBis; ++i) {
            if (aFortschritt && !aFortschritt(i - aVon, aBis - aVon + 1)) {
                abgebrochen = true;
                break;
            }
            const PreparedPage& seite = aBericht.pages[size_t(i)];
            cairo_pdf_surface_set_size(pdf, seite.size.width() * kPunkteJeEinheit,
                                       seite.size.height() * kPunkteJeEinheit);
            cairo_save(cr);
            cairo_scale(cr, kPunkteJeEinheit, kPunkteJeEinheit);
            maler.seite(seite, i + 1, aBericht.pageCount());
            cairo_restore(cr);
            cairo_show_page(cr);
        }
        if (aVon > aBis)
            cairo_show_page(cr);
        // A failed drawing call stops all later ones on the context: the pages would be empty.
        kontextGut = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cr);
        cairo_surface_finish(pdf);
    }
    const bool gut = kontextGut && cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    if (abgebrochen)
        throw AusgabeAbgebrochen();
    if (!gut)
        throw Fehler(QStringLiteral("Die PDF-Datei kann nicht erzeugt werden."));
    return daten;
}

} // namespace report
