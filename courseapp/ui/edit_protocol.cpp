/*
 * Implements the three-mode edit protocol of the master-data windows and a few shared helpers. A
 * window creates the protocol with its mode texts, hands over its menu, buttons, record list and
 * short-form edit through the setters, and registers each input field with Beobachten. A user edit
 * in a focused field then moves display mode to change mode through FeldGeaendert and Aendern.
 * ModusSetzen is where the mode is stored, the registered controls are enabled or disabled and the
 * mode text is shown. The Fuellen guard counter blocks that path while the window fills its own
 * fields.
 */
#include "courseapp/ui/edit_protocol.h"

#include "foundation/core/dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Only leaf actions are switched: entries that open a submenu and separators keep their state, so
// the menu titles stay usable while their items are disabled. findChildren searches recursively,
// so the items of nested submenus are reached as well. A null menu bar, as long as MenueSetzen was
// never called, is ignored.
void MenueAktivieren(QMenuBar* menue, bool an) {
    if (!menue)
        return;
    const auto eintraege = menue->findChildren<QMenu*>();
    for (QMenu* m : eintraege) {
        for (QAction* a : m->actions()) {
            if (!a->menu() && !a->isSeparator())
                a->setEnabled(an);
        }
    }
}

} // namespace

// The protocol is a QObject child of the window, so it is deleted with the window. The status bar
// is created here but not placed; the window must put Statusleiste() into its own layout.
TBearbeitungsProtokoll::TBearbeitungsProtokoll(QWidget* aFenster, const QStringList& aModusTexte)
    : QObject(aFenster), m_fenster(aFenster), m_modusTexte(aModusTexte), m_statusleiste(new QStatusBar(aFenster)) {
    m_statusleiste->setObjectName(QStringLiteral("StatusBar1"));
    m_statusleiste->setSizeGripEnabled(false);
    // There are exactly three panels: 0 for the record count, 1 for the mode text and 2 for the
    // short form. ModusSetzen and Status index them directly, so there must be at least three.
    // Only panel 2 stretches over the remaining width.
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(m_statusleiste);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setMinimumWidth(i == 0 ? 140 : 100);
        m_statusleiste->addWidget(panel, i == 2 ? 1 : 0);
        m_panels.append(panel);
    }
}

void TBearbeitungsProtokoll::KnoepfeSetzen(QAbstractButton* aAendern, QAbstractButton* aNeu, QAbstractButton* aLoeschen,
                                           QAbstractButton* aSpeichern, QAbstractButton* aAbbruch) {
    // The buttons are kept in two groups by role: the first group is enabled only in display mode,
    // the second only in the edit modes. Null entries are allowed; ModusSetzen skips them.
    m_anzeigeKnoepfe = {aAendern, aNeu, aLoeschen};
    m_bearbeitenKnoepfe = {aSpeichern, aAbbruch};
}

void TBearbeitungsProtokoll::Beobachten(QLineEdit* aFeld) {
    // textEdited fires only for edits the user makes, not for setText. The focus test in
    // FeldGeaendert still applies.
    connect(aFeld, &QLineEdit::textEdited, this, [this, aFeld] { FeldGeaendert(aFeld); });
}

void TBearbeitungsProtokoll::Beobachten(QSpinBox* aFeld) {
    // valueChanged also fires on setValue from code. The focus test and the Fuellen counter in
    // FeldGeaendert filter those calls out.
    connect(aFeld, &QSpinBox::valueChanged, this, [this, aFeld] { FeldGeaendert(aFeld); });
}

void TBearbeitungsProtokoll::Beobachten(QComboBox* aFeld) {
    // activated covers choosing an entry from the list, and editTextChanged covers typing into an
    // editable combo box.
    connect(aFeld, &QComboBox::activated, this, [this, aFeld] { FeldGeaendert(aFeld); });
    connect(aFeld, &QComboBox::editTextChanged, this, [this, aFeld] { FeldGeaendert(aFeld); });
}

void TBearbeitungsProtokoll::Beobachten(QCheckBox* aFeld) {
    connect(aFeld, &QCheckBox::clicked, this, [this, aFeld] { FeldGeaendert(aFeld); });
}

// m_fuellen counts nested Fuellen guards, and any nonzero value blocks the change. The ancestor
// test also accepts a focused child of the field, such as the line edit inside an editable combo
// box.
void TBearbeitungsProtokoll::FeldGeaendert(QWidget* aFeld) {
    // Only what the user does in the active control counts, not the window filling it.
    if (m_fuellen == 0 && (aFeld->hasFocus() || aFeld->isAncestorOf(QApplication::focusWidget())))
        Aendern();
}

// Only display mode moves on. In new mode (2) a further edit must not drop back to mode 1, because
// that would make the short form read-only again.
void TBearbeitungsProtokoll::Aendern() {
    if (m_modus == Anzeige)
        ModusSetzen(Geaendert);
}

// The mode is not compared with the current one, so calling this with the same mode reapplies all
// the enabling and still calls OnModusGeaendert.
void TBearbeitungsProtokoll::ModusSetzen(int aModus) {
    m_modus = aModus;
    const bool anzeige = aModus == Anzeige;
    MenueAktivieren(m_menue, anzeige);
    for (QAbstractButton* b : std::as_const(m_anzeigeKnoepfe)) {
        if (b)
            b->setEnabled(anzeige);
    }
    for (QAbstractButton* b : std::as_const(m_bearbeitenKnoepfe)) {
        if (b)
            b->setEnabled(!anzeige);
    }
    if (m_liste)
        m_liste->setEnabled(anzeige);
    // For example, mode 2 gives setReadOnly(false), while modes 0 and 1 give setReadOnly(true).
    if (m_kurzform)
        m_kurzform->setReadOnly(aModus != Neu);
    // value() yields an empty string when aModusTexte has fewer entries than the mode number, so a
    // missing text leaves the panel blank instead of failing.
    m_panels[1]->setText(m_modusTexte.value(aModus));
    if (OnModusGeaendert)
        OnModusGeaendert(aModus);
}

// For example, Status(3, 12, "AB") shows "Datensatz 3 von 12", the text of the current mode and
// "AB". Panel 1 is rewritten here too, so it stays in step with m_modus.
void TBearbeitungsProtokoll::Status(int aNr, int aAnzahl, const QString& aKurzform) {
    m_panels[0]->setText(QStringLiteral("Datensatz %1 von %2").arg(aNr).arg(aAnzahl));
    m_panels[1]->setText(m_modusTexte.value(m_modus));
    m_panels[2]->setText(aKurzform);
}

QString TBearbeitungsProtokoll::NurImAnzeigemodusText() {
    return QStringLiteral("Nur im Anzeigemodus zulässig.\n\rBitte speichern Sie den aktuellen Datensatz oder "
                          "verwerfen Sie die Änderungen.");
}

// Returns true without any dialog in display mode; callers use false to abandon the action.
bool TBearbeitungsProtokoll::NurImAnzeigemodus() {
    if (m_modus == Anzeige)
        return true;
    MessageDlg(NurImAnzeigemodusText(), MessageKind::Error, mbOK);
    return false;
}

// This works like NurImAnzeigemodus, but with a message chosen by the caller, for refusing to
// close a window while a record is being edited.
bool TBearbeitungsProtokoll::SchliessenErlaubt(const QString& aMeldung) {
    if (m_modus == Anzeige)
        return true;
    MessageDlg(aMeldung, MessageKind::Error, mbOK);
    return false;
}

// Both steps must succeed: the warning must be confirmed with OK, and then the input must read JA.
// Because the box is prefilled with NEIN, simply accepting it does not confirm. The && means the
// answer is compared only when the input box returns true. For example, "ja" passes after toUpper,
// but " JA" does not.
bool AlleDatensaetzeLoeschenBestaetigt() {
    if (MessageDlg(QStringLiteral("Alle Datensätze der Datei werden gelöscht!"), MessageKind::Warning, mbOKCancel) !=
        mrOk)
        return false;
    QString antwort = QStringLiteral("NEIN");
    return DialogFacility::instance().input(QStringLiteral("Warnung"),
                                            QStringLiteral("Wirklich alle Datensätze löschen?"), antwort) &&
           antwort.toUpper() == QStringLiteral("JA");
}

QToolButton* WerkzeugKnopf(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(text);
    return b;
}

// Each button is handed back through its reference and also added, left to right, to a new layout
// that ends in a stretch, which keeps the row left-aligned. The caller must install the returned
// layout.
QHBoxLayout* StandardWerkzeugeAnlegen(QWidget* parent, QToolButton*& aendern, QToolButton*& neu, QToolButton*& loeschen,
                                      QToolButton*& speichern, QToolButton*& abbruch, QToolButton*& hilfe) {
    aendern = WerkzeugKnopf(QStringLiteral("Ändern"), QStringLiteral("SpeedButtonAendern"), parent);
    neu = WerkzeugKnopf(QStringLiteral("Neu"), QStringLiteral("SpeedButtonNeu"), parent);
    loeschen = WerkzeugKnopf(QStringLiteral("Löschen"), QStringLiteral("SpeedButtonLoeschen"), parent);
    speichern = WerkzeugKnopf(QStringLiteral("Speichern"), QStringLiteral("SpeedButtonSpeichern"), parent);
    abbruch = WerkzeugKnopf(QStringLiteral("Abbruch"), QStringLiteral("SpeedButtonAbbruch"), parent);
    hilfe = WerkzeugKnopf(QStringLiteral("Hilfe"), QStringLiteral("SpeedButtonHilfe"), parent);
    auto* leiste = new QHBoxLayout;
    for (QToolButton* b : {aendern, neu, loeschen, speichern, abbruch, hilfe})
        leiste->addWidget(b);
    leiste->addStretch();
    return leiste;
}
