/*
 * Checks the PrimeLine XML layer beneath the import: the element names of the student and teacher
 * schemas, and the row accessors over a document loaded with LoadtablesText against one schema.
 * The schema's collection picks the rows, and its Ganzzahl flag marks elements read as numbers.
 * Malformed files must fail only with a Fehler that names a reason, leaving tables and dialogs
 * untouched. A seeded mutation run checks that no other kind of failure escapes.
 */
#include "foundation/core/error.h"
#include "imports/primeline_xml.h"
#include "imports/primeline_xml_import.h"
#include "tests/imports/primeline_fixture.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Element names in schema order, converted from UTF-8.
QStringList PxsNamen(const TPrimelineSchema& aSchema) {
    QStringList n;
    for (const TPrimelineElement& e : aSchema.Elemente)
        n.append(QString::fromUtf8(e.Name));
    return n;
}

// The element names of the exports as their groups describe them.
QStringList PxsSchuelerNamenAusGruppen() {
    // The list is built group by group in schema order, so a single misplaced or missing element
    // fails the comparison. Names are spelled exactly as the schema holds them.
    QStringList n{
        "Klasse",  "Nachname", "Vorname", "geschlecht",     "Geburtsdatum", "Geburtsort",          "Postleitzahl",
        "Wohnort", "Strae",    "EMail",   "TelefonVorwahl", "Telefon",      "MobilTelefonVorwahl", "MobilTelefon"};
    for (int i = 1; i <= 5; ++i) {
        for (const char* t : {"", "aktiv", "vonKlassenstufe", "bisKlassenstufe", "Status"})
            n.append(QStringLiteral("Fremdsprache%1%2").arg(i).arg(QString::fromUtf8(t)));
    }
    n << "Abiturprfungbestanden"
      << "BemAbiturIHalbjahr"
      << "BemAbiturIEndjahr"
      << "BemAbiturIIHalbjahr"
      << "BemAbiturIIEndjahr"
      << "BemAbschluzeugnis"
      << "BemPunktekreditkarte";
    // Appends seven names per subject prefix, plus four Einbringung names when aEinbringung is
    // set. KF1-2 and EAF1-3 come without them, GAF1-8 with them.
    const auto fach = [&n](const QString& aVorsatz, bool aEinbringung) {
        for (const char* t :
             {"Krzel", "Kursnummer", "PunkteI1", "PunkteI2", "PunkteII1", "PunkteII2", "AnzahlderWochenstunden"})
            n.append(aVorsatz + QString::fromUtf8(t));
        if (aEinbringung) {
            for (const char* t : {"EinbringungI1", "EinbringungI2", "EinbringungII1", "EinbringungII2"})
                n.append(aVorsatz + QString::fromUtf8(t));
        }
    };
    for (int i = 1; i <= 2; ++i)
        fach(QStringLiteral("KF%1").arg(i), false);
    for (int i = 1; i <= 3; ++i)
        fach(QStringLiteral("EAF%1").arg(i), false);
    for (int i = 1; i <= 8; ++i)
        fach(QStringLiteral("GAF%1").arg(i), true);
    // All five exams get a subject and oral points element; only the first three get an oral exam
    // and a points element.
    for (int i = 1; i <= 5; ++i) {
        n.append(QStringLiteral("Prfung%1Fach").arg(i));
        if (i <= 3)
            n << QStringLiteral("Prfung%1mndlPrfung").arg(i) << QStringLiteral("Prfung%1Punkte").arg(i);
        n.append(QStringLiteral("Prfung%1Punktemndlich").arg(i));
    }
    n << "SeminarfachEinbringung"
      << "SeminarfachGesamtnote"
      << "SeminarfachTeilnoteArbeit"
      << "SeminarfachTeilnoteKolloqium"
      << "SeminarfachTeilnoteProzess"
      << "SeminarfachThema";
    for (const char* art : {"entschuldigt", "unentschuldigt"})
        for (const char* h : {"I1", "I2", "II1", "II2"})
            n.append(QStringLiteral("Fehlstunden%1%2").arg(QString::fromUtf8(art), QString::fromUtf8(h)));
    for (const char* art : {"entschuldigt", "unentschuldigt"})
        for (const char* h : {"I1", "I2", "II1", "II2"})
            n.append(QStringLiteral("Fehltage%1%2").arg(QString::fromUtf8(art), QString::fromUtf8(h)));
    n << "Graecum"
      << "KleinesLatinum"
      << "Latinum"
      << "SportbefreiungI1"
      << "SportbefreiungI2"
      << "SportbefreiungII1"
      << "SportbefreiungII2"
      << "ZumAbiturzugelassen"
      << "VomAbiturzurckgetreten";
    for (int i = 1; i <= 13; ++i) {
        for (const char* t : {"", "Art", "Fach", "Leiter", "Nummer"})
            n.append(QStringLiteral("OS_Kurs%1%2").arg(i).arg(QString::fromUtf8(t)));
    }
    n << "Wiederholer"
      << "Wiederholungsart";
    for (int i = 1; i <= 2; ++i) {
        for (const char* t : {"Art", "Nachname", "Vorname", "Sorgeberechtigt"})
            n.append(QStringLiteral("AP%1%2").arg(i).arg(QString::fromUtf8(t)));
    }
    n << "Klassenlehrer"
      << "Konfession"
      << "ReligionEthikUnterricht";
    for (int i = 1; i <= 25; ++i) {
        for (const char* t : {"", "Fach", "Gruppe"})
            n.append(QStringLiteral("Kurs%1%2").arg(i).arg(QString::fromUtf8(t)));
    }
    return n;
}

TEST(PrimelineSchema, NameListsInSchemaOrder) {
    const QStringList schueler = PxsNamen(PrimelineSchuelerSchema());
    // 46 head names, 123 subject names, 16 exam names, 6 seminar names, 16 absence names, 9 single
    // names, 65 OS_Kurs names, 2 repeat names, 8 AP names, 3 more and 75 Kurs names make 369.
    EXPECT_EQ(schueler.size(), 369);
    EXPECT_EQ(schueler, PxsSchuelerNamenAusGruppen());
    QStringList lehrer{"krzel",
                       "Nachname",
                       "Vorname",
                       "Dienstbezeichnung",
                       "Geschlecht",
                       "Postleitzahl",
                       "Wohnort",
                       "Strae",
                       "TelefonVorwahl",
                       "Telefonnummer",
                       "Abminderunggesamt",
                       "AbminderungwhrendAbordnungengesamt",
                       "Abordnungsstundengesamt",
                       "EMail"};
    for (const char* t : {"Lehramt", "Lehrbefähigung"})
        for (int i = 1; i <= 4; ++i)
            lehrer.append(QString::fromUtf8(t) + QString::number(i));
    lehrer << "Pflichtstunden"
           << "Pflichtsundensoll";
    for (int i = 1; i <= 4; ++i)
        lehrer.append(QStringLiteral("Unterrichtserlaubnis%1").arg(i));
    lehrer << "Abteilung"
           << "MobilTelefon"
           << "MobilTelefonVorwahl"
           << "ArtderTeilzeit";
    EXPECT_EQ(PxsNamen(PrimelineLehrerSchema()), lehrer);
    // Six teacher elements are numeric, and no student element is.
    QStringList ganzzahlig;
    for (const TPrimelineElement& e : PrimelineLehrerSchema().Elemente) {
        if (e.Ganzzahl)
            ganzzahlig.append(QString::fromUtf8(e.Name));
    }
    EXPECT_EQ(ganzzahlig, (QStringList{"Postleitzahl", "TelefonVorwahl", "Telefonnummer", "Abminderunggesamt",
                                       "Pflichtstunden", "ArtderTeilzeit"}));
    for (const TPrimelineElement& e : PrimelineSchuelerSchema().Elemente)
        EXPECT_FALSE(e.Ganzzahl) << e.Name;
}

class PrimelineAccessors : public PrimelineTest {};

// For each schema, rows are added to an empty document, and the first row is filled in reverse
// schema order. After the document is written out and read back, children must come out in schema
// order with their values. Texts holding quotes, & and < must survive the escaping.
TEST_F(PrimelineAccessors, EveryWriteReadsBackInSchemaOrder) {
    for (const TPrimelineSchema* schema : {&PrimelineLehrerSchema(), &PrimelineSchuelerSchema()}) {
        SCOPED_TRACE(schema->Sammlung);
        // A document without the collection element starts with zero rows.
        TPrimelineTabellen t = LoadtablesText("<tables/>", QStringLiteral("neu"), *schema);
        TPrimelineSammlung s = t.Sammlung();
        EXPECT_EQ(s.Count(), 0);
        TPrimelineZeile zweite = s.Add();
        // Insert(0) goes before the row added first, which therefore moves to index 1.
        TPrimelineZeile erste = s.Insert(0);
        ASSERT_EQ(s.Count(), 2);
        EXPECT_EQ(s.Row(1).Element(), zweite.Element());
        // Written backwards, so that every element has to find its place.
        const auto& e = schema->Elemente;
        // Counts down with i-- > 0, so the unsigned index never wraps below zero. Each element
        // gets a distinct value, i*1000+7.
        for (std::size_t i = e.size(); i-- > 0;) {
            const QString name = QString::fromUtf8(e[i].Name);
            if (e[i].Ganzzahl)
                erste.SetZahl(name, int(i) * 1000 + 7);
            else
                erste.SetText(name, QStringLiteral("Wert „%1“ & <%2>").arg(i).arg(name));
        }
        // Through a document written out and read again.
        TPrimelineTabellen wieder = LoadtablesText(t.Dokument().toByteArray(), QStringLiteral("wieder"), *schema);
        TPrimelineZeile gelesen = wieder.Sammlung().Row(0);
        QStringList reihenfolge;
        // Collects the tag names of the reread row's children in document order.
        for (QDomElement k = gelesen.Element().firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
            reihenfolge.append(k.tagName());
        EXPECT_EQ(reihenfolge, PxsNamen(*schema));
        for (std::size_t i = 0; i < e.size(); ++i) {
            const QString name = QString::fromUtf8(e[i].Name);
            if (e[i].Ganzzahl)
                EXPECT_EQ(gelesen.Zahl(name), int(i) * 1000 + 7) << e[i].Name;
            else
                EXPECT_EQ(gelesen.Text(name), QStringLiteral("Wert „%1“ & <%2>").arg(i).arg(name)) << e[i].Name;
        }
        EXPECT_EQ(wieder.Sammlung().Row(1).Text(QStringLiteral("Nachname")), QString()) << "absent reads empty";
        gelesen.SetText(QStringLiteral("Nachname"), QStringLiteral("neu"));
        EXPECT_EQ(gelesen.Text(QStringLiteral("Nachname")), QStringLiteral("neu"));
        // An element name outside the schema, a row index past Count, and an insert position
        // beyond Count all throw Fehler.
        EXPECT_THROW(gelesen.Text(QStringLiteral("Unbekannt")), Fehler);
        EXPECT_THROW(s.Row(2), Fehler);
        EXPECT_THROW(s.Insert(3), Fehler);
    }
}

// The unknown "Hobby" is ignored, and a repeated "krzel" reads its first value. Postleitzahl "
// 01067 " reads as 1067 and an absent number reads 0, but "keine" throws. Element names are
// compared with letter case.
TEST_F(PrimelineAccessors, AbsentUnknownAndNonNumericElements) {
    const QByteArray xml =
        PrimelineXml(QStringLiteral("personal"),
                     {{{"Hobby", "Schach"}, {"krzel", "MÜ"}, {"Postleitzahl", "keine"}, {"krzel", "zweites"}},
                      {{"Nachname", "Ohne"}, {"Postleitzahl", " 01067 "}}},
                     true);
    TPrimelineTabellen t = LoadtablesText(xml, QStringLiteral("lehrer.xml"), PrimelineLehrerSchema());
    TPrimelineSammlung s = t.Sammlung();
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Row(0).Text(QStringLiteral("krzel")), QStringLiteral("MÜ")) << "the first element of a name";
    EXPECT_EQ(s.Row(0).Text(QStringLiteral("Vorname")), QString());
    EXPECT_EQ(s.Row(1).Zahl(QStringLiteral("Postleitzahl")), 1067);
    EXPECT_EQ(s.Row(1).Zahl(QStringLiteral("Telefonnummer")), 0);
    EXPECT_THROW(s.Row(0).Zahl(QStringLiteral("Postleitzahl")), Fehler);
    // The student export has no "personal": no rows.
    TPrimelineTabellen alsSchueler = LoadtablesText(xml, QStringLiteral("lehrer.xml"), PrimelineSchuelerSchema());
    EXPECT_EQ(alsSchueler.Sammlung().Count(), 0);
    // "Geschlecht" with a capital G is not the sex of a student row.
    TPrimelineTabellen schueler =
        LoadtablesText(PrimelineXml(QStringLiteral("schueler"), {{{"Nachname", "A"}, {"Geschlecht", "w"}}}), QString(),
                       PrimelineSchuelerSchema());
    EXPECT_EQ(schueler.Sammlung().Row(0).Text(QStringLiteral("geschlecht")), QString());
    // "nb" in any case is no subject.
    for (const char* nb : {"nb", "NB", "Nb", " nB "})
        EXPECT_EQ(PrimelineFeldLesen(LoadtablesText(PrimelineXml(QStringLiteral("schueler"), {{{"Kurs1Fach", nb}}}),
                                                    QString(), PrimelineSchuelerSchema())
                                         .Sammlung()
                                         .Row(0),
                                     QStringLiteral("Kurs1Fach")),
                  QString())
            << nb;
}

// One malformed file: its file name, its raw bytes, and a fragment the Fehler text must contain.
struct PxsKaputt {
    const char* name;
    QByteArray inhalt;
    const char* grund;
};

class PrimelineMalformed : public PrimelineTest {};

TEST_F(PrimelineMalformed, RefusedWithTheirReasonTablesUnchanged) {
    Jahrgang();
    const QByteArray gut = PrimelineXml(QStringLiteral("schueler"), SchuelerExport());
    QByteArray ansiAlsUtf8 = PrimelineXml(QStringLiteral("schueler"), SchuelerExport(), true);
    // The bytes stay windows-1252 while the header claims UTF-8, so decoding fails.
    ansiAlsUtf8.replace("windows-1252", "UTF-8");
    QByteArray gross = "<?xml version=\"1.0\"?><tables><schueler>";
    // Padding of PrimelineDateiHoechstgroesse spaces plus the markup puts the file over the size
    // limit.
    gross += QByteArray(PrimelineDateiHoechstgroesse, ' ');
    gross += "</schueler></tables>";
    const PxsKaputt faelle[] = {
        {"abgeschnitten.xml", gut.left(gut.size() / 2), "ist kein gültiges XML-Dokument"},
        {"ansi.xml", ansiAlsUtf8, "ist kein gültiges XML-Dokument"},
        {"gross.xml", gross, "ist zu groß"},
        {"bombe.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE tables [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
         "<tables><schueler><row><Nachname>&b;</Nachname></row></schueler></tables>",
         "Entitätsdeklarationen"},
        {"wurzel.xml", "<?xml version=\"1.0\"?><schueler><row><Nachname>A</Nachname></row></schueler>",
         "kein PrimeLine-Export"},
        {"leer.xml", "", "ist kein gültiges XML-Dokument"},
    };
    for (const PxsKaputt& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = XmlDatei(QString::fromUtf8(f.name), f.inhalt);
        TPrimelineImport import;
        try {
            import.SchuelerLesen(datei, [](QStringList&) { return true;
        });
        ADD_FAILURE() << "read without error";
    }
    catch (const Fehler& e) {
        EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.grund))) << e.text().toStdString();
    }
    // The teacher reading must refuse the same file, whatever the reason.
    EXPECT_THROW(import.LehrerLesen(datei), Fehler);
}
// After every refusal, no table has gained a row and no dialog was shown.
EXPECT_EQ(SchuelerDatei->Data.Table.rowCount(), 3);
EXPECT_EQ(KlassenDatei->Data.Table.rowCount(), 2);
EXPECT_EQ(LehrerDatei->Data.Table.rowCount(), 0);
EXPECT_EQ(dialogs->shownTexts(), QStringList());
} // namespace

// A fixed seed makes the 300 mutations repeat on every run. They alternate between the
// windows-1252 and the UTF-8 export.
TEST_F(PrimelineMalformed, SeededMutationsRaiseOnlyFehler) {
    Jahrgang();
    const QByteArray muster[] = {PrimelineXml(QStringLiteral("schueler"), SchuelerExport(), true),
                                 PrimelineXml(QStringLiteral("schueler"), SchuelerExport())};
    QRandomGenerator zufall(4711);
    int gelesen = 0;
    for (int lauf = 0; lauf < 300; ++lauf) {
        QByteArray text = muster[lauf % 2];
        // One to eight edits per run: overwrite a byte, delete up to 20 bytes, or insert a copy of
        // up to 30 bytes taken from elsewhere in the text.
        const int aenderungen = 1 + int(zufall.bounded(8));
        for (int i = 0; i < aenderungen; ++i) {
            const int stelle = int(zufall.bounded(text.size()));
            switch (zufall.bounded(3)) {
            case 0:
                text[stelle] = char(zufall.bounded(256));
                break;
            case 1:
                text.remove(stelle, 1 + int(zufall.bounded(20)));
                break;
            default:
                text.insert(stelle, text.mid(int(zufall.bounded(text.size())), int(zufall.bounded(30))));
            }
        }
        TPrimelineImport import;
        try {
            TPrimelineTabellen t = LoadtablesText(text, QStringLiteral("mutiert"), PrimelineSchuelerSchema());
            dialogs->answer(mrOk); // "keine Schüler gefunden" when the mutation took them all
            // Reads the already loaded tables directly. Success shows one more message, hence the
            // extra answer.
            if (import.SchuelerLesen(t, [](QStringList&) { return true; })) {
                ++gelesen;
                dialogs->answer(mrOk);
            }
            TPrimelineTabellen l = LoadtablesText(text, QStringLiteral("mutiert"), PrimelineLehrerSchema());
            EXPECT_FALSE(import.LehrerLesen(l)) << "a students' export holds no teachers";
        } catch (const Fehler&) {
        }
        // Shows messages until no queued answer is left, so answers meant for a run that threw do
        // not carry over to the next.
        while (dialogs->pending() > 0)
            DialogFacility::instance().message(MessageKind::Error, QString(), mbOK);
    }
    EXPECT_GT(gelesen, 0) << "some mutations still read";
}

} // namespace
