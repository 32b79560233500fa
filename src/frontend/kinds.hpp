#pragma once

#include "engine/catalog.hpp"

namespace driftpop {

void add_frontend_kinds(Catalog& catalog);

// Each family's file adds its own table.
void add_character_room(Catalog& catalog);
void add_map_path(Catalog& catalog);
void add_questions(Catalog& catalog);
void add_save_notice(Catalog& catalog);
void add_settings_menu(Catalog& catalog);
void add_title_screen(Catalog& catalog);
void add_world_map(Catalog& catalog);

}  // namespace driftpop
