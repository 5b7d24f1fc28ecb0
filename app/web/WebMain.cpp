// The browser build's entry: the page's query string is its command line.
#include "app/web/WebRun.h"

int main() { return app::RunWeb(); }
