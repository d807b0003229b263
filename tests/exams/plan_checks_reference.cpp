/*
 * Lists the plan's warnings by walking every bar, slot, examinee, teacher and supervision directly
 * with linear searches. The result is the reference for the indexed PlanPruefen in listing mode.
 * The groups run in a fixed order marked by the number comments, and each group appends its lines
 * in loop order; callers compare the whole list, so this order is part of the result. Reads the
 * global Planung and PpEinstellungen. Group 6 first calls LehrerEinsaetzeBerechnen, so the
 * teachers' deployments are current before they are compared.
 */
#include "tests/exams/plan_checks_reference.h"

#include "exams/board_terms.h"
#include "exams/exam_settings.h"
#include "exams/plan_checks.h"
#include "exams/plan_lookups.h"
#include "exams/plan_rules.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/teacher_deployments.h"

#include <vector>

namespace {

// Formats a number for the message texts.
QString N(long long a) {
    return QString::number(a);
}

// Formats a date the way the indexed checks print it, so the lines can be compared as strings.
QString T(double aDatum) {
    return PlanPruefTexte::Tag(aDatum);
}

} // namespace

QStringList PlanPruefenReferenz() {
    // Every group reads the plan through this one reference to the global Planung.
    const tPlanungSpeicher& p = *Planung;
    QStringList z;
    const auto name = [&](int b, int n) { return p.PpLeisten[b].Pruefung[n].Schueler; };
    // Prefix for lines about one slot, for example "Prüfungsleiste 1 Prüfung 3: ".
    const auto platz = [](int b, int n) { return "Prüfungsleiste " + N(b) + " Prüfung " + N(n) + ": "; };
    // 1
    for (int b = 1; b <= p.PpAnzLeisten; ++b)
        for (int n = 1; n <= 30; ++n) {
            const QString s = name(b, n);
            if (s.isEmpty())
                continue;
            // A result of 0 means the name is not in the examinee list.
            const int i = PrueflingSuchen(s, p.PpAnzPrueflinge, p.PpPrueflinge);
            if (i == 0) {
                z << platz(b, n) + "Schüler " + s + " nicht in Schülerdatei.";
                continue;
            }
            const QString fach = p.PpLeisten[b].Pruefung[n].Fach.toString();
            bool ok = false;
            // Allowed only if the slot's subject equals one of the examinee's subjects from
            // PlanFachVon to PlanFachBis; an empty subject never matches, so a slot with a name
            // and no subject is reported.
            for (int k = PlanFachVon; k <= PlanFachBis; ++k)
                ok = ok || (!fach.isEmpty() && p.PpPrueflinge[i].PrFach[k].toString() == fach);
            if (!ok)
                z << platz(b, n) + "Schüler " + s + " unzulässig.";
        }
    // 2
    for (int b = 1; b <= p.PpAnzLeisten; ++b) {
        const tRecPpLeiste& l = p.PpLeisten[b];
        for (int n = 1; n <= 30; ++n) {
            // Only slots with a start are compared.
            if (!ZeitGesetzt(l.Pruefung[n].Beginn))
                continue;
            // Moves on to the next slot that has a start and is not in the same group of the same
            // subject; members of one group share a start and are never compared with each other.
            int m = n + 1;
            while (m <= 30 && (!ZeitGesetzt(l.Pruefung[m].Beginn) ||
                               (!l.Pruefung[n].Gruppe.isEmpty() && l.Pruefung[m].Gruppe == l.Pruefung[n].Gruppe &&
                                l.Pruefung[m].Fach == l.Pruefung[n].Fach)))
                ++m;
            // A start more than 2 seconds before the earlier slot's end overlaps. With a start of
            // 08:00 and 30 + 15 minutes, the end is 08:45: a start at 08:44:58 passes, and
            // 08:44:57 is reported.
            if (m <= 30 && ZeitSekunden(l.Pruefung[m].Beginn) <
                               ZeitSekunden(ZeitPlusMinuten(l.Pruefung[n].Beginn, l.DauerP + l.DauerB)) - 2)
                z << "Zeitüberschneidung in Prüfungsleiste " + N(b) + ": Prüfung " + N(n) + " - " + N(m) + ".";
        }
    }
    // 5
    for (int b = 1; b <= p.PpAnzLeisten; ++b) {
        const tRecPpLeiste& l = p.PpLeisten[b];
        const QString raum = l.Raum.toString();
        // An empty examination room or preparation room is reported once for each bar.
        if (raum.isEmpty())
            z << "Kein Prüfungsraum (" + T(l.Datum) + " Prüfungsleiste " + N(b) + ").";
        if (l.VRaum.isEmpty())
            z << "Kein Vorbereitungsraum (" + T(l.Datum) + " Prüfungsleiste " + N(b) + ").";
        // k also takes the value b, so a bar whose own preparation room is its examination room is
        // reported as "b - b".
        for (int k = 1; k <= p.PpAnzLeisten; ++k)
            if (!raum.isEmpty() && GleicherTag(p.PpLeisten[k].Datum, l.Datum) &&
                p.PpLeisten[k].VRaum.toString() == raum)
                z << "Vorbereitungsraum kann nicht Prüfungsraum sein (Raum " + raum + ": " + T(l.Datum) +
                         " Prüfungsleiste " + N(b) + " - " + N(k) + ").";
        // Starts after b, so each pair of bars with the same examination room is reported once.
        for (int k = b + 1; k <= p.PpAnzLeisten; ++k)
            if (!raum.isEmpty() && GleicherTag(p.PpLeisten[k].Datum, l.Datum) && p.PpLeisten[k].Raum.toString() == raum)
                z << "Prüfungsraum mehrfach belegt (Raum " + raum + ": " + T(l.Datum) + " Prüfungsleiste " + N(b) +
                         " - " + N(k) + ").";
    }
    // 6
    LehrerEinsaetzeBerechnen();
    for (int t = 1; t <= p.PpLehrerKopie.AnzLehrer; ++t) {
        const tRecPpLehrer& l = p.PpLehrer[t];
        // Compares each deployment with the next one; a clash is reported when the first ends more
        // than 2 seconds after the second starts on the same day, with the second one's start in
        // the text.
        for (int e = 1; e + 1 <= l.lAnzEinsatz; ++e)
            if (GleicherTag(l.lEinsatz[e].leDatum, l.lEinsatz[e + 1].leDatum) &&
                ZeitSekunden(l.lEinsatz[e].leZeitBis) > ZeitSekunden(l.lEinsatz[e + 1].leZeitVon) + 2)
                z << "Lehrer mehrfach verplant (" + l.lKurzform.toString() + ": " + T(l.lEinsatz[e].leDatum) + ", " +
                         ZeitText(l.lEinsatz[e + 1].leZeitVon) + ").";
    }
    // 7
    for (int i = 1; i <= p.PpAnzPrueflinge; ++i) {
        // Examinee records with no surname and no first name are skipped.
        if (p.PpPrueflinge[i].Nachname.isEmpty() && p.PpPrueflinge[i].Vorname.isEmpty())
            continue;
        const QString s = PrueflingName(i, p.PpPrueflinge);
        std::vector<long long> tage;
        for (int b = 1; b <= p.PpAnzLeisten; ++b)
            for (int n = 1; n <= 30; ++n) {
                if (name(b, n) != s)
                    continue;
                const long long d = TagNummer(p.PpLeisten[b].Datum);
                // A day already in the list gives one "mehrfach" line for each extra exam on it.
                for (long long x : tage)
                    if (x == d) {
                        z << "Schüler mehrfach verplant (" + s + ": " + T(p.PpLeisten[b].Datum) + ").";
                        break;
                    }
                // The day is added even when it repeats, so in the distance check below an
                // examinee with two exams on Monday and one on Tuesday gives two distance lines.
                tage.push_back(d);
            }
        for (std::size_t a = 0; a < tage.size(); ++a)
            for (std::size_t c = a + 1; c < tage.size(); ++c) {
                // The gap in days in either direction, so plan order does not matter.
                const long long g = tage[c] > tage[a] ? tage[c] - tage[a] : tage[a] - tage[c];
                // A gap of g days leaves g - 1 free days between. Mon–Tue leaves 0 free days,
                // which is less than a distance of 1 and is reported; Mon–Wed leaves 1, which is
                // not reported. Same-day pairs are left to the check above.
                if (g != 0 && g - 1 < PpEinstellungen.einPrAbstand)
                    z << "Schüler mit zu kurzem Zeitabstand verplant (" + s + ": " + PlanPruefTexte::TagKurz(tage[a]) +
                             " - " + PlanPruefTexte::TagKurz(tage[c]) + ").";
            }
    }
    // 8
    if (PpEinstellungen.einPrAufsichten != 0)
        for (int b = 1; b <= p.PpAnzLeisten; ++b)
            if (!p.PpLeisten[b].VRaum.isEmpty() && LeisteAufsicht(b) == 0)
                z << "Für Vorbereitungsraum " + p.PpLeisten[b].VRaum.toString() + " wurde keine Aufsicht geplant (" +
                         T(p.PpLeisten[b].Datum) + " Prüfungsleiste " + N(b) + ").";
    // 9
    for (int r = 1; r <= p.PpAnzAufsichten; ++r) {
        // A record counts as staffed if any record with the same Nr has a teacher in positions 1
        // to 3, but warnings are numbered by record index r, one for each unstaffed record.
        bool lehrer = false;
        for (int j = 1; j <= p.PpAnzAufsichten; ++j)
            for (int k = 1; k <= 3; ++k)
                lehrer =
                    lehrer || (p.PpAufsichten[j].Nr == p.PpAufsichten[r].Nr && !p.PpAufsichten[j].Lehrer[k].isEmpty());
        if (!lehrer)
            z << "Für Aufsicht " + N(r) + " wurden keine Aufsichtslehrer zugeteilt (" + T(p.PpAufsichten[r].Datum) +
                     ", Raum " + p.PpAufsichten[r].Raum + ").";
    }
    // 10
    if (PpEinstellungen.einPrAufsichten != 0)
        for (int b = 1; b <= p.PpAnzLeisten; ++b)
            for (int n = 1; n <= 30; ++n)
                if (!name(b, n).isEmpty() && !VorbereitungBeaufsichtigt(b, n))
                    z << "Fehlende Aufsicht für Prüfungsvorbereitung (Schüler " + name(b, n) + ", Prüfungsleiste " +
                             N(b) + ").";
    // 11
    for (int r = 1; r <= p.PpAnzFpa; ++r)
        if (p.PpFpa[r].Fach.isEmpty())
            z << "Für " + BegriffLang + " " + N(r) + " wurde noch kein Fach zugeteilt).";
    // 12
    for (int b = 1; b <= p.PpAnzLeisten; ++b)
        for (int n = 1; n <= 30; ++n) {
            // Examinees who are not in the list were already reported in group 1 and are skipped
            // here.
            const int i = PrueflingSuchen(name(b, n), p.PpAnzPrueflinge, p.PpPrueflinge);
            if (i == 0)
                continue;
            // Builds the board a slot would need from the slot's subject and teachers and the
            // examinee's class, then looks it up by its description text.
            tRecSePpFpa k;
            k.Fach = p.PpLeisten[b].Pruefung[n].Fach.toString();
            k.Klasse = p.PpPrueflinge[i].Klasse.toString();
            k.Lehrer = p.PpLeisten[b].Pruefung[n].Lehrer;
            if (KommissionSuchen(KommissionBeschreibung(k), p.PpAnzFpa, p.PpFpa) == 0)
                z << platz(b, n) + BegriffLang + " " + KommissionBeschreibung(k) + " nicht vorhanden.";
        }
    // 13
    QStringList gesehen;
    QString vorher;
    for (int b = 1; b <= p.PpAnzLeisten; ++b)
        for (int n = 1; n <= 30; ++n) {
            const tRecPpPruefung& pr = p.PpLeisten[b].Pruefung[n];
            // The key is the subject padded with one space and cut to 6 characters, followed by
            // the group: "M" with group "1" gives "M 1".
            const QString key = (pr.Fach.toString() + " ").left(6) + pr.Gruppe.toString();
            // vorher is kept across bars and is also updated by empty slots, so a run breaks at
            // any slot with another key, including an empty one, but continues from the last slot
            // of one bar into the first of the next.
            if (key == vorher)
                continue;
            vorher = key;
            // Only slots with both a group and an examinee start or continue a tracked group.
            if (pr.Gruppe.isEmpty() || pr.Schueler.isEmpty())
                continue;
            // A key that was seen in an earlier run is reported once for each new run of it.
            if (gesehen.contains(key))
                z << "Prüfungsgruppe " + key + " nicht zusammenhängend verplant.";
            else
                gesehen << key;
        }
    return z;
}
