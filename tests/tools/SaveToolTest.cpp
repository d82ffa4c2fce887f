/*
 * Runs the built skyfang-save program through a shell and judges it by exit status and printed
 * text. Inputs are written to a temporary folder that goes away with the test. One test follows a
 * good save through encode, decode and check; the other feeds in unusable files and wrong
 * commands, where status 1 stands for a bad file and 2 for a bad command line.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/FileIO.hpp"
#include "support/TempDir.hpp"

namespace {

struct Result {
    int status;
    std::string out;
};

// Runs the tool with stderr folded into the output; arguments are quoted by the caller.
Result Tool(const std::string& args) {
    const std::string cmd = std::string(SKYFANG_BINARY_DIR) + "/skyfang-save " + args + " 2>&1";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(cmd.c_str(), "r"), &pclose);
    std::string out;
    std::array<char, 512> buf{};
    while (pipe && fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
    // release() hands the pipe over, so it is closed once, here, where the exit status is wanted.
    // A tool that did not exit normally, such as one ended by a signal, yields -1.
    const int raw = pclose(pipe.release());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

// Single quotes keep a path with spaces as one shell argument; the path itself must not contain a
// single quote.
std::string Q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

TEST(SaveTool, EncodeThenDecodeAndCheckGiveTheSameSave) {
    sftest::TempDir dir;
    // IndexSkin is given without TotalIndexSkin or NewCost, which gives check two repairs to
    // report below.
    const std::string json = R"({"CoinsData":{"Level":2,"TotalCoins":42.5},"SkinsData":{"IndexSkin":5}})";
    ASSERT_TRUE(sf::WriteFileAtomic(dir / "in.json", json));
    ASSERT_EQ(Tool("encode " + Q(dir / "in.json") + " " + Q(dir / "save")).status, 0);
    Result decoded = Tool("decode " + Q(dir / "save"));
    EXPECT_EQ(decoded.status, 0);
    // Encode stores the text as given, so decode returns it unchanged plus its own line end. As
    // stderr is folded in, this also shows that no warning was printed.
    EXPECT_EQ(decoded.out, json + "\n");
    Result check = Tool("check " + Q(dir / "save"));
    EXPECT_EQ(check.status, 0);
    EXPECT_NE(check.out.find("readable"), std::string::npos);
    EXPECT_NE(check.out.find("TotalIndexSkin set to IndexSkin (5)"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("NewCost filled"), std::string::npos) << check.out;
}

TEST(SaveTool, ReportsUnusableFilesAndBadCommandLines) {
    sftest::TempDir dir;
    ASSERT_TRUE(sf::WriteFileAtomic(dir / "junk", "definitely not a save"));
    ASSERT_TRUE(sf::WriteFileAtomic(dir / "bad.json", "{\"CoinsData\":"));
    // Valid JSON with a string where a number belongs: encode still writes it with status 0 and
    // names the field in a warning, unlike the cut-off bad.json.
    ASSERT_TRUE(sf::WriteFileAtomic(dir / "odd.json", R"({"SpeedUp":{"SpeedUpCurrCount":"five"}})"));
    EXPECT_EQ(Tool("decode " + Q(dir / "junk")).status, 1);
    Result check = Tool("check " + Q(dir / "junk"));
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("unreadable"), std::string::npos);
    EXPECT_EQ(Tool("check " + Q(dir / "missing")).status, 1);
    EXPECT_EQ(Tool("encode " + Q(dir / "bad.json") + " " + Q(dir / "out")).status, 1);
    Result odd = Tool("encode " + Q(dir / "odd.json") + " " + Q(dir / "odd"));
    EXPECT_EQ(odd.status, 0);
    EXPECT_NE(odd.out.find("SpeedUp.SpeedUpCurrCount"), std::string::npos) << odd.out;
    EXPECT_EQ(Tool("").status, 2);
    EXPECT_EQ(Tool("decode").status, 2);
    // The argument count would suit decode or check, so it is the unknown command name that is
    // refused.
    EXPECT_EQ(Tool("explode " + Q(dir / "junk")).status, 2);
}
