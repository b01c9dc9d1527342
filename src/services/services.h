// The services a window's logic talks through, handed over together.
#pragma once

#include "services/announcer.h"
#include "services/choices.h"
#include "services/clocks.h"
#include "services/dialogs.h"
#include "services/sound.h"

#include <concepts>

namespace talvoria::services {

struct Services {
    Dialogs& dialogs;
    Clocks& clocks;
    ChoiceStore& choices;
    SoundService& sounds;
    Announcer& announcer;

    Services(Dialogs& d, Clocks& c, ChoiceStore& ch, SoundService& s, Announcer& a)
        : dialogs(d), clocks(c), choices(ch), sounds(s), announcer(a)
    {
    }
    // One object that offers every service, as a scripted stand-in does.
    template <class All>
    requires std::derived_from<All, Dialogs> && std::derived_from<All, Clocks> && std::derived_from<All, ChoiceStore> &&
        std::derived_from<All, SoundService> && std::derived_from<All, Announcer>
        Services(All& all) : Services(all, all, all, all, all)  // NOLINT(google-explicit-constructor)
    {
    }
};

}  // namespace talvoria::services
