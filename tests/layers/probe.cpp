// Includes one header, named by the build, in the view of one layer: the
// build decides whether that layer may see it.
#include PROBE_HEADER
