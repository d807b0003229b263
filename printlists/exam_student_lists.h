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

// The examination plan's student lists: one row per planned examination with the
// examinee, class, subject, day and times; variant 2 with the whole board, the room,
// listeners or result, and a parallel copy to the clipboard.
namespace drucklisten {

inline const QString kPsVorlageV1 = QStringLiteral("SePruefungsplanS.fr3");
inline const QString kPsVorlageV2 = QStringLiteral("SePruefungsplanSV2.fr3");
inline const QString kPsSektionV1 = QStringLiteral("DruckPruefungsplanSchueler");
inline const QString kPsSektionV2 = QStringLiteral("DruckPruefungsplanSchuelerV2");

// 0 name, 1 class, 2 subject, 3 start, 4 room (variant 2 only).
struct tRecPsEinstellungen {
    int Sort = 0;
    bool SpalteZuhoerer = true;
    bool SpalteErgebnis = false;
    bool OhneZuhoererNein = false;
    bool Zwischenablage = false;
    TMitteilungstexte Texte;
};
// One record per variant (1 and 2), re-read at every print.
tRecPsEinstellungen& PsEinstellungen(int aVariante);

const QString& PsVorlage(int aVariante);
const QString& PsSektion(int aVariante);

void PsEinstellungenVorgabe(tRecPsEinstellungen& aWerte);
// Defaults first, each key with the value so far as its default.
void PsEinstellungenLesen(const TMemIniFile& aIni, int aVariante, tRecPsEinstellungen& aWerte);
// Erases the variant's section and writes every key.
void PsEinstellungenSchreiben(TMemIniFile& aIni, int aVariante, const tRecPsEinstellungen& aWerte);

// One planned examination of the allocated planning memory, with the sort keys
// taken once: the start (bar's day plus slot's start) in whole seconds, the
// examinee's class and the bar's room.
struct tRecPsEintrag {
    int Leiste = 0;
    int Pruefung = 0;
    int Pruefling = 0; // position in the students table
    QString Fach;
    std::int64_t Start = 0;
    QString Klasse;
    QString Raum;
    bool operator==(const tRecPsEintrag&) const = default;
};

// Every slot with a subject whose examinee text names an examinee, bar by bar and
// slot by slot; no limit on their number.
std::vector<tRecPsEintrag> PsListeAufbauen();
// The exchange sort by the order aSort.
void PsListeSortieren(std::vector<tRecPsEintrag>& aListe, int aSort);

// The clipboard copy's heading line texts after "MemoKopfTag".
inline const QString kPsKopfVorbBeginn = QStringLiteral("Vorb.Beginn");
inline const QString kPsKopfVorbRaum = QStringLiteral("Vorb.Raum");

// One print of a variant on the loaded plan.
class TPsDruck {
public:
    int Variante = 1;
    tRecPsEinstellungen Einstellungen;
    std::vector<tRecPsEintrag> Eintraege; // sorted

    // Looks up the objects (a missing one is a Fehler), fills the notice texts, the
    // columns of variant 2 and the header, and sets the build handler.
    void BerichtEinrichten(report::Report& aReport);
    void Bauen(report::Builder& aBuilder);

private:
    bool m_mitteilungUnten = false;
};

} // namespace drucklisten
