#pragma once

#include "printlists/notice_texts.h"

#include <QString>

#include <cstdint>
#include <vector>

class TMemIniFile;

namespace report {
class Builder;
class Report;
} // namespace report

// The examination plan's teacher lists: every board place and supervision of each
// teacher in time order, optionally a page per teacher. Variant 1 shows subject and
// class together, variant 2 subject, examinee and class in columns of their own.
namespace drucklisten {

inline const QString kPlVorlageV1 = QStringLiteral("SePruefungsplanL.fr3");
inline const QString kPlVorlageV2 = QStringLiteral("SePruefungsplanLV2.fr3");
inline const QString kPlSektionV1 = QStringLiteral("DruckPruefungsplanLehrer");
inline const QString kPlSektionV2 = QStringLiteral("DruckPruefungsplanLehrerV2");

struct tRecPlEinstellungen {
    bool EineSeite = false;
    TMitteilungstexte Texte;
};
// One record per variant (1 and 2), re-read at every print.
tRecPlEinstellungen& PlEinstellungen(int aVariante);

const QString& PlVorlage(int aVariante);
const QString& PlSektion(int aVariante);

void PlEinstellungenVorgabe(tRecPlEinstellungen& aWerte);
void PlEinstellungenLesen(const TMemIniFile& aIni, int aVariante, tRecPlEinstellungen& aWerte);
// Erases the variant's section and writes the twenty text keys and "EineSeite".
void PlEinstellungenSchreiben(TMemIniFile& aIni, int aVariante, const tRecPlEinstellungen& aWerte);

// One deployment: a board place (Art 1: bar, slot, place 1..6) or a supervision
// (Art 2: record, 1, place 1..3) of teacher Lehrer; Start is its day plus its start
// in whole seconds.
struct tRecPlEintrag {
    int Art = 0;
    int Leiste = 0;
    int Pruefung = 0;
    int Platz = 0;
    int Lehrer = 0;
    std::int64_t Start = 0;
    bool operator==(const tRecPlEintrag&) const = default;
};

// Every deployment of every teacher of the teachers' copy, in order; no limit on
// their number (the deployments themselves stop at 200 per teacher).
std::vector<tRecPlEintrag> PlListeAufbauen();
// Exchange sort by teacher, then day and start.
void PlListeSortieren(std::vector<tRecPlEintrag>& aListe);

// The role of a board place in federal state aBundesland.
QString PlPlatzText(int aPlatz, int aBundesland);

class TPlDruck {
public:
    int Variante = 1;
    tRecPlEinstellungen Einstellungen;
    std::vector<tRecPlEintrag> Eintraege; // sorted
    int Bundesland = 13;

    void BerichtEinrichten(report::Report& aReport);
    void Bauen(report::Builder& aBuilder);

private:
    bool m_mitteilungUnten = false;
};

} // namespace drucklisten
