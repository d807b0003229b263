#pragma once

// The rail lists' world: the print-list world with the year group's file objects,
// filled by the test record by record, a selections ini, and readers of the
// prepared pages and of a PDF.
#include "tests/printlists/print_list_fixture.h"

#include "coursedata/file_objects.h"
#include "printlists/report/exports.h"
#include "printlists/report/report.h"
#include "tests/support/year_group_fixture.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <initializer_list>
#include <vector>

class RailListsTest : public PrintListTest {
protected:
    // One shown band: its objects by name (the memos' texts) and where they stand.
    struct GezeigtesBand {
        int seite = 0; // 0-based
        QHash<QString, QString> text;
        QHash<QString, const report::ReportObject*> objekt;
        QString operator[](const QString& name) const { return text.value(name); }
        bool hat(const QString& name) const { return objekt.contains(name); }
    };

    void SetUp() override {
        PrintListTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        m_altAuswahl = AuswahlIni;
        AuswahlIni = &auswahl;
    }
    void TearDown() override {
        AuswahlIni = m_altAuswahl;
        m_dateien.reset();
        PrintListTest::TearDown();
    }

    static TClassFaecher& faecher() { return FaecherDatei->Arr; }
    static TClassKurse& kurse() { return KurseDatei->Arr; }
    static TClassSchueler& schueler() { return SchuelerDatei->Arr; }
    static TClassSchienen& schienen() { return SchienenDatei->Arr; }

    static void fach(const QString& kurz, int stunden) {
        tRecSeFach& f = (*faecher().Faecher)[++faecher().AnzFaecher];
        f = tRecSeFach();
        f.fKurzform = kurz;
        f.fStunden = stunden;
    }
    static void kurs(const QString& kurz, const QString& fachKurz, const QString& leiter = {}) {
        tRecSeKurs& k = (*kurse().Kurse)[++kurse().AnzKurse];
        k = tRecSeKurs();
        k.kKurzform = kurz;
        k.kFach = fachKurz;
        k.kStunden = 2;
        k.kKursleiter = leiter;
    }
    // Slots from 1: subject and course ("" leaves the course open).
    static int schuelerNeu(const QString& nachname, const QString& vorname,
                           std::initializer_list<std::pair<QString, QString>> wahlen,
                           const QString& klasse = QStringLiteral("10a")) {
        const int nr = ++schueler().AnzSchueler;
        tRecSeSchueler& s = (*schueler().Schueler)[nr];
        TClassSchueler::RecInitialisieren(s);
        s.sId = QStringLiteral("%1").arg(nr, 20, 10, QLatin1Char('0'));
        s.sNachname = nachname;
        s.sVorname = vorname;
        s.sKlasse = klasse;
        int p = 0;
        for (const auto& [f, k] : wahlen) {
            ++p;
            s.sFach[p] = f;
            s.sKurs[p] = k;
        }
        return nr;
    }
    static void platz(int schiene, int p, const QString& kurzform, int stunden) {
        (*schienen().Schienen)[schiene].siKurs[p] = kurzform;
        (*schienen().Schienen)[schiene].siStunden[p] = stunden;
    }
    // The arrays into the tables, as an opened year group holds them.
    static void tabellenAusArrays() {
        FaecherDatei->Data.FromArray(faecher().Faecher, faecher().AnzFaecher);
        KurseDatei->Data.FromArray(kurse().Kurse, kurse().AnzKurse);
        SchuelerDatei->Data.FromArray(schueler().Schueler, schueler().AnzSchueler);
        SchienenDatei->Data.FromArray(schienen().Schienen);
        for (TBasisDatei* d : TabellenDateien())
            d->TableIntoArray();
    }

    // Every shown band of that name on the prepared pages, in order.
    static std::vector<GezeigtesBand> baender(const report::PreparedReport& bericht, const QString& name) {
        std::vector<GezeigtesBand> liste;
        for (int s = 0; s < bericht.pageCount(); ++s) {
            const report::PreparedPage& seite = bericht.pages[size_t(s)];
            for (const report::PlacedBand& b : seite.bands) {
                if (b.name != name)
                    continue;
                GezeigtesBand g;
                g.seite = s;
                for (int o = b.firstObject; o < b.firstObject + b.objectCount; ++o) {
                    const report::ReportObject* objekt = seite.objects[size_t(o)].get();
                    g.objekt.insert(objekt->name, objekt);
                    if (const report::Memo* m = report::alsMemo(objekt))
                        g.text.insert(objekt->name, m->text());
                }
                liste.push_back(g);
            }
        }
        return liste;
    }

    // The texts of a matrix row's cells "MemoZelle0" .. "MemoZelle<n>".
    static QStringList zellTexte(const GezeigtesBand& zeile, int n) {
        QStringList t;
        for (int i = 0; i <= n; ++i)
            t << zeile[QStringLiteral("MemoZelle%1").arg(i)];
        return t;
    }

    // pdftotext -layout of the report's PDF (or of a PDF file): the lines of each page,
    // blanks squeezed, empty lines dropped.
    QList<QStringList> pdfSeiten(const report::PreparedReport& bericht) {
        const QString pdf = folder->root() + QStringLiteral("/schienenliste.pdf");
        report::PdfExportieren(bericht, pdf);
        return pdfDateiSeiten(pdf);
    }
    // Reads a matrix of the subjects aNamen back from its PDF and compares it with
    // aWert(column, row): the heading cells in order (a heading repeated on a block's
    // continued page once), and each row's counts block after block. Gives the number
    // of cells that are not 0.
    int matrixPdfPruefen(const report::PreparedReport& bericht, const QStringList& namen,
                         const std::function<int(int, int)>& aWert) {
        QHash<QString, QStringList> gelesen;
        QStringList koepfe;
        QStringList letzterKopf;
        for (const QStringList& s : pdfSeiten(bericht)) {
            for (const QString& zeile : s) {
                const QStringList teile = zeile.split(' ');
                if (!namen.contains(teile[0]))
                    continue;
                // A block's heading repeated on its continued page counts once.
                if (namen.contains(teile.last())) {
                    if (teile != letzterKopf)
                        koepfe << teile;
                    letzterKopf = teile;
                } else {
                    gelesen[teile[0]] << teile.mid(1);
                }
            }
        }
        EXPECT_EQ(koepfe, namen);
        EXPECT_EQ(gelesen.size(), namen.size());
        int nichtNull = 0;
        for (int r = 1; r <= namen.size(); ++r) {
            QStringList erwartet;
            for (int c = 1; c <= namen.size(); ++c) {
                erwartet << QString::number(aWert(c, r));
                nichtNull += aWert(c, r) != 0;
            }
            EXPECT_EQ(gelesen[namen[r - 1]], erwartet) << r;
        }
        return nichtNull;
    }

    static QList<QStringList> pdfDateiSeiten(const QString& pdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {"-layout", "-enc", "UTF-8", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(60000));
        QList<QStringList> seiten;
        for (const QString& s : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'))) {
            QStringList zeilen;
            for (QString z : s.split(QLatin1Char('\n'))) {
                z = z.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
                if (!z.isEmpty())
                    zeilen << z;
            }
            if (!zeilen.isEmpty())
                seiten << zeilen;
        }
        return seiten;
    }

    TMemIniFile auswahl;

private:
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
    TMemIniFile* m_altAuswahl = nullptr;
};
