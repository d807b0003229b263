/*
 * THistoryList keeps recent texts, newest first, and mirrors them as numbered actions in an
 * optional menu, placed after the actions that menu already had. Every change removes and rebuilds
 * those actions. THistoryCombo loads the list in Loaded and adds its text to it on losing focus.
 * UpdateList turns the list into the combo items, and the destructor saves the list.
 */
#include "foundation/ui/history_combo.h"

#include "foundation/core/error.h"
#include "foundation/files/file_ini.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>

// The actions' handlers capture this list, so they are deleted before it goes.
THistoryList::~THistoryList() {
    // The items' click handlers refer to this list.
    MenuEintraegeEntfernen();
}

// Values outside 1..100 are ignored. Shrinking drops the oldest entries from the end.
void THistoryList::SetMaxLen(int Value) {
    if (Value < 1 || Value > 100)
        return;
    FMaxLen = Value;
    while (Count() > FMaxLen)
        Delete(Count() - 1);
    MenuEintraegeEntfernen();
    MenuEintraegeAnlegen();
}

// Empty text is ignored. Adding "def" to "abc", "Def" removes "Def" and gives "def", "abc". At
// most one entry then falls off the end.
void THistoryList::AddString(const QString& s) {
    if (s.isEmpty())
        return;
    for (int i = Count() - 1; i >= 0; --i)
        if (Strings(i).compare(s, Qt::CaseInsensitive) == 0)
            Delete(i);
    Insert(0, s);
    if (Count() > FMaxLen)
        Delete(Count() - 1);
    MenuEintraegeEntfernen();
    MenuEintraegeAnlegen();
}

void THistoryList::SaveToIni(const QString& IniName, const QString& IniSection) const {
    TIniFile ini(IniName);
    for (int i = 0; i < Count(); ++i)
        ini.WriteString(IniSection, QStringLiteral("History%1").arg(i), Strings(i));
}

// Reads only History0 up to MaxLen−1 and skips empty values, so gaps close up.
void THistoryList::LoadFromIni(const QString& IniName, const QString& IniSection) {
    Clear();
    const TIniFile ini(IniName);
    for (int i = 0; i < FMaxLen; ++i) {
        const QString wert = ini.ReadString(IniSection, QStringLiteral("History%1").arg(i), QString());
        if (!wert.isEmpty())
            Add(wert);
    }
    MenuEintraegeEntfernen();
    MenuEintraegeAnlegen();
}

// Actions present now stay the menu's own; everything after them belongs to this list.
void THistoryList::SetMenu(QMenu* Value) {
    MenuEintraegeEntfernen();
    FMenu = Value;
    MenuSizeBefore = Value ? int(Value->actions().size()) : 0;
    MenuEintraegeAnlegen();
}

// Deletes from the back down to the saved count, including the separator MenuEintraegeAnlegen
// added.
void THistoryList::MenuEintraegeEntfernen() {
    if (!FMenu)
        return;
    const QList<QAction*> eintraege = FMenu->actions();
    for (int i = int(eintraege.size()) - 1; i >= MenuSizeBefore; --i) {
        FMenu->removeAction(eintraege[i]);
        delete eintraege[i];
    }
}

void THistoryList::MenuEintraegeAnlegen() {
    if (!FMenu)
        return;
    FMenu->addSeparator();
    for (int i = 0; i < Count(); ++i) {
        const QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(Strings(i));
        QAction* eintrag = FMenu->addAction(caption);
        // With the menu as context, the connection ends when the menu is destroyed.
        QObject::connect(eintrag, &QAction::triggered, FMenu, [this, caption] { MenuKlick(caption); });
    }
}

// The number sits between '&' and the first blank: "&3 foo" gives "3" and sends the list's third
// entry.
void THistoryList::MenuKlick(const QString& caption) {
    if (!OnAutoItemClick)
        return;
    const int blank = caption.indexOf(QLatin1Char(' '));
    bool ok = false;
    const int nummer = caption.mid(1, blank < 0 ? -1 : blank - 1).toInt(&ok);
    // Guarded against a number the list no longer has.
    if (ok && nummer >= 1 && nummer <= Count())
        OnAutoItemClick(FMenu, Strings(nummer - 1));
}

THistoryCombo::THistoryCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

THistoryCombo::~THistoryCombo() {
    if (FIniFileName.isEmpty() || FIniSection.isEmpty())
        return;
    try {
        FHistoryList.SaveToIni(FIniFileName, FIniSection);
    } catch (const Fehler&) {
        // Losing the history is not worth a message while the window closes.
    }
}

void THistoryCombo::Loaded() {
    if (FIniFileName.isEmpty() || FIniSection.isEmpty())
        return;
    FHistoryList.LoadFromIni(FIniFileName, FIniSection);
    UpdateList();
}

// Signals are blocked while refilling, so clear and addItems report no index changes. Index −1
// leaves no item selected, and the typed text is put back.
void THistoryCombo::UpdateList() {
    const QString text = currentText();
    const QSignalBlocker sperre(this);
    clear();
    addItems(FHistoryList.Texte());
    setCurrentIndex(-1);
    setEditText(text);
}

// Any other focus reason, such as Tab or a mouse click elsewhere, counts as leaving.
void THistoryCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list or switching to another program does not leave the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        DoExit();
}

void THistoryCombo::DoExit() {
    FHistoryList.AddString(currentText());
    UpdateList();
}
