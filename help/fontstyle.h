#pragma once

// Style of a font: any set of bold, italic, underline and strike-out.
enum class FontStyle : unsigned {
    Bold = 0x1,
    Italic = 0x2,
    Underline = 0x4,
    StrikeOut = 0x8,
};

class FontStyles {
public:
    constexpr FontStyles() = default;
    constexpr FontStyles(FontStyle style)  // NOLINT(google-explicit-constructor): a set of one
        : m_bits(static_cast<unsigned>(style))
    {
    }

    constexpr bool testFlag(FontStyle style) const { return (m_bits & static_cast<unsigned>(style)) != 0; }
    constexpr unsigned bits() const { return m_bits; }
    constexpr bool operator==(const FontStyles &) const = default;

private:
    unsigned m_bits = 0;
};
