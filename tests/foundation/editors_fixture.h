#pragma once

#include "foundation/core/dialogs.h"
#include "foundation/data/mem_table.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QAbstractButton>
#include <QDialog>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

// Passes every box on to the scripted responder and keeps the file dialogs' whole
// requests (the responder records only their folders).
class AnfrageRecorder final : public DialogFacility {
public:
    explicit AnfrageRecorder(ScriptedDialogs& aAntworten) : m_antworten(aAntworten) {
        m_vorher = &DialogFacility::instance();
        DialogFacility::install(this);
    }
    ~AnfrageRecorder() override { DialogFacility::install(m_vorher); }

    QList<FileDialogRequest> anfragen;

    int message(MessageKind kind, const QString& text, MessageButtons buttons, const QString& caption) override {
        return m_antworten.message(kind, text, buttons, caption);
    }
    bool input(const QString& caption, const QString& prompt, QString& value) override {
        return m_antworten.input(caption, prompt, value);
    }
    bool password(const QString& caption, const QString& prompt, QString& value) override {
        return m_antworten.password(caption, prompt, value);
    }
    QString openFile(const FileDialogRequest& request) override {
        anfragen.append(request);
        return m_antworten.openFile(request);
    }
    QString saveFile(const FileDialogRequest& request) override {
        anfragen.append(request);
        return m_antworten.saveFile(request);
    }
    QString chooseFolder(const QString& caption, const QString& folder) override {
        return m_antworten.chooseFolder(caption, folder);
    }
    bool chooseColor(TColor& color) override { return m_antworten.chooseColor(color); }

private:
    ScriptedDialogs& m_antworten;
    DialogFacility* m_vorher;
};

// A temporary program folder, scripted boxes and own windows driven step by step:
// each modal window that opens is shown and handed to the next step, which acts as
// the user would; a window the step leaves open counts as closed by its close box.
class EditorsTest : public ProgramFolderTest {
protected:
    using Schritt = std::function<void(QDialog&)>;

    void TearDown() override {
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(boxen->pending(), 0) << "a scripted answer was not used";
        ProgramFolderTest::TearDown();
    }

    void Bedienen(std::initializer_list<Schritt> schritte) { m_fenster.script(schritte); }

    // A small subjects table for the table editor: "Kurz" ("F1", "F2", …) and an empty "Lang".
    static MemTable Faecher(int zeilen) {
        MemTable tabelle(QStringLiteral("Faecher"));
        tabelle.addColumn(QStringLiteral("Kurz"), FieldKind::WideString, 10);
        tabelle.addColumn(QStringLiteral("Lang"), FieldKind::WideString, 30);
        for (int r = 1; r <= zeilen; ++r)
            tabelle.setText(tabelle.appendRow(), 0, QStringLiteral("F%1").arg(r));
        return tabelle;
    }

    template <class T> static T* Kind(QDialog& d, const char* name) {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Klicken(QDialog& d, const char* name) {
        QAbstractButton* b = Kind<QAbstractButton>(d, name);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    ScopedDialogs boxen;

private:
    ScriptedWindows m_fenster{ScriptedWindows::Options{true, false, true}};
};
