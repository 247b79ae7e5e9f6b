#pragma once

class Canvas;

// An arrow from (xpocz, ypocz) to its tip (xkonca, ykonca), drawn into `obraz` with
// its current pen colour and brush: a thin shaft and a filled head 6 pixels wide
// whose base lies at 80 % of the shaft.
void wektor(Canvas &obraz, long double xpocz, long double ypocz, long double xkonca, long double ykonca);
