/*
 * Turns a raw request target into a decoded path and a list of decoded pairs. ParseTarget splits
 * first and decodes the pieces afterwards, so an escaped %26 stays inside its value instead of
 * starting a new field. Pairs keep their order and duplicates, and Find searches from the front.
 * After a false return the outputs may be partly filled.
 */
#include "server/Query.h"

namespace crypta::server {
namespace {
int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Used for paths as well, so '+' becomes a space there too. "%4B" gives 4 * 16 + 11 = 75, the
// letter K.
bool Decode(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= text.size())   // a cut escape
                return false;
            int high = Hex(text[i + 1]), low = Hex(text[i + 2]);
            if (high < 0 || low < 0)
                return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}
} // namespace

// The pointer leads into fields and is valid until they change.
const std::string* Query::Find(std::string_view name) const
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return &value;
    return nullptr;
}

bool ParseTarget(std::string_view target, std::string& path, Query& query, std::size_t maxFields)
{
    query.fields.clear();
    std::size_t mark = target.find('?');
    if (!Decode(target.substr(0, mark), path))
        return false;
    if (mark == std::string_view::npos)
        return true;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        std::size_t amp = rest.find('&');
        std::string_view field = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
        if (field.empty())
            continue;
        // Empty fields were skipped above, so "a=1&&b=2" counts as two.
        if (query.fields.size() >= maxFields)
            return false;
        std::size_t eq = field.find('=');
        std::string key, value;
        // Without '=' the whole field is the key and the value stays empty; "a=b=c" gives the
        // value "b=c".
        if (!Decode(field.substr(0, eq), key))
            return false;
        if (eq != std::string_view::npos && !Decode(field.substr(eq + 1), value))
            return false;
        query.fields.emplace_back(std::move(key), std::move(value));
    }
    return true;
}

} // namespace crypta::server
