/*
 * Filters messages by supressLevel and passes those that remain to one shared sink, or to the
 * standard output when the sink is empty. At level 1 info lines stop, at 2 warnings too, at 3
 * errors as well.
 */
#include "kqcore/Log.h"

#include <cstdio>

namespace kqcore {

int Log::supressLevel = 0;

namespace {
Log::Sink& sink() {
    // Built on first use, so setSink works even during another file's static initialisation.
    static Log::Sink s;
    return s;
}
}  // namespace

void Log::_write(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Log::info(const std::string& value, std::optional<uint32_t>) {
    if (supressLevel <= 0) _write(value);
}

void Log::warn(const std::string& value) {
    if (supressLevel <= 1) _write("Warn: " + value);
}

void Log::error(const std::string& value) {
    if (supressLevel <= 2) _write("Error: " + value);
}

void Log::log(const std::string& value, int level) {
    if (level > supressLevel) _write(value);
}

void Log::debug(const std::string&) {}

void Log::assertTrue(const std::string& value, bool flag) {
    if (flag) error(value);
}

void Log::setSink(Sink s) { sink() = std::move(s); }

void Log::resetForTests() {
    supressLevel = 0;
    sink() = nullptr;
}

}  // namespace kqcore
