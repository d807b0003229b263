/*
 * Edits one user: name, description, the inactive flag, up to three roles and the password. The
 * detail-rights grid only shows the rights those roles grant. A null user makes the dialog create
 * a new TBenutzer, owned by FNeu until OK moves it into Benutzerverwaltung. The constructor builds
 * the widgets and then calls Einrichten to fill them. OkClick checks the input, writes it into
 * FBenutzer, accepts and saves the JSON file. BenutzerBearbeiten runs the dialog modally.
 */
#include "launcher/ui/user_form_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/password_dialogs.h"
#include "foundation/ui/typed_fields.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/ui/admin_window_helpers.h"
#include "launcher/user_rights.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kAdministrator = QStringLiteral("Administrator");

bool IstAdministratorRolle(const QString& aRolle) {
    // Both sides are folded by BenutzernameFalten, so spellings that it maps together count as the
    // administrator role.
    return BenutzernameFalten(aRolle) == BenutzernameFalten(kAdministrator);
}

bool HatAdministratorRolle(const QStringList& aRollen) {
    return std::any_of(aRollen.begin(), aRollen.end(), IstAdministratorRolle);
}

// "benutzer.json" is UTF-8: any letter, at most aMax of them; a paste that does not fit
// is refused whole, never cut.
QLineEdit* Feld(const char* aName, const char* aFeld, int aMax, QWidget* aEltern) {
    return Textfeld(aEltern, QString::fromLatin1(aName),
                    TFeldGrenzen::Text(QString::fromUtf8(aFeld), aMax, TFeldZeichen::Unicode));
}

} // namespace

TFormRechteverwaltung::TFormRechteverwaltung(TBenutzer* aBenutzer, QWidget* parent)
    : TFormBasis<QDialog>(parent), FBenutzer(aBenutzer) {
    setObjectName(QStringLiteral("FormRechteverwaltung"));
    setWindowTitle(QStringLiteral("Benutzerrechte"));
    // The right is read once; only the value 2 lets Einrichten enable the upper panel.
    FRecht = BenutzerverwaltungRecht();
    if (!FBenutzer) {
        // The new user starts with an empty name, no roles, no description and no password hash.
        // FBenutzer points into FNeu's object.
        FNeu = std::make_unique<TBenutzer>(QString(), false, QStringList(), QString(), QString());
        FBenutzer = FNeu.get();
    }

    auto* oben = new QGroupBox(QStringLiteral("Benutzerrechte"), this);
    PanelBenutzerrechte = oben;
    PanelBenutzerrechte->setObjectName(QStringLiteral("PanelBenutzerrechte"));
    EditBenutzer = Feld("EditBenutzer", "Benutzer", 30, oben);
    EditBeschreibung = Feld("EditBeschreibung", "Beschreibung", 100, oben);
    CheckBoxInaktiv = new QCheckBox(QStringLiteral("inaktiv"), oben);
    CheckBoxInaktiv->setObjectName(QStringLiteral("CheckBoxInaktiv"));
    auto* obenLayout = new QGridLayout(oben);
    obenLayout->addWidget(new QLabel(QStringLiteral("Benutzer:"), oben), 0, 0);
    obenLayout->addWidget(EditBenutzer, 0, 1);
    obenLayout->addWidget(new QLabel(QStringLiteral("(max. 30 Zeichen)"), oben), 0, 2);
    obenLayout->addWidget(CheckBoxInaktiv, 0, 3);
    obenLayout->addWidget(new QLabel(QStringLiteral("Beschreibung:"), oben), 1, 0);
    obenLayout->addWidget(EditBeschreibung, 1, 1);
    obenLayout->addWidget(new QLabel(QStringLiteral("(max. 100 Zeichen)"), oben), 1, 2);
    for (int i = 1; i <= 3; ++i) {
        // Role boxes use indexes 1 to 3. Each selection change recomputes the detail rights.
        ComboBoxRolle[i] = new QComboBox(oben);
        ComboBoxRolle[i]->setObjectName(QStringLiteral("ComboBoxRolle%1").arg(i));
        obenLayout->addWidget(new QLabel(QStringLiteral("Rolle %1:").arg(i), oben), 1 + i, 0);
        obenLayout->addWidget(ComboBoxRolle[i], 1 + i, 1);
        connect(ComboBoxRolle[i], &QComboBox::currentIndexChanged, this, [this] { DetailrechteAnzeigen(); });
    }

    LabelPasswort = new QLabel(QStringLiteral("Passwort:"), this);
    LabelPasswort->setObjectName(QStringLiteral("LabelPasswort"));
    BitBtnPasswort = new QToolButton(this);
    BitBtnPasswort->setObjectName(QStringLiteral("BitBtnPasswort"));
    BitBtnPasswort->setText(QStringLiteral("…"));
    BitBtnPasswort->setToolTip(QStringLiteral("Passwort ändern"));
    LabelPasswortHinweis = new QLabel(QStringLiteral("(max. 30 Zeichen)"), this);
    LabelPasswortHinweis->setObjectName(QStringLiteral("LabelPasswortHinweis"));
    auto* passwort = new QHBoxLayout;
    passwort->addWidget(LabelPasswort);
    passwort->addWidget(BitBtnPasswort);
    passwort->addWidget(LabelPasswortHinweis);
    passwort->addStretch();

    auto* unten = new QGroupBox(QStringLiteral("Detailrechte"), this);
    PanelDetailrechte = unten;
    PanelDetailrechte->setObjectName(QStringLiteral("PanelDetailrechte"));
    auto* untenLayout = new QGridLayout(unten);
    const QStringList stufen = {QStringLiteral("keine Rechte"), QStringLiteral("Lesen"),
                                QStringLiteral("Lesen/Bearbeiten")};
    // Columns 1 to 3 hold the levels 0 to 2, the same numbers DetailrechteAnzeigen uses as the
    // second index of RadioRecht.
    for (int s = 0; s < 3; ++s)
        untenLayout->addWidget(new QLabel(stufen.at(s), unten), 0, 1 + s, Qt::AlignCenter);
    const QStringList module = {QStringLiteral("Benutzerverwaltung:"), QStringLiteral("Stundenplan:"),
                                QStringLiteral("Vertretungsplanung:"), QStringLiteral("Oberstufenverwaltung:"),
                                QStringLiteral("Selvaro (Sek. I):")};
    for (int m = 0; m < 5; ++m) {
        untenLayout->addWidget(new QLabel(module.at(m), unten), 1 + m, 0);
        // One button group per module row keeps the three levels of that module exclusive.
        auto* gruppe = new QButtonGroup(unten);
        for (int s = 0; s < 3; ++s) {
            RadioRecht[m][s] = new QRadioButton(unten);
            RadioRecht[m][s]->setObjectName(QStringLiteral("RadioRecht%1_%2").arg(m).arg(s));
            gruppe->addButton(RadioRecht[m][s]);
            untenLayout->addWidget(RadioRecht[m][s], 1 + m, 1 + s, Qt::AlignCenter);
        }
    }
    untenLayout->addWidget(
        new QLabel(QStringLiteral("Zum Ändern der Detailrechte müssen die Rollen bearbeitet werden."), unten), 6, 0, 1,
        4);
    // The grid is display only; its state comes only from the chosen roles.
    PanelDetailrechte->setEnabled(false);

    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen);
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    knoepfe->addWidget(ButtonHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PanelBenutzerrechte);
    layout->addLayout(passwort);
    layout->addWidget(PanelDetailrechte);
    layout->addLayout(knoepfe);
    connect(BitBtnPasswort, &QToolButton::clicked, this, [this] { BefehlAusfuehren([this] { PasswortClick(); }); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { BefehlAusfuehren([this] { OkClick(); }); });
    FormularEinrichten(470, 560);
    FormStilAnpassen(this);
    // Runs last, because it fills and reads the widgets built above.
    Einrichten();
}

TFormRechteverwaltung::~TFormRechteverwaltung() = default;

void TFormRechteverwaltung::Einrichten() {
    const QStringList rollen = Rollenverwaltung->AlleRollen();
    for (int i = 1; i <= 3; ++i) {
        // Signals are blocked so that filling the boxes does not recompute the detail rights each
        // time. Entry 0 is an empty "no role" entry, and index -1 shows no selection.
        const QSignalBlocker sperre(ComboBoxRolle[i]);
        ComboBoxRolle[i]->addItem(QString());
        ComboBoxRolle[i]->addItems(rollen);
        ComboBoxRolle[i]->setCurrentIndex(-1);
    }
    PanelBenutzerrechte->setEnabled(FRecht == 2);
    // True only when an existing user is editing their own record.
    const bool selbst = FBenutzer->FName == Benutzersitzung.FUserName && !FNeu;
    // Whoever may create a user gives it its password: a new user has none to protect.
    if (!IstErsterBenutzer() && !IstAdministrator() && !selbst && !FNeu) {
        LabelPasswort->hide();
        BitBtnPasswort->hide();
        LabelPasswortHinweis->hide();
    }
    // The first user, found by name, can't be renamed, given other roles or deactivated. The whole
    // upper panel is locked unless the signed-in user is the first user.
    const bool erster = !FNeu && IstErsterBenutzerName(FBenutzer->FName);
    if (erster) {
        if (!IstErsterBenutzer())
            PanelBenutzerrechte->setEnabled(false);
        EditBenutzer->setEnabled(false);
        for (int i = 1; i <= 3; ++i)
            ComboBoxRolle[i]->setEnabled(false);
        CheckBoxInaktiv->setEnabled(false);
    }

    EditBenutzer->setText(FBenutzer->FName);
    EditBeschreibung->setText(FBenutzer->FBeschreibung);
    // The first user is never shown as inactive.
    CheckBoxInaktiv->setChecked(FBenutzer->FInaktiv && !erster);
    // Only the first three roles of the user appear.
    for (int i = 1; i <= 3 && i <= FBenutzer->FRollen.size(); ++i) {
        const QSignalBlocker sperre(ComboBoxRolle[i]);
        const int stelle = int(rollen.indexOf(FBenutzer->FRollen.at(i - 1)));
        // Offset by 1 for the empty entry: with rollen ["A","B"], a user role "B" has index 1 and
        // selects entry 2. A role not in the list selects nothing.
        ComboBoxRolle[i]->setCurrentIndex(stelle < 0 ? -1 : stelle + 1);
    }
    DetailrechteAnzeigen();
}

QStringList TFormRechteverwaltung::GewaehlteRollen() const {
    QStringList rollen;
    // Empty boxes and repeats are dropped: boxes "A", "", "A" give ["A"].
    for (int i = 1; i <= 3; ++i) {
        const QString rolle = ComboBoxRolle[i]->currentText();
        if (!rolle.isEmpty() && !rollen.contains(rolle))
            rollen.append(rolle);
    }
    return rollen;
}

void TFormRechteverwaltung::DetailrechteAnzeigen() {
    const QStringList rollen = GewaehlteRollen();
    const QStringList module = TRollenverwaltung::AlleModule();
    // Modules are taken in AlleModule's order and matched to the rows built in the constructor, at
    // most five.
    for (int m = 0; m < 5 && m < module.size(); ++m) {
        int recht = 0;
        for (const QString& rolle : rollen) {
            // The highest level over all roles wins: one role with Lesen and another with
            // Bearbeiten give 2. Lesen sets 1 only while no role has given more.
            if (Rollenverwaltung->HatRecht(rolle, module.at(m), QStringLiteral("Bearbeiten")))
                recht = 2;
            else if (recht == 0 && Rollenverwaltung->HatRecht(rolle, module.at(m), QStringLiteral("Lesen")))
                recht = 1;
        }
        RadioRecht[m][recht]->setChecked(true);
    }
}

void TFormRechteverwaltung::PasswortClick() {
    QString passwort;
    if (!BenutzerPasswortAbfragen(QStringLiteral("neues Passwort"), passwort))
        return;
    // The password itself is never shown.
    if (MessageDlg(QStringLiteral("Passwort wird übernommen."), MessageKind::Warning, mbOKCancel) != mrOk)
        return;
    // Only the hash is kept. It is written into the record at once, before OK is pressed.
    FBenutzer->FPasswortHash = TBenutzer::HashPasswort(passwort);
}

// For a non-administrator, both checks together reject every save of a user who has the
// administrator role now or would have it after the save.
bool TFormRechteverwaltung::AdministratorRolleErlaubt(const QStringList& aRollen) {
    if (IstAdministrator())
        return true;
    // Giving and taking the role are the same right.
    if (HatAdministratorRolle(aRollen)) {
        FehlerMeldung(QStringLiteral("Rolle \"%1\" kann nicht zugewiesen werden.").arg(kAdministrator));
        return false;
    }
    if (HatAdministratorRolle(FBenutzer->FRollen)) {
        FehlerMeldung(QStringLiteral("Rolle \"%1\" kann nicht entzogen werden.").arg(kAdministrator));
        return false;
    }
    return true;
}

void TFormRechteverwaltung::OkClick() {
    const QString name = EditBenutzer->text();
    // An empty name leaves the dialog open without a message.
    if (name.isEmpty())
        return;
    const QStringList rollen = GewaehlteRollen();
    if (!AdministratorRolleErlaubt(rollen))
        return;
    if (FNeu && FBenutzer->FPasswortHash.isEmpty()) {
        // A user without a password could be signed in by anyone who knows the name.
        FehlerMeldung(QStringLiteral("Bitte für den neuen Benutzer ein Passwort vergeben."));
        BitBtnPasswort->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An existing record is checked here; a new one is checked by BenutzerHinzufuegen.
    if (!FNeu) {
        // Two users of one name would share one sign-in.
        const TBenutzer* gleich = Benutzerverwaltung->BenutzerSuchen(name);
        if (gleich && gleich != FBenutzer) {
            FehlerMeldung(QStringLiteral("Benutzer \"%1\" existiert bereits.").arg(name));
            return;
        }
    }
    // The record takes the new values before accept, so the list sees them even if saving fails
    // later.
    FBenutzer->FBeschreibung = EditBeschreibung->text();
    FBenutzer->FName = name;
    FBenutzer->FRollen = rollen;
    FBenutzer->FInaktiv = CheckBoxInaktiv->isChecked();
    if (FNeu) {
        // A duplicate name raises here: the form closes and nothing is saved.
        std::unique_ptr<TBenutzer> neu = std::move(FNeu);
        accept();
        Benutzerverwaltung->BenutzerHinzufuegen(std::move(neu));
    } else {
        accept();
    }
    // Saving runs after the dialog has been accepted. Any exception leaves OkClick through the
    // BefehlAusfuehren wrapper.
    try {
        Benutzerverwaltung->SpeichernInJSON();
    } catch (const RolleNichtMehrVorhanden&) {
        // The roles offered here are those of the file as it now stands.
        Rollenverwaltung->NeuLaden();
        throw;
    }
}

// A null aBenutzer opens the dialog for a new user.
void BenutzerBearbeiten(TBenutzer* aBenutzer) {
    TFormRechteverwaltung fenster(aBenutzer);
    FensterAusfuehren(fenster);
}
