#pragma once

// What a reader of the supervision plan needs on every page: each row under its own
// group's day and room line with the column heads, however the plan breaks.
#include "exams/planning_memory.h"
#include "printlists/exam_list_planning.h"
#include "printlists/report/prepared.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <vector>

// A shown head or row with its page; a head tells whether it carries the column heads.
struct AufsichtGezeigt {
    int seite;
    bool kopf;
    QString text; // day and room of a head, "von-bis a1 a2 r" of a row
    bool spaltenKoepfe;
};

inline std::vector<AufsichtGezeigt> AufsichtGezeigtLesen(const report::PreparedReport& aBericht) {
    std::vector<AufsichtGezeigt> g;
    for (int s = 0; s < aBericht.pageCount(); ++s) {
        const report::PreparedPage& seite = aBericht.pages[size_t(s)];
        for (const report::PlacedBand& b : seite.bands) {
            QHash<QString, QString> t;
            for (int o = b.firstObject; o < b.firstObject + b.objectCount; ++o) {
                if (const report::Memo* m = report::alsMemo(seite.objects[size_t(o)].get()))
                    t.insert(m->name, m->text());
            }
            if (b.name == QLatin1String("MasterDataRaum"))
                g.push_back({s, true, t["MemoKopfDatum"] + " " + t["MemoKopfVRaum"],
                             t["MemoKopfVon"] == "von" && t["MemoKopfBis"] == "bis" &&
                                 t["MemoKopfAufsicht1"] == "Aufsicht 1" && t["MemoKopfAufsicht2"] == "Aufsicht 2" &&
                                 t["MemoKopfReserve"] == "Reserve"});
            else if (b.name == QLatin1String("MasterDataTabelle"))
                g.push_back({s, false,
                             t["MemoVon"] + "-" + t["MemoBis"] + " " + t["MemoAufsicht1"] + " " + t["MemoAufsicht2"] +
                                 " " + t["MemoReserve"],
                             false});
        }
    }
    return g;
}

// A row of the planning memory's records with teachers, and its group's head.
struct AufsichtZeile {
    QString gruppe;
    QString text;
};

// Every record with teachers, in record order (all records chosen).
inline std::vector<AufsichtZeile> AufsichtErwarteteZeilen() {
    std::vector<AufsichtZeile> z;
    for (int a = 1; a <= Planung->PpAnzAufsichten; ++a) {
        const tRecSePpAufsicht& r = Planung->PpAufsichten[a];
        if (r.Lehrer[1].isEmpty() && r.Lehrer[2].isEmpty() && r.Lehrer[3].isEmpty())
            continue;
        z.push_back({drucklisten::PpTagText(r.Datum) + " Vorbereitungsraum: " + r.Raum,
                     drucklisten::PpZeitText(r.ZeitVon) + "-" + drucklisten::PpZeitText(r.ZeitBis) + " " + r.Lehrer[1] +
                         " " + r.Lehrer[2] + " " + r.Lehrer[3]});
    }
    return z;
}

// Every row, on whatever page it lands, has its own group's day and room line with
// the column heads above it on that page, and no row is lost or repeated.
inline void AufsichtKoepfePruefen(const report::PreparedReport& aBericht) {
    const std::vector<AufsichtZeile> erwartet = AufsichtErwarteteZeilen();
    const std::vector<AufsichtGezeigt> liste = AufsichtGezeigtLesen(aBericht);
    QStringList zeilen;
    for (const AufsichtGezeigt& g : liste) {
        if (!g.kopf)
            zeilen << g.text;
    }
    QStringList erwarteteTexte;
    for (const AufsichtZeile& z : erwartet)
        erwarteteTexte << z.text;
    ASSERT_EQ(zeilen, erwarteteTexte);
    size_t k = 0;
    int seite = -1;
    const AufsichtGezeigt* kopf = nullptr;
    for (const AufsichtGezeigt& g : liste) {
        if (g.seite != seite) {
            seite = g.seite;
            kopf = nullptr;
        }
        if (g.kopf) {
            kopf = &g;
            continue;
        }
        const AufsichtZeile& z = erwartet[k++];
        ASSERT_NE(kopf, nullptr) << "page " << seite + 1 << " starts with the row " << z.text.toStdString()
                                 << " without its head " << z.gruppe.toStdString();
        EXPECT_EQ(kopf->text, z.gruppe) << "page " << seite + 1 << ", row " << z.text.toStdString();
        EXPECT_TRUE(kopf->spaltenKoepfe) << "page " << seite + 1;
    }
}
