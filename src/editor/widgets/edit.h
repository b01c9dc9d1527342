// The phrase editor window: the listing, the add box and its buttons, and the Edit and View menus.
#pragma once

#include "phrase_editor.h"

#include <QMainWindow>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace talvoria::editor {

class Edit final : public QMainWindow {
public:
    explicit Edit(std::unique_ptr<PhraseEditor> logic);
    ~Edit() override;

    PhraseEditor& logic() { return *m_logic; }

    // The size of the area below the menu bar.
    static constexpr int kClientWidth = 425;
    static constexpr int kClientHeight = 407;

    QLabel* frame1Caption() const { return m_frame1; }
    QLabel* frame2Caption() const { return m_frame2; }
    QPlainTextEdit* existing() const { return m_existing; }
    QLineEdit* addword() const { return m_addword; }
    QPushButton* command1() const { return m_command1; }
    QPushButton* command2() const { return m_command2; }
    QPushButton* command4() const { return m_command4; }

protected:
    bool event(QEvent* event) override;
    // The title bar's close control closes the editor as "Close" does, except while a modal
    // dialog is open: a handler then waits in it, and the close is refused.
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    // The accessible descriptions of the controls that show the lists.
    void describe();
    void render();

    std::unique_ptr<PhraseEditor> m_logic;
    QLabel* m_frame1 = nullptr;
    QLabel* m_frame2 = nullptr;
    QPlainTextEdit* m_existing = nullptr;
    QLineEdit* m_addword = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command4 = nullptr;
    std::string m_shownListing;  // what `existing` holds, kept to skip refilling a long listing
    int m_focusRequestsSeen = 0;
};

}  // namespace talvoria::editor
