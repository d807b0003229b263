#pragma once

#include "exams/ui/planning_child.h"

#include <QHash>
#include <QList>

#include <functional>

class QGridLayout;
class QLabel;

// "Prüfungsinformation": the current bar and slot in detail. A click on a caption,
// value or unit label opens the input for that value.
class TFormPpFensterPruefung : public TFormPpKind {
    Q_OBJECT
public:
    explicit TFormPpFensterPruefung(QWidget* parent = nullptr);

    // Value labels.
    QLabel *LabelLeiste, *LabelDatum, *LabelRaum, *LabelVRaum, *LabelDauerV, *LabelDauerP, *LabelDauerB;
    QLabel *LabelNummer, *LabelSchueler, *LabelFach, *LabelZuhoerer, *LabelZusatz;
    QLabel *LabelBeginn, *LabelZeitV, *LabelZeitP, *LabelZeitB;

    void Aktualisieren(bool gesamt) override;
    void VorgabePosition(int aNr, tFormInitialWerte& Result) override;
    void AnzeigeAktualisieren();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Wert(QGridLayout* aRaster, int aZeile, int aSpalte, const QString& aName, const QString& aTitel,
                 const QString& aEinheit = {});
    void Klickbar(QLabel* aLabel, std::function<bool()> aBefehl);

    // The caption, value and unit labels of a value label's line.
    QHash<QLabel*, QList<QLabel*>> m_zeilen;
    // The input a label opens; true when it changed the plan.
    QHash<QObject*, std::function<bool()>> m_befehle;
};
