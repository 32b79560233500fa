#include "platform/stand_ins/stand_ins.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/ads.hpp"
#include "core/room_numbers.hpp"
#include "core/settings.hpp"
#include "platform/assets.hpp"
#include "platform/dialogs.hpp"
#include "platform/disk_files.hpp"
#include "platform/options.hpp"
#include "platform/stand_ins/answers.hpp"
#include "support/sandbox.hpp"
#include "support/temporary_folder.hpp"

namespace driftpop {
namespace {

/// Keeps the debug lines too, which tell what the stand-ins were given.
struct ChattyLog : KeptLog {
    // Kept apart from the warnings, so that tests can still ask for a log without warnings.
    void debug(std::string_view line) override { lines.emplace_back(line); }
    bool has(std::string_view line) const { return std::ranges::find(lines, line) != lines.end(); }
    std::vector<std::string> lines;
};

/// One start of the program, with its files on the disk and its stand-ins, but without the window.
class Program {
public:
    // The game holds references to the members before it, and services_for uses them while the
    // game is being built. They must therefore stay declared above `game`.
    explicit Program(const Options& options)
        : files(options.data_dir),
          game({.files = files,
                .log = log,
                .rooms = assets.rooms(),
                .device = options.phone ? Device::phone(options.phone->x, options.phone->y) : Device{},
                .services = services_for(options)}) {
        game.enter("boot");
    }

    void run(int frames, Input held = {}) {
        for (; frames > 0; --frames) {
            Input input = held;
            // Takes the mail out, so that each result is delivered once. What a service posts
            // during game.frame waits for the next frame.
            input.results = std::exchange(mail, {});
            dialogs.filter(input, game.overlay_size);
            // Recorded after the filter, so that the list holds what the game really gets.
            results.insert(results.end(), input.results.begin(), input.results.end());
            game.frame(input);
        }
    }
    // The second frame lets go again; without it, two taps of one key would look like one long
    // press.
    void tap(KeyCode code) { run(1, {.keys = KeySet().set(code)}), run(1); }
    void touch(Vec2 point) { run(1, {.touches = {point}}), run(1); }
    bool run_until(const std::function<bool()>& done) {
        // The limit makes a room that never comes a failed check instead of an endless loop.
        // Nothing runs if the condition holds already.
        for (int frames = 0; frames < 1000 && !done(); ++frames) run(1);
        return done();
    }
    bool reaches(int room) {
        return run_until([&] { return game.room().name() == room_name(room); });
    }
    // The kind is dereferenced unchecked, so its name must be in the catalog.
    bool has(std::string_view kind) { return game.room().has(*assets.catalog().kind(kind)); }
    bool comes_to_rest(std::string_view panel) {
        const bool came = run_until([&] { return has(panel); });
        // The panel is still moving when it appears, and a touch aimed at its place of rest would
        // miss. The frames run even if it never came.
        run(50);
        return came;
    }

    /// Presses whatever the screens on the way ask for.
    void go_to_the_map() {
        // A failed ASSERT in here leaves this helper but not the test that called it.
        run_until([&] { return game.room().name() != "boot"; });
        // The policy comes up just where its answer is not stored yet, so one helper serves first
        // and later starts.
        if (has("obje_policy")) {
            comes_to_rest("obje_policy");
            touch(game.overlay_size / 2 + Vec2{0, 100});
            ASSERT_TRUE(comes_to_rest("obj_age"));
            touch(game.overlay_size / 2 + Vec2{0, 48});
        }
        ASSERT_TRUE(reaches(room_number::title));
        run(300);
        touch(game.overlay_size / 2);
        ASSERT_TRUE(reaches(room_number::world_map));
        run(2);
    }

    Assets assets;
    DiskFiles files;
    ChattyLog log;
    Dialogs dialogs;
    std::vector<AsyncResult> mail;
    std::vector<AsyncResult> results;  ///< all that the game has been given
    Game game;

private:
    struct Questions : System {
        explicit Questions(Dialogs& dialogs) : dialogs(dialogs) {}
        int ask(std::string_view question) override { return dialogs.ask(std::string(question)); }
        Dialogs& dialogs;
    };

    OutsideServices services_for(const Options& options) {
        // Captures `this`, so a Program must not be copied or moved while its services live.
        const Post post = [this](AsyncResult result) { mail.push_back(std::move(result)); };
        OutsideServices services = stand_ins_for(options, {files, log, dialogs, post});
        services.system = std::make_shared<Questions>(dialogs);
        return services;
    }
};

struct StandIns : testing::Test {
    // The data folder makes the device, the cloud folder is shared: two names are two devices on
    // one account.
    Options with_cloud(const char* data) const {
        return {.data_dir = folder.path / data, .cloud_dir = folder.path / "cloud"};
    }

    TemporaryFolder folder;
    Options phone{.data_dir = folder.path, .phone = Vec2{2340, 1080}};
};

/// What a cloud result says, in short: "id=N status=N copy", with what it lacks left out.
std::string summary(const AsyncResult& result) {
    // Numbers end in a space and "copy" does not, which is why an answer without a copy is
    // expected as "id=1 status=1 ".
    std::string text;
    if (const auto id = result.number("id")) text += fmt::format("id={} ", *id);
    if (const auto status = result.number("status")) text += fmt::format("status={} ", *status);
    if (result.has("resultString")) text += "copy";
    return text;
}

/// Plays on for so long that this save is the newest, and uploads it as a chest does.
void earn_and_upload(Program& program, double coins) {
    program.game.globals.coins.set(coins);
    // Each write raises the save's version, so forty of them put it ahead of what the other device
    // has written.
    for (int writes = 0; writes < 40; ++writes) save_coins(program.game);
    program.game.upload_save();
}

}  // namespace

TEST_F(StandIns, WithoutThemTheFirstStartLeadsToTheMapAndTheSecondSkipsThePolicy) {
    Program first({.data_dir = folder.path});
    ASSERT_TRUE(first.reaches(room_number::policy));
    first.go_to_the_map();
    EXPECT_TRUE(first.game.globals.gui_controll);
    EXPECT_FALSE(first.has("cloud_button") || first.has("obj_googleplay_loin"));
    EXPECT_EQ(first.log.warnings, std::vector<std::string>{});

    // Nobody presses anything here, so the title is reached only if the policy answer stored by
    // the first start is found.
    EXPECT_TRUE(Program({.data_dir = folder.path}).reaches(room_number::title));
}

TEST_F(StandIns, ACloudFolderCarriesTheProgressButNotTheControls) {
    // Two devices share a cloud, and each keeps a button place of its own, 300 at home and 10
    // away. The coins travel: 500 from home to away, then 600 back. After that home logs out and
    // has to stay at 600 while the cloud goes on to 700.
    Program home(with_cloud("home"));
    home.go_to_the_map();
    ASSERT_TRUE(home.comes_to_rest("obj_achiment")) << "the cloud is empty";
    home.game.store.write("button_Ax", 300);
    earn_and_upload(home, 500);

    DiskFiles(folder.path / "away").write("lib.so", "[data]\nbutton_Ax=10\n");
    Program away(with_cloud("away"));
    away.go_to_the_map();
    ASSERT_TRUE(away.dialogs.is_open());
    away.tap('Y');
    // With the restore agreed to, these keys must open neither the way out nor the settings.
    for (const KeyCode way_out : {back_key, KeyCode{'X'}, KeyCode{'Z'}}) away.tap(way_out);
    EXPECT_FALSE(away.has("back_out_end_room_go_to") || away.has("game_setting"));
    // The restore takes the game back through its start, so the way to the map is walked a second
    // time.
    away.go_to_the_map();
    EXPECT_EQ(away.game.globals.coins.get(), 500);
    EXPECT_EQ(away.game.globals.button_Ax1, 10);
    EXPECT_FALSE(away.has("obj_googleplay_loin")) << "signed in already";
    earn_and_upload(away, 600);

    Program home_again(with_cloud("home"));
    home_again.go_to_the_map();
    EXPECT_EQ(home_again.game.globals.coins.get(), 600) << "restored without a question";
    EXPECT_EQ(home_again.game.globals.button_Ax1, 300);
    home_again.tap('G');
    ASSERT_TRUE(home_again.comes_to_rest("obj_achiment"));
    // M in this panel logs out, and the next start at home has to remember it.
    home_again.tap('M');
    earn_and_upload(away, 700);

    Program logged_out(with_cloud("home"));
    logged_out.go_to_the_map();
    EXPECT_EQ(logged_out.game.globals.coins.get(), 600);
    EXPECT_FALSE(logged_out.has("obj_googleplay_loin"));
    // The single coin must not reach the cloud, where the 700 from away has to remain.
    earn_and_upload(logged_out, 1);
    EXPECT_NE(DiskFiles(folder.path / "cloud").read("DataGame.ini").find("coins=700"), std::string::npos);
}

TEST_F(StandIns, EveryCloudRequestIsAnswered) {
    const std::filesystem::path& root = folder.path;
    DiskFiles(root).write("file", "");
    create_directories(root / "folder/DataGame.ini");
    create_directory(root / "pipe");
    // Opening a pipe to read waits for a writer, so a download that did not look first would hang
    // here.
    mkfifo((root / "pipe/DataGame.ini").c_str(), 0600);
    DiskFiles(root / "huge").write("DataGame.ini", "");
    // Four gigabytes in name only: the file is extended without writing its contents.
    resize_file(root / "huge/DataGame.ini", 1ULL << 32);

    const struct {
        // A folder that does not exist counts as an empty cloud, so its download succeeds with 0
        // and the upload creates it. A plain file in place of the folder also reads as empty but
        // cannot be written into. Where DataGame.ini is a folder, both requests fail. The pipe and
        // the huge file are refused for reading but can be replaced by an upload.
        const char* cloud;
        double download;
        double upload;
    } cases[] = {{"missing/too", 0, 0}, {"file", 0, 2}, {"folder", 2, 2}, {"pipe", 2, 0}, {"huge", 2, 0}};
    for (const auto& [name, download, upload] : cases) {
        Program program({.data_dir = root / "data", .cloud_dir = root / name});
        CloudSave& cloud = *program.game.services.cloud;
        // The cases share one data folder, so the sign-in of the case before is on the disk but
        // belongs to another cloud folder.
        EXPECT_FALSE(cloud.is_signed_in()) << "that was another account";
        cloud.sign_in();
        const int id = cloud.download();
        program.game.upload_save();
        // No frame has run, so both answers are still in the mail, in the order of the requests.
        ASSERT_EQ(program.mail.size(), 2U) << name;
        EXPECT_EQ(program.mail[0].number("id"), id);
        EXPECT_EQ(program.mail[0].number("status"), download) << name;
        EXPECT_EQ(program.mail[1].number("status"), upload) << name;
    }
}

TEST_F(StandIns, TheCloudAnswersAsTheFileSays) {
    DiskFiles(folder.path / "cloud").write("DataGame.ini", "[data]\nversion=1\n");
    // A stray result comes before the real one. As "another request" it uses up id 1, so the
    // download itself gets id 2; with "no id" it has just a status and the download keeps id 1. A
    // failed sign-in still leaves the download answered, with status 1. In the last row four
    // values have the wrong type: each gives a warning, and the answer is the same as with no
    // settings.
    const struct {
        const char* cloud;
        std::vector<std::string> answers;  ///< to a download after a sign-in
        bool signs_in = true;
        std::size_t warnings = 0;
    } cases[] = {
        {"", {"id=1 status=0 copy"}},
        {"download_status = 1", {"id=1 status=1 "}},
        {"download_status = 3", {"id=1 status=3 "}},
        {"download_status = 'none'", {"id=1 copy"}},
        {"result_string = false", {"id=1 status=0 "}},
        {"stray_result = 'another request'", {"id=1 status=0 ", "id=2 status=0 copy"}},
        {"stray_result = 'no id'", {"status=0 ", "id=1 status=0 copy"}},
        {"sign_in_fails = true", {"id=1 status=1 "}, false},
        {"download_status = true\nresult_string = 0\nstray_result = 'x'\nsign_out_fails = true",
         {"id=1 status=0 copy"},
         true,
         4},
    };
    for (const auto& [cloud, answers, signs_in, warnings] : cases) {
        DiskFiles(folder.path / "data").write("stand-ins.toml", fmt::format("[cloud]\n{}\n", cloud));
        // Forgets the account, so that the sign-in of one case does not carry over to the next.
        DiskFiles(folder.path / "data").remove("cloud-account.txt");
        Program program(with_cloud("data"));
        CloudSave& cloud_save = *program.game.services.cloud;
        cloud_save.sign_in();
        EXPECT_EQ(cloud_save.is_signed_in(), signs_in) << cloud;
        cloud_save.download();
        std::vector<std::string> seen;
        for (const AsyncResult& result : program.mail) seen.push_back(summary(result));
        EXPECT_EQ(seen, answers) << cloud;
        EXPECT_EQ(program.log.warnings.size(), warnings) << cloud;
    }
}

TEST_F(StandIns, TheConsentFormAndTheDatabaseAnswerAsTheFileSays) {
    const struct {
        const char* file;
        // The check reads with -1 as its fallback, so -1 means that nothing was stored: so it is
        // after an error, and for a status that is neither a yes nor a no.
        double saved;          ///< after a Yes in the form
        // A list is sent value by value and the last one stays: [2, 1] ends at 1 and [1, 3] at 3.
        double network;        ///< at the end of the boot room
        const char* applovin;  ///< what it has been told
    } cases[] = {
        {"", 1, 1, "AppLovin: user consent Yes"},
        {"[consent]\nerror = 'no network'", -1, 1, ""},
        {"[consent]\nstatus = 'UNDECIDED'", -1, 1, ""},
        {"[consent]\nstatus = 'NON_PERSONALIZED'\n[AppData]\nNew_Ads_Network = [2, 1]", 0, 1,
         "AppLovin: user consent No"},
        {"[AppData]\nNew_Ads_Network = [1, 3]", 1, 3, ""},
    };
    for (const auto& [file, saved, network, applovin] : cases) {
        DiskFiles(folder.path).write("stand-ins.toml", file);
        // Removes the game's own save, so that each case is a first start and stops at the policy.
        DiskFiles(folder.path).remove("lib.so");
        Program program(phone);
        ASSERT_TRUE(program.reaches(room_number::policy)) << file;
        EXPECT_EQ(program.game.globals.Ads_NetWork, network) << file;
        show_consent_form(program.game);
        program.tap('Y');
        EXPECT_EQ(program.game.store.read_or("ConsentSetAllowPersonalizedAds", -1), saved) << file;
        EXPECT_EQ(program.log.has(applovin), *applovin != 0) << file;
        EXPECT_TRUE(program.log.warnings.empty()) << file;
    }
}

// The first answer carries Run_ads and the first 2 together, the second carries the repeated 2
// alone, hence the sizes 2 and 1. The repeated value must be handled again although nothing has
// changed.
TEST_F(StandIns, TheDatabaseCanSendSeveralValuesInOneAnswerOrAValueTwice) {
    DiskFiles(folder.path)
        .write("stand-ins.toml",
               "[database]\nin_one_answer = true\n[AppData]\nRun_ads = 99\nNew_Ads_Network = [2, 2]\n");
    Program program(phone);
    program.run(2);
    std::vector<std::size_t> sizes;
    for (const AsyncResult& result : program.results) sizes.push_back(result.entries.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 1}));
    EXPECT_FALSE(program.game.globals.run_ads);
    const auto& lines = program.log.lines;
    const auto first_network = std::ranges::find(lines, "DataBaseGetReal:2");
    EXPECT_EQ(std::count(first_network, lines.end(), "DataBaseGetReal:2"), 2);
    // The search stops at the first network line. If the switch were missing before it, find would
    // return first_network itself and the comparison would fail.
    EXPECT_EQ(std::find(lines.begin(), first_network, "$$$$$$$$$$$$$$$$$$$$$$  Run_ads:99"),
              first_network - 1)
        << "one answer, the switch first";
}

TEST_F(StandIns, ThePhoneTakesItsAnswersFromTheFileAndItsConsentFromTheForm) {
    DiskFiles(folder.path)
        .write("stand-ins.toml", "in_eea = true\n[AppData]\nNew_Ads_Network = 3\nAds_count_max = 'soon'\n");
    Program program(phone);
    ASSERT_TRUE(program.reaches(room_number::policy));
    EXPECT_EQ(program.game.globals.Ads_NetWork, 3);
    EXPECT_EQ(program.game.globals.Ads_count_max, 120);
    EXPECT_TRUE(program.game.services.google->is_in_eea());

    show_consent_form(program.game);
    program.tap('N');
    EXPECT_FALSE(program.dialogs.is_open()) << "one form at a time";
    EXPECT_EQ(program.game.store.read_or("ConsentSetAllowPersonalizedAds", -1), 0);

    program.go_to_the_map();
    // The review asks again after an answer is stored, and its Y has to replace the 0 from the
    // first form.
    review_consent(program.game, program.game.services.google->is_under_age());
    program.tap('Y');
    EXPECT_EQ(program.game.store.read("ConsentSetAllowPersonalizedAds"), 1);
}

TEST_F(StandIns, AnAdIsShownOnceForEachLoadWhateverTheFileHolds) {
    DiskFiles(folder.path).write("stand-ins.toml", "\nin_eea = = \xff");
    Program program(phone);
    ASSERT_EQ(program.log.warnings.size(), 1U);
    EXPECT_TRUE(program.log.warnings[0].starts_with("stand-ins.toml:2: "));

    preload_interstitial(program.game);
    preload_rewarded_video(program.game);
    // The first show uses up the load and pauses the game until Y closes the ad. The second finds
    // nothing loaded and has to report a failure, which the extra frame delivers.
    for (const auto show : {My_MobileAds_ShowInterstitial, My_MobileAds_ShowRewardedVideo}) {
        show(program.game);
        EXPECT_TRUE(program.dialogs.pauses_game());
        program.tap('Y');
        show(program.game);
        program.run(1);
    }
    std::vector<std::string_view> types;
    for (const AsyncResult& result : program.results) types.push_back(result.text("type").value_or(""));
    EXPECT_EQ(types, (std::vector<std::string_view>{"interstitial_closed", "interstitial_failed",
                                                    "rewardedvideo_watched", "rewardedvideo_loadfailed"}));
}

TEST(StandInAnswers, NameEveryKeyThatMeansNothingAndEveryValueOfTheWrongType) {
    const struct {
        const char* file;
        // Compared as a whole, so number, order and wording count. An unknown table gives one
        // warning and its keys none: [AppDta] is named, the Run_ads inside it is not. A wrong
        // value inside a list is reported once, at the line of the list.
        std::vector<std::string> warnings;
    } cases[] = {
        {"in_eea = true\nunder_age = false\n[AppData]\nRun_ads = 99\nNew_Ads_Network = [2, 'soon']\n"
         "[database]\nin_one_answer = true\n[consent]\nerror = 'e'\nstatus = 'S'\n"
         "[cloud]\nsign_in_fails = true\ndownload_status = 'none'",
         {}},
        {"in_eea = 'yes'\nunder_age = 1",
         {"stand-ins.toml:1: in_eea is true or false", "stand-ins.toml:2: under_age is true or false"}},
        {"under_age = true\nin_eaa = true\n[AppDta]\nRun_ads = 99",
         {"stand-ins.toml:2: in_eaa is not a setting of the stand-ins",
          "stand-ins.toml:3: AppDta is not a setting of the stand-ins"}},
        {"[database]\nin_one_answer = 'yes'\nin_one_anwser = true\none_answer = true",
         {"stand-ins.toml:2: database.in_one_answer is true or false",
          "stand-ins.toml:3: database.in_one_anwser is not a setting of the database",
          "stand-ins.toml:4: database.one_answer is not a setting of the database"}},
        {"database = true\nconsent = 'no'",
         {"stand-ins.toml:1: database is a table", "stand-ins.toml:2: consent is a table"}},
        {"[AppData]\nRun_ads = true\nNew_Ads_Network = [2, [3]]\nAds_count_max = 30",
         {"stand-ins.toml:2: AppData.Run_ads is a number, a text or a list of them",
          "stand-ins.toml:3: AppData.New_Ads_Network is a number, a text or a list of them"}},
        {"[consent]\nstatuss = 'UNKNOWN'\nerror = 404",
         {"stand-ins.toml:2: consent.statuss is not a setting of the consent form",
          "stand-ins.toml:3: consent.error is a text"}},
        {"[cloud]\nsign_in_fails = 'yes'\nresult_strings = false",
         {"stand-ins.toml:2: cloud.sign_in_fails is true or false",
          "stand-ins.toml:3: cloud.result_strings is not a setting of the cloud"}},
    };
    for (const auto& [file, warnings] : cases) {
        KeptLog log;
        const StandInAnswers answers = read_stand_in_answers(toml::parse(file), log);
        EXPECT_EQ(log.warnings, warnings) << file;
        // The row without warnings sets each value checked below; the others were there for their
        // warnings.
        if (!warnings.empty()) continue;
        EXPECT_TRUE(answers.in_eea && answers.in_one_answer && answers.cloud.sign_in_fails);
        // 'none' in place of a number for download_status means that the answer leaves its status
        // out.
        EXPECT_TRUE(answers.cloud.omits_status);
        EXPECT_EQ(answers.consent.status, "S");
        // A list may mix numbers and texts, and its values must come through with their types.
        EXPECT_EQ(answers.remote["AppData"]["New_Ads_Network"][1].value<std::string>(), "soon");
    }
    KeptLog log;
    // The number 1 does not pass for true: a value of the wrong type is left at its default.
    EXPECT_FALSE(read_stand_in_answers(toml::parse("in_eea = 'yes'\n[database]\nin_one_answer = 1"), log)
                     .in_one_answer);
}

}  // namespace driftpop
