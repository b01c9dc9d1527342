// The whole program on the puzzle files of a fresh folder, with real windows and dialogs.
#pragma once

#include "app/qt/session.h"
#include "dialog_driver.h"
#include "scripted_ui.h"
#include "ui/qt/qt_services.h"

#include <QPushButton>

namespace talvoria::testing {

struct ProgramOnFolder {
    ProgramOnFolder()
    {
        session.setEndHandler([this](int status) { endStatus = status; });
    }

    TempFolder folder;
    storage::PuzzleFiles files{folder.path()};
    FixedRandom random;
    ui::QtServices ui;
    app::Session session{ui.all(), files, random};
    DialogDriver driver;
    int endStatus = -1;  // the status the program ended with, -1 while it runs
};

// The window's button with this caption, or null.
inline QPushButton* buttonIn(const QWidget& window, const QString& caption)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

}  // namespace talvoria::testing
