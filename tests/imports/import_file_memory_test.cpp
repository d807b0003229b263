/*
 * Tests ImportDateiMerken. It stores a folder and a file under one ini section, and the folder
 * gains a trailing slash. A target that cannot be written must neither raise nor create the file.
 */
#include "foundation/files/ini_helpers.h"
#include "imports/import_file_memory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ImportFileMemory, RemembersFolderAndFileAndPassesOverAFailedWrite) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString merken = ordner.filePath(QStringLiteral("Merken.ini"));
    ImportDateiMerken(merken, QStringLiteral("Pfade"), QStringLiteral("PfadPln"), QStringLiteral("/daten/plan"),
                      QStringLiteral("DateiPln"), QStringLiteral("/daten/plan/a b.pln"));
    EXPECT_EQ(IniTextLesen(merken, QStringLiteral("Pfade"), QStringLiteral("PfadPln"), QString()),
              QStringLiteral("/daten/plan/"));
    EXPECT_EQ(IniTextLesen(merken, QStringLiteral("Pfade"), QStringLiteral("DateiPln"), QString()),
              QStringLiteral("/daten/plan/a b.pln"));

    // The memory file's folder is a file: nothing can be written, and nothing is raised.
    QFile sperre(ordner.filePath(QStringLiteral("datei")));
    // A plain file named "datei" means no folder of that name can be made below the temporary
    // root.
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    const QString unmoeglich = ordner.filePath(QStringLiteral("datei/Merken.ini"));
    EXPECT_NO_THROW(ImportDateiMerken(unmoeglich, QStringLiteral("Pfade"), QStringLiteral("P"), QStringLiteral("/x"),
                                      QStringLiteral("D"), QStringLiteral("y")));
    EXPECT_FALSE(QFile::exists(unmoeglich));
}
