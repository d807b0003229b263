// Ini files come from outside (hand-edited, other programs, older versions): the
// readers and the in-place writer are fed seeded mutations of a sample file.
#include "foundation/core/error.h"
#include "foundation/core/random_generator.h"
#include "foundation/files/file_ini.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/mem_ini.h"
#include "tests/support/program_folder.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// The sample mixes CRLF and bare LF line endings, blanks around '=', double and single quotes,
// backslashes, comment lines, an empty line and a section name with non-ASCII bytes, so mutations
// can hit each of these forms.
const QByteArray kSample = QByteArray("; Kopf\r\n"
                                      "[Einstellungen]\r\n"
                                      "Jahrgang=11\r\n"
                                      "KursSuffix = \"a\"\r\n"
                                      "; Farben\r\n"
                                      "FarbeKern=255\r\n"
                                      "\r\n"
                                      "[Sch\xC3\xBClerdatei]\n"
                                      "Spalte1='Name'\n"
                                      "Pfad=\"C:\\Schule\\Daten\"\n"
                                      "[Plan]\r\n"
                                      "1=D1;1;2;LE;R1;A;\r\n");

// Takes the bytes by value, so kSample itself never changes. Makes one to eight edits. Each edit
// picks a byte, one time in four any of the 256 values and otherwise one from kBytes. It also
// picks a position from 0 up to the size, so an insert may append at the end. A replace at that
// end position does nothing, and a removal takes 0 to 3 bytes.
QByteArray mutieren(QByteArray bytes, RandomGenerator& r) {
    static const char kBytes[] = {'[',  ']',    '=',    ';',    '\r',   '\n',   '"',    '\'',   ' ',
                                  '\0', '\xC3', '\xA4', '\xE4', '\xEF', '\xBB', '\xBF', '\x80', 'x'};
    const int schritte = r.between(1, 8);
    for (int s = 0; s < schritte; ++s) {
        const char b = r.below(4) == 0 ? char(r.below(256)) : kBytes[r.below(int(sizeof kBytes))];
        const int pos = r.below(int(bytes.size()) + 1);
        switch (r.below(3)) {
        case 0:
            bytes.insert(pos, b);
            break;
        case 1:
            if (pos < bytes.size())
                bytes[pos] = b;
            break;
        default:
            bytes.remove(pos, r.below(4));
            break;
        }
    }
    return bytes;
}

// Every value the file ini reads, by section and key as listed.
QMap<QPair<QString, QString>, QString> alleWerte(const TIniFile& ini) {
    // The default "<fehlt>" marks a key that is listed but yields no value; a key listed twice in
    // a section keeps one map entry.
    QMap<QPair<QString, QString>, QString> werte;
    for (const QString& section : ini.ReadSections()) {
        for (const QString& key : ini.ReadSection(section))
            werte.insert({section, key}, ini.ReadString(section, key, QStringLiteral("<fehlt>")));
    }
    return werte;
}

TEST(MemIniMutation, AnyTextReadsBackAsItWasWritten) {
    RandomGenerator r(20261213);
    for (int i = 0; i < 400; ++i) {
        const QByteArray bytes = mutieren(kSample, r);
        SCOPED_TRACE(i);
        TMemIniFile ini;
        // The mutated bytes are decoded in the encoding detected for them, then written out with
        // GetStrings and parsed again. Both the lines and every value must come out the same.
        ini.SetStrings(TextDekodieren(bytes, KodierungErmitteln(bytes)));
        TMemIniFile again;
        again.SetStrings(ini.GetStrings());
        ASSERT_EQ(again.Lines(), ini.Lines());
        for (const QString& section : ini.ReadSections()) {
            for (const QString& key : ini.ReadSection(section))
                ASSERT_EQ(again.ReadString(section, key, QString()), ini.ReadString(section, key, QString()));
        }
    }
}

class FileIniMutation : public ProgramFolderTest {};

TEST_F(FileIniMutation, AWriteChangesOnlyItsOwnKey) {
    RandomGenerator r(4711);
    const QString path = folder->root() + QStringLiteral("/Mutation.ini");
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const QByteArray bytes = mutieren(kSample, r);
        folder->writeFile(QStringLiteral("Mutation.ini"), bytes);
        TIniFile ini(path);
        const auto vorher = alleWerte(ini);

        const QStringList sections = ini.ReadSections();
        // The write goes to a section called Neu one time in five, or whenever no section was
        // read. Likewise it goes to a new key one time in three, or when the section has no keys.
        // This way both appending and overwriting are exercised.
        const QString section =
            sections.isEmpty() || r.below(5) == 0 ? QStringLiteral("Neu") : sections.at(r.below(int(sections.size())));
        const QStringList keys = ini.ReadSection(section);
        const QString key =
            keys.isEmpty() || r.below(3) == 0 ? QStringLiteral("NeuerSchluessel") : keys.at(r.below(int(keys.size())));
        // The value differs in each iteration, so a stale file from an earlier round cannot pass
        // the check.
        const QString wert = QStringLiteral("wert-%1").arg(i);
        try {
            ini.WriteString(section, key, wert);
        } catch (const Fehler&) {
            // Names that cannot be written back as one line are refused untouched.
            ASSERT_EQ(readFileBytes(path), bytes);
            continue;
        }
        ASSERT_EQ(ini.ReadString(section, key, QString()), wert);
        const auto nachher = alleWerte(ini);
        // Every value read before the write must read the same afterwards, except the one under
        // the written section and key, which are compared regardless of case. "<verloren>" marks a
        // key that vanished.
        for (auto it = vorher.constBegin(); it != vorher.constEnd(); ++it) {
            const bool geschrieben = it.key().first.compare(section, Qt::CaseInsensitive) == 0 &&
                                     it.key().second.compare(key, Qt::CaseInsensitive) == 0;
            if (!geschrieben) {
                ASSERT_EQ(nachher.value(it.key(), QStringLiteral("<verloren>")), it.value())
                    << it.key().first.toStdString() << "/" << it.key().second.toStdString();
            }
        }
    }
}

} // namespace
