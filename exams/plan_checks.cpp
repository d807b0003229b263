/*
 * Checks the plan in the planning memory for conflicts and counts each one as a warning, keeping
 * the warning texts only in list mode. PlanPruefung builds, once per run, a table from examinee
 * name to number, plus per slot the examinee's name and number, which the checks then share.
 * Ausfuehren runs the checks in a fixed order, and the two supervision-coverage checks run only
 * when einPrAufsichten is set. PlanWarnungenZaehlen counts without building texts.
 * PlanPruefenAnzeigen either hands the lines to the display hook or shows an information box when
 * nothing was found.
 */
#include "exams/plan_checks.h"

#include "exams/board_terms.h"
#include "exams/exam_settings.h"
#include "exams/plan_rules.h"
#include "exams/plan_texts.h"
#include "exams/plan_times.h"
#include "exams/planning_memory.h"
#include "exams/teacher_deployments.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/german_format.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <vector>

// This hook receives the warning lines. While it is unset, PruefausgabeAnzeigen shows nothing.
std::function<void(const QStringList& aZeilen)> PruefausgabeAnzeigenHook;

namespace PlanPruefTexte {

QString Tag(double aDatum) {
    // The date goes through its day number and back, so the time of day in aDatum never shows in
    // the text.
    return GermanFormat::formatDateWithWeekday(DateTimeToDate(SekundenZeit(TagNummer(aDatum) * 86400)));
}

QString TagKurz(long long aTag) {
    // aTag is a day number of the kind TagNummer gives, as collected by Check7.
    return GermanFormat::formatDate(DateTimeToDate(SekundenZeit(aTag * 86400)));
}

QString GruppenSchluessel(const QString& aFach, const QString& aGruppe) {
    // The subject is padded with one space and cut to six characters before the group. For
    // example, "Ma" with group "3" gives "Ma 3", and "Deutsch" with group "3" gives "Deutsc3".
    // Subjects that share their first six characters therefore share keys.
    return (aFach + QLatin1Char(' ')).left(6) + aGruppe;
}

} // namespace PlanPruefTexte

namespace {

using namespace PlanPruefTexte;

QString Zahl(long long a) {
    return QString::number(a);
}

// One run: counts every warning and, when listing, keeps its text. The text is built
// only when it is kept, as the counting run is part of every refresh.
class PlanPruefung {
public:
    explicit PlanPruefung(int aModus) : p(*Planung), m_liste(aModus == PlanModusListe) {
        const int anzPrueflinge = std::min(p.PpAnzPrueflinge, MaxPrueflinge);
        m_prueflinge.reserve(anzPrueflinge);
        // Backwards, so that the first examinee of a name wins as PrueflingSuchen finds him.
        for (int i = anzPrueflinge; i >= 1; --i)
            m_prueflinge.insert(PrueflingName(i, p.PpPrueflinge), i);

        // The bar count is clamped to 0..MaxLeisten, so the flat slot tables never reach past the
        // bar array.
        m_anzLeisten = std::clamp(p.PpAnzLeisten, 0, MaxLeisten);
        // These are flat tables of bars times slots, indexed through Platz. Empty slots keep an
        // empty name and number 0.
        m_namen.resize(std::size_t(m_anzLeisten) * MaxLeistenPruefungen);
        m_nr.assign(m_namen.size(), 0);
        for (int b = 1; b <= m_anzLeisten; ++b) {
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                const tRecPpPruefung& pr = p.PpLeisten[b].Pruefung[n];
                if (pr.Schueler.isEmpty())
                    continue;
                const std::size_t i = Platz(b, n);
                m_namen[i] = pr.Schueler;
                // A name that no examinee carries maps to 0. Check1 reports such slots and Check12
                // skips them.
                m_nr[i] = m_prueflinge.value(m_namen[i], 0);
            }
        }
    }

    PlanPruefErgebnis Ausfuehren() {
        Check1();
        Check2();
        Check5();
        Check6();
        Check7();
        // Checks 8 and 10 read supervision coverage and run only when einPrAufsichten is non-zero.
        // Check 9 runs in every case.
        if (PpEinstellungen.einPrAufsichten != 0)
            Check8();
        Check9();
        if (PpEinstellungen.einPrAufsichten != 0)
            Check10();
        Check11();
        Check12();
        Check13();
        // The result is moved out, so each object is run once, as PlanPruefen does.
        return std::move(m_ergebnis);
    }

private:
    // Bar b and slot n are both 1-based. For example, bar 2, slot 1 gives the index
    // MaxLeistenPruefungen.
    static std::size_t Platz(int b, int n) { return std::size_t(b - 1) * MaxLeistenPruefungen + std::size_t(n - 1); }
    const tRecPpPruefung& Pr(int b, int n) const { return p.PpLeisten[b].Pruefung[n]; }

    template <typename Text> void Warnung(Text&& aText) {
        ++m_ergebnis.Warnungen;
        if (m_liste)
            m_ergebnis.Zeilen.append(aText());
    }
    static QString PlatzText(int b, int n) {
        return QStringLiteral("Prüfungsleiste ") + Zahl(b) + QStringLiteral(" Prüfung ") + Zahl(n) +
               QStringLiteral(": ");
    }

    // Examinees not found, or the subject none of theirs.
    void Check1() {
        for (int b = 1; b <= m_anzLeisten; ++b) {
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                const std::size_t i = Platz(b, n);
                if (m_namen[i].isEmpty())
                    continue;
                // An unknown name gives one warning and skips the subject test, because there is
                // no record to compare against.
                if (m_nr[i] == 0) {
                    Warnung([&] {
                        return PlatzText(b, n) + QStringLiteral("Schüler ") + m_namen[i] +
                               QStringLiteral(" nicht in Schülerdatei.");
                    });
                    continue;
                }
                const tRecPpPruefung& pr = Pr(b, n);
                bool zulaessig = false;
                // The positions searched run from PlanFachVon to PlanFachBis, clamped to
                // 1..MaxPruefungsfaecher. A slot with an empty subject is never admissible.
                for (int k = std::max(PlanFachVon, 1); k <= std::min(PlanFachBis, MaxPruefungsfaecher) && !zulaessig;
                     ++k)
                    zulaessig = !pr.Fach.isEmpty() && p.PpPrueflinge[m_nr[i]].PrFach[k] == pr.Fach;
                if (!zulaessig)
                    Warnung([&] {
                        return PlatzText(b, n) + QStringLiteral("Schüler ") + m_namen[i] +
                               QStringLiteral(" unzulässig.");
                    });
            }
        }
    }

    // Overlaps: each start against the next later one that is not of its group.
    void Check2() {
        for (int b = 1; b <= m_anzLeisten; ++b) {
            const tRecPpLeiste& leiste = p.PpLeisten[b];
            // The bar's two durations, in minutes, are added and turned into seconds.
            const std::int64_t dauer = std::int64_t(leiste.DauerP + leiste.DauerB) * 60;
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                const tRecPpPruefung& pr = leiste.Pruefung[n];
                if (!ZeitGesetzt(pr.Beginn))
                    continue;
                for (int m = n + 1; m <= MaxLeistenPruefungen; ++m) {
                    const tRecPpPruefung& spaeter = leiste.Pruefung[m];
                    // Later slots of the same non-empty group and subject are passed over, because
                    // members of a group may share one start.
                    if (!pr.Gruppe.isEmpty() && spaeter.Gruppe == pr.Gruppe && spaeter.Fach == pr.Fach)
                        continue;
                    if (!ZeitGesetzt(spaeter.Beginn))
                        continue;
                    // There are two seconds of tolerance. With a 1800 s duration after a start at
                    // 10:00:00, a next start at 10:29:57 is flagged and one at 10:29:58 is not.
                    if (ZeitSekunden(spaeter.Beginn) < ZeitSekunden(pr.Beginn) + dauer - 2)
                        Warnung([&] {
                            return QStringLiteral("Zeitüberschneidung in Prüfungsleiste ") + Zahl(b) +
                                   QStringLiteral(": Prüfung ") + Zahl(n) + QStringLiteral(" - ") + Zahl(m) +
                                   QStringLiteral(".");
                        });
                    // The loop stops at the first later start compared, whether it overlapped or
                    // not.
                    break;
                }
            }
        }
    }

    // Rooms. An empty room has its own warning and is never compared.
    void Check5() {
        for (int b = 1; b <= m_anzLeisten; ++b) {
            const tRecPpLeiste& leiste = p.PpLeisten[b];
            const auto ort = [&] { return Tag(leiste.Datum) + QStringLiteral(" Prüfungsleiste ") + Zahl(b); };
            if (leiste.Raum.isEmpty())
                Warnung([&] { return QStringLiteral("Kein Prüfungsraum (") + ort() + QStringLiteral(")."); });
            if (leiste.VRaum.isEmpty())
                Warnung([&] { return QStringLiteral("Kein Vorbereitungsraum (") + ort() + QStringLiteral(")."); });
            // Without a room, the pair comparisons are skipped, so empty rooms never match each
            // other.
            if (leiste.Raum.isEmpty())
                continue;
            const std::int64_t tag = TagNummer(leiste.Datum);
            const auto paar = [&](int k) {
                return QStringLiteral("(Raum ") + leiste.Raum.toString() + QStringLiteral(": ") + ort() +
                       QStringLiteral(" - ") + Zahl(k) + QStringLiteral(").");
            };
            // The search starts at bar 1 and includes this bar, so a bar whose preparation room is
            // its own examination room on the same day is also warned.
            for (int k = 1; k <= m_anzLeisten; ++k) {
                const tRecPpLeiste& andere = p.PpLeisten[k];
                if (andere.VRaum == leiste.Raum && TagNummer(andere.Datum) == tag)
                    Warnung(
                        [&] { return QStringLiteral("Vorbereitungsraum kann nicht Prüfungsraum sein ") + paar(k); });
            }
            // Only later bars are compared, so each pair of bars sharing an examination room on
            // one day is warned once.
            for (int k = b + 1; k <= m_anzLeisten; ++k) {
                const tRecPpLeiste& andere = p.PpLeisten[k];
                if (andere.Raum == leiste.Raum && TagNummer(andere.Datum) == tag)
                    Warnung([&] { return QStringLiteral("Prüfungsraum mehrfach belegt ") + paar(k); });
            }
        }
    }

    // Teachers: consecutive deployments of one day that overlap.
    void Check6() {
        LehrerEinsaetzeBerechnen();
        const int anzLehrer = std::min(p.PpLehrerKopie.AnzLehrer, MaxPpLehrer);
        for (int l = 1; l <= anzLehrer; ++l) {
            const tRecPpLehrer& lehrer = p.PpLehrer[l];
            // Only neighbours in lEinsatz are compared. For example, three deployments give the
            // pairs 1-2 and 2-3.
            for (int e = 1; e < lehrer.lAnzEinsatz; ++e) {
                const tRecLehrerEinsatz& erster = lehrer.lEinsatz[e];
                const tRecLehrerEinsatz& zweiter = lehrer.lEinsatz[e + 1];
                if (!GleicherTag(erster.leDatum, zweiter.leDatum))
                    continue;
                // The two-second tolerance here lets the first deployment's end pass the second's
                // start by up to 2 s.
                if (ZeitSekunden(erster.leZeitBis) > ZeitSekunden(zweiter.leZeitVon) + 2)
                    Warnung([&] {
                        return QStringLiteral("Lehrer mehrfach verplant (") + lehrer.lKurzform.toString() +
                               QStringLiteral(": ") + Tag(erster.leDatum) + QStringLiteral(", ") +
                               ZeitText(zweiter.leZeitVon) + QStringLiteral(").");
                    });
            }
        }
    }

    // Students: twice on one day, or two examination days too close.
    void Check7() {
        // Per name, this holds the day numbers of its placed slots, one entry per slot, in bar and
        // slot order.
        QHash<QString, std::vector<std::int64_t>> tage;
        for (int b = 1; b <= m_anzLeisten; ++b) {
            const std::int64_t tag = TagNummer(p.PpLeisten[b].Datum);
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                const QString& name = m_namen[Platz(b, n)];
                if (!name.isEmpty())
                    tage[name].push_back(tag);
            }
        }
        const int anzPrueflinge = std::min(p.PpAnzPrueflinge, MaxPrueflinge);
        for (int i = 1; i <= anzPrueflinge; ++i) {
            const tRecPruefling& e = p.PpPrueflinge[i];
            // Examinees without any name are skipped. Examinees with the same name share one list,
            // so its warnings repeat for each of them.
            if (e.Nachname.isEmpty() && e.Vorname.isEmpty())
                continue;
            const QString name = PrueflingName(i, p.PpPrueflinge);
            const auto it = tage.constFind(name);
            if (it == tage.cend())
                continue;
            const std::vector<std::int64_t>& liste = *it;
            // A day already seen earlier in the list warns. For example, days [5, 7, 5, 5] warn at
            // the third and fourth entry.
            for (std::size_t j = 1; j < liste.size(); ++j) {
                if (std::find(liste.begin(), liste.begin() + std::ptrdiff_t(j), liste[j]) !=
                    liste.begin() + std::ptrdiff_t(j))
                    Warnung([&] {
                        return QStringLiteral("Schüler mehrfach verplant (") + name + QStringLiteral(": ") +
                               Tag(SekundenZeit(liste[j] * 86400)) + QStringLiteral(").");
                    });
            }
            for (std::size_t a = 0; a < liste.size(); ++a) {
                for (std::size_t c = a + 1; c < liste.size(); ++c) {
                    if (liste[a] == liste[c])
                        continue;
                    // The whole days between, whichever comes first in the plan.
                    if (std::llabs(liste[c] - liste[a]) - 1 < PpEinstellungen.einPrAbstand)
                        Warnung([&] {
                            return QStringLiteral("Schüler mit zu kurzem Zeitabstand verplant (") + name +
                                   QStringLiteral(": ") + TagKurz(liste[a]) + QStringLiteral(" - ") +
                                   TagKurz(liste[c]) + QStringLiteral(").");
                        });
                }
            }
        }
    }

    static QString TagRaum(std::int64_t aTag, const QString& aRaum) {
        // The key joins a day number and a room, so a supervision and a bar match only on both.
        return QString::number(aTag) + QLatin1Char('|') + aRaum;
    }

    // Preparation rooms without a supervision record of their day.
    void Check8() {
        QSet<QString> aufsichten;
        for (int j = 1; j <= p.PpAnzAufsichten; ++j)
            aufsichten.insert(TagRaum(TagNummer(p.PpAufsichten[j].Datum), p.PpAufsichten[j].Raum));
        for (int b = 1; b <= m_anzLeisten; ++b) {
            const tRecPpLeiste& leiste = p.PpLeisten[b];
            if (leiste.VRaum.isEmpty())
                continue;
            const QString raum = leiste.VRaum.toString();
            if (!aufsichten.contains(TagRaum(TagNummer(leiste.Datum), raum)))
                Warnung([&] {
                    return QStringLiteral("Für Vorbereitungsraum ") + raum +
                           QStringLiteral(" wurde keine Aufsicht geplant (") + Tag(leiste.Datum) +
                           QStringLiteral(" Prüfungsleiste ") + Zahl(b) + QStringLiteral(").");
                });
        }
    }

    // Supervision numbers without any teacher.
    void Check9() {
        // Supervision numbers may repeat over several records. A number counts as covered when any
        // of its records has a teacher, and each record of an uncovered number warns.
        QSet<int> mitLehrer;
        for (int j = 1; j <= p.PpAnzAufsichten; ++j) {
            if (AufsichtMitLehrer(p.PpAufsichten[j]))
                mitLehrer.insert(p.PpAufsichten[j].Nr);
        }
        for (int r = 1; r <= p.PpAnzAufsichten; ++r) {
            const tRecSePpAufsicht& auf = p.PpAufsichten[r];
            if (!mitLehrer.contains(auf.Nr))
                Warnung([&] {
                    return QStringLiteral("Für Aufsicht ") + Zahl(r) +
                           QStringLiteral(" wurden keine Aufsichtslehrer zugeteilt (") + Tag(auf.Datum) +
                           QStringLiteral(", Raum ") + auf.Raum + QStringLiteral(").");
                });
        }
    }

    // Preparations not covered by a supervision.
    void Check10() {
        // Only supervisions with a teacher are grouped by day and room for
        // VorbereitungBeaufsichtigtDurch.
        QHash<QString, std::vector<int>> aufsichten;
        for (int j = 1; j <= p.PpAnzAufsichten; ++j) {
            const tRecSePpAufsicht& auf = p.PpAufsichten[j];
            if (AufsichtMitLehrer(auf))
                aufsichten[TagRaum(TagNummer(auf.Datum), auf.Raum)].push_back(j);
        }
        // This empty list is passed for a bar whose day and preparation room have no supervision
        // with a teacher.
        const std::vector<int> keine;
        for (int b = 1; b <= m_anzLeisten; ++b) {
            const tRecPpLeiste& leiste = p.PpLeisten[b];
            const auto it = aufsichten.constFind(TagRaum(TagNummer(leiste.Datum), leiste.VRaum.toString()));
            const std::vector<int>& liste = it == aufsichten.cend() ? keine : *it;
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                const QString& name = m_namen[Platz(b, n)];
                if (!name.isEmpty() && !VorbereitungBeaufsichtigtDurch(b, n, liste))
                    Warnung([&] {
                        return QStringLiteral("Fehlende Aufsicht für Prüfungsvorbereitung (Schüler ") + name +
                               QStringLiteral(", Prüfungsleiste ") + Zahl(b) + QStringLiteral(").");
                    });
            }
        }
    }

    // Boards without subject.
    void Check11() {
        // The board count is clamped to MaxPpFpa, as it is in Check12.
        for (int r = 1; r <= std::min(p.PpAnzFpa, MaxPpFpa); ++r) {
            if (p.PpFpa[r].Fach.isEmpty())
                Warnung([&] {
                    return QStringLiteral("Für ") + BegriffLang + QLatin1Char(' ') + Zahl(r) +
                           QStringLiteral(" wurde noch kein Fach zugeteilt).");
                });
        }
    }

    // Boards of the slots that the board list does not hold.
    void Check12() {
        QSet<QString> kommissionen;
        // Boards are compared by KommissionBeschreibung. A slot's board counts as present when
        // some listed board has the same description.
        for (int r = 1; r <= std::min(p.PpAnzFpa, MaxPpFpa); ++r)
            kommissionen.insert(KommissionBeschreibung(p.PpFpa[r]));
        for (int b = 1; b <= m_anzLeisten; ++b) {
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                const int nr = m_nr[Platz(b, n)];
                // Slots whose examinee is unknown (number 0) are skipped here, because Check1
                // already reports them.
                if (nr == 0)
                    continue;
                const tRecPpPruefung& pr = Pr(b, n);
                // A board is assembled from the slot's subject, the examinee's class and the
                // slot's places, only to get its description.
                tRecSePpFpa k;
                k.Fach = pr.Fach.toString();
                k.Klasse = p.PpPrueflinge[nr].Klasse.toString();
                k.Lehrer = pr.Lehrer;
                const QString beschreibung = KommissionBeschreibung(k);
                if (!kommissionen.contains(beschreibung))
                    Warnung([&] {
                        return PlatzText(b, n) + BegriffLang + QLatin1Char(' ') + beschreibung +
                               QStringLiteral(" nicht vorhanden.");
                    });
            }
        }
    }

    // Examination groups in more than one run of slots.
    void Check13() {
        QSet<QString> gesehen;
        // vorher is not reset between bars. A group that ends one bar and begins the next
        // therefore counts as one run.
        QString vorher;
        for (int b = 1; b <= m_anzLeisten; ++b) {
            for (int n = 1; n <= MaxLeistenPruefungen; ++n) {
                const tRecPpPruefung& pr = Pr(b, n);
                const QString schluessel = GruppenSchluessel(pr.Fach.toString(), pr.Gruppe.toString());
                if (schluessel == vorher)
                    continue;
                // The key is remembered before the empty test, so a slot with another key, such as
                // an empty one, ends a run. A group split by such a slot is warned at its second
                // run.
                vorher = schluessel;
                if (pr.Gruppe.isEmpty() || pr.Schueler.isEmpty())
                    continue;
                if (gesehen.contains(schluessel))
                    Warnung([&] {
                        return QStringLiteral("Prüfungsgruppe ") + schluessel +
                               QStringLiteral(" nicht zusammenhängend verplant.");
                    });
                else
                    gesehen.insert(schluessel);
            }
        }
    }

    tPlanungSpeicher& p;
    const bool m_liste;
    int m_anzLeisten = 0;
    QHash<QString, int> m_prueflinge; // name -> the first examinee of that name
    std::vector<QString> m_namen;     // per slot its examinee's name
    std::vector<int> m_nr;            // per slot the examinee PrueflingSuchen finds
    PlanPruefErgebnis m_ergebnis;
};

} // namespace

PlanPruefErgebnis PlanPruefen(int aModus) {
    // Each call builds one object. The mode decides only whether texts are kept.
    return PlanPruefung(aModus).Ausfuehren();
}

void PlanWarnungenZaehlen(int& aFehler, int& aWarnungen) {
    const PlanPruefErgebnis e = PlanPruefen(PlanModusZaehlen);
    aFehler = e.Fehler;
    aWarnungen = e.Warnungen;
}

QString PlanWarnungenText(int aWarnungen) {
    return QString::number(aWarnungen) + QStringLiteral(" Warnungen");
}

void PlanPruefenAnzeigen(int aModus) {
    const PlanPruefErgebnis e = PlanPruefen(aModus);
    // Zeilen is filled only in list mode. With warnings in another mode, the hook receives an
    // empty list.
    if (e.Warnungen == 0) {
        DialogFacility::instance().message(MessageKind::Information, QStringLiteral("Keine Fehler gefunden."), mbOK);
        return;
    }
    PruefausgabeAnzeigen(e.Zeilen);
}

void PruefausgabeAnzeigen(const QStringList& aZeilen) {
    if (PruefausgabeAnzeigenHook)
        PruefausgabeAnzeigenHook(aZeilen);
}
