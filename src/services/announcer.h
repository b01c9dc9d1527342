// What a screen reader tells its user of the game's events, beside what the windows show.
#pragma once

#include "core/message.h"

namespace talvoria::services {

// Says a message to an assistive tool's user once, as one sentence: nothing is shown, nothing
// waits for it, and nothing is said twice. Messages announced while a dialog is open are said
// once it has closed, in their order.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(const core::Message& message) = 0;
};

}  // namespace talvoria::services
