#include "foundation/ui/text_editor.h"

#include "foundation/core/confirmations.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"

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
    ButtonOk = new QPushButton(QStringLiteral("&Ok"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setDefault(true);
    ButtonAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    // Return belongs to the text, not to the default button.
    ButtonOk->setAutoDefault(false);
    ButtonAbbrechen->setAutoDefault(false);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ButtonOk);
    unten->addWidget(ButtonAbbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(unten);

    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    FormularEinrichtenMitDatei(*this, QString(), 500, 600);
}

bool TextdateiBearbeiten(TMemIniFile& aIni, const QString& aTitel) {
    if (!SicherheitsabfrageJa(
            QStringLiteral("Die Benutzung des Texteditors kann zu Verletzungen der Datenintegrität führen.\r\n"
                           "Sie sollten vorher unbedingt eine Datensicherung anlegen.\r\n\r\n"
                           "Wirklich fortsetzen?")))
        return false;

    TFormIniEditor form;
    if (!aTitel.isEmpty())
        form.setWindowTitle(aTitel);
    form.Memo1->setPlainText(aIni.Lines().join(QLatin1Char('\n')));
    if (FensterAusfuehren(form) != QDialog::Accepted)
        return false;
    aIni.SetStrings(form.Memo1->toPlainText());
    return true;
}
