#pragma once

#include <string>
#include <string_view>

namespace driftpop {

/// The scrambled text of a whole number. One with a fraction, or one too large to be exact, gives a
/// text that decodes to 0.
std::string Number_encode(double value);
/// 0 for anything that is not a scrambled text.
double Number_decode(std::string_view text);

/// A counter that never lies in memory as a plain number, where a memory editor could find it.
class Scrambled {
public:
    double get() const { return Number_decode(text_); }
    void set(double value) { text_ = Number_encode(value); }
    void add(double amount) { set(get() + amount); }

private:
    std::string text_;
};

}  // namespace driftpop
