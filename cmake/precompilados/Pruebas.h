// What the test programs include besides the programs' own headers, parsed once for all of them.
#pragma once

#include "Qt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
