// The program the launcher starts and the command line the system makes for
// it: plain text work, kept apart from the window code so it runs anywhere.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A process command line holds at most 32,767 UTF-16 units, its terminator
// included; a longer one is cut by some systems without a word.
inline constexpr std::size_t LAUNCH_LINE_MAX = 32767;

// The program beside the launcher: the module path cut after its last
// separator, then the program's file name. Empty when the module path has no
// directory, so that nothing is ever looked for on the search path.
std::u16string LaunchProgramPath(std::u16string_view module_path, std::u16string_view program);

// The command line that starting program_path with the parameters text makes:
// the path in double quotes, then a blank and the text as typed when there is
// any. Nothing when it would not fit in a command line.
std::optional<std::u16string> LaunchCommandLine(std::u16string_view program_path,
                                                std::u16string_view text);
