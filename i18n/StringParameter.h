#pragma once
// A named parameter of a translated text: "{name}" in the text stands for its value.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

struct StringParameter {
    std::string name;
    std::string value;

    StringParameter() = default;
    StringParameter(std::string parameterName, std::string parameterValue)
        : name(std::move(parameterName)), value(std::move(parameterValue))
    {
    }

    // Replaces, for each parameter in list order, every "{name}" of the text by its value (exact matching). The
    // result of one replacement is the input of the next, so a value that contains "{other}" is itself
    // replaced only by a parameter that comes later in the list; a replaced value is never scanned again by
    // the same parameter.
    static std::string ReplaceByStringParameters(std::string_view text, const std::vector<StringParameter>& parameters);
};

} // namespace crypta
