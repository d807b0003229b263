/*
 * Drives broken SaxSVS exports through the whole import and through the readers. The first test
 * answers the school-year and file prompts for seven bad files. For each it expects one error box,
 * unchanged tables, no teacher list and the remembered file name kept. The second test mutates a
 * sample export in 300 seeded rounds and accepts only Fehler as a failure. SetUp installs the
 * import hooks; TearDown removes them and checks that every scripted answer was used.
 */
#include "courseapp/core/import_services.h"
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/text/ansi_codec.h"
#include "imports/ui/import_hooks.h"
#include "tests/imports/sax_fixture.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

namespace SB = SaxBeispiel;

// Every table file is serialized to JSON and the results are joined, so one comparison before and
// after an import shows any written record.
QByteArray SaxKaputtTabellen() {
    QByteArray alle;
    for (TBasisDatei* d : TabellenDateien())
        alle += MemTableJson::SaveToStream(d->Tabelle().Table);
    return alle;
}

class SaxMalformed : public SaxTest {
protected:
    void SetUp() override {
        SaxTest::SetUp();
        ImportHooksInstallieren();
    }
    void TearDown() override {
        ImportHooksEntfernen();
        // A leftover queued answer means a dialog that the scripted flow expected was never shown.
        EXPECT_EQ(dialogs->pending(), 0) << "an answer was not used";
        SaxTest::TearDown();
    }
};

TEST_F(SaxMalformed, EachFileGivesOneGermanBoxAndWritesNothing) {
    Schueler(QStringLiteral("ID1"), QStringLiteral("Weiß"), QStringLiteral("Anna"), QStringLiteral("10a"));
    tRecSeLehrer lehrer;
    lehrer.lKurzform = QStringLiteral("Ab");
    LehrerDatei->DatensatzNeu(lehrer);
    const QByteArray vorher = SaxKaputtTabellen();
    const QByteArray gut = SB::Gross(3, 2, 6).toUtf8();
    // Ten nested entities: a holds 10 characters, and each of b to j refers ten times to the one
    // before, so &j; would grow to 10^10 characters. The reader must refuse the declarations
    // rather than expand them.
    QByteArray bombe = "<?xml version=\"1.0\"?>\n<!DOCTYPE saxsvs [\n<!ENTITY a \"aaaaaaaaaa\">\n";
    for (char c = 'b'; c <= 'j'; ++c)
        bombe += QByteArray("<!ENTITY ") + c + " \"" +
                 QByteArray(10, '&').replace("&", QByteArray("&") + char(c - 1) + ";") + "\">\n";
    bombe += "]>\n<saxsvs>&j;</saxsvs>\n";
    // The file is one byte above the cap but opens with a root element, so only the size check can
    // refuse it.
    QByteArray gross(SaxDateiHoechstgroesse + 1, ' ');
    gross.replace(0, 8, "<saxsvs>");
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString erwartet; // a part of the box's text after the file's name
    };
    const Fall faelle[] = {
        {"truncated", gut.left(gut.size() / 2), QStringLiteral("): Vorzeitiges Ende des Dokuments.")},
        {"declared UTF-8 with ANSI bytes",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<saxsvs><personal><person id=\"P1\"><wert feld=\"200-014\">" +
             Ansi::encode(QStringLiteral("Müller")) + "</wert></person></personal></saxsvs>\n",
         QStringLiteral("ist kein gültiges XML-Dokument: Es wurde Inhalt mit einer ungültigen Kodierung gefunden.")},
        {"above the cap", gross, QStringLiteral("ist zu groß.")},
        {"an entity bomb", bombe, QStringLiteral("enthält Entitätsdeklarationen und wird nicht gelesen.")},
        {"an external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE saxsvs [<!ENTITY x SYSTEM "
         "\"file:///etc/passwd\">]>\n<saxsvs>&x;</saxsvs>\n",
         QStringLiteral("enthält Entitätsdeklarationen und wird nicht gelesen.")},
        {"a wrong root", "<?xml version=\"1.0\"?>\n<tables><personal/></tables>\n",
         QStringLiteral("ist kein SaxSVS-Export.")},
        {"an empty file", QByteArray(),
         QStringLiteral("ist kein gültiges XML-Dokument: Vorzeitiges Ende des Dokuments.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = ExportDatei(f.inhalt, QStringLiteral("kaputt.xml"));
        // Each run shows three dialogs: the school-year prompt, the file prompt and the box, which
        // the three queued answers meet in that order.
        const int gezeigt = int(dialogs->shown().size());
        dialogs->answerText(QStringLiteral("2025/2026"));
        dialogs->answerText(datei);
        dialogs->answer(mrOk);
        ImportSaxAufrufen();
        ASSERT_EQ(dialogs->shown().size(), gezeigt + 3);
        const ScriptedDialogs::Shown& box = dialogs->shown().last();
        EXPECT_EQ(box.kind, MessageKind::Error);
        EXPECT_TRUE(box.text.contains(datei)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(f.erwartet)) << box.text.toStdString();
        EXPECT_EQ(SaxKaputtTabellen(), vorher);
        // The teacher list is expected to be unallocated after the failed import.
        EXPECT_FALSE(SaxLehrer);
        // What the opening stored before the load stays.
        EXPECT_EQ(IniTextLesen(DateiMerkenGlobal, QStringLiteral("OtPfade"), QStringLiteral("DateiImportSax"), {}),
                  QStringLiteral("kaputt.xml"));
    }
}

// Seeded mutations of a sample export: loading and reading raise nothing but Fehler.
TEST_F(SaxMalformed, MutationSweepRaisesOnlyFehler) {
    const QByteArray probe = SB::Gross(4, 2, 6).toUtf8();
    // A fixed seed makes every run mutate the same way, so a failing round can be found again by
    // its number.
    RandomGenerator zufall(20261213);
    // Markup characters, a NUL byte and a lone 0xFC byte, which is not valid UTF-8.
    const char einsetzen[] = {'<', '>', '&', '"', '/', '=', '\0', '\xFC', ' ', 'x'};
    int gelesen = 0;
    int abgelehnt = 0;
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray text = probe;
        const int schritte = zufall.between(1, 8);
        for (int s = 0; s < schritte; ++s) {
            const int stelle = zufall.below(int(text.size()));
            // One of four mutations per step: overwrite a byte, delete up to 40 bytes, insert up
            // to 80 bytes copied from elsewhere in the text, or cut the text off.
            switch (zufall.below(4)) {
            case 0:
                text[stelle] = einsetzen[zufall.below(int(sizeof einsetzen))];
                break;
            case 1:
                text.remove(stelle, zufall.between(1, 40));
                break;
            case 2:
                text.insert(stelle, text.mid(zufall.below(int(text.size())), zufall.between(1, 80)));
                break;
            default:
                text.truncate(stelle);
                break;
            }
        }
        const QString datei = ExportDatei(text, QStringLiteral("mutiert.xml"));
        try {
            SaxWurzel = Loadsaxsvs(datei);
            SaxLehrerLesen();
            SaxKlassenLesen(datei);
            SaxKlassenAuswaehlen([](TStringList& aLinks, TStringList& aRechts, const QString&) {
                aRechts.AddStrings(aLinks);
                return true;
            });
            SaxSchuelerLesen(datei);
            // A read that succeeds must still stop at the student capacity.
            ASSERT_LE(SaxAnzSchueler, SaxMaxSchueler);
            ++gelesen;
        } catch (const Fehler& f) {
            EXPECT_FALSE(f.text().isEmpty());
            ++abgelehnt;
        } catch (const std::exception& e) {
            // Any other exception type fails the test and names the round.
            FAIL() << "round " << runde << ": " << e.what();
        }
    }
    // Both outcomes occur, so the sweep reaches the readers as well as the loader.
    EXPECT_GT(gelesen, 0);
    EXPECT_GT(abgelehnt, 0);
}

} // namespace
