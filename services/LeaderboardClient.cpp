/*
 * Checks the leaderboard server's base address, builds the request addresses on it and reads the
 * top list reply. The URL builders join the base to the path without testing it again, so they
 * expect the text CheckBaseAddress returned. The two checking functions report alike: a value with
 * problem emptied, or no value with problem holding the reason. Nothing is kept between calls.
 */
#include "services/LeaderboardClient.h"

#include "engine/HttpClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace crypta {

std::optional<std::string> LeaderboardClient::CheckBaseAddress(std::string_view address, std::string& problem)
{
    constexpr std::string_view scheme = "https://";
    // The size test comes first because std::equal reads as many characters of the address as the
    // scheme has. Only the address is lowered, so a scheme typed in capitals passes too.
    if(address.size() < scheme.size() ||
       !std::equal(scheme.begin(), scheme.end(), address.begin(),
                   [](char wanted, char given) { return (given >= 'A' && given <= 'Z' ? given - 'A' + 'a' : given) == wanted; }))
    {
        problem = "the address must start with https:// (the server's certificate is checked)";
        return std::nullopt;
    }
    for(unsigned char c : address)
        if(c <= 0x20 || c >= 0x7f)
        {
            problem = "the address holds a space, a control character or a non-ASCII byte";
            return std::nullopt;
        }
    if(address.find_first_of("?#") != std::string_view::npos)
    {
        problem = "the address may not hold a query or a fragment";
        return std::nullopt;
    }
    std::string base(address);
    // Stopping at the scheme's length keeps its own slashes: an address of only the scheme and
    // more slashes shrinks to the scheme, and its empty host is refused below.
    while(base.size() > scheme.size() && base.back() == '/')
        base.pop_back();
    std::string_view host = std::string_view(base).substr(scheme.size());
    host = host.substr(0, host.find('/'));
    // A leading ":" is a port without a host. The "@" is searched for before the first "/" only,
    // so a prefix may hold one.
    if(host.empty() || host.front() == ':' || host.find('@') != std::string_view::npos)
    {
        problem = "the address names no host (or carries a user name)";
        return std::nullopt;
    }
    problem.clear();
    return "https://" + base.substr(scheme.size());
}

std::string LeaderboardClient::ReportUrl(std::string_view base, std::string_view deviceId, std::string_view money,
                                         std::string_view country)
{
    return std::string(base) + std::string(path) + "?op=updateplayer&android=" + HttpClient::EscapeQueryValue(deviceId) +
           "&newmoney=" + HttpClient::EscapeQueryValue(money) + "&newcountry=" + HttpClient::EscapeQueryValue(country);
}

std::string LeaderboardClient::TopListUrl(std::string_view base)
{
    return std::string(base) + std::string(path) + "?op=gettoplist";
}

std::string LeaderboardClient::RenameUrl(std::string_view base, std::string_view deviceId, std::string_view newName)
{
    return std::string(base) + std::string(path) + "?op=changename&android=" + HttpClient::EscapeQueryValue(deviceId) +
           "&newname=" + HttpClient::EscapeQueryValue(newName);
}

std::string LeaderboardClient::MoneyQueryText(std::string savedForm)
{
    std::erase(savedForm, '+');
    return savedForm;
}

std::optional<LeaderList> LeaderboardClient::ParseTopList(std::string_view body, std::string& problem)
{
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if(reply.is_discarded() || !reply.is_object())
    {
        problem = "the reply is not a JSON object";
        return std::nullopt;
    }
    auto count = reply.find("count");
    // The parser stores non-negative integers as unsigned, so each kind is compared in its own
    // type; a huge unsigned value read as signed could turn negative and pass. 3000000000 fails
    // the first comparison, -3000000000 the second, and 5.0 is no integer at all.
    if(count == reply.end() || !count->is_number_integer() ||
       (count->is_number_unsigned() ? count->get<std::uint64_t>() > INT_MAX
                                    : (count->get<std::int64_t>() < INT_MIN || count->get<std::int64_t>() > INT_MAX)))
    {
        problem = "\"count\" is missing or not a 32-bit integer";
        return std::nullopt;
    }
    auto rows = reply.find("leaderPlayers");
    if(rows == reply.end() || !rows->is_array())
    {
        problem = "\"leaderPlayers\" is missing or not an array";
        return std::nullopt;
    }
    if(rows->size() > maxRows)
    {
        problem = "\"leaderPlayers\" has " + std::to_string(rows->size()) + " rows, more than " +
                  std::to_string(maxRows);
        return std::nullopt;
    }
    LeaderList list;
    list.count = static_cast<int>(count->get<std::int64_t>());
    list.leaderPlayers.reserve(rows->size());
    for(std::size_t i = 0; i < rows->size(); ++i)
    {
        const nlohmann::json& row = (*rows)[i];
        LeaderPlayer player;
        // The pointers lead into this turn's player, so the row is filled through them before it
        // is moved into the list.
        std::pair<const char*, std::string*> fields[] = {
            {"rank", &player.rank}, {"name", &player.name}, {"country", &player.country}, {"money", &player.money}};
        if(!row.is_object())
        {
            problem = "row " + std::to_string(i) + " is not an object";
            return std::nullopt;
        }
        for(auto [name, value] : fields)
        {
            auto field = row.find(name);
            if(field == row.end() || !field->is_string())
            {
                problem = "row " + std::to_string(i) + ": \"" + name + "\" is missing or not a text";
                return std::nullopt;
            }
            *value = field->get<std::string>();
        }
        list.leaderPlayers.push_back(std::move(player));
    }
    problem.clear();
    return list;
}

} // namespace crypta
