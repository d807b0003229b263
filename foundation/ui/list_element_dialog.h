#pragma once

#include "foundation/text/string_list.h"

#include <QDialog>

class QListWidget;

// "Element auswählen": the entries in a list box of several columns (filled top to
// bottom, then the next column); a mouse press on an entry chooses it and closes
// the dialog with OK. Laid out for 96 ppi.
class TFormAuswahlListeElement : public QDialog {
    Q_OBJECT
public:
    explicit TFormAuswahlListeElement(QWidget* parent = nullptr);

    QListWidget* ListBoxElemente;

    // Fills the list and preselects the last entry equal to aElement.
    void Fuellen(int aSpalten, const TStringList& aListe, const QString& aElement);
    bool HatGewaehlt() const { return m_hatGewaehlt; }
    QString Gewaehlt() const { return m_gewaehlt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SpaltenAnpassen();

    int m_spalten = 1;
    bool m_hatGewaehlt = false;
    QString m_gewaehlt;
};
