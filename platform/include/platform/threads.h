#pragma once

// How many threads the search may run on: as many as the machine has processors on the
// desktop; in the browser as many as the page allows (one unless the page is cross-origin
// isolated and runs the threaded build).
int SearchThreadCount();
