#include "cli/Kommandozeile.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string> argumente(argv + 1, argv + argc);
    return kommandozeile::Ausfuehren(argumente, std::cin, std::cout, std::cerr);
}
