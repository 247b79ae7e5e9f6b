#include "mainwindow/setupoptions.h"

SetupResult parseCommandLine(const std::vector<std::string_view> &)
{
    return {};
}

SetupResult parseAddressQuery(std::string_view)
{
    return {};
}

std::string addressQuery(const MotionSettings &)
{
    return {};
}

std::string commandLine(const MotionSettings &)
{
    return {};
}

std::u16string usageText()
{
    return {};
}
