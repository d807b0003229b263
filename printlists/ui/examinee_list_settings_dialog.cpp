/*
 * Builds the examinee list's settings dialog: a kind combo filled with what the federal state
 * offers, two linked course options and a hidden checkbox. Anzeigen shows the settings read from
 * the ini, VorgabenAnzeigen shows the defaults for the state, and Speichern writes the controls
 * back through PlsEinstellungenSchreiben. Zeigen is the one method that fills the controls.
 */
#include "printlists/ui/examinee_list_settings_dialog.h"

#include "foundation/files/mem_ini.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace drucklisten {

TFormPruefungslisteEinst::TFormPruefungslisteEinst(TMemIniFile& aIni, int aBundesland, QWidget* parent)
    : TPruefungslisteEinstDialog(QStringLiteral("FormPruefungslisteEinst"),
                                 QStringLiteral("Einstellungen der Pruefungsliste"), parent),
      m_ini(aIni), m_bundesland(aBundesland) {
    auto* allgemein = new QGroupBox(QStringLiteral("Allgemeine Einstellungen"), SeiteGrundeinstellungen);
    ComboBoxArt = Benannt(new QComboBox(allgemein), "ComboBoxArt");
    // The offer depends on aBundesland, so a stored kind that the state does not offer finds no
    // item in Zeigen.
    ComboBoxArt->addItems(PlsArtenAngebot(aBundesland));
    CheckBoxSortNachKurs =
        Benannt(new QCheckBox(QStringLiteral("nach Kursen sortieren"), allgemein), "CheckBoxSortNachKurs");
    CheckBoxEineSeiteProKurs =
        Benannt(new QCheckBox(QStringLiteral("eine Seite pro Kurs"), allgemein), "CheckBoxEineSeiteProKurs");
    CheckBoxListeneinstellungen = Benannt(new QCheckBox(QStringLiteral("Listeneinstellungen anzeigen"), allgemein),
                                          "CheckBoxListeneinstellungen");
    // Hidden and in no layout, it only carries the stored flag from Zeigen to Speichern unchanged.
    CheckBoxListeneinstellungen->hide();
    auto* allgemeinLayout = new QFormLayout(allgemein);
    allgemeinLayout->addRow(QStringLiteral("Art:"), ComboBoxArt);
    allgemeinLayout->addRow(CheckBoxSortNachKurs);
    allgemeinLayout->addRow(CheckBoxEineSeiteProKurs);
    SeitenLayout()->addWidget(allgemein);
    SeitenLayout()->addStretch();

    // "eine Seite pro Kurs" needs the order by course.
    connect(CheckBoxEineSeiteProKurs, &QCheckBox::toggled, this, [this](bool an) {
        if (an)
            CheckBoxSortNachKurs->setChecked(true);
    });
    // Turning sort off clears the one-page option; together with the handler above, the two can
    // never end as one page per course without sort. For example, with both on, clearing sort
    // turns one page off, and that toggled(false) changes nothing further.
    connect(CheckBoxSortNachKurs, &QCheckBox::toggled, this, [this](bool an) {
        if (!an)
            CheckBoxEineSeiteProKurs->setChecked(false);
    });
    Fertig(QSize(360, 0));
}

void TFormPruefungslisteEinst::Zeigen(const TPlsEinstellungen& aEinstellungen) {
    // Matching is exact and case-sensitive. Without a match, findText gives -1, the combo shows
    // nothing, and Speichern then stores an empty Art.
    ComboBoxArt->setCurrentIndex(ComboBoxArt->findText(aEinstellungen.Art, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Sort is set before the one-page option, so a stored pair of one page on and sort off shows
    // both on.
    CheckBoxSortNachKurs->setChecked(aEinstellungen.SortNachKurs);
    CheckBoxEineSeiteProKurs->setChecked(aEinstellungen.EineSeiteProKurs);
    CheckBoxListeneinstellungen->setChecked(aEinstellungen.Listeneinstellungen);
}

void TFormPruefungslisteEinst::Speichern() {
    TPlsEinstellungen e;
    e.SortNachKurs = CheckBoxSortNachKurs->isChecked();
    e.EineSeiteProKurs = CheckBoxEineSeiteProKurs->isChecked();
    e.Art = ComboBoxArt->currentIndex() >= 0 ? ComboBoxArt->currentText() : QString();
    e.Listeneinstellungen = CheckBoxListeneinstellungen->isChecked();
    PlsEinstellungenSchreiben(m_ini, e);
}

void TFormPruefungslisteEinst::Anzeigen() {
    Zeigen(PlsEinstellungenLesen(m_ini, m_bundesland));
}

void TFormPruefungslisteEinst::VorgabenAnzeigen() {
    Zeigen(PlsEinstellungenVorgabe(m_bundesland));
}

bool PruefungslisteEinstBearbeiten(TMemIniFile& aIni, int aBundesland) {
    TFormPruefungslisteEinst dialog(aIni, aBundesland);
    return FensterAusfuehren(dialog) == QDialog::Accepted;
}

} // namespace drucklisten
