// Where a list's template comes from: the keys in the year group's settings, the
// standard or the alternative file, and the folder check.
#include "tests/printlists/print_list_fixture.h"

#include "foundation/files/paths.h"
#include "printlists/template_settings.h"

#include <QDir>

namespace {

using namespace drucklisten;

// Adds two helpers to the print-list fixture: one puts a template file on disk, and one reads a
// raw key from the year group's report settings, so each test can check what the functions store
// and what they find.
class PrintListTemplateSettings : public PrintListTest {
protected:
    // Writes a minimal report document to the path, since the lookups only need the file to exist;
    // if the open fails, the ASSERT ends this helper and marks the test failed.
    static void Datei(const QString& aPfad) {
        QFile f(aPfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<report version=\"1\"/>");
    }
    // Returns the marker "<fehlt>" when the key is absent, so a missing key can be told apart from
    // an empty value.
    QString Wert(const QString& aSchluessel) const {
        return m_ini->ReadString(kAbschnittReportEinstellungen, aSchluessel, QStringLiteral("<fehlt>"));
    }
};

// The flag is stored as "1" under the stem plus "Alternativ", and the file under the stem plus
// "AlternativDatei". Reading with an empty stem uses the template name without ".fr3", so
// "Kursliste.fr3" finds both keys and "Stundenplan.fr3" finds neither. A given stem wins over the
// template name.
TEST_F(PrintListTemplateSettings, KeysFollowTheStemOrTheTemplateName) {
    ListeEinstellungenSchreiben(QStringLiteral("Kursliste"), true, QStringLiteral("Meine.fr3"));
    EXPECT_EQ(Wert(QStringLiteral("KurslisteAlternativ")), QStringLiteral("1"));
    EXPECT_EQ(Wert(QStringLiteral("KurslisteAlternativDatei")), QStringLiteral("Meine.fr3"));
    ListeEinstellungenLesen({}, QStringLiteral("Kursliste.fr3"));
    EXPECT_TRUE(AlternativBenutzen);
    EXPECT_EQ(AlternativDatei, QStringLiteral("Meine.fr3"));
    ListeEinstellungenLesen({}, QStringLiteral("Stundenplan.fr3"));
    EXPECT_FALSE(AlternativBenutzen);
    EXPECT_EQ(AlternativDatei, QString());
    ListeEinstellungenLesen(QStringLiteral("Kursliste"), QStringLiteral("Stundenplan.fr3"));
    EXPECT_TRUE(AlternativBenutzen);
}

// With the flag off, the standard template comes from the system folder even though an alternative
// exists. With it on, the file comes from the year group's folder. There is no fall back: once the
// alternative is gone the call fails.
TEST_F(PrintListTemplateSettings, TheStandardOrTheAlternativeWithoutFallBack) {
    Datei(PfadReportsSystemSe + "/Kursliste.fr3");
    Datei(PfadReportsSe + "/Eigene.fr3");
    QString pfad;
    EXPECT_TRUE(ReportDateiErmitteln(false, QStringLiteral("Eigene.fr3"), QStringLiteral("Kursliste.fr3"), pfad));
    EXPECT_EQ(pfad, PfadReportsSystemSe + "/Kursliste.fr3");
    EXPECT_TRUE(ReportDateiErmitteln(true, QStringLiteral("Eigene.fr3"), QStringLiteral("Kursliste.fr3"), pfad));
    EXPECT_EQ(pfad, PfadReportsSe + "/Eigene.fr3");

    QFile::remove(PfadReportsSe + "/Eigene.fr3");
    // Queues the answer the message box fake gives to the error shown next.
    boxen->answer(mrOk);
    EXPECT_FALSE(ReportDateiErmitteln(true, QStringLiteral("Eigene.fr3"), QStringLiteral("Kursliste.fr3"), pfad));
    ASSERT_EQ(boxen->shown().size(), 1);
    EXPECT_EQ(boxen->shown()[0].text, "Datei " + PfadReportsSe + "/Eigene.fr3 nicht gefunden");
    EXPECT_EQ(boxen->shown()[0].kind, MessageKind::Error);
}

// All of these names are reported as not found, even those whose file was just created at the path
// they form. Only a bare name ending in ".fr3" is accepted.
TEST_F(PrintListTemplateSettings, AnAlternativeNameThatIsNoBareTemplateCountsAsMissing) {
    QDir().mkpath(PfadReportsSe + "/Unter");
    Datei(PfadReportsSe + "/Unter/Eigene.fr3");
    Datei(PfadReportsSe + "/Eigene.txt");
    Datei(PfadReportsSystemSe + "/Kursliste.fr3");
    const QStringList namen{"Unter/Eigene.fr3", "../../System/Reports/Se/Kursliste.fr3", "Eigene.txt", ".fr3", ""};
    for (const QString& name : namen) {
        SCOPED_TRACE(name.toStdString());
        boxen->answer(mrOk);
        QString pfad;
        EXPECT_FALSE(ReportDateiErmitteln(true, name, QStringLiteral("Kursliste.fr3"), pfad));
        EXPECT_EQ(boxen->shown().last().text, "Datei " + PfadReportsSe + "/" + name + " nicht gefunden");
    }
    // Spaces and a hyphen in a bare name still pass the check.
    EXPECT_TRUE(AlternativNameGueltig(QStringLiteral("Kursliste - Kopie.fr3")));
}

// Paths are resolved before they are compared. A ".." segment and a symbolic link to the folder
// count as inside; a sub folder, a folder differing only in case, and a sibling folder do not.
TEST_F(PrintListTemplateSettings, TheFolderCheckComparesCanonicalPathsExactly) {
    QDir().mkpath(PfadReportsSe + "/Unter");
    const QString gross = folder->dataFolder() + "/REPORTS/SE";
    QDir().mkpath(gross);
    QDir().mkpath(folder->root() + "/Verweis");
    QFile::link(PfadReportsSe, folder->root() + "/Verweis/Se");
    EXPECT_TRUE(LiegtImOrdner(PfadReportsSe + "/Neu.fr3", PfadReportsSe));
    EXPECT_TRUE(LiegtImOrdner(PfadReportsSe + "/../Se/Neu.fr3", PfadReportsSe));
    EXPECT_TRUE(LiegtImOrdner(folder->root() + "/Verweis/Se/Neu.fr3", PfadReportsSe));
    EXPECT_FALSE(LiegtImOrdner(PfadReportsSe + "/Unter/Neu.fr3", PfadReportsSe));
    EXPECT_FALSE(LiegtImOrdner(gross + "/Neu.fr3", PfadReportsSe)); // two folders on Linux
    EXPECT_FALSE(LiegtImOrdner(PfadReportsSystemSe + "/Neu.fr3", PfadReportsSe));
    // The folder is named with a trailing slash.
    EXPECT_EQ(FalscherOrdnerText(PfadReportsSe),
              "Die Formularvorlage muss sich im Verzeichnis " + PfadReportsSe + "/ befinden.");
}

} // namespace
