// A teacher from the timetable whose "Herr "/"Frau " and surname is longer than the
// teachers' long form keeps is stored shortened to what the record keeps, and the
// import's one warning names the teacher and the field.
#include "courseapp/core/teachers_exchange.h"
#include "courseapp/ui/teachers_window.h"
#include "coursedata/file_objects.h"
#include "foundation/data/mem_table_json.h"
#include "foundation/files/paths.h"
#include "tests/courseapp/teachers_import_fixture.h"
#include "tests/support/older_archive_builder.h"

#include <QAction>

namespace {

// A surname that fills the whole long form, so "Herr " puts it five past the width.
const QString kLangerName = QStringLiteral("Wolkenstein-Rodenegg-") + QString(FreitextBreite - 21, QLatin1Char('x'));

// Builds a timetable teachers table in memory and reads back the long form the teachers file
// stored for a short form.
class Typed3TeachersImport : public TeachersImportTest {
protected:
    // The timetable's teachers table with the columns aNamensfeld, "Kurzform" and "Geschlecht".
    static MemTable TvLehrer(const QString& aNamensfeld, const QList<QStringList>& aZeilen) {
        MemTable tv(QStringLiteral("TvLehrer"));
        // The name column holds twice the long form's width, so the table keeps kLangerName whole
        // and only the import can cut it.
        tv.addColumn(aNamensfeld, FieldKind::WideString, 2 * FreitextBreite);
        tv.addColumn(QStringLiteral("Kurzform"), FieldKind::WideString, 10);
        tv.addColumn(QStringLiteral("Geschlecht"), FieldKind::WideString, 1);
        for (const QStringList& z : aZeilen) {
            const int r = tv.appendRow();
            // Values missing from a row are written as empty text.
            for (int c = 0; c < 3; ++c)
                tv.setText(r, c, z.value(c));
        }
        return tv;
    }
    static QString Gespeichert(const char* aKurz) {
        const int i = LehrerDatei->Arr.Index(QString::fromUtf8(aKurz));
        // Arr.Index gives 0 when the short form is not stored, shown as "(fehlt)" so a failed
        // lookup reads clearly.
        return i > 0 ? (*LehrerDatei->Arr.Lehrer)[i].lLangform : QStringLiteral("(fehlt)");
    }
};

TEST_F(Typed3TeachersImport, TheOlderArchiveShortensTheLongFormAndSaysSo) {
    const MemTable tv = TvLehrer(QStringLiteral("Name"), {{kLangerName, QStringLiteral("WOL"), QStringLiteral("m")},
                                                          {QStringLiteral("Zorn"), QStringLiteral("ZOR"), "w"}});
    // Packs the table as an older archive holding one RLE-packed TvLehrer.dat.
    const QString tv6 = folder->writeFile(
        QStringLiteral("projekte/Plan.tv6"),
        older::buildArchive("Tv6-Archiv",
                            {{"C:\\Plan\\TvLehrer.dat", older::rlePack(MemTableJson::SaveToStream(tv))}}));
    // The file dialog gets the archive path, then one OK follows for each of the three messages
    // counted below.
    boxen->answerText(tv6);
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    // Queued before LehrerdateiBearbeiten opens the teachers window; the handler starts the import
    // from its menu.
    Bedienen({[&](QDialog& d) { dynamic_cast<TFormLehrer&>(d).MenuImportV6->trigger(); }});
    LehrerdateiBearbeiten();

    const QString herr = QStringLiteral("Herr ") + kLangerName;
    // Gender m gives "Herr ", five characters more than FreitextBreite, so the stored long form
    // loses the name's last five characters.
    EXPECT_EQ(Gespeichert("WOL"), herr.left(FreitextBreite));
    // Zorn fits, so "Frau Zorn" is stored whole and no warning names ZOR.
    EXPECT_EQ(Gespeichert("ZOR"), QStringLiteral("Frau Zorn"));
    const QStringList texte = boxen->messageTexts();
    ASSERT_EQ(texte.size(), 3) << texte.join('|').toStdString();
    // The first message is the one warning, listing each shortened record and field.
    EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Folgende Werte konnten nicht unverändert übernommen werden:")))
        << texte[0].toStdString();
    EXPECT_TRUE(
        texte[0].contains(QStringLiteral("WOL – Feld \"Langform\": auf %1 Zeichen gekürzt").arg(FreitextBreite)))
        << texte[0].toStdString();
    EXPECT_FALSE(texte[0].contains(QStringLiteral("ZOR")));
    EXPECT_TRUE(texte[1].startsWith(QStringLiteral("Datenimport abgeschlossen.")));
}

// Here the name column is called Nachname and the import function is called directly, one case at
// a time.
TEST_F(Typed3TeachersImport, TheProjectsTeachersNameEveryShortenedField) {
    struct Fall {
        const char* was;
        QStringList zeile; // Nachname, Kurzform, Geschlecht
        const char* kurz;  // as stored
        QString lang;
        QStringList geaendert; // the fields named
    };
    const Fall faelle[] = {
        {"a surname that fits", {QStringLiteral("Abel"), QStringLiteral("ABE"), "w"}, "ABE", "Frau Abel", {}},
        {"a surname past the long form",
         {kLangerName, QStringLiteral("WOL"), "w"},
         "WOL",
         (QStringLiteral("Frau ") + kLangerName).left(FreitextBreite),
         {QStringLiteral("Langform")}},
        {"a short form past the record",
         {QStringLiteral("Ott"), QStringLiteral("OTTOKAR"), "m"},
         "OTTOK",
         "Herr Ott",
         {QStringLiteral("Kurzform")}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        std::vector<TLehrerImportAenderung> geaendert;
        // One row goes in and 1 comes back; changed fields are collected in geaendert.
        EXPECT_EQ(TvLehrerUebernehmen(TvLehrer(QStringLiteral("Nachname"), {fall.zeile}), false, &geaendert), 1);
        // A short form over 5 characters is stored cut, OTTOKAR as OTTOK.
        EXPECT_EQ(Gespeichert(fall.kurz), fall.lang);
        QStringList felder;
        for (const TLehrerImportAenderung& a : geaendert) {
            felder.append(a.Feld);
            // Each change names the record by the short form as read from the row (OTTOKAR), not
            // as stored.
            EXPECT_EQ(a.Datensatz, fall.zeile[1]);
        }
        EXPECT_EQ(felder, fall.geaendert);
        // The teacher is deleted so each case starts from the fixture's teachers.
        LehrerDatei->DatensatzLoeschen(QString::fromUtf8(fall.kurz));
    }
}

} // namespace
