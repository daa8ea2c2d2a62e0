// A shared library that is no Qt plugin: what a wrong file at the printing
// module's place looks like to the loader.
extern "C" int notAPlugin()
{
    return 1;
}
