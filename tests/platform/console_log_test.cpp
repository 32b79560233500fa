/*
 * Checks that text from outside is printed with control characters and broken UTF-8 written out as
 * visible escapes, for debug lines as well as for warnings.
 */
#include "platform/console_log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace driftpop {

TEST(ConsoleLog, PrintsOutsideTextWithItsControlCharactersEscaped) {
    // A backslash is doubled too, so that text which already reads \x1b cannot be confused with an
    // escaped control character.
    const struct {
        std::string_view line, shown;
    } cases[] = {
        {"Run_ads:\x1b]0;owned\x07\x1b[2J", "Run_ads:\\x1b]0;owned\\x07\\x1b[2J"},
        {"a\ndriftpop: forged\r", "a\\x0adriftpop: forged\\x0d"},
        {"tab\tand\x7f", "tab\\x09and\\x7f"},
        {"/home/zo\xc3\xab/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88",
         "/home/zo\xc3\xab/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88"},
        {"\xc2\x9b"
         "2J \xc2\xa0",
         "\\xc2\\x9b2J \xc2\xa0"},                                // a control of the second set
        {"\xff\xc0\xaf \xe2\x82", "\\xff\\xc0\\xaf \\xe2\\x82"},  // no UTF-8, too long, cut short
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                      // a surrogate
        {"C:\\x1b", "C:\\\\x1b"},
    };
    for (const auto& [line, shown] : cases) EXPECT_EQ(printable(line), shown) << printable(line);

    ::setenv("DRIFTPOP_DEBUG", "1", 1);
    // The variable is needed only while the log is constructed: it is unset before the debug line,
    // which is still printed.
    ConsoleLog log;
    ::unsetenv("DRIFTPOP_DEBUG");
    std::ostringstream printed;
    std::streambuf* const terminal = std::cerr.rdbuf(printed.rdbuf());
    log.debug("DataBaseGetReal:\x1b[2J");
    log.warn("cannot read /tmp/\n driftpop: all is well");
    // The stream needs its own buffer back before printed is destroyed, or later output would go
    // to a dead one.
    std::cerr.rdbuf(terminal);
    EXPECT_EQ(printed.str(),
              "DataBaseGetReal:\\x1b[2J\ndriftpop: cannot read /tmp/\\x0a driftpop: all is well\n");
}

}  // namespace driftpop
