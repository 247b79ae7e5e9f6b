// The window on the screen: its scale, the pictures on whole device pixels,
// touches kept to what lies under them.

import { byId, listen } from './dom.js';
import { sliders } from './settings.js';

// The page's width, without the gutters kept for a vertical scroll bar.
export const pageWidth = () => document.body.clientWidth;

// The windows' scale: the largest quarter step (1, 1.25, 1.5, ...) the
// viewport has room for, the pictures drawn nearest neighbour at every
// one; the width of a narrower screen. The main window alone sets it:
// "Pomiary" goes below where it has no room beside, and the page
// scrolls. The style sheet applies it (--window-scale) to the main
// window and the dialogs alike.
function windowScale() {
    const root = document.documentElement;
    root.style.removeProperty('--window-scale');
    const form = byId('Form1');
    const screen = byId('screen');
    const padding = screen.offsetHeight - form.offsetHeight;
    const across = pageWidth() / form.offsetWidth;
    const down = (window.innerHeight - padding) / form.offsetHeight;
    if (across >= 1)
        return Math.max(1, Math.floor(4 * Math.min(across, down)) / 4);
    // The frame stays a pixel wide however far the window shrinks.
    const frame = form.offsetWidth - form.clientWidth;
    return (pageWidth() - frame) / form.clientWidth;
}

// The pictures fill their places on whole device pixels: each starts on a
// device pixel and spans a whole number of them, so the screen shows the
// canvas's own pixels, nearest neighbour, k x k blocks at a whole ratio k.
// Below one device pixel to a canvas pixel they shrink, averaged, so that
// no line of the chart drops out. Sized first; then, once laid out at that
// size, each is moved onto the device pixel nearest its place.
const pictureCanvases = () => document.querySelectorAll('#client canvas');

// Device pixels as CSS pixels of the window; the layout keeps lengths in
// 1/64 of a device pixel, and a quarter of that keeps a whole length whole
// after its conversion.
function cssLength(devicePixels, ratio) {
    return `${(devicePixels + 1 / 256) / ratio}px`;
}

function sizeCanvases(scale) {
    const ratio = window.devicePixelRatio * scale;
    for (const canvas of pictureCanvases()) {
        const style = canvas.style;
        style.margin = '';
        style.width = cssLength(Math.round(canvas.width * ratio), ratio);
        style.height = cssLength(Math.round(canvas.height * ratio), ratio);
        canvas.classList.toggle('shrunk', ratio < 1);
    }
}

// What each canvas is to move by, in device pixels; read from the layout.
function canvasShifts() {
    const toWhole = (at) => Math.round(at * window.devicePixelRatio) - at * window.devicePixelRatio;
    return [...pictureCanvases()].map((canvas) => {
        const place = canvas.getBoundingClientRect();
        return { canvas, left: toWhole(place.left + window.scrollX), top: toWhole(place.top + window.scrollY) };
    });
}

function alignCanvases(shifts, scale) {
    const ratio = window.devicePixelRatio * scale;
    for (const { canvas, left, top } of shifts) {
        canvas.style.marginLeft = cssLength(left, ratio);
        canvas.style.marginTop = cssLength(top, ratio);
    }
}

function applyScale(scale) {
    document.documentElement.style.setProperty('--window-scale', String(scale));
    sizeCanvases(scale);
}

export function fitToScreen() {
    const scale = windowScale();
    applyScale(scale);
    alignCanvases(canvasShifts(), scale);
}

// At load the layout is read where the browser has just made it anyway,
// in a resize observer's callbacks before the first frame is painted:
// read after a change of style, it would be made at once, and again after
// the next change. First the thumbs' tracks and the window's scale, then,
// laid out at that scale, the pictures' places; done() runs right before
// the frame is painted.
export function fitOnFirstLayout(done) {
    const root = document.documentElement;
    let scale = null;
    const observer = new ResizeObserver(() => {
        if (scale === null) {
            const bars = sliders();
            for (const bar of bars)
                bar.measureTrack();
            scale = windowScale();
            for (const bar of bars)
                bar.placeThumb();
            applyScale(scale);
            // The canvases, observed afresh, come back once laid out.
            observer.unobserve(root);
            for (const canvas of pictureCanvases())
                observer.observe(canvas);
            return;
        }
        observer.disconnect();
        alignCanvases(canvasShifts(), scale);
        done();
    });
    observer.observe(root);
}

// A window moved to a screen of another device pixel ratio gets no resize
// event; a query on the ratio in force tells of the change, once.
export function followPixelRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    listen(query, 'change', () => {
        fitToScreen();
        followPixelRatio();
    }, { once: true });
}

// Chromium's touch adjustment hands a touch near a control to that
// control, though the finger's point lies beside it: a touch in the gap
// between two sliders moved one of them. A touch acts only on what lies
// under its point.
export function keepTouchesInPlace() {
    listen(byId('client'), 'pointerdown', (event) => {
        const under = document.elementFromPoint(event.clientX, event.clientY);
        if (event.pointerType === 'touch' && !event.target.contains(under)) {
            event.stopPropagation();
            event.preventDefault();
        }
    }, { capture: true });
}

// The scale the style sheet draws the windows at.
export const shownScale = () => Number(document.documentElement.style.getPropertyValue('--window-scale')) || 1;
