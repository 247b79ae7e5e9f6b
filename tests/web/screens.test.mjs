// The page on the screens pupils have: device pixel ratios, browser zoom, a
// projector, phones and a tablet; touch, high-contrast themes, printing and a
// window moved to a screen of another ratio.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { promisify } from 'node:util';

import { browserSession, startBrowser } from './browser.mjs';
import { pictureOnScreen, readShotsInPage, viewportShot } from './pictures.mjs';

const { withPage } = browserSession();

// A browser for each device pixel ratio, started at that ratio: it lays the
// page out in device pixels as a real screen does, where an emulated ratio
// only scales a layout made in CSS pixels. Pages open in it at ratio 0, its own.
const browsers = new Map();
function browserAt(ratio) {
    if (!browsers.has(ratio))
        browsers.set(ratio, startBrowser({ ratio }));
    return browsers.get(ratio);
}
after(async () => {
    for (const browser of browsers.values())
        await (await browser).close();
});
const onScreen = async (s) => ({ browser: await browserAt(s.ratio), ratio: 0, ...s.size, touch: s.touch });

// Browser zoom multiplies the device pixel ratio and divides the viewport:
// Chromium lays the page out at 150 % on a 1920 x 1080 screen of ratio 1 as
// on a screen of ratio 1.5 and 1280 x 720 CSS pixels. scale is the window's,
// the largest quarter step that fits, null where it shrinks to the width of a
// narrow screen.
const plain = { width: 800, height: 600 };
const screens = [
    { name: 'ratio 1', ratio: 1, size: plain, scale: 1 },
    { name: 'ratio 1.25', ratio: 1.25, size: plain, scale: 1 },
    { name: 'ratio 1.5', ratio: 1.5, size: plain, scale: 1 },
    { name: 'ratio 1.75', ratio: 1.75, size: plain, scale: 1 },
    { name: 'ratio 2', ratio: 2, size: plain, scale: 1 },
    { name: 'ratio 3', ratio: 3, size: plain, scale: 1 },
    { name: 'zoom 150 % on 1920 x 1080', ratio: 1.5, size: { width: 1280, height: 720 }, scale: 1.25 },
    { name: '1920 x 1080, a projector', ratio: 1, size: { width: 1920, height: 1080 }, scale: 2 },
    { name: '1920 x 955, a maximised browser', ratio: 1, size: { width: 1920, height: 955 }, scale: 1.75 },
    { name: '1024 x 507 at ratio 1.25', ratio: 1.25, size: { width: 1024, height: 507 }, scale: 1 },
    { name: 'phone', ratio: 3, size: { width: 390, height: 844 }, touch: true, scale: null },
    { name: '360 px phone', ratio: 2, size: { width: 360, height: 640 }, touch: true, scale: null },
    { name: 'tablet', ratio: 2, size: { width: 1024, height: 768 }, touch: true, scale: 1.5 },
    { name: 'narrow screen, averaged', ratio: 1, size: { width: 400, height: 600 }, scale: null },
    { name: 'narrow screen at ratio 4', ratio: 4, size: { width: 400, height: 600 }, scale: null },
];

// The gutter the page keeps for a vertical scroll bar, where scroll bars
// take room (not on a phone): a window width is given without it.
const gutterOf = (page) => page.evaluate(() => innerWidth - document.body.clientWidth);

// The scale the window is drawn at (CSS zoom).
const scaleOf = (element) => Number(getComputedStyle(element).zoom);
const windowScale = (page) => page.evaluate(`(${scaleOf})(document.getElementById('Form1'))`);

// The pictures fill their places on whole device pixels, showing only the
// canvas's pixels, nearest neighbour; below one device pixel to a canvas
// pixel, averaged.
async function assertPicturesExact(page, ratio) {
    const shot = await viewportShot(page);
    for (const id of ['wykres1', 'wykres2']) {
        const shown = await pictureOnScreen(page, id, shot);
        const size = shown.own.map((v) => v * ratio);
        if (ratio < 1) {
            assert.equal(shown.rendering, 'auto', id);
            assert.ok(shown.place.slice(2).every((v, i) => Math.abs(v - size[i]) < 1), `${id}: ${shown.place}`);
            continue;
        }
        const whole = shown.place.map(Math.round);
        assert.ok(shown.place.every((v, i) => Math.abs(v - whole[i]) < 0.02), `${id} on whole pixels: ${shown.place}`);
        assert.deepEqual(whole.slice(2), size.map(Math.round), `${id} fills its place`);
        assert.equal(shown.rendering, 'pixelated', id);
        assert.deepEqual([shown.differing, shown.foreign], [0, 0], `${id}: pixels not the canvas's`);
        assert.deepEqual([shown.columns, shown.rows], shown.own, `${id}: every column and row shown`);
    }
}

describe('screens', () => {
    for (const s of screens) {
        test(s.name, async () => withPage(await onScreen(s), async (page) => {
            const scale = await windowScale(page);
            const view = await page.evaluate(() => ({
                ratio: devicePixelRatio,
                sideways: Math.max(0, document.documentElement.scrollWidth - document.documentElement.clientWidth),
            }));
            assert.equal(view.ratio, s.ratio);
            assert.equal(view.sideways, 0, 'nothing to scroll sideways');
            if (s.scale !== null)
                assert.equal(scale, s.scale);
            else
                assert.ok(scale < 1);
            await assertPicturesExact(page, s.ratio * scale);

            for (const id of ['errorBox', 'form2', 'form3']) {
                const fit = await page.evaluate((name) => {
                    const dialog = document.getElementById(name);
                    dialog.showModal();
                    const box = dialog.getBoundingClientRect();
                    const inner = dialog.querySelector('.client, .errorbody').getBoundingClientRect();
                    const result = {
                        inView: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
                        whole: inner.left >= box.left && inner.right <= box.right && inner.bottom <= box.bottom,
                        sideways: Math.max(0, document.documentElement.scrollWidth - document.documentElement.clientWidth),
                        scale: Number(getComputedStyle(dialog).zoom),
                    };
                    dialog.close();
                    return result;
                }, id);
                assert.deepEqual(fit, { inView: true, whole: true, sideways: 0, scale }, id);
            }
        }));
    }

    // The window moved to a screen of another ratio, at the same size in CSS
    // pixels: the query on the ratio in force is made anew after each change.
    // At half the window's size the ratios 4 and 2 are whole, 1.5 averages.
    // (An emulated ratio of 1 is the browser's own: Chromium then reports no
    // change to the page.)
    test('a window moved between screens of other ratios', () => withPage({ width: 318, height: 600, ratio: 1.25 }, async (page) => {
        const width = 318 + await gutterOf(page);
        await page.setViewport({ width, height: 600, deviceScaleFactor: 1.25 });
        await page.waitForFunction((scale) => Number(getComputedStyle(document.getElementById('Form1')).zoom) === scale, { timeout: 10000 }, 0.5);
        for (const ratio of [4, 1.5, 2]) {
            await page.setViewport({ width, height: 600, deviceScaleFactor: ratio });
            for (let attempt = 0; ; ++attempt) {
                try {
                    await assertPicturesExact(page, ratio / 2);
                    break;
                } catch (error) {
                    if (attempt === 20)
                        throw error;
                    await new Promise((resolve) => setTimeout(resolve, 100));
                }
            }
        }
    }));

    // The canvases take each tick's changed area alone, while the screen
    // shows them scaled by a fraction (the screen's ratio, the window's
    // quarter step): two whole runs leave on the screen the pictures the
    // canvases hold.
    for (const name of ['ratio 1.25', 'ratio 1.5', '1920 x 955, a maximised browser']) {
        const s = screens.find((screen) => screen.name === name);
        test(`two whole runs, ${name}`, async () => withPage(await onScreen(s), async (page) => {
            for (const id of ['Start1', 'opcje1_1', 'Start1']) {
                await page.click(`#${id}`);
                await page.evaluate(() => window.testClock.tick(10000));
            }
            await assertPicturesExact(page, s.ratio * s.scale);
        }));
    }
});

describe('touch', () => {
    const [phone, tablet] = ['phone', 'tablet'].map((name) => screens.find((s) => s.name === name));
    const sliders = ['dlugosc', 'wychyl', 'tlumienie'];
    const valuesOf = (page) => page.evaluate((ids) => ids.map((id) =>
        Number(document.getElementById(id).getAttribute('aria-valuenow'))), sliders);
    const centreOf = async (page, selector) => {
        const box = await (await page.$(selector)).boundingBox();
        return [box.x + box.width / 2, box.y + box.height / 2];
    };

    // Probing document.elementFromPoint on a grid of pixels around each
    // target, for a square of 24 x 24 pixels of the window all of whose
    // points reach it.
    test('every arrow, thumb, menu entry and radio item takes a touch of 24 x 24', async () => withPage(await onScreen(tablet), async (page) => {
        const tooSmall = (selectors) => page.evaluate((selectors) => selectors.filter((selector) => {
            const target = document.querySelector(selector);
            const side = 24 * Number(getComputedStyle(document.getElementById('Form1')).zoom);
            const box = target.getBoundingClientRect();
            const [left, top] = [Math.floor(box.left - side), Math.floor(box.top - side)];
            const [columns, rows] = [Math.ceil(box.width + 2 * side), Math.ceil(box.height + 2 * side)];
            // Hits summed over the rectangle from the grid's corner to each point.
            const sums = Array.from({ length: rows + 1 }, () => new Array(columns + 1).fill(0));
            for (let y = 0; y < rows; ++y) {
                for (let x = 0; x < columns; ++x) {
                    const hit = target.contains(document.elementFromPoint(left + x + 0.5, top + y + 0.5)) ? 1 : 0;
                    sums[y + 1][x + 1] = hit + sums[y][x + 1] + sums[y + 1][x] - sums[y][x];
                }
            }
            const n = Math.ceil(side);
            for (let y = n; y <= rows; ++y) {
                for (let x = n; x <= columns; ++x) {
                    if (sums[y][x] - sums[y - n][x] - sums[y][x - n] + sums[y - n][x - n] === n * n)
                        return false;
                }
            }
            return true;
        }), selectors);
        const window = [
            ...sliders.flatMap((id) => ['.down', '.up', '.thumb'].map((part) => `#${id} ${part}`)),
            ...['Start1', 'Wyczy1', 'Pauza1', 'Kontynuacja1', 'Koniec1', 'Pomoc1', 'opcje1_0', 'opcje1_1'].map((id) => `#${id}`),
        ];
        assert.deepEqual(await tooSmall(window), []);
        // The "Pomoc" menu covers part of the window while it is open.
        await page.touchscreen.tap(...await centreOf(page, '#Pomoc1'));
        await page.waitForFunction(() => !document.getElementById('Pomoc1_menu').hidden);
        assert.deepEqual(await tooSmall(['#Opisprogramu1', '#Oprogramie1']), []);
    }));

    test('the larger hit areas leave the window as it looks', async () => {
        const shots = [];
        for (const touch of [false, true]) {
            await withPage({ ...await onScreen(tablet), touch }, async (page) => {
                // The window where the touch screen's page has it, with no gutter.
                const { width, height } = tablet.size;
                await page.setViewport({ width: width + await gutterOf(page), height, deviceScaleFactor: 0, hasTouch: touch, isMobile: touch });
                await page.waitForFunction((across) => document.body.clientWidth === across, { timeout: 10000 }, width);
                const box = await (await page.$('#Form1')).boundingBox();
                shots.push(await page.screenshot({ clip: box, encoding: 'base64' }));
            });
        }
        assert.ok(shots[0] === shots[1]);
    });

    // Chromium hands a touch near a control to the control; in the gaps
    // between the sliders, over their arrows and tracks, nothing moves.
    test('a touch between two sliders moves neither; one on a slider moves it', async () => withPage(await onScreen(phone), async (page) => {
        const gaps = await page.evaluate((ids) => {
            const boxes = ids.map((id) => document.getElementById(id).getBoundingClientRect());
            return boxes.slice(1).flatMap((below, i) => {
                const y = (boxes[i].bottom + below.top) / 2;
                return [0.05, 0.5, 0.95].map((along) => [below.left + along * below.width, y]);
            });
        }, sliders);
        for (const point of gaps) {
            await page.touchscreen.tap(...point);
            assert.deepEqual(await valuesOf(page), [5, 15, 0], `at ${point}`);
        }
        // On the arrow as drawn, then just below it, within its hit area.
        const [x, y] = await centreOf(page, '#dlugosc .up');
        await page.touchscreen.tap(x, y);
        const once = (await valuesOf(page))[0];
        assert.ok(once > 5);
        const below = await page.$eval('#dlugosc .up', (arrow) => arrow.getBoundingClientRect().bottom + 3 * Number(getComputedStyle(document.getElementById('Form1')).zoom));
        await page.touchscreen.tap(x, below);
        assert.ok((await valuesOf(page))[0] > once);
    }));

    test('a tap leaves no hover highlight behind', async () => withPage(await onScreen(tablet), async (page) => {
        const colours = () => page.evaluate(() => ['#dlugosc .up', '#dlugosc .thumb', '#Wyczy1'].map((selector) =>
            getComputedStyle(document.querySelector(selector)).backgroundColor));
        const before = await colours();
        for (const selector of ['#dlugosc .up', '#dlugosc .thumb', '#Wyczy1'])
            await page.touchscreen.tap(...await centreOf(page, selector));
        assert.deepEqual(await colours(), before);
    }));
});

// The colours of the screen at points of the viewport (CSS pixels), as rgb().
async function screenColours(page, points) {
    const png = await viewportShot(page);
    await readShotsInPage(page);
    return page.evaluate(async (png, points) => {
        const copy = await window.shotContext(png);
        return points.map(([x, y]) => {
            const [r, g, b] = copy.getImageData(Math.floor(x * devicePixelRatio), Math.floor(y * devicePixelRatio), 1, 1).data;
            return `rgb(${r}, ${g}, ${b})`;
        });
    }, png, points);
}

describe('high-contrast themes', () => {
    test('thumbs, the chosen motion, disabled entries and focus show in the system\'s colours', () => withPage({}, async (page) => {
        // Puppeteer's emulateMediaFeatures does not know this feature yet.
        const cdp = await page.createCDPSession();
        await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
        const system = await page.evaluate(() => Object.fromEntries(['Canvas', 'CanvasText', 'GrayText', 'Highlight', 'ButtonText'].map((name) => {
            const probe = document.body.appendChild(document.createElement('span'));
            probe.style.color = name;
            const colour = getComputedStyle(probe).color;
            probe.remove();
            return [name, colour];
        })));
        assert.equal(new Set(Object.values(system)).size, 4, 'ButtonText may equal CanvasText, no others');

        const points = await page.evaluate(() => {
            const centre = (selector, dx = 0) => {
                const box = document.querySelector(selector).getBoundingClientRect();
                return [box.left + box.width / 2 + dx, box.top + box.height / 2];
            };
            const radio = (id) => {
                const box = document.getElementById(id).getBoundingClientRect();
                return [box.left + 7.5, box.top + box.height / 2];
            };
            const slider = document.getElementById('tlumienie').getBoundingClientRect();
            return {
                thumb: centre('#dlugosc .thumb'),
                track: centre('#dlugosc .track', 40),
                chosen: radio('opcje1_0'),
                other: radio('opcje1_1'),
                ring: [slider.left - 2.5, slider.top + slider.height / 2],
            };
        });
        const [thumb, track, chosen, other, ring] = await screenColours(page, Object.values(points));
        assert.notEqual(thumb, track, 'thumb against track');
        assert.notEqual(chosen, other, 'the chosen motion\'s mark');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'tlumienie');
        assert.notEqual(ring, system.Canvas, 'focus');
        assert.equal(await page.$eval('#tlumienie', (bar) => getComputedStyle(bar).outlineColor), system.Highlight);

        await page.click('#Start1');
        await page.keyboard.press('F10');
        const entries = await page.evaluate(() => Object.fromEntries(['Start1', 'Wyczy1', 'Koniec1', 'Pomoc1'].map((id) => {
            const style = getComputedStyle(document.getElementById(id));
            return [id, [style.color, style.outlineStyle === 'none' ? null : style.outlineColor]];
        })));
        assert.deepEqual(entries, {
            Start1: [system.GrayText, system.Highlight], Wyczy1: [system.GrayText, null],
            Koniec1: [system.CanvasText, null], Pomoc1: [system.CanvasText, null],
        });
    }));
});

// The chart keeps its own colours in every theme; its cursor, a line over
// it, is seen (a colour other than the chart's pixel under it) on at least
// 90 % of its column, over the plot, the grid and both traces.
describe('the chart\'s cursor in every theme', () => {
    const schemes = [
        { name: 'no forced colours', features: [] },
        { name: 'forced colours, light', features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'light' }] },
        { name: 'forced colours, dark', features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }] },
    ];
    for (const scheme of schemes) {
        test(scheme.name, () => withPage({}, async (page) => {
            const cdp = await page.createCDPSession();
            await cdp.send('Emulation.setEmulatedMedia', { features: scheme.features });
            for (const id of ['Start1', 'opcje1_1', 'Start1']) {
                await page.click(`#${id}`);
                await page.evaluate(() => window.testClock.tick(10000));
            }
            await page.click('#tools_Pomiary1');
            await page.$eval('#wykres2', (chart) => chart.scrollIntoView({ block: 'nearest' }));
            for (const column of [3, 61, 140, 252, 398]) {
                const box = await (await page.$('#wykres2')).boundingBox();
                await page.mouse.move(box.x + column + 0.5, box.y + box.height / 2);
                await page.waitForFunction(() => !document.getElementById('wykres2_cursor').hidden, { timeout: 10000 });
                const png = await viewportShot(page);
                await readShotsInPage(page);
                const seen = await page.evaluate(async (shot) => {
                    const copy = await window.shotContext(shot);
                    const canvas = document.getElementById('wykres2');
                    const chart = canvas.getBoundingClientRect();
                    const line = document.querySelector('#wykres2_cursor .cursorline').getBoundingClientRect();
                    const x = Math.round(line.left - chart.left);
                    const own = canvas.getContext('2d').getImageData(x, 0, 1, canvas.height).data;
                    const shown = copy.getImageData(Math.round(line.left), Math.round(chart.top), 1, canvas.height).data;
                    let differing = 0;
                    for (let i = 0; i < own.length; i += 4)
                        differing += own[i] !== shown[i] || own[i + 1] !== shown[i + 1] || own[i + 2] !== shown[i + 2] ? 1 : 0;
                    return differing / canvas.height;
                }, png);
                assert.ok(seen >= 0.9, `column ${column}: seen on ${seen * 100} %`);
            }
        }));
    }
});

// The desktop draws the same cursor over its chart (tst_charttoolswindow):
// a solid green line down the chart's whole height, and each mark dashed in
// blue, three rows drawn and three left out from the top.
test('the chart\'s cursor and marks as the desktop draws them', () => withPage({}, async (page) => {
    await page.click('#Start1');
    await page.evaluate(() => window.testClock.tick(10000));
    await page.click('#tools_Pomiary1');
    await page.$eval('#wykres2', (chart) => chart.scrollIntoView({ block: 'nearest' }));
    const box = await (await page.$('#wykres2')).boundingBox();
    assert.equal(box.width, 400);
    const at = (column) => [box.x + column + 0.5, box.y + box.height / 2];
    await page.mouse.click(...at(100));
    await page.mouse.click(...at(160));
    await page.mouse.move(...at(220));
    await page.waitForFunction(() => document.getElementById('Pomiary_interval').textContent !== '', { timeout: 10000 });
    const png = await viewportShot(page);
    await readShotsInPage(page);
    const columns = await page.evaluate(async (shot) => {
        const copy = await window.shotContext(shot);
        const canvas = document.getElementById('wykres2');
        const chart = canvas.getBoundingClientRect();
        const rows = (data) => Array.from({ length: data.length / 4 }, (_, i) => Array.from(data.subarray(4 * i, 4 * i + 3)).join());
        return Object.fromEntries([100, 160, 220].map((x) => [x, {
            own: rows(canvas.getContext('2d').getImageData(x, 0, 1, canvas.height).data),
            shown: rows(copy.getImageData(Math.round(chart.left) + x, Math.round(chart.top), 1, canvas.height).data),
        }]));
    }, png);
    const line = '0,128,0';
    const mark = '0,80,160';
    assert.deepEqual(columns[220].shown, columns[220].own.map(() => line), 'the line');
    for (const x of [100, 160])
        assert.deepEqual(columns[x].shown, columns[x].own.map((own, y) => (y % 6 < 3 ? mark : own)), `the mark at ${x}`);
}));

describe('printing', () => {
    const pdftoppm = promisify(execFile);

    // The printed pages as pictures of 96 dots per inch, one CSS pixel each.
    async function printed(page) {
        const folder = await mkdtemp(path.join(tmpdir(), 'oscilora-print-'));
        try {
            await writeFile(path.join(folder, 'page.pdf'), await page.pdf({ format: 'A4' }));
            await pdftoppm('pdftoppm', ['-r', '96', '-png', path.join(folder, 'page.pdf'), path.join(folder, 'page')]);
            const names = (await readdir(folder)).filter((name) => name.endsWith('.png'));
            return Promise.all(names.map((name) => readFile(path.join(folder, name))));
        } finally {
            await rm(folder, { recursive: true, force: true });
        }
    }

    // On a projector's screen, where the window is twice its size: printed,
    // it is the window at its own size, on one page, with its thumbs and the
    // chosen motion's mark, without the focus ring of the focused slider.
    test('the window on one page, thumbs and mark included, no focus ring', async () => {
        const projector = screens.find((s) => s.name.startsWith('1920'));
        await withPage(await onScreen(projector), async (page) => {
            await page.emulateMediaType('print');
            assert.deepEqual(await page.evaluate(() => ['Form1', 'wykres1', 'wykres2'].map((id) => {
                const box = document.getElementById(id).getBoundingClientRect();
                return [box.width, box.height];
            })), [[634, 478], [160, 240], [400, 250]]);
            await page.emulateMediaType(null);

            const pages = await printed(page);
            assert.equal(pages.length, 1);
            const [asShown] = pages;
            const without = async (change, undo) => {
                await page.evaluate(change);
                const [result] = await printed(page);
                await page.evaluate(undo);
                return result;
            };
            const thumbs = () => document.querySelectorAll('.thumb').forEach((thumb) => { thumb.style.visibility = 'hidden'; });
            const thumbsBack = () => document.querySelectorAll('.thumb').forEach((thumb) => { thumb.style.visibility = ''; });
            const mark = () => document.getElementById('opcje1_0').setAttribute('aria-checked', 'false');
            const markBack = () => document.getElementById('opcje1_0').setAttribute('aria-checked', 'true');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'tlumienie');
            assert.ok(!asShown.equals(await without(thumbs, thumbsBack)), 'thumbs printed');
            assert.ok(!asShown.equals(await without(mark, markBack)), 'mark printed');
            assert.ok(asShown.equals(await without(() => document.activeElement.blur(), () => {})), 'no focus ring');
        });
    });
});
