// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/chm_archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include <sys/stat.h>

namespace tavrel {
namespace {

namespace fs = std::filesystem;

// Checks the archive reader against help files whose paths come from the build: a small fixture,
// one without an index, a folder of damaged copies and the two real help files. A test opens an
// archive from a path or from bytes in memory, then compares its entries, contents, index and raw
// topic bytes with known values. An archive that does not open tests as false, so the tests assert
// on it before using it. Helpers here read whole files, flatten a contents tree for comparison and
// give a test its own temporary folder.
std::string slurp(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Walks depth first, each entry before its children, so the result has the order a reader sees in
// the contents tree.
std::vector<std::string> topicsOf(const std::vector<SitemapEntry> &entries)
{
    std::vector<std::string> topics;
    for (const SitemapEntry &e : entries) {
        // Headings without a page add nothing, but their children are still visited. The anchor is
        // cut off: in "sub/deep.htm#part2" the '#' is at 12, which leaves "sub/deep.htm" and,
        // normalised, "/sub/deep.htm". Without a '#' find() gives npos and the whole string stays.
        if (!e.local.empty())
            topics.push_back(ChmArchive::normalisePath(e.local.substr(0, e.local.find('#'))));
        const auto inner = topicsOf(e.children);
        topics.insert(topics.end(), inner.begin(), inner.end());
    }
    return topics;
}

class ScratchDir : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run in parallel processes out of each
        // other's folder.
        m_dir = fs::temp_directory_path() /
            ("tavrel-chm-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    // Also runs after a failed assertion. remove_all deletes a symbolic link itself and not its
    // target, so the linked fixture survives.
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST(ChmArchive, OpensTheFixture)
{
    const auto archive = ChmArchive::openFile(TAVREL_TINY_CHM);
    ASSERT_TRUE(archive);
    const auto entries = archive->entries();
    // entries() is searched for the exact spelling, with the leading slash. Internal entries such
    // as "/#SYSTEM" are listed along with the topics.
    for (const char *name : { "/intro.htm", "/latin1.htm", "/declared.htm", "/sub/deep.htm",
                              "/style.css", "/img/dot.png", "/tiny.hhc", "/#SYSTEM" })
        EXPECT_NE(std::find(entries.begin(), entries.end(), name), entries.end()) << name;
    EXPECT_EQ(archive->title(), "Tiny Test Help");
    EXPECT_EQ(archive->contentsPath(), "/tiny.hhc");
    EXPECT_EQ(archive->defaultTopic(), "/intro.htm");

    const auto contents = archive->readContents();
    ASSERT_TRUE(contents);
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(contents->size(), 2u);
    EXPECT_EQ((*contents)[1].name, "Colours & codes");
    // Names come back as UTF-8: the bytes C3 A4 are "ä". Page bytes, in contrast, are handed out
    // undecoded.
    EXPECT_EQ((*contents)[1].children.at(0).name, "Farbb\xC3\xA4nder");
    EXPECT_EQ(topicsOf(*contents),
              (std::vector<std::string> { "/intro.htm", "/latin1.htm", "/declared.htm",
                                          "/sub/deep.htm" }));
}

// The index the file names in #SYSTEM, read as the file writes it; a file without one says so
// with an empty list, not with a failure.
TEST(ChmArchive, ReadsTheIndex)
{
    const auto archive = ChmArchive::openFile(TAVREL_TINY_CHM);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->indexPath(), "/tiny.hhk");
    const auto index = archive->readIndex();
    ASSERT_TRUE(index);
    std::vector<std::string> keywords;
    for (const IndexKeyword &k : *index)
        keywords.push_back(k.keyword);
    // Unsorted, as stored: "Zwiebel" stands first. A sub-keyword arrives joined to its parent, as
    // "Bands, declared".
    EXPECT_EQ(keywords,
              (std::vector<std::string> { "Zwiebel", "\xC3\x84pfel", "colour codes", "Bands",
                                          "Bands, declared" }));
    ASSERT_EQ((*index)[2].topics.size(), 2u);
    EXPECT_EQ((*index)[2].topics[1].title, "Deep");
    // The index keeps the anchor in the target, so whoever reads the page must cut it off first: a
    // path with '#' is not found by read().
    EXPECT_EQ((*index)[2].topics[1].local, "sub/deep.htm#part2");

    const auto without = ChmArchive::openFile(TAVREL_NOINDEX_CHM);
    ASSERT_TRUE(without);
    EXPECT_EQ(without->indexPath(), "");
    const auto none = without->readIndex();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// Links may differ from the stored name in letter case, slash direction, "." and ".." steps and
// doubled slashes. Surplus ".." steps stop at the root, so "../../../intro.htm" still finds
// "/intro.htm". Folders and paths with an anchor are not entries.
TEST(ChmArchive, LooksEntriesUpAsLinksWriteThem)
{
    const auto archive = ChmArchive::openFile(TAVREL_TINY_CHM);
    ASSERT_TRUE(archive);
    struct Case
    {
        const char *path;
        const char *contains; // nullptr: not found
    } cases[] = {
        { "intro.htm", "Introduction" },
        { "/INTRO.HTM", "Introduction" },
        { "sub/../intro.htm", "Introduction" },
        { "../../../intro.htm", "Introduction" },
        { "\\sub\\deep.htm", "A topic in a folder" },
        { "./sub/./deep.htm", "A topic in a folder" },
        { "sub//deep.htm", "A topic in a folder" },
        { "latin1.htm", "Farbb\xE4nder" }, // raw bytes: decoding is the viewer's job
        { "img/dot.png", "PNG" },
        { "missing.htm", nullptr },
        { "sub", nullptr },
        { "/", nullptr },
        { "", nullptr },
        { "intro.htm#top", nullptr },
    };
    for (const Case &c : cases) {
        const auto bytes = archive->read(c.path);
        // contains() and read() have to agree for every spelling, found or not.
        EXPECT_EQ(archive->contains(c.path), c.contains != nullptr) << c.path;
        if (!c.contains) {
            EXPECT_FALSE(bytes) << c.path;
            continue;
        }
        ASSERT_TRUE(bytes) << c.path;
        EXPECT_NE(bytes->find(c.contains), std::string::npos) << c.path;
    }
}

TEST(ChmArchive, ReadsInAnyOrderAndCapsSizes)
{
    const auto archive = ChmArchive::openFile(TAVREL_TINY_CHM);
    ASSERT_TRUE(archive);
    // The decoder runs forward; going back makes it restart from a reset point.
    const auto deep = archive->read("sub/deep.htm");
    const auto intro = archive->read("intro.htm");
    const auto deepAgain = archive->read("sub/deep.htm");
    ASSERT_TRUE(deep && intro && deepAgain);
    EXPECT_EQ(*deep, *deepAgain);

    // The limit is inclusive: a limit equal to the size succeeds, one byte less gives no result at
    // all and not a shortened page.
    EXPECT_FALSE(archive->read("intro.htm", intro->size() - 1));
    EXPECT_TRUE(archive->read("intro.htm", intro->size()));
    // A failed read leaves the archive usable.
    EXPECT_EQ(archive->read("intro.htm"), intro);
}

TEST_F(ScratchDir, RefusesWhatIsNotAHelpFile)
{
    const fs::path empty = m_dir / "empty.chm";
    std::ofstream(empty).close();
    const fs::path text = m_dir / "text.chm";
    // Starts with the format's signature letters but has no header behind them, so checking the
    // signature alone would not be enough.
    std::ofstream(text) << "ITSF, but only in name";
    const fs::path fifo = m_dir / "fifo.chm";
    // No one writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = m_dir / "link.chm";
    fs::create_symlink(TAVREL_TINY_CHM, link);

    EXPECT_FALSE(ChmArchive::openFile((m_dir / "missing.chm").string()));
    EXPECT_FALSE(ChmArchive::openFile(m_dir.string()));
    EXPECT_FALSE(ChmArchive::openFile(empty.string()));
    EXPECT_FALSE(ChmArchive::openFile(text.string()));
    EXPECT_FALSE(ChmArchive::openFile(fifo.string())); // and does not block on it
    EXPECT_TRUE(ChmArchive::openFile(link.string()));
    EXPECT_FALSE(ChmArchive::openMemory({}));
}

// Every damaged copy either fails to open or opens and then reads what it can: no crash
// (the sanitizer build watches), no hang (the test's timeout does), and the copies that
// lose data must lose it visibly.
TEST(ChmArchive, SurvivesDamagedFiles)
{
    const std::string original = slurp(TAVREL_TINY_CHM);
    // The undamaged bytes opened the same way, from memory, give the reference the damaged copies
    // are compared with.
    const auto good = ChmArchive::openMemory(original);
    ASSERT_TRUE(good);

    struct Expectation
    {
        const char *file;
        bool opens;
        const char *lostTopic; // a topic that must not read back intact, or nullptr
    } expected[] = {
        { "trunc_header.chm", false, nullptr },     { "trunc_directory.chm", false, nullptr },
        { "trunc_content.chm", true, "/tiny.hhc" }, { "trunc_tail.chm", true, "/tiny.hhc" },
        { "chunk_size.chm", false, nullptr },       { "control_window.chm", true, "/intro.htm" },
        { "pmgi_loop.chm", true, "/intro.htm" },
    };
    for (const Expectation &e : expected) {
        SCOPED_TRACE(e.file);
        const auto archive = ChmArchive::openMemory(slurp(fs::path(TAVREL_DAMAGED_DIR) / e.file));
        ASSERT_EQ(bool(archive), e.opens);
        if (archive && e.lostTopic) {
            // Passes when the topic is missing and also when it reads back with other bytes; only
            // an intact copy fails.
            EXPECT_NE(archive->read(e.lostTopic), good->read(e.lostTopic));
        }
    }

    int files = 0;
    // A second pass over the whole folder, through openFile this time, so copies not named in the
    // table are covered too.
    for (const auto &file : fs::directory_iterator(TAVREL_DAMAGED_DIR)) {
        SCOPED_TRACE(file.path().filename().string());
        ++files;
        const auto archive = ChmArchive::openFile(file.path().string());
        if (!archive)
            continue;
        (void)archive->readContents();
        (void)archive->readIndex();
        // The results are dropped on purpose: what counts is that each read comes to an end,
        // whatever it returns.
        for (const std::string &name : archive->entries())
            (void)archive->read(name);
    }
    // Keeps the loop from passing with little or nothing read, should the folder be empty or
    // incomplete.
    EXPECT_GE(files, 14);
}

// The help files the build makes: their contents must reach the four topics the program
// asks for, and the two reached only by browsing, in both languages; every topic takes its
// look from the one style sheet, which the build copies into each file.
TEST(ChmArchive, RealHelpFiles)
{
    for (const char *name : { "tavrel_e.chm", "tavrel_g.chm" }) {
        SCOPED_TRACE(name);
        const fs::path path = fs::path(TAVREL_RUNTIME_DIR) / name;
        ASSERT_TRUE(fs::exists(path)) << path << " was not built";
        const auto archive = ChmArchive::openFile(path.string());
        ASSERT_TRUE(archive);
        const auto contents = archive->readContents();
        ASSERT_TRUE(contents);
        const auto topics = topicsOf(*contents);
        const bool german = std::string_view(name) == "tavrel_g.chm";
        for (const char *topic :
             { "/intro.htm", "/farbtabelle.htm", "/farbbaender.htm", "/6bandCode.htm",
               german ? "/ablesen.htm" : "/reading.htm", german ? "/tastatur.htm" : "/keyboard.htm",
               german ? "/bauteil.htm" : "/which_part.htm", "/smd.htm" }) {
            // Each topic has to be listed in the contents and also be readable; either one alone
            // would leave a dead link or a page nobody can browse to.
            EXPECT_NE(std::find(topics.begin(), topics.end(), topic), topics.end()) << topic;
            const auto page = archive->read(topic);
            ASSERT_TRUE(page) << topic;
            // A floor that an empty or stub page would not reach.
            EXPECT_GT(page->size(), 200u) << topic;
            EXPECT_NE(page->find("<link rel=\"stylesheet\" type=\"text/css\" href=\"tavrel.css\">"),
                      std::string::npos)
                << topic;
        }
        // The keyword file is built in and read back whole.
        const auto index = archive->readIndex();
        ASSERT_TRUE(index);
        EXPECT_GE(index->size(), 40u);
        const auto sheet = archive->read("/tavrel.css");
        ASSERT_TRUE(sheet);
        EXPECT_NE(sheet->find("h1 {"), std::string::npos);
    }
}

} // namespace
} // namespace tavrel
