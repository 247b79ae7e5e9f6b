// What the screen shows of a canvas, against the canvas's own pixels.

// A screenshot of the viewport in device pixels: clipping would resample a
// place that does not start on a whole CSS pixel.
export async function viewportShot(page) {
    return page.screenshot({ encoding: 'base64', captureBeyondViewport: false });
}

// Lets the page read a screenshot (base64 PNG) as a 2D context:
// window.shotContext(png). The page's own policy forbids fetching data:
// addresses, so the bytes go through a Blob.
export async function readShotsInPage(page) {
    await page.evaluate(() => {
        window.shotContext = async (png) => {
            const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
            const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
            const copy = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
            copy.drawImage(bitmap, 0, 0);
            return copy;
        };
    });
}

// The device pixels of a canvas's place against the canvas drawn into it
// nearest neighbour: each device pixel shows the canvas pixel under its
// centre, or at a centre on the edge of two (where rounding may go either
// way), either of them; k x k blocks at a whole ratio k. place is the place in
// device pixels as laid out; differing counts the pixels that are not the
// canvas's, foreign those of a colour the canvas lacks; columns and rows count
// the canvas's columns and rows the screen shows.
export async function pictureOnScreen(page, id, shot = null) {
    const png = shot ?? await viewportShot(page);
    await readShotsInPage(page);
    return page.evaluate(async (name, png) => {
        const canvas = document.getElementById(name);
        const own = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const copy = await window.shotContext(png);
        const box = canvas.getBoundingClientRect();
        const place = [box.left, box.top, box.width, box.height].map((v) => v * devicePixelRatio);
        const [width, height] = place.slice(2).map(Math.round);

        const colours = new Set();
        for (let i = 0; i < own.length; i += 4)
            colours.add((own[i] << 16) | (own[i + 1] << 8) | own[i + 2]);
        const sourceOf = (d, size, ownSize) => Math.floor((d + 0.5) * ownSize / size);
        const sourcesOf = (d, size, ownSize) => {
            const centre = (d + 0.5) * ownSize / size;
            const edge = Math.round(centre);
            return Math.abs(centre - edge) < 1e-3 && edge > 0 ? [edge - 1, edge] : [Math.floor(centre)];
        };
        const xs = Array.from({ length: width }, (_, x) => sourcesOf(x, width, canvas.width));
        const compare = ([left, top]) => {
            const shown = copy.getImageData(left, top, width, height).data;
            let differing = 0;
            let foreign = 0;
            for (let y = 0; y < height; ++y) {
                const ys = sourcesOf(y, height, canvas.height);
                for (let x = 0; x < width; ++x) {
                    const s = (y * width + x) * 4;
                    const same = (sx, sy) => {
                        const o = (sy * canvas.width + sx) * 4;
                        return shown[s] === own[o] && shown[s + 1] === own[o + 1] && shown[s + 2] === own[o + 2];
                    };
                    if (!ys.some((sy) => xs[x].some((sx) => same(sx, sy))))
                        ++differing;
                    if (!colours.has((shown[s] << 16) | (shown[s + 1] << 8) | shown[s + 2]))
                        ++foreign;
                }
            }
            return { differing, foreign };
        };
        // Painted where the layout put it, snapped to whole pixels of the
        // layout: device pixels on a screen, CSS pixels under an emulated
        // ratio, which scales a layout made in CSS pixels.
        const inDevicePixels = [box.left, box.top].map((v) => Math.round(v * devicePixelRatio));
        const inCssPixels = [box.left, box.top].map((v) => Math.round(Math.round(v) * devicePixelRatio));
        const [first, second] = [inDevicePixels, inCssPixels].map(compare);
        const distinct = (size, ownSize) => new Set(Array.from({ length: size }, (_, d) => sourceOf(d, size, ownSize))).size;
        return {
            place: place.map((v) => Math.round(v * 1000) / 1000),
            own: [canvas.width, canvas.height],
            ...(second.differing < first.differing ? second : first),
            columns: distinct(width, canvas.width),
            rows: distinct(height, canvas.height),
            rendering: getComputedStyle(canvas).imageRendering,
        };
    }, id, png);
}
