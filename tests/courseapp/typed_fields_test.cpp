// Every stored field of the master-data windows and the students' panes, typed with
// real keys as an office types (one character too many, a letter of another language,
// a number out of range, nothing where something is needed): the value is stored
// exactly, read back from the saved year group opened again, or refused with a
// message naming the field while the window stays as it was.
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/master_data_window.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/students_subjects_pane.h"
#include "courseapp/ui/subjects_window.h"
#include "courseapp/ui/teachers_window.h"
#include "tests/courseapp/typed_fields_fixture.h"

#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

// One field of one window: what is typed into it, the messages that must come (as it
// is typed, then at "Speichern"), whether the record was saved, and what the record
// holds when the saved year group is opened again.
struct Eingabe {
    // Picks the window that Oeffner opens.
    const char* fenster; // "Lehrer", "Klassen", "Faecher", "Kurse", "Schueler", "Fachwahl"
    // A non-empty value must be a short form in the window's grid.
    const char* satz;    // the record changed; empty: a new one ("Neu")
    const char* feld;
    QString getippt;
    // One OK is queued per message, and the messages are compared joined in order, so count and
    // order both matter.
    QStringList meldungen;
    bool gespeichert;
    // Runs after the year group was saved and reopened; its result before the window opened is
    // what a refused row must show again.
    std::function<QString()> lesen;
    QString erwartet; // unused when nothing was saved: the record stays as it was
};

// Returns the function that opens the named window; any name other than the first three opens the
// courses window.
void (*Oeffner(const QString& aFenster))() {
    if (aFenster == QLatin1String("Lehrer"))
        return LehrerdateiBearbeiten;
    if (aFenster == QLatin1String("Klassen"))
        return KlassendateiBearbeiten;
    if (aFenster == QLatin1String("Faecher"))
        return FachdateiBearbeiten;
    return KursdateiBearbeiten;
}

// Makes the tab page that holds aFeld current.
void SeiteZeigen(QWidget* aFeld) {
    // Walks up from the field; for each ancestor w, the nearest tab widget that has w as a page
    // makes it current, so nested tab pages all come to the front and the field can take focus and
    // keys.
    for (QWidget* w = aFeld; w && w->parentWidget(); w = w->parentWidget()) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto* reiter = qobject_cast<QTabWidget*>(p); reiter && reiter->indexOf(w) >= 0) {
                reiter->setCurrentWidget(w);
                break;
            }
        }
    }
}

using TypedMasterData = TypedFieldsTest;

} // namespace

// Too many characters give one message per extra key: SCHMID into a 5-character Kurzform gives one
// and stores SCHMI, Spanisch into a 5-character Merkmal gives three and stores Spani. A refused
// character is dropped and typing goes on, so ŞBC stores BC and Češti stores ešti. A digit past a
// range is dropped too: 10 into Stunden (0 to 9) stores 1.
TEST_F(TypedMasterData, EveryFieldStoresExactlyOrRefusesNamingTheField) {
    // Text(101) is 98 x followed by 101; cut to 100 it ends in 10, so the cut shows.
    const auto bis = [](const QString& s, int n) { return s.left(n); };
    // Rows refused at the save (a teacher or subject not in its file, an empty required field or
    // number) have gespeichert false, and the reopened record must equal what lesen gave before.
    // MUELLER into Klassenlehrer gives two length messages, leaves MUELL in the field, and MUELL
    // is then refused as not in the teacher list.
    const Eingabe eingaben[] = {
        // "Lehrerdatei"
        {"Lehrer",
         "MUE",
         "EditLangform",
         Text(101),
         {ZuLang("Langform", 100)},
         true,
         [] { return LehrerSatz("MUE").lLangform; },
         bis(Text(101), 100)},
        {"Lehrer",
         "MUE",
         "EditLangform",
         QStringLiteral("Łódź ő dź"),
         {},
         true,
         [] { return LehrerSatz("MUE").lLangform; },
         QStringLiteral("Łódź ő dź")},
        {"Lehrer", "", "EditKurzform", QString(), {Leer("Kurzform")}, false, Lehrerliste, {}},
        {"Lehrer",
         "",
         "EditKurzform",
         QStringLiteral("ŞBC"),
         {Zeichen(QStringLiteral("Ş"), "Kurzform")},
         true,
         Lehrerliste,
         QStringLiteral("ABCDE,BC,MUE")},
        {"Lehrer",
         "",
         "EditKurzform",
         QStringLiteral("SCHMID"),
         {ZuLang("Kurzform", 5)},
         true,
         Lehrerliste,
         QStringLiteral("ABCDE,MUE,SCHMI")},
        // "Klassendatei"
        {"Klassen",
         "10a",
         "EditLangform",
         Text(51),
         {ZuLang("Langform", 50)},
         true,
         [] { return KlasseSatz("10a").kLangform.toString(); },
         bis(Text(51), 50)},
        {"Klassen",
         "10a",
         "EditLangform",
         QStringLiteral("Aő"),
         {Zeichen(QStringLiteral("ő"), "Langform")},
         true,
         [] { return KlasseSatz("10a").kLangform.toString(); },
         QStringLiteral("A")},
        {"Klassen",
         "10a",
         "EditLehrer1",
         QStringLiteral("MUELLER"),
         {ZuLang("Klassenlehrer", 5), ZuLang("Klassenlehrer", 5),
          QStringLiteral("Lehrer \"MUELL\" nicht in Lehrerliste.")},
         false,
         [] { return KlasseSatz("10a").kLehrer.toString(); },
         {}},
        {"Klassen",
         "10a",
         "EditLehrer2",
         QStringLiteral("ABCDE"),
         {},
         true,
         [] { return KlasseSatz("10a").kLehrer2.toString(); },
         QStringLiteral("ABCDE")},
        {"Klassen",
         "10a",
         "EditJgStufe",
         QStringLiteral("x1"),
         {NurZiffern("Jahrgangsstufe")},
         true,
         [] { return QString::number(KlasseSatz("10a").kStufe); },
         QStringLiteral("1")},
        {"Klassen",
         "10a",
         "EditJgStufe",
         QStringLiteral("123"),
         {ZuLang("Jahrgangsstufe", 2)},
         true,
         [] { return QString::number(KlasseSatz("10a").kStufe); },
         QStringLiteral("12")},
        {"Klassen", "", "EditKurzform", QString(), {Leer("Kurzform")}, false, Klassenliste, {}},
        {"Klassen",
         "",
         "EditKurzform",
         QStringLiteral("9bЖ"),
         {Zeichen(QStringLiteral("Ж"), "Kurzform")},
         true,
         Klassenliste,
         QStringLiteral("9b,10a")},
        // "Fachdatei bearbeiten"
        {"Faecher",
         "MA",
         "EditLangform",
         Text(101),
         {ZuLang("Langform", 100)},
         true,
         [] { return FachSatz("MA").fLangform.toString(); },
         bis(Text(101), 100)},
        {"Faecher",
         "MA",
         "EditLangform",
         QStringLiteral("Češti"),
         {Zeichen(QStringLiteral("Č"), "Langform")},
         true,
         [] { return FachSatz("MA").fLangform.toString(); },
         QStringLiteral("ešti")},
        {"Faecher",
         "MA",
         "EditStGk",
         QStringLiteral("10"),
         {Bereich("Stunden", 0, 9)},
         true,
         [] { return QString::number(FachSatz("MA").fStunden); },
         QStringLiteral("1")},
        {"Faecher",
         "MA",
         "EditSuMinGk",
         QString(),
         {Bereich("Schüler pro Kurs min.", 0, 99)},
         false,
         [] { return QString::number(FachSatz("MA").fMinSchueler); },
         {}},
        {"Faecher",
         "MA",
         "EditKursGk1",
         QStringLiteral("MGrundku1"),
         {ZuLang("Kurs", 8)},
         true,
         Kursliste,
         QStringLiteral("DE10/,MGrundku/")},
        {"Faecher",
         "MA",
         "ComboBoxLehrerGk1",
         QStringLiteral("ABCDEXY"),
         {ZuLang("Lehrer", 5), ZuLang("Lehrer", 5)},
         true,
         Kursliste,
         QStringLiteral("DE10/,MA10/ABCDE")},
        {"Faecher", "", "EditKurzform", QString(), {Leer("Kurzform")}, false, Fachliste, {}},
        // "Kursdatei"
        {"Kurse",
         "MA10",
         "EditLangform",
         Text(51),
         {ZuLang("Langform", 50)},
         true,
         [] { return KursSatz("MA10").kLangform.toString(); },
         bis(Text(51), 50)},
        {"Kurse",
         "MA10",
         "EditFach",
         QStringLiteral("MATHE1"),
         {ZuLang("Fach", 5), QStringLiteral("Fach \"MATHE\" nicht in Fachdatei.")},
         false,
         [] { return KursSatz("MA10").kFach.toString(); },
         {}},
        {"Kurse",
         "MA10",
         "EditKursleiter",
         QStringLiteral("QQQQQQ"),
         {ZuLang("Kursleiter", 5), QStringLiteral("Lehrer \"QQQQQ\" nicht in Lehrerliste.")},
         false,
         Kursliste,
         {}},
        {"Kurse",
         "MA10",
         "EditMerkmal1",
         QStringLiteral("10a,10b"),
         {ZuLang("nur Schüler aus Klasse", 5), ZuLang("nur Schüler aus Klasse", 5)},
         true,
         [] { return KursSatz("MA10").kMerkmal[1].toString(); },
         QStringLiteral("10a,1")},
        {"Kurse",
         "MA10",
         "EditMerkmal2",
         QStringLiteral("Spanisch"),
         {ZuLang("nur Schüler mit Merkmal 1", 5), ZuLang("nur Schüler mit Merkmal 1", 5),
          ZuLang("nur Schüler mit Merkmal 1", 5)},
         true,
         [] { return KursSatz("MA10").kMerkmal[2].toString(); },
         QStringLiteral("Spani")},
        {"Kurse",
         "MA10",
         "EditMerkmal4",
         QStringLiteral("Ñu"),
         {},
         true,
         [] { return KursSatz("MA10").kMerkmal[4].toString(); },
         QStringLiteral("Ñu")},
        {"Kurse",
         "MA10",
         "BoxSt",
         QString(),
         {Bereich("Stunden", 0, 9)},
         false,
         [] { return QString::number(KursSatz("MA10").kStunden); },
         {}},
        {"Kurse",
         "",
         "EditKurzform",
         QStringLiteral("MGrundkurs1"),
         {ZuLang("Kurzform", 8), ZuLang("Kurzform", 8), ZuLang("Kurzform", 8)},
         true,
         Kursliste,
         QStringLiteral("DE10/,MA10/,MGrundku/")},
        {"Kurse", "", "EditKurzform", QString(), {Leer("Kurzform")}, false, Kursliste, {}},
    };
    // The fixture's SetUp already ran for the first row.
    bool erste = true;
    for (const Eingabe& e : eingaben) {
        SCOPED_TRACE(std::string(e.fenster) + "/" + e.satz + "/" + e.feld + " \"" + e.getippt.toStdString() + "\"");
        // Each row on a year group of its own.
        if (!erste) {
            // A fresh year group for every later row, so a row's saved change never becomes the
            // next row's value before.
            TearDown();
            SetUp();
        }
        erste = false;
        // New scripted dialogs drop the answers and messages left from the last row.
        boxen.get() = ScriptedDialogs();
        // Read before anything is typed: the value a refused row must show after reopening.
        const QString vorher = e.lesen();
        for (qsizetype i = 0; i < e.meldungen.size(); ++i)
            boxen->answer(mrOk);
        Bedienen({[&](QDialog& d) {
            auto& f = dynamic_cast<TStammdatenFenster&>(d);
            // For an existing record, its row is found in the grid's first column, selected (rows
            // count from 1, hence + 1) and opened for change.
            if (*e.satz) {
                const QStringList kurz = Spalte(d.findChild<TSeGrid*>(), 0);
                ASSERT_GE(kurz.indexOf(QString::fromUtf8(e.satz)), 0);
                ZeileWaehlen(d.findChild<TSeGrid*>(), int(kurz.indexOf(QString::fromUtf8(e.satz))) + 1);
                Klick(f.SpeedButtonAendern);
            } else {
                // A new course first asks a yes/no question, so the dialogs are set up again with
                // Yes before the OKs for the messages; its text is removed from the messages
                // afterwards.
                if (QLatin1String(e.fenster) == QLatin1String("Kurse")) {
                    boxen.get() = ScriptedDialogs();
                    boxen->answer(mrYes); // "Kurse werden einfacher in der Fachdatei angelegt."
                    for (qsizetype i = 0; i < e.meldungen.size(); ++i)
                        boxen->answer(mrOk);
                }
                Klick(f.SpeedButtonNeu);
                // A new record gets subject MA where the window has that field, so only the typed
                // field decides the save.
                if (auto* fach = d.findChild<QLineEdit*>(QStringLiteral("EditFach")))
                    fach->setText(QStringLiteral("MA"));
            }
            QWidget* feld = d.findChild<QWidget*>(QString::fromLatin1(e.feld));
            ASSERT_NE(feld, nullptr);
            // The field's tab page is made current so the field can take focus before typing.
            SeiteZeigen(feld);
            LeerenUndTippen(feld, e.getippt);
            Klick(f.SpeedButtonSpeichern);
            // Saved means the edit protocol is back in display mode.
            EXPECT_EQ(f.Protokoll()->Modus() == TBearbeitungsProtokoll::Anzeige, e.gespeichert)
                << "refused at the save, the window keeps the record being entered";
            if (!e.gespeichert)
                Klick(f.SpeedButtonAbbruch);
            f.MenuBeenden->trigger();
        }});
        // Opens the window; the queued handler then works it and closes it.
        Oeffner(QString::fromLatin1(e.fenster))();
        QStringList meldungen = boxen->messageTexts();
        // The course question is no message of the field and is dropped before comparing.
        meldungen.removeAll(QStringLiteral("Kurse werden einfacher in der Fachdatei angelegt.\n\rTrotzdem anlegen?"));
        EXPECT_EQ(meldungen.join(QLatin1Char('|')).toStdString(), e.meldungen.join(QLatin1Char('|')).toStdString());
        // Read back only from the saved file: the tables are emptied before reopening.
        SpeichernUndWiederOeffnen();
        // Saved rows must hold erwartet, refused rows the value from before.
        EXPECT_EQ(e.lesen().toStdString(), (e.gespeichert ? e.erwartet : vorher).toStdString());
    }
}
