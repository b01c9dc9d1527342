// The controls by their names in the window's layout (kept as their objectName) and in the code:
//   bround .......... BonusWindow           Frame1, Label2(1..20) .... the board, m_cells
//   Label3(0..3) .... m_boxCaptions         Text1(0..3) .............. m_letterBoxes
//   Text2 ........... m_answerBox           time ..................... m_secondsLeft
//   Command1 ........ m_doneButton          Timer1 ................... BonusRound's answer clock
//   Label1 .......... m_freeLetters
// Beyond the layout: paused (over the board), boardStop (the screen reader's stop of the Tab
// key after Done), pause (Ctrl+P), announcement (the screen reader's notification).
#include "bonus/widgets/bonus_window.h"

#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/fitting_label.h"
#include "ui/qt/fonts.h"
#include "ui/qt/on_click.h"
#include "ui/qt/pause_keeper.h"
#include "ui/qt/placement.h"
#include "ui/qt/reading_stop.h"
#include "ui/qt/stage.h"
#include "ui/qt/words.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace talvoria::bonus {

namespace {

// The room layout, as the main window's: a canvas of 960 x 720, letters of 47 pixels, texts of 35.
constexpr QSize kRoomCanvas{960, 720};
// Below this client the fitted design is drawn: the room layout is for large windows.
constexpr QSize kSmallestRoom{800, 600};
constexpr int kRoomLetters = 47;
constexpr int kRoomText = 35;

std::vector<ui::Stage::RoomPlace> roomLayout()
{
    const QRect board(10, 16, 940, 140);
    std::vector<ui::Stage::RoomPlace> places{
        {QStringLiteral("Frame1"), board, kRoomLetters},
        {QStringLiteral("paused"), board, 2 * kRoomText},
        {QStringLiteral("boardStop"), board, 0},
        {QStringLiteral("Label1"), {160, 172, 640, 46}, kRoomText},
        {QStringLiteral("Text2"), {170, 300, 480, 56}, kRoomText},
        {QStringLiteral("time"), {680, 300, 100, 56}, kRoomText},
        {QStringLiteral("Command1"), {370, 560, 220, 66}, kRoomText},
    };
    for (int i = 0; i < kBonusCells; ++i) {
        places.push_back(
            {QStringLiteral("Label2(%1)").arg(i + 1), {board.x() + 19 + 45 * i, board.y() + 34, 46, 72}, 0});
    }
    for (int k = 0; k < kBoxes; ++k) {
        places.push_back({QStringLiteral("Label3(%1)").arg(k), {120, 232 + 76 * k, 410, 50}, kRoomText});
        places.push_back({QStringLiteral("Text1(%1)").arg(k), {550, 228 + 76 * k, 60, 58}, kRoomText});
    }
    return places;
}

// Shows the state's text in a box without disturbing the cursor while they already agree.
void sync(QLineEdit* box, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown) {
        box->setText(shown);
    }
}

}  // namespace

BonusWindow::BonusWindow(BonusRound& logic) : LogicWindow(logic)
{
    setObjectName(QStringLiteral("bround"));
    build();
    m_pauseKeeper = new ui::PauseKeeper(
        this, [this] { this->logic().pause(); }, [this] { this->logic().resume(); },
        [this] { return this->logic().services().choices.choices().pauseWhenAway; });
    // The window has no menu: Ctrl+P pauses it as Options > Pause does the main window.
    addAction(ui::makePauseAction(this, [this] { this->logic().pause(); }));
    if (logic.services().choices.choices().highContrast) {
        m_highContrast = true;
        recolour(ui::highContrastPalette());
    }
    m_choicesHeard = logic.services().choices.listen([this](const services::Choices& now) { choicesChanged(now); });
    follow();
    m_letterBoxes[0]->setFocus();
}

void BonusWindow::choicesChanged(const services::Choices& now)
{
    m_stage->setRoomText(now.roomText);
    m_stage->setFitted(now.fitToWindow);
    if (now.highContrast != m_highContrast) {
        m_highContrast = now.highContrast;
        recolour(ui::paletteFor(m_highContrast));
        m_clockLook = -1;
        render();
    }
}

void BonusWindow::recolour(const ui::Palette& p)
{
    ui::setBackground(m_client, p.bonusBackground);
    ui::recolourBoard(m_board, m_cells, m_pausedCover, p);
    ui::setBackground(m_freeLetters, p.bonusCaptionBackground);
    ui::setTextColour(m_freeLetters, p.bonusCaption);
    for (QLabel* caption : m_boxCaptions) {
        ui::setTextColour(caption, p.boxCaption);
    }
    ui::setTextColour(m_secondsLeft, p.bonusClockText);
    m_boardStop->setFrameColour(p.focusFrame);
}

void BonusWindow::build()
{
    QWidget* area = ui::makeClient(this, ui::words(core::Text::BonusTitle), ui::sansFont(8.25), ui::colour::darkRed,
                                   {kClientWidth, kClientHeight});
    // Every control stands on the stage, which is the client area's top left at design size.
    m_stage = new ui::Stage(area, {kClientWidth, kClientHeight});
    m_client = area;
    QWidget* client = m_stage;

    QFrame* board = ui::placeBoard(client, 64, 24, 513, 161);
    board->setObjectName(QStringLiteral("Frame1"));
    m_board = board;
    const std::vector<ui::BoardCell*> cells = ui::placeCells(board, core::kBonusBoard, 16, 64, 0);
    std::copy(cells.begin(), cells.end(), m_cells.begin());
    m_pausedCover = ui::placePausedCover(board);

    QLabel* freeLetters = ui::placeLabel(client, 232, 200, 193, 17, ui::words(core::Text::FreeLettersCaption));
    ui::setBackground(freeLetters, ui::colour::darkRed);
    ui::setTextColour(freeLetters, ui::colour::yellow);
    freeLetters->setObjectName(QStringLiteral("Label1"));
    m_freeLetters = freeLetters;

    for (int k = 0; k < kBoxes; ++k) {
        const int y = 232 + 32 * k;
        const QString caption = ui::words(k < kBoxes - 1 ? core::Text::EnterConsonant : core::Text::EnterBonusVowel);
        m_boxCaptions[k] = ui::placeLabel(client, 232, y, 121, 17, caption);
        m_boxCaptions[k]->setObjectName(QStringLiteral("Label3(%1)").arg(k));
        ui::setTextColour(m_boxCaptions[k], ui::colour::cyan);
        m_boxCaptions[k]->setFont(ui::sansFont(9.75));

        auto* box = new QLineEdit(client);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        box->setGeometry(360, y, 17, 19);
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setTextMargins(0, 0, 0, 0);
        // Every change counts as typed, one an assistive tool makes through the box's accessible
        // text among them; the round's own text shown in the box comes back unchanged.
        connect(box, &QLineEdit::textChanged, this,
                [this, k](const QString& text) { logic().setBoxText(k, ui::fromQt(text)); });
        m_letterBoxes[k] = box;
    }

    m_answerBox = new QLineEdit(client);
    m_answerBox->setObjectName(QStringLiteral("Text2"));
    m_answerBox->setGeometry(216, 248, 177, 24);
    m_answerBox->setFont(ui::sansFont(9.75));
    connect(m_answerBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic().setAnswerText(ui::fromQt(text)); });
    connect(m_answerBox, &QLineEdit::returnPressed, this, [this] {
        settle();
        logic().answerEnter();
    });

    m_secondsLeft = ui::placeFittingLabel(client, 416, 248, 25, 25, QString());
    m_secondsLeft->setObjectName(QStringLiteral("time"));
    ui::setBackground(m_secondsLeft, ui::colour::yellow);
    ui::setTextColour(m_secondsLeft, ui::colour::black);
    m_secondsLeft->setFont(ui::sansFont(12, true));

    m_doneButton = new QPushButton(ui::words(core::Text::DoneButton), client);
    m_doneButton->setObjectName(QStringLiteral("Command1"));
    m_doneButton->setGeometry(264, 368, 89, 33);
    // Enter on the focused button presses it, as Space does; Enter in a letter box does not.
    m_doneButton->setAutoDefault(true);
    ui::onClick(m_doneButton, this, [this] {
        settle();
        logic().doneClicked();
    });

    // Read by a screen reader after Done, or after the answer box; the letter boxes keep their order.
    m_boardStop = new ui::ReadingStop(
        client, [this] { return ui::spokenBoard(logic().state().board); }, ui::words(core::Text::BoardDescription));
    m_boardStop->setObjectName(QStringLiteral("boardStop"));
    m_boardStop->setGeometry(board->geometry());

    for (int k = 0; k + 1 < kBoxes; ++k) {
        setTabOrder(m_letterBoxes[k], m_letterBoxes[k + 1]);
    }
    setTabOrder(m_letterBoxes[kBoxes - 1], m_doneButton);
    setTabOrder(m_doneButton, m_answerBox);
    setTabOrder(m_answerBox, m_boardStop);
    m_stage->setRoomLayout(kRoomCanvas, kSmallestRoom, roomLayout());
    m_stage->setRoomText(logic().services().choices.choices().roomText);
    m_stage->setFitted(logic().services().choices.choices().fitToWindow);
    describe();
}

void BonusWindow::describe()
{
    // Each box is named for what it takes, spelled right; its caption keeps the design's words and
    // is not its label, which a screen reader would read first.
    for (int k = 0; k < kBoxes; ++k) {
        m_letterBoxes[k]->setAccessibleName(
            ui::words(k < kBoxes - 1 ? core::Message{.text = core::Text::ConsonantDescription, .count = k + 1}
                                     : core::Message{core::Text::VowelDescription}));
        m_letterBoxes[k]->setAccessibleDescription(ui::words(core::Text::BoxDescription));
    }
    m_answerBox->setAccessibleName(ui::words(core::Text::AnswerName));
    m_answerBox->setAccessibleDescription(ui::words(core::Text::AnswerDescription));
    m_secondsLeft->setAccessibleDescription(ui::words(core::Text::SecondsLeftDescription));
}

void BonusWindow::settle()
{
    for (ui::BoardCell* cell : m_cells) {
        cell->settle();
    }
}

void BonusWindow::render()
{
    const BonusState& s = logic().state();
    ui::showCells(m_cells, s.board, s.lighting, logic().services().choices.drawsMotion());
    for (int k = 0; k < kBoxes; ++k) {
        sync(m_letterBoxes[k], s.boxes[k]);
        m_letterBoxes[k]->setVisible(s.lettersVisible);
        m_letterBoxes[k]->setReadOnly(logic().computerPlays());
        m_boxCaptions[k]->setVisible(s.lettersVisible);
    }
    m_doneButton->setVisible(s.lettersVisible);
    sync(m_answerBox, s.answer);
    m_answerBox->setVisible(s.answerVisible);
    m_answerBox->setReadOnly(logic().computerPlays());
    m_doneButton->setEnabled(!logic().computerPlays());
    const int clockLook = s.clockOff ? 1 : 0;
    if (clockLook != m_clockLook) {
        m_clockLook = clockLook;
        const ui::Palette palette = ui::paletteFor(m_highContrast);
        ui::setBackground(m_secondsLeft, s.clockOff ? palette.clockOff : palette.bonusClock);
    }
    m_secondsLeft->setText(s.clockOff ? ui::words(core::Text::ClockOffCaption) : QString::number(s.secondsLeft));
    m_secondsLeft->setVisible(s.answerVisible);
    m_pausedCover->setVisible(s.paused);
    m_pauseKeeper->setPaused(s.paused);
    if (focusRequested(s.answerFocusRequests)) {
        m_answerBox->setFocus();
    }
}

}  // namespace talvoria::bonus
