// What the user does in the page, and the same done by the desktop's core
// (tests/web/nativeactions.h), for the tests to compare.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);
export const nativePictures = process.env.OSCILORA_NATIVE_PICTURES;

const sliders = { dlugosc: 5, wychyl: 15, tlumienie: 0 };
const commands = { start: 'Start1', clear: 'Wyczy1', pause: 'Pauza1', resume: 'Kontynuacja1' };

// Does one action as a user would: sliders with the keyboard, the motion
// choice and the commands with the mouse, ticks by the test's clock.
export async function act(page, action) {
    const [name, text] = action.split('=');
    const value = Number(text);
    if (name in sliders) {
        await page.focus(`#${name}`);
        const now = await page.$eval(`#${name}`, (bar) => Number(bar.getAttribute('aria-valuenow')));
        for (let i = now; i !== value; i += Math.sign(value - now))
            await page.keyboard.press(value > now ? 'ArrowRight' : 'ArrowLeft');
    } else if (name === 'ruch') {
        await page.click(`#opcje1_${value}`);
    } else if (name in commands) {
        await page.click(`#${commands[name]}`);
    } else if (name === 'tick' || name === 'run') {
        await page.evaluate((count) => window.testClock.tick(count), name === 'run' ? 10000 : value);
    } else {
        throw new Error(`unknown action ${action}`);
    }
}

export async function nativeBytes(actions) {
    const { stdout } = await run(nativePictures, actions, { encoding: 'buffer', maxBuffer: 1 << 22 });
    return { wykres1: stdout.subarray(0, 160 * 240 * 4), wykres2: stdout.subarray(160 * 240 * 4) };
}

// The canvases' own pixels, as bytes R, G, B, A.
export async function canvasBytes(page) {
    const pictures = await page.evaluate(() => Object.fromEntries(['wykres1', 'wykres2'].map((id) => {
        const canvas = document.getElementById(id);
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000)
            text += String.fromCharCode(...data.subarray(i, i + 0x8000));
        return [id, btoa(text)];
    })));
    return { wykres1: Buffer.from(pictures.wykres1, 'base64'), wykres2: Buffer.from(pictures.wykres2, 'base64') };
}
