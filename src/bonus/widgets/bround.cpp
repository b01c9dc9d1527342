/*
 * Builds the bonus round's window once and then keeps it in step with the state of the BonusRound
 * it is given. Input runs one way: typed text, Enter in the answer box and the Done button go to
 * logic(), and no rule of the game is decided here. Output runs the other way: render() copies the
 * state into the controls. The two meet in the text boxes, whose changes are reported even when
 * render() makes them, so sync() writes only on a difference. build() must come before any
 * render(), which uses the control pointers unchecked.
 */
#include "bonus/widgets/bround.h"

#include "ui/qt/look.h"
#include "ui/qt/qt_ui_services.h"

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
    // setText() emits textChanged, which hands the text back to the logic; writing only on a
    // difference keeps that echo from going round again.
    if (box->text() != shown) {
        box->setText(shown);
    }
}

}  // namespace

Bround::Bround(BonusRound& logic) : LogicWindow(logic)
{
    build();
    follow();
    m_text1[0]->setFocus();
}

void Bround::build()
{
    QWidget* area = ui::makeClient(this, QStringLiteral("Bonus Round"), ui::sansFont(8.25), ui::colour::darkRed,
                                   {kClientWidth, kClientHeight});
    // Every control stands on the stage, which is the client area's top left at design size.
    m_stage = new ui::Stage(area, {kClientWidth, kClientHeight});
    QWidget* client = m_stage;

    QFrame* frame1 = ui::placeBoard(client, 64, 24, 513, 161);
    frame1->setObjectName(QStringLiteral("Frame1"));
    const std::vector<ui::BoardCell*> cells = ui::placeCells(frame1, core::kBonusBoard, 16, 64, 0);
    // The copy is not bounded by m_cells, which must have room for every cell of kBonusBoard.
    std::copy(cells.begin(), cells.end(), m_cells.begin());

    QLabel* label1 = ui::placeLabel(client, 232, 200, 193, 17, QStringLiteral("Here are the R,S,T,L,N, and E's"));
    ui::setBackground(label1, ui::colour::darkRed);
    ui::setTextColour(label1, ui::colour::yellow);
    label1->setObjectName(QStringLiteral("Label1"));

    // Row k stands at y = 232 + 32k, so 232, 264, 296 and on. The last row takes the vowel and
    // those before it consonants, a split describe() repeats.
    for (int k = 0; k < kBoxes; ++k) {
        const int y = 232 + 32 * k;
        const QString caption =
            k < kBoxes - 1 ? QStringLiteral("Enter a constanint :") : QStringLiteral("Enter a vowel :");
        m_label3[k] = ui::placeLabel(client, 232, y, 121, 17, caption);
        m_label3[k]->setObjectName(QStringLiteral("Label3(%1)").arg(k));
        ui::setTextColour(m_label3[k], ui::colour::cyan);
        m_label3[k]->setFont(ui::sansFont(9.75));

        auto* box = new QLineEdit(client);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        box->setGeometry(360, y, 17, 19);
        // QLineEdit cuts text at 32767 characters by default, and a box that cut its state's text
        // would differ from it at every render().
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setTextMargins(0, 0, 0, 0);
        // Every change counts as typed, one an assistive tool makes through the box's accessible
        // text among them; the round's own text shown in the box comes back unchanged.
        connect(box, &QLineEdit::textChanged, this,
                [this, k](const QString& text) { logic().setBoxText(k, ui::fromQt(text)); });
        m_text1[k] = box;
    }

    m_text2 = new QLineEdit(client);
    m_text2->setObjectName(QStringLiteral("Text2"));
    // This overlaps the letter row at y = 264, so the state's two visibility flags must not both
    // be set.
    m_text2->setGeometry(216, 248, 177, 24);
    m_text2->setFont(ui::sansFont(9.75));
    connect(m_text2, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic().setAnswerText(ui::fromQt(text)); });
    connect(m_text2, &QLineEdit::returnPressed, this, [this] {
        // Settling comes first, so that it cannot cut short fades started by the logic's response.
        settle();
        logic().answerEnter();
    });

    m_time = ui::placeLabel(client, 416, 248, 25, 25, QString());
    m_time->setObjectName(QStringLiteral("time"));
    ui::setBackground(m_time, ui::colour::yellow);
    ui::setTextColour(m_time, ui::colour::black);
    m_time->setFont(ui::sansFont(12, true));

    m_command1 = new QPushButton(QStringLiteral("Done"), client);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(264, 368, 89, 33);
    // Enter on the focused button presses it, as Space does; Enter in a letter box does not.
    m_command1->setAutoDefault(true);
    ui::onClick(m_command1, this, [this] {
        settle();
        logic().doneClicked();
    });

    // Each call puts its second widget right after its first, so the chain is linked front to
    // back, ending at Done.
    for (int k = 0; k + 1 < kBoxes; ++k) {
        setTabOrder(m_text1[k], m_text1[k + 1]);
    }
    setTabOrder(m_text1[kBoxes - 1], m_command1);
    m_stage->setFitted(logic().services().choices().fitToWindow);
    describe();
}

void Bround::describe()
{
    for (int k = 0; k < kBoxes; ++k) {
        m_label3[k]->setBuddy(m_text1[k]);
        // The consonant captions are all alike, so the number, counted from 1, tells the boxes
        // apart: k = 0 is "Consonant 1".
        m_text1[k]->setAccessibleDescription(k < kBoxes - 1 ? QStringLiteral("Consonant %1").arg(k + 1)
                                                            : QStringLiteral("Vowel"));
    }
    m_text2->setAccessibleDescription(QStringLiteral("Your answer"));
    m_time->setAccessibleDescription(QStringLiteral("Seconds left"));
}

void Bround::settle()
{
    for (ui::BoardCell* cell : m_cells) {
        cell->settle();
    }
}

void Bround::render()
{
    const BonusState& s = logic().state();
    ui::showCells(m_cells, s.board, s.lighting, logic().services().drawsMotion());
    for (int k = 0; k < kBoxes; ++k) {
        sync(m_text1[k], s.boxes[k]);
        m_text1[k]->setVisible(s.lettersVisible);
        m_label3[k]->setVisible(s.lettersVisible);
    }
    m_command1->setVisible(s.lettersVisible);
    sync(m_text2, s.answer);
    m_text2->setVisible(s.answerVisible);
    m_time->setText(QString::number(s.time));
    m_time->setVisible(s.answerVisible);
    // Focus moves on request only, not at each render, and after the box's visibility is set, as a
    // hidden box cannot take the keyboard.
    if (focusRequested(s.answerFocusRequests)) {
        m_text2->setFocus();
    }
}

}  // namespace talvoria::bonus
