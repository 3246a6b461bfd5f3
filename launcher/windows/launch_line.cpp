// The program the launcher starts and the command line made for it.

#include "launch_line.h"

std::u16string LaunchProgramPath(std::u16string_view module_path, std::u16string_view program)
{
    // Windows takes '/' as a separator too, so the directory ends at either
    std::size_t cut = module_path.find_last_of(u"\\/");
    if (cut == std::u16string_view::npos)
        return {};
    std::u16string path(module_path.substr(0, cut + 1));
    path += program;
    return path;
}

std::optional<std::u16string> LaunchCommandLine(std::u16string_view program_path,
                                                std::u16string_view text)
{
    // a file name holds no '"', so quoting it needs no escapes; the text is
    // never re-quoted or split: the game makes its own words of it
    std::u16string line;
    line.reserve(program_path.size() + text.size() + 3);
    line += u'"';
    line += program_path;
    line += u'"';
    if (!text.empty()) {
        line += u' ';
        line += text;
    }
    if (line.size() + 1 > LAUNCH_LINE_MAX)
        return std::nullopt;
    return line;
}
