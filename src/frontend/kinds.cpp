/*
 * Gathers the front end's kinds, so that one call puts all its families into the catalog.
 */
#include "frontend/kinds.hpp"

namespace driftpop {

void add_frontend_kinds(Catalog& catalog) {
    add_character_room(catalog);
    add_map_path(catalog);
    add_questions(catalog);
    add_save_notice(catalog);
    add_settings_menu(catalog);
    add_title_screen(catalog);
    add_world_map(catalog);
}

}  // namespace driftpop
