#pragma once
// What a service says when the game has no implementation of it.

#include "engine/Log.h"

#include <string>
#include <string_view>

namespace crypta {

// The base of every "not available" service: it tells the log once, the first time the game asks it for anything,
// that the service is missing and what the player will not get, and then answers every call as a failure (never
// as a success it did not have).
class NotAvailableNotice {
public:
    explicit NotAvailableNotice(std::string_view serviceMessage) : message(serviceMessage) {}

protected:
    void TellOnce() const
    {
        if(told)
            return;
        told = true;
        Log::Warning(message);
    }

private:
    std::string message;
    mutable bool told = false;
};

} // namespace crypta
