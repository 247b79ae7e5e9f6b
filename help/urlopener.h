#pragma once

#include <QUrl>

#include <functional>

// How the program asks the desktop to open a web address; the outcome is
// true when the desktop accepted the request.
using UrlOpener = std::function<bool(const QUrl &)>;

// Opens the address with the current opener (by default QDesktopServices::openUrl,
// which hands the address to the desktop's browser without any command line).
bool openUrl(const QUrl &url);

// Puts another opener in place, e.g. one that records the address in a test;
// returns the one it replaces.
UrlOpener setUrlOpener(UrlOpener opener);
