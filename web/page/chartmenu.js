// The chart's context menu: opened by a right click, a long press, Shift+F10
// or the context menu key on the chart; arrows, Home, End, Enter and Escape
// as in the "Pomoc" menu.

import { byId, chart, listen } from './dom.js';
import { shownScale } from './screen.js';
import { tools } from './setup.js';

export const chartMenu = {
    element: null,
    returnFocus: null,
    // The click that ends a long press falls on the menu just opened.
    swallowClick: false,

    setUp(commands) {
        this.commands = commands;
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
        this.commands[id]();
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
