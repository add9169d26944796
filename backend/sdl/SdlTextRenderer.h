#pragma once
// Turns text layouts into textures: one white texture per run, tinted when drawn, cached by the layout request.

#include "backend/sdl/DrawTarget.h"
#include "backend/sdl/SdlTextShaper.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A laid-out text ready to draw: its layout and, for each line, a texture per run (nullptr for an empty run).
struct PreparedText {
    TextLayout layout;
    std::vector<std::vector<std::unique_ptr<DrawTexture>>> textures;
    uint64_t lastUsed = 0;
};

// Colour is not part of the key: runs are rendered white and tinted at draw time, so a fading or recoloured label
// reuses its textures. Entries not drawn for a few seconds of frames are freed by EndFrame.
class SdlTextRenderer {
public:
    SdlTextRenderer(DrawTarget& target, SdlTextShaper& shaper);

    // The prepared text for a request; valid until the next EndFrame.
    const PreparedText& Prepare(const TextLayoutRequest& request);
    // Frees what has not been drawn lately.
    void EndFrame();
    size_t CachedCount() const { return cache.size(); }
    SdlTextShaper& Shaper() { return shaper; }

private:
    DrawTarget& target;
    SdlTextShaper& shaper;
    std::map<TextLayoutRequest, PreparedText> cache;
    uint64_t frame = 0;
};
