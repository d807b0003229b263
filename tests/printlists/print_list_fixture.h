#pragma once

#include "tests/printlists/report_ui_fixture.h"

#include "courseapp/core/module_settings.h"
#include "courseapp/core/print_list_services.h"
#include "courseapp/core/year_group_globals.h"
#include "foundation/files/basic_data.h"
#include "foundation/files/mem_ini.h"
#include "foundation/files/paths.h"
#include "printlists/catalogue.h"
#include "printlists/ui/print_list_hooks.h"

#include <QDir>

#include <memory>

// The report windows' world plus an open year group's settings ini, grade level 10,
// the print-list services installed, both report folders, and no list put in.
class PrintListTest : public ReportUiTest {
protected:
    void SetUp() override {
        ReportUiTest::SetUp();
        m_altIni = JahrgangIni;
        m_ini = std::make_unique<TMemIniFile>();
        JahrgangIni = m_ini.get();
        JahrgangEinstellungen = TJahrgangEinstellungen{};
        JahrgangEinstellungen.Jahrgang = 10;
        Schulname = QStringLiteral("Gymnasium am Park");
        DrucklistenHooksInstallieren();
        QDir().mkpath(PfadReportsSystemSe);
        QDir().mkpath(PfadReportsSe);
    }
    void TearDown() override {
        DrucklistenHooksEntfernen();
        for (const QString& name : m_eingesetzt)
            drucklisten::DrucklisteEinsetzen(name, nullptr);
        Schulname.clear();
        JahrgangEinstellungen = TJahrgangEinstellungen{};
        JahrgangIni = m_altIni;
        m_ini.reset();
        ReportUiTest::TearDown();
    }

    // Puts a probe in place of a list for this test.
    void Einsetzen(const QString& aName, drucklisten::TDrucklistenAufruf aAufruf) {
        m_eingesetzt.append(aName);
        drucklisten::DrucklisteEinsetzen(aName, std::move(aAufruf));
    }

    std::unique_ptr<TMemIniFile> m_ini;

private:
    TMemIniFile* m_altIni = nullptr;
    QStringList m_eingesetzt;
};
