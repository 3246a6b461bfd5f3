// A stand-in for the game on Windows: writes its raw command line and its
// words to the file named by VORN_STANDIN_OUT, so that a test sees exactly
// what the launcher started it with.
//
// The file holds UTF-8: the raw line, then each word, each ended by a NUL.
// It is written under another name and moved into place, so that a reader
// never sees half of it.

#include <windows.h>
#include <shellapi.h>

#include <string>

static std::string Utf8(const wchar_t *text)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    WCHAR target[32768];
    DWORD n = GetEnvironmentVariableW(L"VORN_STANDIN_OUT", target, 32768);
    if (n == 0 || n >= 32768)
        return 2;

    const wchar_t *raw = GetCommandLineW();
    std::string record = Utf8(raw);
    record += '\0';
    int count = 0;
    wchar_t **words = CommandLineToArgvW(raw, &count);
    for (int i = 0; words && i < count; i++) {
        record += Utf8(words[i]);
        record += '\0';
    }

    std::wstring partial = std::wstring(target) + L".part";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    DWORD written = 0;
    BOOL ok = WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(file);
    if (!ok || written != record.size())
        return 4;
    return MoveFileExW(partial.c_str(), target, MOVEFILE_REPLACE_EXISTING) ? 0 : 5;
}
