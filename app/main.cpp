#include <cstdio>

int main()
{
    std::puts("Orvex: the window is not built yet.");
    return 0;
}
