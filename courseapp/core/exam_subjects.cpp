/*
 * Support for the examination windows. PruefungsfensterVorpruefen checks the loaded data and
 * reports problems in error boxes. Oral examinations work on a row of MdlPositionen positions: the
 * row is loaded from a student record, kept with subjects at the front and, where positions are
 * not fixed, plain subjects before Zusatz ones, edited by clicks and written back field by field
 * with a changed flag. Written examinations get subject-kind rules per aBundesland value, student
 * lists, sorting and note parsing. Both kinds of list sort through ListeSortieren, whose
 * comparisons say when one student must follow another, with the student's number breaking ties.
 */
#include "courseapp/core/exam_subjects.h"

#include "coursedata/student_rail_helpers.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/exchange_sort.h"

#include <utility>

namespace {

// The same "\n\r" order the message texts use.
const QString Umbruch = QStringLiteral("\n\r");
// Each report lists at most ten names, then a count of the rest.
constexpr int MaxBerichtEintraege = 10;

const tRecSeSchueler& Rec(const TClassSchueler& aSchueler, int aNr) {
    return (*aSchueler.Schueler)[aNr];
}

// Gender, then class (both byte comparisons), then the copy position: a must follow b.
bool NachGeschlechtGroesser(const tRecSeSchueler& a, const tRecSeSchueler& b, int na, int nb) {
    if (a.sGeschlecht != b.sGeschlecht)
        return a.sGeschlecht > b.sGeschlecht;
    if (a.sKlasse != b.sKlasse)
        return a.sKlasse > b.sKlasse;
    return na > nb;
}

// Class first, then gender, then position: the reverse priority of NachGeschlechtGroesser.
bool NachKlasseGroesser(const tRecSeSchueler& a, const tRecSeSchueler& b, int na, int nb) {
    if (a.sKlasse != b.sKlasse)
        return a.sKlasse > b.sKlasse;
    if (a.sGeschlecht != b.sGeschlecht)
        return a.sGeschlecht > b.sGeschlecht;
    return na > nb;
}

// Modes 1 to 3, shared by both windows; other modes go to aSonst.
template <typename Sonst>
void ListeSortieren(QList<int>& aListe, int aModus, const TClassSchueler& aSchueler, Sonst&& aSonst) {
    // The comparison answers "na must follow nb". Every mode falls back on the numbers, so no two
    // entries ever compare equal.
    ExchangeSortArray(aListe, 0, int(aListe.size()) - 1, [&](int na, int nb) {
        const tRecSeSchueler& a = Rec(aSchueler, na);
        const tRecSeSchueler& b = Rec(aSchueler, nb);
        switch (aModus) {
        case 1:
            return na > nb;
        case 2:
            return NachGeschlechtGroesser(a, b, na, nb);
        case 3:
            return NachKlasseGroesser(a, b, na, nb);
        default:
            return aSonst(na, nb);
        }
    });
}

// Free means no subject and not fixed.
bool MdlFrei(const TMdlPosition& aPos) {
    return aPos.Fach == 0 && !aPos.Fest();
}

// Each subject into the first free position before it, so that the subjects stand at
// the front in their order; fixed positions are passed over.
void MdlFaecherNachVorn(TMdlZeile& aZeile) {
    // Once position i holds a subject it is no longer free, so a later k does not swap into it
    // again. Example with no fixed positions: [0, A, 0, B] becomes [A, 0, 0, B] at i = 1 and [A,
    // B, 0, 0] at i = 2.
    for (int i = 1; i <= MdlPositionen - 1; ++i) {
        for (int k = i + 1; k <= MdlPositionen; ++k) {
            if (MdlFrei(aZeile[i]) && aZeile[k].Fach != 0)
                std::swap(aZeile[i], aZeile[k]);
        }
    }
}

// The flag is raised only on a real change, so writing back equal values reports nothing written.
template <typename T> void MdlFeldSetzen(T& aFeld, const T& aWert, bool& aGeschrieben) {
    if (aFeld == aWert)
        return;
    aFeld = aWert;
    aGeschrieben = true;
}

} // namespace

// With no entries the result is empty and the caller shows no box. With 13 entries, 10 lines
// appear, followed by "und 3" and aRest.
QString PruefungsBericht(const QString& aKopf, const QStringList& aEintraege, const QString& aRest) {
    if (aEintraege.isEmpty())
        return {};
    QString text = aKopf;
    const int gezeigt = std::min(int(aEintraege.size()), MaxBerichtEintraege);
    for (int i = 0; i < gezeigt; ++i)
        text += aEintraege.at(i) + Umbruch;
    if (aEintraege.size() > gezeigt)
        text += QStringLiteral("und ") + QString::number(aEintraege.size() - gezeigt) + aRest;
    return text;
}

// Returns false only when there are no subjects or no students. The three reports after that are
// shown but still return true.
bool PruefungsfensterVorpruefen(const TClassSchueler& aSchueler, const TClassFaecher& aFaecher,
                                const TClassKlassen& aKlassen) {
    if (aFaecher.AnzFaecher == 0) {
        MessageDlg(QStringLiteral("Es sind noch keine Fächer eingegeben worden.\n\rBitte erst Fachdatei bearbeiten."),
                   MessageKind::Error, mbOK);
        return false;
    }
    if (aSchueler.AnzSchueler == 0) {
        MessageDlg(QStringLiteral("Es wurden noch keine Schüler eingegeben."), MessageKind::Error, mbOK);
        return false;
    }
    QStringList ohneKlasse, fehlendeKlassen, ohneStufe;
    for (int i = 1; i <= aSchueler.AnzSchueler; ++i) {
        const tRecSeSchueler& s = Rec(aSchueler, i);
        if (s.sKlasse.isEmpty())
            ohneKlasse.append(aSchueler.Name(i));
        else if (aKlassen.Index(s.sKlasse.toString()) == 0 && !fehlendeKlassen.contains(s.sKlasse.toString()))
            fehlendeKlassen.append(s.sKlasse.toString());
        // The stage check runs for every student, so one student can appear in two reports.
        if (SchuelerStufe(i, aSchueler, aKlassen) == 0)
            ohneStufe.append(aSchueler.Name(i));
    }
    const QString weitereSchueler = QStringLiteral(" weitere Schüler");
    const QStringList berichte = {
        PruefungsBericht(QStringLiteral("Für folgende Schüler wurde noch keine Klasse eingegeben:\n\r\n\r"), ohneKlasse,
                         weitereSchueler),
        PruefungsBericht(QStringLiteral("Folgende Klassen wurden noch nicht in der Klassendatei eingegeben:\n\r\n\r"),
                         fehlendeKlassen, QStringLiteral(" weitere Klassen")),
        PruefungsBericht(
            QStringLiteral("Für folgende Schüler konnte keine gültige Jahrgangsstufe ermittelt werden:\n\r\n\r"),
            ohneStufe, weitereSchueler)};
    for (const QString& bericht : berichte) {
        if (!bericht.isEmpty())
            MessageDlg(bericht, MessageKind::Error, mbOK);
    }
    return true;
}

// ---- oral examinations -------------------------------------------------------

TMdlGespeichert MdlGespeicherteFaecher(const TMemTableSchueler& aTabelle, int aZeile, const tRecSeSchueler& aRec) {
    // The table's column text is taken when aZeile is a valid row; otherwise the record's own
    // text. Index 0 stays unused.
    TMdlGespeichert texte;
    const MemTable& t = aTabelle.Table;
    for (int i = 1; i <= MdlPositionen; ++i)
        texte[std::size_t(i)] = aZeile >= 0 && aZeile < t.rowCount() ? t.asText(aZeile, aTabelle.FiSeSu_PrFach[i])
                                                                     : aRec.sPrFach[i].toString();
    return texte;
}

TMdlZeile MdlZeileLaden(const tRecSeSchueler& aRec, const TClassFaecher& aFaecher,
                        const TMdlGespeichert* aGespeichert) {
    TMdlZeile zeile{};
    for (int i = 1; i <= MdlPositionen; ++i) {
        TMdlPosition& p = zeile[std::size_t(i)];
        if (!aRec.sPrFach[i].isEmpty()) {
            const QString gehalten = aRec.sPrFach[i].toString();
            // The stored text where the record holds what it keeps of it; else the record.
            QString ganz = aGespeichert ? (*aGespeichert)[std::size_t(i)] : gehalten;
            if (ganz != gehalten && !(StrKurzFa(ganz) == aRec.sPrFach[i]))
                ganz = gehalten;
            // A subject unknown to the subject file keeps its text in Fremd, so MdlZeileSchreiben
            // can write it back unchanged.
            p.Fach = aFaecher.Index(ganz);
            if (p.Fach == 0)
                p.Fremd = ganz;
        }
        p.Zusatz = aRec.sPrZusatz[i];
        p.Note = aRec.sPrNote[i];
        p.Zuhoerer = aRec.sPrZuhoerer[i];
        p.Gruppe = aRec.sPrGruppe[i];
        p.GruppeInd = aRec.sPrGruppeInd[i];
    }
    MdlFaecherNachVorn(zeile);
    return zeile;
}

// Moves plain subjects ahead of Zusatz ones after compaction. Each j looks only as far as the
// first free position: [A+, B+, C] becomes [C, B+, A+].
void MdlZeileNormalisieren(TMdlZeile& aZeile) {
    MdlFaecherNachVorn(aZeile);
    for (int j = 1; j <= MdlPositionen; ++j) {
        if (aZeile[j].Fest())
            continue;
        for (int k = j + 1; k <= MdlPositionen && !MdlFrei(aZeile[k]); ++k) {
            if (!aZeile[k].Fest() && aZeile[j].Zusatz && !aZeile[k].Zusatz)
                std::swap(aZeile[j], aZeile[k]);
        }
    }
}

// Subject 0 is never found, so an empty search gives 0 and not the first free position.
int MdlPositionVon(const TMdlZeile& aZeile, int aFach) {
    for (int i = 1; i <= MdlPositionen; ++i) {
        if (aFach != 0 && aZeile[i].Fach == aFach)
            return i;
    }
    return 0;
}

void MdlFachKlick(TMdlZeile& aZeile, int aFach, bool aRechts) {
    // A subject already in the row: a right click toggles its Zusatz, a left click empties the
    // position.
    if (const int p = MdlPositionVon(aZeile, aFach); p > 0) {
        if (aRechts)
            aZeile[p].Zusatz = !aZeile[p].Zusatz;
        else
            aZeile[p] = TMdlPosition{};
    } else {
        // A new subject goes into the first free position, with aRechts as its Zusatz. When no
        // position is free the click changes nothing.
        for (int i = 1; i <= MdlPositionen; ++i) {
            if (MdlFrei(aZeile[i])) {
                aZeile[i] = TMdlPosition{aFach, aRechts};
                break;
            }
        }
    }
    // Normalising after every click keeps the row's order rule whatever the click did.
    MdlZeileNormalisieren(aZeile);
}

bool MdlZeileSchreiben(const TMdlZeile& aZeile, const TClassFaecher& aFaecher, tRecSeSchueler& aRec) {
    bool geschrieben = false;
    for (int i = 1; i <= MdlPositionen; ++i) {
        const TMdlPosition& p = aZeile[std::size_t(i)];
        // A subject unknown to the subject file is written as its Fremd text, shortened to
        // StrKurzFa.
        const StrKurzFa kurz = p.Fach > 0 ? StrKurzFa(aFaecher.Kurzform(p.Fach)) : StrKurzFa(p.Fremd);
        MdlFeldSetzen(aRec.sPrFach[i], kurz, geschrieben);
        MdlFeldSetzen(aRec.sPrZusatz[i], p.Zusatz, geschrieben);
        MdlFeldSetzen(aRec.sPrNote[i], p.Note, geschrieben);
        MdlFeldSetzen(aRec.sPrZuhoerer[i], p.Zuhoerer, geschrieben);
        MdlFeldSetzen(aRec.sPrGruppe[i], p.Gruppe, geschrieben);
        MdlFeldSetzen(aRec.sPrGruppeInd[i], p.GruppeInd, geschrieben);
    }
    return geschrieben;
}

void MdlListeSortieren(QList<int>& aListe, int aModus, const TClassSchueler& aSchueler,
                       const std::array<TMdlZeile, MaxSchueler + 1>& aMatrix) {
    ListeSortieren(aListe, aModus, aSchueler, [&](int na, int nb) {
        if (aModus < 4 || aModus > 8)
            return false;
        const int p = aModus - 3;
        const int fa = aMatrix[std::size_t(na)][std::size_t(p)].Fach;
        const int fb = aMatrix[std::size_t(nb)][std::size_t(p)].Fach;
        return fa != fb ? fa > fb : na > nb;
    });
}

QList<int> MdlSchuelerListe(int aArt, const TClassSchueler& aSchueler, const TClassKlassen& aKlassen) {
    QList<int> liste;
    // At most MaxSchueler students are taken, in number order.
    for (int i = 1; i <= aSchueler.AnzSchueler && liste.size() < MaxSchueler; ++i) {
        if (IstPruefungsschueler(aArt, i, true, aSchueler, aKlassen))
            liste.append(i);
    }
    return liste;
}

// ---- written examinations ------------------------------------------------------

bool SchrFachArtErlaubt(int aBundesland, int aPos, int aArt) {
    // For any value but 13, every kind from 1 to 255 is allowed at every position. For 13,
    // positions 1 to 4 each allow only the kinds listed, and later positions allow none.
    if (aBundesland != 13)
        return aArt >= 1 && aArt <= 255;
    switch (aPos) {
    case 1:
        return aArt == 12;
    case 2:
        return aArt == 4;
    case 3:
        return aArt == 14;
    case 4:
        return aArt >= 5 && aArt <= 7;
    default:
        return false;
    }
}

// Gives the first subject in index order that is allowed at aPos and whose short form starts with
// aZeichen, or 0 when there is none.
int SchrFachZuZeichen(const TClassFaecher& aFaecher, int aBundesland, int aPos, QChar aZeichen) {
    for (int f = 1; f <= aFaecher.AnzFaecher; ++f) {
        const tRecSeFach& fach = (*aFaecher.Faecher)[f];
        if (SchrFachArtErlaubt(aBundesland, aPos, fach.fArt) && fach.fKurzform.toString().startsWith(aZeichen))
            return f;
    }
    return 0;
}

// Gives 0 both when no subject is allowed and when more than one is, so a result exists only when
// the choice is unambiguous.
int SchrEinzigesFach(const TClassFaecher& aFaecher, int aBundesland, int aPos) {
    int gefunden = 0;
    for (int f = 1; f <= aFaecher.AnzFaecher; ++f) {
        if (!SchrFachArtErlaubt(aBundesland, aPos, (*aFaecher.Faecher)[f].fArt))
            continue;
        if (gefunden != 0)
            return 0;
        gefunden = f;
    }
    return gefunden;
}

QList<int> SchrSchuelerListe(int aArt, const TClassSchueler& aSchueler, const TClassKlassen& aKlassen) {
    QList<int> liste;
    for (int i = 1; i <= aSchueler.AnzSchueler && liste.size() < MaxSchueler; ++i) {
        if (SchuelerStufe(i, aSchueler, aKlassen) != aArt)
            continue;
        // Stage 9 also requires sBildungsgangHS.
        if (aArt == 9 && !Rec(aSchueler, i).sBildungsgangHS)
            continue;
        liste.append(i);
    }
    return liste;
}

void SchrListeSortieren(QList<int>& aListe, int aModus, const TClassSchueler& aSchueler) {
    // Modes 4, 7, 10 and 13 sort by the written subject text at position (mode − 1) / 3, so mode 7
    // uses position 2. The comparison is case-sensitive, with ties broken by number.
    ListeSortieren(aListe, aModus, aSchueler, [&](int na, int nb) {
        if (aModus != 4 && aModus != 7 && aModus != 10 && aModus != 13)
            return false;
        const int p = (aModus - 1) / 3;
        const int c = QString::compare(Rec(aSchueler, na).sPrSFach[p].toString(),
                                       Rec(aSchueler, nb).sPrSFach[p].toString(), Qt::CaseSensitive);
        return c != 0 ? c > 0 : na > nb;
    });
}

int SchrNoteAusText(const QString& aText) {
    bool ok = false;
    const int n = aText.trimmed().toInt(&ok);
    // Only a trimmed integer from 1 to 6 counts; an empty or invalid text gives 0.
    return ok && n >= 1 && n <= 6 ? n : 0;
}

bool SchrEintragSchreiben(const TSchrEintrag& aEintrag, tRecSeSchueler& aRec) {
    bool geschrieben = false;
    for (int n = 1; n <= SchrPositionen; ++n) {
        const auto i = std::size_t(n);
        if (aEintrag.Fach[i] != aRec.sPrSFach[n].toString()) {
            aRec.sPrSFach[n] = aEintrag.Fach[i];
            geschrieben = true;
        }
        // An invalid note text is stored as 0, so clearing a note writes 0 into the record.
        const int noteJ = SchrNoteAusText(aEintrag.NoteJ[i]);
        if (noteJ != aRec.sPrSNoteJ[n]) {
            aRec.sPrSNoteJ[n] = noteJ;
            geschrieben = true;
        }
        const int note = SchrNoteAusText(aEintrag.Note[i]);
        if (note != aRec.sPrSNote[n]) {
            aRec.sPrSNote[n] = note;
            geschrieben = true;
        }
    }
    return geschrieben;
}
