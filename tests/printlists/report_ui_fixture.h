#pragma once

#include "foundation/files/paths.h"
#include "tests/support/program_folder.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_windows.h"

#include <QAbstractButton>
#include <QDialog>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// A program folder with its folders set up (the user report folder among them),
// scripted boxes, and the report windows driven step by step.
class ReportUiTest : public ProgramFolderTest {
protected:
    using Schritt = ScriptedWindows::Step;

    void SetUp() override {
        ProgramFolderTest::SetUp();
        folder->environment.variables.insert(QStringLiteral("USERNAME"), QStringLiteral("lehrer"));
        PfadeZuruecksetzen();
        ModulPfadeEinlesen(true);
    }
    void TearDown() override {
        EXPECT_TRUE(m_fenster.allShown()) << "a scripted window was not shown";
        EXPECT_EQ(boxen->pending(), 0) << "a scripted answer was not used";
        PfadeZuruecksetzen();
        ProgramFolderTest::TearDown();
    }

    void Bedienen(std::initializer_list<Schritt> schritte) { m_fenster.script(schritte); }

    template <class T> static T* Kind(QWidget& d, const char* name) {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Klicken(QWidget& d, const char* name) {
        QAbstractButton* b = Kind<QAbstractButton>(d, name);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    ScopedDialogs boxen;

private:
    ScriptedWindows m_fenster{ScriptedWindows::Options{false, true, true}};
};
