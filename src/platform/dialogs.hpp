#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/controls.hpp"
#include "engine/draw_list.hpp"

namespace driftpop {

/// Message boxes and yes/no questions. They are drawn over the game, which runs on behind them, since
/// the system's own would block it. Several are shown one after the other.
class Dialogs {
public:
    struct Dialog {
        std::string text;
        bool is_question = false;  ///< it has Yes and No in place of OK
        bool pauses_game = false;  ///< as something that covers a phone's whole screen does
        /// Makes what the game is told when it is closed. OK counts as Yes.
        std::function<AsyncResult(bool yes)> result;
    };

    void show(Dialog dialog) { waiting_.push_back(std::move(dialog)); }
    /// Each returns the "id" of the dialog result that will follow. Its "status" is 1 for OK and Yes.
    int show_message(std::string text) { return add(std::move(text), false); }
    int ask(std::string question) { return add(std::move(question), true); }

    bool is_open() const { return !waiting_.empty(); }
    bool pauses_game() const { return is_open() && waiting_.front().pauses_game; }

    /// Takes out of a frame's input what is meant for the open dialog, and adds its answer.
    void filter(Input& input, Vec2 overlay_size);
    /// Adds the open dialog, if any, on top of the picture.
    void draw(DrawList& list) const;

private:
    struct Button {
        Rect area;
        const char* label;
        bool answer;
    };
    struct Layout {
        Rect panel;
        std::vector<Button> buttons;
    };

    int add(std::string text, bool is_question);
    Layout layout(Vec2 overlay_size) const;
    std::optional<bool> read_answer(const std::vector<Button>& buttons);
    bool pressed_on_any_pad(int button) const;

    std::deque<Dialog> waiting_;
    int last_id_ = 0;
    Controls controls_;
    bool chosen_ = true;           ///< the answer that Enter gives
    std::optional<bool> touched_;  ///< the button on which the pointer went down
    Vec2 last_pointer_;
    bool awaiting_release_ = false;  ///< the press that has closed a dialog must not reach the game
};

}  // namespace driftpop
