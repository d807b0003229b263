// The examination planning's dialogs store what the user typed exactly, or refuse it
// naming the field while the dialog stays open: a supervision's room and teachers, a
// board's subject, class and teachers, the bars' rooms and durations, the settings'
// numbers. What is stored is read back from the year group's table as a save keeps it.
#include "coursedata/exam_tables.h"
#include "exams/bar_edits.h"
#include "exams/exam_settings.h"
#include "exams/plan_loading.h"
#include "exams/ui/board_dialog.h"
#include "exams/ui/exam_settings_dialog.h"
#include "exams/ui/supervision_dialog.h"
#include "foundation/data/mem_table_json.h"
#include "tests/exams/plan_fixture.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"
#include "tests/support/typing_keys.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString TypedZuLang(const char* aFeld, int aBreite) {
    return QStringLiteral("Im Feld \"%1\" sind höchstens %2 Zeichen möglich.")
        .arg(QString::fromUtf8(aFeld))
        .arg(aBreite);
}

QString TypedZeichen(const char* aZeichen, const char* aFeld) {
    return QStringLiteral("Das Zeichen \"%1\" kann im Feld \"%2\" nicht gespeichert werden.")
        .arg(QString::fromUtf8(aZeichen), QString::fromUtf8(aFeld));
}

QString TypedBereich(const char* aFeld, int aMin, int aMax) {
    return QStringLiteral("Im Feld \"%1\" sind nur Zahlen von %2 bis %3 möglich.")
        .arg(QString::fromUtf8(aFeld))
        .arg(aMin)
        .arg(aMax);
}

// A text of n characters whose end shows its length.
QString TypedText(int n) {
    const QString ende = QStringLiteral("|") + QString::number(n);
    return QStringLiteral("Aula-Großer Saal ").leftJustified(n - int(ende.size()), QLatin1Char('x')) + ende;
}

class TypedExamDialogs : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Lehrer("KOE");
        Lehrer("MUE");
        Fach("D");
        Klasse("10a", 10, {{"D", "KOE"}});
    }
    void TearDown() override {
        EXPECT_TRUE(fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(dialogs->pending(), 0) << "an answer was not used";
        PlanTest::TearDown();
    }
    // The table aTabelle as a save writes it and an open reads it back.
    template <class Tabelle> static std::unique_ptr<Tabelle> Gespeichert(const MemTable& aTabelle) {
        auto neu = std::make_unique<Tabelle>();
        neu->VonTableKopieren(MemTableJson::LoadFromStream(MemTableJson::SaveToStream(aTabelle)), true);
        return neu;
    }
    // The first supervision after the plan was stored into the year group and read back.
    static tRecSePpAufsicht GespeicherteAufsicht() {
        PruefungsplanSpeichern();
        auto t = Gespeichert<TMemTablePpAufsichten>(PpAufsichtenDatei->Data.Table);
        tRecSePpAufsicht a;
        if (t->Table.rowCount() > 0)
            t->ToRecord(0, a);
        return a;
    }
    // The message boxes shown since the last call.
    QStringList Meldungen() {
        const QStringList alle = dialogs->messageTexts();
        const QStringList neu = alle.mid(m_gesehen);
        m_gesehen = int(alle.size());
        return neu;
    }

    ScopedDialogs dialogs;
    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};

private:
    int m_gesehen = 0;
};

// One value given to one field of a dialog: pasted as a whole, either kept exactly or
// refused with the message naming the field, the field unchanged and the dialog open.
struct TypedFall {
    const char* feld; // the control's object name
    QString wert;     // pasted
    QString meldung;  // the refusal; empty when the value is kept
    QString gespeichert;
};

TEST_F(TypedExamDialogs, TheSupervisionsRoomAndTeachersAreKeptOrRefused) {
    const TypedFall faelle[] = {
        {"EditRaum", QStringLiteral("Aula-Großer Saal"), {}, QStringLiteral("Aula-Großer Saal")},
        {"EditRaum", TypedText(100), {}, TypedText(100)},
        {"EditRaum", TypedText(101), TypedZuLang("Raum", 100), QStringLiteral("V1")},
        {"EditRaum", QStringLiteral("Łódź"), TypedZeichen("Ł", "Raum"), QStringLiteral("V1")},
        {"EditLehrer11", QStringLiteral("MUELLER"), TypedZuLang("Lehrer 1 (Aufsicht 1)", 5), QStringLiteral("KOE")},
        {"EditLehrer11", QStringLiteral("ŞBC"), TypedZeichen("Ş", "Lehrer 1 (Aufsicht 1)"), QStringLiteral("KOE")},
    };
    for (const TypedFall& f : faelle) {
        SCOPED_TRACE(f.wert.toStdString());
        p().PpAnzAufsichten = 0;
        fenster.script({[&](QDialog& d) {
            auto& a = dynamic_cast<TFormEingabeAufsicht&>(d);
            a.EditRaum->setText(QStringLiteral("V1"));
            a.EditLehrer[1][1]->setText(QStringLiteral("KOE"));
            auto* feld = a.findChild<QLineEdit*>(QString::fromLatin1(f.feld));
            ASSERT_NE(feld, nullptr);
            const QString vorher = feld->text();
            feld->setFocus();
            feld->selectAll();
            if (!f.meldung.isEmpty())
                dialogs->answer(mrOk);
            Einfuegen(feld, f.wert);
            EXPECT_EQ(Meldungen(), f.meldung.isEmpty() ? QStringList() : QStringList{f.meldung});
            EXPECT_EQ(feld->text().toStdString(), (f.meldung.isEmpty() ? f.wert : vorher).toStdString());
            a.ButtonOk->click();
        }});
        EXPECT_TRUE(AufsichtBearbeiten(0));
        const tRecSePpAufsicht a = GespeicherteAufsicht();
        const QString gespeichert = QString::fromLatin1(f.feld) == QLatin1String("EditRaum") ? a.Raum : a.Lehrer[1];
        EXPECT_EQ(gespeichert.toStdString(), f.gespeichert.toStdString());
    }
}

TEST_F(TypedExamDialogs, TheBoardsSubjectClassAndTeachersAreKeptOrRefused) {
    const TypedFall faelle[] = {
        {"EditFach", QStringLiteral("DEUTS"), {}, {}},
        {"EditFach", QStringLiteral("DEUTSC"), TypedZuLang("Fach", 5), {}},
        {"EditKlasse", QStringLiteral("10a-Biling"), {}, {}},
        {"EditKlasse", QStringLiteral("10a-Bilingu"), TypedZuLang("Klasse", 10), {}},
        {"EditKlasse", QStringLiteral("10ą"), TypedZeichen("ą", "Klasse"), {}},
        {"EditLehrer1", QStringLiteral("ABCDEXY"), TypedZuLang("Vorsitz", 5), {}},
        {"EditLehrer3", QStringLiteral("ĞBC"), TypedZeichen("Ğ", "Protokollant"), {}},
    };
    for (const TypedFall& f : faelle) {
        SCOPED_TRACE(f.wert.toStdString());
        tRecSePpFpa k;
        fenster.script({[&](QDialog& d) {
            auto* feld = d.findChild<QLineEdit*>(QString::fromLatin1(f.feld));
            ASSERT_NE(feld, nullptr);
            feld->setFocus();
            if (!f.meldung.isEmpty())
                dialogs->answer(mrOk);
            Einfuegen(feld, f.wert);
            EXPECT_EQ(Meldungen(), f.meldung.isEmpty() ? QStringList() : QStringList{f.meldung});
            EXPECT_EQ(feld->text().toStdString(), (f.meldung.isEmpty() ? f.wert : QString()).toStdString());
            d.reject();
        }});
        EXPECT_FALSE(KommissionBearbeiten(k));
    }
}

TEST_F(TypedExamDialogs, ABarsRoomAndDurationsAreRefusedNamingTheFieldAndAskedAgain) {
    p().PpAnzLeisten = 1;
    p().AktLeiste = 1;
    p().PpLeisten[1].DauerV = 20;
    // 150 is out of the range: named, and the box asked again; 30 is then stored.
    dialogs->answerText(QStringLiteral("150"));
    dialogs->answer(mrOk);
    dialogs->answerText(QStringLiteral("30"));
    EXPECT_TRUE(LeisteDauerVEintragen());
    EXPECT_EQ(Meldungen(), QStringList{TypedBereich("Dauer", 0, 100)});
    EXPECT_EQ(p().PpLeisten[1].DauerV, 30);
    EXPECT_EQ(dialogs->shown().last().preset, QStringLiteral("150")) << "asked again with what was typed";

    // A room the bar cannot keep is refused; cancelled then, the room stays.
    p().PpLeisten[1].Raum = QStringLiteral("A1");
    dialogs->answerText(QStringLiteral("Aula-Großer Saal"));
    dialogs->answer(mrOk);
    dialogs->answerText(QStringLiteral("Łódź"));
    dialogs->answer(mrOk);
    dialogs->answerCancel();
    EXPECT_FALSE(LeisteRaumEintragen(1));
    EXPECT_EQ(Meldungen(), (QStringList{TypedZuLang("Raum", 5), TypedZeichen("Ł", "Raum")}));
    EXPECT_EQ(p().PpLeisten[1].Raum.toString(), QStringLiteral("A1"));
}

TEST_F(TypedExamDialogs, TheSettingsRefuseANumberOutOfRangeAndStayOpen) {
    fenster.script({[&](QDialog& d) {
        auto& f = dynamic_cast<TFormEinstellungenPp&>(d);
        f.SpinEditSpaltenbreite->setFocus();
        f.SpinEditSpaltenbreite->selectAll();
        ZeichenTippen(f.SpinEditSpaltenbreite, QStringLiteral("5"));
        dialogs->answer(mrOk);
        f.ButtonOk->click();
        EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
        EXPECT_EQ(Meldungen(), QStringList{TypedBereich("Spaltenbreite", 20, 1000)});
        f.SpinEditSpaltenbreite->selectAll();
        ZeichenTippen(f.SpinEditSpaltenbreite, QStringLiteral("300"));
        f.ButtonOk->click();
    }});
    PpEinstellungenBearbeiten();
    EXPECT_EQ(PpEinstellungen.einFePlanSpaltenbreite, 300);
    // Read back from the settings ini over other values.
    PpEinstellungen.einFePlanSpaltenbreite = 120;
    PpEinstellungenLesen(PpTeilAlle);
    EXPECT_EQ(PpEinstellungen.einFePlanSpaltenbreite, 300);
}

} // namespace
