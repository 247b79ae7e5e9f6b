// The page around the program's core, which the build links in front of this
// script: the core holds the texts, the number forms, the pictures and the run
// cycle; the page forwards the user's events to it and shows what it says.
// Its modules, joined into one script by the build
// (web/sitebuild/joinedmodules.mjs), start here.

import { applyAddressSettings } from './address.js';
import { chartMenu } from './chartmenu.js';
import { cycle, startCycle } from './core.js';
import { Oprogramie1Click, Opisprogramu1Click, setUpDialogs } from './dialogs.js';
import { byId, listen, listening, setText } from './dom.js';
import { menu } from './menu.js';
import { followPictures, setUpPictures, showChanges, showStartPictures } from './pictures.js';
import { applyState, Kontynuacja1Click, Pauza1Click, Start1Click, startUpState, stopTimer, Wyczy1Click } from './run.js';
import { fitOnFirstLayout, fitToScreen, followPixelRatio, keepTouchesInPlace } from './screen.js';
import { settingControls, settings, setUpControls } from './settings.js';
import { setup, texts } from './setup.js';
import { setUpTools, showToolLinks } from './tools.js';

// Nothing runs, holds or listens any more; the button that starts the
// program afresh is all that is left.
function Koniec1Click() {
    stopTimer();
    for (const control of settingControls)
        control.release();
    listening.abort();
    chartMenu.cancelLongPress();
    for (const dialog of document.querySelectorAll('dialog[open]'))
        dialog.close();
    byId('Form1').remove();
    byId('chartMenu').remove();
    byId('tools').remove();
    const ended = byId('ended');
    setText('programEnded', texts.programEnded);
    const restart = byId('restart');
    restart.textContent = texts.restartProgram;
    ended.hidden = false;
    restart.addEventListener('click', () => window.location.reload(), { once: true });
    restart.focus();
}

// The chart's cursor lies over the chart, in its place.
function placeChartCursor() {
    const [left, top, width, height] = setup.layout.Form1.controls.wykres2;
    Object.assign(byId('wykres2_cursor').style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
}

// The core compiled and started: its pictures drawn as the window opens
// (the pixels the first frame may already show), then the address's
// settings.
function startCore() {
    startCycle(settings);
    followPictures();
    // Start-up: the empty chart first, then the pendulum at its full amplitude.
    cycle.rys_tlo();
    cycle.rys_1();
    showChanges();
    applyState();
    applyAddressSettings();
}

// The rest of the start-up, once: what the first frame does not show
// (the dialogs, the tools' menu and shortcuts, the dialogs' picture,
// which loads only now), then the core.
const startWaits = new AbortController();
let started = false;

function finishStart() {
    if (started)
        return;
    started = true;
    startWaits.abort();
    setUpDialogs();
    setUpTools();
    for (const image of document.querySelectorAll('img[loading="lazy"]'))
        image.loading = 'eager';
    startCore();
}

// The first frame shows the main window, with the start-up pictures the
// build drew; the rest of the start-up follows once it is on the screen,
// or at once when the user acts first. An address with settings has the
// core set them before the first frame.
function start() {
    placeChartCursor();
    setUpControls();
    menu.setUp({
        Start1: Start1Click,
        Wyczy1: Wyczy1Click,
        Pauza1: Pauza1Click,
        Kontynuacja1: Kontynuacja1Click,
        Koniec1: Koniec1Click,
        Opisprogramu1: Opisprogramu1Click,
        Oprogramie1: Oprogramie1Click,
    });
    keepTouchesInPlace();
    setUpPictures();
    showToolLinks();
    if (window.location.search.length > 1) {
        finishStart();
    } else {
        showStartPictures();
        applyState(startUpState);
        for (const type of ['pointerdown', 'keydown', 'click'])
            listen(window, type, finishStart, { capture: true, signal: startWaits.signal });
    }
    listen(window, 'resize', fitToScreen);
    followPixelRatio();
    fitOnFirstLayout(() => {
        performance.mark('oscilora-first-frame');
        const ready = () => {
            document.documentElement.dataset.ready = 'true';
        };
        if (started) {
            ready();
            return;
        }
        afterFirstPaint(() => {
            finishStart();
            ready();
        });
    });
}

// Once the first frame is on the screen, as the browser's paint timing
// tells; where it has none, after the task that made the frame.
function afterFirstPaint(then) {
    if (!PerformanceObserver.supportedEntryTypes.includes('paint')) {
        setTimeout(then);
        return;
    }
    const observer = new PerformanceObserver(() => {
        observer.disconnect();
        then();
    });
    observer.observe({ type: 'paint', buffered: true });
}

start();
