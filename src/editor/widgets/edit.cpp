/*
 * Builds the phrase editor's window from Qt widgets and keeps it in step with a PhraseEditor. User
 * actions go one way: the signals and callbacks connected in build() call the logic and change no
 * widget themselves. What is shown comes back the other way, when render() reads the logic's state
 * and compares it with what was last shown, so that the listing, the typed text and the row
 * preview are redone when they differ. build() has to run before render(), which uses the widgets
 * without checking them for null.
 */
#include "editor/widgets/edit.h"

#include "ui/qt/look.h"
#include "ui/qt/qt_ui_services.h"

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
    // Inset by 8 pixels on both sides: a frame 393 wide gets a caption 377 wide.
    QLabel* caption = ui::placeLabel(*frame, 8, 0, w - 16, 22, QString());
    caption->setFont(ui::sansFont(12));
    ui::setTextColour(caption, text);
    return caption;
}

// Text boxes keep the system's colours inside the coloured frames, whose palette they inherit.
void plainColours(QWidget* box)
{
    // Works on a copy of the box's palette and sets just two roles, so the other roles stay as the
    // box had them.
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
    // The widgets have to exist before the window follows the logic, because render() dereferences
    // them.
    build();
    follow();
}

void Edit::build()
{
    QWidget* client = ui::makeClient(this, QStringLiteral("Edit Phrases"), ui::sansFont(8.25), ui::colour::teal,
                                     {kClientWidth, kClientHeight});

    // The helper returns the caption label and hands back the frame through its last argument; the
    // frame is needed as parent for the controls placed inside it.
    QFrame* frame1 = nullptr;
    m_frame1 = placeCaptionedFrame(client, 16, 8, 393, 257, ui::colour::green, ui::colour::yellow, &frame1);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_existing = new ListingView(logic().listing(), frame1);
    m_existing->setObjectName(QStringLiteral("existing"));
    m_existing->setGeometry(56, 24, 281, 217);
    plainColours(m_existing);
    m_existing->setOnReadFailure([this] { logic().listingRead(); });

    QFrame* frame2 = nullptr;
    m_frame2 = placeCaptionedFrame(client, 16, 272, 393, 97, ui::colour::blue, ui::colour::white, &frame2);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_addword = new QLineEdit(frame2);
    m_addword->setObjectName(QStringLiteral("addword"));
    m_addword->setGeometry(64, 24, 265, 25);
    // Lifts QLineEdit's own length limit. A text cut by the box would differ from the state, and
    // textChanged would send the shortened text back to the logic.
    m_addword->setMaxLength(std::numeric_limits<int>::max());
    plainColours(m_addword);
    // Every change counts as typed, one an assistive tool makes through the box's accessible text
    // among them; the editor's own text shown in the box comes back unchanged.
    connect(m_addword, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic().setAddText(ui::fromQt(text)); });
    // The logic decides whether Enter adds: a box holding 2 characters is passed over, one holding
    // 3 is added.
    connect(m_addword, &QLineEdit::returnPressed, this, [this] { logic().addEnter(); });

    // Two buttons share one place and one action; render() shows the one that belongs to the
    // current mode and hides the other.
    m_command1 = placeButton(frame2, 160, 64, QStringLiteral("Add It"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2 = placeButton(frame2, 160, 64, QStringLiteral("Add It"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command4 = placeButton(client, 176, 376, QStringLiteral("Close"));
    m_command4->setObjectName(QStringLiteral("Command4"));
    ui::onClick(m_command1, this, [this] { logic().addClicked(); });
    ui::onClick(m_command2, this, [this] { logic().addClicked(); });
    ui::onClick(m_command4, this, [this] { logic().closeClicked(); });

    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from its start. Hidden buttons are skipped by Tab: with Command2 shown, focus goes
    // from the add box to Close and then to Command2.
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
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("options"));
    m_keepWordsWhole = options->addAction(QStringLiteral("Keep &Words Whole"));
    m_keepWordsWhole->setObjectName(QStringLiteral("keepWordsWhole"));
    m_keepWordsWhole->setCheckable(true);
    // Connected to triggered, which setChecked() does not emit, so the tick set by render() is not
    // reported back as a choice of the user.
    connect(m_keepWordsWhole, &QAction::triggered, this, [this](bool on) { logic().setKeepWordsWhole(on); });

    describe();
    // Done after the menus are filled, so that the size hint can allow for the menu bar above the
    // client area.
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
    // The event is only observed here and still goes to QMainWindow, which needs it for its own
    // handling of activation.
    if (event->type() == QEvent::WindowActivate) {
        logic().activated();
    }
    return QMainWindow::event(event);
}

void Edit::showAddwordRows(const std::vector<std::string>& rows)
{
    QString tip;
    QString description = QStringLiteral("Phrase to add");
    if (!rows.empty()) {
        qsizetype widest = 0;
        for (const std::string& row : rows) {
            // Measured on the QString, not on the UTF-8 bytes, where a character outside ASCII
            // would count more than once.
            widest = std::max(widest, QString::fromStdString(row).size());
        }
        // Each row between bars, centred as on the board, so that the cells at its ends show.
        tip = QStringLiteral("<p style='white-space:pre'>As the board will show it:</p><pre>");
        description += QStringLiteral(", on the board as");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString row = QString::fromStdString(rows[i]);
            // Half the missing width goes in front, rounded down: with a widest row of 14, a row
            // of 11 gets 3 / 2 = 1 space. The row is escaped because the tooltip is rich text,
            // where a "<" would start a tag.
            tip += QString((widest - row.size()) / 2, u' ') + u'|' + row.toHtmlEscaped() + QStringLiteral("|\n");
            QString shown = row;
            // Trailing blanks are dropped from the spoken text only; the tooltip keeps them as
            // cells. A row of nothing but spaces ends up empty and is described so.
            while (shown.endsWith(u' ')) {
                shown.chop(1);
            }
            description += i == 0 ? QStringLiteral(": ") : QStringLiteral("; ");
            if (rows.size() > 1) {
                description += QStringLiteral("row %1 ").arg(i + 1);
            }
            description += shown.isEmpty() ? QStringLiteral("empty") : u'"' + shown + u'"';
        }
        tip += QStringLiteral("</pre>");
    }
    // Without rows the tip is still empty here, which removes a tooltip left from an earlier
    // phrase.
    m_addword->setToolTip(tip);
    m_addword->setAccessibleDescription(description);
}

void Edit::render()
{
    const EditorState& s = logic().state();
    m_frame1->setText(QString::fromStdString(s.frame1));
    m_frame2->setText(QString::fromStdString(s.frame2));
    // The fill number is compared first, since a refill may leave the count as it was. With the
    // same fill, a changed count means appended lines, and the view need not start over.
    if (s.existing.fills != m_shownExisting.fills) {
        m_existing->reset();
    } else if (s.existing.count != m_shownExisting.count) {
        m_existing->showAppended();
    }
    m_shownExisting = s.existing;
    const QString addword = QString::fromStdString(s.addword);
    // setText() moves the cursor to the end and clears the undo history, so it must not run while
    // the user types in the middle of an unchanged text.
    if (m_addword->text() != addword) {
        m_addword->setText(addword);
    }
    if (s.addwordRows != m_shownRows) {
        m_shownRows = s.addwordRows;
        showAddwordRows(s.addwordRows);
    }
    m_keepWordsWhole->setChecked(s.keepWordsWhole);
    m_command1->setVisible(s.mode == Mode::Regular);
    m_command2->setVisible(s.mode == Mode::Bonus);
    if (focusRequested(s.addwordFocusRequests)) {
        m_addword->setFocus();
    }
}

}  // namespace talvoria::editor
