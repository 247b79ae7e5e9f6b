#pragma once

#include <QByteArray>

#include <optional>

// Settings the program hands to Qt through its own environment, which the
// programs the desktop starts for it (the web browser) must not inherit: they
// get the environment as the user gave it.
namespace userenvironment {

// Sets variable to value for this process unless the user gave it a value.
void setUnlessGiven(const char *variable, const char *value);

} // namespace userenvironment

// While it lives, the variables set through userenvironment are as the user
// had them. Only for the moment of starting another program: the program's
// own settings come back when it ends.
class UserEnvironmentScope {
public:
    UserEnvironmentScope();
    ~UserEnvironmentScope();

    UserEnvironmentScope(const UserEnvironmentScope &) = delete;
    UserEnvironmentScope &operator=(const UserEnvironmentScope &) = delete;
};
