#pragma once

#include "printlists/exam_student_lists.h"
#include "printlists/exam_teacher_lists.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class TMemIniFile;

namespace drucklisten {

class TMitteilungGruppe;

// What the settings dialogs of the examination student and teacher lists share: a
// fixed dialog in the middle of the screen with one tab "Grundeinstellungen", the
// group "Allgemeine Einstellungen", the notice texts and the buttons "&Ok",
// "&Abbrechen", "&Hilfe" and "&Vorgabe". "&Vorgabe" only shows the defaults; "&Ok"
// stores the section afresh.
class TFormPruefungsplanListeEinst : public QDialog {
    Q_OBJECT
public:
    QTabWidget* PageControl;
    QGroupBox* GroupAllgemein;
    TMitteilungGruppe* GruppeTexte;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;
    QPushButton* ButtonVorgabe;

protected:
    TFormPruefungsplanListeEinst(TMemIniFile& aIni, const QString& aTitel, const char* aName, QWidget* parent);
    // Lays out the tab with the groups built so far, fixes the size and shows the
    // stored settings.
    void Fertigstellen(QGroupBox* aDritteGruppe = nullptr);
    virtual void Vorgabe() = 0;
    virtual void Lesen() = 0;
    virtual void Schreiben() = 0;

    TMemIniFile& m_ini;
    QVBoxLayout* m_allgemein;
};

// "Prüfungsplan Schülerliste" and, with variant 2, "Prüfungsplan Schülerliste -
// Variante 2" with the room order and the column group.
class TFormPruefungsplanSchuelerEinst : public TFormPruefungsplanListeEinst {
    Q_OBJECT
public:
    TFormPruefungsplanSchuelerEinst(TMemIniFile& aIni, int aVariante = 1, QWidget* parent = nullptr);

    // Shows a settings record in the controls.
    void PsEinstellungenAnzeigen(const tRecPsEinstellungen& aWerte);

    QRadioButton* RadioName;
    QRadioButton* RadioFach;
    QRadioButton* RadioBeginn;
    QRadioButton* RadioKlasse;
    QRadioButton* RadioRaum = nullptr; // variant 2
    QCheckBox* CheckSpalteZuhoerer = nullptr;
    QCheckBox* CheckOhneZuhoererNein = nullptr;
    QCheckBox* CheckSpalteErgebnis = nullptr;
    QCheckBox* CheckZwischenablage = nullptr;

protected:
    void Vorgabe() override;
    void Lesen() override;
    void Schreiben() override;

private:
    int m_variante;
};

class TFormPruefungsplanSchuelerV2Einst : public TFormPruefungsplanSchuelerEinst {
    Q_OBJECT
public:
    explicit TFormPruefungsplanSchuelerV2Einst(TMemIniFile& aIni, QWidget* parent = nullptr)
        : TFormPruefungsplanSchuelerEinst(aIni, 2, parent)
    {
    }
};

// "Prüfungsplan Lehrerliste (Variante 1)" and "(Variante 2)".
class TFormPruefungsplanLehrerEinst : public TFormPruefungsplanListeEinst {
    Q_OBJECT
public:
    TFormPruefungsplanLehrerEinst(TMemIniFile& aIni, int aVariante = 1, QWidget* parent = nullptr);

    void PlEinstellungenAnzeigen(const tRecPlEinstellungen& aWerte);

    QCheckBox* CheckEineSeite;

protected:
    void Vorgabe() override;
    void Lesen() override;
    void Schreiben() override;

private:
    int m_variante;
};

class TFormPruefungsplanLehrerV2Einst : public TFormPruefungsplanLehrerEinst {
    Q_OBJECT
public:
    explicit TFormPruefungsplanLehrerV2Einst(TMemIniFile& aIni, QWidget* parent = nullptr)
        : TFormPruefungsplanLehrerEinst(aIni, 2, parent)
    {
    }
};

// The variant's dialog on aIni; true when it closed with "&Ok" (the settings then
// stored and read again into the variant's record).
bool PruefungsplanSchuelerEinstZeigen(TMemIniFile& aIni, int aVariante);
bool PruefungsplanLehrerEinstZeigen(TMemIniFile& aIni, int aVariante);

} // namespace drucklisten
