/*
 * Turns a measurement table and a setup result into JSON objects, each built in a local JsonText
 * and returned as a string. Rows and cells keep the table's order, and empty lists become empty
 * arrays.
 */
#include "web/json/tooljson.h"

#include "web/json/jsontext.h"

namespace tooljson {

std::string table(const TextTable &table)
{
    JsonText json;
    json.beginObject().field("corner", table.corner).key("columns").beginArray();
    for (const std::u16string &header : table.columnHeaders)
        json.value(header);
    json.endArray().key("rows").beginArray();
    for (const TextTable::Row &row : table.rows) {
        json.beginObject().field("header", row.header).key("cells").beginArray();
        for (const std::u16string &cell : row.cells)
            json.value(cell);
        json.endArray().endObject();
    }
    json.endArray().endObject();
    return json.text();
}

std::string setup(const SetupResult &result)
{
    const MotionSettings &settings = result.setup.settings;
    JsonText json;
    json.beginObject().field("error", result.error);
    // Member names and order come from settingTable, and the settings are written whatever the
    // error member holds.
    for (const SettingDescriptor &setting : settingTable)
        json.field(setting.name, setting.valueIn(settings));
    json.field("start", result.setup.start).endObject();
    return json.text();
}

} // namespace tooljson
