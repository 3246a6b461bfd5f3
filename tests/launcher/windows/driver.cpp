// Drives TavroLauncher.exe the way a player would, case by case, and checks
// what the started stand-in game received.
//
// The test script lays out, beside this program:
//   "game dir é\"  TavroLauncher.exe, tavro.exe, tavro_accessibility.exe
//   "no game\"     TavroLauncher.exe alone
//   "planted\"     tavro.exe, put on the path and made the current directory
// The stand-ins are one program (standin.cpp) under the game's names. Every
// result goes to driver.log beside this program; the exit code is the
// number of failed checks. Every wait is bounded, so a launcher that hangs
// fails its case instead of holding the run.

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

static std::wstring baseDir;  // this program's directory, ending in '\'
static HANDLE logFile = INVALID_HANDLE_VALUE;
// Raised in Check alone, and returned as the exit code at the end.
static int failures;

// The first call measures and the second converts. The length is passed explicitly, so no
// terminator is counted and NULs inside the text survive. Empty text gives n = 0 and an empty
// result.
static std::string Utf8(const std::wstring &text)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

static std::wstring Wide(const std::string &text)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

// Each line goes straight to the file, so a run that is cut short still leaves the results up to
// that point.
static void Log(const std::wstring &line)
{
    std::string bytes = Utf8(line + L"\n");
    DWORD written;
    WriteFile(logFile, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// Long texts are shown by length and their two ends only.
static std::wstring Shown(const std::wstring &text)
{
    // The "longest text" case has over 30,000 units, and a mismatch prints both the received and
    // the wanted text.
    if (text.size() <= 200)
        return L"[" + text + L"]";
    return L"[" + text.substr(0, 60) + L" ... " + text.substr(text.size() - 60) + L"] (" +
           std::to_wstring(text.size()) + L" units)";
}

// The detail is logged only for a failed check, but callers build it either way, so it must be
// valid to compute when the check passes.
static void Check(const char *caseName, const wchar_t *what, bool ok, const std::wstring &detail = L"")
{
    if (!ok)
        failures++;
    Log(std::wstring(ok ? L"ok   " : L"FAIL ") + Wide(caseName) + L": " + what +
        (ok || detail.empty() ? L"" : L" -- " + detail));
}

static void CheckText(const char *caseName, const wchar_t *what, const std::wstring &got,
                      const std::wstring &want)
{
    Check(caseName, what, got == want, L"got " + Shown(got) + L", want " + Shown(want));
}

// ---------------------------------------------------------------- windows

struct Found {
    // Carries the search into the EnumWindows callback and the result back: pid and windowClass
    // are what to look for, window is what was found.
    DWORD pid;
    const wchar_t *windowClass;
    HWND window;
};

static BOOL CALLBACK FindProc(HWND window, LPARAM data)
{
    Found *f = reinterpret_cast<Found *>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    WCHAR name[256];
    if (pid == f->pid && IsWindowVisible(window) && GetClassNameW(window, name, 256) &&
        lstrcmpW(name, f->windowClass) == 0) {
        // Returning FALSE ends the enumeration at the first match.
        f->window = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the process with that class, or none.
static HWND WindowOf(DWORD pid, const wchar_t *windowClass)
{
    Found f = {pid, windowClass, nullptr};
    // EnumWindows also reports failure when the callback stops it early, so the result is taken
    // from f.window and not from the return value.
    EnumWindows(FindProc, reinterpret_cast<LPARAM>(&f));
    return f.window;
}

// Looks every 50 ms and gives up with null once the sleeps add up to ms: 15,000 means at most 300
// looks.
static HWND WaitWindow(DWORD pid, const wchar_t *windowClass, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (HWND w = WindowOf(pid, windowClass))
            return w;
        Sleep(50);
    }
    return nullptr;
}

// Also true once the process has ended, as its windows are gone with it.
static bool WaitNoWindow(DWORD pid, const wchar_t *windowClass, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (!WindowOf(pid, windowClass))
            return true;
        Sleep(50);
    }
    return false;
}

// For a window of another process, GetWindowTextW reads the stored caption without sending a
// message, so a launcher that hangs can't block the driver here. Text beyond 4,095 units is cut
// off.
static std::wstring TextOf(HWND window)
{
    WCHAR text[4096];
    int n = GetWindowTextW(window, text, 4096);
    return std::wstring(text, n > 0 ? n : 0);
}

static BOOL CALLBACK GatherProc(HWND child, LPARAM data)
{
    std::wstring *all = reinterpret_cast<std::wstring *>(data);
    *all += TextOf(child) + L"\n";
    // TRUE keeps the enumeration going through all the controls.
    return TRUE;
}

// The title and the texts of every control of a dialog box.
static std::wstring DialogText(HWND dialog)
{
    // The title comes first and each text ends with a new line, which lets callers match a whole
    // line or check that the text begins with the title.
    std::wstring all = TextOf(dialog) + L"\n";
    EnumChildWindows(dialog, GatherProc, reinterpret_cast<LPARAM>(&all));
    return all;
}

// ---------------------------------------------------------------- keys

static void Key(WORD vk, bool up)
{
    // SendInput feeds the system's input queue, so the key goes to whichever window has the
    // keyboard. The launcher must be in front beforehand.
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &in, sizeof in);
    // Gives the receiving program time to handle one key before the next arrives.
    Sleep(30);
}

// Presses the keys in order and lets them go in reverse, as fingers do.
static void Chord(std::initializer_list<WORD> keys)
{
    for (WORD k : keys)
        Key(k, false);
    // The iterator is moved back before it is read, since end() is one past the last key. For Alt
    // and F this lets go of F first, then Alt.
    for (auto k = keys.end(); k != keys.begin();)
        Key(*--k, true);
    Sleep(100);
}

// Alt with the key that types c on the present layout (with Shift if needed).
static void AltChar(wchar_t c)
{
    // The low byte is the key and bit 0 of the high byte means Shift. On a US layout "/" and "?"
    // give the same key, and only "?" has the bit set.
    SHORT scan = VkKeyScanW(c);
    WORD vk = LOBYTE(scan);
    if (HIBYTE(scan) & 1)
        Chord({VK_MENU, VK_SHIFT, vk});
    else
        Chord({VK_MENU, vk});
}

// ---------------------------------------------------------------- the launcher

struct Launcher {
    // Holds open process and thread handles, which Finish closes. Callers run Finish even when
    // Start fails, because the process may be running without its window having appeared.
    PROCESS_INFORMATION process = {};
    HWND window = nullptr;
};

static bool Start(Launcher &l, const std::wstring &dir, const std::wstring &currentDir)
{
    std::wstring exe = baseDir + dir + L"\\TavroLauncher.exe";
    // The path contains blanks, so it is quoted to stay one word. CreateProcessW may write to its
    // command line, so it gets this string's own buffer.
    std::wstring line = L"\"" + exe + L"\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        currentDir.c_str(), &si, &l.process))
        return false;
    // Waits until the launcher is ready for input, then looks for its window, since being idle
    // doesn't prove that the window is visible yet.
    WaitForInputIdle(l.process.hProcess, 20000);
    l.window = WaitWindow(l.process.dwProcessId, L"TAVRO LAUNCHER", 20000);
    return l.window != nullptr;
}

// An empty result means still running. The handle stays open, so it can be called again with a
// longer wait.
static std::optional<DWORD> WaitExit(Launcher &l, DWORD ms)
{
    if (WaitForSingleObject(l.process.hProcess, ms) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(l.process.hProcess, &code);
    return code;
}

static void Finish(Launcher &l)
{
    // A zero wait only asks whether the process has ended. One that hasn't is ended by force, so
    // that its window can't disturb the next case.
    if (WaitForSingleObject(l.process.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(l.process.hProcess, 99);
    // TerminateProcess returns before the process is gone, so this waits for the actual end, for
    // at most 5 seconds.
    WaitForSingleObject(l.process.hProcess, 5000);
    CloseHandle(l.process.hProcess);
    CloseHandle(l.process.hThread);
}

static bool SetArgs(Launcher &l, const std::wstring &text)
{
    // Messages with a timeout replace plain sends here, because a hung launcher would otherwise
    // hold the driver forever.
    HWND edit = GetDlgItem(l.window, 6);
    DWORD_PTR result = 0;
    if (!edit || !SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                      SMTO_ABORTIFHUNG, 10000, &result))
        return false;
    // The length is read back so that a text the box stored only in part fails here, before the
    // launch is judged by it.
    SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 10000, &result);
    return result == text.size();
}

// ---------------------------------------------------------------- the stand-in's record

static std::wstring StandinOut(void)
{
    return baseDir + L"standin.out";
}

struct Record {
    // raw is the command line exactly as the program received it, while words is the same line
    // split into arguments, starting with the program's path.
    std::wstring raw;
    std::vector<std::wstring> words;
};

// What the stand-in wrote, waiting up to ms for it to appear.
static std::optional<Record> ReadRecord(DWORD ms)
{
    // The file is tried at least once, even with ms at 0, and then every 50 ms.
    for (DWORD waited = 0;; waited += 50) {
        // Sharing is for reading only, so the open fails while another process still has the file
        // open for writing. That counts as not there yet, and the loop tries again.
        HANDLE file = CreateFileW(StandinOut().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            std::string bytes(GetFileSize(file, nullptr), '\0');
            DWORD got = 0;
            ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
            CloseHandle(file);
            bytes.resize(got);
            std::vector<std::wstring> parts;
            // Each part ends at a NUL or at the end of the data. "a\0b\0" gives "a" and "b" with
            // no empty part after them, while an empty argument between two NULs is kept.
            for (std::size_t at = 0; at < bytes.size();) {
                std::size_t end = bytes.find('\0', at);
                if (end == std::string::npos)
                    end = bytes.size();
                parts.push_back(Wide(bytes.substr(at, end - at)));
                at = end + 1;
            }
            if (parts.empty())
                return std::nullopt;
            // The first part is the raw line, and the rest are the words.
            Record r{parts[0], {parts.begin() + 1, parts.end()}};
            return r;
        }
        if (waited >= ms)
            return std::nullopt;
        Sleep(50);
    }
}

// ---------------------------------------------------------------- the cases

static const std::wstring gameDir = L"game dir \u00e9";

enum class Press { Launch, Accessibility };

struct LaunchCase {
    // A case expects either a program or an error message, and the other one is null. words can be
    // left out to skip the comparison of arguments.
    const char *name;
    std::wstring dir;
    std::wstring text;
    Press press;
    const wchar_t *program;              // that must run, or null
    std::optional<std::vector<std::wstring>> words;  // after the program's own
    const wchar_t *message;              // a part of the error box, or null
};

// Presses a button with the text set and checks the exit code, the box and
// what reached the stand-in.
static void RunLaunch(const LaunchCase &c, const std::wstring &currentDir)
{
    // Without this, a record from an earlier case could pass for this one's.
    DeleteFileW(StandinOut().c_str());
    Launcher l;
    if (!Start(l, c.dir, currentDir)) {
        Check(c.name, L"the launcher window appears", false);
        Finish(l);
        return;
    }
    Check(c.name, L"the text is set in edit box 6", SetArgs(l, c.text));
    // The control ids of the two buttons in the launcher's window.
    int id = c.press == Press::Launch ? 200 : 300;
    // Posted and not sent, because a click that opens an error box may not return until that box
    // is closed, and closing it is the driver's job.
    PostMessageW(GetDlgItem(l.window, id), BM_CLICK, 0, 0);

    // A launcher that succeeds is expected to end soon. If it is still running after a second, it
    // is probably showing a box, and only then is one looked for. #32770 is the system's window
    // class for dialog boxes.
    std::optional<DWORD> code = WaitExit(l, 1000);
    HWND box = code ? nullptr : WaitWindow(l.process.dwProcessId, L"#32770", 15000);
    if (c.message) {
        std::wstring text = box ? DialogText(box) : L"";
        Check(c.name, L"an error box names the problem", text.find(c.message) != std::wstring::npos,
              L"box " + Shown(text) + L", want a part " + Shown(c.message));
    } else {
        Check(c.name, L"no error box", box == nullptr, box ? DialogText(box) : L"");
    }
    // The box must be dismissed before the launcher can end and give its exit code.
    if (box)
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    if (!code)
        code = WaitExit(l, 15000);
    // 0 when the game was started and 1 when it was not.
    DWORD want = c.program ? 0 : 1;
    Check(c.name, L"the launcher ends with its code", code && *code == want,
          code ? L"exit code " + std::to_wstring(*code) : L"still running");
    Finish(l);

    std::optional<Record> r = ReadRecord(c.program ? 15000 : 1000);
    if (!c.program) {
        Check(c.name, L"no program started", !r, r ? L"started as " + Shown(r->raw) : L"");
        return;
    }
    if (!r) {
        Check(c.name, L"the program started", false);
        return;
    }
    std::wstring path = baseDir + c.dir + L"\\" + c.program;
    // The text must follow the quoted path and one blank without any change. "  -skill 4  "
    // therefore has three blanks before it and two after it, and an empty text adds no blank at
    // all.
    CheckText(c.name, L"raw command line", r->raw,
              L"\"" + path + L"\"" + (c.text.empty() ? L"" : L" " + c.text));
    if (c.words) {
        std::vector<std::wstring> want = {path};
        want.insert(want.end(), c.words->begin(), c.words->end());
        // Brackets keep the word boundaries visible: one word "a b" shows as <a b>, two words as
        // <a><b>. A plain join would make them look the same.
        std::wstring got, expected;
        for (const std::wstring &w : r->words)
            got += L"<" + w + L">";
        for (const std::wstring &w : want)
            expected += L"<" + w + L">";
        CheckText(c.name, L"words", got, expected);
    }
}

static void RunLaunchCases(void)
{
    std::wstring path = baseDir + gameDir + L"\\tavro.exe";
    // a command line holds 32,767 units with its terminator: the quoted
    // path, a blank and the text
    std::size_t room = 32767 - 1 - (path.size() + 2) - 1;
    // For a path of 50 units, room is 32,767 - 1 - 52 - 1 = 32,713, which fills the line to the
    // last unit. One more "w" gives the case that must be refused. The sum holds for tavro.exe
    // only, as the other program's name is longer.
    std::wstring longest(room, L'w');
    // Puts a digit at every hundredth unit, so stretches of the text can be told apart: unit 300
    // holds 3 and unit 1,200 holds 2.
    for (std::size_t i = 0; i < room; i += 100)
        longest[i] = L'0' + (i / 100) % 10;

    // The quotes protect a blank. The file name mixes scripts that no single ANSI code page covers
    // and ends in a character that takes two UTF-16 units, so a narrow conversion on the way would
    // damage it.
    const std::wstring typed = L"-iwad \"C:\\My WADs\\vorn.wad\" -warp 1 1 -file \u0100\u00e9\u0416\u65e5\u672c\U0001F600.wad";
    const std::vector<std::wstring> typedWords = {L"-iwad", L"C:\\My WADs\\vorn.wad", L"-warp", L"1", L"1",
                                                  L"-file", L"\u0100\u00e9\u0416\u65e5\u672c\U0001F600.wad"};
    const LaunchCase cases[] = {
        {"launch",         gameDir,   typed,              Press::Launch,        L"tavro.exe",               typedWords,                    nullptr},
        {"accessibility",  gameDir,   typed,              Press::Accessibility, L"tavro_accessibility.exe", typedWords,                    nullptr},
        {"blanks kept",    gameDir,   L"  -skill 4  ",    Press::Launch,        L"tavro.exe",               std::vector<std::wstring>{L"-skill", L"4"}, nullptr},
        {"empty text",     gameDir,   L"",                Press::Launch,        L"tavro.exe",               std::vector<std::wstring>{},   nullptr},
        {"longest text",   gameDir,   longest,            Press::Launch,        L"tavro.exe",               std::vector<std::wstring>{longest}, nullptr},
        {"text too long",  gameDir,   longest + L"w",     Press::Launch,        nullptr,                    std::nullopt,                  L"too long"},
        {"missing game",   L"no game", L"-skill 3",       Press::Launch,        nullptr,                    std::nullopt,                  L"no game\\tavro.exe"},
    };
    for (const LaunchCase &c : cases) {
        std::wstring currentDir = baseDir + c.dir;
        if (c.dir == L"no game") {
            // a tavro.exe on the path and in the current directory must not
            // stand in for the missing one
            currentDir = baseDir + L"planted";
            WCHAR old[32768];
            DWORD n = GetEnvironmentVariableW(L"PATH", old, 32768);
            // The value is used only if it fitted the buffer, and an unset PATH gives an empty
            // string.
            std::wstring saved(old, n < 32768 ? n : 0);
            // The launcher inherits the driver's PATH. The planted folder goes first, so a search
            // by name would find its tavro.exe at once. The old value is put back for the cases
            // that follow.
            SetEnvironmentVariableW(L"PATH", (currentDir + L";" + saved).c_str());
            RunLaunch(c, currentDir);
            SetEnvironmentVariableW(L"PATH", saved.c_str());
        } else {
            RunLaunch(c, currentDir);
        }
    }
}

// Opens the About box, checks it and closes it with OK.
static void AboutByCommand(const char *name, Launcher &l)
{
    // Posted, since the command may not return while the box is open. 104 is the About command, so
    // this checks the command without the keyboard.
    PostMessageW(l.window, WM_COMMAND, MAKEWPARAM(104, 0), 0);
    HWND about = WaitWindow(l.process.dwProcessId, L"#32770", 15000);
    std::wstring text = about ? DialogText(about) : L"";
    // Position 0 means that the title matches, as DialogText begins with it. The version may be in
    // any control, but the new line after it means that nothing may follow it there.
    Check(name, L"the About box opens", text.find(L"About Tavro Launcher\n") == 0 &&
                                            text.find(L"Tavro Launcher, Version 1.50\n") != std::wstring::npos,
          Shown(text));
    if (about)
        PostMessageW(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    Check(name, L"OK closes the About box", WaitNoWindow(l.process.dwProcessId, L"#32770", 15000));
}

static void RunMenuCase(void)
{
    const char *name = "menu";
    DeleteFileW(StandinOut().c_str());
    Launcher l;
    if (!Start(l, gameDir, baseDir + gameDir)) {
        Check(name, L"the launcher window appears", false);
        Finish(l);
        return;
    }
    AboutByCommand(name, l);
    // Here the timeout is the good result: the launcher must still be running after 300 ms.
    Check(name, L"the launcher stays after the About box", !WaitExit(l, 300));
    // 105 is the command behind File, Exit.
    PostMessageW(l.window, WM_COMMAND, MAKEWPARAM(105, 0), 0);
    std::optional<DWORD> code = WaitExit(l, 15000);
    Check(name, L"File, Exit ends the launcher with 0", code && *code == 0,
          code ? L"exit code " + std::to_wstring(*code) : L"still running");
    Finish(l);
    // Neither the About box nor Exit may start the game, so no record may appear.
    Check(name, L"no program started", !ReadRecord(500));
}

// Brings the launcher to the front for real keys; the keys then go to it.
static void Front(Launcher &l)
{
    SetForegroundWindow(l.window);
    // Windows can refuse or delay the change of foreground window. This waits up to 20 times 50 ms
    // and then goes on anyway, leaving it to the caller to try again.
    for (int i = 0; i < 20 && GetForegroundWindow() != l.window; i++)
        Sleep(50);
    Sleep(100);
}

// The About box by its keys, typed for real: Alt+/ then Enter, Alt+? then
// Escape, then Alt+F, X for File, Exit. Keys typed before the window has
// the keyboard are lost, so each is tried up to three times.
static void RunKeysCase(void)
{
    const char *name = "keys";
    Launcher l;
    if (!Start(l, gameDir, baseDir + gameDir)) {
        Check(name, L"the launcher window appears", false);
        Finish(l);
        return;
    }
    DWORD pid = l.process.dwProcessId;
    // One way to open the box paired with one key to close it, so the two rows cover both keys of
    // each kind.
    struct Opening {
        wchar_t key;
        WORD closeKey;
        const wchar_t *what;
    };
    const Opening openings[] = {
        {L'/', VK_RETURN, L"Alt+/ opens the About box and Enter closes it"},
        {L'?', VK_ESCAPE, L"Alt+? opens the About box and Escape closes it"},
    };
    for (const Opening &o : openings) {
        HWND about = nullptr;
        for (int attempt = 0; attempt < 3 && !about; attempt++) {
            Front(l);
            AltChar(o.key);
            about = WaitWindow(pid, L"#32770", 3000);
        }
        bool opened = about && DialogText(about).find(L"Tavro Launcher, Version 1.50") != std::wstring::npos;
        // If no box opened there is nothing to close, so closed starts true and the closing steps
        // are skipped. The check still fails, because opened is false.
        bool closed = !about;
        for (int attempt = 0; attempt < 3 && !closed; attempt++) {
            SetForegroundWindow(about);
            Sleep(100);
            Chord({o.closeKey});
            closed = WaitNoWindow(pid, L"#32770", 3000);
        }
        Check(name, o.what, opened && closed,
              std::wstring(opened ? L"opened" : L"did not open") + (closed ? L", closed" : L", stayed"));
        // A box that ignored its key is closed by message, so that it can't take the keys meant
        // for the next round.
        if (!closed)
            PostMessageW(about, WM_COMMAND, IDOK, 0);
        WaitNoWindow(pid, L"#32770", 3000);
    }
    std::optional<DWORD> code;
    for (int attempt = 0; attempt < 3 && !code; attempt++) {
        Front(l);
        Chord({VK_MENU, 'F'});
        // The menu needs a moment to open, or the X would go to the window instead.
        Sleep(300);
        Chord({'X'});
        code = WaitExit(l, 3000);
        if (!code) {
            // The first Escape closes an open menu and the second leaves the menu bar, so the next
            // attempt starts from the plain window.
            Chord({VK_ESCAPE});
            Chord({VK_ESCAPE});
        }
    }
    Check(name, L"Alt+F, X ends the launcher with 0", code && *code == 0,
          code ? L"exit code " + std::to_wstring(*code) : L"still running");
    Finish(l);
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    WCHAR module[32768];
    DWORD n = GetModuleFileNameW(nullptr, module, 32768);
    baseDir.assign(module, n);
    // Cuts the name after the last backslash and keeps the backslash, so "C:\t\driver.exe" becomes
    // "C:\t\" and names can be added directly.
    baseDir.erase(baseDir.find_last_of(L'\\') + 1);
    // Other programs may read the log during the run. CREATE_ALWAYS empties the log of an earlier
    // run.
    logFile = CreateFileW((baseDir + L"driver.log").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without a log no result could be reported, so the run stops here with a fixed code before
    // any case starts.
    if (logFile == INVALID_HANDLE_VALUE)
        return 100;
    SetEnvironmentVariableW(L"VORN_STANDIN_OUT", StandinOut().c_str());

    RunLaunchCases();
    RunMenuCase();
    RunKeysCase();

    Log(L"done: " + std::to_wstring(failures) + L" failed");
    CloseHandle(logFile);
    return failures;
}
