// Screenshots of the catalogue window and the template dialog. Not part of any
// label: scripts/screenshots-printlists runs it under Xvfb.
#include "tests/printlists/print_list_fixture.h"

#include "foundation/files/paths.h"
#include "printlists/template_settings.h"
#include "printlists/ui/template_dialog.h"

#include <QDir>

namespace {

class DISABLED_PrintListScreenshot : public PrintListTest {
protected:
    static QString Ziel(const QString& name)
    {
        const QString ordner = qEnvironmentVariableIsSet("TAVENO_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("TAVENO_SCREENSHOT_DIR")
                                   : QDir::tempPath() + "/printlists-screens";
        QDir().mkpath(ordner);
        return ordner + "/" + name;
    }
    static void Warten()
    {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(25);
        }
    }
};

TEST_F(DISABLED_PrintListScreenshot, CatalogueWindowAndTemplateDialog)
{
    Bedienen({[&](QDialog& d) {
        Warten();
        EXPECT_TRUE(d.grab().save(Ziel("katalog.png")));
        d.reject();
    }});
    ::DrucklisteAufrufen({});

    drucklisten::ListeEinstellungenSchreiben("Kursliste", true, "Kursliste - Kopie.fr3");
    Bedienen({[&](QDialog& d) {
        Warten();
        EXPECT_TRUE(d.grab().save(Ziel("vorlage.png")));
        d.reject();
    }});
    drucklisten::DruckListeEinstellungenZeigen(PfadReportsSystemSe, PfadReportsSe, {}, "Kursliste.fr3", 1);
}

} // namespace
