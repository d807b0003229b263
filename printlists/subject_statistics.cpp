/*
 * Builds the subject-choice statistics print. FachwahlZeilen turns the course copies into one row
 * per subject with its choices by sex, the sizes of its courses and the average course size, using
 * KurseText and SchnittText for the two text cells. FachwahlstatistikEinrichten looks up the
 * template objects, fills the header and installs a build handler that recomputes the rows and
 * writes each one into the memos before showing the detail band. The handler holds aKopien by
 * reference, so the copies must stay alive until the report is prepared.
 */
#include "printlists/subject_statistics.h"

#include "printlists/report/band_growth.h"
#include "printlists/report/builder.h"
#include "printlists/report/report.h"
#include "printlists/report_header.h"

#include <QStringList>

namespace drucklisten {

namespace {

// The seven detail memos the build handler writes; each is looked up once at setup, before any
// build runs.
const char* const kFachwahlObjekte[] = {"MemoNr",        "MemoFach",  "MemoSchueler", "MemoSchuelerM",
                                        "MemoSchuelerW", "MemoKurse", "MemoSchnitt"};

} // namespace

// Example: {12, 11} gives "2 (12,11)", {} gives "0", and {0, 0} gives "2 " with the trailing blank
// but no parentheses.
QString KurseText(const std::vector<int>& aGroessen) {
    QString text = QString::number(aGroessen.size());
    if (aGroessen.empty())
        return text;
    QStringList groessen;
    bool belegt = false;
    for (int g : aGroessen) {
        groessen << QString::number(g);
        // Set once any course has a nonzero size, which decides whether the sizes are printed.
        belegt = belegt || g != 0;
    }
    text += QLatin1Char(' ');
    if (belegt)
        text += QLatin1Char('(') + groessen.join(QLatin1Char(',')) + QLatin1Char(')');
    return text;
}

// A zero or negative course count gives an empty cell rather than a division by zero.
QString SchnittText(int aSchueler, int aKurse) {
    if (aKurse <= 0)
        return {};
    // Tenths, a half rounded up, in whole numbers so that 45 / 4 reads 11,3.
    const long long zehntel = (20LL * aSchueler + aKurse) / (2LL * aKurse);
    return QStringLiteral("%1,%2").arg(zehntel / 10).arg(zehntel % 10);
}

// Subjects, courses and students are all indexed from 1 to their count. A course belongs to a
// subject when its kFach equals the subject's short form.
std::vector<TFachwahlZeile> FachwahlZeilen(const TKursKopien& aKopien) {
    std::vector<TFachwahlZeile> zeilen;
    const TClassSchueler& schueler = aKopien.Schueler;
    for (int f = 1; f <= aKopien.Faecher.AnzFaecher; ++f) {
        const tRecSeFach& fach = (*aKopien.Faecher.Faecher)[f];
        TFachwahlZeile z;
        z.Fach = fach.fKurzform.toString();
        std::vector<int> groessen;
        for (int k = 1; k <= aKopien.Kurse.AnzKurse; ++k) {
            const tRecSeKurs& kurs = (*aKopien.Kurse.Kurse)[k];
            if (kurs.kFach == fach.fKurzform)
                groessen.push_back(KursBelegungen(schueler, kurs));
        }
        for (int i = 1; i <= schueler.AnzSchueler; ++i) {
            const tRecSeSchueler& s = (*schueler.Schueler)[i];
            // Only "w" counts as female; any other or empty value counts as male.
            const bool weiblich = s.sGeschlecht == ShortString<1>("w");
            // Each of the 15 subject slots is checked, so a student holding the subject in two
            // slots counts twice.
            for (int l = 1; l <= 15; ++l) {
                if (s.sFach[l] == fach.fKurzform)
                    ++(weiblich ? z.Weiblich : z.Maennlich);
            }
        }
        z.Kurse = int(groessen.size());
        // A subject with no course and no choice gets no row.
        if (z.Kurse + z.Maennlich + z.Weiblich == 0)
            continue;
        z.KurseText = KurseText(groessen);
        // The average uses the slot count of all choices, not distinct students, divided by the
        // number of courses.
        z.Schnitt = SchnittText(z.Maennlich + z.Weiblich, z.Kurse);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

void FachwahlstatistikEinrichten(report::Report& aReport, const TKursKopien& aKopien, int aJahrgang) {
    for (const char* name : kFachwahlObjekte)
        ReportObjektSuchen(&aReport, QString::fromLatin1(name));
    // Many course sizes wrap between two sizes at the template's size, never inside one.
    ReportMemoSuchen(&aReport, QStringLiteral("MemoKurse"))->editStyle().wordWrap = true;
    // Header filled with an empty title.
    ReportKopfFuellen(&aReport, {}, aJahrgang);
    // The rows are recomputed from aKopien on every build, so a rebuild reflects the copies as
    // they are then.
    aReport.onBuild = [&aKopien](report::Builder& b) {
        report::Report* r = &b.report();
        // Memos are looked up on the report the builder is building, not on aReport.
        const auto memo = [r](const char* name) { return ReportMemoSuchen(r, QString::fromLatin1(name)); };
        report::Memo* nr = memo("MemoNr");
        report::Memo* fach = memo("MemoFach");
        report::Memo* gesamt = memo("MemoSchueler");
        report::Memo* maennlich = memo("MemoSchuelerM");
        report::Memo* weiblich = memo("MemoSchuelerW");
        report::Memo* kurse = memo("MemoKurse");
        report::Memo* schnitt = memo("MemoSchnitt");
        report::Band* zeile = ReportBandSuchen(r, QStringLiteral("DetailData1"));
        // The master band is shown once, before any subject row.
        b.ShowBand(QStringLiteral("MasterData1"));
        for (const TFachwahlZeile& z : FachwahlZeilen(aKopien)) {
            // The number cell is left blank on every row.
            nr->setText({});
            fach->setText(z.Fach);
            gesamt->setText(QString::number(z.Maennlich + z.Weiblich));
            maennlich->setText(QString::number(z.Maennlich));
            weiblich->setText(QString::number(z.Weiblich));
            // The page wraps the sizes; the cell keeps the text.
            kurse->setText(z.KurseText);
            schnitt->setText(z.Schnitt);
            // One detail band per subject, with the memo texts set just above.
            report::ZeileZeigen(b, *zeile);
        }
    };
}

} // namespace drucklisten
