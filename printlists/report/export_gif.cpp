/*
 * Encodes one page image as an 8-bit GIF with giflib and writes it into a QByteArray through an
 * output callback. Each pixel maps to a fixed 256-colour palette, built once, as whichever is
 * closer: the nearest colour-cube entry or the nearest grey. Each failure path closes the giflib
 * handle and frees the colour map before throwing a Fehler with giflib's message.
 */
#include "foundation/core/error.h"
#include "printlists/report/exports.h"

#include <gif_lib.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <vector>

namespace report {

namespace {

// A fixed palette of 256 colours: the 6 × 6 × 6 colour cube and 40 greys between
// its steps. Pages are mostly black on white with grey edges around the letters,
// which the greys keep smooth; coloured fills find their nearest cube colour.
constexpr int kGifWuerfelStufen = 6;
constexpr int kGifGrauStufen = 40;

int GifWuerfelWert(int aStufe) {
    return aStufe * 51;
}

int GifGrauWert(int aStufe) {
    // Rounds k·255/41, so greys 1 to 40 run from 6 to 249 and lie strictly between black and
    // white, which the cube already holds.
    return (aStufe * 255 + (kGifGrauStufen + 1) / 2) / (kGifGrauStufen + 1);
}

struct GifPalette {
    std::array<GifColorType, 256> farben{};
    // Fills indices 0–215 with the cube in red-major order and 216–255 with the greys, using all
    // 256 slots.
    GifPalette() {
        int i = 0;
        for (int r = 0; r < kGifWuerfelStufen; ++r)
            for (int g = 0; g < kGifWuerfelStufen; ++g)
                for (int b = 0; b < kGifWuerfelStufen; ++b)
                    farben[size_t(i++)] = {GifByteType(GifWuerfelWert(r)), GifByteType(GifWuerfelWert(g)),
                                           GifByteType(GifWuerfelWert(b))};
        for (int k = 1; k <= kGifGrauStufen; ++k) {
            const auto v = GifByteType(GifGrauWert(k));
            farben[size_t(i++)] = {v, v, v};
        }
    }
};

int GifAbstand(QRgb aFarbe, const GifColorType& aPalette) {
    const int dr = qRed(aFarbe) - aPalette.Red;
    const int dg = qGreen(aFarbe) - aPalette.Green;
    const int db = qBlue(aFarbe) - aPalette.Blue;
    return dr * dr + dg * dg + db * db;
}

// The nearest of the cube colour and the nearest grey.
GifByteType GifIndex(QRgb aFarbe, const GifPalette& aPalette) {
    // stufe rounds a channel to the nearest cube step, so the cube index needs no search.
    auto stufe = [](int v) { return (v + 25) / 51; };
    const int wuerfel =
        (stufe(qRed(aFarbe)) * kGifWuerfelStufen + stufe(qGreen(aFarbe))) * kGifWuerfelStufen + stufe(qBlue(aFarbe));
    const int grau = (qRed(aFarbe) * 299 + qGreen(aFarbe) * 587 + qBlue(aFarbe) * 114) / 1000;
    // Luminance scaled to grey steps. Mid-grey 128 gives k = 21 and grey 131 at distance 27,
    // beating cube value 153 at 1875, so it maps to index 236. White gets the exact cube entry
    // 215, and ties also go to the cube.
    int k = (grau * (kGifGrauStufen + 1) + 127) / 255;
    k = std::clamp(k, 1, kGifGrauStufen);
    const int grauIndex = kGifWuerfelStufen * kGifWuerfelStufen * kGifWuerfelStufen + k - 1;
    return GifByteType(GifAbstand(aFarbe, aPalette.farben[size_t(grauIndex)]) <
                               GifAbstand(aFarbe, aPalette.farben[size_t(wuerfel)])
                           ? grauIndex
                           : wuerfel);
}

int GifInPuffer(GifFileType* aGif, const GifByteType* aDaten, int aLaenge) {
    // Appends to the QByteArray given to EGifOpen and reports every byte as written.
    static_cast<QByteArray*>(aGif->UserData)->append(reinterpret_cast<const char*>(aDaten), aLaenge);
    return aLaenge;
}

[[noreturn]] void GifFehler(int aCode) {
    const char* text = GifErrorString(aCode);
    throw Fehler(QStringLiteral("Die Seite kann nicht als GIF geschrieben werden: %1")
                     .arg(text ? QString::fromLatin1(text) : QString::number(aCode)));
}

} // namespace

QByteArray GifBytes(const QImage& aBild) {
    static const GifPalette palette;
    // RGB32 lets each scan line below be read as QRgb values.
    const QImage bild = aBild.convertToFormat(QImage::Format_RGB32);
    QByteArray daten;
    int code = 0;
    GifFileType* gif = EGifOpen(&daten, GifInPuffer, &code);
    if (!gif)
        GifFehler(code);
    ColorMapObject* farben = GifMakeMapObject(256, palette.farben.data());
    auto schliessen = [&] {
        GifFreeMapObject(farben);
        int c = 0;
        return EGifCloseFile(gif, &c) == GIF_OK ? 0 : c;
    };
    if (!farben || EGifPutScreenDesc(gif, bild.width(), bild.height(), 8, 0, farben) != GIF_OK ||
        EGifPutImageDesc(gif, 0, 0, bild.width(), bild.height(), false, nullptr) != GIF_OK) {
        const int c = gif->Error;
        schliessen();
        // When giflib recorded no error code, as when the colour map could not be made,
        // out-of-memory is reported.
        GifFehler(c ? c : E_GIF_ERR_NOT_ENOUGH_MEM);
    }
    std::vector<GifPixelType> zeile(size_t(bild.width()));
    for (int y = 0; y < bild.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[size_t(x)] = GifIndex(pixel[x], palette);
        if (EGifPutLine(gif, zeile.data(), bild.width()) != GIF_OK) {
            const int c = gif->Error;
            schliessen();
            GifFehler(c);
        }
    }
    if (const int c = schliessen())
        GifFehler(c);
    return daten;
}

} // namespace report
