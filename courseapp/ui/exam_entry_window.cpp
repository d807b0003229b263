/*
 * Implements the common base of the examination-entry windows. The constructor builds the menu and
 * the two buttons and wires them up, while a derived window supplies Vorbereiten, Anzeigen,
 * Speichern and ListeBilden. Oeffnen runs Vorbereiten before running the window. SpeichernKlick
 * writes the data, recopies the students and rebuilds the list, and SchliessenErlaubt guards
 * closing on the modified flag.
 */
#include "courseapp/ui/exam_entry_window.h"

#include "courseapp/core/year_group_close.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QMenuBar>
#include <QPushButton>

TPrEintragFenster::TPrEintragFenster(int aArt, QWidget* parent) : TFormBasis<QDialog>(parent), FArt(aArt) {
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    QMenu* datei = MainMenu->addMenu(QStringLiteral("&Datei"));
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("MenuBeenden"));

    ButtonBeenden = BenannterKnopf(QStringLiteral("Beenden"), QStringLiteral("ButtonBeenden"), this);
    ButtonSpeichern = BenannterKnopf(QStringLiteral("Speichern"), QStringLiteral("ButtonSpeichern"), this);

    connect(beenden, &QAction::triggered, this, &QDialog::reject);
    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonSpeichern, &QPushButton::clicked, this, [this] { SpeichernKlick(); });
}

bool TPrEintragFenster::Oeffnen() {
    if (!Vorbereiten())
        return false;
    // The result of FensterAusfuehren is not checked, so true only means that the window was run.
    FensterAusfuehren(*this);
    return true;
}

bool TPrEintragFenster::SpeichernKlick() {
    if (MessageDlg(QStringLiteral("Daten werden gespeichert."), MessageKind::Information, mbOKCancel) != mrOk)
        return false;
    Speichern();
    // Order matters here: the copy is refreshed from the students file before ListeBilden and
    // Anzeigen run, so both see the data as written.
    SchuelerDatei->InClassKopieren(Schueler);
    FListe = ListeBilden();
    Anzeigen();
    return true;
}

bool TPrEintragFenster::SchliessenErlaubt() {
    if (!FGeaendert)
        return true;
    // Any answer other than Yes or No, such as Cancel, reaches the default branch and keeps the
    // window open.
    switch (FensterAenderungenFrage(QStringLiteral("Änderungen speichern?"))) {
    case mrYes:
        Speichern();
        return true;
    case mrNo:
        return true;
    default:
        return false;
    }
}
