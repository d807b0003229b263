/*
 * Holds the blocking window's view state and builds the texts, menu entries and layout numbers the
 * window shows from the engine state in Blockung, plus the rail edits made from it. Most readers
 * check that Blockung exists and that an index names a created course or student, and give empty
 * texts otherwise. The assignment menu is a round trip: ZuteilungsMenuEintraege lists texts from
 * ZuteilungsMenuText, and ZuteilungWaehlen reads the chosen text back to a course.
 * ZuteilungWaehlen, KursAblegen and SlotStundenAendern end with BlockungNeuBerechnen after their
 * change.
 */
#include "blocking/blocking_display.h"

#include "blocking/engine_edits.h"
#include "blocking/engine_loading.h"
#include "blocking/engine_lookups.h"

#include <algorithm>

int AktSchiene = 1;
int AktSchueler = 1;
int AktKurs = 0;
int ErsteSichtbareSchiene = 1;
int AnzSichtbareSchienen = 1;
bool SchienenNeuAnordnen = true;

namespace {

// Rails the window works on: BlockungAnzeigeSchienen clamped to 1..MaxBlockSchienen, or all rails
// when there is no Blockung.
int AnzeigeSchienen() {
    return Blockung ? std::clamp(Blockung->BlockungAnzeigeSchienen, 1, MaxBlockSchienen) : MaxBlockSchienen;
}

bool IstAngelegterKurs(int k) {
    return Blockung && k >= 1 && k <= Blockung->AnzBlockKurse;
}

bool IstAngelegterSchueler(int i) {
    return Blockung && i >= 1 && i <= Blockung->AnzBlockSchueler;
}

// The first used rail holding k; 0 when none.
int ErsteGenutzteSchiene(int k) {
    if (k <= 0)
        return 0;
    for (int s = 1; s <= AnzeigeSchienen(); ++s) {
        if (KursInSchiene(k, s))
            return s;
    }
    return 0;
}

// True unless a used rail other than r0 holds c while student i attends a course there.
bool OhneKollisionAusser(int i, int r0, int c) {
    // r0 is the rail of the course being replaced, so the student's seat there does not count; r0
    // = 0 leaves out no rail.
    for (int s = 1; s <= AnzeigeSchienen(); ++s) {
        if (s != r0 && KursInSchiene(c, s) && SchuelerInSchiene(i, s))
            return false;
    }
    return true;
}

bool NichtPlatziert(int c) {
    // True while all of c's hours remain, i.e. no hour lies in a rail yet; such a course is
    // offered in no assignment menu.
    return Blockung->VertKurse[c].vkRestStunden == Blockung->BlockKurse[c].bkStunden;
}

} // namespace

void SchienenbereichSetzen() {
    if (Blockung) {
        Blockung->ErsteSchiene = 1;
        Blockung->LetzteSchiene = Blockung->BlockungAnzeigeSchienen;
    }
    ErsteSichtbareSchiene = 1;
    AktSchiene = 1;
    SchienenNeuAnordnen = true;
}

int SchieneVonKurs(int k) {
    if (k <= 0 || !Blockung)
        return AktSchiene;
    // Searches all MaxBlockSchienen rails, not only the displayed ones; when none holds k, the
    // current rail is returned.
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        if (KursInSchiene(k, s))
            return s;
    }
    return AktSchiene;
}

bool KursFuerWahlWaehlbar(int i, int j, int c) {
    if (!IstAngelegterSchueler(i) || j < 1 || j > MaxFachwahlen || !IstAngelegterKurs(c) || NichtPlatziert(c))
        return false;
    if (Blockung->BlockSchueler[i].bsFach[j] != Blockung->BlockKurse[c].bkFach)
        return false;
    // r0 is the first displayed rail of the course now in slot j, or 0 for an empty slot, in which
    // case every rail the student sits in blocks c.
    const int r0 = ErsteGenutzteSchiene(Blockung->VertSchueler[i].vwKurs[j]);
    return OhneKollisionAusser(i, r0, c);
}

bool KursFuerKursWaehlbar(int i, int a, int c) {
    if (!IstAngelegterSchueler(i) || !IstAngelegterKurs(a) || !IstAngelegterKurs(c))
        return false;
    if (Blockung->BlockKurse[a].bkFach != Blockung->BlockKurse[c].bkFach || NichtPlatziert(c))
        return false;
    // Replacing course a: a's first rail is left out of the collision test, since the student
    // leaves it.
    return OhneKollisionAusser(i, ErsteGenutzteSchiene(a), c);
}

// ---- texts ------------------------------------------------------------------------------------

QStringList KursZeilenTitel() {
    return {QStringLiteral("Kurs"),   QStringLiteral("Fach"),   QStringLiteral("Std."),
            QStringLiteral("Stärke"), QStringLiteral("Leiter"), QStringLiteral("Klasse"),
            QStringLiteral("M1"),     QStringLiteral("M2"),     QStringLiteral("M3")};
}

QStringList KursSpaltenTexte(int k) {
    if (!IstAngelegterKurs(k))
        return QStringList(9, QString());
    const tRecBlockKurs& kurs = Blockung->BlockKurse[k];
    const tVertKurs& vert = Blockung->VertKurse[k];
    QStringList t;
    // Five course texts and four features make the nine columns of KursZeilenTitel; Std. reads
    // remaining/total hours, e.g. 1/3 when two of three hours lie in rails.
    t << KursKurzform(k) << FachKurzform(kurs.bkFach)
      << QString::number(vert.vkRestStunden) + QLatin1Char('/') + QString::number(kurs.bkStunden)
      << QString::number(vert.vkSchueler) << kurs.bkKursleiter.toString();
    for (int m = 1; m <= 4; ++m)
        t << kurs.bkMerkmal[m].toString();
    return t;
}

bool KursVerplant(int k) {
    return IstAngelegterKurs(k) && Blockung->VertKurse[k].vkRestStunden <= 0;
}

QString SchienenKopfText(int s) {
    QString t = QString::number(s);
    // Rail 3 with 27 students reads "3-27"; with none, only "3".
    if (Blockung && s >= 1 && s <= MaxBlockSchienen && Blockung->VertSchienen[s].vsSchueler > 0)
        t += QLatin1Char('-') + QString::number(Blockung->VertSchienen[s].vsSchueler);
    return t;
}

QStringList SchuelerKopfTexte(int i) {
    if (!IstAngelegterSchueler(i))
        return QStringList(5, QString());
    const tRecBlockSchueler& s = Blockung->BlockSchueler[i];
    QString merkmale;
    // Features 1..3 joined by commas, empty ones skipped: A, empty and C give "A,C".
    for (int m = 1; m <= 3; ++m) {
        const QString text = s.bsMerkmal[m].toString();
        if (text.isEmpty())
            continue;
        if (!merkmale.isEmpty())
            merkmale += QLatin1Char(',');
        merkmale += text;
    }
    return {QString::number(i), s.bsName, QLatin1Char('(') + QString::number(SchuelerStundenzahl(i)) + QLatin1Char(')'),
            s.bsKlasse.toString(), merkmale};
}

QString SchuelerSchieneKurs(int i, int s) {
    if (!IstAngelegterSchueler(i) || s < 1 || s > AnzeigeSchienen())
        return {};
    QString t;
    // If several of the student's courses lie in rail s, the last slot's short form wins.
    for (int j = 1; j <= MaxFachwahlen; ++j) {
        const int k = Blockung->VertSchueler[i].vwKurs[j];
        if (k > 0 && KursInSchiene(k, s))
            t = KursKurzform(k);
    }
    return t;
}

// ---- assignment menu -------------------------------------------------------------------------

QString ZuteilungsMenuText(int c) {
    if (!IstAngelegterKurs(c))
        return {};
    // The short form comes first and ends at the first space, which is what ZuteilungWaehlen cuts
    // back out; after it follow the student count and each rail, e.g. " (12) S.2 S.5".
    QString t =
        KursKurzform(c) + QStringLiteral(" (") + QString::number(Blockung->VertKurse[c].vkSchueler) + QLatin1Char(')');
    for (int s = 1; s <= MaxBlockSchienen; ++s) {
        if (KursInSchiene(c, s))
            t += QStringLiteral(" S.") + QString::number(s);
    }
    return t;
}

QStringList ZuteilungsMenuEintraege(int seite, int i, int spalte, int a) {
    QStringList eintraege;
    // Columns 1 and 2 have no menu; side 0 needs a course a to replace.
    if (!Blockung || spalte <= 2)
        return eintraege;
    if (seite == 0 && a == 0)
        return eintraege;
    for (int c = 1; c <= Blockung->AnzBlockKurse; ++c) {
        // On side 1 the column gives the choice slot, column 5 being slot 1, so columns 3 and 4
        // offer no course; any other side replaces course a.
        const bool waehlbar = seite == 1 ? KursFuerWahlWaehlbar(i, spalte - 4, c) : KursFuerKursWaehlbar(i, a, c);
        if (waehlbar)
            eintraege << ZuteilungsMenuText(c);
    }
    // The empty entry closes every list that gets this far.
    eintraege << QString();
    return eintraege;
}

int ZuteilungWaehlen(int i, const QString& text, int aktKurs) {
    // Only the text before the first space is looked up, dropping the count and rail list.
    const int leer = text.indexOf(QLatin1Char(' '));
    const int k = KursIndex(leer < 0 ? text : text.left(leer));
    // A positive index assigns that course; anything else removes aktKurs from the student.
    if (k > 0)
        SchuelerKursZuteilen(i, k);
    else
        SchuelerKursEntfernen(i, aktKurs);
    BlockungNeuBerechnen();
    return k;
}

// ---- rail edits -------------------------------------------------------------------------------

QStringList DirektAuswahlListe(int s) {
    QStringList liste;
    if (!Blockung)
        return liste;
    for (int k = 1; k <= Blockung->AnzBlockKurse; ++k) {
        int kollision = 0;
        // Only courses with hours left that KursKollisionSuchen admits to rail s are listed; the
        // collision it reports is dropped.
        if (Blockung->VertKurse[k].vkRestStunden > 0 && KursKollisionSuchen(k, s, kollision))
            liste << KursKurzform(k);
    }
    return liste;
}

bool KursAnSchieneAnhaengen(int k, int s, int h) {
    if (!Blockung || s < 1 || s > MaxBlockSchienen)
        return false;
    tVertSchiene& schiene = Blockung->VertSchienen[s];
    // Slots are 1-based and filled up to vsKursanzahl; a full rail refuses the course.
    if (schiene.vsKursanzahl >= MaxKurseProSchiene)
        return false;
    ++schiene.vsKursanzahl;
    schiene.vsKurs[schiene.vsKursanzahl] = std::int16_t(k);
    schiene.vsStunden[schiene.vsKursanzahl] = h;
    return true;
}

tAblage KursAblegen(int a, int z, int b, int f, int& kollision) {
    if (!IstAngelegterKurs(a) || z < 1 || z > MaxBlockSchienen)
        return tAblage::KeinKurs;
    // The collision test comes first and fills kollision for the caller; the capacity test after
    // it keeps the appends below from failing on size.
    if (!KursKollisionSuchen(a, z, kollision))
        return tAblage::Kollision;
    if (Blockung->VertSchienen[z].vsKursanzahl >= MaxKurseProSchiene)
        return tAblage::SchieneVoll;
    // b == 0 takes the course from the list with all remaining hours; otherwise slot f of rail b
    // moves with its hours and is emptied after the append.
    if (b == 0) {
        KursAnSchieneAnhaengen(a, z, Blockung->VertKurse[a].vkRestStunden);
    } else {
        KursAnSchieneAnhaengen(a, z, Blockung->VertSchienen[b].vsStunden[f]);
        SchienenplatzLeeren(f, b);
    }
    SchieneKomprimieren(z);
    BlockungNeuBerechnen();
    return tAblage::Abgelegt;
}

QString KollisionsMeldung(int a, int z, int i) {
    const QString umbruch = QStringLiteral("\n\r");
    const QString name = IstAngelegterSchueler(i) ? Blockung->BlockSchueler[i].bsName : QString();
    return QStringLiteral("Kurs \"") + KursKurzform(a) + QStringLiteral("\" nicht in Schiene ") + QString::number(z) +
           QStringLiteral(" einplanbar!") + umbruch + umbruch + QStringLiteral("Fehler bei: \"") + name +
           QLatin1Char('"');
}

bool SlotStundenAendern(int s, int j, int v) {
    if (!Blockung || s < 1 || s > MaxBlockSchienen || j < 1 || j > MaxKurseProSchiene)
        return false;
    tVertSchiene& schiene = Blockung->VertSchienen[s];
    const int k = schiene.vsKurs[j];
    if (!IstAngelegterKurs(k))
        return false;
    const int h = schiene.vsStunden[j];
    // v may grow by at most the remaining hours: a 2-hour slot with 1 hour left accepts 1..3.
    if (v <= 0 || v > h + Blockung->VertKurse[k].vkRestStunden)
        return false;
    schiene.vsStunden[j] = v;
    BlockungNeuBerechnen();
    return true;
}

// ---- layout ------------------------------------------------------------------------------------

int SichtbareSchienenBerechnen(int platz, int breite, int abstand, int anzeigeSchienen, int& erste) {
    // Rails that fit the space: space 500, width 90 and gap 10 give 5; a step of 0 or less gives
    // 1.
    int b = breite + abstand > 0 ? platz / (breite + abstand) : 1;
    const int c = anzeigeSchienen >= 1 && anzeigeSchienen <= MaxBlockSchienen ? anzeigeSchienen : MaxBlockSchienen;
    b = std::max(1, std::min(b, c));
    // The window is pulled back so it ends at the last rail: 12 rails, 5 visible and erste 10 make
    // erste 8.
    if (erste + b - 1 > c)
        erste = c - b + 1;
    erste = std::max(1, erste);
    return b;
}

void AktSchieneSichtbarMachen(int akt, int anz, int& erste) {
    // Scrolls as little as needed: erste 1, anz 5 and akt 7 make erste 3; a visible rail leaves
    // erste as it is.
    if (akt < erste)
        erste = akt;
    else if (akt > erste + anz - 1)
        erste = akt - anz + 1;
    erste = std::max(1, erste);
}

int KurseLinkeSpalte(int k, int links, int sichtbar) {
    if (!IstAngelegterKurs(k))
        return links;
    const int fach = Blockung->BlockKurse[k].bkFach;
    // Finds the run of adjacent course numbers sharing k's subject; courses of that subject beyond
    // a gap are not part of it.
    int erste = k;
    while (erste > 1 && Blockung->BlockKurse[erste - 1].bkFach == fach)
        --erste;
    int letzte = k;
    while (letzte < Blockung->AnzBlockKurse && Blockung->BlockKurse[letzte + 1].bkFach == fach)
        ++letzte;
    sichtbar = std::max(1, sichtbar);
    int l = links;
    // The run's last course is brought into view first, then its first one, which wins when the
    // run is longer than the window: run 3..12 with 5 visible gives 3, run 8..12 from column 1
    // gives 8.
    if (letzte > l + sichtbar - 1)
        l = letzte - sichtbar + 1;
    if (erste < l)
        l = erste;
    return std::max(1, l);
}
