// The blocking window's three checks: their messages, and what Cancel ends.
#include "tests/blocking/engine_fixture.h"

#include "blocking/blocking_checks.h"
#include "blocking/engine_edits.h"

namespace {

struct Schritt {
    int antwort;
    QString text;
    MessageKind art;
    MessageButtons knoepfe = mbOKCancel;
};

class BlockingEngineChecks : public EngineTest {
protected:
    // Answers in order and expects exactly the texts, kinds and buttons given.
    template <typename Pruefung> void erwarte(Pruefung&& pruefung, const QList<Schritt>& schritte) {
        ScopedDialogs boxen;
        for (const Schritt& s : schritte)
            boxen->answer(s.antwort);
        pruefung();
        QStringList erwartet;
        for (const Schritt& s : schritte)
            erwartet.append(s.text);
        ASSERT_EQ(boxen->shownTexts(), erwartet);
        for (int n = 0; n < schritte.size(); ++n) {
            EXPECT_EQ(boxen->shown()[n].kind, schritte[n].art) << n;
            EXPECT_EQ(boxen->shown()[n].buttons, schritte[n].knoepfe) << n;
        }
    }
    static Schritt keineFehler() {
        return {mrOk, QStringLiteral("Keine Fehler gefunden."), MessageKind::Information, mbOK};
    }
};

// Rail 1 holds three courses of leader "MÜL" and one of "KRA"; rails 2 and 3 each two
// sports courses, one allowed. Berg and Cram need D and M, whose courses all stand in
// rail 1; Adam needs D only; Dorn's E course has hours still to place.
class BlockingEngineCourseCheck : public BlockingEngineChecks {
protected:
    void SetUp() override {
        BlockingEngineChecks::SetUp();
        jg.fach(QStringLiteral("D"));
        jg.fach(QStringLiteral("M"));
        jg.fach(QStringLiteral("SP"), 2, 1);
        jg.fach(QStringLiteral("E"), 4);
        jg.kurs(QStringLiteral("A1"), QStringLiteral("D"), 2, QStringLiteral("MÜL"));
        jg.kurs(QStringLiteral("A2"), QStringLiteral("M"), 2, QStringLiteral("MÜL"));
        jg.kurs(QStringLiteral("A3"), QStringLiteral("D"), 2, QStringLiteral("MÜL"));
        jg.kurs(QStringLiteral("A4"), QStringLiteral("M"), 2, QStringLiteral("KRA"));
        for (int n = 1; n <= 4; ++n)
            jg.kurs(QStringLiteral("SP%1").arg(n), QStringLiteral("SP"));
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"), 4);
        jg.schiene(1, {{"A1", 2}, {"A2", 2}, {"A3", 2}, {"A4", 2}});
        jg.schiene(2, {{"SP1", 2}, {"SP2", 2}});
        jg.schiene(3, {{"SP3", 2}, {"SP4", 2}});
        jg.schiene(4, {{"E1", 2}});
        jg.schiene(16, {{"SP1", 2}, {"SP3", 2}}); // not used: no shortage there
        jg.schuelerNeu(QStringLiteral("Adam"), {{"D", ""}});
        jg.schuelerNeu(QStringLiteral("Berg"), {{"D", ""}, {"M", ""}});
        jg.schuelerNeu(QStringLiteral("Cram"), {{"M", ""}, {"D", ""}});
        jg.schuelerNeu(QStringLiteral("Dorn"), {{"E", ""}, {"D", "A1"}});
    }

    static Schritt lehrer(int antwort) {
        return {antwort, QStringLiteral("Lehrer MÜL mehrmals auf Schiene 1"), MessageKind::Warning};
    }
    static Schritt mangel(int antwort, int schiene, const char* was) {
        return {antwort,
                QStringLiteral("Für Schiene Nr.%1, Fach SP gibt es nicht genug %2.")
                    .arg(schiene)
                    .arg(QString::fromUtf8(was)),
                MessageKind::Error};
    }
    static Schritt nichtLoesbar(int antwort, int i, const char* name) {
        return {antwort,
                QStringLiteral("Für Schüler Nr.%1: \"%2, Vorname\" ist die Fachwahl nicht lösbar!")
                    .arg(i)
                    .arg(QString::fromUtf8(name)),
                MessageKind::Error};
    }
};

TEST_F(BlockingEngineCourseCheck, ReportsEveryProblemInLoopOrder) {
    ASSERT_TRUE(laden());
    int nachrichten = 0;
    z().NachrichtenVerarbeiten = [&] { ++nachrichten; };
    erwarte(KurszuteilungPruefen,
            {lehrer(mrOk), lehrer(mrOk), lehrer(mrOk),
             // the same limit, once for the teachers and once for the rooms
             mangel(mrOk, 2, "Lehrer"), mangel(mrOk, 3, "Lehrer"), mangel(mrOk, 2, "Räume"), mangel(mrOk, 3, "Räume"),
             nichtLoesbar(mrOk, 2, "Berg"), nichtLoesbar(mrOk, 3, "Cram")});
    EXPECT_EQ(nachrichten, 1);
}

TEST_F(BlockingEngineCourseCheck, CancelEndsItsPartOfTheCheck) {
    ASSERT_TRUE(laden());
    // Cancel at the pair (1, 2) skips (1, 3) but not (2, 3); at rail 2 it skips rail 3
    // for the teachers, not for the rooms; at the first student it ends the students.
    erwarte(KurszuteilungPruefen,
            {lehrer(mrCancel), lehrer(mrOk), mangel(mrCancel, 2, "Lehrer"), mangel(mrOk, 2, "Räume"),
             mangel(mrOk, 3, "Räume"), nichtLoesbar(mrCancel, 2, "Berg")});
}

TEST_F(BlockingEngineCourseCheck, NoErrorsOnlyWhenNothingElseWasShown) {
    ASSERT_TRUE(laden());
    // Take the problems away: distinct leaders, one sports course per rail, A2 to rail 5.
    z().BlockKurse[2].bkKursleiter = "HUB";
    z().BlockKurse[3].bkKursleiter = "";
    SchienenplatzLeeren(2, 2);
    SchienenplatzLeeren(2, 3);
    SchienenplatzLeeren(2, 1);
    z().VertSchienen[5].vsKursanzahl = 1;
    z().VertSchienen[5].vsKurs[1] = 2;
    z().VertSchienen[5].vsStunden[1] = 2;
    BlockungNeuBerechnen();
    erwarte(KurszuteilungPruefen, {keineFehler()});

    // With every open subject counted, Dorn's E (two of four hours placed) counts too;
    // it stands in rail 4, so Dorn stays distributable. Without E1 in any rail he is not.
    z().BlockungPruefenAufteilung = true;
    erwarte(KurszuteilungPruefen, {keineFehler()});
    SchieneLeeren(4);
    BlockungNeuBerechnen();
    erwarte(KurszuteilungPruefen, {nichtLoesbar(mrOk, 4, "Dorn")});
    z().BlockungPruefenAufteilung = false;
    erwarte(KurszuteilungPruefen, {keineFehler()});
}

// G1 (rail 1) requires "BIL"; G2 stands in rail 2 with H1. Adam (long name) and Berg
// attend G1 without the feature; Cram attends H1 and needs G, which only G1 offers him.
class BlockingEngineFeatureCheck : public BlockingEngineChecks {
protected:
    void SetUp() override {
        BlockingEngineChecks::SetUp();
        jg.fach(QStringLiteral("G"));
        jg.fach(QStringLiteral("H"));
        jg.kurs(QStringLiteral("G1"), QStringLiteral("G"));
        jg.kurs(QStringLiteral("G2"), QStringLiteral("G"));
        jg.kurs(QStringLiteral("H1"), QStringLiteral("H"));
        (*jg.kurse)[1].kMerkmal[2] = "BIL";
        (*jg.kurse)[1].kMerkmalUnbedingt[2] = true;
        jg.schiene(1, {{"G1", 2}});
        jg.schiene(2, {{"G2", 2}, {"H1", 2}});
        jg.schuelerNeu(QStringLiteral("Wolkenstein-Rabenhorst-Schönbrunn-Lüdenscheid"), {{"G", "G1"}});
        jg.schuelerNeu(QStringLiteral("Berg"), {{"G", "G1"}});
        jg.schuelerNeu(QStringLiteral("Cram"), {{"H", "H1"}, {"G", ""}});
    }
};

TEST_F(BlockingEngineFeatureCheck, UnfitCoursesThenStudentsWhoCannotBeDistributed) {
    ASSERT_TRUE(laden());
    // The name as the engine holds it, cut to 50 characters.
    const QString adam = QStringLiteral("Schüler Wolkenstein-Rabenhorst-Schönbrunn-Lüdenscheid, Vor"
                                        " paßt nicht zu Kurs G1.");
    const QString berg = QStringLiteral("Schüler Berg, Vorname paßt nicht zu Kurs G1.");
    const QString cram = QStringLiteral("Für Schüler Nr.3: \"Cram, Vorname\" ist die Fachwahl nicht lösbar!");
    erwarte(AufteilbarkeitMitMerkmalenPruefen,
            {{mrOk, adam, MessageKind::Warning}, {mrOk, berg, MessageKind::Warning}, {mrOk, cram, MessageKind::Error}});
    // Cancel ends the first step entirely, not the second.
    erwarte(AufteilbarkeitMitMerkmalenPruefen,
            {{mrCancel, adam, MessageKind::Warning}, {mrOk, cram, MessageKind::Error}});

    // Everybody fits: Adam and Berg get the feature, Cram may take G1 now too.
    for (int i = 1; i <= 3; ++i)
        z().BlockSchueler[i].bsMerkmal[3] = "BIL";
    erwarte(AufteilbarkeitMitMerkmalenPruefen, {keineFehler()});
}

// D1 and E1 in rail 1, M1 in rails 1 and 2.
class BlockingEngineAssignmentCheck : public BlockingEngineChecks {
protected:
    void SetUp() override {
        BlockingEngineChecks::SetUp();
        jg.fach(QStringLiteral("D"));
        jg.fach(QStringLiteral("M"));
        jg.fach(QStringLiteral("E"));
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"));
        jg.kurs(QStringLiteral("M1"), QStringLiteral("M"));
        jg.kurs(QStringLiteral("E1"), QStringLiteral("E"));
        jg.kurs(QStringLiteral("E2"), QStringLiteral("E"));
        jg.schiene(1, {{"D1", 2}, {"E1", 2}, {"M1", 1}});
        jg.schiene(2, {{"M1", 1}});
        jg.schiene(17, {{"E2", 2}, {"D1", 2}});
        jg.schuelerNeu(QStringLiteral("Adam"), {{"D", "M1"}, {"E", "E2"}});
        jg.schuelerNeu(QStringLiteral("Berg"), {{"D", "D1"}, {"E", "E1"}});
        jg.schuelerNeu(QStringLiteral("Cram"), {{"D", "D1"}, {"E", "E2"}}); // rail 17 is not used
    }
};

TEST_F(BlockingEngineAssignmentCheck, WrongSubjectsAndRailsTakenTwice) {
    ASSERT_TRUE(laden());
    const QString fachwahl = QStringLiteral("Schüler Nr.1: Adam, Vorname\n\rKurs M1 passt nicht zur Fachwahl.");
    const QString zweimal = QStringLiteral("Schüler Nr.2: Berg, Vorname mehrmals in Schiene 1.");
    erwarte([] { SchuelerzuteilungPruefen(true); },
            {{mrOk, fachwahl, MessageKind::Error}, {mrOk, zweimal, MessageKind::Error}});
    // Cancel ends the whole check.
    erwarte([] { SchuelerzuteilungPruefen(true); }, {{mrCancel, fachwahl, MessageKind::Error}});

    SchuelerKursZuteilen(1, 1);
    SchuelerKursEntfernen(2, 3);
    erwarte([] { SchuelerzuteilungPruefen(true); }, {keineFehler()});
    erwarte([] { SchuelerzuteilungPruefen(false); }, {});
}

} // namespace
