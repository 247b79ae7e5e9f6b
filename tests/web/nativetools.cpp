// The teacher's tools as the desktop's core gives them after a sequence of
// actions (nativeactions.h), for the browser tests to compare the page's
// with: one JSON object on standard output with the CSV text, the clipboard
// text, the "Pomiary" table and the link's query, and for each request
//   at=X          the cursor over the chart's column X: {t, x, readout}
//   keys=X,N      the cursor at column X, then N ticks right (left if < 0)
//   marks=X1,X2   the interval between marks at columns X1 and X2
//   parse=QUERY   the settings read from a page's query (tooljson.h)

#include "tests/web/nativeactions.h"
#include "tools/chartcursor.h"
#include "tools/chartexport.h"
#include "tools/measurementtable.h"
#include "tools/setupoptions.h"
#include "web/json/jsontext.h"
#include "web/json/tooljson.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr char16_t decimalPoint = u',';

void writeCursor(std::string &out, const ChartRuns &runs, double t)
{
    JsonText json;
    json.beginObject()
        .key("t")
        .value(std::string_view(std::to_string(t)))
        .field("x", chartcursor::xAt(t))
        .field("readout", chartcursor::readout(runs, t, decimalPoint))
        .endObject();
    out += json.text();
}

// "A,B" as two numbers.
std::pair<int, int> twoNumbers(std::string_view text)
{
    const std::string both(text);
    const std::size_t comma = both.find(',');
    return {std::atoi(both.c_str()), comma == std::string::npos ? 0 : std::atoi(both.c_str() + comma + 1)};
}

} // namespace

int main(int argc, char **argv)
{
    NativeWindow window;
    std::string requests;
    for (int i = 1; i < argc; ++i) {
        const std::string_view action = argv[i];
        const std::size_t equals = action.find('=');
        const std::string_view name = action.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : action.substr(equals + 1);
        const ChartRuns &runs = window.cycle.chartRuns();
        if (!requests.empty() && (name == "at" || name == "keys" || name == "marks" || name == "parse"))
            requests += ',';
        if (name == "at") {
            writeCursor(requests, runs, chartcursor::timeAt(std::atoi(std::string(value).c_str())));
        } else if (name == "keys") {
            const auto [x, ticks] = twoNumbers(value);
            double t = chartcursor::timeAt(x);
            for (int n = 0; n != ticks; n += ticks > 0 ? 1 : -1)
                t = chartcursor::step(t, ticks > 0 ? 1 : -1);
            writeCursor(requests, runs, t);
        } else if (name == "marks") {
            const auto [first, second] = twoNumbers(value);
            JsonText json;
            json.value(chartcursor::interval(chartcursor::timeAt(first), chartcursor::timeAt(second), decimalPoint));
            requests += json.text();
        } else if (name == "parse") {
            requests += tooljson::setup(parseAddressQuery(value));
        } else if (!window.act(action)) {
            std::fprintf(stderr, "unknown action: %s\n", argv[i]);
            return 2;
        }
    }
    const ChartRuns &runs = window.cycle.chartRuns();
    JsonText json;
    json.beginObject()
        .field("csv", std::string_view(csvText(runs)))
        .field("clipboard", clipboardText(runs))
        .field("query", std::string_view(addressQuery(window.settings)))
        .endObject();
    std::string out = json.text();
    out.pop_back();
    out += ",\"table\":" + tooljson::table(measurementTable(runs, decimalPoint)) + ",\"requests\":[" + requests + "]}";
    std::puts(out.c_str());
    return 0;
}
