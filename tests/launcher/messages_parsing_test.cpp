// Reading the maker's message files: names, date line, blocks, filters, read
// flags, the cap of 100 and the order.
#include "foundation/files/basic_data.h"
#include "foundation/files/ini_helpers.h"
#include "foundation/files/paths.h"
#include "launcher/maker_messages.h"
#include "launcher/rtf_plain_text.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/utf8_lookalikes.h"

#include <QDir>
#include <QFile>

namespace {

// One block of a message file; k is the message number written into both section headers.
struct MessagesParsingBlock {
    int k;
    QStringList kopf; // lines after the header
    QStringList text; // lines after the text header
};

// A message file's text: the date line, then each block's header, its lines, the
// text header and the text.
QByteArray messagesParsingFile(const QString& aDatumZeile, const QList<MessagesParsingBlock>& aBloecke) {
    // The date line comes first. A block with no text lines gets no text section, which is how the
    // empty block is built.
    QStringList zeilen{aDatumZeile};
    for (const MessagesParsingBlock& b : aBloecke) {
        zeilen << QStringLiteral("[Mitteilung%1Kopf]").arg(b.k) << b.kopf;
        if (!b.text.isEmpty())
            zeilen << QStringLiteral("[Mitteilung%1Text]").arg(b.k) << b.text;
    }
    // Lines are joined with CR LF, a final CR LF is added, and the text is encoded as Latin-1, so
    // umlauts become single bytes.
    return zeilen.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

MessagesParsingBlock messagesParsingSimple(int k, const QString& aZeile = {}) {
    // Each simple block has art=I, optionally one extra header line, and the text "Text k".
    return {k,
            aZeile.isEmpty() ? QStringList{QStringLiteral("art=I")} : QStringList{QStringLiteral("art=I"), aZeile},
            {QStringLiteral("Text %1").arg(k)}};
}

class LauncherMessagesParsing : public LauncherWorld {
protected:
    void SetUp() override {
        LauncherWorld::SetUp();
        // The first call gives PfadTemp, whose folder must exist before the second call.
        pfadeSetzen();
        QDir().mkpath(PfadTemp);
        pfadeSetzen(); // now with the per-user temporary part
        QDir().mkpath(PfadMitteilungen);
    }
    void TearDown() override {
        // The global points at a table local to one test; clearing it keeps a dangling pointer
        // from outliving the test.
        MitteilungenTabelle = nullptr;
        LauncherWorld::TearDown();
    }
    void datei(const QString& aName, const QByteArray& aInhalt) const {
        QFile f(PfadMitteilungen + QLatin1Char('/') + aName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aInhalt);
    }
    // The keys "dd.mm.yyyy-k" of the messages read in window mode and sorted.
    QStringList lesen(bool aTv, bool aOt, int* aUngelesen = nullptr) {
        // MitteilungenEinlesen fills whatever table the global points at, so the global is set
        // only around this call and reset before returning.
        TMitteilungenTabelle tabelle;
        MitteilungenTabelle = &tabelle;
        const int ungelesen = MitteilungenEinlesen(false, aTv, aOt);
        MitteilungenSortieren(tabelle);
        MitteilungenTabelle = nullptr;
        if (aUngelesen)
            *aUngelesen = ungelesen;
        QStringList schluessel;
        // Table entries are 1-based, from 1 to Anzahl.
        for (int i = 1; i <= tabelle.Anzahl; ++i)
            schluessel.append(MitteilungSchluessel(tabelle.Eintrag[i].Datum, tabelle.Eintrag[i].Nummer));
        // Positions beyond the count stay empty.
        for (int i = tabelle.Anzahl + 1; i <= TMitteilungenTabelle::Max; ++i)
            EXPECT_FALSE(tabelle.Eintrag[i].Datum.isValid()) << i;
        return schluessel;
    }
};

TEST_F(LauncherMessagesParsing, TableOfMessageFiles) {
    struct Fall {
        const char* name;
        QList<QPair<QString, QByteArray>> dateien;
        int bundesland;
        bool tv;
        bool ot;
        QStringList erwartet;
    };
    const QString d17 = QStringLiteral("Msg2025-01-17.txt");
    const QString kopf17 = QStringLiteral("[2025-01-17]");
    QList<MessagesParsingBlock> elf;
    for (int k = 1; k <= 11; ++k)
        elf.append(messagesParsingSimple(k));
    // Blocks 1 and 3 are complete; block 2 follows them as a bare header with no lines and no
    // text.
    QList<MessagesParsingBlock> luecke = {messagesParsingSimple(1), messagesParsingSimple(3), {2, {}, {}}};
    // Each case has its files, a state number, the two program flags and the expected keys after
    // sorting. bl lists codes that each end in plus, modul names one program, and only lowercase
    // keys count as filters.
    const QList<Fall> faelle = {
        {"wrong date line ignored",
         {{d17, messagesParsingFile(QStringLiteral("[2025-01-18]"), {messagesParsingSimple(1)})}},
         13,
         true,
         true,
         {}},
        {"date line with another first character",
         {{d17, messagesParsingFile(QStringLiteral("#2025-01-17 Mitteilungen"), {messagesParsingSimple(1)})}},
         13,
         true,
         true,
         {QStringLiteral("17.01.2025-1")}},
        {"blocks 1 to 10 only",
         {{d17, messagesParsingFile(kopf17, elf)}},
         13,
         true,
         true,
         {QStringLiteral("17.01.2025-1"), QStringLiteral("17.01.2025-2"), QStringLiteral("17.01.2025-3"),
          QStringLiteral("17.01.2025-4"), QStringLiteral("17.01.2025-5"), QStringLiteral("17.01.2025-6"),
          QStringLiteral("17.01.2025-7"), QStringLiteral("17.01.2025-8"), QStringLiteral("17.01.2025-9"),
          QStringLiteral("17.01.2025-10")}},
        {"missing header and empty block skipped",
         {{d17, messagesParsingFile(kopf17, luecke)}},
         13,
         true,
         true,
         {QStringLiteral("17.01.2025-1"), QStringLiteral("17.01.2025-3")}},
        {"states 13 and 16: in 13",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("bl=Sn+Th+"))})}},
         13,
         true,
         true,
         {QStringLiteral("17.01.2025-1")}},
        {"states 13 and 16: in 16",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("bl=Sn+Th+"))})}},
         16,
         true,
         true,
         {QStringLiteral("17.01.2025-1")}},
        {"states 13 and 16: not in 2",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("bl=Sn+Th+"))})}},
         2,
         true,
         true,
         {}},
        {"state code without its plus fails",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("bl=Sn"))})}},
         13,
         true,
         true,
         {}},
        {"state compared without case",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("bl=sN+"))})}},
         13,
         true,
         true,
         {QStringLiteral("17.01.2025-1")}},
        {"no bl everywhere",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1)})}},
         1,
         false,
         false,
         {QStringLiteral("17.01.2025-1")}},
        {"Tv without the timetable program not counted",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("modul=Tv"))})}},
         13,
         false,
         true,
         {}},
        {"Tv with the timetable program",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("modul=Tv"))})}},
         13,
         true,
         false,
         {QStringLiteral("17.01.2025-1")}},
        {"Ot with the upper-school program",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("modul=Ot"))})}},
         13,
         false,
         true,
         {QStringLiteral("17.01.2025-1")}},
        {"another module fails",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("modul=Wz"))})}},
         13,
         true,
         true,
         {}},
        {"Modul with capital M is no module line",
         {{d17, messagesParsingFile(kopf17, {messagesParsingSimple(1, QStringLiteral("Modul=Wz"))})}},
         13,
         true,
         true,
         {QStringLiteral("17.01.2025-1")}},
        {"a text line beginning with bl replaces the filter",
         {{d17, messagesParsingFile(
                    kopf17, {{1, {QStringLiteral("bl=Sn+")}, {QStringLiteral("Hallo"), QStringLiteral("bl=By+")}}})}},
         13,
         true,
         true,
         {}},
        {"invalid file names are not read",
         {{QStringLiteral("Msg2025-02-30.txt"),
           messagesParsingFile(QStringLiteral("[2025-02-30]"), {messagesParsingSimple(1)})},
          {QStringLiteral("Msg2025-01-17.txt.bak"), messagesParsingFile(kopf17, {messagesParsingSimple(1)})},
          {QStringLiteral("Nachricht.txt"), messagesParsingFile(kopf17, {messagesParsingSimple(1)})}},
         13,
         true,
         true,
         {}},
        {"newest day first, then by number",
         {{QStringLiteral("Msg2025-01-17.txt"),
           messagesParsingFile(kopf17, {messagesParsingSimple(2), messagesParsingSimple(1)})},
          {QStringLiteral("Msg2024-12-31.txt"),
           messagesParsingFile(QStringLiteral("[2024-12-31]"), {messagesParsingSimple(3)})},
          {QStringLiteral("Msg2025-02-01.txt"),
           messagesParsingFile(QStringLiteral("[2025-02-01]"), {messagesParsingSimple(1), messagesParsingSimple(2)})}},
         13,
         true,
         true,
         {QStringLiteral("01.02.2025-1"), QStringLiteral("01.02.2025-2"), QStringLiteral("17.01.2025-1"),
          QStringLiteral("17.01.2025-2"), QStringLiteral("31.12.2024-3")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The folder is emptied for each case, so files of earlier cases cannot leak in.
        QDir(PfadMitteilungen).removeRecursively();
        QDir().mkpath(PfadMitteilungen);
        for (const auto& [name, inhalt] : fall.dateien)
            datei(name, inhalt);
        // The cases expect state numbers 13 and 16 to match bl=Sn+Th+ and 2 not to.
        Grunddaten.Bundesland = fall.bundesland;
        int ungelesen = -1;
        EXPECT_EQ(lesen(fall.tv, fall.ot, &ungelesen), fall.erwartet);
        // Nothing is marked read, so every message shown is unread and the count equals the number
        // of keys.
        EXPECT_EQ(ungelesen, fall.erwartet.size());
        // Called with true and no table set, it must count the same messages.
        EXPECT_EQ(MitteilungenEinlesen(true, fall.tv, fall.ot), fall.erwartet.size());
    }
}

TEST_F(LauncherMessagesParsing, FieldsOfABlockFromTheirCharacterOn) {
    datei(QStringLiteral("Msg2025-01-17.txt"),
          messagesParsingFile(QStringLiteral("[2025-01-17]"),
                              {{4,
                                {QStringLiteral("art=V"), QStringLiteral("modul=Tv+Ot"), QStringLiteral("bl=Sn+")},
                                {QStringLiteral("Erste Zeile"), QStringLiteral("Zweite Zeile")}}}));
    TMitteilungenTabelle tabelle;
    MitteilungenTabelle = &tabelle;
    // Only the timetable flag is set, and the block with modul=Tv+Ot is still read.
    EXPECT_EQ(MitteilungenEinlesen(false, true, false), 1);
    ASSERT_EQ(tabelle.Anzahl, 1);
    const tRecMitteilung& m = tabelle.Eintrag[1];
    EXPECT_EQ(m.Datum, QDate(2025, 1, 17));
    EXPECT_EQ(m.Nummer, 4);
    EXPECT_EQ(m.Art, QStringLiteral("V"));
    EXPECT_EQ(m.Modul, QStringLiteral("Tv+Ot"));
    // Text lines are joined with LF, not CR LF.
    EXPECT_EQ(m.Text, QStringLiteral("Erste Zeile\nZweite Zeile"));
    // With no read flag stored, Gelesen starts false.
    EXPECT_FALSE(m.Gelesen);
}

TEST_F(LauncherMessagesParsing, TextsWithByteOrderMarkOrInAnsi) {
    // The same text once as Latin-1 bytes and once as UTF-8 after a byte-order mark; both must
    // decode to the same string.
    const QByteArray text = messagesParsingFile(QStringLiteral("[2025-01-17]"), {{1, {}, {QStringLiteral("Grüße")}}});
    for (const auto& [name, bytes] : QList<QPair<const char*, QByteArray>>{
             {"ansi", text}, {"utf-8 bom", "\xEF\xBB\xBF" + QString::fromLatin1(text).toUtf8()}}) {
        SCOPED_TRACE(name);
        datei(QStringLiteral("Msg2025-01-17.txt"), bytes);
        TMitteilungenTabelle tabelle;
        MitteilungenTabelle = &tabelle;
        MitteilungenEinlesen(false, true, true);
        ASSERT_EQ(tabelle.Anzahl, 1);
        EXPECT_EQ(tabelle.Eintrag[1].Text, QStringLiteral("Grüße"));
    }
}

TEST_F(LauncherMessagesParsing, AHundredAndOneMessagesKeepAHundredOfTheFirstFilesByName) {
    // Eleven files of ten, one more with a single message: the folder is read in
    // name order, so the cap keeps the same ones on every run.
    for (int tag = 1; tag <= 11; ++tag) {
        const QDate d(2025, 3, tag);
        QList<MessagesParsingBlock> bloecke;
        // Days 1 to 10 get ten blocks each and day 11 gets one: 101 messages in all.
        for (int k = 1; k <= (tag == 11 ? 1 : 10); ++k)
            bloecke.append(messagesParsingSimple(k));
        datei(d.toString(QStringLiteral("'Msg'yyyy-MM-dd'.txt'")),
              messagesParsingFile(d.toString(QStringLiteral("'['yyyy-MM-dd']'")), bloecke));
    }
    const QStringList schluessel = lesen(true, true);
    ASSERT_EQ(schluessel.size(), 100);
    // The cap fills with days 1 to 10 in name order. Sorting newest first then puts day 10, block
    // 1 at the top and day 1, block 10 last, and day 11 is dropped.
    EXPECT_EQ(schluessel.first(), QStringLiteral("10.03.2025-1"));
    EXPECT_EQ(schluessel.last(), QStringLiteral("01.03.2025-10"));
    EXPECT_FALSE(schluessel.contains(QStringLiteral("11.03.2025-1")));
}

TEST_F(LauncherMessagesParsing, ReadFlagsAndTheSwitchLiveInThePerUserFiles) {
    datei(QStringLiteral("Msg2025-01-17.txt"),
          messagesParsingFile(QStringLiteral("[2025-01-17]"), {messagesParsingSimple(1), messagesParsingSimple(2)}));
    // Both messages start unread.
    EXPECT_EQ(MitteilungenEinlesen(true, true, true), 2);
    // Marks message 2 of that day as read, stored under its key with value 1 in the per-user
    // Merkinfo.ini.
    MitteilungGelesenSchreiben(QDate(2025, 1, 17), 2);
    EXPECT_EQ(IniTextLesen(DateiMerkinfoLokal, QStringLiteral("MerkNachrichten"), QStringLiteral("17.01.2025-2"), {}),
              QStringLiteral("1"));
    EXPECT_EQ(DateiMerkinfoLokal, lokal(QStringLiteral("Merkinfo.ini")));
    // Only message 1 is still unread.
    EXPECT_EQ(MitteilungenEinlesen(true, true, true), 1);

    // With nothing written yet, the switch reads as on.
    EXPECT_TRUE(MitteilungenAutomatischLesen());
    MitteilungenAutomatischSchreiben(false);
    EXPECT_FALSE(MitteilungenAutomatischLesen());
    EXPECT_EQ(IniTextLesen(DateiMerkenLokal, QStringLiteral("Nachrichten"), QStringLiteral("Automatisch"), {}),
              QStringLiteral("0"));
}

TEST_F(LauncherMessagesParsing, FileNamesAndDisplayTexts) {
    // A valid name is exactly Msg, a four-digit year, then a two-digit month and day forming a
    // real date (a leap day only in a leap year), then txt in any case, with nothing before or
    // after.
    const QList<QPair<const char*, bool>> namen = {
        {"Msg2025-01-17.txt", true},  {"Msg2025-01-17.TxT", true},     {"Msg2024-02-29.txt", true},
        {"Msg2025-02-29.txt", false}, {"Msg2025-13-01.txt", false},    {"Msg2025-1-17.txt", false},
        {"msg2025-01-17.txt", false}, {"Msg2025-01-17.pdf", false},    {"Msg2025_01_17.txt", false},
        {"Msg+025-01-17.txt", false}, {"../Msg2025-01-17.txt", false}, {"Msg2025-01-17.txt ", false},
    };
    for (const auto& [name, gueltig] : namen)
        EXPECT_EQ(MitteilungDateinameGueltig(QString::fromLatin1(name)), gueltig) << name;

    // Only the four uppercase codes have texts; anything else, lowercase included, gives an empty
    // string.
    const QList<QPair<const char*, const char*>> arten = {{"V", "Veranstaltung"}, {"S", "Schulung"}, {"U", "Update"},
                                                          {"I", "Information"},   {"v", ""},         {"X", ""}};
    for (const auto& [code, text] : arten)
        EXPECT_EQ(MitteilungArtText(QString::fromLatin1(code)), QString::fromUtf8(text)) << code;
    // Module texts exist only for a single exact code; a combination, wrong case or empty code
    // gives an empty string.
    const QList<QPair<const char*, const char*>> module = {
        {"Tv", "Stundenplanung"}, {"Ot", "Abiturverwaltung"}, {"tv", ""}, {"Tv+Ot", ""}, {"", ""}};
    for (const auto& [code, text] : module)
        EXPECT_EQ(MitteilungModulText(QString::fromLatin1(code)), QString::fromUtf8(text)) << code;
}

TEST(LauncherMessagesRtf, PlainTextOfRichText) {
    const QList<QPair<const char*, const char*>> faelle = {
        {"{\\rtf1\\ansi Hallo\\par Welt}", "Hallo\nWelt"},
        {"{\\rtf1{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0 Text}", "Text"},
        {"{\\rtf1{\\*\\generator Riched20;}Gr\\'fc\\'dfe}", "Grüße"},
        {"{\\rtf1\\uc1 Preis 5\\u8364?}", "Preis 5€"},
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"{\\rtf1 Spalte\\tab zwei\\line neu}", "Spalte\tzwei\nneu"},
        {"{\\rtf1{\\pict\\pngblip 89504e47}Bild}", "Bild"},
        {"{\\rtf1 {\\b fett} normal}", "fett normal"},
    };
    for (const auto& [rtf, text] : faelle) {
        EXPECT_TRUE(IstRtf(QString::fromLatin1(rtf)));
        EXPECT_EQ(RtfKlartext(QString::fromLatin1(rtf)), QString::fromUtf8(text)) << rtf;
    }
    // An RTF group that does not open the text is not taken as RTF.
    EXPECT_FALSE(IstRtf(QStringLiteral("Hallo {\\rtf1}")));
}

} // namespace

namespace {

// The maker's message files are read by the one rule of the ini files.
class Utf8MakerMessages : public LauncherMessagesParsing {};

} // namespace

TEST_F(Utf8MakerMessages, MessageFilesAreReadByTheOneRule) {
    // Each foreign-text case is written in every byte form that U8Fassungen yields, and the reader
    // must return the same text for each.
    for (const U8Fassung& l : U8Fassungen(U8FaelleFremderTexte())) {
        SCOPED_TRACE(l.name);
        datei(QStringLiteral("Msg2025-01-17.txt"),
              l.bytes(QStringLiteral("[2025-01-17]\r\n[Mitteilung1Kopf]\r\nart=I\r\n[Mitteilung1Text]\r\n%1\r\n")
                          .arg(l.text)));
        TMitteilungenTabelle tabelle;
        MitteilungenTabelle = &tabelle;
        MitteilungenEinlesen(false, true, true);
        // Reset at once, since the table is local to this loop pass.
        MitteilungenTabelle = nullptr;
        ASSERT_EQ(tabelle.Anzahl, 1);
        EXPECT_EQ(tabelle.Eintrag[1].Text, l.text);
    }
}
