/*
 * Plays the cloud's part in restoring a save, at boot, in the sign-in overlay and directly through
 * stage_cloud_copy and adopt_staged_copy. Nothing answers by itself: a test delivers each
 * download, upload or dialog result and so picks its order and its frame. A newer copy is first
 * staged in cache.ini, then replaces lib.so, and the save it replaced goes to lib.so.backup. The
 * version counter decides which of two saves is newer, so most cases differ in that number.
 */
#include <gtest/gtest.h>

#include "core/ini_text.hpp"
#include "core/room_numbers.hpp"
#include "core/store.hpp"
#include "core/wipes.hpp"
#include "services/cloud_copy.hpp"
#include "support/sandbox.hpp"

namespace driftpop {
namespace {

// Answers are matched to requests by id. These two therefore differ from each other, from the 8
// that upload returns and from the 3 that the tests use for a request nobody waits for.
constexpr double download_id = 7;
constexpr double question_id = 4;
const std::string local_save = "[data]\nUserAge=20\nbutton_Ax=10\ncoins=5\nversion=35\n";
// It differs from the local save in button_Ax as well as in coins: after a restore the tests
// expect the coins of the copy, 500, but the button position of this device, 10.
const std::string newer_copy = "[data]\nUserAge=20\nbutton_Ax=99\ncoins=500\nstar=9\nversion=90\n";

/// A cloud and a player who answer only when a test speaks for them.
struct SilentCloud : CloudSave, System {
    bool is_available() const override { return true; }
    bool is_signed_in() const override { return signed_in; }
    // With can_sign_out false the player stays signed in, which stands for a log-out that did not
    // happen.
    void sign_out() override { signed_in = !can_sign_out; }
    // The comma keeps the text for the test and then returns 8 as the request's id.
    int upload(std::string_view, std::string_view text) override { return uploads.emplace_back(text), 8; }
    int download() override { return download_id; }
    int ask(std::string_view) override { return ++questions, question_id; }

    bool signed_in = true;
    bool can_sign_out = true;
    std::vector<std::string> uploads;
    int questions = 0;
};

// Leaving out the copy gives a result with no resultString at all, while passing 0.0 gives one
// that holds a number instead of text. The start-up cases tell the two apart.
AsyncResult cloud_result(double id, double status, std::optional<AsyncResult::Value> copy = {}) {
    AsyncResult result{AsyncResult::Channel::cloud, {{"id", id}, {"status", status}}};
    if (copy) result.entries.emplace_back("resultString", *copy);
    return result;
}

AsyncResult answer(double id, bool yes) {
    return {AsyncResult::Channel::dialog, {{"id", id}, {"status", yes ? 1.0 : 0.0}}};
}

struct SignedInGame : Sandbox {
    // One object plays both the cloud and the system, so a test finds uploads and questions in the
    // same place. The reference outlives the parameter only because the services share ownership
    // of the object.
    explicit SignedInGame(std::shared_ptr<SilentCloud> both = std::make_shared<SilentCloud>())
        : Sandbox({}, {.cloud = both, .system = both}), cloud(*both) {
        // This is in place before any room is entered. A test that wants another local save must
        // replace it before it enters boot.
        files.texts["lib.so"] = local_save;
    }

    void deliver(AsyncResult result) {
        input.results = {std::move(result)};
        run();
    }
    void open_overlay() {
        start("size = [368, 192]", "somewhere");
        spawn("obj_googleplay_loin", {});
    }
    // Gives the frames from this call until the panel opens, or -1 if 300 frames pass without it.
    // A call that gives -1 has therefore used up those frames, and what follows happens that much
    // later.
    int frames_until_panel() {
        return run_until([&] { return count("obj_achiment") == 1; }, 300);
    }
    double bar_length() const {
        // Relies on the filling being the last thing drawn on the overlay, and std::get throws if
        // that is no image. The length is the distance from the image's left edge to the x at
        // which its shader cuts it off.
        const auto& filling = std::get<drawn::Image>(game.draw_list().overlay.back());
        return *filling.style.shader_postion_x - filling.at.x;
    }

    SilentCloud& cloud;
};

struct FaultyFiles : MemoryFiles {
    std::string read(const std::string& name) const override {
        // fail_if throws before the comma's right side runs, so a call that fails leaves the files
        // as they were.
        return fail_if("read " + name), MemoryFiles::read(name);
    }
    void write(const std::string& name, const std::string& text) override {
        fail_if("write " + name), MemoryFiles::write(name, text);
    }
    void rename(const std::string& from, const std::string& to) override {
        fail_if("rename " + from), MemoryFiles::rename(from, to);
    }
    void fail_if(const std::string& call) const {
        if (call == fault) throw FileError("cannot " + call);
    }

    // The one call that fails, written as the verb and the file, such as "write cache.ini". A
    // rename goes by its old name only, and while this is empty no call fails.
    std::string fault;
};

}  // namespace

// None of these answers may bring a copy in, yet each moves the bar on. The one with id 3 leaves
// the download awaited, and the others reset cloud_sync_id to -1. "As old" has 500 coins but the
// same counter, 35, so it is not newer.
TEST(CloudAtStartUp, EveryAnswerMovesTheBarAndBringsTheSettingsForward) {
    const struct {
        const char* what;
        AsyncResult result;
        double gain;
        double awaited_after;
    } cases[] = {
        {"another request", cloud_result(3, 0, newer_copy), 50, download_id},
        {"no text", cloud_result(download_id, 0), 10, -1},
        {"no copy", cloud_result(download_id, 0, 0.0), 30, -1},
        {"as old", cloud_result(download_id, 0, "[data]\ncoins=500\nversion=35\n"), 50, -1},
        {"status 1", cloud_result(download_id, 1, newer_copy), 20, -1},
        {"status 3", cloud_result(download_id, 3, newer_copy), 50, -1},
    };
    for (const auto& [what, result, gain, awaited_after] : cases) {
        SignedInGame box;
        box.game.enter("boot");
        box.deliver(result);
        // The bar shows 5 more than the answer's gain: "no text" gives 10 + 5 = 15 and "as old"
        // gives 50 + 5 = 55.
        EXPECT_EQ(box.bar_length(), gain + 5) << what;
        EXPECT_EQ(box.globals.cloud_sync_id, awaited_after) << what;
        EXPECT_EQ(box.files.texts["lib.so"], local_save) << what;
        box.run();
        EXPECT_EQ(box.globals.coins.get(), 5) << what;
    }
}

TEST(CloudAtStartUp, ANewerCopyIsInForceOnTheTitleScreenHoweverLateItComes) {
    // The waits run from no frame at all to 159, close to the end of the boot, where a copy has
    // the least time to take effect before the title screen.
    for (const int frames_before : {0, 149, 155, 158, 159}) {
        SignedInGame box;
        box.game.enter("boot");
        box.run(frames_before);
        box.deliver(cloud_result(download_id, 0, newer_copy));
        EXPECT_FALSE(box.files.exists("cache.ini"));
        // The restored save counts on from the copy's counter, not from the local 35: 90 and nine
        // more make 99.
        EXPECT_GE(box.game.store.read("version"), 99);
        ASSERT_GE(box.run_until([&] { return box.room().name() == "start_screen"; }), 0);
        EXPECT_EQ(box.globals.coins.get(), 500) << frames_before;
        EXPECT_EQ(box.globals.button_Ax1, 10) << frames_before;
    }
}

TEST(CloudCopy, WhatIsNoNewerSaveNeverCostsTheLocalOne) {
    std::string huge = newer_copy;
    for (int key = 0; huge.size() < 8'000'000; ++key) huge += "key" + std::to_string(key) + "=1\n";
    std::string just_under_the_limit = "[data]\n";
    // A chest line has 15 characters while its number has six digits, so the loop stops 26 to 40
    // characters below the limit. The version line adds 11, which leaves the text 15 to 29 below
    // it: a copy that fits by itself and is still refused.
    for (int key = 0; just_under_the_limit.size() < Files::longest_file - 40; ++key)
        just_under_the_limit += "chest_" + std::to_string(100000 + key) + "=1\n";
    just_under_the_limit += "version=90\n";
    // Several of these would pass for newer by their counter alone and must fail for another
    // reason, such as a missing section or a last line cut short. Cutting two characters off
    // newer_copy turns version=90 into version=9, which is below 35. The explicit length 12 is
    // needed because a NUL would otherwise end the string at its fifth byte.
    for (const std::string& copy : std::vector<std::string>{
             "", std::string("\x89PNG\0\xff\n[data", 12), newer_copy + std::string(512, '\0'),
             newer_copy.substr(0, newer_copy.size() - 2), "[data]\nversion=90\nco", huge, "version=90\n",
             just_under_the_limit, "[data]\nversion=inf\n", "[data]\nversion=nan\n",
             "[data]\nversion=1e999\n", "[data]\nversion=1e300\n", "[data]\nversion=-90\n"}) {
        SignedInGame box;
        box.game.enter("boot");
        box.deliver(cloud_result(download_id, 0, copy));
        // Some copies are millions of characters long, so a failure prints just the start.
        EXPECT_EQ(box.files.texts["lib.so"], local_save) << copy.substr(0, 80);
    }
}

TEST(CloudCopy, ANewerSaveFullOfAbsurdNumbersCanBePlayed) {
    for (const std::string number : {"1e308", "-1e308", "4294967296", "-1", "0.5", "nan"}) {
        std::string copy = "[data]\nversion=90\n";
        for (const char* key :
             {"char_select", "UserAge", "coins", "star", "gamepad_num", "button_Ax", "music", "2c_unlock",
              "fairy_1", "room_2_step", "star_1_unlock", "room_1_chestnumb"}) {
            // The brackets make a std::string first, as two plain C strings cannot be added.
            copy += key + ("=" + number + "\n");
        }
        SignedInGame box;
        box.game.enter("boot");
        box.deliver(cloud_result(download_id, 0, copy));
        box.run();
        // A counter above 90 shows that the copy was really taken, without which the checks below
        // would only test the local save.
        EXPECT_GT(box.game.store.read("version"), 90);
        // Whatever the number, the character falls back to 1 and the age to 16, even for -1 and
        // 0.5.
        EXPECT_EQ(box.globals.char_select, 1) << number;
        EXPECT_EQ(box.globals.UserAge, 16) << number;
        for (const int room : {room_number::title, room_number::world_map, room_number::characters}) {
            box.game.enter(room_name(room));
            box.run(30);
        }
    }
}

TEST(CloudCopy, TheSaveThatACopyReplacesIsKeptBesideIt) {
    // The NUL byte costs the line with the counter, which then counts as 0.
    const std::string damaged = std::string("[data]\ncoins=900\nversion=12") + '\0' + "\n";
    const struct {
        const char* what;
        std::string local;
        std::string copy;
        bool is_damaged;
    } cases[] = {
        {"a sound save", local_save, newer_copy, false},
        {"a damaged save", damaged, "[data]\ncoins=3\nversion=3\n", true},
    };
    for (const auto& [what, local, copy, is_damaged] : cases) {
        SignedInGame box;
        box.files.texts["lib.so"] = local;
        box.game.enter("boot");
        box.deliver(cloud_result(download_id, 0, copy));
        EXPECT_NE(box.files.texts["lib.so"], local) << what;
        EXPECT_EQ(box.files.texts["lib.so.backup"], local) << what;
        // A sound save leaves no such file, and the subscript then gives an empty text.
        EXPECT_EQ(box.files.texts["lib.so.damaged-1"], is_damaged ? local : "") << what;
        ASSERT_FALSE(box.log.warnings.empty()) << what;
        EXPECT_EQ(box.log.warnings.back(), "cache.ini has replaced the save, which is kept as lib.so.backup");

        // The backup is the save that was replaced last.
        box.run();
        const std::string restored = box.files.texts["lib.so"];
        // The first answer has ended the wait, so the id is set again by hand. Otherwise the
        // second copy would count as the answer to another request.
        box.globals.cloud_sync_id = download_id;
        box.deliver(cloud_result(download_id, 0, "[data]\ncoins=4\nversion=900\n"));
        EXPECT_EQ(box.game.store.read("coins"), 4) << what;
        EXPECT_EQ(box.files.texts["lib.so.backup"], restored) << what;
    }
}

TEST(CloudCopy, ACounterNearItsLimitNeitherWrapsNorSticks) {
    const auto save_at = [](double version) {
        IniText save;
        save.set_number(Store::data, Store::version, version);
        return save.to_string();
    };
    const double largest = Store::largest_count;
    const double edge = largest - Store::room_to_count;  // the highest counter that a copy may bring
    // A double holds whole numbers exactly only up to here: 2^53 + 1 rounds back to 2^53, and a
    // counter there would stick.
    const double exact = 0x1p53;                         // where adding 1 changes nothing
    const struct {
        double local;
        double copy;
        bool is_newer;
    } cases[] = {
        {35, edge, true},       {35, edge + 1, false},      {35, largest - 1, false},   {35, largest, false},
        {35, exact - 5, false}, {edge - 2, edge - 1, true}, {largest + 8, edge, false}, {exact, edge, false},
        {exact, 90, false},     {1e300, 90, false},
    };
    for (const auto& [local, copy, is_newer] : cases) {
        MemoryFiles files;
        Log log;
        Store store(files, log);
        // The save is written after the store is built but before its first use, which is when it
        // has to be there.
        files.texts["lib.so"] = save_at(local);
        EXPECT_EQ(stage_cloud_copy(store, files, log, save_at(copy)), is_newer) << local << " " << copy;
    }

    // Taken, the copy at the edge leaves a save that counts on exactly, and that it never replaces again.
    SignedInGame box;
    box.game.enter("boot");
    box.deliver(cloud_result(download_id, 0, save_at(edge)));
    box.run();
    const double version = box.game.store.read("version");
    // The nine counts that a restore adds must fit into the room kept above the edge, and the
    // write below must still add exactly 1.
    EXPECT_GE(version, edge + 9);
    EXPECT_LT(version, largest);
    box.game.store.write("coins", 1);
    EXPECT_EQ(box.game.store.read("version"), version + 1);
    EXPECT_FALSE(stage_cloud_copy(box.game.store, box.files, box.log, save_at(edge)));
}

TEST(CloudCopy, ANewerCopyWithAValueThatIsNoNumberIsTakenAndItsBytesAreKept) {
    const std::string local = "[data]\ncoins=5\nroom_6_unlock=1\nversion=10\n";
    const std::string copy = "[data]\ncoins=77\nroom_6_unlock=yes\nroom_7_unlock=1\nversion=40\n";
    SignedInGame box;
    box.files.texts["lib.so"] = local;
    box.game.enter("boot");
    box.deliver(cloud_result(download_id, 0, copy));
    box.run();
    EXPECT_EQ(box.game.store.read("coins"), 77);
    EXPECT_TRUE(box.game.store.has("room_7_unlock"));
    // The unreadable value is dropped, and the local room_6_unlock=1 does not take its place: the
    // copy replaces the save as a whole and is not merged key by key.
    EXPECT_FALSE(box.game.store.has("room_6_unlock"));
    EXPECT_GE(box.game.store.read("version"), 49);
    EXPECT_EQ(box.files.texts["lib.so.damaged-1"], copy);
    EXPECT_EQ(box.files.texts["lib.so.backup"], local);
    // The copy's bytes are set aside once, not again with each later write.
    EXPECT_FALSE(box.files.exists("lib.so.damaged-2"));
}

// The counters decide which save stays as the backup. A local 7 is below the 400 of the old
// backup, so that backup stays, while a local 450 takes its place.
TEST(CloudCopy, TheBackupIsNeverAFreshSaveInPlaceOfOneThatHasCountedMore) {
    const std::string old_progress = "[data]\ncoins=300\nstar=20\nversion=400\n";
    const std::string fresh = "[data]\ncoins=0\nstar=1\nversion=7\n";
    const struct {
        const char* what;
        std::string local;
        std::string backup_after;
    } cases[] = {
        {"a fresh save", fresh, old_progress},
        {"a save that has counted more", "[data]\ncoins=310\nversion=450\n",
         "[data]\ncoins=310\nversion=450\n"},
    };
    for (const auto& [what, local, backup_after] : cases) {
        SignedInGame box;
        box.files.texts = {{"lib.so", local}, {"lib.so.backup", old_progress}};
        box.game.enter("boot");
        // The counter is raised from 90 to 900, since 90 would not be newer than the local 450.
        box.deliver(
            cloud_result(download_id, 0, newer_copy.substr(0, newer_copy.find("version")) + "version=900\n"));
        EXPECT_EQ(box.game.store.read("coins"), 500) << what;
        EXPECT_EQ(box.files.texts["lib.so.backup"], backup_after) << what;
    }
}

TEST(CloudCopy, AFailingDiskLeavesTheSaveAndTheReasonIsLogged) {
    for (const char* fault : {"write cache.ini", "read cache.ini", "read lib.so", "rename cache.ini"}) {
        FaultyFiles files;
        KeptLog log;
        Store store(files, log);
        files.texts = {{"lib.so", local_save}, {"cache.ini", newer_copy}};  // left by an earlier download
        files.fault = fault;
        // Staging or adopting may be the step that fails, and && skips adopting once staging has
        // failed. Either way exactly one warning is expected, which ends with the call that
        // failed.
        EXPECT_FALSE(stage_cloud_copy(store, files, log, newer_copy) && adopt_staged_copy(store)) << fault;
        EXPECT_EQ(files.texts["lib.so"], local_save) << fault;
        ASSERT_EQ(log.warnings.size(), 1U) << fault;
        EXPECT_TRUE(log.warnings[0].ends_with(fault));
    }
}

TEST(SignInOverlay, YesRestoresAtOnceAndNothingComesBetweenThatAndTheReload) {
    SignedInGame box;
    box.open_overlay();
    box.deliver(cloud_result(3, 0));
    box.deliver(cloud_result(download_id, 0, newer_copy));
    box.deliver(cloud_result(3, 0));
    // An answer to some other question restores nothing. The overlay then waits through the 300
    // frames of the next check without opening the panel, and still takes the right answer
    // afterwards.
    box.deliver(answer(question_id + 1, true));
    EXPECT_EQ(box.frames_until_panel(), -1);
    EXPECT_EQ(box.game.store.read("coins"), 5);

    box.deliver(answer(question_id, true));
    EXPECT_EQ(box.game.store.read("coins"), 500);
    EXPECT_EQ(box.game.store.read("version"), 99);
    box.deliver(cloud_result(3, 0));
    // The restore is done by now, so neither a stray result nor a late no may undo it or open the
    // panel before the reload.
    box.deliver(answer(question_id, false));
    EXPECT_FALSE(box.globals.gui_controll);
    EXPECT_EQ(box.run_until([&] { return box.room().name() == "start_screen"; }), 98);
    EXPECT_EQ(box.globals.coins.get(), 500);
    EXPECT_EQ(box.globals.button_Ax1, 10);
    EXPECT_EQ(box.globals.Ads_count_max, 80);
    EXPECT_TRUE(box.cloud.uploads.empty());
}

TEST(SignInOverlay, NoUploadsTheLocalSaveAndLeadsToThePanel) {
    SignedInGame box;
    box.open_overlay();
    // Read after the overlay has opened, so that the comparison covers just what the answer does.
    const std::string before = box.files.texts["lib.so"];
    box.deliver(cloud_result(download_id, 0, newer_copy));
    box.deliver(answer(question_id, false));
    EXPECT_EQ(box.cloud.uploads, std::vector{before});
    // If the panel's wait began at the no, these 50 frames would shorten the 100 expected below.
    box.run(50);
    box.deliver(cloud_result(8, 0));
    EXPECT_EQ(box.frames_until_panel(), 100) << "counted from the upload's answer";
    EXPECT_EQ(box.files.texts["lib.so"], before);
}

TEST(SignInOverlay, AsksOnlyAboutANewerCopyThatThereIsTimeToRestore) {
    const struct {
        AsyncResult result;
        bool leaving;
        // Status 2 leads on to the panel after 100 frames, but status 3 leaves the overlay
        // waiting, hence -1. In the last case a wipe to the title has already begun, so even a
        // newer copy raises no question.
        int frames_until_panel;
    } cases[] = {{cloud_result(download_id, 0, 0.0), false, 100},
                 {cloud_result(download_id, 0, local_save), false, 100},
                 {cloud_result(download_id, 2), false, 100},
                 {cloud_result(download_id, 3), false, -1},
                 {cloud_result(download_id, 0, newer_copy), true, -1}};
    for (const auto& [result, leaving, frames_until_panel] : cases) {
        SignedInGame box;
        box.open_overlay();
        if (leaving) wipe_to(*box.first("obj_googleplay_loin"), room_number::title);
        box.deliver(result);
        EXPECT_EQ(box.frames_until_panel(), frames_until_panel);
        EXPECT_EQ(box.cloud.questions, 0);
    }
}

TEST(SignInOverlay, LeavesTheMapItsInputButFromTheQuestionToTheReload) {
    SignedInGame box;
    box.cloud.signed_in = false;  // so the map opens the overlay by itself
    box.game.skip_boot_and_enter("world_map");
    ASSERT_GE(box.run_until([&] { return box.count("obj_googleplay_loin") == 1; }), 0);
    box.deliver(cloud_result(download_id, 3));
    box.tap("G");
    EXPECT_EQ(box.count("obj_googleplay_loin"), 1) << "one at a time";
    box.tap("Z");
    EXPECT_EQ(box.count("game_setting"), 1) << "a service that never answers holds nobody up";

    for (const bool yes : {false, true}) {
        SignedInGame asked;
        asked.open_overlay();
        asked.run();
        EXPECT_TRUE(asked.globals.gui_controll);
        asked.globals.gui_controll = false;  // another dialog, which could lead away after a restore
        // The copy arrives while gui_controll is off, so the question is put off and not lost: it
        // comes in the first run after the flag is back.
        asked.deliver(cloud_result(download_id, 0, newer_copy));
        asked.run(5);
        EXPECT_EQ(asked.cloud.questions, 0);
        asked.globals.gui_controll = true;
        asked.run();
        EXPECT_EQ(asked.cloud.questions, 1);
        EXPECT_FALSE(asked.globals.gui_controll || asked.room().takes_input);
        asked.deliver(answer(question_id, yes));
        asked.run(50);
        // A no gives the input back within 50 frames. A yes keeps it locked, because the reload is
        // still to come.
        EXPECT_EQ(asked.globals.gui_controll, !yes) << yes;
        EXPECT_EQ(asked.room().takes_input, !yes) << yes;
    }
}

TEST(SignInOverlay, SaysSoWhenTheRestoreFails) {
    SignedInGame box;
    box.open_overlay();
    box.deliver(cloud_result(download_id, 0, newer_copy));
    // Until the player answers, the copy exists only as the staged file, so removing it here makes
    // the yes fail.
    box.files.remove("cache.ini");
    box.deliver(answer(question_id, true));
    EXPECT_TRUE(box.shows_text("Your saved game progress could not be loaded."));
    EXPECT_EQ(box.frames_until_panel(), 100);
    EXPECT_EQ(box.game.store.read("coins"), 5);
}

TEST(PlayPanel, AnnouncesALogOutOnlyWhenItHasHappened) {
    SignedInGame box;
    box.start();
    box.spawn("obj_achiment", {});
    box.run(11);
    const Vec2 log_out{552, 330};
    box.cloud.can_sign_out = false;
    box.touch(log_out);
    EXPECT_EQ(box.count("obj_googleplay_logout"), 0);

    box.cloud.can_sign_out = true;
    box.touch(log_out);
    EXPECT_FALSE(box.cloud.signed_in);
    EXPECT_EQ(box.run_until([&] { return box.globals.gui_controll; }), 10);
    // Counted from the frame in which the controls came back, not from the touch.
    EXPECT_EQ(box.run_until([&] { return box.count("obj_googleplay_logout") == 0; }), 70);
}

}  // namespace driftpop
