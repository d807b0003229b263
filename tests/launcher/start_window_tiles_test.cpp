/*
 * Checks how the launcher's start window turns the recent-files list into up to ten module tiles
 * and one substitution-plan panel, and what clicks on them do. Each test seeds a temporary program
 * folder through the LauncherWorld fixture with program files, project and year-group files,
 * recent lines, access lines and stored colours. It then builds a fresh TFormStart and reads back
 * every visible tile as one text line of labels, colour names and open mark. The recent and access
 * files must be written, and ProjektStatus built from them, before fenster() fills the window. The
 * click tests check which program the shell is asked to start and with which "/file:" argument.
 */
#include "foundation/files/paths.h"
#include "foundation/ui/layout_helpers.h"
#include "foundation/users/project_status.h"
#include "foundation/users/roles.h"
#include "foundation/users/user_session.h"
#include "foundation/users/users.h"
#include "launcher/launcher_state.h"
#include "launcher/single_instance.h"
#include "launcher/ui/recent_tile_frame.h"
#include "launcher/ui/rounded_panel.h"
#include "launcher/ui/start_window.h"
#include "tests/launcher/launcher_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

// Default timestamp on every recent line built by zeile; the date label of a tile is expected to
// show it unchanged.
const QString kDatum = QStringLiteral("12.12.2026 17:45");
// Second timestamp, used for access lines and for the one recent line whose own time must reach
// the panel.
const QString kJetzt = QStringLiteral("13.12.2026 07:30");

// A recent line has the fields user, module code, file name and time, in that order; the user goes
// through UTF-8 and the code through Latin-1.
QStringList zeile(const char* benutzer, const char* modul, const QString& datei) {
    return {QString::fromUtf8(benutzer), QString::fromLatin1(modul), datei, kDatum};
}

// Turns a colour into a short name so expectations read as words; a colour not in the table
// becomes "$" plus six zero-padded hex digits, e.g. 8388608 gives "$800000".
QString farbName(TColor aFarbe) {
    static const std::map<TColor, const char*> namen = {
        {clBlue, "blau"},
        {clBlack, "schwarz"},
        {clWhite, "weiss"},
        {clRed, "rot"},
        {clYellow, "gelb"},
        {RGBFarbe(144, 238, 144), "hellgruen"},
        {RGBFarbe(255, 228, 225), "rosa"},
        {RGBFarbe(224, 255, 255), "hellcyan"},
    };
    // std::map ordering on TColor is what allows the RGBFarbe keys to sit next to the named
    // constants.
    const auto it = namen.find(aFarbe);
    return it != namen.end() ? QString::fromLatin1(it->second)
                             : QStringLiteral("$%1").arg(aFarbe, 6, 16, QLatin1Char('0'));
}

// A mark as "-" when hidden, else its colour, the text colour and its text.
QString marke(const QLabel* aPanel) {
    // A hidden mark collapses to "-", so its stale colours and text never reach the comparison.
    if (aPanel->isHidden())
        return QStringLiteral("-");
    // Background is read from the Window role and text colour from WindowText, each converted back
    // to TColor with AusQColor before naming.
    return farbName(AusQColor(aPanel->palette().color(QPalette::Window))) + QLatin1Char('/') +
           farbName(AusQColor(aPanel->palette().color(QPalette::WindowText))) + QLatin1Char(':') + aPanel->text();
}

// Every test starts with one administrator, Anna, signed in, and with all four program files
// present, so modules are only missing where a case removes them.
class LauncherTiles : public LauncherWorld {
protected:
    void SetUp() override {
        // Base setup first, because it creates the folder that the helpers below write into.
        LauncherWorld::SetUp();
        // Anna needs an account before she can be made the session user.
        benutzerEinrichten({{"Anna", {QStringLiteral("Administrator")}}});
        // Recent lines are matched against this name, so only lines for Anna can become tiles.
        Benutzersitzung.FUserName = QStringLiteral("Anna");
        // Each of the four program files has to exist for its module's tiles to appear; the table
        // cases delete some of them.
        programme({QStringLiteral("Tavrel7"), QStringLiteral("Miskor7"), QStringLiteral("Parelo7"),
                   QStringLiteral("Selvaro7")});
    }

    // The window with its tiles as the first activation leaves them.
    TFormStart& fenster() {
        // The manager is built only when none exists, so one that a test created earlier, e.g.
        // before it deleted the access file, is kept and not rebuilt from the current files.
        if (!ProjektStatus)
            ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
        // Each call replaces the previous window, which lets one test rebuild the tiles after
        // changing the recent file.
        m_fenster = std::make_unique<TFormStart>();
        // Filling comes before updating, in the same order as the first activation; updating alone
        // leaves the tiles as they were before.
        m_fenster->BereichZuletztFuellen();
        m_fenster->BereichZuletztAktualisieren();
        return *m_fenster;
    }

    // Year-group colours are read from MerkenGlobal.ini under Programm/Daten, so the text must be
    // written before fenster() runs.
    void farben(const QByteArray& aText) const {
        folder->writeFile(QStringLiteral("Programm/Daten/MerkenGlobal.ini"), aText);
    }

    // Every shown tile as "label|file|background|file colour|date colour|mark".
    static QStringList kacheln(const TFormStart& f) {
        // Tiles that are shown are listed in index order, so any gap or reordering shows up as a
        // difference in the list.
        QStringList texte;
        // FrameZuletzt is indexed from 1, and 10 is the largest index read, which is the tile
        // limit the tests expect.
        for (int i = 1; i <= 10; ++i) {
            const TFrameZuletzt* k = f.FrameZuletzt[i];
            // Unused tiles are hidden, not emptied, so skipping hidden ones gives exactly the
            // filled tiles.
            if (k->isHidden())
                continue;
            texte.append(k->PanelModul->text() + QLatin1Char('|') + k->LabelDatei->text() + QLatin1Char('|') +
                         farbName(k->RelativePanelBackground->Farbe()) + QLatin1Char('|') +
                         farbName(LabelFarbe(k->LabelDatei)) + QLatin1Char('|') + farbName(LabelFarbe(k->LabelZeit)) +
                         QLatin1Char('|') + marke(k->PanelOffen));
        }
        // Each entry reads e.g. "Tv|Plan.tx7|hellgruen|blau|schwarz|-" for a timetable tile with
        // no open mark.
        return texte;
    }
    // The substitution-plan panel as "shown|file|date|mark" or "versteckt".
    static QString wz(const TFormStart& f) {
        // The panel is hidden as a whole when its module cannot be offered, and then its labels
        // are not compared.
        if (f.PanelVertretungsplan->isHidden())
            return QStringLiteral("versteckt");
        // An empty panel reads "sichtbar|||-", meaning visible, with no file, no time and no mark.
        return QStringLiteral("sichtbar|") + f.LabelZuletztWzDatei->text() + QLatin1Char('|') +
               f.LabelZuletztWzZeit->text() + QLatin1Char('|') + marke(f.PanelOffenWz);
    }

    // Keeps the window alive until the next fenster() call or the end of the test.
    std::unique_ptr<TFormStart> m_fenster;
};

// Twelve timetable lines come first, so the ten tiles fill before the year-group and course lines
// are reached; only Plan 01 to Plan 10 are expected.
TEST_F(LauncherTiles, TwelveTimetableProjectsFillTheTenTiles) {
    QList<QStringList> zeilen;
    QStringList erwartet;
    for (int i = 1; i <= 12; ++i) {
        // Zero-padding the number keeps each name at the same width, e.g. "Plan 01.tx7" to "Plan
        // 12.tx7".
        const QString name = QStringLiteral("Plan %1.tx7").arg(i, 2, 10, QLatin1Char('0'));
        projekt(name);
        zeilen.append(zeile("Anna", "Tv", name));
        if (i <= 10)
            erwartet.append(QStringLiteral("Tv|") + name + QStringLiteral("|hellgruen|blau|schwarz|-"));
    }
    // Both year-group files exist, so their absence from the tiles comes from the limit and not
    // from missing files.
    jahrgang(QStringLiteral("Abi.gx7"));
    jahrgang(QStringLiteral("Kurs.jx7"));
    zeilen.append(zeile("Anna", "Ot", QStringLiteral("Abi.gx7")));
    zeilen.append(zeile("Anna", "Se", QStringLiteral("Kurs.jx7")));
    recent(zeilen);
    // An empty access list means no tile carries an open mark.
    zugriff({});

    const TFormStart& f = fenster();
    EXPECT_EQ(kacheln(f), erwartet);
    // The date label copies the recent line's time text unchanged.
    EXPECT_EQ(f.FrameZuletzt[1]->LabelZeit->text(), kDatum);
    // No Wz line exists, so the panel stays visible but empty.
    EXPECT_EQ(wz(f), QStringLiteral("sichtbar|||-"));
}

TEST_F(LauncherTiles, ASubstitutionLineAfterTenTimetableTilesIsNotReached) {
    QList<QStringList> zeilen;
    // projekt returns the created path; section after the last '/' keeps only the file name, which
    // is the form the recent lines store.
    for (int i = 1; i <= 10; ++i)
        zeilen.append(zeile("Anna", "Tv", projekt(QStringLiteral("P%1.tx7").arg(i)).section(QLatin1Char('/'), -1)));
    // The Wz line is the eleventh, after ten timetable lines, and the panel is expected to stay
    // empty.
    zeilen.append(zeile("Anna", "Wz", projekt(QStringLiteral("Vertretung.tx7")).section(QLatin1Char('/'), -1)));
    recent(zeilen);
    zugriff({});
    const TFormStart& f = fenster();
    EXPECT_EQ(kacheln(f).size(), 10);
    EXPECT_EQ(wz(f), QStringLiteral("sichtbar|||-"));
}

// Of two Wz lines, Alt.tx7 is both listed last and stamped later, and it is the one that fills the
// panel, while the Tv line between them still gets a tile.
TEST_F(LauncherTiles, TheLastSubstitutionLineFillsThePanelWithTheWorkFilesMark) {
    projekt(QStringLiteral("Neu.tx7"));
    projekt(QStringLiteral("Alt.tx7"));
    projekt(QStringLiteral("Plan.tx7"));
    recent({zeile("Anna", "Wz", QStringLiteral("Neu.tx7")),
            zeile("Anna", "Tv", QStringLiteral("Plan.tx7")),
            {QStringLiteral("Anna"), QStringLiteral("Wz"), QStringLiteral("Alt.tx7"), kJetzt}});
    // Access lines have five fields: file, module, user, time and mode; this one is Bernd editing
    // WzArbeit.mx7, not either recent file, yet its user is expected as the panel's red mark.
    zugriff({{QStringLiteral("WzArbeit.mx7"), QStringLiteral("Wz"), QStringLiteral("Bernd"), kJetzt,
              QStringLiteral("Bearbeiten")}});
    const TFormStart& f = fenster();
    EXPECT_EQ(kacheln(f), QStringList{QStringLiteral("Tv|Plan.tx7|hellgruen|blau|schwarz|-")});
    EXPECT_EQ(wz(f), QStringLiteral("sichtbar|Alt.tx7|") + kJetzt + QStringLiteral("|rot/weiss:Bernd"));
}

// One row of the tile table: the setup to build and the expected tiles and panel.
struct KachelFall {
    const char* name;
    QStringList programme;
    QList<QStringList> recent;
    QStringList projekte;
    QStringList jahrgaenge;
    QList<QStringList> zugriffe;
    // When true, the access file is deleted after ProjektStatus has been built from it.
    bool zugriffLoeschen;
    // Raw MerkenGlobal.ini text; empty means the file is not written.
    QByteArray farben;
    QStringList kacheln;
    // Expected panel text in the form wz() returns.
    const char* wz;
};

class LauncherTilesTable : public LauncherTiles, public ::testing::WithParamInterface<KachelFall> {};

TEST_P(LauncherTilesTable, ShowTheUsersRecentFilesOfThePresentModules) {
    // Each case starts from the fixture's state, with all four programs present and Anna signed
    // in.
    const KachelFall& fall = GetParam();
    // Program files not listed in the case are deleted, which removes their modules from the
    // window.
    for (const QString& name : {QStringLiteral("Tavrel7"), QStringLiteral("Miskor7"), QStringLiteral("Parelo7"),
                                QStringLiteral("Selvaro7")}) {
        if (!fall.programme.contains(name))
            QFile::remove(folder->programFolder() + name);
    }
    for (const QString& name : fall.projekte)
        projekt(name);
    for (const QString& name : fall.jahrgaenge)
        jahrgang(name);
    recent(fall.recent);
    QList<QStringList> zugriffe;
    // Table access lines leave out the time; inserting kJetzt at index 3 gives them the five-field
    // shape used for the access file.
    for (QStringList z : fall.zugriffe) {
        z.insert(3, kJetzt);
        zugriffe.append(z);
    }
    zugriff(zugriffe);
    // Writing the file only when text is given leaves the default colours in place otherwise.
    if (!fall.farben.isEmpty())
        farben(fall.farben);
    // Building the manager here, before the optional deletion, makes fenster() reuse it instead of
    // reading the changed folder.
    ProjektStatus = new TProjectStatusManager(DateiAccessIni, DateiRecentIni);
    if (fall.zugriffLoeschen) {
        // ASSERT sits in braces so a failed removal ends the test before the window is built.
        ASSERT_TRUE(QFile::remove(DateiAccessIni));
    }

    const TFormStart& f = fenster();
    EXPECT_EQ(kacheln(f), fall.kacheln);
    EXPECT_EQ(wz(f), QString::fromUtf8(fall.wz));
}

// All four programs, for cases in which every module is present.
const QStringList kAlle = {QStringLiteral("Tavrel7"), QStringLiteral("Miskor7"), QStringLiteral("Parelo7"),
                           QStringLiteral("Selvaro7")};

// The file name goes through UTF-8 so names with umlauts such as "Bär" match the files created on
// disk.
QStringList z(const char* benutzer, const char* modul, const char* datei) {
    return zeile(benutzer, modul, QString::fromUtf8(datei));
}

// The empty prefix with the lambda names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    , LauncherTilesTable,
    ::testing::Values(
        KachelFall{"ModulesInPassOrderAndMissingFilesSkipped",
                   kAlle,
                   {z("Anna", "Se", "K1.jx7"), z("Anna", "Ot", "O1.gx7"), z("Anna", "Tv", "T1.tx7"),
                    z("Anna", "Se", "Fehlt.jx7"), z("Anna", "Tv", "T2.tx7"), z("Anna", "Ot", "NurProjekt.gx7"),
                    z("Anna", "Xy", "T3.tx7")},
                   {QStringLiteral("T1.tx7"), QStringLiteral("T2.tx7"), QStringLiteral("T3.tx7"),
                    QStringLiteral("NurProjekt.gx7")},
                   {QStringLiteral("K1.jx7"), QStringLiteral("O1.gx7")},
                   {},
                   false,
                   {},
                   // Any code but "Ot", "Se" and "Wz" counts as a timetable project.
                   {"Tv|T1.tx7|hellgruen|blau|schwarz|-", "Tv|T2.tx7|hellgruen|blau|schwarz|-",
                    "Tv|T3.tx7|hellgruen|blau|schwarz|-", "Os|O1.gx7|rosa|blau|schwarz|-",
                    "Se|K1.jx7|hellcyan|blau|schwarz|-"},
                   "sichtbar|||-"},
        KachelFall{"YearGroupColours",
                   kAlle,
                   {z("Anna", "Ot", "Dunkel.gx7"), z("Anna", "Ot", "Gelb.gx7"), z("Anna", "Ot", "Ohne.gx7"),
                    z("Anna", "Se", "Kurs.jx7"), z("Anna", "Se", "Vorgabe.jx7")},
                   {},
                   {QStringLiteral("Dunkel.gx7"), QStringLiteral("Gelb.gx7"), QStringLiteral("Ohne.gx7"),
                    QStringLiteral("Kurs.jx7"), QStringLiteral("Vorgabe.jx7")},
                   {},
                   false,
                   // RGB(0, 0, 128) and yellow as the course module stores them, red lowest;
                   // a stored default counts as none.
                   "[JahrgangFarben]\r\nDunkel.gx7=8388608\r\nGelb.gx7=65535\r\nVorgabe.jx7=16777184\r\n",
                   {"Os|Dunkel.gx7|$800000|weiss|weiss|-", "Os|Gelb.gx7|gelb|schwarz|schwarz|-",
                    "Os|Ohne.gx7|rosa|blau|schwarz|-", "Se|Kurs.jx7|hellcyan|blau|schwarz|-",
                    "Se|Vorgabe.jx7|hellcyan|blau|schwarz|-"},
                   "sichtbar|||-"},
        KachelFall{
            "OpenMarks",
            kAlle,
            {z("Anna", "Tv", "Gelesen.tx7"), z("Anna", "Ot", "Beide.gx7"), z("Anna", "Se", "Bearbeitet.jx7"),
             z("Anna", "Se", "Frei.jx7")},
            {QStringLiteral("Gelesen.tx7")},
            {QStringLiteral("Beide.gx7"), QStringLiteral("Bearbeitet.jx7"), QStringLiteral("Frei.jx7")},
            {{QStringLiteral("Gelesen.tx7"), QStringLiteral("Tv"), QStringLiteral("Bernd"), QStringLiteral("Lesen")},
             {QStringLiteral("Beide.gx7"), QStringLiteral("Ot"), QStringLiteral("Carla"), QStringLiteral("Lesen")},
             {QStringLiteral("Beide.gx7"), QStringLiteral("Ot"), QStringLiteral("Dirk"), QStringLiteral("Bearbeiten")},
             {QStringLiteral("Bearbeitet.jx7"), QStringLiteral("Se"), QStringLiteral("Erik"),
              QStringLiteral("Bearbeiten")},
             // Another module's line does not mark the file.
             {QStringLiteral("Frei.jx7"), QStringLiteral("Ot"), QStringLiteral("Fritz"), QStringLiteral("Bearbeiten")}},
            false,
            {},
            {"Tv|Gelesen.tx7|hellgruen|blau|schwarz|gelb/schwarz:Bernd",
             "Os|Beide.gx7|rosa|blau|schwarz|rot/weiss:Carla", "Se|Bearbeitet.jx7|hellcyan|blau|schwarz|rot/weiss:Erik",
             "Se|Frei.jx7|hellcyan|blau|schwarz|-"},
            "sichtbar|||-"},
        KachelFall{"NoAccessFile",
                   kAlle,
                   {z("Anna", "Tv", "T.tx7"), z("Anna", "Wz", "W.tx7"), z("Anna", "Se", "K.jx7")},
                   {QStringLiteral("T.tx7"), QStringLiteral("W.tx7")},
                   {QStringLiteral("K.jx7")},
                   {},
                   true,
                   {},
                   {"Tv|T.tx7|hellgruen|blau|schwarz|rot/weiss:", "Se|K.jx7|hellcyan|blau|schwarz|rot/weiss:"},
                   "sichtbar|W.tx7|12.12.2026 17:45|rot/weiss:"},
        KachelFall{"NoTimetableProgram",
                   {QStringLiteral("Miskor7"), QStringLiteral("Parelo7"), QStringLiteral("Selvaro7")},
                   {z("Anna", "Tv", "T.tx7"), z("Anna", "Wz", "W.tx7"), z("Anna", "Ot", "O.gx7")},
                   {QStringLiteral("T.tx7"), QStringLiteral("W.tx7")},
                   {QStringLiteral("O.gx7")},
                   {},
                   false,
                   {},
                   {"Os|O.gx7|rosa|blau|schwarz|-"},
                   "sichtbar|||-"},
        KachelFall{"NoSubstitutionProgram",
                   {QStringLiteral("Tavrel7")},
                   {z("Anna", "Wz", "W.tx7"), z("Anna", "Tv", "T.tx7"), z("Anna", "Se", "K.jx7")},
                   {QStringLiteral("T.tx7"), QStringLiteral("W.tx7")},
                   {QStringLiteral("K.jx7")},
                   {},
                   false,
                   {},
                   {"Tv|T.tx7|hellgruen|blau|schwarz|-"},
                   "versteckt"},
        KachelFall{
            "OnlyTheSignedInUsersLines",
            kAlle,
            {z("Bernd", "Tv", "T.tx7"), z("anna", "Ot", "O.gx7"), z("Anna", "Se", "K.jx7"), z("ANNA", "Se", "K2.jx7")},
            {QStringLiteral("T.tx7")},
            {QStringLiteral("O.gx7"), QStringLiteral("K.jx7"), QStringLiteral("K2.jx7")},
            {},
            false,
            {},
            {"Se|K.jx7|hellcyan|blau|schwarz|-"},
            "sichtbar|||-"},
        KachelFall{
            "LaterModulesGetWhatIsLeftOfTen",
            kAlle,
            {z("Anna", "Tv", "T1.tx7"), z("Anna", "Tv", "T2.tx7"), z("Anna", "Tv", "T3.tx7"), z("Anna", "Tv", "T4.tx7"),
             z("Anna", "Tv", "T5.tx7"), z("Anna", "Tv", "T6.tx7"), z("Anna", "Tv", "T7.tx7"), z("Anna", "Tv", "T8.tx7"),
             z("Anna", "Ot", "O1.gx7"), z("Anna", "Ot", "O2.gx7"), z("Anna", "Ot", "O3.gx7"),
             z("Anna", "Se", "K1.jx7")},
            {QStringLiteral("T1.tx7"), QStringLiteral("T2.tx7"), QStringLiteral("T3.tx7"), QStringLiteral("T4.tx7"),
             QStringLiteral("T5.tx7"), QStringLiteral("T6.tx7"), QStringLiteral("T7.tx7"), QStringLiteral("T8.tx7")},
            {QStringLiteral("O1.gx7"), QStringLiteral("O2.gx7"), QStringLiteral("O3.gx7"), QStringLiteral("K1.jx7")},
            {},
            false,
            {},
            {"Tv|T1.tx7|hellgruen|blau|schwarz|-", "Tv|T2.tx7|hellgruen|blau|schwarz|-",
             "Tv|T3.tx7|hellgruen|blau|schwarz|-", "Tv|T4.tx7|hellgruen|blau|schwarz|-",
             "Tv|T5.tx7|hellgruen|blau|schwarz|-", "Tv|T6.tx7|hellgruen|blau|schwarz|-",
             "Tv|T7.tx7|hellgruen|blau|schwarz|-", "Tv|T8.tx7|hellgruen|blau|schwarz|-",
             "Os|O1.gx7|rosa|blau|schwarz|-", "Os|O2.gx7|rosa|blau|schwarz|-"},
            "sichtbar|||-"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- clicks on the tiles

class LauncherTileClicks : public LauncherTiles {
protected:
    // Builds one Tv, one Wz, one Ot and one Se file, with names that include spaces and an umlaut,
    // plus Bernd's line for the same course file; Anna's lines yield tiles 1 Tv, 2 Ot and 3 Se.
    void SetUp() override {
        LauncherTiles::SetUp();
        projekt(QStringLiteral("Plan.tx7"));
        projekt(QStringLiteral("Vertretung.tx7"));
        jahrgang(QStringLiteral("Abi 2027.gx7"));
        jahrgang(QStringLiteral("Jahrgang Bär 2027.jx7"));
        recent({z("Anna", "Tv", "Plan.tx7"), z("Anna", "Wz", "Vertretung.tx7"), z("Anna", "Ot", "Abi 2027.gx7"),
                z("Anna", "Se", "Jahrgang Bär 2027.jx7"), z("Bernd", "Se", "Jahrgang Bär 2027.jx7")});
        zugriff({});
    }
    // Shows the window and waits until it is exposed, so that QTest clicks reach it.
    TFormStart& gezeigt() {
        TFormStart& f = fenster();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }
    // Program starts are recorded by the folder's shell rather than performed, in the order they
    // were requested.
    const QList<RecordingShell::Call>& starts() const { return folder->shell.calls; }
};

struct KlickFall {
    const char* name;
    int kachel;     // 1 Tv, 2 Ot, 3 Se
    // Used with findChild, so it must match a child widget's objectName.
    const char* wo; // object name of the part clicked
    Qt::MouseButton knopf;
    const char* programm; // empty: nothing starts
    // Expected argument path, with <p> standing for the projects folder and <j> for the year-group
    // folder.
    const char* datei;
};

class LauncherTileClickTable : public LauncherTileClicks, public ::testing::WithParamInterface<KlickFall> {};

TEST_P(LauncherTileClickTable, StartTheTilesModuleWithItsFile) {
    const KlickFall& fall = GetParam();
    // The single-instance lock is taken first; after a start it is expected to be released, and
    // when nothing starts it is expected to be still held.
    ASSERT_TRUE(EinzelinstanzSichern());
    TFormStart& f = gezeigt();
    TFrameZuletzt* kachel = f.FrameZuletzt[fall.kachel];
    // A missing object name stops the test here instead of crashing at the click.
    QWidget* ziel = kachel->findChild<QWidget*>(QString::fromLatin1(fall.wo));
    ASSERT_NE(ziel, nullptr);
    // boxen stays active during the click and records dialog requests.
    ScopedDialogs boxen;
    QTest::mouseClick(ziel, fall.knopf);

    // A second lock on the runtime path; tryLock(0) fails at once while the launcher still holds
    // it.
    QLockFile sperre(folder->root() + QStringLiteral("/runtime/Quorvant7"));
    // An empty program name marks a click that should do nothing: no start, window still shown,
    // lock still held.
    if (QByteArray(fall.programm).isEmpty()) {
        EXPECT_TRUE(starts().isEmpty());
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(sperre.tryLock(0));
        return;
    }
    ASSERT_EQ(starts().size(), 1);
    EXPECT_EQ(starts().first().target, folder->programFolder() + QString::fromLatin1(fall.programm));
    // Exactly one argument: "/file:" followed by the full path, e.g. the projects folder plus
    // "/Plan.tx7" for a Tv tile.
    EXPECT_EQ(starts().first().arguments,
              QStringList{QStringLiteral("/file:") + QString::fromUtf8(fall.datei)
                                                         .replace(QStringLiteral("<p>"), PfadProjekte)
                                                         .replace(QStringLiteral("<j>"), PfadJahrgaenge)});
    // After a start the window is hidden and the lock is expected to be free again.
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(sperre.tryLock(0));
}

INSTANTIATE_TEST_SUITE_P(
    , LauncherTileClickTable,
    ::testing::Values(
        KlickFall{"TimetableLeft", 1, "LabelDatei", Qt::LeftButton, "Tavrel7", "<p>/Plan.tx7"},
        KlickFall{"TimetableRightStartsNothing", 1, "RelativePanelBackground", Qt::RightButton, "", ""},
        KlickFall{"UpperSchoolRight", 2, "LabelZeit", Qt::RightButton, "Parelo7", "<j>/Abi 2027.gx7"},
        KlickFall{"CourseLeft", 3, "RelativePanelBackground", Qt::LeftButton, "Selvaro7", "<j>/Jahrgang Bär 2027.jx7"},
        KlickFall{"CourseRight", 3, "LabelDatei", Qt::RightButton, "Selvaro7", "<j>/Jahrgang Bär 2027.jx7"},
        KlickFall{"ModuleLabelIsNoHandle", 3, "PanelModul", Qt::LeftButton, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTileClicks, TheSubstitutionPanelStartsWithItsFileOrLetsTheUserChoose) {
    TFormStart& f = gezeigt();
    ScopedDialogs boxen;
    // The date label is enough to start Miskor7 with the substitution file.
    QTest::mouseClick(f.LabelZuletztWzZeit, Qt::LeftButton);
    ASSERT_EQ(starts().size(), 1);
    EXPECT_EQ(starts().first().target, folder->programFolder() + QStringLiteral("Miskor7"));
    EXPECT_EQ(starts().first().arguments,
              QStringList{QStringLiteral("/file:") + PfadProjekte + QStringLiteral("/Vertretung.tx7")});

    // Without a substitution line the panel asks for the project.
    recent({});
    TFormStart& leer = gezeigt();
    EXPECT_TRUE(leer.LabelZuletztWzDatei->text().isEmpty());
    // Cancelling the file request means nothing starts, the start count stays at one and the
    // window stays visible.
    boxen->answerCancel();
    QTest::mouseClick(leer.PanelVertretungsplan, Qt::LeftButton);
    EXPECT_EQ(boxen->fileRequests().size(), 1);
    EXPECT_EQ(starts().size(), 1);
    EXPECT_TRUE(leer.isVisible());
}

// Closing tile 2, the Ot file, is expected to remove only Anna's recent line for it; the Se tile
// moves up into the gap.
TEST_F(LauncherTileClicks, RemovingATileDropsOnlyThatUsersLineAndClosesTheGap) {
    TFormStart& f = gezeigt();
    ASSERT_EQ(kacheln(f).size(), 3);
    ScopedDialogs boxen;
    QTest::mouseClick(f.FrameZuletzt[2]->SpeedButtonSchliessen, Qt::LeftButton);

    EXPECT_EQ(kacheln(f), (QStringList{QStringLiteral("Tv|Plan.tx7|hellgruen|blau|schwarz|-"),
                                       QStringLiteral("Se|Jahrgang Bär 2027.jx7|hellcyan|blau|schwarz|-")}));
    QStringList dateien;
    // The list read back for "Anna" is expected to still contain Bernd's line for the same course
    // file, so the expectation checks that his line survived.
    for (const QString& zeile : ProjektStatus->ListRecentLines(QStringLiteral("Anna")))
        dateien.append(TProjectStatusManager::RecentExtractUser(zeile) + QLatin1Char(':') +
                       TProjectStatusManager::RecentExtractFileName(zeile));
    EXPECT_EQ(dateien, (QStringList{QStringLiteral("Anna:Plan.tx7"), QStringLiteral("Anna:Vertretung.tx7"),
                                    QStringLiteral("Anna:Jahrgang Bär 2027.jx7"),
                                    QStringLiteral("Bernd:Jahrgang Bär 2027.jx7")}));

    // Tile 2 now holds the course file; closing it leaves three lines, Bernd's among them, and no
    // program is started.
    QTest::mouseClick(f.FrameZuletzt[2]->SpeedButtonSchliessen, Qt::LeftButton);
    EXPECT_EQ(kacheln(f), QStringList{QStringLiteral("Tv|Plan.tx7|hellgruen|blau|schwarz|-")});
    EXPECT_EQ(ProjektStatus->ListRecentLines(QStringLiteral("Anna")).size(), 3);
    EXPECT_TRUE(starts().isEmpty());
}

TEST_F(LauncherTileClicks, TilesAreRoundedAndTheRefreshButtonRereadsTheFiles) {
    TFormStart& f = gezeigt();
    TFrameZuletzt* k = f.FrameZuletzt[1];
    // With a border, the background gets a mask that cuts its corners.
    EXPECT_TRUE(k->MitRand());
    EXPECT_FALSE(k->RelativePanelBackground->mask().isEmpty());
    // The corner lies outside the rounded region.
    EXPECT_FALSE(k->RelativePanelBackground->mask().contains(QPoint(0, 0)));
    // Turning the border off is expected to clear the mask.
    k->SetMitRand(false);
    EXPECT_TRUE(k->RelativePanelBackground->mask().isEmpty());

    // Deleting the timetable file on disk and then pressing refresh is expected to drop its tile,
    // because refresh reads the files again.
    ASSERT_TRUE(QFile::remove(PfadProjekte + QStringLiteral("/Plan.tx7")));
    QTest::mouseClick(f.SpeedButtonZuletztAktualisieren, Qt::LeftButton);
    EXPECT_EQ(kacheln(f).size(), 2);
    EXPECT_EQ(f.SpeedButtonZuletztAktualisieren->toolTip(), QStringLiteral("Anzeige aktualisieren"));
    EXPECT_EQ(k->SpeedButtonSchliessen->toolTip(), QStringLiteral("Eintrag entfernen"));
}

} // namespace
