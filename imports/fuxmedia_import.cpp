/*
 * Imports students from a FuxMedia installation. The product name is derived from the basic data's
 * state and school types, and it is used to find the data folder through the registry's Uninstall
 * keys. The student table is read into TFuxSchueler records cut to fixed widths, with the full
 * place and class texts kept beside them. Those that pass a TFuxFilter are then written into the
 * year group's student table inside JahrgangGanzAendern, and stored values that differ from the
 * file are reported through TImportAenderungen.
 */
#include "imports/fuxmedia_import.h"

#include "coursedata/file_objects.h"
#include "coursedata/year_group_change.h"
#include "foundation/core/dialogs.h"
#include "foundation/core/error.h"
#include "foundation/data/turbodb_reader.h"
#include "foundation/files/registry.h"
#include "foundation/files/size_cap.h"
#include "imports/import_changes.h"
#include "imports/import_targets.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Vorsatz = QStringLiteral("FuxMedia-Software ");

// One row per state number: the state's part of the product name and its school-type names.
// Gesamtschule is the name used when both Rs and Gy are set.
struct TLandNamen {
    int Bundesland;
    const char* Land;
    const char* Grundschule;
    const char* Mittelschule;
    const char* Foerderschule;
    const char* Gymnasium;
    const char* Gesamtschule; // nullptr: no Rs+Gy rule
};

// Only these four state numbers are known; for any other state the product name stays at its
// default.
const TLandNamen LandNamen[] = {
    {13, "Sachsen", "Grundschule", "Mittelschule", "Förderschule", "Gymnasium", nullptr},
    {14, "SA", "Grundschule", "Sekundarschule", "Sonderschule", "Gymnasium", "Gesamtschule"},
    {16, "Thüringen", "Grundschule", "Regelschule", "Förderschule", "Gymnasium", nullptr},
    {8, "MV", "Grundschule", "Haupt- und Realschule", "Förderschule", "Gymnasium", "Gesamtschule"},
};

QString Name(const char* aLand, const char* aArt) {
    return Vorsatz + QString::fromUtf8(aLand) + QLatin1Char(' ') + QString::fromUtf8(aArt);
}

// Gives 0 for empty text or any character outside '0'..'9': "10" gives 10, while "10a" and " 9"
// give 0. A digit run too long for int fails toInt and also gives 0.
int Stufe(const QString& aText) {
    if (aText.isEmpty())
        return 0;
    for (const QChar c : aText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const int wert = aText.toInt(&ok);
    return ok ? wert : 0;
}

} // namespace

// Both comparisons are exact. A grade filter of 0 shows the students whose grade text read as 0.
bool TFuxFilter::Zeigt(const TFuxSchueler& aSchueler) const {
    return NachKlasse ? aSchueler.Klasse == Klasse : aSchueler.Stufe == Stufe;
}

QString FuxmediaProduktname(const TGrunddaten& g) {
    // The default is used when no row of LandNamen matches the state.
    QString name = Vorsatz + QStringLiteral("Sachsen Gymnasium");
    for (const TLandNamen& l : LandNamen) {
        if (l.Bundesland != g.Bundesland)
            continue;
        // All switched-on types are applied in this order, and the last one wins. With Gs and Gy
        // both on, the Gymnasium name results. Hs and Rs share the Mittelschule name, and Os
        // shares the Gymnasium name.
        const std::pair<bool, const char*> schalter[] = {
            {g.SchultypGs, l.Grundschule},       {g.SchultypHs, l.Mittelschule}, {g.SchultypRs, l.Mittelschule},
            {g.SchultypFs, l.Foerderschule},     {g.SchultypGy, l.Gymnasium},    {g.SchultypOs, l.Gymnasium},
            {g.SchultypBs, "Berufliche Schulen"}};
        for (const auto& [an, art] : schalter) {
            if (an)
                name = Name(l.Land, art);
        }
        // This overrides every type name. For example, state 14 with Rs and Gy gives
        // "FuxMedia-Software SA Gesamtschule".
        if (l.Gesamtschule && g.SchultypRs && g.SchultypGy)
            name = Name(l.Land, l.Gesamtschule);
    }
    return name;
}

QString FuxmediaProduktname() {
    return FuxmediaProduktname(Grunddaten);
}

QString FuxmediaDatenpfadSuchen() {
    const QString p = FuxmediaProduktname();
    // The three Uninstall locations are tried in order, the last being the 32-bit view on a 64-bit
    // system. The first non-empty "UserDir" is used.
    const QString schluessel[] = {
        QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + p,
        QStringLiteral("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Uninstall\\") + p,
        QStringLiteral("\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + p};
    const TRegistry registry(RegistryRoot::LocalMachine);
    QString ordner;
    for (const QString& s : schluessel) {
        // A registry without a file name ends the search, so the result is empty.
        if (registry.FileName().isEmpty())
            break;
        ordner = registry.ReadString(s, QStringLiteral("UserDir"));
        if (!ordner.isEmpty())
            break;
    }
    if (ordner.isEmpty())
        return {};
    ordner.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString ohneEnde = ordner;
    // Trailing slashes are dropped, though at least one character is kept, before "/Dat" is
    // appended. For example, "C:\Fux\" gives "C:/Fux/Dat". When that is not a folder, "C:/Fux/" is
    // returned with its slash.
    while (ohneEnde.size() > 1 && ohneEnde.endsWith(QLatin1Char('/')))
        ohneEnde.chop(1);
    const QString dat = ohneEnde + QStringLiteral("/Dat");
    return QFileInfo(dat).isDir() ? dat : ordner;
}

QString FuxmediaStufenfeld(int aBundesland) {
    // States 9 and 14 name the grade "Schuljahrgang" and state 8 names it "Jahrgangsstufe"; all
    // others use "Klassenstufe".
    if (aBundesland == 9 || aBundesland == 14)
        return QStringLiteral("Schüler_Schuljahrgang");
    if (aBundesland == 8)
        return QStringLiteral("Schüler_Jahrgangsstufe");
    return QStringLiteral("Schüler_Klassenstufe");
}

TFuxSchuelerListe FuxmediaTabelleLesen(const QString& aOrdner, const QString& aDatei, int aBundesland) {
    // The file size is checked against FuxDateiHoechstgroesse before the table is opened.
    DateigroessePruefen(DateiImOrdner(aOrdner, aDatei), FuxDateiHoechstgroesse);
    TTurboTabelle t;
    t.Oeffnen(aOrdner, aDatei);
    // Every field looked up through this lambda is required: a missing one throws Fehler naming
    // the table file and the field.
    const auto feld = [&t](const char* aName) {
        const QString name = QString::fromUtf8(aName);
        const int nr = t.FeldNummer(name);
        if (nr < 0)
            throw Fehler(QStringLiteral("%1: Feld '%2' nicht gefunden.").arg(t.Datei(), name));
        return nr;
    };
    const int geburt = feld("Schüler_Geburtsdatum");
    const int nachname = feld("Schüler_Name");
    const int vorname = feld("Schüler_Vorname");
    const int geschlecht = feld("Schüler_Geschlecht");
    const int plz = feld("Schüler_Plz");
    const int ort = feld("Schüler_Wohnort");
    const int ortsteil = feld("Schüler_Ortsteil");
    const int strasse = feld("Schüler_Straße");
    const int klasse = feld("Schüler_Klasse");
    // The grade field is optional. When it is missing the number is -1, and every student gets
    // grade 0.
    const int stufe = t.FeldNummer(FuxmediaStufenfeld(aBundesland));
    TFuxSchuelerListe liste;
    // Reading stops after 3000 students; rows beyond that are not looked at.
    for (int r = 0; r < t.Zeilen() && int(liste.size()) < FuxSchuelerHoechstzahl; ++r) {
        // Rows with a null birth date are skipped and do not count toward the cap.
        if (t.Feld(r, geburt).isNull())
            continue;
        TFuxSchueler s;
        s.Geburtsdatum = t.Text(r, geburt).left(10);
        s.Name = t.Text(r, nachname).left(25);
        s.Vorname = t.Text(r, vorname).left(20);
        s.Geschlecht = t.Text(r, geschlecht).left(1).toLower();
        s.Stufe = stufe >= 0 ? Stufe(t.Text(r, stufe)) : 0;
        s.Plz = t.Text(r, plz).left(5);
        // Any four-character postcode gets a leading zero, so "1067" becomes "01067".
        if (s.Plz.size() == 4)
            s.Plz.prepend(QLatin1Char('0'));
        s.Ort = t.Text(r, ort).left(30);
        const QString teil = t.Text(r, ortsteil);
        // The file text keeps the whole place with its district. s.Ort is cut to 30 only after the
        // district is appended. For example, "Dresden" with "Klotzsche" gives "Dresden OT
        // Klotzsche".
        s.Datei.Ort = teil.isEmpty() ? t.Text(r, ort) : t.Text(r, ort) + QStringLiteral(" OT ") + teil;
        if (!teil.isEmpty())
            s.Ort = (s.Ort + QStringLiteral(" OT ") + teil).left(30);
        s.Strasse = t.Text(r, strasse).left(50);
        s.Klasse = t.Text(r, klasse).left(5);
        s.Datei.Klasse = t.Text(r, klasse);
        liste.push_back(s);
    }
    return liste;
}

namespace {

TFuxErgebnis FuxSchuelerSchreiben(const TFuxSchuelerListe& aListe, const TFuxFilter& aFilter) {
    // Writes straight into the open student file's table, whose column numbers come from its Data.
    MemTable& t = SchuelerDatei->Data.Table;
    const TMemTableSchueler& f = SchuelerDatei->Data;
    TFuxErgebnis ergebnis;
    TImportAenderungen aenderungen;
    // Written as the table keeps it; noted when that differs from the file's text.
    const auto setzen = [&](int aZeile, int aSpalte, const TFuxSchueler& aS, const QString& aDatei,
                            const QString& aText) {
        t.setText(aZeile, aSpalte, columnKeptText(t.column(aSpalte), aText));
        aenderungen.Vergleichen(ImportSchuelerName(aS.Name, aS.Vorname), t.column(aSpalte).name, aDatei,
                                t.asText(aZeile, aSpalte));
    };
    // The index is declared outside the loop so that, after a break for capacity, it marks the
    // first student not written.
    std::size_t i = 0;
    for (; i < aListe.size(); ++i) {
        const TFuxSchueler& s = aListe[i];
        if (!aFilter.Zeigt(s) || s.Geburtsdatum.isEmpty())
            continue;
        int zeile = -1;
        // Finds the first row whose surname and first name match exactly. Every student scans the
        // whole table.
        for (int r = 0; r < t.rowCount() && zeile < 0; ++r) {
            if (t.asText(r, f.FiSeSu_Nachname) == s.Name && t.asText(r, f.FiSeSu_Vorname) == s.Vorname)
                zeile = r;
        }
        if (zeile < 0) {
            // A new student past MaxSchueler ends the writing; students already found are still
            // updated before this point.
            if (t.rowCount() >= MaxSchueler)
                break;
            zeile = t.appendRow();
            t.setText(zeile, f.FiSeSu_Id, SchuelerDatei->ErzeugeSchuelerId());
            setzen(zeile, f.FiSeSu_Nachname, s, s.Name, s.Name);
            setzen(zeile, f.FiSeSu_Vorname, s, s.Vorname, s.Vorname);
            setzen(zeile, f.FiSeSu_Geburtsdatum, s, s.Geburtsdatum, s.Geburtsdatum);
            // The sex is stored without a note, because the file's text was already cut to one
            // lower-case letter.
            t.setText(zeile, f.FiSeSu_Geschlecht, columnKeptText(t.column(f.FiSeSu_Geschlecht), s.Geschlecht));
            ++ergebnis.Neu;
        } else {
            // An existing student keeps a sex that is already set.
            if (t.asText(zeile, f.FiSeSu_Geschlecht).isEmpty())
                t.setText(zeile, f.FiSeSu_Geschlecht, columnKeptText(t.column(f.FiSeSu_Geschlecht), s.Geschlecht));
            ++ergebnis.Aktualisiert;
        }
        setzen(zeile, f.FiSeSu_AdressePlz, s, s.Plz, s.Plz);
        // Compared with the uncut "place OT district", so a combined place longer than 30 is
        // reported as cut.
        setzen(zeile, f.FiSeSu_AdresseOrt, s, s.Datei.Ort.isEmpty() ? s.Ort : s.Datei.Ort, s.Ort);
        setzen(zeile, f.FiSeSu_AdresseStrasse, s, s.Strasse, s.Strasse);
        setzen(zeile, f.FiSeSu_Klasse, s, s.Datei.Klasse.isEmpty() ? s.Klasse : s.Datei.Klasse, s.Klasse);
    }
    // Counts the students still due from the break onward, including the one that hit the cap,
    // applying the same filter and birth-date test.
    if (i < aListe.size()) {
        int ausgelassen = 0;
        for (; i < aListe.size(); ++i)
            ausgelassen += aFilter.Zeigt(aListe[i]) && !aListe[i].Geburtsdatum.isEmpty() ? 1 : 0;
        KapazitaetErreichtMelden(QStringLiteral("Zu viele Schüler in Schülerdatei (max. %1).").arg(MaxSchueler),
                                 ausgelassen);
    }
    // The changes warning comes before the closing summary.
    aenderungen.Melden();
    DialogFacility::instance().message(MessageKind::Information,
                                       QStringLiteral("Daten erfolgreich eingelesen.\n\r\n\r%1 neue Datensätze "
                                                      "angelegt.\n\r%2 Datensätze aktualisiert.")
                                           .arg(ergebnis.Neu)
                                           .arg(ergebnis.Aktualisiert),
                                       mbOK);
    return ergebnis;
}

} // namespace

TFuxErgebnis FuxmediaSchuelerUebernehmen(const TFuxSchuelerListe& aListe, const TFuxFilter& aFilter) {
    // The whole writing runs inside JahrgangGanzAendern, and its counts are passed through.
    return JahrgangGanzAendern([&] { return FuxSchuelerSchreiben(aListe, aFilter); });
}
