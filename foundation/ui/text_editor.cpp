/*
 * Builds a dialog with a plain text editor that does not wrap lines, above an Ok/Abbrechen row.
 * TextdateiBearbeiten asks for confirmation first, loads the in-memory ini's lines into the editor
 * and writes the edited text back only when the dialog is accepted.
 */
#include "foundation/ui/text_editor.h"

#include "foundation/core/confirmations.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormIniEditor::TFormIniEditor(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormIniEditor"));
    setWindowTitle(QStringLiteral("Textdatei bearbeiten"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TOkAbbrechenArt art = OkAbbrechenMitTasten();
    art.OkAnnehmen = true;
    QHBoxLayout* unten = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, art);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(unten);

    FormularEinrichtenMitDatei(*this, QString(), 500, 600);
}

bool TextdateiBearbeiten(TMemIniFile& aIni, const QString& aTitel) {
    // Declining the warning returns false before any form is built, so aIni stays untouched.
    if (!SicherheitsabfrageJa(
            QStringLiteral("Die Benutzung des Texteditors kann zu Verletzungen der Datenintegrität führen.\r\n"
                           "Sie sollten vorher unbedingt eine Datensicherung anlegen.\r\n\r\n"
                           "Wirklich fortsetzen?")))
        return false;

    TFormIniEditor form;
    if (!aTitel.isEmpty())
        form.setWindowTitle(aTitel);
    // The ini's lines are joined with single line feeds, one editor line per ini line.
    form.Memo1->setPlainText(aIni.Lines().join(QLatin1Char('\n')));
    // Any result other than Accepted, such as Abbrechen or closing the window, leaves aIni as it
    // was.
    if (FensterAusfuehren(form) != QDialog::Accepted)
        return false;
    // The editor's whole text goes back in one call and replaces the lines the ini held before.
    aIni.SetStrings(form.Memo1->toPlainText());
    return true;
}
