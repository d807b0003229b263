#pragma once

#include "courseapp/ui/student_key_dialog.h"
#include "courseapp/ui/students_personal_pane.h"
#include "coursedata/date_time_value.h"
#include "exams/bar_edits.h"
#include "exams/exam_settings.h"
#include "exams/planning_memory.h"
#include "exams/ui/exam_hooks.h"
#include "exams/ui/supervision_dialog.h"
#include "foundation/core/hook_table.h"
#include "foundation/ui/date_field.h"
#include "foundation/ui/date_time_dialogs.h"
#include "tests/courseapp/students_fixture.h"
#include "tests/support/button_keys.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTimeEdit>

#include <memory>

// Every date field of the suite, reached as the user reaches it and typed into with
// real keys: the date of birth of a new student and of a key change from the personal
// data pane, the day of a supervision and the day of an examination bar ("Datum
// auswählen", typed into its field or into its calendar). The planning memory holds
// the teacher KOE and one bar; the examination planning's dialogs are installed.
class DateFieldsTest : public StudentsWindowTest {
protected:
    enum class Feld { GeburtNeu, GeburtPane, Aufsicht, Leistentag, LeistentagKalender };
    // What the user does in the field; the dialog must be closed when it returns.
    using Eingabe = std::function<void(QDialog& aDialog, QWidget* aFeld)>;

    void SetUp() override {
        StudentsWindowTest::SetUp();
        PpEinstellungen = tRecPpEinstellungen{};
        PlanungSpeicherAnlegen();
        PpEinstellungenVorgabe(PpTeilAlle);
        TClassLehrer& k = Planung->PpLehrerKopie;
        k.AnzLehrer = 1;
        (*k.Lehrer)[1].lKurzform = QStringLiteral("KOE");
        Planung->PpLehrer[1].lKurzform = QStringLiteral("KOE");
        Planung->PpAnzLeisten = 1;
        NeueLeisteFuellen(Planung->PpLeisten[1]);
        m_hooks = std::make_unique<THooksAktiv>(PruefungsplanungHooks());
        m_schueler = Neu(QStringLiteral("Arndt"), QStringLiteral("Jan"));
        JahrgangIni->WriteBool(QStringLiteral("Schülerdatei"), QStringLiteral("FensterPersVisible"), true);
    }
    void TearDown() override {
        m_hooks.reset();
        PlanungSpeicherFreigeben();
        PpEinstellungen = tRecPpEinstellungen{};
        StudentsWindowTest::TearDown();
    }

    static const char* Name(Feld f) {
        static const char* namen[] = {"Geburtsdatum neuer Schüler", "Geburtsdatum aus dem Schülerfenster",
                                      "Aufsicht bearbeiten", "Datum auswählen", "Datum auswählen, Kalender"};
        return namen[int(f)];
    }
    static bool Geburt(Feld f) { return f == Feld::GeburtNeu || f == Feld::GeburtPane; }
    // The field as its refusals name it: its caption in the dialog.
    static QString Feldname(Feld f) { return Geburt(f) ? QStringLiteral("Geburtsdatum") : QStringLiteral("Datum"); }
    static QString Meldung(Feld aFeld, const QString& aGetippt) {
        return QStringLiteral("\"%1\" ist im Feld \"%2\" kein gültiges Datum.\r\nBitte das Datum als TT.MM.JJJJ "
                              "eingeben.")
            .arg(aGetippt, Feldname(aFeld));
    }
    // A birth date typed in full that lies after today.
    static QString ZukunftMeldung(const QString& aGetippt) {
        return QStringLiteral("\"%1\" im Feld \"Geburtsdatum\" liegt in der Zukunft.\r\nEin Geburtsdatum kann nicht "
                              "in der Zukunft liegen.")
            .arg(aGetippt);
    }

    // Keys go where the focus is, as the keyboard sends them.
    static QWidget* Fokus() { return QApplication::focusWidget(); }
    static void TippenImFokus(const QString& aText) {
        for (const QChar c : aText)
            QTest::keyClicks(Fokus(), QString(c));
    }
    // A modifier key pressed and released alone.
    static void Allein(Qt::Key aTaste, Qt::KeyboardModifier aModifier) {
        QTest::sendKeyEvent(QTest::Press, Fokus(), aTaste, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Fokus(), aTaste, QString(), aModifier);
    }
    // The text typed into the field (or the calendar beside it), then Enter.
    static Eingabe TippenUndEnter(const QString& aText) {
        return [aText](QDialog&, QWidget*) {
            TippenImFokus(aText);
            QTest::keyClick(Fokus(), Qt::Key_Return);
        };
    }

    // Opens the field's dialog the way the user does, tabs into the field (the calendar
    // for LeistentagKalender) and hands it to aEingabe. The date stored afterwards,
    // "dd.MM.yyyy", or "abgebrochen" when the dialog was cancelled.
    QString Eingeben(Feld aFeld, const Eingabe& aEingabe) {
        const auto schritt = [&](QDialog& d) {
            QWidget* feld = DatumsfeldIn(d, aFeld);
            ASSERT_TRUE(MitTabHin(d, feld));
            aEingabe(d, feld);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible()) << Name(aFeld);
            if (d.isVisible())
                d.reject();
        };
        switch (aFeld) {
        case Feld::GeburtNeu: {
            Bedienen({[&](QDialog& d) {
                auto& k = dynamic_cast<TFormSchluessel&>(d);
                k.EditNachname->setFocus();
                QTest::keyClicks(k.EditNachname, QStringLiteral("Bauer"));
                QTest::keyClick(k.EditNachname, Qt::Key_Tab);
                QTest::keyClicks(k.EditVorname, QStringLiteral("Eva"));
                schritt(d);
            }});
            QString nachname;
            QString vorname;
            QString datum;
            return SchuelerSchluesselDialog(nachname, vorname, datum) ? datum : QStringLiteral("abgebrochen");
        }
        case Feld::GeburtPane: {
            tRecSeSchueler s = *Gespeichert(m_schueler);
            s.sGeburtsdatum = QStringLiteral("01.01.2010");
            SchuelerDatei->DatensatzSpeichern(s);
            const QString vorher = s.sGeburtsdatum.toString();
            Oeffnen({[&](QDialog& d) {
                         TFormSchueler& f = Fenster(d);
                         QTest::mouseClick(f.FensterPersoenlich()->EditGeburtsdatum, Qt::LeftButton);
                         d.close();
                     },
                     schritt});
            const QString nachher = Gespeichert(m_schueler)->sGeburtsdatum.toString();
            return nachher == vorher ? QStringLiteral("abgebrochen") : nachher;
        }
        case Feld::Aufsicht: {
            Planung->PpAnzAufsichten = 0;
            Bedienen({[&](QDialog& d) {
                auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
                Tippen(a.EditRaum, QStringLiteral("V2"));
                Tippen(a.EditLehrer[1][1], QStringLiteral("KOE"));
                schritt(d);
            }});
            if (!AufsichtBearbeiten(0) || Planung->PpAnzAufsichten == 0)
                return QStringLiteral("abgebrochen");
            return DateTimeToDate(Planung->PpAufsichten[1].Datum).toString(QStringLiteral("dd.MM.yyyy"));
        }
        case Feld::Leistentag:
        case Feld::LeistentagKalender: {
            Planung->PpLeisten[1].Datum = DateToDateTime(QDate(2026, 12, 1));
            Bedienen({schritt});
            if (!LeisteDatumEintragen(1))
                return QStringLiteral("abgebrochen");
            return DateTimeToDate(Planung->PpLeisten[1].Datum).toString(QStringLiteral("dd.MM.yyyy"));
        }
        }
        return {};
    }

    // "Aufsicht bearbeiten" with room V2 and teacher KOE in row aZeile, that row's von
    // or bis field at 06:30: aEingabe works in the field and leaves the dialog closed,
    // then the supervision is stored. The stored one, or nullptr when none was.
    using Zeiteingabe = std::function<void(QDialog&, TFormEingabeAufsicht&, QTimeEdit*)>;
    const tRecSePpAufsicht* AufsichtszeitEingeben(bool aVon, int aZeile, const Zeiteingabe& aEingabe) {
        Planung->PpAnzAufsichten = 0;
        Bedienen({[&](QDialog& d) {
            auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
            QTimeEdit* feld = aVon ? a.DateTimePickerVon[aZeile] : a.DateTimePickerBis[aZeile];
            a.EditRaum->setText(QStringLiteral("V2"));
            a.EditLehrer[1][aZeile]->setText(QStringLiteral("KOE"));
            feld->setTime(QTime(6, 30));
            aEingabe(d, a, feld);
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
            if (d.isVisible())
                d.reject();
        }});
        if (!AufsichtBearbeiten(0) || Planung->PpAnzAufsichten != 1)
            return nullptr;
        return &Planung->PpAufsichten[1];
    }

    static QWidget* DatumsfeldIn(QDialog& d, Feld aFeld) {
        switch (aFeld) {
        case Feld::GeburtNeu:
        case Feld::GeburtPane:
            return dynamic_cast<TFormSchluessel&>(d).DateTimePickerGeburt;
        case Feld::Aufsicht:
            return dynamic_cast<TFormEingabeAufsicht&>(d).DateTimePicker1;
        case Feld::Leistentag:
            return dynamic_cast<TFormAuswahlDatum&>(d).EditDatum;
        case Feld::LeistentagKalender:
            return dynamic_cast<TFormAuswahlDatum&>(d).Kalender->findChild<QTableView*>();
        }
        return nullptr;
    }

    QString m_schueler;

private:
    std::unique_ptr<THooksAktiv> m_hooks;
};
