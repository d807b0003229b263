#pragma once

#include "foundation/ui/display_style.h"
#include "foundation/ui/draw_grid.h"
#include "foundation/view/display_settings.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

// Puts the application's style back as it was, so that the styles applied here do
// not reach other tests.
class StilSicherung {
public:
    StilSicherung()
        : m_stil(qApp->style()->name()), m_palette(QApplication::palette()), m_styleSheet(qApp->styleSheet()),
          m_name(AktiverStilName()) {}
    ~StilSicherung() {
        qApp->setStyleSheet(m_styleSheet);
        QApplication::setStyle(QStyleFactory::create(m_stil));
        QApplication::setPalette(m_palette);
        AktiverStilNameSetzen(m_name);
    }

private:
    QString m_stil;
    QPalette m_palette;
    QString m_styleSheet;
    QString m_name;
};

// Grids are shown for real on the offscreen platform in a known light style; the
// pixels of what they paint are read back from the viewport.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_sicherung = std::make_unique<StilSicherung>();
        StilAnwenden(QStringLiteral("Windows"));
    }
    void TearDown() override { m_sicherung.reset(); }

    static void Zeigen(TDrawGrid& grid, int breite = 420, int hoehe = 260) {
        grid.resize(breite, hoehe);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        QApplication::processEvents();
    }
    static QImage Bild(TDrawGrid& grid) { return grid.viewport()->grab().toImage(); }
    static QColor Pixel(TDrawGrid& grid, int x, int y) { return Bild(grid).pixelColor(x, y); }
    // The middle of a cell's left edge strip, away from any text.
    static QPoint Fuellpunkt(const TRect& r) { return {r.Left + 1, r.Bottom - 2}; }

private:
    std::unique_ptr<StilSicherung> m_sicherung;
};

inline bool Aehnlich(const QColor& a, const QColor& b, int toleranz = 3) {
    return std::abs(a.red() - b.red()) <= toleranz && std::abs(a.green() - b.green()) <= toleranz &&
           std::abs(a.blue() - b.blue()) <= toleranz;
}
