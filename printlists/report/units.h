#pragma once

// Report units are pixels at 96 dpi: every position and size of a report is kept
// in them, with decimals.
namespace report {

constexpr double kEinheitenProZoll = 96.0;
constexpr double kEinheitenProMm = kEinheitenProZoll / 25.4; // 3.7795...

constexpr double MmZuEinheiten(double mm) {
    return mm * kEinheitenProMm;
}
constexpr double EinheitenZuMm(double einheiten) {
    return einheiten / kEinheitenProMm;
}

} // namespace report
