#include "exams/ui/planning_window.h"

#include "courseapp/core/year_group_close.h"
#include "courseapp/core/year_group_globals.h"
#include "exams/display_memory.h"
#include "exams/plan_loading.h"
#include "exams/planning_entry.h"
#include "exams/planning_memory.h"
#include "exams/teacher_deployments.h"
#include "exams/ui/boards_window.h"
#include "exams/ui/exam_info_window.h"
#include "exams/ui/examinees_window.h"
#include "exams/ui/plan_grid_window.h"
#include "exams/ui/supervisions_window.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/wait_cursor.h"
#include "foundation/files/basic_data.h"
#include "foundation/ui/modal_exec.h"
#include "foundation/ui/scroll_box_no_auto.h"
#include "foundation/view/display_settings.h"

#include <QEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The window's designed size at 96 ppi.
constexpr int PlanungsfensterHoehe = 700;
constexpr int PlanungsfensterBreite = 1040;
// The least share of the designed window's room the children are given.
constexpr double KinderMindestanteil = 0.95;

} // namespace

TFormPruefungplanung* FormPruefungplanung = nullptr;

void PpKindVorgabe(tFormInitialWerte& aWerte, int aHoehe, int aBreite, int aOben, int aLinks) {
    const auto skaliert = [](int v) { return int(std::lround(v * AnzeigeFaktor)); };
    aWerte.VorHoehe = skaliert(aHoehe);
    aWerte.VorBreite = skaliert(aBreite);
    aWerte.VorOben = skaliert(aOben);
    aWerte.VorLinks = skaliert(aLinks);
}

TFormPruefungplanung::TFormPruefungplanung(QWidget* parent) : TFormBasis<QDialog>(parent) {
    setObjectName(QStringLiteral("FormPruefungplanung"));
    setWindowTitle(QStringLiteral("Prüfungsplanung"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ScrollBoxBackground = new TScrollBoxNoAuto(this);
    ScrollBoxBackground->setObjectName(QStringLiteral("ScrollBoxBackground"));
    Flaeche = new QWidget;
    Flaeche->setObjectName(QStringLiteral("Flaeche"));
    ScrollBoxBackground->setWidget(Flaeche);
    ScrollBoxBackground->setWidgetResizable(false);
    ScrollBoxBackground->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(ToolBar1);
    layout->addWidget(ScrollBoxBackground, 1);

    MenuAufbauen();
    FormularEinrichten(PlanungsfensterHoehe, PlanungsfensterBreite, 400, 600);
}

TFormPruefungplanung::~TFormPruefungplanung() {
    // The children go first, while the window they report their geometry to still exists.
    for (TFormPpKind*& k : Kinder) {
        delete k;
        k = nullptr;
    }
}

QAction* TFormPruefungplanung::Aktion(const QString& aName) const {
    return findChild<QAction*>(aName);
}

void TFormPruefungplanung::KindAnmelden(TFormPpKind* aKind, int aIndex) {
    Kinder[aIndex] = aKind;
    connect(aKind, &TFormKindfenster::GeometrieGeaendert, this, &TFormPruefungplanung::FlaecheAnpassen);
}

void TFormPruefungplanung::PlanungsfensterErzeugen() {
    if (m_erzeugt)
        return;
    m_erzeugt = true;
    FormPpFensterPlan = new TFormPpFensterPlan(Flaeche);
    KindAnmelden(FormPpFensterPlan, 0);
    KindAnmelden(new TFormPpFensterSchueler(Flaeche), 1);
    FormPpFensterPruefung = new TFormPpFensterPruefung(Flaeche);
    KindAnmelden(FormPpFensterPruefung, 2);
    KindAnmelden(new TFormPpFensterKommissionen(Flaeche), 3);
    KindAnmelden(new TFormPpFensterAufsicht(Flaeche), 4);
    for (TFormPpKind* k : Kinder)
        if (k)
            k->Initialisieren();
    KinderAktualisieren();
    KinderEinpassen(false);
    for (TFormPpKind* k : Kinder)
        if (k)
            k->show();
    FlaecheAnpassen();
}

QRect KindVorgabeEinpassen(const QRect& aVorgabe, const QSize& aBedarf, const QSize& aSicht) {
    const double fx = aBedarf.width() > aSicht.width() ? double(aSicht.width()) / aBedarf.width() : 1.0;
    const double fy = aBedarf.height() > aSicht.height() ? double(aSicht.height()) / aBedarf.height() : 1.0;
    const int links = int(std::lround(aVorgabe.x() * fx));
    const int oben = int(std::lround(aVorgabe.y() * fy));
    const int rechts = int(std::lround((aVorgabe.right() + 1) * fx));
    const int unten = int(std::lround((aVorgabe.bottom() + 1) * fy));
    return QRect(links, oben, rechts - links, unten - oben);
}

// The default places need 1060 x 654 pixels (scaled), a little more than the scroll box
// shows at the designed window size: there they are taken in proportion, so that no
// child runs past its edges. A stored place that starts outside the visible area is
// moved back into it.
void TFormPruefungplanung::KinderEinpassen(bool alleAufVorgabe) {
    const QSize sicht = ScrollBoxBackground->viewport()->size();
    if (sicht.isEmpty())
        return;
    // The places shrink with the window by a few per cent at most, as on a screen just
    // narrower than the designed window: a smaller window (a small screen at a large
    // display scale) scrolls to them instead of squeezing their contents.
    const QSize entwurf(int(std::lround(PlanungsfensterBreite * AnzeigeFaktor * KinderMindestanteil)),
                        int(std::lround(PlanungsfensterHoehe * AnzeigeFaktor * KinderMindestanteil)));
    const QSize platz = sicht.expandedTo(entwurf - (size() - sicht));
    const auto vorgabe = [](TFormPpKind* k) {
        tFormInitialWerte w;
        k->VorgabePosition(0, w);
        return QRect(w.VorLinks, w.VorOben, w.VorBreite, w.VorHoehe);
    };
    QRect bedarf;
    for (TFormPpKind* k : Kinder)
        if (k)
            bedarf = bedarf.united(vorgabe(k));
    const QSize noetig(bedarf.right() + 1, bedarf.bottom() + 1);
    for (TFormPpKind* k : Kinder) {
        if (!k)
            continue;
        const QRect d = vorgabe(k);
        if (alleAufVorgabe || k->geometry() == d) {
            k->setGeometry(KindVorgabeEinpassen(d, noetig, platz));
        } else if (!QRect(QPoint(0, 0), sicht).contains(k->pos())) {
            k->move(std::clamp(k->x(), 0, std::max(0, sicht.width() - k->TitelHoehe())),
                    std::clamp(k->y(), 0, std::max(0, sicht.height() - k->TitelHoehe())));
        }
    }
}

void TFormPruefungplanung::KinderAktualisieren() {
    for (TFormPpKind* k : Kinder)
        if (k)
            k->Aktualisieren(true);
}

void TFormPruefungplanung::FlaecheAnpassen() {
    QRect r(QPoint(0, 0), ScrollBoxBackground->viewport()->size());
    for (TFormPpKind* k : Kinder)
        if (k && k->isVisibleTo(Flaeche))
            r = r.united(k->geometry());
    Flaeche->resize(r.right() + 1, r.bottom() + 1);
}

bool TFormPruefungplanung::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBoxBackground->viewport() && event->type() == QEvent::Resize)
        FlaecheAnpassen();
    return TFormBasis<QDialog>::eventFilter(watched, event);
}

void TFormPruefungplanung::showEvent(QShowEvent* event) {
    TFormBasis<QDialog>::showEvent(event);
    PlanungsfensterErzeugen();
}

bool TFormPruefungplanung::SchliessenErlaubt() {
    // Asked only when storing would change the plan the year group holds.
    if (PlanGeaendert()) {
        const int antwort = FensterAenderungenFrage(QStringLiteral("Änderungen speichern?"));
        if (antwort != mrYes && antwort != mrNo)
            return false;
        if (antwort == mrYes)
            PruefungsplanSpeichern();
    }
    ScrollBoxBackground->horizontalScrollBar()->setValue(0);
    ScrollBoxBackground->verticalScrollBar()->setValue(0);
    return true;
}

void PlanungsfensterAktualisieren() {
    LehrerEinsaetzeBerechnen();
    if (FormPruefungplanung)
        FormPruefungplanung->KinderAktualisieren();
}

void PruefungsplanungFensterAufrufen(int aKlassenstufe) {
    auto fenster = std::make_unique<TFormPruefungplanung>();
    PlanungSpeicherAnlegen();
    // However the planning ends: the memory and the window go, the cursor comes back.
    struct Wache {
        ~Wache() {
            FormPruefungplanung = nullptr;
            PlanungSpeicherFreigeben();
        }
    } wache;
    FormPruefungplanung = fenster.get();
    {
        TemporaererMauszeiger sanduhr;
        if (!PlanungEinlesen(aKlassenstufe))
            return;
        fenster->BeschriftungenSetzen(Grunddaten.Bundesland);
    }
    // The plan as read, with the first bar that a plan without bars is given, is what
    // the user starts from.
    PlanStandMerken();
    MerkAnzeigeLesen(JahrgangIni);
    PlanungsfensterAktualisieren();
    FensterAusfuehren(*fenster);
    // The examinees window keeps its subject filter in MerkAnzeigePp.
    if (fenster->Kinder[1])
        MerkAnzeigeSchreiben(JahrgangIni);
}
