#pragma once
// What a character's dialogue needs of the body that meets it: the name the dialogue calls it by.

#include <string_view>

namespace crypta {

// A component of a walking character implements this next to Component (the ghost does), so dialogue components
// find it on the entering object with GetComponent<DialogCharacter>() without depending on the character's class.
class DialogCharacter {
public:
    virtual ~DialogCharacter() = default;
    virtual std::string_view DialogName() const = 0;
};

} // namespace crypta
