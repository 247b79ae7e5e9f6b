#pragma once

// Run state of the main window's module, shared by the run cycle and the pictures.
extern double czas;    // simulated time of the current run [s]
extern double kat;     // current deflection angle [rad], positive with the bob to the left
extern int przebieg;   // runs started since the chart was last cleared, refused ones included
