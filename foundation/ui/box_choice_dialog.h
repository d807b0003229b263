#pragma once

#include "foundation/core/tcolor.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/form_basis.h"

class TUniGrid;

// The picker "Auswahlbox": one grid row per entry with its number, short and long
// form. The current row is painted $C56A31 with white text; Enter or a mouse press
// on the grid chooses the current row (a press on an entry first makes it current),
// Escape closes without a choice.
class TFormBoxAuswahl : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormBoxAuswahl(QWidget* parent = nullptr);

    TUniGrid* UniGrid1;

    // Fills the grid and makes the last row whose short form equals aVorwahl
    // current (the first when none does).
    void Fuellen(const TStringList& aKurz, const TStringList& aLang, const QString& aVorwahl);
    bool HatGewaehlt() const { return m_hatGewaehlt; }
    QString Gewaehlt() const { return m_gewaehlt; }

    static constexpr TColor FarbeAktuell = 0xC56A31;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ZeileMarkieren(int aRow);
    void ZeileSichtbar();
    void Waehlen();

    int m_markiert = -1;
    bool m_hatGewaehlt = false;
    QString m_gewaehlt;
};
