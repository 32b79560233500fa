/*
 * Checks that an open dialog keeps keys and touches from the game, turns them into an answer and
 * lays out its text within the screen. Input goes through filter once per frame, which strips what
 * the dialog has used and adds the answer as a result. Taps are aimed by drawing the dialog and
 * looking for the label in the draw list.
 */
#include "platform/dialogs.hpp"

#include <gtest/gtest.h>

#include "platform/input_devices.hpp"

namespace driftpop {
namespace {

constexpr Vec2 overlay{1104, 576};

Input filtered(Dialogs& dialogs, Input input) {
    dialogs.filter(input, overlay);
    return input;
}

Input key(KeyCode code) {
    return {.keys = KeySet().set(code)};
}

Input touch_on(const Dialogs& dialogs, std::string_view label) {
    DrawList list{.overlay_size = overlay};
    dialogs.draw(list);
    Input input;
    for (const drawn::Command& command : list.overlay) {
        const auto* text = std::get_if<drawn::Text>(&command);
        if (text && text->text == label) input.touches.push_back(text->top_left);
    }
    return input;
}

TEST(Dialogs, TakeTheInputUntilTheAnsweringKeyIsLetGo) {
    Dialogs dialogs;
    EXPECT_TRUE(filtered(dialogs, key(enter_key)).keys.any());
    const int id = dialogs.ask("Load?");
    EXPECT_TRUE(filtered(dialogs, key(enter_key)).results.empty()) << "it was down before the question";

    // The back key answers with status 0, and is removed from the input that carries the result.
    const Input answered = filtered(dialogs, key(back_key));
    EXPECT_TRUE(answered.keys.none());
    ASSERT_EQ(answered.results.size(), 1U);
    EXPECT_EQ(answered.results[0].channel, AsyncResult::Channel::dialog);
    EXPECT_EQ(answered.results[0].number("id"), id);
    EXPECT_EQ(answered.results[0].number("status"), 0);

    EXPECT_TRUE(filtered(dialogs, key(back_key)).keys.none());
    // A frame without keys ends the blocking; until then the held key is kept from the game
    // although the question is answered.
    filtered(dialogs, {});
    EXPECT_TRUE(filtered(dialogs, key(back_key)).keys.any());
}

TEST(Dialogs, AreAnsweredOneAfterTheOtherByTaps) {
    Dialogs dialogs;
    dialogs.show_message("Hello");
    dialogs.ask("Load?");
    dialogs.ask("Really?");
    int id = 0;
    for (const auto& [label, status] : {std::pair{"OK", 1}, {"No", 0}, {"Yes", 1}}) {
        EXPECT_TRUE(filtered(dialogs, touch_on(dialogs, label)).touches.empty());
        // The result is expected in the frame in which the finger is lifted.
        const Input lifted = filtered(dialogs, {});
        ASSERT_EQ(lifted.results.size(), 1U) << label;
        // Ids start at 1 and the message takes one too, so the three answers carry 1, 2 and 3.
        EXPECT_EQ(lifted.results[0].number("id"), ++id);
        EXPECT_EQ(lifted.results[0].number("status"), status);
    }
    EXPECT_FALSE(dialogs.is_open());
}

TEST(Dialogs, BreakAPathTooLongForALineAfterOneOfItsSlashes) {
    Dialogs dialogs;
    const std::string text = "Driftpop is already running with the data folder /home/someone/" +
                             std::string(40, 'x') +
                             "/driftpop-data/saves/of/every/player/on/this/desk (process 7)";
    dialogs.show_message(text);
    DrawList list{.overlay_size = overlay};
    dialogs.draw(list);
    std::string joined;
    for (const drawn::Command& command : list.overlay) {
        const auto* line = std::get_if<drawn::Text>(&command);
        if (!line || line->text == "OK") continue;
        EXPECT_GE(line->top_left.x, 0) << line->text;
        EXPECT_LE(line->top_left.x + line->font->width(line->text), overlay.x) << line->text;
        // A break after a slash swallows no space, but any other break does. Putting the spaces
        // back must give the text again, plus one space after the last line.
        joined += line->text + (line->text.ends_with('/') ? "" : " ");
    }
    EXPECT_EQ(joined, text + " ");
}

}  // namespace
}  // namespace driftpop
