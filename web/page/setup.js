// What the page needs from the core from its start: the texts it shows
// later, the sliders' ranges, the layout, the run states and the start-up
// pictures, which the build writes into the page's script as pageSetupText
// (web/json/pagetexts.h). The windows' texts, the sliders' parts and first
// values and the tool links are already in the page
// (web/sitebuild/filledpage.mjs).

export const setup = JSON.parse(pageSetupText);
export const texts = setup.texts;

// The texts, tables and numbers of the teacher's tools are the core's
// (tools/charttools.h, web/exports/pagetools.cpp).
export const tools = texts.chartTools;
