// The manual page and the README against the real main window: every access key of its buttons
// and menus is one they name, and the page names every item of the menus those keys open.
#include "program_fixture.h"
#include "scripted_ui.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace talvoria {
namespace {

// "Alt+S" for "&SPIN"; empty when the caption has no access key.
std::string accessKey(const QString& caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size()) {
        return {};
    }
    return "Alt+" + caption.mid(at + 1, 1).toUpper().toStdString();
}

std::string withoutMarks(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&')).toStdString();
}

// The text of the page's KEYS item for `key`, up to the next macro line, or nothing.
std::optional<std::string> keyItem(const std::string& page, const std::string& key)
{
    const std::string tag = "\n.B " + key + "\n";
    const std::size_t keys = page.find("\n.SH KEYS\n");
    const std::size_t found = keys == std::string::npos ? keys : page.find(tag, keys);
    if (found == std::string::npos || page.find("\n.SH ", keys + 1) < found) {
        return std::nullopt;
    }
    const std::size_t start = found + tag.size();
    return page.substr(start, page.find("\n.", start) - start);
}

TEST(Manual, NamesEveryAccessKeyOfTheMainWindowAndTheItemsOfItsMenus)
{
    testing::ProgramOnFolder program;
    program.files.append(storage::PuzzleList::Regular, "HELLO WORLD");
    program.session.show(services::Window::Main);
    QMainWindow* window = program.session.mainWindow();
    ASSERT_NE(window, nullptr);
    const std::string page = testing::readFile(TALVORIA_SOURCE_DIR "/packaging/man/talvoria.6");
    const std::string readme = testing::readFile(TALVORIA_SOURCE_DIR "/README.md");

    std::vector<std::string> keys;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        const std::string key = accessKey(button->text());
        if (!key.empty()) {
            EXPECT_TRUE(keyItem(page, key)) << key << " (" << withoutMarks(button->text()) << ") is not in KEYS";
            keys.push_back(key);
        }
    }
    for (const QAction* title : window->menuBar()->actions()) {
        const std::string key = accessKey(title->text());
        ASSERT_FALSE(key.empty()) << withoutMarks(title->text()) << " has no access key";
        keys.push_back(key);
        const std::optional<std::string> item = keyItem(page, key);
        if (!item) {
            ADD_FAILURE() << key << " (the " << withoutMarks(title->text()) << " menu) is not in KEYS";
            continue;
        }
        for (const QAction* entry : title->menu()->actions()) {
            if (!entry->isSeparator()) {
                EXPECT_TRUE(item->find(withoutMarks(entry->text())) != std::string::npos)
                    << key << "'s item does not name " << withoutMarks(entry->text()) << ": " << *item;
            }
        }
    }
    EXPECT_EQ(keys.size(), 5U) << "three buttons and two menus";
    for (const std::string& key : keys) {
        EXPECT_NE(readme.find(key), std::string::npos) << "the README does not name " << key;
    }
}

}  // namespace
}  // namespace talvoria
