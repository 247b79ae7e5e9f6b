// The page as it opens, written by the build: the windows' texts, the
// sliders' parts, ranges and first values and the row of tool links stand in
// the HTML, so that the first frame needs no script to fill the window and
// the page's script only adds behaviour to what is there.
//   fillPage(template, setup) -> { page, scriptSetup }
// setup: the page's setup as the core prints it (web/json/pagetexts.h);
// scriptSetup: the same without what only the page shows, for the script.

const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const escaped = (text) => String(text).replace(/[&<>"]/g, (character) => escapes[character]);

// The fills of one element, by its id: its text and attributes added.
class PageFills {
    constructor() {
        this.fills = new Map();
    }

    of(id) {
        if (!this.fills.has(id))
            this.fills.set(id, { text: null, html: '', attributes: {} });
        return this.fills.get(id);
    }

    text(id, text) {
        this.of(id).text = text;
        return this;
    }

    html(id, html) {
        this.of(id).html += html;
        return this;
    }

    attributes(id, attributes) {
        Object.assign(this.of(id).attributes, attributes);
        return this;
    }

    describe(id, { name, description }) {
        return this.attributes(id, { 'aria-label': name, 'aria-description': description });
    }

    // Each element is named once in the template, and empty there where
    // it gets its content here.
    applyTo(template) {
        let page = template;
        for (const [id, { text, html, attributes }] of this.fills) {
            const found = [...page.matchAll(new RegExp(`<(\\w+)([^>]*\\sid="${id}"[^>]*)>`, 'g'))];
            if (found.length !== 1)
                throw new Error(`the template should name the id ${id} once, not ${found.length} times`);
            const [opening, name, inside] = found[0];
            const at = found[0].index + opening.length;
            const filled = text !== null || html !== '';
            if (filled && !page.startsWith(`</${name}>`, at))
                throw new Error(`the element with the id ${id} should be empty in the template`);
            const added = Object.entries(attributes).map(([key, value]) => ` ${key}="${escaped(value)}"`).join('');
            // The parser drops a textarea's first line end.
            const content = text === null ? html : `${name === 'textarea' ? '\n' : ''}${escaped(text)}`;
            page = `${page.slice(0, found[0].index)}<${name}${inside}${added}>${content}${page.slice(at)}`;
        }
        return page;
    }
}

// A scroll bar's parts, as its script expects them: the arrows either side
// of the track, which holds the thumb.
const scrollBarParts = '<div class="arrow down" aria-hidden="true"></div>'
    + '<div class="track"><div class="thumb"></div></div>'
    + '<div class="arrow up" aria-hidden="true"></div>';

// The settings' elements, one for each row of the setting table, written
// at the template's two marks, each line at the mark's indent: the sliders'
// captions and value labels, and the settings' controls in the window's tab
// order (document order is the Tab order), the keyboard starting at the first.
//   withSettingElements(template, setup) -> the template with them
const labelsMark = "<!-- The settings' labels -->";
const controlsMark = "<!-- The settings' controls -->";

function settingLabels({ settings }) {
    return settings.filter((setting) => setting.kind === 'slider').flatMap((setting) => [
        ...setting.captions.map(({ id, face }) => `<span id="${id}" class="label ${face}"></span>`),
        `<span id="${setting.valueLabel}" class="label ${setting.valueLabelFace}"></span>`,
    ]);
}

// A choice starts at its first item, as a slider at its minimum.
function choiceGroup({ control: id, items }) {
    const item = (index) => `  <div id="${id}_${index}" class="radio" role="radio" aria-checked="${index === 0}"`
        + ` tabindex="${index === 0 ? 0 : -1}"></div>`;
    return [`<div id="${id}" class="radiogroup" role="radiogroup" aria-labelledby="${id}_caption">`,
        `  <span id="${id}_caption" class="groupcaption"></span>`,
        ...Array.from({ length: items }, (_, index) => item(index)),
        '</div>'];
}

function settingControls({ settings, tabOrder }) {
    return tabOrder.flatMap((id, place) => {
        const setting = settings.find((row) => row.control === id);
        if (setting.kind === 'choice')
            return choiceGroup(setting);
        return [`<div id="${id}" class="scrollbar" role="slider" tabindex="0" aria-orientation="horizontal"`
            + `${place === 0 ? ' autofocus' : ''}></div>`];
    });
}

export function withSettingElements(template, setup) {
    let page = template;
    for (const [mark, lines] of [[labelsMark, settingLabels(setup)], [controlsMark, settingControls(setup)]]) {
        const found = [...page.matchAll(new RegExp(`^( *)${mark}\n`, 'gm'))];
        if (found.length !== 1)
            throw new Error(`the template should hold ${mark} once, on a line of its own`);
        const [line, indent] = found[0];
        const written = lines.map((text) => `${indent}${text}\n`).join('');
        page = `${page.slice(0, found[0].index)}${written}${page.slice(found[0].index + line.length)}`;
    }
    return page;
}

function mainWindow(fills, { texts, settings, values, captionMaxLength }) {
    fills.text('Form1_caption', texts.title);
    for (const [id, caption] of Object.entries({ ...texts.captions, ...texts.menu }))
        fills.text(id, caption);
    const motion = texts.motionChoice;
    fills.text('opcje1_caption', motion.opcje1).text('opcje1_0', motion.opcje1_0).text('opcje1_1', motion.opcje1_1);
    for (const [id, description] of Object.entries(texts.accessible))
        fills.describe(id, description);
    for (const { control: id, valueLabel, minimum, maximum } of settings.filter((setting) => setting.kind === 'slider')) {
        const shown = values[id];
        fills.text(valueLabel, shown.text)
            .html(id, scrollBarParts)
            .attributes(id, { 'aria-valuemin': minimum, 'aria-valuemax': maximum, 'aria-valuenow': minimum, 'aria-valuetext': shown.text })
            .describe(id, shown.accessible);
    }
    for (const id of ['Memo1', 'Memo2', 'Memo3', 'Memo4'])
        fills.attributes(id, { maxlength: captionMaxLength });
}

function dialogs(fills, { texts }) {
    const help = texts.help;
    fills.text('errorBox_caption', texts.errorCaption)
        .text('errorBox_text', texts.thirdStartMessage)
        .text('errorBox_OK', help.okButton);
    for (const form of ['form2', 'form3']) {
        fills.text(`${form}_OKButton`, help.okButton)
            .text(`${form}_StaticText8`, help.freeware);
    }
    fills.text('form3_caption', help.descriptionCaption)
        .text('form3_StaticText1', help.programTitle)
        .text('form3_StaticText2', help.seriesLabel)
        .text('form3_Label3', help.copyrightNotice)
        .text('form3_Label2', help.homePageAddress)
        .attributes('form3_Label2', { href: help.homePageLink, title: help.linkHint })
        .text('form2_caption', help.aboutCaption)
        .text('form2_StaticText1', help.seriesLabel)
        .text('form2_StaticText2', help.programTitle)
        .text('form2_Label2', help.copyrightNotice)
        .text('form2_Memo1', help.termsOfUse.join('\n'))
        .text('Pomiary_caption', texts.chartTools.measurementsTitle)
        .text('Pomiary_empty', texts.chartTools.noRuns)
        .text('scriptNeeded', texts.scriptNeeded);
}

function toolLinks(fills, { texts }) {
    const links = texts.chartTools.entries.map((entry) => `<button type="button" id="tools_${entry.id}" class="toollink"`
        + ` aria-keyshortcuts="${escaped(entry.shortcut.replace('Ctrl', 'Control'))}">${escaped(entry.text)}</button>`);
    fills.html('toolLinks', links.join(''));
}

// What the page shows and the script never reads again.
const shownOnly = [
    ['values'], ['captionMaxLength'], ['tabOrder'], ['stacking'],
    ['texts', 'title'], ['texts', 'captions'], ['texts', 'menu'], ['texts', 'motionChoice'],
    ['texts', 'language'], ['texts', 'errorCaption'], ['texts', 'thirdStartMessage'], ['texts', 'scriptNeeded'],
    ...['okButton', 'freeware', 'descriptionCaption', 'aboutCaption', 'programTitle', 'seriesLabel',
        'copyrightNotice', 'homePageAddress', 'homePageLink', 'linkHint', 'termsOfUse'].map((key) => ['texts', 'help', key]),
    ['texts', 'chartTools', 'measurementsTitle'], ['texts', 'chartTools', 'noRuns'],
];

function withoutShownOnly(setup) {
    const rest = structuredClone(setup);
    for (const path of shownOnly) {
        const owner = path.slice(0, -1).reduce((object, key) => object[key], rest);
        const key = path.at(-1);
        if (!(key in owner))
            throw new Error(`the setup has no ${path.join('.')}`);
        delete owner[key];
    }
    for (const setting of rest.settings) {
        delete setting.captions;
        delete setting.valueLabelFace;
        delete setting.items;
    }
    return rest;
}

export function fillPage(template, setup) {
    const fills = new PageFills();
    mainWindow(fills, setup);
    dialogs(fills, setup);
    toolLinks(fills, setup);
    let page = withSettingElements(template, setup);
    for (const [empty, filled] of [['<html lang="">', `<html lang="${escaped(setup.texts.language)}">`],
        ['<title></title>', `<title>${escaped(setup.texts.title)}</title>`]]) {
        if (page.split(empty).length !== 2)
            throw new Error(`the template should hold ${empty} once`);
        page = page.replace(empty, () => filled);
    }
    return { page: fills.applyTo(page), scriptSetup: withoutShownOnly(setup) };
}
