#pragma once

#include "coursedata/one_based_array.h"
#include "foundation/core/tcolor.h"

#include <QString>
#include <QStringList>

class TMemIniFile;

// The year group's general settings, held at run time and stored in section
// "Einstellungen" of JahrgangIni under keys named like the members. The defaults
// are the members' initial values, but for FachVor, which follows the federal state.
struct TJahrgangEinstellungen {
    // Page "Jahrgang".
    int Jahrgang = 10;
    int Kursbildung = 1; // 1 upper case, 2 lower case, 3 first letter upper case
    QString KursSuffix = QStringLiteral("10");
    int SortSchueler = 2; // 0 name, 1 class and name, 2 class, sex and name
    // Page "Kursblockung".
    int KursSchuelerTeil = 25;
    int KursSchuelerMin = 10;
    int KursSchuelerMax = 28;
    int BlockungAnzeigeSchienen = 15;
    int BlockungAnzeigeKurseProSchiene = 5;
    int BlockungPruefenAufteilung = 0;
    // Page "Prüfungsplanung": the subjects new classes receive.
    OneBased<QString, 20> FachVor;
    // Page "Farben".
    TColor FarbeKern = 0xF7C293;
    TColor FarbeProfil = 0xF9D2B0;
    TColor FarbeWahl = 0xFBE0C8;
    TColor FarbeJahrgang = 0xFFBF00;
    // Page "Sicherung".
    bool AutoSicher = true;
    int AutoSicherMinuten = 15;
    int ZahlSicher = 5;
    int AktSicher = 0; // close counter of the backup reminder
};

// The module settings of the open year group.
extern TJahrgangEinstellungen JahrgangEinstellungen;

// The settings pages; EinstellungenVorgaben and the dialog take 100 for all.
enum EinstellungenSeite : int {
    SeiteJahrgang = 0,
    SeiteKursblockung = 1,
    SeitePruefungsplanung = 2,
    SeiteFarben = 3,
    SeiteSicherung = 4,
    SeitenAnzahl = 5,
    SeitenAlle = 100,
};

// Text values are kept to this many characters.
constexpr int EinstellungTextLaenge = 5;

// The subjects a federal state gives new classes, in order (empty for states
// without a preset).
QStringList FachVorgaben(int aBundesland);

// The defaults of one page (0 to 4) or of all (100); the subject page empties all
// 20 subjects and fills the preset of aBundesland, the backup page also resets
// AktSicher. Other page numbers change nothing.
void EinstellungenVorgaben(TJahrgangEinstellungen& aWerte, int aSeite, int aBundesland);
// The same on JahrgangEinstellungen with the installation's federal state.
void EinstellungenVorgaben(int aSeite);

// All defaults, then every value from [Einstellungen] of aIni with the default
// where a key is missing or holds no value of its kind; texts cut to 5 characters.
void EinstellungenLesen(TJahrgangEinstellungen& aWerte, const TMemIniFile& aIni, int aBundesland);
// The same into JahrgangEinstellungen from JahrgangIni (only the defaults while no
// year group is set up).
void EinstellungenLesen();

// Replaces section [Einstellungen] of aIni by the values: the section is erased
// (AktSicher with it) and every key written. A Kursbildung outside 1 to 3 or a
// SortSchueler outside 0 to 2 stands for "no button selected" and is not written.
void EinstellungenSchreiben(TMemIniFile& aIni, const TJahrgangEinstellungen& aWerte);

// The dialog's fields a settings rule names.
enum class TEinstellungFeld { Keins, KursSuffix, KursSchuelerTeil, KursSchuelerMin, KursSchuelerMax };
struct TEinstellungenPruefung {
    QString Fehler;
    TEinstellungFeld Feld = TEinstellungFeld::Keins;
};
// The first value no rule can hold, in the order of the pages: a suffix with a letter
// that no course short form made with it can keep, a negative student count, a
// minimum above the maximum. Values a stored file may hold and that still compute
// (a divisor of 0 or 1, a maximum of 0) are kept. Only what differs from aGespeichert
// (what the year group holds) is judged, and the rule between minimum and maximum
// once either of them changed: a file of an earlier version keeps its odd values.
TEinstellungenPruefung EinstellungenPruefen(const TJahrgangEinstellungen& aWerte,
                                            const TJahrgangEinstellungen& aGespeichert);
// The settings the open year group holds (JahrgangIni; the defaults without one).
TJahrgangEinstellungen EinstellungenGespeichert();

// Writes AktSicher of JahrgangEinstellungen to JahrgangIni [Einstellungen].
void AktSicherSchreiben();
// While a year-group file is open: its FarbeJahrgang under the file's name in
// section "JahrgangFarben" of "MerkenGlobal.ini", for the launcher's tiles. Raises
// Fehler when the file cannot be written.
void JahrgangFarbeSpeichern();
