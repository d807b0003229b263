/*
 * Edits the student timetable print settings kept in an ini. The constructor builds one tab page
 * with the left margin, the valid-from text and the first and last lesson, then Anzeigen fills
 * those fields from PlanDruckEinstellungenLesen. Drucken checks the fields, builds the settings
 * and validates them against the template's margin range and the stored values; only when that
 * passes does it write and accept. PlanDruckEinstellungenBearbeiten returns whether it did.
 */
#include "printlists/ui/timetable_print_settings_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/typed_fields.h"
#include "printlists/student_timetables.h"
#include "printlists/timetable_print_rules.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <limits>

namespace drucklisten {

namespace {

// A lesson typed outside the plan's rows is named when printing, never dropped as typed.
QSpinBox* PlanStundenSpin(QWidget* aEltern, const char* aName, const QString& aFeld) {
    // The spin boxes count lessons from zero, 0 to PlanStunden - 1. Anzeigen subtracts 1 and
    // Drucken adds 1, so a stored lesson 1 shows as 0.
    return Zahlfeld(aEltern, QString::fromLatin1(aName), TFeldGrenzen::Zahl(aFeld, 0, PlanStunden - 1));
}

} // namespace

TFormEinstellPlanSchueler::TFormEinstellPlanSchueler(TMemIniFile& aIni, const QString& aVorlage, QWidget* parent)
    : QDialog(parent), m_ini(aIni), m_vorlage(aVorlage) {
    setObjectName(QStringLiteral("FormEinstellPlanSchueler"));
    setWindowTitle(QStringLiteral("Einstellungen Stundenplanausdruck"));

    auto* allgemein = Benannt(new QWidget, "SeiteAllgemein");
    auto* seite = new QGroupBox(QStringLiteral("Seite"), allgemein);
    SpinRandLinks = Benannt(new QSpinBox(seite), "SpinRandLinks");
    // Takes any int, so an out-of-range margin is not clipped by the widget and is named by
    // PlanDruckEinstellungenPruefen instead.
    SpinRandLinks->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    auto* seiteLayout = new QFormLayout(seite);
    seiteLayout->addRow(QStringLiteral("linker Rand:"), SpinRandLinks);

    auto* info = new QGroupBox(QStringLiteral("Informationen"), allgemein);
    // No maximum length: a paste that does not fit is refused whole, never cut.
    EditGueltigAb = Textfeld(info, QStringLiteral("EditGueltigAb"), PlanGueltigAbGrenzen());
    VonStSpinEdit = PlanStundenSpin(info, "VonStSpinEdit", QStringLiteral("von Stunde"));
    NachStSpinEdit = PlanStundenSpin(info, "NachStSpinEdit", QStringLiteral("bis Stunde"));
    auto* infoLayout = new QFormLayout(info);
    infoLayout->addRow(QStringLiteral("gültig ab:"), EditGueltigAb);
    infoLayout->addRow(QStringLiteral("von Stunde:"), VonStSpinEdit);
    infoLayout->addRow(QStringLiteral("bis Stunde:"), NachStSpinEdit);

    auto* seitenLayout = new QVBoxLayout(allgemein);
    seitenLayout->addWidget(seite);
    seitenLayout->addWidget(info);
    seitenLayout->addStretch();
    Notebook = Benannt(new QStackedWidget(this), "Notebook");
    Notebook->addWidget(allgemein);

    TabSet = Benannt(new QTabBar(this), "TabSet");
    TabSet->setShape(QTabBar::RoundedSouth);
    TabSet->addTab(QStringLiteral("Allgemein"));
    // The tab bar's index selects the page of the stack; with one page, this only keeps the two in
    // step.
    connect(TabSet, &QTabBar::currentChanged, Notebook, &QStackedWidget::setCurrentIndex);

    QHBoxLayout* knoepfe =
        OkAbbrechenZeile(this, ButtonDrucken, ButtonAbbrechen,
                         {.OkText = QStringLiteral("&Drucken"), .OkName = QStringLiteral("ButtonDrucken")});
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    knoepfe->addWidget(ButtonHilfe);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Notebook, 1);
    haupt->addWidget(TabSet);
    haupt->addLayout(knoepfe);

    // Routed through Drucken instead of accept, so the dialog closes only after validation.
    connect(ButtonDrucken, &QPushButton::clicked, this, [this] { Drucken(); });
    // The help button has no topic.

    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    // Fills the fields from the ini when the dialog opens; Drucken calls it again after writing to
    // show the stored values.
    Anzeigen();
}

void TFormEinstellPlanSchueler::Anzeigen() {
    const TPlanDruckEinstellungen e = PlanDruckEinstellungenLesen(m_ini);
    SpinRandLinks->setValue(e.RandLinks);
    EditGueltigAb->setText(e.GueltigAb);
    // Stored lessons count from 1 and are shown one lower, so a stored 3 appears as 2.
    VonStSpinEdit->setValue(e.StundenVonSt - 1);
    NachStSpinEdit->setValue(e.StundenBisSt - 1);
}

void TFormEinstellPlanSchueler::Drucken() {
    // Field-level checks run first; if one fails, the dialog stays open and nothing is built.
    if (!EingabenPruefen(this))
        return;
    TPlanDruckEinstellungen e;
    e.RandLinks = SpinRandLinks->value();
    e.GueltigAb = EditGueltigAb->text();
    e.StundenVonSt = VonStSpinEdit->value() + 1;
    e.StundenBisSt = NachStSpinEdit->value() + 1;
    // What cannot print is named and nothing is written; the dialog stays open.
    if (const TPlanDruckPruefung p =
            PlanDruckEinstellungenPruefen(e, PlanRandBereichLesen(m_vorlage), PlanDruckEinstellungenLesen(m_ini));
        !p.Fehler.isEmpty()) {
        MessageDlg(p.Fehler, MessageKind::Error, mbOK);
        if (p.Feld == TPlanDruckFeld::GueltigAb) {
            EditGueltigAb->setFocus(Qt::OtherFocusReason);
            EditGueltigAb->selectAll();
        } else {
            // Any failing field other than GueltigAb and RandLinks focuses the first-lesson box,
            // including an error on the last lesson.
            QSpinBox* feld = p.Feld == TPlanDruckFeld::RandLinks ? SpinRandLinks : VonStSpinEdit;
            feld->setFocus(Qt::OtherFocusReason);
            feld->selectAll();
        }
        return;
    }
    // Reached only when the check found no error; Anzeigen then shows what was stored.
    PlanDruckEinstellungenSchreiben(m_ini, e);
    Anzeigen();
    accept();
}

bool PlanDruckEinstellungenBearbeiten(TMemIniFile& aIni, const QString& aVorlage) {
    TFormEinstellPlanSchueler dialog(aIni, aVorlage);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

} // namespace drucklisten
