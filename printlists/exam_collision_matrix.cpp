/*
 * Counts how many students share each pair of examination subjects and prints the result as a
 * report matrix. The counting works on private copies of subjects, classes and students taken by
 * KopienNehmen. PkmAuswahlFuellen fills the selection with subjects or, in class mode, with
 * classes that students actually take for the exam. PkmMatrixFaecher or PkmMatrixKlassen then
 * turns the selection into rows and counts; this must run before BerichtEinrichten, whose cell
 * layout reads the row count. The build handler captures this object, so the object must outlive
 * the build.
 */
#include "printlists/exam_collision_matrix.h"

#include "coursedata/file_objects.h"
#include "foundation/core/error.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/matrix.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report_header.h"

#include <algorithm>
#include <utility>

namespace drucklisten {

namespace {

// Subject numbers 1..600 can be mapped to a row. A subject with a higher number still gets a row
// but is never counted.
constexpr int kPkmFachPlaetze = 600;
// Each student has five exam subject slots, sPrFach[1..5].
constexpr int kPkmPruefungsfaecher = 5;

// Exact comparison of a record text with any text: the bytes in the code page.
bool PkmGleich(const auto& aFeld, const ShortString<255>& aText) {
    return aFeld == aText;
}

} // namespace

// The lists compare case-sensitively, matching the exact byte comparisons used in the counts.
// Index 0 of PkmZeilenFach is a placeholder, so rows run 1..PkmZeilenAnz.
TPpKollisionsmatrix::TPpKollisionsmatrix(int aModus) : Modus(aModus) {
    Auswahl.SetCaseSensitive(true);
    NichtGewaehlt.SetCaseSensitive(true);
    PkmZeilenFach.assign(1, 0);
    PkmFachZeile.assign(kPkmFachPlaetze + 1, 0);
}

void TPpKollisionsmatrix::KopienNehmen() {
    if (FaecherDatei)
        FaecherDatei->InClassKopieren(Faecher);
    if (KlassenDatei)
        KlassenDatei->InClassKopieren(Klassen);
    if (SchuelerDatei)
        SchuelerDatei->InClassKopieren(Schueler);
}

bool TPpKollisionsmatrix::PkmPrueflingHatFach(const QString& aKlasse, const QString& aFach) const {
    // A text over 255 characters cannot match a ShortString<255> field, and an empty subject
    // matches nothing. An empty class means any class.
    if (aFach.isEmpty() || aFach.size() > 255 || aKlasse.size() > 255)
        return false;
    const ShortString<255> fach(aFach);
    const ShortString<255> klasse(aKlasse);
    for (int s = 1; s <= Schueler.AnzSchueler; ++s) {
        const tRecSeSchueler& schueler = (*Schueler.Schueler)[s];
        if (!aKlasse.isEmpty() && !PkmGleich(schueler.sKlasse, klasse))
            continue;
        // Returns true at the first student of the class who has the subject in any of the five
        // slots.
        for (int p = 1; p <= kPkmPruefungsfaecher; ++p) {
            if (PkmGleich(schueler.sPrFach[p], fach))
                return true;
        }
    }
    return false;
}

void TPpKollisionsmatrix::PkmAuswahlFuellen() {
    Auswahl.Clear();
    for (int f = 1; f <= Faecher.AnzFaecher; ++f) {
        const tRecSeFach& fach = (*Faecher.Faecher)[f];
        const QString kurz = fach.fKurzform.toString();
        for (int k = 1; k <= Klassen.AnzKlassen; ++k) {
            const tRecSeKlasse& klasse = (*Klassen.Klassen)[k];
            // A class lists up to 20 subjects; only slots that equal this subject exactly go on.
            for (int i = 1; i <= 20; ++i) {
                if (!(klasse.kFach[i] == fach.fKurzform))
                    continue;
                // In class mode the entry is the class, so classes land in the order first met
                // while walking the subjects. IndexOf keeps each entry once.
                const QString eintrag = Modus == PkmNachKlassen ? klasse.kKurzform.toString() : kurz;
                if (Auswahl.IndexOf(eintrag) < 0 && PkmPrueflingHatFach(klasse.kKurzform.toString(), kurz))
                    Auswahl.Add(eintrag);
            }
        }
    }
}

void TPpKollisionsmatrix::ZeilenBeginnen() {
    PkmZeilenAnz = 0;
    PkmZeilenFach.assign(1, 0);
    PkmFachZeile.assign(kPkmFachPlaetze + 1, 0);
}

void TPpKollisionsmatrix::ZeileAnlegen(int aFach) {
    PkmZeilenFach.push_back(aFach);
    ++PkmZeilenAnz;
    // Only a subject's first row is recorded, so a subject listed twice leaves its second row at
    // zero. Subject 0 or a number above 600 gets a row that is never counted.
    if (aFach > 0 && aFach <= kPkmFachPlaetze && PkmFachZeile[size_t(aFach)] == 0)
        PkmFachZeile[size_t(aFach)] = PkmZeilenAnz;
}

void TPpKollisionsmatrix::Zaehlen(const tRecSeSchueler& aSchueler) {
    // zeile[p] is the row of exam slot p, or 0 when the slot is empty or its subject has no row.
    int zeile[kPkmPruefungsfaecher + 1] = {};
    for (int p = 1; p <= kPkmPruefungsfaecher; ++p) {
        if (aSchueler.sPrFach[p].isEmpty())
            continue;
        const int f = Faecher.Index(aSchueler.sPrFach[p].toString());
        zeile[p] = f > 0 && f <= kPkmFachPlaetze ? PkmFachZeile[size_t(f)] : 0;
    }
    for (int j = 1; j <= kPkmPruefungsfaecher; ++j) {
        for (int k = 1; k <= kPkmPruefungsfaecher; ++k) {
            // Every ordered pair of counted slots adds one, a slot with itself included. Slots in
            // rows 2 and 4 add to (2,2), (2,4), (4,2) and (4,4). m_matrix must already be sized
            // for PkmZeilenAnz rows.
            if (zeile[j] > 0 && zeile[k] > 0)
                ++m_matrix[size_t((zeile[k] - 1) * PkmZeilenAnz + (zeile[j] - 1))];
        }
    }
}

void TPpKollisionsmatrix::PkmMatrixFaecher() {
    ZeilenBeginnen();
    // Rows follow the selection order. An entry not found in the subjects table gets a row with
    // subject 0.
    for (int i = 0; i < Auswahl.Count(); ++i)
        ZeileAnlegen(Faecher.Index(Auswahl.Strings(i)));
    m_matrix.assign(size_t(PkmZeilenAnz) * size_t(PkmZeilenAnz), 0);
    for (int s = 1; s <= Schueler.AnzSchueler; ++s)
        Zaehlen((*Schueler.Schueler)[s]);
}

void TPpKollisionsmatrix::PkmMatrixKlassen() {
    ZeilenBeginnen();
    for (int f = 1; f <= Faecher.AnzFaecher; ++f) {
        const QString kurz = Faecher.Kurzform(f);
        for (int i = 0; i < Auswahl.Count(); ++i) {
            // A subject gets a row when any selected class has a student who takes it for the
            // exam; the break keeps it to one row.
            if (PkmPrueflingHatFach(Auswahl.Strings(i), kurz)) {
                ZeileAnlegen(f);
                break;
            }
        }
    }
    m_matrix.assign(size_t(PkmZeilenAnz) * size_t(PkmZeilenAnz), 0);
    for (int s = 1; s <= Schueler.AnzSchueler; ++s) {
        const tRecSeSchueler& schueler = (*Schueler.Schueler)[s];
        // Only students of a selected class (exact spelling) are counted, while the rows cover the
        // subjects of all selected classes.
        if (!schueler.sKlasse.isEmpty() && Auswahl.IndexOf(schueler.sKlasse.toString()) >= 0)
            Zaehlen(schueler);
    }
}

QString TPpKollisionsmatrix::Titel() const {
    return Modus == PkmNachKlassen ? QStringLiteral("Kollisionsmatrix Prüfungsfächer nach Klassen")
                                   : QStringLiteral("Kollisionsmatrix Prüfungsfächer");
}

void TPpKollisionsmatrix::BerichtEinrichten(report::Report& aReport, int aJahrgang) {
    report::VorlageLaden(aReport, kPpKollisionsmatrixVorlage);
    report::Band* band = ReportBandSuchen(&aReport, QStringLiteral("MasterData1"));
    auto* master = dynamic_cast<report::Shape*>(ReportObjektSuchen(&aReport, QStringLiteral("ShapeMaster")));
    // The shape behind the row is resized and recoloured later, so the report cannot be built
    // without it.
    if (!master)
        throw Fehler(QStringLiteral("Objekt ShapeMaster nicht gefunden."));

    // PkmZellenAnlegen
    report::Memo muster;
    muster.editStyle().font.size = 8;
    muster.editStyle().font.bold = true;
    muster.editStyle().hAlign = report::HAlign::Right;
    muster.editStyle().vAlign = report::VAlign::Center;
    // A short form stays on one line of its cell, whole: the cells widen to the widest,
    // with room to tell it from its neighbour.
    muster.editStyle().wordWrap = false;
    muster.editStyle().gap = 1;
    QStringList kurzformen;
    // The cells are measured only on the row subjects' short forms, in the bold style.
    for (int r = 1; r <= PkmZeilenAnz; ++r)
        kurzformen << ZeilenFach(r);
    const double breite = report::MatrixZellBreite(muster, kurzformen, kPkmZellBreite);
    const std::vector<report::Memo*> zellen =
        report::MatrixZellenAnlegen(aReport, *band, QStringLiteral("MemoZelle"), PkmZeilenAnz + 1, 0, breite, &muster);
    // The shape reaches from its own left edge to the last cell's right edge plus
    // kPkmBandUeberstand.
    master->width = zellen.back()->left + zellen.back()->width + kPkmBandUeberstand - master->left;

    // Columns that do not fit beside the row heads go on in blocks on further pages.
    const double druckbreite = aReport.pages.front()->printableWidth();
    std::vector<std::pair<int, int>> bloecke{{1, PkmZeilenAnz}};
    // The test uses the shape's right edge, and the block widths leave room for the overhang
    // beyond the last cell.
    if (master->left + master->width > druckbreite)
        bloecke = report::MatrixBloecke(PkmZeilenAnz, breite, breite, druckbreite - kPkmBandUeberstand);

    ReportKopfFuellen(&aReport, Titel(), aJahrgang);
    aReport.onBuild = [this, zellen, bloecke, master, band](report::Builder& b) {
        // The heading row: an empty corner and the subjects, all bold, sky blue.
        const auto koepfeSetzen = [&] {
            for (report::Memo* zelle : zellen)
                zelle->setBold(true);
            zellen[0]->setText(QString());
            for (int c = 1; c <= PkmZeilenAnz; ++c)
                zellen[size_t(c)]->setText(ZeilenFach(c));
            // The heading row is sky blue. koepfeZeigen saves and restores the fill together with
            // the texts, so an interrupted data row keeps its own colour.
            master->editStyle().fillColor = clSkyBlue;
        };
        // A block that goes on over a page repeats its heading row there.
        const auto koepfeZeigen = [&] {
            std::vector<std::pair<QString, bool>> inhalt;
            for (const report::Memo* zelle : zellen)
                inhalt.emplace_back(zelle->text(), zelle->style().font.bold);
            const TColor fuellung = master->style().fillColor;
            koepfeSetzen();
            report::ZeileZeigen(b, *band);
            for (size_t i = 0; i < zellen.size(); ++i) {
                zellen[i]->setText(inhalt[i].first);
                zellen[i]->setBold(inhalt[i].second);
            }
            master->editStyle().fillColor = fuellung;
        };
        for (size_t block = 0; block < bloecke.size(); ++block) {
            if (block > 0)
                b.NewPage();
            if (bloecke.size() > 1) {
                report::MatrixBlockZeigen(zellen, bloecke[block], 0);
                const report::Memo* letzte = zellen[size_t(bloecke[block].second)];
                // On each block's pages the shape shrinks to end at that block's last column.
                master->width = letzte->left + letzte->width + kPkmBandUeberstand - master->left;
            }
            koepfeSetzen();
            report::ZeileZeigen(b, *band);

            for (int r = 1; r <= PkmZeilenAnz; ++r) {
                zellen[0]->setText(ZeilenFach(r));
                for (int c = 1; c <= PkmZeilenAnz; ++c) {
                    zellen[size_t(c)]->setBold(false);
                    zellen[size_t(c)]->setText(QString::number(Wert(c, r)));
                }
                // Data rows alternate: even rows are sky blue and odd rows unfilled, so row 1 is
                // plain and row 2 is blue.
                master->editStyle().fillColor = r % 2 == 0 ? clSkyBlue : clNone;
                report::ZeileZeigen(b, *band, koepfeZeigen);
            }
        }
    };
}

} // namespace drucklisten
