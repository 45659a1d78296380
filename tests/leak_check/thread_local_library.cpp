// A library with a thread-local of its own, loaded at run time as the GL driver's are: glibc gives each thread its
// block of it on the first use.

/// What the program stores; the second word, so that the block has something to be scanned past its start.
thread_local void* held[2];

extern "C" void Hold(void* pointer) { held[1] = pointer; }
