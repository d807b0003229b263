/*
 * A modal "Daten prüfen" dialog with one tab. DatenPruefenAufrufen picks the page, takes copies of
 * the six tables through KopienAnlegen and runs the dialog. "Prüfen" checks those copies and
 * writes a header plus numbered findings into a read-only memo. "Speichern" writes the memo's
 * lines to a text file the user names.
 */
#include "courseapp/ui/data_check_window.h"

#include "coursedata/data_check.h"
#include "coursedata/file_objects.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/atomic_file.h"
#include "foundation/text/text_encoding.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// The memo's lines as the platform's memo keeps them: one per paragraph, none at
// all when it is empty.
QStringList MemoZeilen(const QPlainTextEdit& aMemo) {
    QStringList zeilen;
    // QTextDocument keeps one empty block even when it is empty. Without this check an empty memo
    // would yield one empty line and the saved file a lone CR LF.
    if (aMemo.document()->isEmpty())
        return zeilen;
    for (QTextBlock b = aMemo.document()->begin(); b.isValid(); b = b.next())
        zeilen.append(b.text());
    return zeilen;
}

} // namespace

TFormPruefenAnzeige::TFormPruefenAnzeige(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormPruefenAnzeige"));
    setWindowTitle(QStringLiteral("Daten prüfen"));

    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabSheetAllgemein"));
    LabelIntegritaet = new QLabel(QStringLiteral("Datenintegrität"), seite);
    LabelIntegritaet->setObjectName(QStringLiteral("LabelIntegritaet"));
    ButtonPruefen = BenannterKnopf(QStringLiteral("Prüfen"), QStringLiteral("ButtonPruefen"), seite);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(LabelIntegritaet);
    zeile->addWidget(ButtonPruefen);
    zeile->addStretch();
    auto* seitenLayout = new QVBoxLayout(seite);
    seitenLayout->addLayout(zeile);
    seitenLayout->addStretch();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(seite, QStringLiteral("Allgemein"));

    MemoFehler = new QPlainTextEdit(this);
    MemoFehler->setObjectName(QStringLiteral("MemoFehler"));
    MemoFehler->setReadOnly(true);
    MemoFehler->setLineWrapMode(QPlainTextEdit::NoWrap);

    ButtonSpeichern = BenannterKnopf(QStringLiteral("Speichern"), QStringLiteral("ButtonSpeichern"), this);
    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this, {.OkAnnehmen = true});
    ButtonOk = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    // "Speichern" goes before OK/Abbrechen and "Hilfe" after them, in the same row.
    knoepfe.Zeile->insertWidget(0, ButtonSpeichern);
    knoepfe.Zeile->addWidget(ButtonHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(MemoFehler, 1);
    layout->addLayout(knoepfe.Zeile);

    connect(ButtonPruefen, &QPushButton::clicked, this, &TFormPruefenAnzeige::Pruefen);
    connect(ButtonSpeichern, &QPushButton::clicked, this, &TFormPruefenAnzeige::Speichern);
    // "Hilfe" has no help behind it.

    FormularEinrichten(420, 560);
}

TFormPruefenAnzeige::~TFormPruefenAnzeige() = default;

void TFormPruefenAnzeige::KopienAnlegen() {
    LehrerDatei->InClassKopieren(Lehrer);
    FaecherDatei->InClassKopieren(Faecher);
    KlassenDatei->InClassKopieren(Klassen);
    KurseDatei->InClassKopieren(Kurse);
    SchuelerDatei->InClassKopieren(Schueler);
    SchienenDatei->InClassKopieren(Schienen);
}

void TFormPruefenAnzeige::Pruefen() {
    // Cleared so that each run reports only its own findings.
    Fehlerliste.clear();
    DatenIntegritaetPruefen(Lehrer, Faecher, Klassen, Kurse, Schueler, Schienen, 1, &Fehlerliste);
    QStringList zeilen{QStringLiteral("Prüfen Datenintegrität")};
    if (Fehlerliste.isEmpty())
        zeilen.append(QStringLiteral("Keine Fehler gefunden."));
    // Two findings give the lines "Prüfen Datenintegrität", "1. …" and "2. …". With none, the
    // fixed "Keine Fehler gefunden." follows the header.
    for (int i = 0; i < Fehlerliste.size(); ++i)
        zeilen.append(QString::number(i + 1) + QStringLiteral(". ") + Fehlerliste.at(i));
    MemoFehler->setPlainText(zeilen.join(QLatin1Char('\n')));
}

void TFormPruefenAnzeige::Speichern() {
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Datei speichern");
    anfrage.filters = {QStringLiteral("Textdatei (*.txt)")};
    anfrage.defaultSuffix = QStringLiteral("txt");
    anfrage.fileName = QStringLiteral("Prüfen");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    // An empty name means the dialog was cancelled; nothing is written.
    if (datei.isEmpty())
        return;
    // Plain text in the system's code page (UTF-8 where a name needs it), every line ended by CR LF.
    QString text;
    for (const QString& zeile : MemoZeilen(*MemoFehler))
        text += zeile + QStringLiteral("\r\n");
    // The text is written through DateiAtomarSchreiben; a failure is reported with the write
    // error's reason appended.
    if (!DateiAtomarSchreiben(TextKodierenOhneVerlust(text), datei))
        MessageDlg(MitSchreibfehlerGrund(QStringLiteral("Die Datei ") + datei +
                                         QStringLiteral(" konnte nicht gespeichert werden.")),
                   MessageKind::Error, mbOK);
}

bool DatenPruefenAufrufen(int aSeite) {
    TFormPruefenAnzeige fenster;
    // An out-of-range page is ignored and the first tab stays current.
    if (aSeite >= 0 && aSeite < fenster.PageControl1->count())
        fenster.PageControl1->setCurrentIndex(aSeite);
    // The copies are taken after the window exists and before it runs, so each call checks the
    // tables as they are at that moment.
    fenster.KopienAnlegen();
    return FensterAusfuehren(fenster) == QDialog::Accepted;
}
