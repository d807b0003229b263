/*
 * Builds the frame that the examination-list settings dialogs share, and drives its buttons.
 * Derived constructors fill the page through SeitenLayout and TexteGruppe and must call Fertig
 * last, because it sizes the dialog and runs the virtual Anzeigen, which reads controls they
 * created. "&Ok" and "&Vorgabe" reach only the pure virtual Speichern, Anzeigen and
 * VorgabenAnzeigen, so the base never touches a setting itself.
 */
#include "printlists/ui/exam_list_settings_base.h"

#include "foundation/core/dialogs.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/typed_fields.h"
#include "printlists/ui/notice_text_group.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace drucklisten {

TPruefungslisteEinstDialog::TPruefungslisteEinstDialog(const QString& aName, const QString& aTitel, QWidget* parent)
    : QDialog(parent) {
    setObjectName(aName);
    setWindowTitle(aTitel);
    SeiteGrundeinstellungen = Benannt(new QWidget, "SeiteGrundeinstellungen");
    m_seite = new QVBoxLayout(SeiteGrundeinstellungen);
    Notebook = Benannt(new QStackedWidget(this), "Notebook");
    Notebook->addWidget(SeiteGrundeinstellungen);
    TabSet = Benannt(new QTabBar(this), "TabSet");
    TabSet->setShape(QTabBar::RoundedSouth);
    TabSet->addTab(QStringLiteral("Grundeinstellungen"));
    // The notebook has a single page, so tab index and page index stay equal.
    connect(TabSet, &QTabBar::currentChanged, Notebook, &QStackedWidget::setCurrentIndex);

    // OkAbbrechenZeile fills ButtonOk and ButtonAbbrechen through its reference parameters;
    // Vorgabe goes in front of them, Hilfe after.
    QHBoxLayout* knoepfe = OkAbbrechenZeile(this, ButtonOk, ButtonAbbrechen, OkAbbrechenMitTasten());
    ButtonHilfe = BenannterKnopf(QStringLiteral("&Hilfe"), QStringLiteral("ButtonHilfe"), this);
    ButtonVorgabe = BenannterKnopf(QStringLiteral("&Vorgabe"), QStringLiteral("ButtonVorgabe"), this);
    knoepfe->insertWidget(0, ButtonVorgabe);
    knoepfe->addWidget(ButtonHilfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Notebook, 1);
    haupt->addWidget(TabSet);
    haupt->addLayout(knoepfe);

    connect(ButtonOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(ButtonVorgabe, &QPushButton::clicked, this, [this] { Vorgabe(); });
    // The help button has no topic.
}

QGroupBox* TPruefungslisteEinstDialog::TexteGruppe(TMitteilungGruppe*& aMitteilung) {
    auto* gruppe = Benannt(new QGroupBox(QStringLiteral("Texte"), SeiteGrundeinstellungen), "GroupBoxTexte");
    aMitteilung = new TMitteilungGruppe(gruppe);
    auto* layout = new QVBoxLayout(gruppe);
    layout->addWidget(aMitteilung);
    m_seite->addWidget(gruppe, 1);
    return gruppe;
}

void TPruefungslisteEinstDialog::Fertig(QSize aMindestens) {
    // The default QSize is invalid and leaves the size free; otherwise the hint grows to the
    // minimum, e.g. a 500×520 hint with 560×480 fixes 560×520.
    if (aMindestens.isValid())
        setFixedSize(sizeHint().expandedTo(aMindestens));
    Anzeigen();
}

void TPruefungslisteEinstDialog::Ok() {
    // A value its setting cannot keep is named, and the dialog stays open.
    if (!EingabenPruefen(this))
        return;
    // Reading back right after storing shows what was written, and accept comes last so the caller
    // sees Accepted only after both.
    Speichern();
    Anzeigen();
    accept();
}

void TPruefungslisteEinstDialog::Vorgabe() {
    // Nothing is written here, so "&Abbrechen" after the defaults still discards them.
    if (MessageDlg(
            QStringLiteral("Achtung! Alle Einstellungen dieser Seite werden auf die Vorgabewerte zurückgesetzt."),
            MessageKind::Warning, mbOKCancel) == mrOk)
        VorgabenAnzeigen();
}

} // namespace drucklisten
