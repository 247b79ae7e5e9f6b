/*
 * Gathers the product texts as UTF-16 without Qt types: the title from a build macro, the
 * addresses from literals, the rest from the text catalogue.
 */
#include "help/producttext.h"

#include "text/catalogue.h"

namespace producttext {

std::u16string_view programTitle()
{
    return u"" OSCILORA_PROGRAM_NAME;
}

std::u16string_view seriesLabel()
{
    return text(TextKey::SeriesLabel);
}

std::u16string_view owner()
{
    return text(TextKey::Owner);
}

std::u16string copyrightNotice()
{
    return filledText(TextKey::CopyrightNotice, {owner()});
}

std::u16string_view homePageAddress()
{
    return u"www.oscilora.example.org";
}

std::string_view homePageLink()
{
    return "https://www.oscilora.example.org/";
}

std::u16string_view furtherReading()
{
    return text(TextKey::FurtherReading);
}

std::vector<std::u16string> termsOfUse()
{
    const std::u16string terms = filledText(TextKey::TermsOfUse, {programTitle(), owner()});
    std::vector<std::u16string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = terms.find(u'\n', start);
        // On the last line end is npos, so the count exceeds what remains and substr takes the
        // rest: "a\n\nb" gives "a", "" and "b".
        lines.push_back(terms.substr(start, end - start));
        if (end == std::u16string::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace producttext
