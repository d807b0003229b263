/*
 * Defines the program's display styles. A fixed catalogue of named colour sets is turned into
 * palettes and a small style sheet on the first call of Definitionen. StilNamen and StilDefinition
 * read that list. StilAnwenden sets up the font, the Fusion widget style, the palette and the
 * style sheet for a named entry, then records it as the active style.
 */
#include "foundation/ui/display_style.h"

#include "foundation/core/dialogs.h"
#include "foundation/ui/grid_canvas.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/view/display_settings.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <vector>

namespace {

// Each field feeds a palette role of the same meaning: fenster is Window, basis is Base, altBasis
// is AlternateBase, text is the text roles, knopf is Button, and the two highlight fields are
// Highlight and its text.
struct Farben {
    const char* name;
    QRgb fenster;
    QRgb basis;
    QRgb altBasis;
    QRgb text;
    QRgb knopf;
    QRgb hervorhebung;
    QRgb hervorhebungText;
};

// Light styles first, then dark ones; the first three are the ones offered at the
// top of every style list.
const Farben Katalog[] = {
    {"Lavender Classico", 0xE8E6F2, 0xFFFFFF, 0xF4F2FA, 0x1E1B2E, 0xDCD8EC, 0x7B68C8, 0xFFFFFF},
    {"Tablet Dark", 0x2B2B2B, 0x1F1F1F, 0x262626, 0xE6E6E6, 0x3A3A3A, 0x2F7BD0, 0xFFFFFF},
    {"Windows", 0xF0F0F0, 0xFFFFFF, 0xF7F7F7, 0x000000, 0xE1E1E1, 0x0078D7, 0xFFFFFF},
    {"Iceberg Classico", 0xE4ECF2, 0xFFFFFF, 0xF0F5F9, 0x14212B, 0xD5E1EA, 0x3A7FB5, 0xFFFFFF},
    {"Aqua Light Slate", 0xDDE5E8, 0xF8FBFC, 0xECF2F4, 0x1C2A30, 0xCAD6DB, 0x2E8FA8, 0xFFFFFF},
    {"Sky", 0xE9F2FB, 0xFFFFFF, 0xF2F7FC, 0x102030, 0xD6E6F5, 0x4A90D9, 0xFFFFFF},
    {"Tablet Light", 0xF5F5F5, 0xFFFFFF, 0xF8F8F8, 0x202020, 0xE8E8E8, 0x1E88E5, 0xFFFFFF},
    {"Silver", 0xE6E6E6, 0xFFFFFF, 0xF3F3F3, 0x101010, 0xD4D4D4, 0x6B7B8C, 0xFFFFFF},
    {"Carbon", 0x2D2D30, 0x1E1E1E, 0x252526, 0xDCDCDC, 0x3F3F46, 0x007ACC, 0xFFFFFF},
    {"Obsidian", 0x26292C, 0x1B1D1F, 0x212427, 0xE0E2E4, 0x34383C, 0x4F7F3A, 0xFFFFFF},
    {"Glossy", 0x303030, 0x202020, 0x282828, 0xEEEEEE, 0x454545, 0x3D7EB8, 0xFFFFFF},
    {"Onyx Blue", 0x1F2630, 0x151B22, 0x1A2129, 0xDDE6EF, 0x2C3642, 0x3B6EA8, 0xFFFFFF},
    {"Golden Graphite", 0x2E2C28, 0x22201D, 0x292724, 0xEEE6D6, 0x3F3C36, 0xB08A2E, 0xFFFFFF},
    {"Cobalt XEMedia", 0x1E2A3A, 0x142030, 0x192635, 0xE0E8F0, 0x2A3A50, 0x3A78C0, 0xFFFFFF},
    {"Windows10 Dark", 0x2B2B2B, 0x191919, 0x222222, 0xFFFFFF, 0x3C3C3C, 0x0078D7, 0xFFFFFF},
};

QPalette PaletteBauen(const Farben& f) {
    const QColor fenster(f.fenster), basis(f.basis), text(f.text), knopf(f.knopf);
    // A base colour whose brightness is below 128 counts as dark. That choice selects the
    // bright-text, link and tooltip colours and the mixing amounts for the shading roles.
    const bool dunkel = Helligkeit(basis) < 128;
    const QColor weiss(Qt::white), schwarz(Qt::black);
    QPalette p;
    // The Active, Inactive and Disabled groups get the same colours first.
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::Window, fenster);
        p.setColor(gruppe, QPalette::WindowText, text);
        p.setColor(gruppe, QPalette::Base, basis);
        p.setColor(gruppe, QPalette::AlternateBase, QColor(f.altBasis));
        p.setColor(gruppe, QPalette::Text, text);
        p.setColor(gruppe, QPalette::Button, knopf);
        p.setColor(gruppe, QPalette::ButtonText, text);
        p.setColor(gruppe, QPalette::BrightText, dunkel ? weiss : QColor(QRgb(0xC00000)));
        p.setColor(gruppe, QPalette::Highlight, QColor(f.hervorhebung));
        p.setColor(gruppe, QPalette::HighlightedText, QColor(f.hervorhebungText));
        p.setColor(gruppe, QPalette::Light, FarbeMischenQ(knopf, weiss, dunkel ? 15 : 60));
        p.setColor(gruppe, QPalette::Midlight, FarbeMischenQ(knopf, weiss, dunkel ? 8 : 30));
        p.setColor(gruppe, QPalette::Mid, FarbeMischenQ(knopf, schwarz, dunkel ? 25 : 18));
        p.setColor(gruppe, QPalette::Dark, FarbeMischenQ(knopf, schwarz, dunkel ? 40 : 35));
        p.setColor(gruppe, QPalette::Shadow, FarbeMischenQ(knopf, schwarz, 70));
        p.setColor(gruppe, QPalette::Link, dunkel ? QColor(QRgb(0x64C8FF)) : QColor(QRgb(0x0000FF)));
        p.setColor(gruppe, QPalette::ToolTipBase, dunkel ? QColor(QRgb(0x3C3C3C)) : QColor(QRgb(0xFFFFE1)));
        p.setColor(gruppe, QPalette::ToolTipText, dunkel ? QColor(QRgb(0xEEEEEE)) : QColor(QRgb(0x000000)));
        p.setColor(gruppe, QPalette::PlaceholderText, FarbeMischenQ(text, basis, 50));
    }
    // The Disabled overrides come after the loop, which would otherwise overwrite them. Greyed
    // text is a mix of the text and window colours.
    const QColor grau = FarbeMischenQ(text, fenster, 55);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grau);
    p.setColor(QPalette::Disabled, QPalette::Text, grau);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grau);
    p.setColor(QPalette::Disabled, QPalette::Highlight, FarbeMischenQ(QColor(f.hervorhebung), fenster, 50));
    return p;
}

QString StyleSheetBauen(const QPalette& p) {
    // The tooltip border takes the palette's Mid colour, and the tooltip colours follow the
    // palette's tooltip roles.
    const QString rand = p.color(QPalette::Mid).name();
    return QStringLiteral("QToolTip { color: %1; background-color: %2; border: 1px solid %3; padding: 2px; }\n"
                          "QStatusBar::item { border: none; }\n")
        .arg(p.color(QPalette::ToolTipText).name(), p.color(QPalette::ToolTipBase).name(), rand);
}

const std::vector<TStilDefinition>& Definitionen() {
    // The list is built once and never changed, so the pointers StilDefinition returns stay valid
    // for as long as the program runs.
    static const std::vector<TStilDefinition> definitionen = [] {
        std::vector<TStilDefinition> v;
        for (const Farben& f : Katalog) {
            const QPalette p = PaletteBauen(f);
            v.push_back({QString::fromLatin1(f.name), p, StyleSheetBauen(p)});
        }
        return v;
    }();
    return definitionen;
}

// Qt renders a point size at the screen's ppi (Xft.dpi), and the display scale is applied
// by hand on top of the 96-ppi design: the program's font is set to the size it has at
// 96 ppi, so that a 144 ppi screen with "Sehr groß" does not grow the text twice.
void SchriftAuf96PpiSetzen() {
    // The font is captured on the first call, so later calls scale from the original size rather
    // than an already reduced one. Example: 10 pt at 144 ppi becomes 10 × 96 / 144 ≈ 6.67 pt.
    static const QFont original = QApplication::font();
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const double ppi = schirm ? schirm->logicalDotsPerInch() : 96.0;
    QFont f = original;
    // Within half a ppi of 96, or for a font sized in pixels (pointSizeF not positive), the size
    // is kept.
    if (f.pointSizeF() > 0 && ppi > 0 && std::abs(ppi - 96.0) > 0.5)
        f.setPointSizeF(f.pointSizeF() * 96.0 / ppi);
    // The application font is set only when it differs, so repeated calls cause no font change.
    if (f != QApplication::font())
        QApplication::setFont(f);
}

} // namespace

QStringList StilNamen() {
    QStringList namen;
    // The names come in catalogue order, which puts the first three entries at the top.
    for (const TStilDefinition& d : Definitionen())
        namen.append(d.Name);
    return namen;
}

const TStilDefinition* StilDefinition(const QString& aName) {
    // The match is exact and case-sensitive.
    for (const TStilDefinition& d : Definitionen()) {
        if (d.Name == aName)
            return &d;
    }
    return nullptr;
}

bool StilAnwenden(const QString& aName) {
    const TStilDefinition* d = StilDefinition(aName);
    // An unknown name changes nothing apart from showing the error box.
    if (!d) {
        DialogFacility::instance().message(MessageKind::Error,
                                           QStringLiteral("Der Stil \"%1\" ist nicht vorhanden.").arg(aName), mbOK);
        return false;
    }
    SchriftErsatzEinrichten();
    SchriftAuf96PpiSetzen();
    // The style name is compared case-insensitively. Fusion is created only when another style is
    // active, so an existing Fusion style is kept.
    if (!qApp->style() || qApp->style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(d->Palette);
    // A style sheet stops fonts set on a window from reaching its controls, and the
    // display scale sets the window's font.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    qApp->setStyleSheet(d->StyleSheet);
    // The name is recorded only after every step has been applied.
    AktiverStilNameSetzen(aName);
    return true;
}
