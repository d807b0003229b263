/*
 * Checks the window geometry helpers: two rounding rules for scaling a length from the base of 96
 * pixels per inch, the display factor and settings-section name taken from a density, whether a
 * stored window place lies near enough to the desktop, and how a designed or a child window's
 * place is scaled, centred, narrowed to the screen or kept maximized. The expected figures show
 * that TFensterLage is written as top, left, height, width.
 */
#include "foundation/view/display_settings.h"
#include "foundation/view/window_geometry.h"

#include <gtest/gtest.h>

namespace {

// One length at one density with what each rule gives; only exact halves tell the rules apart,
// e.g. 10 at 120 is 12.5, giving 12 against 13, while 14 at 120 is 17.5 and both give the even 18.
struct Skalierung {
    int wert;
    int ppi;
    int nachPpi;    // x ppi / 96, a half to the even neighbour
    int nachMulDiv; // the platform's multiply-divide, a half away from zero
};

class WindowGeometryScaling : public ::testing::TestWithParam<Skalierung> {};

TEST_P(WindowGeometryScaling, RoundsAsEachRuleSays) {
    const Skalierung s = GetParam();
    EXPECT_EQ(PpiSkaliert(s.wert, s.ppi), s.nachPpi);
    EXPECT_EQ(MulDiv(s.wert, s.ppi, 96), s.nachMulDiv);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowGeometryScaling,
                         ::testing::Values(Skalierung{654, 96, 654, 654}, Skalierung{654, 120, 818, 818},
                                           Skalierung{1084, 120, 1355, 1355}, Skalierung{10, 120, 12, 13},
                                           Skalierung{14, 120, 18, 18}, Skalierung{17, 120, 21, 21},
                                           Skalierung{17, 144, 26, 26}, Skalierung{654, 144, 981, 981},
                                           Skalierung{-10, 120, -12, -13}));

TEST(WindowGeometry, FactorAndSectionFollowTheScale) {
    EXPECT_DOUBLE_EQ(AnzeigeFaktorFuerDpi(96), 1.0);
    EXPECT_DOUBLE_EQ(AnzeigeFaktorFuerDpi(120), 1.25);
    EXPECT_DOUBLE_EQ(AnzeigeFaktorFuerDpi(144), 1.5);
    // 100 is not one of the display densities, so its factor falls back to 1.0 rather than 100/96,
    // matching IstAnzeigePpi(100) below.
    EXPECT_DOUBLE_EQ(AnzeigeFaktorFuerDpi(100), 1.0);
    EXPECT_TRUE(IstAnzeigePpi(144));
    EXPECT_FALSE(IstAnzeigePpi(100));
    EXPECT_EQ(PositionsSection(QStringLiteral("FormKurs"), 120), QStringLiteral("FormKurs_Ppi120"));
}

struct Lagefall {
    const char* name;
    TFensterLage lage;
    bool zulaessig;
};

class WindowGeometryStoredPlace : public ::testing::TestWithParam<Lagefall> {};

// Desktop 1920 x 1080 from the origin.
TEST_P(WindowGeometryStoredPlace, IsTakenOnlyInsideTheDesktopMargins) {
    const Lagefall f = GetParam();
    EXPECT_EQ(GespeicherteLageZulaessig(f.lage, QRect(0, 0, 1920, 1080)), f.zulaessig) << f.name;
}

// The pairs mark the margins: the left edge may lie up to 100 pixels left of the desktop, the
// right and bottom edges up to 200 past it, and a top far above is still taken.
INSTANTIATE_TEST_SUITE_P(Table, WindowGeometryStoredPlace,
                         ::testing::Values(Lagefall{"left -100", {10, -100, 400, 600}, true},
                                           Lagefall{"left -101", {10, -101, 400, 600}, false},
                                           Lagefall{"right edge 200 past", {10, 1520, 400, 600}, true},
                                           Lagefall{"right edge 201 past", {10, 1521, 400, 600}, false},
                                           Lagefall{"bottom 200 past", {880, 0, 400, 600}, true},
                                           Lagefall{"bottom 201 past", {881, 0, 400, 600}, false},
                                           Lagefall{"top far above", {-500, 0, 400, 600}, true}));

TEST(WindowGeometry, StoredPlaceIsMeasuredFromTheDesktopOrigin) {
    const QRect desktop(-1920, 0, 3840, 1080); // a second screen left of the first
    EXPECT_TRUE(GespeicherteLageZulaessig({10, -1900, 400, 600}, desktop));
    // Left edges are compared with the desktop's own left of -1920: -1900 lies inside, -2100 is
    // 180 beyond it and past the 100 margin.
    EXPECT_FALSE(GespeicherteLageZulaessig({10, -2100, 400, 600}, desktop));
}

TEST(WindowGeometry, DesignedPlaceIsScaledAndCentred) {
    const QRect bildschirm(0, 0, 1920, 1080);
    // At 120 the factor is 1.25, so height 400 becomes 500 and width 600 becomes 750, centred in
    // 1920 x 1080 at left 585 and top 290.
    const TFensterPlatzierung p = DesignLagePlatzieren({13, 7, 400, 600}, 120, bildschirm, false);
    EXPECT_TRUE(p.Zentriert);
    EXPECT_EQ(p.Lage.Height, 500);
    EXPECT_EQ(p.Lage.Width, 750);
    EXPECT_EQ(p.Lage.Left, (1920 - 750) / 2);
    EXPECT_EQ(p.Lage.Top, (1080 - 500) / 2);

    // On a second screen the centre is that screen's.
    const TFensterPlatzierung q = DesignLagePlatzieren({0, 0, 400, 600}, 96, QRect(1920, 100, 1280, 1024), false);
    EXPECT_EQ(q.Lage.Left, 1920 + (1280 - 600) / 2);
    EXPECT_EQ(q.Lage.Top, 100 + (1024 - 400) / 2);
}

TEST(WindowGeometry, WindowTallerThanTheScreenGoesToItsTop) {
    const QRect bildschirm(0, 0, 1280, 720);
    // Height 654 at 120 becomes 818, taller than 720, so the window takes the screen's top-left
    // default place with its height cut to the screen less 30.
    const TFensterPlatzierung p = DesignLagePlatzieren({0, 0, 654, 1084}, 120, bildschirm, false);
    ASSERT_GT(PpiSkaliert(654, 120), 720);
    EXPECT_TRUE(p.Standardplatz);
    EXPECT_FALSE(p.Zentriert);
    EXPECT_EQ(p.Lage.Top, 0);
    EXPECT_EQ(p.Lage.Height, 720 - 30);
    // 1355 wide does not fit the screen either: narrowed to it.
    EXPECT_EQ(p.Lage.Width, 1280);
    EXPECT_EQ(p.Lage.Left, 0);
    // Exactly as tall as the screen still fits and is centred.
    EXPECT_TRUE(DesignLagePlatzieren({0, 0, 720, 400}, 96, bildschirm, false).Zentriert);
}

TEST(WindowGeometry, MaximizedWindowStaysMaximized) {
    const TFensterPlatzierung p = DesignLagePlatzieren({0, 0, 400, 600}, 144, QRect(0, 0, 800, 600), true);
    EXPECT_TRUE(p.Maximiert);
    EXPECT_TRUE(ClientLagePlatzieren({0, 0, 400, 600}, QRect(0, 0, 800, 600), true).Maximiert);
}

TEST(WindowGeometry, ChildDefaultPlaceIsNotScaledASecondTime) {
    // The child windows' defaults already hold the display factor (704 x 455 at
    // 1.25 gives 880 x 569); placing them keeps these figures.
    const TFensterLage vorgabe{1, 1, 569, 880};
    const TFensterPlatzierung p = ClientLagePlatzieren(vorgabe, QRect(0, 0, 1920, 1080), false);
    EXPECT_EQ(p.Lage, vorgabe);
    EXPECT_FALSE(p.Zentriert);

    // Child places are not scaled but still clipped: height 900 exceeds 720, so top drops to 0 and
    // height to 690, while left 20 and width 880 stay.
    const TFensterPlatzierung hoch = ClientLagePlatzieren({50, 20, 900, 880}, QRect(0, 0, 1280, 720), false);
    EXPECT_EQ(hoch.Lage, (TFensterLage{0, 20, 690, 880}));
    const TFensterPlatzierung negativ = ClientLagePlatzieren({-5, 20, 100, 100}, QRect(0, 0, 1280, 720), false);
    EXPECT_EQ(negativ.Lage.Top, 0);
}

} // namespace
