/*
 * Loads a year group into the blocking engine, derives its counts, keeps an interim copy and
 * writes the result back. BlockungDatenEinlesen copies the year group's subject, course, student
 * and rail arrays into private copies. KurseEinlesen then builds the static tables and the working
 * distribution from them, resolving short forms into indices. After each change,
 * BlockungNeuBerechnen recomputes the derived values in a fixed order. Storing back converts
 * indices into short forms in the private copies, then copies these into the year group's arrays
 * and tables inside one JahrgangGanzAendern call.
 */
#include "blocking/engine_loading.h"

#include "blocking/distributability.h"
#include "blocking/engine_lookups.h"
#include "coursedata/file_objects.h"
#include "coursedata/rails_table.h"
#include "coursedata/students_table.h"
#include "coursedata/students_table_writer.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"

#include <algorithm>

namespace {

int Meldung(MessageKind kind, const QString& text, MessageButtons buttons) {
    return DialogFacility::instance().message(kind, text, buttons);
}

// The count is clamped to 0..Cap, and a null source gives 0. Example: anzahl 500 with Cap 300
// copies 300 records. Entries after anzNach keep their earlier contents.
template <typename Rec, int Cap>
void RecordsKopieren(const OneBased<Rec, Cap>* von, int anzahl, OneBased<Rec, Cap>& nach, int& anzNach) {
    anzNach = von ? std::clamp(anzahl, 0, Cap) : 0;
    for (int i = 1; i <= anzNach; ++i)
        nach[i] = (*von)[i];
}

void VerteilungLeeren(tVerteilung& v) {
    v = tVerteilung();
}

} // namespace

bool BlockungDatenEinlesen(const tBlockungJahrgang& aJahrgang) {
    tBlockungZustand& z = *Blockung;
    // The year group is remembered before any check, so a failed load still replaces it.
    z.Jahrgang = aJahrgang;
    RecordsKopieren(aJahrgang.Faecher, aJahrgang.AnzFaecher, *z.BlockFaecherKopie.Faecher,
                    z.BlockFaecherKopie.AnzFaecher);
    RecordsKopieren(aJahrgang.Kurse, aJahrgang.AnzKurse, *z.BlockKurseKopie.Kurse, z.BlockKurseKopie.AnzKurse);
    // Courses are checked before students and rails are copied, so a load without courses leaves
    // the old student and rail copies in place.
    if (z.BlockKurseKopie.AnzKurse == 0) {
        Meldung(MessageKind::Error, QStringLiteral("Es wurden noch keine Kurse eingegeben."), mbOK);
        return false;
    }
    // AnzSchueler is a pointer, which lets storing back update the year group's count; a null
    // pointer counts as no students.
    RecordsKopieren(aJahrgang.Schueler, aJahrgang.AnzSchueler ? *aJahrgang.AnzSchueler : 0,
                    *z.BlockSchuelerKopie.Schueler, z.BlockSchuelerKopie.AnzSchueler);
    // Every rail record is copied, and a missing rail array gives empty rails; this happens before
    // the student check.
    for (int s = 1; s <= MaxBlockSchienen; ++s)
        (*z.BlockSchienenKopie.Schienen)[s] = aJahrgang.Schienen ? (*aJahrgang.Schienen)[s] : tRecSeSchiene();
    if (z.BlockSchuelerKopie.AnzSchueler == 0) {
        Meldung(MessageKind::Error, QStringLiteral("Es wurden noch keine Schüler eingegeben."), mbOK);
        return false;
    }
    return KurseEinlesen();
}

// Each missing file object leaves its fields at their defaults. The student count and both tables
// are taken as pointers into the file objects, so storing back changes them in place.
tBlockungJahrgang BlockungJahrgangDerDateien() {
    tBlockungJahrgang j;
    if (FaecherDatei) {
        j.Faecher = FaecherDatei->Arr.Faecher;
        j.AnzFaecher = FaecherDatei->Arr.AnzFaecher;
    }
    if (KurseDatei) {
        j.Kurse = KurseDatei->Arr.Kurse;
        j.AnzKurse = KurseDatei->Arr.AnzKurse;
    }
    if (SchuelerDatei) {
        j.Schueler = SchuelerDatei->Arr.Schueler;
        j.AnzSchueler = &SchuelerDatei->Arr.AnzSchueler;
        j.SchuelerTabelle = &SchuelerDatei->Data;
    }
    if (SchienenDatei) {
        j.Schienen = SchienenDatei->Arr.Schienen;
        j.SchienenTabelle = &SchienenDatei->Data;
    }
    return j;
}

bool BlockungDatenEinlesen() {
    return BlockungDatenEinlesen(BlockungJahrgangDerDateien());
}

bool KurseEinlesen() {
    tBlockungZustand& z = *Blockung;
    // The distribution is reset before the course hours, assignments and rails below are filled
    // in.
    VerteilungLeeren(z.Verteilung);

    const tArrSeFach& faecher = *z.BlockFaecherKopie.Faecher;
    z.AnzBlockFaecher = z.BlockFaecherKopie.AnzFaecher;
    for (int i = 1; i <= z.AnzBlockFaecher; ++i) {
        const tRecSeFach& von = faecher[i];
        tRecBlockFach& fach = z.BlockFaecher[i];
        fach = tRecBlockFach();
        fach.bfKurzform = von.fKurzform;
        // Teacher and room limits both come from fMaxKursProSchiene.
        fach.bfLehrerMax = von.fMaxKursProSchiene;
        fach.bfRaeumeMax = von.fMaxKursProSchiene;
        fach.bfStunden = von.fStunden;
        fach.bfMinSchueler = von.fMinSchueler;
        fach.bfMaxSchueler = von.fMaxSchueler;
        fach.bfDiffSchueler = von.fDiffSchueler;
    }

    const tArrSeKurs& kurse = *z.BlockKurseKopie.Kurse;
    z.AnzBlockKurse = z.BlockKurseKopie.AnzKurse;
    for (int j = 1; j <= z.AnzBlockKurse; ++j) {
        const tRecSeKurs& von = kurse[j];
        tRecBlockKurs& kurs = z.BlockKurse[j];
        kurs = tRecBlockKurs();
        kurs.bkKurzform = von.kKurzform;
        kurs.bkLangform = von.kLangform;
        kurs.bkFach = FachIndex(von.kFach);
        kurs.bkKursleiter = von.kKursleiter;
        for (int m = 1; m <= 4; ++m) {
            kurs.bkMerkmal[m] = von.kMerkmal[m];
            kurs.bkMerkmalUnbedingt[m] = von.kMerkmalUnbedingt[m];
        }
        kurs.bkStunden = von.kStunden;
        z.VertKurse[j].vkRestStunden = von.kStunden;
    }
    // This runs as a separate pass after every course is read. The first course with subject 0
    // ends loading, and students and rails are then not loaded at all.
    for (int j = 1; j <= z.AnzBlockKurse; ++j) {
        tRecBlockKurs& kurs = z.BlockKurse[j];
        if (kurs.bkFach == 0) {
            Meldung(MessageKind::Error,
                    QStringLiteral("Kurs ") + kurs.bkKurzform.toString() +
                        QStringLiteral(" ist keinem gültigen Fach zugeordnet."),
                    mbOK);
            return false;
        }
        const tRecBlockFach& fach = z.BlockFaecher[kurs.bkFach];
        kurs.bkMaxSchueler = fach.bfMaxSchueler;
        kurs.bkMinSchueler = fach.bfMinSchueler;
        kurs.bkDiffSchueler = fach.bfDiffSchueler;
    }

    const tArrSeSchueler& schueler = *z.BlockSchuelerKopie.Schueler;
    z.AnzBlockSchueler = z.BlockSchuelerKopie.AnzSchueler;
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        const tRecSeSchueler& von = schueler[i];
        tRecBlockSchueler& s = z.BlockSchueler[i];
        s = tRecBlockSchueler();
        s.bsNachname = von.sNachname;
        s.bsVorname = von.sVorname;
        s.bsName = von.sNachname + QStringLiteral(", ") + von.sVorname;
        s.bsGeburtsdatum = von.sGeburtsdatum;
        // Only "w" gives 2; any other value, empty included, gives 1.
        s.bsGeschlecht = von.sGeschlecht.toString() == QLatin1String("w") ? 2 : 1;
        s.bsKlasse = von.sKlasse;
        for (int m = 1; m <= 3; ++m)
            s.bsMerkmal[m] = von.sMerkmal[m];
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            // An empty slot has no subject, even if some subject has an empty short form.
            s.bsFach[l] = von.sFach[l].isEmpty() ? 0 : FachIndex(von.sFach[l]);
            // Course slots are taken over as stored, without checking that the course belongs to
            // the slot's subject.
            z.VertSchueler[i].vwKurs[l] = std::int16_t(KursIndex(von.sKurs[l]));
        }
    }

    const tArrSeSchiene& schienen = *z.BlockSchienenKopie.Schienen;
    // All MaxBlockSchienen rails are loaded, not only the used ones. A rail's list ends at its
    // first empty short form. An unknown course is warned about and skipped, so the courses after
    // it move up one slot with their hours. Example: A, X, B with X unknown gives slot 1 A and
    // slot 2 B.
    for (int k = 1; k <= MaxBlockSchienen; ++k) {
        tVertSchiene& schiene = z.VertSchienen[k];
        for (int l = 1; l <= MaxKurseProSchiene; ++l) {
            const StrKurzKu& kurzform = schienen[k].siKurs[l];
            if (kurzform.isEmpty())
                break;
            const int kurs = KursIndex(kurzform);
            if (kurs == 0) {
                Meldung(MessageKind::Warning,
                        QStringLiteral("Kurs ") + kurzform.toString() + QStringLiteral(" nicht in Kursdatei"), mbOK);
                continue;
            }
            ++schiene.vsKursanzahl;
            schiene.vsKurs[schiene.vsKursanzahl] = std::int16_t(kurs);
            schiene.vsStunden[schiene.vsKursanzahl] = schienen[k].siStunden[l];
        }
    }
    return true;
}

bool FaecherOhneKursPruefen() {
    const tBlockungZustand& z = *Blockung;
    OneBased<bool, MaxBlockFaecher> hatKurs;
    for (int k = 1; k <= z.AnzBlockKurse; ++k) {
        if (z.BlockKurse[k].bkFach > 0)
            hatKurs[z.BlockKurse[k].bkFach] = true;
    }
    OneBased<bool, MaxBlockFaecher> gemeldet;
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int f = z.BlockSchueler[i].bsFach[l];
            if (f == 0 || gemeldet[f] || hatKurs[f])
                continue;
            const QString text = QStringLiteral("Für Fach \"") + FachKurzform(f) +
                                 QStringLiteral("\" wurde noch kein Kurs angelegt.\n\r") +
                                 QStringLiteral("Schüler mit diesem Fach können daher nicht aufgeteilt werden.\n\r") +
                                 QStringLiteral("(z.B. ") + z.BlockSchueler[i].bsName + QStringLiteral(")");
            int antwort;
            {
                // The arrow cursor is set only inside these braces, so it covers only the message.
                TemporaererMauszeiger pfeil(Qt::ArrowCursor);
                antwort = Meldung(MessageKind::Warning, text, mbOKCancel);
            }
            // Each subject is warned about once, at the first student found with it.
            gemeldet[f] = true;
            if (antwort == mrCancel)
                return true;
        }
    }
    return true;
}

// Resets all MaxBlockFaecher entries. A subject chosen in two slots of one student is counted
// twice.
void FachzahlenBerechnen() {
    tBlockungZustand& z = *Blockung;
    for (int f = 1; f <= MaxBlockFaecher; ++f) {
        z.VertFaecher[f].vfSchueler = 0;
        z.BlockFaecher[f].bfKursanzahl = 0;
    }
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int f = z.BlockSchueler[i].bsFach[l];
            if (f > 0)
                ++z.VertFaecher[f].vfSchueler;
        }
    }
    for (int k = 1; k <= z.AnzBlockKurse; ++k) {
        const int f = z.BlockKurse[k].bkFach;
        if (f > 0)
            ++z.BlockFaecher[f].bfKursanzahl;
    }
}

// Counts, for each used rail and subject, the courses of that subject in the rail. Example: rail 2
// holding two courses of subject 4 gives [2][4] = 2. Course numbers out of range are skipped.
void SchieneFachMatrixBerechnen() {
    tBlockungZustand& z = *Blockung;
    z.SchieneFachMatrix = tSchieneFachMatrix();
    for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
        const tVertSchiene& schiene = z.VertSchienen[s];
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            if (c < 1 || c > z.AnzBlockKurse)
                continue;
            const int f = z.BlockKurse[c].bkFach;
            if (f > 0)
                ++z.SchieneFachMatrix[s][f];
        }
    }
}

// Each course keeps at most three rails, in rail order; a fourth rail is not recorded, and
// vkSchienenanzahl stays 3.
void KursSchienenBerechnen() {
    tBlockungZustand& z = *Blockung;
    for (int k = 1; k <= MaxBlockKurse; ++k) {
        tVertKurs& kurs = z.VertKurse[k];
        kurs.vkSchienenanzahl = 0;
        kurs.vkSchiene = OneBased<int, 3>();
    }
    for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
        const tVertSchiene& schiene = z.VertSchienen[s];
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            if (c < 1 || c > MaxBlockKurse)
                continue;
            tVertKurs& kurs = z.VertKurse[c];
            if (kurs.vkSchienenanzahl < 3)
                kurs.vkSchiene[++kurs.vkSchienenanzahl] = s;
        }
    }
}

// Remaining hours are the course's hours minus its hours in every used rail, and can go negative.
// Example: a 4-hour course placed for 2 and 3 hours gets -1. Entries after AnzBlockKurse get 0.
void KursRestStundenBerechnen() {
    tBlockungZustand& z = *Blockung;
    for (int k = 1; k <= MaxBlockKurse; ++k)
        z.VertKurse[k].vkRestStunden = k <= z.AnzBlockKurse ? z.BlockKurse[k].bkStunden : 0;
    for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
        const tVertSchiene& schiene = z.VertSchienen[s];
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            if (c >= 1 && c <= MaxBlockKurse)
                z.VertKurse[c].vkRestStunden -= schiene.vsStunden[j];
        }
    }
}

void KursSchuelerZaehlen() {
    tBlockungZustand& z = *Blockung;
    for (int k = 1; k <= MaxBlockKurse; ++k)
        z.VertKurse[k].vkSchueler = 0;
    for (int i = 1; i <= z.AnzBlockSchueler; ++i) {
        const tVertSchueler& schueler = z.VertSchueler[i];
        for (int l = 1; l <= MaxFachwahlen; ++l) {
            const int c = schueler.vwKurs[l];
            if (c >= 1 && c <= MaxBlockKurse)
                ++z.VertKurse[c].vkSchueler;
        }
    }
}

// Sums the vkSchueler values of the rail's courses, so KursSchuelerZaehlen must run first. A
// student with two courses in one rail counts twice. Rails after BlockungAnzeigeSchienen keep
// their old value.
void SchienenSchuelerZaehlen() {
    tBlockungZustand& z = *Blockung;
    for (int s = 1; s <= z.BlockungAnzeigeSchienen; ++s) {
        tVertSchiene& schiene = z.VertSchienen[s];
        schiene.vsSchueler = 0;
        for (int j = 1; j <= schiene.vsKursanzahl; ++j) {
            const int c = schiene.vsKurs[j];
            if (c >= 1 && c <= MaxBlockKurse)
                schiene.vsSchueler += z.VertKurse[c].vkSchueler;
        }
    }
}

// SchienenSchuelerZaehlen needs the counts from KursSchuelerZaehlen, and SuchtabellenBerechnen
// runs last.
void BlockungNeuBerechnen() {
    SchieneFachMatrixBerechnen();
    KursSchienenBerechnen();
    KursRestStundenBerechnen();
    KursSchuelerZaehlen();
    SchienenSchuelerZaehlen();
    SuchtabellenBerechnen();
}

void BlockungZwischenspeichern() {
    Blockung->Zwischenstand = Blockung->Verteilung;
}

void BlockungZwischenstandLaden() {
    processEventsIfSet(Blockung->NachrichtenVerarbeiten);
    // The whole distribution is replaced, after events are processed when NachrichtenVerarbeiten
    // is set.
    Blockung->Verteilung = Blockung->Zwischenstand;
}

void BlockungInClassSchreiben() {
    tBlockungZustand& z = *Blockung;
    tArrSeSchueler& schueler = *z.BlockSchuelerKopie.Schueler;
    for (int i = 1; i <= z.BlockSchuelerKopie.AnzSchueler; ++i) {
        for (int j = 1; j <= MaxFachwahlen; ++j)
            schueler[i].sKurs[j] = KursKurzform(z.VertSchueler[i].vwKurs[j]);
    }
    tArrSeSchiene& schienen = *z.BlockSchienenKopie.Schienen;
    // Every slot is cleared first, so a rail that now holds fewer courses keeps no old entries
    // after vsKursanzahl.
    for (int k = 1; k <= MaxBlockSchienen; ++k) {
        for (int l = 1; l <= MaxKurseProSchiene; ++l) {
            schienen[k].siKurs[l].clear();
            schienen[k].siStunden[l] = 0;
        }
        const tVertSchiene& schiene = z.VertSchienen[k];
        for (int l = 1; l <= schiene.vsKursanzahl; ++l) {
            schienen[k].siKurs[l] = KursKurzform(schiene.vsKurs[l]);
            schienen[k].siStunden[l] = schiene.vsStunden[l];
        }
    }
}

// The students' table is rewritten whole from the array only when that loses nothing;
// otherwise only its "Kurs" columns are written.
void BlockungDatenZurueckschreiben() {
    // The blocking is stored into the year group whole or not at all.
    JahrgangGanzAendern([&] {
        BlockungInClassSchreiben();
        tBlockungZustand& z = *Blockung;
        const tBlockungJahrgang& jg = z.Jahrgang;
        const tArrSeSchueler& schueler = *z.BlockSchuelerKopie.Schueler;
        const int anzahl = z.BlockSchuelerKopie.AnzSchueler;

        // The array and its count are written only when both pointers are set.
        if (jg.Schueler && jg.AnzSchueler) {
            for (int i = 1; i <= anzahl; ++i)
                (*jg.Schueler)[i] = schueler[i];
            *jg.AnzSchueler = anzahl;
        }
        if (jg.SchuelerTabelle) {
            QList<int> kursSpalten;
            // Passes the table's "Kurs" column index for each of the slots 1..MaxFachwahlen.
            for (int j = 1; j <= MaxFachwahlen; ++j)
                kursSpalten.append(jg.SchuelerTabelle->FiSeSu_Kurs[j]);
            SchuelerTabelleSchreiben(*jg.SchuelerTabelle, schueler, anzahl, kursSpalten);
        }

        const tArrSeSchiene& schienen = *z.BlockSchienenKopie.Schienen;
        if (jg.Schienen) {
            for (int k = 1; k <= MaxBlockSchienen; ++k)
                (*jg.Schienen)[k] = schienen[k];
        }
        if (jg.SchienenTabelle)
            jg.SchienenTabelle->FromArray(&schienen);
    });
}

void BlockungUebernehmen() {
    processEventsIfSet(Blockung->NachrichtenVerarbeiten);
    // Storing back before taking the interim copy lets a later BlockungZwischenstandLaden return
    // to exactly what was stored.
    BlockungDatenZurueckschreiben();
    BlockungZwischenspeichern();
}
