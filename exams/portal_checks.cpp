/*
 * Counts the faulty examination slots of the counted students of one grade, in six checks, and
 * writes a header plus one detail line per fault. Each public check hands Pruefen a per-student
 * lambda, mostly through SlotsPruefen. SlotsPruefen turns every non-empty text for a slot into a
 * line through FehlerZeile. Pruefen sets the header with DetailKopfSetzen, so every check empties
 * the detail lines before it adds its own. DatenPruefen picks a check by its tDatenpruefung value,
 * and DatenpruefungZaehlen runs all twelve pairs of grade and check. Schulportal must be allocated
 * and filled before any call.
 */
#include "exams/portal_checks.h"

#include "exams/portal_data.h"

namespace {

// Any grade other than 10 takes the grade 9 text; the literals are decoded as UTF-8 because they
// hold umlauts.
QString Kopf(int aStufe, const char* aText9, const char* aText10) {
    return QString::fromUtf8(aStufe == 10 ? aText10 : aText9);
}

// The line text for an empty slot: slot 3 gives "Prüfungsfach 3".
QString Pruefungsfach(int aSlot) {
    return QStringLiteral("Prüfungsfach ") + QString::number(aSlot);
}

// Runs aPruefe over the counted students of the grade after setting the header; the
// check adds its lines and gives the number of faults of one student.
template <class F> int Pruefen(int aStufe, const QString& aKopf, F aPruefe) {
    // The header is reset first, so the detail lines afterwards hold only this check's faults,
    // numbered from 1.
    DetailKopfSetzen(aKopf);
    const tSchulportalDaten& d = *Schulportal;
    int fehler = 0;
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        // Students of another grade, not chosen, or marked "keine Prüfung" are skipped and add
        // nothing.
        if (PortalSchuelerZaehlt(aStufe, i))
            fehler += aPruefe(i, (*d.Schueler.Schueler)[i]);
    }
    return fehler;
}

// Returns 1 so that callers can add one fault for each line they write.
int FehlerZeile(int aNr, const QString& aText) {
    DetailZeileHinzufuegen(aNr, aText);
    return 1;
}

bool FachBekannt(const QString& aKurz) {
    return Schulportal->Faecher.Index(aKurz) != 0;
}

// Reads the entry at the subject's Index. The || in SchrFachFalschPruefen evaluates FachBekannt
// first, so this is only reached for known subjects.
int Fachart(const QString& aKurz) {
    const TClassFaecher& f = Schulportal->Faecher;
    return (*f.Faecher)[f.Index(aKurz)].fArt;
}

// Slot 1 German or Sorbian, 2 mathematics, 3 English, 4 a science in grade 10 only.
bool ArtZulaessig(int aStufe, int aSlot, int aArt) {
    // Any slot above 3 falls to the default, so in grade 9 a subject there is never admissible.
    // Slot 4 with kind 5 gives false for grade 9 and true for grade 10.
    switch (aSlot) {
    case 1:
        return aArt == 12 || aArt == 13;
    case 2:
        return aArt == 4;
    case 3:
        return aArt == 14;
    default:
        return aStufe == 10 && aArt >= 5 && aArt <= 7;
    }
}

// Checks slots 1..aLetzter of every counted student; aFehler gives the line text of
// a faulty slot and an empty text for a sound one.
template <class F> int SlotsPruefen(int aStufe, const char* aKopf9, const char* aKopf10, int aLetzter, F aFehler) {
    // A student's count is the number of slots 1..aLetzter whose text is non-empty; each such slot
    // writes one line.
    return Pruefen(aStufe, Kopf(aStufe, aKopf9, aKopf10), [&](int aNr, const tRecSeSchueler& s) {
        int n = 0;
        for (int k = 1; k <= aLetzter; ++k) {
            const QString text = aFehler(s, k);
            if (!text.isEmpty())
                n += FehlerZeile(aNr, text);
        }
        return n;
    });
}

// A written mark is missing unless it lies in 1..6; slots without subject are left out.
QString NoteFehlt(const tRecSeSchueler& s, int k, int aNote) {
    // The ternary binds looser than &&, so a mark is judged only for a slot that has a subject. A
    // mark of 0 or 7 gives the subject's short form as the line text; a mark of 4 gives an empty
    // text.
    return !s.sPrSFach[k].isEmpty() && (aNote < 1 || aNote > 6) ? s.sPrSFach[k].toString() : QString();
}

} // namespace

int SchrFachFehlendPruefen(int aStufe) {
    // Grade 10 requires four written subjects and grade 9 three; each empty slot gives a line that
    // names it.
    return SlotsPruefen(
        aStufe, "BLF schr. - fehlende Fächer", "Prüfung schr. - fehlende Fächer", aStufe == 10 ? 4 : 3,
        [](const tRecSeSchueler& s, int k) { return s.sPrSFach[k].isEmpty() ? Pruefungsfach(k) : QString(); });
}

int SchrFachFalschPruefen(int aStufe) {
    // All four slots are checked in both grades. A subject is faulty when it is unknown or of a
    // kind that ArtZulaessig refuses for its slot, and the line shows the subject.
    return SlotsPruefen(aStufe, "BLF schr. - unzulässige Fächer", "Prüfung schr. - unzulässige Fächer", 4,
                        [aStufe](const tRecSeSchueler& s, int k) {
                            const QString fach = s.sPrSFach[k].toString();
                            const bool falsch =
                                !fach.isEmpty() && (!FachBekannt(fach) || !ArtZulaessig(aStufe, k, Fachart(fach)));
                            return falsch ? fach : QString();
                        });
}

int SchrNoteJFehlendPruefen(int aStufe) {
    // Both mark checks share NoteFehlt and differ only in the mark array: year marks here,
    // examination marks in the next check.
    return SlotsPruefen(aStufe, "BLF schr. - fehlende Jahresnoten", "Prüfung schr. - fehlende Jahresnoten", 4,
                        [](const tRecSeSchueler& s, int k) { return NoteFehlt(s, k, s.sPrSNoteJ[k]); });
}

int SchrNotePFehlendPruefen(int aStufe) {
    return SlotsPruefen(aStufe, "BLF schr. - fehlende LN-Noten", "Prüfung schr. - fehlende P-Noten", 4,
                        [](const tRecSeSchueler& s, int k) { return NoteFehlt(s, k, s.sPrSNote[k]); });
}

int MdlFachFehlendPruefen(int aStufe) {
    // Grade 10 requires one regular oral slot and grade 9 two; a slot marked additional counts as
    // missing, just like an empty one.
    return SlotsPruefen(aStufe, "BLF mdl. - fehlende Fächer", "Prüfung mdl. - fehlende Fächer", aStufe == 10 ? 1 : 2,
                        [](const tRecSeSchueler& s, int k) {
                            return s.sPrFach[k].isEmpty() || s.sPrZusatz[k] ? Pruefungsfach(k) : QString();
                        });
}

int MdlFachFalschPruefen(int aStufe) {
    // Makes two passes per student: first every unknown subject in slots 1..5, then every regular
    // oral subject that repeats a written slot 1..4.
    return Pruefen(aStufe, Kopf(aStufe, "BLF mdl. - unzulässige Fächer", "Prüfung mdl. - unzulässige Fächer"),
                   [&](int aNr, const tRecSeSchueler& s) {
                       int n = 0;
                       for (int k = 1; k <= 5; ++k) {
                           const QString fach = s.sPrFach[k].toString();
                           if (!fach.isEmpty() && !FachBekannt(fach))
                               n += FehlerZeile(aNr, fach);
                       }
                       // An oral exam in a written subject, once per equal written slot.
                       for (int k = 1; k <= 5; ++k) {
                           if (s.sPrFach[k].isEmpty() || s.sPrZusatz[k])
                               continue;
                           // A subject equal to two written slots writes two lines. An unknown
                           // subject that also matches a written slot is counted by both passes.
                           for (int w = 1; w <= 4; ++w) {
                               if (s.sPrSFach[w] == s.sPrFach[k])
                                   n += FehlerZeile(aNr, s.sPrFach[k].toString());
                           }
                       }
                       return n;
                   });
}

int DatenPruefen(int aStufe, tDatenpruefung aPruefung) {
    switch (aPruefung) {
    case tDatenpruefung::SchrFachFehlend:
        return SchrFachFehlendPruefen(aStufe);
    case tDatenpruefung::SchrFachFalsch:
        return SchrFachFalschPruefen(aStufe);
    case tDatenpruefung::SchrNoteJFehlend:
        return SchrNoteJFehlendPruefen(aStufe);
    case tDatenpruefung::SchrNotePFehlend:
        return SchrNotePFehlendPruefen(aStufe);
    case tDatenpruefung::MdlFachFehlend:
        return MdlFachFehlendPruefen(aStufe);
    case tDatenpruefung::MdlFachFalsch:
        return MdlFachFalschPruefen(aStufe);
    }
    // Reached only for a value outside the six enumerators.
    return 0;
}

tDatenpruefungErgebnis DatenpruefungZaehlen() {
    tDatenpruefungErgebnis e;
    for (int p = 1; p <= DatenpruefungAnzahl; ++p)
        e.Stufe9[std::size_t(p - 1)] = DatenPruefen(9, tDatenpruefung(p));
    for (int p = 1; p <= DatenpruefungAnzahl; ++p)
        e.Stufe10[std::size_t(p - 1)] = DatenPruefen(10, tDatenpruefung(p));
    return e;
}
