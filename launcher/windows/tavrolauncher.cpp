// TavroLauncher: one window in which the player types Tavro's command line
// and starts the game with one of two buttons.
//
// A button ends the launcher at once: with 0 when the game started, with 1
// when it did not, after a message saying why. The game is always the one
// beside the launcher's own executable; the search path and the current
// directory are never asked, so a planted tavro.exe cannot run instead.

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <string_view>

#include "launch_line.h"
#include "resource.h"

// Shows a window with help text, an edit box and two buttons, and passes the typed text to the
// chosen program as its parameters. LauncherWinMain loads the strings, registers the window class,
// creates the window and runs the message loop; LauncherWndProc builds the controls on WM_CREATE
// and hands each WM_COMMAND to OnCommand. From there LaunchProgram finds the path, checks the
// length and starts the program, and its result becomes the process's exit code. The static
// handles and strings are filled during start-up and read by later steps, so the order of those
// steps matters.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide text is UTF-16 here");

#define MAX_LOADSTRING 1000

static HINSTANCE hInst;
static WCHAR szTitle[MAX_LOADSTRING];
static WCHAR szWindowClass[MAX_LOADSTRING];
static HWND hMainWindow;
static HWND hArgsEdit;

static const WCHAR helpText[] =
    L"Commands:\r\n"
    L"   -iwad <path to the IWAD, such as vorn.wad, vorn2.wad, vorn2f.wad or quessara.wad>\r\n"
    L"   -file <PWAD files to load beside the IWAD>\r\n"
    L"   -skill <1 to 5; 4 is ultra violence>\r\n"
    L"   -warp <episode and map in the first game, the map number in the second>\r\n"
    L"   -fullscreen for a full-screen game, -window for a windowed game\r\n"
    L"   -record <demo name>\r\n"
    L"   -playdemo <demo name>\r\n"
    L"\r\n"
    L"Command line arguments:";

// Views the same units under another type without copying, so the result is valid only while the
// text it was made from lives. The size check above is what lets the units line up.
static std::u16string_view AsUtf16(std::wstring_view text)
{
    return {reinterpret_cast<const char16_t *>(text.data()), text.size()};
}

static std::wstring AsWide(std::u16string_view text)
{
    return {reinterpret_cast<const wchar_t *>(text.data()), text.size()};
}

// The full path of this executable, however long; empty if the system
// cannot say.
static std::wstring ModulePath(void)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0)
            return {};
        // A buffer that is too small makes the call return the whole buffer size, so only a
        // smaller n means a complete path. The resize then drops the unused tail, since n does not
        // count the terminator.
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        // Bounds the doubling: the sizes run 260, 520, 1040 and on to 33280, and a path that does
        // not fit there either is given up as unknown.
        if (path.size() > 32768)
            return {};
        path.resize(path.size() * 2);
    }
}

// Turns a system error code into text that can stand inside a sentence. When the system has no
// text for the code, the number itself is shown, as in "error 5".
static std::wstring SystemReason(DWORD error)
{
    WCHAR *text = nullptr;
    // With ALLOCATE_BUFFER the system makes the buffer and stores its address in text, hence the
    // cast of a pointer to a pointer; it must go back through LocalFree. IGNORE_INSERTS leaves
    // placeholders such as %1 alone, because no arguments are supplied for them.
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    if (n == 0)
        return L"error " + std::to_wstring(error);
    std::wstring reason(text, n);
    LocalFree(text);
    // System messages usually end in a full stop and a line break; both go, because the caller
    // adds its own full stop.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L' ' || reason.back() == L'.'))
        reason.pop_back();
    return reason;
}

static void ReportError(HWND owner, const std::wstring &message)
{
    MessageBoxW(owner, message.c_str(), szTitle, MB_OK | MB_ICONERROR);
}

// Starts program from the launcher's directory with text as its parameters;
// returns the launcher's exit code.
static int LaunchProgram(HWND window, const wchar_t *program, const std::wstring &text)
{
    // The string from ModulePath is a temporary that lasts to the end of this statement, long
    // enough for LaunchProgramPath to build its own string from the view.
    std::u16string path = LaunchProgramPath(AsUtf16(ModulePath()), AsUtf16(program));
    if (path.empty()) {
        ReportError(window, std::wstring(L"Cannot find the launcher's own folder, so ") + program +
                                L" was not started.");
        return 1;
    }
    std::wstring file = AsWide(path);
    // Only the yes or no is used here: the joined line is discarded, and ShellExecuteExW gets the
    // file and the parameters separately.
    if (!LaunchCommandLine(path, AsUtf16(text))) {
        // Takes off the terminator, the quoted path and the blank before the text. A path of 30
        // units leaves 32767 - 1 - 32 - 1 = 32733, and a text of just that length still passes the
        // check above.
        std::size_t room = LAUNCH_LINE_MAX - 1 - (path.size() + 2) - 1;
        ReportError(window, L"The command line is too long to start " + file + L": " +
                                std::to_wstring(text.size()) + L" characters, at most " +
                                std::to_wstring(room) + L" fit.");
        return 1;
    }

    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    // wait until the start is done, since the launcher ends right after;
    // failures are reported below, not by the system
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.lpParameters = text.empty() ? nullptr : text.c_str();
    info.nShow = SW_SHOW;
    if (!ShellExecuteExW(&info)) {
        ReportError(window, L"Cannot start " + file + L": " + SystemReason(GetLastError()) + L".");
        return 1;
    }
    return 0;
}

static std::wstring ReadArgsEdit(void)
{
    int length = GetWindowTextLengthW(hArgsEdit);
    // One unit more than the reported length, because GetWindowTextW writes a terminator and
    // counts it in the size it is given. The later resize removes it, and an empty box or a failed
    // read gives an empty string.
    std::wstring text(length + 1, L'\0');
    int got = GetWindowTextW(hArgsEdit, text.data(), length + 1);
    text.resize(got > 0 ? got : 0);
    return text;
}

// TRUE tells the dialog manager that the message was handled; for WM_INITDIALOG it also lets the
// system set the default focus. IDCANCEL arrives for Escape and the close box as well as for a
// button.
static INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// Menu items, accelerator keys and controls all arrive here by id alone, as the notification code
// is not passed on. The edit box's own notifications carry IDC_ARGS_EDIT, match no case and do
// nothing.
static void OnCommand(HWND window, WORD command)
{
    std::wstring text = ReadArgsEdit();
    switch (command) {
    case IDM_ABOUT:
        DialogBoxW(hInst, MAKEINTRESOURCEW(IDD_ABOUTBOX), window, AboutDlgProc);
        break;
    case IDM_EXIT:
        DestroyWindow(window);
        break;
    case IDC_LAUNCH:
        // ExitProcess does not return, so neither launch case needs a break, and the message loop
        // is never resumed after a launch attempt.
        ExitProcess(LaunchProgram(window, L"tavro.exe", text));
    case IDC_LAUNCH_ACCESSIBILITY:
        ExitProcess(LaunchProgram(window, L"tavro_accessibility.exe", text));
    }
}

// The controls, in this order: the two buttons, the help text above the
// edit box, then the edit box. False when one cannot be made.
static bool MakeControls(HWND window)
{
    struct Control {
        const wchar_t *windowClass;
        const wchar_t *text;
        DWORD style;
        DWORD exStyle;
        int x, y, width, height;
        int id;
    };
    static const Control controls[] = {
        {L"BUTTON", L"Launch Tavro",               BS_PUSHBUTTON,            0,                10,  285, 100, 32,  IDC_LAUNCH},
        {L"BUTTON", L"Launch Tavro Accessibility", BS_PUSHBUTTON,            0,                120, 285, 200, 32,  IDC_LAUNCH_ACCESSIBILITY},
        {L"STATIC", helpText,                      SS_LEFT,                  0,                0,   0,   700, 180, 0},
        {L"EDIT",   L"",                           ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 10,  180, 700, 100, IDC_ARGS_EDIT},
    };
    for (const Control &c : controls) {
        // For a child window the menu parameter carries the control's id, which comes back in
        // WM_COMMAND; that is why the integer is cast to HMENU.
        HWND child = CreateWindowExW(c.exStyle, c.windowClass, c.text, WS_CHILD | WS_VISIBLE | c.style,
                                     c.x, c.y, c.width, c.height, window,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), hInst, nullptr);
        if (!child)
            return false;
        // The edit box is the one control whose handle is kept, because ReadArgsEdit needs it
        // later.
        if (c.id == IDC_ARGS_EDIT)
            hArgsEdit = child;
    }
    return true;
}

static LRESULT CALLBACK LauncherWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // Returning -1 makes CreateWindowExW destroy the window and return null, so a missing
        // control ends the launcher with exit code 1.
        return MakeControls(window) ? 0 : -1;
    case WM_COMMAND:
        OnCommand(window, LOWORD(wParam));
        return 0;
    case WM_PAINT: {
        // Nothing is drawn here, but BeginPaint and EndPaint must still run: they mark the area as
        // valid, and without them WM_PAINT would keep coming.
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

static ATOM RegisterLauncherClass(HINSTANCE instance)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = LauncherWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_TAVROLAUNCHER));
    wc.hIconSm = LoadIconW(instance, MAKEINTRESOURCEW(IDI_SMALL));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    wc.hbrBackground = CreateSolidBrush(RGB(240, 240, 240));
    wc.lpszMenuName = MAKEINTRESOURCEW(IDC_TAVROLAUNCHER);
    wc.lpszClassName = szWindowClass;
    return RegisterClassExW(&wc);
}

static bool CreateLauncherWindow(HINSTANCE instance, int showMode)
{
    // Has to be set before the window is created: WM_CREATE is handled inside CreateWindowExW, and
    // MakeControls already uses hInst there.
    hInst = instance;
    hMainWindow = CreateWindowExW(0, szWindowClass, szTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                  736, 390, nullptr, nullptr, instance, nullptr);
    if (!hMainWindow)
        return false;
    ShowWindow(hMainWindow, showMode);
    UpdateWindow(hMainWindow);
    return true;
}

static int LauncherWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showMode)
{
    (void)previous;
    (void)commandLine;
    // Both strings are loaded first because the class is registered under szWindowClass and the
    // window is then created by that same name.
    LoadStringW(instance, IDS_APP_TITLE, szTitle, MAX_LOADSTRING);
    LoadStringW(instance, IDC_TAVROLAUNCHER, szWindowClass, MAX_LOADSTRING);
    // the shell may use COM to start a program
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (!RegisterLauncherClass(instance) || !CreateLauncherWindow(instance, showMode))
        return 1;

    HACCEL accelerators = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDC_TAVROLAUNCHER));
    MSG msg = {};
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, and the comparison ends the loop for
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // the keys belong to the main window wherever the focus is
        if (!TranslateAcceleratorW(hMainWindow, accelerators, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return static_cast<int>(msg.wParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showMode)
{
    return LauncherWinMain(instance, previous, commandLine, showMode);
}
