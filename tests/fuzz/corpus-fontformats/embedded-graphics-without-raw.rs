	// X: a 6 x 8 font of codes 32 to 191 for embedded-graphics. Its raw image holds
// the glyphs in code order, 16 a row, 1 bit a pixel, the highest bit leftmost.

use embedded_graphics::{
    geometry::Size,
    image::ImageRaw,
    mono_font::{mapping::StrGlyphMapping, DecorationDimensions, MonoFont},
};

pub const X: MonoFont = MonoFont {
    image: ImageRaw::new(include_bytes!("x.raw"), 96),
    glyph_mapping: &StrGlyphMapping::new("\0 \u{bf}", 31),
    character_size: Size::new(6, 8),
    character_spacing: 0,
    baseline: 6,
    underline: DecorationDimensions::new(8, 1),
    strikethrough: DecorationDimensions::new(4, 1),
};
