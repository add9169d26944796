/*
 * Turns the gift offer into JSON text and back. ToJson builds the text by hand in a fixed member
 * order, with JsonHelper writing the values; FromJson parses it and passes each list element to
 * ReadGift. Reading is all or nothing: the caller gets a complete offer or no offer.
 */
#include "state/AdGifts.h"

#include "state/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace crypta {

namespace {
// One gift of an offer text; nothing when a member has the wrong kind.
std::optional<AdGift> ReadGift(const nlohmann::json& object)
{
    if(!object.is_object())
        return std::nullopt;
    AdGift gift;
    // The chain stops at the first member that fails, and the partly filled gift is then dropped.
    bool ok = JsonHelper::ReadMember(object, "type", gift.type) &&
              JsonHelper::ReadMember(object, "name", gift.name) &&
              JsonHelper::ReadMember(object, "logo", gift.logo) &&
              JsonHelper::ReadMember(object, "price", gift.price) &&
              JsonHelper::ReadMember(object, "value", gift.value) &&
              JsonHelper::ReadMember(object, "cryptaIndex", gift.cryptaIndex);
    if(!ok)
        return std::nullopt;
    return gift;
}
}

std::string AdGifts::ToJson() const
{
    std::string out = "{\"list\":[";
    for(size_t i = 0; i < list.size(); ++i)
    {
        const AdGift& gift = list[i];
        // The comma goes before each gift but the first, so an empty list gives {"list":[]}.
        if(i)
            out += ',';
        out += "{\"type\":";
        JsonHelper::AppendText(out, gift.type);
        out += ",\"name\":";
        JsonHelper::AppendText(out, gift.name);
        out += ",\"logo\":";
        JsonHelper::AppendText(out, gift.logo);
        out += ",\"price\":";
        JsonHelper::AppendInt(out, gift.price);
        out += ",\"value\":";
        JsonHelper::AppendNumber(out, gift.value);
        out += ",\"cryptaIndex\":";
        JsonHelper::AppendInt(out, gift.cryptaIndex);
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<AdGifts> AdGifts::FromJson(std::string_view text)
{
    nlohmann::json document = JsonHelper::Parse(text);
    if(!document.is_object())
        return std::nullopt;
    AdGifts offer;
    auto found = document.find("list");
    // An object without a list is a valid, empty offer, unlike a list of the wrong kind, which is
    // refused.
    if(found == document.end())
        return offer;
    if(!found->is_array())
        return std::nullopt;
    offer.list.reserve(found->size());
    for(const nlohmann::json& element : *found)
    {
        std::optional<AdGift> gift = ReadGift(element);
        // One unreadable gift refuses the whole offer, even when the gifts before it were read.
        if(!gift)
            return std::nullopt;
        offer.list.push_back(std::move(*gift));
    }
    return offer;
}

} // namespace crypta
