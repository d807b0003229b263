#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// The login dialog: user and password, three tries. Each press of "&Ok" checks
// one attempt (AnmeldungPruefen, which logs it and shows the error box); the
// third failure closes the dialog as cancelled.
class TFormPasswort : public QDialog {
    Q_OBJECT

public:
    explicit TFormPasswort(QWidget* parent = nullptr);

    // The active users in file order; aVorgabe is shown first when not empty,
    // else the first of them.
    void NamenFuellen(const QStringList& aNamen, const QString& aVorgabe);
    int Versuche() const { return FVersuche; }

    QComboBox* ComboBoxNamen;
    QLineEdit* EditPasswort;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
    QPushButton* ButtonHilfe;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OkClick();
    void HilfeClick();

    int FVersuche = 0;
};

// Signs a user in: with a user name given, that name and password are tried
// without the dialog first (the launcher's command line); otherwise, or when they
// fail, the login dialog asks. True when a user is signed in; then
// Benutzersitzung.FUserName holds the user's stored name. Raises Fehler when the
// users file holds no user at all.
bool Anmelden(const QString& aBenutzer, const QString& aPasswort);
