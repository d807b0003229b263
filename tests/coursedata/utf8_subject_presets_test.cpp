// A subject preset file in Windows-1252 whose bytes look like UTF-8 sequences that
// are not allowed (overlong forms, surrogates, values beyond U+10FFFF, lead bytes F5
// and above) presets the subjects with its letters; a UTF-8 file stays UTF-8.
#include "foundation/text/text_encoding.h"
#include "tests/support/utf8_lookalikes.h"
#include "tests/support/year_group_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const std::vector<U8Fall> kU8Langformen =
    U8Faelle({{"ueberlang_c0", QStringLiteral("Herr MÀ¯ller"), TextEncoding::Ansi},
              {"ueberlang_c1", QStringLiteral("Á¿ Kunst"), TextEncoding::Ansi}},
             {{"utf8", QStringLiteral("Französisch € Weiß"), TextEncoding::Utf8},
              {"utf8_bom", QStringLiteral("Französisch € Weiß"), TextEncoding::Utf8Bom}});

class Utf8SubjectPresets : public YearGroupFilesTest {};

TEST_F(Utf8SubjectPresets, PresetTheLongFormWithItsLetters) {
    QTemporaryDir ordner;
    for (const U8Fall& l : kU8Langformen) {
        SCOPED_TRACE(l.fall);
        QFile datei(ordner.filePath(QStringLiteral("FachUni.txt")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(TextKodieren(QStringLiteral("Kurzform;Langform\r\nDE;%1\r\n").arg(l.text), l.kodierung));
        datei.close();
        FaecherDatei->Vorbesetzen(ordner.path(), 3);
        ASSERT_EQ(FaecherDatei->Data.Table.rowCount(), 1);
        EXPECT_EQ((*FaecherDatei->Arr.Faecher)[1].fLangform.toString(), l.text);
    }
}

} // namespace
