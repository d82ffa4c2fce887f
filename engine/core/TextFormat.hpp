#pragma once
// Composite text formatting with the placeholders the game's texts are written in:
//
//   Format("x {0}", 3)                 -> "x 3"
//   Format("{0:00}:{1:00}", 1, 5)      -> "01:05"
//   Format("{0:0.0}K", 1.5f)           -> "1.5K"
//   Format("{0:N0}", 1234567)          -> "1,234,567"
//
// A format item is {index[,alignment][:format]}; "{{" and "}}" are literal braces.
// Formats: custom numeric formats built from 0, #, '.', ',' (grouping, or scaling by
// 1000 right before the point or at the end), %, quoted or \-escaped literals and up
// to three ';' sections (positive;negative;zero); the standard formats G, F, N and D
// with an optional precision. Numbers use '.' and ',' whatever the machine's locale.
//
// Rounding works on the number's decimal digits and goes half away from zero: a float
// is first taken to 7 significant digits, a double to 15, an integer exactly, so
// 1.95f with "0" gives "2" and 2.5 gives "3". "{0}" with no format writes a float with
// up to 7 significant digits, a double with up to 15, decimals only when it has them
// (1E+15 style beyond that). A negative value that rounds to zero is written without
// a minus sign.
//
// Texts come from localisation data, so a bad item (missing argument, unclosed brace)
// never throws: it is copied to the output as written.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sf {

class FormatArg {
public:
    enum class Kind : uint8_t { Int, UInt, Float, Double, Text, Bool };

    FormatArg(bool v) : kind(Kind::Bool), i(v) {}
    FormatArg(char c) : kind(Kind::Text), text(&c, 1) {}
    template <std::signed_integral T>
    FormatArg(T v) : kind(Kind::Int), i(v) {}
    template <std::unsigned_integral T>
    FormatArg(T v) : kind(Kind::UInt), u(v) {}
    FormatArg(float v) : kind(Kind::Float), d(v) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    FormatArg(const char* s) : kind(Kind::Text), text(s ? s : "") {}
    FormatArg(std::string_view s) : kind(Kind::Text), text(s) {}
    FormatArg(const std::string& s) : kind(Kind::Text), text(s) {}

    Kind kind;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string text;
};

// Formats one value with a format as it appears after the ':' of a format item.
std::string FormatValue(const FormatArg& value, std::string_view format);

std::string FormatArgs(std::string_view composite, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view composite, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatArgs(composite, list);
}

}  // namespace sf
