// The windows' logic without windows: each deferred call runs when the test says so.
#pragma once

#include "app/lifecycle.h"

#include <functional>
#include <utility>
#include <vector>

namespace talvoria::testing {

class NoViews final : public app::WindowViews {
public:
    void wrap(game::MainGame& /*logic*/) override {}
    void wrap(bonus::BonusRound& /*logic*/) override {}
    void wrap(editor::PhraseEditor& /*logic*/) override {}
    void present(services::Window window) override
    {
        if (onPresent) {
            onPresent(window);
        }
    }
    void release(services::Window /*window*/) override {}
    void later(std::function<void()> call) override { pending.push_back(std::move(call)); }
    void end(int /*status*/) override {}
    void runLater()
    {
        for (auto& call : std::exchange(pending, {})) {
            call();
        }
    }
    std::vector<std::function<void()>> pending;
    std::function<void(services::Window)> onPresent;  // told of each window presented
};

}  // namespace talvoria::testing
