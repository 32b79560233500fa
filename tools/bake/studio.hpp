#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/baked.hpp"
#include "bake/palette.hpp"
#include "bake/runner.hpp"
#include "bake/typeface.hpp"

namespace driftpop::bake {

struct Sources {
    SourceFile palette;
    SourceFile typeface;
    std::vector<SourceFile> pictures;  ///< each named ".../AREA/FILE.pix"
};

/// Knows all that the sources declare, and paints a picture when it is first asked for.
class Studio {
public:
    explicit Studio(Sources sources);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    struct Entry {
        std::string name;
        std::string_view file;
    };

    /// In the order of their declarations.
    const std::vector<Entry>& pictures() const { return pictures_; }
    const std::vector<Entry>& fonts() const { return fonts_; }

    const BakedPicture& picture(const std::string& name);
    BakedFont font(const std::string& name) const;

    const Sources& sources() const { return sources_; }
    const Palette& palette() const { return palette_; }
    const Typeface& typeface() const { return typeface_; }
    const Definitions& templates() const { return templates_; }
    /// Null if no part has this name.
    const Definition* part(std::string_view name) const;

private:
    class Declarer;

    BakedPicture paint(const std::string& name, const Definition& definition);

    Sources sources_;
    Palette palette_;
    Typeface typeface_;
    std::vector<std::vector<Statement>> files_;
    Definitions templates_;
    Definitions definitions_;  ///< pictures, parts and fonts
    std::vector<Entry> pictures_;
    std::vector<Entry> fonts_;
    std::map<std::string, BakedPicture> painted_;
    std::set<std::string> on_the_easel_;
};

}  // namespace driftpop::bake
