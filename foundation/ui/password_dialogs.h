#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The default password of the suite's protected files: an empty entry stands for
// it. It lives in "Standardwerte.ini" (key "Dateipasswort"); raises Fehler when it
// is missing there.
QString StandardDateiPasswort();

// A password of blanks only (KeinPasswort, not empty) in aFeld is refused, in every
// dialog that takes a password: the message, the focus back on the field with its
// text selected; true then. An empty field is left to the dialog's own rule.
bool NurLeerzeichenVerweigert(QLineEdit* aFeld);

// Asks for the password of a file to be opened. The field is masked; the check box
// "Passwort anzeigen" shows it in plain characters while it is ticked.
class TFormPasswortDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFormPasswortDialog(QWidget* parent = nullptr);

    QLabel* LabelPrompt;
    QLineEdit* EditPasswort;
    QCheckBox* CheckBoxPasswort;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    // Length limits; 0 means none.
    int MinLaenge = 0;
    int MaxLaenge = 0;

private:
    void OkGeklickt();
};

// Sets a new password: new and repeated, optionally the old one first, with length
// limits. All fields are masked; where the caller wants them visible, a check box
// "Passwort anzeigen" shows them on request.
class TFormPasswortAendernDialog : public QDialog {
    Q_OBJECT
public:
    // aModus 1: the old password must be confirmed.
    TFormPasswortAendernDialog(const QString& aPasswort, bool aSichtbar, int aMinLaenge, int aMaxLaenge, int aModus,
                               QWidget* parent = nullptr);

    QWidget* PanelPasswortAlt;
    QLineEdit* EditPasswortAlt;
    QLineEdit* EditPasswortNeu;
    QLineEdit* EditPasswortNeu2;
    QCheckBox* CheckBoxAnzeigen; // only with aSichtbar
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;

    // The new password after OK (the default password when it was left empty).
    QString NeuesPasswort() const;
    // For an account's password: both fields left empty are refused instead of
    // standing for the default password, which is the same on every installation.
    // A password of blanks only is refused in every use.
    bool LeerVerweigern = false;

private:
    bool AltesPasswortGefragt() const;
    void OkGeklickt();

    QString FPasswort;
    int FMinLaenge;
    int FMaxLaenge;
    int FModus;
};

// The entry dialog without length limits: a non-empty aTitel replaces the caption,
// a non-empty aPrompt the prompt; the field starts with aPasswort; without
// aAnzeigeSchalter the check box is hidden. True on OK, aPasswort then holds the
// entry (the default password for an empty field).
bool PasswortDialogZeigen(const QString& aTitel, const QString& aPrompt, QString& aPasswort, bool aAnzeigeSchalter);
// The same with length limits (0 = none), as the launcher asks for passwords.
bool PasswortDialogZeigen(const QString& aTitel, const QString& aPrompt, QString& aPasswort, bool aAnzeigeSchalter,
                          int aMinLaenge, int aMaxLaenge);
// The change dialog for the current password aPasswort; true on OK, aPasswort then
// holds the new password.
bool PasswortAendernAbfragen(const QString& aCaption, QString& aPasswort, bool aSichtbar, int aMinLaenge,
                             int aMaxLaenge, int aModus);
// The new password of a user: the change dialog (masked, no limits, no old password)
// that refuses an entry that is empty, as every use refuses blanks only. True on OK, aPasswort then holds it.
bool BenutzerPasswortAbfragen(const QString& aCaption, QString& aPasswort);
