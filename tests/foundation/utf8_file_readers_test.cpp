// Text in Windows-1252 whose bytes look like UTF-8 sequences that are not allowed
// (overlong forms, surrogates, values beyond U+10FFFF, lead bytes F5 and above) is
// read as its letters by every ini reader; real UTF-8 stays UTF-8.
#include "foundation/files/file_ini.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "foundation/text/ansi_codec.h"
#include "tests/support/program_folder.h"
#include "tests/support/utf8_lookalikes.h"

#include <gtest/gtest.h>

namespace {

const std::vector<U8Fall> kU8IniTexte = U8Faelle({{"ueberlang_c0", QStringLiteral("MÀ¯ller"), TextEncoding::Ansi},
                                                  {"ueberlang_c1", QStringLiteral("Á¿ ja"), TextEncoding::Ansi}},
                                                 {{"utf8", QStringLiteral("Müller € 😀"), TextEncoding::Utf8},
                                                  {"utf8_bom", QStringLiteral("Müller € 😀"), TextEncoding::Utf8Bom}});

class Utf8IniReaders : public ProgramFolderTest {};

TEST_F(Utf8IniReaders, ReadTheTextInTheEncodingItIsStoredIn) {
    const QString sektion = QStringLiteral("Schule");
    const QString schluessel = QStringLiteral("Name");
    for (const U8Fall& t : kU8IniTexte) {
        SCOPED_TRACE(t.fall);
        const QByteArray bytes = TextKodieren(QStringLiteral("[Schule]\r\nName=%1\r\n").arg(t.text), t.kodierung);
        ASSERT_EQ(TextDekodieren(bytes, t.kodierung).mid(15).chopped(2), t.text) << "the case holds its text";
        const QString datei = folder->writeFile(QStringLiteral("%1.ini").arg(QLatin1String(t.fall)), bytes);
        EXPECT_EQ(KodierungErmitteln(bytes), t.kodierung);
        EXPECT_EQ(DateiKodierungErmitteln(datei), t.kodierung);
        EXPECT_EQ(IniTextLesen(datei, sektion, schluessel, QString()), t.text);
        EXPECT_EQ(TMemIniFile(datei).ReadString(sektion, schluessel, QString()), t.text);
        EXPECT_EQ(TIniFile(datei).ReadString(sektion, schluessel, QString()), t.text);
    }
}

// A value written into such a file keeps the file's encoding and every other letter.
TEST_F(Utf8IniReaders, AWriteKeepsTheLettersOfTheFile) {
    const QString datei =
        folder->writeFile(QStringLiteral("a.ini"), Ansi::encode(QStringLiteral("[A]\r\nName=MÀ¯ller\r\n")));
    IniTextSchreiben(datei, QStringLiteral("A"), QStringLiteral("Ort"), QStringLiteral("Köln"));
    EXPECT_EQ(readFileBytes(datei), Ansi::encode(QStringLiteral("[A]\r\nName=MÀ¯ller\r\nOrt=\"Köln\"\r\n")));
}

} // namespace
