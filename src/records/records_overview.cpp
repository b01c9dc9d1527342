/*
 * Copies the records into the window's state and passes a fault on to the dialogs. Reading and
 * telling are separate steps, so the constructor can read without a message appearing.
 */
#include "records/records_overview.h"

#include <utility>

namespace talvoria::records {

RecordsOverview::RecordsOverview(GameRecords& records, services::Dialogs& dialogs)
    : m_records(records), m_dialogs(dialogs)
{
    read();
}

void RecordsOverview::read()
{
    m_s.bestGames = m_records.bestGames();
    m_s.bonusWins = m_records.bonusWins();
    m_s.names = m_records.nameStatistics();
    m_s.keeping = m_records.keeping();
    // takeFault gives its message once, so an empty answer on a later read must not replace a
    // fault still waiting to be told.
    if (std::optional<core::Message> fault = m_records.takeFault()) {
        m_fault = std::move(fault);
    }
    if (m_changed) {
        m_changed();
    }
}

void RecordsOverview::tellFault()
{
    if (m_fault) {
        m_dialogs.message(*std::exchange(m_fault, std::nullopt));
    }
}

void RecordsOverview::refresh()
{
    read();
    tellFault();
}

void RecordsOverview::clearClicked()
{
    if (!m_s.canClear() || !m_dialogs.ask({core::Text::ClearRecordsQuestion}, services::Dialogs::Preferred::No)) {
        return;
    }
    m_records.clear();
    refresh();
}

}  // namespace talvoria::records
