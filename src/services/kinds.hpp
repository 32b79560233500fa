#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_service_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_cloud_button(Catalog& catalog);
void add_consent_listeners(Catalog& catalog);
void add_first_start_screens(Catalog& catalog);
void add_online_loader(Catalog& catalog);
void add_play_panel(Catalog& catalog);
void add_sign_in_overlay(Catalog& catalog);

}  // namespace driftpop
