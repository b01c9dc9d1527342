/*
 * Keeps one list per language in a slot indexed by the enum's value, filled by of() on first use
 * or replaced by put().
 */
#include "players/word_lists.h"

#include <utility>

namespace talvoria::players {

WordLists& WordLists::shared()
{
    static WordLists lists;
    return lists;
}

WordList& WordLists::of(core::Language language)
{
    std::unique_ptr<WordList>& list = m_lists[static_cast<std::size_t>(language)];
    if (!list) {
        std::optional<WordList> read = WordList::fromFile(WordList::debianPath(language), language);
        // An unreadable file leaves an empty list in the slot, so it is not tried again.
        list = std::make_unique<WordList>(read ? std::move(*read) : WordList(language, {}));
    }
    return *list;
}

void WordLists::put(WordList words)
{
    const auto at = static_cast<std::size_t>(words.language());
    m_lists[at] = std::make_unique<WordList>(std::move(words));
}

}  // namespace talvoria::players
