// The page around the program's core, which the build links in front of this
// script: the core holds the texts, the number forms, the pictures and the run
// cycle; the page forwards the user's events to it and shows what it says.
'use strict';

(function () {
    const byId = (id) => document.getElementById(id);
    // What the page needs from the core from its start: the texts it shows
    // later, the sliders' ranges, the layout, the run states and the start-up
    // pictures, which the build writes into this script as pageSetupText
    // (web/pagetexts.h). The windows' texts, the sliders' parts and first
    // values and the tool links are already in the page (web/filledpage.mjs).
    const setup = JSON.parse(pageSetupText);
    const texts = setup.texts;

    // ---- The core ----------------------------------------------------------

    // The core's answers are JSON texts in its memory, in UTF-8 ending with a
    // NUL, valid until the next call.
    const utf8 = new TextDecoder();

    function answer(address) {
        return JSON.parse(utf8.decode(HEAPU8.subarray(address, HEAPU8.indexOf(0, address))));
    }

    // ---- Listening ---------------------------------------------------------

    // Every listener of the page (on elements, the window, the document or a
    // media query) is added with listen(), under the page's signal unless a
    // shorter-lived one is given: "Koniec" aborts the page's, and then nothing
    // listens to a window that is gone.
    const listening = new AbortController();

    function listen(target, type, handler, { once = false, capture = false, signal = listening.signal } = {}) {
        target.addEventListener(type, handler, { once, capture, signal });
    }

    // ---- Texts -------------------------------------------------------------

    function setText(id, text) {
        byId(id).textContent = text;
    }

    function describe(element, description) {
        element.setAttribute('aria-label', description.name);
        element.setAttribute('aria-description', description.description);
    }

    // ---- Controls ----------------------------------------------------------

    // A disabled control keeps the keyboard if it has it, so the keyboard is
    // never lost while a run holds the inputs; it only stops reacting.
    function isEnabled(element) {
        return element.getAttribute('aria-disabled') !== 'true';
    }

    function setEnabled(element, on) {
        if (on)
            element.removeAttribute('aria-disabled');
        else
            element.setAttribute('aria-disabled', 'true');
    }

    class Control {
        constructor(element, onChange) {
            this.element = element;
            this.onChange = onChange;
        }

        // Lets go of whatever a pointer holds.
        release() {}

        get enabled() {
            return isEnabled(this.element);
        }

        set enabled(on) {
            setEnabled(this.element, on);
            if (!on)
                this.release();
        }
    }

    // ---- Sliders -----------------------------------------------------------

    // A horizontal scroll bar: arrows step by 1, so do clicks on the track
    // beside the thumb; the thumb can be dragged. Keys: Right and Up raise,
    // Left and Down lower, Page Up and Page Down step by 1 as well, Home and
    // End go to the ends.
    class ScrollBar extends Control {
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

    // ---- The motion choice -------------------------------------------------

    class RadioGroup extends Control {
        constructor(element, onChange) {
            super(element, onChange);
            this.items = [...element.querySelectorAll('[role="radio"]')];
            this.itemIndex = this.items.findIndex((item) => item.getAttribute('aria-checked') === 'true');
            for (const item of this.items) {
                listen(item, 'click', () => {
                    if (this.enabled)
                        this.choose(this.items.indexOf(item));
                    item.focus();
                });
            }
            listen(element, 'keydown', (event) => this.keyDown(event));
        }

        // The motion chosen as a click chooses it, the keyboard left where it is.
        select(index) {
            this.itemIndex = index;
            this.items.forEach((item, i) => {
                item.setAttribute('aria-checked', String(i === index));
                item.tabIndex = i === index ? 0 : -1;
            });
            this.onChange(index);
        }

        choose(index) {
            this.select(index);
            this.items[index].focus();
        }

        keyDown(event) {
            const moves = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };
            const current = this.items.indexOf(document.activeElement);
            if (event.key in moves) {
                event.preventDefault();
                if (this.enabled) {
                    const count = this.items.length;
                    this.choose((current + moves[event.key] + count) % count);
                }
            } else if (event.key === ' ') {
                event.preventDefault();
                if (this.enabled && current >= 0)
                    this.choose(current);
            }
        }
    }

    // ---- The main window's controls ---------------------------------------

    let dlugosc, wychyl, tlumienie, opcje1;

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

    function setUpControls() {
        const ranges = setup.sliderRanges;
        tlumienie = new ScrollBar(byId('tlumienie'), ranges.tlumienie, tlumienieChange);
        dlugosc = new ScrollBar(byId('dlugosc'), ranges.dlugosc, dlugoscChange);
        wychyl = new ScrollBar(byId('wychyl'), ranges.wychyl, wychylChange);
        opcje1 = new RadioGroup(byId('opcje1'), opcje1Click);
    }

    // ---- Menu bar (the WAI-ARIA menubar pattern) ---------------------------

    const menu = {
        bar: null,
        entries: [],
        popup: null,
        // Where the keyboard goes back to when it leaves the menu bar.
        returnFocus: null,

        setUp(commands) {
            this.bar = byId('MainMenu1');
            this.entries = [...this.bar.querySelectorAll(':scope > [role="menuitem"], :scope > .popup > [role="menuitem"]')];
            this.popup = byId('Pomoc1_menu');
            this.commands = commands;
            listen(this.bar, 'focusin', (event) => {
                if (!this.bar.contains(event.relatedTarget) && event.relatedTarget)
                    this.returnFocus = event.relatedTarget;
            });
            listen(this.bar, 'keydown', (event) => this.keyDown(event));
            for (const item of this.bar.querySelectorAll('[role="menuitem"]')) {
                // A click runs a command and leaves the keyboard where it was.
                listen(item, 'mousedown', (event) => event.preventDefault());
                listen(item, 'click', () => this.run(item, false));
            }
            listen(document, 'mousedown', (event) => {
                if (!this.bar.contains(event.target))
                    this.closePopup(false);
            });
            listen(document, 'keydown', (event) => {
                if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey
                    && !document.querySelector('dialog:modal')) {
                    event.preventDefault();
                    if (this.bar.contains(document.activeElement))
                        this.leave();
                    else
                        this.focusEntry(this.entries[0]);
                }
            });
        },

        focusEntry(entry) {
            for (const other of this.entries)
                other.tabIndex = other === entry ? 0 : -1;
            entry.focus();
        },

        popupOpen() {
            return !this.popup.hidden;
        },

        openPopup(focusIndex) {
            const pomoc = byId('Pomoc1');
            this.popup.hidden = false;
            pomoc.setAttribute('aria-expanded', 'true');
            const items = this.popupItems();
            if (focusIndex !== null)
                items[(focusIndex + items.length) % items.length].focus();
        },

        closePopup(focusPomoc) {
            if (!this.popupOpen())
                return;
            this.popup.hidden = true;
            byId('Pomoc1').setAttribute('aria-expanded', 'false');
            if (focusPomoc)
                this.focusEntry(byId('Pomoc1'));
        },

        popupItems() {
            return [...this.popup.querySelectorAll('[role="menuitem"]')];
        },

        // The keyboard leaves the bar for where it was before, or for the
        // first control.
        leave() {
            this.closePopup(false);
            const back = this.returnFocus;
            this.returnFocus = null;
            if (back && back.isConnected && !this.bar.contains(back) && back !== document.body)
                back.focus();
            else
                byId('tlumienie').focus();
        },

        run(item, fromKeyboard) {
            if (item.id === 'Pomoc1') {
                if (this.popupOpen())
                    this.closePopup(fromKeyboard);
                else
                    this.openPopup(fromKeyboard ? 0 : null);
                return;
            }
            if (!isEnabled(item))
                return;
            const command = this.commands[item.id];
            const inBar = this.bar.contains(document.activeElement);
            this.closePopup(false);
            if (inBar)
                this.leave();
            command();
        },

        keyDown(event) {
            const item = event.target;
            const inPopup = this.popup.contains(item);
            const index = this.entries.indexOf(inPopup ? byId('Pomoc1') : item);
            const count = this.entries.length;
            const along = (delta) => {
                const next = this.entries[(index + delta + count) % count];
                this.closePopup(false);
                this.focusEntry(next);
            };
            switch (event.key) {
            case 'ArrowRight':
                along(1);
                break;
            case 'ArrowLeft':
                along(-1);
                break;
            case 'ArrowDown':
            case 'ArrowUp': {
                const down = event.key === 'ArrowDown';
                if (inPopup) {
                    const items = this.popupItems();
                    const at = items.indexOf(item);
                    items[(at + (down ? 1 : -1) + items.length) % items.length].focus();
                } else if (item.id === 'Pomoc1') {
                    this.openPopup(down ? 0 : -1);
                }
                break;
            }
            case 'Home':
                if (inPopup)
                    this.popupItems()[0].focus();
                else
                    this.focusEntry(this.entries[0]);
                break;
            case 'End':
                if (inPopup)
                    this.popupItems().at(-1).focus();
                else
                    this.focusEntry(this.entries.at(-1));
                break;
            case 'Enter':
            case ' ':
                this.run(item, true);
                break;
            case 'Escape':
                if (inPopup)
                    this.closePopup(true);
                else
                    this.leave();
                break;
            case 'Tab':
                this.closePopup(false);
                return;
            default:
                return;
            }
            event.preventDefault();
        },
    };

    // ---- Dialogs -----------------------------------------------------------

    // A modal window: OK, Enter (its default button), Escape and the close
    // box all close it; the keyboard then goes back where it was.
    function showModal(dialog) {
        const back = document.activeElement;
        dialog.showModal();
        const ok = dialog.querySelector('button.ok');
        ok.focus();
        return new Promise((resolve) => {
            listen(dialog, 'close', () => {
                if (back && back.isConnected)
                    back.focus();
                resolve();
            }, { once: true });
        });
    }

    function setUpDialogs() {
        for (const dialog of document.querySelectorAll('dialog')) {
            for (const button of dialog.querySelectorAll('button.ok, button.close'))
                listen(button, 'click', () => dialog.close());
            listen(dialog, 'keydown', (event) => {
                if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)
                    && !(event.target instanceof HTMLAnchorElement)) {
                    event.preventDefault();
                    dialog.close();
                }
            });
        }
    }

    function spanOf(run, format) {
        const span = document.createElement('span');
        span.textContent = run;
        span.style.color = format.colour;
        span.style.fontSize = `${format.height / 20}pt`;
        if (format.offset !== 0)
            span.style.verticalAlign = `${format.offset / 20}pt`;
        if (format.bold)
            span.style.fontWeight = 'bold';
        if (format.italic)
            span.style.fontStyle = 'italic';
        const lines = [format.underline && 'underline', format.strikeOut && 'line-through'].filter(Boolean);
        if (lines.length > 0)
            span.style.textDecoration = lines.join(' ');
        return span;
    }

    // The description is built afresh on every opening, run by run; an
    // appended paragraph starts in the format in force at the end of the text.
    function buildDescription() {
        const box = byId('form3_RichEdit1');
        box.replaceChildren();
        let paragraph = document.createElement('p');
        box.append(paragraph);
        let previous = null;
        for (const run of texts.help.description) {
            if (run.newParagraph !== undefined) {
                paragraph = document.createElement('p');
                box.append(paragraph);
                if (run.newParagraph !== '')
                    paragraph.append(spanOf(run.newParagraph, previous));
            }
            paragraph.append(spanOf(run.text, run));
            previous = run;
        }
        box.scrollTop = 0;
    }

    function Opisprogramu1Click() {
        buildDescription();
        return showModal(byId('form3'));
    }

    function Oprogramie1Click() {
        return showModal(byId('form2'));
    }

    function showErrorMessage() {
        return showModal(byId('errorBox'));
    }

    // ---- Screen ------------------------------------------------------------

    // The page's width, without the gutters kept for a vertical scroll bar.
    const pageWidth = () => document.body.clientWidth;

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

    function fitToScreen() {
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
    function fitOnFirstLayout(done) {
        const root = document.documentElement;
        let scale = null;
        const observer = new ResizeObserver(() => {
            if (scale === null) {
                const sliders = [dlugosc, wychyl, tlumienie];
                for (const bar of sliders)
                    bar.measureTrack();
                scale = windowScale();
                for (const bar of sliders)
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
    function followPixelRatio() {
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
    function keepTouchesInPlace() {
        listen(byId('client'), 'pointerdown', (event) => {
            const under = document.elementFromPoint(event.clientX, event.clientY);
            if (event.pointerType === 'touch' && !event.target.contains(under)) {
                event.stopPropagation();
                event.preventDefault();
            }
        }, { capture: true });
    }

    // ---- The teacher's tools -----------------------------------------------

    // The chart's context menu, its shortcuts, the "Pomiary" window with its
    // cursor, export and shared settings: the texts, tables and numbers are
    // the core's (mainwindow/charttools.h, web/pagetools.cpp).
    const tools = texts.chartTools;
    const chart = () => byId('wykres2');

    // The scale the style sheet draws the windows at.
    const shownScale = () => Number(document.documentElement.style.getPropertyValue('--window-scale')) || 1;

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
    const toolNotice = () => byId('toolNotice');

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
        copyText(address.href + answer(Module._Setup_addressQuery(dlugosc.value, wychyl.value, tlumienie.value,
            opcje1.itemIndex)));
    }

    // The address's settings, set as the user would set them, before the
    // first frame (startCore); a value the core refuses leaves the start-up
    // settings and says why.
    function applyAddressSettings() {
        const query = window.location.search;
        if (query.length <= 1)
            return;
        const bytes = new TextEncoder().encode(query);
        const buffer = Module._Setup_queryBuffer(bytes.length);
        if (buffer)
            HEAPU8.set(bytes, buffer);
        const given = answer(Module._Setup_parseAddressQuery(bytes.length));
        if (given.error) {
            const notice = byId('setupNotice');
            notice.textContent = given.error;
            notice.hidden = false;
            return;
        }
        dlugosc.setValue(given.dlugosc);
        wychyl.setValue(given.wychyl);
        tlumienie.setValue(given.tlumienie);
        if (given.ruch !== opcje1.itemIndex)
            opcje1.select(given.ruch);
        if (given.start)
            Start1Click();
    }

    // ---- The "Pomiary" window ----------------------------------------------

    // Not modal: it follows the run while it goes, asking the core for the
    // table only when the traces changed; closed, it costs a tick nothing.
    // While it is open the chart has a cursor, moved by the pointer or by
    // Left and Right on the chart; two clicks (or Enter) mark an interval.
    let measurementsOpen = false;

    const measurements = {
        dialog: null,
        revision: null,
        t: null,
        marks: [],
        // Where the keyboard goes back to when the window closes.
        returnFocus: null,
        // Dragged by the user, it stays where it was put while it covers
        // nothing of the main window.
        dragged: false,

        setUp() {
            this.dialog = byId('Pomiary');
            // The event comes as a task of its own, perhaps after the
            // window has opened again.
            listen(this.dialog, 'close', () => {
                if (this.dialog.open)
                    return;
                measurementsOpen = false;
                this.t = null;
                this.marks = [];
                byId('wykres2_cursor').hidden = true;
                const focused = document.activeElement;
                if (this.returnFocus?.isConnected && (focused === document.body || this.dialog.contains(focused)))
                    this.returnFocus.focus();
                this.returnFocus = null;
            });
            listen(this.dialog, 'keydown', (event) => {
                if (event.key === 'Escape') {
                    event.preventDefault();
                    this.dialog.close();
                }
            });
            this.listenForDrags(this.dialog.querySelector('.titlebar'));
            // A new trace widens the table; the screen may change.
            const keepPlace = () => {
                if (measurementsOpen)
                    this.keepPlace();
            };
            new ResizeObserver(keepPlace).observe(this.dialog);
            listen(window, 'resize', keepPlace);
            const canvas = chart();
            const columnAt = (event) => {
                const box = canvas.getBoundingClientRect();
                return Math.floor((event.clientX - box.left) * canvas.width / box.width);
            };
            for (const type of ['pointermove', 'pointerdown']) {
                listen(canvas, type, (event) => {
                    if (measurementsOpen)
                        this.cursorTo(Module._ChartCursor_timeAt(columnAt(event)));
                });
            }
            listen(canvas, 'click', (event) => {
                if (measurementsOpen) {
                    this.cursorTo(Module._ChartCursor_timeAt(columnAt(event)));
                    this.mark();
                }
            });
            listen(canvas, 'keydown', (event) => {
                if (!measurementsOpen)
                    return;
                const ticks = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
                if (ticks !== undefined)
                    this.cursorTo(Module._ChartCursor_step(this.t ?? 0, ticks));
                else if (event.key === 'Enter' || event.key === ' ')
                    this.mark();
                else
                    return;
                event.preventDefault();
            });
        },

        // As a dialog opens: the keyboard goes into it, in sight.
        open() {
            if (this.dialog.open)
                return;
            this.returnFocus = document.activeElement;
            this.dialog.show();
            measurementsOpen = true;
            this.revision = null;
            this.refresh();
            this.keepPlace();
            this.dialog.scrollIntoView({ block: 'nearest' });
            byId('Pomiary_tablebox').focus({ preventScroll: true });
        },

        toggle() {
            if (this.dialog.open)
                this.dialog.close();
            else
                this.open();
        },

        // A box in the page's coordinates, the window's own: from the
        // page's top left corner, inside the gutters kept for scroll bars.
        pageBox(element) {
            const box = element.getBoundingClientRect();
            const page = document.body.getBoundingClientRect();
            return { left: box.left - page.left, top: box.top - page.top, right: box.right - page.left, bottom: box.bottom - page.top };
        },

        // Beside the main window where there is room, else below it and the
        // row of tools: never over its pictures, controls or menu bar.
        firstPlace() {
            const gap = 8;
            const form = this.pageBox(byId('Form1'));
            const { width } = this.dialog.getBoundingClientRect();
            if (form.right + gap + width <= pageWidth())
                return { left: form.right + gap, top: form.top };
            if (form.left - gap - width >= 0)
                return { left: form.left - gap - width, top: form.top };
            return { left: form.left, top: Math.max(form.bottom, this.pageBox(byId('tools')).bottom) + gap };
        },

        keepPlace() {
            const box = this.pageBox(this.dialog);
            const form = this.pageBox(byId('Form1'));
            const overForm = box.left < form.right && form.left < box.right && box.top < form.bottom && form.top < box.bottom;
            if (overForm)
                this.dragged = false;
            this.moveTo(this.dragged ? box : this.firstPlace());
        },

        // Moved to a place in the page, kept within its width, no larger
        // than the viewport. Its bottom lies on a whole pixel, which the
        // page scrolls to: a fraction below it would stay out of sight.
        moveTo({ left, top }) {
            const scale = shownScale();
            const width = pageWidth();
            const style = this.dialog.style;
            style.maxWidth = `${width / scale}px`;
            style.maxHeight = `${window.innerHeight / scale}px`;
            const box = this.dialog.getBoundingClientRect();
            const bottom = Math.round(Math.max(0, top) + box.height);
            style.left = `${Math.max(0, Math.min(left, width - box.width)) / scale}px`;
            style.top = `${Math.max(0, bottom - box.height) / scale}px`;
        },

        listenForDrags(titlebar) {
            listen(titlebar, 'pointerdown', (event) => {
                if (event.button !== 0 || event.target.closest('button'))
                    return;
                event.preventDefault();
                const from = this.dialog.getBoundingClientRect();
                const page = document.body.getBoundingClientRect();
                const [x, y] = [event.clientX, event.clientY];
                titlebar.setPointerCapture(event.pointerId);
                const dragged = new AbortController();
                // Within the viewport while dragged.
                listen(titlebar, 'pointermove', (moved) => {
                    this.dragged = true;
                    const top = Math.max(0, Math.min(from.top + moved.clientY - y, window.innerHeight - from.height));
                    this.moveTo({ left: from.left + moved.clientX - x - page.left, top: top - page.top });
                }, { signal: dragged.signal });
                for (const type of ['pointerup', 'pointercancel'])
                    listen(titlebar, type, () => dragged.abort(), { signal: dragged.signal });
            });
        },

        // After each change of the traces, while open: the table, and the
        // cursor's readout of the traces as they are now.
        refresh() {
            const revision = Module._RunCycle_chartRevision(cycle.core);
            if (revision === this.revision)
                return;
            const whole = this.revision === null;
            this.revision = revision;
            const table = Module._RunCycle_measurementTable(cycle.core, whole);
            if (table)
                this.showTable(answer(table));
            if (this.t !== null)
                this.showCursor();
        },

        showTable(table) {
            const element = byId('Pomiary_table');
            const empty = table.columns.length === 0;
            element.hidden = empty;
            byId('Pomiary_empty').hidden = !empty;
            fillRow(element.tHead.rows[0], [table.corner, ...table.columns], () => headerCell('col'));
            const body = element.tBodies[0];
            while (body.rows.length > table.rows.length)
                body.lastElementChild.remove();
            table.rows.forEach((row, i) => {
                const shown = body.rows[i] ?? body.insertRow();
                fillRow(shown, [row.header, ...row.cells], (at) => (at === 0 ? headerCell('row') : document.createElement('td')));
            });
        },

        cursorTo(t) {
            this.t = t;
            this.showCursor();
        },

        // A third mark starts a new interval.
        mark() {
            if (this.t === null)
                return;
            this.marks = this.marks.length === 2 ? [this.t] : [...this.marks, this.t];
            this.showCursor();
        },

        showCursor() {
            const [first = 0, second = 0] = this.marks;
            const shown = answer(Module._ChartCursor_show(cycle.core, this.t, this.marks.length, first, second));
            const overlay = byId('wykres2_cursor');
            const [line, ...marks] = overlay.children;
            line.style.left = `${shown.x}px`;
            marks.forEach((mark, i) => {
                mark.hidden = i >= shown.marks.length;
                if (!mark.hidden)
                    mark.style.left = `${shown.marks[i]}px`;
            });
            overlay.hidden = false;
            setText('Pomiary_readout', shown.readout);
            setText('Pomiary_interval', shown.interval);
        },
    };

    function headerCell(scope) {
        const cell = document.createElement('th');
        cell.scope = scope;
        return cell;
    }

    // A table row with these texts, its cells made as needed, a text set
    // only where it changed.
    function fillRow(row, cells, make) {
        while (row.cells.length > cells.length)
            row.lastElementChild.remove();
        cells.forEach((text, i) => {
            const cell = row.cells[i] ?? row.appendChild(make(i));
            if (cell.textContent !== text)
                cell.textContent = text;
        });
    }

    // ---- The chart's context menu ------------------------------------------

    // Opened by a right click, a long press, Shift+F10 or the context menu key
    // on the chart; arrows, Home, End, Enter and Escape as in the "Pomoc" menu.
    const toolCommands = {
        Pomiary1: () => measurements.open(),
        ZapiszDane1: withRuns(saveCsv),
        ZapiszWykres1: withRuns(savePng),
        KopiujDane1: withRuns(copyData),
        KopiujUstawienia1: copyLink,
    };
    // Its shortcut closes the window it opened.
    const shortcutCommands = { ...toolCommands, Pomiary1: () => measurements.toggle() };

    const chartMenu = {
        element: null,
        returnFocus: null,
        // The click that ends a long press falls on the menu just opened.
        swallowClick: false,

        setUp() {
            const element = byId('chartMenu');
            this.element = element;
            element.tabIndex = -1;
            for (const entry of tools.entries) {
                const item = document.createElement('div');
                item.id = entry.id;
                item.setAttribute('role', 'menuitem');
                item.tabIndex = -1;
                item.setAttribute('aria-keyshortcuts', entry.shortcut.replace('Ctrl', 'Control'));
                const keys = document.createElement('span');
                keys.className = 'shortcut';
                keys.setAttribute('aria-hidden', 'true');
                keys.textContent = entry.shortcut;
                item.append(entry.text, keys);
                listen(item, 'click', () => this.run(entry.id));
                element.append(item);
            }
            listen(element, 'keydown', (event) => this.keyDown(event));
            listen(element, 'focusout', (event) => {
                if (!element.contains(event.relatedTarget))
                    this.close(false);
            });
            listen(document, 'pointerdown', (event) => {
                this.swallowClick = false;
                if (!element.contains(event.target))
                    this.close(false);
            }, { capture: true });
            listen(document, 'click', (event) => {
                if (this.swallowClick) {
                    this.swallowClick = false;
                    event.stopPropagation();
                    event.preventDefault();
                }
            }, { capture: true });
            // The browser's own menu never shows over ours.
            listen(document, 'contextmenu', (event) => {
                if (element.contains(event.target))
                    event.preventDefault();
            });

            const canvas = chart();
            listen(canvas, 'contextmenu', (event) => {
                event.preventDefault();
                if (this.element.hidden)
                    this.open(event.clientX, event.clientY, false);
            });
            listen(canvas, 'keydown', (event) => {
                if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
                    event.preventDefault();
                    const box = canvas.getBoundingClientRect();
                    this.open(box.left + 8, box.top + 8, true);
                }
            });
            this.listenForLongPress(canvas);
        },

        // A finger held still on the chart for half a second.
        listenForLongPress(canvas) {
            let press = null;
            const cancel = () => {
                clearTimeout(press?.timer);
                press = null;
            };
            listen(canvas, 'pointerdown', (event) => {
                cancel();
                if (event.pointerType !== 'touch')
                    return;
                const { clientX: x, clientY: y, pointerId: id } = event;
                press = { x, y, id, timer: setTimeout(() => {
                    press = null;
                    this.swallowClick = true;
                    this.open(x, y, false);
                }, 500) };
            });
            listen(canvas, 'pointermove', (event) => {
                if (press?.id === event.pointerId && Math.hypot(event.clientX - press.x, event.clientY - press.y) > 8)
                    cancel();
            });
            for (const type of ['pointerup', 'pointercancel']) {
                listen(canvas, type, (event) => {
                    if (press?.id === event.pointerId)
                        cancel();
                });
            }
            this.cancelLongPress = cancel;
        },

        items() {
            return [...this.element.children];
        },

        open(x, y, fromKeyboard) {
            const element = this.element;
            if (element.hidden)
                this.returnFocus = document.activeElement;
            element.hidden = false;
            // Kept whole within the viewport, as the browser keeps its own.
            const scale = shownScale();
            const box = element.getBoundingClientRect();
            const left = Math.max(0, Math.min(x, window.innerWidth - box.width));
            const top = Math.max(0, Math.min(y, window.innerHeight - box.height));
            element.style.left = `${left / scale}px`;
            element.style.top = `${top / scale}px`;
            if (fromKeyboard)
                this.items()[0].focus();
            else
                element.focus();
        },

        close(focusBack) {
            if (this.element.hidden)
                return;
            this.element.hidden = true;
            const back = this.returnFocus;
            this.returnFocus = null;
            if (focusBack && back?.isConnected)
                back.focus();
        },

        run(id) {
            this.close(true);
            toolCommands[id]();
        },

        keyDown(event) {
            const items = this.items();
            const at = items.indexOf(document.activeElement);
            const focus = (index) => items[(index + items.length) % items.length].focus();
            switch (event.key) {
            case 'ArrowDown':
                focus(at + 1);
                break;
            case 'ArrowUp':
                focus(at < 0 ? -1 : at - 1);
                break;
            case 'Home':
                focus(0);
                break;
            case 'End':
                focus(-1);
                break;
            case 'Enter':
            case ' ':
                if (at >= 0)
                    this.run(items[at].id);
                break;
            case 'Escape':
                this.close(true);
                break;
            case 'Tab':
                this.close(true);
                return;
            default:
                return;
            }
            event.preventDefault();
        },
    };

    // The row below the window offers the tools.
    function showToolLinks() {
        for (const entry of tools.entries)
            listen(byId(`tools_${entry.id}`), 'click', () => toolCommands[entry.id]());
        byId('tools').hidden = false;
    }

    // The tools' dialog, menu and shortcuts, none of which shows before the
    // user has acted. Each tool's shortcut works on the whole page, but
    // under a modal window.
    function setUpTools() {
        const description = byId('wykres2_description');
        description.textContent = `${texts.accessible.wykres2.description} ${tools.chartHint}`;
        chart().removeAttribute('aria-description');
        measurements.setUp();
        chartMenu.setUp();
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

    // ---- Koniec ------------------------------------------------------------

    // Nothing runs, holds or listens any more; the button that starts the
    // program afresh is all that is left.
    function Koniec1Click() {
        stopTimer();
        for (const control of [dlugosc, wychyl, tlumienie, opcje1])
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

    // ---- Pictures and the run cycle ----------------------------------------

    let Timer1 = null;

    // The core's run cycle: one object the page owns, each operation under
    // its name in the core (mainwindow/runcycle.h, web/pagecycle.cpp).
    class RunCycle {
        constructor() {
            this.core = Module._RunCycle_new();
        }

        // An entry with the controls' settings, one by one: a tick makes no objects.
        withSettings(entry) {
            return entry(this.core, dlugosc.value, wychyl.value, tlumienie.value, opcje1.itemIndex);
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

    let cycle = null;

    // A canvas showing one of the core's pictures through an image made once
    // over the picture's pixels in the core's memory, which never grows; a
    // change copies only the area it changed. Nothing is created per tick.
    // The pictures are opaque, and each tick changes them alone: drawn
    // desynchronized, a change goes to the screen by itself, without a frame
    // of the whole page (style, paint, commit) for every tick.
    class PictureCanvas {
        constructor(canvas) {
            this.context = canvas.getContext('2d', { alpha: false, desynchronized: true });
            this.fields = null;
            this.pixels = 0;
            this.image = null;
        }

        // The picture as the build drew it for the first frame, in runs of a
        // colour or of the pixels above (web/startpictures.h).
        showStart({ width, height, palette, runs }) {
            const image = new ImageData(width, height);
            // Bytes R, G, B, A: little-endian words, as in the core's memory.
            const pixels = new Uint32Array(image.data.buffer);
            const colours = palette.map((rgb) => 0xff000000 | (rgb & 0xff) << 16 | rgb & 0xff00 | rgb >>> 16);
            const digitBase = 45;
            // '#' on, the backslash left out.
            const next = () => runs.charCodeAt(i) - (runs.charCodeAt(i++) > 0x5c ? 0x24 : 0x23);
            let i = 0;
            for (let at = 0; at < pixels.length;) {
                const symbol = next();
                let length = 1;
                for (let scale = 1, digit = digitBase; digit >= digitBase; scale *= digitBase) {
                    digit = next();
                    length += digit % digitBase * scale;
                }
                const end = at + length;
                if (symbol < colours.length) {
                    pixels.fill(colours[symbol], at, end);
                    at = end;
                } else {
                    // Row by row: a run may reach below the row it copies.
                    for (; at < end; at += Math.min(width, end - at))
                        pixels.copyWithin(at, at - width, at - width + Math.min(width, end - at));
                }
            }
            this.context.putImageData(image, 0, 0);
        }

        // fields: the picture's seven numbers in the core's memory (pagecycle.cpp).
        follow(fields) {
            this.fields = fields;
        }

        show() {
            const fields = this.fields;
            const changedWidth = fields[5];
            if (changedWidth === 0)
                return;
            const pixels = fields[0];
            if (pixels !== this.pixels) {
                const width = fields[1];
                const height = fields[2];
                this.pixels = pixels;
                this.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
            }
            this.context.putImageData(this.image, 0, 0, fields[3], fields[4], changedWidth, fields[6]);
        }
    }

    let wykres1 = null;
    let wykres2 = null;

    // Copies what the core's pictures changed to the canvases, nothing more.
    function showChanges() {
        if (!cycle.takeChanges())
            return;
        wykres1.show();
        wykres2.show();
    }

    // The controls and the timer as the run cycle's state says, when it has
    // changed since the last time.
    let shownState = null;
    // RunState::StartUp, the first of setup.runStates.
    const startUpState = 0;

    function applyState(state = cycle.state()) {
        const on = setup.runStates[state];
        if (on.name === shownState)
            return;
        shownState = on.name;
        const inputs = { dlugosc, wychyl, tlumienie, opcje1 };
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

    function Start1Click() {
        if (cycle.start()) {
            toolNotice().hidden = true;
            applyState();
        } else {
            showErrorMessage();
        }
    }

    function Wyczy1Click() {
        cycle.clear();
        showChanges();
        if (measurementsOpen)
            measurements.refresh();
        applyState();
    }

    function Pauza1Click() {
        cycle.pause();
        applyState();
    }

    function Kontynuacja1Click() {
        cycle.resume();
        applyState();
    }

    // A new length or amplitude: the pendulum at the current time.
    function rys_1() {
        cycle.rys_1();
        showChanges();
        applyState();
    }

    function stopTimer() {
        clearInterval(Timer1);
        Timer1 = null;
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
        instantiateCore();
        cycle = new RunCycle();
        const fields = new Int32Array(HEAPU8.buffer, cycle.shownPictures(), 14);
        wykres1.follow(fields.subarray(0, 7));
        wykres2.follow(fields.subarray(7, 14));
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
        wykres1 = new PictureCanvas(byId('wykres1'));
        wykres2 = new PictureCanvas(byId('wykres2'));
        showToolLinks();
        if (window.location.search.length > 1) {
            finishStart();
        } else {
            wykres1.showStart(setup.startPictures[0]);
            wykres2.showStart(setup.startPictures[1]);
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
}());
