/*
 * Holds the open year group's module settings in JahrgangEinstellungen and moves them between that
 * struct, the defaults and section "Einstellungen" of an INI file. Reading always starts from all
 * defaults and then overlays each key with the current member as its fallback, so a missing key
 * keeps its default. Writing erases the section and rewrites it, leaving AktSicher to
 * AktSicherSchreiben. Page defaults come from a freshly constructed struct, except the subject
 * list, which comes from the federal state's preset. EinstellungenPruefen judges edited values
 * against the stored ones, and JahrgangFarbeSpeichern copies the year group's colour into the
 * global memory file.
 */
#include "courseapp/core/module_settings.h"

#include "courseapp/core/year_group_globals.h"
#include "coursedata/master_data_field_limits.h"
#include "coursedata/year_group_change.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "foundation/text/field_limits.h"

#include <QFileInfo>

// Starts with the struct's initial values until EinstellungenLesen or a registered restore
// replaces them.
TJahrgangEinstellungen JahrgangEinstellungen;

namespace {

// The settings as read from the year group go back with it.
const bool kEinstellungenTeilAngemeldet = JahrgangTeilAnmelden(
    [] { return [einstellungen = JahrgangEinstellungen] { JahrgangEinstellungen = einstellungen; }; });

} // namespace

namespace {

const QString Abschnitt = QStringLiteral("Einstellungen");

// Keys FachVor1, FachVor2 and so on, one per slot of FachVor.
QString FachVorSchluessel(int i) {
    return QStringLiteral("FachVor") + QString::number(i);
}

// Cuts a text to EinstellungTextLaenge (5) characters; for example "ABCDEFG" gives "ABCDE", and
// shorter texts pass unchanged.
QString Kurz(const QString& text) {
    return text.left(EinstellungTextLaenge);
}

} // namespace

// A state number without a case gives an empty list, which leaves every subject slot empty.
QStringList FachVorgaben(int aBundesland) {
    switch (aBundesland) {
    case 8:
        return {"AWT", "Bio", "Ch", "D",   "En",  "Frz", "Ge", "Geo", "If",
                "Ku",  "Ma",  "Mu", "Phi", "Phy", "Rel", "Sk", "Sp"};
    case 9:
        return {"BI", "CH", "DE", "EK", "EN", "FR", "IF", "KU", "MA", "MU", "PH", "PO", "RE", "RK", "SP", "WI", "WN"};
    case 13:
        return {"BIO", "CH", "DE", "EN", "ETH", "FR",  "GE",  "GEO", "GK",
                "INF", "KU", "MA", "MU", "PH",  "REe", "REk", "SPO"};
    case 14:
        return {"Ast", "Bio", "Che", "Deu", "Eng", "Eth", "EvR", "Frz", "Geo", "Ges",
                "HWi", "Inf", "KaR", "Kun", "Mat", "Mus", "Phy", "Soz", "Spo", "WTe"};
    case 16:
        return {"As", "Bi",  "Ch", "De", "En", "ER", "Et", "Fr", "Ge", "Gg",
                "If", "Inf", "KR", "Ku", "Ma", "Mu", "Ph", "Ru", "Sk", "Sp"};
    default:
        return {};
    }
}

void EinstellungenVorgaben(TJahrgangEinstellungen& aWerte, int aSeite, int aBundesland) {
    // A default-constructed struct supplies each page's values, so changing an initializer in the
    // header changes the defaults here too.
    const TJahrgangEinstellungen vorgabe;
    // SeitenAlle runs every block below; a page number that matches no block leaves aWerte
    // unchanged.
    const bool alle = aSeite == SeitenAlle;
    if (alle || aSeite == SeiteJahrgang) {
        aWerte.Jahrgang = vorgabe.Jahrgang;
        aWerte.Kursbildung = vorgabe.Kursbildung;
        aWerte.KursSuffix = vorgabe.KursSuffix;
        aWerte.SortSchueler = vorgabe.SortSchueler;
    }
    if (alle || aSeite == SeiteKursblockung) {
        aWerte.KursSchuelerTeil = vorgabe.KursSchuelerTeil;
        aWerte.KursSchuelerMin = vorgabe.KursSchuelerMin;
        aWerte.KursSchuelerMax = vorgabe.KursSchuelerMax;
        aWerte.BlockungAnzeigeSchienen = vorgabe.BlockungAnzeigeSchienen;
        aWerte.BlockungAnzeigeKurseProSchiene = vorgabe.BlockungAnzeigeKurseProSchiene;
        aWerte.BlockungPruefenAufteilung = vorgabe.BlockungPruefenAufteilung;
    }
    if (alle || aSeite == SeitePruefungsplanung) {
        const QStringList faecher = FachVorgaben(aBundesland);
        // Every slot is set: preset entries fill slots from 1 and the rest are cleared, so a
        // 17-entry preset leaves slots 18 to 20 empty. A longer preset stops at high().
        for (int i = 1; i <= aWerte.FachVor.high(); ++i)
            aWerte.FachVor[i] = i <= faecher.size() ? faecher.at(i - 1) : QString();
    }
    if (alle || aSeite == SeiteFarben) {
        aWerte.FarbeKern = vorgabe.FarbeKern;
        aWerte.FarbeProfil = vorgabe.FarbeProfil;
        aWerte.FarbeWahl = vorgabe.FarbeWahl;
        aWerte.FarbeJahrgang = vorgabe.FarbeJahrgang;
    }
    if (alle || aSeite == SeiteSicherung) {
        aWerte.AutoSicher = vorgabe.AutoSicher;
        aWerte.AutoSicherMinuten = vorgabe.AutoSicherMinuten;
        aWerte.ZahlSicher = vorgabe.ZahlSicher;
        aWerte.AktSicher = vorgabe.AktSicher;
    }
}

void EinstellungenVorgaben(int aSeite) {
    EinstellungenVorgaben(JahrgangEinstellungen, aSeite, Grunddaten.Bundesland);
}

void EinstellungenLesen(TJahrgangEinstellungen& aWerte, const TMemIniFile& aIni, int aBundesland) {
    // All defaults first, because each read below uses the member's current value as its fallback.
    EinstellungenVorgaben(aWerte, SeitenAlle, aBundesland);
    TJahrgangEinstellungen& w = aWerte;
    auto zahl = [&](const char* key, int& wert) { wert = aIni.ReadInteger(Abschnitt, QString::fromLatin1(key), wert); };
    zahl("Jahrgang", w.Jahrgang);
    zahl("Kursbildung", w.Kursbildung);
    // The suffix and the subjects are cut to five characters as they are read, so an overlong
    // stored text never reaches the dialog.
    w.KursSuffix = Kurz(aIni.ReadString(Abschnitt, QStringLiteral("KursSuffix"), w.KursSuffix));
    zahl("SortSchueler", w.SortSchueler);
    zahl("KursSchuelerTeil", w.KursSchuelerTeil);
    zahl("KursSchuelerMin", w.KursSchuelerMin);
    zahl("KursSchuelerMax", w.KursSchuelerMax);
    zahl("BlockungAnzeigeSchienen", w.BlockungAnzeigeSchienen);
    zahl("BlockungAnzeigeKurseProSchiene", w.BlockungAnzeigeKurseProSchiene);
    zahl("BlockungPruefenAufteilung", w.BlockungPruefenAufteilung);
    for (int i = 1; i <= w.FachVor.high(); ++i)
        w.FachVor[i] = Kurz(aIni.ReadString(Abschnitt, FachVorSchluessel(i), w.FachVor[i]));
    zahl("FarbeKern", w.FarbeKern);
    zahl("FarbeProfil", w.FarbeProfil);
    zahl("FarbeWahl", w.FarbeWahl);
    zahl("FarbeJahrgang", w.FarbeJahrgang);
    w.AutoSicher = aIni.ReadBool(Abschnitt, QStringLiteral("AutoSicher"), w.AutoSicher);
    zahl("AutoSicherMinuten", w.AutoSicherMinuten);
    zahl("ZahlSicher", w.ZahlSicher);
    // AktSicher is read here, although EinstellungenSchreiben does not write it.
    zahl("AktSicher", w.AktSicher);
}

void EinstellungenLesen() {
    JahrgangEinstellungen = EinstellungenGespeichert();
}

TJahrgangEinstellungen EinstellungenGespeichert() {
    TJahrgangEinstellungen w;
    // Without JahrgangIni the result is only the defaults, with the installation's federal state
    // choosing the subject preset.
    if (JahrgangIni)
        EinstellungenLesen(w, *JahrgangIni, Grunddaten.Bundesland);
    else
        EinstellungenVorgaben(w, SeitenAlle, Grunddaten.Bundesland);
    return w;
}

void EinstellungenSchreiben(TMemIniFile& aIni, const TJahrgangEinstellungen& aWerte) {
    const TJahrgangEinstellungen& w = aWerte;
    auto zahl = [&](const char* key, int wert) { aIni.WriteInteger(Abschnitt, QString::fromLatin1(key), wert); };
    // Erasing first removes every key of the section, AktSicher included; that key stays absent
    // until AktSicherSchreiben writes it.
    aIni.EraseSection(Abschnitt);
    zahl("Jahrgang", w.Jahrgang);
    // Outside 1 to 3 the key is left out, so the next read falls back to the default 1.
    if (w.Kursbildung >= 1 && w.Kursbildung <= 3)
        zahl("Kursbildung", w.Kursbildung);
    aIni.WriteString(Abschnitt, QStringLiteral("KursSuffix"), w.KursSuffix);
    // Likewise, outside 0 to 2 the key is left out and the next read gives the default 2.
    if (w.SortSchueler >= 0 && w.SortSchueler <= 2)
        zahl("SortSchueler", w.SortSchueler);
    zahl("KursSchuelerTeil", w.KursSchuelerTeil);
    zahl("KursSchuelerMin", w.KursSchuelerMin);
    zahl("KursSchuelerMax", w.KursSchuelerMax);
    zahl("BlockungAnzeigeSchienen", w.BlockungAnzeigeSchienen);
    zahl("BlockungAnzeigeKurseProSchiene", w.BlockungAnzeigeKurseProSchiene);
    aIni.WriteBool(Abschnitt, QStringLiteral("BlockungPruefenAufteilung"), w.BlockungPruefenAufteilung != 0);
    for (int i = 1; i <= w.FachVor.high(); ++i)
        aIni.WriteString(Abschnitt, FachVorSchluessel(i), w.FachVor[i]);
    zahl("FarbeKern", w.FarbeKern);
    zahl("FarbeProfil", w.FarbeProfil);
    zahl("FarbeWahl", w.FarbeWahl);
    zahl("FarbeJahrgang", w.FarbeJahrgang);
    aIni.WriteBool(Abschnitt, QStringLiteral("AutoSicher"), w.AutoSicher);
    zahl("AutoSicherMinuten", w.AutoSicherMinuten);
    zahl("ZahlSicher", w.ZahlSicher);
}

void AktSicherSchreiben() {
    if (JahrgangIni)
        JahrgangIni->WriteInteger(Abschnitt, QStringLiteral("AktSicher"), JahrgangEinstellungen.AktSicher);
}

void JahrgangFarbeSpeichern() {
    // Without an open year-group file there is no name to key the colour by, so nothing is
    // written.
    if (AktJahrgangDatei.isEmpty())
        return;
    // The key is the file name without its folder, so two year groups with the same file name in
    // different folders share one colour entry.
    IniZahlSchreiben(DateiMerkenGlobal, QStringLiteral("JahrgangFarben"), QFileInfo(AktJahrgangDatei).fileName(),
                     JahrgangEinstellungen.FarbeJahrgang);
}

TEinstellungenPruefung EinstellungenPruefen(const TJahrgangEinstellungen& aWerte,
                                            const TJahrgangEinstellungen& aGespeichert) {
    // The subjects window appends the suffix to every course name it proposes.
    if (!WertUebernommen(aWerte.KursSuffix, aGespeichert.KursSuffix))
        if (const QString fremd = ErstesFremdesZeichen(aWerte.KursSuffix, Feldgrenzen::FachKurs().Zeichen);
            !fremd.isEmpty())
            return {QStringLiteral("Das Zeichen \"%1\" kann im Feld \"Suffix\" nicht gespeichert werden, da kein "
                                   "Kursname es aufnehmen kann.")
                        .arg(fremd),
                    TEinstellungFeld::KursSuffix};
    // A table of the three counts, so one loop applies the same rule and message to each, in the
    // dialog's field order.
    const struct {
        int wert;
        int gespeichert;
        const char* name;
        TEinstellungFeld feld;
    } zahlen[] = {
        {aWerte.KursSchuelerTeil, aGespeichert.KursSchuelerTeil, "Kursteilung ab Schülerzahl",
         TEinstellungFeld::KursSchuelerTeil},
        {aWerte.KursSchuelerMin, aGespeichert.KursSchuelerMin, "Schülerzahl pro Kurs min.",
         TEinstellungFeld::KursSchuelerMin},
        {aWerte.KursSchuelerMax, aGespeichert.KursSchuelerMax, "Schülerzahl pro Kurs max.",
         TEinstellungFeld::KursSchuelerMax},
    };
    for (const auto& z : zahlen) {
        // A negative value fails only when it was changed: a stored -1 left as -1 passes, while 25
        // changed to -1 fails.
        if (z.wert < 0 && z.wert != z.gespeichert)
            return {QStringLiteral("Im Feld \"%1\" sind nur Zahlen ab 0 möglich.").arg(QString::fromUtf8(z.name)),
                    z.feld};
    }
    const bool minGeaendert = aWerte.KursSchuelerMin != aGespeichert.KursSchuelerMin;
    const bool maxGeaendert = aWerte.KursSchuelerMax != aGespeichert.KursSchuelerMax;
    // Example: stored min 10 and max 28, and the user sets only max to 8. Min is now above max and
    // max changed but min did not, so the max field is named with the minimum 10.
    if (aWerte.KursSchuelerMin > aWerte.KursSchuelerMax && (minGeaendert || maxGeaendert)) {
        // The field the user changed is the one named and shown.
        if (!minGeaendert)
            return {QStringLiteral("Im Feld \"Schülerzahl pro Kurs max.\" ist mindestens die Zahl aus \"Schülerzahl "
                                   "pro Kurs min.\" (%1) möglich.")
                        .arg(aWerte.KursSchuelerMin),
                    TEinstellungFeld::KursSchuelerMax};
        // When the minimum changed, alone or together with the maximum, the minimum field is named
        // with the current maximum.
        return {QStringLiteral("Im Feld \"Schülerzahl pro Kurs min.\" ist höchstens die Zahl aus \"Schülerzahl pro "
                               "Kurs max.\" (%1) möglich.")
                    .arg(aWerte.KursSchuelerMax),
                TEinstellungFeld::KursSchuelerMin};
    }
    // No rule broken: an empty text and TEinstellungFeld::Keins.
    return {};
}
