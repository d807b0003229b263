/*
 * Dialog-driven edits of the bars of the examination plan held in Planung. Each entry point checks
 * the bar number against 1..MaxLeisten and opens a date, time or input box seeded with the current
 * value. It writes the answer into Planung->PpLeisten and reports whether the plan changed.
 * Durations go through ZahlEingeben with the range 0 to 100, and rooms through a text box limited
 * to the ShortString capacity. Several commands act on Planung->AktLeiste rather than on a passed
 * bar, so the caller must set the current bar before calling them.
 */
#include "exams/bar_edits.h"

#include "exams/exam_settings.h"
#include "exams/plan_dialog_hooks.h"
#include "exams/plan_rules.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "foundation/text/field_input_box.h"

namespace {

// Bars are numbered from 1, so every entry point refuses index 0 and anything above MaxLeisten
// before touching PpLeisten.
bool GueltigeLeiste(int aLeiste) {
    return aLeiste >= 1 && aLeiste <= MaxLeisten;
}

// An input box with the value; true and aWert set for a whole number from aMin to
// aMax. Another text is refused naming the range, and the box asked again.
bool ZahlEingeben(const QString& aTitel, const QString& aFrage, int aVorgabe, int aMin, int aMax, int& aWert) {
    // The prompt without its trailing colon names the field in the refusal message: "von Leiste:"
    // becomes "von Leiste".
    QString name = aFrage;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return ZahlEingabeBox(aTitel, aFrage, TFeldGrenzen::Zahl(name, aMin, aMax), aVorgabe, aWert);
}

bool DauerEingeben(const QString& aTitel, int aVorgabe, int& aWert) {
    return ZahlEingeben(aTitel, QStringLiteral("Dauer:"), aVorgabe, 0, 100, aWert);
}

// The bar's room holds five characters of Windows-1252: a longer text or another
// letter is refused, never cut.
bool RaumEingeben(const QString& aTitel, const QString& aFeld, ShortString<5>& aRaum) {
    QString text = aRaum.toString();
    if (!FeldEingabeBox(aTitel, QStringLiteral("Kurzform:"),
                        TFeldGrenzen::Text(aFeld, ShortString<5>::Capacity, TFeldZeichen::Ansi), text))
        return false;
    // The text is stored even when equal; the result compares the new short string with the old
    // one, so an unchanged entry reports false.
    const ShortString<5> neu(text);
    const bool geaendert = !(neu == aRaum);
    aRaum = neu;
    return geaendert;
}

// A duration of the current bar.
bool AktuelleDauerEintragen(const QString& aTitel, int tRecPpLeiste::*aDauer) {
    if (!GueltigeLeiste(Planung->AktLeiste))
        return false;
    // A reference through the member pointer, so one helper serves both DauerP and DauerB and
    // writes straight into the bar.
    int& dauer = Planung->PpLeisten[Planung->AktLeiste].*aDauer;
    int neu = 0;
    // Cancel and an unchanged value both report false, so true always means the stored duration
    // now differs.
    if (!DauerEingeben(aTitel, dauer, neu) || neu == dauer)
        return false;
    dauer = neu;
    return true;
}

} // namespace

bool LeisteDatumEintragen(int aLeiste) {
    if (!GueltigeLeiste(aLeiste))
        return false;
    tRecPpLeiste& leiste = Planung->PpLeisten[aLeiste];
    // The dialog starts at the bar's stored day; cancel leaves the bar as it was.
    QDate datum = DateTimeToDate(leiste.Datum);
    if (!PpDatumAuswaehlen(datum))
        return false;
    const TDateTime neu = DateToDateTime(datum);
    // The day is written back even when it is equal; only a differing one counts as a change.
    const bool geaendert = !SameDateTime(neu, leiste.Datum);
    leiste.Datum = neu;
    return geaendert;
}

bool LeisteRaumEintragen(int aLeiste) {
    return GueltigeLeiste(aLeiste) &&
           RaumEingeben(QStringLiteral("Raum eintragen"), QStringLiteral("Raum"), Planung->PpLeisten[aLeiste].Raum);
}

bool LeisteVRaumEintragen(int aLeiste) {
    return GueltigeLeiste(aLeiste) &&
           RaumEingeben(QStringLiteral("Vorbereitungsraum eintragen"), QStringLiteral("Vorbereitungsraum"),
                        Planung->PpLeisten[aLeiste].VRaum);
}

bool LeisteDauerVEintragen() {
    if (!GueltigeLeiste(Planung->AktLeiste))
        return false;
    tRecPpLeiste& leiste = Planung->PpLeisten[Planung->AktLeiste];
    const int alt = leiste.DauerV;
    int neu = 0;
    if (!DauerEingeben(QStringLiteral("Vorbereitungszeit eintragen"), alt, neu) || neu == alt)
        return false;
    leiste.DauerV = neu;
    // Slots that kept the bar's old time follow the new one, and others keep their own. With old
    // 10 and new 15, slots holding 10 become 15 while a slot holding 20 stays at 20.
    for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
        if (leiste.Pruefung[n].DauerV == alt)
            leiste.Pruefung[n].DauerV = neu;
    }
    return true;
}

bool LeisteDauerPEintragen() {
    return AktuelleDauerEintragen(QStringLiteral("Prüfungszeit eintragen"), &tRecPpLeiste::DauerP);
}

bool LeisteDauerBEintragen() {
    return AktuelleDauerEintragen(QStringLiteral("Beratungszeit eintragen"), &tRecPpLeiste::DauerB);
}

bool VorbereitungszeitEintragen(int /*aLeiste*/, int aNr) {
    // The slot of the current bar, which the windows set before they call.
    const int akt = Planung->AktLeiste;
    if (!GueltigeLeiste(akt) || aNr < 1 || aNr > MaxLeistenPruefungen)
        return false;
    tRecPpLeiste& leiste = Planung->PpLeisten[akt];
    int neu = 0;
    // The box offers the bar's time, but the change is judged against the slot's own. With bar 10
    // and slot 20, entering 10 sets the slot to 10 and reports true.
    if (!DauerEingeben(QStringLiteral("Vorbereitungszeit eintragen"), leiste.DauerV, neu) ||
        neu == leiste.Pruefung[aNr].DauerV)
        return false;
    leiste.Pruefung[aNr].DauerV = neu;
    return true;
}

bool BeginnEintragen(int aLeiste, int aNr) {
    if (!GueltigeLeiste(aLeiste) || aNr < 1 || aNr > MaxLeistenPruefungen)
        return false;
    tRecPpPruefung& pr = Planung->PpLeisten[aLeiste].Pruefung[aNr];
    TDateTime vorschlag = pr.Beginn;
    if (!ZeitGesetzt(vorschlag))
        vorschlag = PruefungsbeginnBerechnen(aLeiste, aNr);
    QTime zeit = ZeitGesetzt(vorschlag) ? ZeitAlsUhrzeit(vorschlag) : QTime(8, 0);
    if (!PpUhrzeitAuswaehlen(zeit))
        return false;
    // Any OK writes the chosen time and reports a change, even when it equals the old start.
    pr.Beginn = UhrzeitAlsZeit(zeit);
    return true;
}

bool PruefungszeitenVorbesetzen(int aLeiste) {
    if (!GueltigeLeiste(aLeiste))
        return false;
    bool geaendert = false;
    for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
        const TDateTime vorgabe = PpEinstellungen.einZeit[n];
        tRecPpPruefung& pr = Planung->PpLeisten[aLeiste].Pruefung[n];
        // Only slot numbers with a preset time are touched. Because the comparison goes through
        // ZeitSekunden, a slot already on that time is not counted as a change.
        if (ZeitGesetzt(vorgabe) && ZeitSekunden(pr.Beginn) != ZeitSekunden(vorgabe)) {
            pr.Beginn = vorgabe;
            geaendert = true;
        }
    }
    return geaendert;
}

bool PruefungszeitenUebernehmen(int aLeiste) {
    tPlanungSpeicher& p = *Planung;
    if (!GueltigeLeiste(aLeiste))
        return false;
    int von = 0;
    // The offered source is bar 2 when editing bar 1 and bar 1 otherwise, so the default is never
    // the edited bar itself.
    if (!ZahlEingeben(QStringLiteral("Prüfungszeiten übernehmen"), QStringLiteral("von Leiste:"), aLeiste == 1 ? 2 : 1,
                      1, p.PpAnzLeisten, von) ||
        von == p.AktLeiste)
        return false;
    // Only the starts are copied, slot by slot; every other field of the target's slots stays.
    for (int n = 1; n <= MaxLeistenPruefungen; ++n)
        p.PpLeisten[aLeiste].Pruefung[n].Beginn = p.PpLeisten[von].Pruefung[n].Beginn;
    return true;
}
