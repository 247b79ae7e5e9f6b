// The core: its answers, and its run cycle, which the page owns.

import { writtenSettings } from './settings.js';

// The core's answers are JSON texts in its memory, in UTF-8 ending with a
// NUL, valid until the next call.
const utf8 = new TextDecoder();

export function answer(address) {
    return JSON.parse(utf8.decode(HEAPU8.subarray(address, HEAPU8.indexOf(0, address))));
}

// The core's run cycle: one object the page owns, each operation under
// its name in the core (run/runcycle.h, web/exports/pagecycle.cpp).
class RunCycle {
    constructor() {
        this.core = Module._RunCycle_new();
    }

    // An entry with the controls' settings, written into the core's block: a
    // tick makes no objects.
    withSettings(entry) {
        return entry(this.core, writtenSettings());
    }

    state() { return Module._RunCycle_state(this.core); }
    start() { return Module._RunCycle_start(this.core); }
    clear() { this.withSettings(Module._RunCycle_clear); }
    pause() { Module._RunCycle_pause(this.core); }
    resume() { Module._RunCycle_resume(this.core); }
    tick() { return this.withSettings(Module._RunCycle_tick); }
    rys_1() { this.withSettings(Module._RunCycle_rys_1); }
    rys_tlo() { Module._RunCycle_rys_tlo(this.core); }
    takeChanges() { return Module._RunCycle_takeChanges(this.core); }
    shownPictures() { return Module._RunCycle_shownPictures(this.core); }
}

export let cycle = null;

// The core compiled and started, with the page's run cycle.
export function startCycle() {
    instantiateCore();
    cycle = new RunCycle();
}
