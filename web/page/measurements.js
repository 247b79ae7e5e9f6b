// The "Pomiary" window.

import { answer, cycle } from './core.js';
import { byId, chart, listen, setText } from './dom.js';
import { pageWidth, shownScale } from './screen.js';

// Not modal: it follows the run while it goes, asking the core for the
// table only when the traces changed; closed, it costs a tick nothing.
// While it is open the chart has a cursor, moved by the pointer or by
// Left and Right on the chart; two clicks (or Enter) mark an interval.
export let measurementsOpen = false;

export const measurements = {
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
