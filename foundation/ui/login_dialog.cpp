/*
 * Builds the password dialog and the sign-in flow around it. Anmelden first tries the given name
 * and password directly. Otherwise it lists the active users and runs TFormPasswort. The dialog
 * counts its attempts in FVersuche, checks each one with AnmeldungPruefen, accepts on success and
 * rejects after the third failure. Anmelden treats only an accepted dialog as a sign-in.
 */
#include "foundation/ui/login_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Number of failed checks after which the dialog closes as cancelled.
constexpr int kVersuche = 3;
}

TFormPasswort::TFormPasswort(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPasswort"));
    setWindowTitle(QStringLiteral("Passworteingabe"));

    ComboBoxNamen = new QComboBox(this);
    ComboBoxNamen->setObjectName(QStringLiteral("ComboBoxNamen"));
    // Editable: a name that is not in the list (an inactive user) may be typed.
    ComboBoxNamen->setEditable(true);
    // Typed names are not added to the list.
    ComboBoxNamen->setInsertPolicy(QComboBox::NoInsert);
    EditPasswort = new QLineEdit(this);
    EditPasswort->setObjectName(QStringLiteral("EditPasswort"));
    EditPasswort->setEchoMode(QLineEdit::Password);

    auto* labelBenutzer = new QLabel(QStringLiteral("Benutzer:"), this);
    labelBenutzer->setBuddy(ComboBoxNamen);
    auto* labelPasswort = new QLabel(QStringLiteral("Passwort:"), this);
    labelPasswort->setBuddy(EditPasswort);

    auto* felder = new QGridLayout;
    felder->addWidget(labelBenutzer, 0, 0);
    felder->addWidget(ComboBoxNamen, 0, 1);
    felder->addWidget(labelPasswort, 1, 0);
    felder->addWidget(EditPasswort, 1, 1);

    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, OkAbbrechenMitTasten());
    ButtonHilfe = BenannterKnopf(QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe"), this);
    knoepfe->addWidget(ButtonHilfe);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(new QLabel(QStringLiteral("Bitte beachten Sie bei der Eingabe des Passwortes"), this));
    layout->addWidget(new QLabel(QStringLiteral("die Groß- und Kleinschreibung!"), this));
    layout->addLayout(knoepfe);

    connect(ButtonOk, &QPushButton::clicked, this, &TFormPasswort::OkClick);
    connect(ButtonHilfe, &QPushButton::clicked, this, &TFormPasswort::HilfeClick);
}

void TFormPasswort::NamenFuellen(const QStringList& aNamen, const QString& aVorgabe) {
    ComboBoxNamen->clear();
    ComboBoxNamen->addItems(aNamen);
    if (!aVorgabe.isEmpty()) {
        // The match is exact and case-sensitive; a name that is not found, such as that of an
        // inactive user, is still shown as typed text.
        const int i = ComboBoxNamen->findText(aVorgabe, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            ComboBoxNamen->setCurrentIndex(i);
        else
            ComboBoxNamen->setEditText(aVorgabe);
    } else if (!aNamen.isEmpty()) {
        ComboBoxNamen->setCurrentIndex(0);
    }
}

void TFormPasswort::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The cursor goes to whichever field still needs input: the name when it is empty, else the
    // password.
    if (ComboBoxNamen->currentText().isEmpty())
        ComboBoxNamen->setFocus();
    else
        EditPasswort->setFocus();
}

void TFormPasswort::OkClick() {
    // The attempt is counted before the check, so the third failed press reaches kVersuche and
    // rejects.
    ++FVersuche;
    if (AnmeldungPruefen(ComboBoxNamen->currentText(), EditPasswort->text())) {
        accept();
        return;
    }
    if (FVersuche >= kVersuche) {
        reject();
        return;
    }
    // After a failure the password is selected, so typing replaces it.
    EditPasswort->selectAll();
    EditPasswort->setFocus();
}

void TFormPasswort::HilfeClick() {
    // A password is never shown in a box: the help names where the administrator finds it.
    MessageDlg(QStringLiteral("Standardpasswort: siehe \"Standardwerte.ini\" im Systemordner der Installation."),
               MessageKind::Information, mbOK);
}

bool Anmelden(const QString& aBenutzer, const QString& aPasswort) {
    // With an empty name, the silent try is skipped and the dialog appears.
    if (!aBenutzer.isEmpty() && AnmeldungPruefen(aBenutzer, aPasswort))
        return true;
    // A missing user administration is treated like an empty users file and throws.
    const QList<TBenutzer*> alle = Benutzerverwaltung ? Benutzerverwaltung->AlleBenutzer() : QList<TBenutzer*>();
    if (alle.isEmpty())
        throw Fehler(QStringLiteral("Die Benutzerdatei enthält keinen Benutzer. Eine Anmeldung ist nicht möglich."));
    QStringList namen;
    for (const TBenutzer* benutzer : alle) {
        // Inactive users are left out of the list, but the editable box still lets their names be
        // typed.
        if (!benutzer->FInaktiv)
            namen.append(benutzer->FName);
    }
    TFormPasswort dialog;
    // The session's current user name is preselected when it is among the names, else shown as
    // typed text.
    dialog.NamenFuellen(namen, Benutzersitzung.FUserName);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}
