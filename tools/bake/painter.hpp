#pragma once

#include <optional>

#include "bake/layer.hpp"
#include "bake/runner.hpp"

namespace driftpop::bake {

class Studio;

/// Runs the statements of a picture for one of its frames.
class Painter : public Runner {
public:
    Painter(Studio& studio, Scope scope, int frame, int frames);

    /// The layer as it is once the block has drawn on it.
    Layer paint(Layer layer, const std::vector<Statement>& block, const Scope& variables = {});

private:
    struct Drawing {
        Layer layer;
        std::optional<Vec2> origin;
    };

    void perform(const Statement& statement) override;
    bool is_for_this_frame(const Statement& frame_block) const;
    /// A part or a picture's frame, as the call's options ask for it.
    Drawing fetch(const std::string& name, Arguments& call);
    void put(Arguments& call);
    void group(const Statement& statement, Arguments& call);
    void scatter(const Statement& statement);

    Studio& studio_;
    int frame_;
    Layer* target_ = nullptr;
};

/// How many frames the `frame` blocks among these statements speak of; at least 1.
int frames_named_in(const std::vector<Statement>& block, const Scope& scope);

}  // namespace driftpop::bake
