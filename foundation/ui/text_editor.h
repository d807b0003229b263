#pragma once

#include "foundation/ui/form_basis.h"

class QPlainTextEdit;
class QPushButton;
class TMemIniFile;

// "Textdatei bearbeiten": the text of an in-memory ini in a plain editor.
class TFormIniEditor : public TFormBasis<QDialog> {
    Q_OBJECT
public:
    explicit TFormIniEditor(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* ButtonOk;
    QPushButton* ButtonAbbrechen;
};

// Edits the text of aIni after the integrity warning; true when the user closed the
// editor with "&Ok" and aIni's content was replaced by the text, parsed as ini text.
bool TextdateiBearbeiten(TMemIniFile& aIni, const QString& aTitel);
