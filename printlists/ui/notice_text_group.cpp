/*
 * Builds a widget holding two labelled plain-text memos, one for the top notice and one for the
 * bottom notice, and moves text between them and a TMitteilungstexte. Anzeigen turns each stored
 * text into lines with MitteilungZeilen and joins them with newlines. Uebernehmen splits each memo
 * back into lines and rebuilds the stored text with MitteilungAusZeilen. Each memo gets its field
 * limits from TFeldGrenzen::Zeilentext before it is laid out.
 */
#include "printlists/ui/notice_text_group.h"

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/typed_fields.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace drucklisten {

namespace {

// An empty memo yields an empty list, not one empty line, because QString::split on an empty
// string returns a list with one empty entry.
QStringList Zeilen(const QPlainTextEdit* aMemo) {
    const QString text = aMemo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

TMitteilungGruppe::TMitteilungGruppe(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GruppeMitteilung"));
    // Ten lines of 200 characters of the 8-bit settings are kept: a line more, a longer
    // one or a letter the settings cannot hold is refused.
    const auto grenzen = [](const QString& aName) {
        // The same limits apply to both memos; only the field name used to name the memo differs.
        return TFeldGrenzen::Zeilentext(aName, TMitteilungstexte::kZeilen, TMitteilungstexte::kLaenge,
                                        TFeldZeichen::Ansi);
    };
    MemoMitteilungOben =
        Textbereich(this, QStringLiteral("MemoMitteilungOben"), grenzen(QStringLiteral("Mitteilung oben")));
    MemoMitteilungUnten =
        Textbereich(this, QStringLiteral("MemoMitteilungUnten"), grenzen(QStringLiteral("Mitteilung unten")));
    auto* labelOben =
        Benannt(new QLabel(QStringLiteral("Mitteilung oben (max. 10 Zeilen)"), this), "LabelMitteilungOben");
    auto* labelUnten =
        Benannt(new QLabel(QStringLiteral("Mitteilung unten  (max. 10 Zeilen)"), this), "LabelMitteilungUnten");
    labelOben->setBuddy(MemoMitteilungOben);
    labelUnten->setBuddy(MemoMitteilungUnten);
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the group sit flush inside whichever settings dialog embeds it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelOben);
    layout->addWidget(MemoMitteilungOben);
    layout->addWidget(labelUnten);
    layout->addWidget(MemoMitteilungUnten);
}

void TMitteilungGruppe::Anzeigen(const TMitteilungstexte& aTexte) {
    MemoMitteilungOben->setPlainText(MitteilungZeilen(aTexte.Oben).join(QLatin1Char('\n')));
    MemoMitteilungUnten->setPlainText(MitteilungZeilen(aTexte.Unten).join(QLatin1Char('\n')));
}

void TMitteilungGruppe::Uebernehmen(TMitteilungstexte& aTexte) const {
    aTexte.Oben = MitteilungAusZeilen(Zeilen(MemoMitteilungOben));
    aTexte.Unten = MitteilungAusZeilen(Zeilen(MemoMitteilungUnten));
}

} // namespace drucklisten
