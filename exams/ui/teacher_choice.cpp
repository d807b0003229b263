/*
 * Fills two parallel lists from the planning teachers and lets the user pick one, writing the
 * chosen short form into the edit.
 */
#include "exams/ui/teacher_choice.h"

#include "exams/planning_memory.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"

#include <QLineEdit>

bool PpLehrerInEditWaehlen(QLineEdit* aEdit) {
    const tPlanungSpeicher& p = *Planung;
    TStringList kurz;
    TStringList lang;
    // The empty entry at index 0 lets a choice clear the edit and places teacher i at list index
    // i, matching the 1-based loop.
    kurz.Add(QString());
    lang.Add(QString());
    for (int i = 1; i <= p.PpLehrerKopie.AnzLehrer; ++i) {
        kurz.Add(p.PpLehrer[i].lKurzform.toString());
        lang.Add((*p.PpLehrerKopie.Lehrer)[i].lLangform);
    }
    QString auswahl = aEdit->text();
    if (!BoxAuswahlZeigen(auswahl, QStringLiteral("Lehrer auswählen"), kurz, lang))
        return false;
    aEdit->setText(auswahl);
    return true;
}
