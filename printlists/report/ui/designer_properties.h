#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace report {

class Report;
class VorlagenBearbeitung;

// The properties of what is selected in the designer: an object, a band, or
// (nothing selected) the page; sizes in millimetres. "Übernehmen" makes the
// changes one step of undo.
class DesignerEigenschaften : public QWidget {
    Q_OBJECT
public:
    explicit DesignerEigenschaften(QWidget* parent = nullptr);

    // Shows the object or band of that name, or the page when the name is empty.
    void zeigen(Report& aReport, int aSeite, const QString& aName);
    // Applies the fields; a refused change is a Fehler.
    void uebernehmen(VorlagenBearbeitung& aBearbeitung);
    QString name() const { return m_name; }

    QStackedWidget* Seiten;
    // object
    QLineEdit* EditName;
    QDoubleSpinBox* SpinLinks;
    QDoubleSpinBox* SpinOben;
    QDoubleSpinBox* SpinBreite;
    QDoubleSpinBox* SpinHoehe;
    QCheckBox* CheckSichtbar;
    QPlainTextEdit* MemoText;
    QDoubleSpinBox* SpinSchrift;
    QCheckBox* CheckFett;
    QCheckBox* CheckKursiv;
    QComboBox* ComboAusrichtung;
    QCheckBox* CheckRahmen;
    QCheckBox* CheckUmbruch;
    QDoubleSpinBox* SpinLinienbreite;
    // band
    QLineEdit* EditBandName;
    QDoubleSpinBox* SpinBandHoehe;
    QCheckBox* CheckBandSichtbar;
    QCheckBox* CheckZusammen;
    // page
    QComboBox* ComboPapier;
    QComboBox* ComboLage;
    QDoubleSpinBox* SpinRandLinks;
    QDoubleSpinBox* SpinRandOben;
    QDoubleSpinBox* SpinRandRechts;
    QDoubleSpinBox* SpinRandUnten;
    QSpinBox* SpinSpalten;
    QPushButton* ButtonUebernehmen;

signals:
    void uebernehmenGeklickt();

private:
    QString m_name;
    int m_seite = 0;
    int m_art = 0; // 0 page, 1 band, 2 object
    QLabel* m_memoHinweis = nullptr;
};

} // namespace report
