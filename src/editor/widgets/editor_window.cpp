// The controls by their names in the window's layout (kept as their objectName) and in the code:
//   edit ............ EditorWindow          Frame1, Frame2 ........... the listing's and the add's frames
//   Frame1's caption  m_listingCaption      Frame2's caption ......... m_addCaption
//   existing ........ m_listing             addword .................. m_phraseBox
//   Command1 ........ m_addRegularButton    Command2 ................. m_addBonusButton
//   Command4 ........ m_closeButton         edt, regpuz, bonpuz ...... the Edit menu
//   view, viewreg, viewbon .. the View menu
#include "editor/widgets/editor_window.h"

#include "core/phrase.h"

#include "ui/qt/colours.h"
#include "ui/qt/fonts.h"
#include "ui/qt/on_click.h"
#include "ui/qt/placement.h"
#include "ui/qt/words.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace talvoria::editor {
namespace {

// A frame of one colour with its caption along the top edge.
QLabel* placeCaptionedFrame(QWidget* parent, int x, int y, int w, int h, const QColor& fill, const QColor& text,
                            QFrame** frame)
{
    *frame = ui::placeFrame(parent, x, y, w, h, fill);
    // Eight pixels stay free on either side, so a frame 393 wide gets a caption 377 wide. The text
    // starts empty because render() sets it from the state.
    QLabel* caption = ui::placeLabel(*frame, 8, 0, w - 16, 22, QString());
    caption->setFont(ui::sansFont(12));
    ui::setTextColour(caption, text);
    return caption;
}

// Text boxes keep the system's colours inside the coloured frames, whose palette they inherit.
void plainColours(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ui::colour::windowBackground());
    palette.setColor(QPalette::Text, ui::colour::black);
    box->setPalette(palette);
}

QPushButton* placeButton(QWidget* parent, int x, int y, core::Text caption)
{
    auto* button = new QPushButton(ui::words(caption), parent);
    button->setGeometry(x, y, 81, 25);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

// The row's cells for the tooltip, a cell no letter call can show marked out from the rest.
QString markUncallable(const QString& row, const core::Letters& letters)
{
    // Each character is escaped on its own because the result is read as rich text, where a
    // less-than sign would start a tag. Marking and escaping can make the result longer than the
    // row, so widths must be taken from the plain row.
    QString out;
    for (const QString& character : ui::characters(row)) {
        const bool uncallable = !letters.uncallable(ui::fromQt(character)).empty();
        out += uncallable ? QStringLiteral("<u style='background:#ffd0d0'>") + character.toHtmlEscaped() +
                                QStringLiteral("</u>")
                          : character.toHtmlEscaped();
    }
    return out;
}

}  // namespace

// build() comes first, since render() uses the controls it creates without a null check.
EditorWindow::EditorWindow(PhraseEditor& logic) : LogicWindow(logic)
{
    setObjectName(QStringLiteral("edit"));
    build();
    follow();
}

// Creates the two frames with their controls, then the tab order, menus and colours. User input
// goes straight to the logic's actions, and what the controls show comes back through render().
// The Qt parents own the controls, so the member pointers are never deleted here.
void EditorWindow::build()
{
    QWidget* client = ui::makeClient(this, ui::words(core::Text::EditorTitle), ui::sansFont(8.25), ui::colour::teal,
                                     {kClientWidth, kClientHeight});
    m_client = client;

    QFrame* listingFrame = nullptr;
    m_listingCaption =
        placeCaptionedFrame(client, 16, 8, 393, 257, ui::colour::green, ui::colour::yellow, &listingFrame);
    listingFrame->setObjectName(QStringLiteral("Frame1"));
    m_listingFrame = listingFrame;
    m_listing = new ListingView(logic().listing(), listingFrame);
    m_listing->setObjectName(QStringLiteral("existing"));
    m_listing->setGeometry(56, 24, 281, 217);
    plainColours(m_listing);
    m_listing->setOnReadFailure([this] { logic().listingRead(); });
    m_listing->setOnLineReached([this](std::int64_t line) { logic().lineReached(line); });

    QFrame* addFrame = nullptr;
    m_addCaption = placeCaptionedFrame(client, 16, 272, 393, 97, ui::colour::blue, ui::colour::white, &addFrame);
    addFrame->setObjectName(QStringLiteral("Frame2"));
    m_addFrame = addFrame;
    m_phraseBox = new QLineEdit(addFrame);
    m_phraseBox->setObjectName(QStringLiteral("addword"));
    m_phraseBox->setGeometry(64, 24, 265, 25);
    // A line edit holds 32767 characters by default and cuts off the rest. Lifting the limit lets
    // the whole text reach the logic, which refuses an overlong phrase with a message instead of
    // storing a shortened one.
    m_phraseBox->setMaxLength(std::numeric_limits<int>::max());
    plainColours(m_phraseBox);
    // Every change counts as typed, one an assistive tool makes through the box's accessible text
    // among them; the editor's own text shown in the box comes back unchanged.
    connect(m_phraseBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic().setAddText(ui::fromQt(text)); });
    connect(m_phraseBox, &QLineEdit::returnPressed, this, [this] { logic().addEnter(); });

    // Both add buttons share one place and one action. render() shows the one that belongs to the
    // current list, and addClicked() takes the list from the state, not from the button.
    m_addRegularButton = placeButton(addFrame, 160, 64, core::Text::AddButton);
    m_addRegularButton->setObjectName(QStringLiteral("Command1"));
    m_addBonusButton = placeButton(addFrame, 160, 64, core::Text::AddButton);
    m_addBonusButton->setObjectName(QStringLiteral("Command2"));
    m_closeButton = placeButton(client, 176, 376, core::Text::CloseButton);
    m_closeButton->setObjectName(QStringLiteral("Command4"));
    ui::onClick(m_addRegularButton, this, [this] { logic().addClicked(); });
    ui::onClick(m_addBonusButton, this, [this] { logic().addClicked(); });
    ui::onClick(m_closeButton, this, [this] { logic().closeClicked(); });

    // Qt passes over hidden widgets when tabbing. With the regular list shown the order is
    // listing, box, add, close; with the bonus list it is listing, box, close, add.
    setTabOrder(m_listing, m_phraseBox);
    setTabOrder(m_phraseBox, m_addRegularButton);
    setTabOrder(m_addRegularButton, m_closeButton);
    setTabOrder(m_closeButton, m_addBonusButton);

    QMenu* edt = menuBar()->addMenu(ui::words(core::Text::EditMenu));
    edt->setObjectName(QStringLiteral("edt"));
    QAction* regpuz = edt->addAction(ui::words(core::Text::RegularPuzzlesItem));
    regpuz->setObjectName(QStringLiteral("regpuz"));
    QAction* bonpuz = edt->addAction(ui::words(core::Text::BonusPuzzlesItem));
    bonpuz->setObjectName(QStringLiteral("bonpuz"));
    QMenu* view = menuBar()->addMenu(ui::words(core::Text::ViewMenu));
    view->setObjectName(QStringLiteral("view"));
    QAction* viewreg = view->addAction(ui::words(core::Text::ViewRegularItem));
    viewreg->setObjectName(QStringLiteral("viewreg"));
    QAction* viewbon = view->addAction(ui::words(core::Text::ViewBonusItem));
    viewbon->setObjectName(QStringLiteral("viewbon"));
    connect(regpuz, &QAction::triggered, this, [this] { logic().editRegular(); });
    connect(bonpuz, &QAction::triggered, this, [this] { logic().editBonus(); });
    connect(viewreg, &QAction::triggered, this, [this] { logic().viewRegular(); });
    connect(viewbon, &QAction::triggered, this, [this] { logic().viewBonus(); });
    QMenu* options = menuBar()->addMenu(ui::words(core::Text::OptionsMenu));
    options->setObjectName(QStringLiteral("options"));
    m_keepWordsWhole = options->addAction(ui::words(core::Text::KeepWordsWholeItem));
    m_keepWordsWhole->setObjectName(QStringLiteral("keepWordsWhole"));
    m_keepWordsWhole->setCheckable(true);
    // The setChecked() call in render() does not emit triggered, so only an activated item reaches
    // the logic; toggled would fire for both.
    connect(m_keepWordsWhole, &QAction::triggered, this, [this](bool on) { logic().setKeepWordsWhole(on); });

    describe();
    resize(sizeHint());
    if (logic().services().choices.choices().highContrast) {
        recolour(true);
    }
    m_choicesHeard = logic().services().choices.listen([this](const services::Choices& now) {
        // Other choices change in the same store, such as the one setKeepWordsWhole() writes; the
        // comparison keeps those from recolouring the window.
        if (now.highContrast != m_highContrast) {
            recolour(now.highContrast);
        }
    });
}

void EditorWindow::recolour(bool highContrast)
{
    // Recorded for the listener set up in build(), which compares later choices with it.
    m_highContrast = highContrast;
    const ui::Palette p = ui::paletteFor(highContrast);
    ui::setBackground(m_client, p.background);
    ui::setBackground(m_listingFrame, p.listingFrame);
    ui::setTextColour(m_listingCaption, p.listingCaption);
    ui::setBackground(m_addFrame, p.addFrame);
    ui::setTextColour(m_addCaption, p.addCaption);
}

// The buddy ties each caption to its control, so assistive tools can name the control by the
// caption. The add box's description is only a starting value: showPhraseRows() replaces it
// whenever the previewed rows change.
void EditorWindow::describe()
{
    m_listingCaption->setBuddy(m_listing);
    m_listing->setAccessibleDescription(ui::words(core::Text::ExistingDescription));
    m_addCaption->setBuddy(m_phraseBox);
    m_phraseBox->setAccessibleDescription(ui::words(core::Text::PhraseToAddDescription));
}

bool EditorWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Focus is asked for through the logic, which raises a counter that render() acts on. The
        // event still goes to the base class for its own handling.
        logic().activated();
    }
    return QMainWindow::event(event);
}

// Composes two versions of one preview: a rich-text tooltip that draws the rows and a plain
// description for screen readers. Without rows the tooltip is emptied and the description returns
// to its standard text, which clears away what an earlier phrase left.
void EditorWindow::showPhraseRows(const std::vector<std::string>& rows)
{
    QString tip;
    QString description = ui::words(core::Text::PhraseToAddDescription);
    if (!rows.empty()) {
        qsizetype widest = 0;
        for (const std::string& row : rows) {
            widest = std::max(widest, QString::fromStdString(row).size());
        }
        // Each row between bars, centred as on the board, so that the cells at its ends show.
        tip = QStringLiteral("<p style='white-space:pre'>") + ui::words(core::Text::PhraseRowsTip).toHtmlEscaped() +
              QStringLiteral("</p><pre>");
        QStringList spoken;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString row = QString::fromStdString(rows[i]);
            // The padding is half the difference to the widest row, rounded down: beside a row of
            // 14, a row of 12 gets one leading space, and so does a row of 11.
            tip += QString((widest - row.size()) / 2, u' ') + u'|' +
                   markUncallable(row, logic().services().dialogs.letters()) + QStringLiteral("|\n");
            QString shown = row;
            // Trailing blank cells are dropped from the spoken text only. Leading ones stay, and a
            // row of nothing but blanks ends up empty, which picks the empty-row wording below.
            while (shown.endsWith(u' ')) {
                shown.chop(1);
            }
            const int number = static_cast<int>(i) + 1;
            const std::string letters = ui::fromQt(shown);
            if (rows.size() > 1) {
                spoken << ui::words(
                    shown.isEmpty()
                        ? core::Message{.text = core::Text::EmptyRowDescription, .row = number}
                        : core::Message{.text = core::Text::RowDescription, .row = number, .phrase = letters});
            } else {
                spoken << ui::words(shown.isEmpty()
                                        ? core::Message{core::Text::EmptyOnlyRowDescription}
                                        : core::Message{.text = core::Text::OnlyRowDescription, .phrase = letters});
            }
        }
        tip += QStringLiteral("</pre>");
        description = ui::words({.text = core::Text::PhraseRowsDescription,
                                 .detail = ui::fromQt(spoken.join(ui::words(core::Text::RowSeparator)))});
        // The rows are joined so that one call covers the whole board and yields a single warning,
        // added to both the tooltip and the description.
        std::string all;
        for (const std::string& row : rows) {
            all += row;
        }
        if (const std::string listed = logic().services().dialogs.letters().uncallableList(all); !listed.empty()) {
            const QString warning = ui::words({.text = core::Text::UncallablePreview, .letter = listed});
            tip += QStringLiteral("<p style='white-space:pre'>") + warning.toHtmlEscaped() + QStringLiteral("</p>");
            description += u' ' + warning;
        }
    }
    m_phraseBox->setToolTip(tip);
    m_phraseBox->setAccessibleDescription(description);
}

void EditorWindow::render()
{
    const EditorState& s = logic().state();
    m_listingCaption->setText(ui::words(s.listingCaption));
    m_addCaption->setText(ui::words(s.addCaption));
    // Fills are compared first because a refill can leave the count unchanged: replacing one of 40
    // phrases still gives 40 but needs a full reset. The same fill number with a new count means
    // that lines were only appended.
    if (s.existing.fills != m_shownExisting.fills) {
        m_listing->reset();
    } else if (s.existing.count != m_shownExisting.count) {
        m_listing->showAppended();
    }
    m_shownExisting = s.existing;
    const QString typed = QString::fromStdString(s.phraseToAdd);
    // Setting the text moves the cursor to the end and emits textChanged, which calls setAddText()
    // from within render(). The comparison spares the cursor while the user types and ends that
    // round trip, since by then box and state agree.
    if (m_phraseBox->text() != typed) {
        m_phraseBox->setText(typed);
    }
    if (s.phraseRows != m_shownRows) {
        m_shownRows = s.phraseRows;
        showPhraseRows(s.phraseRows);
    }
    m_keepWordsWhole->setChecked(s.keepWordsWhole);
    m_addRegularButton->setVisible(s.list == storage::PuzzleList::Regular);
    m_addBonusButton->setVisible(s.list == storage::PuzzleList::Bonus);
    // The number only rises, so a new request can be told from one already served without the
    // window writing to the state.
    if (focusRequested(s.phraseFocusRequests)) {
        m_phraseBox->setFocus();
    }
}

}  // namespace talvoria::editor
