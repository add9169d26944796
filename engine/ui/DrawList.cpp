/*
 * Empties the frame's buffers and stores texts as offsets, which stay valid when the string moves
 * its storage.
 */
#include "engine/ui/DrawList.h"

namespace crypta {

void DrawList::Clear()
{
    commands.clear();
    strings.clear();
    lines.clear();
    spans.clear();
}

DrawString DrawList::Add(std::string_view text)
{
    DrawString range{static_cast<uint32_t>(strings.size()), static_cast<uint32_t>(text.size())};
    strings.append(text);
    return range;
}

} // namespace crypta
