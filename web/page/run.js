// The run: the run cycle's commands, its timer, and the controls as its
// state says.

import { cycle } from './core.js';
import { showErrorMessage } from './dialogs.js';
import { byId, setEnabled } from './dom.js';
import { measurements, measurementsOpen } from './measurements.js';
import { showChanges } from './pictures.js';
import { settingControls } from './settings.js';
import { setup } from './setup.js';
import { toolNotice } from './tools.js';

let Timer1 = null;

// The controls and the timer as the run cycle's state says, when it has
// changed since the last time.
let shownState = null;
// RunState::StartUp, the first of setup.runStates.
export const startUpState = 0;

export function applyState(state = cycle.state()) {
    const on = setup.runStates[state];
    if (on.name === shownState)
        return;
    shownState = on.name;
    const inputs = Object.fromEntries(setup.settings.map((setting, row) => [setting.control, settingControls[row]]));
    for (const [id, enabled] of Object.entries(on.controls)) {
        if (id in inputs)
            inputs[id].enabled = enabled;
        else
            setEnabled(byId(id), enabled);
    }
    if (on.timer && Timer1 === null)
        Timer1 = setInterval(Timer1Timer, setup.tickInterval);
    else if (!on.timer && Timer1 !== null)
        stopTimer();
    document.documentElement.dataset.state = on.name;
}

function Timer1Timer() {
    const stateChanged = cycle.tick();
    showChanges();
    if (measurementsOpen)
        measurements.refresh();
    if (stateChanged)
        applyState();
}

export function Start1Click() {
    if (cycle.start()) {
        toolNotice().hidden = true;
        applyState();
    } else {
        showErrorMessage();
    }
}

export function Wyczy1Click() {
    cycle.clear();
    showChanges();
    if (measurementsOpen)
        measurements.refresh();
    applyState();
}

export function Pauza1Click() {
    cycle.pause();
    applyState();
}

export function Kontynuacja1Click() {
    cycle.resume();
    applyState();
}

// A new length or amplitude: the pendulum at the current time.
export function rys_1() {
    cycle.rys_1();
    showChanges();
    applyState();
}

export function stopTimer() {
    clearInterval(Timer1);
    Timer1 = null;
}
