/*
 * Entry points for the suite's choice dialogs. Each function but ListeBestaetigen first looks at
 * its slot in the table from AuswahlDialogErsatz; when the slot is set, its result is returned and
 * no window is shown. Otherwise the function builds its dialog, runs it modally and writes the
 * results into the caller's arguments, most of them only on acceptance. The box picker also
 * remembers its last result for the run, to preset later calls that pass an empty choice.
 */
#include "foundation/ui/choice_dialogs.h"

#include "foundation/ui/box_choice_dialog.h"
#include "foundation/ui/date_time_dialogs.h"
#include "foundation/ui/list_element_dialog.h"
#include "foundation/ui/list_order_dialog.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/two_list_choice_dialog.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace {

// The short form chosen in the picker's previous call, kept for the whole run.
QString& LetzteBoxAuswahl() {
    // A function-local static, created on its first use and kept until the program ends.
    static QString auswahl;
    return auswahl;
}

bool ZweiListenZeigen(TZweiListenAuswahl& dialog, TStringList& links, TStringList& rechts, const QString& titel) {
    // An empty title keeps the dialog's own title.
    if (!titel.isEmpty())
        dialog.setWindowTitle(titel);
    dialog.ListenSetzen(links, rechts);
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    // The caller's lists receive the dialog's contents only after acceptance.
    dialog.ListenHolen(links, rechts);
    return true;
}

} // namespace

TAuswahlDialogErsatz& AuswahlDialogErsatz() {
    // One table for the whole run; a slot left empty means the real dialog is shown.
    static TAuswahlDialogErsatz ersatz;
    return ersatz;
}

bool AuswahlSortZeigen(TStringList& nichtGewaehlt, TStringList& gewaehlt, const QString& titel) {
    if (const auto& ersatz = AuswahlDialogErsatz().AuswahlSort)
        return ersatz(nichtGewaehlt, gewaehlt, titel);
    TFormAuswahlSort dialog;
    return ZweiListenZeigen(dialog, nichtGewaehlt, gewaehlt, titel);
}

bool AuswahlDlgZeigen(TStringList& quelle, TStringList& ziel, const QString& titel) {
    if (const auto& ersatz = AuswahlDialogErsatz().AuswahlDlg)
        return ersatz(quelle, ziel, titel);
    TAuswahl_Dlg dialog;
    return ZweiListenZeigen(dialog, quelle, ziel, titel);
}

bool BoxAuswahlZeigen(QString& auswahl, const QString& titel, const TStringList& kurz, const TStringList& lang) {
    if (const auto& ersatz = AuswahlDialogErsatz().BoxAuswahl)
        return ersatz(auswahl, titel, kurz, lang);
    // The caller's own choice wins; only an empty one falls back to the last result of this run.
    const QString vorwahl = auswahl.isEmpty() ? LetzteBoxAuswahl() : auswahl;
    TFormBoxAuswahl dialog;
    dialog.setWindowTitle(titel);
    dialog.Fuellen(kurz, lang, vorwahl);
    // A choice counts only when the dialog was accepted and it also recorded one.
    const bool gewaehlt = FensterAusfuehren(dialog) == QDialog::Accepted && dialog.HatGewaehlt();
    // Without a choice the preset is written back, e.g. an empty auswahl comes back as the last
    // run's choice, and that value is remembered again.
    auswahl = gewaehlt ? dialog.Gewaehlt() : vorwahl;
    LetzteBoxAuswahl() = auswahl;
    return gewaehlt;
}

bool ListenElementAuswaehlen(const QString& titel, int spalten, const TStringList& liste, QString& element) {
    if (const auto& ersatz = AuswahlDialogErsatz().ListenElement)
        return ersatz(titel, spalten, liste, element);
    // An empty list shows nothing and counts as no choice.
    if (liste.IsEmpty())
        return false;
    TFormAuswahlListeElement dialog;
    if (!titel.isEmpty())
        dialog.setWindowTitle(titel);
    dialog.Fuellen(spalten, liste, element);
    if (FensterAusfuehren(dialog) != QDialog::Accepted || !dialog.HatGewaehlt())
        return false;
    element = dialog.Gewaehlt();
    return true;
}

bool DatumAuswaehlen(QDate& datum, const TDatumsZweck& zweck) {
    if (const auto& ersatz = AuswahlDialogErsatz().Datum)
        return ersatz(datum);
    TFormAuswahlDatum dialog(zweck);
    // An invalid date leaves the dialog at its own starting date.
    if (datum.isValid())
        dialog.DatumSetzen(datum);
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    datum = dialog.Kalender->selectedDate();
    return true;
}

bool UhrzeitAuswaehlen(QTime& zeit) {
    if (const auto& ersatz = AuswahlDialogErsatz().Uhrzeit)
        return ersatz(zeit);
    TFormAuswahlUhrzeit dialog;
    dialog.ZeitSetzen(zeit);
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    zeit = dialog.Zeit();
    return true;
}

// This function has no replacement slot: it always shows the sort dialog, with its up and down
// buttons hidden, as a list to be confirmed.
bool ListeBestaetigen(const QString& titel, const QString& text, const QStringList& liste) {
    TFormSort1 dialog;
    dialog.setObjectName(QStringLiteral("FormListeBestaetigen"));
    dialog.setWindowTitle(titel);
    dialog.LabelText->setText(text);
    // The text label is hidden when there is no text.
    dialog.LabelText->setVisible(!text.isEmpty());
    dialog.ButtonHoch->hide();
    dialog.ButtonRunter->hide();
    dialog.ListBox1->addItems(liste);
    dialog.resize(560, 360);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

bool ListeSortieren(TStringList& liste, const QString& titel) {
    if (const auto& ersatz = AuswahlDialogErsatz().Sortieren)
        return ersatz(liste, titel);
    // An empty list is not shown and returns false.
    if (liste.IsEmpty())
        return false;
    TFormSort1 dialog;
    if (!titel.isEmpty())
        dialog.setWindowTitle(titel);
    dialog.Fuellen(liste);
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    dialog.ListeHolen(liste);
    return true;
}
