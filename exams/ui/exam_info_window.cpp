#include "exams/ui/exam_info_window.h"

#include "exams/bar_edits.h"
#include "exams/exam_info.h"
#include "exams/planning_memory.h"
#include "exams/ui/planning_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

TFormPpFensterPruefung::TFormPpFensterPruefung(QWidget* parent) : TFormPpKind(parent) {
    setObjectName(QStringLiteral("FormPpFensterPruefung"));
    setWindowTitle(QStringLiteral("Prüfungsinformation"));
    auto* raster = new QGridLayout(Inhalt);
    raster->setContentsMargins(4, 4, 4, 4);
    raster->setHorizontalSpacing(4);
    raster->setVerticalSpacing(2);
    // Left: the bar; right: the slot.
    LabelLeiste = Wert(raster, 0, 0, QStringLiteral("LabelLeiste"), QStringLiteral("Prüfungsleiste:"));
    LabelDatum = Wert(raster, 1, 0, QStringLiteral("LabelDatum"), QStringLiteral("Datum:"));
    LabelRaum = Wert(raster, 2, 0, QStringLiteral("LabelRaum"), QStringLiteral("Raum:"));
    LabelVRaum = Wert(raster, 3, 0, QStringLiteral("LabelVRaum"), QStringLiteral("Vorb.raum:"));
    LabelDauerV = Wert(raster, 4, 0, QStringLiteral("LabelDauerV"), QStringLiteral("Dauer Vorbereitung:"),
                       QStringLiteral("Minuten"));
    LabelDauerP = Wert(raster, 5, 0, QStringLiteral("LabelDauerP"), QStringLiteral("Dauer Prüfung:"),
                       QStringLiteral("Minuten"));
    LabelDauerB = Wert(raster, 6, 0, QStringLiteral("LabelDauerB"), QStringLiteral("Dauer Beratung:"),
                       QStringLiteral("Minuten"));
    LabelNummer = Wert(raster, 0, 3, QStringLiteral("LabelNummer"), QStringLiteral("Prüfungsnummer:"));
    LabelSchueler = Wert(raster, 1, 3, QStringLiteral("LabelSchueler"), QStringLiteral("Schüler:"));
    LabelFach = Wert(raster, 2, 3, QStringLiteral("LabelFach"), QStringLiteral("Fach:"));
    LabelZuhoerer = Wert(raster, 3, 3, QStringLiteral("LabelZuhoerer"), QStringLiteral("Zuhörer zugelassen:"));
    LabelBeginn = Wert(raster, 4, 3, QStringLiteral("LabelBeginn"), QStringLiteral("Beginn:"));
    LabelZusatz = new QLabel(Inhalt);
    LabelZusatz->setObjectName(QStringLiteral("LabelZusatz"));
    raster->addWidget(LabelZusatz, 7, 0, 1, 3);
    LabelZeitV = Wert(raster, 5, 3, QStringLiteral("LabelZeitV"), QStringLiteral("Vorbereitung:"));
    LabelZeitP = Wert(raster, 6, 3, QStringLiteral("LabelZeitP"), QStringLiteral("Prüfung:"));
    LabelZeitB = Wert(raster, 7, 3, QStringLiteral("LabelZeitB"), QStringLiteral("Beratung:"));
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(4, 1);
    raster->setRowStretch(8, 1);

    // The caption, value and unit labels of a line act alike.
    const auto zeile = [this](QLabel* aWert, std::function<bool()> aBefehl) {
        const int zeilenNr = aWert->property("PpInfoZeile").toInt();
        const int spalte = aWert->property("PpInfoSpalte").toInt();
        auto* raster = static_cast<QGridLayout*>(Inhalt->layout());
        for (int s = spalte - 1; s <= spalte + 1; ++s)
            if (QLayoutItem* item = raster->itemAtPosition(zeilenNr, s))
                if (auto* l = qobject_cast<QLabel*>(item->widget()))
                    Klickbar(l, aBefehl);
    };
    const auto beginn = [] { return BeginnEintragen(Planung->AktLeiste, Planung->AktPruefung); };
    zeile(LabelBeginn, beginn);
    Klickbar(LabelZusatz, beginn);
    zeile(LabelDauerV, [] { return LeisteDauerVEintragen(); });
    zeile(LabelDauerP, [] { return LeisteDauerPEintragen(); });
    zeile(LabelDauerB, [] { return LeisteDauerBEintragen(); });
    zeile(LabelDatum, [] { return LeisteDatumEintragen(Planung->AktLeiste); });
    zeile(LabelRaum, [] { return LeisteRaumEintragen(Planung->AktLeiste); });
    zeile(LabelVRaum, [] { return LeisteVRaumEintragen(Planung->AktLeiste); });

    ClientEinrichten(0);
}

QLabel* TFormPpFensterPruefung::Wert(QGridLayout* aRaster, int aZeile, int aSpalte, const QString& aName,
                                     const QString& aTitel, const QString& aEinheit) {
    auto* titel = new QLabel(aTitel, Inhalt);
    titel->setObjectName(aName + QStringLiteral("Titel"));
    aRaster->addWidget(titel, aZeile, aSpalte);
    auto* wert = new QLabel(Inhalt);
    wert->setObjectName(aName);
    wert->setProperty("PpInfoZeile", aZeile);
    wert->setProperty("PpInfoSpalte", aSpalte + 1);
    aRaster->addWidget(wert, aZeile, aSpalte + 1);
    if (!aEinheit.isEmpty()) {
        auto* einheit = new QLabel(aEinheit, Inhalt);
        einheit->setObjectName(aName + QStringLiteral("Einheit"));
        aRaster->addWidget(einheit, aZeile, aSpalte + 2);
    }
    return wert;
}

void TFormPpFensterPruefung::Klickbar(QLabel* aLabel, std::function<bool()> aBefehl) {
    m_befehle.insert(aLabel, std::move(aBefehl));
    aLabel->setCursor(Qt::PointingHandCursor);
    aLabel->installEventFilter(this);
}

bool TFormPpFensterPruefung::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto b = m_befehle.constFind(watched);
        if (b != m_befehle.cend()) {
            if ((*b)())
                PlanungsfensterAktualisieren();
            return true;
        }
    }
    return TFormPpKind::eventFilter(watched, event);
}

void TFormPpFensterPruefung::VorgabePosition(int, tFormInitialWerte& Result) {
    PpKindVorgabe(Result, 197, 491, 457, 1);
}

void TFormPpFensterPruefung::Aktualisieren(bool) {
    AnzeigeAktualisieren();
}

void TFormPpFensterPruefung::AnzeigeAktualisieren() {
    const TPruefungsInfo i = PruefungsInfoBerechnen();
    LabelLeiste->setText(i.Leiste);
    LabelDatum->setText(i.Datum);
    LabelRaum->setText(i.Raum);
    LabelVRaum->setText(i.VRaum);
    LabelDauerV->setText(i.DauerV);
    LabelDauerP->setText(i.DauerP);
    LabelDauerB->setText(i.DauerB);
    LabelNummer->setText(i.Nummer);
    LabelSchueler->setText(i.Schueler);
    LabelFach->setText(i.Fach);
    LabelZuhoerer->setText(i.Zuhoerer);
    LabelZusatz->setText(i.Zusatz);
    LabelBeginn->setText(i.Beginn);
    LabelZeitV->setText(i.ZeitV);
    LabelZeitP->setText(i.ZeitP);
    LabelZeitB->setText(i.ZeitB);
}
