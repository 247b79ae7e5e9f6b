// The settings in the page's address.

import { cycle } from './core.js';
import { byId } from './dom.js';
import { Start1Click } from './run.js';
import { setSettings } from './settings.js';

// The address's settings, set as the user would set them, before the
// first frame (startCore); a value the core refuses leaves the start-up
// settings and says why.
export function applyAddressSettings() {
    const query = window.location.search;
    if (query.length <= 1)
        return;
    const given = cycle.parseAddressQuery(query);
    if (given.error) {
        const notice = byId('setupNotice');
        notice.textContent = given.error;
        notice.hidden = false;
        return;
    }
    setSettings(given);
    if (given.start)
        Start1Click();
}
