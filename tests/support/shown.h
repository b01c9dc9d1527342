// The main game's values as a test reads them: a wedge as the wheel's label words it.
#pragma once

#include "core/catalogue.h"
#include "game/main_game.h"

#include <optional>
#include <string>

namespace talvoria::testing {

// "" for no wedge, the amount ("300"), or the penalty's words ("Bankcrupt").
inline std::string wedgeText(const std::optional<game::Wedge>& wedge)
{
    if (!wedge) {
        return {};
    }
    switch (wedge->kind()) {
    case game::Wedge::Kind::Amount: return std::to_string(wedge->dollars());
    case game::Wedge::Kind::Bankrupt: return core::english(core::Text::Bankrupt);
    case game::Wedge::Kind::LoseATurn: return core::english(core::Text::LoseATurn);
    }
    return {};
}

inline std::string callText(game::LetterCall call)
{
    switch (call) {
    case game::LetterCall::None: return "none";
    case game::LetterCall::Consonant: return "consonant";
    case game::LetterCall::Vowel: return "vowel";
    }
    return {};
}

}  // namespace talvoria::testing
