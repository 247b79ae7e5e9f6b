// The motion choice.

import { Control } from './control.js';
import { listen } from './dom.js';

export class RadioGroup extends Control {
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
