#pragma once

#include "foundation/ui/form_basis.h"

#include <QFrame>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// The question box "Frage": a text, up to three check boxes, "OK" and "Abbrechen".
class TFormFrageBox : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormFrageBox(QWidget* parent = nullptr);

    QLabel* LabelInfo;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
};

// Shows the question box modally: a non-empty titel replaces the caption; check box
// n shows checkn and is visible only when checkn is not empty, starting ticked as
// wertn. However the box is closed, wertn takes the state of check box n (a hidden
// box keeps its start). True for "OK".
bool FrageBoxZeigen(const QString& titel, const QString& text, const QString& check1, const QString& check2,
                    const QString& check3, bool& wert1, bool& wert2, bool& wert3);

// A stand-in for tests of the windows that ask: when set, FrageBoxZeigen calls it
// with its arguments instead of showing the box.
using TFrageBoxErsatz =
    std::function<bool(const QString& titel, const QString& text, const QString& check1, const QString& check2,
                       const QString& check3, bool& wert1, bool& wert2, bool& wert3)>;
TFrageBoxErsatz& FrageBoxErsatz();

// The wait box: a borderless white window with a raised frame in the middle of the
// screen, with a centred, word-wrapped text. It is not modal, but while it is shown
// the rest of the program takes no input, so that nothing runs into the step that
// is going on.
class TInfoBox : public QFrame {
    Q_OBJECT
public:
    explicit TInfoBox(QWidget* parent = nullptr);
    QLabel* LabelInfo;

    // Into the middle of the screen.
    void Zentrieren();
};

// The progress box: the wait box with a button "&Abbrechen" at the bottom, hidden
// until an update asks for it. Pressing it turns its caption into "Abgebrochen",
// which every later update reports; the box itself stays. Once shown the button has
// the focus, and Escape presses it as Enter does.
class TFormInfoBox : public TInfoBox {
    Q_OBJECT
public:
    explicit TFormInfoBox(QWidget* parent = nullptr);
    QPushButton* ButtonAbbrechen;

    void AbbrechenZeigen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Creates, shows and repaints the wait box with text (pending messages processed
// before and after); a box still held in box is freed first.
void WarteboxZeigen(TInfoBox*& box, const QString& text);
// Frees the box when there is one, box := nullptr, pending messages processed.
void WarteboxSchliessen(TInfoBox*& box);

void InfoBoxZeigen(TFormInfoBox*& box, const QString& text);
// Shows text; with mitAbbrechen the cancel button becomes visible (and stays so).
// False when there is no box or the user has pressed the cancel button.
bool InfoBoxAktualisieren(TFormInfoBox*& box, bool mitAbbrechen, const QString& text);
void InfoBoxSchliessen(TFormInfoBox*& box);
