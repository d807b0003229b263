/*
 * Builds two identical set panels and a combination panel over index-parallel arrays: m_angebot
 * holds each set's offered items per kind, m_menge each set's kind, chosen items and negation, and
 * m_namen each set's resulting names. Every change to a set (kind radio, selection dialog,
 * negation box) ends in MengeBerechnen. That recomputes the set with SchuelermengeBerechnen and
 * then calls VerknuepfungAnzeigen, which combines both name lists by m_verknuepfung into
 * m_ergebnis. Printing hands m_ergebnis to SchuelermengeDruckenHook.
 */
#include "blocking/ui/student_sets_window.h"

#include "foundation/files/suite_helpers.h"
#include "foundation/text/string_list.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/named_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The names are indexed by kind, so index 0..2 must mean the same as the ma constants used for
// Art.
const char* const kArtNamen[3] = {"Faecher", "Kurse", "Schienen"};

// maFaecher and any other value fall to the default.
QString ArtTitel(int art) {
    switch (art) {
    case maKurse:
        return QStringLiteral("Kurse auswählen");
    case maSchienen:
        return QStringLiteral("Schienen auswählen");
    default:
        return QStringLiteral("Fächer auswählen");
    }
}

void ListeFuellen(QListWidget* liste, const QStringList& texte) {
    liste->clear();
    liste->addItems(texte);
}

} // namespace

// nr selects both the suffix of the object names (0 gives "A", 1 gives "B") and the entries of
// m_menge, m_angebot and m_namen that the connected lambdas touch.
TFormSchuelerMengen::Menge TFormSchuelerMengen::AufbauenMenge(int nr, const QString& titel, QWidget* parent) {
    const QString name = nr == 0 ? QStringLiteral("A") : QStringLiteral("B");
    auto* gruppe = new QGroupBox(titel, parent);
    gruppe->setObjectName(QStringLiteral("GroupMenge") + name);
    // Zero-initialised, so every pointer is null until its widget is created below.
    Menge m{};
    auto* arten = new QButtonGroup(gruppe);
    const QString artTexte[3] = {QStringLiteral("Fächer"), QStringLiteral("Kurse"), QStringLiteral("Schienen")};
    auto* artZeile = new QHBoxLayout;
    for (int art = 0; art < 3; ++art) {
        m.Art[art] = new QRadioButton(artTexte[art], gruppe);
        m.Art[art]->setObjectName(QStringLiteral("Radio") + QString::fromLatin1(kArtNamen[art]) + name);
        // Each button's id is its kind index; idClicked passes that id on as the set's new Art.
        arten->addButton(m.Art[art], art);
        artZeile->addWidget(m.Art[art]);
    }
    m.Art[maFaecher]->setChecked(true);
    m.Auswahl = BenannterKnopf(QStringLiteral("Auswahl"), QStringLiteral("ButtonAuswahl") + name, gruppe);
    artZeile->addWidget(m.Auswahl);
    m.Gewaehlt = new QListWidget(gruppe);
    m.Gewaehlt->setObjectName(QStringLiteral("ListGewaehlt") + name);
    m.Negation = new QCheckBox(QStringLiteral("Negation"), gruppe);
    m.Negation->setObjectName(QStringLiteral("CheckNegation") + name);
    m.Mitglieder = new QListWidget(gruppe);
    m.Mitglieder->setObjectName(QStringLiteral("ListMitglieder") + name);
    m.Anzahl = new QLabel(QStringLiteral("0"), gruppe);
    m.Anzahl->setObjectName(QStringLiteral("LabelAnzahl") + name);

    auto* zahlZeile = new QHBoxLayout;
    zahlZeile->addWidget(new QLabel(QStringLiteral("Schülerzahl:"), gruppe));
    zahlZeile->addWidget(m.Anzahl);
    zahlZeile->addStretch();
    auto* l = new QVBoxLayout(gruppe);
    l->addLayout(artZeile);
    l->addWidget(m.Gewaehlt, 1);
    l->addWidget(m.Negation);
    l->addWidget(m.Mitglieder, 2);
    l->addLayout(zahlZeile);

    // The lambdas capture nr and not the returned Menge, which is copied into A or B and lives on
    // there.
    connect(m.Auswahl, &QPushButton::clicked, this, [this, nr] { AuswahlKlick(nr); });
    connect(arten, &QButtonGroup::idClicked, this, [this, nr](int art) { ArtGewaehlt(nr, art); });
    // toggled fires only when the state actually changes; the flag goes into m_menge, and the set
    // is recomputed.
    connect(m.Negation, &QCheckBox::toggled, this, [this, nr](bool an) {
        m_menge[nr].Negation = an;
        MengeBerechnen(nr);
    });
    return m;
}

TFormSchuelerMengen::TFormSchuelerMengen(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormSchuelerMengen"));
    setWindowTitle(QStringLiteral("Schülermengenbildung"));

    // The second set gets its own copy, so items chosen in A stay on offer for B and the other way
    // round.
    m_angebot[0] = MengenListenAufbauen();
    m_angebot[1] = m_angebot[0];

    A = AufbauenMenge(0, QStringLiteral("Schülermenge A"), this);
    B = AufbauenMenge(1, QStringLiteral("Schülermenge B"), this);

    auto* gruppe = new QGroupBox(QStringLiteral("Verknüpfungsmenge"), this);
    auto* verknuepfungen = new QButtonGroup(gruppe);
    const QString texte[4] = {QStringLiteral("A"), QStringLiteral("A und B"), QStringLiteral("A oder B"),
                              QStringLiteral("entweder A oder B")};
    auto* lv = new QVBoxLayout(gruppe);
    for (int i = 0; i < 4; ++i) {
        Verknuepfung[i] = new QRadioButton(texte[i], gruppe);
        Verknuepfung[i]->setObjectName(QStringLiteral("RadioVerknuepfung%1").arg(i));
        // Button ids 0..3 become m_verknuepfung, starting from vkNurA as checked below.
        verknuepfungen->addButton(Verknuepfung[i], i);
        lv->addWidget(Verknuepfung[i]);
    }
    Verknuepfung[vkNurA]->setChecked(true);
    Ergebnis = new QListWidget(gruppe);
    Ergebnis->setObjectName(QStringLiteral("ListErgebnis"));
    ErgebnisAnzahl = new QLabel(QStringLiteral("0"), gruppe);
    ErgebnisAnzahl->setObjectName(QStringLiteral("LabelErgebnisAnzahl"));
    lv->addWidget(Ergebnis, 1);
    auto* zahlZeile = new QHBoxLayout;
    zahlZeile->addWidget(new QLabel(QStringLiteral("Schülerzahl:"), gruppe));
    zahlZeile->addWidget(ErgebnisAnzahl);
    zahlZeile->addStretch();
    lv->addLayout(zahlZeile);

    ButtonDrucken = BenannterKnopf(QStringLiteral("&Drucken"), QStringLiteral("ButtonDrucken"), this);
    // Whether the hook is set is checked once here; the click handler checks again before calling
    // it.
    ButtonDrucken->setEnabled(static_cast<bool>(SchuelermengeDruckenHook));
    ButtonFertig = BenannterKnopf(QStringLiteral("Fertig"), QStringLiteral("ButtonFertig"), this);
    ButtonHilfe = BenannterKnopf(QStringLiteral("Hilfe"), QStringLiteral("ButtonHilfe"), this);

    auto* mengen = new QHBoxLayout;
    // AufbauenMenge returns only the controls, so each set's group box is recovered as the parent
    // of its list.
    mengen->addWidget(A.Gewaehlt->parentWidget(), 1);
    mengen->addWidget(B.Gewaehlt->parentWidget(), 1);
    mengen->addWidget(gruppe, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ButtonDrucken);
    knoepfe->addWidget(ButtonFertig);
    knoepfe->addWidget(ButtonHilfe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(mengen, 1);
    haupt->addLayout(knoepfe);

    connect(verknuepfungen, &QButtonGroup::idClicked, this, [this](int art) {
        m_verknuepfung = art;
        VerknuepfungAnzeigen();
    });
    connect(ButtonDrucken, &QPushButton::clicked, this, [this] {
        if (SchuelermengeDruckenHook)
            SchuelermengeDruckenHook(m_ergebnis);
    });
    // Fertig only closes the window; the engine is never written.
    connect(ButtonFertig, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonHilfe, &QPushButton::clicked, this, [this] { HandbuchOeffnen(this, 0, QString()); });

    // The first computation runs after every widget exists, because VerknuepfungAnzeigen already
    // fills Ergebnis and ErgebnisAnzahl.
    FormularEinrichten(520, 780);

    // Both sets start on subjects with nothing chosen: empty.
    MengeBerechnen(0);
    MengeBerechnen(1);
}

void TFormSchuelerMengen::AuswahlKlick(int nr) {
    const int art = m_menge[nr].Art;
    // The dialog works on copies: on Abbrechen neither the offered nor the chosen items change.
    TStringList angeboten(m_angebot[nr].Eintraege[art]);
    TStringList gewaehlt(m_menge[nr].Gewaehlt[art]);
    if (!AuswahlDlgZeigen(angeboten, gewaehlt, ArtTitel(art)))
        return;
    // Items moved across in the dialog leave this set's offer, so they cannot be chosen twice.
    m_angebot[nr].Eintraege[art] = angeboten.Texte();
    // Set A keeps its chosen items sorted, set B in the order the dialog gave them.
    if (nr == 0)
        gewaehlt.Sort();
    m_menge[nr].Gewaehlt[art] = gewaehlt.Texte();
    GewaehltAnzeigen(nr);
    MengeBerechnen(nr);
}

// Each kind keeps its own chosen items, so switching from subjects to courses and back brings the
// subject choice back.
void TFormSchuelerMengen::ArtGewaehlt(int nr, int art) {
    m_menge[nr].Art = art;
    GewaehltAnzeigen(nr);
    MengeBerechnen(nr);
}

void TFormSchuelerMengen::GewaehltAnzeigen(int nr) {
    ListeFuellen(Steuerung(nr).Gewaehlt, m_menge[nr].Gewaehlt[m_menge[nr].Art]);
}

// The combination is recomputed after each set, even when the mode uses only A.
void TFormSchuelerMengen::MengeBerechnen(int nr) {
    m_namen[nr] = SchuelermengeBerechnen(m_menge[nr]);
    Menge& m = Steuerung(nr);
    ListeFuellen(m.Mitglieder, m_namen[nr]);
    m.Anzahl->setText(QString::number(m_namen[nr].size()));
    VerknuepfungAnzeigen();
}

void TFormSchuelerMengen::VerknuepfungAnzeigen() {
    m_ergebnis = VerknuepfungBerechnen(m_verknuepfung, m_namen[0], m_namen[1]);
    ListeFuellen(Ergebnis, m_ergebnis);
    ErgebnisAnzahl->setText(QString::number(m_ergebnis.size()));
}

// The dialog's result is ignored, since the window only reads data.
void SchuelermengenBilden() {
    TFormSchuelerMengen form;
    FensterAusfuehren(form);
}
