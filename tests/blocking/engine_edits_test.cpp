// Edits of rails and assignments, filling a course and the selection commands.
#include "tests/blocking/engine_fixture.h"

#include "blocking/engine_edits.h"

#include <vector>

namespace {

// Subjects D, M, E; courses D1 D2 M1 M2 E1 E2 (1..6); 15 used rails:
//   rail 1: D1 M1 E1 D2      rail 2: M2      rail 3: E2, D1      rail 16: D1
// Students: Adam 9a (D M E), Berg 9b (D D M), Cram 9a (M E), Dorn 9a (D) with courses
// as given below.
class BlockingEngineEdits : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        jg.fach(QStringLiteral("D"), 4);
        jg.fach(QStringLiteral("M"), 4);
        jg.fach(QStringLiteral("E"), 3);
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"), 4);
        jg.kurs(QStringLiteral("D2"), QStringLiteral("D"), 4);
        jg.kurs(QStringLiteral("M1"), QStringLiteral("M"), 4);
        jg.kurs(QStringLiteral("M2"), QStringLiteral("M"), 4);
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"), 3);
        jg.kurs(QStringLiteral("E2"), QStringLiteral("E"), 3);
        jg.schiene(1, {{"D1", 2}, {"M1", 4}, {"E1", 3}, {"D2", 4}});
        jg.schiene(2, {{"M2", 4}});
        jg.schiene(3, {{"E2", 3}, {"D1", 2}});
        jg.schiene(16, {{"D1", 1}});
        jg.schuelerNeu(QStringLiteral("Adam"), {{"D", "D1"}, {"M", ""}, {"E", "E2"}}, QStringLiteral("9a"));
        jg.schuelerNeu(QStringLiteral("Berg"), {{"D", ""}, {"D", ""}, {"M", "M2"}}, QStringLiteral("9b"));
        jg.schuelerNeu(QStringLiteral("Cram"), {{"M", ""}, {"E", ""}}, QStringLiteral("9a"));
        jg.schuelerNeu(QStringLiteral("Dorn"), {{"D", "D2"}}, QStringLiteral("9a"));
        ASSERT_TRUE(laden());
    }

    // The short forms of rail s's used slots.
    QStringList schiene(int s) {
        QStringList kurse;
        const tVertSchiene& r = z().VertSchienen[s];
        for (int j = 1; j <= r.vsKursanzahl; ++j)
            kurse.append(KursKurzform(r.vsKurs[j]));
        // Behind the used slots everything is empty.
        for (int j = r.vsKursanzahl + 1; j <= MaxKurseProSchiene; ++j) {
            EXPECT_EQ(r.vsKurs[j], 0) << "rail " << s << " slot " << j;
            EXPECT_EQ(r.vsStunden[j], 0) << "rail " << s << " slot " << j;
        }
        return kurse;
    }
    // The courses of student i's first n slots.
    std::vector<int> kurse(int i, int n = 3) {
        std::vector<int> k;
        for (int l = 1; l <= n; ++l)
            k.push_back(vw(i, l));
        return k;
    }
};

TEST_F(BlockingEngineEdits, RailSlotsStayPacked) {
    SchienenplatzLeeren(2, 1);
    EXPECT_EQ(schiene(1), QStringList({"D1", "E1", "D2"}));
    EXPECT_EQ(z().VertSchienen[1].vsStunden[2], 3); // the hours move with their course

    KursAusSchienenEntfernen(1); // D1 leaves every used rail, not rail 16
    EXPECT_EQ(schiene(1), QStringList({"E1", "D2"}));
    EXPECT_EQ(schiene(3), QStringList({"E2"}));
    EXPECT_EQ(schiene(16), QStringList({"D1"}));

    SchieneLeeren(1);
    EXPECT_EQ(schiene(1), QStringList());

    // A hole left by a direct change is closed, keeping the order.
    z().VertSchienen[2].vsKursanzahl = 4;
    z().VertSchienen[2].vsKurs[3] = 5;
    z().VertSchienen[2].vsStunden[3] = 1;
    z().VertSchienen[2].vsKurs[4] = 6;
    z().VertSchienen[2].vsStunden[4] = 2;
    SchieneKomprimieren(2);
    EXPECT_EQ(schiene(2), QStringList({"M2", "E1", "E2"}));
    EXPECT_EQ(z().VertSchienen[2].vsStunden[3], 2);
}

TEST_F(BlockingEngineEdits, DeletingRailsOfEveryKind) {
    struct Fall {
        int art;
        int schiene;
        QList<int> leer;     // rails emptied
        QList<int> erhalten; // rails kept
    };
    const Fall faelle[] = {
        {0, 3, {3}, {1, 2, 16}},
        {3, 0, {1, 2, 3}, {16}}, // only the used rails
        {4, 0, {1, 2, 3}, {16}},
        {2, 1, {}, {1, 2, 3, 16}}, // no such kind
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.art);
        BlockungZwischenstandLaden();
        SchienenLoeschen(f.art, f.schiene);
        for (int s : f.leer)
            EXPECT_TRUE(schiene(s).isEmpty()) << s;
        for (int s : f.erhalten)
            EXPECT_FALSE(schiene(s).isEmpty()) << s;
    }
}

TEST_F(BlockingEngineEdits, AssigningAndRemovingStudents) {
    // Berg chose D twice: the first slot of the subject is filled, whatever it held.
    SchuelerKursZuteilen(2, 2);
    SchuelerKursZuteilen(2, 1);
    EXPECT_EQ(kurse(2), std::vector<int>({1, 0, 4}));
    SchuelerKursZuteilen(2, 0);
    SchuelerKursZuteilen(0, 1);
    SchuelerKursZuteilen(3, 1); // Cram has no D
    EXPECT_EQ(kurse(3, 2), std::vector<int>({0, 0}));

    // Removing takes the first slot holding the course only.
    z().VertSchueler[2].vwKurs[2] = 1;
    SchuelerKursEntfernen(2, 1);
    EXPECT_EQ(kurse(2), std::vector<int>({0, 1, 4}));
    SchuelerKursEntfernen(2, 0);
    EXPECT_EQ(kurse(2), std::vector<int>({0, 1, 4}));

    KursSchuelerEntfernen(1);
    EXPECT_EQ(kurse(1), std::vector<int>({0, 0, 6}));
    EXPECT_EQ(kurse(2), std::vector<int>({0, 0, 4}));
}

TEST_F(BlockingEngineEdits, DiscardingAssignmentsByRailCourseOrAll) {
    struct Fall {
        int art;
        int nr;
        std::vector<int> adam, berg, dorn;
    };
    const Fall faelle[] = {
        // Rail 3 holds E2 and D1, which also stands in rail 1: both go.
        {0, 3, {0, 0, 0}, {0, 0, 4}, {2}}, {0, 2, {1, 0, 6}, {0, 0, 0}, {2}}, {1, 2, {1, 0, 6}, {0, 0, 4}, {0}},
        {3, 0, {0, 0, 0}, {0, 0, 0}, {0}}, {4, 0, {0, 0, 0}, {0, 0, 0}, {0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " nr " << f.nr);
        BlockungZwischenstandLaden();
        ZuteilungenLoeschen(f.art, f.nr);
        EXPECT_EQ(kurse(1), f.adam);
        EXPECT_EQ(kurse(2), f.berg);
        EXPECT_EQ(kurse(4, 1), f.dorn);
    }
}

TEST_F(BlockingEngineEdits, CollisionNamesTheFirstStudent) {
    int i = -1;
    // Into rail 2 (M2): D1's student Adam attends nothing there.
    EXPECT_TRUE(KursKollisionSuchen(1, 2, i));
    // E2 into rail 1: Adam attends D1 there.
    EXPECT_FALSE(KursKollisionSuchen(6, 1, i));
    EXPECT_EQ(i, 1);
    // D2 into rail 2: Dorn attends nothing there; M2's own student Berg has no D2.
    EXPECT_TRUE(KursKollisionSuchen(2, 2, i));
    SchuelerKursZuteilen(4, 1); // Dorn: D1 instead of D2
    SchuelerKursZuteilen(2, 2); // Berg: D2
    EXPECT_FALSE(KursKollisionSuchen(2, 2, i));
    EXPECT_EQ(i, 2);
}

TEST_F(BlockingEngineEdits, FillingACourse) {
    struct Fall {
        const char* name;
        int kurs;
        const char* klasse;
        int anzahl;
        std::vector<int> adam, berg, cram;
    };
    const Fall faelle[] = {
        // M1 (rail 1): Adam attends D1 in rail 1, Berg M2 in its M slot, Cram is free.
        {"M1 everyone", 3, "", 1, {1, 0, 6}, {0, 0, 4}, {3, 0}},
        // E1 (rail 1) for 9a: Adam has E2 already, Cram gets it, Berg is 9b anyway.
        {"E1 9a", 5, "9a", 1, {1, 0, 6}, {0, 0, 4}, {0, 5}},
        {"M1 9b", 3, "9b", 0, {1, 0, 6}, {0, 0, 4}, {0, 0}},
        // D2 in rail 1: Berg's first empty D slot; Adam (D1 in rail 1) and Dorn (D2)
        // are left alone.
        {"D2", 2, "", 1, {1, 0, 6}, {2, 0, 4}, {0, 0}},
        {"no course", 0, "", 0, {1, 0, 6}, {0, 0, 4}, {0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BlockungZwischenstandLaden();
        int anzahl = -1;
        KursAuffuellen(f.kurs, QString::fromUtf8(f.klasse), anzahl);
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_EQ(kurse(1), f.adam);
        EXPECT_EQ(kurse(2), f.berg);
        EXPECT_EQ(kurse(3, 2), f.cram);
    }

    // A course in no rail goes to every student of the subject without any rail test,
    // into the first empty slot of it; a student with every slot filled is left alone.
    BlockungZwischenstandLaden();
    KursAusSchienenEntfernen(2);
    BlockungNeuBerechnen();
    int anzahl = -1;
    KursAuffuellen(2, QString(), anzahl);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(kurse(2), std::vector<int>({2, 0, 4}));
    KursAuffuellen(2, QString(), anzahl);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(kurse(2), std::vector<int>({2, 2, 4}));
    KursAuffuellen(2, QString(), anzahl);
    EXPECT_EQ(anzahl, 0);
}

class BlockingEngineSelection : public BlockingEngineEdits {
protected:
    void TearDown() override {
        AuswahlDlgZeigenHook = nullptr;
        BlockingEngineEdits::TearDown();
    }
    // Installs a dialog that chooses `waehlen` (or cancels) and records what it got.
    void dialog(const QStringList& waehlen, bool ok = true) {
        AuswahlDlgZeigenHook = [=, this](QStringList& quelle, QStringList& ziel, const QString& titel) {
            angeboten = quelle;
            vorher = ziel;
            this->titel = titel;
            for (const QString& w : waehlen)
                quelle.removeAll(w);
            ziel = waehlen;
            return ok;
        };
    }
    QStringList angeboten;
    QStringList vorher;
    QString titel;
};

TEST_F(BlockingEngineSelection, DiscardingChosenCoursesAndRails) {
    const QStringList alleKurse = {"Kurs D1", "Kurs D2", "Kurs M1", "Kurs M2", "Kurs E1", "Kurs E2"};

    dialog({"Kurs D1", "Kurs M2"});
    KurseSchuelerEntfernenAuswahl();
    EXPECT_EQ(titel, QStringLiteral("Kurse auswählen"));
    EXPECT_EQ(angeboten, alleKurse);
    EXPECT_TRUE(vorher.isEmpty());
    EXPECT_EQ(kurse(1), std::vector<int>({0, 0, 6}));
    EXPECT_EQ(kurse(2), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(schiene(1), QStringList({"D1", "M1", "E1", "D2"})); // the rails stay

    BlockungZwischenstandLaden();
    dialog({"Kurs D1"});
    KurseEntfernenAuswahl();
    EXPECT_EQ(titel, QStringLiteral("Kurse auswählen"));
    EXPECT_EQ(kurse(1), std::vector<int>({0, 0, 6}));
    EXPECT_EQ(schiene(1), QStringList({"M1", "E1", "D2"}));
    EXPECT_EQ(schiene(3), QStringList({"E2"}));

    BlockungZwischenstandLaden();
    dialog({"Schiene 2", "Schiene 3"});
    SchienenLeerenAuswahl();
    EXPECT_EQ(titel, QStringLiteral("Schienen auswählen"));
    ASSERT_EQ(angeboten.size(), 15);
    EXPECT_EQ(angeboten.first(), QStringLiteral("Schiene 1"));
    EXPECT_EQ(angeboten.last(), QStringLiteral("Schiene 15"));
    EXPECT_TRUE(schiene(2).isEmpty());
    EXPECT_TRUE(schiene(3).isEmpty());
    EXPECT_EQ(kurse(1), std::vector<int>({0, 0, 0})); // D1 stood in rail 3, E2 too
    EXPECT_EQ(kurse(2), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(schiene(1).size(), 4);
}

TEST_F(BlockingEngineSelection, CancelOrNoDialogChangesNothing) {
    const tVerteilung vorherVerteilung = z().Verteilung;
    dialog({"Kurs D1"}, false);
    KurseSchuelerEntfernenAuswahl();
    KurseEntfernenAuswahl();
    SchienenLeerenAuswahl();
    EXPECT_TRUE(z().Verteilung == vorherVerteilung);

    AuswahlDlgZeigenHook = nullptr;
    KurseEntfernenAuswahl();
    EXPECT_TRUE(z().Verteilung == vorherVerteilung);
}

} // namespace
