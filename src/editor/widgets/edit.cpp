#include "editor/widgets/edit.h"

#include "ui/qt/look.h"
#include "ui/qt/qt_ui_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

namespace talvoria::editor {
namespace {

// A frame of one colour with its caption along the top edge.
QLabel* placeCaptionedFrame(QWidget* parent, int x, int y, int w, int h, const QColor& fill, const QColor& text,
                            QFrame** frame)
{
    *frame = ui::placeFrame(parent, x, y, w, h, fill);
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

QPushButton* placeButton(QWidget* parent, int x, int y, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, y, 81, 25);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

Edit::Edit(PhraseEditor& logic) : LogicWindow(logic)
{
    build();
    follow();
}

void Edit::build()
{
    QWidget* client = ui::makeClient(this, QStringLiteral("Edit Phrases"), ui::sansFont(8.25), ui::colour::teal,
                                     {kClientWidth, kClientHeight});

    QFrame* frame1 = nullptr;
    m_frame1 = placeCaptionedFrame(client, 16, 8, 393, 257, ui::colour::green, ui::colour::yellow, &frame1);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_existing = new QPlainTextEdit(frame1);
    m_existing->setObjectName(QStringLiteral("existing"));
    m_existing->setGeometry(56, 24, 281, 217);
    m_existing->setReadOnly(true);
    m_existing->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_existing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plainColours(m_existing);

    QFrame* frame2 = nullptr;
    m_frame2 = placeCaptionedFrame(client, 16, 272, 393, 97, ui::colour::blue, ui::colour::white, &frame2);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_addword = new QLineEdit(frame2);
    m_addword->setObjectName(QStringLiteral("addword"));
    m_addword->setGeometry(64, 24, 265, 25);
    m_addword->setMaxLength(std::numeric_limits<int>::max());
    plainColours(m_addword);
    // Every change counts as typed, one an assistive tool makes through the box's accessible text
    // among them; the editor's own text shown in the box comes back unchanged.
    connect(m_addword, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic().setAddText(ui::fromQt(text)); });
    connect(m_addword, &QLineEdit::returnPressed, this, [this] { logic().addEnter(); });

    m_command1 = placeButton(frame2, 160, 64, QStringLiteral("Add It"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2 = placeButton(frame2, 160, 64, QStringLiteral("Add It"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command4 = placeButton(client, 176, 376, QStringLiteral("Close"));
    m_command4->setObjectName(QStringLiteral("Command4"));
    ui::onClick(m_command1, this, [this] { logic().addClicked(); });
    ui::onClick(m_command2, this, [this] { logic().addClicked(); });
    ui::onClick(m_command4, this, [this] { logic().closeClicked(); });

    setTabOrder(m_existing, m_addword);
    setTabOrder(m_addword, m_command1);
    setTabOrder(m_command1, m_command4);
    setTabOrder(m_command4, m_command2);

    QMenu* edt = menuBar()->addMenu(QStringLiteral("&Edit"));
    edt->setObjectName(QStringLiteral("edt"));
    QAction* regpuz = edt->addAction(QStringLiteral("&Regular Puzzles"));
    regpuz->setObjectName(QStringLiteral("regpuz"));
    QAction* bonpuz = edt->addAction(QStringLiteral("&Bonus Puzzles"));
    bonpuz->setObjectName(QStringLiteral("bonpuz"));
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("view"));
    QAction* viewreg = view->addAction(QStringLiteral("Regular Puzzles"));
    viewreg->setObjectName(QStringLiteral("viewreg"));
    QAction* viewbon = view->addAction(QStringLiteral("Bonus Puzzles"));
    viewbon->setObjectName(QStringLiteral("viewbon"));
    connect(regpuz, &QAction::triggered, this, [this] { logic().editRegular(); });
    connect(bonpuz, &QAction::triggered, this, [this] { logic().editBonus(); });
    connect(viewreg, &QAction::triggered, this, [this] { logic().viewRegular(); });
    connect(viewbon, &QAction::triggered, this, [this] { logic().viewBonus(); });

    describe();
    resize(sizeHint());
}

void Edit::describe()
{
    m_frame1->setBuddy(m_existing);
    m_existing->setAccessibleDescription(QStringLiteral("Existing phrases"));
    m_frame2->setBuddy(m_addword);
    m_addword->setAccessibleDescription(QStringLiteral("Phrase to add"));
}

bool Edit::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        logic().activated();
    }
    return QMainWindow::event(event);
}

void Edit::render()
{
    const EditorState& s = logic().state();
    m_frame1->setText(QString::fromStdString(s.frame1));
    m_frame2->setText(QString::fromStdString(s.frame2));
    if (s.existing != m_shownListing) {
        m_shownListing = s.existing;
        m_existing->setPlainText(ui::toDisplay(s.existing));
    }
    const QString addword = QString::fromStdString(s.addword);
    if (m_addword->text() != addword) {
        m_addword->setText(addword);
    }
    m_command1->setVisible(s.mode == Mode::Regular);
    m_command2->setVisible(s.mode == Mode::Bonus);
    if (focusRequested(s.addwordFocusRequests)) {
        m_addword->setFocus();
    }
}

}  // namespace talvoria::editor
