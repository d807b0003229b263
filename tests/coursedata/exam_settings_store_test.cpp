/*
 * Checks that PpEinstellungenSchreiben writes every setting into the [Pruefungsplanung] section.
 * An existing key is overwritten where it stands, the new keys are appended in a fixed order, and
 * foreign keys such as Eigener and the other sections stay as they were.
 */
#include "coursedata/exam_settings_store.h"

#include <gtest/gtest.h>

TEST(ExamSettings, SettingsGoIntoTheirSectionInOrderAndOverwrite) {
    TMemIniFile ini;
    ini.SetStrings(
        QStringLiteral("[Pruefungsplanung]\r\nPrAbstand=99\r\nEigener=1\r\n[Einstellungen]\r\nJahrgang=10\r\n"));
    tRecPpEinstellungen e;
    e.einPrAufsichten = 2;
    e.einPrAbstand = 10;
    e.einFePlanSpaltenbreite = 120;
    e.einFePlanFarbeSchueler = 0x00FF00;
    e.einDauerV = 20;
    e.einDauerP = 15;
    e.einDauerB = 5;
    e.einSchuelerProGruppe = 4;
    // Time i is 7:00 plus 20 minutes per step plus i seconds, so Zeit30 is 7:00 + 580 min + 30 s =
    // "16:40:30".
    for (int i = 1; i <= 30; ++i)
        e.einZeit[i] = TimeMsToDateTime(((7 * 60 + 20 * (i - 1)) * 60 + i) * 1000);

    PpEinstellungenSchreiben(ini, e);

    const QString s = QStringLiteral("Pruefungsplanung");
    // PrAbstand and Eigener keep their original places; only keys new to the section follow them.
    QStringList erwartet{QStringLiteral("PrAbstand"), QStringLiteral("Eigener"), QStringLiteral("PrAufsichten"),
                         QStringLiteral("FePlanSpaltenbreite"), QStringLiteral("FePlanFarbeSchueler")};
    for (int i = 1; i <= 30; ++i)
        erwartet.append(QStringLiteral("Zeit") + QString::number(i));
    erwartet << QStringLiteral("VorgabeDauerV") << QStringLiteral("VorgabeDauerP") << QStringLiteral("VorgabeDauerB")
             << QStringLiteral("SchuelerProGruppe");
    EXPECT_EQ(ini.ReadSection(s), erwartet);
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("PrAbstand"), {}), QStringLiteral("10"));
    // The colour 0x00FF00 is written as decimal 65280.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("FePlanFarbeSchueler"), {}), QStringLiteral("65280"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Zeit1"), {}), QStringLiteral("07:00:01"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Zeit30"), {}), QStringLiteral("16:40:30"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("SchuelerProGruppe"), {}), QStringLiteral("4"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Einstellungen"), QStringLiteral("Jahrgang"), {}), QStringLiteral("10"));
}
