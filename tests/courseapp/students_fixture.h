#pragma once

#include "courseapp/core/shell_globals.h"
#include "courseapp/ui/student_key_dialog.h"
#include "courseapp/ui/students_window.h"
#include "tests/courseapp/master_data_fixture.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A year group with the subjects DE (4 h), MA (4 h), EN (3 h), KU (1 h) and the
// courses MA10 and DE10; students are added by the tests. The window's steps run
// after its first activation.
class StudentsWindowTest : public MasterDataWindowTest {
protected:
    void SetUp() override {
        MasterDataWindowTest::SetUp();
        m_altIniDatei = JahrgangIniDatei;
        m_altAnsicht = AnsichtKursblockung;
        JahrgangIniDatei = folder->dataFolder() + QStringLiteral("/Jahrgang.ini");
        AnsichtKursblockung = true;
        FachArt("DE", 4, 12);
        FachArt("MA", 4, 4);
        FachArt("EN", 3, 14);
        FachArt("KU", 1, 13);
        Kurs("MA10", "MA");
        Kurs("DE10", "DE");
    }
    void TearDown() override {
        JahrgangIniDatei = m_altIniDatei;
        AnsichtKursblockung = m_altAnsicht;
        MasterDataWindowTest::TearDown();
    }

    static void FachArt(const char* kurz, int stunden, int art) {
        tRecSeFach f;
        f.fKurzform = kurz;
        f.fLangform = QString::fromUtf8(kurz);
        f.fStunden = stunden;
        f.fArt = art;
        FaecherDatei->DatensatzNeu(f);
    }
    // A new student; its record gets the changes of aSetzen. Returns its Id.
    static QString Neu(const QString& nachname, const QString& vorname,
                       const std::function<void(tRecSeSchueler&)>& aSetzen = {}) {
        const QString id = SchuelerDatei->ErzeugeSchuelerId();
        SchuelerDatei->DatensatzNeu(id, nachname, vorname, QStringLiteral("01.01.2010"));
        if (aSetzen) {
            tRecSeSchueler s = *Gespeichert(id);
            aSetzen(s);
            SchuelerDatei->DatensatzSpeichern(s);
        }
        return id;
    }
    static const tRecSeSchueler* Gespeichert(const QString& id) {
        for (int i = 1; i <= SchuelerDatei->Arr.AnzSchueler; ++i)
            if ((*SchuelerDatei->Arr.Schueler)[i].sId == id)
                return &(*SchuelerDatei->Arr.Schueler)[i];
        return nullptr;
    }
    static TFormSchueler& Fenster(QDialog& d) { return dynamic_cast<TFormSchueler&>(d); }
    static QString Status(TFormSchueler& f) { return f.StatusPanels[0]->text(); }
    static QAction* Menue(TFormSchueler& f, const char* name) {
        auto* a = f.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Names the key dialog's fields and confirms it.
    static Schritt Schluessel(const QString& nachname, const QString& vorname, const QDate& datum = {}) {
        return [=](QDialog& d) {
            auto& k = dynamic_cast<TFormSchluessel&>(d);
            k.EditNachname->setText(nachname);
            k.EditVorname->setText(vorname);
            if (datum.isValid())
                k.DateTimePickerGeburt->setDate(datum);
            k.ButtonOk->click();
        };
    }
    // Opens the window; aSchritte drive it and the windows it opens.
    void Oeffnen(std::initializer_list<Schritt> aSchritte) {
        Bedienen(aSchritte);
        SchuelerverwaltungAufrufen();
    }

private:
    QString m_altIniDatei;
    bool m_altAnsicht = false;
};
