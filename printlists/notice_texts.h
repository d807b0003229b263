#pragma once

#include <QString>
#include <QStringList>

#include <array>

class TMemIniFile;

namespace report {
class Builder;
class Report;
} // namespace report

// The notice texts of the examination lists: up to ten lines above and ten below
// the list, kept in the list's own section of the year group's settings.
namespace drucklisten {

struct TMitteilungstexte {
    static constexpr int kZeilen = 10;
    static constexpr int kLaenge = 200;
    std::array<QString, kZeilen> Oben; // line i under key "TextMitteilungOben" + i
    std::array<QString, kZeilen> Unten;
};

// Each key with the value held so far as default, cut to 200 characters.
void MitteilungenLesen(const TMemIniFile& aIni, const QString& aAbschnitt, TMitteilungstexte& aTexte);
// Line i to key i, every key written.
void MitteilungenSchreiben(TMemIniFile& aIni, const QString& aAbschnitt, const TMitteilungstexte& aTexte);

// The stored lines without the empty ones, in order (as shown and printed).
QStringList MitteilungZeilen(const std::array<QString, TMitteilungstexte::kZeilen>& aZeilen);
// The lines of a memo as stored: line i to place i, lines beyond the tenth dropped,
// each cut to 200 characters.
std::array<QString, TMitteilungstexte::kZeilen> MitteilungAusZeilen(const QStringList& aZeilen);

// The notice objects of a student or teacher list: "MemoMitteilungOben" with the
// upper lines (or hidden, "ChildMitteilung" then 0 high), "MemoMitteilungUnten"
// with the lower lines and "ColumnFooter1" 12 units a line + 32 high (or hidden).
// True when the band "MasterDataMitteilungUnten" is to follow the last row.
bool MitteilungenFuellen(report::Report& aReport, const TMitteilungstexte& aTexte);
// Shows "MasterDataMitteilungUnten" after the last row when MitteilungenFuellen
// asked for it.
void MitteilungUntenZeigen(report::Builder& aBuilder, bool aZeigen);

} // namespace drucklisten
