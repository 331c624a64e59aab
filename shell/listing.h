// Mending a source in its listing, next to the messages.
#pragma once

namespace vint {

// Command "l": lists the source that errmess names, lets the user edit the listing, and rebuilds
// the source from it. A step that fails is the last, so the source is never lost.
void make_listing();

}  // namespace vint
