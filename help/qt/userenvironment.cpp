/*
 * Remembers each variable the program sets together with the user's value, in one list for the
 * whole process, so that a UserEnvironmentScope can swap the two sets.
 */
#include "help/qt/userenvironment.h"

#include <QtGlobal>

#include <vector>

namespace {

// A variable the program set, with the user's value: unset, or set but empty.
struct Setting {
    // Only the pointer is kept, so the name must outlive the list's use, as a string literal does.
    const char *variable;
    QByteArray programValue;
    std::optional<QByteArray> userValue;
};

std::vector<Setting> &settings()
{
    static std::vector<Setting> list;
    return list;
}

void put(const char *variable, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(variable, *value);
    else
        qunsetenv(variable);
}

} // namespace

namespace userenvironment {

void setUnlessGiven(const char *variable, const char *value)
{
    // An empty variable counts as not given. A second call for the same name finds the program's
    // non-empty value and returns, so the user's value stays recorded.
    if (!qEnvironmentVariableIsEmpty(variable))
        return;
    std::optional<QByteArray> userValue;
    if (qEnvironmentVariableIsSet(variable))
        userValue = qgetenv(variable);
    settings().push_back({variable, value, userValue});
    qputenv(variable, value);
}

} // namespace userenvironment

UserEnvironmentScope::UserEnvironmentScope()
{
    for (const Setting &setting : settings())
        put(setting.variable, setting.userValue);
}

UserEnvironmentScope::~UserEnvironmentScope()
{
    for (const Setting &setting : settings())
        put(setting.variable, setting.programValue);
}
