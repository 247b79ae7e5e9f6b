// The menu bar (the WAI-ARIA menubar pattern).

import { byId, isEnabled, listen } from './dom.js';

export const menu = {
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
            document.querySelector('[autofocus]').focus();  // where the tab order begins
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
