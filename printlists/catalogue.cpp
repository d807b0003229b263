/*
 * Keeps the catalogue of print lists: a fixed table of names, categories and descriptions. Each
 * entry is paired with the call inserted for its name, or with a placeholder that reports the list
 * as not yet included. DrucklisteEinsetzen stores calls in a name-keyed map, which
 * DrucklistenRegistrieren reads while refilling the catalogue. Calls inserted later therefore take
 * effect only at the next registration. DrucklisteAusfuehren finds a list by exact name and runs
 * it, while LaufendeDruckliste reports that name.
 */
#include "printlists/catalogue.h"

#include "foundation/core/dialogs.h"
#include "foundation/text/ansi_codec.h"

#include <QHash>

#include <algorithm>

namespace drucklisten {

// Filled from index 1; Anzahl is the number of entries in use.
tRecDrucklistenKatalog DrucklistenKatalog;

namespace {

struct Liste {
    const char* name;
    const char* kategorie;
    const char* beschreibung;
};

// Names, categories and descriptions exactly as the lists have always been called,
// "Kollisionmatrix" included.
constexpr Liste kListen[] = {
    {"Kursliste", "Listen", "Kursliste mit Schülernamen"},
    {"Liste aller Kurse", "Listen", "Liste aller Kurse"},
    {"Fachwahlstatistik", "Formulare", "Schülerzahlen der einzelnen Fächer"},
    {"Schülerliste Kursstundenverteilung", "Listen", "Schülerliste mit Kursstundenverteilung"},
    {"Kollisionsmatrix", "Formulare", "Kollisionmatrix"},
    {"Schülerliste Schienen", "Listen", "Schülerliste Schienenbelegung"},
    {"Schienenbelegung", "Listen", "Schienen Kursbelegung"},
    {"Stundenplan Schüler (Einzelplan)", "Formulare", ""},
    {"Stundenplan Schüler (Gesamtplan)", "Formulare", ""},
    {"Prüfungsplan Gesamtübersicht (mündliche Prüfung)", "Prüfung", "Prüfungsplan Gesamtübersicht"},
    {"Prüfungsplan Variante 1 (mündliche Prüfung)", "Prüfung", "Prüfungsplan"},
    {"Prüfungsplan Variante 2 (mündliche Prüfung)", "Prüfung", "Prüfungsplan"},
    {"Prüfungsplan Schülerliste Variante 1 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Schüler"},
    {"Prüfungsplan Schülerliste Variante 2 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Schüler"},
    {"Prüfungsplan Lehrerliste Variante 1 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Lehrer Variante 1"},
    {"Prüfungsplan Lehrerliste Variante 2 (mündliche Prüfung)", "Prüfung", "Prüfungsplan Lehrer Variante 2"},
    {"Prüfungsplan Aufsichten (mündliche Prüfung)", "Prüfung", "Prüfungsplan Aufsichten"},
    {"Fachprüfungskommissionen (mündliche Prüfung)", "Prüfung", "Fachprüfungskommissionen"},
    {"Prüfungsplan Kollisionsmatrix (nach Fächern)", "Prüfung", "Prüfungsplan Kollisionsmatrix"},
    {"Prüfungsplan Kollisionsmatrix (nach Klassen und Fächern)", "Prüfung", "Prüfungsplan Kollisionsmatrix"},
    {"Prüfungsliste", "Prüfung", "Liste der Prüflinge in einem Fach in P1/P2, P3 und P4"},
};

// A function-local static is constructed on its first use, so callers reach it constructed
// whenever they call.
QHash<QString, TDrucklistenAufruf>& Eingesetzt() {
    static QHash<QString, TDrucklistenAufruf> aufrufe;
    return aufrufe;
}

QString& Laufend() {
    static QString name;
    return name;
}

void NochNichtEnthalten(const QString& aName) {
    MessageDlg(NochNichtEnthaltenText(aName), MessageKind::Information, mbOK);
}

} // namespace

void DrucklistenRegistrieren(tRecDrucklistenKatalog& aKatalog) {
    aKatalog.Anzahl = 0;
    for (const Liste& l : kListen) {
        // Pre-increment puts the first list at index 1, and Anzahl ends at the table's 21 entries.
        tRecDrucklistenEintrag& e = aKatalog.Listen[size_t(++aKatalog.Anzahl)];
        e.Name = QString::fromUtf8(l.name);
        e.Kategorie = QString::fromUtf8(l.kategorie);
        e.Beschreibung = QString::fromUtf8(l.beschreibung);
        e.Prozedur = Eingesetzt().value(e.Name);
        if (!e.Prozedur)
            e.Prozedur = [name = e.Name](const TDruckTexte&) { NochNichtEnthalten(name); };
    }
}

void DrucklistenKatalogHolen(tRecDrucklistenKatalog& aKatalog) {
    DrucklistenRegistrieren(aKatalog);
}

void DrucklisteEinsetzen(const QString& aName, TDrucklistenAufruf aAufruf) {
    // An empty call removes the name, so the next registration gives that list the placeholder
    // again.
    if (aAufruf)
        Eingesetzt().insert(aName, std::move(aAufruf));
    else
        Eingesetzt().remove(aName);
}

QString NochNichtEnthaltenText(const QString& aName) {
    return QStringLiteral("Die Druckliste \"%1\" ist in dieser Version noch nicht enthalten.").arg(aName);
}

QString NichtVorhandenText(const QString& aName) {
    return QStringLiteral("Die Druckliste \"%1\" ist nicht vorhanden.").arg(aName);
}

QString DruckText(const QString& aText) {
    // Cuts to the first 100 bytes of the ANSI encoding, not to 100 characters.
    return Ansi::decode(Ansi::encode(aText).left(100));
}

void DrucklisteAusfuehren(const QString& aName, const TDruckTexte& aTexte) {
    // Never reads beyond MaxListen entries, whatever Anzahl says.
    const int anzahl = std::min(DrucklistenKatalog.Anzahl, tRecDrucklistenKatalog::MaxListen);
    for (int i = 1; i <= anzahl; ++i) {
        const tRecDrucklistenEintrag& e = DrucklistenKatalog.Listen[size_t(i)];
        // A case-sensitive comparison; the first matching entry is run.
        if (e.Name == aName) {
            // A copy: the list may print by name itself, which rebuilds the catalogue.
            const TDrucklistenAufruf aufruf = e.Prozedur;
            // A list may print another by name: the outer name comes back afterwards.
            struct Merken {
                // The destructor restores the earlier name on any way out of this block, including
                // a list that throws.
                QString vorher = Laufend();
                ~Merken() { Laufend() = vorher; }
            } merken;
            Laufend() = aName;
            if (aufruf)
                aufruf(aTexte);
            return;
        }
    }
    // Reached only when no entry has that name.
    MessageDlg(NichtVorhandenText(aName), MessageKind::Error, mbOK);
}

QString LaufendeDruckliste() {
    // Empty outside any run of DrucklisteAusfuehren.
    return Laufend();
}

} // namespace drucklisten
