#pragma once

#include "builder/settings.h"
#include "platform/file_system.h"
#include "platform/progress_panel.h"
#include "ui/prompts.h"

namespace tovrik::builder {

// What the work on a book needs from the program around it. All of it outlives that work.
struct Services {
    const PublishSettings& Settings;
    Prompts& User;
    FileSystem& Files;
    // The main window's status panel, or null.
    ProgressPanel* Progress = nullptr;
};

}  // namespace tovrik::builder
