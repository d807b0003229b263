/*
 * Provides a modal question dialog with up to three check boxes, whose showing a test can replace
 * through FrageBoxErsatz. It also provides two modeless boxes for long steps: a plain wait box and
 * a progress box with a cancel button. Each box is held through a pointer the caller owns and
 * passes by reference. The Zeigen call frees any old box and creates a new one, the Aktualisieren
 * call updates the progress box, and the Schliessen call deletes the box and sets the pointer to
 * null. Pending events are processed around these steps so the boxes appear and repaint while the
 * caller's own work keeps the event loop busy. Cancelling is a latch held in the button's caption.
 */
#include "foundation/ui/question_boxes.h"

#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/window_scaling.h"
#include "foundation/view/display_settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The cancel button's click handler sets this caption and InfoBoxAktualisieren compares against
// it, so both must use this one constant.
const QString Abgebrochen = QStringLiteral("Abgebrochen");

void NachrichtenVerarbeiten() {
    QCoreApplication::processEvents();
}

QCheckBox* Ankreuzfeld(const QString& name, QWidget* parent) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    return c;
}

// Truncates the result. For example, with a factor of 1.25, 360 gives 450 and 130 gives 162.
int Skaliert(int pixel) {
    return int(pixel * AnzeigeFaktor);
}

void Einrichten(QCheckBox* box, const QString& text, bool wert) {
    box->setText(text);
    // The ticked state is set even on a hidden box, so a hidden box hands its start value back.
    box->setVisible(!text.isEmpty());
    box->setChecked(wert);
}

// Takes the pointer by reference so the caller's variable becomes null, and a second call does
// nothing.
template <class Box> void Freigeben(Box*& box) {
    if (!box)
        return;
    delete box;
    box = nullptr;
    NachrichtenVerarbeiten();
}

} // namespace

// ---- question box ------------------------------------------------------------

TFormFrageBox::TFormFrageBox(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormFrageBox"));
    setWindowTitle(QStringLiteral("Frage"));

    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setWordWrap(true);
    CheckBox1 = Ankreuzfeld(QStringLiteral("CheckBox1"), this);
    CheckBox2 = Ankreuzfeld(QStringLiteral("CheckBox2"), this);
    CheckBox3 = Ankreuzfeld(QStringLiteral("CheckBox3"), this);

    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, {.OkAnnehmen = true});
    auto* layout = new QVBoxLayout(this);
    // The label takes any spare height through its stretch factor, and the check boxes and buttons
    // keep their own height.
    layout->addWidget(LabelInfo, 1);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox2);
    layout->addWidget(CheckBox3);
    layout->addLayout(knoepfe);

    FormularEinrichten(190, 380);
}

TFrageBoxErsatz& FrageBoxErsatz() {
    // The hook is empty until a test assigns it, and an empty std::function tests false.
    static TFrageBoxErsatz ersatz;
    return ersatz;
}

bool FrageBoxZeigen(const QString& titel, const QString& text, const QString& check1, const QString& check2,
                    const QString& check3, bool& wert1, bool& wert2, bool& wert3) {
    if (const TFrageBoxErsatz& ersatz = FrageBoxErsatz())
        return ersatz(titel, text, check1, check2, check3, wert1, wert2, wert3);
    TFormFrageBox box;
    if (!titel.isEmpty())
        box.setWindowTitle(titel);
    box.LabelInfo->setText(text);
    Einrichten(box.CheckBox1, check1, wert1);
    Einrichten(box.CheckBox2, check2, wert2);
    Einrichten(box.CheckBox3, check3, wert3);
    // The values are read back after the dialog closes, whatever result it gave.
    const bool ok = FensterAusfuehren(box) == QDialog::Accepted;
    wert1 = box.CheckBox1->isChecked();
    wert2 = box.CheckBox2->isChecked();
    wert3 = box.CheckBox3->isChecked();
    return ok;
}

// ---- wait and progress boxes ---------------------------------------------------

TInfoBox::TInfoBox(QWidget* parent) : QFrame(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("InfoBox"));
    setWindowModality(Qt::ApplicationModal);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // White with dark text, whatever style is in use.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setAlignment(Qt::AlignCenter);
    LabelInfo->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelInfo, 1);
    // Built at 96 ppi, then scaled like every window: the text grows with the box.
    setFixedSize(360, 100);
    FensterAnAnzeigeAnpassen(*this);
}

void TInfoBox::Zentrieren() {
    // A box not yet shown may have no screen, so the primary screen is used instead. With no
    // screen at all, the box stays where it is.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect r = s->geometry();
    // For example, on a 1920 by 1080 screen at (0, 0), a 360 by 100 box moves to (780, 490).
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
}

TFormInfoBox::TFormInfoBox(QWidget* parent) : TInfoBox(parent) {
    setObjectName(QStringLiteral("FormInfoBox"));
    ButtonAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    ButtonAbbrechen->setVisible(false);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(ButtonAbbrechen);
    zeile->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(zeile);
    // FensterAnAnzeigeAnpassen already ran in the base constructor on the shorter box, so the
    // taller size is scaled here directly.
    setFixedSize(Skaliert(360), Skaliert(130));
    // The latch the updating loop reads; a second press changes nothing.
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] { ButtonAbbrechen->setText(Abgebrochen); });
}

void TFormInfoBox::AbbrechenZeigen() {
    // Returning early keeps later updates from taking the focus back from another control.
    if (ButtonAbbrechen->isVisible())
        return;
    ButtonAbbrechen->setVisible(true);
    ButtonAbbrechen->setFocus(Qt::OtherFocusReason);
}

void TFormInfoBox::keyPressEvent(QKeyEvent* event) {
    // Only a plain Escape is handled, and only while the button is visible. Any other key goes to
    // the base handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && ButtonAbbrechen->isVisible()) {
        ButtonAbbrechen->click();
        event->accept();
        return;
    }
    TInfoBox::keyPressEvent(event);
}

namespace {

// A window system maps a new window a little after show(); a box painted before that
// stays an empty white frame while a prompt or a long step follows. Waits briefly for it.
void GezeigtAbwarten(QWidget* box) {
    QElapsedTimer uhr;
    uhr.start();
    // Waits at most about 500 ms, handling events for up to 20 ms per round, and stops as soon as
    // the window is exposed or has no native handle.
    while (box->windowHandle() && !box->windowHandle()->isExposed() && uhr.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

void WarteboxZeigen(TInfoBox*& box, const QString& text) {
    NachrichtenVerarbeiten();
    // Deleting null does nothing, so a first call needs no check.
    delete box;
    box = new TInfoBox;
    box->LabelInfo->setText(text);
    box->Zentrieren();
    box->show();
    GezeigtAbwarten(box);
    // repaint paints at once, whereas an update would wait for an event loop the caller may not
    // reach soon.
    box->repaint();
    NachrichtenVerarbeiten();
}

void WarteboxSchliessen(TInfoBox*& box) {
    Freigeben(box);
}

void InfoBoxZeigen(TFormInfoBox*& box, const QString& text) {
    NachrichtenVerarbeiten();
    delete box;
    box = new TFormInfoBox;
    box->LabelInfo->setText(text);
    box->Zentrieren();
    box->show();
    box->repaint();
    NachrichtenVerarbeiten();
}

bool InfoBoxAktualisieren(TFormInfoBox*& box, bool mitAbbrechen, const QString& text) {
    // Without a box the answer is false, the same answer a cancel gives.
    if (!box)
        return false;
    NachrichtenVerarbeiten();
    box->LabelInfo->setText(text);
    box->show();
    box->repaint();
    if (mitAbbrechen)
        box->AbbrechenZeigen();
    // A click handled in the first event processing counts now. A click that arrives during the
    // second one is seen on the next update.
    const bool weiter = box->ButtonAbbrechen->text() != Abgebrochen;
    NachrichtenVerarbeiten();
    return weiter;
}

void InfoBoxSchliessen(TFormInfoBox*& box) {
    Freigeben(box);
}
