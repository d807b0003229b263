/*
 * Builds a dialog that shows the figures of the course allocation as label pairs and runs it
 * modally. The constructor lays out two pages in a stacked widget behind a hidden tab bar, with
 * every value label showing "?" until KurszuteilungInfoFuellen copies the computed texts into
 * them. KurszuteilungInfoZeigen creates, fills and runs the form and reports whether it was closed
 * with Fertig.
 */
#include "blocking/ui/allocation_info_window.h"

#include "blocking/allocation_info.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Appends a row after those already in the grid, with the caption in column 0 and the value in
// column 1. The object name lets the value label be found by name.
QLabel* Wert(const QString& name, QGridLayout* layout, const QString& beschriftung, QWidget* parent) {
    auto* wert = new QLabel(QStringLiteral("?"), parent);
    wert->setObjectName(name);
    const int zeile = layout->rowCount();
    layout->addWidget(new QLabel(beschriftung, parent), zeile, 0);
    layout->addWidget(wert, zeile, 1);
    return wert;
}

} // namespace

TFormOptiEinstell::TFormOptiEinstell(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormOptiEinstell"));
    setWindowTitle(QStringLiteral("automatische Kursblockung"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The page has no parent yet; adding it to the stacked widget below reparents it.
    auto* info = new QWidget;
    info->setObjectName(QStringLiteral("SeiteInformationen"));
    auto* schranken = new QGroupBox(QStringLiteral("Untere Schranken"), info);
    auto* ls = new QGridLayout(schranken);
    LabelMaxFaecher =
        Wert(QStringLiteral("LabelMaxFaecher"), ls, QStringLiteral("Schüler mit maximaler Fächerzahl:"), schranken);
    LabelMaxStunden =
        Wert(QStringLiteral("LabelMaxStunden"), ls, QStringLiteral("Schüler mit maximaler Stundenzahl:"), schranken);
    // Giving column 1 the stretch lets the values take any extra width while captions stay
    // compact.
    ls->setColumnStretch(1, 1);
    auto* kurse = new QGroupBox(QStringLiteral("Kurse"), info);
    auto* lk = new QGridLayout(kurse);
    LabelKurseInSchienen =
        Wert(QStringLiteral("LabelKurseInSchienen"), lk, QStringLiteral("Kurse in Schienen:"), kurse);
    LabelZuzuteilendeKurse =
        Wert(QStringLiteral("LabelZuzuteilendeKurse"), lk, QStringLiteral("zuzuteilende Kurse:"), kurse);
    LabelSumme = Wert(QStringLiteral("LabelSumme"), lk, QStringLiteral("Summe:"), kurse);
    LabelAnzahlSchienen = Wert(QStringLiteral("LabelAnzahlSchienen"), lk, QStringLiteral("Anzahl Schienen:"), kurse);
    LabelMittlereKurszahl =
        Wert(QStringLiteral("LabelMittlereKurszahl"), lk, QStringLiteral("mittlere Kurszahl je Schiene:"), kurse);
    lk->setColumnStretch(1, 1);
    auto* li = new QVBoxLayout(info);
    li->addWidget(schranken);
    li->addWidget(kurse);
    li->addStretch();

    auto* grund = new QWidget;
    grund->setObjectName(QStringLiteral("SeiteGrundeinstellungen"));
    Notebook = new QStackedWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    Notebook->addWidget(info);
    Notebook->addWidget(grund);
    TabSet = new QTabBar(this);
    TabSet->setObjectName(QStringLiteral("TabSet"));
    TabSet->addTab(QStringLiteral("Informationen"));
    TabSet->addTab(QStringLiteral("Grundeinstellungen"));
    // With the tab bar hidden, nothing emits currentChanged from the user, so the first page
    // added, the information page, stays shown.
    TabSet->setVisible(false);
    connect(TabSet, &QTabBar::currentChanged, Notebook, &QStackedWidget::setCurrentIndex);

    ButtonFertig = BenannterKnopf(QStringLiteral("Fertig"), QStringLiteral("ButtonFertig"), this);
    // As the default button, Fertig is triggered by Enter.
    ButtonFertig->setDefault(true);
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(TabSet);
    fuss->addStretch();
    fuss->addWidget(ButtonFertig);
    fuss->addWidget(ButtonHilfe);
    auto* haupt = new QVBoxLayout(this);
    // Stretch 1 gives the pages all extra height; the button row stays at its natural size.
    haupt->addWidget(Notebook, 1);
    haupt->addLayout(fuss);

    connect(ButtonFertig, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { HandbuchOeffnen(this, 0, QString()); });

    FormularEinrichten(300, 420);
}

void TFormOptiEinstell::KurszuteilungInfoFuellen() {
    // The :: selects the free function; unqualified, the name would find this member itself.
    const tKurszuteilungInfo info = ::KurszuteilungInfoFuellen();
    LabelMaxFaecher->setText(info.SchuelerMaxFaecher);
    LabelMaxStunden->setText(info.SchuelerMaxStunden);
    LabelKurseInSchienen->setText(info.KurseInSchienen);
    LabelZuzuteilendeKurse->setText(info.ZuzuteilendeKurse);
    LabelSumme->setText(info.Summe);
    LabelAnzahlSchienen->setText(info.AnzahlSchienen);
    LabelMittlereKurszahl->setText(info.MittlereKurszahl);
}

bool KurszuteilungInfoZeigen() {
    // The inner block destroys the form before processEvents runs, so the window is gone when
    // pending events are handled.
    bool fertig = false;
    {
        TFormOptiEinstell form;
        // Replaces the title set in the constructor.
        form.setWindowTitle(QStringLiteral("Informationen zur Kurszuteilung (Grundkurse)"));
        form.KurszuteilungInfoFuellen();
        // Only accept, reached through Fertig or Enter, gives true; closing the window or pressing
        // Escape rejects and gives false.
        fertig = FensterAusfuehren(form) == QDialog::Accepted;
    }
    QCoreApplication::processEvents();
    return fertig;
}
