/*
 * Fills composite strings such as "{0,8:F1}" with values turned into text. FormatArgs finds the
 * items, ParseItem splits each one, FormatValue picks a standard or custom format, and
 * AppendAligned pads the result. Finite numbers are first turned into a Decimal, so rounding,
 * scaling and grouping work on decimal digits and not on binary fractions. Custom formats read a
 * section twice with the same tokenizer: Analyse counts its placeholders, then Emit writes the
 * digits into them.
 */
#include "engine/core/TextFormat.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.hpp"

namespace sf {
namespace {

// Significant digits kept when a binary value becomes decimal. A float 0.1 held as the double
// 0.10000000149 is cut to 7 digits and comes out as 0.1 again.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

// A number as decimal digits: value = 0.digits x 10^scale, so "125" with scale 1 is
// 12.5. No trailing zeros are kept; zero has no digits.
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool IsZero() const { return digits.empty(); }
    // Positions outside the stored digits read as '0', which lets callers ask for leading padding
    // and trailing zeros without range checks.
    char DigitAt(int index) const {  // index 0 is the first digit after "0."
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
    }
};

// Dropping trailing zeros leaves scale alone, because the digits count from the front. The sign
// also survives when the value becomes zero, so callers must test IsZero before printing a minus.
void Trim(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

bool IsFloating(const FormatArg& v) { return v.kind == FormatArg::Kind::Float || v.kind == FormatArg::Kind::Double; }

// For 12.5 the text is 1.25 followed by zeros and e+01: the digits trim to "125" and scale is 1 +
// 1 = 2, meaning 0.125 x 10^2.
Decimal FromDouble(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    // "d.ddddde+XX": the binary value taken to that many significant digits.
    std::string s = fmt::format("{:.{}e}", std::fabs(v), significant - 1);
    auto e = s.find('e');
    for (size_t k = 0; k < e; ++k)
        if (s[k] != '.') d.digits += s[k];
    d.scale = std::atoi(s.c_str() + e + 1) + 1;
    Trim(d);
    return d;
}

Decimal ToDecimal(const FormatArg& v) {
    Decimal d;
    switch (v.kind) {
        case FormatArg::Kind::Float: return FromDouble(v.d, FloatDigits);
        case FormatArg::Kind::Double: return FromDouble(v.d, DoubleDigits);
        case FormatArg::Kind::Int:
        case FormatArg::Kind::Bool: {
            d.negative = v.i < 0;
            // Negating in unsigned arithmetic also gives the right magnitude for the most negative
            // value, which has no positive signed counterpart.
            uint64_t mag = d.negative ? 0 - static_cast<uint64_t>(v.i) : static_cast<uint64_t>(v.i);
            d.digits = std::to_string(mag);
            break;
        }
        case FormatArg::Kind::UInt: d.digits = std::to_string(v.u); break;
        case FormatArg::Kind::Text: break;
    }
    if (d.digits == "0") d.digits.clear();
    // Scale is taken before Trim: 1200 has scale 4 and then keeps only the digits "12".
    d.scale = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the next digit.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // A negative keep means the value is below a tenth of the last unit kept, as with 0.04 rounded
    // to whole numbers, so it becomes zero.
    if (keep < 0) { d.digits.clear(); Trim(d); return; }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int k = keep - 1;
        while (k >= 0 && d.digits[static_cast<size_t>(k)] == '9') d.digits[static_cast<size_t>(k--)] = '0';
        if (k >= 0) {
            ++d.digits[static_cast<size_t>(k)];
        } else {
            // The carry ran past the first digit. For 9.96 kept to two digits, "99" turns into
            // "00", the new '1' goes in front and scale grows from 1 to 2, giving 10. With keep 0
            // the same path turns 0.6 into 1.
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    Trim(d);
}

// Scale is the number of digits before the point, so adding the decimals gives the digits to keep.
// For 2.675 to two decimals that is 1 + 2 = 3, and the next digit '5' rounds it up to 2.68.
void RoundDecimals(Decimal& d, int decimals) { RoundDigits(d, d.scale + decimals); }

// Decimals needed to show the value in full: 12.5 gives 3 - 2 = 1, 0.005 gives 1 + 2 = 3, and 1200
// gives 0.
int FractionDigits(const Decimal& d) { return std::max(0, static_cast<int>(d.digits.size()) - d.scale); }

// Integer part with optional grouping, at least minDigits digits.
void AppendInteger(std::string& out, const Decimal& d, int minDigits, bool group) {
    int count = std::max(std::max(d.scale, 0), minDigits);
    // Place is the power of ten being written, so a comma follows places 6 and 3 in 1,234,567 and
    // none follows the units.
    for (int place = count - 1; place >= 0; --place) {
        out += d.DigitAt(d.scale - 1 - place);
        if (group && place > 0 && place % 3 == 0) out += ',';
    }
}

void AppendFraction(std::string& out, const Decimal& d, int count) {
    if (count <= 0) return;
    out += '.';
    // The first decimal sits at index scale. For 0.05 the scale is -1, so index -1 yields '0' and
    // index 0 yields '5'.
    for (int j = 0; j < count; ++j) out += d.DigitAt(d.scale + j);
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// ---- custom numeric formats ----------------------------------------------------

// Splits on ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view f) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t k = 0; k < f.size(); ++k) {
        char c = f[k];
        if (quote) { if (c == quote) quote = 0; continue; }
        // A backslash counts as an escape only outside quotes, matching Tokens, so both agree on
        // which characters are literal.
        if (c == '\\') { ++k; continue; }
        if (c == '\'' || c == '"') { quote = c; continue; }
        if (c == ';') { out.push_back(f.substr(start, k - start)); start = k + 1; }
    }
    // The rest is pushed even when empty, so the result has at least one section and sections[0]
    // is valid.
    out.push_back(f.substr(start));
    return out;
}

constexpr std::string_view PerMille = "\xE2\x80\xB0";

struct Layout {
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int decPlaceholders = 0;
    int minDecimals = 0;   // decimals up to the last '0' after the point
    int scaleThousands = 0;
    int percent = 0;
    int perMille = 0;
    bool grouping = false;
};

// Calls fn(kind, text) for each token of a section: kind is the character for format
// characters ('0', '#', '.', ',', '%', 'm' for per mille) or 'L' for literal text.
template <class Fn>
void Tokens(std::string_view s, Fn&& fn) {
    for (size_t k = 0; k < s.size(); ++k) {
        char c = s[k];
        if (c == '\'' || c == '"') {
            size_t end = s.find(c, k + 1);
            if (end == std::string_view::npos) end = s.size();
            fn('L', s.substr(k + 1, end - k - 1));
            k = end;
        } else if (c == '\\') {
            if (k + 1 < s.size()) fn('L', s.substr(++k, 1));
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            fn(c, s.substr(k, 1));
        } else if (s.substr(k, PerMille.size()) == PerMille) {
            fn('m', PerMille);
            k += PerMille.size() - 1;
        } else {
            fn('L', s.substr(k, 1));
        }
    }
}

// A comma's meaning depends on what follows it. Between integer placeholders it turns on grouping,
// as in "#,##0"; directly before the point or at the end each comma divides by 1000, so "0,,"
// shows 12000000 as 12. Commas are therefore held as pending until the next token decides.
Layout Analyse(std::string_view section) {
    Layout l;
    bool afterPoint = false;
    int firstZero = -1;
    int pendingCommas = 0;
    Tokens(section, [&](char kind, std::string_view) {
        switch (kind) {
            case '0':
            case '#':
                if (afterPoint) {
                    ++l.decPlaceholders;
                    if (kind == '0') l.minDecimals = l.decPlaceholders;
                } else {
                    if (pendingCommas > 0) l.grouping = true;
                    pendingCommas = 0;
                    if (kind == '0' && firstZero < 0) firstZero = l.intPlaceholders;
                    ++l.intPlaceholders;
                }
                break;
            case '.':
                if (!afterPoint) { afterPoint = true; l.scaleThousands += pendingCommas; pendingCommas = 0; }
                break;
            case ',':
                if (!afterPoint && l.intPlaceholders > 0) ++pendingCommas;
                break;
            case '%': ++l.percent; break;
            case 'm': ++l.perMille; break;
            default: break;
        }
    });
    if (!afterPoint) l.scaleThousands += pendingCommas;
    // Digits are forced from the first '0' onward, even where a '#' comes later: "#,##0" gives 4 -
    // 3 = 1.
    l.minIntDigits = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
    return l;
}

Decimal Scaled(Decimal d, const Layout& l) {
    // Multiplying by powers of ten only moves scale. With "0.0%", 0.125 goes from scale 0 to 2 and
    // prints as 12.5%. Rounding has to follow, since the decimals apply to the scaled number.
    if (!d.IsZero()) d.scale += 2 * l.percent + 3 * l.perMille - 3 * l.scaleThousands;
    RoundDecimals(d, l.decPlaceholders);
    return d;
}

// Expects d already scaled and rounded for this layout. Literals may stand between digits: "00-00"
// with 12345 gives 123-45, as the first placeholder writes the surplus '1' before its own digit.
std::string Emit(std::string_view section, const Layout& l, const Decimal& d) {
    std::string out;
    const int intDigits = std::max(std::max(d.scale, 0), l.minIntDigits);
    // Optional decimals appear only when the value has them: "0.0#" shows 1.25 in full but 1 as
    // 1.0.
    const int decimals = std::max(FractionDigits(d), l.minDecimals);
    int intIndex = 0, decIndex = 0;
    bool afterPoint = false;
    auto digit = [&](int place) {
        out += d.DigitAt(d.scale - 1 - place);
        if (l.grouping && place > 0 && place % 3 == 0) out += ',';
    };
    Tokens(section, [&](char kind, std::string_view text) {
        switch (kind) {
            case '0':
            case '#':
                if (afterPoint) {
                    if (decIndex < decimals) out += d.DigitAt(d.scale + decIndex);
                    ++decIndex;
                } else {
                    int place = l.intPlaceholders - 1 - intIndex;
                    // The first placeholder also takes every digit the format has no room for.
                    if (intIndex == 0)
                        for (int p = intDigits - 1; p > place; --p) digit(p);
                    // A '#' beyond the number's digits writes nothing, so "#.0" shows 0.5 as .5.
                    if (place < intDigits) digit(place);
                    ++intIndex;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // The point is left out when no decimals follow, so "0.##" prints 3 and not
                    // "3.".
                    if (decimals > 0 && l.decPlaceholders > 0) out += '.';
                }
                break;
            case ',': break;
            case '%': out += '%'; break;
            case 'm': out += PerMille; break;
            default: out += text; break;
        }
    });
    return out;
}

std::string FormatCustom(const FormatArg& v, std::string_view format) {
    Decimal d = ToDecimal(v);
    auto sections = Sections(format);
    std::string_view section = sections[0];
    bool sign = d.negative;
    // A negative section replaces the automatic minus: "0;(0)" turns -5 into (5). When it is
    // absent or empty, the first section is used with the minus in front.
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) { section = sections[1]; sign = false; }
    Layout l = Analyse(section);
    Decimal r = Scaled(d, l);
    if (r.IsZero()) {
        // Zero after rounding: the zero section if there is one, else the first; no sign.
        section = sections.size() >= 3 && !sections[2].empty() ? sections[2] : sections[0];
        l = Analyse(section);
        r = Scaled(d, l);
        // The chosen section may keep more decimals than the one that rounded to zero, so the
        // digits are cleared to make sure it prints zeros.
        r.digits.clear();
        r.scale = 0;
        sign = false;
    }
    std::string body = Emit(section, l, r);
    return sign ? "-" + body : body;
}

// ---- standard formats -------------------------------------------------------------

std::string Fixed(const FormatArg& v, int decimals, bool group) {
    Decimal d = ToDecimal(v);
    RoundDecimals(d, decimals);
    // Tested after rounding, so -0.004 with two decimals prints 0.00 without a minus.
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    AppendInteger(out, d, 1, group);
    AppendFraction(out, d, decimals);
    return out;
}

std::string General(const FormatArg& v, int precision) {
    Decimal d = ToDecimal(v);
    // Without a precision, integers use their own digit count, so they are neither rounded nor
    // written with an exponent.
    int p = precision > 0 ? precision : (v.kind == FormatArg::Kind::Float ? FloatDigits
                                         : v.kind == FormatArg::Kind::Double ? DoubleDigits
                                                                             : std::max(1, d.scale));
    RoundDigits(d, p);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    // Read after rounding, because a carry can raise it: 999.9 to three digits becomes 1000, whose
    // exponent 3 is no longer below 3, so it prints as 1E+03. On the small side 0.0001 stays
    // plain, while 0.00001 becomes 1E-05.
    int exponent = d.scale - 1;
    if (exponent > -5 && exponent < p) {
        AppendInteger(out, d, 1, false);
        AppendFraction(out, d, FractionDigits(d));
        return out;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += fmt::format("E{}{:02d}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

std::string Padded(const FormatArg& v, int width) {
    if (IsFloating(v)) return General(v, 0);  // D is for integers only
    Decimal d = ToDecimal(v);
    std::string out = d.negative ? "-" : "";
    // The minus is not counted in the width, so -5 with D3 gives -005. A missing precision arrives
    // as -1 and is raised to one digit.
    AppendInteger(out, d, std::max(width, 1), false);
    return out;
}

// A standard format is one letter and an optional precision of up to two digits.
bool Standard(std::string_view f, char& letter, int& precision) {
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (char c : f.substr(1)) {
            if (c < '0' || c > '9') return false;
            precision = precision * 10 + (c - '0');
        }
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
    return letter == 'G' || letter == 'F' || letter == 'N' || letter == 'D';
}

// ---- composite --------------------------------------------------------------------

struct Item {
    size_t index = 0;
    // Positive pads on the left, negative on the right, and zero adds nothing.
    int alignment = 0;
    std::string_view format;
};

// Parses "index[,alignment][:format]" (the text between the braces).
bool ParseItem(std::string_view body, Item& item) {
    size_t k = 0;
    auto spaces = [&] { while (k < body.size() && body[k] == ' ') ++k; };
    spaces();
    if (k >= body.size() || body[k] < '0' || body[k] > '9') return false;
    while (k < body.size() && body[k] >= '0' && body[k] <= '9') {
        item.index = item.index * 10 + static_cast<size_t>(body[k++] - '0');
        // The limit is checked after each digit, so a long run of digits is refused before the
        // index can overflow; the width below is bounded the same way.
        if (item.index > 1000000) return false;
    }
    spaces();
    if (k < body.size() && body[k] == ',') {
        ++k;
        spaces();
        bool left = k < body.size() && body[k] == '-';
        if (left) ++k;
        if (k >= body.size() || body[k] < '0' || body[k] > '9') return false;
        int width = 0;
        while (k < body.size() && body[k] >= '0' && body[k] <= '9') {
            width = width * 10 + (body[k++] - '0');
            if (width > 10000) return false;
        }
        item.alignment = left ? -width : width;
        spaces();
    }
    if (k < body.size() && body[k] == ':') {
        item.format = body.substr(k + 1);
        return true;
    }
    return k == body.size();
}

size_t Utf8Length(std::string_view s) {
    // Skips continuation bytes (binary 10xxxxxx), so a two-byte letter such as "é" counts as one
    // character when padding.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AppendAligned(std::string& out, const std::string& text, int alignment) {
    size_t width = static_cast<size_t>(std::abs(alignment));
    size_t len = Utf8Length(text);
    std::string pad = len < width ? std::string(width - len, ' ') : std::string();
    if (alignment > 0) out += pad;
    out += text;
    if (alignment < 0) out += pad;
}

}  // namespace

std::string FormatValue(const FormatArg& v, std::string_view format) {
    switch (v.kind) {
        // Text and booleans ignore the format string; only the alignment of their item still
        // applies.
        case FormatArg::Kind::Text: return v.text;
        case FormatArg::Kind::Bool: return v.i ? "True" : "False";
        default: break;
    }
    // Must come before any conversion, since infinity and NaN have no decimal digits for
    // FromDouble to read.
    if (IsFloating(v) && !std::isfinite(v.d)) return NonFinite(v.d);
    if (format.empty()) return General(v, 0);
    char letter = 0;
    int precision = -1;
    if (Standard(format, letter, precision)) {
        switch (letter) {
            case 'F': return Fixed(v, precision < 0 ? 2 : precision, false);
            case 'N': return Fixed(v, precision < 0 ? 2 : precision, true);
            case 'D': return Padded(v, precision);
            default: return General(v, precision);
        }
    }
    return FormatCustom(v, format);
}

std::string FormatArgs(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size() + 16);
    for (size_t k = 0; k < composite.size(); ++k) {
        char c = composite[k];
        // A doubled closing brace yields one, and a single one outside an item is copied as it is.
        if (c == '}') {
            out += c;
            if (k + 1 < composite.size() && composite[k + 1] == '}') ++k;
            continue;
        }
        if (c != '{') { out += c; continue; }
        if (k + 1 < composite.size() && composite[k + 1] == '{') { out += '{'; ++k; continue; }
        // The first closing brace ends the item, so a format inside it cannot contain one, not
        // even in quotes.
        size_t close = composite.find('}', k + 1);
        Item item;
        if (close == std::string_view::npos || !ParseItem(composite.substr(k + 1, close - k - 1), item) ||
            item.index >= args.size()) {
            // Keep the text readable rather than failing the whole label.
            size_t end = close == std::string_view::npos ? composite.size() : close + 1;
            Log::Debug("text format: bad item '{}' in '{}' ({} argument(s))", composite.substr(k, end - k), composite,
                       args.size());
            out += composite.substr(k, end - k);
            // The loop's own increment then continues right after the copied text.
            k = end - 1;
            continue;
        }
        AppendAligned(out, FormatValue(args[item.index], item.format), item.alignment);
        k = close;
    }
    return out;
}

}  // namespace sf
