// Modal dialogs: a message, a Yes/No question and a prompt for a line of text.
#pragma once

#include "core/letters.h"
#include "core/message.h"

#include <string>

namespace talvoria::services {

// Each returns only once the player has dismissed it. A message's words may hold line breaks
// written as CR LF or LF CR.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const core::Message& text) = 0;
    // Yes or No; the default button is Yes unless the question asks before something that
    // cannot be undone.
    enum class Preferred { Yes, No };
    virtual bool ask(const core::Message& question, Preferred preferred = Preferred::Yes) = 0;
    // The typed text (UTF-8); Cancel gives the empty text. The box opens holding `typed`.
    virtual std::string prompt(const core::Message& text, const core::Message& title = {core::Text::Title},
                               const std::string& typed = {}) = 0;
    // The message's words in the players' language, for a text the logic keeps (a default name).
    virtual std::string words(const core::Message& message) const = 0;
    // The letters of the players' language: the board's, and how typed text folds into them.
    virtual const core::Letters& letters() const = 0;
    // With nobody at the table (every seat a computer's), a message closes by itself after a few
    // seconds and a question takes its default answer; otherwise each waits for a player.
    virtual void setUnattended(bool unattended) = 0;
};

}  // namespace talvoria::services
