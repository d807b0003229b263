#pragma once

#include "printlists/notice_texts.h"

#include <QWidget>

class QPlainTextEdit;

namespace drucklisten {

// The two labelled memos of the notice texts, for every settings dialog of an
// examination list.
class TMitteilungGruppe : public QWidget {
    Q_OBJECT
public:
    explicit TMitteilungGruppe(QWidget* parent = nullptr);

    // The stored non-empty lines in order.
    void Anzeigen(const TMitteilungstexte& aTexte);
    // Line i of each memo to place i; beyond the tenth dropped.
    void Uebernehmen(TMitteilungstexte& aTexte) const;

    QPlainTextEdit* MemoMitteilungOben;
    QPlainTextEdit* MemoMitteilungUnten;
};

} // namespace drucklisten
