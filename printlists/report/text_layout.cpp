#include "printlists/report/text_layout.h"

#include "printlists/report/memo_key.h"
#include "printlists/report/units.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <array>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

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

// The text as the layout takes it: a tab (a name imported with one) is a blank, and
// blanks in front of a line take no room, as blanks at its end take none; otherwise
// they would push a line that the breaker kept past its memo. The memo keeps its text.
QString AlsBlanks(const QString& aText) {
    // Most texts of a list have neither: no copy for them.
    if (!aText.contains(QLatin1Char('\t')) && !aText.startsWith(QLatin1Char(' ')) &&
        !aText.contains(QLatin1String("\n ")))
        return aText;
    QString text = aText;
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    qsizetype anfang = 0;
    while (anfang < text.size()) {
        qsizetype blanks = 0;
        while (anfang + blanks < text.size() && text.at(anfang + blanks) == QLatin1Char(' '))
            ++blanks;
        text.remove(anfang, blanks);
        const qsizetype ende = text.indexOf(QLatin1Char('\n'), anfang);
        if (ende < 0)
            break;
        anfang = ende + 1;
    }
    return text;
}

QString MitZeilentrennern(const QString& aText) {
    QString text = AlsBlanks(aText);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// A place after which a line may end although no blank follows: the comma or
// semicolon of a list such as "25,24,24" or "MEI,SCH45,SCH60".
bool TrennerOhneBlank(const QString& aText, qsizetype i) {
    const QChar c = aText.at(i);
    return (c == QLatin1Char(',') || c == QLatin1Char(';')) && i + 1 < aText.size() && !aText.at(i + 1).isSpace();
}

// Where a line of the paragraph may end, as positions a new line would start at:
// where the layout itself may break (after blanks, after a hyphen inside a word)
// and after the separators of a list.
std::vector<qsizetype> UmbruchStellen(const QString& aAbsatz) {
    std::vector<qsizetype> stellen;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, aAbsatz);
    for (qsizetype p = finder.toNextBoundary(); p > 0 && p < aAbsatz.size(); p = finder.toNextBoundary()) {
        const auto gruende = finder.boundaryReasons();
        if ((gruende & QTextBoundaryFinder::BreakOpportunity) && !(gruende & QTextBoundaryFinder::SoftHyphen))
            stellen.push_back(p);
    }
    for (qsizetype i = 0; i + 1 < aAbsatz.size(); ++i) {
        if (TrennerOhneBlank(aAbsatz, i))
            stellen.push_back(i + 1);
    }
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
    return stellen;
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

// Breaks one paragraph into lines that each take what fits of it: greedily at the
// places a line may end; a word wider than the line between its letters and number,
// and a part still too wide between its characters. Counts the lines that end
// inside a word.
class ZeilenFueller {
public:
    ZeilenFueller(const QFontMetricsF& aMass, double aBreite) : m_mass(aMass), m_breite(aBreite) {}

    void Wort(const QString& aWort) {
        if (Breite(aWort.trimmed()) <= m_breite) {
            Anhaengen(aWort, false);
            return;
        }
        bool fortsetzung = false;
        for (const QString& teil : WortTeile(aWort)) {
            if (Breite(teil.trimmed()) <= m_breite) {
                Anhaengen(teil, fortsetzung);
            } else {
                QTextBoundaryFinder zeichen(QTextBoundaryFinder::Grapheme, teil);
                qsizetype anfang = 0;
                for (qsizetype p = zeichen.toNextBoundary(); p > 0; p = zeichen.toNextBoundary()) {
                    const bool zwischen = anfang > 0;
                    if (Anhaengen(teil.mid(anfang, p - anfang), fortsetzung) && zwischen)
                        ++m_zwischenZeichen;
                    fortsetzung = true;
                    anfang = p;
                }
            }
            fortsetzung = true;
        }
    }
    QString Ergebnis() const { return m_ergebnis + m_zeile; }
    int ImWort() const { return m_imWort; }
    int ZwischenZeichen() const { return m_zwischenZeichen; }

private:
    double Breite(const QString& aText) const { return InEinheiten(m_mass.horizontalAdvance(aText, SatzOption())); }
    // Whether the line ended before the piece.
    bool Anhaengen(const QString& aStueck, bool aImWort) {
        const QString probe = m_zeile + aStueck;
        if (m_zeile.isEmpty() || Breite(probe.trimmed()) <= m_breite) {
            m_zeile = probe;
            return false;
        }
        m_ergebnis += m_zeile;
        m_ergebnis += QChar::LineSeparator;
        m_zeile = aStueck;
        if (aImWort)
            ++m_imWort;
        return true;
    }

    const QFontMetricsF& m_mass;
    const double m_breite;
    QString m_ergebnis;
    QString m_zeile;
    int m_imWort = 0;
    int m_zwischenZeichen = 0; // of them between two letters of a part
};

struct Umbrochen {
    QString text;
    int imWort = 0;          // lines that end inside a word
    int zwischenZeichen = 0; // of them inside a part, not between letters and number
};

// The text as it is laid out: a paragraph wider than the line gets a line separator
// wherever a line ends, each line filled with what fits of it before the next
// starts, so that the layout itself breaks nothing. A list of numbers or short forms
// wraps between its items, never inside one. Only the page wraps so; the memo keeps
// its text as it was set.
Umbrochen ZumSetzen(const QString& aText, const QFont& aSchrift, double aBreite, bool aUmbruch) {
    QString text = MitZeilentrennern(aText);
    if (!aUmbruch || aBreite <= 0)
        return {text};
    const QFontMetricsF fm(aSchrift, &FeinBild());
    // The layout draws the lines as they are made here, so a line that fits by a hair
    // stays one line.
    const double breite = aBreite;
    Umbrochen ergebnis;
    ergebnis.text.reserve(text.size() + 8);
    qsizetype absatzAnfang = 0;
    while (absatzAnfang <= text.size()) {
        qsizetype absatzEnde = text.indexOf(QChar::LineSeparator, absatzAnfang);
        if (absatzEnde < 0)
            absatzEnde = text.size();
        const QString absatz = text.mid(absatzAnfang, absatzEnde - absatzAnfang);
        if (InEinheiten(fm.horizontalAdvance(absatz, SatzOption())) <= breite) {
            ergebnis.text += absatz;
        } else {
            ZeilenFueller fueller(fm, breite);
            qsizetype anfang = 0;
            for (const qsizetype stelle : UmbruchStellen(absatz)) {
                fueller.Wort(absatz.mid(anfang, stelle - anfang));
                anfang = stelle;
            }
            fueller.Wort(absatz.mid(anfang));
            ergebnis.text += fueller.Ergebnis();
            ergebnis.imWort += fueller.ImWort();
            ergebnis.zwischenZeichen += fueller.ZwischenZeichen();
        }
        if (absatzEnde < text.size())
            ergebnis.text += QChar::LineSeparator;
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
    int imWort = 0;                                  // lines that end inside a word
    int zwischenZeichen = 0;                         // of them inside a part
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

// The text laid out in a line width of aBreite.
std::shared_ptr<const Gesetzt> SetzenIn(const Memo& m, const QString& aText, double aBreite) {
    auto& s_gesetzt = GesetzteTexte();
    constexpr int kHoechstens = 20000;
    const double breite = std::max(0.0, aBreite);
    const MemoSchluessel schluessel = SatzSchluessel(m, aText, breite);
    auto& eintrag = s_gesetzt[schluessel];
    if (eintrag)
        return eintrag;
    if (s_gesetzt.size() > kHoechstens) {
        s_gesetzt.clear();
        return SetzenIn(m, aText, aBreite);
    }
    const QFont schrift = BerichtSchrift(m.style().font);
    const Umbrochen umbrochen = ZumSetzen(aText, schrift, breite, m.style().wordWrap);
    eintrag = std::make_shared<Gesetzt>(umbrochen.text, schrift);
    Gesetzt& g = *eintrag;
    g.imWort = umbrochen.imWort;
    g.zwischenZeichen = umbrochen.zwischenZeichen;
    // Each line the breaker made is drawn as one line: measured again, a line that fits
    // by a hair would otherwise wrap its last word alone.
    QTextOption option = SatzOption();
    option.setWrapMode(QTextOption::NoWrap);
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

// A text laid out in its memo, and the inner distance it keeps on each side.
struct Satz {
    std::shared_ptr<const Gesetzt> gesetzt;
    double abstand = 0;
};

// Whether layout a keeps more of the text whole than b: no line wider than the
// memo, then fewer lines that end between two letters of a word's part, then fewer
// that end inside a word at all.
bool Ganzer(const Gesetzt& a, const Gesetzt& b) {
    return std::tuple(a.zuBreit, a.zwischenZeichen, a.imWort) < std::tuple(b.zuBreit, b.zwischenZeichen, b.imWort);
}

// The text laid out in its memo. The inner distance gives way first, down to the
// frame, where the text would otherwise be wider than the memo or break inside a
// word: it shrinks only as far as that keeps more of the text whole.
Satz Setzen(const Memo& m, const QString& aText) {
    constexpr double kSchritt = 0.25;
    const double abstand = m.style().gap;
    auto voll = SetzenIn(m, aText, m.width - 2 * abstand);
    if ((!voll->zuBreit && voll->imWort == 0) || abstand <= 0)
        return {voll, abstand};
    auto ohne = SetzenIn(m, aText, m.width);
    if (!Ganzer(*ohne, *voll))
        return {voll, abstand};
    for (double a = std::floor(abstand / kSchritt - 0.001) * kSchritt; a > 0.001; a -= kSchritt) {
        auto g = SetzenIn(m, aText, m.width - 2 * a);
        if (!Ganzer(*ohne, *g))
            return {g, a};
    }
    return {ohne, 0};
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
    MemoSatz s;
    const Satz satz = Setzen(aMemo, aText);
    s.gesetzt = satz.gesetzt;
    const double verfuegbar = r.height() - 2 * satz.abstand;
    double dy = 0;
    if (aMemo.style().vAlign == VAlign::Center)
        dy = (verfuegbar - s.gesetzt->hoehe) / 2;
    else if (aMemo.style().vAlign == VAlign::Bottom)
        dy = verfuegbar - s.gesetzt->hoehe;
    s.kappen = s.gesetzt->zuBreit || s.gesetzt->hoehe > verfuegbar + 0.01;
    s.ursprung = QPointF(r.left() + satz.abstand, r.top() + satz.abstand + dy);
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
    const Satz satz = Setzen(aMemo, aText);
    return !satz.gesetzt->zuBreit && satz.gesetzt->hoehe <= aMemo.height - 2 * satz.abstand + 0.01;
}

double MemoTextAbstand(const Memo& aMemo, const QString& aText) {
    if (MemoTextPasstSicher(aMemo, aText))
        return aMemo.style().gap;
    return Setzen(aMemo, aText).abstand;
}

double MemoZeilenBreite(const Memo& aMemo, const QString& aText) {
    const QFontMetricsF fm(BerichtSchrift(aMemo.style().font), &FeinBild());
    return InEinheiten(fm.horizontalAdvance(AlsBlanks(aText), SatzOption())) + 2 * aMemo.style().gap;
}

QStringList MemoZeilenumbruch(const Memo& aMemo, const QString& aText) {
    const auto gesetzt = Setzen(aMemo, aText).gesetzt;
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
