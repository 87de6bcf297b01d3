/*
 * Links the names a program uses for its fonts to the family names stored in the font files.
 * registerFont reads the family through fontconfig, adds the file to the current configuration and
 * records the pair for familyFor.
 */
#include "platform/Fonts.h"
#include "platform/Trace.h"

#include "platform/internal/TextEngine.h"

#include <fontconfig/fontconfig.h>

#include <iostream>
#include <map>

namespace platform {

namespace {
std::map<std::string, std::string>& families() {
    static std::map<std::string, std::string> m;
    return m;
}
} // namespace

bool Fonts::registerFont(const std::string& name, const std::string& path) {
    int count = 0;
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
    if (!pattern) {
        platform::warn() << "cannot read font " << path << " for \"" << name << "\"\n";
        return false;
    }
    // The string belongs to the pattern, so it is copied before FcPatternDestroy frees it.
    FcChar8* family = nullptr;
    std::string familyName;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch) {
        familyName = reinterpret_cast<const char*>(family);
    }
    FcPatternDestroy(pattern);
    if (familyName.empty() ||
        !FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
        platform::warn() << "cannot register font " << path << " for \"" << name << "\"\n";
        return false;
    }
    // Registering a name again replaces its family. This is reached just when fontconfig has
    // accepted the file, so a failed call leaves the earlier entry in place.
    families()[name] = familyName;
    TextEngine::fontsChanged();
    return true;
}

std::string Fonts::familyFor(const std::string& name) {
    auto it = families().find(name);
    return it == families().end() ? name : it->second;
}

} // namespace platform
