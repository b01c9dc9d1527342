#include "game/widgets/form1.h"

#include "game/wheel.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_ui_services.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>
#include <functional>

namespace talvoria::game {

using ui::placeLabel;
using ui::colour::black;

// A seat: a filled box whose cyan border marks the player whose turn it is. Its accessible
// name is the player's name, its description the seat and whether it has the turn.
class SeatBox final : public QWidget, public ui::Scaled {
public:
    SeatBox(QWidget* parent, int seat, QColor fill, bool rounded)
        : QWidget(parent), m_seat(seat), m_fill(fill), m_rounded(rounded)
    {
        describe();
    }

    // Changes only what differs: an accessible name or description set anew is announced again.
    void display(const QString& player, bool highlighted)
    {
        if (accessibleName() != player) {
            setAccessibleName(player);
        }
        if (m_highlighted != highlighted) {
            m_highlighted = highlighted;
            describe();
            update();
        }
    }

    // The border is 4 pixels and the corners' radius 8 at design size.
    void setScale(qreal scale) override
    {
        m_scale = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, m_rounded);
        const int border = qRound(4 * m_scale);
        const qreal radius = 8 * m_scale;
        const QRectF box = QRectF(rect()).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0);
        painter.setBrush(m_fill);
        painter.setPen(m_highlighted ? QPen(ui::colour::cyan, border) : QPen(Qt::NoPen));
        const QRectF shape = m_highlighted ? box : QRectF(rect());
        if (m_rounded) {
            painter.drawRoundedRect(shape, radius, radius);
        } else {
            painter.drawRect(shape);
        }
    }

private:
    void describe()
    {
        setAccessibleDescription(QStringLiteral("Seat %1").arg(m_seat) +
                                 (m_highlighted ? QStringLiteral(", whose turn it is") : QString()));
    }

    int m_seat;
    QColor m_fill;
    bool m_rounded;
    bool m_highlighted = false;
    qreal m_scale = 1.0;
};

namespace {

QString money(long long amount)
{
    return QString::number(amount);
}

// A checkable item of a menu that shows one of the players' choices and keeps it when toggled,
// then runs `then` with the new value.
void addChoice(QMenu* menu, const QString& caption, const QString& name, QObject* context, ui::UiServices& services,
               bool ui::Choices::*choice, std::function<void(bool)> then = {})
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(true);
    item->setChecked(services.choices().*choice);
    QObject::connect(item, &QAction::toggled, context, [&services, choice, then = std::move(then)](bool on) {
        services.choices().*choice = on;
        services.keepChoices();
        if (then) {
            then(on);
        }
    });
}

// The text of the wedge at a wheel position.
QString wedgeText(int position)
{
    const std::string_view wedge = wedgeAt(position);
    return QString::fromUtf8(wedge.data(), static_cast<qsizetype>(wedge.size()));
}

QPushButton* placeButton(QWidget* parent, int x, const QString& caption)
{
    auto* button = new ui::CaptionButton(caption, parent);
    button->setGeometry(x, 184, 73, 33);
    button->setFont(ui::sansFont(8.25));
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

Form1::Form1(MainGame& logic) : LogicWindow(logic)
{
    build();
    follow();
}

void Form1::build()
{
    QWidget* area = ui::makeClient(this, QString::fromUtf8(ui::kTitle), ui::sansFont(9.75), ui::colour::teal,
                                   {kClientWidth, kClientHeight});
    // Every control stands on the stage, which is the client area's top left at design size.
    m_stage = new ui::Stage(area, {kClientWidth, kClientHeight});
    QWidget* client = m_stage;

    QFrame* board = ui::placeBoard(client, 80, 16, 481, 161);
    board->setObjectName(QStringLiteral("Frame1"));
    const std::vector<ui::BoardCell*> cells = ui::placeCells(board, core::kMainBoard, 24, 24, 40);
    std::copy(cells.begin(), cells.end(), m_cells.begin());
    // Cell 22 is wider and overlaps its right neighbour; the neighbour stays on top.
    m_cells[21]->resize(27, 33);
    m_cells[22]->raise();

    m_spinButton = placeButton(client, 184, QStringLiteral("&SPIN"));
    m_vowelButton = placeButton(client, 280, QStringLiteral("&BUY A VOWEL"));
    m_solveButton = placeButton(client, 376, QStringLiteral("SO&LVE"));
    m_spinButton->setObjectName(QStringLiteral("Command1"));
    m_vowelButton->setObjectName(QStringLiteral("Command2"));
    m_solveButton->setObjectName(QStringLiteral("Command3"));
    // An action ends any motion still drawn: the window shows the state as it stands.
    ui::onClick(m_spinButton, this, [this] {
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

    m_spin = placeLabel(client, 264, 232, 89, 17, QString(), Qt::AlignCenter);
    m_spin->setObjectName(QStringLiteral("spin"));
    ui::setBackground(m_spin, ui::colour::cyan);
    m_letleft = placeLabel(client, 200, 256, 241, 17, QString(), Qt::AlignCenter);
    m_letleft->setObjectName(QStringLiteral("letleft"));
    ui::setTextColour(m_letleft, ui::colour::yellow);

    m_text0 = placeLabel(client, 176, 288, 121, 25, QString(), Qt::AlignRight | Qt::AlignVCenter);
    m_text0->setObjectName(QStringLiteral("text0"));
    m_text0->setFont(ui::serifFont(14.25));
    m_text1 = new QLineEdit(client);
    m_text1->setObjectName(QStringLiteral("text1"));
    m_text1->setGeometry(304, 288, 17, 25);
    m_text1->setFrame(false);
    m_text1->setFont(ui::sansFont(12));
    // A line edit keeps 2 pixels clear on each side of its text. The 17-pixel box needs them
    // for a wide letter such as W beside the cursor, which would otherwise scroll partly out of
    // view at some scale factors; centred, a narrow letter keeps its space from the edge.
    m_text1->setTextMargins(-2, 0, -2, 0);
    m_text1->setAlignment(Qt::AlignCenter);
    // Every change counts as typed, one an assistive tool makes through the box's accessible text
    // among them; the logic's own text shown in the box comes back unchanged.
    connect(m_text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { logic().setEntryText(ui::fromQt(text)); });
    connect(m_text1, &QLineEdit::returnPressed, this, [this] {
        settle();
        logic().entryEnter();
    });

    placeLabel(client, 368, 288, 41, 17, QStringLiteral("Timer"))->setObjectName(QStringLiteral("Label5"));
    m_time = placeLabel(client, 408, 280, 33, 25, QString(), Qt::AlignCenter);
    m_time->setObjectName(QStringLiteral("time"));
    ui::setBackground(m_time, ui::colour::brightGreen);
    m_time->setFont(ui::sansFont(12));

    QLabel* label3 = placeLabel(client, 48, 336, 81, 17, QStringLiteral("Total Money:"));
    label3->setObjectName(QStringLiteral("Label3"));
    ui::setTextColour(label3, ui::colour::yellow);
    QLabel* label4 = placeLabel(client, 32, 360, 105, 17, QStringLiteral(" Money this round"));
    label4->setObjectName(QStringLiteral("Label4"));
    ui::setTextColour(label4, ui::colour::yellow);
    const std::array<QColor, kPlayers> fills{ui::colour::red, ui::colour::yellow, ui::colour::blue};
    const std::array<QColor, kPlayers> nameColours{black, QApplication::palette().color(QPalette::WindowText),
                                                   ui::colour::white};
    for (int k = 0; k < kPlayers; ++k) {
        m_ptotal[k] = placeLabel(client, 160 + 128 * k, 336, 57, 17, QString(), Qt::AlignRight | Qt::AlignVCenter);
        m_ptotal[k]->setObjectName(QStringLiteral("ptotal(%1)").arg(k + 1));
        m_pmoney[k] = placeLabel(client, 168 + 128 * k, 360, 41, 17, QString(), Qt::AlignRight | Qt::AlignVCenter);
        m_pmoney[k]->setObjectName(QStringLiteral("pmoney(%1)").arg(k + 1));
        ui::setBackground(m_pmoney[k], ui::colour::white);
        m_shapes[k] = new SeatBox(client, k + 1, fills[k], k == 0);
        m_shapes[k]->setObjectName(QStringLiteral("Shape%1").arg(k + 1));
        m_shapes[k]->setGeometry(136 + 128 * k, 384, 105, 33);
        m_names[k] = new ui::ElidedLabel(client);
        m_names[k]->setGeometry(144 + 128 * k, 392, 89, 17);
        m_names[k]->setAlignment(Qt::AlignCenter);
        m_names[k]->setTextFormat(Qt::PlainText);
        m_names[k]->setObjectName(QStringLiteral("play%1").arg(k + 1));
        ui::setTextColour(m_names[k], nameColours[k]);
    }

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("file"));
    QAction* editPhrases = file->addAction(QStringLiteral("&Edit Phrases"));
    editPhrases->setObjectName(QStringLiteral("ediephrase"));
    QAction* exitItem = file->addAction(QStringLiteral("E&xit"));
    exitItem->setObjectName(QStringLiteral("exit"));
    connect(editPhrases, &QAction::triggered, this, [this] { logic().editPhrasesClicked(); });
    connect(exitItem, &QAction::triggered, this, [this] { logic().exitClicked(); });
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("options"));
    QMenu* rename = options->addMenu(QStringLiteral("Rename Players"));
    rename->setObjectName(QStringLiteral("rename"));
    const std::array<QString, kPlayers> itemNames{QStringLiteral("Player1"), QStringLiteral("player2"),
                                                  QStringLiteral("player3")};
    for (int k = 0; k < kPlayers; ++k) {
        m_renameItems[k] = rename->addAction(QString());
        m_renameItems[k]->setObjectName(itemNames[k]);
        connect(m_renameItems[k], &QAction::triggered, this, [this, k] { logic().renameClicked(k + 1); });
    }
    addChoices(options);
    describe();
}

bool Form1::rolling() const
{
    return m_roll && m_roll->state() == QAbstractAnimation::Running;
}

void Form1::settle()
{
    for (ui::BoardCell* cell : m_cells) {
        cell->settle();
    }
    if (rolling()) {
        m_roll->stop();
        m_spin->setText(m_spinShown);
    }
}

void Form1::showSpin(const QString& spin)
{
    if (spin == m_spinShown) {
        return;
    }
    const bool roll = m_spinShown.isEmpty() && !spin.isEmpty() && logic().services().drawsMotion();
    m_spinShown = spin;
    // Assistive tools hear the result at once, never the wedges the label rolls through.
    m_spin->setAccessibleName(spin);
    if (m_roll) {
        m_roll->stop();
    }
    // The roll runs through the wheel's wedges in order and slows to a stop on a position
    // that holds the result; each spin stops on another such position.
    constexpr int steps = 18;
    int landing = -1;
    for (int k = 0; roll && k < kWheelPositions && landing < 0; ++k) {
        const int position = (m_rolls * 17 + k) % kWheelPositions;
        if (wedgeText(position) == spin) {
            landing = position;
        }
    }
    if (landing < 0) {
        m_spin->setText(spin);
        return;
    }
    ++m_rolls;
    if (!m_roll) {
        m_roll = new QVariantAnimation(this);
        m_roll->setDuration(kRollMs);
        m_roll->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_roll, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_spin->setText(wedgeText((value.toInt() % kWheelPositions + kWheelPositions) % kWheelPositions));
        });
        connect(m_roll, &QAbstractAnimation::finished, this, [this] { m_spin->setText(m_spinShown); });
    }
    m_roll->setStartValue(landing + kWheelPositions - steps);
    m_roll->setEndValue(landing + kWheelPositions);
    m_roll->start();
}

void Form1::addChoices(QMenu* options)
{
    ui::UiServices& services = logic().services();
    addChoice(options, QStringLiteral("&Fit to Window"), QStringLiteral("fitToWindow"), this, services,
              &ui::Choices::fitToWindow, [this](bool fitted) { m_stage->setFitted(fitted); });
    m_stage->setFitted(services.choices().fitToWindow);

    QMenu* clocks = options->addMenu(QStringLiteral("&Clocks"));
    clocks->setObjectName(QStringLiteral("clocks"));
    m_paces = new QActionGroup(clocks);  // one pace at a time
    const std::array<std::pair<QString, QString>, 3> items{
        {{QStringLiteral("Normal"), QStringLiteral("clockNormal")},
         {QStringLiteral("Relaxed"), QStringLiteral("clockRelaxed")},
         {QStringLiteral("Unhurried"), QStringLiteral("clockUnhurried")}}};
    for (int factor = 1; factor <= static_cast<int>(items.size()); ++factor) {
        const auto& [caption, name] = items[static_cast<std::size_t>(factor - 1)];
        QAction* item = clocks->addAction(caption);
        item->setObjectName(name);
        item->setCheckable(true);
        item->setChecked(services.choices().clockFactor == factor);
        m_paces->addAction(item);
        // The pace counts from the next time a clock starts; the countdown under way runs on.
        connect(item, &QAction::triggered, this, [&services, factor] {
            services.choices().clockFactor = factor;
            services.keepChoices();
        });
    }

    options->addSeparator();
    addChoice(options, QStringLiteral("&Sound"), QStringLiteral("sound"), this, services, &ui::Choices::sound);
    addChoice(options, QStringLiteral("&Animations"), QStringLiteral("animations"), this, services,
              &ui::Choices::animations, [this](bool on) {
                  if (!on) {
                      settle();
                  }
              });
}

void Form1::describe()
{
    m_spin->setAccessibleDescription(QStringLiteral("Wheel result"));
    m_letleft->setAccessibleDescription(QStringLiteral("Letters not yet called"));
    m_text0->setBuddy(m_text1);
    m_text1->setAccessibleDescription(QStringLiteral("Letter to call"));
    m_time->setAccessibleDescription(QStringLiteral("Seconds left"));
    for (int k = 0; k < kPlayers; ++k) {
        const QString player = QStringLiteral("Player %1").arg(k + 1);
        m_ptotal[k]->setAccessibleDescription(player + QStringLiteral(" total"));
        m_pmoney[k]->setAccessibleDescription(player + QStringLiteral(" money this round"));
        m_names[k]->setAccessibleDescription(player + QStringLiteral(" name"));
    }
}

void Form1::render()
{
    const MainState& s = logic().state();
    ui::showCells(m_cells, s.board, s.lighting, logic().services().drawsMotion());
    for (QPushButton* button : {m_spinButton, m_vowelButton, m_solveButton}) {
        button->setEnabled(s.buttonsEnabled);
    }
    showSpin(QString::fromStdString(s.spin));
    m_letleft->setText(QString::fromStdString(s.letleft));
    m_text0->setText(QString::fromStdString(s.text0));
    m_text0->setVisible(s.entryVisible);
    const QString entry = QString::fromStdString(s.text1);
    if (m_text1->text() != entry) {
        m_text1->setText(entry);
    }
    if (!s.entryVisible && !m_text1->isHidden()) {
        // The entry closes (or the window first shows): SPIN takes the keys, before hiding
        // the entry would pass them on to whatever comes next.
        m_spinButton->setFocus();
    }
    m_text1->setVisible(s.entryVisible);
    if (focusRequested(s.entryFocusRequests)) {
        m_text1->setFocus();
    }
    m_time->setText(QString::number(s.time));
    for (int k = 0; k < kPlayers; ++k) {
        m_ptotal[k]->setText(money(s.ptotal[k]));
        m_pmoney[k]->setText(money(s.pmoney[k]));
        const QString name = QString::fromStdString(s.names[k]);
        m_shapes[k]->display(name, s.activeplayer == k + 1);
        m_names[k]->setFullText(name);
        m_renameItems[k]->setText(QString::fromStdString(s.renameItems[k]));
    }
}

}  // namespace talvoria::game
