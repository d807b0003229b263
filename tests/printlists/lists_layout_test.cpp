// How the lists set their texts: course codes stand whole where the page has room
// for them and break once at most where it has not; every wrapped line takes what
// fits of its text before the next one starts.
#include "tests/printlists/rail_lists_fixture.h"

#include "printlists/rail_occupancy.h"
#include "printlists/rail_student_list.h"
#include "printlists/report/text_fit.h"
#include "printlists/report/text_layout.h"
#include "printlists/string_list_report.h"

#include <QRegularExpression>

namespace {

// The lines of the memo's text that end although the next line's first piece (up to
// its first blank, or its first hyphen inside a word) would still have fitted.
QStringList FruehEndendeZeilen(const report::Memo& aMemo, const QString& aText) {
    static const QRegularExpression erstesStueck(QStringLiteral("^[^\\s-]*-?"));
    const QStringList zeilen = report::MemoZeilenumbruch(aMemo, aText);
    const double innen = aMemo.width - 2 * report::MemoTextAbstand(aMemo, aText);
    report::Memo ohneRand(aMemo);
    ohneRand.editStyle().gap = 0;
    QStringList frueh;
    qsizetype ab = 0;
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
        const qsizetype anfang = aText.indexOf(zeilen[i], ab);
        const qsizetype naechste = aText.indexOf(zeilen[i + 1], anfang + zeilen[i].size());
        EXPECT_GE(anfang, 0) << zeilen[i].toStdString();
        EXPECT_GE(naechste, 0) << zeilen[i + 1].toStdString();
        const QString stueck = erstesStueck.match(zeilen[i + 1]).captured();
        const QString probe = aText.mid(anfang, naechste + stueck.size() - anfang);
        if (report::MemoZeilenBreite(ohneRand, probe) < innen - 0.05)
            frueh << zeilen[i];
        ab = naechste;
    }
    return frueh;
}

report::Memo NamensMemo(double aBreite, double aGroesse = 10) {
    report::Memo m;
    m.editStyle().font.size = aGroesse;
    m.editStyle().gap = 1.5;
    m.setRect(QRectF(0, 0, aBreite, 18));
    return m;
}

// A line broken after a hyphen goes on with the words that fit ("Wunderlich, Paul"
// fits beside nothing else of the first line), and a hyphenated word too wide for
// the rest of its line puts its first part there.
TEST(ListsLineFill, AfterAHyphenTheLineTakesWhatFitsAndAFirstPartStaysOnItsLine) {
    const struct {
        QString name;
        QString ersteZeile; // the memo is just wide enough for it
        QString zweiteBeginnt;
    } faelle[] = {
        {"Wüstenhöfer-Wilmersdorf-Wunderlich, Paul Maximiliane-Wilhelmine", "Wüstenhöfer-Wilmersdorf-",
         "Wunderlich, Paul"},
        {"Graf von Wittelsbach-Zweibrücken, Maximilian", "Graf von Wittelsbach-", "Zweibrücken,"},
    };
    for (const auto& f : faelle) {
        report::Memo m = NamensMemo(0);
        m.width = report::MemoZeilenBreite(m, f.ersteZeile) + 0.5;
        const QStringList zeilen = report::MemoZeilenumbruch(m, f.name);
        ASSERT_GE(zeilen.size(), 2) << f.name.toStdString();
        EXPECT_EQ(zeilen[0], f.ersteZeile) << zeilen.join(" | ").toStdString();
        EXPECT_TRUE(zeilen[1].startsWith(f.zweiteBeginnt)) << zeilen.join(" | ").toStdString();
        EXPECT_TRUE(FruehEndendeZeilen(m, f.name).isEmpty()) << zeilen.join(" | ").toStdString();
        EXPECT_EQ(zeilen.join(QString()).remove(' '), QString(f.name).remove(' ')) << "nothing lost";
    }
}

// Names of every kind in boxes from narrow to wide: no line ends while the next
// piece of its text would still fit, and a word breaks inside only where it is wider
// than the line.
TEST(ListsLineFill, EveryWrappedLineIsFilledBeforeTheNextStarts) {
    const QStringList namen = {
        QStringLiteral("Wüstenhöfer-Wilmersdorf-Wunderlich, Paul Maximiliane-Wilhelmine"),
        QStringLiteral("Graf von Wittelsbach-Zweibrücken, Maximilian Eduard"),
        QStringLiteral("von der Schulenburg-Hohenlohe, Anna-Lena Marie-Luise"),
        QStringLiteral("Müller, Hans Peter; Schmidt-Wolff, Eva"),
        QStringLiteral("Schwarzenberger-Oberhuber Friederike-Charlotte Luise"),
        QStringLiteral("MEI,SCH45,SCH60,DEU12,ENG7,MATHE3,GESCH1"),
    };
    int geprueft = 0;
    for (const QString& name : namen) {
        for (double breite = 60; breite <= 260; breite += 7) {
            for (const double groesse : {7.0, 10.0}) {
                const report::Memo m = NamensMemo(breite, groesse);
                const QStringList zeilen = report::MemoZeilenumbruch(m, name);
                if (zeilen.size() < 2)
                    continue;
                ++geprueft;
                EXPECT_TRUE(FruehEndendeZeilen(m, name).isEmpty())
                    << breite << " " << groesse << ": " << zeilen.join(" | ").toStdString();
                EXPECT_EQ(zeilen.join(QString()).remove(' '), QString(name).remove(' ')) << "nothing lost";
            }
        }
    }
    EXPECT_GT(geprueft, 100);
}

// On the pages of the string list every name fills its lines.
TEST(ListsLineFill, TheStringListsNamesFillTheirLines) {
    const QStringList namen = {
        QStringLiteral("Wüstenhöfer-Wilmersdorf-Wunderlich, Paul Maximiliane-Wilhelmine"),
        QStringLiteral("Graf von Wittelsbach-Zweibrücken-Sulzbach, Maximilian"),
        QStringLiteral("Schulenburg-Hohenlohe-Langenburg, Anna-Lena Marie-Luise"),
    };
    report::Report r;
    drucklisten::StringListeBerichtEinrichten(r, namen, QStringLiteral("Namen"), 10);
    r.prepare();
    int lange = 0;
    for (const report::PreparedPage& seite : r.prepared().pages) {
        for (const auto& o : seite.objects) {
            const report::Memo* m = report::alsMemo(o.get());
            if (!m || m->name != QLatin1String("MemoSchuelername"))
                continue;
            const QStringList zeilen = report::MemoZeilenumbruch(*m, m->text());
            lange += zeilen.size() > 1;
            EXPECT_TRUE(FruehEndendeZeilen(*m, m->text()).isEmpty()) << zeilen.join(" | ").toStdString();
        }
    }
    EXPECT_EQ(lange, 3) << "each name wraps";
    EXPECT_TRUE(report::TexteOhnePlatz(r.prepared()).empty());
}

class ListsCodesWhole : public RailListsTest {
protected:
    const report::PreparedReport& bauen() {
        drucklisten::SchienenbelegungEinrichten(bericht, kurse(), schueler(), schienen(), 10);
        bericht.prepare();
        return bericht.prepared();
    }
    void belegen(int aSchiene, int aPlatz, const QString& aKurs) {
        kurs(aKurs, aKurs.left(5), QStringLiteral("MUE"));
        platz(aSchiene, aPlatz, aKurs, 2);
    }
    // The lines of every course code shown in the rows, by code.
    QHash<QString, QStringList> kursZeilen(const report::PreparedReport& b) {
        QHash<QString, QStringList> zeilen;
        for (const GezeigtesBand& zeile : baender(b, "MasterData2")) {
            for (int l = 1; l <= 20; ++l) {
                const report::Memo* m = report::alsMemo(zeile.objekt.value(QStringLiteral("MemoKurs%1").arg(l)));
                if (!m || m->text().isEmpty())
                    continue;
                EXPECT_GE(m->style().font.size, report::kKleinsteSchrift);
                zeilen.insert(m->text(), report::MemoZeilenumbruch(*m, m->text()));
            }
        }
        return zeilen;
    }
    void bleibtAufDerSeite(const report::PreparedReport& b) {
        const auto koepfe = baender(b, "MasterData1");
        ASSERT_EQ(koepfe.size(), 1u);
        const report::Page& seite = *bericht.pages.front();
        EXPECT_LE(koepfe[0].objekt["LineKopfV20"]->left, seite.marginLeft + seite.printableWidth() + 0.01);
        EXPECT_TRUE(report::TexteOhnePlatz(b).empty());
    }
    // Rails 1 to 6 hold wide codes ("GESCH1", 38 units at bold 7 pt), three each;
    // rails 7 to 20 narrower ones, two each. Gives the codes of each rail.
    std::vector<QStringList> fuenfBuchstabenKurse() {
        const QStringList schmal = {"LITER", "RELIG", "ENGLI", "ETHIK", "PHYSI"};
        std::vector<QStringList> schienenKurse;
        for (int l = 1; l <= 20; ++l) {
            QStringList codes;
            if (l <= 6) {
                for (const char* fach : {"GESCH", "DEUTS", "MATHE"})
                    codes << QString::fromLatin1(fach) + QString::number(l);
            } else {
                for (int i = 0; i < 2; ++i) {
                    const int nr = (l - 7) * 2 + i;
                    codes << schmal[nr % 5] + QString::number(nr / 5 + 1);
                }
            }
            for (int p = 1; p <= codes.size(); ++p)
                belegen(l, p, codes[p - 1]);
            schienenKurse.push_back(codes);
        }
        return schienenKurse;
    }
    report::Report bericht;
};

// Twenty rails of five-letter subjects: six rails of wide codes ("GESCH1", 38 units at
// bold 7 pt), fourteen of narrower ones. An even column (35.9 units) holds none of the
// wide ones; the wide columns take the room the narrow ones leave.
TEST_F(ListsCodesWhole, EveryCodeOfFiveLetterSubjectsStandsWholeOnOneLine) {
    QStringList codes;
    for (const QStringList& c : fuenfBuchstabenKurse())
        codes << c;
    const auto& b = bauen();
    const QHash<QString, QStringList> zeilen = kursZeilen(b);
    EXPECT_EQ(zeilen.size(), codes.size());
    for (const QString& code : codes)
        EXPECT_EQ(zeilen.value(code), QStringList{code}) << code.toStdString();
    bleibtAufDerSeite(b);
}

// The students' rails list with a class wide enough to take the most room it may:
// every student's course stands whole in its rail's cell.
TEST_F(ListsCodesWhole, TheStudentsRailsListShowsEveryCodeWhole) {
    const std::vector<QStringList> schienenKurse = fuenfBuchstabenKurse();
    QStringList namen;
    for (int s = 0; s < 30; ++s) {
        const int nr = schuelerNeu(QStringLiteral("Schüler%1").arg(s), QStringLiteral("Vorname"), {},
                                   QStringLiteral("Leistungskurs Q%1 Oberstufe").arg(s % 3));
        for (int l = 1; l <= 20; ++l) {
            const QStringList& c = schienenKurse[size_t(l - 1)];
            (*schueler().Schueler)[nr].sKurs[(l - 1) % 15 + 1] = c[(s + l) % c.size()];
        }
        namen << schueler().Name(nr);
    }
    drucklisten::SchuelerlisteSchienenEinrichten(bericht, namen, faecher(), schueler(), schienen(), 10);
    bericht.prepare();
    int zellen = 0;
    for (const GezeigtesBand& zeile : baender(bericht.prepared(), "MasterData1")) {
        for (int l = 1; l <= 20; ++l) {
            const report::Memo* m = report::alsMemo(zeile.objekt.value(QStringLiteral("MemoFach%1").arg(l)));
            ASSERT_TRUE(m);
            if (m->text().isEmpty())
                continue;
            ++zellen;
            EXPECT_GE(m->style().font.size, report::kKleinsteSchrift);
            EXPECT_EQ(report::MemoZeilenumbruch(*m, m->text()), QStringList{m->text()}) << l;
        }
    }
    EXPECT_EQ(zellen, 30 * 15);
    EXPECT_TRUE(report::TexteOhnePlatz(bericht.prepared()).empty());
}

// Twenty rails of wide codes leave no room for any of them whole: each breaks once,
// between its letters and its number.
TEST_F(ListsCodesWhole, WithoutRoomACodeBreaksOnceBetweenLettersAndNumber) {
    QStringList codes;
    for (int l = 1; l <= 20; ++l) {
        for (const char* fach : {"GESCH", "MATHE"}) {
            codes << QString::fromLatin1(fach) + QString::number(l);
            belegen(l, int(codes.size() % 2) + 1, codes.last());
        }
    }
    const auto& b = bauen();
    const QHash<QString, QStringList> zeilen = kursZeilen(b);
    EXPECT_EQ(zeilen.size(), codes.size());
    for (const QString& code : codes)
        EXPECT_EQ(zeilen.value(code), QStringList({code.left(5), code.mid(5)})) << code.toStdString();
    bleibtAufDerSeite(b);
}

} // namespace
