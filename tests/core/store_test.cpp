/*
 * Drives a Store over files held in memory, then compares both what it reads back and the exact
 * text of lib.so. A save is a [data] section of numbers whose version counts the writes, failed
 * ones included. The tests change files.texts behind the store, or set change_error and unreadable
 * between calls, to see when it follows the file and when it plays on from memory. A second Store
 * on the same files stands for a new start of the game. Damaged text is copied to lib.so.damaged-1
 * before the save is rewritten.
 */
#include "core/store.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/ini_text.hpp"
#include "core/scrambled.hpp"
#include "support/failing_files.hpp"
#include "support/sandbox.hpp"

namespace driftpop {
namespace {

struct SaveFile : testing::Test {
    FailingFiles files;
    KeptLog log;
    // Has to come after files and log: members are initialised in the order of their declaration,
    // and the store is built on both.
    Store store{files, log};
};

}  // namespace

TEST_F(SaveFile, StartsWithTheMarkerAndCountsEveryWrite) {
    store.prepare();
    EXPECT_EQ(files.texts["lib.so"], "[Tamsor]\nPellowick=Corvanel\n[data]\nversion=0\n");
    // The sum is 0.30000000000000004, which comes back equal only if all 17 significant digits are
    // stored. Writing the same value twice still counts twice, and the second prepare must leave
    // both marker and counter alone.
    store.write("button_Ax", 0.1 + 0.2);
    store.write("button_Ax", 0.1 + 0.2);
    store.prepare();
    EXPECT_EQ(store.read("button_Ax"), 0.1 + 0.2);
    EXPECT_EQ(store.read("version"), 2);
    EXPECT_FALSE(store.has("absent"));
    EXPECT_NE(files.texts["lib.so"].find("Corvanel"), std::string::npos);
}

TEST_F(SaveFile, CountsWhatIsNoFiniteNumberAsAbsent) {
    for (const std::string value : {"inf", "nan", "1e999", "12 coins", ""}) {
        // The text is replaced under a store that already exists, so has() and read() must look at
        // the file again. Quotes and a two-byte line end around star must not spoil its number.
        files.texts["lib.so"] = "[data]\ncoins=" + value + "\nstar=\"3.000000\"\r\n";
        EXPECT_FALSE(store.has("coins")) << value;
        EXPECT_EQ(store.read("star"), 3);
    }
}

TEST_F(SaveFile, KeepsACopyOfADamagedFileAndEveryEntryThatCanBeRead) {
    // The last coins= is the tail of a key of 204 characters, so it must not replace the 7, while
    // the spaces before star are to be ignored.
    const std::string damaged = "[data]\ncoins=7\n\x01\xff garbage\n" + std::string(300, '\0') + "\n" +
                                std::string(199, 'x') + "coins=9\n  star=4\n";
    files.texts["lib.so"] = damaged;
    store.write("music", 0);
    store.write("sfx", 0);
    EXPECT_EQ(store.read("coins"), 7);
    EXPECT_EQ(store.read("star"), 4);
    EXPECT_EQ(files.texts["lib.so.damaged-1"], damaged);
    // The save and one copy: the first write leaves a sound file, so the second finds nothing more
    // to keep.
    EXPECT_EQ(files.texts.size(), 2U);
}

TEST_F(SaveFile, KeepsAFileWithEntriesThatItCannotTakeAndReadsTheRest) {
    // coins is what must be readable both before and after the writes, with an empty optional for
    // absent. is_whole tells whether the text can be rewritten without keeping a copy. The two
    // differ for 1e999: has() reports it as absent, yet the entry is well formed and the file
    // counts as whole.
    const struct {
        const char* what;
        std::string text;
        std::optional<double> coins;
        bool is_whole;
    } cases[] = {
        {"a value that is no number", "[data]\ncoins=3s0\nstar=4\nversion=6\n", {}, false},
        {"an empty value", "[data]\ncoins=\nstar=4\nversion=6\n", {}, false},
        {"lone carriage returns", "[data]\rcoins=7\rstar=4\rversion=6\r", 7, false},
        {"one lone carriage return", "[data]\r\ncoins=7\rstar=4\r\nversion=6\r\n", 7, false},
        {"line ends of two bytes",
         "[Tamsor]\r\nPellowick=Corvanel\r\n[data]\r\ncoins=7\r\nstar=4\r\nversion=6\r\n", 7, true},
        {"a number out of range", "[data]\ncoins=1e999\nstar=4\nversion=6\n", {}, true},
    };
    for (const auto& [what, text, coins, is_whole] : cases) {
        // Assigning the whole map also removes the copy of the previous case, so that the file
        // counts below start afresh.
        files.texts = {{"lib.so", text}};
        EXPECT_EQ(store.has("coins") ? std::optional(store.read("coins")) : std::nullopt, coins) << what;
        store.write("music", 0);
        store.write("sfx", 0);
        EXPECT_EQ(store.read("star"), 4) << what;
        // Version 6 and two writes make 8, which shows that the counter was rescued from the
        // damaged text too.
        EXPECT_EQ(store.read("version"), 8) << what;
        EXPECT_EQ(store.has("coins") ? std::optional(store.read("coins")) : std::nullopt, coins) << what;
        EXPECT_TRUE(Store::is_whole(IniText(files.texts["lib.so"]))) << what;
        if (is_whole) {
            EXPECT_EQ(files.texts.size(), 1U) << what;
        } else {
            EXPECT_EQ(files.texts["lib.so.damaged-1"], text) << what;
            EXPECT_EQ(files.texts.size(), 2U) << what;
        }
    }
}

TEST_F(SaveFile, IsSoundAfterAWriteWhereverAByteOrderMarkStood) {
    const std::string mark = "\xEF\xBB\xBF";
    files.texts["lib.so"] = mark + "[data]\ncoins=7\n";
    store.write("music", 0);
    EXPECT_EQ(store.read("coins"), 7);
    EXPECT_TRUE(log.warnings.empty());

    // Here the mark stands on the second line, before a section head that is not closed. Nothing
    // of that line may reach the new file, and with no counter to go on from, the write starts at
    // version 1.
    files.texts["lib.so"] = "\n" + mark + "[d=a\n";
    store.write("music", 0);
    EXPECT_EQ(files.texts["lib.so"], "[data]\nmusic=0\nversion=1\n");
}

TEST_F(SaveFile, PlaysOnFromMemoryWhileTheFolderTakesNoChangeAndStoresAllOnceItDoes) {
    // A folder that takes no change from the first start on.
    files.change_error = "Read-only file system";
    store.prepare();
    store.write("room_1_step", 1);
    EXPECT_TRUE(files.texts.empty());
    EXPECT_EQ(store.read("room_1_step"), 1);
    // The failed prepare still set up version 0 in memory, and the write raised it to 1 although
    // nothing was stored.
    EXPECT_EQ(store.read("version"), 1);
    const std::optional<Store::Trouble> trouble = store.take_trouble();
    ASSERT_TRUE(trouble);
    EXPECT_EQ(trouble->what, "Your progress cannot be saved.");
    EXPECT_EQ(trouble->where, "lib.so: Read-only file system");
    // This write fails as well, but the trouble was already taken above and is not raised a second
    // time.
    store.write("coins", 3);
    EXPECT_FALSE(store.take_trouble()) << "said once";

    // A disk that is full for a while: the save stays as it was, and the next write stores everything.
    const std::string before = "[data]\ncoins=7\nversion=3\n";
    files.texts["lib.so"] = before;
    // A new store knows nothing of the values that the first one holds in memory, so coins=3
    // cannot slip into this save.
    Store later(files, log);
    files.change_error = "No space left on device";
    later.write("coins", 8);
    later.write("1c_unlock", 20);
    EXPECT_EQ(files.texts["lib.so"], before);
    EXPECT_EQ(later.read("coins"), 8);
    EXPECT_EQ(later.read("1c_unlock"), 20);
    files.change_error.clear();
    later.write("star", 2);
    // Version 3, two writes that failed and one that succeeded make 6. The last write carries the
    // values of the failed ones with it.
    EXPECT_EQ(files.texts["lib.so"], "[data]\n1c_unlock=20\ncoins=8\nstar=2\nversion=6\n");
}

TEST_F(SaveFile, ASaveThatCouldNotBeReadAtTheStartIsNeverWrittenOver) {
    const std::string real = "[data]\ncoins=49\nroom_3_star=1\nstar=4\nversion=80\n";
    files.texts["lib.so"] = real;
    files.unreadable = "lib.so";
    store.prepare();
    EXPECT_FALSE(store.has("coins"));
    files.unreadable.clear();  // the moment has passed
    store.write("coins", 12);
    // The file can be read again by now, but this store has values that were never merged with it.
    // Writing them would replace 49 coins and 4 stars by 12 and 1.
    store.write("star", 1);
    EXPECT_EQ(store.read("coins"), 12) << "the game plays on from what it holds";
    EXPECT_EQ(files.texts["lib.so"], real);
    EXPECT_THROW(store.stored(), FileError) << "so that no copy from elsewhere counts as newer";
    const std::optional<Store::Trouble> trouble = store.take_trouble();
    ASSERT_TRUE(trouble);
    EXPECT_EQ(trouble->what, "Your saved progress could not be read, and so nothing will be saved.");

    // Once it has been read, a read that fails gives what was read last, and a write loses nothing.
    Store later(files, log);
    EXPECT_EQ(later.read("coins"), 49);
    files.unreadable = "lib.so";
    EXPECT_EQ(later.read("coins"), 49);
    later.write("coins", 50);
    EXPECT_EQ(files.texts["lib.so"], "[data]\ncoins=50\nroom_3_star=1\nstar=4\nversion=81\n");
}

TEST_F(SaveFile, NeverStoresASaveTooLongToBeReadAgain) {
    std::string near_the_limit = "[data]\n";
    // Each entry takes 15 bytes, so the loop ends between 30 and 16 below the limit, and the
    // version line brings that to between 20 and 6. The save still fits, but the first write adds
    // 20 bytes for its entry and one for the second digit of version 10, which passes the limit by
    // at least 1.
    for (int key = 0; near_the_limit.size() < Files::longest_file - 30; ++key)
        near_the_limit += fmt::format("chest_{}=1\n", 100000 + key);
    near_the_limit += "version=9\n";
    files.texts["lib.so"] = near_the_limit;
    store.write("room_30_chestnumb", 1);
    store.write("room_30_star", 1);
    EXPECT_EQ(files.texts["lib.so"], near_the_limit);
    EXPECT_EQ(store.read("room_30_star"), 1);
    EXPECT_EQ(store.read("version"), 11);
    ASSERT_TRUE(store.take_trouble());

    // Nor does it take over a legacy file that would leave the save too little room.
    for (const std::size_t length :
         {Files::longest_file - 10, Files::longest_file - Store::room_to_grow - 100}) {
        std::string legacy;
        for (int key = 0; legacy.size() < length; ++key) legacy += fmt::format("chest_{}=1\n", 100000 + key);
        files.texts = {{"lib.so", "[data]\ncoins=4\nversion=6\n"}, {"setting.dat", legacy}};
        Store fresh(files, log);
        fresh.prepare();
        EXPECT_EQ(files.exists("setting.dat"), length > Files::longest_file - Store::room_to_grow);
        EXPECT_EQ(fresh.read("coins"), 4);
        EXPECT_LE(files.texts["lib.so"].size(), Files::longest_file);
    }
}

TEST_F(SaveFile, TakesOverTheLegacyFileWithoutLoweringItsCounter) {
    files.texts["setting.dat"] = "coins=50\nversion=99\n";
    store.prepare();
    // The legacy counter of 99 is dropped. Taking it over would make this save seem newer than it
    // is.
    EXPECT_EQ(files.texts["lib.so"], "[data]\ncoins=50\nversion=0\n");

    files.texts["lib.so"] = "[data]\ncoins=1\nstar=2\nversion=40\n";
    files.texts["setting.dat"] = "coins=50\nversion=0\n";
    store.prepare();
    // Legacy entries win over those of the save, as coins shows, star stays because the legacy
    // file lacks it, and the counter keeps its 40.
    EXPECT_EQ(files.texts["lib.so"], "[data]\ncoins=50\nstar=2\nversion=40\n");
    EXPECT_FALSE(files.exists("setting.dat"));

    const std::string damaged = "[data]\ncoins=1\nstar=two\nversion=40\n";
    files.texts = {{"lib.so", damaged}, {"setting.dat", "coins=50\n"}};
    Store(files, log).prepare();
    EXPECT_EQ(files.texts["lib.so.damaged-1"], damaged);
    // star=two cannot be read and is left out here; it lives on in the copy.
    EXPECT_EQ(files.texts["lib.so"], "[data]\ncoins=50\nversion=40\n");
}

TEST_F(SaveFile, LeavesALegacyFileThatWasNotTakenOver) {
    files.texts["setting.dat"] = "coins=50\n";
    files.change_error = "No space left on device";
    store.prepare();
    EXPECT_TRUE(files.exists("setting.dat"));

    files.change_error.clear();
    // Neither text yields an entry that can be taken over, so deleting the file would lose it. The
    // space after \x7f is needed: without it the b would be read as another hex digit. The save
    // itself must be ready for use all the same.
    for (const std::string& text : {std::string("\x7f binary"), std::string(150, 'k') + "=1e15\n"}) {
        files.texts["setting.dat"] = text;
        store.prepare();
        EXPECT_TRUE(files.exists("setting.dat"));
        EXPECT_TRUE(store.has("version"));
    }
}

TEST(ScrambledCounter, GivesBackWholeNumbersAndZeroForAnythingElse) {
    // 0x1p53 is 9007199254740992, the end of the range in which a double holds each whole number
    // exactly.
    for (const double whole : {0.0, 305.0, -7.0, 1000.0, 0x1p53})
        EXPECT_EQ(Number_decode(Number_encode(whole)), whole);
    using Limits = std::numeric_limits<double>;
    for (const double other : {2.5, -2.5, 1e300, Limits::infinity(), Limits::quiet_NaN()}) {
        EXPECT_EQ(Number_decode(Number_encode(other)), 0);
    }
    const std::string sound = Number_encode(305);
    EXPECT_EQ(sound.size(), 7U);
    // One character too many or too few at either end is enough to make the text count as broken,
    // and so is a bare number.
    for (const std::string& broken :
         {std::string(), std::string("305"), "##" + sound, sound.substr(1), sound + "x"}) {
        EXPECT_EQ(Number_decode(broken), 0) << broken;
    }
}

}  // namespace driftpop
