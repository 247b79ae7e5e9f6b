// The teacher's tools in the page: the chart's context menu by mouse, touch
// and keyboard, the shortcuts, the "Pomiary" window and its cursor, the CSV
// and PNG downloads, the clipboard and the settings in the page's address,
// all against what the desktop's core gives after the same actions.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import { act, canvasBytes, nativeBytes, nativePictures } from './actions.mjs';
import { browserSession, fileUrl, serveSite, sitePolicy } from './browser.mjs';

const session = browserSession();
const { withPage } = session;
const nativeToolsPath = process.env.OSCILORA_NATIVE_TOOLS;
const needsNative = { skip: !(nativeToolsPath && nativePictures) && 'OSCILORA_NATIVE_TOOLS or OSCILORA_NATIVE_PICTURES not set' };

// The tools as the desktop's core gives them after the actions, with the
// answers to the requests among them (tests/web/nativetools.cpp).
async function nativeTools(actions) {
    const { stdout } = await promisify(execFile)(nativeToolsPath, actions, { maxBuffer: 1 << 22 });
    return JSON.parse(stdout);
}

const entries = [
    { id: 'Pomiary1', text: 'Pomiary…', shortcut: 'Ctrl+M' },
    { id: 'ZapiszDane1', text: 'Zapisz dane (CSV)…', shortcut: 'Ctrl+S' },
    { id: 'ZapiszWykres1', text: 'Zapisz wykres (PNG)…', shortcut: 'Ctrl+Shift+S' },
    { id: 'KopiujDane1', text: 'Kopiuj dane', shortcut: 'Ctrl+Shift+D' },
    { id: 'KopiujUstawienia1', text: 'Kopiuj link do ustawień', shortcut: 'Ctrl+Shift+L' },
];

const menuState = (page) => page.evaluate(() => {
    const menu = document.getElementById('chartMenu');
    return {
        open: !menu.hidden,
        focused: document.activeElement?.id ?? null,
        measurements: document.getElementById('Pomiary').open,
    };
});

async function pressWith(page, modifiers, key) {
    for (const modifier of modifiers)
        await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    for (const modifier of [...modifiers].reverse())
        await page.keyboard.up(modifier);
}

const chartBox = async (page) => (await page.$('#wykres2')).boundingBox();

// Waits, with bounded retries, for a state a touch or a timer brings.
const waitFor = (page, predicate, ...args) => page.waitForFunction(predicate, { timeout: 10000 }, ...args);

describe('the chart\'s context menu', () => {
    // How the menu is opened; from the keyboard it starts on its first entry.
    const openings = [
        { name: 'a right click', open: async (page) => {
            const box = await chartBox(page);
            await page.mouse.click(box.x + 120, box.y + 80, { button: 'right' });
        }, focused: 'chartMenu' },
        { name: 'Shift+F10', open: async (page) => {
            await page.focus('#wykres2');
            await pressWith(page, ['Shift'], 'F10');
        }, focused: 'Pomiary1' },
        { name: 'the context menu key', open: async (page) => {
            await page.focus('#wykres2');
            await page.keyboard.press('ContextMenu');
        }, focused: 'Pomiary1' },
        { name: 'a long press', touch: true, open: async (page) => {
            const box = await chartBox(page);
            await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
            await waitFor(page, () => !document.getElementById('chartMenu').hidden);
            await page.touchscreen.touchEnd();
        }, focused: 'chartMenu' },
    ];
    for (const ratio of [1, 2]) {
        for (const o of openings) {
            test(`${o.name}, ratio ${ratio}`, () => withPage({ ratio, touch: o.touch ?? false }, async (page) => {
                await o.open(page);
                assert.deepEqual(await menuState(page), { open: true, focused: o.focused, measurements: false });
                const shown = await page.evaluate(() => {
                    const scale = Number(getComputedStyle(document.getElementById('chartMenu')).zoom);
                    const menu = document.getElementById('chartMenu').getBoundingClientRect();
                    return {
                        role: document.getElementById('chartMenu').getAttribute('role'),
                        items: [...document.querySelectorAll('#chartMenu > [role="menuitem"]')].map((item) => ({
                            id: item.id, text: item.firstChild.textContent,
                            shortcut: item.querySelector('.shortcut').textContent,
                            keys: item.getAttribute('aria-keyshortcuts'),
                            // Touch targets in the window's pixels.
                            size: [item.getBoundingClientRect().width / scale, item.getBoundingClientRect().height / scale],
                        })),
                        inView: menu.left >= 0 && menu.top >= 0 && menu.right <= innerWidth && menu.bottom <= innerHeight,
                    };
                });
                assert.equal(shown.role, 'menu');
                assert.ok(shown.inView);
                assert.deepEqual(shown.items.map(({ id, text, shortcut, keys }) => ({ id, text, shortcut, keys })),
                    entries.map((e) => ({ ...e, keys: e.shortcut.replace('Ctrl', 'Control') })));
                for (const { id, size } of shown.items)
                    assert.ok(size[0] >= 24 && size[1] >= (o.touch ? 24 : 19), `${id}: ${size}`);

                // Arrows go round, Escape closes and gives the keyboard back.
                const keys = [['ArrowDown', 'ZapiszDane1'], ['End', 'KopiujUstawienia1'], ['ArrowDown', 'Pomiary1'],
                    ['ArrowUp', 'KopiujUstawienia1'], ['Home', 'Pomiary1']];
                if (o.focused === 'chartMenu')
                    await page.keyboard.press('ArrowDown');
                for (const [key, focused] of keys) {
                    await page.keyboard.press(key);
                    assert.equal((await menuState(page)).focused, focused, key);
                }
                await page.keyboard.press('Escape');
                const closed = await menuState(page);
                assert.equal(closed.open, false);
                if (!o.touch)
                    assert.equal(closed.focused, 'wykres2');

                // Opened again, "Pomiary…" by Enter or by a tap or click on it.
                await o.open(page);
                if (o.focused === 'Pomiary1') {
                    await page.keyboard.press('Enter');
                } else {
                    const item = await (await page.$('#Pomiary1')).boundingBox();
                    const [x, y] = [item.x + item.width / 2, item.y + item.height / 2];
                    await (o.touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
                }
                assert.deepEqual(await menuState(page), { open: false, focused: 'Pomiary_tablebox', measurements: true });
            }));
        }
    }

    // The chart, below and right of the rest, is the window's last Tab
    // stop; from there Shift+F10 opens its menu.
    test('a click elsewhere closes it; Tab reaches the chart as it is read', () => withPage({}, async (page) => {
        const box = await chartBox(page);
        await page.mouse.click(box.x + 50, box.y + 50, { button: 'right' });
        await page.mouse.click(5, 5);
        assert.equal((await menuState(page)).open, false);
        const order = [];
        await page.focus('#tlumienie');
        for (let i = 0; i < 10; ++i) {
            if (i > 0)
                await page.keyboard.press('Tab');
            order.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(order, ['tlumienie', 'dlugosc', 'wychyl', 'opcje1_0', 'Memo1', 'Memo2', 'Memo3', 'Memo4',
            'wykres2', 'tools_Pomiary1']);
        await pressWith(page, ['Shift'], 'Tab');
        await pressWith(page, ['Shift'], 'F10');
        assert.deepEqual(await menuState(page), { open: true, focused: 'Pomiary1', measurements: false });
    }));
});

// A browser's downloads, each read back as the file it saved.
class Downloads {
    async start(browser) {
        this.folder = await mkdtemp(path.join(tmpdir(), 'oscilora-downloads-'));
        this.cdp = await browser.target().createCDPSession();
        await this.cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: this.folder, eventsEnabled: true });
    }

    async stop() {
        await this.cdp?.detach();
        await rm(this.folder, { recursive: true, force: true });
    }

    // The name the page gave the file and its bytes, after the action.
    async of(action) {
        let begun = null;
        const done = new Promise((resolve, reject) => {
            const timeout = setTimeout(() => reject(new Error('no download within 20 s')), 20000);
            const began = (event) => { begun = event; };
            const progress = (event) => {
                if (event.guid !== begun?.guid || event.state === 'inProgress')
                    return;
                clearTimeout(timeout);
                this.cdp.off('Browser.downloadWillBegin', began);
                this.cdp.off('Browser.downloadProgress', progress);
                if (event.state === 'completed')
                    resolve();
                else
                    reject(new Error(`download ${event.state}`));
            };
            this.cdp.on('Browser.downloadWillBegin', began);
            this.cdp.on('Browser.downloadProgress', progress);
        });
        await action();
        await done;
        return { name: begun.suggestedFilename, bytes: await readFile(path.join(this.folder, begun.guid)) };
    }
}

describe('export', needsNative, () => {
    const downloads = new Downloads();
    let strictSite = null;
    before(async () => {
        await downloads.start(session.browser);
        strictSite = await serveSite({ headers: { 'content-security-policy': sitePolicy() } });
    });
    after(async () => {
        await downloads.stop();
        await strictSite?.close();
    });

    // Policy violations, and shortcuts the browser would act on as well
    // (Ctrl+S saves the page): seen last, on the window.
    function listenForViolations() {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (event) => window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`));
        window.addEventListener('keydown', (event) => {
            if (event.ctrlKey && !event.defaultPrevented && event.key.toLowerCase() === 's')
                window.violations.push(`${event.key} not prevented`);
        });
    }

    const runs = ['tlumienie=20', 'start', 'run', 'ruch=1', 'dlugosc=12', 'start', 'tick=40'];
    const how = {
        menu: (id) => async (page) => {
            const box = await chartBox(page);
            await page.mouse.click(box.x + 200, box.y + 100, { button: 'right' });
            await page.click(`#${id}`);
        },
        shortcut: (modifiers, key) => (page) => pressWith(page, modifiers, key),
        link: (id) => (page) => page.click(`#tools_${id}`),
    };
    const cases = [
        { name: 'served under a strict policy, from the menu', url: () => strictSite.url, csv: how.menu('ZapiszDane1'), png: how.menu('ZapiszWykres1') },
        { name: 'from a folder, by the shortcuts', url: fileUrl, csv: how.shortcut(['Control'], 'S'), png: how.shortcut(['Control', 'Shift'], 'S') },
        { name: 'at ratio 2, from the row below the window', url: () => session.site.url, ratio: 2, csv: how.link('ZapiszDane1'), png: how.link('ZapiszWykres1') },
    ];
    for (const c of cases) {
        test(`CSV and PNG ${c.name}`, () => withPage({ url: c.url(), ratio: c.ratio ?? 1, init: listenForViolations }, async (page) => {
            for (const action of runs)
                await act(page, action);
            const native = await nativeTools(runs);

            const csv = await downloads.of(() => c.csv(page));
            assert.equal(csv.name, 'oscilora-dane.csv');
            assert.deepEqual([...csv.bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'a byte order mark');
            const text = csv.bytes.toString('utf8');
            assert.equal(text, native.csv);
            const lines = text.slice(1).split('\r\n');
            assert.equal(lines.at(-1), '', 'CRLF after every line');
            const [header, ...rows] = lines.slice(0, -1);
            assert.match(header, /^t \[s\];/);
            // Two runs: the red one whole, the blue one for its 40 ticks.
            assert.equal(header.split(';').length, 3);
            assert.ok(rows.length > 40);
            for (const [i, row] of [[0, rows[0]], [39, rows[39]], [rows.length - 1, rows.at(-1)]]) {
                const fields = row.split(';');
                assert.equal(fields.length, 3, row);
                assert.equal(Number(fields[0].replace(',', '.')).toFixed(3), (i / 18).toFixed(3), row);
                assert.ok(fields.every((field) => field === '' || /^-?\d+(,\d+)?$/.test(field)), row);
            }
            assert.equal(rows.at(-1).split(';')[2], '', 'the blue run stopped short');

            const png = await downloads.of(() => c.png(page));
            assert.equal(png.name, 'oscilora-wykres.png');
            const decoded = await page.evaluate(async (base64) => {
                const bytes = Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
                const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
                const copy = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
                copy.drawImage(bitmap, 0, 0);
                const canvas = document.getElementById('wykres2');
                const own = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                const shown = copy.getImageData(0, 0, bitmap.width, bitmap.height).data;
                let differing = 0;
                for (let i = 0; i < own.length; ++i)
                    differing += own[i] !== shown[i] ? 1 : 0;
                return { size: [bitmap.width, bitmap.height], differing };
            }, png.bytes.toString('base64'));
            assert.deepEqual(decoded, { size: [400, 250], differing: 0 });
            assert.ok((await canvasBytes(page)).wykres2.equals((await nativeBytes(runs)).wykres2), 'the chart as the desktop draws it');
            assert.deepEqual(await page.evaluate(() => window.violations), []);
        }));
    }
});

// Before the first run and after "Wyczyść" nothing is saved or copied: the
// notice below the window says why, in the empty table's words; a run
// brings the files back.
describe('the tools with no run', () => {
    const downloads = new Downloads();
    before(() => downloads.start(session.browser));
    after(() => downloads.stop());

    test('CSV, PNG and "Kopiuj dane": a notice, no file, the clipboard as it was', () => withPage({}, async (page) => {
        await session.browser.defaultBrowserContext().overridePermissions(session.site.url.replace(/\/$/, ''),
            ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const begun = [];
        const began = (event) => begun.push(event.suggestedFilename);
        downloads.cdp.on('Browser.downloadWillBegin', began);
        try {
            await page.evaluate(() => navigator.clipboard.writeText('as it was'));
            const notice = () => page.$eval('#toolNotice', (shown) => (shown.hidden ? null : shown.textContent));
            const tools = {
                'Ctrl+S': (p) => pressWith(p, ['Control'], 'S'),
                'the PNG link': (p) => p.click('#tools_ZapiszWykres1'),
                'Ctrl+Shift+D': (p) => pressWith(p, ['Control', 'Shift'], 'D'),
                'the menu\'s CSV': async (p) => {
                    const box = await chartBox(p);
                    await p.mouse.click(box.x + 200, box.y + 100, { button: 'right' });
                    await p.click('#ZapiszDane1');
                },
            };
            for (const [stage, actions] of [['before any run', []], ['after "Wyczyść"', ['start', 'run', 'clear']]]) {
                for (const action of actions)
                    await act(page, action);
                for (const [name, tool] of Object.entries(tools)) {
                    await page.$eval('#toolNotice', (shown) => { shown.hidden = true; });
                    await tool(page);
                    assert.equal(await notice(), 'Na wykresie nie ma jeszcze żadnego przebiegu. Naciśnij „Start”.', `${name}, ${stage}`);
                }
            }
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'as it was');
            await act(page, 'start');
            assert.equal(await notice(), null, 'gone once a run starts');
            await act(page, 'tick=5');
            const csv = await downloads.of(() => tools['Ctrl+S'](page));
            assert.equal(csv.name, 'oscilora-dane.csv');
            assert.deepEqual(begun, ['oscilora-dane.csv']);
        } finally {
            downloads.cdp.off('Browser.downloadWillBegin', began);
        }
    }));
});

describe('the clipboard', needsNative, () => {
    // Without the asynchronous clipboard the page copies through a selection;
    // the test reads it back with the clipboard it hid.
    function hideClipboard() {
        window.hiddenClipboard = navigator.clipboard;
        Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined });
    }
    const readBack = (page) => page.evaluate(() => (window.hiddenClipboard ?? navigator.clipboard).readText());

    for (const [name, init] of [['the asynchronous clipboard', null], ['without it', hideClipboard]]) {
        test(`"Kopiuj dane" and "Kopiuj link do ustawień", ${name}`, () => withPage({ init }, async (page) => {
            await session.browser.defaultBrowserContext().overridePermissions(session.site.url.replace(/\/$/, ''),
                ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
            const actions = ['dlugosc=9', 'wychyl=22', 'tlumienie=35', 'ruch=1', 'start', 'tick=30'];
            for (const action of actions)
                await act(page, action);
            const native = await nativeTools(actions);
            await page.focus('#wykres2');
            await pressWith(page, ['Control', 'Shift'], 'D');
            await waitFor(page, (text) => (window.hiddenClipboard ?? navigator.clipboard).readText().then((t) => t === text), native.clipboard);
            assert.equal(await readBack(page), native.clipboard);

            await page.click('#tools_KopiujUstawienia1');
            const link = `${session.site.url}${native.query}`;
            await waitFor(page, (text) => (window.hiddenClipboard ?? navigator.clipboard).readText().then((t) => t === text), link);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'tools_KopiujUstawienia1');
        }));
    }
});

describe('the "Pomiary" window', needsNative, () => {
    const tableOf = (page) => page.evaluate(() => {
        const table = document.getElementById('Pomiary_table');
        const cells = (row) => [...row.cells].map((cell) => [cell.tagName, cell.scope || null, cell.textContent]);
        return { hidden: table.hidden, head: cells(table.tHead.rows[0]), body: [...table.tBodies[0].rows].map(cells),
            empty: document.getElementById('Pomiary_empty').hidden ? null : document.getElementById('Pomiary_empty').textContent };
    });
    const expectedTable = (table) => ({
        hidden: table.columns.length === 0,
        head: [table.corner, ...table.columns].map((text) => ['TH', 'col', text]),
        body: table.rows.map((row) => [['TH', 'row', row.header], ...row.cells.map((text) => ['TD', null, text])]),
        empty: table.columns.length === 0 ? 'Na wykresie nie ma jeszcze żadnego przebiegu. Naciśnij „Start”.' : null,
    });

    // Room beside the main window: the window opens there.
    const wide = { width: 1680, height: 600 };
    const coversChart = (page) => page.evaluate(() => {
        const [a, b] = ['Pomiary', 'wykres2'].map((id) => document.getElementById(id).getBoundingClientRect());
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    });

    for (const ratio of [1, 2]) {
        test(`open beside a run, following it, at ratio ${ratio}`, () => withPage({ ratio, ...wide }, async (page) => {
            await page.focus('#dlugosc');
            await pressWith(page, ['Control'], 'M');
            const state = await page.evaluate(() => {
                const dialog = document.getElementById('Pomiary');
                const box = dialog.getBoundingClientRect();
                return { open: dialog.open, modal: dialog.matches(':modal'), focused: document.activeElement.id,
                    inView: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
                    caption: document.getElementById('Pomiary_caption').textContent };
            });
            assert.deepEqual(state, { open: true, modal: false, focused: 'Pomiary_tablebox', inView: true, caption: 'Pomiary' });
            assert.equal(await coversChart(page), false);
            assert.deepEqual(await tableOf(page), expectedTable((await nativeTools([])).table));

            // The window stays usable and the run goes on under it.
            const steps = [['tlumienie=25'], ['start', 'tick=20'], ['pause'], ['resume', 'run'], ['ruch=1', 'start', 'tick=7']];
            const done = [];
            for (const actions of steps) {
                for (const action of actions)
                    await act(page, action);
                done.push(...actions);
                assert.deepEqual(await tableOf(page), expectedTable((await nativeTools(done)).table), done.join(' '));
            }
            assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'running');
            await page.keyboard.press('F10');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Start1', 'the menu bar by F10');
            await page.keyboard.press('Escape');
            await page.keyboard.press('Escape');
            assert.equal(await page.evaluate(() => document.getElementById('Pomiary').open), true, 'Escape elsewhere leaves it open');
            await page.click('#Pomiary .close');
            assert.equal(await page.evaluate(() => document.getElementById('Pomiary').open), false);
        }));

        test(`the cursor over the chart, its readout and Δt, at ratio ${ratio}`, () => withPage({ ratio, ...wide }, async (page) => {
            const actions = ['tlumienie=15', 'start', 'run', 'dlugosc=10', 'start', 'tick=60'];
            for (const action of actions)
                await act(page, action);
            const before = (await canvasBytes(page)).wykres2;
            await page.click('#tools_Pomiary1');
            const box = await chartBox(page);
            const scale = box.width / 400;
            const at = (column) => [box.x + (column + 0.5) * scale, box.y + box.height / 2];
            const shownCursor = () => page.evaluate(() => {
                const chart = document.getElementById('wykres2').getBoundingClientRect();
                const [line, ...marks] = document.getElementById('wykres2_cursor').children;
                const columnOf = (element) => (element.getBoundingClientRect().left - chart.left) * 400 / chart.width;
                return {
                    line: document.getElementById('wykres2_cursor').hidden ? null : columnOf(line),
                    marks: marks.filter((mark) => !mark.hidden).map(columnOf),
                    readout: document.getElementById('Pomiary_readout').textContent,
                    interval: document.getElementById('Pomiary_interval').textContent,
                };
            });
            const near = (shown, expected, what) => assert.ok(Math.abs(shown - expected) < 1, `${what}: ${shown} against ${expected}`);

            // Pointer moves, then clicks: two marks give the interval, a third starts again.
            const columns = [40, 130, 333];
            const native = await nativeTools([...actions, ...columns.map((x) => `at=${x}`),
                `marks=${columns[0]},${columns[1]}`, `keys=${columns[2]},-3`, `keys=${columns[2]},400`]);
            for (const [i, x] of columns.entries()) {
                await page.mouse.move(...at(x));
                const shown = await shownCursor();
                near(shown.line, native.requests[i].x, `line at column ${x}`);
                assert.equal(shown.readout, native.requests[i].readout);
            }
            const intervals = [];
            for (const x of columns) {
                await page.mouse.click(...at(x));
                intervals.push(await shownCursor());
            }
            assert.equal(intervals[0].interval, '');
            assert.equal(intervals[1].interval, native.requests[3]);
            assert.equal(intervals[2].interval, '');
            near(intervals[1].marks[0], native.requests[0].x, 'first mark');
            near(intervals[1].marks[1], native.requests[1].x, 'second mark');
            assert.equal(intervals[2].marks.length, 1);

            // Left and Right on the chart step the cursor by ticks, to the axis's ends.
            assert.equal(await page.evaluate(() => document.activeElement.id), 'wykres2');
            for (const [key, count, request] of [['ArrowLeft', 3, 4], ['ArrowRight', 403, 5]]) {
                for (let i = 0; i < count; ++i)
                    await page.keyboard.press(key);
                const shown = await shownCursor();
                near(shown.line, native.requests[request].x, key);
                assert.equal(shown.readout, native.requests[request].readout, key);
            }

            assert.ok((await canvasBytes(page)).wykres2.equals(before), 'the chart\'s pixels untouched');
            // The window's "close" event comes as a task of its own.
            await page.evaluate(() => document.getElementById('Pomiary').close());
            await waitFor(page, () => document.getElementById('wykres2_cursor').hidden);
            assert.equal((await shownCursor()).line, null, 'no cursor once closed');
        }));
    }

    test('a free run whose length changes: measured in stretches, the change shown', () => withPage(wide, async (page) => {
        await page.click('#tools_Pomiary1');
        const actions = ['resume', 'tick=30', 'dlugosc=10', 'tick=40', 'pause'];
        for (const action of actions)
            await act(page, action);
        const native = (await nativeTools(actions)).table;
        assert.deepEqual(await tableOf(page), expectedTable(native));
        assert.deepEqual(native.rows[0].cells, ['od 0,000 s: 0,5 | od 1,667 s: 1']);
    }));

    // As a lesson uses it: opened after one run, it stays clear of the
    // pendulum, the motion choice, the sliders, the chart and the menu bar
    // while a second trace widens the table; scrolled to, it is whole in the
    // viewport, and its close box is the topmost element where it is drawn.
    const screens = [
        { name: '800 x 600', width: 800, height: 600, ratio: 1 },
        { name: '1024 x 768', width: 1024, height: 768, ratio: 1 },
        { name: '1920 x 955, a maximised browser', width: 1920, height: 955, ratio: 1 },
        { name: '1920 x 1080, a projector', width: 1920, height: 1080, ratio: 1 },
        { name: '1024 x 507 at ratio 1.25', width: 1024, height: 507, ratio: 1.25 },
        { name: '800 x 600 at ratio 1.5', width: 800, height: 600, ratio: 1.5 },
        { name: '800 x 600 at ratio 2', width: 800, height: 600, ratio: 2 },
        { name: 'room beside', ...wide, ratio: 1 },
        { name: 'a phone', width: 390, height: 844, ratio: 3, touch: true },
        { name: 'a 360 px phone on its side', width: 640, height: 360, ratio: 2, touch: true },
    ];
    const clearOfTheWindow = (page) => page.evaluate(() => {
        const dialog = document.getElementById('Pomiary');
        dialog.scrollIntoView({ block: 'nearest' });
        const box = dialog.getBoundingClientRect();
        const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        const close = dialog.querySelector('.close');
        const closeBox = close.getBoundingClientRect();
        const root = document.documentElement;
        return {
            covered: ['wykres1', 'opcje1', 'tlumienie', 'dlugosc', 'wychyl', 'wykres2', 'MainMenu1']
                .filter((id) => overlaps(box, document.getElementById(id).getBoundingClientRect())),
            inView: box.left >= 0 && box.top >= 0 && box.right <= innerWidth + 0.01 && box.bottom <= innerHeight + 0.01,
            sideways: Math.max(0, root.scrollWidth - root.clientWidth),
            scale: getComputedStyle(dialog).zoom === getComputedStyle(document.getElementById('Form1')).zoom,
            closeOnTop: close.contains(document.elementFromPoint(closeBox.left + closeBox.width / 2, closeBox.top + closeBox.height / 2)),
        };
    });
    for (const s of screens) {
        test(`clear of the window, whole within the screen of ${s.name}`, () => withPage(s, async (page) => {
            const clear = { covered: [], inView: true, sideways: 0, scale: true, closeOnTop: true };
            for (const action of ['start', 'run'])
                await act(page, action);
            if (s.touch)
                await page.tap('#tools_Pomiary1');
            else
                await pressWith(page, ['Control'], 'M');
            assert.deepEqual(await clearOfTheWindow(page), clear, 'one trace');
            const width = () => page.$eval('#Pomiary', (dialog) => dialog.getBoundingClientRect().width);
            const oneTrace = await width();
            for (const action of ['ruch=1', 'start', 'tick=40'])
                await act(page, action);
            assert.equal(await page.$eval('#opcje1_1', (item) => item.getAttribute('aria-checked')), 'true', 'the motion chosen');
            assert.ok(await width() > oneTrace, 'the table widened');
            assert.deepEqual(await clearOfTheWindow(page), clear, 'two traces');
            await act(page, 'run');
            assert.deepEqual(await clearOfTheWindow(page), clear, 'two whole traces');

            // The close box closes the window, not the program.
            if (s.touch)
                await page.tap('#Pomiary .close');
            else
                await page.click('#Pomiary .close');
            assert.deepEqual(await page.evaluate(() => ({ open: document.getElementById('Pomiary').open,
                running: document.getElementById('Form1') !== null })), { open: false, running: true });
        }));
    }

    // As a dialog: Ctrl+M opens it with the keyboard in it and closes it, as
    // Escape inside does; the keyboard goes back where it was.
    test('Ctrl+M and Escape, the keyboard into it and back', () => withPage({}, async (page) => {
        // The window's "close" event, which gives the keyboard back, comes
        // as a task of its own.
        const settles = async (expected, what) => {
            const state = () => ({ open: document.getElementById('Pomiary').open, focused: document.activeElement.id });
            await waitFor(page, `JSON.stringify((${state})()) === ${JSON.stringify(JSON.stringify(expected))}`)
                .catch(async () => assert.deepEqual(await page.evaluate(state), expected, what));
        };
        const opened = { open: true, focused: 'Pomiary_tablebox' };
        const closed = { open: false, focused: 'dlugosc' };
        await page.focus('#dlugosc');
        const steps = [[['Control'], 'M', opened], [['Control'], 'M', closed], [['Control'], 'M', opened], [[], 'Escape', closed]];
        for (const [modifiers, key, expected] of steps) {
            await pressWith(page, modifiers, key);
            await settles(expected, [...modifiers, key].join('+'));
        }
        // Three presses within one task, before the closing's event comes:
        // open, closed, open again.
        await page.evaluate(() => {
            for (let i = 0; i < 3; ++i)
                document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'm', ctrlKey: true, bubbles: true }));
        });
        await settles(opened, 'three presses at once');
        await page.keyboard.press('Escape');
        await settles(closed, 'Escape');
        // Opened from the row of tools, closed by its close box.
        await page.click('#tools_Pomiary1');
        await settles(opened, 'the link');
        await page.click('#Pomiary .close');
        await settles({ open: false, focused: 'tools_Pomiary1' }, 'the close box');
    }));

    test('the chart\'s description points to the window', () => withPage({}, async (page) => {
        const described = await page.evaluate(() => {
            const chart = document.getElementById('wykres2');
            return { details: chart.getAttribute('aria-details'),
                description: document.getElementById(chart.getAttribute('aria-describedby')).textContent };
        });
        assert.equal(described.details, 'Pomiary');
        assert.match(described.description, /„Pomiary”/);
    }));
});

describe('settings in the page\'s address', needsNative, () => {
    const startUp = { lwah: '0,5', theta: '15', Label4: '0', ruch: 0, state: 'start-up' };
    const shownSettings = (page) => page.evaluate(() => ({
        lwah: document.getElementById('lwah').textContent,
        theta: document.getElementById('theta').textContent,
        Label4: document.getElementById('Label4').textContent,
        ruch: document.getElementById('opcje1_1').getAttribute('aria-checked') === 'true' ? 1 : 0,
        state: document.documentElement.dataset.state,
        notice: document.getElementById('setupNotice').hidden ? null : document.getElementById('setupNotice').textContent,
        noticeRole: document.getElementById('setupNotice').getAttribute('role'),
        focused: document.activeElement.id,
    }));
    const cases = [
        { name: 'all five, started at once', query: '?dlugosc=8&wychyl=20&tlumienie=30&ruch=1&start=1' },
        { name: 'some', query: '?wychyl=24&tlumienie=100' },
        { name: 'a name of another', query: '?wychyl=24&utm=x&tlumienie=100', bad: true, names: true },
        { name: 'a name in capitals', query: '?DLUGOSC=10', bad: true, names: true },
        { name: 'a name capitalised', query: '?Dlugosc=10', bad: true, names: true },
        { name: 'a name with Polish letters', query: '?długość=10', bad: true, names: true },
        { name: 'a long value cut between letters', query: `?ruch=${'ą'.repeat(50)}`, bad: true,
            quoted: `„${'ą'.repeat(40)}…”` },
        { name: 'a length out of range', query: '?dlugosc=16&start=1', bad: true },
        { name: 'a damping below its range', query: '?tlumienie=-1', bad: true },
        { name: 'a motion that is not a number', query: '?ruch=abc', bad: true },
        { name: 'an empty amplitude', query: '?wychyl=&dlugosc=7', bad: true },
    ];
    for (const c of cases) {
        test(c.name, () => withPage({ url: `${session.site.url}${c.query}` }, async (page) => {
            const [parsed] = (await nativeTools([`parse=${c.query}`])).requests;
            const shown = await shownSettings(page);
            assert.equal(Boolean(parsed.error), Boolean(c.bad), `the core reads ${c.query}: ${JSON.stringify(parsed)}`);
            assert.equal(shown.noticeRole, 'alert');
            assert.equal(shown.focused, 'tlumienie', 'the keyboard where it starts');
            if (c.bad) {
                assert.deepEqual(shown, { ...startUp, notice: parsed.error, noticeRole: 'alert', focused: 'tlumienie' });
                if (c.names)
                    assert.match(shown.notice, /^Nieznany parametr „.+” w adresie\. Adres przyjmuje parametry: dlugosc, wychyl, tlumienie, ruch, start\.$/);
                if (c.quoted)
                    assert.ok(shown.notice.includes(c.quoted) && !shown.notice.includes('\uFFFD'), shown.notice);
                return;
            }
            assert.equal(shown.notice, null);
            // As if the user had set them: the same pictures and labels.
            const actions = [`dlugosc=${parsed.dlugosc}`, `wychyl=${parsed.wychyl}`, `tlumienie=${parsed.tlumienie}`,
                `ruch=${parsed.ruch}`, ...(parsed.start ? ['start'] : [])];
            assert.equal(shown.state, parsed.start ? 'running' : 'start-up');
            assert.equal(shown.ruch, parsed.ruch);
            await page.evaluate(() => window.testClock.tick(25));
            const expected = await nativeBytes([...actions, 'tick=25']);
            const pictures = await canvasBytes(page);
            assert.ok(pictures.wykres1.equals(expected.wykres1) && pictures.wykres2.equals(expected.wykres2), 'pictures');
            await withPage({}, async (other) => {
                for (const action of actions.filter((a) => a !== 'start'))
                    await act(other, action);
                const { lwah, theta, Label4 } = await shownSettings(other);
                assert.deepEqual({ lwah, theta, Label4 }, { lwah: shown.lwah, theta: shown.theta, Label4: shown.Label4 });
            });
        }));
    }

    test('an address too long to read is passed over with a notice', () => withPage({ url: `${session.site.url}?dlugosc=8&x=${'a'.repeat(5000)}` }, async (page) => {
        const shown = await shownSettings(page);
        assert.equal(shown.lwah, '0,5');
        assert.ok(shown.notice && shown.notice.length > 0);
    }));
});
