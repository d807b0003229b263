// The two ways a typed key could name another record: a letter the code page turns
// into "?" (three teachers of one short form) and a reference cut to the width of its
// field (a course given to another teacher). Neither may happen by any path.
#include "courseapp/core/master_data_save.h"
#include "courseapp/ui/classes_window.h"
#include "courseapp/ui/courses_window.h"
#include "courseapp/ui/edit_protocol.h"
#include "courseapp/ui/students_personal_pane.h"
#include "courseapp/ui/subjects_window.h"
#include "courseapp/ui/teachers_window.h"
#include "coursedata/short_form_renames.h"
#include "tests/courseapp/typed_fields_fixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

using TypedReferences = TypedFieldsTest;

// The teachers' short forms as stored, in table order.
QStringList TypedLehrerKurzformen() {
    // Each short form is kept as the hex of its stored bytes, so the comparison sees exactly what
    // the file holds rather than a decoded text; the records are read from index 1 through
    // AnzLehrer.
    QStringList l;
    for (int i = 1; i <= LehrerDatei->Arr.AnzLehrer; ++i)
        l.append(QString::fromLatin1((*LehrerDatei->Arr.Lehrer)[i].lKurzform.bytes().toHex()));
    return l;
}

} // namespace

TEST_F(TypedReferences, NoSecondTeacherOfOneShortFormByAnySpelling) {
    // One teacher's short form already begins with "?", so a typed letter that the code page
    // stores as "?" would give a second teacher of the same stored short form.
    Lehrer("?BC");
    Lehrer("AH");
    const QStringList vorher = TypedLehrerKurzformen();

    // Typed or pasted into the window's short form: refused as it comes.
    boxen->answer(mrOk);
    boxen->answer(mrOk);
    Bedienen({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormLehrer&>(d);
        Klick(f.SpeedButtonNeu);
        f.EditKurzform->setFocus();
        Einfuegen(f.EditKurzform, QStringLiteral("ŞBC"));
        // The refused paste leaves the field empty, so the typed letter that follows is judged on
        // its own.
        EXPECT_EQ(f.EditKurzform->text(), QString());
        ZeichenTippen(f.EditKurzform, QStringLiteral("Ğ"));
        EXPECT_EQ(f.EditKurzform->text(), QString());
        // Abbruch discards the new record before the window is closed, so nothing of it reaches
        // the table.
        Klick(f.SpeedButtonAbbruch);
        f.MenuBeenden->trigger();
    }});
    LehrerdateiBearbeiten();
    EXPECT_EQ(boxen->messageTexts(),
              (QStringList{Zeichen(QStringLiteral("Ş"), "Kurzform"), Zeichen(QStringLiteral("Ğ"), "Kurzform")}));

    // The save and the rename judge what would be stored, whatever hands them the text.
    TClassLehrer kopie;
    // The save is called on a copy of the table with no window in front of it, so the refusal has
    // to come from the save itself.
    LehrerDatei->InClassKopieren(kopie);
    for (const char* kurz : {"ŞBC", "ĞBC"}) {
        SCOPED_TRACE(kurz);
        const TStammSpeichernErgebnis e = LehrerSpeichern(kopie, 0, true, QString::fromUtf8(kurz), tRecSeLehrer{});
        EXPECT_FALSE(e.Gespeichert);
        // The message names only the first character, the one the short form cannot store.
        EXPECT_EQ(e.Fehler, QStringList{Zeichen(QString::fromUtf8(kurz).left(1), "Kurzform")});
    }
    // Fresh scripted dialogs drop the window's messages, so the check after the rename sees only
    // the rename's own message.
    boxen.get() = ScriptedDialogs();
    boxen->answerText(QStringLiteral("ĞBC"));
    boxen->answer(mrOk);
    QString neu;
    EXPECT_EQ(LehrerKurzformAendernBefehl(QStringLiteral("AH"), neu), KurzformAendernErgebnis::Verweigert);
    EXPECT_EQ(boxen->messageTexts(), QStringList{Zeichen(QStringLiteral("Ğ"), "Kurzform")});

    // After the save and reopen, the hex list must match the snapshot byte for byte.
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(TypedLehrerKurzformen(), vorher) << "one teacher per stored short form, none added or renamed";
}

TEST_F(TypedReferences, NoReferenceBecomesAnotherRecordWhenCut) {
    // The records a cut would reach.
    Lehrer("MUELL");
    // This class's short form is ten characters long, so a pasted "Klasse10abc" cut to ten would
    // be "Klasse10ab", naming this record; "MUELLER" cut to five would likewise name the teacher
    // "MUELL".
    tRecSeKlasse k;
    k.kKurzform = "Klasse10ab";
    k.kStufe = 10;
    KlassenDatei->DatensatzNeu(k);

    // Each entry gives the window, the object name of the field, the pasted text, the expected
    // refusal, a reader of the stored reference after reopening, and the value that reference must
    // still hold.
    struct Referenz {
        const char* fenster;
        const char* feld;
        const char* eingefuegt; // pasted over the field's whole text
        QString meldung;
        std::function<QString()> lesen;
        const char* bleibt;
    };
    const Referenz referenzen[] = {
        {"Faecher", "ComboBoxLehrerGk1", "ABCDEXY", ZuLang("Lehrer", 5),
         [] { return KursSatz("MA10").kKursleiter.toString(); }, ""},
        {"Kurse", "EditKursleiter", "ABCDEXY", ZuLang("Kursleiter", 5),
         [] { return KursSatz("MA10").kKursleiter.toString(); }, ""},
        {"Klassen", "EditLehrer1", "MUELLER", ZuLang("Klassenlehrer", 5),
         [] { return KlasseSatz("10a").kLehrer.toString(); }, "MUE"},
        {"Schueler", "EditKlasse", "Klasse10abc", ZuLang("Klasse", 10), [] { return Bea().sKlasse.toString(); }, "10a"},
    };
    for (const Referenz& r : referenzen) {
        SCOPED_TRACE(std::string(r.fenster) + "/" + r.feld);
        boxen.get() = ScriptedDialogs();
        boxen->answer(mrOk);
        const auto einfuegen = [&](QWidget* feld) {
            feld->setFocus();
            // For a combo box the text is pasted through its line edit, whose text is selected
            // first so that the paste replaces it.
            if (auto* box = qobject_cast<QComboBox*>(feld)) {
                box->lineEdit()->selectAll();
                Einfuegen(box, QString::fromLatin1(r.eingefuegt));
            } else {
                auto* edit = qobject_cast<QLineEdit*>(feld);
                edit->selectAll();
                Einfuegen(edit, QString::fromLatin1(r.eingefuegt));
            }
        };
        if (QLatin1String(r.fenster) == QLatin1String("Schueler")) {
            // In the students window, the class is pasted, a first name is retyped and the record
            // is taken over with Uebernehmen.
            Oeffnen({[&](QDialog& d) {
                TFormSchueler& f = Fenster(d);
                einfuegen(f.FensterPersoenlich()->EditKlasse);
                LeerenUndTippen(f.FensterPersoenlich()->EditVorname, QStringLiteral("Beate"));
                Klick(f.SpeedButtonUebernehmen);
                d.close();
            }});
        } else {
            Bedienen({[&](QDialog& d) {
                auto& f = dynamic_cast<TStammdatenFenster&>(d);
                const QString satz = QLatin1String(r.fenster) == QLatin1String("Klassen")   ? QStringLiteral("10a")
                                     : QLatin1String(r.fenster) == QLatin1String("Faecher") ? QStringLiteral("MA")
                                                                                            : QStringLiteral("MA10");
                ZeileWaehlen(d.findChild<TSeGrid*>(), int(Spalte(d.findChild<TSeGrid*>(), 0).indexOf(satz)) + 1);
                Klick(f.SpeedButtonAendern);
                QWidget* feld = d.findChild<QWidget*>(QString::fromLatin1(r.feld));
                ASSERT_NE(feld, nullptr);
                // The page holding the field is shown: the second page when there are several and
                // the first does not contain the field, otherwise the first page.
                f.PageControl1->setCurrentIndex(
                    f.PageControl1->count() > 1 && !f.PageControl1->widget(0)->isAncestorOf(feld) ? 1 : 0);
                einfuegen(feld);
                Klick(f.SpeedButtonSpeichern);
                // Even with the refused paste, saving must leave the window in display mode.
                EXPECT_EQ(f.Protokoll()->Modus(), TBearbeitungsProtokoll::Anzeige);
                f.MenuBeenden->trigger();
            }});
            if (QLatin1String(r.fenster) == QLatin1String("Faecher"))
                FachdateiBearbeiten();
            else if (QLatin1String(r.fenster) == QLatin1String("Kurse"))
                KursdateiBearbeiten();
            else
                KlassendateiBearbeiten();
        }
        EXPECT_EQ(boxen->messageTexts(), QStringList{r.meldung});
        SpeichernUndWiederOeffnen();
        // The expected values are those held before: an empty leader for subjects and courses,
        // "MUE" for the class and "10a" for the student, never a cut text such as "MUELL".
        EXPECT_EQ(r.lesen().toStdString(), std::string(r.bleibt)) << "the reference is not cut to another record";
    }
}
