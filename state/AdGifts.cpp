#include "state/AdGifts.h"

#include "state/JsonHelper.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace {
// Reads the member into field when present; false when it is present with the wrong kind.
template<class T, class Read>
bool ReadMember(const nlohmann::json& object, const char* name, T& field, Read read)
{
    auto found = object.find(name);
    if(found == object.end())
        return true;
    std::optional<T> value = read(*found);
    if(!value)
        return false;
    field = std::move(*value);
    return true;
}

std::optional<AdGift> ReadGift(const nlohmann::json& object)
{
    if(!object.is_object())
        return std::nullopt;
    AdGift gift;
    bool ok = ReadMember(object, "type", gift.type, JsonHelper::ReadText) &&
              ReadMember(object, "name", gift.name, JsonHelper::ReadText) &&
              ReadMember(object, "logo", gift.logo, JsonHelper::ReadText) &&
              ReadMember(object, "price", gift.price, JsonHelper::ReadInt) &&
              ReadMember(object, "value", gift.value, JsonHelper::ReadDouble) &&
              ReadMember(object, "cryptaIndex", gift.cryptaIndex, JsonHelper::ReadInt);
    if(!ok)
        return std::nullopt;
    return gift;
}

void AppendInt(std::string& out, int32_t value)
{
    char text[16];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}
}

std::string AdGifts::ToJson() const
{
    std::string out = "{\"list\":[";
    for(size_t i = 0; i < list.size(); ++i)
    {
        const AdGift& gift = list[i];
        if(i)
            out += ',';
        out += "{\"type\":";
        JsonHelper::AppendText(out, gift.type);
        out += ",\"name\":";
        JsonHelper::AppendText(out, gift.name);
        out += ",\"logo\":";
        JsonHelper::AppendText(out, gift.logo);
        out += ",\"price\":";
        AppendInt(out, gift.price);
        out += ",\"value\":";
        JsonHelper::AppendNumber(out, gift.value);
        out += ",\"cryptaIndex\":";
        AppendInt(out, gift.cryptaIndex);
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
    if(found == document.end())
        return offer;
    if(!found->is_array())
        return std::nullopt;
    offer.list.reserve(found->size());
    for(const nlohmann::json& element : *found)
    {
        std::optional<AdGift> gift = ReadGift(element);
        if(!gift)
            return std::nullopt;
        offer.list.push_back(std::move(*gift));
    }
    return offer;
}
