/*
 * Builds the student list by rail: one row per selected student, with number, name, class, hours
 * and each of the student's courses in the column of every rail that holds it.
 * SchuelerlisteSchienenAuswaehlen edits the stored selection of names.
 * SchuelerlisteSchienenEinrichten loads the template, fits the columns to the page through
 * SpaltenEinpassen and SchienenSetzen, fills the header and rail strengths and sets the build
 * handler. The handler keeps its own copy of the names but refers to the subject, student and rail
 * data, which must stay alive until the report is built.
 */
#include "printlists/rail_student_list.h"

#include "coursedata/student_rail_helpers.h"
#include "coursedata/student_selection.h"
#include "foundation/text/text_helpers.h"
#include "printlists/rail_columns.h"
#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report/template_reader.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/report_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace drucklisten {

namespace {

// Course slots a student holds, 1..15; rails have 20.
constexpr int kKursPlaetze = 15;
constexpr double kSpaltenAbstand = 2;
constexpr double kNameMindestens = 120; // a name wraps into a row that grows
// A class column wider than this is capped here and its classes wrap.
constexpr double kKlasseHoechstens = 90;

// The width a text needs on one line of aMemo, with its inner distance.
double Bedarf(const report::Memo& aMemo, const QString& aText, double aGroesse) {
    // The memo is copied so the template memo's size stays unchanged. The +1 and ceil turn a width
    // of 37.2 into 39.
    report::Memo probe(aMemo);
    probe.editStyle().font.size = aGroesse;
    return std::ceil(report::MemoZeilenBreite(probe, aText) + 1);
}

double Breitester(const report::Memo& aMemo, const QStringList& aTexte, double aGroesse) {
    // An empty list needs 0.
    double breite = 0;
    for (const QString& t : aTexte)
        breite = std::max(breite, Bedarf(aMemo, t, aGroesse));
    return breite;
}

void SpalteSetzen(std::initializer_list<report::Memo*> aMemos, double aLinks, double aBreite) {
    for (report::Memo* m : aMemos) {
        m->left = aLinks;
        m->width = aBreite;
    }
}

// How the rail columns are set: their widths and the courses' size and wrapping.
struct SchienenSatz {
    // One width per rail, with rail k stored at k - 1.
    std::vector<double> breiten;
    double groesse = 0;
    bool umbruch = false;
};

// A course code stays whole: its margin gives way first, then its size down to the
// smallest, then its column takes room that columns of narrower courses leave; only
// then the courses wrap in their cells (between letters and number, once).
SchienenSatz SchienenSetzen(const report::Memo& aFach, const std::vector<QStringList>& aKurse,
                            const std::vector<double>& aKoepfe, double aHoechstens) {
    const size_t n = aKurse.size();
    const auto bedarf = [&](double aGroesse, bool aMitRand) {
        // Each column starts from its head's need, so it is never narrower than its head; empty
        // slots are skipped.
        std::vector<double> b(aKoepfe);
        for (size_t k = 0; k < n; ++k) {
            for (const QString& kurs : aKurse[k]) {
                if (!kurs.isEmpty())
                    b[k] = std::max(b[k], aMitRand ? Bedarf(aFach, kurs, aGroesse)
                                                   : report::MemoKnappeBreite(aFach, kurs, aGroesse));
            }
        }
        return b;
    };
    const double entworfen = aFach.style().font.size;
    // Sizes are tried in steps of 0.5 from the design size down to the smallest; from 10 that is
    // 10, 9.5, 9 and so on. The 0.01 keeps the last step despite rounding. A design size already
    // below the smallest is tried alone.
    for (double groesse = entworfen; groesse >= std::min(entworfen, report::kKleinsteSchrift) - 0.01; groesse -= 0.5) {
        const std::vector<double> knapp = bedarf(groesse, false);
        // The first size at which every course fits tight within the cap wins. All columns then
        // get the same width: the widest need with margin, at most the cap and at least the memo's
        // designed width.
        if (*std::max_element(knapp.begin(), knapp.end()) <= aHoechstens) {
            const std::vector<double> voll = bedarf(groesse, true);
            const double breite = std::min(aHoechstens, *std::max_element(voll.begin(), voll.end()));
            return {std::vector<double>(n, std::max(breite, aFach.width)), groesse, false};
        }
    }
    const double kleinste = std::min(entworfen, report::kKleinsteSchrift);
    const std::vector<double> knapp = bedarf(kleinste, false);
    const double platz = aHoechstens * double(n);
    // At the smallest size the columns may share their combined cap unevenly, so a column of long
    // courses takes what narrower ones leave.
    if (std::accumulate(knapp.begin(), knapp.end(), 0.0) <= platz)
        return {SchienenSpaltenBreiten(bedarf(kleinste, true), knapp, platz), kleinste, false};
    const double breite = std::max({aHoechstens, aFach.width, *std::max_element(aKoepfe.begin(), aKoepfe.end())});
    // Otherwise all columns are equally wide and the courses wrap in their cells.
    return {std::vector<double>(n, breite), kleinste, true};
}

// Class and rail columns as wide as their texts need, so that no class or course is
// cut or shrunk below the smallest size: the name column gives the room and its
// names wrap.
void SpaltenEinpassen(report::Report& aReport, const QStringList& aNamen, const TClassSchueler& aSchueler,
                      const TClassSchienen& aSchienen) {
    const auto memo = [&aReport](const char* aName) { return ReportMemoSuchen(&aReport, QString::fromLatin1(aName)); };
    report::Memo* kopfName = memo("MemoKopfSchueler");
    report::Memo* name = memo("MemoSchueler");
    report::Memo* kopfKlasse = memo("MemoKopfKlasse");
    report::Memo* klasse = memo("MemoKlasse");
    report::Memo* kopfStunden = memo("MemoKopfStunden");
    report::Memo* stunden = memo("MemoStunden");
    const tSchienenMemos kopfSchiene = SchienenMemosSuchen(aReport, QStringLiteral("MemoKopfSchiene"));
    const tSchienenMemos staerke = SchienenMemosSuchen(aReport, QStringLiteral("MemoStaerke"));
    const tSchienenMemos fach = SchienenMemosSuchen(aReport, QStringLiteral("MemoFach"));

    const QHash<QString, int> nummern = SchuelerNamenIndex(aSchueler);
    QStringList klassen;
    for (const QString& n : aNamen) {
        // Names without a student (index 0) add no class.
        if (const int s = nummern.value(n))
            klassen << (*aSchueler.Schueler)[s].sKlasse.toString();
    }
    std::vector<QStringList> kurse(kListenSchienen);
    std::vector<double> koepfe(kListenSchienen);
    for (int k = 1; k <= kListenSchienen; ++k) {
        // All 20 slots of each rail are taken, empty ones included; the measure skips the empty
        // ones.
        for (int p = 1; p <= 20; ++p)
            kurse[size_t(k - 1)] << (*aSchienen.Schienen)[k].siKurs[p].toString();
        const report::Memo& kopf = *kopfSchiene[size_t(k)];
        koepfe[size_t(k - 1)] =
            std::max(Bedarf(kopf, kopf.text(), kopf.style().font.size),
                     Bedarf(*staerke[size_t(k)], QStringLiteral("(000)"), staerke[size_t(k)]->style().font.size));
    }
    const double druckbreite = aReport.pages.front()->printableWidth();
    // Keeps the hours column as far from the page's right edge as designed.
    const double rechts = druckbreite - (stunden->left + stunden->width); // the template's right margin
    // The class column is at least its designed width, its head's need and its widest class's
    // need.
    double klasseBreite =
        std::max({klasse->width, Bedarf(*kopfKlasse, kopfKlasse->text(), kopfKlasse->style().font.size),
                  Breitester(*klasse, klassen, klasse->style().font.size)});
    if (klasseBreite > kKlasseHoechstens) {
        klasseBreite = kKlasseHoechstens;
        klasse->editStyle().wordWrap = true;
    }
    // Everything except the name and rail columns: the left edge, three gaps (name to class, class
    // to rails, rails to hours), the class and hours widths and the right margin.
    const double fest =
        name->left + kSpaltenAbstand + klasseBreite + kSpaltenAbstand + kSpaltenAbstand + stunden->width + rechts;
    // The cap per rail that leaves the name column at least kNameMindestens. Example: printable
    // width 700, name left 10, class 40, hours 30 and margin 20 give fixed 106 and a cap of (700 -
    // 106 - 120) / 20 = 23.7. Twenty columns of 23.7 take 474 and leave the name 120.
    const double hoechstens = (druckbreite - fest - kNameMindestens) / kListenSchienen;
    // The first rail's course memo stands in for all rails when measuring.
    const SchienenSatz satz = SchienenSetzen(*fach[1], kurse, koepfe, hoechstens);
    // The name column takes whatever the rails leave.
    const double nameBreite = druckbreite - fest - std::accumulate(satz.breiten.begin(), satz.breiten.end(), 0.0);
    SpalteSetzen({kopfName, name}, name->left, nameBreite);
    double x = name->left + nameBreite + kSpaltenAbstand;
    SpalteSetzen({kopfKlasse, klasse}, x, klasseBreite);
    x += klasseBreite + kSpaltenAbstand;
    // The rail columns follow each other without gaps, and each gets the common size and wrapping.
    for (int k = 1; k <= kListenSchienen; ++k) {
        const double breite = satz.breiten[size_t(k - 1)];
        SpalteSetzen({kopfSchiene[size_t(k)], staerke[size_t(k)], fach[size_t(k)]}, x, breite);
        fach[size_t(k)]->editStyle().font.size = satz.groesse;
        fach[size_t(k)]->editStyle().wordWrap = satz.umbruch;
        x += breite;
    }
    // The hours column keeps its width and moves to the right of the rails.
    SpalteSetzen({kopfStunden, stunden}, x + kSpaltenAbstand, stunden->width);
}

} // namespace

bool SchuelerlisteSchienenAuswaehlen(const TClassSchueler& aSchueler, TMemIniFile& aAuswahlIni, QStringList& aNamen) {
    return SchuelerAuswahlBearbeiten(kSchuelerlisteSchienenAuswahl, QString(), aSchueler, aAuswahlIni, aNamen);
}

void SchuelerlisteSchienenEinrichten(report::Report& aReport, const QStringList& aNamen, const TClassFaecher& aFaecher,
                                     const TClassSchueler& aSchueler, const TClassSchienen& aSchienen, int aJahrgang) {
    report::VorlageLaden(aReport, kSchuelerlisteSchienenVorlage);
    const tSchienenMemos staerke = SchienenMemosSuchen(aReport, QStringLiteral("MemoStaerke"));
    for (const char* name : {"MemoNr", "MemoSchueler", "MemoKlasse", "MemoStunden"})
        ReportMemoSuchen(&aReport, QString::fromLatin1(name));
    SchienenMemosSuchen(aReport, QStringLiteral("MemoFach"));
    SpaltenEinpassen(aReport, aNamen, aSchueler, aSchienen);

    ReportKopfFuellen(&aReport, QStringLiteral("Schülerliste Schienen"), aJahrgang);
    for (int k = 1; k <= kListenSchienen; ++k)
        staerke[size_t(k)]->setText(ZahlOhneNull(SchuelerInSchiene(k, aSchueler, aSchienen)));

    // aNamen is copied into the handler; the other data are held by reference.
    aReport.onBuild = [aNamen, &aFaecher, &aSchueler, &aSchienen](report::Builder& b) {
        report::Report& r = b.report();
        report::Memo* nr = ReportMemoSuchen(&r, QStringLiteral("MemoNr"));
        report::Memo* name = ReportMemoSuchen(&r, QStringLiteral("MemoSchueler"));
        report::Memo* klasse = ReportMemoSuchen(&r, QStringLiteral("MemoKlasse"));
        report::Memo* stunden = ReportMemoSuchen(&r, QStringLiteral("MemoStunden"));
        const tSchienenMemos fach = SchienenMemosSuchen(r, QStringLiteral("MemoFach"));
        report::Band* zeile = ReportBandSuchen(&r, QStringLiteral("MasterData1"));
        // Looked up once for the whole list, not once a row.
        const QHash<QString, int> nummern = SchuelerNamenIndex(aSchueler);
        const QHash<QString, QList<int>> kursSchienen = KursSchienenIndex(aSchienen);
        int n = 0;
        for (const QString& eintrag : aNamen) {
            const int s = nummern.value(eintrag);
            // Names without a student are skipped and get no number, so the shown numbers stay
            // consecutive.
            if (s == 0)
                continue;
            const tRecSeSchueler& schueler = (*aSchueler.Schueler)[s];
            nr->setText(ZeilenNummer(++n));
            name->setText(eintrag);
            klasse->setText(schueler.sKlasse.toString());
            stunden->setText(QString());
            // All rail cells are cleared, so the previous student's courses do not remain.
            for (int k = 1; k <= kListenSchienen; ++k)
                fach[size_t(k)]->setText(QString());
            for (int p = 1; p <= kKursPlaetze; ++p) {
                if (schueler.sKurs[p].isEmpty())
                    continue;
                const QString kurs = schueler.sKurs[p].toString();
                // A course listed under several rails appears in each of them; rails beyond 20 are
                // ignored.
                for (int k : kursSchienen.value(kurs)) {
                    if (k <= kListenSchienen)
                        fach[size_t(k)]->setText(kurs);
                }
            }
            stunden->setText(QString::number(SchuelerStundenzahl(s, 0, aSchueler, aFaecher)));
            // The page header is shown just before the first shown row, so when no name matches,
            // no header is shown.
            if (n == 1)
                b.ShowBand(QStringLiteral("PageHeader1"));
            report::ZeileZeigen(b, *zeile);
        }
    };
}

} // namespace drucklisten
