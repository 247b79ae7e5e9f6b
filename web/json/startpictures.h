#pragma once

class JsonText;

// The window's pictures as the page first shows them: the empty chart and
// the pendulum at its first settings, drawn by the core at build time. The
// page's first frame shows them while its core has not started yet.
namespace startpictures {

// Each picture as {"width", "height", "palette", "runs"}: the palette's
// colours as 0xRRGGBB, and the pixels row after row in runs of one symbol, a
// palette index or "as the pixel above" (the palette's size). Written in the
// 91 printable ASCII characters '#' to '~' less the backslash, so that the
// string needs no escapes, standing for 0 to 90: a run is its symbol, then
// its length less one in digits of base 45, the lowest first, each but the
// last raised by 45. Read back by the page's showStart (web/page/pictures.js).
void write(JsonText &json);

} // namespace startpictures
