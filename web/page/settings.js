// The main window's settings, one control for each row of the core's setting
// table (setup.settings): the sliders with the value labels the core gives
// as they change, and the motion choice. The page writes the controls' values
// into the core's settings block for every call that takes the settings.

import { cycle } from './core.js';
import { byId, describe } from './dom.js';
import { RadioGroup } from './radiogroup.js';
import { rys_1 } from './run.js';
import { ScrollBar } from './scrollbar.js';
import { setup } from './setup.js';

// Each setting's control, by its row in the table.
export let settingControls = [];

function isSlider(row) {
    return setup.settings[row].kind === 'slider';
}

export function sliders() {
    return settingControls.filter((control, row) => isSlider(row));
}

// The settings as the core takes them: the controls' values in the table's
// order, read afresh at each call.
export const settings = {
    get count() { return setup.settings.length; },
    writeInto(values) {
        for (let row = 0; row < values.length; ++row) {
            const control = settingControls[row];
            values[row] = isSlider(row) ? control.value : setup.settings[row].minimum + control.itemIndex;
        }
    },
};

function moveLabel(id, shown) {
    const label = byId(id);
    label.textContent = shown.text;
    label.style.left = `${shown.left}px`;
}

function describeSlider(bar, shown) {
    describe(bar.element, shown.accessible);
    bar.element.setAttribute('aria-valuetext', shown.text);
}

// Each value label whose text the change alters shows its new text, the
// moved slider's label following its thumb; a label stands where it was last
// moved, or at its place in the layout. The pendulum follows the settings it
// is drawn with.
function settingChanged(changed) {
    setup.settings.forEach((setting, row) => {
        if (!isSlider(row))
            return;
        const label = byId(setting.valueLabel);
        const moved = label.style.left;
        const shownLeft = moved ? parseInt(moved, 10) : setup.layout.Form1.controls[setting.valueLabel][0];
        const shown = cycle.valueLabel(row, changed, shownLeft);
        if (row === changed || shown.text !== label.textContent) {
            moveLabel(setting.valueLabel, shown);
            describeSlider(settingControls[row], shown);
        }
    });
    if (setup.settings[changed].redrawsPendulum)
        rys_1();
}

// The settings given by name, each set on its control as the user would set it.
export function setSettings(given) {
    setup.settings.forEach((setting, row) => {
        const control = settingControls[row];
        const value = given[setting.name];
        if (isSlider(row))
            control.setValue(value);
        else if (value - setting.minimum !== control.itemIndex)
            control.select(value - setting.minimum);
    });
}

export function setUpControls() {
    settingControls = setup.settings.map((setting, row) => {
        const element = byId(setting.control);
        const changed = () => settingChanged(row);
        return isSlider(row) ? new ScrollBar(element, setting, changed)
            : new RadioGroup(element, changed);
    });
}
