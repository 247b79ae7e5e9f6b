// Prints the page's setup (pagetexts.h) as one line of JSON, for the build
// to write into the page's script; run under node.

#include "web/json/pagetexts.h"

#include <cstdio>

int main()
{
    std::puts(pagetexts::pageSetup().c_str());
    return 0;
}
