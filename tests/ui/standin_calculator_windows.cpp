// A stand-in calculator for Windows: appends its process id to the file that
// ORVEX_STANDIN_LOG names, which it inherits from the program that starts it.
#include <cstdio>
#include <cstdlib>
#include <windows.h>

int main()
{
    const char* log = std::getenv("ORVEX_STANDIN_LOG");
    if (!log)
        return 1;
    std::FILE* file = std::fopen(log, "a");
    if (!file)
        return 1;
    std::fprintf(file, "%lu\n", GetCurrentProcessId());
    return std::fclose(file) == 0 ? 0 : 1;
}
