// Oscilora. The core and the page share this one function's scope: the page
// adds nothing to the window's globals.
(function () {
