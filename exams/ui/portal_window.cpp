/*
 * Builds and runs the Schulportal evaluation dialog, with tabs for details and data checks,
 * student counts, and the written, oral and result pages of levels 9 and 10. Widgets get object
 * names and are fetched back by name (ErgebnisFelderZuordnen) into index arrays
 * [level][column][row]. Values flow from the year INI into the fields (SchulportalWerteLesen) and
 * back on Übernehmen, on the Schulportal export and on every close. m_aktualisiert stays false
 * until AnzeigeAktualisieren has run, so result edits recompute shares only after that. A click on
 * a check label, on a row 1 result or on a student count shows the matching detail list through
 * the event filter.
 */
#include "exams/ui/portal_window.h"

#include "courseapp/core/year_group_globals.h"
#include "exams/portal_checks.h"
#include "exams/portal_data.h"
#include "exams/portal_xml.h"
#include "exams/ui/list_display.h"
#include "foundation/files/suite_helpers.h"
#include "foundation/ui/component_lookup.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/se_grid.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr TColor kPortalFarbeDetails = 0xCCFFFF;
constexpr TColor kPortalFarbeFeld = 0xFFEBD9;
constexpr TColor kPortalFarbeMaennlich = 0xFFC997;
constexpr TColor kPortalFarbeWeiblich = 0xC1C1FF;

// Object names of the student-count fields. The indices 0 to 13 match the field numbers in
// ZahlenSeiteBauen and the entries of Schuelerzahlen.
const char* const kPortalZahlNamen[SchuelerzahlenAnzahl] = {
    "EditSchuelerzahl9HSGesamt", "EditSchuelerzahl9HSm",   "EditSchuelerzahl9HSw",      "EditSchuelerzahl9RSGesamt",
    "EditSchuelerzahl9RSm",      "EditSchuelerzahl9RSw",   "EditSchuelerzahl9BLF",      "EditSchuelerzahl10Gesamt",
    "EditSchuelerzahl10m",       "EditSchuelerzahl10w",    "EditSchuelerzahl10PGesamt", "EditSchuelerzahl10Pm",
    "EditSchuelerzahl10Pw",      "EditSchuelerzahl10Nicht"};

// The six data checks, in the order of the label rows on the information page. Check p is passed
// on as tDatenpruefung(p + 1).
const char* const kPortalPruefNamen[6] = {"SFachFehlend",  "SFachFalsch",  "SNoteJFehlend",
                                          "SNotePFehlend", "MFachFehlend", "MFachFalsch"};

// Number fields are read-only by default; ErgebnisSeiteBauen unlocks the input fields afterwards.
QLineEdit* PortalZahlFeld(QWidget* aEltern, const QString& aName) {
    auto* e = new QLineEdit(aEltern);
    e->setObjectName(aName);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(90);
    return e;
}

// The name is used both when a field is created and when it is looked up, so both sides must pass
// the same arguments. For example, (10, false, 2, 3) gives "EditErgebnis10Anteil2Zeile3".
QString PortalErgebnisName(int aStufe, bool aAnzahl, int aSpalte, int aZeile) {
    return QStringLiteral("EditErgebnis%1%2%3Zeile%4")
        .arg(aStufe)
        .arg(aAnzahl ? QStringLiteral("Anzahl") : QStringLiteral("Anteil"))
        .arg(aSpalte)
        .arg(aZeile);
}

} // namespace

void FeldFarbeSetzen(QWidget* aFeld, TColor aFarbe) {
    // A style sheet, so that every style shows the colour with black text.
    aFeld->setStyleSheet(QStringLiteral("background-color: %1; color: black;").arg(ZuQColor(aFarbe).name()));
}

TFormSchulportal::TFormSchulportal(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormSchulportal"));
    setWindowTitle(QStringLiteral("Prüfungsauswertung Schulportal Sachsen"));
    // The two statistics sides get their levels before the pages are built from them.
    Blf.Stufe = 9;
    Pruefung.Stufe = 10;

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Tab order: information first (index 0), which the constructor and
    // PruefungsauswertungFensterStarten select as the opening page.
    PageControl->addTab(InfoSeiteBauen(), QStringLiteral("Informationen"));
    PageControl->addTab(ZahlenSeiteBauen(), QStringLiteral("Schülerzahlen"));
    PageControl->addTab(SchriftSeiteBauen(Blf), QStringLiteral("BLF schr."));
    PageControl->addTab(MuendlichSeiteBauen(Blf), QStringLiteral("BLF mdl."));
    PageControl->addTab(ErgebnisSeiteBauen(9), QStringLiteral("BLF Ergebnisse"));
    PageControl->addTab(SchriftSeiteBauen(Pruefung), QStringLiteral("Prüfung schr."));
    PageControl->addTab(MuendlichSeiteBauen(Pruefung), QStringLiteral("Prüfung mdl."));
    PageControl->addTab(ErgebnisSeiteBauen(10), QStringLiteral("Prüfung Ergebnisse"));

    auto knopf = [this](const char* aName, const char* aText) {
        return BenannterKnopf(QString::fromUtf8(aText), QString::fromLatin1(aName), this);
    };
    ButtonBeenden = knopf("ButtonBeenden", "Beenden");
    ButtonUebernehmen = knopf("ButtonUebernehmen", "Übernehmen");
    ButtonSchulportal = knopf("ButtonSchulportal", "Schulportal");
    ButtonHilfe = knopf("ButtonHilfe", "Hilfe");
    auto* rechts = new QVBoxLayout;
    for (QPushButton* b : {ButtonBeenden, ButtonUebernehmen, ButtonSchulportal, ButtonHilfe})
        rechts->addWidget(b);
    rechts->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(rechts);

    connect(ButtonBeenden, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonUebernehmen, &QPushButton::clicked, this, [this] { SchulportalWerteSchreiben(); });
    // The export stops when DischPruefen rejects the key. Otherwise the values are stored first,
    // then exported together with the counts from the last SchuelerzahlenAnzeigen.
    connect(ButtonSchulportal, &QPushButton::clicked, this, [this] {
        const tSchulportalWerte w = Werte();
        if (!DischPruefen(w.Disch))
            return;
        SchulportalWerteSchreiben();
        SchulportalXmlExport(w, Schuelerzahlen);
    });
    // ButtonHinweise already exists here, because InfoSeiteBauen created it during the tab setup
    // above.
    connect(ButtonHinweise, &QPushButton::clicked, this,
            [] { InfoTextSeOeffnen(QStringLiteral("SeExportSchulportalSn.txt")); });

    FormularEinrichten(560, 900);
    FormLayoutAnpassen(this);
    GridHoehenAnpassen(this);
    FormStilAnpassen(this);
    // The lookup by object name only works once all result pages exist. SeitenHoeheAnpassen comes
    // last so that it measures the finished layout.
    ErgebnisFelderZuordnen();
    SeitenHoeheAnpassen();
}

QWidget* TFormSchulportal::InfoSeiteBauen() {
    auto* seite = new QWidget;
    auto* details = new QGroupBox(QStringLiteral("Details"), seite);
    EditDisch = new QLineEdit(details);
    EditDisch->setObjectName(QStringLiteral("EditDisch"));
    EditSchuljahr = new QLineEdit(details);
    EditSchuljahr->setObjectName(QStringLiteral("EditSchuljahr"));
    ButtonHinweise = BenannterKnopf(QStringLiteral("Hinweise"), QStringLiteral("ButtonHinweise"), details);
    auto* dl = new QGridLayout(details);
    dl->addWidget(new QLabel(QStringLiteral("Dienststellenschlüssel (Disch):")), 0, 0);
    dl->addWidget(EditDisch, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Jahr der Prüfung:")), 1, 0);
    dl->addWidget(EditSchuljahr, 1, 1);
    dl->addWidget(ButtonHinweise, 0, 2);

    auto* pruefung = new QGroupBox(QStringLiteral("Datenprüfung"), seite);
    auto* pl = new QGridLayout(pruefung);
    pl->addWidget(new QLabel(QStringLiteral("Klasse 9")), 0, 1, Qt::AlignRight);
    pl->addWidget(new QLabel(QStringLiteral("Klasse 10")), 0, 2, Qt::AlignRight);
    const char* const zeilen[6] = {
        "Schr. - fehlende Fächer:",           "Schr. - unzulässige Fächer:", "Schr. - fehlende Jahresnoten:",
        "Schr. - fehlende LN-Noten/P-Noten:", "Mdl. - fehlende Fächer:",     "Mdl. - unzulässige Fächer:"};
    // Each check row gets one label per level (g 0 is level 9, g 1 is level 10), named like
    // "LabelPr9SFachFehlend". The event filter turns a click on a label into the detail list of
    // that check.
    for (int p = 0; p < 6; ++p) {
        pl->addWidget(new QLabel(QString::fromUtf8(zeilen[p])), p + 1, 0);
        for (int g = 0; g < 2; ++g) {
            auto* l = new QLabel(QStringLiteral("0"), pruefung);
            l->setObjectName(
                QStringLiteral("LabelPr%1%2").arg(g == 0 ? 9 : 10).arg(QLatin1String(kPortalPruefNamen[p])));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setCursor(Qt::PointingHandCursor);
            l->installEventFilter(this);
            LabelPruefung[g][p] = l;
            pl->addWidget(l, p + 1, g + 1);
        }
    }
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(details);
    layout->addWidget(pruefung);
    layout->addWidget(new QLabel(QStringLiteral("(Detailinformationen per Mausklick auf die entsprechende Zahl)")));
    layout->addStretch();
    return seite;
}

QWidget* TFormSchulportal::ZahlenSeiteBauen() {
    auto* seite = new QWidget;
    for (int i = 0; i < SchuelerzahlenAnzahl; ++i) {
        EditSchuelerzahl[i] = PortalZahlFeld(seite, QString::fromLatin1(kPortalZahlNamen[i]));
        EditSchuelerzahl[i]->installEventFilter(this);
    }
    // Each pair names a label text and the field index to place next to it. A field appears only
    // once, because a widget can be in only one layout.
    auto gruppe = [&](const char* aTitel, std::initializer_list<std::pair<const char*, int>> aZeilen) {
        auto* g = new QGroupBox(QString::fromUtf8(aTitel), seite);
        auto* gl = new QGridLayout(g);
        int r = 0;
        for (const auto& [text, feld] : aZeilen) {
            gl->addWidget(new QLabel(QString::fromUtf8(text)), r, 0);
            gl->addWidget(EditSchuelerzahl[feld], r++, 1);
        }
        gl->setColumnStretch(0, 1);
        return g;
    };
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(new QLabel(QStringLiteral("Schülerzahlen je Klassenstufe und Teilnehmer an BLF bzw. Prüfungen")));
    layout->addWidget(gruppe(" Besondere Leistungsfeststellung zum Erwerb des Hauptschulabschlusses - Klassenstufe 9 ",
                             {{"Anzahl der Schüler im Hauptschulbildungsgang:", 0},
                              {"davon männlich:", 1},
                              {"davon weiblich:", 2},
                              {"Anzahl der Schüler im Realschulbildungsgang:", 3},
                              {"davon männlich:", 4},
                              {"davon weiblich:", 5},
                              {"Anzahl der Teilnehmer zur Leistungsfeststellung", 6}}));
    layout->addWidget(gruppe(" Prüfung zum Erwerb des Realschulabschlusses ",
                             {{"Anzahl der Schüler in der Klassenstufe 10", 7},
                              {"davon männlich:", 8},
                              {"davon weiblich:", 9},
                              {"Anzahl der Prüfungsteilnehmer (ohne Schulfremde)", 10},
                              {"davon männlich:", 11},
                              {"davon weiblich:", 12},
                              {"Hinweis: Schüler, die nicht an der Prüfung teilnehmen", 13}}));
    layout->addStretch();
    return seite;
}

QWidget* TFormSchulportal::ErgebnisSeiteBauen(int aStufe) {
    auto* seite = new QWidget;
    auto* gl = new QGridLayout;
    const char* const spalten[3] = {"Teilnehmer männlich", "Teilnehmer weiblich", "gesamt"};
    // Display order is male, female, total; the internal column number (sp) is 1, 2, 0. For
    // example, total is shown at s = 2 in grid columns 6 and 7, but its fields are named with
    // column 0.
    const int spalteNr[3] = {1, 2, 0};
    for (int s = 0; s < 3; ++s) {
        gl->addWidget(new QLabel(QString::fromUtf8(spalten[s])), 0, 2 + 2 * s, 1, 2, Qt::AlignCenter);
        gl->addWidget(new QLabel(QStringLiteral("Anzahl")), 1, 2 + 2 * s, Qt::AlignCenter);
        gl->addWidget(new QLabel(QStringLiteral("Anteil")), 1, 3 + 2 * s, Qt::AlignCenter);
    }
    // Row 0 is empty: rows are counted from 1, and grid row z + 1 leaves row 1 for the
    // Anzahl/Anteil headings.
    const char* const zeilen9[8][2] = {{},
                                       {"", "Gesamtzahl der Teilnehmer"},
                                       {"Ersttermin", "Qualifizierender Hauptschulabschluss"},
                                       {"", "Hauptschulabschluss"},
                                       {"", "Im Schuljahr HSA nicht erreicht"},
                                       {"", "Ergebnis steht noch aus"},
                                       {"Nachholung", "Qualifizierender Hauptschulabschluss"},
                                       {"", "Hauptschulabschluss"}};
    const char* const zeilen10[8][2] = {{},
                                        {"", "Gesamtzahl der Teilnehmer"},
                                        {"zum Ersttermin", "Prüfung bestanden"},
                                        {"", "Prüfung nicht bestanden"},
                                        {"", "Ergebnis steht noch aus"},
                                        {"Nachholung der", "Prüfung bestanden"},
                                        {"", "Prüfung nicht bestanden"},
                                        {}};
    for (int z = 1; z <= ErgebnisZeilen(aStufe); ++z) {
        const auto& text = aStufe == 10 ? zeilen10[z] : zeilen9[z];
        gl->addWidget(new QLabel(QString::fromUtf8(text[0])), z + 1, 0);
        gl->addWidget(new QLabel(QString::fromUtf8(text[1])), z + 1, 1);
        for (int s = 0; s < 3; ++s) {
            const int sp = spalteNr[s];
            QLineEdit* anzahl = PortalZahlFeld(seite, PortalErgebnisName(aStufe, true, sp, z));
            QLineEdit* anteil = PortalZahlFeld(seite, PortalErgebnisName(aStufe, false, sp, z));
            // Only the male and female counts of rows that ErgebnisZeileEingabe allows can be
            // edited. Totals and shares stay read-only.
            const bool eingabe = sp != 0 && ErgebnisZeileEingabe(aStufe, z);
            anzahl->setReadOnly(!eingabe);
            // An edited count recomputes that level's shares, but only after AnzeigeAktualisieren
            // has set m_aktualisiert.
            if (eingabe)
                connect(anzahl, &QLineEdit::textChanged, this, [this, aStufe] {
                    if (m_aktualisiert)
                        ErgebnisAnteileAnzeigen(aStufe);
                });
            // Row 1, the total of participants, is not edited but clickable; the event filter
            // shows the list behind it.
            if (z == 1) {
                anzahl->installEventFilter(this);
                anteil->installEventFilter(this);
                anzahl->setCursor(Qt::PointingHandCursor);
                anteil->setCursor(Qt::PointingHandCursor);
            }
            gl->addWidget(anzahl, z + 1, 2 + 2 * s);
            gl->addWidget(anteil, z + 1, 3 + 2 * s);
        }
    }
    auto* layout = new QVBoxLayout(seite);
    layout->addWidget(new QLabel(aStufe == 10 ? QStringLiteral("Ergebnisse der Prüfung")
                                              : QStringLiteral("Ergebnisse Hauptschulabschluss")));
    layout->addLayout(gl);
    layout->addStretch();
    return seite;
}

// Fills EditAnzahl and EditAnteil by internal column s (0 total, 1 male, 2 female), so the display
// order of the page does not matter here.
void TFormSchulportal::ErgebnisFelderZuordnen() {
    for (int g = 0; g < 2; ++g) {
        const int stufe = g == 0 ? 9 : 10;
        for (int s = 0; s < 3; ++s) {
            for (int z = 1; z <= ErgebnisZeilen(stufe); ++z) {
                EditAnzahl[g][s][z] =
                    qobject_cast<QLineEdit*>(KomponenteSuchen(this, PortalErgebnisName(stufe, true, s, z)));
                EditAnteil[g][s][z] =
                    qobject_cast<QLineEdit*>(KomponenteSuchen(this, PortalErgebnisName(stufe, false, s, z)));
            }
        }
    }
}

void TFormSchulportal::FeldFarbenSetzen() {
    FeldFarbeSetzen(EditDisch, kPortalFarbeDetails);
    FeldFarbeSetzen(EditSchuljahr, kPortalFarbeDetails);
    for (QLineEdit* e : EditSchuelerzahl)
        FeldFarbeSetzen(e, kPortalFarbeFeld);
    for (int g = 0; g < 2; ++g) {
        const int stufe = g == 0 ? 9 : 10;
        for (int s = 0; s < 3; ++s) {
            for (int z = 1; z <= ErgebnisZeilen(stufe); ++z) {
                FeldFarbeSetzen(EditAnzahl[g][s][z], kPortalFarbeFeld);
                FeldFarbeSetzen(EditAnteil[g][s][z], kPortalFarbeFeld);
            }
        }
        // Starts at row 2, so row 1 keeps the field colour. Only the male and female inputs of
        // input rows get the gender colours; the totals keep the field colour.
        for (int z = 2; z <= ErgebnisZeilen(stufe); ++z) {
            if (!ErgebnisZeileEingabe(stufe, z))
                continue;
            FeldFarbeSetzen(EditAnzahl[g][1][z], kPortalFarbeMaennlich);
            FeldFarbeSetzen(EditAnzahl[g][2][z], kPortalFarbeWeiblich);
        }
    }
}

void TFormSchulportal::ErgebnisTabelleLesen(int aStufe, tErgebnisTabelle& aTabelle) const {
    // Only level 10 uses slot 1; any other level reads slot 0. The table is indexed [row][column],
    // the reverse of the field arrays.
    const int g = aStufe == 10 ? 1 : 0;
    aTabelle.Stufe = aStufe;
    for (int s = 0; s < 3; ++s) {
        for (int z = 1; z <= ErgebnisZeilen(aStufe); ++z) {
            aTabelle.Anzahl[z][s] = EditAnzahl[g][s][z]->text();
            aTabelle.Anteil[z][s] = EditAnteil[g][s][z]->text();
        }
    }
}

void TFormSchulportal::ErgebnisTabelleZeigen(const tErgebnisTabelle& aTabelle) {
    // Writing into the fields fires textChanged. Without pausing m_aktualisiert, each write would
    // start ErgebnisAnteileAnzeigen, which itself ends here.
    const int g = aTabelle.Stufe == 10 ? 1 : 0;
    // Setting the texts must not recompute on every single edit.
    const bool an = m_aktualisiert;
    m_aktualisiert = false;
    for (int s = 0; s < 3; ++s) {
        for (int z = 1; z <= ErgebnisZeilen(aTabelle.Stufe); ++z) {
            // Counts are written only when they differ, so an unchanged input field is left as it
            // is; shares are always overwritten.
            if (EditAnzahl[g][s][z]->text() != aTabelle.Anzahl[z][s])
                EditAnzahl[g][s][z]->setText(aTabelle.Anzahl[z][s]);
            EditAnteil[g][s][z]->setText(aTabelle.Anteil[z][s]);
        }
    }
    // The previous state is restored rather than set to true, so a call made before
    // AnzeigeAktualisieren keeps recomputation off.
    m_aktualisiert = an;
}

tSchulportalWerte TFormSchulportal::Werte() const {
    tSchulportalWerte w;
    w.Disch = EditDisch->text();
    w.Schuljahr = EditSchuljahr->text();
    ErgebnisTabelleLesen(9, w.Stufe9);
    ErgebnisTabelleLesen(10, w.Stufe10);
    return w;
}

void TFormSchulportal::SchulportalWerteLesen() {
    // The current field values serve as the starting values that the INI reader fills in.
    tSchulportalWerte w = Werte();
    ::SchulportalWerteLesen(*JahrgangIni, w);
    EditDisch->setText(w.Disch);
    EditSchuljahr->setText(w.Schuljahr);
    ErgebnisTabelleZeigen(w.Stufe9);
    ErgebnisTabelleZeigen(w.Stufe10);
}

void TFormSchulportal::SchulportalWerteSchreiben() {
    if (JahrgangIni)
        ::SchulportalWerteSchreiben(*JahrgangIni, Werte());
}

// Every way of closing, whether accept or reject, stores the values before the dialog ends.
void TFormSchulportal::done(int r) {
    SchulportalWerteSchreiben();
    TFormBasis<QDialog>::done(r);
}

void TFormSchulportal::SchuelerzahlenAnzeigen() {
    // Schuelerzahlen is kept for the XML export of the Schulportal button.
    Schuelerzahlen = SchuelerzahlenZaehlen();
    for (int i = 0; i < SchuelerzahlenAnzahl; ++i)
        EditSchuelerzahl[i]->setText(QString::number(Schuelerzahlen[i]));
}

// Row 1 (participants) is computed from the current table and shown, before the shares are based
// on it.
void TFormSchulportal::ErgebnisZeileEinsAnzeigen(int aStufe) {
    tErgebnisTabelle t;
    ErgebnisTabelleLesen(aStufe, t);
    ErgebnisTeilnehmerAnzeigen(t, ErgebnisTeilnehmerZaehlen(aStufe));
    ErgebnisTabelleZeigen(t);
}

void TFormSchulportal::ErgebnisAnteileAnzeigen(int aStufe) {
    tErgebnisTabelle t;
    ErgebnisTabelleLesen(aStufe, t);
    ErgebnisAnteileBerechnen(t, ErgebnisTeilnehmerZaehlen(aStufe));
    ErgebnisTabelleZeigen(t);
}

// Order matters: counts, grade matrices, averages and oral results first, then participant rows
// before shares. Recomputation on edit is enabled only at the end.
void TFormSchulportal::AnzeigeAktualisieren() {
    SchuelerzahlenAnzeigen();
    for (tSchulportalStatistikSeite* s : {&Blf, &Pruefung})
        NotenMatrixAnzeigen(*s);
    for (tSchulportalStatistikSeite* s : {&Blf, &Pruefung})
        TeilnehmerDurchschnitteAnzeigen(*s);
    for (tSchulportalStatistikSeite* s : {&Blf, &Pruefung})
        MuendlichAnzeigen(*s);
    ErgebnisZeileEinsAnzeigen(9);
    ErgebnisZeileEinsAnzeigen(10);
    ErgebnisAnteileAnzeigen(9);
    ErgebnisAnteileAnzeigen(10);
    m_aktualisiert = true;
}

void TFormSchulportal::DatenpruefungAnzeigen() {
    const tDatenpruefungErgebnis e = DatenpruefungZaehlen();
    for (int g = 0; g < 2; ++g) {
        for (int p = 0; p < 6; ++p) {
            const int n = g == 0 ? e.Stufe9[p] : e.Stufe10[p];
            QLabel* l = LabelPruefung[g][p];
            l->setText(QString::number(n));
            // Any check with a nonzero count is shown in red; zero is black.
            LabelFarbeSetzen(l, n > 0 ? StilRot(this) : clBlack);
        }
    }
}

bool TFormSchulportal::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse presses are handled, and only while Schulportal exists, because its Details list
    // is shown. Returning true consumes the press, so the clicked field does not take focus.
    if (event->type() != QEvent::MouseButtonPress || !Schulportal)
        return TFormBasis<QDialog>::eventFilter(watched, event);
    for (int g = 0; g < 2; ++g) {
        for (int p = 0; p < 6; ++p) {
            if (watched == LabelPruefung[g][p]) {
                DatenPruefen(g == 0 ? 9 : 10, tDatenpruefung(p + 1));
                ListeAnzeigen(QStringLiteral("Daten prüfen"), 1, Schulportal->Details);
                return true;
            }
        }
        const int stufe = g == 0 ? 9 : 10;
        for (int s = 0; s < 3; ++s) {
            // Only row 1 of each column has this filter installed, so only those fields can match
            // here.
            if (watched == EditAnzahl[g][s][1] || watched == EditAnteil[g][s][1]) {
                QString titel;
                ErgebnisTeilnehmerZaehlen(stufe, s, &titel);
                ListeAnzeigen(titel, 2, Schulportal->Details);
                return true;
            }
        }
    }
    for (int i = 0; i < SchuelerzahlenAnzahl; ++i) {
        if (watched == EditSchuelerzahl[i]) {
            // The counts are refreshed first, then SchuelerzahlenZaehlen is called with the
            // 1-based field number for the detail list.
            SchuelerzahlenAnzeigen();
            SchuelerzahlenZaehlen(i + 1);
            ListeAnzeigen(QStringLiteral("Schülerzahlen je Klassenstufe"), 2, Schulportal->Details);
            return true;
        }
    }
    return TFormBasis<QDialog>::eventFilter(watched, event);
}

void TFormSchulportal::SeitenHoeheAnpassen() {
    // rand is a margin scaled by AnzeigeFaktor. noetig is the tallest page hint plus that margin,
    // compared with the height of the current page.
    const int rand = int(8 * AnzeigeFaktor);
    int noetig = 0;
    for (int i = 0; i < PageControl->count(); ++i)
        noetig = std::max(noetig, PageControl->widget(i)->sizeHint().height() + rand);
    const int bereich = PageControl->currentWidget() ? PageControl->currentWidget()->height() : 0;
    QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect arbeit = schirm ? schirm->availableGeometry() : QRect(0, 0, 1920, 1080);
    // The window grows by the missing height, capped at the available screen height, and is
    // centred. For example, window 560, page 400, need 520 gives 680. Without a screen, a
    // 1920×1080 area is assumed.
    if (noetig > bereich) {
        const int hoehe = std::min(height() + noetig - bereich, arbeit.height());
        resize(width(), hoehe);
        move(arbeit.left() + (arbeit.width() - width()) / 2, arbeit.top() + (arbeit.height() - hoehe) / 2);
    }
    // A page that still does not fit scrolls inside a borderless box.
    const int platz = PageControl->height() - PageControl->tabBar()->height();
    for (int i = 0; i < PageControl->count(); ++i) {
        QWidget* seite = PageControl->widget(i);
        // Pages already wrapped in a QScrollArea are skipped, so a second call does not wrap them
        // again.
        if (seite->sizeHint().height() + rand <= platz || qobject_cast<QScrollArea*>(seite))
            continue;
        const QString titel = PageControl->tabText(i);
        // The page is taken out and reinserted at the same index inside the box, which keeps the
        // tab order and title.
        PageControl->removeTab(i);
        auto* box = new QScrollArea;
        box->setFrameShape(QFrame::NoFrame);
        box->setWidgetResizable(true);
        box->setWidget(seite);
        PageControl->insertTab(i, box, titel);
    }
    // Removing and inserting tabs can change the current tab, so the first page is selected again.
    PageControl->setCurrentIndex(0);
}
