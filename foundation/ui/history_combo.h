#pragma once

#include "foundation/text/string_list.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>

#include <functional>

// The last entered texts of an input field, the most recent first, kept at most
// MaxLen long and optionally listed in a menu below the items it already had.
class THistoryList : public TStringList {
public:
    THistoryList() = default;
    ~THistoryList();
    THistoryList(const THistoryList&) = delete;
    THistoryList& operator=(const THistoryList&) = delete;

    int MaxLen() const { return FMaxLen; }
    // Accepted from 1 to 100; entries beyond the new length are dropped.
    void SetMaxLen(int Value);
    QMenu* Menu() const { return FMenu; }
    void SetMenu(QMenu* Value);

    // Puts s first; an entry equal but for letter case goes.
    void AddString(const QString& s);
    // Keys "History0", "History1", ... of the section. Saving raises Fehler when
    // the file cannot be written.
    void SaveToIni(const QString& IniName, const QString& IniSection) const;
    void LoadFromIni(const QString& IniName, const QString& IniSection);

    // A click on a history item of the menu: the menu and the entry's text.
    std::function<void(QMenu* Sender, const QString& MenuText)> OnAutoItemClick;

private:
    void MenuEintraegeEntfernen();
    void MenuEintraegeAnlegen();
    void MenuKlick(const QString& caption);

    int FMaxLen = 10;
    QPointer<QMenu> FMenu;
    int MenuSizeBefore = 0;
};

// An editable combo box whose items are the history of what was entered in it.
// The history is read from and written to a plain ini file when IniFileName and
// IniSection are both set.
class THistoryCombo : public QComboBox {
    Q_OBJECT
public:
    explicit THistoryCombo(QWidget* parent = nullptr);
    // Saves the history when file and section are set; a write that fails is
    // left without a message, as there is nobody left to tell.
    ~THistoryCombo() override;

    QString IniFileName() const { return FIniFileName; }
    void SetIniFileName(const QString& Value) { FIniFileName = Value; }
    QString IniSection() const { return FIniSection; }
    void SetIniSection(const QString& Value) { FIniSection = Value; }
    THistoryList& HistoryList() { return FHistoryList; }

    // After the properties are set: reads the history when file and section are set.
    void Loaded();
    // The items become the history entries; the text in the field stays.
    void UpdateList();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Leaving the combo: the text goes into the history.
    virtual void DoExit();

private:
    QString FIniFileName;
    QString FIniSection;
    THistoryList FHistoryList;
};
