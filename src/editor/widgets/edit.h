// The phrase editor window: the listing, the add box and its buttons, and the Edit, View and
// Options menus.
#pragma once

#include "editor/phrase_editor.h"
#include "editor/widgets/listing_view.h"
#include "ui/qt/logic_window.h"

#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvoria::editor {

class Edit final : public ui::LogicWindow<PhraseEditor> {
public:
    explicit Edit(PhraseEditor& logic);

    // The size of the area below the menu bar.
    static constexpr int kClientWidth = 425;
    static constexpr int kClientHeight = 407;

    QLabel* frame1Caption() const { return m_frame1; }
    QLabel* frame2Caption() const { return m_frame2; }
    ListingView* existing() const { return m_existing; }
    QLineEdit* addword() const { return m_addword; }
    QPushButton* command1() const { return m_command1; }
    QPushButton* command2() const { return m_command2; }
    QPushButton* command4() const { return m_command4; }

protected:
    bool event(QEvent* event) override;

private:
    void build();
    // The accessible descriptions of the controls that show the lists.
    void describe();
    void render() override;
    // The add box's tooltip and description show the board's rows as an add would store them.
    void showAddwordRows(const std::vector<std::string>& rows);
    // The title bar's close control closes the editor as "Close" does.
    void closeRequested() override { logic().closeClicked(); }

    QLabel* m_frame1 = nullptr;
    QLabel* m_frame2 = nullptr;
    ListingView* m_existing = nullptr;
    QLineEdit* m_addword = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command4 = nullptr;
    QAction* m_keepWordsWhole = nullptr;
    Existing m_shownExisting;
    std::vector<std::string> m_shownRows;
};

}  // namespace talvoria::editor
