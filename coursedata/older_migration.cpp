/*
 * Reads an unpacked older year group from the work folder into a heap-held set of fresh file
 * objects, and only after every reader has returned copies their tables and arrays into the global
 * file objects and the planning settings. Lesen fills the Frisch objects in a fixed order: the
 * older tables first, then the planning tables, read only when the examination planning file
 * exists. Uebernehmen then overwrites the globals. A Fehler from any reader is raised again with
 * its text naming the archive the user chose, and a TabellenFehler keeps its table and key. Once
 * the first check has passed, the remover deletes the nine unpacked members from PfadTempSe on
 * every exit.
 */
#include "coursedata/older_migration.h"

#include "coursedata/exam_planning_file.h"
#include "coursedata/exam_settings_store.h"
#include "coursedata/older_archives.h"
#include "coursedata/older_table_files.h"
#include "foundation/core/error.h"
#include "foundation/data/table_refusal.h"
#include "foundation/data/turbodb_reader.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/paths.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// The members an older archive leaves in the work folder.
const char* const kDateien[] = {"SeFach.dat",     "SeLehrer.dat", "SeKlasse.dat", "SeKurs.dat",   "SeSchueler.dat",
                                "SeBlockung.dat", "configpp.xml", "Jahrgang.ini", "SeAuswahl.ini"};

// Deletes each listed member from PfadTempSe when it goes out of scope, so the work folder is
// emptied both on a normal return and when a reader throws.
struct UnpackedFilesRemover {
    ~UnpackedFilesRemover() {
        for (const char* name : kDateien)
            DateiEntfernen(DateiImOrdner(PfadTempSe, QString::fromLatin1(name)));
    }
};

// Copies records 1..anz one by one; records of nach beyond anz keep what they held.
template <typename Rec, int Cap> void Kopieren(const OneBased<Rec, Cap>& von, int anz, OneBased<Rec, Cap>& nach) {
    for (int i = 1; i <= anz; ++i)
        nach[i] = von[i];
}

// The fresh objects of one migration.
struct Frisch {
    TFaecherDatei faecher;
    TLehrerDatei lehrer;
    TKlassenDatei klassen;
    TKurseDatei kurse;
    TSchuelerDatei schueler;
    TSchienenDatei schienen;
    TPpFpaDatei fpa;
    TPpAufsichtenDatei aufsichten;
    TPruefungenDatei pruefungen;
    tRecPpEinstellungen einstellungen;
};

// False when the archive held no examination planning.
// An older file may hold a key twice: taken as read, mended at opening.
bool Lesen(Frisch& f) {
    xEinlesen(f.faecher);
    // The memory table is rebuilt from the array the reader has just filled and sorted.
    f.faecher.Data.WieGelesen([&] { f.faecher.Data.FromArray(f.faecher.Arr.Faecher, f.faecher.Arr.AnzFaecher); });
    xEinlesen(f.lehrer);
    f.lehrer.Data.WieGelesen([&] { f.lehrer.Data.FromArray(f.lehrer.Arr.Lehrer, f.lehrer.Arr.AnzLehrer); });
    xEinlesen(f.klassen);
    f.klassen.Data.WieGelesen([&] { f.klassen.Data.FromArray(f.klassen.Arr.Klassen, f.klassen.Arr.AnzKlassen); });
    xEinlesen(f.kurse);
    f.kurse.Data.WieGelesen([&] { f.kurse.Data.FromArray(f.kurse.Arr.Kurse, f.kurse.Arr.AnzKurse); });
    // The students' folder is given explicitly, and their reader rebuilds its own memory table
    // under WieGelesen.
    xEinlesen(f.schueler, PfadTempSe);
    // The older students have no Id, and records are found by it: the rebuild gives
    // each row a new, unique one (same order as the reader's).
    f.schueler.TableIntoArray();
    xEinlesen(f.schienen);
    // The rails have no count: FromArray takes the whole fixed-size array here.
    f.schienen.Data.FromArray(f.schienen.Arr.Schienen);

    // Only the existence of the planning file decides the branch, not its content.
    const bool mitPlanung = QFileInfo::exists(PruefungsplanungDatei());
    if (mitPlanung) {
        xEinlesen(f.fpa);
        xEinlesen(f.aufsichten);
        // The settings are read into f.einstellungen ahead of the examinations, with the
        // examinations object passed along.
        xEinstellungenEinlesen(f.pruefungen, f.einstellungen);
        xEinlesen(f.pruefungen);
    } else {
        f.fpa.Arr.Initialisieren();
        f.aufsichten.Arr.Initialisieren();
        PruefungenAnfangen(f.pruefungen);
        f.einstellungen = PpEinstellungenStandard();
    }
    // Both branches end here, so the three planning memory tables are always rebuilt from their
    // arrays, empty ones included.
    f.fpa.Data.FromArray(f.fpa.Arr.PpFpa, f.fpa.Arr.AnzPpFpa);
    f.aufsichten.Data.FromArray(f.aufsichten.Arr.Aufsichten, f.aufsichten.Arr.AnzAufsichten);
    f.pruefungen.Data.FromArray(f.pruefungen.Arr.Pruefungen, f.pruefungen.Arr.AnzPruefungen);
    return mitPlanung;
}

// Runs only after Lesen has returned. Each global takes the fresh memory table and then its array,
// by InClassKopieren or, for the planning tables, by the count plus Kopieren.
void Uebernehmen(Frisch& f, const TJahrgangKontext& aKontext) {
    FaecherDatei->Data.Table = f.faecher.Data.Table;
    f.faecher.InClassKopieren(FaecherDatei->Arr);
    LehrerDatei->Data.Table = f.lehrer.Data.Table;
    f.lehrer.InClassKopieren(LehrerDatei->Arr);
    KlassenDatei->Data.Table = f.klassen.Data.Table;
    f.klassen.InClassKopieren(KlassenDatei->Arr);
    KurseDatei->Data.Table = f.kurse.Data.Table;
    f.kurse.InClassKopieren(KurseDatei->Arr);
    SchuelerDatei->Data.Table = f.schueler.Data.Table;
    f.schueler.InClassKopieren(SchuelerDatei->Arr);
    SchienenDatei->Data.Table = f.schienen.Data.Table;
    f.schienen.InClassKopieren(SchienenDatei->Arr);

    PpFpaDatei->Data.Table = f.fpa.Data.Table;
    PpFpaDatei->Arr.AnzPpFpa = f.fpa.Arr.AnzPpFpa;
    Kopieren(*f.fpa.Arr.PpFpa, f.fpa.Arr.AnzPpFpa, *PpFpaDatei->Arr.PpFpa);
    PpAufsichtenDatei->Data.Table = f.aufsichten.Data.Table;
    PpAufsichtenDatei->Arr.AnzAufsichten = f.aufsichten.Arr.AnzAufsichten;
    Kopieren(*f.aufsichten.Arr.Aufsichten, f.aufsichten.Arr.AnzAufsichten, *PpAufsichtenDatei->Arr.Aufsichten);
    PruefungenDatei->Data.Table = f.pruefungen.Data.Table;
    PruefungenDatei->Arr.AnzPruefungen = f.pruefungen.Arr.AnzPruefungen;
    // All MaxPruefungen records are copied, not only the first AnzPruefungen, so the slots beyond
    // the count are overwritten too.
    Kopieren(*f.pruefungen.Arr.Pruefungen, MaxPruefungen, *PruefungenDatei->Arr.Pruefungen);

    // The settings go into the year group's JahrgangIni, not into a file object.
    PpEinstellungenSchreiben(*aKontext.JahrgangIni, f.einstellungen);
}

} // namespace

const QString kHinweisOhnePruefungsplanung =
    QStringLiteral("Die Sicherungskopie enthält keine Prüfungsplanung (\"configpp.xml\"). Kommissionen, Aufsichten "
                   "und Prüfungen bleiben leer; die Prüfungsplanung wurde mit den Standardeinstellungen übernommen.");

QString AlteDateienEinlesen(const TJahrgangKontext& aKontext) {
    // This throw comes before the remover exists, so the work folder is left as it is when the
    // globals are missing.
    if (!FaecherDatei || !aKontext.JahrgangIni)
        throw Fehler(QStringLiteral("Die Tabellen des Jahrgangs sind nicht angelegt."));
    UnpackedFilesRemover aufraeumen;
    auto frisch = std::make_unique<Frisch>();
    bool mitPlanung = false;
    try {
        mitPlanung = Lesen(*frisch);
    } catch (const Fehler& f) {
        // The user knows the archive, not this run's work copies of its members.
        QStringList mitglieder;
        // The same kDateien the remover deletes, so every unpacked member's name can be rewritten
        // in the message.
        for (const char* name : kDateien)
            mitglieder.append(QString::fromLatin1(name));
        const QString text = SicherungBenennen(f.text(), WiederhergestellteSicherung(), PfadTempSe, mitglieder);
        // A value a table refused keeps naming its record.
        if (const auto* tabelle = dynamic_cast<const TabellenFehler*>(&f))
            throw TabellenFehler(text, tabelle->Tabelle(), tabelle->Schluessel());
        throw Fehler(text);
    }
    Uebernehmen(*frisch, aKontext);
    // An empty result means the planning file was present.
    return mitPlanung ? QString() : kHinweisOhnePruefungsplanung;
}
