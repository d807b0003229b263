/*
 * Dialog for editing one supervision entry: a date, a room and, for each of AufsichtZeitraeume
 * periods, three teacher fields (Lehrer 1, Lehrer 2, Reserve) with a picker button each, plus from
 * and to times. The constructor builds the controls under numbered object names, then looks them
 * up by name into the member arrays, indexed [teacher][period] from 1. AufsichtBearbeiten loads
 * the entry, and Anzeigen copies it into the fields and keeps its number and the new flag.
 * OkGeklickt reads the fields back through Eingabe, checks the entry, and saves it before closing.
 */
#include "exams/ui/supervision_dialog.h"

#include "exams/exam_field_limits.h"
#include "exams/school_year.h"
#include "exams/ui/teacher_choice.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/component_lookup.h"
#include "foundation/ui/date_field.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/time_field.h"
#include "foundation/ui/typed_fields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// qobject_cast yields null when the name is not found or the widget has another type, so a
// misnamed control leaves its member null.
template <class W> W* SdBinden(QWidget* aForm, const QString& aName) {
    return qobject_cast<W*>(KomponenteSuchen(aForm, aName));
}

// Name of a numbered control: stem, teacher slot, then period, so ("EditLehrer", 2, 3) gives
// "EditLehrer23". The slot is a single digit from 1 to 3, so names stay distinct even for
// two-digit periods.
QString SdName(const char* aStamm, int aPlatz, int aZeile) {
    return QString::fromLatin1(aStamm) + QString::number(aPlatz) + QString::number(aZeile);
}

} // namespace

TFormEingabeAufsicht::TFormEingabeAufsicht(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormEingabeAufsicht"));
    setWindowTitle(QStringLiteral("Aufsicht bearbeiten"));

    auto* kopf = new QGridLayout;
    auto* datum = new TDatumsfeld(QStringLiteral("Datum"), PlanungstagDesJahrgangs(), this);
    datum->setObjectName(QStringLiteral("DateTimePicker1"));
    auto* raum = Textfeld(this, QStringLiteral("EditRaum"), AufsichtRaumGrenzen());
    kopf->addWidget(new QLabel(QStringLiteral("Datum:"), this), 0, 0);
    kopf->addWidget(datum, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Raum:"), this), 1, 0);
    kopf->addWidget(raum, 1, 1);
    kopf->setColumnStretch(2, 1);

    // Layout columns: 0 holds the period label, teacher t has its field in column 2t-1 and its
    // button in 2t (1-2, 3-4, 5-6), from is in 7 and to in 8. Each teacher header spans its two
    // columns.
    auto* zeilen = new QGridLayout;
    const char* spalten[] = {"Lehrer 1", "Lehrer 2", "Reserve"};
    for (int t = 1; t <= 3; ++t)
        zeilen->addWidget(new QLabel(QString::fromUtf8(spalten[t - 1]), this), 0, 2 * t - 1, 1, 2);
    zeilen->addWidget(new QLabel(QStringLiteral("von"), this), 0, 7);
    zeilen->addWidget(new QLabel(QStringLiteral("bis"), this), 0, 8);
    for (int r = 1; r <= AufsichtZeitraeume; ++r) {
        zeilen->addWidget(new QLabel(QStringLiteral("Aufsicht %1:").arg(r), this), r, 0);
        for (int t = 1; t <= 3; ++t) {
            auto* edit =
                Textfeld(this, SdName("EditLehrer", t, r),
                         AufsichtLehrerGrenzen(
                             QStringLiteral("%1 (Aufsicht %2)").arg(QString::fromUtf8(spalten[t - 1])).arg(r)));
            auto* knopf = new QToolButton(this);
            knopf->setObjectName(SdName("SpeedButton", t, r));
            knopf->setText(QStringLiteral("..."));
            // NoFocus keeps the picker buttons out of the tab order between the fields.
            knopf->setFocusPolicy(Qt::NoFocus);
            zeilen->addWidget(edit, r, 2 * t - 1);
            zeilen->addWidget(knopf, r, 2 * t);
        }
        const char* stamm[] = {"DateTimePickerVon", "DateTimePickerBis"};
        const char* zeitNamen[] = {"von", "bis"};
        for (int i = 0; i < 2; ++i) {
            auto* zeit =
                new TZeitfeld(QStringLiteral("%1 (Aufsicht %2)").arg(QLatin1String(zeitNamen[i])).arg(r), this);
            zeit->setObjectName(QString::fromLatin1(stamm[i]) + QString::number(r));
            zeilen->addWidget(zeit, r, 7 + i);
        }
    }

    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this, OkAbbrechenMitTasten());
    ButtonOk = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(zeilen);
    layout->addStretch();
    layout->addLayout(knoepfe.Zeile);

    // The numbered controls are bound by their names.
    DateTimePicker1 = SdBinden<TDatumsfeld>(this, QStringLiteral("DateTimePicker1"));
    EditRaum = SdBinden<QLineEdit>(this, QStringLiteral("EditRaum"));
    for (int r = 1; r <= AufsichtZeitraeume; ++r) {
        for (int t = 1; t <= 3; ++t) {
            EditLehrer[t][r] = SdBinden<QLineEdit>(this, SdName("EditLehrer", t, r));
            SpeedButton[t][r] = SdBinden<QToolButton>(this, SdName("SpeedButton", t, r));
            QLineEdit* edit = EditLehrer[t][r];
            // The lambda copies the edit pointer, so each button fills its own field.
            connect(SpeedButton[t][r], &QToolButton::clicked, this, [edit] { PpLehrerInEditWaehlen(edit); });
        }
        DateTimePickerVon[r] = SdBinden<QTimeEdit>(this, QStringLiteral("DateTimePickerVon%1").arg(r));
        DateTimePickerBis[r] = SdBinden<QTimeEdit>(this, QStringLiteral("DateTimePickerBis%1").arg(r));
    }
    connect(ButtonOk, &QPushButton::clicked, this, &TFormEingabeAufsicht::OkGeklickt);

    FormularEinrichten(420, 640);
}

// Copies an entry into the fields and keeps its number and the new flag for Eingabe and the
// checks; call it before the dialog is shown.
void TFormEingabeAufsicht::Anzeigen(const TAufsichtEingabe& aEingabe, bool aNeu) {
    m_nr = aEingabe.Nr;
    m_neu = aNeu;
    DateTimePicker1->setDate(aEingabe.Datum);
    EditRaum->setText(aEingabe.Raum);
    for (int r = 1; r <= AufsichtZeitraeume; ++r) {
        for (int t = 1; t <= 3; ++t)
            EditLehrer[t][r]->setText(aEingabe.Zeit[r].Lehrer[t]);
        DateTimePickerVon[r]->setTime(aEingabe.Zeit[r].Von);
        DateTimePickerBis[r]->setTime(aEingabe.Zeit[r].Bis);
    }
}

// Reads the fields back into an entry under the number kept by Anzeigen.
TAufsichtEingabe TFormEingabeAufsicht::Eingabe() const {
    TAufsichtEingabe e;
    e.Nr = m_nr;
    e.Datum = DateTimePicker1->date();
    e.Raum = EditRaum->text();
    for (int r = 1; r <= AufsichtZeitraeume; ++r) {
        for (int t = 1; t <= 3; ++t)
            e.Zeit[r].Lehrer[t] = EditLehrer[t][r]->text();
        e.Zeit[r].Von = DateTimePickerVon[r]->time();
        e.Zeit[r].Bis = DateTimePickerBis[r]->time();
    }
    return e;
}

void TFormEingabeAufsicht::OkGeklickt() {
    // A typed date or time not yet taken over counts; one that is none keeps the dialog open.
    if (!EingabenPruefen(this))
        return;
    const TAufsichtEingabe e = Eingabe();
    QString fehler;
    // AufsichtPruefen returns 0 when the entry passes and a negative value for the room. For a
    // teacher field it returns period times 10 plus slot, so 23 focuses the Reserve field of
    // period 2.
    const int stelle = AufsichtPruefen(e, m_neu, fehler);
    if (stelle != 0) {
        DialogFacility::instance().message(MessageKind::Error, fehler, mbOK);
        if (stelle < 0)
            EditRaum->setFocus();
        else
            EditLehrer[stelle % 10][stelle / 10]->setFocus();
        return;
    }
    // When saving fails, the dialog stays open and no message is shown here.
    if (AufsichtSpeichern(e))
        accept();
}

// Returns false without showing the dialog when the entry cannot be loaded. Otherwise it returns
// true only when the dialog is accepted, which OkGeklickt does only after a successful save.
bool AufsichtBearbeiten(int aNr, bool aNeu) {
    TAufsichtEingabe eingabe;
    if (!AufsichtLaden(aNr, eingabe))
        return false;
    TFormEingabeAufsicht dialog;
    dialog.Anzeigen(eingabe, aNeu);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}
