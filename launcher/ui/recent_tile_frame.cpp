/*
 * Shows one fixed-size tile for a recent file. A rounded panel is inset by a margin; on it sit the
 * module label top left, the close button top right, the open mark between them, the file name in
 * the middle and the time at the bottom. The constructor forwards presses on the panel and clicks
 * on the close button as signals carrying the tile, and leaves the tile hidden. Fuellen copies one
 * TKachelInhalt into the children and shows the tile. Anordnen places the children by pixel
 * arithmetic on every resize, and the size constants pass through Skaliert before use.
 */
#include "launcher/ui/recent_tile_frame.h"

#include "foundation/ui/layout_helpers.h"
#include "launcher/recent_tiles.h"
#include "launcher/ui/rounded_panel.h"
#include "launcher/ui/scale.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

// Unscaled sizes: the tile, the margin around the panel, the gap between parts, the module square
// and the close-button square.
constexpr int kBreite = 195;
constexpr int kHoehe = 121;
constexpr int kRand = 3;
constexpr int kAbstand = 4;
constexpr int kModul = 28;
constexpr int kKnopf = 20;

// Uses a pixel size rather than a point size, so the text scales with Skaliert like the geometry
// does.
QFont skalierteSchrift(const QWidget* aWidget, int aPixel, bool aFett) {
    QFont f = aWidget->font();
    f.setPixelSize(Skaliert(aPixel));
    f.setBold(aFett);
    return f;
}

void farbenSetzen(QLabel* aLabel, TColor aHintergrund, TColor aSchrift) {
    // Without autofill a label does not paint its Window colour, and the background set below
    // would not show.
    aLabel->setAutoFillBackground(true);
    QPalette p = aLabel->palette();
    p.setColor(QPalette::Window, ZuQColor(aHintergrund));
    p.setColor(QPalette::WindowText, ZuQColor(aSchrift));
    aLabel->setPalette(p);
}

} // namespace

void OffenMarkeZeigen(QLabel* aPanelOffen, const TOffenMarke& aMarke) {
    farbenSetzen(aPanelOffen, aMarke.Farbe, aMarke.Schrift);
    aPanelOffen->setText(aMarke.Text);
    aPanelOffen->setVisible(aMarke.Sichtbar);
}

TFrameZuletzt::TFrameZuletzt(QWidget* parent) : QWidget(parent) {
    setFixedSize(Skaliert(kBreite), Skaliert(kHoehe));

    RelativePanelBackground = new TRundPanel(this);
    RelativePanelBackground->setObjectName(QStringLiteral("RelativePanelBackground"));

    LabelDatei = new QLabel(RelativePanelBackground);
    LabelDatei->setObjectName(QStringLiteral("LabelDatei"));
    LabelDatei->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    LabelDatei->setWordWrap(true);
    LabelDatei->setFont(skalierteSchrift(this, 12, false));

    LabelZeit = new QLabel(RelativePanelBackground);
    LabelZeit->setObjectName(QStringLiteral("LabelZeit"));
    LabelZeit->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    LabelZeit->setFont(skalierteSchrift(this, 11, false));

    PanelModul = new QLabel(RelativePanelBackground);
    PanelModul->setObjectName(QStringLiteral("PanelModul"));
    PanelModul->setAlignment(Qt::AlignCenter);
    PanelModul->setFont(skalierteSchrift(this, 12, true));
    // Presses on the module label and on the open mark stay there and do not reach the panel, so
    // they emit no MausGedrueckt.
    PanelModul->setAttribute(Qt::WA_NoMousePropagation);
    farbenSetzen(PanelModul, clWhite, clBlack);

    PanelOffen = new QLabel(RelativePanelBackground);
    PanelOffen->setObjectName(QStringLiteral("PanelOffen"));
    PanelOffen->setAlignment(Qt::AlignCenter);
    PanelOffen->setFont(skalierteSchrift(this, 11, true));
    PanelOffen->setAttribute(Qt::WA_NoMousePropagation);

    SpeedButtonSchliessen = new QToolButton(RelativePanelBackground);
    SpeedButtonSchliessen->setObjectName(QStringLiteral("SpeedButtonSchliessen"));
    SpeedButtonSchliessen->setText(QStringLiteral("X"));
    SpeedButtonSchliessen->setFont(skalierteSchrift(this, 12, false));
    SpeedButtonSchliessen->setToolTip(QStringLiteral("Eintrag entfernen"));
    SpeedButtonSchliessen->setAutoRaise(true);
    SpeedButtonSchliessen->setCursor(Qt::ArrowCursor);

    connect(RelativePanelBackground, &TRundPanel::Gedrueckt, this,
            [this](Qt::MouseButton knopf) { emit MausGedrueckt(this, knopf); });
    // The shadow is painted by the tile around the panel, so the tile repaints whenever the panel
    // reports Verschoben.
    connect(RelativePanelBackground, &TRundPanel::Verschoben, this, qOverload<>(&QWidget::update));
    connect(SpeedButtonSchliessen, &QToolButton::clicked, this, [this] { emit SchliessenGeklickt(this); });

    // The tile starts hidden and stays hidden until Fuellen.
    Leeren();
    Anordnen();
}

void TFrameZuletzt::Fuellen(const TKachelInhalt& aInhalt) {
    // Kept for Modul(), which returns the module as last filled.
    FModul = aInhalt.Modul;
    RelativePanelBackground->FarbeSetzen(aInhalt.Hintergrund);
    LabelDatei->setText(aInhalt.Datei);
    LabelZeit->setText(aInhalt.Zeit);
    LabelFarbeSetzen(LabelDatei, aInhalt.DateiFarbe);
    LabelFarbeSetzen(LabelZeit, aInhalt.ZeitFarbe);
    // The "X" stands on the tile's colour like the date.
    QPalette knopf = SpeedButtonSchliessen->palette();
    knopf.setColor(QPalette::ButtonText, ZuQColor(aInhalt.ZeitFarbe));
    SpeedButtonSchliessen->setPalette(knopf);
    PanelModul->setText(aInhalt.Kennung);
    OffenMarkeZeigen(PanelOffen, aInhalt.Offen);
    setVisible(true);
}

void TFrameZuletzt::Leeren() {
    setVisible(false);
    OffenMarkeZeigen(PanelOffen, TOffenMarke());
}

bool TFrameZuletzt::MitRand() const {
    return RelativePanelBackground->MitRand();
}

void TFrameZuletzt::SetMitRand(bool aMitRand) {
    RelativePanelBackground->SetMitRand(aMitRand);
    // The shadow belongs to this widget's paintEvent rather than the panel's, so the tile must
    // repaint itself.
    update();
}

void TFrameZuletzt::paintEvent(QPaintEvent*) {
    if (!MitRand())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PanelSchattenZeichnen(RelativePanelBackground, painter);
}

void TFrameZuletzt::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Anordnen();
}

// Example where Skaliert returns its argument: a 195 x 121 tile gives a 189 x 115 panel. The
// module square sits at (4, 4), 28 px wide, and the button at x = 189 - 4 - 20 = 165. The open
// mark starts at 36 and is 189 - 36 - 8 - 20 = 125 wide. The time line starts at y = 115 - 4 - 16
// = 95, and the file name fills from y 36 to 95, 59 px high.
void TFrameZuletzt::Anordnen() {
    const int rand = Skaliert(kRand);
    RelativePanelBackground->setGeometry(rect().adjusted(rand, rand, -rand, -rand));
    const int b = RelativePanelBackground->width();
    const int h = RelativePanelBackground->height();
    const int abstand = Skaliert(kAbstand);
    const int modul = Skaliert(kModul);
    const int knopf = Skaliert(kKnopf);
    PanelModul->setGeometry(abstand, abstand, modul, modul);
    SpeedButtonSchliessen->setGeometry(b - abstand - knopf, abstand, knopf, knopf);
    const int offenLinks = abstand + modul + abstand;
    PanelOffen->setGeometry(offenLinks, abstand, b - offenLinks - 2 * abstand - knopf, Skaliert(18));
    const int zeitHoehe = Skaliert(16);
    LabelZeit->setGeometry(abstand, h - abstand - zeitHoehe, b - 2 * abstand, zeitHoehe);
    const int dateiOben = abstand + modul + abstand;
    LabelDatei->setGeometry(abstand, dateiOben, b - 2 * abstand, LabelZeit->y() - dateiOben);
}
