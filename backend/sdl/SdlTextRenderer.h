#pragma once
// Turns shaped lines into textures: one white texture per run, tinted when drawn, cached by the line request.

#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/SdlTextShaper.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace crypta {

// A shaped line ready to draw: its runs and a texture for each (nullptr for an empty run).
struct PreparedLine {
    ShapedLine line;
    std::vector<std::unique_ptr<DrawTexture>> textures;
    uint64_t lastUsed = 0;
};

// Colour is not part of the key: runs are rendered white and tinted at draw time, so a fading or recoloured label
// reuses its textures (a span's own colour is, since it splits runs). Lines not drawn for a few seconds of frames
// are freed by EndFrame.
class SdlTextRenderer {
public:
    SdlTextRenderer(DrawTarget& target, SdlTextShaper& shaper);

    // The prepared line for a request; valid until the next EndFrame.
    const PreparedLine& Prepare(const LineRequest& request);
    // Frees what has not been drawn lately.
    void EndFrame();
    size_t CachedCount() const { return cache.size(); }
    SdlTextShaper& Shaper() { return shaper; }

private:
    DrawTarget& target;
    SdlTextShaper& shaper;
    std::unordered_map<std::string, PreparedLine> cache;
    std::string key;   // reused for look-ups
    uint64_t frame = 0;
};

} // namespace crypta
