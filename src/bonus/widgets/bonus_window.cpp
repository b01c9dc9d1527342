// The controls by their names in the window's layout (kept as their objectName) and in the code:
//   bround .......... BonusWindow           Frame1, Label2(1..20) .... the board, m_cells
//   Label3(0..3) .... m_boxCaptions         Text1(0..3) .............. m_letterBoxes
//   Text2 ........... m_answerBox           time ..................... m_secondsLeft
//   Command1 ........ m_doneButton          Timer1 ................... BonusRound's answer clock
#include "bonus/widgets/bonus_window.h"

#include "ui/qt/board_cell.h"
#include "ui/qt/colours.h"
#include "ui/qt/fonts.h"
#include "ui/qt/on_click.h"
#include "ui/qt/placement.h"
#include "ui/qt/words.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace talvoria::bonus {

namespace {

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
    build();
    follow();
    m_letterBoxes[0]->setFocus();
}

void BonusWindow::build()
{
    QWidget* area = ui::makeClient(this, ui::words(core::Text::BonusTitle), ui::sansFont(8.25), ui::colour::darkRed,
                                   {kClientWidth, kClientHeight});
    // Every control stands on the stage, which is the client area's top left at design size.
    m_stage = new ui::Stage(area, {kClientWidth, kClientHeight});
    QWidget* client = m_stage;

    QFrame* board = ui::placeBoard(client, 64, 24, 513, 161);
    board->setObjectName(QStringLiteral("Frame1"));
    const std::vector<ui::BoardCell*> cells = ui::placeCells(board, core::kBonusBoard, 16, 64, 0);
    std::copy(cells.begin(), cells.end(), m_cells.begin());

    QLabel* freeLetters = ui::placeLabel(client, 232, 200, 193, 17, ui::words(core::Text::FreeLettersCaption));
    ui::setBackground(freeLetters, ui::colour::darkRed);
    ui::setTextColour(freeLetters, ui::colour::yellow);
    freeLetters->setObjectName(QStringLiteral("Label1"));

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

    m_secondsLeft = ui::placeLabel(client, 416, 248, 25, 25, QString());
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

    for (int k = 0; k + 1 < kBoxes; ++k) {
        setTabOrder(m_letterBoxes[k], m_letterBoxes[k + 1]);
    }
    setTabOrder(m_letterBoxes[kBoxes - 1], m_doneButton);
    m_stage->setFitted(logic().services().choices.choices().fitToWindow);
    describe();
}

void BonusWindow::describe()
{
    for (int k = 0; k < kBoxes; ++k) {
        m_boxCaptions[k]->setBuddy(m_letterBoxes[k]);
        m_letterBoxes[k]->setAccessibleDescription(
            ui::words(k < kBoxes - 1 ? core::Message{.text = core::Text::ConsonantDescription, .count = k + 1}
                                     : core::Message{core::Text::VowelDescription}));
    }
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
        m_boxCaptions[k]->setVisible(s.lettersVisible);
    }
    m_doneButton->setVisible(s.lettersVisible);
    sync(m_answerBox, s.answer);
    m_answerBox->setVisible(s.answerVisible);
    m_secondsLeft->setText(QString::number(s.secondsLeft));
    m_secondsLeft->setVisible(s.answerVisible);
    if (focusRequested(s.answerFocusRequests)) {
        m_answerBox->setFocus();
    }
}

}  // namespace talvoria::bonus
