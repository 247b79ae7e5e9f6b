// What every control of the window shares.

import { isEnabled, setEnabled } from './dom.js';

export class Control {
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
