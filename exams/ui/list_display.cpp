/*
 * Shows a list of strings in a modal dialog whose list box can spread its lines over several
 * columns, with buttons to accept, print or copy them. ListeAnzeigen sets the title and column
 * count, adds the lines and runs the dialog. The column list recomputes its cell width when the
 * columns are set and after every resize. Printing and export both read the lines back through
 * Zeilen.
 */
#include "exams/ui/list_display.h"

#include "courseapp/core/print_list_services.h"
#include "foundation/core/clipboard.h"
#include "foundation/core/dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

TSpaltenListe::TSpaltenListe(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
}

void TSpaltenListe::SpaltenSetzen(int aSpalten) {
    // Counts below one are raised to one, so RasterAnpassen never divides the width by zero or a
    // negative number.
    m_spalten = std::max(aSpalten, 1);
    const bool mehrspaltig = m_spalten > 1;
    setFlow(QListView::TopToBottom);
    // With several columns the lines wrap into new columns to the right, so the vertical bar is
    // switched off and the list scrolls sideways.
    setWrapping(mehrspaltig);
    setResizeMode(mehrspaltig ? QListView::Adjust : QListView::Fixed);
    setVerticalScrollBarPolicy(mehrspaltig ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    RasterAnpassen();
}

void TSpaltenListe::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    RasterAnpassen();
}

void TSpaltenListe::RasterAnpassen() {
    if (m_spalten <= 1) {
        setGridSize(QSize());
        return;
    }
    // Each cell takes an equal share of the viewport width. A 600-pixel viewport with 3 columns
    // gives cells 200 wide and one text line plus 2 pixels high. The width never drops below 1.
    const int hoehe = fontMetrics().height() + 2;
    setGridSize(QSize(std::max(viewport()->width() / m_spalten, 1), hoehe));
}

TFormAnzeigeListe::TFormAnzeigeListe(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormAnzeigeListe"));
    setWindowTitle(QStringLiteral("Auswählen"));

    ListBoxListe = new TSpaltenListe(this);
    ListBoxListe->setObjectName(QStringLiteral("ListBoxListe"));
    ButtonOk = BenannterKnopf(QStringLiteral("OK"), QStringLiteral("ButtonOk"), this);
    ButtonOk->setDefault(true);
    ButtonDrucken = BenannterKnopf(QStringLiteral("Drucken"), QStringLiteral("ButtonDrucken"), this);
    // Printing is offered only when a list printing service reports that it is available.
    ButtonDrucken->setEnabled(StringListeDruckenVorhanden());
    ButtonExport = BenannterKnopf(QStringLiteral("Export in Zwischenablage"), QStringLiteral("ButtonExport"), this);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ButtonOk);
    knoepfe->addWidget(ButtonDrucken);
    knoepfe->addWidget(ButtonExport);
    knoepfe->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBoxListe, 1);
    layout->addLayout(knoepfe);

    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonDrucken, &QPushButton::clicked, this, &TFormAnzeigeListe::Drucken);
    connect(ButtonExport, &QPushButton::clicked, this, &TFormAnzeigeListe::InZwischenablage);

    FormularEinrichten(480, 640);
}

QStringList TFormAnzeigeListe::Zeilen() const {
    QStringList zeilen;
    for (int i = 0; i < ListBoxListe->count(); ++i)
        zeilen.append(ListBoxListe->item(i)->text());
    return zeilen;
}

void TFormAnzeigeListe::Drucken() {
    StringListeDrucken(Zeilen(), windowTitle());
}

void TFormAnzeigeListe::InZwischenablage() {
    // The title comes first, and every line, including the last, ends with a newline.
    QString text = windowTitle() + QLatin1Char('\n');
    for (const QString& zeile : Zeilen())
        text += zeile + QLatin1Char('\n');
    Clipboard::instance().setText(text);
    DialogFacility::instance().message(MessageKind::Information,
                                       QStringLiteral("Die Schülerliste wurde in die Zwischenablage kopiert."), mbOK);
}

bool ListeAnzeigen(const QString& aTitel, int aSpalten, const QStringList& aListe) {
    TFormAnzeigeListe fenster;
    fenster.setWindowTitle(aTitel);
    fenster.ListBoxListe->SpaltenSetzen(aSpalten);
    fenster.ListBoxListe->addItems(aListe);
    return FensterAusfuehren(fenster) == QDialog::Accepted;
}
