#pragma once

#include "printlists/notice_texts.h"

#include <QStringList>

class TMemIniFile;

namespace report {
class Builder;
class Report;
} // namespace report

// "Prüfungsplan Variante 1" and "Variante 2 (mündliche Prüfung)": the oral plan bar
// by bar, a head per bar and a row per slot with preparation and examination start,
// examinee, subject and class and the board (variant 1 chair, examiner, recorder and
// listeners; variant 2 the examiner).
namespace drucklisten {

constexpr int PlanVariante1 = 1;
constexpr int PlanVariante2 = 2;

// Template and settings section of a variant.
const QString& PlanVarianteVorlage(int aVariante);
const QString& PlanVarianteSektion(int aVariante);

struct TPlanVarianteEinstellungen {
    bool ZeilenBuendig = false;
    QString TextTitel; // variant 1 only
    TMitteilungstexte Texte;
};

// The defaults; variant 1's title carries the year of this moment.
TPlanVarianteEinstellungen PlanVarianteVorgabe(int aVariante);
// The defaults, then each key with the current value as default.
TPlanVarianteEinstellungen PlanVarianteLesen(const TMemIniFile& aIni, int aVariante);
// Erases the section and writes every key of the variant.
void PlanVarianteSchreiben(TMemIniFile& aIni, int aVariante, const TPlanVarianteEinstellungen& aWerte);
// Variant 1: the title setting; variant 2 "Prüfungsplan (mündliche Prüfung <year>)".
QString PlanVarianteTitel(int aVariante, const TPlanVarianteEinstellungen& aWerte);

class TPlanVarianteDruck {
public:
    int Variante = PlanVariante1;
    TPlanVarianteEinstellungen Einstellungen;
    QStringList Gewaehlt;
    int Bundesland = 0;

    // Looks up the objects (a missing one is a Fehler), fills the notice texts, names
    // variant 1's chair column for the federal state and sets the build handler.
    void BerichtEinrichten(report::Report& aReport);
    void Bauen(report::Builder& aBuilder);

private:
    bool m_unten = false;
};

} // namespace drucklisten
