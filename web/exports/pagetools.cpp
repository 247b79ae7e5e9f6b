// The teacher's tools for the web page: the "Pomiary" table, the traces as
// CSV and clipboard text, the chart's cursor and the settings in the page's
// address, each as the core makes them, handed over as JSON (pageanswer.h).

#include "text/toolstexts.h"
#include "tools/chartcursor.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"
#include "web/exports/entrychecks.h"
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

using toolstexts::decimalPoint;

// Longer than any address a browser or server keeps whole; the page hands
// the query over only when it fits.
constexpr int queryCapacity = 4096;

std::string &queryBuffer()
{
    static std::string query;
    return query;
}

template <typename Text>
const char *textAnswer(const Text &text)
{
    JsonText json;
    json.value(text);
    return answer(json.text());
}

std::optional<double> mark(int marks, int which, double t)
{
    return marks > which ? std::optional<double>(t) : std::nullopt;
}

} // namespace

extern "C" {

// Grows with every change of the traces: the page asks for the table again
// only when it has.
EMSCRIPTEN_KEEPALIVE unsigned RunCycle_chartRevision(PageRunCycle *page)
{
    return page->cycle.chartRuns().revision();
}

// Before the first run and after "Wyczyść" the tools have nothing to give.
EMSCRIPTEN_KEEPALIVE bool RunCycle_hasRuns(PageRunCycle *page)
{
    return !page->cycle.chartRuns().empty();
}

// The "Pomiary" table (tooljson.h), followed point by point: none when no
// value shown changed since the last call, unless the page asks for it whole.
EMSCRIPTEN_KEEPALIVE const char *RunCycle_measurementTable(PageRunCycle *page, bool whole)
{
    if (!page->measurements.update(page->cycle.chartRuns()) && !whole)
        return nullptr;
    return answer(tooljson::table(page->measurements.table()));
}

// The file's text, its byte order mark included.
EMSCRIPTEN_KEEPALIVE const char *RunCycle_csvText(PageRunCycle *page)
{
    return textAnswer(csvText(page->cycle.chartRuns()));
}

EMSCRIPTEN_KEEPALIVE const char *RunCycle_clipboardText(PageRunCycle *page)
{
    return textAnswer(clipboardText(page->cycle.chartRuns()));
}

// The chart's pixel column to the cursor's time.
EMSCRIPTEN_KEEPALIVE double ChartCursor_timeAt(int x)
{
    return chartcursor::timeAt(x);
}

EMSCRIPTEN_KEEPALIVE double ChartCursor_step(double t, int ticks)
{
    requireOnAxis(t);
    return chartcursor::step(t, ticks);
}

// The cursor at t and the marks set (0, 1 or 2) at first and second:
// {"x", "readout", "marks": [x...], "interval"}, x in the chart's columns.
EMSCRIPTEN_KEEPALIVE const char *ChartCursor_show(PageRunCycle *page, double t, int marks, double first,
                                                  double second)
{
    for (const double shown : {t, first, second})
        requireOnAxis(shown);
    JsonText json;
    json.beginObject()
        .field("x", chartcursor::xAt(t))
        .field("readout", chartcursor::readout(page->cycle.chartRuns(), t, decimalPoint))
        .key("marks")
        .beginArray();
    for (int i = 0; i < marks && i < 2; ++i)
        json.value(chartcursor::xAt(i == 0 ? first : second));
    json.endArray()
        .field("interval", chartcursor::interval(mark(marks, 0, first), mark(marks, 1, second), decimalPoint))
        .endObject();
    return answer(json.text());
}

// What "Kopiuj link do ustawień" appends to the page's address.
EMSCRIPTEN_KEEPALIVE const char *Setup_addressQuery(const SettingValues *settings)
{
    return textAnswer(addressQuery(checkedSettings(*settings)));
}

// Where the page writes its query, length bytes; null when it does not fit.
EMSCRIPTEN_KEEPALIVE char *Setup_queryBuffer(int length)
{
    if (length < 0 || length > queryCapacity)
        return nullptr;
    queryBuffer().assign(static_cast<std::size_t>(length), '\0');
    return queryBuffer().data();
}

// The query written into the buffer, as the core reads it (tooljson.h).
EMSCRIPTEN_KEEPALIVE const char *Setup_parseAddressQuery(int length)
{
    if (length < 0 || length > queryCapacity || static_cast<std::size_t>(length) != queryBuffer().size()) {
        SetupResult refused;
        refused.error = pagetexts::addressTooLong;
        return answer(tooljson::setup(refused));
    }
    return answer(tooljson::setup(parseAddressQuery(queryBuffer())));
}

} // extern "C"
