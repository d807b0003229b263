// Stands in for a module program: writes its arguments, one per line, to the file
// that TAVENO_STUB_PROTOKOLL names (written aside and renamed, so a reader never
// sees half of it), then ends.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* protokoll = std::getenv("TAVENO_STUB_PROTOKOLL");
    if (!protokoll)
        return 2;
    const std::string neu = std::string(protokoll) + ".neu";
    std::FILE* f = std::fopen(neu.c_str(), "wb");
    if (!f)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    if (std::fclose(f) != 0)
        return 4;
    return std::rename(neu.c_str(), protokoll) == 0 ? 0 : 5;
}
