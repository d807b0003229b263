/*
 * Covers the way from an older, run-length packed archive into the open year group, where each
 * case builds the archive, restores it into the work folder and then takes it over. The fixture
 * installs the migration hook, and each case resets the world and fills a year group of three
 * first, so its state can be compared afterwards. A case ends in one of three ways: the restore
 * throws, the take-over throws, or the take-over returns a note. Both failures must leave the work
 * folder empty and the year group as it was. A take-over must leave the work folder empty too.
 */
#include "coursedata/older_archives.h"
#include "coursedata/older_migration.h"
#include "foundation/core/error.h"
#include "tests/coursedata/older_files_world.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using older::Member;
using older::Row;
using older::t;
using older::tableText;

// An older year group whose archive is damaged or incomplete in one way, from
// restore to migration.
class OlderArchivesCases : public older::OlderMigrationWorld {};

// Packs the plain bytes with rlePack, the same way a member is stored in the older archive.
Member gepackt(const char* name, const QByteArray& klar) {
    return Member{name, older::rlePack(klar)};
}

// The whole year group, the students last, so that their data end the file.
QList<Member> vollstaendig(const QByteArray& configpp, const QByteArray& schueler) {
    // Five tables with one row each come first. The examination planning comes next if it is
    // given, and the students come last.
    QList<Member> l{gepackt("SeFach.dat", tableText(QStringLiteral("SeFach"), {Row{{"Kurzform", t("D")}}})),
                    gepackt("SeKlasse.dat", tableText(QStringLiteral("SeKlasse"), {Row{{"Kurzform", t("10a")}}})),
                    gepackt("SeKurs.dat", tableText(QStringLiteral("SeKurs"), {Row{{"Kurzform", t("D1")}}})),
                    gepackt("SeLehrer.dat", tableText(QStringLiteral("SeLehrer"), {Row{{"Kurzform", t("MUE")}}})),
                    gepackt("SeBlockung.dat", tableText(QStringLiteral("SeBlockung"), {Row{{"Nummer", t("1")}}}))};
    // Only a null array leaves out configpp.xml. A non-null empty array would still add an empty
    // member. The case without examination planning passes QByteArray() to get here.
    if (!configpp.isNull())
        l.append(gepackt("configpp.xml", configpp));
    l.append(gepackt("SeSchueler.dat", schueler));
    return l;
}

// One commission for subject D and a PrAbstand of 15. The complete case expects these to come back
// as one PpFpa row and as PrAbstand 15 in the year-group ini.
const QByteArray kConfigpp = "<pruefungsplanung><kommissionen><kommission><fach>D</fach></kommission></kommissionen>"
                             "<einstellungen><PrAbstand>15</PrAbstand></einstellungen></pruefungsplanung>";

// Two students, B before A, so that the two rows the take-over reports can be counted.
QByteArray schuelerTabelle() {
    return tableText(QStringLiteral("SeSchueler"), {Row{{"Nachname", t("B")}}, Row{{"Nachname", t("A")}}});
}

// Nests aTiefe empty e elements inside the root element. The case passes 100000, far beyond the
// 500 levels named in the expected message.
QByteArray tiefesXml(int aTiefe) {
    return "<pruefungsplanung>" + QByteArray("<e>").repeated(aTiefe) + QByteArray("</e>").repeated(aTiefe) +
           "</pruefungsplanung>";
}

enum class Ausgang {
    RestoreFehler,   // the restore raises; the work folder stays empty
    MigrationFehler, // the migration raises; the open year group stays as it was
    Uebernommen,     // taken over; the note as given
};

struct Fall {
    const char* name;
    std::function<QByteArray()> archiv;
    Ausgang ausgang;
    // The Fehler of the restore or the beginning of the migration's ("%1": the chosen
    // archive, never the work folder), or the note.
    QString text;
};

// Each Fall's text has "%1" replaced by the archive path before it is compared. This checks that
// the message names the archive the user chose.
TEST_F(OlderArchivesCases, EachDamageEndsAsItShouldAndNamesWhatTheUserKnows) {
    const Fall faelle[] = {
        {"member data end before their size",
         [] { return older::buildArchive("Se6-Archiv", vollstaendig(kConfigpp, schuelerTabelle())).chopped(5); },
         Ausgang::RestoreFehler, QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.")},
        {"entry count beyond the table",
         [] {
             QByteArray a = older::buildArchive("Se6-Archiv", vollstaendig(kConfigpp, schuelerTabelle()));
             // Offset 10 is the first value after the ten-character signature "Se6-Archiv", the
             // same place where DamagedHeadersAreFehler appends its count.
             a.replace(10, 4, QByteArray::fromHex("e9030000")); // 1001
             return a;
         },
         Ausgang::RestoreFehler, QStringLiteral("Datei %1 ist keine gültige Sicherungskopie.")},
        {"damaged student table",
         [] { return older::buildArchive("Se6-Archiv", vollstaendig(kConfigpp, "{\"FDBS\":")); },
         Ausgang::MigrationFehler,
         QStringLiteral("\"SeSchueler.dat\" aus der Sicherungskopie \"%1\": Die JSON-Daten sind ungültig")},
        {"examination planning nested too deep",
         [] { return older::buildArchive("Se6-Archiv", vollstaendig(tiefesXml(100000), schuelerTabelle())); },
         Ausgang::MigrationFehler,
         QStringLiteral("Die Datei \"configpp.xml\" aus der Sicherungskopie \"%1\" ist zu tief verschachtelt (mehr "
                        "als 500 Ebenen)")},
        {"without examination planning",
         [] { return older::buildArchive("Se6-Archiv", vollstaendig(QByteArray(), schuelerTabelle())); },
         Ausgang::Uebernommen, kHinweisOhnePruefungsplanung},
        {"complete", [] { return older::buildArchive("Se6-Archiv", vollstaendig(kConfigpp, schuelerTabelle())); },
         Ausgang::Uebernommen, QString()},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // TearDown and SetUp run by hand so that each case starts from a fresh world rather than
        // from what the last case left behind.
        TearDown();
        SetUp();
        fuellen(3);
        // A snapshot taken before anything is restored. Both failure branches compare against it.
        const yeargroup::Stand vorher = stand();
        const QString archiv = writeArchive(QStringLiteral("Kl10.se6"), fall.archiv());
        ScopedDialogs dialoge;

        if (fall.ausgang == Ausgang::RestoreFehler) {
            try {
                AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), false, archiv);
                ADD_FAILURE() << "restored";
            } catch (const Fehler& f) {
                EXPECT_EQ(f.text(), QString(fall.text).replace(QStringLiteral("%1"), archiv));
            }
            EXPECT_TRUE(dateienIn(PfadTempSe).isEmpty()) << dateienIn(PfadTempSe).join(' ').toStdString();
            EXPECT_EQ(stand(), vorher);
            continue;
        }

        // With false as the second argument and no answers scripted, a good restore must show no
        // dialog at all.
        ASSERT_TRUE(AltsicherungWiederherstellen(QStringLiteral("Se6-Archiv"), false, archiv));
        EXPECT_TRUE(dialoge->shown().isEmpty());
        if (fall.ausgang == Ausgang::MigrationFehler) {
            try {
                AlteDateienUebernehmen(kontext);
                ADD_FAILURE() << "taken over";
            } catch (const Fehler& f) {
                // Only the beginning is compared, because the migration's message goes on after
                // the part that names the member and the archive.
                EXPECT_TRUE(f.text().startsWith(QString(fall.text).replace(QStringLiteral("%1"), archiv)))
                    << f.text().toStdString();
            }
            EXPECT_EQ(stand(), vorher);
            EXPECT_TRUE(dateienIn(PfadTempSe).isEmpty());
            continue;
        }

        // The complete case returns an empty note. The case without planning returns
        // kHinweisOhnePruefungsplanung.
        EXPECT_EQ(AlteDateienUebernehmen(kontext), fall.text);
        EXPECT_EQ(SchuelerDatei->Arr.AnzSchueler, 2);
        EXPECT_EQ(KurseDatei->Arr.AnzKurse, 1);
        // The note alone tells which case ran. An empty note means configpp.xml was present.
        const bool mitPlanung = fall.text.isEmpty();
        EXPECT_EQ(PpFpaDatei->Arr.AnzPpFpa, mitPlanung ? 1 : 0);
        EXPECT_EQ(PpFpaDatei->Data.Table.rowCount(), mitPlanung ? 1 : 0);
        EXPECT_EQ(PpAufsichtenDatei->Arr.AnzAufsichten, 0);
        EXPECT_EQ(PruefungenDatei->Arr.AnzPruefungen, 0);
        const QString sektion = QStringLiteral("Pruefungsplanung");
        const auto wert = [&](const char* schluessel) {
            return jahrgangIni.ReadString(sektion, QString::fromLatin1(schluessel), QString());
        };
        EXPECT_EQ(wert("PrAbstand"), mitPlanung ? QStringLiteral("15") : QStringLiteral("0"));
        // Without a configpp.xml member, the ini must hold these default settings instead.
        if (!mitPlanung) {
            EXPECT_EQ(wert("PrAufsichten"), QStringLiteral("1"));
            EXPECT_EQ(wert("FePlanSpaltenbreite"), QStringLiteral("120"));
            EXPECT_EQ(wert("FePlanFarbeSchueler"), QStringLiteral("16777088"));
            EXPECT_EQ(wert("VorgabeDauerV"), QStringLiteral("20"));
            EXPECT_EQ(wert("VorgabeDauerP"), QStringLiteral("30"));
            EXPECT_EQ(wert("VorgabeDauerB"), QStringLiteral("15"));
            EXPECT_EQ(wert("SchuelerProGruppe"), QStringLiteral("3"));
        }
        EXPECT_TRUE(dateienIn(PfadTempSe).isEmpty());
    }
}

} // namespace
