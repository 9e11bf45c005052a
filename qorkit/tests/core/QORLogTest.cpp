// Log level and prefix filters; crash-log state.
#include <gtest/gtest.h>

#include "qorkit/QORLog.h"
#include "qorkit/debug/QORCrashLog.h"

using namespace qorkit;

TEST(QORLog, LevelAndFilters) {
    QORLog::_reset();
    EXPECT_TRUE(QORLog::shouldDisplayMessage(0, "x"));
    EXPECT_EQ(QORLog::_level(), 0);
    EXPECT_FALSE(QORLog::shouldDisplayMessage(1, "x"));
    EXPECT_TRUE(QORLog::shouldDisplayMessage(-3, "x"));
    QORLog::_filters().push_back("net:");
    EXPECT_TRUE(QORLog::shouldDisplayMessage(0, "net: up"));
    EXPECT_FALSE(QORLog::shouldDisplayMessage(0, "the net: up"));
    QORLog::_reset();
}

TEST(QORCrashLog, KeepsNamedState) {
    auto log = make<debug::QORCrashLog>();
    log->setStateInfo("world", "map");
    log->setStateInfo("world", "shop");
    EXPECT_EQ(log->_state["world"].asString(), "shop");
    log->deleteStateInfo("absent");
    EXPECT_EQ(log->_state.size(), 1u);
    log->clearStateInfo();
    EXPECT_TRUE(log->_state.empty());
    EXPECT_FALSE(log->outputDirectory.has_value());
}
