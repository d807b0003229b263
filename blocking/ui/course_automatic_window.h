#pragma once

#include "blocking/course_automatic.h"
#include "foundation/ui/form_basis.h"
#include "foundation/ui/typed_fields.h"

#include <QLabel>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class TSeGrid;

// A panel of the rail page: the hour kind h of rail n, toggled by a click.
class TStundenPanel : public QLabel {
public:
    TStundenPanel(int h, int n, QWidget* parent);
    int Stunden() const { return m_h; }
    int Schiene() const { return m_n; }
    std::function<void(TStundenPanel*)> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_h;
    int m_n;
};

// The course automatic's window "Kursautomatik": settings, course choice and
// statistics on "Einstellungen", the rails with their admitted hour kinds and course
// limits on "Schienen", the ten best distributions and the chosen one on
// "Ergebnisse". The run stays on the main thread and keeps the window responsive by
// processing pending messages; while it goes on only Stop, the page tabs and the
// top-10 grid act, and the window cannot be closed.
class TFormKursoptimierung : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    // Expects a loaded blocking engine.
    explicit TFormKursoptimierung(QWidget* parent = nullptr);
    ~TFormKursoptimierung() override;

    std::unique_ptr<TKursautomatik> Automatik;

    // Settings read, the automatic initialised, everything shown.
    void Einrichten();
    // The displays from the automatic's state.
    void Aktualisieren();
    void Top10Anzeigen();
    void VerteilungAnzeigen();
    bool LaufAktiv() const { return m_laufAktiv; }

    // The handlers of the buttons.
    void StartKlick();
    void OkKlick();

    QTabWidget* PageControl;
    // Page "Einstellungen".
    QGroupBox* GroupAutomatiklauf1;
    QLabel* LabelDurchlauf1;
    QLabel* LabelStundenzahl;
    QLabel* LabelFehlschueler;
    QPushButton* ButtonStart1;
    QGroupBox* GroupVoreinstellungen;
    TZahlfeld* SpinDurchlaeufe;
    TZahlfeld* SpinFehlschueler;
    QCheckBox* CheckSchuelerMin;
    QGroupBox* GroupKurse;
    QLabel* LabelKurseGewaehlt;
    QPushButton* ButtonAuswaehlen;
    QCheckBox* CheckKurse2;
    QCheckBox* CheckKurse4;
    QLabel* LabelKurseZuVerteilen;
    QLabel* LabelGewaehlteSchienen;
    QLabel* LabelKurszahlJeSchiene;
    QLabel* LabelKurseInSchienen;
    QLabel* LabelSchuelerFaecher;
    QLabel* LabelSchuelerStunden;
    // Page "Schienen".
    QLabel* LabelStundenzahlGewaehlt;
    QLabel* LabelGesamtstundenzahl;
    QLabel* LabelDurchlauf2;
    QPushButton* ButtonStart2;
    QWidget* PanelSchienen;
    TSeGrid* GridSchienen;
    QCheckBox* CheckSchiene[MaxBlockSchienen + 1] = {};
    TStundenPanel* PanelStunden[7][MaxBlockSchienen + 1] = {};
    QLabel* LabelKursart[7] = {};
    // Page "Ergebnisse".
    TSeGrid* GridTop10;
    QLabel* LabelDurchlauf3;
    QPushButton* ButtonStart3;
    TSeGrid* GridVerteilung;

    QPushButton* ButtonOK;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

    // Cancel, Escape and the close box: the start distribution is restored.
    void reject() override;

protected:
    bool SchliessenErlaubt() override;

private:
    QWidget* SeiteEinstellungen();
    QWidget* SeiteSchienen();
    QWidget* SeiteErgebnisse();
    void SchienenPanelAnordnen();
    void StatistikAnzeigen();
    void SchienenAnzeigen();
    void StartKnoepfeBeschriften();
    void LaufSperren(bool gesperrt);
    void DurchlaufZeigen(int durchlauf);
    void VerteilungWaehlen(int spalte);
    void KurseAuswaehlen();
    void StundenPanelKlick(TStundenPanel* panel);

    bool m_laufAktiv = false;
};

// The automatic's entry from the blocking window: n = 0 opens the window; n > 0 takes
// stored distribution n mod 100 over without showing it (100: the start distribution).
// The blocking window recomputes and redraws afterwards.
void KursautomatikStarten(int n);
