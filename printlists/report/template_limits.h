#pragma once

#include <cstdint>

// What a template may hold at most; the reader refuses anything beyond, so that a
// damaged or hostile file can neither exhaust memory nor run the building forever.
namespace report::limits {

constexpr std::int64_t kMaxDateiBytes = 4 * 1024 * 1024;
constexpr int kMaxSeiten = 10;
constexpr int kMaxBaender = 500;
constexpr int kMaxObjekte = 20000;
constexpr int kMaxNameLaenge = 100;
constexpr int kMaxTextLaenge = 64 * 1024;
constexpr double kMaxBetrag = 100000; // report units, either sign
constexpr double kMinSchrift = 1;
constexpr double kMaxSchrift = 200;
constexpr std::int64_t kMaxBildBytes = 2 * 1024 * 1024;
constexpr int kMaxBildKante = 4096;
constexpr int kMaxSpalten = 20;
constexpr int kMaxVorbereiteteSeiten = 10000;

// A saved prepared report: the same kinds of limits, sized for the pages of a
// whole year group.
// The longest list of a year group the program saves (243 pages) takes 24.7 MB.
// Every form of XML is read whole by one parser, so its document takes memory of
// some four times the file: a larger file would keep the user waiting.
constexpr std::int64_t kMaxBerichtDateiBytes = 24 * 1024 * 1024;
constexpr int kMaxBerichtObjekte = 250000;
constexpr int kMaxGliederung = 50000; // outline entries
constexpr int kMaxGliederungsEbene = 9;

} // namespace report::limits
