// The modal windows: "Opis programu", "O programie" and the error message.

import { byId, listen } from './dom.js';
import { texts } from './setup.js';

// A modal window: OK, Enter (its default button), Escape and the close
// box all close it; the keyboard then goes back where it was.
export function showModal(dialog) {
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

export function setUpDialogs() {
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

export function Opisprogramu1Click() {
    buildDescription();
    return showModal(byId('form3'));
}

export function Oprogramie1Click() {
    return showModal(byId('form2'));
}

export function showErrorMessage() {
    return showModal(byId('errorBox'));
}
