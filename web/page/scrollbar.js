// The sliders, drawn and worked as scroll bars.

import { Control } from './control.js';
import { listen } from './dom.js';

// A horizontal scroll bar: arrows step by 1, so do clicks on the track
// beside the thumb; the thumb can be dragged. Keys: Right and Up raise,
// Left and Down lower, Page Up and Page Down step by 1 as well, Home and
// End go to the ends.
export class ScrollBar extends Control {
    constructor(element, range, onChange) {
        super(element, onChange);
        this.minimum = range.minimum;
        this.maximum = range.maximum;
        this.value = range.minimum;
        this.held = null;

        const [down, track, up] = element.children;
        this.track = track;
        this.thumb = track.firstElementChild;
        // The track's width in the window's pixels, fixed by the style
        // sheet; read once the page is laid out (measureTrack).
        this.trackWidth = null;

        listen(element, 'keydown', (event) => this.keyDown(event));
        listen(down, 'pointerdown', (event) => this.press(event, () => -1));
        listen(up, 'pointerdown', (event) => this.press(event, () => 1));
        listen(this.track, 'pointerdown', (event) => {
            if (event.target === this.thumb)
                this.drag(event);
            else
                this.press(event, () => this.towards(event.clientX));
        });
    }

    setValue(value) {
        const clamped = Math.min(this.maximum, Math.max(this.minimum, value));
        if (clamped === this.value)
            return;
        this.value = clamped;
        this.element.setAttribute('aria-valuenow', String(clamped));
        this.placeThumb();
        this.onChange(clamped);
    }

    step(delta) {
        this.setValue(this.value + delta);
    }

    measureTrack() {
        this.trackWidth = this.track.clientWidth;
    }

    thumbWidth() {
        return Math.max(17, Math.round(this.trackWidth / (this.maximum - this.minimum + 1)));
    }

    placeThumb() {
        if (this.trackWidth === null)
            return;
        const room = this.trackWidth - this.thumbWidth();
        const left = Math.round(room * (this.value - this.minimum) / (this.maximum - this.minimum));
        this.thumb.style.width = `${this.thumbWidth()}px`;
        this.thumb.style.left = `${left}px`;
    }

    // +1 or -1 towards a point on the track, 0 on the thumb.
    towards(clientX) {
        const thumb = this.thumb.getBoundingClientRect();
        if (clientX < thumb.left)
            return -1;
        return clientX >= thumb.right ? 1 : 0;
    }

    keyDown(event) {
        const steps = {
            ArrowRight: 1, ArrowUp: 1, PageUp: 1,
            ArrowLeft: -1, ArrowDown: -1, PageDown: -1,
        };
        let handled = true;
        if (!this.enabled)
            handled = event.key in steps || event.key === 'Home' || event.key === 'End';
        else if (event.key in steps)
            this.step(steps[event.key]);
        else if (event.key === 'Home')
            this.setValue(this.minimum);
        else if (event.key === 'End')
            this.setValue(this.maximum);
        else
            handled = false;
        if (handled)
            event.preventDefault();
    }

    // One pointer holds the bar at a time: a second finger takes over
    // from the first, and the hold ends when its pointer lets go or the
    // bar is disabled. Returns the hold's signal for its listeners.
    hold(event, part) {
        this.release();
        const pointer = event.pointerId;
        const held = { part, pointer, repeat: null, ended: new AbortController() };
        this.held = held;
        part.setPointerCapture(pointer);
        const end = (ended) => {
            if (ended.pointerId === pointer)
                this.release();
        };
        for (const type of ['pointerup', 'pointercancel', 'lostpointercapture'])
            listen(part, type, end, { signal: held.ended.signal });
        return held.ended.signal;
    }

    release() {
        const held = this.held;
        if (held === null)
            return;
        this.held = null;
        clearTimeout(held.repeat);
        held.ended.abort();
        if (held.part.hasPointerCapture(held.pointer))
            held.part.releasePointerCapture(held.pointer);
    }

    // A press on an arrow or the track steps once, then again and again
    // while the button stays down, as a scroll bar does.
    press(event, direction) {
        event.preventDefault();
        this.element.focus();
        if (!this.enabled || event.button !== 0)
            return;
        this.hold(event, event.currentTarget);
        const held = this.held;
        const again = (delay) => {
            if (this.held !== held)
                return;  // let go meanwhile
            held.repeat = setTimeout(() => {
                this.step(direction());
                again(50);
            }, delay);
        };
        this.step(direction());
        again(400);
    }

    drag(event) {
        event.preventDefault();
        this.element.focus();
        if (!this.enabled || event.button !== 0)
            return;
        const thumb = this.thumb;
        const signal = this.hold(event, thumb);
        const grab = event.clientX - thumb.getBoundingClientRect().left;
        listen(thumb, 'pointermove', (moved) => {
            if (moved.pointerId !== event.pointerId)
                return;
            const track = this.track.getBoundingClientRect();
            const scale = track.width / this.trackWidth;
            const room = (track.width - thumb.getBoundingClientRect().width) / scale;
            const left = (moved.clientX - grab - track.left) / scale;
            this.setValue(this.minimum + Math.round(left / room * (this.maximum - this.minimum)));
        }, { signal });
    }
}
