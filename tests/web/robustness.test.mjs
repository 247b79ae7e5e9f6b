// The page under what users, hosts and other scripts do to it: a slider held
// while a run starts, two fingers on one slider, "Koniec" and what follows,
// no script, huge captions, a strict Content-Security-Policy, and calls into
// the core with values the controls cannot hold.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { browserSession, fileUrl, serveSite, sitePolicy } from './browser.mjs';

const session = browserSession();
const { withPage } = session;

// Before the page's script: counts the page's live timeouts and keeps every
// listener it adds, so that a test can see what is still pending.
function trackPageWork() {
    const timeouts = new Set();
    const setTimeoutAsGiven = window.setTimeout;
    const clearTimeoutAsGiven = window.clearTimeout;
    window.setTimeout = (callback, delay, ...rest) => {
        const id = setTimeoutAsGiven(() => {
            timeouts.delete(id);
            callback(...rest);
        }, delay);
        timeouts.add(id);
        return id;
    };
    window.clearTimeout = (id) => {
        timeouts.delete(id);
        clearTimeoutAsGiven(id);
    };
    const listeners = [];
    const addEventListenerAsGiven = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (type, handler, options) {
        listeners.push({ target: this, type, signal: options?.signal ?? null });
        return addEventListenerAsGiven.call(this, type, handler, options);
    };
    window.pageWork = {
        timeouts: () => timeouts.size,
        intervals: () => window.testClock.pending().length,
        // Listeners not ended by their signal, as "id type".
        listening: () => listeners.filter((l) => !l.signal?.aborted)
            .map((l) => `${l.target.id || l.target.constructor.name} ${l.type}`),
    };
}

const valueOf = (page, id) => page.$eval(`#${id}`, (bar) => Number(bar.getAttribute('aria-valuenow')));
const centreOf = async (page, selector) => {
    const box = await (await page.$(selector)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
};

async function startRunFromMenuKeys(page) {
    await page.keyboard.press('F10');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.documentElement.dataset.state === 'running');
}

describe('a slider held while a run starts', () => {
    // How a pointer holds the length slider, and how it lets go. While held,
    // move() goes on as the pointer would.
    const holds = [
        { name: 'the mouse on an arrow', async hold(page) {
            const at = await centreOf(page, '#dlugosc .up');
            await page.mouse.move(at.x, at.y);
            await page.mouse.down();
            return { move: () => page.mouse.move(at.x + 1, at.y), end: () => page.mouse.up() };
        } },
        { name: 'the mouse on the track', async hold(page) {
            const track = await (await page.$('#dlugosc .track')).boundingBox();
            await page.mouse.move(track.x + track.width - 2, track.y + track.height / 2);
            await page.mouse.down();
            return { move: () => page.mouse.move(track.x + track.width - 1, track.y + 1), end: () => page.mouse.up() };
        } },
        { name: 'the mouse dragging the thumb', async hold(page) {
            const at = await centreOf(page, '#dlugosc .thumb');
            await page.mouse.move(at.x, at.y);
            await page.mouse.down();
            await page.mouse.move(at.x + 30, at.y);
            let x = at.x + 30;
            return { move: () => page.mouse.move(x += 30, at.y), end: () => page.mouse.up() };
        } },
        { name: 'a finger on an arrow', async hold(page) {
            const at = await centreOf(page, '#dlugosc .up');
            const touch = await page.touchscreen.touchStart(at.x, at.y);
            return { move: () => touch.move(at.x + 1, at.y), end: () => touch.end() };
        } },
    ];
    for (const h of holds) {
        test(`${h.name}: the value stops when the run disables the slider`, () => withPage({ init: trackPageWork }, async (page) => {
            const held = await h.hold(page);
            assert.ok(await valueOf(page, 'dlugosc') > 5, 'the hold moved the slider');
            await startRunFromMenuKeys(page);
            assert.equal(await page.$eval('#dlugosc', (bar) => bar.getAttribute('aria-disabled')), 'true');
            const stopped = await valueOf(page, 'dlugosc');
            const label = await page.$eval('#lwah', (label) => label.textContent);
            assert.equal(await page.evaluate(() => window.pageWork.timeouts()), 0, 'no repeat pending');
            await held.move();
            await held.move();
            await held.end();
            assert.equal(await valueOf(page, 'dlugosc'), stopped);
            assert.equal(await page.$eval('#lwah', (l) => l.textContent), label);
            assert.equal(await page.evaluate(() => window.pageWork.timeouts()), 0);
        }));
    }

    // Either finger may lift first; the last one to land holds the slider.
    for (const first of ['down', 'up']) {
        test(`two fingers on one slider's arrows, the ${first} arrow's lifted first: no repeat stays`, () => withPage({ init: trackPageWork }, async (page) => {
            const down = await centreOf(page, '#dlugosc .down');
            const up = await centreOf(page, '#dlugosc .up');
            const fingers = { down: await page.touchscreen.touchStart(down.x, down.y) };
            fingers.up = await page.touchscreen.touchStart(up.x, up.y);
            assert.ok(await page.evaluate(() => window.pageWork.timeouts()) <= 1, 'one repeat at most');
            await fingers[first].end();
            await fingers[first === 'down' ? 'up' : 'down'].end();
            assert.equal(await page.evaluate(() => window.pageWork.timeouts()), 0);
            await page.focus('#dlugosc');
            const before = await valueOf(page, 'dlugosc');
            await page.keyboard.press('ArrowRight');
            assert.equal(await valueOf(page, 'dlugosc'), Math.min(15, before + 1));
        }));
    }
});

describe('after "Koniec"', () => {
    test('nothing runs or listens, and nothing the user does throws', () => withPage({ init: trackPageWork }, async (page) => {
        const thumb = await centreOf(page, '#wychyl .thumb');
        await page.mouse.move(thumb.x, thumb.y);
        await page.mouse.down();
        await page.mouse.up();
        await page.click('#Start1');
        await page.click('#Koniec1');
        assert.deepEqual(await page.evaluate(() => window.pageWork.listening()), ['restart click']);
        await page.setViewport({ width: 500, height: 400 });
        await page.setViewport({ width: 800, height: 600 });
        for (const key of ['F10', 'ArrowRight', 'Escape', 'F10', 'Tab'])
            await page.keyboard.press(key);
        await page.mouse.click(thumb.x, thumb.y);
        await page.mouse.click(10, 10);
        await page.touchscreen.tap(thumb.x, thumb.y);
        await page.evaluate(() => window.testClock.tick(5));
        assert.deepEqual(await page.evaluate(() => [window.pageWork.intervals(), window.pageWork.timeouts()]), [0, 0]);
        assert.equal(await page.$('#Form1'), null);
    }));
});

describe('without script', () => {
    for (const [where, url] of [['served', () => session.site.url], ['from a folder', fileUrl]]) {
        test(`a message in Polish stands in for the window, ${where}`, async () => {
            const page = await session.browser.newPage();
            try {
                await page.setJavaScriptEnabled(false);
                await page.goto(url());
                const message = await page.$('.noscript');
                assert.ok(message, 'the message is there');
                const box = await message.boundingBox();
                assert.ok(box && box.width > 0 && box.height > 0, 'the message is shown');
                assert.equal(await (await page.$('#Form1')).boundingBox(), null, 'no empty window');
                const snapshot = await page.accessibility.snapshot();
                assert.ok(JSON.stringify(snapshot).includes('Oscilora potrzebuje JavaScriptu.'), JSON.stringify(snapshot));
            } finally {
                await page.close();
            }
        });
    }
});

describe('caption boxes keep 256 characters', () => {
    const limit = 256;
    // What is in a box, what the keyboard or the clipboard brings, and what
    // the box then holds (the desktop's counting: UTF-16 units, a line break
    // one, never half of a pair).
    const cases = [
        { name: 'typing', box: 'Memo2', typed: 'x'.repeat(300), shows: '0' + 'x'.repeat(limit - 1) },
        { name: 'a megabyte pasted', box: 'Memo1', pasted: 'y'.repeat(1 << 20), shows: 'β > ω' + 'y'.repeat(limit - 5) },
        { name: 'lines pasted', box: 'Memo3', start: 'x'.repeat(250), pasted: 'a\nb\r\nc\n'.repeat(10), shows: 'x'.repeat(250) + 'a\nb\nc\n' },
        { name: 'a pair that would not fit whole', box: 'Memo4', start: 'x'.repeat(limit - 3), pasted: '😀😀', shows: 'x'.repeat(limit - 3) + '😀' },
        { name: 'a paste in place of a full box', box: 'Memo4', start: 'x'.repeat(limit), selectAll: true, pasted: 'z'.repeat(300), shows: 'z'.repeat(limit) },
    ];
    for (const c of cases) {
        test(c.name, () => withPage({}, async (page) => {
            await page.browserContext().overridePermissions(new URL(session.site.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
            await page.focus(`#${c.box}`);
            await page.$eval(`#${c.box}`, (box, start, selectAll) => {
                if (start !== null)
                    box.value = start;
                box.setSelectionRange(selectAll ? 0 : box.value.length, box.value.length);
            }, c.start ?? null, c.selectAll ?? false);
            if (c.typed) {
                await page.keyboard.type(c.typed);
            } else {
                await page.evaluate((text) => navigator.clipboard.writeText(text), c.pasted);
                await page.keyboard.down('Control');
                await page.keyboard.press('KeyV');
                await page.keyboard.up('Control');
            }
            const shown = await page.$eval(`#${c.box}`, (box) => box.value);
            assert.equal(shown.length, c.shows.length);
            assert.equal(shown, c.shows);
        }));
    }
});

describe('a strict Content-Security-Policy', () => {
    const policy = sitePolicy();

    test('allows no script or style the page does not carry', () => {
        assert.match(policy, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'sha256-[\w+/]+={0,2}'$/);
    });
    let strictSite = null;
    before(async () => {
        strictSite = await serveSite({ headers: { 'content-security-policy': policy } });
    });
    after(() => strictSite?.close());

    function listenForViolations() {
        window.violations = [];
        document.addEventListener('securitypolicyviolation',
            (event) => window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`));
    }

    const distinctColours = (page, id) => page.$eval(`#${id}`, (canvas) => {
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return new Set(new Uint32Array(data.buffer)).size;
    });

    for (const [where, url] of [['served with the header', () => strictSite.url], ['from a folder, by its own meta tag', fileUrl]]) {
        test(`the page runs ${where}`, () => withPage({ url: url(), init: listenForViolations }, async (page) => {
            assert.equal(await page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content), policy);
            assert.ok(await distinctColours(page, 'wykres1') > 2, 'the pendulum drawn');
            assert.ok(await distinctColours(page, 'wykres2') > 2, 'the chart drawn');
            await page.focus('#dlugosc');
            await page.keyboard.press('ArrowRight');
            await page.click('#Start1');
            await page.evaluate(() => window.testClock.tick(30));
            await page.click('#Pomoc1');
            await page.click('#Opisprogramu1');
            await page.waitForFunction(() => document.getElementById('form3').open);
            assert.equal(await page.$eval('#lwah', (label) => label.textContent), '0,6');
            assert.deepEqual(await page.evaluate(() => window.violations), []);
        }));
    }
});

describe('the core to other scripts', () => {
    test('the page adds no globals', () => withPage({ init: () => {
        window.globalsBefore = new Set(Object.getOwnPropertyNames(window));
    } }, async (page) => {
        const added = await page.evaluate(() => Object.getOwnPropertyNames(window)
            .filter((name) => !window.globalsBefore.has(name) && name !== 'globalsBefore'
                && !name.includes('ariaQuerySelector')));  // puppeteer's own
        assert.deepEqual(added, []);
    }));

    // A script that runs before the page's can still reach the core: the
    // core's script assigns each entry point to the core's object, through a
    // setter here.
    function catchCore() {
        Object.defineProperty(Object.prototype, '_RunCycle_rys_1', {
            configurable: true,
            set(entry) {
                delete Object.prototype._RunCycle_rys_1;
                this._RunCycle_rys_1 = entry;
                window.caughtCore = this;
            },
        });
    }

    test('entry points refuse values the controls cannot hold', () => withPage({ init: catchCore }, async (page) => {
        // A run cycle's entries take the cycle first: the calls name it "cycle";
        // "NaN" stands for the number, which arrives as null otherwise; an
        // array stands for a block of settings holding its values, in the
        // order dlugosc, wychyl, tlumienie, ruch.
        const calls = [
            ['RunCycle_rys_1', 'cycle', [0, 15, 0, 0]], ['RunCycle_rys_1', 'cycle', [16, 15, 0, 0]],
            ['RunCycle_rys_1', 'cycle', [5, 14, 0, 0]], ['RunCycle_rys_1', 'cycle', [5, 26, 0, 0]],
            ['RunCycle_rys_1', 'cycle', [5, 15, -1, 0]], ['RunCycle_rys_1', 'cycle', [5, 15, 101, 0]],
            ['RunCycle_rys_1', 'cycle', [5, 15, 0, 2]], ['RunCycle_rys_1', 'cycle', [5, 15, 0, -1]],
            ['RunCycle_clear', 'cycle', [4, 15, 0, 0]], ['RunCycle_clear', 'cycle', [5, 15, 0, 7]],
            ['RunCycle_tick', 'cycle', [5, 99, 0, 0]],
            ['Settings_valueLabel', [16, 15, 0, 0], 0, 0, 408], ['Settings_valueLabel', [5, 14, 0, 0], 1, 1, 408],
            ['Settings_valueLabel', [5, 15, 101, 0], 2, 2, 418], ['Settings_valueLabel', [5, 15, 0, 2], 2, 3, 418],
            ['Settings_valueLabel', [5, 15, 0, 0], 3, 3, 0], ['Settings_valueLabel', [5, 15, 0, 0], 4, 0, 0],
            ['Settings_valueLabel', [5, 15, 0, 0], 0, -1, 408],
            ['Setup_addressQuery', [5, 26, 0, 0]], ['ChartCursor_step', 10.5, 1], ['ChartCursor_step', 'NaN', -1],
            ['ChartCursor_show', 'cycle', -1, 0, 0, 0], ['ChartCursor_show', 'cycle', 1, 2, 'NaN', 0],
        ];
        const outcomes = await page.evaluate((list) => {
            const core = window.caughtCore;
            const cycle = core._RunCycle_new();
            core._RunCycle_takeChanges(cycle);
            const settings = (values) => {
                const block = core._Settings_new();
                new Int32Array(core.HEAPU8.buffer, block, values.length).set(values);
                return block;
            };
            return list.map(([name, ...args]) => {
                try {
                    core[`_${name}`](...args.map((arg) => (Array.isArray(arg) ? settings(arg) : { cycle, NaN }[arg] ?? arg)));
                    return `${name}: no error`;
                } catch (error) {
                    return `${name}: ${error.constructor.name}, drawn ${Boolean(core._RunCycle_takeChanges(cycle))}`;
                }
            });
        }, calls);
        assert.deepEqual(outcomes, calls.map(([name]) => `${name}: RangeError, drawn false`));
        // Each throw leaves the core's stack whole.
        assert.equal(await page.evaluate(() => {
            const core = window.caughtCore;
            const cycle = core._RunCycle_new();
            const block = core._Settings_new();
            new Int32Array(core.HEAPU8.buffer, block, 4).set([5, 15, 0, 2]);
            let refused = 0;
            for (let i = 0; i < 1000000; ++i) {
                try {
                    core._RunCycle_rys_1(cycle, block);
                } catch {
                    ++refused;
                }
            }
            return refused;
        }), 1000000);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'start-up');
        await page.focus('#dlugosc');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.$eval('#lwah', (label) => label.textContent), '0,6');
        await page.click('#Start1');
        assert.equal(await page.evaluate(() => window.testClock.tick(10000)) < 10000, true, 'the run ends');
        assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'ended');
    }));
});
