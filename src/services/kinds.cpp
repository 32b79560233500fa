/*
 * Registers the kinds of this folder by calling each family's own function on the one catalog.
 */
#include "services/kinds.hpp"

namespace driftpop {

void add_service_kinds(Catalog& catalog) {
    add_cloud_button(catalog);
    add_consent_listeners(catalog);
    add_first_start_screens(catalog);
    add_online_loader(catalog);
    add_play_panel(catalog);
    add_sign_in_overlay(catalog);
}

}  // namespace driftpop
