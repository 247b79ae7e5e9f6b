// The teacher's tools for the web page: the "Pomiary" table, the traces as
// CSV and clipboard text, the chart's cursor and the settings in the page's
// address, each as the core makes them, handed over as JSON (pageanswer.h).

#include "text/catalogue.h"
#include "tools/chartcursor.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"
#include "web/exports/entrychecks.h"
#include "web/exports/exports.h"
#include "web/exports/pageanswer.h"
#include "web/exports/pagecycle.h"
#include "web/json/jsontext.h"
#include "web/json/pagetexts.h"
#include "web/json/tooljson.h"

#include <emscripten/emscripten.h>

#include <initializer_list>
#include <optional>
#include <string>

namespace {

// Longer than any address a browser or server keeps whole; the page hands
// the query over only when it fits.
constexpr int queryCapacity = 4096;

// One text for the whole module: Setup_queryBuffer sizes it, the page writes into it in place, and
// Setup_parseAddressQuery reads it, in that order.
std::string &queryBuffer()
{
    static std::string query;
    return query;
}

// Hands over a text as a single JSON string; answer keeps its own copy, so the local JsonText may
// go.
template <typename Text>
const char *textAnswer(const Text &text)
{
    JsonText json;
    json.value(text);
    return answer(json.text());
}

// The marks count from 0: with marks = 1, which = 0 gives t and which = 1 gives nothing.
std::optional<double> mark(int marks, int which, double t)
{
    return marks > which ? std::optional<double>(t) : std::nullopt;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE unsigned RunCycle_chartRevision(PageRunCycle *page)
{
    return page->cycle.chartRuns().revision();
}

EMSCRIPTEN_KEEPALIVE bool RunCycle_hasRuns(PageRunCycle *page)
{
    return !page->cycle.chartRuns().empty();
}

EMSCRIPTEN_KEEPALIVE const char *RunCycle_measurementTable(PageRunCycle *page, bool whole)
{
    // The update stands first so that it runs even when the whole table is asked for; otherwise
    // that table could be out of date.
    if (!page->measurements.update(page->cycle.chartRuns()) && !whole)
        return nullptr;
    return answer(tooljson::table(page->measurements.table()));
}

EMSCRIPTEN_KEEPALIVE const char *RunCycle_csvText(PageRunCycle *page)
{
    return textAnswer(csvText(page->cycle.chartRuns()));
}

EMSCRIPTEN_KEEPALIVE const char *RunCycle_clipboardText(PageRunCycle *page)
{
    return textAnswer(clipboardText(page->cycle.chartRuns()));
}

EMSCRIPTEN_KEEPALIVE double ChartCursor_timeAt(int x)
{
    // Not checked: columns far off either side give the ends of the axis, which requireOnAxis
    // relies on.
    return chartcursor::timeAt(x);
}

EMSCRIPTEN_KEEPALIVE double ChartCursor_step(double t, int ticks)
{
    requireOnAxis(t);
    return chartcursor::step(t, ticks);
}

EMSCRIPTEN_KEEPALIVE const char *ChartCursor_show(PageRunCycle *page, double t, int marks, double first,
                                                  double second)
{
    // All three times are checked whatever marks says, so the page must pass a time on the axis
    // even for a mark not set.
    for (const double shown : {t, first, second})
        requireOnAxis(shown);
    JsonText json;
    json.beginObject()
        .field("x", chartcursor::xAt(t))
        .field("readout", chartcursor::readout(page->cycle.chartRuns(), t, catalogue().decimalSeparator))
        .key("marks")
        .beginArray();
    // Bounded by 2 because there are only two times to show, whatever count comes in.
    for (int i = 0; i < marks && i < 2; ++i)
        json.value(chartcursor::xAt(i == 0 ? first : second));
    json.endArray()
        .field("interval", chartcursor::interval(mark(marks, 0, first), mark(marks, 1, second),
                                                     catalogue().decimalSeparator))
        .endObject();
    return answer(json.text());
}

EMSCRIPTEN_KEEPALIVE const char *Setup_addressQuery(const SettingValues *settings)
{
    return textAnswer(addressQuery(checkedSettings(*settings)));
}

EMSCRIPTEN_KEEPALIVE char *Setup_queryBuffer(int length)
{
    if (length < 0 || length > queryCapacity)
        return nullptr;
    // Sized to exactly the bytes the page will write. A later call may move the text, so the
    // address must be asked for afresh each time.
    queryBuffer().assign(static_cast<std::size_t>(length), '\0');
    return queryBuffer().data();
}

EMSCRIPTEN_KEEPALIVE const char *Setup_parseAddressQuery(int length)
{
    // The length must match the one the buffer was last sized for. A mismatch is answered with an
    // error text and the default settings, not thrown.
    if (length < 0 || length > queryCapacity || static_cast<std::size_t>(length) != queryBuffer().size()) {
        SetupResult refused;
        refused.error = text(TextKey::AddressTooLong);
        return answer(tooljson::setup(refused));
    }
    return answer(tooljson::setup(parseAddressQuery(queryBuffer())));
}

} // extern "C"
