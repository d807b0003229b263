#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class QSpinBox;
class QStatusBar;
class QToolButton;
class QWidget;

// The edit protocol of the master-data windows: display mode (0), change mode (1)
// entered by "Ändern" or by typing into a focused field, and new mode (2) entered by
// "Neu". In the edit modes the menu, "Ändern", "Neu", "Löschen" and the record list
// are disabled, "Speichern" and "Abbruch" enabled, and the short form is writable
// only for a new record. The status bar shows "Datensatz %d von %d", the mode and
// the current short form.
class TBearbeitungsProtokoll : public QObject {
    Q_OBJECT
public:
    enum { Anzeige = 0, Geaendert = 1, Neu = 2 };

    // aModusTexte: the texts of modes 0, 1 and 2 for the status bar.
    TBearbeitungsProtokoll(QWidget* aFenster, const QStringList& aModusTexte);

    // The status bar with its three panels, to be put into the window's layout.
    QStatusBar* Statusleiste() const { return m_statusleiste; }
    QLabel* Panel(int i) const { return m_panels.value(i); }

    void MenueSetzen(QMenuBar* aMenue) { m_menue = aMenue; }
    void KnoepfeSetzen(QAbstractButton* aAendern, QAbstractButton* aNeu, QAbstractButton* aLoeschen,
                       QAbstractButton* aSpeichern, QAbstractButton* aAbbruch);
    void ListeSetzen(QWidget* aListe) { m_liste = aListe; }
    void KurzformSetzen(QLineEdit* aKurzform) { m_kurzform = aKurzform; }

    // A change the user makes in the field while it has the focus enters mode 1
    // from display mode.
    void Beobachten(QLineEdit* aFeld);
    void Beobachten(QSpinBox* aFeld);
    void Beobachten(QComboBox* aFeld);
    void Beobachten(QCheckBox* aFeld);

    int Modus() const { return m_modus; }
    // Enables and disables the controls for the mode and shows it.
    void ModusSetzen(int aModus);
    // From display mode to mode 1; other modes stay.
    void Aendern();
    void Status(int aNr, int aAnzahl, const QString& aKurzform);

    // False, after the error box, outside display mode: the check of "&Kurzform
    // ändern".
    bool NurImAnzeigemodus();
    // False, after the error box aMeldung, outside display mode.
    bool SchliessenErlaubt(const QString& aMeldung);

    // Called after every change of mode, for what only the window knows.
    std::function<void(int aModus)> OnModusGeaendert;

    static QString NurImAnzeigemodusText();

    // While a window fills its fields itself, no change counts as the user's.
    class Fuellen {
    public:
        explicit Fuellen(TBearbeitungsProtokoll& p) : m_p(p) { ++m_p.m_fuellen; }
        ~Fuellen() { --m_p.m_fuellen; }
        Fuellen(const Fuellen&) = delete;
        Fuellen& operator=(const Fuellen&) = delete;

    private:
        TBearbeitungsProtokoll& m_p;
    };

private:
    void FeldGeaendert(QWidget* aFeld);

    QWidget* m_fenster;
    QStringList m_modusTexte;
    QStatusBar* m_statusleiste;
    QList<QLabel*> m_panels;
    QMenuBar* m_menue = nullptr;
    QList<QAbstractButton*> m_anzeigeKnoepfe;
    QList<QAbstractButton*> m_bearbeitenKnoepfe;
    QWidget* m_liste = nullptr;
    QLineEdit* m_kurzform = nullptr;
    int m_modus = Anzeige;
    int m_fuellen = 0;
};

// "Datei leeren" of the master-data windows: the warning with OK and Cancel, then the
// input box that must be answered "JA" (compared after upper-casing, not trimmed).
bool AlleDatensaetzeLoeschenBestaetigt();

// A tool button with its caption as hint, named as the windows' code knows it.
QToolButton* WerkzeugKnopf(const QString& text, const QString& name, QWidget* parent);
// The six tool buttons every master-data window shows, in a row: "Ändern", "Neu",
// "Löschen", "Speichern", "Abbruch" and "Hilfe".
QHBoxLayout* StandardWerkzeugeAnlegen(QWidget* parent, QToolButton*& aendern, QToolButton*& neu, QToolButton*& loeschen,
                                      QToolButton*& speichern, QToolButton*& abbruch, QToolButton*& hilfe);
