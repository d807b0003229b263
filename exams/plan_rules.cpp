/*
 * Computes and checks the timing rules of slots in bars: a slot's start derived from the nearest
 * earlier set start or preset, whether a slot continues its predecessor's group, and whether
 * supervisions in the bar's preparation room cover the preparation time before a slot's start.
 * VorbereitungBeaufsichtigt gathers the supervision records of the bar's day and room that have a
 * teacher. It passes them to VorbereitungBeaufsichtigtDurch, which does the coverage test. All
 * time arithmetic runs in whole seconds through plan_times.
 */
#include "exams/plan_rules.h"

#include "exams/exam_settings.h"
#include "exams/plan_times.h"

#include <vector>

namespace {} // namespace

TDateTime PruefungsbeginnBerechnen(int aLeiste, int aNr) {
    if (!GueltigerPlatz(aLeiste, aNr))
        return 0;
    const tRecPpLeiste& leiste = Planung->PpLeisten[aLeiste];
    // Example: DauerP 20 and DauerB 10 give 30 minutes from one slot's start to the next.
    const int schritt = leiste.DauerP + leiste.DauerB;
    // Example: slot 4 asked, slots 4 and 3 without start or preset, slot 2 at 08:00 gives 08:00 +
    // 2 × 30 = 09:00.
    for (int i = aNr; i >= 1; --i) {
        TDateTime zeit = leiste.Pruefung[i].Beginn;
        if (!ZeitGesetzt(zeit))
            zeit = PpEinstellungen.einZeit[i];
        if (ZeitGesetzt(zeit))
            return ZeitPlusMinuten(zeit, (aNr - i) * schritt);
    }
    return 0;
}

bool PruefungGruppeFortsetzung(int aLeiste, int aNr) {
    if (!GueltigerPlatz(aLeiste, aNr) || aNr < 2)
        return false;
    const tRecPpPruefung& pr = Planung->PpLeisten[aLeiste].Pruefung[aNr];
    const tRecPpPruefung& vor = Planung->PpLeisten[aLeiste].Pruefung[aNr - 1];
    // The slot before must have an examinee and a set start; only then do group and subject
    // equality count.
    return !pr.Gruppe.isEmpty() && !vor.Schueler.isEmpty() && ZeitGesetzt(vor.Beginn) && pr.Gruppe == vor.Gruppe &&
           pr.Fach == vor.Fach;
}

bool VorbereitungBeaufsichtigt(int aLeiste, int aNr) {
    if (!GueltigerPlatz(aLeiste, aNr))
        return false;
    const tPlanungSpeicher& p = *Planung;
    const tRecPpLeiste& leiste = p.PpLeisten[aLeiste];
    const QString raum = leiste.VRaum.toString();
    std::vector<int> aufsichten;
    for (int j = 1; j <= p.PpAnzAufsichten; ++j) {
        const tRecSePpAufsicht& auf = p.PpAufsichten[j];
        if (GleicherTag(auf.Datum, leiste.Datum) && auf.Raum == raum && AufsichtMitLehrer(auf))
            aufsichten.push_back(j);
    }
    return VorbereitungBeaufsichtigtDurch(aLeiste, aNr, aufsichten);
}

bool VorbereitungBeaufsichtigtDurch(int aLeiste, int aNr, std::span<const int> aAufsichten) {
    if (!GueltigerPlatz(aLeiste, aNr))
        return false;
    const tPlanungSpeicher& p = *Planung;
    const tRecPpLeiste& leiste = p.PpLeisten[aLeiste];
    const tRecPpPruefung& pr = leiste.Pruefung[aNr];
    const int dauer = pr.DauerV > 0 ? pr.DauerV : leiste.DauerV;
    const std::int64_t beginn = ZeitSekunden(pr.Beginn);
    // The window to cover in seconds: a start of 09:00 with 20 minutes gives s = 08:40 and e =
    // 09:00.
    std::int64_t s = beginn - std::int64_t(dauer) * 60;
    std::int64_t e = beginn;
    // A window under 10 seconds, including a zero or negative preparation, counts as covered.
    if (s + 10 > e)
        return true;
    for (const int j : aAufsichten) {
        const tRecSePpAufsicht& auf = p.PpAufsichten[j];
        const std::int64_t von = ZeitSekunden(auf.ZeitVon);
        const std::int64_t bis = ZeitSekunden(auf.ZeitBis);
        // A supervision of zero length covers nothing and is skipped.
        if (von == bis)
            continue;
        // Each supervision is widened by 10 seconds on both sides, so records that meet within 10
        // seconds join.
        const std::int64_t v = von - 10;
        const std::int64_t b = bis + 10;
        if (v <= s && b >= e)
            return true;
        // Partial overlaps shrink the window: 08:30–08:50 moves s to 08:50, then a record
        // 08:50–09:05 covers the rest and gives true.
        if (v < s && s < b)
            s = bis;
        if (v < e && e < b)
            e = von;
    }
    return false;
}

bool AufsichtMitLehrer(const tRecSePpAufsicht& aAufsicht) {
    for (int k = 1; k <= 3; ++k) {
        if (!aAufsicht.Lehrer[k].isEmpty())
            return true;
    }
    return false;
}

bool LehrerInKommission(const QString& aKurzform, const tArrKommissionLehrer& aLehrer) {
    // Exact text comparison; an empty aKurzform matches any empty place.
    for (int k = 1; k <= 6; ++k) {
        if (aLehrer[k].toString() == aKurzform)
            return true;
    }
    return false;
}
