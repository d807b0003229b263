/*
 * Shows the installation's basic data (federal state and kinds of classes) and saves it.
 * GrunddatenBearbeiten reads the stored values into a new window, applies the user's rights and
 * runs it modally. The check box captions follow the selected state through BeschriftungenSetzen.
 * OkClick checks the rights and the selection, writes the data and closes the window only when
 * writing succeeds.
 */
#include "launcher/ui/basic_data_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "launcher/basic_data_file.h"
#include "launcher/launcher_state.h"
#include "launcher/ui/admin_window_helpers.h"
#include "launcher/user_rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>
#include <utility>

namespace {

// The combo box lists states 1 to 17 in order, so entry i stands for state i + 1.
constexpr int kGrundBundeslaender = 17;

} // namespace

TFormGrunddaten::TFormGrunddaten(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormGrunddaten"));
    setWindowTitle(QStringLiteral("Grunddaten"));
    LabelBundesland = new QLabel(QStringLiteral("Bundesland:"), this);
    LabelBundesland->setObjectName(QStringLiteral("LabelBundesland"));
    ComboBoxBundesland = new QComboBox(this);
    ComboBoxBundesland->setObjectName(QStringLiteral("ComboBoxBundesland"));
    ComboBoxBundesland->setMaxVisibleItems(20);
    ComboBoxBundesland->setMinimumWidth(260);
    LabelBundesland->setBuddy(ComboBoxBundesland);

    GroupBoxKlassentypen = new QGroupBox(QStringLiteral("vorhandene Klassentypen"), this);
    GroupBoxKlassentypen->setObjectName(QStringLiteral("GroupBoxKlassentypen"));
    auto* gruppe = new QVBoxLayout(GroupBoxKlassentypen);
    // Each pair holds the address of a member pointer and the object name; the loop creates the
    // box and stores it in that member.
    const std::pair<QCheckBox**, const char*> boxen[] = {{&CheckBoxGs, "CheckBoxGs"}, {&CheckBoxHs, "CheckBoxHs"},
                                                         {&CheckBoxRs, "CheckBoxRs"}, {&CheckBoxFs, "CheckBoxFs"},
                                                         {&CheckBoxGy, "CheckBoxGy"}, {&CheckBoxOs, "CheckBoxOs"},
                                                         {&CheckBoxBs, "CheckBoxBs"}};
    for (const auto& [box, name] : boxen) {
        *box = new QCheckBox(GroupBoxKlassentypen);
        (*box)->setObjectName(QString::fromLatin1(name));
        gruppe->addWidget(*box);
    }

    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setDefault(true);
    ButtonHilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    ButtonHilfe->setObjectName(QStringLiteral("ButtonHilfe"));
    LabelRechte = InstallationsHinweisErzeugen(this);

    auto* land = new QHBoxLayout;
    land->addWidget(LabelBundesland);
    land->addWidget(ComboBoxBundesland);
    land->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonOk);
    knoepfe->addWidget(ButtonHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(land);
    layout->addWidget(GroupBoxKlassentypen);
    layout->addStretch();
    layout->addWidget(LabelRechte);
    layout->addLayout(knoepfe);

    for (int nr = 1; nr <= kGrundBundeslaender; ++nr)
        ComboBoxBundesland->addItem(BundeslandName(nr));
    // No state is selected at first, so an untouched combo box cannot be saved as some state by
    // accident.
    ComboBoxBundesland->setCurrentIndex(-1);
    BeschriftungenSetzen();
    // Each change of state relabels all seven boxes.
    connect(ComboBoxBundesland, &QComboBox::currentIndexChanged, this, [this] { BeschriftungenSetzen(); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ButtonHilfe, &QPushButton::clicked, this,
            [this] { HandbuchOeffnen(this, 0, QStringLiteral("Grunddaten")); });
    FormularEinrichten(362, 536);
}

void TFormGrunddaten::BeschriftungenSetzen() {
    // Index -1 asks for the captions of state 0. texte.at needs at least seven entries, one for
    // each box in this order.
    const QStringList texte = GrunddatenBeschriftungen(ComboBoxBundesland->currentIndex() + 1);
    QCheckBox* const reihe[] = {CheckBoxGs, CheckBoxHs, CheckBoxRs, CheckBoxFs, CheckBoxGy, CheckBoxOs, CheckBoxBs};
    for (int i = 0; i < int(std::size(reihe)); ++i)
        reihe[i]->setText(texte.at(i));
}

void TFormGrunddaten::OkClick() {
    // Without a writable network or the right to change the installation, OK does nothing; the
    // button is normally disabled in that case anyway.
    if (!NetzSchreibbar || !InstallationAendernErlaubt())
        return;
    if (ComboBoxBundesland->currentIndex() < 0) {
        // The one value the suite cannot do without: say so and lead the user there.
        MessageDlg(QStringLiteral("Bitte wählen Sie das Bundesland der Schule aus."), MessageKind::Warning, mbOK);
        ComboBoxBundesland->setFocus(Qt::OtherFocusReason);
        return;
    }
    TGrunddaten daten;
    // Converts back to the state number, e.g. index 0 is state 1.
    daten.Bundesland = ComboBoxBundesland->currentIndex() + 1;
    daten.SchultypGs = CheckBoxGs->isChecked();
    daten.SchultypHs = CheckBoxHs->isChecked();
    daten.SchultypRs = CheckBoxRs->isChecked();
    daten.SchultypFs = CheckBoxFs->isChecked();
    daten.SchultypGy = CheckBoxGy->isChecked();
    daten.SchultypOs = CheckBoxOs->isChecked();
    daten.SchultypBs = CheckBoxBs->isChecked();
    try {
        GrunddatenSchreiben(daten);
    } catch (const Fehler& f) {
        // On a write error, the window stays open with its values, so the user can try again or
        // cancel.
        FehlerMeldung(f.text());
        return;
    }
    accept();
}

void GrunddatenBearbeiten() {
    TFormGrunddaten fenster;
    // Disabled on a read-only network before the rights check, which may disable it for other
    // reasons as well.
    fenster.ButtonOk->setEnabled(NetzSchreibbar);
    // Reads the file first, so the window shows the stored values and not older ones held in
    // memory.
    GrunddatenLesen();
    // Missing basic data leaves no state selected, and OkClick then asks for one.
    fenster.ComboBoxBundesland->setCurrentIndex(GrunddatenFehlen() ? -1 : Grunddaten.Bundesland - 1);
    fenster.CheckBoxGs->setChecked(Grunddaten.SchultypGs);
    fenster.CheckBoxHs->setChecked(Grunddaten.SchultypHs);
    fenster.CheckBoxRs->setChecked(Grunddaten.SchultypRs);
    fenster.CheckBoxFs->setChecked(Grunddaten.SchultypFs);
    fenster.CheckBoxGy->setChecked(Grunddaten.SchultypGy);
    fenster.CheckBoxOs->setChecked(Grunddaten.SchultypOs);
    fenster.CheckBoxBs->setChecked(Grunddaten.SchultypBs);
    // Called explicitly, because when the index stays at -1 setCurrentIndex emits no change
    // signal.
    fenster.BeschriftungenSetzen();
    InstallationsRechteZeigen(fenster.LabelRechte,
                              {fenster.ComboBoxBundesland, fenster.GroupBoxKlassentypen, fenster.ButtonOk});
    FensterAusfuehren(fenster);
}
