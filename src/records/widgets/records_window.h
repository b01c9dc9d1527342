// The Records window: the best games, the bonus wins and every name's statistics, and Clear Records.
#pragma once

#include "records/game_records.h"
#include "records/records_overview.h"
#include "services/services.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace talvoria::records {

// A window beside the game, never modal; it destroys itself when closed. `records` and `ui`
// outlive it. Its question goes through `ui`, so that the game's clocks wait while it is open.
class RecordsWindow final : public QDialog {
public:
    RecordsWindow(GameRecords& records, const services::Services& services, QWidget* parent = nullptr);
    ~RecordsWindow() override;
    RecordsWindow(const RecordsWindow&) = delete;
    RecordsWindow& operator=(const RecordsWindow&) = delete;

    // The size it opens at, at 96 dots per inch.
    static constexpr int kDesignWidth = 680;
    static constexpr int kDesignHeight = 440;
    static constexpr qreal kPointSize = 10;

    // Fitted, its text grows with the window as the game's layouts do: the largest scale at which
    // the design size fits the window, never below 1. It opens fitted when the players chose Fit to Window.
    void setFitted(bool fitted);
    qreal scale() const { return m_scale; }

    RecordsOverview& logic() const { return *m_logic; }
    QTabWidget* tabs() const { return m_tabs; }
    QTableWidget* bestGames() const { return m_bestGames; }
    QTableWidget* bonusWins() const { return m_bonusWins; }
    QTableWidget* players() const { return m_players; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* closeButton() const { return m_close; }
    QLabel* notice() const { return m_notice; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void render();
    void applyScale();

    std::unique_ptr<RecordsOverview> m_logic;
    QTabWidget* m_tabs = nullptr;
    QTableWidget* m_bestGames = nullptr;
    QTableWidget* m_bonusWins = nullptr;
    QTableWidget* m_players = nullptr;
    QLabel* m_noGames = nullptr;
    QLabel* m_noBonusWins = nullptr;
    QLabel* m_noPlayers = nullptr;
    QLabel* m_notice = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_close = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QTimer* m_tellFault = nullptr;
    bool m_fitted = false;
    bool m_laidOut = false;  // the margins and buttons have been sized once
    bool m_shown = false;    // shown once: a fault met reading has been told
    qreal m_scale = 1.0;
};

}  // namespace talvoria::records
