/*
 * Checks, for four readers of outside files, that a file of exactly the reader's size cap is read
 * and one byte more is refused with the reader's own message. Each RcLeser row gives a valid
 * opening text, a padding function that keeps the format valid, a closing tail and a read
 * function. The one parameterized test writes opening, padding and tail up to the cap and compares
 * what is read. It then grows the file by a byte and compares the Fehler text.
 */
#include "foundation/core/error.h"
#include "imports/fuxmedia_import.h"
#include "imports/pln_import.h"
#include "imports/primeline_xml.h"
#include "imports/saxsvs_export.h"
#include "imports/text_file_reading.h"
#include "tests/imports/fux_fixture.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// One reader of outside files: the file it is given, its cap, a valid file of
// exactly that size, and what it read from it.
struct RcLeser {
    const char* name;
    const char* datei;
    qint64 grenze;
    // The valid text, without the padding that brings it to the cap.
    QByteArray (*anfang)();
    QByteArray (*fuellung)(qint64 aBytes); // aBytes of padding that keep the text valid
    QByteArray ende;
    // Reads the file and returns a short description of what was read.
    std::function<QString(const QString& aDatei, const QString& aOrdner)> lesen;
    QString gelesen;
    // The message for a file above the cap, %1 the file's path (or name).
    const char* meldung;
    bool nurName = false;
};

// An XML comment of exactly aBytes bytes: the markers take 7, so aBytes 10 gives "<!--xxx-->".
QByteArray RcKommentar(qint64 aBytes) {
    return "<!--" + QByteArray(aBytes - 7, 'x') + "-->";
}

QByteArray RcLeerzeichen(qint64 aBytes) {
    return QByteArray(aBytes, ' ');
}

// Padding of 'x' with a CRLF at each 100th position starting at 0, so no run of 'x' exceeds 98
// bytes; aBytes 250 puts pairs at 0, 100 and 200. The i + 1 < aBytes check keeps the second byte
// of a pair inside the buffer.
QByteArray RcZeilen(qint64 aBytes) {
    QByteArray text(aBytes, 'x');
    for (qint64 i = 0; i + 1 < aBytes; i += 100) {
        text[i] = '\r';
        text[i + 1] = '\n';
    }
    return text;
}

// Walks root, personal, person and returns that person's 200-009 value, which the row expects to
// be "Mus".
QString RcSaxLesen(const QString& aDatei, const QString&) {
    const TSaxsvs sax = Loadsaxsvs(aDatei);
    return SaxWert(SaxKind(SaxKind(sax.Wurzel, u"personal"), u"person"), QStringLiteral("200-009"));
}

QString RcPrimelineLesen(const QString& aDatei, const QString&) {
    TPrimelineTabellen t = Loadtables(aDatei, PrimelineSchuelerSchema());
    TPrimelineSammlung s = t.Sammlung();
    return s.Row(0).Text(QStringLiteral("Nachname"));
}

// The first line of the file, or an empty string when the reader returns no lines.
QString RcTextLesen(const QString& aDatei, const QString&) {
    return ImportdateiZeilenLesen(aDatei).value(0);
}

class ReadersCapsImports : public FuxTest, public ::testing::WithParamInterface<RcLeser> {};

TEST_P(ReadersCapsImports, RefusesAFileAboveTheCapAndReadsOneAtIt) {
    const RcLeser& l = GetParam();
    // The FuxMedia reader takes a folder, so that row uses the folder Tabelle writes with one
    // student; the others write into an empty import folder. name is compared as std::string
    // because it is a raw C string.
    const QString ordner = l.name == std::string("FuxMedia")
                               ? Tabelle({{"01.02.2010", "Muster", "Max", "m", "10", "01234", "Dresden", "", "10a"}})
                               : folder->makeFolder(QStringLiteral("import"));
    const QString pfad = ordner + QLatin1Char('/') + QString::fromUtf8(l.datei);
    // A row without an opening text (the FuxMedia one) keeps the file the fixture already wrote as
    // its valid start.
    QByteArray anfang = l.anfang ? l.anfang() : QByteArray();
    if (anfang.isEmpty()) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        anfang = f.readAll();
    }
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The padding length is cap minus opening minus tail, so the written file is exactly the
        // cap, which the next assertion checks.
        f.write(anfang + l.fuellung(l.grenze - anfang.size() - l.ende.size()) + l.ende);
    }
    ASSERT_EQ(QFileInfo(pfad).size(), l.grenze);
    EXPECT_EQ(l.lesen(pfad, ordner), l.gelesen);

    // One byte more is refused before a byte is read: the content no longer matters.
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Growing the file with resize leaves the valid text in place, so only the size can cause
        // the refusal.
        ASSERT_TRUE(f.resize(l.grenze + 1));
    }
    try {
        l.lesen(pfad, ordner);
        FAIL() << "accepted";
    } catch (const Fehler& fehler) {
        // Rows with nurName put only the file name into %1; the others put in the whole path.
        EXPECT_EQ(fehler.text(), QString::fromUtf8(l.meldung).arg(l.nurName ? QFileInfo(pfad).fileName() : pfad));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReadersCaps, ReadersCapsImports,
    ::testing::Values(
        RcLeser{"SaxSvs", "export.xml", SaxDateiHoechstgroesse,
                [] {
                    return QByteArray("<saxsvs><personal><person id=\"1\"><wert feld=\"200-009\">Mus</wert></person>"
                                      "</personal>");
                },
                RcKommentar, "</saxsvs>", RcSaxLesen, QStringLiteral("Mus"), "Die Datei \"%1\" ist zu groß."},
        RcLeser{"PrimeLine", "schueler.xml", PrimelineDateiHoechstgroesse,
                [] { return QByteArray("<tables><schueler><row><Nachname>Muster</Nachname></row></schueler>"); },
                RcKommentar, "</tables>", RcPrimelineLesen, QStringLiteral("Muster"), "Die Datei \"%1\" ist zu groß."},
        RcLeser{"FuxMedia", "schülerdaten.dat", FuxDateiHoechstgroesse, nullptr, RcLeerzeichen, "",
                [](const QString&, const QString& aOrdner) {
                    const TFuxSchuelerListe liste =
                        FuxmediaTabelleLesen(aOrdner, QStringLiteral("schülerdaten.dat"), 0);
                    return liste.empty() ? QString() : liste.front().Name;
                },
                QStringLiteral("Muster"), "Die Datei \"%1\" ist größer als 32 MB und wird nicht gelesen."},
        RcLeser{"DelimitedText", "schueler.csv", ImportDateiHoechstgroesse,
                [] { return QByteArray("Name;Vorname\r\n"); }, RcZeilen, "\r\n", RcTextLesen,
                QStringLiteral("Name;Vorname"), "Die Datei „%1“ ist zu groß (höchstens 8 MB).", true}),
    [](const ::testing::TestParamInfo<RcLeser>& info) { return std::string(info.param.name); });

} // namespace
