/*
 * Asks for passwords in two dialogs: one entering the password of a file to be opened, one
 * choosing a new password, optionally after confirming the old one. Both check the entry in their
 * own OkGeklickt slot and accept only when every check passes, since the row leaves OK unconnected
 * to accept. An empty entry stands for the default file password read from Standardwerte.ini; its
 * absence raises Fehler, which the slots turn into a message. The free functions fill a dialog
 * from their arguments, run it through FensterAusfuehren and copy the result back only on OK.
 */
#include "foundation/ui/password_dialogs.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/standard_values.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/users/password_hash.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace {

// Limits typing and pasting only; a password put into the field by the program
// stays whole, so that a stored password longer than the limit is refused with a
// message instead of being cut silently.
class LaengenGrenze : public QValidator {
public:
    LaengenGrenze(int max, QObject* parent) : QValidator(parent), m_max(max) {}
    // Invalid makes the line edit refuse the keystroke or paste; with m_max 8 a ninth typed
    // character is not taken. The cursor position is not used.
    State validate(QString& input, int&) const override { return input.size() <= m_max ? Acceptable : Invalid; }

private:
    int m_max;
};

// For min 6 the text reads "Passwort zu kurz (mind. 6 Zeichen).".
QString ZuKurz(int min) {
    return QStringLiteral("Passwort zu kurz (mind. ") + QString::number(min) + QStringLiteral(" Zeichen).");
}

QString ZuLang(int max) {
    return QStringLiteral("Passwort zu lang (max. ") + QString::number(max) + QStringLiteral(" Zeichen).");
}

// Every password field starts masked and at least 180 pixels wide.
QLineEdit* PasswortFeld(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setEchoMode(QLineEdit::Password);
    e->setMinimumWidth(180);
    return e;
}

} // namespace

// Empty text, or text KeinPasswort does not flag, returns false at once without a message.
bool NurLeerzeichenVerweigert(QLineEdit* aFeld) {
    if (aFeld->text().isEmpty() || !KeinPasswort(aFeld->text()))
        return false;
    // Blanks look like nothing typed and are guessed as soon.
    FehlerMeldung(QStringLiteral("Ein Passwort nur aus Leerzeichen ist kein Passwort. Bitte ein Passwort eingeben."));
    aFeld->setFocus(Qt::OtherFocusReason);
    // With the text selected, the next keystroke replaces the refused entry.
    aFeld->selectAll();
    return true;
}

QString StandardDateiPasswort() {
    const QString passwort = StandardwertLesen(QStringLiteral("Dateipasswort"));
    // An empty value counts as missing, so a key without a value also throws.
    if (passwort.isEmpty())
        throw Fehler(
            QStringLiteral("In \"Standardwerte.ini\" fehlt das Standardpasswort der Dateien (\"Dateipasswort\")."));
    return passwort;
}

// ---- entry -----------------------------------------------------------------

TFormPasswortDialog::TFormPasswortDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPasswortDialog"));
    setWindowTitle(QStringLiteral("Pasworteingabe"));
    LabelPrompt = new QLabel(QStringLiteral("Passwort:"), this);
    LabelPrompt->setObjectName(QStringLiteral("LabelPrompt"));
    EditPasswort = PasswortFeld(QStringLiteral("EditPasswort"), this);
    LabelPrompt->setBuddy(EditPasswort);
    CheckBoxPasswort = new QCheckBox(QStringLiteral("Passwort anzeigen"), this);
    CheckBoxPasswort->setObjectName(QStringLiteral("CheckBoxPasswort"));
    connect(CheckBoxPasswort, &QCheckBox::toggled, this,
            [this](bool an) { EditPasswort->setEchoMode(an ? QLineEdit::Normal : QLineEdit::Password); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelPrompt);
    layout->addWidget(EditPasswort);
    layout->addWidget(CheckBoxPasswort);
    layout->addSpacing(6);
    // Default row: OK is the default button, Abbrechen rejects, and OK reaches accept only through
    // OkGeklickt.
    layout->addLayout(OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen));
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormPasswortDialog::OkGeklickt);
}

// Check order: an empty field becomes the default password and is accepted at once, skipping every
// length check; then blanks only (just when MinLaenge is set), too short, too long. With MinLaenge
// 6, "abc" brings the too-short message and the dialog stays open.
void TFormPasswortDialog::OkGeklickt() {
    try {
        if (EditPasswort->text().isEmpty()) {
            EditPasswort->setText(StandardDateiPasswort());
            accept();
            return;
        }
    } catch (const Fehler& e) {
        FehlerMeldung(e.text());
        return;
    }
    // A password being chosen has a least length; an opening prompt takes what a file
    // was locked with, so a file an earlier version locked with blanks stays readable.
    if (MinLaenge > 0 && NurLeerzeichenVerweigert(EditPasswort))
        return;
    // QString::size counts UTF-16 code units, so a character outside the basic plane counts as
    // two.
    const int laenge = int(EditPasswort->text().size());
    if (MinLaenge > 0 && laenge < MinLaenge) {
        FehlerMeldung(ZuKurz(MinLaenge));
        return;
    }
    if (MaxLaenge > 0 && laenge > MaxLaenge) {
        FehlerMeldung(ZuLang(MaxLaenge));
        return;
    }
    accept();
}

bool PasswortDialogZeigen(const QString& aTitel, const QString& aPrompt, QString& aPasswort, bool aAnzeigeSchalter,
                          int aMinLaenge, int aMaxLaenge) {
    TFormPasswortDialog dialog;
    if (!aTitel.isEmpty())
        dialog.setWindowTitle(aTitel);
    if (!aPrompt.isEmpty())
        dialog.LabelPrompt->setText(aPrompt);
    dialog.EditPasswort->setText(aPasswort);
    dialog.EditPasswort->selectAll();
    // The field always starts masked, whatever a previous run showed.
    dialog.CheckBoxPasswort->setChecked(false);
    dialog.CheckBoxPasswort->setVisible(aAnzeigeSchalter);
    dialog.MinLaenge = aMinLaenge;
    dialog.MaxLaenge = aMaxLaenge;
    dialog.EditPasswort->setFocus();
    // Anything other than Accepted leaves aPasswort as it was.
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    aPasswort = dialog.EditPasswort->text();
    return true;
}

bool PasswortDialogZeigen(const QString& aTitel, const QString& aPrompt, QString& aPasswort, bool aAnzeigeSchalter) {
    // With both limits 0 the blanks-only check in OkGeklickt is skipped as well, since it depends
    // on MinLaenge.
    return PasswortDialogZeigen(aTitel, aPrompt, aPasswort, aAnzeigeSchalter, 0, 0);
}

// ---- change ----------------------------------------------------------------

TFormPasswortAendernDialog::TFormPasswortAendernDialog(const QString& aPasswort, bool aSichtbar, int aMinLaenge,
                                                       int aMaxLaenge, int aModus, QWidget* parent)
    : QDialog(parent), FPasswort(aPasswort), FMinLaenge(aMinLaenge), FMaxLaenge(aMaxLaenge), FModus(aModus) {
    setObjectName(QStringLiteral("FormPasswortAendernDialog"));
    setWindowTitle(QStringLiteral("Passworteingabe"));

    // The old password gets its own panel so that hiding it hides label and field together.
    PanelPasswortAlt = new QWidget(this);
    PanelPasswortAlt->setObjectName(QStringLiteral("PanelPasswortAlt"));
    EditPasswortAlt = PasswortFeld(QStringLiteral("EditPasswortAlt"), PanelPasswortAlt);
    auto* altLayout = new QFormLayout(PanelPasswortAlt);
    altLayout->setContentsMargins(0, 0, 0, 0);
    altLayout->addRow(QStringLiteral("altes Passwort:"), EditPasswortAlt);

    auto* neu = new QWidget(this);
    EditPasswortNeu = PasswortFeld(QStringLiteral("EditPasswortNeu"), neu);
    EditPasswortNeu2 = PasswortFeld(QStringLiteral("EditPasswortNeu2"), neu);
    auto* neuLayout = new QFormLayout(neu);
    neuLayout->setContentsMargins(0, 0, 0, 0);
    neuLayout->addRow(QStringLiteral("neues Passwort:"), EditPasswortNeu);
    neuLayout->addRow(QStringLiteral("Wiederholung:"), EditPasswortNeu2);

    // Both panels' labels line up.
    const int labelBreite = std::max(altLayout->itemAt(0, QFormLayout::LabelRole)->sizeHint().width(),
                                     neuLayout->itemAt(0, QFormLayout::LabelRole)->sizeHint().width());
    // Every label gets that minimum width, so the fields of both panels start at the same x.
    for (QFormLayout* f : {altLayout, neuLayout}) {
        for (int i = 0; i < f->rowCount(); ++i) {
            if (QLayoutItem* item = f->itemAt(i, QFormLayout::LabelRole); item && item->widget())
                item->widget()->setMinimumWidth(labelBreite);
        }
    }

    // Stays null without aSichtbar; code touching the box must test it.
    CheckBoxAnzeigen = nullptr;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PanelPasswortAlt);
    layout->addWidget(neu);
    if (aSichtbar) {
        CheckBoxAnzeigen = new QCheckBox(QStringLiteral("Passwort anzeigen"), this);
        CheckBoxAnzeigen->setObjectName(QStringLiteral("CheckBoxAnzeigen"));
        connect(CheckBoxAnzeigen, &QCheckBox::toggled, this, [this](bool an) {
            for (QLineEdit* e : {EditPasswortAlt, EditPasswortNeu, EditPasswortNeu2})
                e->setEchoMode(an ? QLineEdit::Normal : QLineEdit::Password);
        });
        layout->addWidget(CheckBoxAnzeigen);
    }
    layout->addSpacing(6);
    layout->addLayout(OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormPasswortAendernDialog::OkGeklickt);

    // Mode 0 prefills both new fields with the current password, so OK without typing keeps it.
    if (FModus == 0) {
        EditPasswortNeu->setText(FPasswort);
        EditPasswortNeu2->setText(FPasswort);
    }
    // Each validator is parented to its field and lives as long as it.
    if (FMaxLaenge > 0) {
        EditPasswortNeu->setValidator(new LaengenGrenze(FMaxLaenge, EditPasswortNeu));
        EditPasswortNeu2->setValidator(new LaengenGrenze(FMaxLaenge, EditPasswortNeu2));
    }
    // Hidden, the panel takes no room: the fixed-size layout makes the window lower.
    PanelPasswortAlt->setVisible(AltesPasswortGefragt());
    (AltesPasswortGefragt() ? EditPasswortAlt : EditPasswortNeu)->setFocus();
}

// Asks for the old password only in mode 1 with a current password that is neither empty nor the
// default one. StandardDateiPasswort is reached only after both earlier tests pass, and can then
// raise Fehler to the caller.
bool TFormPasswortAendernDialog::AltesPasswortGefragt() const {
    return !FPasswort.isEmpty() && FModus == 1 && FPasswort != StandardDateiPasswort();
}

// Check order: old password, both new fields empty, blanks only, too short, too long, match. With
// FMinLaenge 4, new "abcd" and repeat "abce" pass the length checks and fail the match.
void TFormPasswortAendernDialog::OkGeklickt() {
    try {
        if (AltesPasswortGefragt() && EditPasswortAlt->text() != FPasswort) {
            FehlerMeldung(QStringLiteral("Altes Passwort falsch."));
            return;
        }
        // Only both fields empty stand for the default; one empty and one filled goes on to the
        // match check and fails there.
        if (EditPasswortNeu->text().isEmpty() && EditPasswortNeu2->text().isEmpty()) {
            if (LeerVerweigern) {
                FehlerMeldung(QStringLiteral("Bitte ein Passwort eingeben. Ein Benutzer ohne eigenes Passwort hätte "
                                             "das Standardpasswort, das jeder kennen kann."));
                EditPasswortNeu->setFocus(Qt::OtherFocusReason);
                return;
            }
            // Both fields get the default, so it passes the match check and then meets the length
            // limits like a typed password.
            EditPasswortNeu->setText(StandardDateiPasswort());
            EditPasswortNeu2->setText(StandardDateiPasswort());
        }
        // Unlike the entry dialog, blanks only are refused here whatever the limits.
        if (NurLeerzeichenVerweigert(EditPasswortNeu))
            return;
    } catch (const Fehler& e) {
        FehlerMeldung(e.text());
        return;
    }
    // Lengths are taken from the first new field only; the match check below covers the repeat.
    const int laenge = int(EditPasswortNeu->text().size());
    if (FMinLaenge > 0 && laenge < FMinLaenge) {
        FehlerMeldung(ZuKurz(FMinLaenge));
        return;
    }
    if (FMaxLaenge > 0 && laenge > FMaxLaenge) {
        FehlerMeldung(ZuLang(FMaxLaenge));
        return;
    }
    if (EditPasswortNeu->text() != EditPasswortNeu2->text()) {
        FehlerMeldung(QStringLiteral("Passwort und Wiederholung sind nicht identisch."));
        return;
    }
    accept();
}

QString TFormPasswortAendernDialog::NeuesPasswort() const {
    return EditPasswortNeu->text();
}

namespace {

bool passwortAendern(const QString& aCaption, QString& aPasswort, bool aSichtbar, int aMinLaenge, int aMaxLaenge,
                     int aModus, bool aLeerVerweigern) {
    // The dialog lives on the stack and is gone when the function returns.
    TFormPasswortAendernDialog dialog(aPasswort, aSichtbar, aMinLaenge, aMaxLaenge, aModus);
    dialog.LeerVerweigern = aLeerVerweigern;
    if (!aCaption.isEmpty())
        dialog.setWindowTitle(aCaption);
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    const QString neu = dialog.NeuesPasswort();
    // An empty result is replaced by the default file password.
    aPasswort = neu.isEmpty() ? StandardDateiPasswort() : neu;
    return true;
}

} // namespace

bool PasswortAendernAbfragen(const QString& aCaption, QString& aPasswort, bool aSichtbar, int aMinLaenge,
                             int aMaxLaenge, int aModus) {
    // LeerVerweigern off: both fields left empty stand for the default password.
    return passwortAendern(aCaption, aPasswort, aSichtbar, aMinLaenge, aMaxLaenge, aModus, false);
}

bool BenutzerPasswortAbfragen(const QString& aCaption, QString& aPasswort) {
    // No check box, no limits, mode 0: both fields start with aPasswort and no old password is
    // asked.
    return passwortAendern(aCaption, aPasswort, false, 0, 0, 0, true);
}
