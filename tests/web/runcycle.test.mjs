// The run cycle in the browser: the canvases equal the desktop core's
// pictures after the same actions, the screen shows the canvases pixel for
// pixel, the states enable what they should, a third start is refused.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { act, canvasBytes, nativeBytes, nativePictures } from './actions.mjs';
import { browserSession } from './browser.mjs';
import { pictureOnScreen } from './pictures.mjs';

const { withPage } = browserSession();

function differingPixels(a, b) {
    let count = 0;
    for (let i = 0; i < a.length; i += 4) {
        if (a.readUInt32BE(i) !== b.readUInt32BE(i))
            ++count;
    }
    return count;
}

describe('pictures as the desktop draws them', { skip: !nativePictures && 'OSCILORA_NATIVE_PICTURES not set' }, () => {
    // Actions after start-up, from both the page and the native core.
    const scenarios = [
        { name: 'start-up', actions: [] },
        { name: 'longer and wider pendulum', actions: ['dlugosc=12', 'wychyl=23'] },
        { name: 'damping alone redraws nothing', actions: ['tlumienie=40'] },
        { name: 'a run paused halfway', actions: ['dlugosc=9', 'start', 'tick=60', 'pause'] },
        { name: 'a whole run at start-up settings', actions: ['start', 'run'] },
        { name: 'red then blue, damped and creeping', actions: ['tlumienie=30', 'start', 'run', 'ruch=1', 'dlugosc=15', 'start', 'run'] },
        { name: 'cleared after a run, red again', actions: ['wychyl=25', 'start', 'run', 'clear', 'tlumienie=80', 'start', 'tick=45'] },
        { name: 'a free run from start-up', actions: ['tlumienie=20', 'resume', 'tick=30'] },
        { name: 'slider after a run redraws at 1/18 s', actions: ['start', 'run', 'dlugosc=13'] },
    ];
    for (const ratio of [1, 2]) {
        for (const s of scenarios) {
            test(`${s.name}, ratio ${ratio}`, () => withPage({ ratio }, async (page) => {
                for (const action of s.actions)
                    await act(page, action);
                const expected = await nativeBytes(s.actions);
                const shown = await canvasBytes(page);
                for (const id of ['wykres1', 'wykres2']) {
                    assert.equal(differingPixels(shown[id], expected[id]), 0, `${id} against the desktop's`);
                    const screen = await pictureOnScreen(page, id);
                    assert.deepEqual(screen.place.slice(2), screen.own.map((v) => v * ratio));
                    assert.equal(screen.differing, 0, `${id} on the screen`);
                }
            }));
        }
    }
});

// Kept in the page at its first frame: what its canvases show, and whether
// its core had been started (by the one WebAssembly instance the page makes).
// With a first input, the user acts right then, before the rest of the
// start-up: "click" clicks Start1, "shortcut" presses the measurements' Ctrl+M.
function watchFirstFrame({ firstInput = null } = {}) {
    const Instance = WebAssembly.Instance;
    WebAssembly.Instance = function (...args) {
        window.coreStartedAt ??= performance.now();
        return new Instance(...args);
    };
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
        if (name === 'oscilora-first-frame') {
            window.firstFrame = { coreStarted: window.coreStartedAt !== undefined };
            for (const id of ['wykres1', 'wykres2']) {
                const canvas = document.getElementById(id);
                const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                window.firstFrame[id] = btoa(Array.from(data, (byte) => String.fromCharCode(byte)).join(''));
            }
            if (firstInput === 'click')
                document.getElementById('Start1').click();
            else if (firstInput === 'shortcut')
                document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'm', ctrlKey: true, bubbles: true }));
        }
        return mark(name, ...rest);
    };
}

describe('the first frame, before the core has started', { skip: !nativePictures && 'OSCILORA_NATIVE_PICTURES not set' }, () => {
    test('shows the pictures the core draws at start-up, then the core starts', () => withPage({
        init: `(${watchFirstFrame})()`,
    }, async (page) => {
        const frame = await page.evaluate(() => window.firstFrame);
        assert.equal(frame.coreStarted, false);
        const expected = await nativeBytes([]);
        for (const id of ['wykres1', 'wykres2'])
            assert.equal(differingPixels(Buffer.from(frame[id], 'base64'), expected[id]), 0, id);
        assert.ok(await page.evaluate(() => window.coreStartedAt !== undefined), 'the core started after the frame');
        await act(page, 'start');
        assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');
    }));

    for (const [firstInput, outcome, expected] of [
        ['click', () => document.documentElement.dataset.state, 'running'],
        ['shortcut', () => document.getElementById('Pomiary').open, true],
    ]) {
        test(`a ${firstInput} that comes first finishes the start-up and acts`, () => withPage({
            init: `(${watchFirstFrame})({ firstInput: '${firstInput}' })`,
        }, async (page) => {
            assert.equal(await page.evaluate(() => window.firstFrame.coreStarted), false);
            assert.equal(await page.evaluate(outcome), expected);
        }));
    }
});

describe('states of the run cycle', () => {
    const enabledOf = (page) => page.evaluate(() => {
        const on = (id) => document.getElementById(id).getAttribute('aria-disabled') !== 'true';
        return {
            state: document.documentElement.dataset.state,
            inputs: ['dlugosc', 'wychyl', 'tlumienie', 'opcje1'].map(on),
            startAndClear: ['Start1', 'Wyczy1'].map(on),
            pauseAndResume: ['Pauza1', 'Kontynuacja1'].map(on),
            always: ['Koniec1', 'Pomoc1', 'Opisprogramu1', 'Oprogramie1'].map(on),
            timers: window.testClock.pending(),
        };
    });
    const all = (value, count) => Array(count).fill(value);
    const expectState = (state, inputs, startAndClear, pauseAndResume, timer) => ({
        state, inputs: all(inputs, 4), startAndClear: all(startAndClear, 2),
        pauseAndResume: all(pauseAndResume, 2), always: all(true, 4), timers: timer ? [30] : [],
    });

    test('start-up, running, paused, running, ended', () => withPage({}, async (page) => {
        const steps = [
            [[], expectState('start-up', true, true, true, false)],
            [['start'], expectState('running', false, false, true, true)],
            [['tick=5', 'pause'], expectState('paused', false, false, true, false)],
            [['resume'], expectState('running', false, false, true, true)],
            [['run'], expectState('ended', true, true, false, false)],
            [['clear'], expectState('ended', true, true, false, false)],
        ];
        for (const [actions, expected] of steps) {
            for (const action of actions)
                await act(page, action);
            assert.deepEqual(await enabledOf(page), expected, actions.join(' '));
        }
    }));

    test('"Kontynuacja" at start-up runs freely with the inputs enabled', () => withPage({}, async (page) => {
        await act(page, 'resume');
        assert.deepEqual(await enabledOf(page), expectState('start-up, timer on', true, true, true, true));
        await act(page, 'run');
        assert.deepEqual(await enabledOf(page), expectState('ended', true, true, false, false));
    }));

    test('a run started from the menu keys gives the keyboard back', () => withPage({}, async (page) => {
        await page.focus('#wychyl');
        await page.keyboard.press('F10');
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'wychyl');
        await page.keyboard.press('ArrowRight');  // disabled while running
        assert.equal(await page.$eval('#theta', (label) => label.textContent), '15');
        await act(page, 'run');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.$eval('#theta', (label) => label.textContent), '16');
    }));

    test('a third start is refused with the message box, nothing else changes', () => withPage({}, async (page) => {
        for (const action of ['start', 'run', 'start', 'run'])
            await act(page, action);
        const before = await canvasBytes(page);
        await page.focus('#dlugosc');
        for (const close of ['Enter', 'Escape']) {
            await act(page, 'start');
            await page.waitForFunction(() => document.getElementById('errorBox').open);
            const box = await page.evaluate(() => ({
                role: document.getElementById('errorBox').getAttribute('role'),
                caption: document.getElementById('errorBox_caption').textContent,
                text: document.getElementById('errorBox_text').textContent,
                spacing: getComputedStyle(document.getElementById('errorBox_text')).whiteSpace,
                focused: document.activeElement.id,
                button: document.getElementById('errorBox_OK').textContent,
            }));
            assert.deepEqual(box, {
                role: 'alertdialog', caption: 'Error',
                text: 'Możesz porównać tylko 2 przebiegi !  Wyczyść pole wykresu i nastepnie kontynuuj !',
                spacing: 'pre-wrap', focused: 'errorBox_OK', button: 'OK',
            });
            await page.keyboard.press(close);
            await page.waitForFunction(() => !document.getElementById('errorBox').open);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'dlugosc');
            assert.deepEqual(await enabledOf(page), expectState('ended', true, true, false, false));
        }
        const after = await canvasBytes(page);
        assert.ok(before.wykres1.equals(after.wykres1) && before.wykres2.equals(after.wykres2));
    }));

    test('"Koniec" while running stops the timer', () => withPage({}, async (page) => {
        await act(page, 'start');
        await page.click('#Koniec1');
        assert.deepEqual(await page.evaluate(() => window.testClock.pending()), []);
        assert.equal(await page.$('#Form1'), null);
    }));
});
