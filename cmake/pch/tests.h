// Precompiled for every test program: GoogleTest, Qt's test library and the widgets.
#include "widgets.h"

#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
