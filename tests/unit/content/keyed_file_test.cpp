#include "content/data_reader.h"
#include "content/keyed_file.h"
#include "platform/base/log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::TempDir;
using namespace std::string_literals;

std::string valueOr(const CKeyedFile& f, const char* section, const char* key) {
    const char* v = f.GetValue(section, key, "<default>");
    return v ? v : "<null>";
}

const char* kGrammar = "key=before any section\n"
                       "[Main Section]\n"
                       "  Mixed Key  =  spaced value  \n"
                       "empty=\n"
                       "eq=a=b=c\n"
                       "   ; indented comment=not a key\n"
                       "semi=value ; not a comment\n"
                       "no equals sign here\n"
                       "  = empty key\n"
                       "\t\v\f\r\n"
                       "dup=first\n"
                       "DUP=second\n"
                       "[ spaced ]\n"
                       "x=1\n"
                       "[]trailing text ignored\n"
                       "nameless=yes\n"
                       "[Repeated]\n"
                       "only_first=1\n"
                       "shared=first\n"
                       "[repeated]\n"
                       "shared=second\n"
                       "[tail]junk]\n"
                       "last=no newline at the end";

TEST(KeyedFile, GrammarOfSectionsAndKeyLines) {
    TempDir dir;
    CKeyedFile f(dir.write("grammar.txt", kGrammar));
    ASSERT_TRUE(f.IsLoaded());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"main section", "mixed key", "spaced value"},
        {"MAIN SECTION", "MIXED KEY", "spaced value"},
        {"main section", "empty", ""},
        {"main section", "eq", "a=b=c"},
        {"main section", "; indented comment", "<default>"},
        {"main section", "semi", "value ; not a comment"},
        {"main section", "no equals sign here", "<default>"},
        {"main section", "", "<default>"},
        {"main section", "dup", "second"},
        {"main section", "key", "<default>"},
        {" spaced ", "x", "1"},
        {"spaced", "x", "<default>"},
        {"", "nameless", "yes"},
        {"repeated", "shared", "second"},
        {"repeated", "only_first", "<default>"},
        {"tail", "last", "no newline at the end"},
        {"missing", "x", "<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueOr(f, c.section, c.key), c.expected) << c.section << " / " << c.key;
    EXPECT_EQ(f.GetValue("missing", "x"), nullptr);
}

TEST(KeyedFile, SectionsAndLinesInFileOrder) {
    TempDir dir;
    CKeyedFile f(dir.write("grammar.txt", kGrammar));
    auto found = f.SectionNames();
    std::vector<std::string> names(found.begin(), found.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Main Section", " spaced ", "", "repeated", "tail"}));

    auto s = f.FindSection("MAIN section");
    ASSERT_TRUE(s);
    std::vector<std::string> lines(s->begin(), s->end());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Mixed Key=spaced value", "empty=", "eq=a=b=c",
                                        "semi=value ; not a comment", "dup=first", "DUP=second"}));
    EXPECT_FALSE(f.FindSection("nowhere"));
}

TEST(KeyedFile, HeaderWithoutBracketFailsTheWholeLoad) {
    TempDir dir;
    CKeyedFile f;
    EXPECT_FALSE(f.Load(dir.write("bad.txt", "[good]\na=1\n[broken\nb=2\n")));
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(f.GetValue("good", "a"), nullptr);
    EXPECT_TRUE(f.SectionNames().empty());
    EXPECT_NE(f.LoadError().find("line 3"), std::string::npos) << f.LoadError();

    // The next successful load answers again.
    EXPECT_TRUE(f.Load(dir.write("good.txt", "[good]\na=1\n")));
    EXPECT_STREQ(f.GetValue("good", "a"), "1");
}

TEST(KeyedFile, MissingFileAndEmptyFile) {
    TempDir dir;
    CKeyedFile f;
    EXPECT_FALSE(f.Load(dir / "absent.txt"));
    EXPECT_FALSE(f.LoadError().empty());
    EXPECT_EQ(f.GetValue("a", "b", "dflt"), std::string("dflt"));

    EXPECT_TRUE(f.Load(dir.write("plain.txt", "no sections=at all\n")));
    EXPECT_EQ(f.GetValue("", "no sections"), nullptr);
    EXPECT_TRUE(f.SectionNames().empty());
}

// Callers go on without a file that fails to load; the log names it and why.
TEST(KeyedFile, FailedLoadsAreLoggedWithTheirFile) {
    TempDir dir;
    std::string log = dir / "log.txt", error;
    ASSERT_TRUE(platform::startLog({log, "content"}, error)) << error;
    CKeyedFile f;
    EXPECT_FALSE(f.Load(dir / "absent.txt"));
    EXPECT_FALSE(f.Load(dir.str()));
    std::string broken = dir.write("broken.txt", "[a]\nk=v\n[b\n");
    EXPECT_FALSE(f.Load(broken));
    EXPECT_TRUE(f.Load(dir.write("good.txt", "[a]\nk=v\n")));
    platform::stopLog();
    EXPECT_EQ(TempDir::read(log), "[content] cannot open " + (dir / "absent.txt") +
                                      ": no such file\n"
                                      "[content] cannot open " +
                                      dir.str() +
                                      ": it is a folder\n"
                                      "[content] " +
                                      broken + ": line 3: section header without ']'\n");
}

// Bytes already in memory load as the same file would.
TEST(KeyedFile, LoadBytesAnswersAsLoad) {
    TempDir dir;
    const std::string text = "[s]\r\na=1\r\nb=\xE1\xE2\r\n\x1A[t]\r\nc=3\r\n";
    CKeyedFile fromFile, fromBytes;
    ASSERT_TRUE(fromFile.Load(dir.write("k.txt", text)));
    ASSERT_TRUE(fromBytes.LoadBytes(text, "k.txt"));
    EXPECT_EQ(fromBytes.Path(), "k.txt");
    EXPECT_EQ(fromBytes.SectionNames(), fromFile.SectionNames());
    EXPECT_STREQ(fromBytes.GetValue("s", "b"), fromFile.GetValue("s", "b"));
    EXPECT_EQ(fromBytes.GetValue("t", "c"), nullptr) << "Ctrl-Z ends the file";
    EXPECT_FALSE(fromBytes.LoadBytes("[broken\n"));
    EXPECT_FALSE(fromBytes.IsLoaded());
    EXPECT_EQ(fromBytes.GetValue("s", "a"), nullptr);
}

TEST(KeyedFile, LongLinesAreReadInPiecesOf4096Bytes) {
    TempDir dir;
    std::string first = "a=" + std::string(4094, 'x'); // exactly one piece
    std::string exact = "c=" + std::string(4094, 'y');
    CKeyedFile f(dir.write("long.txt", "[s]\n" + first + "b=2\n" + exact + "\nd=4\n"));
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_EQ(std::string(f.GetValue("s", "a")), std::string(4094, 'x'));
    EXPECT_STREQ(f.GetValue("s", "b"), "2");
    EXPECT_EQ(std::string(f.GetValue("s", "c")).size(), 4094u);
    EXPECT_STREQ(f.GetValue("s", "d"), "4");
}

TEST(KeyedFile, LineEndingsEncodingAndControlBytes) {
    TempDir dir;
    // CR LF endings, Greek in Windows-1253, a NUL cutting its line, Ctrl-Z ending the file.
    std::string data = "[\xc5\xeb\xeb\xe7\xed\xe9\xea\xdc]\r\n"
                       "title=\xc1\xe8\xde\xed\xe1\r\n"
                       "cut=kept\0dropped\r\n"
                       "after=nul\r\n"
                       "\x1a"
                       "gone=yes\r\n"s;
    CKeyedFile f(dir.write("enc.txt", data));
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_STREQ(f.GetValue("Ελληνικά", "title"), "Αθήνα");
    EXPECT_STREQ(f.GetValue("Ελληνικά", "cut"), "kept");
    EXPECT_STREQ(f.GetValue("Ελληνικά", "after"), "nul");
    EXPECT_EQ(f.GetValue("Ελληνικά", "gone"), nullptr);
}

TEST(KeyedFile, BareFileNameIsLookedForInItsFolder) {
    TempDir dir;
    dir.write("PATH.INF", "[Paths]\nbase=here\n");
    std::string saved = CKeyedFile::BareNameFolder();
    CKeyedFile::SetBareNameFolder(dir.str());
    CKeyedFile f;
    EXPECT_TRUE(f.Load("path.inf")); // and without regard to case
    EXPECT_STREQ(f.GetValue("paths", "BASE"), "here");
    CKeyedFile::SetBareNameFolder(saved);
    EXPECT_FALSE(f.Load("path.inf"));
}

TEST(KeyedFile, UnloadAndReloadDiscardTheOldContent) {
    TempDir dir;
    CKeyedFile f(dir.write("one.txt", "[a]\nx=1\n"));
    EXPECT_STREQ(f.GetValue("a", "x"), "1");
    f.Unload();
    EXPECT_EQ(f.GetValue("a", "x"), nullptr);
    ASSERT_TRUE(f.Load(dir.write("two.txt", "[b]\ny=2\n")));
    EXPECT_EQ(f.GetValue("a", "x"), nullptr);
    EXPECT_STREQ(f.GetValue("b", "y"), "2");
}

TEST(KeyedFile, HostileShapesLoadAndAnswerConsistently) {
    TempDir dir;
    std::string many;
    for (int i = 0; i < 1000000; ++i)
        many += "[s" + std::to_string(i % 500000) + "]\nk=" + std::to_string(i) + "\n";
    CKeyedFile f(dir.write("many.txt", many));
    ASSERT_TRUE(f.IsLoaded());
    EXPECT_STREQ(f.GetValue("S7", "K"), "500007");
    EXPECT_EQ(f.SectionNames().size(), 500000u);

    // One 10 MB line: 2560 pieces, each starting "a=1," and each a key line.
    std::string line;
    while (line.size() < 10u << 20)
        line += "a=1,";
    CDataReader one(dir.write("oneline.txt", "[s]\n" + line));
    ASSERT_TRUE(one.IsLoaded());
    EXPECT_EQ(one.FindSection("s")->LineCount(), (10u << 20) / 4096);
    EXPECT_EQ(std::string(one.GetValue("s", "a")).size(), 4094u);
    int n = 0;
    EXPECT_TRUE(one.ReadInt("s", "a", n, 1));
    EXPECT_EQ(n, 1);

    std::string binary;
    for (int i = 0; i < 1 << 16; ++i)
        binary.push_back(char((i * 2654435761u) >> 13));
    CKeyedFile b;
    bool loaded = b.Load(dir.write("binary.bin", binary));
    EXPECT_EQ(loaded, b.IsLoaded());
    if (loaded) { // whatever loaded is found again by its own name
        for (std::string_view name : b.SectionNames())
            EXPECT_TRUE(b.FindSection(name));
    }
}

} // namespace
