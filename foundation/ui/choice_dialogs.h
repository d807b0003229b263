#pragma once

#include "foundation/text/string_list.h"
#include "foundation/text/typed_date.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

// The shared choice dialogs. Each procedure creates its dialog, fills it, runs it
// through FensterAusfuehren, copies the result back when the user confirmed and
// frees it; the result is true only for a confirmation. Entries keep the objects
// attached to them.

// Two-list choice "Auswählen...": the left list starts with nichtGewaehlt, the
// right with gewaehlt; a sorted list stays sorted in the dialog and entries move in
// their list order. On OK both lists hold the dialog's lists. A non-empty titel
// replaces the caption.
bool AuswahlSortZeigen(TStringList& nichtGewaehlt, TStringList& gewaehlt, const QString& titel);
// The same with unsorted lists; entries moved together arrive in reverse order.
bool AuswahlDlgZeigen(TStringList& quelle, TStringList& ziel, const QString& titel);
// The picker "Auswahlbox" of short and long forms (caption always titel). An empty
// auswahl preselects the short form chosen in the previous call. True when an entry
// was chosen; auswahl then holds its short form, otherwise the preselected one.
bool BoxAuswahlZeigen(QString& auswahl, const QString& titel, const TStringList& kurz, const TStringList& lang);
// "Element auswählen": spalten columns of entries; a press on an entry chooses it.
// False at once for an empty list; element changes only when one was chosen.
bool ListenElementAuswaehlen(const QString& titel, int spalten, const TStringList& liste, QString& element);
// "Datum auswählen": true on "&Ok", datum then holds the chosen day; a typed two-digit
// year goes the way zweck says.
bool DatumAuswaehlen(QDate& datum, const TDatumsZweck& zweck = PlanungstagZweck());
// "Zeit auswählen": true on "&Ok", zeit then holds the time entered (hours and
// minutes).
bool UhrzeitAuswaehlen(QTime& zeit);
// "Liste sortieren": the user moves entries up and down; true on "&OK", liste then
// holds the new order. False at once for an empty list.
bool ListeSortieren(TStringList& liste, const QString& titel);
// A list the user reads before a command goes on: the list of "Liste sortieren"
// without its arrows, text above it, caption titel; true on "&OK", false on
// "&Abbrechen" or when closed.
bool ListeBestaetigen(const QString& titel, const QString& text, const QStringList& liste);

// Stand-ins for the dialogs, for tests of the windows that open them: a procedure
// whose stand-in is set calls it with its own arguments instead of showing its
// dialog, and returns its result. Empty by default.
struct TAuswahlDialogErsatz {
    std::function<bool(TStringList& links, TStringList& rechts, const QString& titel)> AuswahlSort;
    std::function<bool(TStringList& links, TStringList& rechts, const QString& titel)> AuswahlDlg;
    std::function<bool(QString& auswahl, const QString& titel, const TStringList& kurz, const TStringList& lang)>
        BoxAuswahl;
    std::function<bool(const QString& titel, int spalten, const TStringList& liste, QString& element)> ListenElement;
    std::function<bool(QDate& datum)> Datum;
    std::function<bool(QTime& zeit)> Uhrzeit;
    std::function<bool(TStringList& liste, const QString& titel)> Sortieren;
};
TAuswahlDialogErsatz& AuswahlDialogErsatz();
