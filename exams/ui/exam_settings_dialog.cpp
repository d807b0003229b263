/*
 * Builds the planning-settings dialog and moves values between its controls and the shared
 * PpEinstellungen record. EinstellungenAnzeigen copies one part of the record (the "Anzeige"
 * fields, the "Vorgaben" fields, or both) into the controls. On OK, OkGeklickt validates the
 * fields, copies every control back with EinstellungenUebernehmen, writes the record and accepts.
 * "Vorgabe" resets only the part that belongs to the visible tab and shows it again. Start times
 * sit in a 30-row string grid and are edited through a time dialog; midnight stands for an empty
 * slot. The student-row colour is kept in m_farbe and shown as the edit's background.
 */
#include "exams/ui/exam_settings_dialog.h"

#include "exams/exam_settings.h"
#include "exams/plan_times.h"
#include "foundation/core/dialogs.h"
#include "foundation/text/german_format.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/string_grid.h"
#include "foundation/ui/typed_fields.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A number field of the setting's range; a number outside it is refused at OK.
QSpinBox* SpinEdit(const QString& name, const QString& aFeld, int min, int max, QWidget* parent) {
    auto* s = Zahlfeld(parent, name, TFeldGrenzen::Zahl(aFeld, min, max));
    // The minimum width keeps the number readable inside form layouts that would otherwise shrink
    // the field.
    s->setMinimumWidth(70);
    return s;
}

// A spin edit followed by "Minuten".
QWidget* MitMinuten(QSpinBox* spin, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(spin);
    l->addWidget(new QLabel(QStringLiteral("Minuten"), w));
    l->addStretch();
    return w;
}

// A time cell: "hh:mm", and nothing for midnight, which stands for no time.
QString ZeitZelle(TDateTime aZeit) {
    // Round trip with ZellenZeit: a stored 0 shows as an empty cell, and an empty cell is read
    // back as 0. A stored 08:30 shows as "08:30".
    const QString text = ZeitText(aZeit);
    return text == QLatin1String("00:00") ? QString() : text;
}

// A cell's time; 0 for an empty cell or a text that is no time.
TDateTime ZellenZeit(const QString& aText) {
    return UhrzeitAlsZeit(GermanFormat::parseTime(aText));
}

} // namespace

TFormEinstellungenPp::TFormEinstellungenPp(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormEinstellungenPp"));
    setWindowTitle(QStringLiteral("Einstellungen der Prüfungsplanung"));

    PageControl1 = Benannt(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->addTab(SeiteAnzeigeBauen(), QStringLiteral("Anzeige"));
    PageControl1->addTab(SeiteVorgabenBauen(), QStringLiteral("Vorgaben"));
    PageControl1->setCurrentIndex(0);

    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this);
    // The row comes with OK and Abbrechen; "Vorgabe" is put in front of them at index 0 and
    // "Hilfe" is added at the end.
    ButtonOk = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    ButtonVorgabe = BenannterKnopf(QStringLiteral("Vorgabe"), QStringLiteral("ButtonVorgabe"), this);
    knoepfe.Zeile->insertWidget(0, ButtonVorgabe);
    knoepfe.Zeile->addWidget(ButtonHilfe);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(knoepfe.Zeile);

    connect(ButtonOk, &QPushButton::clicked, this, &TFormEinstellungenPp::OkGeklickt);
    connect(ButtonVorgabe, &QPushButton::clicked, this, &TFormEinstellungenPp::VorgabeGeklickt);
    // "Hilfe" has no help behind it.

    FormularEinrichten(480, 520);
    GridStilSetzen(GridZeiten);

    // The time column as wide as a time: the first cell holds one while the columns
    // take their widest texts, and the grid (and with it its group box) grows by as much.
    GridZeiten->SetCells(1, 1, QStringLiteral("00:00"));
    // The grid starts at the fixed width of 110 set in SeiteVorgabenBauen. If the columns grow by
    // 12 pixels, for example, the fixed width becomes 122.
    const int zuwachs = SpaltenbreitenAnpassen(GridZeiten);
    // The probe cell is cleared again so no time shows before EinstellungenAnzeigen fills the real
    // values.
    GridZeiten->SetCells(1, 1, QString());
    GridZeiten->setFixedWidth(GridZeiten->width() + zuwachs);
}

QWidget* TFormEinstellungenPp::SeiteAnzeigeBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetAnzeige"));

    auto* fenster =
        Benannt(new QGroupBox(QStringLiteral("Fenster Gesamtübersicht"), seite), QStringLiteral("GroupBoxFenster"));
    SpinEditSpaltenbreite =
        SpinEdit(QStringLiteral("SpinEditSpaltenbreite"), QStringLiteral("Spaltenbreite"), 20, 1000, fenster);
    EditFarbe = Benannt(new QLineEdit(fenster), QStringLiteral("EditFarbe"));
    // Read-only, so no colour can be typed in; the left press is caught in eventFilter through the
    // filter installed below, and that opens the colour dialog.
    EditFarbe->setReadOnly(true);
    EditFarbe->setMaximumWidth(70);
    EditFarbe->setCursor(Qt::PointingHandCursor);
    EditFarbe->installEventFilter(this);
    auto* fensterLayout = new QFormLayout(fenster);
    fensterLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fensterLayout->addRow(QStringLiteral("Spaltenbreite:"), SpinEditSpaltenbreite);
    fensterLayout->addRow(QStringLiteral("Farbe Schülerzeile:"), EditFarbe);

    auto* pruefen = Benannt(new QGroupBox(QStringLiteral("Prüfen"), seite), QStringLiteral("GroupBoxPruefen"));
    CheckBoxAufsichten = Benannt(new QCheckBox(QStringLiteral("Prüfungsaufsichten prüfen"), pruefen),
                                 QStringLiteral("CheckBoxAufsichten"));
    SpinEditAbstand = SpinEdit(QStringLiteral("SpinEditAbstand"), QStringLiteral("prüfungsfreie Tage"), 0, 30, pruefen);
    auto* abstand = new QHBoxLayout;
    abstand->addWidget(new QLabel(
        QStringLiteral("Anzahl prüfungsfreier Tage zwischen 2 Prüfungen eines Schülers (minimal):"), pruefen));
    abstand->addWidget(SpinEditAbstand);
    abstand->addStretch();
    auto* pruefenLayout = new QVBoxLayout(pruefen);
    pruefenLayout->addWidget(CheckBoxAufsichten);
    pruefenLayout->addLayout(abstand);

    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(fenster);
    layout->addWidget(pruefen);
    layout->addStretch();
    return seite;
}

QWidget* TFormEinstellungenPp::SeiteVorgabenBauen() {
    auto* seite = Benannt(new QWidget, QStringLiteral("TabSheetVorgaben"));

    GroupBoxZeiten = Benannt(new QGroupBox(QStringLiteral("Anfangszeiten"), seite), QStringLiteral("GroupBoxZeiten"));
    GridZeiten = Benannt(new TStringGrid(GroupBoxZeiten), QStringLiteral("GridZeiten"));
    GridZeiten->SetColCount(2);
    // Row 0 is the caption row and rows 1 to 30 match einZeit[1] to einZeit[30]; column 0 holds
    // the fixed "Zeit n" captions and column 1 the times.
    GridZeiten->SetRowCount(31);
    GridZeiten->SetFixedCols(1);
    GridZeiten->SetFixedRows(1);
    GridZeiten->SetDefaultColWidth(40);
    GridZeiten->SetScrollBars(TScrollStyle::ssVertical);
    for (int z = 1; z <= 30; ++z)
        GridZeiten->SetCells(0, z, QStringLiteral("Zeit ") + QString::number(z));
    GridZeiten->setFixedWidth(110);
    auto* zeitenLayout = new QVBoxLayout(GroupBoxZeiten);
    zeitenLayout->addWidget(GridZeiten);
    GridZeiten->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int spalte = 0;
        int zeile = 0;
        GridZeiten->MouseToCell(x, y, spalte, zeile);
        // The caption row opens nothing. Rows past 30 are turned away by ZeitWaehlen.
        if (zeile >= 1)
            ZeitWaehlen(zeile);
    };
    GridZeiten->OnKeyDown = [this](int& taste, Qt::KeyboardModifiers) {
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // The key is cleared through its reference so that Return or Enter counts as handled
            // before the time dialog opens for the current row.
            taste = 0;
            ZeitWaehlen(GridZeiten->Row());
        }
    };

    auto* dauer = Benannt(new QGroupBox(QStringLiteral("Vorbesetzung Dauer"), seite), QStringLiteral("GroupBoxDauer"));
    SpinEditDauerV = SpinEdit(QStringLiteral("SpinEditDauerV"), QStringLiteral("Dauer Vorbereitung"), 0, 100, dauer);
    SpinEditDauerP = SpinEdit(QStringLiteral("SpinEditDauerP"), QStringLiteral("Dauer Prüfung"), 0, 100, dauer);
    SpinEditDauerB = SpinEdit(QStringLiteral("SpinEditDauerB"), QStringLiteral("Dauer Beratung"), 0, 100, dauer);
    auto* dauerLayout = new QFormLayout(dauer);
    dauerLayout->addRow(QStringLiteral("Dauer Vorbereitung:"), MitMinuten(SpinEditDauerV, dauer));
    dauerLayout->addRow(QStringLiteral("Dauer Prüfung:"), MitMinuten(SpinEditDauerP, dauer));
    dauerLayout->addRow(QStringLiteral("Dauer Beratung:"), MitMinuten(SpinEditDauerB, dauer));

    auto* gruppen = Benannt(new QGroupBox(QStringLiteral("Prüfungsgruppen"), seite), QStringLiteral("GroupBoxGruppen"));
    // The lower bound is 1, so a group always has at least one student.
    SpinEditSchuelerProGruppe =
        SpinEdit(QStringLiteral("SpinEditSchuelerProGruppe"), QStringLiteral("Schüler pro Gruppe"), 1, 99, gruppen);
    auto* gruppenLayout = new QFormLayout(gruppen);
    gruppenLayout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    gruppenLayout->addRow(QStringLiteral("Schüler pro Gruppe:"), SpinEditSchuelerProGruppe);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(dauer);
    rechts->addWidget(gruppen);
    rechts->addStretch();
    auto* layout = new QHBoxLayout(seite);
    layout->addWidget(GroupBoxZeiten);
    layout->addLayout(rechts, 1);
    return seite;
}

void TFormEinstellungenPp::EinstellungenAnzeigen(int aTeil) {
    const tRecPpEinstellungen& e = PpEinstellungen;
    // PpTeilAlle fills both blocks; the dialog is opened with it, while "Vorgabe" passes a single
    // part.
    if (aTeil == PpTeilAnzeige || aTeil == PpTeilAlle) {
        SpinEditSpaltenbreite->setValue(e.einFePlanSpaltenbreite);
        FarbeSetzen(e.einFePlanFarbeSchueler);
        // The stored value is an int: any positive value ticks the box, and
        // EinstellungenUebernehmen writes back only 1 or 0.
        CheckBoxAufsichten->setChecked(e.einPrAufsichten > 0);
        SpinEditAbstand->setValue(e.einPrAbstand);
    }
    if (aTeil == PpTeilVorgaben || aTeil == PpTeilAlle) {
        for (int z = 1; z <= 30; ++z)
            GridZeiten->SetCells(1, z, ZeitZelle(e.einZeit[z]));
        SpinEditDauerV->setValue(e.einDauerV);
        SpinEditDauerP->setValue(e.einDauerP);
        SpinEditDauerB->setValue(e.einDauerB);
        SpinEditSchuelerProGruppe->setValue(e.einSchuelerProGruppe);
    }
}

// Every field of both tabs is written, whichever tab is shown. The colour comes from m_farbe, not
// from the edit's text.
void TFormEinstellungenPp::EinstellungenUebernehmen() {
    tRecPpEinstellungen& e = PpEinstellungen;
    e.einPrAufsichten = CheckBoxAufsichten->isChecked() ? 1 : 0;
    e.einPrAbstand = SpinEditAbstand->value();
    e.einFePlanSpaltenbreite = SpinEditSpaltenbreite->value();
    e.einFePlanFarbeSchueler = m_farbe;
    e.einDauerV = SpinEditDauerV->value();
    e.einDauerP = SpinEditDauerP->value();
    e.einDauerB = SpinEditDauerB->value();
    for (int z = 1; z <= 30; ++z)
        e.einZeit[z] = ZellenZeit(GridZeiten->Cells(1, z));
    e.einSchuelerProGruppe = SpinEditSchuelerProGruppe->value();
}

void TFormEinstellungenPp::ZeitWaehlen(int aZeile) {
    if (aZeile < 1 || aZeile > 30)
        return;
    // An empty cell opens the dialog at the time that 0 converts to.
    QTime zeit = ZeitAlsUhrzeit(ZellenZeit(GridZeiten->Cells(1, aZeile)));
    // If the dialog is cancelled, the cell keeps its text.
    if (!UhrzeitAuswaehlen(zeit))
        return;
    // Choosing 10:00 writes "10:00"; choosing 00:00 empties the cell, as ZeitZelle shows midnight
    // as nothing.
    GridZeiten->SetCells(1, aZeile, ZeitZelle(UhrzeitAlsZeit(zeit)));
}

bool TFormEinstellungenPp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditFarbe && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        FarbeWaehlen();
        // Returning true consumes the press, so the read-only edit does not take it as the start
        // of a text selection.
        return true;
    }
    return TFormBasis<QDialog>::eventFilter(watched, event);
}

void TFormEinstellungenPp::FarbeSetzen(TColor aFarbe) {
    // m_farbe is the value that EinstellungenUebernehmen stores; the palette change only shows it.
    m_farbe = aFarbe;
    QPalette palette = EditFarbe->palette();
    palette.setColor(QPalette::Base, ZuQColor(aFarbe));
    EditFarbe->setPalette(palette);
}

void TFormEinstellungenPp::FarbeWaehlen() {
    TColor farbe = m_farbe;
    // A cancelled dialog, or a result of clNone, leaves both m_farbe and the edit's colour
    // unchanged.
    if (DialogFacility::instance().chooseColor(farbe) && farbe != clNone)
        FarbeSetzen(farbe);
}

void TFormEinstellungenPp::OkGeklickt() {
    // The check comes first, so a refused field leaves PpEinstellungen untouched and the dialog
    // stays open.
    if (!EingabenPruefen(this))
        return;
    EinstellungenUebernehmen();
    // The record is first filled from the controls and then written, so what is stored is what the
    // dialog shows.
    PpEinstellungenSchreiben(PpEinstellungen);
    accept();
}

void TFormEinstellungenPp::VorgabeGeklickt() {
    // Any answer other than OK leaves both the settings and the controls as they are.
    if (DialogFacility::instance().message(MessageKind::Warning,
                                           QStringLiteral("Alle Einstellungen werden auf die Standardwerte "
                                                          "zurückgesetzt."),
                                           mbOKCancel) != mrOk)
        return;
    // Only the page shown: the other page keeps what it shows.
    const int teil = PageControl1->currentIndex() == 0 ? PpTeilAnzeige : PpTeilVorgaben;
    PpEinstellungenVorgabe(teil);
    // After the reset, only the reset part is shown again, so any edits on the other tab are kept.
    EinstellungenAnzeigen(teil);
}

void PpEinstellungenBearbeiten() {
    TFormEinstellungenPp dialog;
    // The record is read again before display, so the controls show the stored values and not what
    // an earlier dialog left in memory.
    PpEinstellungenLesen(PpTeilAlle);
    dialog.EinstellungenAnzeigen(PpTeilAlle);
    FensterAusfuehren(dialog);
}
