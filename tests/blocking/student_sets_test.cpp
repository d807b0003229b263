// Sets of students by subjects, courses or rails, their negation and combinations.
#include "blocking/student_sets.h"
#include "tests/blocking/engine_fixture.h"

namespace {

// Subjects D, E, M, X, Z (Z without a course). Rails (12 used): 1: D1   2: E1   3: E2
// 12: M1; X1 and M2 stand in no rail. Students:
//   1 "Meier, Anna": D (D1), E (E1)       2 "Meier, Anna": M (none), E (E2)
//   3 "Schulz, Bob": D (none)             4 "Weber, Cem": E (E2), M (M1)
class StudentSets : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* f : {"D", "E", "M", "X", "Z"})
            jg.fach(QString::fromUtf8(f));
        for (const auto& [k, f] :
             {std::pair{"D1", "D"}, {"E1", "E"}, {"E2", "E"}, {"X1", "X"}, {"M1", "M"}, {"M2", "M"}})
            jg.kurs(QString::fromUtf8(k), QString::fromUtf8(f));
        jg.schiene(1, {{"D1", 2}});
        jg.schiene(2, {{"E1", 2}});
        jg.schiene(3, {{"E2", 2}});
        jg.schiene(12, {{"M1", 2}});
        schueler("Meier", "Anna", {{"D", "D1"}, {"E", "E1"}});
        schueler("Meier", "Anna", {{"M", ""}, {"E", "E2"}});
        schueler("Schulz", "Bob", {{"D", ""}});
        schueler("Weber", "Cem", {{"E", "E2"}, {"M", "M1"}});
        ASSERT_TRUE(laden(12));
    }
    void schueler(const char* nachname, const char* vorname,
                  std::initializer_list<std::pair<const char*, const char*>> wahlen) {
        const int s = jg.schuelerNeu(QString::fromUtf8(nachname), wahlen);
        (*jg.schueler)[s].sVorname = QString::fromUtf8(vorname);
    }
};

TEST_F(StudentSets, ItemTextsAndTheOfferedItems) {
    EXPECT_EQ(FachText(1), QStringLiteral("Gk D"));
    EXPECT_EQ(FachText(0), QString());
    EXPECT_EQ(KursText(2), QStringLiteral("Gk E1"));
    EXPECT_EQ(SchienenText(9), QStringLiteral("Schiene  9"));
    EXPECT_EQ(SchienenText(10), QStringLiteral("Schiene 10"));

    const tMengenAngebot angebot = MengenListenAufbauen();
    // Subjects of the courses in course order, each once; Z has no course.
    EXPECT_EQ(angebot.Eintraege[maFaecher], QStringList({"Gk D", "Gk E", "Gk X", "Gk M"}));
    EXPECT_EQ(angebot.Eintraege[maKurse], QStringList({"Gk D1", "Gk E1", "Gk E2", "Gk X1", "Gk M1", "Gk M2"}));
    ASSERT_EQ(angebot.Eintraege[maSchienen].size(), 12);
    EXPECT_EQ(angebot.Eintraege[maSchienen].first(), QStringLiteral("Schiene  1"));
    EXPECT_EQ(angebot.Eintraege[maSchienen].last(), QStringLiteral("Schiene 12"));
}

TEST_F(StudentSets, ACourseShortFormOfEightCharactersMakesAnElevenCharacterText) {
    jg.kurs(QStringLiteral("ABCDEFGH"), QStringLiteral("D"));
    BlockungSpeicherFreigeben();
    BlockungSpeicherAnlegen();
    ASSERT_TRUE(laden(12));
    EXPECT_EQ(KursText(7), QStringLiteral("Gk ABCDEFGH"));
}

TEST_F(StudentSets, MembersByKindWithAndWithoutNegation) {
    struct Fall {
        int art;
        bool negation;
        QStringList gewaehlt;
        QStringList namen;
    };
    const QString anna = QStringLiteral("Meier, Anna");
    const QString bob = QStringLiteral("Schulz, Bob");
    const QString cem = QStringLiteral("Weber, Cem");
    const Fall faelle[] = {
        {maFaecher, false, {}, {}},                    // nothing chosen: empty
        {maFaecher, true, {}, {anna, anna, bob, cem}}, // ... negated: everybody
        {maFaecher, false, {"Gk M"}, {anna, cem}},     // chosen, with or without a course
        {maFaecher, false, {"Gk D", "Gk M"}, {anna, anna, bob, cem}},
        {maKurse, false, {"Gk E2"}, {anna, cem}},
        {maKurse, true, {"Gk E2"}, {anna, bob}}, // Bob has no course: in the negation
        {maKurse, false, {"Gk M2"}, {}},
        {maSchienen, false, {"Schiene 12"}, {cem}},
        {maSchienen, false, {"Schiene  2", "Schiene  3"}, {anna, anna, cem}},
        {maSchienen, true, {"Schiene  1", "Schiene  2", "Schiene  3", "Schiene 12"}, {bob}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.art << (f.negation ? " not " : " ") << f.gewaehlt.join(',').toStdString());
        tSchuelermenge menge;
        menge.Art = f.art;
        menge.Negation = f.negation;
        menge.Gewaehlt[f.art] = f.gewaehlt;
        // Items of the other kinds do not count.
        menge.Gewaehlt[(f.art + 1) % 3] = QStringList({"Gk D", "Gk D1", "Schiene  1"});
        EXPECT_EQ(SchuelermengeBerechnen(menge), f.namen);
    }
}

TEST(StudentSetsCombination, NamesAreComparedSoStudentsOfTheSameNameAreOne) {
    const QStringList a = {"Schulz, Bob", "Meier, Anna", "Ärger, Ute", "Meier, Anna"};
    const QStringList b = {"Weber, Cem", "Meier, Anna"};
    struct Fall {
        int art;
        QStringList ergebnis;
    };
    const Fall faelle[] = {
        {vkNurA, {"Ärger, Ute", "Meier, Anna", "Meier, Anna", "Schulz, Bob"}},
        {vkUnd, {"Meier, Anna", "Meier, Anna"}},
        // B's "Meier, Anna" is left out: the name is in A.
        {vkOder, {"Ärger, Ute", "Meier, Anna", "Meier, Anna", "Schulz, Bob", "Weber, Cem"}},
        {vkEntwederOder, {"Ärger, Ute", "Schulz, Bob", "Weber, Cem"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        EXPECT_EQ(VerknuepfungBerechnen(f.art, a, b), f.ergebnis);
    }
    EXPECT_EQ(VerknuepfungBerechnen(vkOder, {}, b), QStringList({"Meier, Anna", "Weber, Cem"}));
    EXPECT_EQ(VerknuepfungBerechnen(vkUnd, a, {}), QStringList());
}

} // namespace
