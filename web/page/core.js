// The core: every call into its WebAssembly, and every look into its memory,
// goes through the page's one run cycle here, each entry point under its
// name in web/exports/exports.h, which gives what each takes and answers.

// The core's answers are JSON texts in its memory, in UTF-8 ending with a
// NUL, valid until the next call.
const utf8 = new TextDecoder();

function answer(address) {
    return JSON.parse(utf8.decode(HEAPU8.subarray(address, HEAPU8.indexOf(0, address))));
}

// The core's run cycle (run/runcycle.h), with the tools and texts the core
// gives around it. settings: the controls' settings, written into the core's
// settings block as each call needs them (settings.js).
class RunCycle {
    constructor(settings) {
        this.core = Module._RunCycle_new();
        this.settings = settings;
        this.settingsBlock = Module._Settings_new();
        this.settingValues = new Int32Array(HEAPU8.buffer, this.settingsBlock, settings.count);
    }

    // The controls' settings written into the core's block, for the call it
    // is passed to.
    writtenSettings() {
        this.settings.writeInto(this.settingValues);
        return this.settingsBlock;
    }

    // An entry with the controls' settings: a tick makes no objects.
    withSettings(entry) {
        return entry(this.core, this.writtenSettings());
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

    // The two pictures' fields, seven numbers each, in a view made once:
    // the core's memory never grows.
    shownPictures() {
        return new Int32Array(HEAPU8.buffer, Module._RunCycle_shownPictures(this.core), 14);
    }

    // A picture's pixels where the core keeps them, for an image made once.
    pixels(address, length) {
        return new Uint8ClampedArray(HEAPU8.buffer, address, length);
    }

    // The value label of the slider in row `slider` after a change of the
    // setting in row `changed`, with what screen readers say of the slider.
    valueLabel(slider, changed, shownLeft) {
        return answer(Module._Settings_valueLabel(this.writtenSettings(), slider, changed, shownLeft));
    }

    // The teacher's tools.
    hasRuns() { return Module._RunCycle_hasRuns(this.core); }
    chartRevision() { return Module._RunCycle_chartRevision(this.core); }

    // The "Pomiary" table, or null when nothing shown in it changed.
    measurementTable(whole) {
        const table = Module._RunCycle_measurementTable(this.core, whole);
        return table ? answer(table) : null;
    }

    csvText() { return answer(Module._RunCycle_csvText(this.core)); }
    clipboardText() { return answer(Module._RunCycle_clipboardText(this.core)); }
    cursorTimeAt(column) { return Module._ChartCursor_timeAt(column); }
    cursorStep(t, ticks) { return Module._ChartCursor_step(t, ticks); }

    // The cursor at t with the marks set, in the chart's columns.
    cursorShown(t, marks) {
        const [first = 0, second = 0] = marks;
        return answer(Module._ChartCursor_show(this.core, t, marks.length, first, second));
    }

    // The controls' settings as the page's address gives them.
    addressQuery() {
        return answer(Module._Setup_addressQuery(this.writtenSettings()));
    }

    // The settings an address's query gives, or why none.
    parseAddressQuery(query) {
        const bytes = new TextEncoder().encode(query);
        const buffer = Module._Setup_queryBuffer(bytes.length);
        if (buffer)
            HEAPU8.set(bytes, buffer);
        return answer(Module._Setup_parseAddressQuery(bytes.length));
    }
}

export let cycle = null;

// The core compiled and started, with the page's run cycle.
export function startCycle(settings) {
    instantiateCore();
    cycle = new RunCycle(settings);
}
