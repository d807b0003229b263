#pragma once

#include "coursedata/file_objects.h"
#include "foundation/core/clock.h"
#include "foundation/text/string_list.h"
#include "imports/sax_reading.h"
#include "imports/sax_writing.h"
#include "tests/imports/import_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/sax_export_builder.h"

#include <QStringList>

// The SaxSVS work state allocated, the school year 2025/2026, today 15.01.2026,
// and exports written below the temporary program folder.
class SaxTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        uhr.time = QDateTime(QDate(2026, 1, 15), QTime(10, 30));
        Clock::install(&uhr);
        SaxSpeicherAnlegen();
        SaxSchuljahr = QStringLiteral("2025/2026");
    }
    void TearDown() override {
        SaxSpeicherFreigeben();
        SaxSchuljahr.clear();
        Clock::install(nullptr);
        ImportTest::TearDown();
    }

    TImportAenderungen aenderungen; // what the writers note as changed

    QString ExportDatei(const QByteArray& aText, const QString& aName = QStringLiteral("export.xml")) const {
        return folder->writeFile(QStringLiteral("sax/") + aName, aText);
    }
    // Loads the export and runs the readers, choosing aKlassen (every class when
    // empty); false when the choice gave no class.
    bool Lesen(const QString& aText, const QStringList& aKlassen = {}) {
        const QString datei = ExportDatei(aText.toUtf8());
        SaxWurzel = Loadsaxsvs(datei);
        SaxLehrerLesen();
        SaxKlassenLesen(datei);
        const bool gewaehlt = SaxKlassenAuswaehlen([&](TStringList& aLinks, TStringList& aRechts, const QString&) {
            for (int i = 0; i < aLinks.Count(); ++i) {
                if (aKlassen.isEmpty() || aKlassen.contains(aLinks.Strings(i)))
                    aRechts.Add(aLinks.Strings(i));
            }
            return true;
        });
        SaxSchuelerLesen(datei);
        return gewaehlt;
    }

    // The year group's students and their copy in the work state.
    void KopieFuellen() {
        SchuelerDatei->TableIntoArray();
        SchuelerDatei->InClassKopieren(*SaxSchuelerKopie);
    }

    // The lists as "field|field|..." entries joined with "; ".
    static QString LehrerListe() {
        QStringList l;
        for (int i = 1; i <= SaxAnzLehrer; ++i) {
            const tSaxRecLehrer& r = (*SaxLehrer)[i];
            l.append(QStringList{r.saxLeId, r.saxLeKurzform, r.saxLeName, r.saxLeGeschlecht}.join(QLatin1Char('|')));
        }
        return l.join(QStringLiteral("; "));
    }
    static QString KlassenListe() {
        QStringList l;
        for (int k = 1; k <= SaxAnzKlassen; ++k) {
            const tSaxRecKlasse& r = (*SaxKlassen)[k];
            QStringList ids;
            for (int i = 1; i <= 4; ++i)
                ids.append(r.saxKlSchueler[i]);
            l.append(QStringList{r.saxKlId, r.saxKlKurzform, r.saxKlStufe, ids.join(QLatin1Char(','))}.join(
                QLatin1Char('|')));
        }
        return l.join(QStringLiteral("; "));
    }
    static QString SchuelerListe() {
        QStringList l;
        for (int i = 1; i <= SaxAnzSchueler; ++i) {
            const tSaxRecSchueler& r = (*SaxSchueler)[i];
            l.append(QStringList{r.saxId, r.saxKlasse, r.saxNachname, r.saxVorname, r.saxGeburtsdatum, r.saxGeschlecht,
                                 r.saxPLZ, r.saxWohnort, r.saxStrasse, r.saxHausNr, r.saxTelefon,
                                 r.saxHS ? QStringLiteral("HS") : QStringLiteral("-"), QString::number(r.saxQvNr)}
                         .join(QLatin1Char('|')));
        }
        return l.join(QStringLiteral("; "));
    }

    FakeClock uhr;
};

// Records what the writers show in their progress box.
class SaxFortschrittProtokoll final : public TSaxFortschritt {
public:
    void Zeigen(const QString& aText) override { texte.append(QStringLiteral("zeigen:") + aText); }
    bool Aktualisieren(bool aMitAbbrechen, const QString& aText) override {
        texte.append((aMitAbbrechen ? QStringLiteral("abbrechbar:") : QString()) + aText);
        return --abbrechenNach != 0;
    }
    void Schliessen() override { texte.append(QStringLiteral("schliessen")); }

    QStringList texte;
    int abbrechenNach = -1; // the update that reports a cancel (counted from 1)
};
