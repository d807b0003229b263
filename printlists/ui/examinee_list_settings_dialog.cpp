#include "printlists/ui/examinee_list_settings_dialog.h"

#include "foundation/core/dialogs.h"
#include "foundation/files/mem_ini.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace drucklisten {

TFormPruefungslisteEinst::TFormPruefungslisteEinst(TMemIniFile& aIni, int aBundesland, QWidget* parent)
    : QDialog(parent), m_ini(aIni), m_bundesland(aBundesland)
{
    setObjectName(QStringLiteral("FormPruefungslisteEinst"));
    setWindowTitle(QStringLiteral("Einstellungen der Pruefungsliste"));

    auto* seite = Benannt(new QWidget, "SeiteGrundeinstellungen");
    auto* allgemein = new QGroupBox(QStringLiteral("Allgemeine Einstellungen"), seite);
    ComboBoxArt = Benannt(new QComboBox(allgemein), "ComboBoxArt");
    ComboBoxArt->addItems(PlsArtenAngebot(aBundesland));
    CheckBoxSortNachKurs =
        Benannt(new QCheckBox(QStringLiteral("nach Kursen sortieren"), allgemein), "CheckBoxSortNachKurs");
    CheckBoxEineSeiteProKurs =
        Benannt(new QCheckBox(QStringLiteral("eine Seite pro Kurs"), allgemein), "CheckBoxEineSeiteProKurs");
    CheckBoxListeneinstellungen = Benannt(
        new QCheckBox(QStringLiteral("Listeneinstellungen anzeigen"), allgemein), "CheckBoxListeneinstellungen");
    CheckBoxListeneinstellungen->hide();
    auto* allgemeinLayout = new QFormLayout(allgemein);
    allgemeinLayout->addRow(QStringLiteral("Art:"), ComboBoxArt);
    allgemeinLayout->addRow(CheckBoxSortNachKurs);
    allgemeinLayout->addRow(CheckBoxEineSeiteProKurs);
    auto* seitenLayout = new QVBoxLayout(seite);
    seitenLayout->addWidget(allgemein);
    seitenLayout->addStretch();
    Notebook = Benannt(new QStackedWidget(this), "Notebook");
    Notebook->addWidget(seite);

    TabSet = Benannt(new QTabBar(this), "TabSet");
    TabSet->setShape(QTabBar::RoundedSouth);
    TabSet->addTab(QStringLiteral("Grundeinstellungen"));
    connect(TabSet, &QTabBar::currentChanged, Notebook, &QStackedWidget::setCurrentIndex);

    ButtonOk = Benannt(new QPushButton(QStringLiteral("&Ok"), this), "ButtonOk");
    ButtonOk->setDefault(true);
    ButtonAbbrechen = Benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), "ButtonAbbrechen");
    ButtonHilfe = Benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "ButtonHilfe");
    ButtonVorgabe = Benannt(new QPushButton(QStringLiteral("&Vorgabe"), this), "ButtonVorgabe");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ButtonVorgabe);
    knoepfe->addStretch();
    for (QPushButton* b : {ButtonOk, ButtonAbbrechen, ButtonHilfe}) {
        b->setAutoDefault(b == ButtonOk);
        knoepfe->addWidget(b);
    }
    ButtonVorgabe->setAutoDefault(false);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Notebook, 1);
    haupt->addWidget(TabSet);
    haupt->addLayout(knoepfe);

    // "eine Seite pro Kurs" needs the order by course.
    connect(CheckBoxEineSeiteProKurs, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            CheckBoxSortNachKurs->setChecked(true);
    });
    connect(CheckBoxSortNachKurs, &QCheckBox::toggled, this, [this](bool an) {
        if (!an)
            CheckBoxEineSeiteProKurs->setChecked(false);
    });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonVorgabe, &QPushButton::clicked, this, [this] { Vorgabe(); });
    // The help button has no topic.

    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
    Anzeigen(PlsEinstellungenLesen(m_ini, m_bundesland));
}

void TFormPruefungslisteEinst::Anzeigen(const TPlsEinstellungen& aEinstellungen)
{
    ComboBoxArt->setCurrentIndex(ComboBoxArt->findText(aEinstellungen.Art, Qt::MatchExactly | Qt::MatchCaseSensitive));
    CheckBoxSortNachKurs->setChecked(aEinstellungen.SortNachKurs);
    CheckBoxEineSeiteProKurs->setChecked(aEinstellungen.EineSeiteProKurs);
    CheckBoxListeneinstellungen->setChecked(aEinstellungen.Listeneinstellungen);
}

void TFormPruefungslisteEinst::Ok()
{
    TPlsEinstellungen e;
    e.SortNachKurs = CheckBoxSortNachKurs->isChecked();
    e.EineSeiteProKurs = CheckBoxEineSeiteProKurs->isChecked();
    e.Art = ComboBoxArt->currentIndex() >= 0 ? ComboBoxArt->currentText() : QString();
    e.Listeneinstellungen = CheckBoxListeneinstellungen->isChecked();
    PlsEinstellungenSchreiben(m_ini, e);
    Anzeigen(PlsEinstellungenLesen(m_ini, m_bundesland));
    accept();
}

void TFormPruefungslisteEinst::Vorgabe()
{
    if (MessageDlg(QStringLiteral("Achtung! Alle Einstellungen dieser Seite werden auf die Vorgabewerte "
                                  "zurückgesetzt."),
                   MessageKind::Warning, mbOKCancel) == mrOk)
        Anzeigen(PlsEinstellungenVorgabe(m_bundesland));
}

bool PruefungslisteEinstBearbeiten(TMemIniFile& aIni, int aBundesland)
{
    TFormPruefungslisteEinst dialog(aIni, aBundesland);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

} // namespace drucklisten
