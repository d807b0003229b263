/*
 * Shows a small modal dialog of four stacked buttons and returns the chosen output. Each of the
 * three choice buttons passes its number to Waehlen, which stores it in Auswahl and accepts.
 * Abbrechen rejects. AusgabeformatWaehlen returns Auswahl only when the dialog was Accepted, so
 * cancelling or closing the window gives 0.
 */
#include "printlists/ui/output_format_dialog.h"

#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace drucklisten {

TFormDrExport::TFormDrExport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDrExport"));
    setWindowTitle(QStringLiteral("Ausgabeformat wählen"));
    const auto knopf = [this](const char* name, const QString& text) {
        auto* b = BenannterKnopf(text, QString::fromLatin1(name), this);
        b->setMinimumHeight(32);
        return b;
    };
    BitBtnDrucken = knopf("BitBtnDrucken", QStringLiteral("Druckvorschau"));
    BitBtnExcel = knopf("BitBtnExcel", QStringLiteral("Excel starten"));
    BitBtnSpeichern = knopf("BitBtnSpeichern", QStringLiteral("Speichern als Textdatei"));
    BitBtnAbbrechen = knopf("BitBtnAbbrechen", QStringLiteral("Abbrechen"));
    BitBtnDrucken->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    for (QPushButton* b : {BitBtnDrucken, BitBtnExcel, BitBtnSpeichern})
        layout->addWidget(b);
    layout->addSpacing(10);
    layout->addWidget(BitBtnAbbrechen);
    connect(BitBtnDrucken, &QPushButton::clicked, this, [this] { Waehlen(1); });
    connect(BitBtnExcel, &QPushButton::clicked, this, [this] { Waehlen(2); });
    connect(BitBtnSpeichern, &QPushButton::clicked, this, [this] { Waehlen(3); });
    connect(BitBtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    setFixedWidth(260);
    // The height is fixed from the layout's hint after all buttons are added; taken earlier, it
    // would size an empty dialog.
    setFixedHeight(sizeHint().height());
}

void TFormDrExport::Waehlen(int aAuswahl) {
    Auswahl = aAuswahl;
    accept();
}

int AusgabeformatWaehlen() {
    TFormDrExport dialog;
    // Reset before running, so only a pressed choice button can change the result.
    dialog.Auswahl = 0;
    return FensterAusfuehren(dialog) == QDialog::Accepted ? dialog.Auswahl : 0;
}

} // namespace drucklisten
