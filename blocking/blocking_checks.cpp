/*
 * Checks the current distribution in Blockung without changing it and reports each finding in a
 * message box with OK and Cancel. Each public check makes one Meldungen, which counts the boxes
 * shown so that its closing call can show the all-clear only when nothing was reported. The checks
 * walk rails, subjects, slots and students by 1-based index. A Cancel answer ends only the loop
 * that showed the box, so later loops of the same check still run unless the check returns
 * outright.
 */
#include "blocking/blocking_checks.h"

#include "blocking/distributability.h"
#include "blocking/engine_lookups.h"
#include "foundation/core/dialogs.h"

namespace {

// Counts the boxes shown, so that "Keine Fehler gefunden." appears only after none.
class Meldungen {
public:
    bool fehlerfrei() const { return m_anzahl == 0; }

    // True when the user answered Cancel.
    bool zeigen(MessageKind kind, const QString& text) {
        // Counted before the box is shown, so a box the user cancels still keeps the all-clear
        // away.
        ++m_anzahl;
        return DialogFacility::instance().message(kind, text, mbOKCancel) == mrCancel;
    }

    void abschliessen() {
        if (fehlerfrei())
            DialogFacility::instance().message(MessageKind::Information, QStringLiteral("Keine Fehler gefunden."),
                                               mbOK);
    }

private:
    int m_anzahl = 0;
};

QString Name(int i) {
    return Blockung->BlockSchueler[i].bsName;
}

QString NichtLoesbar(int i) {
    return QStringLiteral("Für Schüler Nr.") + QString::number(i) + QStringLiteral(": \"") + Name(i) +
           QStringLiteral("\" ist die Fachwahl nicht lösbar!");
}

// Subjects over a per-rail limit; Cancel ends the rails of that subject.
template <typename Grenze, typename MangelTest>
void GrenzenPruefen(Meldungen& meldungen, Grenze&& grenze, MangelTest&& mangel, const QString& was) {
    const tBlockungZustand& z = *Blockung;
    for (int f = 1; f <= z.AnzBlockFaecher; ++f) {
        // Subjects whose limit is 0 are passed over without asking mangel about any rail.
        if (grenze(z.BlockFaecher[f]) == 0)
            continue;
        for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
            if (!mangel(f, s))
                continue;
            if (meldungen.zeigen(MessageKind::Error, QStringLiteral("Für Schiene Nr.") + QString::number(s) +
                                                         QStringLiteral(", Fach ") + FachKurzform(f) +
                                                         QStringLiteral(" gibt es nicht genug ") + was))
                break;
        }
    }
}

} // namespace

void KurszuteilungPruefen() {
    const tBlockungZustand& z = *Blockung;
    Meldungen meldungen;

    // Every pair of slots in a displayed rail is compared once (j2 > j), so one teacher three
    // times in a rail gives three warnings: slots 1-2, 1-3 and 2-3.
    for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
        const tVertSchiene& schiene = z.VertSchienen[s];
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            // Slots outside 1..AnzBlockKurse and courses without a teacher start no comparison.
            if (c < 1 || c > z.AnzBlockKurse || z.BlockKurse[c].bkKursleiter.isEmpty())
                continue;
            const auto& leiter = z.BlockKurse[c].bkKursleiter;
            for (int j2 = j + 1; j2 <= schiene.vsKursanzahl; ++j2) {
                const int c2 = schiene.vsKurs[j2];
                if (c2 < 1 || c2 > z.AnzBlockKurse || !(z.BlockKurse[c2].bkKursleiter == leiter))
                    continue;
                // Cancel leaves only the comparisons against slot j; the rail's later slots, the
                // other rails and the later checks still run.
                if (meldungen.zeigen(MessageKind::Warning, QStringLiteral("Lehrer ") + leiter.toString() +
                                                               QStringLiteral(" mehrmals auf Schiene ") +
                                                               QString::number(s)))
                    break;
            }
        }
    }

    GrenzenPruefen(
        meldungen, [](const tRecBlockFach& f) { return f.bfLehrerMax; }, FachLehrerMangel, QStringLiteral("Lehrer."));
    GrenzenPruefen(
        meldungen, [](const tRecBlockFach& f) { return f.bfRaeumeMax; }, FachRaumMangel, QStringLiteral("Räume."));

    // Each student is tested over rails 1..BlockungAnzeigeSchienen; Cancel ends this loop, but the
    // closing message call still follows.
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        if (SchuelerAufteilbar(z.BlockungPruefenAufteilung, i, 1, z.BlockungAnzeigeSchienen))
            continue;
        if (meldungen.zeigen(MessageKind::Error, NichtLoesbar(i)))
            break;
    }

    meldungen.abschliessen();
    processEventsIfSet(z.NachrichtenVerarbeiten);
}

void AufteilbarkeitMitMerkmalenPruefen() {
    const tBlockungZustand& z = *Blockung;
    Meldungen meldungen;

    bool abgebrochen = false;
    // abgebrochen carries a Cancel out of the inner slot loop, so it ends the whole feature loop;
    // the distributability loop below runs regardless.
    for (int i = 1; i <= z.AnzBlockSchueler && !abgebrochen; ++i) {
        for (int j = 1; j <= MaxFachwahlen; ++j) {
            const int c = z.VertSchueler[i].vwKurs[j];
            // Empty slots (course 0) and courses the student fits are passed over.
            if (c == 0 || KursPasstZuSchueler(c, i))
                continue;
            // left(58) cuts "Schüler " together with the name, leaving at most 50 characters of
            // the name.
            const QString text = (QStringLiteral("Schüler ") + Name(i)).left(58) +
                                 QStringLiteral(" paßt nicht zu Kurs ") + KursKurzform(c) + QStringLiteral(".");
            if (meldungen.zeigen(MessageKind::Warning, text)) {
                abgebrochen = true;
                break;
            }
        }
    }

    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        if (SchuelerAufteilbarMitMerkmalen(z.BlockungPruefenAufteilung, i, 1, z.BlockungAnzeigeSchienen))
            continue;
        if (meldungen.zeigen(MessageKind::Error, NichtLoesbar(i)))
            break;
    }

    meldungen.abschliessen();
    processEventsIfSet(z.NachrichtenVerarbeiten);
}

void SchuelerzuteilungPruefen(bool mitMeldung) {
    const tBlockungZustand& z = *Blockung;
    Meldungen meldungen;

    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        // Number of the student's courses per rail, indexed by rail; a count past 1 means the
        // student sits in that rail twice.
        int zaehler[MaxBlockSchienen + 1] = {};
        for (int j = 1; j <= MaxFachwahlen; ++j) {
            const int c = z.VertSchueler[i].vwKurs[j];
            if (c < 1 || c > z.AnzBlockKurse)
                continue;
            // The course must belong to the subject chosen in the same slot j.
            if (z.BlockKurse[c].bkFach != z.BlockSchueler[i].bsFach[j]) {
                // Cancel returns at once, so neither the remaining students nor the closing
                // message follow.
                if (meldungen.zeigen(MessageKind::Error, QStringLiteral("Schüler Nr.") + QString::number(i) +
                                                             QStringLiteral(": ") + Name(i) +
                                                             QStringLiteral("\n\rKurs ") + KursKurzform(c) +
                                                             QStringLiteral(" passt nicht zur Fachwahl.")))
                    return;
            }
            for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
                // Because || stops first, the count rises only for rails that hold c; the first
                // course in a rail passes and each later one is reported.
                if (!KursInSchiene(c, s) || ++zaehler[s] <= 1)
                    continue;
                if (meldungen.zeigen(MessageKind::Error, QStringLiteral("Schüler Nr.") + QString::number(i) +
                                                             QStringLiteral(": ") + Name(i) +
                                                             QStringLiteral(" mehrmals in Schiene ") +
                                                             QString::number(s) + QStringLiteral(".")))
                    return;
            }
        }
    }
    // The all-clear comes only when asked for, and only if no box was shown.
    if (mitMeldung)
        meldungen.abschliessen();
}
