#pragma once

// Every entry point of the core the page's script calls, all through its
// RunCycle (web/page/core.js). Each checks what it is given and throws a
// RangeError to the script for a value the window's controls cannot hold
// (entrychecks.h). An answer named "JSON" is the address of a JSON text in
// UTF-8 ending with a NUL, valid until the next call (pageanswer.h).
// The settings come as one block the page writes the controls' values into,
// in the setting table's order (settings/settingtable.h): the sliders'
// values, then the motion chosen (0 the damped swing, 1 the creeping motion).

#include "settings/settingtable.h"

struct PageRunCycle;
struct ShownPicture;

extern "C" {

// ---- The run cycle (pagecycle.cpp): one the page owns -----------------------

PageRunCycle *RunCycle_new();
// The pendulum's picture and the chart's, seven numbers each (pagecycle.h):
// the address of its pixels, its width and height, and the area x, y,
// width, height changed when takeChanges last looked.
const ShownPicture *RunCycle_shownPictures(PageRunCycle *page);
// Fills in what each picture changed since the last call; true when either did.
bool RunCycle_takeChanges(PageRunCycle *page);
// The state's number; what each state enables comes with the page's setup
// (web/json/pagetexts.h).
int RunCycle_state(PageRunCycle *page);
// "Start": false when a third trace is refused.
bool RunCycle_start(PageRunCycle *page);
void RunCycle_clear(PageRunCycle *page, const SettingValues *settings);
void RunCycle_pause(PageRunCycle *page);
void RunCycle_resume(PageRunCycle *page);
// One tick: true when it changed the state (the run ended), so that the page
// looks at the enabled controls only then.
bool RunCycle_tick(PageRunCycle *page, const SettingValues *settings);
// The pendulum at the current time, with a new length or amplitude.
void RunCycle_rys_1(PageRunCycle *page, const SettingValues *settings);
// The empty chart.
void RunCycle_rys_tlo(PageRunCycle *page);

// ---- The settings and their value labels (pagemodule.cpp) -------------------

// One block of settings at their start-up values; the page keeps it and
// writes its controls' values into it before each call that takes settings.
SettingValues *Settings_new();
// JSON {"left", "text", "accessible": {"name", "description"}}: the value
// label of the slider in row `slider` after a change of the setting in row
// `changed`, its left edge (now at shownLeft) and text, and what screen
// readers say of the slider.
const char *Settings_valueLabel(const SettingValues *settings, int slider, int changed, int shownLeft);

// ---- The teacher's tools (pagetools.cpp) ------------------------------------

// Grows with every change of the traces: the page asks for the table again
// only when it has.
unsigned RunCycle_chartRevision(PageRunCycle *page);
// Before the first run and after "Wyczyść" the tools have nothing to give.
bool RunCycle_hasRuns(PageRunCycle *page);
// The "Pomiary" table, followed point by point, as JSON {"corner",
// "columns": [...], "rows": [{"header", "cells": [...]}]}; null when no value
// shown changed since the last call, unless the page asks for it whole.
const char *RunCycle_measurementTable(PageRunCycle *page, bool whole);
// JSON strings: the CSV file's text, its byte order mark included, and the
// traces as the clipboard takes them.
const char *RunCycle_csvText(PageRunCycle *page);
const char *RunCycle_clipboardText(PageRunCycle *page);
// The chart's pixel column x to the cursor's time.
double ChartCursor_timeAt(int x);
// The cursor's time after ticks presses of an arrow key (negative: left)
// from t, clamped to the axis.
double ChartCursor_step(double t, int ticks);
// The cursor at t and the marks set (0, 1 or 2) at first and second, as
// JSON {"x", "readout", "marks": [x...], "interval"}, x in the chart's columns.
const char *ChartCursor_show(PageRunCycle *page, double t, int marks, double first, double second);
// JSON string: what "Kopiuj link do ustawień" appends to the page's address.
const char *Setup_addressQuery(const SettingValues *settings);
// Where the page writes its address's query, length bytes of UTF-8; null
// when it does not fit.
char *Setup_queryBuffer(int length);
// The query written there, as JSON {"error", "dlugosc", "wychyl",
// "tlumienie", "ruch", "start"}: error empty when the settings were read,
// start whether the run starts at once.
const char *Setup_parseAddressQuery(int length);

} // extern "C"
