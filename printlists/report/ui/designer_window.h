#pragma once

#include "foundation/ui/form_basis.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QToolButton;

namespace report {

class Report;
class VorlagenBearbeitung;
class DesignerSzene;
class DesignerAnsicht;
class DesignerEigenschaften;

// "Designer": the template's page with its bands on a canvas; objects inserted,
// moved and resized by mouse and keys, properties of object, band and page,
// undo and redo, atomic saving into the user report folder only.
class DesignerFenster : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    // aDatei: where "Speichern" writes; empty asks for a name first.
    DesignerFenster(std::unique_ptr<Report> aBericht, const QString& aDatei, QWidget* parent = nullptr);
    ~DesignerFenster() override;

    Report& bericht() { return *m_bericht; }
    VorlagenBearbeitung& bearbeitung() { return *m_bearbeitung; }
    QString datei() const { return m_datei; }
    bool speichern();
    bool speichernUnter();

    DesignerSzene* Szene;
    DesignerAnsicht* Ansicht;
    DesignerEigenschaften* Eigenschaften;
    QComboBox* ComboSeite;
    QToolButton* ButtonMemo;
    QToolButton* ButtonLinie;
    QToolButton* ButtonForm;
    QToolButton* ButtonBild;
    QComboBox* ComboBandArt;
    QToolButton* ButtonBandNeu;
    QToolButton* ButtonBandEntfernen;
    QToolButton* ButtonLoeschen;
    QToolButton* ButtonRueckgaengig;
    QToolButton* ButtonWiederholen;
    QToolButton* ButtonSpeichern;
    QToolButton* ButtonSpeichernUnter;
    QToolButton* ButtonSchliessen;

    // The selection as names, and selecting by names (as a click would).
    QStringList auswahl() const;
    void waehlen(const QStringList& aNamen);

protected:
    // Closing with changes asks "Änderungen speichern?"; a save that fails keeps it open.
    bool SchliessenErlaubt() override;

private:
    void neuAufbauen();
    void auswahlGeaendert();
    void einfuegen(int aArt);
    void ausfuehren(const std::function<void()>& aSchritt);
    QString zielBand() const;
    bool dateiErlaubt(const QString& aDatei);

    std::unique_ptr<Report> m_bericht;
    std::unique_ptr<VorlagenBearbeitung> m_bearbeitung;
    QString m_datei;
    QStringList m_auswahl;
    bool m_baut = false;
};

// Opens the designer modally on a copy of a report; the file is where
// "Speichern" writes (empty: "Speichern unter …" first).
void DesignerZeigen(std::unique_ptr<Report> aBericht, const QString& aDatei);
// Opens the designer on a template file; a file that cannot be read shows why.
void DesignerDateiZeigen(const QString& aDatei);

} // namespace report
