// A fresh folder of puzzle files for each test, and failures read without the folder's path.
#pragma once

#include "scripted_ui.h"
#include "storage/puzzle_files.h"

#include <gtest/gtest.h>
#include <string>

namespace talvoria::testing {

class StorageFixture : public ::testing::Test {
protected:
    std::filesystem::path file(const char* name) const { return folder.path() / name; }
    // The error message of the action with the test folder left out, or "no error".
    template <class Action> std::string errorOf(Action&& action)
    {
        try {
            action();
        } catch (const storage::StorageError& error) {
            std::string text = error.what();
            const std::string prefix = folder.path().string() + "/";
            for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
                text.erase(at, prefix.size());
            }
            return text;
        }
        return "no error";
    }

    TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
};

}  // namespace talvoria::testing
