/*
 * Checks the year-group open dialog: for each style and each proposed file or folder the dialog
 * must start in the expected folder with the expected name, filter and default suffix, and the
 * file the dialog answers is written back and reported as chosen. A cancelled dialog reports false
 * and leaves the proposed file as it was. The fixture saves the active style and restores it
 * afterwards, and points the year-group path at a fresh folder.
 */
#include "foundation/files/paths.h"
#include "foundation/view/display_settings.h"
#include "foundation/view/year_group_open_dialog.h"
#include "tests/foundation/editors_fixture.h"

namespace {

struct OeffnenFall {
    const char* name;
    const char* stil;
    const char* vorschlag; // aDatei on entry
    const char* pfad;      // aPfad; "" uses the year-group folder
    const char* ordner;    // expected start folder, "<jg>" for the year-group folder
    const char* dateiname; // expected proposed name, "<jg>" replaced likewise
};

class YearGroupOpenDialogTest : public EditorsTest, public ::testing::WithParamInterface<OeffnenFall> {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        m_stil = AktiverStilName();
        PfadJahrgaenge = folder->makeFolder(QStringLiteral("Daten/Jahrgaenge"));
    }
    void TearDown() override {
        AktiverStilNameSetzen(m_stil);
        PfadeZuruecksetzen();
        EditorsTest::TearDown();
    }
    // Expected values may hold "<jg>", which stands for the year-group folder made in SetUp.
    static QString Einsetzen(const char* text) {
        return QString::fromUtf8(text).replace(QStringLiteral("<jg>"), PfadJahrgaenge);
    }

private:
    QString m_stil;
};

TEST_P(YearGroupOpenDialogTest, ProposesFolderAndNameForTheStyleAndReturnsTheChosenFile) {
    const OeffnenFall& fall = GetParam();
    AktiverStilNameSetzen(QString::fromLatin1(fall.stil));
    AnfrageRecorder recorder(boxen.get());
    const QString gewaehlt = PfadJahrgaenge + QStringLiteral("/Q11.jx7");
    // The dialog is made to answer this path, so the test sees exactly what AuswahlOpen hands
    // back.
    boxen->answerText(gewaehlt);

    QString datei = QString::fromUtf8(fall.vorschlag);
    EXPECT_TRUE(TClassJahrgangSe::AuswahlOpen(datei, Einsetzen(fall.pfad)));

    EXPECT_EQ(datei, gewaehlt);
    ASSERT_EQ(recorder.anfragen.size(), 1);
    const FileDialogRequest& a = recorder.anfragen.first();
    EXPECT_EQ(a.folder, Einsetzen(fall.ordner));
    EXPECT_EQ(a.fileName, Einsetzen(fall.dateiname));
    EXPECT_EQ(a.filters, QStringList{QStringLiteral("Jahrgangsdatei Selvaro (*.jx7 *.se6)")});
    EXPECT_EQ(a.defaultSuffix, QStringLiteral("jx7"));
}

// The Windows style starts in the year-group folder with a bare pattern, while the other style
// with no file passes the folder inside the name; a proposed file keeps only its name.
INSTANTIATE_TEST_SUITE_P(, YearGroupOpenDialogTest,
                         ::testing::Values(OeffnenFall{"WindowsStyleNoFile", "Windows", "", "", "<jg>", "*.jx7"},
                                           OeffnenFall{"StyledNoFileNamesTheFolder", "Lavender Classico", "", "", "",
                                                       "<jg>/*.jx7"},
                                           OeffnenFall{"ProposedFileKeepsOnlyItsName", "Lavender Classico",
                                                       "/anderswo/Abi 2027.jx7", "", "<jg>", "Abi 2027.jx7"},
                                           OeffnenFall{"GivenFolderLosesTrailingSeparator", "Windows", "",
                                                       "/srv/jahrgaenge/", "/srv/jahrgaenge", "*.jx7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YearGroupOpenDialogTest, CancelKeepsTheProposedFile) {
    boxen->answerCancel();
    QString datei = QStringLiteral("/anderswo/Q12.jx7");
    EXPECT_FALSE(TClassJahrgangSe::AuswahlOpen(datei, QString()));
    EXPECT_EQ(datei, QStringLiteral("/anderswo/Q12.jx7"));
}

} // namespace
