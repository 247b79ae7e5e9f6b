// The teacher's tools: what each does (the "Pomiary" window, the traces
// saved or copied, the settings' link), their shortcuts, and the row of
// links below the window; the chart's context menu offers them as well.

import { chartMenu } from './chartmenu.js';
import { answer, cycle } from './core.js';
import { byId, chart, listen } from './dom.js';
import { measurements } from './measurements.js';
import { writtenSettings } from './settings.js';
import { texts, tools } from './setup.js';

// "Ctrl+Shift+S" as a keydown event has it; Cmd stands in for Ctrl on a Mac.
function shortcutOf(portable) {
    const keys = portable.split('+');
    return { key: keys.at(-1).toLowerCase(), ctrl: keys.includes('Ctrl'), shift: keys.includes('Shift') };
}

const pressed = (event, keys) => event.key.toLowerCase() === keys.key && !event.altKey
    && (event.ctrlKey || event.metaKey) === keys.ctrl && event.shiftKey === keys.shift;

// A file the browser saves as it saves downloads, from a folder as well:
// a blob's address is the page's own.
function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// Before the first run and after "Wyczyść" there is nothing to save or
// copy: a notice below the window says so, as the empty table does,
// until one of these tools acts or a run starts.
export const toolNotice = () => byId('toolNotice');

function withRuns(tool) {
    return () => {
        const none = !Module._RunCycle_hasRuns(cycle.core);
        toolNotice().textContent = none ? byId('Pomiary_empty').textContent : '';
        toolNotice().hidden = !none;
        if (!none)
            tool();
    };
}

function saveCsv() {
    const text = answer(Module._RunCycle_csvText(cycle.core));
    download(new Blob([text], { type: 'text/csv;charset=utf-8' }), tools.csvFileName);
}

// The chart's own 400 x 250 pixels, whatever the screen shows of them.
function savePng() {
    chart().toBlob((blob) => download(blob, tools.pngFileName), 'image/png');
}

// Where the asynchronous clipboard is missing or refused (an address
// served over plain http, an older browser), through a selected text box.
function copyThroughSelection(text) {
    const back = document.activeElement;
    const box = document.createElement('textarea');
    box.className = 'copybox';
    box.readOnly = true;
    box.value = text;
    document.body.append(box);
    box.select();
    document.execCommand('copy');
    box.remove();
    back?.focus();
}

function copyText(text) {
    if (navigator.clipboard)
        navigator.clipboard.writeText(text).catch(() => copyThroughSelection(text));
    else
        copyThroughSelection(text);
}

function copyData() {
    copyText(answer(Module._RunCycle_clipboardText(cycle.core)));
}

// The page's address without its query or fragment, and the settings' query.
function copyLink() {
    const address = new URL(window.location.href);
    address.search = '';
    address.hash = '';
    copyText(address.href + answer(Module._Setup_addressQuery(writtenSettings())));
}

// What each tool does, by its entry's id.
const toolCommands = {
    Pomiary1: () => measurements.open(),
    ZapiszDane1: withRuns(saveCsv),
    ZapiszWykres1: withRuns(savePng),
    KopiujDane1: withRuns(copyData),
    KopiujUstawienia1: copyLink,
};
// Its shortcut closes the window it opened.
const shortcutCommands = { ...toolCommands, Pomiary1: () => measurements.toggle() };

// The row below the window offers the tools.
export function showToolLinks() {
    for (const entry of tools.entries)
        listen(byId(`tools_${entry.id}`), 'click', () => toolCommands[entry.id]());
    byId('tools').hidden = false;
}

// The tools' dialog, menu and shortcuts, none of which shows before the
// user has acted. Each tool's shortcut works on the whole page, but
// under a modal window.
export function setUpTools() {
    const description = byId('wykres2_description');
    description.textContent = `${texts.accessible.wykres2.description} ${tools.chartHint}`;
    chart().removeAttribute('aria-description');
    measurements.setUp();
    chartMenu.setUp(toolCommands);
    const shortcuts = tools.entries.map((entry) => ({ id: entry.id, keys: shortcutOf(entry.shortcut) }));
    listen(document, 'keydown', (event) => {
        const tool = shortcuts.find((shortcut) => pressed(event, shortcut.keys));
        if (!tool || document.querySelector('dialog:modal'))
            return;
        event.preventDefault();
        chartMenu.close(true);
        shortcutCommands[tool.id]();
    });
}
