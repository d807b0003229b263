/*
 * Settings of the two oral plan variants live in one ini section each, always built from the
 * defaults first; variant 1 also keeps a title, cut to the notice text length.
 * TPlanVarianteDruck::BerichtEinrichten checks the template's objects, fills the notice texts and
 * installs Bauen as the build handler, so it must run before the build. Bauen goes through the
 * chosen bars in the order of the choice. For each bar it fills the head, keeps the head together
 * with the first shown row, and then prints one row per slot from the first to the last slot that
 * has a start. The bottom notice follows the last bar.
 */
#include "printlists/exam_plan_variants.h"

#include "exams/plan_texts.h"
#include "exams/planning_memory.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/ansi_codec.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <vector>

namespace drucklisten {

namespace {

// Template and ini section of each variant; PlanVarianteVorlage and PlanVarianteSektion give the
// second pair only for PlanVariante2, so 0 or 3 get variant 1's.
const QString kVarianteVorlage1 = QStringLiteral("SePruefungsplanV1.fr3");
const QString kVarianteVorlage2 = QStringLiteral("SePruefungsplanV2.fr3");
const QString kVarianteSektion1 = QStringLiteral("DruckPruefungsplan");
const QString kVarianteSektion2 = QStringLiteral("DruckPruefungsplanV2");
const QString kVarianteBuendig = QStringLiteral("ZeilenBuendig");
const QString kVarianteTitel = QStringLiteral("TextTitel");

// Objects both templates need; BerichtEinrichten looks each one up only so that a missing one is
// found before any page is built.
const char* const kVarianteGemeinsam[] = {"ChildMitteilung",
                                          "ColumnFooter1",
                                          "MemoMitteilungOben",
                                          "MemoMitteilungUnten",
                                          "MasterDataRaum",
                                          "MasterDataTabelle",
                                          "MasterDataMitteilungUnten",
                                          "MemoVorbereitung",
                                          "MemoPruefung",
                                          "MemoSchueler",
                                          "MemoFach",
                                          "MemoPruefer",
                                          "MemoKopfPruefer",
                                          "MemoKopfFach",
                                          "MemoKopfDatum",
                                          "MemoKopfRaum",
                                          "MemoKopfVRaum"};
// The chair, recorder and listener columns, found only in variant 1's template.
const char* const kVarianteNurEins[] = {"MemoLeiter",     "MemoProtokollant",     "MemoZuhoerer",
                                        "MemoKopfLeiter", "MemoKopfProtokollant", "MemoKopfZuhoerer"};

// The cut is made on the ANSI-encoded form, so TMitteilungstexte::kLaenge limits the encoded text
// rather than the QString's characters.
QString VarianteGekuerzt(const QString& aText) {
    return Ansi::decode(Ansi::encode(aText).left(TMitteilungstexte::kLaenge));
}

} // namespace

// Any value but PlanVariante2 falls back to variant 1.
const QString& PlanVarianteVorlage(int aVariante) {
    return aVariante == PlanVariante2 ? kVarianteVorlage2 : kVarianteVorlage1;
}

const QString& PlanVarianteSektion(int aVariante) {
    return aVariante == PlanVariante2 ? kVarianteSektion2 : kVarianteSektion1;
}

// Only variant 1 gets a title, built with the year PpAktuellesJahr gives now. Any other number,
// not just 2, gets the two top lines instead. Both get the same two bottom lines.
TPlanVarianteEinstellungen PlanVarianteVorgabe(int aVariante) {
    TPlanVarianteEinstellungen w;
    if (aVariante == PlanVariante1) {
        w.TextTitel = QStringLiteral("Prüfungen der Sekundarstufe 1 - ") + PpAktuellesJahr() +
                      QStringLiteral(" - mündliche Prüfung");
    } else {
        w.Texte.Oben[0] = QStringLiteral(
            "Bestätigung der Themenübergabe und Erklärung, dass der Schüler gesundheitlich in der Lage ist,");
        w.Texte.Oben[1] = QStringLiteral("die mündliche Prüfung abzulegen.");
    }
    w.Texte.Unten[0] = QStringLiteral(
        "Um einen reibungslosen Prüfungsablauf zu gewährleisten, sollte jeder Schüler etwa 10 Minuten vor ");
    w.Texte.Unten[1] = QStringLiteral("dem angegebenen Vorbereitungstermin erscheinen.");
    return w;
}

// Because the defaults come first and serve as each key's fallback, a key missing from the ini
// keeps its default. The title is cut on reading as well, so an over-long value from the file is
// shortened too.
TPlanVarianteEinstellungen PlanVarianteLesen(const TMemIniFile& aIni, int aVariante) {
    TPlanVarianteEinstellungen w = PlanVarianteVorgabe(aVariante);
    const QString& s = PlanVarianteSektion(aVariante);
    w.ZeilenBuendig = aIni.ReadBool(s, kVarianteBuendig, w.ZeilenBuendig);
    if (aVariante == PlanVariante1)
        w.TextTitel = VarianteGekuerzt(aIni.ReadString(s, kVarianteTitel, w.TextTitel));
    MitteilungenLesen(aIni, s, w.Texte);
    return w;
}

// Erasing first removes any key this variant does not write, such as a title left in variant 2's
// section.
void PlanVarianteSchreiben(TMemIniFile& aIni, int aVariante, const TPlanVarianteEinstellungen& aWerte) {
    const QString& s = PlanVarianteSektion(aVariante);
    aIni.EraseSection(s);
    aIni.WriteBool(s, kVarianteBuendig, aWerte.ZeilenBuendig);
    if (aVariante == PlanVariante1)
        aIni.WriteString(s, kVarianteTitel, VarianteGekuerzt(aWerte.TextTitel));
    MitteilungenSchreiben(aIni, s, aWerte.Texte);
}

QString PlanVarianteTitel(int aVariante, const TPlanVarianteEinstellungen& aWerte) {
    if (aVariante == PlanVariante1)
        return aWerte.TextTitel;
    return QStringLiteral("Prüfungsplan (mündliche Prüfung ") + PpAktuellesJahr() + QStringLiteral(")");
}

// The results are discarded: the lookups serve only as the check that every object exists.
void TPlanVarianteDruck::BerichtEinrichten(report::Report& aReport) {
    for (const char* name : kVarianteGemeinsam)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    if (Variante == PlanVariante1) {
        for (const char* name : kVarianteNurEins)
            ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    }
    // Remembered for Bauen, which hands it to MitteilungUntenZeigen after the last bar.
    m_unten = MitteilungenFuellen(aReport, Einstellungen.Texte);
    if (Variante == PlanVariante1) {
        // Federal state 9 names the column "FPL" and states 13 and 16 "Vorsitz"; every other state
        // keeps the template's text.
        report::Memo* leiter = ReportMemoSuchen(&aReport, QStringLiteral("MemoKopfLeiter"));
        if (Bundesland == 9)
            leiter->setText(QStringLiteral("FPL"));
        else if (Bundesland == 13 || Bundesland == 16)
            leiter->setText(QStringLiteral("Vorsitz"));
    }
    // The handler captures this, so the print object must outlive the build.
    aReport.onBuild = [this](report::Builder& b) { Bauen(b); };
}

// Bauen fills and shows one bar at a time, refilling the same memos for every row.
void TPlanVarianteDruck::Bauen(report::Builder& aBuilder) {
    report::Report* bericht = &aBuilder.report();
    auto memo = [bericht](const char* aName) { return ReportMemoSuchen(bericht, QString::fromLatin1(aName)); };
    // The row's memos, looked up once in this order; the rows only fill them.
    enum { zVorbereitung, zPruefung, zSchueler, zFach, zPruefer, zLeiter, zProtokollant, zZuhoerer };
    // Indexed by the enum above. Variant 2 holds only the first five memos, so zLeiter and the
    // indices after it are used only under PlanVariante1.
    std::vector<report::Memo*> zeile;
    for (const char* name : {"MemoVorbereitung", "MemoPruefung", "MemoSchueler", "MemoFach", "MemoPruefer"})
        zeile.push_back(memo(name));
    if (Variante == PlanVariante1) {
        for (const char* name : {"MemoLeiter", "MemoProtokollant", "MemoZuhoerer"})
            zeile.push_back(memo(name));
    }
    // Planung is dereferenced without a check, so a plan must be loaded before the build.
    const tPlanungSpeicher& p = *Planung;
    TLangformen langformen;
    auto langform = [&langformen](const StrKurzLe& aKurz) { return langformen(aKurz.toString()); };
    const TLeistenNachText leisten;

    // Maps an examinee's name to his number; value() gives 0 for an unknown name, which the row
    // filler treats as no examinee.
    const QHash<QString, int> prueflinge = PrueflingIndex(p.PpAnzPrueflinge, p.PpPrueflinge);
    report::Band* const raum = ReportBandSuchen(bericht, QStringLiteral("MasterDataRaum"));
    report::Band* const tabelle = ReportBandSuchen(bericht, QStringLiteral("MasterDataTabelle"));
    // The bar's room and column heads open it, and again every page it goes on to.
    const auto raumZeigen = [&] { report::ZeileZeigen(aBuilder, *raum); };
    // A caption the lookup does not resolve gives a number below 1, and that bar is skipped.
    for (const QString& text : Gewaehlt) {
        const int l = leisten.Leiste(text);
        if (l < 1)
            continue;
        const tRecPpLeiste& leiste = p.PpLeisten[l];
        // Fills the row of slot s; false when the row is not shown.
        const auto zeileFuellen = [&](int s) {
            const tRecPpPruefung& pr = leiste.Pruefung[s];
            // Every memo is cleared first, so a slot with fewer data shows nothing left over from
            // the previous slot.
            for (report::Memo* m : zeile)
                m->setText({});
            // The slot's own preparation minutes win when positive; otherwise the bar's are used.
            const int vorbereitung = pr.DauerV > 0 ? pr.DauerV : leiste.DauerV;
            // Preparation start is the exam start minus the preparation time in milliseconds. For
            // example, 09:00 with 20 minutes subtracts 1,200,000 ms, giving 08:40, which is turned
            // back into a day fraction. A slot with no start leaves both times empty.
            if (DateTimeToMs(pr.Beginn) > 0) {
                const std::int64_t beginnMs = DateTimeToMs(pr.Beginn);
                zeile[zVorbereitung]->setText(
                    PpZeitText(double(beginnMs - std::int64_t(vorbereitung) * 60000) / MSecsPerDay));
                zeile[zPruefung]->setText(PpZeitText(pr.Beginn));
            }
            // An examinee not found in the index gives a row with the times only. With
            // ZeilenBuendig set, that row is left out instead.
            const int nr = prueflinge.value(pr.Schueler);
            if (nr <= 0)
                return !Einstellungen.ZeilenBuendig;
            zeile[zSchueler]->setText(pr.Schueler);
            // Subject and the examinee's class are joined by a hyphen in one cell.
            zeile[zFach]->setText(pr.Fach.toString() + QLatin1Char('-') + p.PpPrueflinge[nr].Klasse.toString());
            if (Variante == PlanVariante1) {
                // Teacher places 1 to 3 go to the chair, examiner and recorder columns. Variant 2
                // shows only place 2.
                zeile[zLeiter]->setText(langform(pr.Lehrer[1]));
                zeile[zPruefer]->setText(langform(pr.Lehrer[2]));
                zeile[zProtokollant]->setText(langform(pr.Lehrer[3]));
                zeile[zZuhoerer]->setText(ZuhoererText(pr.Zuhoerer));
            } else {
                zeile[zPruefer]->setText(langform(pr.Lehrer[2]));
            }
            return true;
        };

        // erste starts past the last slot, so a bar where no slot has a start gives erste >
        // letzte, and both slot loops print nothing.
        int erste = MaxLeistenPruefungen + 1;
        int letzte = 0;
        for (int s = 1; s <= MaxLeistenPruefungen; ++s) {
            // Only slots with a start mark the range. Slots between them without a start still get
            // a row, with empty times.
            if (DateTimeToMs(leiste.Pruefung[s].Beginn) != 0) {
                erste = std::min(erste, s);
                letzte = std::max(letzte, s);
            }
        }
        memo("MemoKopfDatum")->setText(PpTagText(leiste.Datum));
        memo("MemoKopfRaum")->setText(QStringLiteral("Prüfungsraum: ") + leiste.Raum.toString());
        memo("MemoKopfVRaum")->setText(QStringLiteral("Vorbereitungsraum: ") + leiste.VRaum.toString());
        {
            // The heads go with the first row as it is drawn, grown where its names wrap.
            report::BandDehnung kopf(*raum);
            double ersteZeile = 0;
            // Only the first row that is shown counts. If no row is shown, ersteZeile stays 0 and
            // only the head's height is kept together.
            for (int s = erste; s <= letzte; ++s) {
                if (zeileFuellen(s)) {
                    report::BandDehnung gewachsen(*tabelle);
                    ersteZeile = tabelle->height;
                    break;
                }
            }
            // The builder is given the head's height plus the first row's height as one block,
            // e.g. 40 + 15 = 55 units.
            report::ZusammenHalten(aBuilder, raum->height + ersteZeile);
        }
        // Shown once here; passing raumZeigen to ZeileZeigen repeats the head on each page the bar
        // runs on to.
        raumZeigen();

        // Each slot is filled again just before it is shown, since the measuring pass left the
        // first shown row's text in the memos.
        for (int s = erste; s <= letzte; ++s) {
            if (zeileFuellen(s))
                report::ZeileZeigen(aBuilder, *tabelle, raumZeigen);
        }
    }
    // The bottom notice is shown once, after all bars.
    MitteilungUntenZeigen(aBuilder, m_unten);
}

} // namespace drucklisten
