// The examination plan's teacher lists and board list on the shipped templates.
#include "tests/printlists/exam_lists_fixture.h"

#include "exams/teacher_deployments.h"
#include "foundation/core/clock.h"
#include "printlists/exam_board_list.h"
#include "printlists/exam_teacher_lists.h"
#include "printlists/report/report.h"

namespace {

// The expected rows hold Müller and Schmidt only, in that order. drucken builds, sorts and prints
// the teacher list for one variant.
class ExamTeacherList : public ExamListsTest {
protected:
    // Müller examines at 10:00 and supervises at 08:00 on the same day; Schmidt sits
    // on both boards and is the reserve of the supervision; Kraus has nothing to do.
    void SetUp() override {
        ExamListsTest::SetUp();
        pruefling("Adam", "Anna", "10b", {"M"});
        lehrer("KRA", "Kraus, Karl");
        lehrer("MUE", "Müller, Max");
        lehrer("SCH", "Schmidt, Susi");
        const int b = leiste(tag(3, 2), "R2");
        // The first teacher of a slot holds the chair and the second examines, so Müller shows as
        // Vorsitz at 10:00 and Schmidt as Prüfer.
        pruefung(b, 1, name(1), "M", "10:00", {"MUE", "SCH"});
        // This name matches no examinee, yet the slot still gives Schmidt a Vorsitz row, with
        // subject D and no class.
        pruefung(b, 2, QStringLiteral("Alt, Name"), "D", "09:00", {"SCH"});
        // The count is raised before indexing, so records are 1-based. AufsichtLeeren clears the
        // record before it is filled.
        tRecSePpAufsicht& a = p().PpAufsichten[++p().PpAnzAufsichten];
        AufsichtLeeren(a);
        a.Datum = tag(3, 2);
        a.Raum = "V1";
        a.ZeitVon = uhr("08:00");
        a.ZeitBis = uhr("09:15");
        a.Lehrer[1] = "MUE";
        // In the rows, place 1 shows as "Aufsicht" and place 3 as "Aufsicht (Res.)".
        a.Lehrer[3] = "SCH";
        // Deployments are derived from the bar and the supervision set above, so this call has to
        // follow them.
        LehrerEinsaetzeBerechnen();
    }

    // aDazu follow the plan's sorted entries.
    void drucken(int aVariante, bool aEineSeite = false, int aBundesland = 13,
                 const std::vector<drucklisten::tRecPlEintrag>& aDazu = {}) {
        m_druck = std::make_unique<drucklisten::TPlDruck>();
        m_druck->Variante = aVariante;
        m_druck->Bundesland = aBundesland;
        drucklisten::PlEinstellungenLesen(*m_ini, aVariante, m_druck->Einstellungen);
        // The one-page option overrides whatever the ini holds.
        m_druck->Einstellungen.EineSeite = aEineSeite;
        m_druck->Eintraege = drucklisten::PlListeAufbauen();
        drucklisten::PlListeSortieren(m_druck->Eintraege);
        // Extra entries go in after the sort, so they are printed after the plan's own rows and
        // keep their given order.
        m_druck->Eintraege.insert(m_druck->Eintraege.end(), aDazu.begin(), aDazu.end());
        m_druck->BerichtEinrichten(neuerBericht(drucklisten::PlVorlage(aVariante)));
        bericht().prepare();
    }

    std::unique_ptr<drucklisten::TPlDruck> m_druck;
};

TEST_F(ExamTeacherList, EachTeacherShowsHisDeploymentsInTimeOrder) {
    drucken(1);
    EXPECT_EQ(spalte("MemoLehrer"),
              QStringList({"Müller, Max", "Müller, Max", "Schmidt, Susi", "Schmidt, Susi", "Schmidt, Susi"}));
    EXPECT_EQ(spalte("MemoArt"), QStringList({"Aufsicht", "Vorsitz", "Aufsicht (Res.)", "Vorsitz", "Prüfer"}));
    EXPECT_EQ(spalte("MemoVon"), QStringList({"08:00", "10:00", "08:00", "09:00", "10:00"}));
    // The examination ends after its 30 minutes, without the deliberation.
    EXPECT_EQ(spalte("MemoBis"), QStringList({"09:15", "10:30", "09:15", "09:30", "10:30"}));
    // Variant 1 joins subject and class for a matched examinee, as in "M-10b". The unmatched slot
    // shows "D" alone, and supervisions show no subject.
    EXPECT_EQ(spalte("MemoFach"), QStringList({"", "M-10b", "", "D", "M-10b"}));
    EXPECT_EQ(spalte("MemoRaum"), QStringList({"V1", "R2", "V1", "R2", "R2"}));
    EXPECT_EQ(spalte("MemoTag"), QStringList(5, "Mo, 02.03."));
    EXPECT_EQ(spalte("MemoNr"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(zeilenSeiten(), QList<int>({0, 0, 0, 0, 0}));
    EXPECT_EQ(bericht().findMemo("MemoTitel")->text(),
              QString("Prüfungsplan Lehrerliste (mündliche Prüfung %1)").arg(Clock::instance().today().year()));
}

// The pages of a full plan hold thousands of rows: a day, time or room that recurs is
// one text, not a copy on every row.
TEST_F(ExamTeacherList, RecurringTextsAreHeldOnceOnThePages) {
    drucken(1);
    // Collects one memo's texts over every prepared page in print order, one text per row.
    const auto texte = [this](const QString& aObjekt) {
        std::vector<QString> werte;
        for (const report::PreparedPage& seite : bericht().prepared().pages) {
            for (const auto& o : seite.objects) {
                if (const report::Memo* m = report::alsMemo(o.get()); m && m->name == aObjekt)
                    werte.push_back(m->text());
            }
        }
        return werte;
    };
    // Rows 1 and 3 are the supervision, 2 and 5 one examination, 4 another one.
    const std::pair<const char*, std::vector<std::pair<int, int>>> faelle[] = {
        {"MemoTag", {{0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {"MemoVon", {{0, 2}, {1, 4}}},
        {"MemoBis", {{0, 2}, {1, 4}}},
        {"MemoRaum", {{0, 2}, {1, 3}, {1, 4}}},
    };
    for (const auto& [objekt, paare] : faelle) {
        const std::vector<QString> werte = texte(QString::fromLatin1(objekt));
        ASSERT_EQ(werte.size(), 5u) << objekt;
        for (const auto& [a, b] : paare) {
            EXPECT_EQ(werte[size_t(a)], werte[size_t(b)]) << objekt << a << b;
            // isSharedWith holds only when both QStrings refer to one data block, so equal copies
            // would fail. For example, "R2" in rows 2, 4 and 5 must be a single shared string.
            EXPECT_TRUE(werte[size_t(a)].isSharedWith(werte[size_t(b)])) << objekt << " rows " << a << " and " << b;
        }
    }
}

TEST_F(ExamTeacherList, OnePagePerTeacherStartsTheNumbersAgain) {
    // Numbers restart for each teacher: Müller's rows are 1 and 2 on page 0, and Schmidt's are 1
    // to 3 on page 1.
    drucken(1, true);
    EXPECT_EQ(spalte("MemoNr"), QStringList({"1", "2", "1", "2", "3"}));
    EXPECT_EQ(zeilenSeiten(), QList<int>({0, 0, 1, 1, 1}));
}

TEST_F(ExamTeacherList, EachTeacherIsAnOutlineEntryOnHisFirstPage) {
    for (const bool eineSeite : {true, false}) {
        drucken(1, eineSeite);
        QStringList gliederung;
        for (const report::OutlineEntry& e : bericht().prepared().outline)
            gliederung << QStringLiteral("%1 @%2/%3").arg(e.text).arg(e.page + 1).arg(e.level);
        EXPECT_EQ(gliederung,
                  (QStringList{"Müller, Max @1/0", QStringLiteral("Schmidt, Susi @%1/0").arg(eineSeite ? 2 : 1)}));
    }
}

TEST_F(ExamTeacherList, VariantTwoPutsExamineeAndClassInColumns) {
    drucken(2);
    // Variant 2 prints the bare subject and puts the name in its own column. "Alt, Name" shows its
    // name but an empty class, because it matches no examinee.
    EXPECT_EQ(spalte("MemoFach"), QStringList({"", "M", "", "D", "M"}));
    EXPECT_EQ(spalte("MemoSchueler"), QStringList({"", "Adam, Anna", "", "Alt, Name", "Adam, Anna"}));
    EXPECT_EQ(spalte("MemoKlasse"), QStringList({"", "10b", "", "", "10b"}));
}

TEST_F(ExamTeacherList, TheLeaderPlaceIsNamedByFederalState) {
    // Only place 1 depends on the state number, and places 4 to 6 share "Beisitzer".
    const std::pair<int, const char*> faelle[] = {{9, "FPL"}, {13, "Vorsitz"}, {16, "Vorsitz"}, {1, "Fachpr.leiter"}};
    for (const auto& [land, text] : faelle)
        EXPECT_EQ(drucklisten::PlPlatzText(1, land), text) << land;
    for (int land : {1, 9, 13}) {
        EXPECT_EQ(drucklisten::PlPlatzText(2, land), "Prüfer");
        EXPECT_EQ(drucklisten::PlPlatzText(3, land), "Protokollant");
        for (int platz = 4; platz <= 6; ++platz)
            EXPECT_EQ(drucklisten::PlPlatzText(platz, land), "Beisitzer");
    }
    drucken(2, false, 9);
    // Row index 1 is Müller's 10:00 chair, which state 9 calls "FPL".
    EXPECT_EQ(spalte("MemoArt")[1], "FPL");
}

// An entry whose bar, slot or supervision the plan does not have still gives its
// teacher's row with number and role, its place texts empty: nothing is read from
// outside the plan, in either variant.
TEST_F(ExamTeacherList, AnEntryOutsideThePlanShowsItsRowWithoutPlaceTexts) {
    // Müller is the second teacher that SetUp adds, after Kraus.
    const int mue = 2;
    // Judging by the rows expected below, a first field of 1 marks a board place and 2 a
    // supervision place; the second field is the bar or supervision number, the third the slot and
    // the fourth the place. Each entry has an index above the maximum, far beyond it, negative, or
    // 0.
    const std::vector<drucklisten::tRecPlEintrag> draussen = {
        {1, MaxLeisten + 1, 1, 2, mue, 0},
        {1, 1, MaxLeistenPruefungen + 1, 1, mue, 0},
        {1, 1000000, 1, 3, mue, 0},
        {1, -1, 1, 4, mue, 0},
        {1, 1, 0, 2, mue, 0},
        {2, MaxAufsichten + 1, 1, 3, mue, 0},
        {2, 0, 1, 1, mue, 0},
        {2, -1000000, 1, 1, mue, 0},
    };
    for (const int variante : {1, 2}) {
        SCOPED_TRACE(variante);
        drucken(variante, false, 13, draussen);
        const QStringList art = spalte("MemoArt");
        // Five plan rows plus one row for each outside entry.
        ASSERT_EQ(art.size(), 5 + qsizetype(draussen.size()));
        EXPECT_EQ(art.mid(5), QStringList({"Prüfer", "Vorsitz", "Protokollant", "Beisitzer", "Prüfer",
                                           "Aufsicht (Res.)", "Aufsicht", "Aufsicht"}));
        EXPECT_EQ(spalte("MemoLehrer").mid(5), QStringList(qsizetype(draussen.size()), "Müller, Max"));
        EXPECT_EQ(spalte("MemoNr").mid(5), QStringList({"6", "7", "8", "9", "10", "11", "12", "13"}));
        QStringList objekte = {"MemoFach", "MemoTag", "MemoVon", "MemoBis", "MemoRaum"};
        if (variante == 2)
            objekte << "MemoSchueler"
                    << "MemoKlasse";
        // Every place text of the outside rows must be an empty string.
        for (const QString& o : objekte)
            EXPECT_EQ(spalte(o.toLatin1().constData()).mid(5), QStringList(qsizetype(draussen.size()), QString()))
                << o.toStdString();
        // The plan's own rows keep their texts.
        EXPECT_EQ(spalte("MemoRaum").mid(0, 5), QStringList({"V1", "R2", "V1", "R2", "R2"}));
    }
}

TEST_F(ExamTeacherList, EveryDeploymentIsCollectedBeyondFiveThousand) {
    // 255 teachers with 30 deployments each.
    p().PpLehrerKopie.AnzLehrer = 0;
    for (int l = 1; l <= 255; ++l) {
        const QByteArray k = "L" + QByteArray::number(l);
        lehrer(k.constData(), k.constData());
        p().PpLehrer[l].lAnzEinsatz = 30;
        for (int n = 1; n <= 30; ++n) {
            p().PpLehrer[l].lEinsatz[n].leArt = 1;
            // Later deployments get earlier starts: n = 1 lies 0.29 after 08:00 and n = 30 is
            // 08:00 itself, so the sort must reverse each teacher's entries.
            p().PpLehrer[l].lEinsatz[n].leZeitVon = uhr("08:00") + (30 - n) * 0.01;
        }
    }
    std::vector<drucklisten::tRecPlEintrag> liste = drucklisten::PlListeAufbauen();
    ASSERT_EQ(liste.size(), 255u * 30u);
    drucklisten::PlListeSortieren(liste);
    EXPECT_EQ(liste.front().Lehrer, 1);
    EXPECT_EQ(liste.back().Lehrer, 255);
    EXPECT_LT(liste[0].Start, liste[1].Start);
}

// The board list works on the boards in PpFpa. kommission appends one board, and drucken sets the
// state, its terms and the template before sorting the boards and preparing the report.
class ExamBoardList : public ExamListsTest {
protected:
    void SetUp() override {
        ExamListsTest::SetUp();
        lehrer("KRA", "Kraus, Karl");
        lehrer("MUE", "Müller, Max");
        lehrer("SCH", "Schmidt, Susi");
    }
    static tRecSePpFpa& kommission(const char* aFach, const char* aKlasse, std::initializer_list<const char*> aLehrer) {
        tRecSePpFpa& k = p().PpFpa[++p().PpAnzFpa];
        // The Lehrer places are 1-based: 1 is the leader, 2 the examiner, 3 the protocol and 4 to
        // 6 the assessors, as the places test shows. "" leaves a place empty.
        KommissionLeeren(k);
        k.Fach = QString::fromUtf8(aFach);
        k.Klasse = QString::fromUtf8(aKlasse);
        int i = 0;
        for (const char* l : aLehrer)
            k.Lehrer[++i] = QString::fromUtf8(l);
        return k;
    }
    void drucken(int aBundesland) {
        Grunddaten.Bundesland = aBundesland;
        // The state and its terms are set before the template, since the title and the leader
        // heading depend on them.
        KommissionBegriffeSetzen(aBundesland);
        drucklisten::PkBerichtEinrichten(neuerBericht(drucklisten::kPkVorlage), aBundesland);
        // Sorting comes after the report setup and before prepare, and it rearranges the PpFpa
        // records themselves.
        drucklisten::PkKommissionenSortieren();
        bericht().prepare();
    }
};

TEST_F(ExamBoardList, BoardsAreSortedBySubjectAndClassInTheMemoryItself) {
    kommission("M", "10b", {"MUE"});
    kommission("D", "10a", {"SCH"});
    kommission("M", "10a", {"KRA"});
    drucken(13);
    EXPECT_EQ(spalte("MemoFach"), QStringList({"D", "M", "M"}));
    EXPECT_EQ(spalte("MemoKlasse"), QStringList({"10a", "10a", "10b"}));
    EXPECT_EQ(spalte("MemoNr"), QStringList({"1", "2", "3"}));
    // After the sort, PpFpa[1] is D 10a and PpFpa[3] is M 10b.
    EXPECT_EQ(p().PpFpa[1].Klasse + p().PpFpa[3].Fach + p().PpFpa[3].Klasse, "10aM10b");
    EXPECT_EQ(p().PpFpa[3].Lehrer[1].toString(), "MUE") << "the whole record moves";
}

TEST_F(ExamBoardList, TheSortIsOrdinalAndCaseSensitive) {
    kommission("d", "10a", {});
    kommission("M", "9a", {});
    kommission("M", "10a", {});
    drucken(13);
    // Bytes are compared: "M" comes before "d" because capitals sort before small letters, and
    // "10a" comes before "9a" because '1' is below '9'.
    EXPECT_EQ(spalte("MemoFach"), QStringList({"M", "M", "d"}));
    EXPECT_EQ(spalte("MemoKlasse"), QStringList({"10a", "9a", "10a"}));
}

TEST_F(ExamBoardList, PlacesShowLongFormsAndUnknownTeachersAreLeftOut) {
    kommission("D", "10a", {"MUE", "WEG", "", "SCH", "", "KRA"});
    kommission("E", "10a", {"", "SCH", "KRA", "WEG", "MUE", ""});
    drucken(13);
    // WEG is no known teacher, so the first board's examiner place stays empty, and on the second
    // board WEG drops out of the assessors.
    EXPECT_EQ(spalte("MemoLeiter"), QStringList({"Müller, Max", ""}));
    EXPECT_EQ(spalte("MemoPruefer"), QStringList({"", "Schmidt, Susi"}));
    EXPECT_EQ(spalte("MemoProtokollant"), QStringList({"", "Kraus, Karl"}));
    // Assessor names are joined with a bare comma, and empty or unknown places add nothing.
    EXPECT_EQ(spalte("MemoBeisitzer"), QStringList({"Schmidt, Susi,Kraus, Karl", "Müller, Max"}));
}

TEST_F(ExamBoardList, NoBoardsGiveNoRows) {
    drucken(13);
    EXPECT_EQ(gezeigt("MasterDataTabelle"), 0);
}

TEST_F(ExamBoardList, TheStateNamesTheTitleAndTheLeaderHeading) {
    struct Fall {
        int land;
        const char* titel;
        const char* kopf;
    };
    const Fall faelle[] = {{13, "Fachausschüsse", "Vorsitz"},
                           {16, "Fachprüfungskommissionen", "Vorsitz"},
                           {9, "Fachprüfungsausschüsse", "FPL"},
                           {1, "Fachprüfungsausschüsse", "Fachpr.leiter"}};
    kommission("D", "10a", {"MUE"});
    for (const Fall& f : faelle) {
        drucken(f.land);
        const QString titel =
            QString::fromUtf8(f.titel) + QString(" (mündliche Prüfung %1)").arg(Clock::instance().today().year());
        EXPECT_EQ(bericht().findMemo("MemoTitel")->text(), titel) << f.land;
        EXPECT_EQ(bericht().findMemo("MemoKopfLeiter")->text(), f.kopf) << f.land;
    }
    drucken(13);
    // One page of PDF text must carry the title, the leader heading and the leader's long name.
    const QList<QStringList> seiten = pdfSeiten(bericht().prepared());
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].join('\n').contains("Fachausschüsse (mündliche Prüfung"))
        << seiten[0].join('\n').toStdString();
    EXPECT_TRUE(seiten[0].join('\n').contains("Vorsitz"));
    EXPECT_TRUE(seiten[0].join('\n').contains("Müller, Max"));
}

} // namespace
