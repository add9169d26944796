#include "state/AutoSale.h"

#include "state/JsonHelper.h"

#include <nlohmann/json.hpp>

void AutoSale::EnableByGoodPrice()
{
    isSellByGoodPrice = true;
    isSellByAnyPrice = false;
}

void AutoSale::EnableByAnyPrice()
{
    isSellByGoodPrice = false;
    isSellByAnyPrice = true;
}

void AutoSale::DisableAutoSale()
{
    isSellByGoodPrice = false;
    isSellByAnyPrice = false;
}

std::string AutoSale::ToJson() const
{
    std::string out = "{\"isSellByGoodPrice\":";
    out += isSellByGoodPrice ? "true" : "false";
    out += ",\"isSellByAnyPrice\":";
    out += isSellByAnyPrice ? "true" : "false";
    out += '}';
    return out;
}

std::optional<AutoSale> AutoSale::FromJson(std::string_view text)
{
    nlohmann::json document = JsonHelper::Parse(text);
    if(!document.is_object())
        return std::nullopt;
    AutoSale record;
    for(auto [name, field] : {std::pair{"isSellByGoodPrice", &record.isSellByGoodPrice},
                              std::pair{"isSellByAnyPrice", &record.isSellByAnyPrice}})
    {
        auto found = document.find(name);
        if(found == document.end())
            continue;
        std::optional<bool> value = JsonHelper::ReadBool(*found);
        if(!value)
            return std::nullopt;
        *field = *value;
    }
    return record;
}
