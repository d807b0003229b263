/*
 * Runs a TSchuelerAutomatik that the window holds by reference. SchuelerautomatikStarten reads the
 * automatic's settings from the ini, builds the form, calls Aufbauen and only then fills the grid
 * and shows the window modally. After the window closes it copies the two switches back and writes
 * the settings, whether the user pressed OK or Abbrechen. Each selection dialog rewrites the
 * automatic's student or subject flags and calls SaNeuBerechnen over all students. Starten runs
 * the automatic with the controls locked and then refills the grid, and OK calls
 * SaSchuelerUebernehmen before accepting.
 */
#include "blocking/ui/student_automatic_window.h"

#include "blocking/engine_lookups.h"
#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/ok_cancel_row.h"
#include "foundation/ui/se_grid.h"
#include "foundation/view/display_settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column 0 holds the subject, column 1 the difference and columns 2 to 14 the subject's courses,
// so at most 13 courses fit in a row.
constexpr int kGridSpalten = 15;
// A heading row plus at most 100 subject rows; GridFuellen drops any further subjects.
constexpr int kGridZeilen = 101;
constexpr int kKurseJeZeile = 13;

// "   7. Muster, Anna": the number right-aligned in four characters.
QString SchuelerEintrag(int s) {
    // The leading spaces keep short numbers whole: s = 7 gives "    7", and right(4) turns it into
    // "   7". SchuelerAuswaehlen reads these four characters back to find the student again.
    return (QStringLiteral("    ") + QString::number(s)).right(4) + QStringLiteral(". ") +
           Blockung->BlockSchueler[s].bsName;
}

} // namespace

// Only a reference is kept, so the automatic must outlive the form; SchuelerautomatikStarten
// declares the automatic first, which makes the form go first.
TFormSchuelerAutomatik::TFormSchuelerAutomatik(TSchuelerAutomatik& aAutomatik, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_automatik(aAutomatik) {
    setObjectName(QStringLiteral("FormSchuelerAutomatik"));
    setWindowTitle(QStringLiteral("Automatische Schüleraufteilung"));

    auto* gruppeSchueler = new QGroupBox(QStringLiteral("Auswahl der Schüler"), this);
    LabelSchueler = new QLabel(gruppeSchueler);
    LabelSchueler->setObjectName(QStringLiteral("LabelSchueler"));
    ButtonSchuelerAuswahl =
        BenannterKnopf(QStringLiteral("Auswahl"), QStringLiteral("ButtonSchuelerAuswahl"), gruppeSchueler);
    auto* ls = new QHBoxLayout(gruppeSchueler);
    ls->addWidget(LabelSchueler, 1);
    ls->addWidget(ButtonSchuelerAuswahl);

    auto* gruppeFaecher = new QGroupBox(QStringLiteral("Auswahl der Fächer"), this);
    LabelFaecher = new QLabel(gruppeFaecher);
    LabelFaecher->setObjectName(QStringLiteral("LabelFaecher"));
    ButtonFaecherAuswahl =
        BenannterKnopf(QStringLiteral("Auswahl"), QStringLiteral("ButtonFaecherAuswahl"), gruppeFaecher);
    auto* lf = new QHBoxLayout(gruppeFaecher);
    lf->addWidget(LabelFaecher, 1);
    lf->addWidget(ButtonFaecherAuswahl);

    auto* gruppeParameter = new QGroupBox(QStringLiteral("Parameter der Aufteilung"), this);
    CheckBoxOhneFreiraum = new QCheckBox(QStringLiteral("nur Fächer ohne Freiraum aufteilen"), gruppeParameter);
    CheckBoxOhneFreiraum->setObjectName(QStringLiteral("CheckBoxOhneFreiraum"));
    CheckBoxVeraendern =
        new QCheckBox(QStringLiteral("bestehende Zuteilungen dürfen verändert werden"), gruppeParameter);
    CheckBoxVeraendern->setObjectName(QStringLiteral("CheckBoxVeraendern"));
    ButtonStart = BenannterKnopf(QStringLiteral("Start"), QStringLiteral("ButtonStart"), gruppeParameter);
    auto* lp = new QGridLayout(gruppeParameter);
    lp->addWidget(CheckBoxOhneFreiraum, 0, 0);
    lp->addWidget(CheckBoxVeraendern, 1, 0);
    // Start spans both switch rows and sits vertically centred beside them.
    lp->addWidget(ButtonStart, 0, 1, 2, 1, Qt::AlignVCenter);

    auto* gruppeGrid = new QGroupBox(QStringLiteral("Kursstärkenübersicht"), this);
    GridFach = new TSeGrid(gruppeGrid);
    GridFach->setObjectName(QStringLiteral("GridFach"));
    (new QVBoxLayout(gruppeGrid))->addWidget(GridFach);

    const TOkAbbrechenZeile knoepfe = OkAbbrechenZeile(this, {.OkName = QStringLiteral("ButtonOK")});
    ButtonOK = knoepfe.Ok;
    ButtonAbbrechen = knoepfe.Abbrechen;
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);
    // Hilfe joins the OK/Abbrechen row, so all three buttons stand in one line.
    knoepfe.Zeile->addWidget(ButtonHilfe);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppeSchueler);
    haupt->addWidget(gruppeFaecher);
    haupt->addWidget(gruppeParameter);
    haupt->addWidget(gruppeGrid, 1);
    haupt->addLayout(knoepfe.Zeile);

    FormularEinrichten(560, 640);
    GridStilSetzen(GridFach);
    GridFach->SetColCount(kGridSpalten);
    GridFach->SetRowCount(kGridZeilen);
    GridFach->SetFixedCols(1);
    GridFach->SetFixedRows(1);
    GridFach->Initialisieren();
    // Every width is scaled by AnzeigeFaktor so the grid keeps its proportions at other display
    // scales.
    GridFach->SetColWidths(0, int(48 * AnzeigeFaktor));
    // Wide enough for the longest head, "Kurs13", at any display scale.
    const int kopf = GridFach->fontMetrics().horizontalAdvance(QStringLiteral("Kurs%1").arg(kGridSpalten - 2));
    // Each course column is at least 38 scaled pixels wide, or the head's text plus 8 scaled
    // pixels of margin if that is wider.
    for (int c = 1; c < kGridSpalten; ++c)
        GridFach->SetColWidths(c, std::max(int(38 * AnzeigeFaktor), kopf + int(8 * AnzeigeFaktor)));

    // The boxes start from the automatic's switches, which SchuelerautomatikStarten has already
    // read from the ini.
    CheckBoxOhneFreiraum->setChecked(m_automatik.OhneFreiraum);
    CheckBoxVeraendern->setChecked(m_automatik.Veraendern);

    connect(ButtonSchuelerAuswahl, &QPushButton::clicked, this, &TFormSchuelerAutomatik::SchuelerAuswaehlen);
    connect(ButtonFaecherAuswahl, &QPushButton::clicked, this, &TFormSchuelerAutomatik::FaecherAuswaehlen);
    connect(ButtonStart, &QPushButton::clicked, this, &TFormSchuelerAutomatik::Starten);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormSchuelerAutomatik::OkKlick);
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { HandbuchOeffnen(this, 0, QString()); });
}

// Shows, for example, "Ausgewählt: 12 von 80"; the subject count covers only subjects that have
// courses.
void TFormSchuelerAutomatik::LabelsAktualisieren() {
    LabelSchueler->setText(QStringLiteral("Ausgewählt: ") + QString::number(m_automatik.SchuelerGewaehltAnzahl()) +
                           QStringLiteral(" von ") + QString::number(m_automatik.AnzSchueler()));
    LabelFaecher->setText(QStringLiteral("Ausgewählt: ") + QString::number(m_automatik.FaecherMitKursenGewaehlt()) +
                          QStringLiteral(" von ") + QString::number(m_automatik.FaecherMitKursen()));
}

// Rows 1 to 100 are blanked and reset to no colour first, so a shorter subject list after a run
// leaves no stale rows behind.
void TFormSchuelerAutomatik::GridFuellen() {
    const tBlockungZustand& z = *Blockung;
    for (int r = 1; r < kGridZeilen; ++r) {
        for (int c = 0; c < kGridSpalten; ++c) {
            GridFach->SetCells(c, r, QString());
            GridFach->SetTFarbe(c, r, clNone);
        }
    }
    GridFach->SetCells(0, 0, QString());
    GridFach->SetCells(1, 0, QStringLiteral("Diff"));
    // The heads count shown columns and not course numbers: "Kurs2" is the second course listed
    // for that subject, whatever its index.
    for (int c = 2; c < kGridSpalten; ++c)
        GridFach->SetCells(c, 0, QStringLiteral("Kurs") + QString::number(c - 1));
    // The difference column is blue in every row, the heading row included.
    for (int r = 0; r < kGridZeilen; ++r)
        GridFach->SetTFarbe(1, r, clBlue);

    const std::vector<int> faecher = m_automatik.FaecherNachDifferenz();
    // With 130 subjects only the first 100 in FaecherNachDifferenz order get a row.
    const int zeilen = std::min<int>(int(faecher.size()), kGridZeilen - 1);
    for (int r = 1; r <= zeilen; ++r) {
        const int f = faecher[std::size_t(r - 1)];
        GridFach->SetCells(0, r, FachKurzform(f));
        GridFach->SetCells(1, r, QString::number(m_automatik.SaFachDifferenz(f)));
        int c = 2;
        // Courses are listed in index order, and only those with at least one rail. For a subject
        // whose courses are 3 and 8, with course 8 on no rail, only course 3 appears, in column 2.
        for (int k = 1; k <= z.AnzBlockKurse && c < kGridSpalten; ++k) {
            if (z.BlockKurse[k].bkFach != f || z.VertKurse[k].vkSchienenanzahl <= 0)
                continue;
            const int anzahl = m_automatik.SaKursSchueler(k);
            GridFach->SetCells(c, r, QString::number(anzahl));
            // A course shows in red once its student count exceeds the subject's saMaxSchueler.
            GridFach->SetTFarbe(c, r, anzahl > m_automatik.SaFaecher(f).saMaxSchueler ? clRed : clBlack);
            ++c;
        }
    }
}

void TFormSchuelerAutomatik::SchalterUebernehmen() {
    m_automatik.OhneFreiraum = CheckBoxOhneFreiraum->isChecked();
    m_automatik.Veraendern = CheckBoxVeraendern->isChecked();
}

// Refuses to close while a run is going on, because the run still pumps events through
// processEvents.
bool TFormSchuelerAutomatik::SchliessenErlaubt() {
    return !m_laeuft;
}

// Chosen students go to the right-hand list and the others to the left, each as "number. name".
void TFormSchuelerAutomatik::SchuelerAuswaehlen() {
    TStringList quelle;
    TStringList ziel;
    for (int s = 1; s <= m_automatik.AnzSchueler(); ++s)
        (m_automatik.SchuelerGewaehlt[s] ? ziel : quelle).Add(SchuelerEintrag(s));
    // On Abbrechen the flags stay exactly as they were.
    if (!AuswahlDlgZeigen(quelle, ziel, QStringLiteral("Schüler auswählen")))
        return;
    // All flags up to MaxBlockSchueler are cleared, not only those up to AnzSchueler, so no flag
    // beyond the current count survives.
    for (int s = 1; s <= MaxBlockSchueler; ++s)
        m_automatik.SchuelerGewaehlt[s] = false;
    for (int i = 0; i < ziel.Count(); ++i) {
        bool ok = false;
        // An entry whose first four characters do not parse, or whose number is outside
        // 1..AnzSchueler, is ignored.
        const int s = ziel.Strings(i).left(4).trimmed().toInt(&ok);
        if (ok && s >= 1 && s <= m_automatik.AnzSchueler())
            m_automatik.SchuelerGewaehlt[s] = true;
    }
    LabelsAktualisieren();
    // The sizes are recomputed for every student, because the selection changes which students
    // count.
    m_automatik.SaNeuBerechnen(1, m_automatik.AnzSchueler());
}

void TFormSchuelerAutomatik::FaecherAuswaehlen() {
    const tBlockungZustand& z = *Blockung;
    TStringList quelle;
    TStringList ziel;
    for (int f = 1; f <= z.AnzBlockFaecher; ++f) {
        // Subjects without courses are never offered, which is why LabelsAktualisieren counts only
        // subjects with courses.
        if (z.BlockFaecher[f].bfKursanzahl > 0)
            (m_automatik.FachGewaehlt[f] ? ziel : quelle).Add(FachKurzform(f));
    }
    if (!AuswahlDlgZeigen(quelle, ziel, QStringLiteral("Fächer auswählen")))
        return;
    for (int f = 1; f <= MaxBlockFaecher; ++f)
        m_automatik.FachGewaehlt[f] = false;
    for (int i = 0; i < ziel.Count(); ++i) {
        // A text that FachIndex cannot resolve gives 0 and is skipped.
        const int f = FachIndex(ziel.Strings(i));
        if (f > 0)
            m_automatik.FachGewaehlt[f] = true;
    }
    LabelsAktualisieren();
    m_automatik.SaNeuBerechnen(1, m_automatik.AnzSchueler());
}

void TFormSchuelerAutomatik::SteuerungFreigeben(bool aFrei) {
    // Hilfe is not in this list, so help stays usable during a run.
    for (QWidget* w :
         {static_cast<QWidget*>(ButtonSchuelerAuswahl), static_cast<QWidget*>(ButtonFaecherAuswahl),
          static_cast<QWidget*>(CheckBoxOhneFreiraum), static_cast<QWidget*>(CheckBoxVeraendern),
          static_cast<QWidget*>(ButtonStart), static_cast<QWidget*>(ButtonOK), static_cast<QWidget*>(ButtonAbbrechen)})
        w->setEnabled(aFrei);
}

void TFormSchuelerAutomatik::Starten() {
    // A click queued before the buttons were disabled can still arrive through processEvents; this
    // return keeps a second run from starting inside the first.
    if (m_laeuft)
        return;
    // The three counters start from zero on each run, so they reflect only the latest run.
    m_automatik.AnzOhneFreiraum = 0;
    m_automatik.AnzZugeteilt = 0;
    m_automatik.AnzOptimiert = 0;
    // The run must see the boxes as they are now, not as they were when the window opened.
    SchalterUebernehmen();
    // The run lets pending messages through now and then; meanwhile nothing may start a
    // second run, change a selection or close the window.
    struct Sperre {
        TFormSchuelerAutomatik& form;
        explicit Sperre(TFormSchuelerAutomatik& f) : form(f) {
            form.m_laeuft = true;
            form.SteuerungFreigeben(false);
        }
        ~Sperre() {
            form.m_laeuft = false;
            form.SteuerungFreigeben(true);
        }
    } sperre(*this);
    // Lets the automatic keep the window painted and the events flowing while it works.
    m_automatik.NachrichtenVerarbeiten = [] { QCoreApplication::processEvents(); };
    m_automatik.SchuelerautomatikLauf();
    GridFuellen();
}

void TFormSchuelerAutomatik::OkKlick() {
    // Ignored during a run, so assignments are never taken over halfway through.
    if (m_laeuft)
        return;
    // Takes the assignments over before accept(), so the caller sees them once the window returns
    // Accepted.
    m_automatik.SaSchuelerUebernehmen();
    accept();
}

bool SchuelerautomatikStarten(TMemIniFile& aJahrgangIni, int aKursSchuelerMax) {
    auto automatik = std::make_unique<TSchuelerAutomatik>(aKursSchuelerMax);
    automatik->SchuelerautomatikEinstellungenLesen(aJahrgangIni);
    TFormSchuelerAutomatik form(*automatik);
    form.LabelsAktualisieren();
    // When Aufbauen fails the function returns false at once: the window is never shown and the
    // settings are not written back.
    if (!automatik->Aufbauen())
        return false;
    form.GridFuellen();
    const int ergebnis = FensterAusfuehren(form);
    // Runs on Abbrechen as well, so the settings written back always match the last state of the
    // boxes.
    form.SchalterUebernehmen();
    automatik->SchuelerautomatikEinstellungenSchreiben(aJahrgangIni);
    QCoreApplication::processEvents();
    return ergebnis == QDialog::Accepted;
}

bool SchuelerautomatikStarten() {
    // Without an open year group there is nothing to keep the settings in.
    TMemIniFile ohneJahrgang;
    // Settings written to ohneJahrgang are lost when the function returns. KursSchuelerMax comes
    // from JahrgangEinstellungen either way.
    return SchuelerautomatikStarten(JahrgangIni ? *JahrgangIni : ohneJahrgang, JahrgangEinstellungen.KursSchuelerMax);
}
