#include "core/loader.hpp"
#include "core/settings.hpp"
#include "services/cloud_copy.hpp"
#include "services/cloud_sync.hpp"
#include "services/kinds.hpp"
#include "services/remote_values.hpp"

namespace driftpop {
namespace {

/// How far a cloud result moves the loading bar, in overlay pixels.
double bar_gain(Download::Outcome outcome) {
    switch (outcome) {
        case Download::Outcome::no_text: return 10;
        case Download::Outcome::not_signed_in: return 20;
        case Download::Outcome::no_copy: return 30;
        default: return 50;
    }
}

/// The loader with its ears open: it takes the remote values and, for a player who is signed in,
/// restores a newer save from the cloud without asking.
class OnlineLoader : public Loader {
public:
    void create() override {
        Loader::create();
        if (game().services.cloud->is_signed_in()) request_download(game());
    }

    void on_result(const AsyncResult& result) override {
        take_remote_values(game(), result);

        const auto [outcome, text] = take_download(game(), result);
        if (outcome == Download::Outcome::unrelated) return;
        if (outcome == Download::Outcome::copy) {
            load_control_layout(game());  // a restore keeps it, and the settings may not be loaded yet
            if (stage_cloud_copy(game().store, game().files, game().log, text)) restore_from_cloud(game());
        }
        bar_run += bar_gain(outcome);
        hurry();
    }
};

constexpr KindOf<OnlineLoader> sysload{"sysload"};

}  // namespace

void add_online_loader(Catalog& catalog) {
    catalog.add(sysload);
}

}  // namespace driftpop
