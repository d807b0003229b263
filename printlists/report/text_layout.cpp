#include "printlists/report/text_layout.h"

#include "printlists/report/memo_key.h"
#include "printlists/report/units.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <memory>
#include <optional>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Qt sets a font at whole pixels of its device: at 96 dpi 7 pt would be 9 pixels, that
// is 6.75 pt. Texts are laid out on a device kFein times finer (1152 dpi), where every
// size of a sixteenth point is a whole number of pixels, and the result is scaled back
// to report units. Finer still would cost: Qt lays out large pixel sizes much slower.
constexpr double kFein = 12;

QImage& FeinBild() {
    static QImage bild = [] {
        // Arial has no file here; Liberation Sans has the same metrics.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QImage b(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int punkteProMeter = int(std::lround(kEinheitenProZoll * kFein / 0.0254));
        b.setDotsPerMeterX(punkteProMeter);
        b.setDotsPerMeterY(punkteProMeter);
        return b;
    }();
    return bild;
}

// Widths of the fine device in report units.
double InEinheiten(double aFein) {
    return aFein / kFein;
}

QTextOption SatzOption() {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(80 * kFein); // Qt's tab stop on a 96-dpi device
    return option;
}

QString MitZeilentrennern(QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// A place after which a line may end although no blank follows: the comma or
// semicolon of a list such as "25,24,24" or "MEI,SCH45,SCH60".
bool TrennerOhneBlank(const QString& aText, qsizetype i) {
    const QChar c = aText.at(i);
    return (c == QLatin1Char(',') || c == QLatin1Char(';')) && i + 1 < aText.size() && !aText.at(i + 1).isSpace();
}

// A word too wide for any line ("CHORS12") parts between its letters and its number.
QStringList WortTeile(const QString& aWort) {
    QStringList teile;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i + 1 < aWort.size(); ++i) {
        if (aWort.at(i).isLetter() && aWort.at(i + 1).isDigit()) {
            teile << aWort.mid(anfang, i + 1 - anfang);
            anfang = i + 1;
        }
    }
    teile << aWort.mid(anfang);
    return teile;
}

// One paragraph with line separators where it breaks: greedily after its blanks and
// the separators of a list, a word wider than the line between letters and number.
QString AbsatzUmbrechen(const QString& aAbsatz, const QFontMetricsF& fm, double aBreite) {
    const QTextOption option = SatzOption();
    const auto breite = [&fm, &option](const QString& aText) {
        return InEinheiten(fm.horizontalAdvance(aText, option));
    };
    QString ergebnis;
    QString zeile;
    const auto anhaengen = [&](const QString& aStueck) {
        const QString probe = zeile + aStueck;
        if (!zeile.isEmpty() && breite(probe.trimmed()) > aBreite) {
            ergebnis += zeile;
            ergebnis += QChar::LineSeparator;
            zeile = aStueck;
        } else {
            zeile = probe;
        }
    };
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < aAbsatz.size(); ++i) {
        const bool ende = i + 1 == aAbsatz.size() || (aAbsatz.at(i).isSpace() && !aAbsatz.at(i + 1).isSpace()) ||
                          TrennerOhneBlank(aAbsatz, i);
        if (!ende)
            continue;
        const QString stueck = aAbsatz.mid(anfang, i + 1 - anfang);
        anfang = i + 1;
        if (breite(stueck.trimmed()) <= aBreite) {
            anhaengen(stueck);
            continue;
        }
        for (const QString& teil : WortTeile(stueck))
            anhaengen(teil);
    }
    return ergebnis + zeile;
}

bool HatUmbruchStellen(const QString& aText) {
    for (const QChar c : aText) {
        if (c == QLatin1Char(',') || c == QLatin1Char(';') || c.isDigit())
            return true;
    }
    return false;
}

// The text as it is laid out: a paragraph wider than the line breaks after its
// blanks and after the separators of a list, so that a list of numbers or short
// forms wraps between its items, never inside one. Only the page wraps so; the
// memo keeps its text as it was set.
QString ZumSetzen(const QString& aText, const QFont& aSchrift, double aBreite, bool aUmbruch) {
    QString text = MitZeilentrennern(aText);
    if (!aUmbruch || aBreite <= 0 || !HatUmbruchStellen(text))
        return text;
    const QFontMetricsF fm(aSchrift, &FeinBild());
    const double breite = aBreite - 0.01; // what the layout rounds
    QString ergebnis;
    ergebnis.reserve(text.size() + 8);
    qsizetype absatzAnfang = 0;
    while (absatzAnfang <= text.size()) {
        qsizetype absatzEnde = text.indexOf(QChar::LineSeparator, absatzAnfang);
        if (absatzEnde < 0)
            absatzEnde = text.size();
        const QString absatz = text.mid(absatzAnfang, absatzEnde - absatzAnfang);
        ergebnis += InEinheiten(fm.horizontalAdvance(absatz, SatzOption())) <= breite
                        ? absatz
                        : AbsatzUmbrechen(absatz, fm, breite);
        if (absatzEnde < text.size())
            ergebnis += QChar::LineSeparator;
        absatzAnfang = absatzEnde + 1;
    }
    return ergebnis;
}

// A text laid out for a memo, kept for the next memo with the same text, font,
// width and wrapping: lists repeat names, numbers and heads on every page, and
// shaping is most of a page's time.
struct Gesetzt {
    Gesetzt(const QString& aText, const QFont& aSchrift) : layout(aText, aSchrift, &FeinBild()) {}
    QTextLayout layout;                              // on the fine device
    double hoehe = 0;                                // of all lines, in report units
    bool zuBreit = false;                            // a line wider than the memo
    mutable std::optional<QList<QGlyphRun>> glyphen; // in report units
};

Qt::Alignment Ausrichtung(HAlign a) {
    switch (a) {
    case HAlign::Left:
        return Qt::AlignLeft;
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    case HAlign::Justify:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

QHash<MemoSchluessel, std::shared_ptr<Gesetzt>>& GesetzteTexte() {
    static QHash<MemoSchluessel, std::shared_ptr<Gesetzt>> s_gesetzt;
    return s_gesetzt;
}

std::shared_ptr<const Gesetzt> Setzen(const Memo& m, const QString& aText) {
    auto& s_gesetzt = GesetzteTexte();
    constexpr int kHoechstens = 20000;
    const double breite = std::max(0.0, m.width - 2 * m.style().gap);
    const MemoSchluessel schluessel = SatzSchluessel(m, aText, breite);
    auto& eintrag = s_gesetzt[schluessel];
    if (eintrag)
        return eintrag;
    if (s_gesetzt.size() > kHoechstens) {
        s_gesetzt.clear();
        return Setzen(m, aText);
    }
    const QFont schrift = BerichtSchrift(m.style().font);
    eintrag = std::make_shared<Gesetzt>(ZumSetzen(aText, schrift, breite, m.style().wordWrap), schrift);
    Gesetzt& g = *eintrag;
    QTextOption option = SatzOption();
    option.setWrapMode(m.style().wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(Ausrichtung(m.style().hAlign));
    g.layout.setTextOption(option);
    g.layout.setCacheEnabled(true);
    g.layout.beginLayout();
    double hoehe = 0;
    for (QTextLine zeile = g.layout.createLine(); zeile.isValid(); zeile = g.layout.createLine()) {
        zeile.setLineWidth(breite * kFein);
        zeile.setPosition(QPointF(0, hoehe));
        hoehe += zeile.height();
        if (InEinheiten(zeile.naturalTextWidth()) > breite + 0.01)
            g.zuBreit = true;
    }
    g.layout.endLayout();
    g.hoehe = InEinheiten(hoehe);
    return eintrag;
}

} // namespace

QFont BerichtSchrift(const FontSpec& aSpec) {
    FeinBild();
    QFont f(aSpec.family);
    f.setPointSizeF(aSpec.size);
    f.setBold(aSpec.bold);
    f.setItalic(aSpec.italic);
    f.setUnderline(aSpec.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

double SchriftZeilenHoehe(const FontSpec& aSpec) {
    return InEinheiten(QFontMetricsF(BerichtSchrift(aSpec), &FeinBild()).height());
}

void GesetzteTexteVergessen() {
    GesetzteTexte().clear();
}

namespace {

// Where a memo's laid-out text goes on the page, and whether it leaves the memo.
struct MemoSatz {
    std::shared_ptr<const Gesetzt> gesetzt;
    QPointF ursprung;
    bool kappen = false;
};

MemoSatz MemoSetzen(const Memo& aMemo, const QString& aText) {
    const QRectF r = aMemo.rect();
    const double verfuegbar = r.height() - 2 * aMemo.style().gap;
    MemoSatz s;
    s.gesetzt = Setzen(aMemo, aText);
    double dy = 0;
    if (aMemo.style().vAlign == VAlign::Center)
        dy = (verfuegbar - s.gesetzt->hoehe) / 2;
    else if (aMemo.style().vAlign == VAlign::Bottom)
        dy = verfuegbar - s.gesetzt->hoehe;
    s.kappen = s.gesetzt->zuBreit || s.gesetzt->hoehe > verfuegbar + 0.01;
    s.ursprung = QPointF(r.left() + aMemo.style().gap, r.top() + aMemo.style().gap + dy);
    return s;
}

// The font of the fine device at its size in report units, one for each: a PDF page
// gathers its glyphs by font.
QRawFont InEinheiten(const QRawFont& aFein) {
    static QHash<QRawFont, QRawFont> s_schriften;
    auto it = s_schriften.find(aFein);
    if (it == s_schriften.end()) {
        if (s_schriften.size() >= 64)
            s_schriften.clear();
        QRawFont schrift = aFein;
        schrift.setPixelSize(InEinheiten(aFein.pixelSize()));
        it = s_schriften.insert(aFein, schrift);
    }
    return *it;
}

QList<QGlyphRun> InEinheiten(const QList<QGlyphRun>& aFein) {
    QList<QGlyphRun> laeufe;
    laeufe.reserve(aFein.size());
    for (const QGlyphRun& fein : aFein) {
        QGlyphRun lauf(fein);
        lauf.setRawFont(InEinheiten(fein.rawFont()));
        QList<QPointF> orte = fein.positions();
        for (QPointF& o : orte)
            o /= kFein;
        lauf.setPositions(orte);
        const QRectF r = fein.boundingRect();
        lauf.setBoundingRect(QRectF(r.topLeft() / kFein, r.size() / kFein));
        laeufe.push_back(lauf);
    }
    return laeufe;
}

enum class Kappen { Ja, NurWennPasst, Nie };

// Paints the text; with NurWennPasst a text that does not fit is not painted, with
// Nie it is painted whole, also where it leaves the memo.
bool TextMalen(QPainter& p, const Memo& aMemo, const QString& aText, Kappen aKappen) {
    if (aText.isEmpty())
        return true;
    const MemoSatz s = MemoSetzen(aMemo, aText);
    if (s.kappen && aKappen == Kappen::NurWennPasst)
        return false;
    const bool kappen = s.kappen && aKappen == Kappen::Ja;
    if (kappen) {
        p.save();
        p.setClipRect(aMemo.rect(), Qt::IntersectClip);
    }
    p.setPen(ZuQColor(aMemo.style().textColor));
    // The fine layout drawn at its origin, scaled to report units.
    const QTransform seite = p.worldTransform();
    p.setWorldTransform(QTransform(1 / kFein, 0, 0, 1 / kFein, s.ursprung.x(), s.ursprung.y()) * seite);
    s.gesetzt->layout.draw(&p, QPointF(0, 0));
    p.setWorldTransform(seite);
    if (kappen)
        p.restore();
    return !s.kappen;
}

} // namespace

void MemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText) {
    TextMalen(p, aMemo, aText, Kappen::Ja);
}

void GanzenMemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText) {
    TextMalen(p, aMemo, aText, Kappen::Nie);
}

bool PassendenMemoTextMalen(QPainter& p, const Memo& aMemo, const QString& aText) {
    return TextMalen(p, aMemo, aText, Kappen::NurWennPasst);
}

QList<QGlyphRun> MemoGlyphen(const Memo& aMemo, const QString& aText, QPointF& aUrsprung, bool* aPasst) {
    if (aPasst)
        *aPasst = true;
    if (aText.isEmpty())
        return {};
    const MemoSatz s = MemoSetzen(aMemo, aText);
    if (aPasst)
        *aPasst = !s.kappen;
    aUrsprung = s.ursprung;
    if (!s.gesetzt->glyphen)
        s.gesetzt->glyphen = InEinheiten(s.gesetzt->layout.glyphRuns());
    return *s.gesetzt->glyphen;
}

namespace {

// What decides without a layout whether a line of Latin-1 text fits: the height of
// a line and the advance of every character at one font.
struct Schriftmass {
    FontSpec schriftart;
    double zeilenHoehe = 0;
    double schlupf = 0; // kerning and rounding a text could add per character
    std::array<double, 256> breite{};
};

bool Latin1Druckbar(char16_t c) {
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff && c != 0xad);
}

const Schriftmass& SchriftmassVon(const FontSpec& aSchriftart) {
    static std::vector<std::unique_ptr<Schriftmass>> s_masse;
    // The memos of a list share the family of their template: compared by reference first.
    const auto gleich = [&aSchriftart](const FontSpec& a) {
        return a.size == aSchriftart.size && a.bold == aSchriftart.bold && a.italic == aSchriftart.italic &&
               a.underline == aSchriftart.underline &&
               (a.family.isSharedWith(aSchriftart.family) || a.family == aSchriftart.family);
    };
    // Rows ask for the same few fonts over and over: the last one answers most.
    static const Schriftmass* s_zuletzt = nullptr;
    if (s_zuletzt && gleich(s_zuletzt->schriftart))
        return *s_zuletzt;
    for (const auto& m : s_masse) {
        if (gleich(m->schriftart)) {
            s_zuletzt = m.get();
            return *m;
        }
    }
    constexpr size_t kHoechstens = 64;
    if (s_masse.size() >= kHoechstens) {
        s_masse.clear();
        s_zuletzt = nullptr;
    }
    auto mass = std::make_unique<Schriftmass>();
    mass->schriftart = aSchriftart;
    const QFont schrift = BerichtSchrift(aSchriftart);
    const QFontMetricsF fm(schrift, &FeinBild());
    QString alle;
    for (char16_t c = 0; c < 256; ++c) {
        if (Latin1Druckbar(c)) {
            mass->breite[c] = InEinheiten(fm.horizontalAdvance(QChar(c)));
            alle.append(QChar(c));
        }
    }
    // The line height as the layout gives it, with every character on the line.
    QTextLayout layout(alle, schrift, &FeinBild());
    QTextOption option = SatzOption();
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    zeile.setLineWidth(1e7);
    mass->zeilenHoehe = InEinheiten(zeile.height());
    layout.endLayout();
    mass->schlupf = 0.05 * InEinheiten(fm.height());
    s_masse.push_back(std::move(mass));
    s_zuletzt = s_masse.back().get();
    return *s_zuletzt;
}

// True only when the text surely fits: one line of Latin-1 characters whose widths
// (with room for kerning) stay inside the memo. Anything else is laid out.
bool PasstSicher(const Memo& aMemo, const QString& aText) {
    if (aText.size() > 200)
        return false;
    const Schriftmass& mass = SchriftmassVon(aMemo.style().font);
    if (mass.zeilenHoehe > aMemo.height - 2 * aMemo.style().gap + 0.01)
        return false;
    const double breite = std::max(0.0, aMemo.width - 2 * aMemo.style().gap);
    double summe = 0;
    for (const QChar c : aText) {
        if (!Latin1Druckbar(c.unicode()))
            return false;
        summe += mass.breite[c.unicode()] + mass.schlupf;
    }
    return summe <= breite;
}

} // namespace

bool MemoTextPasstSicher(const Memo& aMemo, const QString& aText) {
    return aText.isEmpty() || PasstSicher(aMemo, aText);
}

bool MemoTextPasst(const Memo& aMemo, const QString& aText) {
    // Most cells of a list hold a short text: no need to lay it out to know it fits.
    if (MemoTextPasstSicher(aMemo, aText))
        return true;
    const auto u = Setzen(aMemo, aText);
    return !u->zuBreit && u->hoehe <= aMemo.height - 2 * aMemo.style().gap + 0.01;
}

double MemoZeilenBreite(const Memo& aMemo, const QString& aText) {
    const QFontMetricsF fm(BerichtSchrift(aMemo.style().font), &FeinBild());
    return InEinheiten(fm.horizontalAdvance(aText, SatzOption())) + 2 * aMemo.style().gap;
}

QStringList MemoZeilenumbruch(const Memo& aMemo, const QString& aText) {
    const auto gesetzt = Setzen(aMemo, aText);
    const QTextLayout& layout = gesetzt->layout;
    const QString text = layout.text();
    QStringList zeilen;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine z = layout.lineAt(i);
        zeilen << text.mid(z.textStart(), z.textLength()).trimmed();
    }
    return zeilen;
}

} // namespace report
