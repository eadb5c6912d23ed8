#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovrik {

// Starts a program that lives on by itself, never through a shell. `program` is a path; the PATH
// is not searched. It starts in `directory`, if that is given and can be entered, else in ours.
// Returns whether it really started.
[[nodiscard]] bool StartProgram(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& directory = {});

// Splits parameters at blanks; double quotes keep blanks together. Nothing else is special.
std::vector<std::string> SplitParameters(std::string_view parameters);

// Hands a sound or video to "MPlayer.exe" where the PATH has one, else to the desktop's handler.
// That one gets only a file that begins like a wave, AVI or MIDI file.
[[nodiscard]] bool PlayMediaFile(const std::string& path);

// The path of the running program.
std::string ProgramPath();

std::string LoginName();

}  // namespace tovrik
