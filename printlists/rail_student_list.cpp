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

namespace drucklisten {

namespace {

constexpr int kKursPlaetze = 15;
constexpr double kSpaltenAbstand = 2;
constexpr double kNameMindestens = 120; // a name wraps into a row that grows
constexpr double kKlasseHoechstens = 90;

// The width a text needs on one line of aMemo, with its inner distance.
double Bedarf(const report::Memo& aMemo, const QString& aText, double aGroesse) {
    report::Memo probe(aMemo);
    probe.editStyle().font.size = aGroesse;
    return std::ceil(report::MemoZeilenBreite(probe, aText) + 1);
}

double Breitester(const report::Memo& aMemo, const QStringList& aTexte, double aGroesse) {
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

// Class and rail columns as wide as their texts need, so that no class or course is
// cut or shrunk below the smallest size: the name column gives the room and its
// names wrap. Courses that fit no column at the smallest size wrap in their cells.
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
        if (const int s = nummern.value(n))
            klassen << (*aSchueler.Schueler)[s].sKlasse.toString();
    }
    QStringList kurse;
    for (int k = 1; k <= kListenSchienen; ++k) {
        for (int p = 1; p <= 20; ++p)
            kurse << (*aSchienen.Schienen)[k].siKurs[p].toString();
    }
    const double druckbreite = aReport.pages.front()->printableWidth();
    const double rechts = druckbreite - (stunden->left + stunden->width); // the template's right margin
    double klasseBreite =
        std::max({klasse->width, Bedarf(*kopfKlasse, kopfKlasse->text(), kopfKlasse->style().font.size),
                  Breitester(*klasse, klassen, klasse->style().font.size)});
    if (klasseBreite > kKlasseHoechstens) {
        klasseBreite = kKlasseHoechstens;
        klasse->editStyle().wordWrap = true;
    }
    const double fest =
        name->left + kSpaltenAbstand + klasseBreite + kSpaltenAbstand + kSpaltenAbstand + stunden->width + rechts;
    const double hoechstens = (druckbreite - fest - kNameMindestens) / kListenSchienen;
    double schiene = fach[1]->width;
    for (int k = 1; k <= kListenSchienen; ++k) {
        schiene = std::max(
            {schiene,
             Bedarf(*kopfSchiene[size_t(k)], kopfSchiene[size_t(k)]->text(), kopfSchiene[size_t(k)]->style().font.size),
             Bedarf(*staerke[size_t(k)], QStringLiteral("(000)"), staerke[size_t(k)]->style().font.size)});
    }
    const double groesse = fach[1]->style().font.size;
    const double breitesterKurs = Breitester(*fach[1], kurse, groesse);
    double kursGroesse = groesse;
    bool kursUmbruch = false;
    if (std::max(schiene, breitesterKurs) <= hoechstens) {
        schiene = std::max(schiene, breitesterKurs);
    } else if (const double klein = Breitester(*fach[1], kurse, report::kKleinsteSchrift); klein <= hoechstens) {
        schiene = std::max(schiene, klein);
        kursGroesse = std::min(groesse, report::kKleinsteSchrift);
    } else {
        schiene = std::max(schiene, hoechstens);
        kursGroesse = std::min(groesse, report::kKleinsteSchrift);
        kursUmbruch = true;
    }
    const double nameBreite = druckbreite - fest - kListenSchienen * schiene;
    SpalteSetzen({kopfName, name}, name->left, nameBreite);
    double x = name->left + nameBreite + kSpaltenAbstand;
    SpalteSetzen({kopfKlasse, klasse}, x, klasseBreite);
    x += klasseBreite + kSpaltenAbstand;
    for (int k = 1; k <= kListenSchienen; ++k) {
        SpalteSetzen({kopfSchiene[size_t(k)], staerke[size_t(k)], fach[size_t(k)]}, x, schiene);
        fach[size_t(k)]->editStyle().font.size = kursGroesse;
        fach[size_t(k)]->editStyle().wordWrap = kursUmbruch;
        x += schiene;
    }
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
            if (s == 0)
                continue;
            const tRecSeSchueler& schueler = (*aSchueler.Schueler)[s];
            nr->setText(ZeilenNummer(++n));
            name->setText(eintrag);
            klasse->setText(schueler.sKlasse.toString());
            stunden->setText(QString());
            for (int k = 1; k <= kListenSchienen; ++k)
                fach[size_t(k)]->setText(QString());
            for (int p = 1; p <= kKursPlaetze; ++p) {
                if (schueler.sKurs[p].isEmpty())
                    continue;
                const QString kurs = schueler.sKurs[p].toString();
                for (int k : kursSchienen.value(kurs)) {
                    if (k <= kListenSchienen)
                        fach[size_t(k)]->setText(kurs);
                }
            }
            stunden->setText(QString::number(SchuelerStundenzahl(s, 0, aSchueler, aFaecher)));
            if (n == 1)
                b.ShowBand(QStringLiteral("PageHeader1"));
            report::ZeileZeigen(b, *zeile);
        }
    };
}

} // namespace drucklisten
