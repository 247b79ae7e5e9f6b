// The main window's settings: the three sliders and the motion choice, with
// the value labels the core gives as they change.

import { answer } from './core.js';
import { byId, describe } from './dom.js';
import { RadioGroup } from './radiogroup.js';
import { rys_1 } from './run.js';
import { ScrollBar } from './scrollbar.js';
import { setup } from './setup.js';

export let dlugosc, wychyl, tlumienie, opcje1;

function moveLabel(id, shown) {
    const label = byId(id);
    label.textContent = shown.text;
    label.style.left = `${shown.left}px`;
}

function describeSlider(bar, shown) {
    describe(bar.element, shown.accessible);
    bar.element.setAttribute('aria-valuetext', shown.text);
}

function lengthValue() {
    return answer(Module._lengthValue(dlugosc.value));
}

function amplitudeValue() {
    return answer(Module._amplitudeValue(wychyl.value));
}

// change: 0 the slider moved, 1 the motion was chosen (valuelabels.h).
// The label stands where it was last moved, or at its place in the layout.
function dampingValue(change) {
    const moved = byId('Label4').style.left;
    const shownLeft = moved ? parseInt(moved, 10) : setup.layout.Form1.controls.Label4[0];
    return answer(Module._dampingValue(tlumienie.value, opcje1.itemIndex, change, shownLeft));
}

function dlugoscChange() {
    const shown = lengthValue();
    moveLabel('lwah', shown);
    describeSlider(dlugosc, shown);
    rys_1();
}

function wychylChange() {
    const shown = amplitudeValue();
    moveLabel('theta', shown);
    describeSlider(wychyl, shown);
    rys_1();
}

function tlumienieChange() {
    const shown = dampingValue(0);
    moveLabel('Label4', shown);
    describeSlider(tlumienie, shown);
}

function opcje1Click() {
    const shown = dampingValue(1);
    moveLabel('Label4', shown);
    describeSlider(tlumienie, shown);
}

export function setUpControls() {
    const ranges = setup.sliderRanges;
    tlumienie = new ScrollBar(byId('tlumienie'), ranges.tlumienie, tlumienieChange);
    dlugosc = new ScrollBar(byId('dlugosc'), ranges.dlugosc, dlugoscChange);
    wychyl = new ScrollBar(byId('wychyl'), ranges.wychyl, wychylChange);
    opcje1 = new RadioGroup(byId('opcje1'), opcje1Click);
}
