// The controls by their names in the window's layout (kept as their objectName) and in the code:
//   Form1 ........... MainWindow            Frame1, Label2(1..52) .... the board, m_cells
//   Command1 ........ m_spinButton          Command2 ................. m_vowelButton
//   Command3 ........ m_solveButton         spin ..................... m_wedge
//   letleft ......... m_lettersLeft         text0 .................... m_letterPrompt
//   text1 ........... m_letterBox           time ..................... m_secondsLeft
//   ptotal(1..3) .... m_totalMoney          pmoney(1..3) ............. m_roundMoney
//   Shape1..3 ....... m_seats               play1..3 ................. m_names
//   Player1, player2, player3 .... m_renameItems        Timer1 ....... MainGame's turn clock
//   Label5 .......... m_timerCaption        Label3, Label4 ........... m_totalCaption, m_roundCaption
// Beyond the layout: paused (over the board), boardStop and statusStop (the screen reader's stops
// of the Tab key), announcement (the screen reader's notification).
#include "game/widgets/main_window.h"

#include "game/wheel.h"
#include "records/widgets/records_window.h"
#include "ui/qt/board_cell.h"
#include "ui/qt/caption_button.h"
#include "ui/qt/colours.h"
#include "ui/qt/elided_label.h"
#include "ui/qt/fitting_label.h"
#include "ui/qt/fonts.h"
#include "ui/qt/language.h"
#include "ui/qt/on_click.h"
#include "ui/qt/pause_keeper.h"
#include "ui/qt/placement.h"
#include "ui/qt/reading_stop.h"
#include "ui/qt/words.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>

namespace talvoria::game {

using ui::placeLabel;
using ui::colour::black;

// A seat: a filled box whose cyan border marks the player whose turn it is. Its accessible
// name is the player's name, its description the seat and whether it has the turn.
class SeatBox final : public QWidget, public ui::Scaled {
public:
    // describe() runs here because display() calls it only when the turn changes. A seat that has
    // not yet had the turn would otherwise have no accessible description.
    SeatBox(QWidget* parent, int seat, QColor fill, bool rounded)
        : QWidget(parent), m_seat(seat), m_fill(fill), m_rounded(rounded)
    {
        describe();
    }

    // Changes only what differs: an accessible name or description set anew is announced again.
    void display(const QString& player, bool highlighted)
    {
        // A new name needs no repaint. paintEvent() draws just the box, and the visible name
        // stands in a separate label over it.
        if (accessibleName() != player) {
            setAccessibleName(player);
        }
        // The description depends on the seat, which is fixed, and on the turn, so this is the one
        // change after which it has to be built again.
        if (m_highlighted != highlighted) {
            m_highlighted = highlighted;
            describe();
            update();
        }
    }

    // The fill, the turn's frame and the line inside that frame (none when invalid).
    void setColours(const QColor& fill, const QColor& frame, const QColor& innerFrame)
    {
        // The two frame colours show only while the seat has the turn, but they are kept in either
        // case, so a later turn is drawn in the current palette.
        m_fill = fill;
        m_frame = frame;
        m_innerFrame = innerFrame;
        update();
    }

    // The border is 4 pixels and the corners' radius 8 at design size.
    void setScale(qreal scale) override
    {
        // The scale replaces the previous one rather than multiplying it. paintEvent() works out
        // border and radius from the design size each time, so rounding does not add up over many
        // resizes.
        m_scale = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        // Smoothing is for the rounded corners. The plain box has straight edges, which stay sharp
        // without it.
        painter.setRenderHint(QPainter::Antialiasing, m_rounded);
        const int border = qRound(4 * m_scale);
        const qreal radius = 8 * m_scale;
        // A pen draws half its width on each side of the path. Moving the path in by half the
        // border keeps the whole stroke inside the widget: at scale 1 the border is 4, the path
        // lies 2 pixels in and the stroke covers pixels 0 to 4.
        const QRectF box = QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0);
        painter.setBrush(m_fill);
        painter.setPen(m_highlighted ? QPen(m_frame, border) : QPen(Qt::NoPen));
        // Without the turn there is no pen, so the fill takes the widget's whole rectangle. With
        // the turn the fill ends under the middle of the stroke, and the box keeps its outer size
        // either way.
        const QRectF shape = m_highlighted ? box : QRectF(rect());
        const auto draw = [&](const QRectF& r) {
            if (m_rounded) {
                painter.drawRoundedRect(r, radius, radius);
            } else {
                painter.drawRect(r);
            }
        };
        draw(shape);
        if (m_highlighted && m_innerFrame.isValid()) {
            // A dark line inside a light frame: one of the two stands out from any fill, colour or not.
            const int inner = std::max(1, border / 2);
            const qreal at = border / 2.0 + inner / 2.0;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(m_innerFrame, inner));
            draw(box.adjusted(at, at, -at, -at));
        }
    }

private:
    void describe()
    {
        setAccessibleDescription(
            ui::words({.text = m_highlighted ? core::Text::SeatWithTurnDescription : core::Text::SeatDescription,
                       .player = m_seat}));
    }

    // Counted from 1, as in the spoken description; the arrays of the window count from 0.
    int m_seat;
    QColor m_fill;
    QColor m_frame = ui::colour::cyan;
    // A default QColor is invalid, so no inner line is drawn until setColours() gives a valid one.
    QColor m_innerFrame;
    bool m_rounded;
    bool m_highlighted = false;
    qreal m_scale = 1.0;
};

namespace {

// QString::number() writes plain digits in every system language, with no thousands separator, so
// 12500 shows as 12500.
QString money(long long amount)
{
    return QString::number(amount);
}

// A checkable item of a menu that shows one of the players' choices and changes it when toggled.
void addChoice(QMenu* menu, core::Text caption, const QString& name, QObject* context, services::ChoiceStore& choices,
               bool services::Choices::*choice)
{
    // The member pointer names which yes-or-no choice the item stands for, so one function serves
    // them all. The item merely stores the new value; what has to change in this window at once is
    // done by choicesChanged(), which listens to the store.
    QAction* item = menu->addAction(ui::words(caption));
    item->setObjectName(name);
    item->setCheckable(true);
    // Set before the signal is connected, so showing the stored value does not count as a change
    // and write it back.
    item->setChecked(choices.choices().*choice);
    // The store is captured by reference and has to outlive the connection, which ends when the
    // context object is destroyed.
    QObject::connect(item, &QAction::toggled, context, [&choices, choice](bool on) {
        choices.change([&](services::Choices& next) { next.*choice = on; });
    });
}

// The words of a wedge, as the wheel's label shows it.
QString wedgeText(const Wedge& wedge)
{
    // There is no default case, so a compiler that checks switches over enums can point here when
    // a kind is added.
    switch (wedge.kind()) {
    case Wedge::Kind::Amount: return QString::number(wedge.dollars());
    case Wedge::Kind::Bankrupt: return ui::words(core::Text::Bankrupt);
    case Wedge::Kind::LoseATurn: return ui::words(core::Text::LoseATurn);
    }
    // Reached only by a value that is none of the named kinds; the label is then empty.
    return {};
}

// The room layout: the same controls on a canvas of 960 x 720, the board's letters 47 pixels and
// every other text 35, so that drawn to fill a window their capitals stand 4.5% and 3.3% of its
// height.
constexpr QSize kRoomCanvas{960, 720};
// Below this client the fitted design is drawn: the room layout is for large windows.
constexpr QSize kSmallestRoom{800, 600};
constexpr int kRoomLetters = 47;
constexpr int kRoomText = 35;

// Each entry finds its control by the objectName set in the build functions, so a name changed
// there has to change here too. The last number is the text size in pixels; 0 gives none, as for
// the seat boxes and the reading stops, which show no text of their own.
std::vector<ui::Stage::RoomPlace> roomLayout()
{
    // The frame, the pause cover and the board's reading stop share this rectangle, so the cover
    // hides the whole board and the stop's frame goes round it.
    const QRect board(40, 16, 880, 248);
    std::vector<ui::Stage::RoomPlace> places{
        {QStringLiteral("Frame1"), board, kRoomLetters},
        {QStringLiteral("paused"), board, 2 * kRoomText},
        {QStringLiteral("boardStop"), board, 0},
        {QStringLiteral("Command1"), {110, 278, 200, 60}, kRoomText},
        {QStringLiteral("Command2"), {325, 278, 310, 60}, kRoomText},
        {QStringLiteral("Command3"), {650, 278, 200, 60}, kRoomText},
        {QStringLiteral("spin"), {340, 348, 280, 46}, kRoomText},
        {QStringLiteral("letleft"), {100, 402, 760, 46}, kRoomText},
        {QStringLiteral("text0"), {100, 456, 320, 56}, kRoomText + 3},  // a serif, shorter capitals
        {QStringLiteral("text1"), {430, 456, 48, 56}, kRoomText},
        {QStringLiteral("Label5"), {510, 462, 120, 46}, kRoomText},
        {QStringLiteral("time"), {640, 456, 100, 56}, kRoomText},
        {QStringLiteral("Label3"), {4, 526, 300, 44}, kRoomText},
        {QStringLiteral("Label4"), {4, 576, 300, 44}, kRoomText},
        {QStringLiteral("statusStop"), {0, 520, 960, 196}, 0},
    };
    // Eighteen, sixteen and eighteen cells 48 x 72 on a pitch of 47, the middle row indented.
    for (int i = 0; i < kCells; ++i) {
        // The indent is added in whole columns, which moves the shorter middle row in from the
        // left.
        const int row = core::kMainBoard.rowOf(i);
        const int column = core::kMainBoard.columnOf(i) + core::kMainBoard.indentOf(row);
        // Cells 48 wide on a pitch of 47 overlap by one pixel, so neighbours share a border line,
        // while rows 78 apart leave 6 pixels between cells 72 high. Column 17 starts at 40 + 16 +
        // 47 * 17 = 855 and ends at 903, inside the board's right edge at 920.
        places.push_back({QStringLiteral("Label2(%1)").arg(i + 1),
                          {board.x() + 16 + 47 * column, board.y() + 12 + 78 * row, 48, 72},
                          0});
    }
    for (int k = 0; k < kPlayers; ++k) {
        // The columns start at 310, 525 and 740. The last seat box ends at 740 + 205 = 945, within
        // the canvas of 960. Both money fields end at x + 200, so their figures line up on the
        // right.
        const int x = 310 + 215 * k;
        places.push_back({QStringLiteral("ptotal(%1)").arg(k + 1), {x, 526, 200, 44}, kRoomText});
        places.push_back({QStringLiteral("pmoney(%1)").arg(k + 1), {x + 40, 576, 160, 44}, kRoomText});
        places.push_back({QStringLiteral("Shape%1").arg(k + 1), {x, 630, 205, 78}, 0});
        places.push_back({QStringLiteral("play%1").arg(k + 1), {x + 10, 644, 185, 50}, kRoomText});
    }
    return places;
}

// The buttons share a row and a size at design size, so only the left edge is passed in. In the
// room layout their entries in roomLayout() place them instead.
QPushButton* placeButton(QWidget* parent, int x, core::Text caption)
{
    auto* button = new ui::CaptionButton(ui::words(caption), parent);
    button->setGeometry(x, 184, 73, 33);
    button->setFont(ui::sansFont(8.25));
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

// The order matters. Controls made later stack above earlier ones and follow them in the Tab
// order, describe() and recolour() need every control to exist, and the menus apply the stored
// choices to the stage.
MainWindow::MainWindow(MainGame& logic) : LogicWindow(logic)
{
    setObjectName(QStringLiteral("Form1"));
    QWidget* area = ui::makeClient(this, ui::words(core::Text::Title), ui::sansFont(9.75), ui::colour::teal,
                                   {kClientWidth, kClientHeight});
    m_client = area;
    // Every control stands on the stage, which is the client area's top left at design size.
    m_stage = new ui::Stage(area, {kClientWidth, kClientHeight});
    buildBoard(m_stage);
    buildButtons(m_stage);
    buildLetterCall(m_stage);
    buildMoney(m_stage);
    buildMenus();
    describe();
    // The constructor's parameter hides the member function logic(), hence this->logic() in these
    // functions. The last one reads the choice each time it is asked, so switching "pause when
    // away" on or off needs nothing rebuilt here.
    m_pauseKeeper = new ui::PauseKeeper(
        this, [this] { this->logic().pause(); }, [this] { this->logic().resume(); },
        [this] { return this->logic().services().choices.choices().pauseWhenAway; });
    // The build functions have already set the standard colours, so only the high contrast palette
    // needs applying. Recording it in m_highContrast keeps choicesChanged() from recolouring again
    // at the next unrelated change.
    if (logic.services().choices.choices().highContrast) {
        recolour(ui::highContrastPalette());
        m_highContrast = true;
    }
    // Listening starts once the stage, the cells and the colours are in place, because
    // choicesChanged() uses all of them.
    m_choicesHeard = logic.services().choices.listen([this](const services::Choices& now) { choicesChanged(now); });
    // Comes last because render(), which shows the logic's state, uses everything made above, the
    // pause cover and the pause keeper included.
    follow();
}

void MainWindow::buildBoard(QWidget* client)
{
    QFrame* board = ui::placeBoard(client, 80, 16, 481, 161);
    board->setObjectName(QStringLiteral("Frame1"));
    m_board = board;
    const std::vector<ui::BoardCell*> cells = ui::placeCells(board, core::kMainBoard, 24, 24, 40);
    // std::copy() does not check the target's size, so the board's description must give no more
    // cells than m_cells holds.
    std::copy(cells.begin(), cells.end(), m_cells.begin());
    // Cell 22 is wider and overlaps its right neighbour; the neighbour stays on top.
    m_cells[21]->resize(27, 33);
    m_cells[22]->raise();
    // Made after the raise() above. A child made later stacks over its siblings, and the cover has
    // to lie over the raised cell too.
    m_pausedCover = ui::placePausedCover(board);
    // The stop is given a function instead of a text, so what is read out comes from the state at
    // the moment of asking and render() need not keep it up to date.
    m_boardStop = new ui::ReadingStop(
        client, [this] { return ui::spokenBoard(logic().state().board); }, ui::words(core::Text::BoardDescription));
    m_boardStop->setObjectName(QStringLiteral("boardStop"));
    // The stop and the board are both children of the stage, so the board's geometry can be used
    // without converting it.
    m_boardStop->setGeometry(board->geometry());
}

void MainWindow::buildButtons(QWidget* client)
{
    m_spinButton = placeButton(client, 184, core::Text::SpinButton);
    m_vowelButton = placeButton(client, 280, core::Text::BuyVowelButton);
    m_solveButton = placeButton(client, 376, core::Text::SolveButton);
    m_spinButton->setObjectName(QStringLiteral("Command1"));
    m_vowelButton->setObjectName(QStringLiteral("Command2"));
    m_solveButton->setObjectName(QStringLiteral("Command3"));
    // An action ends any motion still drawn: the window shows the state as it stands.
    ui::onClick(m_spinButton, this, [this] {
        // settle() comes before the logic is told. The click can lead to a new wedge and so start
        // a roll, which a later settle() would cut short at once. The other two buttons and Enter
        // in the letter box keep the same order.
        settle();
        logic().spinClicked();
    });
    ui::onClick(m_vowelButton, this, [this] {
        settle();
        logic().buyVowelClicked();
    });
    ui::onClick(m_solveButton, this, [this] {
        settle();
        logic().solveClicked();
    });
}

void MainWindow::buildLetterCall(QWidget* client)
{
    m_wedge = placeLabel(client, 264, 232, 89, 17, QString(), Qt::AlignCenter);
    m_wedge->setObjectName(QStringLiteral("spin"));
    ui::setBackground(m_wedge, ui::colour::cyan);
    m_lettersLeft = placeLabel(client, 200, 256, 241, 17, QString(), Qt::AlignCenter);
    m_lettersLeft->setObjectName(QStringLiteral("letleft"));
    ui::setTextColour(m_lettersLeft, ui::colour::yellow);

    // The prompt is aligned right so that its end stays next to the box: it ends at 176 + 121 =
    // 297 and the box starts at 304, whatever the length of the text.
    m_letterPrompt = placeLabel(client, 176, 288, 121, 25, QString(), Qt::AlignRight | Qt::AlignVCenter);
    m_letterPrompt->setObjectName(QStringLiteral("text0"));
    m_letterPrompt->setFont(ui::serifFont(14.25));
    m_letterBox = new QLineEdit(client);
    m_letterBox->setObjectName(QStringLiteral("text1"));
    m_letterBox->setGeometry(304, 288, 17, 25);
    m_letterBox->setFrame(false);
    m_letterBox->setFont(ui::sansFont(12));
    // A line edit keeps 2 pixels clear on each side of its text. The 17-pixel box needs them
    // for a wide letter such as W beside the cursor, which would otherwise scroll partly out of
    // view at some scale factors; centred, a narrow letter keeps its space from the edge.
    m_letterBox->setTextMargins(-2, 0, -2, 0);
    m_letterBox->setAlignment(Qt::AlignCenter);
    // Every change counts as typed, one an assistive tool makes through the box's accessible text
    // among them; the logic's own text shown in the box comes back unchanged.
    connect(m_letterBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic().setLetterText(ui::fromQt(text)); });
    // Enter passes no text, since textChanged has already handed the logic each change to the
    // letter.
    connect(m_letterBox, &QLineEdit::returnPressed, this, [this] {
        settle();
        logic().letterEnter();
    });

    m_timerCaption = placeLabel(client, 368, 288, 41, 17, ui::words(core::Text::TimerCaption));
    m_timerCaption->setObjectName(QStringLiteral("Label5"));
    // Besides the seconds this box shows a caption when the clock is off, and that word, whose
    // length depends on the language, has to go into the same 33 pixels.
    m_secondsLeft = ui::placeFittingLabel(client, 408, 280, 33, 25, QString(), Qt::AlignCenter);
    m_secondsLeft->setObjectName(QStringLiteral("time"));
    ui::setBackground(m_secondsLeft, ui::colour::brightGreen);
    m_secondsLeft->setFont(ui::sansFont(12));
}

void MainWindow::buildMoney(QWidget* client)
{
    m_totalCaption = placeLabel(client, 48, 336, 81, 17, ui::words(core::Text::TotalMoneyCaption));
    m_totalCaption->setObjectName(QStringLiteral("Label3"));
    ui::setTextColour(m_totalCaption, ui::colour::yellow);
    m_roundCaption = placeLabel(client, 32, 360, 105, 17, ui::words(core::Text::RoundMoneyCaption));
    m_roundCaption->setObjectName(QStringLiteral("Label4"));
    ui::setTextColour(m_roundCaption, ui::colour::yellow);
    const std::array<QColor, kPlayers> fills{ui::colour::red, ui::colour::yellow, ui::colour::blue};
    const std::array<QColor, kPlayers> nameColours{black, QApplication::palette().color(QPalette::WindowText),
                                                   ui::colour::white};
    // One column for each player, 128 pixels apart: the seat boxes start at 136, 264 and 392.
    // Arrays count players from 0, while the object names and the logic count from 1.
    for (int k = 0; k < kPlayers; ++k) {
        m_totalMoney[k] = placeLabel(client, 160 + 128 * k, 336, 57, 17, QString(), Qt::AlignRight | Qt::AlignVCenter);
        m_totalMoney[k]->setObjectName(QStringLiteral("ptotal(%1)").arg(k + 1));
        m_roundMoney[k] = placeLabel(client, 168 + 128 * k, 360, 41, 17, QString(), Qt::AlignRight | Qt::AlignVCenter);
        m_roundMoney[k]->setObjectName(QStringLiteral("pmoney(%1)").arg(k + 1));
        ui::setBackground(m_roundMoney[k], ui::colour::white);
        // The box is made before the name's label so that the label lies on top of it. The label
        // is 8 pixels in from each side: 136 + 8 = 144, and 105 - 16 = 89 wide.
        m_seats[k] = new SeatBox(client, k + 1, fills[k], k == 0);
        m_seats[k]->setObjectName(QStringLiteral("Shape%1").arg(k + 1));
        m_seats[k]->setGeometry(136 + 128 * k, 384, 105, 33);
        m_names[k] = new ui::ElidedLabel(client);
        m_names[k]->setGeometry(144 + 128 * k, 392, 89, 17);
        m_names[k]->setAlignment(Qt::AlignCenter);
        // Players choose their names, so a name with angle brackets must appear as typed and not
        // be taken for rich text.
        m_names[k]->setTextFormat(Qt::PlainText);
        m_names[k]->setObjectName(QStringLiteral("play%1").arg(k + 1));
        ui::setTextColour(m_names[k], nameColours[k]);
    }
    // Like the board's stop, this one asks for its text when it is read. It gives the turn, the
    // clock, the wheel and the money in one stop, as labels take no focus from the Tab key.
    m_statusStop = new ui::ReadingStop(
        client, [this] { return statusText(); }, ui::words(core::Text::StatusDescription));
    m_statusStop->setObjectName(QStringLiteral("statusStop"));
    // Covers the captions and all the players' columns: it runs from 28 to 502 across and from 332
    // to 421 down, while the last seat box ends at 497 and 417.
    m_statusStop->setGeometry(28, 332, 474, 89);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(ui::words(core::Text::FileMenu));
    file->setObjectName(QStringLiteral("file"));
    QAction* editPhrases = file->addAction(ui::words(core::Text::EditPhrasesItem));
    editPhrases->setObjectName(QStringLiteral("ediephrase"));
    QAction* recordsItem = file->addAction(ui::words(core::Text::RecordsItem));
    recordsItem->setObjectName(QStringLiteral("records"));
    QAction* exitItem = file->addAction(ui::words(core::Text::ExitItem));
    exitItem->setObjectName(QStringLiteral("exit"));
    connect(editPhrases, &QAction::triggered, this, [this] { logic().editPhrasesClicked(); });
    connect(recordsItem, &QAction::triggered, this, [this] {
        // The logic hears of the click before the window is made. A new window is made each time,
        // with this one as its parent.
        logic().recordsClicked();
        (new records::RecordsWindow(logic().records(), logic().services(), this))->show();
    });
    connect(exitItem, &QAction::triggered, this, [this] { logic().exitClicked(); });
    QMenu* options = menuBar()->addMenu(ui::words(core::Text::OptionsMenu));
    options->setObjectName(QStringLiteral("options"));
    QMenu* rename = options->addMenu(ui::words(core::Text::RenameMenu));
    rename->setObjectName(QStringLiteral("rename"));
    const std::array<QString, kPlayers> itemNames{QStringLiteral("Player1"), QStringLiteral("player2"),
                                                  QStringLiteral("player3")};
    for (int k = 0; k < kPlayers; ++k) {
        // The items start without text; render() fills them from the state, so a caption follows a
        // renamed player.
        m_renameItems[k] = rename->addAction(QString());
        m_renameItems[k]->setObjectName(itemNames[k]);
        // k is captured by value, as the loop variable is gone when the item is chosen. The logic
        // counts players from 1.
        connect(m_renameItems[k], &QAction::triggered, this, [this, k] { logic().renameClicked(k + 1); });
    }
    addChoices(options);
}

// Builds the text as a list of parts in a fixed order and joins them at the end, so a part left
// out leaves no stray separator. With no pause and no wedge there are five: the turn, the clock
// and the money of three players. A pause and a wedge add one each.
QString MainWindow::statusText() const
{
    const MainState& s = logic().state();
    QStringList parts{ui::words({.text = core::Text::StatusTurn, .name = logic().spokenName(s.activePlayer)})};
    if (s.paused) {
        parts << ui::words(core::Text::StatusPaused);
    }
    parts << (s.clockOff ? ui::words(core::Text::StatusClockOff)
                         : ui::words({.text = core::Text::StatusSeconds, .seconds = s.secondsLeft}));
    if (s.wedge) {
        parts << ui::words({.text = core::Text::StatusWheel, .detail = ui::fromQt(wedgeText(*s.wedge))});
    }
    for (int k = 0; k < kPlayers; ++k) {
        parts << ui::words({.text = core::Text::StatusMoney,
                            .name = logic().spokenName(k + 1),
                            .amount = s.roundMoney[k],
                            .total = s.totalMoney[k]});
    }
    return parts.join(ui::words(core::Text::GroupSeparator));
}

// The animation does not exist before the first roll, so the pointer is tested first.
bool MainWindow::rolling() const
{
    return m_roll && m_roll->state() == QAbstractAnimation::Running;
}

void MainWindow::settle()
{
    for (ui::BoardCell* cell : m_cells) {
        cell->settle();
    }
    if (rolling()) {
        // stop() does not emit finished(), which comes only when an animation reaches its end, so
        // the label would stay on a wedge in passing. The result is therefore written here.
        m_roll->stop();
        m_wedge->setText(m_wedgeShown ? wedgeText(*m_wedgeShown) : QString());
    }
}

void MainWindow::showWedge(const std::optional<Wedge>& wedge)
{
    // render() comes here for every change of state, a second passing on the clock among them.
    // Going on with an unchanged wedge would stop the roll under way.
    if (wedge == m_wedgeShown) {
        return;
    }
    // Only the step from no wedge to a wedge rolls; a change to another wedge or to none shows at
    // once. This has to be worked out before m_wedgeShown takes the new value.
    const bool roll = !m_wedgeShown && wedge && logic().services().choices.drawsMotion();
    m_wedgeShown = wedge;
    const QString text = wedge ? wedgeText(*wedge) : QString();
    // Assistive tools hear the result at once, never the wedges the label rolls through.
    m_wedge->setAccessibleName(text);
    // A roll still running would go on writing its wedges over the new text, for instance after
    // the wedge has been cleared.
    if (m_roll) {
        m_roll->stop();
    }
    // The roll runs through the wheel's wedges in order and slows to a stop on a position
    // that holds the result; each spin stops on another such position.
    constexpr int steps = 18;
    int landing = -1;
    // The search starts at a place that moves on by 17 with each roll and goes round the wheel
    // once. If the first two rolls both give 250, the first starts at 0 and lands on 1, the second
    // starts at 17 and lands on 21. When no roll is wanted the loop does not run and landing stays
    // -1.
    for (int k = 0; roll && k < kWheelPositions && landing < 0; ++k) {
        const int position = (m_rolls * 17 + k) % kWheelPositions;
        // Reading the optional is allowed here because the loop runs only while roll is true, and
        // roll requires a wedge.
        if (wedgeAt(position) == *wedge) {
            landing = position;
        }
    }
    // Covers both a change that is not to roll and a result that no position of the wheel holds:
    // the text is set without motion.
    if (landing < 0) {
        m_wedge->setText(text);
        return;
    }
    ++m_rolls;
    // The animation is made once and used again. Connecting its signals for each roll would leave
    // one more handler running every time.
    if (!m_roll) {
        m_roll = new QVariantAnimation(this);
        m_roll->setDuration(kRollMs);
        m_roll->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_roll, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            // The value counts on past the end of the wheel and is brought back to 0 to 49 here.
            // The second remainder does the same for a negative value, since % keeps the sign in
            // C++.
            m_wedge->setText(wedgeText(wedgeAt((value.toInt() % kWheelPositions + kWheelPositions) % kWheelPositions)));
        });
        // Reads the field instead of a captured wedge, as this one connection serves every later
        // roll as well.
        connect(m_roll, &QAbstractAnimation::finished, this,
                [this] { m_wedge->setText(m_wedgeShown ? wedgeText(*m_wedgeShown) : QString()); });
    }
    // Adding a full turn keeps the range above zero without changing the wedges. For a landing on
    // 1 the values run from 1 + 50 - 18 = 33 to 51: they pass 600 at 33 and 1000 at 49, then 150
    // at position 0, and stop on position 1, which is 250.
    m_roll->setStartValue(landing + kWheelPositions - steps);
    m_roll->setEndValue(landing + kWheelPositions);
    m_roll->start();
}

void MainWindow::addChoices(QMenu* options)
{
    services::ChoiceStore& choices = logic().services().choices;
    addChoice(options, core::Text::FitToWindowItem, QStringLiteral("fitToWindow"), this, choices,
              &services::Choices::fitToWindow);
    // The stored choices are applied by hand here, since choicesChanged() acts on later changes.
    // The room layout is given to the stage before the choice that asks for it.
    m_stage->setRoomLayout(kRoomCanvas, kSmallestRoom, roomLayout());
    m_stage->setRoomText(choices.choices().roomText);
    m_stage->setFitted(choices.choices().fitToWindow);

    QMenu* clocks = options->addMenu(ui::words(core::Text::ClocksMenu));
    clocks->setObjectName(QStringLiteral("clocks"));
    m_paces = new QActionGroup(clocks);  // one pace at a time
    const std::array<std::pair<core::Text, QString>, 3> items{
        {{core::Text::PaceNormal, QStringLiteral("clockNormal")},
         {core::Text::PaceRelaxed, QStringLiteral("clockRelaxed")},
         {core::Text::PaceUnhurried, QStringLiteral("clockUnhurried")}}};
    // An item's place in the array plus one is the factor it stores, so the order of the items
    // carries meaning: the second, Relaxed, stores 2.
    for (int factor = 1; factor <= static_cast<int>(items.size()); ++factor) {
        const auto& [caption, name] = items[static_cast<std::size_t>(factor - 1)];
        QAction* item = clocks->addAction(ui::words(caption));
        item->setObjectName(name);
        item->setCheckable(true);
        // With the clocks off no pace is checked, because the off item below belongs to the same
        // group, where one item at most is checked.
        item->setChecked(!choices.choices().clocksOff && choices.choices().clockFactor == factor);
        m_paces->addAction(item);
        // The pace counts from the next time a clock starts; the countdown under way runs on.
        connect(item, &QAction::triggered, this, [&choices, factor] {
            // Both fields change in one step, so listeners do not meet a new pace with the clocks
            // still off. The signal is triggered and not toggled: toggled would also fire for the
            // item that loses its check mark.
            choices.change([factor](services::Choices& next) {
                next.clockFactor = factor;
                next.clocksOff = false;
            });
        });
    }
    QAction* off = clocks->addAction(ui::words(core::Text::PaceOff));
    off->setObjectName(QStringLiteral("clockOff"));
    off->setCheckable(true);
    off->setChecked(choices.choices().clocksOff);
    m_paces->addAction(off);
    // clockFactor is left as it was; choosing a pace is what switches the clocks on again.
    connect(off, &QAction::triggered, this,
            [&choices] { choices.change([](services::Choices& next) { next.clocksOff = true; }); });
    addLanguages(options);
    addChoicesForEveryone(options);

    options->addSeparator();
    addChoice(options, core::Text::SoundItem, QStringLiteral("sound"), this, choices, &services::Choices::sound);
    addChoice(options, core::Text::AnimationsItem, QStringLiteral("animations"), this, choices,
              &services::Choices::animations);
}

void MainWindow::addLanguages(QMenu* options)
{
    services::ChoiceStore& choices = logic().services().choices;
    QMenu* languages = options->addMenu(ui::words(core::Text::LanguageMenu));
    languages->setObjectName(QStringLiteral("language"));
    m_languages = new QActionGroup(languages);  // one language at a time
    struct Item {
        const char* code;  // as kept in the choices; empty for the system's language
        core::Text caption;
        const char* name;
    };
    // The size follows kLanguages and the assertion below compares the codes, so a language added
    // there does not compile until it has its item here, in the same place.
    static constexpr std::array<Item, 1 + services::kLanguages.size()> items{{
        {"", core::Text::SystemLanguageItem, "languageSystem"},
        {"en", core::Text::EnglishItem, "languageEnglish"},
        {"de", core::Text::GermanItem, "languageGerman"},
        {"fr", core::Text::FrenchItem, "languageFrench"},
        {"es", core::Text::SpanishItem, "languageSpanish"},
    }};
    static_assert(
        [] {
            for (std::size_t k = 0; k < services::kLanguages.size(); ++k) {
                // The items are one place ahead of kLanguages, because the first stands for the
                // system's language.
                if (std::string_view(items[k + 1].code) != services::kLanguages[k]) {
                    return false;
                }
            }
            return std::string_view(items[0].code).empty();
        }(),
        "an item for the system's language, then one for each language the game speaks, in order");
    for (const Item& language : items) {
        QAction* item = languages->addAction(ui::words(language.caption));
        item->setObjectName(QString::fromLatin1(language.name));
        item->setCheckable(true);
        item->setChecked(choices.choices().language == language.code);
        m_languages->addAction(item);
        // The windows keep the words they were made with: a change of language shows from the
        // next start, and the players are told so.
        connect(item, &QAction::triggered, this, [this, &choices, code = std::string(language.code)] {
            // The choice is stored before the message appears, so it is kept whatever becomes of
            // the dialog.
            choices.change([&code](services::Choices& next) { next.language = code; });
            // Compares the language the choice leads to, not the codes. On a system in French,
            // going from the system's language to French changes the stored code but not the
            // words, so no message appears.
            if (ui::languageFor(code, ui::systemLanguages()) != ui::spokenLanguage()) {
                logic().services().dialogs.message({core::Text::LanguageFromNextStart});
            }
        });
    }
}

void MainWindow::addChoicesForEveryone(QMenu* options)
{
    services::ChoiceStore& choices = logic().services().choices;
    options->addSeparator();
    addChoice(options, core::Text::PlayerNamesItem, QStringLiteral("playerNames"), this, choices,
              &services::Choices::playerNames);
    addChoice(options, core::Text::HighContrastItem, QStringLiteral("highContrast"), this, choices,
              &services::Choices::highContrast);
    addChoice(options, core::Text::RoomTextItem, QStringLiteral("roomText"), this, choices,
              &services::Choices::roomText);
    addChoice(options, core::Text::PauseWhenAwayItem, QStringLiteral("pauseWhenAway"), this, choices,
              &services::Choices::pauseWhenAway);
    // Goes through the same pause() as the pause keeper, so the cover follows from the state in
    // render() whichever of the two asked.
    options->addAction(ui::makePauseAction(this, [this] { logic().pause(); }));
    addComputerPlayers(options);
}

void MainWindow::addComputerPlayers(QMenu* options)
{
    services::ChoiceStore& choices = logic().services().choices;
    QMenu* computers = options->addMenu(ui::words(core::Text::ComputerPlayersMenu));
    computers->setObjectName(QStringLiteral("computerPlayers"));
    static constexpr std::array<std::pair<core::Text, services::SeatPlayer>, 4> kinds{{
        {core::Text::SeatPersonItem, services::SeatPlayer::Person},
        {core::Text::SeatEasyItem, services::SeatPlayer::Easy},
        {core::Text::SeatMediumItem, services::SeatPlayer::Medium},
        {core::Text::SeatHardItem, services::SeatPlayer::Hard},
    }};
    // Goes with kinds by index, so both lists need the same order. The names make up the object
    // names: seat 2 with the third kind is seat2Medium.
    static constexpr std::array<const char*, 4> kindNames{"Person", "Easy", "Medium", "Hard"};
    for (int seat = 1; seat <= kPlayers; ++seat) {
        QMenu* menu = computers->addMenu(ui::words({.text = core::Text::SeatMenu, .player = seat}));
        menu->setObjectName(QStringLiteral("seat%1").arg(seat));
        // Each seat has a group of its own. One group for all would allow a single check mark
        // across the whole menu.
        auto* group = new QActionGroup(menu);  // one player a seat
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const auto [caption, kind] = kinds[k];
            QAction* item = menu->addAction(ui::words(caption));
            item->setObjectName(QStringLiteral("seat%1%2").arg(seat).arg(QLatin1String(kindNames[k])));
            item->setCheckable(true);
            item->setChecked(choices.choices().seat(seat) == kind);
            group->addAction(item);
            // The seats of a game stay as they were when it began; the players are told so.
            connect(item, &QAction::triggered, this, [this, &choices, seat, kind = kind] {
                // triggered also fires when the item already checked is chosen again; nothing is
                // then stored and no message appears.
                if (choices.choices().seat(seat) == kind) {
                    return;
                }
                choices.change([seat, kind](services::Choices& next) { next.seatKind(seat) = static_cast<int>(kind); });
                logic().services().dialogs.message({core::Text::SeatsFromNextGame});
            });
        }
    }
}

// Called with all the choices after any one of them changes. The stage is simply told its two
// settings again, while recolouring, which touches nearly every control, waits for a real
// difference in contrast.
void MainWindow::choicesChanged(const services::Choices& now)
{
    m_stage->setRoomText(now.roomText);
    m_stage->setFitted(now.fitToWindow);
    if (!now.animations) {
        settle();
    }
    if (now.highContrast != m_highContrast) {
        // Set before render(), which picks the clock's palette by this field.
        m_highContrast = now.highContrast;
        recolour(ui::paletteFor(m_highContrast));
        // -1 matches neither look of the clock, 0 for running and 1 for off, so render() sets its
        // background anew. Without this the box would keep the old palette's colour, because
        // recolour() leaves that background alone.
        m_clockLook = -1;
        render();
    }
}

void MainWindow::recolour(const ui::Palette& p)
{
    ui::setBackground(m_client, p.background);
    ui::recolourBoard(m_board, m_cells, m_pausedCover, p);
    ui::setBackground(m_wedge, p.wheel);
    ui::setTextColour(m_wedge, p.wheelText);
    ui::setTextColour(m_lettersLeft, p.caption);
    for (QLabel* label : {m_letterPrompt, m_timerCaption}) {
        ui::setTextColour(label, p.text);
    }
    // Only the clock's text is set here. Its background depends on whether the clock is off, which
    // render() looks up in the state.
    ui::setTextColour(m_secondsLeft, p.clockText);
    ui::setTextColour(m_totalCaption, p.caption);
    ui::setTextColour(m_roundCaption, p.caption);
    for (int k = 0; k < kPlayers; ++k) {
        ui::setTextColour(m_totalMoney[k], p.text);
        ui::setBackground(m_roundMoney[k], p.roundMoney);
        ui::setTextColour(m_roundMoney[k], p.roundMoneyText);
        // The palette gives each seat its own fill but one pair of frame colours for all.
        // setColours() draws no inner line when the second is invalid.
        m_seats[k]->setColours(p.seats[k], p.turnFrame, p.turnInnerFrame);
        ui::setTextColour(m_names[k], p.seatNames[k]);
    }
    m_boardStop->setFrameColour(p.focusFrame);
    m_statusStop->setFrameColour(p.focusFrame);
}

// These texts say what a control is and stay the same, while its name carries the changing value.
// describeComputers() later replaces the one on a computer player's name.
void MainWindow::describe()
{
    m_wedge->setAccessibleDescription(ui::words(core::Text::WheelDescription));
    m_lettersLeft->setAccessibleDescription(ui::words(core::Text::LettersLeftDescription));
    // The buddy ties the prompt to the box, so assistive tools can use the prompt's current text
    // as the box's name.
    m_letterPrompt->setBuddy(m_letterBox);
    m_letterBox->setAccessibleDescription(ui::words(core::Text::LetterBoxDescription));
    m_secondsLeft->setAccessibleDescription(ui::words(core::Text::SecondsLeftDescription));
    for (int k = 0; k < kPlayers; ++k) {
        m_totalMoney[k]->setAccessibleDescription(ui::words({.text = core::Text::TotalDescription, .player = k + 1}));
        m_roundMoney[k]->setAccessibleDescription(
            ui::words({.text = core::Text::RoundMoneyDescription, .player = k + 1}));
        m_names[k]->setAccessibleDescription(ui::words({.text = core::Text::NameDescription, .player = k + 1}));
    }
}

void MainWindow::describeComputers()
{
    // render() calls this every time, but the descriptions are set only when the seats differ from
    // those last described, so they are not announced again and again.
    if (logic().state().seats == m_describedSeats) {
        return;
    }
    m_describedSeats = logic().state().seats;
    static constexpr std::array<core::Text, 3> kSkills{core::Text::SkillEasy, core::Text::SkillMedium,
                                                       core::Text::SkillHard};
    const MainState& s = logic().state();
    for (int k = 0; k < kPlayers; ++k) {
        const services::SeatPlayer seat = s.seats[k];
        if (seat == services::SeatPlayer::Person) {
            continue;
        }
        // The index needs Easy, Medium and Hard to have the values 1, 2 and 3, in the order of
        // kSkills. A person's seat must not get this far, which the test above sees to.
        const QString skill = ui::words(kSkills[static_cast<std::size_t>(seat) - 1]);
        m_names[k]->setAccessibleDescription(
            ui::words({.text = core::Text::ComputerNameDescription, .player = k + 1, .detail = ui::fromQt(skill)}));
        // A computer's name is not the players' to change, so its rename item is greyed out.
        m_renameItems[k]->setEnabled(false);
    }
}

// The activation is only noted for the logic. The event still goes on to QMainWindow, whose own
// handling of it must not be lost.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        logic().activated();
    }
    return QMainWindow::event(event);
}

// Copies the whole state into the controls on each call instead of tracking what changed. Where
// setting a value again would do harm, such as stopping a roll, moving the cursor or repeating an
// announcement, the new value is compared with the old one first.
void MainWindow::render()
{
    const MainState& s = logic().state();
    ui::showCells(m_cells, s.board, s.lighting, logic().services().choices.drawsMotion());
    describeComputers();
    // In a computer's turn the computer alone acts.
    const bool computersTurn = logic().isComputer(s.activePlayer);
    for (QPushButton* button : {m_spinButton, m_vowelButton, m_solveButton}) {
        button->setEnabled(s.buttonsEnabled && !computersTurn);
    }
    // Read-only and not disabled: the box can keep the focus, and setText() below can still show
    // the computer's letter in it.
    m_letterBox->setReadOnly(computersTurn);
    showWedge(s.wedge);
    m_lettersLeft->setText(QString::fromStdString(s.lettersLeft));
    m_letterPrompt->setText(ui::words(s.letterPrompt));
    m_letterPrompt->setVisible(s.letterBoxVisible);
    const QString typed = QString::fromStdString(s.letterBox);
    // setText() moves the cursor to the end and drops any selection, so text that already matches
    // is left alone while a player edits it.
    if (m_letterBox->text() != typed) {
        m_letterBox->setText(typed);
    }
    if (!s.letterBoxVisible && !m_letterBox->isHidden()) {
        // The letter box closes (or the window first shows): SPIN takes the keys, before hiding
        // the box would pass them on to whatever comes next.
        m_spinButton->setFocus();
    }
    m_letterBox->setVisible(s.letterBoxVisible);
    // Stands after the move to SPIN, so that a request for the letter box wins if both happen in
    // one call.
    if (focusRequested(s.letterBoxFocusRequests)) {
        m_letterBox->setFocus();
    }
    // The look is kept as a number so that the background is set only when it changes, not at
    // every second of the countdown.
    const int clockLook = s.clockOff ? 1 : 0;
    if (clockLook != m_clockLook) {
        m_clockLook = clockLook;
        const ui::Palette palette = ui::paletteFor(m_highContrast);
        ui::setBackground(m_secondsLeft, s.clockOff ? palette.clockOff : palette.clock);
    }
    m_secondsLeft->setText(s.clockOff ? ui::words(core::Text::ClockOffCaption) : QString::number(s.secondsLeft));
    m_pausedCover->setVisible(s.paused);
    m_pauseKeeper->setPaused(s.paused);
    for (int k = 0; k < kPlayers; ++k) {
        m_totalMoney[k]->setText(money(s.totalMoney[k]));
        m_roundMoney[k]->setText(money(s.roundMoney[k]));
        QString name = QString::fromStdString(s.names[k]);
        if (s.seats[k] != services::SeatPlayer::Person) {
            // Marked so that it shows without colour; "thinking…" while it weighs its move.
            name = ui::words(
                {.text = core::Text::ComputerMark,
                 .name = s.thinking == k + 1 ? ui::fromQt(ui::words(core::Text::ThinkingCaption)) : s.names[k]});
        }
        // The same text goes to the seat's accessible name and to the label, so a screen reader
        // hears the computer's mark and its thinking as well.
        m_seats[k]->display(name, s.activePlayer == k + 1);
        m_names[k]->setFullText(name);
        m_renameItems[k]->setText(QString::fromStdString(s.renameItems[k]));
    }
}

}  // namespace talvoria::game
