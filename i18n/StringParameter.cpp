/*
 * Fills the placeholders of a text with one search-and-copy pass per parameter.
 */
#include "i18n/StringParameter.h"

namespace crypta {

std::string StringParameter::ReplaceByStringParameters(std::string_view text,
                                                       const std::vector<StringParameter>& parameters)
{
    std::string result(text);
    for(const StringParameter& parameter : parameters)
    {
        // The braces keep the pattern at least two characters long, so even an empty name moves
        // the search on.
        const std::string pattern = "{" + parameter.name + "}";
        std::string replaced;
        size_t from = 0;
        size_t at;
        while((at = result.find(pattern, from)) != std::string::npos)
        {
            replaced.append(result, from, at - from);
            replaced += parameter.value;
            from = at + pattern.size();
        }
        // A match leaves from above 0, so 0 means no match and result stays untouched.
        if(from == 0)
            continue;
        replaced.append(result, from, std::string::npos);
        result = std::move(replaced);
    }
    return result;
}

} // namespace crypta
