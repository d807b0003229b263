/*
 * Edits one board in a modal dialog with six teacher places, a subject and a class, each with a
 * "..." picker. KommissionBearbeiten builds the dialog and calls Anzeigen, which fills the edits
 * and keeps the board as shown in m_gezeigt. The modal run ends in OkGeklickt, which accepts only
 * after the generic field check and Pruefen both pass; Uebernehmen then writes the edits back.
 * Pruefen compares each field with m_gezeigt, so values the stored board already held pass without
 * a look-up. Choosing a subject or a class replaces place 2 with the subject teacher found for
 * that class and subject.
 */
#include "exams/ui/board_dialog.h"

#include "exams/board_terms.h"
#include "exams/exam_field_limits.h"
#include "exams/plan_lookups.h"
#include "exams/planning_memory.h"
#include "exams/ui/teacher_choice.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/field_limits.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/component_lookup.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/typed_fields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// With no focus, clicking a picker leaves the focus in the edits, and tabbing runs through the
// edits only.
QToolButton* Auswahlknopf(const QString& name, QWidget* parent) {
    auto* b = Benannt(new QToolButton(parent), name);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The picker's lists start with an empty entry, so that "nothing" can be chosen.
struct Auswahlliste {
    TStringList kurz;
    TStringList lang;
    Auswahlliste() {
        kurz.Add(QString());
        lang.Add(QString());
    }
    void Add(const QString& aKurz, const QString& aLang) {
        kurz.Add(aKurz);
        lang.Add(aLang);
    }
};

// auswahl starts as the edit's text and is handed to the picker; the edit is overwritten only when
// the picker returns true, and that result lets the caller react, as FachWaehlen and KlasseWaehlen
// do by proposing the examiner.
bool Waehlen(QLineEdit* aEdit, const QString& aTitel, const Auswahlliste& aListe) {
    QString auswahl = aEdit->text();
    if (!BoxAuswahlZeigen(auswahl, aTitel, aListe.kurz, aListe.lang))
        return false;
    aEdit->setText(auswahl);
    return true;
}

// The callers return false right after this, so the dialog stays open with the focus on the field
// to fix.
void FeldFehler(QLineEdit* aEdit, const QString& aText) {
    DialogFacility::instance().message(MessageKind::Error, aText, mbOK);
    aEdit->setFocus();
}

} // namespace

TFormAuswahlKommission::TFormAuswahlKommission(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormAuswahlKommission"));
    setWindowTitle(BegriffLang + QStringLiteral(" eingeben"));

    auto* felder = new QGridLayout;
    // Index 0 is unused so that the titles line up with the places 1..6.
    const QString titel[7] = {QString(),
                              RolleLeiter + QLatin1Char(':'),
                              QStringLiteral("Prüfer:"),
                              QStringLiteral("Protokollant:"),
                              QStringLiteral("Lehrer 4:"),
                              QStringLiteral("Lehrer 5:"),
                              QStringLiteral("Lehrer 6:")};
    for (int i = 1; i <= 6; ++i) {
        auto* label = Benannt(new QLabel(titel[i], this), QStringLiteral("LabelLehrer%1").arg(i));
        QString name = titel[i];
        // Dropping the trailing colon gives the role name that KommissionLehrerGrenzen receives,
        // e.g. "Prüfer:" becomes "Prüfer".
        name.chop(1);
        auto* edit = Textfeld(this, QStringLiteral("EditLehrer%1").arg(i), KommissionLehrerGrenzen(name));
        // Place i takes grid row i - 1, so the teacher rows are 0..5 and Fach and Klasse follow in
        // rows 6 and 7.
        felder->addWidget(label, i - 1, 0);
        felder->addWidget(edit, i - 1, 1);
        felder->addWidget(Auswahlknopf(QStringLiteral("SpeedButton%1").arg(i), this), i - 1, 2);
    }
    // The loop keeps no pointer to its labels, so the first one is found again by its name.
    LabelLehrer1 = findChild<QLabel*>(QStringLiteral("LabelLehrer1"));
    EditFach = Textfeld(this, QStringLiteral("EditFach"), KommissionFachGrenzen());
    SpeedButtonFach = Auswahlknopf(QStringLiteral("SpeedButtonFach"), this);
    EditKlasse = Textfeld(this, QStringLiteral("EditKlasse"), KommissionKlasseGrenzen());
    SpeedButtonKlasse = Auswahlknopf(QStringLiteral("SpeedButtonKlasse"), this);
    felder->addWidget(new QLabel(QStringLiteral("Fach:"), this), 6, 0);
    felder->addWidget(EditFach, 6, 1);
    felder->addWidget(SpeedButtonFach, 6, 2);
    felder->addWidget(new QLabel(QStringLiteral("Klasse:"), this), 7, 0);
    felder->addWidget(EditKlasse, 7, 1);
    felder->addWidget(SpeedButtonKlasse, 7, 2);

    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this, OkAbbrechenMitTasten());
    ButtonOk = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addStretch();
    layout->addLayout(knoepfe.Zeile);

    // The numbered places are bound by their names.
    for (int i = 1; i <= 6; ++i) {
        EditLehrer[i] = qobject_cast<QLineEdit*>(KomponenteSuchen(this, QStringLiteral("EditLehrer%1").arg(i)));
        SpeedButton[i] = qobject_cast<QToolButton*>(KomponenteSuchen(this, QStringLiteral("SpeedButton%1").arg(i)));
        // i is captured by value, so each button opens the picker for its own place.
        connect(SpeedButton[i], &QToolButton::clicked, this, [this, i] { LehrerWaehlen(i); });
    }
    connect(SpeedButtonFach, &QToolButton::clicked, this, &TFormAuswahlKommission::FachWaehlen);
    connect(SpeedButtonKlasse, &QToolButton::clicked, this, &TFormAuswahlKommission::KlasseWaehlen);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormAuswahlKommission::OkGeklickt);

    FormularEinrichten(300, 260);
}

void TFormAuswahlKommission::Anzeigen(const tRecSePpFpa& aKommission, bool aNeu) {
    // A new board holds nothing yet that could be carried.
    m_gezeigt = aNeu ? tRecSePpFpa() : aKommission;
    // The edits show the passed board even when aNeu is set, so a copy or proposal appears filled
    // in but is compared with an empty record.
    for (int i = 1; i <= 6; ++i)
        EditLehrer[i]->setText(aKommission.Lehrer[i].toString());
    EditFach->setText(aKommission.Fach);
    EditKlasse->setText(aKommission.Klasse);
}

// Reads the edits as they stand; KommissionBearbeiten calls it only after the dialog was accepted.
void TFormAuswahlKommission::Uebernehmen(tRecSePpFpa& aKommission) const {
    aKommission.Fach = EditFach->text();
    aKommission.Klasse = EditKlasse->text();
    for (int i = 1; i <= 6; ++i)
        aKommission.Lehrer[i] = EditLehrer[i]->text();
}

bool TFormAuswahlKommission::Pruefen() {
    // Only what the user changed is judged: a subject, class or teacher the board held
    // when shown is carried as it is (an earlier version took it).
    const tPlanungSpeicher& p = *Planung;
    const QString fach = EditFach->text();
    // An empty field is named as such: "Fach  unzulässig." would show nothing between the blanks.
    if (!WertUebernommen(fach, m_gezeigt.Fach) && PpFachSuchen(fach, p.PpAnzFaecher, p.PpFaecher) == 0) {
        FeldFehler(EditFach, fach.isEmpty() ? QStringLiteral("Fach: bitte ein Fach wählen.")
                                            : QStringLiteral("Fach ") + fach + QStringLiteral(" unzulässig."));
        return false;
    }
    const QString klasse = EditKlasse->text();
    if (!WertUebernommen(klasse, m_gezeigt.Klasse) && p.PpKlassen.Index(klasse, true) == 0) {
        FeldFehler(EditKlasse, klasse.isEmpty() ? QStringLiteral("Klasse: bitte eine Klasse wählen.")
                                                : QStringLiteral("Klasse ") + klasse + QStringLiteral(" unzulässig."));
        return false;
    }
    // A place counts as changed when WertUebernommen does not match its text with the same place
    // of the shown board.
    const auto geaendert = [this](int i) {
        return !WertUebernommen(EditLehrer[i]->text(), m_gezeigt.Lehrer[i].toString());
    };
    for (int i = 1; i <= 6; ++i) {
        const QString lehrer = EditLehrer[i]->text();
        // An empty place is always allowed; a filled one must be found among the first AnzLehrer
        // teachers unless it is carried unchanged.
        if (!lehrer.isEmpty() && geaendert(i) && PpLehrerSuchen(lehrer, p.PpLehrerKopie.AnzLehrer, p.PpLehrer) == 0) {
            FeldFehler(EditLehrer[i], QStringLiteral("Lehrer Kurzform ") + lehrer + QStringLiteral(" unzulässig."));
            return false;
        }
    }
    // Two places naming one teacher are judged once either of them changed.
    for (int i = 1; i <= 5; ++i) {
        // Each pair i < j is checked once, and the focus goes to place j when j changed, otherwise
        // to i. Example: places 2 and 5 both hold MEI and only place 2 was edited, so geaendert(5)
        // is false and the error focuses place 2.
        for (int j = i + 1; j <= 6; ++j) {
            const QString lehrer = EditLehrer[i]->text();
            if (!lehrer.isEmpty() && lehrer == EditLehrer[j]->text() && (geaendert(i) || geaendert(j))) {
                FeldFehler(geaendert(j) ? EditLehrer[j] : EditLehrer[i],
                           QStringLiteral("Lehrer ") + lehrer + QStringLiteral(" mehrfach vorhanden."));
                return false;
            }
        }
    }
    return true;
}

void TFormAuswahlKommission::LehrerWaehlen(int aPlatz) {
    PpLehrerInEditWaehlen(EditLehrer[aPlatz]);
}

void TFormAuswahlKommission::FachWaehlen() {
    const tPlanungSpeicher& p = *Planung;
    Auswahlliste liste;
    for (int i = 1; i <= p.PpAnzFaecher; ++i)
        liste.Add(p.PpFaecher[i].Kurzform.toString(), p.PpFaecher[i].Langform.toString());
    // A confirmed subject replaces the examiner at place 2 with what FachlehrerSuchen gives for
    // the class and subject now in the edits, overwriting whatever the place held.
    if (Waehlen(EditFach, QStringLiteral("Fach auswählen"), liste))
        EditLehrer[2]->setText(FachlehrerSuchen(EditKlasse->text(), EditFach->text()));
}

void TFormAuswahlKommission::KlasseWaehlen() {
    const TClassKlassen& klassen = Planung->PpKlassen;
    Auswahlliste liste;
    for (int i = 1; i <= klassen.AnzKlassen; ++i)
        liste.Add((*klassen.Klassen)[i].kKurzform.toString(), (*klassen.Klassen)[i].kLangform.toString());
    // As with the subject: a confirmed class proposes the examiner anew from the current class and
    // subject.
    if (Waehlen(EditKlasse, QStringLiteral("Klasse auswählen"), liste))
        EditLehrer[2]->setText(FachlehrerSuchen(EditKlasse->text(), EditFach->text()));
}

void TFormAuswahlKommission::OkGeklickt() {
    // The && stops at the first failing check, so Pruefen reports nothing when the generic field
    // check has already failed.
    if (EingabenPruefen(this) && Pruefen())
        accept();
}

bool KommissionBearbeiten(tRecSePpFpa& aKommission, bool aNeu) {
    // Without a planning memory the dialog is not shown and the board stays as it is.
    if (!Planung)
        return false;
    TFormAuswahlKommission dialog;
    dialog.Anzeigen(aKommission, aNeu);
    // Only an accepted dialog reaches Uebernehmen; a cancel leaves aKommission untouched.
    if (FensterAusfuehren(dialog) != QDialog::Accepted)
        return false;
    dialog.Uebernehmen(aKommission);
    return true;
}
