/*
 * Gives every own window its remembered, scaled and bounded geometry. Construction copies the
 * widget's current size into the fields. A setup sequence then sets the ini file, display ppi and
 * designed size, adapts the layout, scales the contents with PpiSetzen, and places the window with
 * FormularPosition or ClientPositionenPpi before styling it. Positions live in an ini section
 * built from FSection (or the object name) and FCurrentPPI, so each display scale keeps its own
 * place. m_skalierungPpi records the scale the contents stand at, and FCurrentPPI records the
 * scale whose section is in use; PpiSetzen keeps the two in step.
 */
#include "foundation/ui/form_basis.h"

#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/ui/exception_box.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/window_fit.h"
#include "foundation/ui/window_scaling.h"
#include "foundation/view/display_settings.h"
#include "foundation/view/window_geometry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString KeyTop = QStringLiteral("Top");
const QString KeyLeft = QStringLiteral("Left");
const QString KeyHeight = QStringLiteral("Height");
const QString KeyWidth = QStringLiteral("Width");
const QString KeyWindowState = QStringLiteral("WindowState");
} // namespace

// The ProgrammAbbruch handler comes first so that it passes on even if it is also a
// std::exception. Any other std::exception is shown and counts as a refusal. Exceptions of other
// types propagate unchanged.
bool SchliessenGeprueft(const std::function<bool()>& aPruefung) {
    try {
        return aPruefung();
    } catch (const ProgrammAbbruch&) {
        throw;
    } catch (const std::exception& e) {
        AusnahmeZeigen(e);
        return false;
    }
}

TFormBasisKern::TFormBasisKern(QWidget* fenster) : m_fenster(fenster) {}

TFormBasisKern::~TFormBasisKern() = default;

// Runs in the TFormBasis constructor. It leaves FHoehe/FBreite at the widget's size at that moment
// and FCurrentPPI at 96, because VorPpi defaults to 96.
void TFormBasisKern::VorbelegenBeimErzeugen() {
    tFormInitialWerte w;
    InitialWerteVorbelegen(w);
    InitialWerteSetzen(w);
}

// Resets every value first, so nothing from an earlier use of aWerte survives. Setting FCurrentPPI
// here is overwritten by InitialWerteSetzen whenever the two run as a pair.
void TFormBasisKern::InitialWerteVorbelegen(tFormInitialWerte& aWerte) {
    aWerte = tFormInitialWerte{};
    aWerte.VorHoehe = m_fenster->height();
    aWerte.VorBreite = m_fenster->width();
    aWerte.VorOben = m_fenster->y();
    aWerte.VorLinks = m_fenster->x();
    FCurrentPPI = 96;
}

// Neither scales nor moves anything: m_skalierungPpi is untouched, so a new VorPpi only takes
// effect through PpiSetzen. Top and left are set only by ClientInitialisieren.
void TFormBasisKern::InitialWerteSetzen(const tFormInitialWerte& aWerte) {
    FDatei = aWerte.VorDatei;
    FSection = aWerte.VorSection;
    FCurrentPPI = aWerte.VorPpi;
    FHoehe = aWerte.VorHoehe;
    FBreite = aWerte.VorBreite;
    FMinHoehe = aWerte.VorMinHoehe;
    FMinBreite = aWerte.VorMinBreite;
}

void TFormBasisKern::ClientInitialisieren(const tFormInitialWerte& aWerte) {
    InitialWerteSetzen(aWerte);
    FOben = aWerte.VorOben;
    FLinks = aWerte.VorLinks;
}

// Runs after every resize. A minimum of 0 never enlarges the window. A top-level window's minimum
// is capped at the largest size the screen allows; for example, a minimum height of 800 on a
// screen allowing 700 enlarges a 600-high window only to 700. The resize event this causes finds
// the size already met, so it resizes no further.
void TFormBasisKern::MindestgroesseAnwenden() {
    // Never beyond what the screen can show.
    const QSize groesste = m_fenster->isWindow() ? GroessteFenstergroesse(*m_fenster) : QSize(FMinBreite, FMinHoehe);
    const int minHoehe = std::min(FMinHoehe, groesste.height());
    const int minBreite = std::min(FMinBreite, groesste.width());
    const int h = minHoehe > 0 && m_fenster->height() < minHoehe ? minHoehe : m_fenster->height();
    const int w = minBreite > 0 && m_fenster->width() < minBreite ? minBreite : m_fenster->width();
    if (h != m_fenster->height() || w != m_fenster->width())
        m_fenster->resize(w, h);
    FensterImBereichHalten(*m_fenster);
}

// 0 stands for the current ppi. A value IstAnzeigePpi rejects changes nothing.
void TFormBasisKern::PpiSetzen(int aPpi) {
    if (aPpi == 0)
        aPpi = FCurrentPPI;
    if (!IstAnzeigePpi(aPpi))
        return;
    // A shown window switched to another scale takes that scale's place, stored or
    // designed, as it would at its next start: its size at the old scale may have been
    // cut to a small screen, and scaled it would stay cut.
    const bool umschalten = aPpi != m_skalierungPpi && m_fenster->isWindow() && m_fenster->isVisible() && FHoehe > 0 &&
                            FBreite > 0 && FCurrentPPI == m_skalierungPpi;
    // The store must happen while FCurrentPPI still names the old scale, so the old section gets
    // the old place. For example, switching 96 to 144 stores under the 96 section, scales the
    // contents from 96 to 144, then restores the 144 section or places the scaled design.
    if (umschalten)
        FormularPosition(1);
    FCurrentPPI = aPpi;
    // Updating m_skalierungPpi after scaling means a repeated call with the same ppi scales
    // nothing a second time.
    if (aPpi != m_skalierungPpi) {
        Skalieren(m_skalierungPpi, aPpi);
        m_skalierungPpi = aPpi;
    }
    if (umschalten)
        FormularPosition(0);
}

void TFormBasisKern::Skalieren(int alt, int neu) {
    FensterSkalieren(m_fenster, alt, neu);
}

// The object name is copied into FSection on first use and kept from then on. PositionsSection
// adds the current ppi, so a change of scale selects a different section.
bool TFormBasisKern::AbschnittBestimmen(QString& aSection) {
    if (FSection.isEmpty())
        FSection = m_fenster->objectName();
    if (FSection.isEmpty())
        return false;
    aSection = PositionsSection(FSection, FCurrentPPI);
    return true;
}

// Move comes before resize. Only top-level windows are fitted into the available screen area;
// embedded widgets keep the given geometry.
void TFormBasisKern::LageAnwenden(int top, int left, int height, int width) {
    m_fenster->move(left, top);
    m_fenster->resize(width, height);
    // Designed, scaled or remembered: a window opens inside the screen's available area.
    if (m_fenster->isWindow())
        FensterEinpassen(*m_fenster);
}

// For 0, a failed read falls through to the designed placement. Values other than 0, 1 and 2
// change nothing but still return true. The designed placement starts from the window's current
// top and left with the designed size FHoehe × FBreite, and is given the frame only for top-level
// windows. When the placement asks for maximised, only the state flag is added and the geometry is
// left as it is.
bool TFormBasisKern::FormularPosition(int aArt) {
    QString section;
    if (!AbschnittBestimmen(section))
        return false;
    if (aArt == 1) {
        PositionSpeichern(section);
        return true;
    }
    if (aArt == 0 && PositionLesen(section))
        return true;
    if (aArt == 0 || aArt == 2) {
        const bool maximiert = m_fenster->windowState() & Qt::WindowMaximized;
        const TFensterPlatzierung p =
            DesignLagePlatzieren({m_fenster->y(), m_fenster->x(), FHoehe, FBreite}, FCurrentPPI, BildschirmRechteck(),
                                 maximiert, m_fenster->isWindow() ? FensterRahmen(m_fenster) : TFensterRahmen{});
        if (p.Maximiert)
            m_fenster->setWindowState(m_fenster->windowState() | Qt::WindowMaximized);
        else
            LageAnwenden(p.Lage.Top, p.Lage.Left, p.Lage.Height, p.Lage.Width);
    }
    return true;
}

// Every aArt other than 1 and 2 restores. A restored place with a negative top is moved down to 0,
// keeping its left. Without a stored place, FOben/FLinks/FHoehe/FBreite are placed as given, with
// no ppi passed.
bool TFormBasisKern::ClientPositionenPpi(int aArt) {
    QString section;
    if (!AbschnittBestimmen(section))
        return false;
    if (aArt == 2) {
        PositionLoeschen(section);
        return false;
    }
    if (aArt == 1) {
        PositionSpeichern(section);
        return true;
    }
    if (PositionLesen(section)) {
        if (m_fenster->y() < 0)
            m_fenster->move(m_fenster->x(), 0);
        return true;
    }
    // The default place already includes the display factor; it is not scaled
    // a second time.
    const bool maximiert = m_fenster->windowState() & Qt::WindowMaximized;
    const TFensterPlatzierung p =
        ClientLagePlatzieren({FOben, FLinks, FHoehe, FBreite}, BildschirmRechteck(), maximiert);
    if (p.Maximiert)
        m_fenster->setWindowState(m_fenster->windowState() | Qt::WindowMaximized);
    else
        LageAnwenden(p.Lage.Top, p.Lage.Left, p.Lage.Height, p.Lage.Width);
    return true;
}

// Keys missing from the section default to the window's current geometry. The read place is
// rejected when GespeicherteLageZulaessig refuses it against the desktop of all screens. The
// maximised and minimised flags are cleared before applying, so the stored normal geometry
// actually shows; WindowState is never read.
bool TFormBasisKern::PositionLesen(const QString& aSection) {
    if (FDatei.isEmpty() || !QFileInfo::exists(FDatei))
        return false;
    const TMemIniFile ini(FDatei);
    if (!ini.SectionExists(aSection))
        return false;
    TFensterLage lage;
    lage.Top = ini.ReadInteger(aSection, KeyTop, m_fenster->y());
    lage.Left = ini.ReadInteger(aSection, KeyLeft, m_fenster->x());
    lage.Height = ini.ReadInteger(aSection, KeyHeight, m_fenster->height());
    lage.Width = ini.ReadInteger(aSection, KeyWidth, m_fenster->width());
    if (!GespeicherteLageZulaessig(lage, DesktopRechteck()))
        return false;
    m_fenster->setWindowState(m_fenster->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    LageAnwenden(lage.Top, lage.Left, lage.Height, lage.Width);
    return true;
}

// Only the file's directory must exist; the file itself may be new. WindowState is always written
// as 0.
void TFormBasisKern::PositionSpeichern(const QString& aSection) {
    if (FDatei.isEmpty() || !QFileInfo(FDatei).absoluteDir().exists())
        return;
    TMemIniFile ini(FDatei);
    ini.WriteInteger(aSection, KeyTop, m_fenster->y());
    ini.WriteInteger(aSection, KeyLeft, m_fenster->x());
    ini.WriteInteger(aSection, KeyHeight, m_fenster->height());
    ini.WriteInteger(aSection, KeyWidth, m_fenster->width());
    ini.WriteInteger(aSection, KeyWindowState, 0);
    // A place that cannot be stored is not worth a message when a window closes.
    ini.UpdateFile();
}

// Uses the same guard as PositionSpeichern, so an empty file name or a missing directory silently
// does nothing.
void TFormBasisKern::PositionLoeschen(const QString& aSection) {
    if (FDatei.isEmpty() || !QFileInfo(FDatei).absoluteDir().exists())
        return;
    TMemIniFile ini(FDatei);
    ini.EraseSection(aSection);
    ini.UpdateFile();
}

QRect TFormBasisKern::BildschirmRechteck() const {
    return VerfuegbarerBereich(m_fenster);
}

QRect TFormBasisKern::DesktopRechteck() const {
    return DesktopBereich(m_fenster);
}

void TFormBasisKern::BildschirmFuerTestsSetzen(const QRect& aBildschirm, const QRect& aDesktop) {
    BereicheFuerTestsSetzen(aBildschirm, aDesktop);
}

// The order matters. InitialWerteSetzen makes FCurrentPPI AnzeigeDpi while the contents are still
// at 96, so with AnzeigeDpi 144 the PpiSetzen call sees FCurrentPPI ≠ m_skalierungPpi, skips the
// store/restore switch and scales 96→144. The layout is adapted before scaling so that scaling
// covers it. The place is set after scaling, using the 144 section.
void TFormBasisKern::FormularEinrichten(int aHoehe, int aBreite, int aMinHoehe, int aMinBreite) {
    tFormInitialWerte w;
    InitialWerteVorbelegen(w);
    w.VorDatei = AnzeigeIniDatei;
    w.VorPpi = AnzeigeDpi;
    w.VorHoehe = aHoehe;
    w.VorBreite = aBreite;
    w.VorMinHoehe = aMinHoehe;
    w.VorMinBreite = aMinBreite;
    InitialWerteSetzen(w);
    FormLayoutAnpassen(m_fenster);
    PpiSetzen(AnzeigeDpi);
    FormularPosition(0);
    FormStilAnpassen(m_fenster);
}

// The default geometry keeps its own section and minimum sizes; only the file and ppi come from
// the display globals. It follows the same order as FormularEinrichten.
void ClientEinrichtenAusfuehren(TFormBasisKern& kern, const tFormInitialWerte& vorgabe) {
    // Child windows take the application's style like every other widget; there
    // is no per-window style to apply first.
    tFormInitialWerte w = vorgabe;
    w.VorDatei = AnzeigeIniDatei;
    w.VorPpi = AnzeigeDpi;
    kern.ClientInitialisieren(w);
    FormLayoutAnpassen(kern.Fenster());
    kern.PpiSetzen(AnzeigeDpi);
    kern.ClientPositionenPpi(0);
    FormStilAnpassen(kern.Fenster());
}

// Walks from w itself up to its top-level window and no further. The first TFormBasisKern found
// decides, so an embedded child window overrides its outer window. A null widget, or a chain with
// no TFormBasisKern, counts as scaled.
bool FormularSkaliert(const QWidget* w) {
    if (!w)
        return true;
    const QWidget* fenster = w->window();
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (const auto* kern = dynamic_cast<const TFormBasisKern*>(p))
            return kern->Scaled();
        if (p == fenster)
            break;
    }
    return true;
}
