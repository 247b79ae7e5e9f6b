// The window's two pictures, shown from the core's memory.

import { cycle } from './core.js';
import { byId } from './dom.js';
import { setup } from './setup.js';

// A canvas showing one of the core's pictures through an image made once
// over the picture's pixels in the core's memory, which never grows; a
// change copies only the area it changed. Nothing is created per tick.
// The pictures are opaque, and each tick changes them alone: drawn
// desynchronized, a change goes to the screen by itself, without a frame
// of the whole page (style, paint, commit) for every tick.
class PictureCanvas {
    constructor(canvas) {
        this.context = canvas.getContext('2d', { alpha: false, desynchronized: true });
        this.fields = null;
        this.pixels = 0;
        this.image = null;
    }

    // The picture as the build drew it for the first frame, in runs of a
    // colour or of the pixels above (web/json/startpictures.h).
    showStart({ width, height, palette, runs }) {
        const image = new ImageData(width, height);
        // Bytes R, G, B, A: little-endian words, as in the core's memory.
        const pixels = new Uint32Array(image.data.buffer);
        const colours = palette.map((rgb) => 0xff000000 | (rgb & 0xff) << 16 | rgb & 0xff00 | rgb >>> 16);
        const digitBase = 45;
        // '#' on, the backslash left out.
        const next = () => runs.charCodeAt(i) - (runs.charCodeAt(i++) > 0x5c ? 0x24 : 0x23);
        let i = 0;
        for (let at = 0; at < pixels.length;) {
            const symbol = next();
            let length = 1;
            for (let scale = 1, digit = digitBase; digit >= digitBase; scale *= digitBase) {
                digit = next();
                length += digit % digitBase * scale;
            }
            const end = at + length;
            if (symbol < colours.length) {
                pixels.fill(colours[symbol], at, end);
                at = end;
            } else {
                // Row by row: a run may reach below the row it copies.
                for (; at < end; at += Math.min(width, end - at))
                    pixels.copyWithin(at, at - width, at - width + Math.min(width, end - at));
            }
        }
        this.context.putImageData(image, 0, 0);
    }

    // fields: the picture's seven numbers in the core's memory (pagecycle.cpp).
    follow(fields) {
        this.fields = fields;
    }

    show() {
        const fields = this.fields;
        const changedWidth = fields[5];
        if (changedWidth === 0)
            return;
        const pixels = fields[0];
        if (pixels !== this.pixels) {
            const width = fields[1];
            const height = fields[2];
            this.pixels = pixels;
            this.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
        }
        this.context.putImageData(this.image, 0, 0, fields[3], fields[4], changedWidth, fields[6]);
    }
}

let wykres1 = null;
let wykres2 = null;

// Copies what the core's pictures changed to the canvases, nothing more.
export function showChanges() {
    if (!cycle.takeChanges())
        return;
    wykres1.show();
    wykres2.show();
}


export function setUpPictures() {
    wykres1 = new PictureCanvas(byId('wykres1'));
    wykres2 = new PictureCanvas(byId('wykres2'));
}

// The pictures as the build drew them, for the first frame.
export function showStartPictures() {
    wykres1.showStart(setup.startPictures[0]);
    wykres2.showStart(setup.startPictures[1]);
}

// The pictures as the core draws them from now on.
export function followPictures() {
    const fields = new Int32Array(HEAPU8.buffer, cycle.shownPictures(), 14);
    wykres1.follow(fields.subarray(0, 7));
    wykres2.follow(fields.subarray(7, 14));
}
