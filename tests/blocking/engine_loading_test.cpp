// Loading the engine, recomputing, the interim copy and storing back.
#include "tests/blocking/engine_fixture.h"

#include "blocking/engine_edits.h"
#include "coursedata/file_objects.h"

#include <functional>

namespace {

using ShownList = QList<ScriptedDialogs::Shown>;

// Adds a basic stock of data that the loading, recompute and write-back tests share.
class BlockingEngineLoad : public EngineTest {
protected:
    // D and M with two courses each, two students.
    void grundbestand() {
        // The stock is: subjects D=1 and M=2; courses D1=1, D2=2, M1=3 and M2=4. Adam has D1
        // stored in slot 1 and M with no course in slot 2. Berg has M2 stored in slot 1 and D with
        // no course in slot 2. Later calls such as SchuelerKursZuteilen(1, 3) rely on these
        // numbers.
        jg.fach(QStringLiteral("D"), 4);
        jg.fach(QStringLiteral("M"), 4);
        jg.kurs(QStringLiteral("D1"), QStringLiteral("D"), 4, QStringLiteral("MÜL"));
        jg.kurs(QStringLiteral("D2"), QStringLiteral("D"), 4);
        jg.kurs(QStringLiteral("M1"), QStringLiteral("M"), 4);
        jg.kurs(QStringLiteral("M2"), QStringLiteral("M"), 4);
        jg.schuelerNeu(QStringLiteral("Adam"), {{"D", "D1"}, {"M", ""}});
        jg.schuelerNeu(QStringLiteral("Berg"), {{"M", "M2"}, {"D", ""}});
    }
};

TEST_F(BlockingEngineLoad, RailReadingStopsAtTheFirstEmptySlotAndSkipsUnknownCourses) {
    grundbestand();
    // In rail 1 the unknown M9 is skipped with a warning, but reading goes on, so M1 still arrives
    // in slot 2. Rail 20 lies beyond the 15 used rails and is read all the same.
    jg.schiene(1, {{"D1", 4}, {"M9", 2}, {"M1", 3}});
    jg.schiene(2, {{"D2", 2}, {"", 0}, {"M2", 2}});
    jg.schiene(20, {{"M2", 2}});
    // One OK is queued for the single warning.
    dialogs->answer(mrOk);
    ASSERT_TRUE(laden());

    // The hole in rail 2 produces no box; only M9 does.
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("Kurs M9 nicht in Kursdatei"));
    EXPECT_EQ(dialogs->shown()[0].buttons, MessageButtons(mbOK));

    const tVertSchiene& s1 = z().VertSchienen[1];
    ASSERT_EQ(s1.vsKursanzahl, 2);
    EXPECT_EQ(KursKurzform(s1.vsKurs[1]), QStringLiteral("D1"));
    EXPECT_EQ(s1.vsStunden[1], 4);
    EXPECT_EQ(KursKurzform(s1.vsKurs[2]), QStringLiteral("M1"));
    EXPECT_EQ(s1.vsStunden[2], 3);
    EXPECT_EQ(s1.vsKurs[3], 0);
    EXPECT_EQ(z().VertSchienen[2].vsKursanzahl, 1); // M2 behind the hole is not read
    EXPECT_EQ(z().VertSchienen[20].vsKursanzahl, 1);
}

TEST_F(BlockingEngineLoad, RecordsArriveCutToTheEngineFields) {
    // The per-rail maximum of 2 arrives as both the teacher maximum and the room maximum.
    jg.fach(QStringLiteral("D"), 4, 2);
    const QString lang = QString(50, QLatin1Char('L'));
    jg.kurs(QStringLiteral("DEUTSCH1"), QStringLiteral("D"), 4);
    (*jg.kurse)[1].kLangform = lang;
    (*jg.kurse)[1].kMerkmal[2] = "BILIN";
    (*jg.kurse)[1].kMerkmalUnbedingt[2] = true;
    // The slots are: D with M1, which is not a course here; the unknown XX with DEUTSCH1; an empty
    // slot; D with the lowercase "deutsch1". The class "10abcde" is cut to five characters.
    jg.schuelerNeu(QStringLiteral("Özdemir"), {{"D", "M1"}, {"XX", "DEUTSCH1"}, {"", ""}, {"D", "deutsch1"}},
                   QStringLiteral("10abcde"));
    (*jg.schueler)[1].sMerkmal[3] = "SPORT";
    (*jg.schueler)[1].sGeschlecht = "w";
    ASSERT_TRUE(laden());

    const tRecBlockFach& fach = z().BlockFaecher[1];
    EXPECT_EQ(fach.bfLehrerMax, 2);
    EXPECT_EQ(fach.bfRaeumeMax, 2);
    const tRecBlockKurs& kurs = z().BlockKurse[1];
    EXPECT_EQ(kurs.bkKurzform.toString(), QStringLiteral("DEUTSCH1"));
    EXPECT_EQ(kurs.bkLangform.toString(), lang);
    // Features are cut to four characters ("BILIN" becomes "BILI", "SPORT" becomes "SPOR"). The
    // 50-character long form arrives whole.
    EXPECT_EQ(kurs.bkMerkmal[2].toString(), QStringLiteral("BILI"));
    EXPECT_TRUE(kurs.bkMerkmalUnbedingt[2]);
    EXPECT_EQ(kurs.bkMaxSchueler, 25);
    const tRecBlockSchueler& s = z().BlockSchueler[1];
    EXPECT_EQ(s.bsName, QStringLiteral("Özdemir, Vorname"));
    EXPECT_EQ(s.bsKlasse.toString(), QStringLiteral("10abc"));
    EXPECT_EQ(s.bsMerkmal[3].toString(), QStringLiteral("SPOR"));
    // Gender "w" is loaded as 2.
    EXPECT_EQ(s.bsGeschlecht, 2);
    // Unknown or empty subjects give 0; a stored course is taken whatever its subject,
    // an unknown one (letter case counts) gives 0.
    const int erwarteteFaecher[] = {1, 0, 0, 1};
    const int erwarteteKurse[] = {0, 1, 0, 0};
    for (int l = 1; l <= 4; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(s.bsFach[l], erwarteteFaecher[l - 1]);
        EXPECT_EQ(vw(1, l), erwarteteKurse[l - 1]);
    }
}

// Each error makes BlockungDatenEinlesen return false after exactly one error box.
TEST_F(BlockingEngineLoad, ErrorsKeepTheWindowClosed) {
    struct Fall {
        const char* name;
        std::function<void(KleinerJahrgang&)> aufbau;
        QString meldung;
    };
    // In the third case X1 comes before d2 in course order, so only X1 is named. The lowercase "d"
    // does not match "D".
    const Fall faelle[] = {
        {"no courses",
         [](KleinerJahrgang& j) {
             j.fach(QStringLiteral("D"));
             j.schuelerNeu(QStringLiteral("Adam"), {{"D", ""}});
         },
         QStringLiteral("Es wurden noch keine Kurse eingegeben.")},
        {"no students",
         [](KleinerJahrgang& j) {
             j.fach(QStringLiteral("D"));
             j.kurs(QStringLiteral("D1"), QStringLiteral("D"));
         },
         QStringLiteral("Es wurden noch keine Schüler eingegeben.")},
        {"course of an unknown subject: the first in course order",
         [](KleinerJahrgang& j) {
             j.fach(QStringLiteral("D"));
             j.kurs(QStringLiteral("D1"), QStringLiteral("D"));
             j.kurs(QStringLiteral("X1"), QStringLiteral("X"));
             j.kurs(QStringLiteral("d2"), QStringLiteral("d"));
             j.schuelerNeu(QStringLiteral("Adam"), {{"D", ""}});
         },
         QStringLiteral("Kurs X1 ist keinem gültigen Fach zugeordnet.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Allocating anew for each case gives every case an empty state. TearDown frees the last
        // one.
        BlockungSpeicherAnlegen();
        KleinerJahrgang j;
        f.aufbau(j);
        // One OK is queued for the single error box of this case.
        ScopedDialogs boxen;
        boxen->answer(mrOk);
        EXPECT_FALSE(BlockungDatenEinlesen(j.jahrgang()));
        ASSERT_EQ(boxen->shown().size(), 1);
        EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Error);
        EXPECT_EQ(boxen->shown()[0].text, f.meldung);
    }
}

// CH is subject 3 and PH is subject 4. Both have no course. Both Cram and Dorn choose them, yet
// each message names only Cram.
TEST_F(BlockingEngineLoad, SubjectsWithoutCourseAreReportedOnceEach) {
    grundbestand();
    jg.fach(QStringLiteral("CH"));
    jg.fach(QStringLiteral("PH"));
    jg.schuelerNeu(QStringLiteral("Cram"), {{"D", ""}, {"PH", ""}, {"CH", ""}});
    jg.schuelerNeu(QStringLiteral("Dorn"), {{"CH", ""}, {"PH", ""}});
    ASSERT_TRUE(laden());

    const QString ph = QStringLiteral("Für Fach \"PH\" wurde noch kein Kurs angelegt.\n\r"
                                      "Schüler mit diesem Fach können daher nicht aufgeteilt werden.\n\r"
                                      "(z.B. Cram, Vorname)");
    const QString ch = QStringLiteral("Für Fach \"CH\" wurde noch kein Kurs angelegt.\n\r"
                                      "Schüler mit diesem Fach können daher nicht aufgeteilt werden.\n\r"
                                      "(z.B. Cram, Vorname)");
    struct Fall {
        QList<int> antworten;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {{mrOk, mrOk}, {ph, ch}}, {{mrCancel}, {ph}}, // Cancel ends the check at once
    };
    for (const Fall& f : faelle) {
        // Each case has its own responder, so shownTexts holds only that case's boxes.
        ScopedDialogs boxen;
        for (int a : f.antworten)
            boxen->answer(a);
        EXPECT_TRUE(FaecherOhneKursPruefen());
        EXPECT_EQ(boxen->shownTexts(), f.erwartet);
        for (const auto& shown : boxen->shown()) {
            EXPECT_EQ(shown.kind, MessageKind::Warning);
            EXPECT_EQ(shown.buttons, mbOKCancel);
        }
    }
}

TEST_F(BlockingEngineLoad, UsedRailsAreClampedToTheEnginesTwentyRails) {
    grundbestand();
    ASSERT_TRUE(laden());
    // Each pair is the requested value and the value kept: anything below 1 becomes 1, and
    // anything above 20 becomes 20.
    const int faelle[][2] = {{0, 1}, {-3, 1}, {1, 1}, {15, 15}, {20, 20}, {21, 20}, {1000, 20}};
    for (const auto& f : faelle) {
        tBlockungEinstellungen e;
        e.BlockungAnzeigeSchienen = f[0];
        BlockungEinstellungenUebernehmen(e);
        EXPECT_EQ(z().BlockungAnzeigeSchienen, f[1]) << f[0];
        // Recomputing with the clamped count checks that no loop reaches past rail 20.
        BlockungNeuBerechnen(); // must stay within the arrays
    }
}

class BlockingEngineRecompute : public BlockingEngineLoad {};

TEST_F(BlockingEngineRecompute, DerivedValuesFollowTheUsedRails) {
    grundbestand();
    jg.fach(QStringLiteral("E"), 3);
    // E is subject 3 and E1 is course 5. Cram holds E1 in two slots.
    jg.kurs(QStringLiteral("E1"), QStringLiteral("E"), 3); // 5
    // Rail 3 holds D1 twice (2 and 1 hours) and M1. Rail 7 holds D1 and E1. Rail 9 holds D1. Rail
    // 16 lies beyond the used rails.
    jg.schiene(3, {{"D1", 2}, {"D1", 1}, {"M1", 4}});
    jg.schiene(7, {{"D1", 1}, {"E1", 2}});
    jg.schiene(9, {{"D1", 1}});
    jg.schiene(16, {{"E1", 1}, {"M2", 4}}); // behind the 15 used rails
    jg.schuelerNeu(QStringLiteral("Cram"), {{"E", "E1"}, {"E", "E1"}, {"D", "D1"}});
    ASSERT_TRUE(laden(15));

    // A rail held twice is listed twice; only three rails are counted.
    const tVertKurs& d1 = z().VertKurse[1];
    EXPECT_EQ(d1.vkSchienenanzahl, 3);
    EXPECT_EQ(d1.vkSchiene[1], 3);
    EXPECT_EQ(d1.vkSchiene[2], 3);
    EXPECT_EQ(d1.vkSchiene[3], 7);
    // The rest is the 4 hours minus 2 and 1 in rail 3, 1 in rail 7 and 1 in rail 9, which is −1.
    // So the rest can go negative, and rail 9 is subtracted even though it is not listed.
    EXPECT_EQ(d1.vkRestStunden, 4 - 2 - 1 - 1 - 1);
    // Slots behind the used rails keep their course but do not count.
    EXPECT_EQ(z().VertKurse[5].vkRestStunden, 1);
    // M2 (course 4) stands only in rail 16, so all 4 of its hours remain.
    EXPECT_EQ(z().VertKurse[4].vkRestStunden, 4);
    EXPECT_EQ(z().VertKurse[5].vkSchienenanzahl, 1);
    EXPECT_EQ(z().VertSchienen[16].vsKursanzahl, 2);
    // A student with the same course in two slots counts twice.
    EXPECT_EQ(z().VertKurse[5].vkSchueler, 2);
    // D1 is stored for Adam and for Cram.
    EXPECT_EQ(z().VertKurse[1].vkSchueler, 2);
    // D1 is listed twice in rail 3, so its 2 students count twice there, and M1 adds none.
    EXPECT_EQ(z().VertSchienen[3].vsSchueler, 2 + 2 + 0);
    EXPECT_EQ(z().VertSchienen[7].vsSchueler, 2 + 2);
    // Subject D has two slot entries in rail 3. Rail 16 is not used, so its E1 adds nothing.
    EXPECT_EQ(z().SchieneFachMatrix[3][1], 2);
    EXPECT_EQ(z().SchieneFachMatrix[16][3], 0);
    // E counts twice because Cram chose it in two slots. D has the two courses D1 and D2.
    EXPECT_EQ(z().VertFaecher[3].vfSchueler, 2);
    EXPECT_EQ(z().BlockFaecher[1].bfKursanzahl, 2);

    // With all 20 rails used, rail 16 counts.
    tBlockungEinstellungen e;
    e.BlockungAnzeigeSchienen = 20;
    BlockungEinstellungenUebernehmen(e);
    BlockungNeuBerechnen();
    // E1 then has 3 − 2 − 1 = 0 hours left.
    EXPECT_EQ(z().VertKurse[5].vkRestStunden, 0);
    EXPECT_EQ(z().SchieneFachMatrix[16][3], 1);
}

TEST_F(BlockingEngineRecompute, InterimCopyRestoresTheDistributionExactly) {
    grundbestand();
    jg.schiene(1, {{"D1", 4}, {"M1", 4}});
    jg.schiene(2, {{"D2", 4}});
    ASSERT_TRUE(laden());
    int nachrichten = 0;
    // Counts the calls; restoring the interim copy is expected to make exactly one.
    z().NachrichtenVerarbeiten = [&] { ++nachrichten; };
    const tVerteilung beimOeffnen = z().Verteilung;

    // The edits empty rail 1 slot 1, give Adam M1 and Berg D2, and place M2 in rail 4 directly
    // through the state.
    SchienenplatzLeeren(1, 1);
    SchuelerKursZuteilen(1, 3);
    SchuelerKursZuteilen(2, 2);
    z().VertSchienen[4].vsKursanzahl = 1;
    z().VertSchienen[4].vsKurs[1] = 4;
    z().VertSchienen[4].vsStunden[1] = 4;
    BlockungNeuBerechnen();
    // Makes sure the edits changed the distribution, so the restore has something to undo.
    ASSERT_FALSE(z().Verteilung == beimOeffnen);

    BlockungZwischenstandLaden();
    EXPECT_TRUE(z().Verteilung == beimOeffnen);
    EXPECT_EQ(nachrichten, 1);

    // After storing, the interim copy is the stored state.
    SchuelerKursZuteilen(1, 3);
    BlockungNeuBerechnen();
    const tVerteilung gespeichert = z().Verteilung;
    BlockungUebernehmen();
    SchuelerKursEntfernen(1, 3);
    BlockungZwischenstandLaden();
    EXPECT_TRUE(z().Verteilung == gespeichert);
}

class BlockingEngineWriteBack : public BlockingEngineLoad {
protected:
    // Every cell of a students' table row but the "Kurs" columns.
    static QList<MemValue> ohneKurse(const TMemTableSchueler& t, int zeile) {
        QList<MemValue> werte;
        for (int c = 0; c < t.Table.columnCount(); ++c) {
            bool kurs = false;
            for (int j = 1; j <= 15; ++j)
                kurs = kurs || c == t.FiSeSu_Kurs[j];
            if (!kurs)
                werte.append(t.Table.value(zeile, c));
        }
        return werte;
    }
};

TEST_F(BlockingEngineWriteBack, StoresPackedRailsAndTheCourseSlots) {
    grundbestand();
    // X9 is unknown and raises a warning. Rail 2 has a hole before M2. Rail 17 lies beyond the 15
    // used rails.
    jg.schiene(1, {{"D1", 4}, {"X9", 2}, {"M1", 4}});
    jg.schiene(2, {{"D2", 2}, {"", 0}, {"M2", 2}});
    jg.schiene(17, {{"M2", 1}});
    jg.tabellenFuellen();
    dialogs->answer(mrOk); // "Kurs X9 nicht in Kursdatei"
    ASSERT_TRUE(laden(15));

    SchuelerKursZuteilen(1, 3);  // Adam: M1
    SchuelerKursEntfernen(1, 1); // Adam: no D course any more
    SchuelerKursZuteilen(2, 2);  // Berg: D2
    BlockungNeuBerechnen();
    BlockungUebernehmen();

    // Rails: packed, the unknown course and the slots behind the hole gone, a rail
    // behind the used ones unchanged; always 20 rows.
    const tArrSeSchiene& schienen = *jg.schienen;
    // Rail 1 is packed: M1 moves up to slot 2, and slot 3 is left empty with 0 hours.
    EXPECT_EQ(schienen[1].siKurs[1].toString(), QStringLiteral("D1"));
    EXPECT_EQ(schienen[1].siKurs[2].toString(), QStringLiteral("M1"));
    EXPECT_EQ(schienen[1].siStunden[2], 4);
    EXPECT_TRUE(schienen[1].siKurs[3].isEmpty());
    EXPECT_EQ(schienen[1].siStunden[3], 0);
    EXPECT_TRUE(schienen[2].siKurs[3].isEmpty());
    EXPECT_EQ(schienen[17].siKurs[1].toString(), QStringLiteral("M2"));
    const MemTable& st = jg.schienenTabelle.Table;
    // Row r − 1 holds rail r, so row 16 is rail 17.
    ASSERT_EQ(st.rowCount(), 20);
    EXPECT_EQ(st.asText(0, st.indexOf(QStringLiteral("Kurs2"))), QStringLiteral("M1"));
    EXPECT_EQ(st.asText(0, st.indexOf(QStringLiteral("Kurs3"))), QString());
    EXPECT_EQ(st.asText(1, st.indexOf(QStringLiteral("Kurs2"))), QString());
    EXPECT_EQ(st.asText(16, st.indexOf(QStringLiteral("Kurs1"))), QStringLiteral("M2"));

    // Students: the course slots, nothing else.
    const tArrSeSchueler& schueler = *jg.schueler;
    // Adam's D slot is cleared and his M slot holds M1. Berg's D slot holds D2, and his subject is
    // kept.
    EXPECT_EQ(schueler[1].sKurs[1].toString(), QString());
    EXPECT_EQ(schueler[1].sKurs[2].toString(), QStringLiteral("M1"));
    EXPECT_EQ(schueler[2].sKurs[1].toString(), QStringLiteral("M2"));
    EXPECT_EQ(schueler[2].sKurs[2].toString(), QStringLiteral("D2"));
    EXPECT_EQ(schueler[2].sFach[2].toString(), QStringLiteral("D"));
    const TMemTableSchueler& t = jg.schuelerTabelle;
    ASSERT_EQ(t.Table.rowCount(), 2);
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Kurs[1]), QString());
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Kurs[2]), QStringLiteral("M1"));
    EXPECT_EQ(t.Table.asText(1, t.FiSeSu_Kurs[2]), QStringLiteral("D2"));
}

TEST_F(BlockingEngineWriteBack, RowsTheArrayCouldNotHoldKeepEverythingButTheirCourses) {
    grundbestand();
    // Values the record fields would change: a feature longer than 5 characters (as a
    // stored file may hold it), a birth date in short form.
    jg.tabellenFuellen();
    // These values are written straight into the table. Passing them through the record fields
    // would change them.
    jg.schuelerTabelle.Table.setStoredValue(0, jg.schuelerTabelle.FiSeSu_Merkmal[1],
                                            MemValue::fromText(QStringLiteral("SPORTLER")));
    jg.schuelerTabelle.Table.setText(1, jg.schuelerTabelle.FiSeSu_Geburtsdatum, QStringLiteral("1.2.2010"));
    // A third row the array never held.
    tRecSeSchueler dritter = (*jg.schueler)[1];
    dritter.sId = QStringLiteral("99999999999999999999");
    dritter.sNachname = QStringLiteral("Zuletzt");
    jg.schuelerTabelle.FromRecord(jg.schuelerTabelle.Table.appendRow(), dritter);
    const TMemTableSchueler& t = jg.schuelerTabelle;
    // Records the non-course cells of all three rows before loading, so they can be compared after
    // storing.
    QList<QList<MemValue>> vorher;
    for (int r = 0; r < 3; ++r)
        vorher.append(ohneKurse(t, r));
    ASSERT_TRUE(laden());

    SchuelerKursZuteilen(1, 3);
    SchuelerKursZuteilen(2, 2);
    BlockungUebernehmen();

    // The third row still lists D1, as Adam's copy did.
    ASSERT_EQ(t.Table.rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(ohneKurse(t, r), vorher[r]) << "row " << r;
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Kurs[2]), QStringLiteral("M1"));
    EXPECT_EQ(t.Table.asText(1, t.FiSeSu_Kurs[2]), QStringLiteral("D2"));
    EXPECT_EQ(t.Table.asText(2, t.FiSeSu_Kurs[1]), QStringLiteral("D1")); // as it was
}

TEST_F(BlockingEngineWriteBack, MoreStudentsThanTheArrayHoldsStayInTheTable) {
    grundbestand();
    // Fills the array up to MaxSchueler. The assertion of 502 rows after two more rows holds only
    // with MaxSchueler at 500.
    for (int i = 3; i <= MaxSchueler; ++i)
        jg.schuelerNeu(QStringLiteral("Schüler %1").arg(i), {{"D", ""}, {"M", "M1"}});
    jg.tabellenFuellen();
    // Two more copies of Adam, with D1 and the ids 501 and 502, exist in the table only.
    for (int i = 501; i <= 502; ++i) {
        tRecSeSchueler mehr = (*jg.schueler)[1];
        mehr.sId = QStringLiteral("%1").arg(i, 20, 10, QLatin1Char('0'));
        jg.schuelerTabelle.FromRecord(jg.schuelerTabelle.Table.appendRow(), mehr);
    }
    const TMemTableSchueler& t = jg.schuelerTabelle;
    ASSERT_EQ(t.Table.rowCount(), 502);
    ASSERT_TRUE(laden());

    // This removes D1 from every student the array holds. Rows 500 and 501 keep their D1 because
    // the array never held them.
    KursSchuelerEntfernen(1);     // every D1 goes
    SchuelerKursZuteilen(500, 2); // the last student of the array: D2
    BlockungUebernehmen();

    ASSERT_EQ(t.Table.rowCount(), 502);
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Kurs[1]), QString());
    EXPECT_EQ(t.Table.asText(499, t.FiSeSu_Kurs[1]), QStringLiteral("D2"));
    EXPECT_EQ(t.Table.asText(499, t.FiSeSu_Nachname), QStringLiteral("Schüler 500"));
    for (int r = 500; r < 502; ++r) {
        EXPECT_EQ(t.Table.asText(r, t.FiSeSu_Kurs[1]), QStringLiteral("D1")) << r;
        EXPECT_EQ(t.Table.asText(r, t.FiSeSu_Nachname), QStringLiteral("Adam")) << r;
    }
}

TEST_F(BlockingEngineWriteBack, ATableTheArrayHoldsWholeIsRewrittenInArrayOrder) {
    grundbestand();
    // The table lists Berg before Adam; the array (sorted) holds Adam first.
    jg.schuelerTabelle.FromRecord(jg.schuelerTabelle.Table.appendRow(), (*jg.schueler)[2]);
    jg.schuelerTabelle.FromRecord(jg.schuelerTabelle.Table.appendRow(), (*jg.schueler)[1]);
    ASSERT_TRUE(laden());
    SchuelerKursZuteilen(1, 3);
    BlockungUebernehmen();

    const TMemTableSchueler& t = jg.schuelerTabelle;
    ASSERT_EQ(t.Table.rowCount(), 2);
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Nachname), QStringLiteral("Adam"));
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Kurs[2]), QStringLiteral("M1"));
    EXPECT_EQ(t.Table.asText(1, t.FiSeSu_Nachname), QStringLiteral("Berg"));
}

TEST_F(BlockingEngineWriteBack, TheOpenYearGroupsFileObjectsAreReadAndWritten) {
    grundbestand();
    jg.schiene(1, {{"D1", 4}, {"M1", 4}});
    // The destructor frees the global file objects, even when an ASSERT ends the test early.
    TabellenDateienErzeugen();
    struct Freigeben {
        ~Freigeben() { TabellenDateienFreigeben(); }
    } freigeben;
    for (int i = 1; i <= jg.anzFaecher; ++i)
        FaecherDatei->Data.FromRecord(FaecherDatei->Data.Table.appendRow(), (*jg.faecher)[i]);
    for (int i = 1; i <= jg.anzKurse; ++i)
        KurseDatei->Data.FromRecord(KurseDatei->Data.Table.appendRow(), (*jg.kurse)[i]);
    for (int i = 1; i <= jg.anzSchueler; ++i)
        SchuelerDatei->Data.FromRecord(SchuelerDatei->Data.Table.appendRow(), (*jg.schueler)[i]);
    SchienenDatei->Data.FromArray(jg.schienen.get());
    // Each file copies its table into its array, so the engine reads the same data from both.
    for (TBasisDatei* datei : TabellenDateien())
        datei->TableIntoArray();

    // Without an argument, reading takes the open year group's file objects. No settings are taken
    // here, so a recompute follows.
    ASSERT_TRUE(BlockungDatenEinlesen());
    BlockungNeuBerechnen();
    EXPECT_EQ(z().AnzBlockSchueler, 2);
    EXPECT_EQ(z().VertSchienen[1].vsKursanzahl, 2);
    SchuelerKursZuteilen(1, 3);
    // Emptying rail 1 slot 1 removes D1, so storing packs M1 into slot 1.
    SchienenplatzLeeren(1, 1);
    BlockungUebernehmen();

    // Storing updates both the table and the array of the students' file.
    const TMemTableSchueler& t = SchuelerDatei->Data;
    EXPECT_EQ(t.Table.asText(0, t.FiSeSu_Kurs[2]), QStringLiteral("M1"));
    EXPECT_EQ((*SchuelerDatei->Arr.Schueler)[1].sKurs[2].toString(), QStringLiteral("M1"));
    EXPECT_EQ((*SchienenDatei->Arr.Schienen)[1].siKurs[1].toString(), QStringLiteral("M1"));
    const MemTable& st = SchienenDatei->Data.Table;
    EXPECT_EQ(st.asText(0, st.indexOf(QStringLiteral("Kurs1"))), QStringLiteral("M1"));
    EXPECT_EQ(st.asText(0, st.indexOf(QStringLiteral("Kurs2"))), QString());
}

} // namespace
