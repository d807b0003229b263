#include "exams/portal_checks.h"

#include "exams/portal_data.h"

namespace {

QString Kopf(int aStufe, const char* aText9, const char* aText10) {
    return QString::fromUtf8(aStufe == 10 ? aText10 : aText9);
}

QString Pruefungsfach(int aSlot) {
    return QStringLiteral("Prüfungsfach ") + QString::number(aSlot);
}

// Runs aPruefe over the counted students of the grade after setting the header; the
// check adds its lines and gives the number of faults of one student.
template <class F> int Pruefen(int aStufe, const QString& aKopf, F aPruefe) {
    DetailKopfSetzen(aKopf);
    const tSchulportalDaten& d = *Schulportal;
    int fehler = 0;
    for (int i = 1; i <= d.Schueler.AnzSchueler; ++i) {
        if (PortalSchuelerZaehlt(aStufe, i))
            fehler += aPruefe(i, (*d.Schueler.Schueler)[i]);
    }
    return fehler;
}

int Fehler(int aNr, const QString& aText) {
    DetailZeileHinzufuegen(aNr, aText);
    return 1;
}

bool FachBekannt(const QString& aKurz) {
    return Schulportal->Faecher.Index(aKurz) != 0;
}

int Fachart(const QString& aKurz) {
    const TClassFaecher& f = Schulportal->Faecher;
    return (*f.Faecher)[f.Index(aKurz)].fArt;
}

// Slot 1 German or Sorbian, 2 mathematics, 3 English, 4 a science in grade 10 only.
bool ArtZulaessig(int aStufe, int aSlot, int aArt) {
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

// A written mark is missing unless it lies in 1..6; slots without subject are left out.
template <class Note> int NoteFehlend(int aStufe, const char* aKopf9, const char* aKopf10, Note aNote) {
    return Pruefen(aStufe, Kopf(aStufe, aKopf9, aKopf10), [&](int aNr, const tRecSeSchueler& s) {
        int n = 0;
        for (int k = 1; k <= 4; ++k) {
            const int note = aNote(s, k);
            if (!s.sPrSFach[k].isEmpty() && (note < 1 || note > 6))
                n += Fehler(aNr, s.sPrSFach[k].toString());
        }
        return n;
    });
}

} // namespace

int SchrFachFehlendPruefen(int aStufe) {
    const int letzter = aStufe == 10 ? 4 : 3;
    return Pruefen(aStufe, Kopf(aStufe, "BLF schr. - fehlende Fächer", "Prüfung schr. - fehlende Fächer"),
                   [&](int aNr, const tRecSeSchueler& s) {
                       int n = 0;
                       for (int k = 1; k <= letzter; ++k) {
                           if (s.sPrSFach[k].isEmpty())
                               n += Fehler(aNr, Pruefungsfach(k));
                       }
                       return n;
                   });
}

int SchrFachFalschPruefen(int aStufe) {
    return Pruefen(aStufe, Kopf(aStufe, "BLF schr. - unzulässige Fächer", "Prüfung schr. - unzulässige Fächer"),
                   [&](int aNr, const tRecSeSchueler& s) {
                       int n = 0;
                       for (int k = 1; k <= 4; ++k) {
                           const QString fach = s.sPrSFach[k].toString();
                           if (!fach.isEmpty() && (!FachBekannt(fach) || !ArtZulaessig(aStufe, k, Fachart(fach))))
                               n += Fehler(aNr, fach);
                       }
                       return n;
                   });
}

int SchrNoteJFehlendPruefen(int aStufe) {
    return NoteFehlend(aStufe, "BLF schr. - fehlende Jahresnoten", "Prüfung schr. - fehlende Jahresnoten",
                       [](const tRecSeSchueler& s, int k) { return s.sPrSNoteJ[k]; });
}

int SchrNotePFehlendPruefen(int aStufe) {
    return NoteFehlend(aStufe, "BLF schr. - fehlende LN-Noten", "Prüfung schr. - fehlende P-Noten",
                       [](const tRecSeSchueler& s, int k) { return s.sPrSNote[k]; });
}

int MdlFachFehlendPruefen(int aStufe) {
    const int letzter = aStufe == 10 ? 1 : 2;
    return Pruefen(aStufe, Kopf(aStufe, "BLF mdl. - fehlende Fächer", "Prüfung mdl. - fehlende Fächer"),
                   [&](int aNr, const tRecSeSchueler& s) {
                       int n = 0;
                       for (int k = 1; k <= letzter; ++k) {
                           if (s.sPrFach[k].isEmpty() || s.sPrZusatz[k])
                               n += Fehler(aNr, Pruefungsfach(k));
                       }
                       return n;
                   });
}

int MdlFachFalschPruefen(int aStufe) {
    return Pruefen(aStufe, Kopf(aStufe, "BLF mdl. - unzulässige Fächer", "Prüfung mdl. - unzulässige Fächer"),
                   [&](int aNr, const tRecSeSchueler& s) {
                       int n = 0;
                       for (int k = 1; k <= 5; ++k) {
                           const QString fach = s.sPrFach[k].toString();
                           if (!fach.isEmpty() && !FachBekannt(fach))
                               n += Fehler(aNr, fach);
                       }
                       // An oral exam in a written subject, once per equal written slot.
                       for (int k = 1; k <= 5; ++k) {
                           if (s.sPrFach[k].isEmpty() || s.sPrZusatz[k])
                               continue;
                           for (int w = 1; w <= 4; ++w) {
                               if (s.sPrSFach[w] == s.sPrFach[k])
                                   n += Fehler(aNr, s.sPrFach[k].toString());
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
