/*
 * Edits the supervision records of the shared planning store. A supervision is a number shared by
 * one record per used time slot, each holding its teachers and times; date and room are taken from
 * the first record of that number. Loading gathers a number's records into an input structure,
 * checking tests it against the planning's teacher list, and saving replaces all records of that
 * number with the used slots. Listing sorts the store in place first, so record order changes with
 * each listing.
 */
#include "exams/supervisions.h"

#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/core/clock.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/exchange_sort.h"
#include "foundation/text/field_limits.h"
#include "foundation/text/german_format.h"

#include <tuple>

namespace {

const QString SvZuViele = QStringLiteral("Zu viele Aufsichten (max. %1).").arg(MaxAufsichten);

void SvZuVieleMelden() {
    DialogFacility::instance().message(MessageKind::Error, SvZuViele, mbOK);
}

int SvAnzahlMitNummer(int aNr) {
    const tPlanungSpeicher& p = *Planung;
    int anzahl = 0;
    for (int i = 1; i <= p.PpAnzAufsichten; ++i)
        anzahl += p.PpAufsichten[i].Nr == aNr;
    return anzahl;
}

void SvEntfernen(int aNr) {
    tPlanungSpeicher& p = *Planung;
    int neu = 0;
    // Moves the kept records to the front in their order, then resets the tail so no old records
    // remain beyond the new count.
    for (int i = 1; i <= p.PpAnzAufsichten; ++i)
        if (p.PpAufsichten[i].Nr != aNr)
            p.PpAufsichten[++neu] = p.PpAufsichten[i];
    for (int i = neu + 1; i <= p.PpAnzAufsichten; ++i)
        p.PpAufsichten[i] = tRecSePpAufsicht();
    p.PpAnzAufsichten = neu;
}

} // namespace

bool TAufsichtEingabe::Zeitraum::Benutzt() const {
    for (int t = 1; t <= 3; ++t)
        if (!Lehrer[t].isEmpty())
            return true;
    // A slot is used when it has any teacher, or a time other than 00:00; a slot with only times
    // still counts as used.
    return Von != QTime(0, 0) || Bis != QTime(0, 0);
}

void AufsichtenSortieren() {
    tPlanungSpeicher& p = *Planung;
    const auto schluessel = [](const tRecSePpAufsicht& a) { return std::tuple(TagNummer(a.Datum), a.Nr, a.ZeitNr); };
    // The sort key is day, then number, then time slot.
    ExchangeSortArray(p.PpAufsichten, 1, p.PpAnzAufsichten, [&](const tRecSePpAufsicht& a, const tRecSePpAufsicht& b) {
        return schluessel(b) < schluessel(a);
    });
}

std::vector<TAufsichtListenZeile> AufsichtenListe() {
    AufsichtenSortieren();
    const tPlanungSpeicher& p = *Planung;
    std::vector<TAufsichtListenZeile> zeilen;
    for (int i = 1; i <= p.PpAnzAufsichten; ++i) {
        const tRecSePpAufsicht& a = p.PpAufsichten[i];
        // All records of one number share one date, so after sorting they are adjacent, and only
        // the first makes a row.
        if (i > 1 && a.Nr == p.PpAufsichten[i - 1].Nr)
            continue;
        zeilen.push_back({a.Nr, GermanFormat::formatDateWithWeekday(DateTimeToDate(a.Datum), false), a.Raum,
                          AufsichtLehrerText(a.Nr)});
    }
    return zeilen;
}

int AufsichtNeueNummer() {
    const tPlanungSpeicher& p = *Planung;
    int hoechste = 0;
    for (int i = 1; i <= p.PpAnzAufsichten; ++i)
        hoechste = std::max(hoechste, p.PpAufsichten[i].Nr);
    // Gives one above the highest number, so a deleted number is reused only if it was the
    // highest; with no records it gives 1.
    return hoechste + 1;
}

bool AufsichtLaden(int aNr, TAufsichtEingabe& aEingabe) {
    aEingabe = TAufsichtEingabe();
    const tPlanungSpeicher& p = *Planung;
    // Number 0 asks for a new supervision: the next free number, today's date and empty slots.
    if (aNr == 0) {
        aEingabe.Nr = AufsichtNeueNummer();
        aEingabe.Datum = Clock::instance().today();
        return true;
    }
    bool gefunden = false;
    for (int i = 1; i <= p.PpAnzAufsichten; ++i) {
        const tRecSePpAufsicht& a = p.PpAufsichten[i];
        if (a.Nr != aNr)
            continue;
        // Date and room come from the first record found; later records of the number only fill
        // their own slots.
        if (!gefunden) {
            gefunden = true;
            aEingabe.Datum = DateTimeToDate(a.Datum);
            aEingabe.Raum = a.Raum;
        }
        // A record with a slot number outside 1..AufsichtZeitraeume is ignored but still counts as
        // found.
        if (a.ZeitNr < 1 || a.ZeitNr > AufsichtZeitraeume)
            continue;
        TAufsichtEingabe::Zeitraum& z = aEingabe.Zeit[a.ZeitNr];
        for (int t = 1; t <= 3; ++t)
            z.Lehrer[t] = a.Lehrer[t];
        z.Von = ZeitAlsUhrzeit(a.ZeitVon);
        z.Bis = ZeitAlsUhrzeit(a.ZeitBis);
    }
    // For an unknown number the input keeps that number with a default date and room, and false is
    // returned.
    aEingabe.Nr = aNr;
    return gefunden;
}

int AufsichtPruefen(const TAufsichtEingabe& aEingabe, bool aNeu, QString& aFehler) {
    // What the records of the number hold and the user did not change is carried as
    // it is (a reserve teacher an earlier version took); only what changed is judged.
    TAufsichtEingabe gespeichert;
    if (!aNeu)
        AufsichtLaden(aEingabe.Nr, gespeichert);
    if (aEingabe.Raum.isEmpty()) {
        aFehler = QStringLiteral("Kein Raum eingetragen.");
        return -1;
    }
    const tPlanungSpeicher& p = *Planung;
    for (int r = 1; r <= AufsichtZeitraeume; ++r) {
        for (int t = 1; t <= 3; ++t) {
            const QString& lehrer = aEingabe.Zeit[r].Lehrer[t];
            if (lehrer.isEmpty() || WertUebernommen(lehrer, gespeichert.Zeit[r].Lehrer[t]))
                continue;
            if (PpLehrerSuchen(lehrer, p.PpLehrerKopie.AnzLehrer, p.PpLehrer) == 0) {
                aFehler = QStringLiteral("Kurzform ") + lehrer + QStringLiteral(" unzulässig.");
                // The result encodes the place of the error: slot r and teacher t give r·10+t,
                // e.g. slot 2, teacher 3 gives 23. The room error gives −1.
                return r * 10 + t;
            }
        }
    }
    bool benutzt = false;
    for (int r = 1; r <= AufsichtZeitraeume && !benutzt; ++r)
        benutzt = aEingabe.Zeit[r].Benutzt();
    // An input with no used slot is refused only for a number without records; for an existing
    // number it passes, and saving then removes all its records.
    if (!benutzt && SvAnzahlMitNummer(aEingabe.Nr) == 0) {
        aFehler = QStringLiteral("Kein Lehrer eingetragen.");
        return 11;
    }
    aFehler.clear();
    return 0;
}

bool AufsichtSpeichern(const TAufsichtEingabe& aEingabe) {
    int benutzt = 0;
    for (int r = 1; r <= AufsichtZeitraeume; ++r)
        benutzt += aEingabe.Zeit[r].Benutzt();
    tPlanungSpeicher& p = *Planung;
    // The limit check counts the records as they will be after replacement: e.g. 100 records, 3 of
    // them with this number and 4 used slots give 101.
    if (p.PpAnzAufsichten - SvAnzahlMitNummer(aEingabe.Nr) + benutzt > MaxAufsichten) {
        SvZuVieleMelden();
        return false;
    }
    // Old records are removed before the new ones are appended, so the number's records sit at the
    // end of the store until the next sort.
    SvEntfernen(aEingabe.Nr);
    for (int r = 1; r <= AufsichtZeitraeume; ++r) {
        const TAufsichtEingabe::Zeitraum& z = aEingabe.Zeit[r];
        if (!z.Benutzt())
            continue;
        tRecSePpAufsicht& a = p.PpAufsichten[++p.PpAnzAufsichten];
        a = tRecSePpAufsicht();
        a.Nr = aEingabe.Nr;
        a.Datum = DateToDateTime(aEingabe.Datum);
        a.Raum = aEingabe.Raum;
        a.ZeitNr = r;
        for (int t = 1; t <= 3; ++t)
            a.Lehrer[t] = z.Lehrer[t];
        a.ZeitVon = UhrzeitAlsZeit(z.Von);
        a.ZeitBis = UhrzeitAlsZeit(z.Bis);
    }
    return true;
}

int AufsichtKopieren(int aNr) {
    // Number 0, or a number without records, copies nothing and returns 0.
    const int anzahl = aNr == 0 ? 0 : SvAnzahlMitNummer(aNr);
    if (anzahl == 0)
        return 0;
    tPlanungSpeicher& p = *Planung;
    if (p.PpAnzAufsichten + anzahl > MaxAufsichten) {
        SvZuVieleMelden();
        return 0;
    }
    const int neu = AufsichtNeueNummer();
    const int bisher = p.PpAnzAufsichten;
    // The loop stops at the old count, so the copies appended during it are not copied again.
    for (int i = 1; i <= bisher; ++i) {
        if (p.PpAufsichten[i].Nr != aNr)
            continue;
        tRecSePpAufsicht& kopie = p.PpAufsichten[++p.PpAnzAufsichten];
        kopie = p.PpAufsichten[i];
        // Copies keep date, room, slots, teachers and times; only the number changes.
        kopie.Nr = neu;
    }
    return neu;
}

bool AufsichtLoeschen(int aNr) {
    if (aNr == 0)
        return false;
    // Records are deleted only after the user confirms with OK; cancelling returns false and
    // leaves the records in place.
    if (DialogFacility::instance().message(
            MessageKind::Warning,
            QStringLiteral("Aufsicht ") + QString::number(aNr) + QStringLiteral(" wird gelöscht."), mbOKCancel) != mrOk)
        return false;
    SvEntfernen(aNr);
    return true;
}
