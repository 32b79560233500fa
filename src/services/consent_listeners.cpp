#include "core/actor.hpp"
#include "core/ads.hpp"
#include "services/kinds.hpp"

namespace driftpop {
namespace {

/// Takes the consent form's answer in a room that has no hero to do so.
class ConsentListener : public Actor {
public:
    struct Constants {
        bool tells_applovin;
    };

    explicit ConsentListener(const Constants& row) : row_(row) {}

    void on_result(const AsyncResult& result) override {
        const std::optional<bool> allowed = take_consent_answer(game(), result);
        if (allowed && row_.tells_applovin && globals().Ads_NetWork == ad_network::applovin) {
            game().services.applovin->set_user_consent(*allowed ? "Yes" : "No");
        }
    }

private:
    const Constants& row_;
};

constexpr KindOf<ConsentListener> consent_listeners[] = {
    {"obj_consent", {}, {.tells_applovin = true}},
    {"obj_consent_AppLovin", {}, {.tells_applovin = false}},  // despite its name
};

}  // namespace

void add_consent_listeners(Catalog& catalog) {
    catalog.add(consent_listeners);
}

}  // namespace driftpop
