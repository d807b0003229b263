/*
 * Implements the messages dialog: a list of messages on the right and the selected message as
 * plain text on the left, with buttons to download, open the folder and export. The methods work
 * on the global MitteilungenTabelle, and most of them stop early when it is null. Its entries are
 * numbered from 1 and match the grid's rows below a header row. MitteilungenAnzeigen owns the
 * table for one showing: it reads and sorts it, fills the dialog, runs it modally and then saves
 * the automatic-download choice.
 */
#include "launcher/ui/messages_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/core/shell.h"
#include "foundation/files/atomic_file.h"
#include "foundation/files/paths.h"
#include "foundation/text/ansi_codec.h"
#include "foundation/text/german_format.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/uni_grid.h"
#include "launcher/maker_messages.h"
#include "launcher/maker_messages_download.h"
#include "launcher/rtf_plain_text.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Used for the three header labels that show the selected message's date, kind and module.
QLabel* fettesLabel(QWidget* aEltern, const char* aName) {
    auto* label = new QLabel(aEltern);
    label->setObjectName(QString::fromLatin1(aName));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

} // namespace

TFormMitteilungen::TFormMitteilungen(bool aTvVorhanden, bool aOtVorhanden, QWidget* parent)
    : TFormBasis<QDialog>(parent), FTvVorhanden(aTvVorhanden), FOtVorhanden(aOtVorhanden) {
    setObjectName(QStringLiteral("FormMitteilungen"));
    setWindowTitle(QStringLiteral("Mitteilungen"));

    LabelDatum = fettesLabel(this, "LabelDatum");
    LabelArt = fettesLabel(this, "LabelArt");
    LabelModul = fettesLabel(this, "LabelModul");
    CheckBoxAutomatisch = new QCheckBox(QStringLiteral("automatisch herunterladen"), this);
    CheckBoxAutomatisch->setObjectName(QStringLiteral("CheckBoxAutomatisch"));
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(16);
    RichEdit1->setFont(tahoma);

    GridListe = new TUniGrid(this);
    GridListe->setObjectName(QStringLiteral("GridListe"));
    // Three columns hold the read mark, the date and the kind. The two rows are the fixed header
    // and one data row, which is the fewest rows ListeFuellen ever sets.
    GridListe->SetColCount(3);
    GridListe->SetRowCount(2);
    GridListe->SetFixedCols(0);
    GridListe->SetFixedRows(1);
    GridListe->SetDefaultRowHeight(16);
    // The date column as designed, wider where this font needs it for a whole date.
    const int breiten[] = {18, qMax(63, GridListe->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 8),
                           29};
    for (int c = 0; c < 3; ++c)
        GridListe->SetColWidths(c, breiten[c]);
    // The grid is as wide as its three columns plus 24. If the date measures 70 pixels, the
    // columns are 18, 78 and 29 and the grid is 149 pixels wide.
    GridListe->setFixedWidth(breiten[0] + breiten[1] + breiten[2] + 24);
    GridListe->OnClick = [this] { GridListeClick(); };

    BitBtnOrdnerAnzeigen = new QPushButton(QStringLiteral("Nachrichtenordner  anzeigen"), this);
    BitBtnOrdnerAnzeigen->setObjectName(QStringLiteral("BitBtnOrdnerAnzeigen"));
    BitBtn1 = new QPushButton(QStringLiteral("Nachricht herunterladen"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Button1 = new QPushButton(QStringLiteral("Beenden"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    SpeedButtonExport = new QToolButton(this);
    SpeedButtonExport->setObjectName(QStringLiteral("SpeedButtonExport"));
    SpeedButtonExport->setAutoRaise(true);
    SpeedButtonExport->setText(QStringLiteral("\u2193"));
    SpeedButtonExport->setToolTip(QStringLiteral("Mitteilung als rich.txt speichern"));

    auto* labels = new QHBoxLayout;
    for (QLabel* label : {LabelDatum, LabelArt, LabelModul})
        labels->addWidget(label);
    labels->addStretch();
    auto* links = new QVBoxLayout;
    links->addLayout(labels);
    links->addWidget(CheckBoxAutomatisch);
    links->addWidget(RichEdit1, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(GridListe, 1);
    rechts->addWidget(BitBtnOrdnerAnzeigen);
    rechts->addWidget(BitBtn1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 1);
    oben->addLayout(rechts);
    auto* unten = new QHBoxLayout;
    unten->addWidget(SpeedButtonExport);
    unten->addStretch();
    unten->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addLayout(unten);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { NachrichtHerunterladen(); });
    connect(BitBtnOrdnerAnzeigen, &QPushButton::clicked, this, [this] { OrdnerAnzeigen(); });
    connect(SpeedButtonExport, &QToolButton::clicked, this, [this] { Exportieren(); });
    // Beenden closes the dialog by rejecting it.
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    FormularEinrichten(480, 760);
    FormStilAnpassen(this);
}

void TFormMitteilungen::ListeFuellen() {
    if (!MitteilungenTabelle)
        return;
    const TMitteilungenTabelle& t = *MitteilungenTabelle;
    // One row per message plus the header. An empty table still gets one blank data row: 3
    // messages give 4 rows, none give 2.
    const int zeilen = t.Anzahl > 0 ? t.Anzahl + 1 : 2;
    // The grid is rebuilt only when the row count changes or it has no table yet; otherwise only
    // the cells are overwritten.
    if (GridListe->RowCount() != zeilen || !GridListe->HatTabelle()) {
        GridListe->SetRowCount(zeilen);
        GridListe->Initialisieren();
    }
    GridListe->SetRows(0, {QString(), QStringLiteral("Datum"), QStringLiteral("Art")});
    if (t.Anzahl == 0) {
        GridListe->SetRows(1, {QString(), QString(), QString()});
        return;
    }
    for (int r = 1; r <= t.Anzahl; ++r) {
        const tRecMitteilung& m = t.Eintrag[r];
        GridListe->SetRows(
            r, {m.Gelesen ? QStringLiteral("\u2714") : QString(), GermanFormat::formatDate(m.Datum), m.Art});
        // Column 0 shows the unread colour until the message is read.
        GridListe->SetFarbe(0, r, m.Gelesen ? clWindow : TColor(FarbeUngelesen));
    }
    // The first selection happens once each time the flag is set. It picks the first unread
    // message, or row 1 when all are read; read, unread, unread selects row 2.
    if (MitteilungenErstauswahl) {
        MitteilungenErstauswahl = false;
        int erste = 1;
        for (int r = 1; r <= t.Anzahl; ++r) {
            if (!t.Eintrag[r].Gelesen) {
                erste = r;
                break;
            }
        }
        GridListe->SetRow(erste);
    }
}

void TFormMitteilungen::GridListeClick() {
    const int aktuell = GridListe->Row();
    const TColor gitter = GridListe->Color();
    // Undoes the highlight of one other row, the first whose date cell is not in the grid colour.
    // Column 1 is checked because column 0 may carry the unread colour.
    for (int r = 1; r < GridListe->RowCount(); ++r) {
        if (r == aktuell || GridListe->GetFarbe(1, r) == gitter)
            continue;
        for (int c = 0; c < GridListe->ColCount(); ++c) {
            GridListe->SetFarbe(c, r, gitter);
            GridListe->SetTFarbe(c, r, GridListe->FontColor());
        }
        break;
    }
    // The clicked row gets the clicked colour with black text in every column, unless its date
    // cell already has that colour.
    if (GridListe->GetFarbe(1, aktuell) != TColor(FarbeAngeklickt)) {
        for (int c = 0; c < GridListe->ColCount(); ++c) {
            GridListe->SetFarbe(c, aktuell, FarbeAngeklickt);
            GridListe->SetTFarbe(c, aktuell, clBlack);
        }
    }
    ZeileZeigen(aktuell);
}

void TFormMitteilungen::ZeileZeigen(int aZeile) {
    // Everything is cleared first, so an out-of-range row leaves the view empty.
    RichEdit1->clear();
    for (QLabel* label : {LabelDatum, LabelArt, LabelModul})
        label->clear();
    if (!MitteilungenTabelle)
        return;
    TMitteilungenTabelle& t = *MitteilungenTabelle;
    if (t.Anzahl == 0) {
        RichEdit1->setPlainText(QStringLiteral("Keine Mitteilungen vorhanden."));
        return;
    }
    if (aZeile < 1 || aZeile > t.Anzahl)
        return;
    tRecMitteilung& m = t.Eintrag[aZeile];
    LabelDatum->setText(GermanFormat::formatDate(m.Datum));
    LabelArt->setText(MitteilungArtText(m.Art));
    LabelModul->setText(MitteilungModulText(m.Modul));
    // Shown as plain text only: nothing in a message is interpreted or loaded.
    RichEdit1->setPlainText(IstRtf(m.Text) ? RtfKlartext(m.Text) : m.Text);
    if (m.Gelesen)
        return;
    // The message is marked read in memory before the write. A failed write shows its error, but
    // the message still counts as read for this showing.
    m.Gelesen = true;
    try {
        MitteilungGelesenSchreiben(m.Datum, m.Nummer);
    } catch (const Fehler& f) {
        FehlerMeldung(f.text());
    }
    // Refills the list so that column 0's check mark and colour follow the new state.
    ListeFuellen();
}

void TFormMitteilungen::NachrichtHerunterladen() {
    MitteilungenHerunterladenStarten(false);
    // Files that arrive later show at the next reading.
    if (!MitteilungenTabelle)
        return;
    MitteilungenEinlesen(false, FTvVorhanden, FOtVorhanden);
    MitteilungenSortieren(*MitteilungenTabelle);
    ListeFuellen();
    // The grid's current row is shown again after the refill, which also marks the message in it
    // read.
    ZeileZeigen(GridListe->Row());
}

void TFormMitteilungen::OrdnerAnzeigen() {
    if (QFileInfo(PfadMitteilungen).isDir())
        Shell::instance().explore(PfadMitteilungen);
}

void TFormMitteilungen::Exportieren() {
    // The text is split into lines and joined with CR LF, with one CR LF at the end, so lines a
    // and b become a, CR LF, b, CR LF. The result is encoded by Ansi::encode and written
    // atomically. A failed write shows a message with its reason.
    const QString datei = PfadMitteilungen + QStringLiteral("/rich.txt");
    const QStringList zeilen = RichEdit1->toPlainText().split(QLatin1Char('\n'));
    if (!DateiAtomarSchreiben(Ansi::encode(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), datei))
        FehlerMeldung(MitSchreibfehlerGrund(QStringLiteral("Die Datei %1 kann nicht gespeichert werden.").arg(datei)));
}

// Closing is allowed when there is no table or every message is read. Otherwise the dialog asks,
// and only OK allows it.
bool TFormMitteilungen::SchliessenErlaubt() {
    if (!MitteilungenTabelle)
        return true;
    const TMitteilungenTabelle& t = *MitteilungenTabelle;
    for (int r = 1; r <= t.Anzahl; ++r) {
        if (!t.Eintrag[r].Gelesen)
            return MessageDlg(QStringLiteral("Es gibt noch ungelesene Mitteilungen."), MessageKind::Warning,
                              mbOKCancel) == mrOk;
    }
    return true;
}

void MitteilungenAnzeigen(bool aTvVorhanden, bool aOtVorhanden) {
    auto tabelle = std::make_unique<TMitteilungenTabelle>();
    // The global is set first because the dialog's methods reach the table only through it.
    MitteilungenTabelle = tabelle.get();
    struct Freigabe {
        ~Freigabe() { MitteilungenTabelle = nullptr; }
    } freigabe;
    MitteilungenEinlesen(false, aTvVorhanden, aOtVorhanden);
    MitteilungenSortieren(*tabelle);
    TFormMitteilungen fenster(aTvVorhanden, aOtVorhanden);
    fenster.CheckBoxAutomatisch->setChecked(MitteilungenAutomatischLesen());
    fenster.ListeFuellen();
    fenster.ZeileZeigen(fenster.GridListe->Row());
    // Runs the dialog modally. The checkbox is saved only afterwards, so its state at closing is
    // what counts.
    FensterAusfuehren(fenster);
    try {
        MitteilungenAutomatischSchreiben(fenster.CheckBoxAutomatisch->isChecked());
    } catch (const Fehler& f) {
        FehlerMeldung(f.text());
    }
}
