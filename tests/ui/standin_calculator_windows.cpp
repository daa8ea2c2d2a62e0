// A stand-in calculator for Windows: appends "pid parent-pid" to the file that
// ORVEX_STANDIN_LOG names, which it inherits from the program that starts it; then, a moment
// later, its pid to that file's name with ".lived" added. A calculator started as a child
// that its starter ends with its QProcess does not live that long; one started detached does.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

#include <tlhelp32.h> // after windows.h, whose types it takes

namespace {

DWORD parentProcessId()
{
    const DWORD self = GetCurrentProcessId();
    DWORD parent = 0;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32 entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (entry.th32ProcessID == self)
            parent = entry.th32ParentProcessID;
    CloseHandle(snapshot);
    return parent;
}

bool append(const std::string& path, const char* format, DWORD a, DWORD b = 0)
{
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file)
        return false;
    std::fprintf(file, format, a, b);
    return std::fclose(file) == 0;
}

} // namespace

int main()
{
    const char* log = std::getenv("ORVEX_STANDIN_LOG");
    if (!log)
        return 1;
    const DWORD self = GetCurrentProcessId();
    if (!append(log, "%lu %lu\n", self, parentProcessId()))
        return 1;
    Sleep(1000);
    return append(std::string(log) + ".lived", "%lu\n", self) ? 0 : 1;
}
