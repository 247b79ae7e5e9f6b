// The main window in the browser: layout, texts, value labels, keyboard,
// help windows and "Koniec" (screens.test.mjs fits the window to screens).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { browserSession, fileUrl } from './browser.mjs';

const { withPage } = browserSession();

// The windows' layout tables (tests/web/layout.cpp).
const layout = process.env.OSCILORA_LAYOUT
    ? JSON.parse(execFileSync(process.env.OSCILORA_LAYOUT, { encoding: 'utf8' })) : null;

// Left, top, width and height in the client area.
function placeOf(page, id) {
    return page.evaluate((name) => {
        const client = document.getElementById('client').getBoundingClientRect();
        const box = document.getElementById(name).getBoundingClientRect();
        return [box.left - client.left, box.top - client.top, box.width, box.height].map((v) => Math.round(v * 100) / 100);
    }, id);
}

const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? null);
const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.value ?? element.textContent);

describe('layout and texts', () => {
    // Every control of the windows' layout tables at its place; one sized to
    // its text where the table gives no size.
    test('controls sit at their client positions and sizes', { skip: !layout && 'OSCILORA_LAYOUT not set' }, () => withPage({}, async (page) => {
        const form1 = layout.Form1;
        assert.deepEqual(await placeOf(page, 'client'), [0, 0, form1.width, form1.height]);
        for (const [id, [left, top, width, height]] of Object.entries(form1.controls)) {
            const place = await placeOf(page, id);
            assert.deepEqual(width > 0 ? place : place.slice(0, 2), width > 0 ? [left, top, width, height] : [left, top], id);
        }
        for (const name of ['form3', 'form2']) {
            const places = await page.evaluate((form) => {
                const dialog = document.getElementById(form);
                dialog.showModal();
                const client = dialog.querySelector('.client').getBoundingClientRect();
                const place = (box) => [box.left - client.left, box.top - client.top, box.width, box.height]
                    .map((v) => Math.round(v * 100) / 100);
                const shown = Object.fromEntries([...dialog.querySelectorAll('.client > [id]')]
                    .map((element) => [element.id, place(element.getBoundingClientRect())]));
                shown.client = [0, 0, client.width, client.height];
                dialog.close();
                return shown;
            }, name);
            const window = layout[name];
            assert.deepEqual(places.client, [0, 0, window.width, window.height], name);
            for (const [id, [left, top, width, height]] of Object.entries(window.controls))
                assert.deepEqual(places[`${name}_${id}`], [left, top, width, height], `${name}_${id}`);
        }
        assert.deepEqual(
            await page.$eval('#Form1 .menubar', (bar) => {
                const client = document.getElementById('client').getBoundingClientRect();
                return bar.getBoundingClientRect().bottom <= client.top;
            }), true);
    }));

    test('captions, menu and value labels show the program\'s texts', () => withPage({}, async (page) => {
        assert.equal(await page.title(), 'Oscilora');
        assert.equal(await textOf(page, 'Form1_caption'), 'Oscilora');
        assert.match(await page.$eval('link[rel="icon"]', (link) => link.href), /icon\.png$/);
        const expected = {
            Start1: 'Start', Wyczy1: 'Wyczyść', Pauza1: 'Pauza', Kontynuacja1: 'Kontynuacja',
            Koniec1: 'Koniec', Pomoc1: 'Pomoc', Opisprogramu1: 'Opis programu', Oprogramie1: 'O programie',
            opcje1_caption: 'Ruch', opcje1_0: 'drgający tłumiony', opcje1_1: 'pełzający (aperiodyczny)',
            Label2: 'długość wahadła [m]', Label8: 'amplituda', Label6: '[deg]', Label7: 'tłumienie',
            Label1: '[β', beta: '/ω  ]', Label3: '0', Memo1: 'β > ω', Memo2: '0', Memo3: 'β < ω', Memo4: '0',
            lwah: '0,5', theta: '15', Label4: '0',
        };
        for (const [id, text] of Object.entries(expected))
            assert.equal(await textOf(page, id), text, id);
    }));

    test('screen readers get the desktop\'s names and descriptions', () => withPage({}, async (page) => {
        const named = await page.evaluate(() => Object.fromEntries(
            ['dlugosc', 'wychyl', 'tlumienie', 'opcje1', 'Memo3', 'Memo4', 'wykres1', 'wykres2'].map((id) => {
                const element = document.getElementById(id);
                return [id, [element.getAttribute('aria-label'), element.getAttribute('aria-description')]];
            })));
        assert.deepEqual(named.dlugosc, ['Długość wahadła: 0,5 m', 'Suwak długości wahadła, od 0,5 do 1,5 m co 0,1 m.']);
        assert.deepEqual(named.wychyl, ['Amplituda: 15 stopni',
            'Suwak amplitudy, czyli początkowego wychylenia wahadła, od 15 do 25 stopni co 1 stopień.']);
        assert.equal(named.tlumienie[0], 'Tłumienie, beta do omega zero: 0');
        assert.equal(named.opcje1[0], 'Rodzaj ruchu');
        assert.equal(named.Memo3[0], 'beta mniejsze od omega zero');
        assert.equal(named.Memo4[0], 'zero, indeks dolny omega');
        assert.equal(named.wykres1[0], 'Rysunek wahadła');
        assert.equal(named.wykres2[0], 'Wykres wychylenia w czasie');
    }));

    test('the page works opened from a folder', () => withPage({ url: fileUrl() }, async (page) => {
        assert.equal(await page.title(), 'Oscilora');
        assert.equal(await textOf(page, 'lwah'), '0,5');
    }));
});

describe('sliders and value labels', () => {
    // Keys pressed on a control, and what the value label then shows.
    const cases = [
        { name: 'length one step', on: 'dlugosc', keys: ['ArrowRight'], label: 'lwah', text: '0,6', left: 418 },
        { name: 'length up twice', on: 'dlugosc', keys: ['ArrowUp', 'ArrowUp'], label: 'lwah', text: '0,7', left: 428 },
        { name: 'length at its end', on: 'dlugosc', keys: ['End', 'PageUp'], label: 'lwah', text: '1,5', left: 508 },
        { name: 'length of a whole metre', on: 'dlugosc', keys: ['End', ...Array(5).fill('ArrowLeft')], label: 'lwah', text: '1', left: 458 },
        { name: 'length back at the start', on: 'dlugosc', keys: ['ArrowRight', 'Home', 'ArrowDown'], label: 'lwah', text: '0,5', left: 408 },
        { name: 'amplitude', on: 'wychyl', keys: ['ArrowRight', 'PageUp'], label: 'theta', text: '17', left: 428 },
        { name: 'amplitude from the end', on: 'wychyl', keys: ['End', 'PageDown'], label: 'theta', text: '24', left: 498 },
        { name: 'damping 0,07', on: 'tlumienie', keys: Array(7).fill('ArrowRight'), label: 'Label4', text: '0,07', left: 431 },
        { name: 'damping at its end', on: 'tlumienie', keys: ['End'], label: 'Label4', text: '1', left: 524 },
        { name: 'creeping at no damping', on: 'opcje1_0', keys: ['ArrowDown'], label: 'Label4', text: '2', left: 418 },
        { name: 'creeping 3,05', on: 'tlumienie', keys: [...Array(35).fill('ArrowRight'), 'Tab', 'Tab', 'Tab', 'ArrowRight'], label: 'Label4', text: '3,05', left: 459 },
        { name: 'damped again', on: 'opcje1_0', keys: ['ArrowDown', 'ArrowUp'], label: 'Label4', text: '0', left: 418 },
    ];
    for (const c of cases) {
        test(c.name, () => withPage({}, async (page) => {
            await page.focus(`#${c.on}`);
            for (const key of c.keys)
                await page.keyboard.press(key);
            assert.equal(await textOf(page, c.label), c.text);
            assert.equal((await placeOf(page, c.label))[0], c.left);
        }));
    }

    // How long the last click held the button down, as the page saw it.
    const timePresses = () => {
        let down = 0;
        document.addEventListener('pointerdown', () => { down = performance.now(); }, true);
        document.addEventListener('pointerup', () => { window.lastPressHeld = performance.now() - down; }, true);
    };

    test('arrows and track step by one under the mouse', () => withPage({ init: timePresses }, async (page) => {
        const value = () => page.$eval('#dlugosc', (bar) => Number(bar.getAttribute('aria-valuenow')));
        // A click steps once; held past the repeat delay (400 ms), as on a
        // loaded machine, it steps again as it should, and is made again from
        // the same value.
        const clickOn = async (selector) => {
            const from = await value();
            for (let attempt = 1; ; ++attempt) {
                const box = await (await page.$(selector)).boundingBox();
                await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
                const held = await page.evaluate(() => window.lastPressHeld);
                if (held < 400)
                    return;
                assert.ok(attempt < 10, `every click held the button down too long, the last ${held} ms`);
                await page.keyboard.press('Home');
                for (let v = await value(); v < from; ++v)
                    await page.keyboard.press('ArrowRight');
            }
        };
        await clickOn('#dlugosc .up');
        assert.equal(await value(), 6);
        await clickOn('#dlugosc .track');  // beside the thumb, towards the end
        assert.equal(await value(), 7);
        await clickOn('#dlugosc .down');
        assert.equal(await value(), 6);
        assert.equal(await textOf(page, 'lwah'), '0,6');
        assert.equal(await focusedId(page), 'dlugosc');
    }));
});

describe('keyboard', () => {
    test('the keyboard starts on the first control; Tab goes round, the menu bar before it', () => withPage({}, async (page) => {
        const order = [await focusedId(page)];
        for (let i = 0; i < 7; ++i) {
            await page.keyboard.press('Tab');
            order.push(await focusedId(page));
        }
        assert.deepEqual(order, ['tlumienie', 'dlugosc', 'wychyl', 'opcje1_0', 'Memo1', 'Memo2', 'Memo3', 'Memo4']);
        await page.focus('#tlumienie');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focusedId(page), 'Start1');
    }));

    test('the menu bar by its keys: along, into "Pomoc", run, leave', () => withPage({}, async (page) => {
        await page.focus('#dlugosc');
        await page.keyboard.press('F10');
        assert.equal(await focusedId(page), 'Start1');
        const steps = [
            ['ArrowRight', 'Wyczy1'], ['ArrowRight', 'Pauza1'], ['ArrowLeft', 'Wyczy1'],
            ['Home', 'Start1'], ['ArrowLeft', 'Pomoc1'], ['ArrowRight', 'Start1'], ['End', 'Pomoc1'],
            ['ArrowDown', 'Opisprogramu1'], ['ArrowDown', 'Oprogramie1'], ['ArrowDown', 'Opisprogramu1'],
            ['Escape', 'Pomoc1'], ['ArrowUp', 'Oprogramie1'],
        ];
        for (const [key, focused] of steps) {
            await page.keyboard.press(key);
            assert.equal(await focusedId(page), focused, `after ${key}`);
        }
        assert.equal(await page.$eval('#Pomoc1', (item) => item.getAttribute('aria-expanded')), 'true');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('form2').open);
        assert.equal(await focusedId(page), 'form2_OKButton');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.getElementById('form2').open);
        assert.equal(await focusedId(page), 'dlugosc');
        assert.equal(await page.$eval('#Pomoc1_menu', (menu) => menu.hidden), true);

        await page.keyboard.press('F10');
        await page.keyboard.press('Escape');
        assert.equal(await focusedId(page), 'dlugosc');
        await page.keyboard.press('ArrowRight');
        assert.equal(await textOf(page, 'lwah'), '0,6');
    }));

    test('focus is always drawn', () => withPage({}, async (page) => {
        for (const id of ['Start1', 'tlumienie', 'opcje1_0', 'Memo1']) {
            await page.focus(`#${id}`);
            const outline = await page.$eval(`#${id}`, (element) => getComputedStyle(element).outlineStyle);
            const background = await page.$eval(`#${id}`, (element) => getComputedStyle(element).backgroundColor);
            assert.ok(outline !== 'none' || background === 'rgb(0, 120, 215)', id);
        }
    }));
});

describe('help windows', () => {
    async function openByMouse(page, entry) {
        await page.click('#Pomoc1');
        await page.click(`#${entry}`);
    }

    test('the description, run by run, as often as it is opened', () => withPage({}, async (page) => {
        for (let opening = 0; opening < 2; ++opening) {
            await openByMouse(page, 'Opisprogramu1');
            await page.waitForFunction(() => document.getElementById('form3').open);
            const shown = await page.evaluate(() => {
                const box = document.getElementById('form3_RichEdit1');
                const runs = [...box.querySelectorAll('span')].map((span) => {
                    const style = getComputedStyle(span);
                    return { text: span.textContent, colour: style.color, italic: style.fontStyle === 'italic',
                        underline: style.textDecorationLine === 'underline', size: style.fontSize,
                        offset: span.style.verticalAlign };
                });
                return { paragraphs: box.querySelectorAll('p').length, text: box.textContent, runs,
                    caption: document.getElementById('form3_caption').textContent, top: box.scrollTop };
            });
            assert.equal(shown.caption, 'Opis programu');
            assert.equal(shown.paragraphs, 3);
            assert.equal(shown.top, 0);
            assert.equal(shown.text.match(/W przypadku drgan/g).length, 1);
            assert.ok(shown.text.includes('F = -kx'));
            assert.ok(shown.text.includes('x = Aexp(-βt)cos(ωt)'));
            assert.ok(shown.text.includes('ω0;  ω = (ω02− β2)1/2'));
            const at = (text) => shown.runs.findIndex((run) => run.text === text);
            const last = at('ruchem pełzającym (aperiodycznym)');
            assert.deepEqual([shown.runs[last].colour, shown.runs[last].italic], ['rgb(255, 0, 0)', true]);
            assert.deepEqual([shown.runs[last + 1].text, shown.runs[last + 1].colour], ['. ', 'rgb(0, 0, 0)']);
            assert.deepEqual([shown.runs[at('op ')].size, shown.runs[at('op ')].offset], ['9.33333px', '-2.1pt']);
            assert.equal(shown.runs[at('1/2')].offset, '2.1pt');
            assert.equal(shown.runs[at('≅')].size, '13.3333px');
            assert.equal(shown.runs[at('współczynnikiem tłumienia ')].colour, 'rgb(0, 0, 255)');
            const address = shown.runs.find((run) => run.underline);
            assert.equal(address.text, 'www.oscilora.example.org');
            const link = await page.$eval('#form3_Label2', (a) => [a.textContent, a.href, a.rel, a.target, a.title]);
            assert.deepEqual(link, ['www.oscilora.example.org', 'https://www.oscilora.example.org/', 'noopener',
                '_blank', 'Połącz się ze stroną internetową']);
            await page.click('#form3_OKButton');
            await page.waitForFunction(() => !document.getElementById('form3').open);
        }
    }));

    test('the about window with its pictures and terms', () => withPage({}, async (page) => {
        await openByMouse(page, 'Oprogramie1');
        await page.waitForFunction(() => document.getElementById('form2').open
            && document.getElementById('form2_Image1').complete);
        const shown = await page.evaluate(() => ({
            caption: document.getElementById('form2_caption').textContent,
            title: document.getElementById('form2_StaticText2').textContent,
            series: document.getElementById('form2_StaticText1').textContent,
            terms: document.getElementById('form2_Memo1').value.split('\n'),
            strip: [document.getElementById('form2_Image1').naturalWidth, document.getElementById('form2_Image1').naturalHeight],
            freeware: document.getElementById('form2_StaticText8').textContent,
        }));
        assert.deepEqual(shown.strip, [54, 285]);
        assert.equal(shown.caption, 'O programie');
        assert.equal(shown.title, 'Oscilora');
        assert.equal(shown.series, 'ZORVEL');
        assert.equal(shown.freeware, 'Freeware');
        assert.equal(shown.terms.length, 10);
        assert.ok(shown.terms[0].includes('freeware'));
    }));

    for (const [how, close] of [
        ['OK', (page) => page.click('#form2_OKButton')],
        ['Enter', (page) => page.keyboard.press('Enter')],
        ['Escape', (page) => page.keyboard.press('Escape')],
        ['its close box', (page) => page.click('#form2 .close')],
    ]) {
        test(`a help window closes with ${how}`, () => withPage({}, async (page) => {
            await page.focus('#wychyl');
            await openByMouse(page, 'Oprogramie1');
            await page.waitForFunction(() => document.getElementById('form2').open);
            await close(page);
            await page.waitForFunction(() => !document.getElementById('form2').open);
            assert.equal(await focusedId(page), 'wychyl');
        }));
    }
});

describe('Koniec', () => {
    test('"Koniec" removes the window and offers a fresh start', () => withPage({}, async (page) => {
        await page.click('#Koniec1');
        assert.equal(await page.$('#Form1'), null);
        assert.equal(await page.$eval('#ended', (ended) => ended.hidden), false);
        assert.equal(await page.$eval('#ended p', (p) => p.textContent), 'Program został zakończony.');
        assert.equal(await focusedId(page), 'restart');
        assert.deepEqual(await page.evaluate(() => window.testClock.pending()), []);
        await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        assert.equal(await textOf(page, 'lwah'), '0,5');
    }));
});
