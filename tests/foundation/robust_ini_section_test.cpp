/*
 * Checks that TMemIniFile::ReplaceSection either rewrites a section in full or throws Fehler and
 * leaves the text unchanged. Which one happens depends on whether any value holds a carriage
 * return or a line feed. Each case starts from the same two-section text.
 */
#include "foundation/core/error.h"
#include "foundation/files/mem_ini.h"

#include <gtest/gtest.h>

namespace {

// A section rewritten from outside values is replaced whole or not at all.
TEST(RobustIniSection, AValueThatCannotBeWrittenLeavesTheTextAsItWas) {
    // "Andere" follows "Klassen", so the read at the end of each case shows whether the section
    // after the replaced one survives both outcomes.
    const QString vorher = QStringLiteral("[Klassen]\r\n1=10a\r\n2=10b\r\n[Andere]\r\nx=1\r\n");
    struct Fall {
        const char* was;
        QStringList werte;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"carriage return in the last value",
         {QStringLiteral("9a"), QStringLiteral("9b"), QStringLiteral("9\rc")},
         false},
        {"line feed in the first value", {QStringLiteral("9\na"), QStringLiteral("9b")}, false},
        {"both in the middle", {QStringLiteral("9a"), QStringLiteral("9\r\nb"), QStringLiteral("9c")}, false},
        {"tab and other control characters are kept",
         {QStringLiteral("9\ta"), QStringLiteral("9\x01"
                                                 "b")},
         true},
        {"empty list", {}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TMemIniFile ini;
        ini.SetStrings(vorher);
        // The text is taken after loading, not from "vorher", so a failed replace is compared
        // against the object's own rendering of the same content.
        const QString text = ini.GetStrings();
        if (f.geschrieben) {
            ini.ReplaceSection(QStringLiteral("Klassen"), f.werte);
            QStringList erwartet;
            // Expected keys are 1-based positions. For the tab case the section must read "1=9\ta"
            // and "2=9\x01b". An empty list must yield an empty section.
            for (int i = 0; i < f.werte.size(); ++i)
                erwartet.append(QStringLiteral("%1=%2").arg(i + 1).arg(f.werte.at(i)));
            EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Klassen")), erwartet);
        } else {
            EXPECT_THROW(ini.ReplaceSection(QStringLiteral("Klassen"), f.werte), Fehler);
            EXPECT_EQ(ini.GetStrings().toStdString(), text.toStdString());
        }
        EXPECT_EQ(ini.ReadString(QStringLiteral("Andere"), QStringLiteral("x"), QString()), QStringLiteral("1"));
    }
}

} // namespace
