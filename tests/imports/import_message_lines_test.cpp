// The text import's warning of what it changed stays within the box: a long name or
// stored value is shortened in the message, never in the data.
#include "courseapp/core/import_services.h"
#include "imports/text_import_writing.h"
#include "tests/imports/text_import_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using WordsImportText = TextImportWindows;

// A text of n characters without a blank, so that no box can wrap it; its end shows n.
QString LangerImportText(const QString& aAnfang, int n) {
    const QString ende = QStringLiteral("|") + QString::number(n);
    return aAnfang + QString(n - aAnfang.size() - ende.size(), QLatin1Char('x')) + ende;
}

constexpr int HoechstensZeichenJeZeile = 120;
// No word longer than this, which the box could not wrap.
constexpr int HoechstensZeichenJeWort = 40;

} // namespace

TEST_F(WordsImportText, ALongNameOrValueIsShortenedInTheWarningNotInTheData) {
    const QString nachname = LangerImportText(QStringLiteral("Müller-Lüdenscheidt"), 120);
    const QString ort = LangerImportText(QStringLiteral("őOrt"), 120);
    const QString pfad =
        TextDatei(QStringLiteral("schueler.csv"),
                  {QStringLiteral("Nachname;Vorname;Klasse;AdresseOrt"), nachname + QStringLiteral(";Jan;10a;kurz"),
                   QStringLiteral("Arndt;Eva;10a;") + ort});
    Datei(pfad);
    GleicheNamenAllesEinlesen();
    EXPECT_TRUE(TextdateiImportieren(5, false));
    const QStringList texte = dialogs->messageTexts();
    ASSERT_EQ(texte.size(), 3);
    const QString warnung = texte.at(1);
    ASSERT_TRUE(warnung.startsWith(QStringLiteral("Folgende Werte konnten nicht unverändert übernommen werden:")));
    const QStringList zeilen = warnung.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3) << warnung.toStdString();
    for (const QString& zeile : zeilen) {
        EXPECT_LE(zeile.size(), HoechstensZeichenJeZeile) << zeile.toStdString();
        for (const QString& wort : zeile.split(QLatin1Char(' ')))
            EXPECT_LE(wort.size(), HoechstensZeichenJeWort) << wort.toStdString();
    }
    // Each line still says which record, which field and what happened.
    EXPECT_TRUE(zeilen.at(1).startsWith(QStringLiteral("Müller-Lüdenscheidt"))) << zeilen.at(1).toStdString();
    EXPECT_TRUE(zeilen.at(1).contains(QStringLiteral("Feld \"Nachname\": auf")));
    EXPECT_TRUE(zeilen.at(1).endsWith(QStringLiteral("Zeichen gekürzt")));
    EXPECT_TRUE(zeilen.at(2).startsWith(QStringLiteral("Arndt, Eva – Feld \"AdresseOrt\": das Zeichen \"ő\" nicht "
                                                       "speicherbar, gespeichert als \"?Ortxx")))
        << zeilen.at(2).toStdString();

    // The data keep what their fields hold, whole.
    SchuelerDatei->TableIntoArray();
    const TClassSchueler& a = SchuelerDatei->Arr;
    const TMemTableSchueler& t = SchuelerDatei->Data;
    const int breite = t.Table.column(t.FiSeSu_Nachname).size;
    ASSERT_LT(breite, nachname.size());
    bool gefunden = false;
    for (int i = 1; i <= a.AnzSchueler; ++i) {
        const tRecSeSchueler& s = (*a.Schueler)[i];
        if (s.sVorname == QStringLiteral("Jan")) {
            gefunden = true;
            EXPECT_EQ(s.sNachname, nachname.left(breite));
        }
        if (s.sNachname == QStringLiteral("Arndt")) {
            EXPECT_EQ(s.sWohnort.toString(), QStringLiteral("?") + ort.mid(1, 49));
        }
    }
    EXPECT_TRUE(gefunden);
}
