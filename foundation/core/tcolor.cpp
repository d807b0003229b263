/*
 * Converts between TColor and QColor. A top byte of 0xFF marks a system color, which is looked up
 * as a palette role. Any other value holds red, green and blue in its low three bytes. clNone and
 * clDefault give an invalid QColor, and an invalid QColor gives clNone.
 */
#include "foundation/core/tcolor.h"

#include <QGuiApplication>
#include <QPalette>

bool IstSystemfarbe(TColor color) {
    return (quint32(color) & 0xFF000000u) == 0xFF000000u;
}

QColor ZuQColor(TColor color) {
    return ZuQColor(color, QGuiApplication::palette());
}

QColor ZuQColor(TColor color, const QPalette& palette) {
    // These two are checked first, so neither is read as a palette role or as RGB bytes.
    if (color == clNone || color == clDefault)
        return {};
    if (IstSystemfarbe(color)) {
        // Several system colors share one palette role, and any system color not listed falls back
        // to the Window role.
        switch (color) {
        case clWindow:
            return palette.color(QPalette::Base);
        case clWindowText:
        case clMenuText:
        case clCaptionText:
            return palette.color(QPalette::Text);
        case clBtnFace:
        case clMenu:
        case clScrollBar:
        case clActiveCaption:
        case clInactiveCaption:
        case clBackground:
            return palette.color(QPalette::Button);
        case clBtnText:
            return palette.color(QPalette::ButtonText);
        case clHighlight:
            return palette.color(QPalette::Highlight);
        case clHighlightText:
            return palette.color(QPalette::HighlightedText);
        case clBtnShadow:
        case clWindowFrame:
            return palette.color(QPalette::Dark);
        case clBtnHighlight:
            return palette.color(QPalette::Light);
        case clGrayText:
            return palette.color(QPalette::Disabled, QPalette::Text);
        case clInfoText:
            return palette.color(QPalette::ToolTipText);
        case clInfoBk:
            return palette.color(QPalette::ToolTipBase);
        default:
            return palette.color(QPalette::Window);
        }
    }
    const quint32 v = quint32(color);
    // Red is the lowest byte: 0x000000FF gives QColor(255, 0, 0), and 0x00FF0000 gives QColor(0,
    // 0, 255).
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor AusQColor(const QColor& color) {
    if (!color.isValid())
        return clNone;
    return RGBFarbe(color.red(), color.green(), color.blue());
}
