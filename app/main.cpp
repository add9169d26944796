// The game executable: a window, or the headless driver with --headless.

#include "app/GameApp.h"

#include <iostream>
#include <string>
#include <vector>

using namespace crypta;

int main(int argc, char** argv)
{
    // Drops the program name, so the parser sees only what follows it.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<GameOptions> options = GameOptions::Parse(arguments, error);
    if(!options)
    {
        // Rejected arguments go to standard error with exit code 2, keeping standard output, which
        // RunGame receives as its output stream, free of them.
        std::cerr << "cryptaminer: " << error << "\n" << GameOptions::Usage();
        return 2;
    }
    if(options->help)
    {
        std::cout << GameOptions::Usage();
        return 0;
    }
    return RunGame(*options, std::cin, std::cout);
}
