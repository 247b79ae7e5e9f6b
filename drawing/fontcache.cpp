#include "fontcache.h"

#include "canvas.h"
#include "fontfaces.h"

#include <memory>
#include <vector>

namespace {

struct CacheEntry {
    CanvasFont key;
    std::unique_ptr<ResolvedFont> resolved;
};

bool sameFont(const CanvasFont &a, const CanvasFont &b)
{
    return a.height == b.height && a.bold == b.bold && a.underline == b.underline && a.face == b.face;
}

} // namespace

const ResolvedFont &resolveFont(const CanvasFont &font)
{
    static std::vector<CacheEntry> cache;
    for (const CacheEntry &entry : cache) {
        if (sameFont(entry.key, font))
            return *entry.resolved;
    }
    // A negative height asks for characters -height pixels high; a positive one
    // for a cell that high, which the em size approximates.
    const int pixels = font.height < 0 ? -font.height : font.height;
    QFont qfont = makeFont(font.face, pixels, font.bold, font.underline);
    QFontMetrics metrics(qfont);
    auto resolved = std::make_unique<ResolvedFont>(
        ResolvedFont{qfont, metrics, metrics.ascent(), metrics.descent()});
    cache.push_back({font, std::move(resolved)});
    return *cache.back().resolved;
}
