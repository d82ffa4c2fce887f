/*
 * Turns UTF-8 text into measured lines for one font and style. LayoutText decodes the text, cuts
 * it into paragraphs at each newline and hands them to WrapParagraph, or straight to PushLine when
 * there is no wrap width. WrapParagraph fills lines greedily with the pieces from Tokens and calls
 * BreakLongToken for a piece wider than a line. Finished lines go through PushLine, which trims
 * before it measures, so trailing blanks never count in a width.
 */
#include "engine/render/TextLayout.hpp"

#include <SDL_ttf.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Utf8.hpp"

namespace sf {
namespace {

// Without a face every text measures 0, so nothing exceeds the wrap width and each paragraph stays
// one line.
float Width(TTF_Font* face, const std::string& s) {
    if (s.empty() || !face) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(face, s.c_str(), &w, &h);
    return static_cast<float>(w);
}

// Pieces that may not be split, by the Unicode line breaking rules (UAX #14, through
// libunibreak): a word with its trailing spaces, one Chinese character with the
// punctuation that may not start a line ("，", "。", "）") or end one ("（", "“"), a
// number with its sign. A line only breaks between pieces.
std::vector<std::string> Tokens(const std::vector<char32_t>& cps) {
    static const bool initialised = [] {
        init_linebreak();
        return true;
    }();
    (void)initialised;
    std::vector<std::string> out;
    if (cps.empty()) return out;
    std::vector<utf32_t> text(cps.begin(), cps.end());
    std::vector<char> breaks(text.size());
    // Chinese text takes libunibreak's Chinese tailoring, where “ and ” open and close
    // (elsewhere they may go either way).
    const bool chinese = std::any_of(cps.begin(), cps.end(), [](char32_t cp) { return BreaksAnywhere(cp); });
    set_linebreaks_utf32(text.data(), text.size(), chinese ? "zh" : nullptr, breaks.data());
    std::string cur;
    for (size_t i = 0; i < cps.size(); ++i) {
        AppendUtf8(cur, cps[i]);
        // The mark at i speaks of the place after character i, so the character is appended first:
        // "ab cd" gives "ab " and "cd".
        if (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK) {
            out.push_back(std::move(cur));
            cur.clear();
        }
    }
    // Keeps the tail when the last character carries no break mark.
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

void PushLine(TextLayout& out, TTF_Font* face, std::string text) {
    text = TrimEnd(std::move(text));
    out.lines.push_back({text, Width(face, text)});
}

// A token wider than the whole line is cut between characters.
void BreakLongToken(TextLayout& out, TTF_Font* face, const std::string& token, float wrap, std::string& line) {
    for (char32_t cp : DecodeUtf8(token)) {
        std::string next = line;
        AppendUtf8(next, cp);
        // An empty line takes its character even when that alone is wider than wrap, so each
        // character is placed. With wrap 100 and characters 30 wide, three fit (90) and the fourth
        // (120) starts a new line. The rest stays in line, and the next token may join it.
        if (!line.empty() && Width(face, next) > wrap) {
            PushLine(out, face, std::move(line));
            line.clear();
            AppendUtf8(line, cp);
        } else {
            line = std::move(next);
        }
    }
}

void WrapParagraph(TextLayout& out, TTF_Font* face, const std::vector<char32_t>& cps, float wrap) {
    std::string line;
    for (const std::string& tok : Tokens(cps)) {
        std::string next = line + tok;
        // Measured without its trailing blanks, so a word that just fits is not pushed down by the
        // space after it.
        if (Width(face, TrimEnd(next)) <= wrap) {
            line = std::move(next);
            continue;
        }
        if (!line.empty()) PushLine(out, face, std::move(line));
        line.clear();
        if (Width(face, TrimEnd(tok)) > wrap)
            BreakLongToken(out, face, tok, wrap, line);
        else
            line = tok;
    }
    // Runs for an empty paragraph too, so a blank line in the text keeps its height.
    PushLine(out, face, std::move(line));
}

}  // namespace

int TextPixelSize(const TextStyle& style) { return std::clamp(static_cast<int>(std::lround(style.size)), 1, 512); }

float QuantisedTextSize(float px) {
    if (!(px >= 1)) return 1;  // NaN too
    if (px <= 16.5f) return std::round(px);
    // Six steps an octave above 16 pixels.
    const float steps = std::round(6.0f * std::log2(px / 16.0f));
    // For px 30, 6 * log2(30 / 16) is about 5.44, so step 5; 16 * 2^(5/6) is about 28.5 and gives
    // 29.
    return std::min(512.0f, std::round(16.0f * std::exp2(steps / 6.0f)));
}

int OutlineThickness(const TextStyle& style) {
    if (style.outline.a <= 0) return 0;
    // A visible outline is at least one pixel: size 6 rounds to 0 and is raised to 1, size 28
    // gives 2.
    return std::max(1, static_cast<int>(std::lround(style.size / 14.0f)));
}

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextStyle& style, float wrapWidth) {
    TextLayout out;
    out.pixelSize = TextPixelSize(style);
    out.outline = OutlineThickness(style);
    TTF_Font* face = font.Face(out.pixelSize, style.bold);
    out.lineHeight = face ? static_cast<float>(TTF_FontLineSkip(face)) : style.size;
    const auto cps = DecodeUtf8(utf8);
    std::vector<char32_t> para;
    auto flush = [&] {
        if (wrapWidth > 0) {
            WrapParagraph(out, face, para, wrapWidth);
        } else {
            std::string s;
            for (char32_t c : para) AppendUtf8(s, c);
            PushLine(out, face, std::move(s));
        }
        para.clear();
    };
    for (char32_t cp : cps) {
        // Dropped so that "\r\n" breaks once and no stray character gets measured.
        if (cp == '\r') continue;
        if (cp == '\n') flush();
        else para.push_back(cp);
    }
    // The last paragraph has no newline after it. So empty text gives one empty line, and "a\n"
    // gives two lines.
    flush();
    float w = 0;
    for (const auto& l : out.lines) w = std::max(w, l.width);
    // The outline is added once around the whole block, on both sides, not once per line.
    out.size = {w + 2.0f * out.outline, out.lineHeight * static_cast<float>(out.lines.size()) + 2.0f * out.outline};
    return out;
}

}  // namespace sf
