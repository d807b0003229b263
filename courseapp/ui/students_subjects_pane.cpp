/*
 * Shows and edits the course-blocking subjects and the examination subjects of the student who is
 * current in the owning TFormSchueler. Aktualisieren copies the record into the widgets: the
 * 15-slot grid, five oral and four written examination rows. AnzeigeInSchueler copies every widget
 * back, and PruefenVorSpeichern runs the save rules over the record. A grid choice is written to
 * the record and redrawn at once. An examination subject from its chooser stays in the field until
 * the window calls AnzeigeInSchueler. The examination widget arrays are used from index 1, and
 * index 0 stays empty.
 */
#include "courseapp/ui/students_subjects_pane.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/shell_globals.h"
#include "courseapp/core/students_commands.h"
#include "courseapp/core/students_rules.h"
#include "courseapp/ui/students_window.h"
#include "coursedata/master_data_field_limits.h"
#include "foundation/core/dialogs.h"
#include "foundation/files/basic_data.h"
#include "foundation/text/string_list.h"
#include "foundation/text/text_helpers.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/se_grid.h"
#include "foundation/ui/typed_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Number of subject slots in the grid and in the record's sFach and sKurs, counted from 1; the
// grid has one more row for its heading.
constexpr int Slots = 15;

// Builds an editable mark box whose list offers a blank and the marks 1 to 6. Because it is
// editable, its value is read from the text with Note, not by list index.
QComboBox* NotenBox(QWidget* parent, const QString& name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->addItems({QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                 QStringLiteral("5"), QStringLiteral("6")});
    ComboFeld(c, Feldgrenzen::SchuelerNote());
    c->setMaximumWidth(50);
    return c;
}

// Reads a mark as an integer and gives 0 for any text that is no integer: an empty box or "x"
// gives 0, "3" gives 3.
int Note(const QComboBox* c) {
    bool ok = false;
    const int n = c->currentText().toInt(&ok);
    return ok ? n : 0;
}

// Shows a mark as text through ZahlOhneNull; 0 is what callers pass when no student is current.
void NoteZeigen(QComboBox* c, int aNote) {
    c->setEditText(ZahlOhneNull(aNote));
}

} // namespace

// The three build calls inside the layout code must run before the loops below, because those
// loops read the widget arrays the build calls fill.
TFormFensterFachwahl::TFormFensterFachwahl(TFormSchueler* aFenster, QWidget* aFlaeche)
    : TSchuelerFensterteil(aFenster, aFlaeche, QStringLiteral("FormFensterFachwahl"), QStringLiteral("Fachwahl"), 458,
                           549, 0, 241) {
    LabelSchuelername = new QLabel(Inhalt);
    LabelSchuelername->setObjectName(QStringLiteral("LabelSchuelername"));
    QFont f = LabelSchuelername->font();
    f.setBold(true);
    LabelSchuelername->setFont(f);
    CheckBoxKeinePruefung = new QCheckBox(QStringLiteral("keine Teilnahme an Prüfung"), Inhalt);
    CheckBoxKeinePruefung->setObjectName(QStringLiteral("CheckBoxKeinePruefung"));
    auto* v = new QVBoxLayout(Inhalt);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(LabelSchuelername);
    auto* h = new QHBoxLayout;
    h->addWidget(FaecherBauen());
    auto* pruefungen = new QVBoxLayout;
    pruefungen->addWidget(MuendlichBauen());
    pruefungen->addWidget(SchriftlichBauen());
    pruefungen->addWidget(CheckBoxKeinePruefung);
    pruefungen->addStretch();
    h->addLayout(pruefungen);
    h->addStretch();
    v->addLayout(h, 1);

    Beobachten(CheckBoxKeinePruefung);
    // Each lambda keeps its own copy of n, so every chooser button opens the chooser for its own
    // row.
    for (int n = 1; n <= 5; ++n) {
        for (QWidget* w : std::initializer_list<QWidget*>{EditPrFach[n], ComboBoxPrNote[n], CheckBoxPrZusatz[n]})
            Beobachten(w);
        connect(SpeedButtonPrFach[n], &QToolButton::clicked, this, [this, n] { PrFachWaehlen(n, false); });
    }
    for (int n = 1; n <= 4; ++n) {
        for (QWidget* w : std::initializer_list<QWidget*>{EditPrSFach[n], ComboBoxPrSNote[n], ComboBoxPrSNoteJ[n],
                                                          CheckBoxPrSNachtermin[n]})
            Beobachten(w);
        connect(SpeedButtonPrSFach[n], &QToolButton::clicked, this, [this, n] { PrFachWaehlen(n, true); });
    }
    connect(SpeedButtonSchnelleingabe, &QToolButton::clicked, this, &TFormFensterFachwahl::Schnelleingabe);
    // The grid reports the released button's position in pixels; MouseToCell turns that into the
    // column and row that GridKlick works with.
    UniGridFachwahl->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int c = 0;
        int r = 0;
        UniGridFachwahl->MouseToCell(x, y, c, r);
        GridKlick(c, r);
    };
    ClientEinrichten(0);
}

QWidget* TFormFensterFachwahl::FaecherBauen() {
    GroupBoxFaecher = new QGroupBox(QStringLiteral("Fächer für Kursblockung"), Inhalt);
    GroupBoxFaecher->setObjectName(QStringLiteral("GroupBoxFaecher"));
    UniGridFachwahl = new TSeGrid(GroupBoxFaecher);
    UniGridFachwahl->setObjectName(QStringLiteral("UniGridFachwahl"));
    UniGridFachwahl->SetColCount(4);
    UniGridFachwahl->SetRowCount(Slots + 1);
    UniGridFachwahl->SetFixedCols(1);
    UniGridFachwahl->SetFixedRows(1);
    UniGridFachwahl->SetDefaultRowHeight(18);
    UniGridFachwahl->SetColWidths(0, 24);
    UniGridFachwahl->SetColWidths(1, 60);
    UniGridFachwahl->SetColWidths(2, 80);
    UniGridFachwahl->SetColWidths(3, 30);
    UniGridFachwahl->SetRows(0, {QString(), QStringLiteral("Fach"), QStringLiteral("Kurs"), QStringLiteral("St.")});
    for (int r = 1; r <= Slots; ++r)
        UniGridFachwahl->SetCells(0, r, QString::number(r));
    // Room for all 16 rows (Slots plus the heading) at 19 pixels each, plus 4.
    UniGridFachwahl->setMinimumSize(215, 16 * 19 + 4);
    LabelStunden = new QLabel(GroupBoxFaecher);
    LabelStunden->setObjectName(QStringLiteral("LabelStunden"));
    SpeedButtonSchnelleingabe = Auswahlknopf(GroupBoxFaecher, QStringLiteral("SpeedButtonSchnelleingabe"));
    SpeedButtonSchnelleingabe->setToolTip(QStringLiteral("Schnelleingabe starten"));
    SpeedButtonSchnelleingabe->setText(QStringLiteral("Schnelleingabe"));
    auto* v = new QVBoxLayout(GroupBoxFaecher);
    v->addWidget(UniGridFachwahl, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Stunden:"), GroupBoxFaecher));
    unten->addWidget(LabelStunden, 1);
    unten->addWidget(SpeedButtonSchnelleingabe);
    v->addLayout(unten);
    return GroupBoxFaecher;
}

QWidget* TFormFensterFachwahl::MuendlichBauen() {
    GroupBoxMuendlich = new QGroupBox(QStringLiteral("Prüfungsfächer (mündlich)"), Inhalt);
    GroupBoxMuendlich->setObjectName(QStringLiteral("GroupBoxMuendlich"));
    // Row 0 holds the headings. Rows 1 to 5 hold one oral subject each: number, subject field,
    // chooser button, mark and additional-exam box.
    auto* g = new QGridLayout(GroupBoxMuendlich);
    g->addWidget(new QLabel(QStringLiteral("Fach"), GroupBoxMuendlich), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Note"), GroupBoxMuendlich), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Zusatzpr."), GroupBoxMuendlich), 0, 4);
    for (int n = 1; n <= 5; ++n) {
        EditPrFach[n] =
            Textfeld(GroupBoxMuendlich, QStringLiteral("EditPrFach%1").arg(n), Feldgrenzen::SchuelerPruefungsfach());
        EditPrFach[n]->setMaximumWidth(70);
        SpeedButtonPrFach[n] = Auswahlknopf(GroupBoxMuendlich, QStringLiteral("SpeedButtonPrFach%1").arg(n));
        ComboBoxPrNote[n] = NotenBox(GroupBoxMuendlich, QStringLiteral("ComboBoxPrNote%1").arg(n));
        CheckBoxPrZusatz[n] = new QCheckBox(GroupBoxMuendlich);
        CheckBoxPrZusatz[n]->setObjectName(QStringLiteral("CheckBoxPrZusatz%1").arg(n));
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(n), GroupBoxMuendlich), n, 0);
        g->addWidget(EditPrFach[n], n, 1);
        g->addWidget(SpeedButtonPrFach[n], n, 2);
        g->addWidget(ComboBoxPrNote[n], n, 3);
        g->addWidget(CheckBoxPrZusatz[n], n, 4);
    }
    return GroupBoxMuendlich;
}

QWidget* TFormFensterFachwahl::SchriftlichBauen() {
    GroupBoxSchriftlich = new QGroupBox(QStringLiteral("Prüfungsfächer (schriftlich)"), Inhalt);
    GroupBoxSchriftlich->setObjectName(QStringLiteral("GroupBoxSchriftlich"));
    auto* g = new QGridLayout(GroupBoxSchriftlich);
    // The pane's designed width holds the headings only on two lines, closer together.
    g->setHorizontalSpacing(4);
    const QMargins rand = g->contentsMargins();
    g->setContentsMargins(4, rand.top(), 4, rand.bottom());
    // Word wrap and bottom alignment let a heading that breaks onto two lines end level with the
    // one-line headings above the fields.
    for (const auto& [text, spalte] :
         {std::pair{"Fach", 1}, {"Note Prüfung", 3}, {"Note Jahr", 4}, {"Nachtermin", 5}}) {
        auto* kopf = new QLabel(QString::fromUtf8(text), GroupBoxSchriftlich);
        kopf->setWordWrap(true);
        kopf->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        g->addWidget(kopf, 0, spalte);
    }
    for (int n = 1; n <= 4; ++n) {
        EditPrSFach[n] =
            Textfeld(GroupBoxSchriftlich, QStringLiteral("EditPrSFach%1").arg(n), Feldgrenzen::SchuelerPruefungsfach());
        EditPrSFach[n]->setMaximumWidth(56);
        // Five characters of a short form stay visible when the pane is narrow.
        EditPrSFach[n]->setMinimumWidth(EditPrSFach[n]->fontMetrics().horizontalAdvance(QStringLiteral("INF10")) + 10);
        SpeedButtonPrSFach[n] = Auswahlknopf(GroupBoxSchriftlich, QStringLiteral("SpeedButtonPrSFach%1").arg(n));
        ComboBoxPrSNote[n] = NotenBox(GroupBoxSchriftlich, QStringLiteral("ComboBoxPrSNote%1").arg(n));
        ComboBoxPrSNoteJ[n] = NotenBox(GroupBoxSchriftlich, QStringLiteral("ComboBoxPrSNoteJ%1").arg(n));
        CheckBoxPrSNachtermin[n] = new QCheckBox(GroupBoxSchriftlich);
        CheckBoxPrSNachtermin[n]->setObjectName(QStringLiteral("CheckBoxPrSNachtermin%1").arg(n));
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(n), GroupBoxSchriftlich), n, 0);
        g->addWidget(EditPrSFach[n], n, 1);
        g->addWidget(SpeedButtonPrSFach[n], n, 2);
        g->addWidget(ComboBoxPrSNote[n], n, 3);
        g->addWidget(ComboBoxPrSNoteJ[n], n, 4);
        g->addWidget(CheckBoxPrSNachtermin[n], n, 5);
    }
    return GroupBoxSchriftlich;
}

void TFormFensterFachwahl::Aktualisieren(bool) {
    DetailsAktualisieren();
    DetailsAktualisierenGridFachwahl();
    DetailsAktualisierenStundenzahl();
}

// The subject group is visible only when students exist and AnsichtKursblockung is set. With no
// current record, every field is emptied, every box unchecked and every mark shown as 0, so
// nothing of the previous student stays.
void TFormFensterFachwahl::DetailsAktualisieren() {
    TFormSchueler* w = Schuelerfenster();
    GroupBoxFaecher->setVisible(w->Schueler.AnzSchueler > 0 && AnsichtKursblockung);
    const tRecSeSchueler* s = w->Aktuell();
    LabelSchuelername->setText(s ? w->Schueler.Name(w->AktSchueler) : QString());
    CheckBoxKeinePruefung->setChecked(s && s->sKeinePruefung);
    for (int n = 1; n <= 4; ++n) {
        EditPrSFach[n]->setText(s ? s->sPrSFach[n].toString() : QString());
        NoteZeigen(ComboBoxPrSNote[n], s ? s->sPrSNote[n] : 0);
        NoteZeigen(ComboBoxPrSNoteJ[n], s ? s->sPrSNoteJ[n] : 0);
        CheckBoxPrSNachtermin[n]->setChecked(s && s->sPrSNachtermin[n]);
    }
    for (int n = 1; n <= 5; ++n) {
        EditPrFach[n]->setText(s ? s->sPrFach[n].toString() : QString());
        NoteZeigen(ComboBoxPrNote[n], s ? s->sPrNote[n] : 0);
        CheckBoxPrZusatz[n]->setChecked(s && s->sPrZusatz[n]);
    }
}

// Redraws every slot from the record and sums the weekly hours of the slots whose subject
// Faecher.Index finds. Example: found subjects of 4, 3 and 2 hours give a total of 9.
void TFormFensterFachwahl::DetailsAktualisierenGridFachwahl() {
    TFormSchueler* w = Schuelerfenster();
    const tRecSeSchueler* s = w->Aktuell();
    int summe = 0;
    const TColor grund = UniGridFachwahl->Color();
    for (int r = 1; r <= Slots; ++r) {
        int fach = 0;
        if (s && !s->sFach[r].toString().isEmpty())
            fach = w->Faecher.Index(s->sFach[r].toString());
        // Slots 1 to 3 take the core colour, 4 to 6 the profile colour and 7 to 15 the elective
        // colour, so a subject in slot 5 is drawn in FarbeProfil. A slot with index 0 keeps the
        // grid's own colour.
        const TColor farbe = fach == 0 ? grund
                             : r <= 3  ? JahrgangEinstellungen.FarbeKern
                             : r <= 6  ? JahrgangEinstellungen.FarbeProfil
                                       : JahrgangEinstellungen.FarbeWahl;
        for (int c = 1; c <= 3; ++c)
            UniGridFachwahl->SetFarbe(c, r, farbe);
        if (fach == 0) {
            // Blanking the row, not skipping it, keeps a previous student's subject from staying
            // visible.
            UniGridFachwahl->SetRows(r, {QString::number(r), QString(), QString(), QString()});
            continue;
        }
        const int stunden = (*w->Faecher.Faecher)[fach].fStunden;
        summe += stunden;
        UniGridFachwahl->SetRows(
            r, {QString::number(r), s->sFach[r].toString(), s->sKurs[r].toString(), QString::number(stunden)});
    }
    LabelStunden->setText(QString::number(summe));
}

// Does nothing without a current record. The grid, not the record, is the source for the slots, so
// GridKlick puts a chosen value into the grid before calling this.
void TFormFensterFachwahl::AnzeigeInSchueler() {
    tRecSeSchueler* s = Schuelerfenster()->Aktuell();
    if (!s)
        return;
    for (int r = 1; r <= Slots; ++r) {
        // Subjects are cut to 5 characters and courses to 8, so a cell reading "Mathematik" is
        // kept as "Mathe".
        s->sFach[r] = UniGridFachwahl->Cells(1, r).left(5);
        s->sKurs[r] = UniGridFachwahl->Cells(2, r).left(8);
    }
    s->sKeinePruefung = CheckBoxKeinePruefung->isChecked();
    for (int n = 1; n <= 4; ++n) {
        s->sPrSFach[n] = EditPrSFach[n]->text();
        s->sPrSNote[n] = Note(ComboBoxPrSNote[n]);
        s->sPrSNoteJ[n] = Note(ComboBoxPrSNoteJ[n]);
        s->sPrSNachtermin[n] = CheckBoxPrSNachtermin[n]->isChecked();
    }
    for (int n = 1; n <= 5; ++n) {
        s->sPrFach[n] = EditPrFach[n]->text();
        s->sPrNote[n] = Note(ComboBoxPrNote[n]);
        s->sPrZusatz[n] = CheckBoxPrZusatz[n]->isChecked();
    }
}

// With no current record there is nothing to check. The messages are shown in order. The first
// error ends the check with false. Each warning asks OK or Cancel, and Cancel ends the check with
// false, so later messages are not shown. The result is true only when no error came and every
// warning was accepted.
bool TFormFensterFachwahl::PruefenVorSpeichern() {
    TFormSchueler* w = Schuelerfenster();
    const tRecSeSchueler* s = w->Aktuell();
    if (!s)
        return true;
    for (const TPruefMeldung& m : SchuelerPruefenVorSpeichern(*s, w->Faecher, w->Kurse)) {
        if (!m.Warnung) {
            MessageDlg(m.Text, MessageKind::Error, mbOK);
            return false;
        }
        if (MessageDlg(m.Text, MessageKind::Warning, mbOKCancel) != mrOk)
            return false;
    }
    return true;
}

void TFormFensterFachwahl::GridKlick(int aSpalte, int aZeile) {
    TFormSchueler* w = Schuelerfenster();
    // Only a click on the subject or course column of a data row opens a chooser; the heading, the
    // slot numbers and the hours column do not.
    if (aZeile >= 1 && aZeile <= Slots && (aSpalte == 1 || aSpalte == 2)) {
        const QString fach = UniGridFachwahl->Cells(1, aZeile);
        TStringList liste;
        liste.Add(QString());
        // The subject list offers a blank and every subject. The course list offers a blank and
        // only the courses whose kFach equals the subject now in that row, so with an empty
        // subject cell only courses with an empty kFach appear.
        if (aSpalte == 1) {
            for (int i = 1; i <= w->Faecher.AnzFaecher; ++i)
                liste.Add(w->Faecher.Kurzform(i));
        } else {
            for (int i = 1; i <= w->Kurse.AnzKurse; ++i)
                if ((*w->Kurse.Kurse)[i].kFach.toString() == fach)
                    liste.Add(w->Kurse.Kurzform(i));
        }
        QString wahl = UniGridFachwahl->Cells(aSpalte, aZeile);
        if (ListenElementAuswaehlen(aSpalte == 1 ? QStringLiteral("Fach auswählen") : QStringLiteral("Kurs auswählen"),
                                    aSpalte == 1 ? 4 : 1, liste, wahl))
            UniGridFachwahl->SetCells(aSpalte, aZeile, wahl);
    }
    // Any click while a record is current writes the grid into the record and redraws, even a
    // click that opened no chooser or was cancelled. The redraw ends the edit state, so
    // BearbeitungBeginnen must come after it or the buttons would stay off.
    if (!w->Aktuell())
        return;
    AnzeigeInSchueler();
    w->SchuelerAnzeigeAktualisieren(false);
    w->BearbeitungBeginnen(this);
}

void TFormFensterFachwahl::PrFachWaehlen(int n, bool aSchriftlich) {
    TFormSchueler* w = Schuelerfenster();
    TStringList liste;
    liste.Add(QString());
    // For a written slot, the list holds only the subjects that SchriftlichesFachErlaubt accepts
    // for that slot number, the subject's fArt and the Bundesland from Grunddaten. Oral slots list
    // every subject.
    for (int i = 1; i <= w->Faecher.AnzFaecher; ++i)
        if (!aSchriftlich || SchriftlichesFachErlaubt(n, (*w->Faecher.Faecher)[i].fArt, Grunddaten.Bundesland))
            liste.Add(w->Faecher.Kurzform(i));
    QLineEdit* feld = aSchriftlich ? EditPrSFach[n] : EditPrFach[n];
    QString wahl = feld->text();
    // Cancelling leaves the field and the edit state as they were.
    if (!ListenElementAuswaehlen(QStringLiteral("Fach auswählen"), 4, liste, wahl))
        return;
    // Only the field changes here; the record gets the value when the window calls
    // AnzeigeInSchueler while saving.
    feld->setText(wahl);
    w->BearbeitungBeginnen(this);
}

// Passing true first takes the personal pane's fields into the record, then redraws every pane and
// ends the edit state; BearbeitungBeginnen afterwards starts it again for this pane.
void TFormFensterFachwahl::Schnelleingabe() {
    TFormSchueler* w = Schuelerfenster();
    w->SchuelerAnzeigeAktualisieren(true);
    w->BearbeitungBeginnen(this);
}
