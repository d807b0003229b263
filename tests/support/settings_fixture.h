/*
 * Replaces the year-group globals with test values for each test and puts them back afterwards.
 * SetUp first saves the current globals, then points JahrgangIni at an empty in-memory ini that
 * the fixture owns, and resets the base data, the settings and the modified flag. TearDown
 * restores the saved values before it frees that ini. Abschnitt and Wert read the [Einstellungen]
 * section of that ini, so a test can see what the code under test wrote there.
 */
#pragma once

#include "courseapp/core/module_settings.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"

#include <memory>

// A temporary program folder with an open year group's settings ini (JahrgangIni,
// empty), the federal state 13, the settings at their defaults and the year group
// unmodified; every global is restored afterwards.
class SettingsTest : public ProgramFolderTest {
protected:
    // The base class runs first, because the MerkenGlobal path below is built from its folder.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_altIni = JahrgangIni;
        m_altGrunddaten = Grunddaten;
        m_altMerkenGlobal = DateiMerkenGlobal;
        m_altDatei = AktJahrgangDatei;
        m_altGeaendert = JahrgangGeaendert;
        m_altStand = JahrgangDateiStand;
        // m_ini owns the ini; JahrgangIni only points to it.
        m_ini = std::make_unique<TMemIniFile>();
        JahrgangIni = m_ini.get();
        Grunddaten = TGrunddaten{};
        Grunddaten.Bundesland = 13;
        DateiMerkenGlobal = folder->dataFolder() + QStringLiteral("/MerkenGlobal.ini");
        AktJahrgangDatei.clear();
        JahrgangGeaendert = false;
        JahrgangEinstellungen = TJahrgangEinstellungen{};
    }
    void TearDown() override {
        JahrgangIni = m_altIni;
        Grunddaten = m_altGrunddaten;
        DateiMerkenGlobal = m_altMerkenGlobal;
        AktJahrgangDatei = m_altDatei;
        JahrgangGeaendert = m_altGeaendert;
        JahrgangDateiStand = m_altStand;
        JahrgangEinstellungen = TJahrgangEinstellungen{};
        // Freed only after JahrgangIni points back to the saved ini, so the global never points at
        // freed memory.
        m_ini.reset();
        ProgramFolderTest::TearDown();
    }

    // Section [Einstellungen] as "key=value" lines.
    QStringList Abschnitt() const { return m_ini->ReadSectionValues(QStringLiteral("Einstellungen")); }
    QString Wert(const QString& key) const {
        // "<fehlt>" as the default lets a test tell a missing key apart from an empty value.
        return m_ini->ReadString(QStringLiteral("Einstellungen"), key, QStringLiteral("<fehlt>"));
    }

    // Protected so a test can write to the ini itself before it runs the code under test.
    std::unique_ptr<TMemIniFile> m_ini;

private:
    TMemIniFile* m_altIni = nullptr;
    TGrunddaten m_altGrunddaten;
    QString m_altMerkenGlobal;
    QString m_altDatei;
    bool m_altGeaendert = false;
    QByteArray m_altStand;
};
