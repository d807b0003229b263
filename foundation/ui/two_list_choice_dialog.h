#pragma once

#include "foundation/text/string_list.h"
#include "foundation/ui/form_basis.h"

class QLabel;
class QListWidget;
class QPushButton;

// The two-list choice: "nicht gewählt" (SrcList) on the left, "gewählt" (DstList)
// on the right, both with several selected entries; ">" and "<" move the selected
// entries, ">>" and "<<" all of them; a double click moves like ">" or "<". Each
// entry carries its object in the item's Qt::UserRole.
class TZweiListenAuswahl : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    QLabel* SrcLabel;
    QLabel* DstLabel;
    QListWidget* SrcList;
    QListWidget* DstList;
    QPushButton* IncludeBtn; // ">"
    QPushButton* IncAllBtn;  // ">>"
    QPushButton* ExcludeBtn; // "<"
    QPushButton* ExAllBtn;   // "<<"
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Fills both lists; a list box is sorted when its list is and the dialog keeps
    // sorted lists sorted.
    void ListenSetzen(const TStringList& aLinks, const TStringList& aRechts);
    // Both lists, entries with their objects, in the dialog's order. All entries are
    // kept, also where the target list is sorted and would ignore duplicates.
    void ListenHolen(TStringList& aLinks, TStringList& aRechts) const;

protected:
    // aRueckwaerts: selected entries are appended starting from the last one;
    // aSortierteListen: the list boxes take the sorted flags of their lists.
    TZweiListenAuswahl(bool aRueckwaerts, bool aSortierteListen, QWidget* parent);

private:
    void Verschieben(QListWidget* aQuelle, QListWidget* aZiel);
    void AlleVerschieben(QListWidget* aQuelle, QListWidget* aZiel);
    void Hinzufuegen(QListWidget* aZiel, const QString& aText, const QVariant& aObjekt);
    void EintragWaehlen(QListWidget* aListe, int aIndex);
    void KnoepfeSetzen();
    void OkGeklickt();

    bool m_rueckwaerts;
    bool m_sortierteListen;
    bool m_linksSortiert = false;
    bool m_rechtsSortiert = false;
};

// The choice that keeps sorted lists sorted, moves entries in their list order and
// scales itself for the display scale.
class TFormAuswahlSort : public TZweiListenAuswahl {
    Q_OBJECT
public:
    explicit TFormAuswahlSort(QWidget* parent = nullptr);
};

// The choice with unsorted list boxes; entries moved together arrive in reverse
// order.
class TAuswahl_Dlg : public TZweiListenAuswahl {
    Q_OBJECT
public:
    explicit TAuswahl_Dlg(QWidget* parent = nullptr);
    static constexpr int HelpContext = 100001060;
};
