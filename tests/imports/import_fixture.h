/*
 * ImportTest extends SettingsTest for import tests. SetUp creates a year group's files and points
 * the global DateiMerkenLokal into the temporary data folder, and TearDown undoes both in reverse
 * order before the base class. Helpers write text files below the temporary root, append students
 * and read their cells, while dialogs supplies scripted answers to boxes.
 */
#pragma once

#include "coursedata/file_objects.h"
#include "foundation/files/paths.h"
#include "foundation/text/ansi_codec.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/year_group_fixture.h"

#include <QStringList>

#include <memory>

// A year group's empty tables and settings ini, scripted boxes and the per-user
// settings file in a temporary program folder.
class ImportTest : public SettingsTest {
protected:
    // The base SetUp runs first, because folder comes from it.
    void SetUp() override {
        SettingsTest::SetUp();
        m_dateien = std::make_unique<ScopedYearGroupFiles>();
        m_altMerkenLokal = DateiMerkenLokal;
        DateiMerkenLokal = folder->dataFolder() + QStringLiteral("/MerkenLokal.ini");
    }
    // The global is restored and the year group files are released before the base class removes
    // the temporary folder.
    void TearDown() override {
        DateiMerkenLokal = m_altMerkenLokal;
        m_dateien.reset();
        SettingsTest::TearDown();
    }

    // A file below the temporary root from lines joined by aUmbruch.
    QString TextDatei(const QString& aName, const QStringList& aZeilen, bool aAnsi = false, bool aBom = false,
                      const char* aUmbruch = "\r\n") const {
        // Every line ends with the break, the last one too: {"a","b"} with "\r\n" gives
        // "a\r\nb\r\n".
        const QString text = aZeilen.join(QString::fromLatin1(aUmbruch)) + QString::fromLatin1(aUmbruch);
        QByteArray bytes = aAnsi ? Ansi::encode(text) : text.toUtf8();
        if (aBom)
            bytes.prepend("\xEF\xBB\xBF");
        return folder->writeFile(QStringLiteral("import/") + aName, bytes);
    }

    static void Schueler(const QString& aId, const QString& aNachname, const QString& aVorname,
                         const QString& aKlasse = {}) {
        MemTable& t = SchuelerDatei->Data.Table;
        const TMemTableSchueler& s = SchuelerDatei->Data;
        const int r = t.appendRow();
        t.setText(r, s.FiSeSu_Id, aId);
        t.setText(r, s.FiSeSu_Nachname, aNachname);
        t.setText(r, s.FiSeSu_Vorname, aVorname);
        // Without a class the cell stays unset rather than empty text.
        if (!aKlasse.isEmpty())
            t.setText(r, s.FiSeSu_Klasse, aKlasse);
    }
    static QString SchuelerFeld(int aZeile, int aSpalte) { return SchuelerDatei->Data.Table.asText(aZeile, aSpalte); }

    ScopedDialogs dialogs;

private:
    // Held by pointer so SetUp creates the files and TearDown releases them at a chosen point.
    std::unique_ptr<ScopedYearGroupFiles> m_dateien;
    // DateiMerkenLokal as it was before SetUp, put back in TearDown.
    QString m_altMerkenLokal;
};
