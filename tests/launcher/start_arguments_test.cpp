/*
 * Checks how the launcher reads its command line. The parameterised table feeds each case's
 * arguments to StartargumenteLesen and compares the test flag, user and password it returns. The
 * cases pin these rules: "test" counts only as the first argument and only in lower case, "/user:"
 * and "/password:" match only at an argument's start and in lower case, and a later one replaces
 * an earlier. A separate test builds a real argv block and checks that StartargumenteUebernehmen
 * drops the program name, blanks the password in place and keeps it only in the list it returns.
 */
#include "launcher/start_arguments.h"
#include "tests/launcher/launcher_fixture.h"

#include <cstring>
#include <vector>

namespace {

// One row of the table; name becomes the suffix of the generated test's name.
struct ArgumentFall {
    const char* name;
    QStringList argumente;
    bool testmodus;
    const char* benutzer;
    const char* passwort;
};

class LauncherStartArguments : public ::testing::TestWithParam<ArgumentFall> {};

TEST_P(LauncherStartArguments, AreReadAsTheCommandLineGivesThem) {
    const ArgumentFall& f = GetParam();
    const TStartargumente a = StartargumenteLesen(f.argumente);
    EXPECT_EQ(a.Testmodus, f.testmodus);
    EXPECT_EQ(a.Benutzer, QString::fromUtf8(f.benutzer));
    EXPECT_EQ(a.Passwort, QString::fromUtf8(f.passwort));
}

// The empty prefix and the name lambda give each instance its case's name, for example
// "LauncherStartArguments.AreReadAsTheCommandLineGivesThem/None".
INSTANTIATE_TEST_SUITE_P(
    , LauncherStartArguments,
    ::testing::Values(
        ArgumentFall{"None", {}, false, "", ""}, ArgumentFall{"TestFirst", {QStringLiteral("test")}, true, "", ""},
        ArgumentFall{"TestSecond", {QStringLiteral("/user:Anna"), QStringLiteral("test")}, false, "Anna", ""},
        ArgumentFall{"TestUpperCase", {QStringLiteral("TEST")}, false, "", ""},
        ArgumentFall{"UserAndPassword",
                     {QStringLiteral("/password:ge heim"), QStringLiteral("/user:Jörg")},
                     false,
                     "Jörg",
                     "ge heim"},
        ArgumentFall{"LaterReplacesEarlier",
                     {QStringLiteral("/user:Anna"), QStringLiteral("/user:Bernd"), QStringLiteral("/password:1"),
                      QStringLiteral("/password:2")},
                     false,
                     "Bernd",
                     "2"},
        ArgumentFall{
            "PrefixWithOtherCase", {QStringLiteral("/USER:Anna"), QStringLiteral("/Password:x")}, false, "", ""},
        ArgumentFall{"EmptyRest", {QStringLiteral("/user:"), QStringLiteral("/password:")}, false, "", ""},
        ArgumentFall{"PrefixInsideAnArgument", {QStringLiteral("x/user:Anna")}, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LauncherStartArgumentsArgv, PasswordBytesAreWipedAndKeptOnlyInTheList) {
    // argv as the system lays it out: one block of texts, each ended by a zero.
    std::vector<char> block;
    // Offsets, not pointers, are kept while the block grows, since each insert may reallocate and
    // move the texts already in it.
    std::vector<size_t> anfang;
    for (const char* text : {"Quorvant7", "/user:Admin", "/password:geheim", "test"}) {
        anfang.push_back(block.size());
        block.insert(block.end(), text, text + std::strlen(text) + 1);
    }
    std::vector<char*> argv;
    for (size_t a : anfang)
        argv.push_back(block.data() + a);

    const QStringList argumente = StartargumenteUebernehmen(int(argv.size()), argv.data());

    EXPECT_EQ(argumente,
              (QStringList{QStringLiteral("/user:Admin"), QStringLiteral("/password:geheim"), QStringLiteral("test")}));
    // The prefix stays while the password's bytes are overwritten in place; the next text is
    // untouched.
    EXPECT_STREQ(argv[2], "/password:");
    EXPECT_STREQ(argv[3], "test");
    const QByteArray alles(block.data(), qsizetype(block.size()));
    // The whole block is searched, zeros included, so no trace of the password survives past its
    // first zero.
    EXPECT_FALSE(alles.contains("geheim"));
    EXPECT_EQ(StartargumenteLesen(argumente).Passwort, QStringLiteral("geheim"));
}

} // namespace
