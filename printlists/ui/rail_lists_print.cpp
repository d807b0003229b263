/*
 * Prints the four lists of the blocking window and registers them in the catalogue by name. Each
 * print function first takes a Kopien snapshot of the loaded subject, course, student and rail
 * tables. It then gives ListeDrucken a callback that sets up the report from those copies and the
 * year group. The callback can run again with aWieder true to lay the list out again, and it
 * returns false to stop. SchienenlistenEinsetzen and SchienenlistenEntfernen walk the same name
 * table, so both cover the same four names.
 */
#include "printlists/ui/rail_lists_print.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "coursedata/file_objects.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "printlists/catalogue.h"
#include "printlists/collision_matrix.h"
#include "printlists/hours_list.h"
#include "printlists/rail_occupancy.h"
#include "printlists/rail_student_list.h"
#include "printlists/ui/list_runner.h"

#include <QCoreApplication>

namespace drucklisten {

namespace {

// Private copies of the tables a list reads, for one print.
struct Kopien {
    // A file object that is null leaves its table default-constructed instead of copying from it.
    Kopien() {
        if (FaecherDatei)
            FaecherDatei->InClassKopieren(faecher);
        if (KurseDatei)
            KurseDatei->InClassKopieren(kurse);
        if (SchuelerDatei)
            SchuelerDatei->InClassKopieren(schueler);
        if (SchienenDatei)
            SchienenDatei->InClassKopieren(schienen);
    }
    TClassFaecher faecher;
    TClassKurse kurse;
    TClassSchueler schueler;
    TClassSchienen schienen;
};

struct Eintrag {
    const char* name;
    void (*aufruf)();
};

// Each catalogue name is paired with the function its entry calls; these lists ignore the print
// texts.
const Eintrag kSchienenlisten[] = {
    {"Schülerliste Kursstundenverteilung", SchuelerlisteKursstundenDrucken},
    {"Kollisionsmatrix", KollisionsmatrixDrucken},
    {"Schülerliste Schienen", SchuelerlisteSchienenDrucken},
    {"Schienenbelegung", SchienenKursbelegungDrucken},
};

} // namespace

void SchienenKursbelegungDrucken() {
    QCoreApplication::processEvents();
    const Kopien k;
    // The copies are captured by reference and outlive ListeDrucken, because k lives until this
    // function returns.
    ListeDrucken([&](report::Report& bericht, bool) {
        SchienenbelegungEinrichten(bericht, k.kurse, k.schueler, k.schienen, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void SchuelerlisteKursstundenDrucken() {
    const Kopien k;
    ListeDrucken([&](report::Report& bericht, bool) {
        SchuelerlisteKursstundenEinrichten(bericht, k.faecher, k.schueler, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void SchuelerlisteSchienenDrucken() {
    QCoreApplication::processEvents();
    const Kopien k;
    TMemIniFile ohneJahrgang;
    QStringList namen;
    // The student choice runs only on the first layout. A re-layout reuses namen, captured by
    // reference, so the same students print again; cancelling the choice returns false and nothing
    // prints.
    ListeDrucken([&](report::Report& bericht, bool aWieder) {
        // Without a year-group AuswahlIni, the choice works on an empty in-memory ini that lasts
        // for the whole call.
        if (!aWieder && !SchuelerlisteSchienenAuswaehlen(k.schueler, AuswahlIni ? *AuswahlIni : ohneJahrgang, namen))
            return false;
        SchuelerlisteSchienenEinrichten(bericht, namen, k.faecher, k.schueler, k.schienen,
                                        JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void KollisionsmatrixDrucken() {
    const Kopien k;
    TStringList quelle;
    // The source list starts empty and the target holds all course subjects, so the dialog opens
    // with every subject selected; cancelling ends without printing.
    TStringList ziel(KursFaecher(k.kurse));
    if (!AuswahlDlgZeigen(quelle, ziel, QStringLiteral("Fächer auswählen")))
        return;
    QStringList gewaehlt;
    for (int i = 0; i < ziel.Count(); ++i)
        gewaehlt.append(ziel.Strings(i));
    // The matrix is computed once before the print, so a re-layout reuses it and does not
    // recompute it.
    const tKollisionsmatrix matrix = KollisionsmatrixBerechnen(gewaehlt, k.faecher, k.schueler);
    ListeDrucken([&](report::Report& bericht, bool) {
        KollisionsmatrixEinrichten(bericht, matrix, k.faecher, JahrgangEinstellungen.Jahrgang);
        return true;
    });
}

void SchienenlistenEinsetzen() {
    for (const Eintrag& e : kSchienenlisten)
        DrucklisteEinsetzen(QString::fromUtf8(e.name), [aufruf = e.aufruf](const TDruckTexte&) { aufruf(); });
}

void SchienenlistenEntfernen() {
    for (const Eintrag& e : kSchienenlisten)
        DrucklisteEinsetzen(QString::fromUtf8(e.name), nullptr);
}

} // namespace drucklisten
