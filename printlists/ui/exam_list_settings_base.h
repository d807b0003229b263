#pragma once

#include <QDialog>
#include <QSize>

class QGroupBox;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace drucklisten {

class TMitteilungGruppe;

// The frame of every settings dialog of the examination lists: a tab set below a
// notebook with the page "Grundeinstellungen", and "&Ok" (stores, reads again and
// closes), "&Abbrechen", "&Hilfe" (no topic) and "&Vorgabe" (after a warning shows
// the defaults, stored only by a later "&Ok").
class TPruefungslisteEinstDialog : public QDialog {
    Q_OBJECT
public:
    QStackedWidget* Notebook;
    QTabBar* TabSet;
    QWidget* SeiteGrundeinstellungen;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonVorgabe;

protected:
    TPruefungslisteEinstDialog(const QString& aName, const QString& aTitel, QWidget* parent);
    // The page's own layout, for the groups of the dialog.
    QVBoxLayout* SeitenLayout() const { return m_seite; }
    // The group "Texte" with the two notice memos (and room for more controls).
    QGroupBox* TexteGruppe(TMitteilungGruppe*& aMitteilung);
    // Call at the end of the derived constructor: shows the stored settings; a valid
    // aMindestens fixes the dialog's size at least that large.
    void Fertig(QSize aMindestens = QSize());

    virtual void Speichern() = 0;        // erase the section and write every key
    virtual void Anzeigen() = 0;         // read and show the stored settings
    virtual void VorgabenAnzeigen() = 0; // show the defaults without storing

private:
    void Ok();
    void Vorgabe();

    QVBoxLayout* m_seite;
};

} // namespace drucklisten
