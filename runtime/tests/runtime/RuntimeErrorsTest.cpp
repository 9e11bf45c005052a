/*
 * Checks that integer helpers and function values give defined results or a catchable Error where
 * plain C++ would be undefined or differ.
 */
#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/IntMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace qorkit;

TEST(RuntimeErrors, ModByZeroAndWrapAround) {
    EXPECT_EQ(imod(7, 3), 1);
    EXPECT_EQ(imod(-7, 3), -1);
    // The plain % operator overflows on this pair; the remainder by -1 is 0.
    EXPECT_EQ(imod(INT32_MIN, -1), 0);
    try {
        imod(5, 0);
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Mod by 0 Error.");
    }
    EXPECT_EQ(iadd(INT32_MAX, 1), INT32_MIN);
    // 2^16 times 2^16 is 2^32, whose low 32 bits are 0.
    EXPECT_EQ(imul(65536, 65536), 0);
}

TEST(RuntimeErrors, CallingAnEmptyFunctionValue) {
    Func<int(int)> twice = [](int x) { return 2 * x; };
    EXPECT_EQ(twice(4), 8);
    Func<void(const std::string&)> empty;
    EXPECT_FALSE(empty);
    try {
        empty("x");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Null Function Pointer");
    }
    // Assigning nullptr empties a function that worked before, so the next call throws.
    twice = nullptr;
    EXPECT_THROW(twice(1), Error);
}
