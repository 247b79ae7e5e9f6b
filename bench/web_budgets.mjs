// The web page's budgets, measured in headless Chromium after
// "scripts/web.sh build" and "scripts/setup.sh test":
//   node bench/web_budgets.mjs
// - the whole site gzipped, at most 200 KB;
// - from navigation to the first complete frame (both pictures drawn);
// - one tick (the core and putImageData of what changed), at most 2 ms at the
//   99th percentile;
// - no timer or animation frame pending while idle or paused.
// It prints the figures and exits with 1 when a budget is exceeded.
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { fileUrl, openPage, serveSite, siteDir, startBrowser } from '../tests/web/browser.mjs';

const budgets = { siteBytes: 200 * 1024, tickP99: 2 };
let over = false;

function report(name, figure, budget) {
    const within = budget === undefined || budget;
    over ||= !within;
    console.log(`${name.padEnd(44)} ${figure}${budget === undefined ? '' : within ? '  (within budget)' : '  OVER BUDGET'}`);
}

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.ceil(p / 100 * sorted.length) - 1)];
}

const ms = (value) => `${value.toFixed(3)} ms`;

// Counts the page's live timeouts, intervals and animation frame requests.
function trackPendingWork() {
    const live = { timers: new Set(), intervals: new Set(), frames: new Set() };
    const wrap = (set, clear, kind, once) => {
        const original = window[set];
        window[set] = (callback, ...rest) => {
            const id = original((...args) => {
                if (once)
                    live[kind].delete(id);
                callback(...args);
            }, ...rest);
            live[kind].add(id);
            return id;
        };
        const originalClear = window[clear];
        window[clear] = (id) => {
            live[kind].delete(id);
            originalClear(id);
        };
    };
    wrap('setTimeout', 'clearTimeout', 'timers', true);
    wrap('setInterval', 'clearInterval', 'intervals', false);
    wrap('requestAnimationFrame', 'cancelAnimationFrame', 'frames', true);
    window.pendingWork = {
        count: () => ({ timers: live.timers.size, intervals: live.intervals.size, frames: live.frames.size }),
    };
}

// Size
let total = 0;
for (const name of (await readdir(siteDir)).sort()) {
    const bytes = gzipSync(await readFile(path.join(siteDir, name)), { level: 9 }).length;
    total += bytes;
    report(`  ${name}, gzipped`, `${(bytes / 1024).toFixed(1)} KB`);
}
report('site, gzipped', `${(total / 1024).toFixed(1)} KB`, total <= budgets.siteBytes);

const browser = await startBrowser();
const site = await serveSite({ isolated: true });
try {
    // Navigation to the first complete frame
    for (const [where, url] of [['served', site.url], ['from a folder', fileUrl()]]) {
        const times = [];
        for (let i = 0; i < 15; ++i) {
            const page = await openPage(browser, url, { clock: false });
            times.push(await page.evaluate(() => performance.getEntriesByName('oscilora-first-frame')[0].startTime));
            await page.close();
        }
        times.sort((a, b) => a - b);
        report(`first complete frame, ${where} (median)`, ms(percentile(times, 50)));
        report(`first complete frame, ${where} (slowest of 15)`, ms(times.at(-1)));
    }

    // One tick, over whole runs of several settings. The same runs are
    // repeated and each tick's fastest time is kept: a tick does the same work
    // every time, and what the other processes of a busy machine add is not
    // the page's. The slowest of a single pass is shown as well.
    const page = await openPage(browser, site.url);
    const repetitions = 7;
    const { fastest: samples, single } = await page.evaluate((count) => {
        const click = (id) => document.getElementById(id).click();
        const settings = [[5, 15, 0, 0], [15, 25, 100, 0], [10, 20, 50, 1]];
        const fastest = [];
        const single = [];
        for (let repetition = 0; repetition < count; ++repetition) {
            let index = 0;
            for (const [d, a, t, m] of settings) {
                click('Wyczy1');
                for (const [id, value] of [['dlugosc', d], ['wychyl', a], ['tlumienie', t]]) {
                    const bar = document.getElementById(id);
                    bar.dispatchEvent(new KeyboardEvent('keydown', { key: 'Home', bubbles: true }));
                    for (let v = Number(bar.getAttribute('aria-valuemin')); v < value; ++v)
                        bar.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
                }
                click(`opcje1_${m}`);
                click('Start1');
                while (window.testClock.pending().length > 0) {
                    const begin = performance.now();
                    window.testClock.tick(1);
                    const took = performance.now() - begin;
                    fastest[index] = Math.min(fastest[index] ?? Infinity, took);
                    if (repetition === 0)
                        single.push(took);
                    ++index;
                }
            }
        }
        return { fastest, single };
    }, repetitions);
    report('browser clock isolated (fine resolution)', String(await page.evaluate(() => crossOriginIsolated)));
    samples.sort((a, b) => a - b);
    report(`one tick, ${samples.length} ticks, fastest of ${repetitions} (median)`, ms(percentile(samples, 50)));
    report('one tick (99th percentile)', ms(percentile(samples, 99)), percentile(samples, 99) <= budgets.tickP99);
    report('one tick (slowest)', ms(samples.at(-1)));
    single.sort((a, b) => a - b);
    report('one tick, single pass (99th percentile)', ms(percentile(single, 99)));
    await page.close();

    // Nothing pending while idle or paused
    const idle = await openPage(browser, site.url, { clock: false, init: trackPendingWork });
    const pendingNow = () => idle.evaluate(() => ({ ...window.pendingWork.count() }));
    const atRest = await pendingNow();
    report('idle: timers and animation frames pending', JSON.stringify(atRest),
        atRest.timers === 0 && atRest.intervals === 0 && atRest.frames === 0);
    await idle.click('#Start1');
    const running = await pendingNow();
    report('running: intervals pending', String(running.intervals), running.intervals === 1);
    await idle.click('#Pauza1');
    const paused = await pendingNow();
    report('paused: timers and animation frames pending', JSON.stringify(paused),
        paused.timers === 0 && paused.intervals === 0 && paused.frames === 0);
    await idle.close();
} finally {
    await browser.close();
    await site.close();
}
process.exitCode = over ? 1 : 0;
