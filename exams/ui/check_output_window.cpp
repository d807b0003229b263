/*
 * Shows a list of text lines in an unwrapped plain-text box with four buttons: close, save as a
 * text file, print, and save then open. Lines go in through ZeilenSetzen and come back out through
 * Zeilen, which reads the box's current text. Saving and printing therefore use whatever the box
 * holds at that moment, including any typing, since the box is not made read-only.
 * PruefausgabeFensterAnzeigen builds the dialog on the stack, fills it and runs it modally.
 */
#include "exams/ui/check_output_window.h"

#include "exams/plan_exports.h"
#include "exams/ui/plain_text_print.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/file_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {} // namespace

TFormPruefausgabe::TFormPruefausgabe(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormPruefausgabe"));
    setWindowTitle(QStringLiteral("Stundenplan prüfen"));

    MemoPruefAusgabe = new QPlainTextEdit(this);
    MemoPruefAusgabe->setObjectName(QStringLiteral("MemoPruefAusgabe"));
    // Without wrapping, each warning stays on one visual line and long lines scroll sideways.
    MemoPruefAusgabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    ButtonBeenden = BenannterKnopf(QStringLiteral("&Beenden"), "ButtonBeenden", this);
    ButtonSpeichern = BenannterKnopf(QStringLiteral("&Speichern"), "ButtonSpeichern", this);
    ButtonDrucken = BenannterKnopf(QStringLiteral("&Drucken"), "ButtonDrucken", this);
    ButtonEditor = BenannterKnopf(QStringLiteral("&Editor"), "ButtonEditor", this);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ButtonBeenden);
    knoepfe->addWidget(ButtonSpeichern);
    knoepfe->addWidget(ButtonDrucken);
    knoepfe->addWidget(ButtonEditor);
    knoepfe->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoPruefAusgabe, 1);
    layout->addLayout(knoepfe);

    // Beenden only accepts; PruefausgabeFensterAnzeigen does not read the dialog's result.
    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::accept);
    // The file name Speichern returns is dropped here; only Editor uses it.
    connect(ButtonSpeichern, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(ButtonDrucken, &QPushButton::clicked, this, &TFormPruefausgabe::Drucken);
    connect(ButtonEditor, &QPushButton::clicked, this, &TFormPruefausgabe::Editor);

    FormularEinrichten(420, 640);
}

void TFormPruefausgabe::ZeilenSetzen(const QStringList& aZeilen) {
    MemoPruefAusgabe->setPlainText(aZeilen.join(QLatin1Char('\n')));
}

// An empty box yields an empty list, because split on an empty text would return one empty line.
// For example, "a\nb" becomes ["a", "b"].
QStringList TFormPruefausgabe::Zeilen() const {
    const QString text = MemoPruefAusgabe->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString TFormPruefausgabe::Speichern() {
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Datei speichern");
    anfrage.folder = EigeneDateienPfad();
    anfrage.fileName = QStringLiteral("PruefungRj");
    anfrage.filters = QStringList{QStringLiteral("Textdatei (*.txt)")};
    DialogFacility& dialoge = DialogFacility::instance();
    const QString datei = dialoge.saveFile(anfrage);
    // An empty name from the save dialog means it was cancelled, so nothing is written.
    if (datei.isEmpty())
        return QString();
    try {
        AnsiTextdateiSchreiben(datei, Zeilen());
    } catch (const Fehler& f) {
        dialoge.message(MessageKind::Error, f.text(), mbOK);
        return QString();
    }
    return datei;
}

void TFormPruefausgabe::Drucken() {
    PrintRequest wahl;
    if (!DialogFacility::instance().print(wahl))
        return;
    try {
        TextZeilenDrucken(Zeilen(), MemoPruefAusgabe->font(), wahl);
    } catch (const Fehler& f) {
        DialogFacility::instance().message(MessageKind::Error, f.text(), mbOK);
    }
}

void TFormPruefausgabe::Editor() {
    // Editor always goes through the save dialog first, so a cancelled or failed save opens
    // nothing.
    const QString datei = Speichern();
    if (!datei.isEmpty())
        Shell::instance().open(datei);
}

void PruefausgabeFensterAnzeigen(const QStringList& aZeilen) {
    TFormPruefausgabe fenster;
    fenster.ZeilenSetzen(aZeilen);
    FensterAusfuehren(fenster);
}
