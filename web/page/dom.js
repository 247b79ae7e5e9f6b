// The page's elements: found by their ids, listened to, their texts and
// their enabled state.

export const byId = (id) => document.getElementById(id);

// Every listener of the page (on elements, the window, the document or a
// media query) is added with listen(), under the page's signal unless a
// shorter-lived one is given: "Koniec" aborts the page's, and then nothing
// listens to a window that is gone.
export const listening = new AbortController();

export function listen(target, type, handler, { once = false, capture = false, signal = listening.signal } = {}) {
    target.addEventListener(type, handler, { once, capture, signal });
}

// ---- Texts -------------------------------------------------------------

export function setText(id, text) {
    byId(id).textContent = text;
}

export function describe(element, description) {
    element.setAttribute('aria-label', description.name);
    element.setAttribute('aria-description', description.description);
}

// A disabled control keeps the keyboard if it has it, so the keyboard is
// never lost while a run holds the inputs; it only stops reacting.
export function isEnabled(element) {
    return element.getAttribute('aria-disabled') !== 'true';
}

export function setEnabled(element, on) {
    if (on)
        element.removeAttribute('aria-disabled');
    else
        element.setAttribute('aria-disabled', 'true');
}

// The chart, which the teacher's tools act on.
export const chart = () => byId('wykres2');
