#include "page_advice.h"

namespace melorin::bmp {

// Windows gives large pages only to a process holding the right to lock memory, which a game
// has no business asking for, and only on memory reserved for them up front: nothing to advise.
void AdviseLargePages(void*, std::size_t) {}

}  // namespace melorin::bmp
