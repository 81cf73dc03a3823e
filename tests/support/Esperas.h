#pragma once
// How long a test waits for the event it checks. Every test program is
// compiled with this header first (tests/CMakeLists.txt), so a wait that
// names no ceiling of its own gets one that only ends a hung test: a
// machine three times busier than usual never meets it before the event.
// Qt's own default for the QTRY_* macros (5 s) is met by a busy machine.
#include <QTest>

namespace kovtest {

// The ceiling of a wait for an event: past it the test is hung, not slow.
inline constexpr int kMsTecho = 60'000;

} // namespace kovtest

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kovtest::kMsTecho)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, kovtest::kMsTecho)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kovtest::kMsTecho)
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, kovtest::kMsTecho)
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, kovtest::kMsTecho)
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, kovtest::kMsTecho)
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, kovtest::kMsTecho)
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, kovtest::kMsTecho)
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, kovtest::kMsTecho)
