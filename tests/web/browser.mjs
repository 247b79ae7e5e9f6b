// Debian's Chromium or Firefox ESR (OSCILORA_BROWSER=chromium|firefox),
// headless, with a fresh profile and no traffic of its own, and the built page
// served from build/web/ (OSCILORA_SITE overrides). A browser started with a
// device pixel ratio lays pages out as on such a screen; an emulated ratio
// (openPage's ratio) scales a layout made in CSS pixels.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = path.resolve(process.env.OSCILORA_SITE ?? path.join(here, '../../build/web'));

// Every host but the loopback one goes to a proxy that is not there.
const deadProxy = { host: '127.0.0.1', port: 9 };

const engines = {
    chromium: {
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--no-first-run',
            '--disable-default-apps', '--disable-extensions', '--mute-audio',
            '--font-render-hinting=none'],
    },
    // Driven over WebDriver BiDi. puppeteer's own preferences already stop
    // updates, health reports and safe browsing lists; these stop the rest.
    firefox: {
        browser: 'firefox',
        executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
        extraPrefsFirefox: {
            'network.proxy.type': 1,
            'network.proxy.http': deadProxy.host, 'network.proxy.http_port': deadProxy.port,
            'network.proxy.ssl': deadProxy.host, 'network.proxy.ssl_port': deadProxy.port,
            'network.proxy.socks_remote_dns': true,
            'network.dns.disablePrefetch': true,
            'network.predictor.enabled': false,
            'network.trr.mode': 5,
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
            'app.update.auto': false,
            'browser.region.update.enabled': false,
            'browser.region.network.url': '',
            'extensions.systemAddon.update.enabled': false,
            'extensions.blocklist.enabled': false,
            'services.settings.server': `http://${deadProxy.host}:${deadProxy.port}/`,
            'messaging-system.rsexperimentloader.enabled': false,
            'app.shield.optoutstudies.enabled': false,
            'toolkit.telemetry.enabled': false,
            'toolkit.telemetry.unified': false,
            'toolkit.telemetry.archive.enabled': false,
            'toolkit.telemetry.server': '',
            'browser.ping-centre.telemetry': false,
            'browser.newtabpage.activity-stream.feeds.telemetry': false,
            'browser.newtabpage.activity-stream.telemetry': false,
            'media.gmp-manager.url': '',
        },
    },
};
export const engine = process.env.OSCILORA_BROWSER ?? 'chromium';
assert.ok(engine in engines, `OSCILORA_BROWSER=${engine}: chromium or firefox`);

// A ratio is a screen's own, given to Chromium at its start.
export async function startBrowser({ ratio = null } = {}) {
    const profile = await mkdtemp(path.join(tmpdir(), `oscilora-${engine}-`));
    const options = { ...engines[engine], headless: true, userDataDir: profile };
    if (ratio)
        options.args = [...options.args, `--force-device-scale-factor=${ratio}`];
    const browser = await puppeteer.launch(options);
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        await rm(profile, { recursive: true, force: true });
    };
    return browser;
}

// Runs during() with the browser's DevTools connection closed, as a user's
// browser has none (a connected client has the browser report to it), then
// connects again and gives back the new connection with during()'s result.
// The browser's processes and pages go on meanwhile; close() still ends them.
export async function whileDetached(browser, during) {
    const endpoint = browser.wsEndpoint();
    await browser.disconnect();
    const result = await during();
    const again = await puppeteer.connect({ browserWSEndpoint: endpoint, defaultViewport: null });
    return { result, again };
}

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
};

// A static server of the site (or of another folder) on a free port of the
// loopback address, with any extra headers; isolated pages get the browser's
// fine clock (5 microseconds, not 100).
export async function serveSite({ isolated = false, headers = {}, folder = siteDir } = {}) {
    const isolation = isolated
        ? { 'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp', ...headers }
        : headers;
    const server = createServer(async (request, response) => {
        const name = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
        const file = path.join(folder, path.normalize(name));
        if (!file.startsWith(folder + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = await readFile(file);
            response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream', ...isolation });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

export const fileUrl = () => pathToFileURL(path.join(siteDir, 'index.html')).href;

// The page's Content-Security-Policy, as its meta tag carries it: a host
// sends the same as a header.
export const sitePolicy = () => /http-equiv="Content-Security-Policy" content="([^"]*)"/
    .exec(readFileSync(path.join(siteDir, 'index.html'), 'utf8'))[1];

// The page's interval timers, stepped by the test instead of the clock; its
// other timers run as usual.
function installTestClock() {
    const timers = new Map();
    let next = 1;
    window.setInterval = (callback, delay) => {
        const id = next++;
        timers.set(id, { callback, delay });
        return id;
    };
    window.clearInterval = (id) => timers.delete(id);
    window.testClock = {
        pending: () => [...timers.values()].map((timer) => timer.delay),
        tick(count = 1) {
            for (let i = 0; i < count; ++i) {
                const due = [...timers.values()];
                if (due.length === 0)
                    return i;
                for (const timer of due)
                    timer.callback();
            }
            return count;
        },
    };
}

// Opens the page at a window size and device pixel ratio (0: the browser's
// own), on a touch screen of a phone or tablet if asked, with the test's
// clock and any other script run before the page's own; console errors and
// uncaught exceptions are collected in page.problems.
export async function openPage(browser, url,
    { width = 800, height = 600, ratio = 1, touch = false, clock = true, init = null } = {}) {
    const page = await browser.newPage();
    page.problems = [];
    page.on('console', (message) => {
        if (message.type() === 'error')
            page.problems.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => page.problems.push(`exception: ${error.message}`));
    await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
    if (clock)
        await page.evaluateOnNewDocument(installTestClock);
    if (init)
        await page.evaluateOnNewDocument(init);
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 20000 });
    return page;
}

// One browser and one server for a test file. withPage opens the page (in
// options.browser if given), runs a scenario on it and then requires a
// console free of errors.
export function browserSession() {
    const session = {};
    before(async () => {
        session.browser = await startBrowser();
        session.site = await serveSite();
    });
    after(async () => {
        await session.browser?.close();
        await session.site?.close();
    });
    session.withPage = async (options, scenario) => {
        const page = await openPage(options.browser ?? session.browser, options.url ?? session.site.url, options);
        try {
            await scenario(page);
            assert.deepEqual(page.problems, []);
        } finally {
            await page.close();
        }
    };
    return session;
}
