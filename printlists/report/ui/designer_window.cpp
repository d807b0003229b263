/*
 * Edits a Report in a modal dialog. The toolbar, the canvas signals and the properties panel all
 * reach the report only through VorlagenBearbeitung, whose undo stack records each step. Every
 * edit runs inside ausfuehren, which shows a Fehler as a message and rebuilds the canvas either
 * way; every change of the undo index rebuilds it as well. Because a rebuild replaces all items,
 * the selection is kept as names in m_auswahl and handed back to aufbauen. Saving writes only .fr3
 * files inside PfadReportsSe, and closing with unsaved changes asks first.
 */
#include "printlists/report/ui/designer_window.h"

#include "foundation/core/confirmations.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/files/file_steps.h"
#include "foundation/files/paths.h"
#include "foundation/ui/form_setup.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/typed_fields.h"
#include "printlists/report/german_dialogs.h"
#include "printlists/report/template_edit.h"
#include "printlists/report/template_limits.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/template_writer.h"
#include "printlists/report/ui/designer_properties.h"
#include "printlists/report/ui/designer_scene.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace {

// Adds a text-only tool button, with an objectName for lookups, to the end of the toolbar row.
QToolButton* Werkzeugleistenknopf(QWidget* eltern, QHBoxLayout* leiste, const char* name, const QString& text) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    leiste->addWidget(b);
    return b;
}

const QString kFilter = QStringLiteral("alle Druckformulare (*.fr3)");

} // namespace

DesignerFenster::DesignerFenster(std::unique_ptr<Report> aBericht, const QString& aDatei, QWidget* parent)
    : TFormBasis<QDialog>(parent), m_bericht(std::move(aBericht)), m_datei(aDatei) {
    // The edit object works on *m_bericht, which the initialiser list has already moved in, and it
    // must be destroyed before the report (see the destructor).
    m_bearbeitung = std::make_unique<VorlagenBearbeitung>(*m_bericht);
    setObjectName(QStringLiteral("FormDesigner"));
    setWindowTitle(QStringLiteral("Designer"));

    auto* leiste = new QHBoxLayout;
    ComboSeite = new QComboBox(this);
    ComboSeite->setObjectName(QStringLiteral("ComboSeite"));
    for (const auto& p : m_bericht->pages)
        ComboSeite->addItem(p->name);
    // With a single template page the page combo is hidden and its index stays 0.
    ComboSeite->setVisible(m_bericht->pages.size() > 1);
    leiste->addWidget(ComboSeite);
    ButtonMemo = Werkzeugleistenknopf(this, leiste, "ButtonMemo", QStringLiteral("Text"));
    ButtonLinie = Werkzeugleistenknopf(this, leiste, "ButtonLinie", QStringLiteral("Linie"));
    ButtonForm = Werkzeugleistenknopf(this, leiste, "ButtonForm", QStringLiteral("Form"));
    ButtonBild = Werkzeugleistenknopf(this, leiste, "ButtonBild", QStringLiteral("Bild"));
    leiste->addSpacing(8);
    ComboBandArt = new QComboBox(this);
    ComboBandArt->setObjectName(QStringLiteral("ComboBandArt"));
    // Same order as BandKind: the index is cast straight to BandKind when a band is added, so
    // index 5 is Data.
    ComboBandArt->addItems({QStringLiteral("Berichtstitel"), QStringLiteral("Seitenkopf"), QStringLiteral("Seitenfuß"),
                            QStringLiteral("Spaltenkopf"), QStringLiteral("Spaltenfuß"), QStringLiteral("Daten"),
                            QStringLiteral("Kind")});
    ComboBandArt->setCurrentIndex(int(BandKind::Data));
    leiste->addWidget(ComboBandArt);
    ButtonBandNeu = Werkzeugleistenknopf(this, leiste, "ButtonBandNeu", QStringLiteral("Band hinzufügen"));
    ButtonBandEntfernen = Werkzeugleistenknopf(this, leiste, "ButtonBandEntfernen", QStringLiteral("Band entfernen"));
    ButtonLoeschen = Werkzeugleistenknopf(this, leiste, "ButtonLoeschen", QStringLiteral("Löschen"));
    leiste->addSpacing(8);
    ButtonRueckgaengig = Werkzeugleistenknopf(this, leiste, "ButtonRueckgaengig", QStringLiteral("Rückgängig"));
    ButtonWiederholen = Werkzeugleistenknopf(this, leiste, "ButtonWiederholen", QStringLiteral("Wiederholen"));
    leiste->addStretch();
    ButtonSpeichern = Werkzeugleistenknopf(this, leiste, "ButtonSpeichern", QStringLiteral("Speichern"));
    ButtonSpeichernUnter =
        Werkzeugleistenknopf(this, leiste, "ButtonSpeichernUnter", QStringLiteral("Speichern unter …"));
    ButtonSchliessen = Werkzeugleistenknopf(this, leiste, "ButtonSchliessen", QStringLiteral("Schließen"));

    Szene = new DesignerSzene(this);
    Ansicht = new DesignerAnsicht(Szene, this);
    Ansicht->setObjectName(QStringLiteral("Ansicht"));
    Eigenschaften = new DesignerEigenschaften(this);
    Eigenschaften->setObjectName(QStringLiteral("Eigenschaften"));
    auto* teiler = new QSplitter(this);
    teiler->addWidget(Ansicht);
    teiler->addWidget(Eigenschaften);
    teiler->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(teiler, 1);

    QUndoStack& undo = m_bearbeitung->undo();
    // Each push, undo and redo moves the index, so the canvas and the undo buttons follow the
    // report after every step.
    connect(&undo, &QUndoStack::indexChanged, this, [this] { neuAufbauen(); });
    connect(ButtonRueckgaengig, &QToolButton::clicked, &undo, &QUndoStack::undo);
    connect(ButtonWiederholen, &QToolButton::clicked, &undo, &QUndoStack::redo);
    // The numbers are einfuegen's kinds: 0 text, 1 line, 2 shape, 3 picture.
    connect(ButtonMemo, &QToolButton::clicked, this, [this] { einfuegen(0); });
    connect(ButtonLinie, &QToolButton::clicked, this, [this] { einfuegen(1); });
    connect(ButtonForm, &QToolButton::clicked, this, [this] { einfuegen(2); });
    connect(ButtonBild, &QToolButton::clicked, this, [this] { einfuegen(3); });
    connect(ButtonBandNeu, &QToolButton::clicked, this, [this] {
        ausfuehren([this] {
            // The band is placed relative to zielBand, and its returned name becomes the
            // selection, so the rebuild selects the new band.
            const QString name = m_bearbeitung->bandEinfuegen(ComboSeite->currentIndex(),
                                                              BandKind(ComboBandArt->currentIndex()), zielBand());
            m_auswahl = {name};
        });
    });
    connect(ButtonBandEntfernen, &QToolButton::clicked, this, [this] {
        // Needs a band item selected; objects alone remove nothing.
        const QString band = Szene->gewaehltesBand();
        if (!band.isEmpty())
            ausfuehren([this, band] { m_bearbeitung->bandEntfernen(band); });
    });
    // Shared by the Löschen button and the Delete key.
    auto loeschen = [this] {
        const QStringList namen = Szene->gewaehlteObjekte();
        if (!namen.isEmpty())
            ausfuehren([this, namen] { m_bearbeitung->objekteEntfernen(namen); });
    };
    connect(ButtonLoeschen, &QToolButton::clicked, this, loeschen);
    connect(Ansicht, &DesignerAnsicht::loeschen, this, loeschen);
    connect(Ansicht, &DesignerAnsicht::tasteBewegen, this, [this](double dx, double dy, bool groesse) {
        const QStringList namen = Szene->gewaehlteObjekte();
        if (namen.isEmpty())
            return;
        // Capturing by reference holds because ausfuehren calls the step before it returns.
        ausfuehren([&] {
            if (groesse)
                m_bearbeitung->groesseAendern(namen, dx, dy);
            else
                m_bearbeitung->verschieben(namen, dx, dy);
        });
    });
    // Queued: the items that report a move are replaced by the rebuild.
    connect(
        Szene, &DesignerSzene::verschoben, this,
        [this](const QStringList& namen, double dx, double dy) {
            // The scene emits this from inside its mouse release handling; queued, the rebuild
            // runs only after that handling has returned.
            ausfuehren([&] { m_bearbeitung->verschieben(namen, dx, dy); });
        },
        Qt::QueuedConnection);
    connect(
        Szene, &DesignerSzene::groesseGeaendert, this,
        [this](const QStringList& namen, double dw, double dh) {
            // The same holds for a resize, which the ObjektItem itself emits from its release
            // handler.
            ausfuehren([&] { m_bearbeitung->groesseAendern(namen, dw, dh); });
        },
        Qt::QueuedConnection);
    // This signal also fires while aufbauen clears and reselects; m_baut makes auswahlGeaendert
    // ignore those calls.
    connect(Szene, &QGraphicsScene::selectionChanged, this, &DesignerFenster::auswahlGeaendert);
    connect(Eigenschaften, &DesignerEigenschaften::uebernehmenGeklickt, this, [this] {
        // A number the field refuses is named, and nothing is taken.
        if (!EingabenPruefen(Eigenschaften))
            return;
        // Runs only when every field holds a valid number. The name is read back after
        // uebernehmen, so an object renamed in the panel stays selected under its new name.
        ausfuehren([this] {
            Eigenschaften->uebernehmen(*m_bearbeitung);
            if (!Eigenschaften->name().isEmpty())
                m_auswahl = {Eigenschaften->name()};
        });
    });
    connect(ComboSeite, &QComboBox::currentIndexChanged, this, [this] {
        // Names selected on one page mean nothing on another.
        m_auswahl.clear();
        neuAufbauen();
    });
    connect(ButtonSpeichern, &QToolButton::clicked, this, &DesignerFenster::speichern);
    connect(ButtonSpeichernUnter, &QToolButton::clicked, this, &DesignerFenster::speichernUnter);
    connect(ButtonSchliessen, &QToolButton::clicked, this, &DesignerFenster::reject);

    FormularEinrichtenMitDatei(*this, QString(), 700, 1100);
    // The first build, which also fills the properties panel with the page.
    neuAufbauen();
}

DesignerFenster::~DesignerFenster() {
    // The undo stack reports its clearing; the scene's items refer to the report.
    QObject::disconnect(&m_bearbeitung->undo(), nullptr, this, nullptr);
    m_bearbeitung.reset();
    // As a child, the scene would only be deleted in the QObject base destructor, after the
    // members have freed the report its items refer to; deleting it here keeps the right order.
    delete Szene;
    Szene = nullptr;
}

QStringList DesignerFenster::auswahl() const {
    return m_auswahl;
}

void DesignerFenster::waehlen(const QStringList& aNamen) {
    // aufbauen applies the names, case-insensitively, as if they had been clicked.
    m_auswahl = aNamen;
    neuAufbauen();
}

void DesignerFenster::neuAufbauen() {
    // While this is true, selectionChanged from clear and setSelected does not overwrite m_auswahl
    // with a partial selection; the single call at the end reads the final state.
    m_baut = true;
    Szene->aufbauen(*m_bericht, ComboSeite->currentIndex(), m_auswahl);
    m_baut = false;
    // The undo buttons follow the state of the stack.
    ButtonRueckgaengig->setEnabled(m_bearbeitung->undo().canUndo());
    ButtonWiederholen->setEnabled(m_bearbeitung->undo().canRedo());
    auswahlGeaendert();
}

void DesignerFenster::auswahlGeaendert() {
    if (m_baut)
        return;
    // The band goes first and the panel shows the last name. Band "Daten1" with objects "Memo1"
    // and "Memo2" selected gives {Daten1, Memo1, Memo2}, and the panel shows Memo2; with nothing
    // selected it shows the page.
    QStringList namen = Szene->gewaehlteObjekte();
    const QString band = Szene->gewaehltesBand();
    if (!band.isEmpty())
        namen.prepend(band);
    m_auswahl = namen;
    Eigenschaften->zeigen(*m_bericht, ComboSeite->currentIndex(), namen.isEmpty() ? QString() : namen.constLast());
}

// Decides where new objects and bands go: the selected band, else the band of the first selected
// object, else the last band of the page shown, else empty when the page has no bands.
QString DesignerFenster::zielBand() const {
    const QString band = Szene->gewaehltesBand();
    if (!band.isEmpty())
        return band;
    const QStringList objekte = Szene->gewaehlteObjekte();
    if (!objekte.isEmpty()) {
        if (const Band* b = m_bearbeitung->bandVon(objekte.constFirst()))
            return b->name;
    }
    const int seite = ComboSeite->currentIndex();
    if (seite >= 0 && seite < int(m_bericht->pages.size()) && !m_bericht->pages[size_t(seite)]->bands.empty())
        return m_bericht->pages[size_t(seite)]->bands.back()->name;
    return {};
}

void DesignerFenster::ausfuehren(const std::function<void()>& aSchritt) {
    // A Fehler from the step becomes a message, and the rebuild runs either way, so the canvas
    // shows whatever state the report is in. Other exceptions pass through without the rebuild.
    try {
        aSchritt();
    } catch (const Fehler& e) {
        FehlerMeldung(e.text());
    }
    neuAufbauen();
}

void DesignerFenster::einfuegen(int aArt) {
    const QString band = zielBand();
    // Objects need a band, so a page without one is refused before any dialog opens.
    if (band.isEmpty()) {
        FehlerMeldung(QStringLiteral("Bitte zuerst ein Band anlegen."));
        return;
    }
    // New objects start at this offset within the target band.
    const QPointF platz(8, 2);
    if (aArt == 3) {
        FileDialogRequest anfrage;
        anfrage.caption = QStringLiteral("Bild einfügen");
        anfrage.folder = PfadReports;
        anfrage.filters = {QStringLiteral("Bilder (*.png *.jpg *.jpeg)")};
        const QString datei = DialogFacility::instance().openFile(anfrage);
        if (datei.isEmpty())
            return;
        QFile f(datei);
        QByteArray daten;
        // A file that cannot be opened, or is larger than kMaxBildBytes, leaves daten empty;
        // bildEinfuegen is still called with it.
        if (f.open(QIODevice::ReadOnly) && f.size() <= limits::kMaxBildBytes)
            daten = f.readAll();
        // The name of the new object becomes the selection.
        ausfuehren([&] { m_auswahl = {m_bearbeitung->bildEinfuegen(band, platz, daten)}; });
        return;
    }
    ausfuehren([&] {
        if (aArt == 0)
            m_auswahl = {m_bearbeitung->memoEinfuegen(band, platz)};
        else if (aArt == 1)
            m_auswahl = {m_bearbeitung->linieEinfuegen(band, platz)};
        else
            m_auswahl = {m_bearbeitung->formEinfuegen(band, platz)};
    });
}

// Only the user report folder takes templates: the installation's own stay as
// they were shipped.
bool DesignerFenster::dateiErlaubt(const QString& aDatei) {
    // The same folder by device and inode, whatever name leads there.
    if (GleicherOrdner(QFileInfo(aDatei).absolutePath(), PfadReportsSe) &&
        QFileInfo(aDatei).suffix() == QLatin1String("fr3"))
        return true;
    // Reached when the folder differs or the suffix is not exactly "fr3"; the suffix comparison is
    // case-sensitive.
    FehlerMeldung(QStringLiteral("Die Formularvorlage muss sich im Verzeichnis ") + PfadReportsSe +
                  QStringLiteral("/") + QStringLiteral(" befinden."));
    return false;
}

bool DesignerFenster::speichern() {
    // Without a file, a name is asked for first. speichernUnter sets m_datei and calls back here,
    // so this branch runs only once.
    if (m_datei.isEmpty())
        return speichernUnter();
    // Checked here as well, because m_datei may have come from the caller of DesignerZeigen.
    if (!dateiErlaubt(m_datei))
        return false;
    try {
        VorlageSpeichern(*m_bericht, m_datei);
    } catch (const Fehler& e) {
        FehlerMeldung(e.text());
        return false;
    }
    // Marks the edits as saved, so SchliessenErlaubt does not ask again.
    m_bearbeitung->setSaved();
    return true;
}

bool DesignerFenster::speichernUnter() {
    FileDialogRequest anfrage;
    anfrage.caption = QStringLiteral("Speichern unter");
    // The dialog starts in the user report folder with the current file name.
    anfrage.folder = PfadReportsSe + QLatin1Char('/');
    anfrage.fileName = m_datei.isEmpty() ? QString() : QFileInfo(m_datei).fileName();
    anfrage.filters = {kFilter};
    anfrage.defaultSuffix = QStringLiteral("fr3");
    const QString datei = DialogFacility::instance().saveFile(anfrage);
    if (datei.isEmpty() || !dateiErlaubt(datei))
        return false;
    // A failed save restores the previous file, so a later Speichern does not write to a name that
    // never worked.
    const QString vorher = m_datei;
    m_datei = datei;
    if (!speichern()) {
        m_datei = vorher;
        return false;
    }
    return true;
}

bool DesignerFenster::SchliessenErlaubt() {
    if (!m_bearbeitung->modified())
        return true;
    // Ja closes only if the save succeeds; Nein closes without saving; Abbrechen or any other
    // answer keeps the window open.
    switch (MessageDlg(QStringLiteral("Änderungen speichern?"), MessageKind::Confirmation, mbYesNoCancel)) {
    case mrYes:
        return speichern();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void DesignerZeigen(std::unique_ptr<Report> aBericht, const QString& aDatei) {
    // Held for the whole modal run, like the window, which owns the report.
    DeutscheDruckdialoge deutsch;
    DesignerFenster fenster(std::move(aBericht), aDatei);
    FensterAusfuehren(fenster);
}

void DesignerDateiZeigen(const QString& aDatei) {
    auto bericht = std::make_unique<Report>();
    // A file that cannot be read shows its Fehler and opens no window.
    try {
        VorlageLaden(*bericht, aDatei);
    } catch (const Fehler& e) {
        FehlerMeldung(e.text());
        return;
    }
    DesignerZeigen(std::move(bericht), aDatei);
}

} // namespace report
