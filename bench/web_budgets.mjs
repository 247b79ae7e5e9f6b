// The web page's budgets, measured in headless Chromium after
// "scripts/web.sh build" and "scripts/setup.sh test":
//   node bench/web_budgets.mjs
// - the whole site gzipped, at most 85 KB;
// - the first complete frame (both pictures drawn, the window fitted to the
//   screen) at most 1.8 times as late as that of a blank page with two filled
//   canvases (bench/blankpage/), the two loaded in turn, medians of 15 loads;
// - no layout or style recalculation forced by script before the first frame;
// - one tick (the core and putImageData of what changed), at most 2 ms at the
//   99th percentile;
// - the pixels handed to the canvases per tick, over whole runs, at most
//   12,000 on average;
// - the processor time the browser's processes take while a run goes, per
//   second of the run, to compare with the desktop program's;
// - no timer or animation frame pending while idle or paused.
// It prints the figures and exits with 1 when a budget is exceeded.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { fileUrl, openPage, serveSite, siteDir, startBrowser } from '../tests/web/browser.mjs';

const budgets = { siteBytes: 85 * 1024, firstFrameRatio: 1.8, forcedLayouts: 0, tickP99: 2, pixelsPerTick: 12000 };
const blankDir = path.join(path.dirname(fileURLToPath(import.meta.url)), 'blankpage');
let over = false;

function report(name, figure, budget) {
    const within = budget === undefined || budget;
    over ||= !within;
    console.log(`${name.padEnd(52)} ${figure}${budget === undefined ? '' : within ? '  (within budget)' : '  OVER BUDGET'}`);
}

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.ceil(p / 100 * sorted.length) - 1)];
}

const median = (values) => percentile([...values].sort((a, b) => a - b), 50);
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

// Adds up the pixels of every putImageData, its dirty rectangle where given.
function countPixelsShown() {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    window.pixelsShown = 0;
    CanvasRenderingContext2D.prototype.putImageData = function (image, x, y, ...dirty) {
        window.pixelsShown += dirty.length === 4 ? dirty[2] * dirty[3] : image.width * image.height;
        return put.call(this, image, x, y, ...dirty);
    };
}

// Whole runs of each of the settings, the controls set as a user would, ticked
// by the test clock, all repeated; each tick's time, the fastest of the
// repetitions and those of the first, and the pixels the ticks showed, where
// the page counts them (countPixelsShown).
async function wholeRuns(page, settings, repetitions = 1) {
    return page.evaluate((settingsList, count) => {
        const click = (id) => document.getElementById(id).click();
        const fastest = [];
        const single = [];
        let shown = 0;
        for (let repetition = 0; repetition < count; ++repetition) {
            let index = 0;
            for (const [d, a, t, m] of settingsList) {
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
                    const shownBefore = window.pixelsShown;
                    const begin = performance.now();
                    window.testClock.tick(1);
                    const took = performance.now() - begin;
                    shown += window.pixelsShown - shownBefore;
                    fastest[index] = Math.min(fastest[index] ?? Infinity, took);
                    if (repetition === 0)
                        single.push(took);
                    ++index;
                }
            }
        }
        return { fastest, single, shown };
    }, settings, repetitions);
}

const runSettings = [[5, 15, 0, 0], [15, 25, 100, 0], [10, 20, 50, 1]];

// The layouts and style recalculations script forced before the page's first
// frame, as Chromium's trace names them with the script that asked.
async function forcedBeforeFirstFrame(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
    await page.tracing.start({ categories: ['devtools.timeline', 'blink.user_timing',
        'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.stack'] });
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 20000 });
    const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents;
    await page.close();
    const mark = events.find((event) => event.name === 'oscilora-first-frame');
    return events.filter((event) => ['Layout', 'UpdateLayoutTree'].includes(event.name)
        && event.ts < mark.ts && event.args?.beginData?.stackTrace)
        .map((event) => `${event.name} from ${event.args.beginData.stackTrace[0]?.functionName || '(anonymous)'}`);
}

// The processor time of a process and all of its descendants, in seconds.
function processTreeSeconds(root) {
    const clockTicks = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
    const parents = new Map();
    const seconds = new Map();
    for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        let stat;
        try {
            stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
        } catch {
            continue;  // gone meanwhile
        }
        // The command name may hold spaces and parentheses: fields follow the last ')'.
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        parents.set(Number(entry), Number(fields[1]));
        seconds.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / clockTicks);
    }
    let total = 0;
    for (const [pid, time] of seconds) {
        for (let at = pid; at > 1; at = parents.get(at) ?? 0) {
            if (at === root) {
                total += time;
                break;
            }
        }
    }
    return total;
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
const plain = await serveSite();
const blank = await serveSite({ folder: blankDir });
try {
    // Navigation to the first complete frame, the page and the blank page in
    // turn, so that both meet the same load of the machine.
    const blankFile = pathToFileURL(path.join(blankDir, 'index.html')).href;
    for (const [where, pageUrl, blankUrl] of [['served', plain.url, blank.url], ['from a folder', fileUrl(), blankFile]]) {
        const times = { page: [], blank: [] };
        for (let i = 0; i < 15; ++i) {
            for (const [kind, url] of [['page', pageUrl], ['blank', blankUrl]]) {
                const page = await openPage(browser, url, { clock: false });
                times[kind].push(await page.evaluate(() => performance.getEntriesByName('oscilora-first-frame')[0].startTime));
                await page.close();
            }
        }
        const ratio = median(times.page) / median(times.blank);
        report(`first complete frame, ${where} (median of 15)`, ms(median(times.page)));
        report(`  slowest of 15`, ms(Math.max(...times.page)));
        report(`  blank page with two canvases (median of 15)`, ms(median(times.blank)));
        report(`  page / blank page`, ratio.toFixed(2), ratio <= budgets.firstFrameRatio);
    }
    const forced = await forcedBeforeFirstFrame(browser, plain.url);
    report('layouts forced by script before the first frame', forced.length === 0 ? 'none' : forced.join(', '),
        forced.length <= budgets.forcedLayouts);

    // One tick, over whole runs of several settings. The same runs are
    // repeated and each tick's fastest time is kept: a tick does the same work
    // every time, and what the other processes of a busy machine add is not
    // the page's. The slowest of a single pass is shown as well.
    const page = await openPage(browser, site.url);
    const repetitions = 7;
    const { fastest: samples, single } = await wholeRuns(page, runSettings, repetitions);
    report('browser clock isolated (fine resolution)', String(await page.evaluate(() => crossOriginIsolated)));
    samples.sort((a, b) => a - b);
    report(`one tick, ${samples.length} ticks, fastest of ${repetitions} (median)`, ms(percentile(samples, 50)));
    report('one tick (99th percentile)', ms(percentile(samples, 99)), percentile(samples, 99) <= budgets.tickP99);
    report('one tick (slowest)', ms(samples.at(-1)));
    single.sort((a, b) => a - b);
    report('one tick, single pass (99th percentile)', ms(percentile(single, 99)));
    await page.close();

    // Pixels handed to the canvases per tick, over the same whole runs.
    const counted = await openPage(browser, site.url, { init: countPixelsShown });
    const { single: ticks, shown } = await wholeRuns(counted, runSettings);
    const shownPerTick = shown / ticks.length;
    report(`pixels handed on per tick, ${ticks.length} ticks (mean)`, shownPerTick.toFixed(0),
        shownPerTick <= budgets.pixelsPerTick);
    await counted.close();

    // The browser's processor time over a run in real time, per second of the
    // run: all of its processes (the page's, the compositor's, the browser's).
    const running = await openPage(browser, site.url, { clock: false });
    const pid = browser.process().pid;
    const cpuBefore = processTreeSeconds(pid);
    const { TaskDuration: busyBefore } = await running.metrics();
    const begin = performance.now();
    await running.click('#Start1');
    await running.waitForFunction(() => document.documentElement.dataset.state === 'ended', { timeout: 60000, polling: 100 });
    const seconds = (performance.now() - begin) / 1000;
    const cpu = processTreeSeconds(pid) - cpuBefore;
    const { TaskDuration: busyAfter } = await running.metrics();
    report(`a run in real time (${seconds.toFixed(1)} s): browser processor time`, `${(cpu / seconds * 1000).toFixed(0)} ms per s`);
    report('  the page\'s main thread busy', `${((busyAfter - busyBefore) / seconds * 1000).toFixed(0)} ms per s`);
    await running.close();

    // Nothing pending while idle or paused
    const idle = await openPage(browser, site.url, { clock: false, init: trackPendingWork });
    const pendingNow = () => idle.evaluate(() => ({ ...window.pendingWork.count() }));
    const atRest = await pendingNow();
    report('idle: timers and animation frames pending', JSON.stringify(atRest),
        atRest.timers === 0 && atRest.intervals === 0 && atRest.frames === 0);
    await idle.click('#Start1');
    const runningNow = await pendingNow();
    report('running: intervals pending', String(runningNow.intervals), runningNow.intervals === 1);
    await idle.click('#Pauza1');
    const paused = await pendingNow();
    report('paused: timers and animation frames pending', JSON.stringify(paused),
        paused.timers === 0 && paused.intervals === 0 && paused.frames === 0);
    await idle.close();
} finally {
    await browser.close();
    await site.close();
    await plain.close();
    await blank.close();
}
process.exitCode = over ? 1 : 0;
