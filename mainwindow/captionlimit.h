#pragma once

// A caption is a few words. Whatever is typed or pasted into a caption box
// beyond this many characters (UTF-16 units) is cut off, on every screen: a
// box holding a huge paste would be laid out again for seconds on every key.
inline constexpr int captionMaxLength = 256;
