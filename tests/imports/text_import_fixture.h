#pragma once

// The delimited-text import's windows driven as a user would: the open dialog and
// the delimiter question answered, the link and record windows scripted.
#include "imports/ui/import_hooks.h"
#include "imports/ui/record_windows.h"
#include "imports/ui/text_import_window.h"
#include "tests/imports/import_fixture.h"
#include "tests/support/scripted_windows.h"

#include <QPushButton>

#include <gtest/gtest.h>

class TextImportWindows : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        ImportHooksInstallieren();
        // What an earlier test's run remembered (its delimiter, its file) is not this one's.
        TextImportLaufBeginnen();
    }
    void TearDown() override {
        ImportHooksEntfernen();
        EXPECT_TRUE(fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(dialogs->pending(), 0) << "an answer was not used";
        ImportTest::TearDown();
    }
    // Answers the open dialog with the file and the delimiter question with aTrenn.
    void Datei(const QString& aPfad, const QString& aTrenn = QStringLiteral(";")) {
        dialogs->answerText(aPfad);
        dialogs->answerText(aTrenn);
    }
    template <typename F> static ScriptedWindows::Step Link(F&& f) {
        return [f](QDialog& d) { f(dynamic_cast<TFormImportTextdatei2&>(d)); };
    }
    template <typename F> static ScriptedWindows::Step Datensaetze(F&& f) {
        return [f](QDialog& d) { f(dynamic_cast<TFormImportDatensaetze&>(d)); };
    }
    // The link window with "gleiche Namen" and the records window reading all of
    // them, its three boxes answered.
    void GleicheNamenAllesEinlesen() {
        fenster.script({Link([](TFormImportTextdatei2& f) {
                            f.ButtonGleicheNamen->click();
                            f.ButtonWeiter->click();
                        }),
                        Datensaetze([this](TFormImportDatensaetze& f) {
                            f.ButtonAlles->click();
                            dialogs->answer(mrOk);
                            dialogs->answer(mrOk);
                            dialogs->answer(mrOk);
                            f.ButtonEinlesen->click();
                        })});
    }
    // "&Einlesen" with its two boxes answered.
    void Einlesen(TFormImportDatensaetze& f) {
        dialogs->answer(mrOk);
        dialogs->answer(mrOk);
        f.ButtonEinlesen->click();
    }

    ScriptedWindows fenster{ScriptedWindows::Options{false, false, false}};
    const QStringList klassenZeilen{QStringLiteral("Kürzel;Bezeichnung;Stufe"),
                                    QStringLiteral("10a;Klasse 10a Größe;10"), QStringLiteral("10b;\"Klasse 10b\";")};
};
