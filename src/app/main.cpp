// The religion program.

#include "app/run_religion.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures, decoded frames and screen buffers (hundreds of KiB each) come
    // and go with the screens; mapped apart, they go back to the system when a
    // screen closes instead of staying in the heap at its highest mark.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    return app::runReligion({argv + 1, argv + argc});
}
