// The teachers of a version-6 timetable archive: a damaged teachers table is refused
// naming the archive the user chose, never this run's work copy, in words.
#include "courseapp/ui/teachers_window.h"
#include "foundation/files/paths.h"
#include "tests/courseapp/teachers_import_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <QAction>

namespace {

class StumblesTeachersImport : public TeachersImportTest {};

TEST_F(StumblesTeachersImport, ADamagedTeachersTableNamesTheChosenArchive) {
    const struct {
        const char* was;
        QByteArray tabelle;
        const char* grund;
    } faelle[] = {
        {"an umlaut", "{\"FDBS\":\xC3\x84}", "unerwartetes Zeichen \"\xC3\x84\""},
        {"saved in ANSI", "{\"FDBS\":\xE4}", "unerwartetes Zeichen, das nicht in UTF-8 kodiert ist"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The version-6 archive holds just the teachers table under a Windows path, with its bytes
        // packed by older::rlePack. The expected message names only the member's file name and the
        // archive.
        const QString tv6 = folder->writeFile(
            QStringLiteral("projekte/Plan.tv6"),
            older::buildArchive("Tv6-Archiv", {{"C:\\Plan\\TvLehrer.dat", older::rlePack(fall.tabelle)}}));
        // The stubbed boxes answer the file dialog with the archive's path and the next box with
        // OK.
        boxen->answerText(tv6);
        boxen->answer(mrOk);
        Bedienen({[&](QDialog& d) {
            // After the refused import the teachers dialog stays open. The lambda then rejects it
            // itself.
            dynamic_cast<TFormLehrer&>(d).MenuImportV6->trigger();
            EXPECT_TRUE(d.isVisible());
            d.reject();
        }});
        LehrerdateiBearbeiten();
        // QList::value returns an empty string when no box was shown, so a missing message fails
        // the comparison instead of reading out of range.
        const QString text = boxen->shownTexts().value(boxen->shownTexts().size() - 1);
        EXPECT_EQ(text.toStdString(),
                  (QStringLiteral("\"TvLehrer.dat\" aus der Sicherungskopie \"%1\": Die JSON-Daten sind ungültig "
                                  "(Zeile 1, Spalte 9): ")
                       .arg(tv6) +
                   QString::fromUtf8(fall.grund) + QLatin1Char('.'))
                      .toStdString());
        EXPECT_FALSE(text.contains(PfadTempSe));
        // After the refusal the teachers file still holds one teacher, and no TvLehrer.dat is left
        // in the work folder.
        EXPECT_EQ(LehrerDatei->Arr.AnzLehrer, 1);
        EXPECT_FALSE(QFile::exists(QDir(PfadTempSe).filePath(QStringLiteral("TvLehrer.dat"))));
    }
}

} // namespace
