// The phrase editor window: the listing, the add box and its buttons, and the Edit, View and
// Options menus.
#pragma once

#include "editor/phrase_editor.h"
#include "editor/widgets/listing_view.h"
#include "ui/qt/logic_window.h"

#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvoria::editor {

class EditorWindow final : public ui::LogicWindow<PhraseEditor> {
public:
    explicit EditorWindow(PhraseEditor& logic);

    // The size of the area below the menu bar.
    static constexpr int kClientWidth = 425;
    static constexpr int kClientHeight = 407;

    QLabel* listingCaption() const { return m_listingCaption; }
    QLabel* addCaption() const { return m_addCaption; }
    ListingView* listing() const { return m_listing; }
    QLineEdit* phraseBox() const { return m_phraseBox; }
    QPushButton* addRegularButton() const { return m_addRegularButton; }
    QPushButton* addBonusButton() const { return m_addBonusButton; }
    QPushButton* closeButton() const { return m_closeButton; }

protected:
    bool event(QEvent* event) override;

private:
    void build();
    // The accessible descriptions of the controls that show the lists.
    void describe();
    void render() override;
    // Every colour of the window from the designed or the high-contrast palette.
    void recolour(bool highContrast);
    // The add box's tooltip and description show the board's rows as an add would store them.
    void showPhraseRows(const std::vector<std::string>& rows);
    // The title bar's close control closes the editor as "Close" does.
    void closeRequested() override { logic().closeClicked(); }

    QLabel* m_listingCaption = nullptr;
    QLabel* m_addCaption = nullptr;
    ListingView* m_listing = nullptr;
    QLineEdit* m_phraseBox = nullptr;
    QPushButton* m_addRegularButton = nullptr;
    QPushButton* m_addBonusButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QAction* m_keepWordsWhole = nullptr;
    QWidget* m_client = nullptr;
    QFrame* m_listingFrame = nullptr;
    QFrame* m_addFrame = nullptr;
    services::ChoiceStore::Subscription m_choicesHeard;
    bool m_highContrast = false;
    Existing m_shownExisting;
    std::vector<std::string> m_shownRows;
};

}  // namespace talvoria::editor
