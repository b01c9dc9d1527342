/*
 * Puts the records on screen as three tables in tabs and keeps them in step with a
 * RecordsOverview, which does the reading and clearing. Clicks on the clear button go to that
 * object; it reports a change through a handler, and render() then rewrites the tables, notices
 * and buttons from its state. build() has to run first, because render() and applyScale() use the
 * widgets and layouts it creates. Showing, resizing and switching the fit lead to the two other
 * paths: a fault is told after the first show, and applyScale() derives fonts, margins and button
 * sizes from the window's size.
 */
#include "records/widgets/records_window.h"

#include "ui/qt/fonts.h"
#include "ui/qt/language.h"
#include "ui/qt/on_click.h"
#include "ui/qt/words.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace talvoria::records {
namespace {

// The table starts with no rows; render() sets their number. `stretchColumn` is the index of the
// column that takes the width the others leave, and must be within `headers`.
QTableWidget* makeTable(const QString& objectName, const QString& name, const QString& description,
                        const QStringList& headers, int stretchColumn)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(objectName);
    table->setAccessibleName(name);
    table->setAccessibleDescription(description);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrow keys move inside it.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    // Rows and columns follow the font, so that a larger one is never cut.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView* header = table->horizontalHeader();
    // The call without an index sets the mode of the whole header, so it has to come before the
    // one for the stretched column, which it would otherwise undo.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
    header->setHighlightSections(false);
    return table;
}

// Margins and spacing at 96 dots per inch, grown with the text when fitted.
constexpr int kMargin = 11;
constexpr int kSpacing = 6;
// Room around a button's caption across and down.
constexpr int kButtonPadding = 24;
constexpr int kButtonPaddingDown = 10;

// A page of the tabs: the line that says the table is empty, above the table.
QWidget* makePage(QTableWidget* table, QLabel* empty)
{
    // The layout's object name is how applyScale() finds the page layouts again to scale their
    // margins; a page without it would keep its first margins. Adding the label and table to the
    // layout hands them to the page, which then deletes them.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("pageLayout"));
    layout->addWidget(empty);
    layout->addWidget(table, 1);
    empty->setBuddy(table);
    return page;
}

// Starts hidden; render() shows it when its table has no rows and records are being kept.
QLabel* makeEmptyLine(const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

enum class Align { Text, Number };

// The table takes ownership of the new item and deletes the one it replaces, so render() can fill
// the same cell again and again.
void setCell(QTableWidget* table, int row, int column, const QString& text, Align align = Align::Text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignVCenter | (align == Align::Number ? Qt::AlignRight : Qt::AlignLeft));
    if (align == Align::Text) {
        item->setToolTip(text);  // the whole text where the column cuts it short
    }
    table->setItem(row, column, item);
}

// A person's name as it was given; a computer's marked with its skill.
QString shownName(const std::string& name, services::SeatPlayer player)
{
    QString given = name.empty() ? ui::words(core::Text::NoName) : QString::fromStdString(name);
    if (player == services::SeatPlayer::Person) {
        return given;
    }
    // Hard is the remaining case: a value that is not Person, Easy or Medium is shown as Hard.
    const core::Text skill = player == services::SeatPlayer::Easy     ? core::Text::SkillEasy
                             : player == services::SeatPlayer::Medium ? core::Text::SkillMedium
                                                                      : core::Text::SkillHard;
    return ui::words(
        core::Message{.text = core::Text::RecordsComputerName, .name = ui::fromQt(given), .cause = {{skill}}});
}

// The date and time of the game's end as the players' clock showed it, in the short format of
// their language (English as the year, month and day).
QString shownDate(const std::string& iso)
{
    // The text carries its offset from UTC and is shown in that offset, without conversion to the
    // present time zone: a game that ended at 20:15 with offset +01:00 still reads 20:15 on a
    // machine set to another zone. Text that does not parse is shown unchanged.
    QString text = QString::fromStdString(iso);
    const QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) {
        return text;
    }
    const QString language = ui::spokenLanguage();
    if (language == QLatin1String("en")) {
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return QLocale(language).toString(when, QLocale::ShortFormat);
}

}  // namespace

// The logic has read the records before the handler is set, so the first render() is called by
// hand. The handler is set after build(), since render() needs the widgets.
RecordsWindow::RecordsWindow(GameRecords& records, const services::Services& services, QWidget* parent)
    : QDialog(parent), m_logic(std::make_unique<RecordsOverview>(records, services.dialogs)),
      m_fitted(services.choices.choices().fitToWindow)
{
    // Closing deletes the window, so it must be created with new and not be used by its creator
    // after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    build();
    m_logic->setChangedHandler([this] { render(); });
    render();
    const QSize design(kDesignWidth, kDesignHeight);
    // When fitted, each side is the larger of the design's and the parent's, so a small parent
    // never makes the window smaller than its design size.
    resize(m_fitted && parent ? design.expandedTo(parent->size()) : design);
    // A resize before the window is shown has its event held back until then, so the scale is
    // applied here directly.
    applyScale();
}

RecordsWindow::~RecordsWindow()
{
    // The handler captures this window, so it is dropped before the members it draws on go away.
    m_logic->setChangedHandler({});
}

void RecordsWindow::build()
{
    setObjectName(QStringLiteral("records"));
    setWindowTitle(ui::words(core::Text::RecordsTitle));
    setFont(ui::sansFont(kPointSize));

    m_notice = new QLabel(ui::words(core::Text::RecordsNotKept));
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setTextFormat(Qt::PlainText);
    // Hidden until render() finds that records are not being kept.
    m_notice->hide();

    m_bestGames = makeTable(QStringLiteral("bestGames"), ui::words(core::Text::BestGamesName),
                            ui::words(core::Text::BestGamesDescription),
                            {ui::words(core::Text::RankColumn), ui::words(core::Text::NameColumn),
                             ui::words(core::Text::GrandTotalColumn), ui::words(core::Text::DateColumn)},
                            1);
    // The puzzle column stretches here, where the other two tables stretch the name.
    m_bonusWins = makeTable(QStringLiteral("bonusWins"), ui::words(core::Text::BonusWinsName),
                            ui::words(core::Text::BonusWinsDescription),
                            {ui::words(core::Text::NameColumn), ui::words(core::Text::PuzzleColumn),
                             ui::words(core::Text::GrandTotalColumn), ui::words(core::Text::DateColumn)},
                            1);
    m_players = makeTable(QStringLiteral("players"), ui::words(core::Text::PlayersName),
                          ui::words(core::Text::PlayersDescription),
                          {ui::words(core::Text::NameColumn), ui::words(core::Text::GamesPlayedColumn),
                           ui::words(core::Text::RoundsWonColumn), ui::words(core::Text::BonusRoundsWonColumn),
                           ui::words(core::Text::BestTotalColumn)},
                          0);
    m_noGames = makeEmptyLine(QStringLiteral("noGames"), ui::words(core::Text::NoBestGames));
    m_noBonusWins = makeEmptyLine(QStringLiteral("noBonusWins"), ui::words(core::Text::NoBonusWins));
    m_noPlayers = makeEmptyLine(QStringLiteral("noPlayers"), ui::words(core::Text::NoPlayers));

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(makePage(m_bestGames, m_noGames), ui::words(core::Text::BestGamesTab));
    m_tabs->addTab(makePage(m_bonusWins, m_noBonusWins), ui::words(core::Text::BonusWinsTab));
    m_tabs->addTab(makePage(m_players, m_noPlayers), ui::words(core::Text::PlayersTab));

    m_clear = new QPushButton(ui::words(core::Text::ClearRecordsButton));
    m_clear->setObjectName(QStringLiteral("clearRecords"));
    m_close = new QPushButton(ui::words(core::Text::CloseRecordsButton));
    m_close->setObjectName(QStringLiteral("close"));
    // Enter presses Close by default rather than the button that removes the records.
    m_close->setDefault(true);
    ui::onClick(m_clear, this, [this] { m_logic->clearClicked(); });
    ui::onClick(m_close, this, [this] { close(); });
    // A fault is told over the window, once it is on screen.
    m_tellFault = new QTimer(this);
    // With an interval of zero the timer fires once control is back in the event loop, so the
    // message does not open from inside showEvent().
    m_tellFault->setSingleShot(true);
    m_tellFault->setInterval(0);
    connect(m_tellFault, &QTimer::timeout, this, [this] { m_logic->tellFault(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_notice);
    m_layout->addWidget(m_tabs, 1);
    // The keyboard goes in the order the controls are laid out: the tabs, the table shown, the buttons.
    m_layout->addLayout(buttons);
}

// Rebuilds the tables in full from the state. Setting the row count first drops surplus rows and
// makes room for new ones; the loops then replace the cells of each row, so nothing of the former
// contents stays.
void RecordsWindow::render()
{
    const RecordsState& s = m_logic->state();

    m_bestGames->setRowCount(static_cast<int>(s.bestGames.size()));
    for (int row = 0; row < m_bestGames->rowCount(); ++row) {
        const BestGame& game = s.bestGames.at(static_cast<std::size_t>(row));
        // The rank is the position in the list, so equal totals get different ranks: two equal
        // best games are shown as 1 and 2.
        setCell(m_bestGames, row, 0, QString::number(row + 1), Align::Number);
        setCell(m_bestGames, row, 1, shownName(game.name, game.player));
        setCell(m_bestGames, row, 2, ui::money(game.grandTotal), Align::Number);
        setCell(m_bestGames, row, 3, shownDate(game.finishedAt));
    }
    m_bonusWins->setRowCount(static_cast<int>(s.bonusWins.size()));
    for (int row = 0; row < m_bonusWins->rowCount(); ++row) {
        const BonusWin& win = s.bonusWins.at(static_cast<std::size_t>(row));
        setCell(m_bonusWins, row, 0, shownName(win.name, win.player));
        setCell(m_bonusWins, row, 1, QString::fromStdString(win.puzzle));
        setCell(m_bonusWins, row, 2, ui::money(win.grandTotal), Align::Number);
        setCell(m_bonusWins, row, 3, shownDate(win.finishedAt));
    }
    m_players->setRowCount(static_cast<int>(s.names.size()));
    for (int row = 0; row < m_players->rowCount(); ++row) {
        const NameStatistics& name = s.names.at(static_cast<std::size_t>(row));
        setCell(m_players, row, 0, shownName(name.name, name.player));
        setCell(m_players, row, 1, QString::number(name.gamesPlayed), Align::Number);
        setCell(m_players, row, 2, QString::number(name.roundsWon), Align::Number);
        setCell(m_players, row, 3, QString::number(name.bonusRoundsWon), Align::Number);
        setCell(m_players, row, 4, ui::money(name.bestTotal), Align::Number);
    }

    // The notice and the empty lines exclude each other: with records off, the lists are empty for
    // want of reading, and a line saying that nothing was played would mislead.
    m_notice->setVisible(!s.keeping);
    m_noGames->setVisible(s.keeping && s.bestGames.empty());
    m_noBonusWins->setVisible(s.keeping && s.bonusWins.empty());
    m_noPlayers->setVisible(s.keeping && s.names.empty());
    m_clear->setEnabled(s.canClear());
}

// Turning the fit off brings the scale back to 1 but leaves the window at its present size.
void RecordsWindow::setFitted(bool fitted)
{
    m_fitted = fitted;
    applyScale();
}

// Uses the smaller of the two ratios, so the contents grow only as far as both directions allow,
// and never goes below 1. A window 1.57 times the design's width and 1.38 times its height gives
// 1.38, which is rounded down to 1.3.
void RecordsWindow::applyScale()
{
    qreal scale = 1.0;
    if (m_fitted) {
        scale = std::max(
            1.0, std::min(width() / static_cast<qreal>(kDesignWidth), height() / static_cast<qreal>(kDesignHeight)));
        // In tenths, so that a resize by a pixel does not lay the tables out again.
        scale = std::floor(scale * 10) / 10;
    }
    // m_laidOut makes the first call go through even when the scale equals the initial m_scale;
    // otherwise margins and button sizes might never be set.
    if (scale == m_scale && m_laidOut) {
        return;
    }
    // Stored before the fonts and sizes change, so that a resize caused by those changes finds its
    // scale already applied and stops at the check above.
    m_scale = scale;
    m_laidOut = true;
    const QFont font = ui::sansFont(kPointSize * scale);
    setFont(font);
    const int margin = qRound(kMargin * scale);
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(qRound(kSpacing * scale));
    for (QLayout* page : findChildren<QLayout*>(QStringLiteral("pageLayout"))) {
        page->setContentsMargins(margin, margin, margin, margin);
        page->setSpacing(qRound(kSpacing * scale));
    }
    const QFontMetrics metrics(font);
    for (QPushButton* button : {m_clear, m_close}) {
        // The mnemonic's ampersand is not drawn, so it is left out of the measured width: "&Close"
        // is measured as "Close".
        const QString caption = QString(button->text()).remove(u'&');
        button->setMinimumSize(metrics.horizontalAdvance(caption) + qRound(kButtonPadding * scale),
                               metrics.height() + qRound(kButtonPaddingDown * scale));
    }
}

void RecordsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window may be hidden and shown again; the flag starts the timer on the first show alone.
    if (!m_shown) {
        m_shown = true;
        m_tellFault->start();
    }
}

void RecordsWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyScale();
}

// While the question is open its handler waits in it, and the window stays.
void RecordsWindow::closeEvent(QCloseEvent* event)
{
    // This looks at the whole application, so a modal dialog opened elsewhere holds the window
    // too. Closing would delete this window while clearClicked() could still be waiting for its
    // answer further up the call stack.
    if (QApplication::activeModalWidget()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape reaches a dialog through reject() without passing closeEvent() first, so the same guard
// is needed here.
void RecordsWindow::reject()
{
    if (QApplication::activeModalWidget()) {
        return;
    }
    QDialog::reject();
}

}  // namespace talvoria::records
