/*
 * Turns characters into glyph images on shared texture pages, and gives their advances. Faces
 * finds a character's face and glyph index, first in the main font and then in the fallback, and
 * remembers the result. GlyphCache has Rasterise() draw what it lacks, packs the bitmap into the
 * current page and keeps the image by character, size and growth. Images are drawn from the
 * remembered letters, so a change of fallback in SetRegion() must empty both caches.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>
#include <unordered_map>
#include <utility>

#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace {

constexpr const char* kMainFont = "Quicksand:bold";
constexpr int kPageSize = 1024;
constexpr float kSizeSteps = 4.0f;  // to a pixel

struct Letter {
  FT_Face face = nullptr;
  FT_UInt index = 0;
  float advance = 0.0f;
};

class Faces {
 public:
  Faces() { FT_Init_FreeType(&library_); }

  FT_Library Library() const { return library_; }

  // False when it was the fallback already.
  bool SetFallback(const std::string& pattern) {
    if (std::exchange(fallback_, pattern) == pattern) return false;
    // Some letters may point to the old fallback. The opened faces stay, so going back to a region
    // opens nothing anew.
    letters_.clear();
    return true;
  }

  const Letter& Find(char32_t character) {
    const auto [entry, is_new] = letters_.try_emplace(character);
    if (is_new) entry->second = LookUp(Open(kMainFont), character);
    // Index 0 is the font's missing glyph. A character that both fonts lack keeps the fallback's
    // index 0, or no face at all if the fallback did not open.
    if (is_new && entry->second.index == 0) entry->second = LookUp(Open(fallback_), character);
    return entry->second;
  }

 private:
  static Letter LookUp(FT_Face face, char32_t character) {
    if (!face) return {};
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    // In font units until here: 600 with 1000 units to the em gives 0.6, which is 12 pixels at
    // size 20.
    return {face, index, static_cast<float>(advance) / face->units_per_EM};
  }

  FT_Face Open(const std::string& name) {
    const auto [entry, is_new] = faces_.try_emplace(name);
    // A font that failed to open stays in the map as null, so it is searched for and logged once.
    if (!is_new) return entry->second;

    // The list of all fonts is large, and needed only for this moment.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* file = nullptr;
      int index = 0;
      FcPatternGetString(match, FC_FILE, 0, &file);
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      if (file) FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &entry->second);
      // `file` points into `match`, which must therefore outlive the opening of the face.
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (!entry->second) Log::Error("the font \"" + name + "\" cannot be opened");
    return entry->second;
  }

  FT_Library library_ = nullptr;
  std::string fallback_ = "Noto Sans CJK JP:bold";
  std::map<std::string, FT_Face> faces_;
  std::unordered_map<char32_t, Letter> letters_;
};

// Null for a glyph that cannot be drawn.
FT_Glyph Rasterise(const Letter& letter, float pixel_size, float grow) {
  FT_Glyph glyph = nullptr;
  // FreeType answers 0 for success, so the chain ends at the first failure. Sizes are in 64ths,
  // and at 72 dpi a point is a pixel: 20 pixels are passed as 1280.
  if (!letter.face || FT_Set_Char_Size(letter.face, 0, std::lround(pixel_size * 64), 72, 72) ||
      FT_Load_Glyph(letter.face, letter.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(letter.face->glyph, &glyph)) {
    return nullptr;
  }
  if (FT_Stroker stroker; grow > 0.0f && !FT_Stroker_New(Lasting<Faces>().Library(), &stroker)) {
    FT_Stroker_Set(stroker, std::lround(grow * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) return glyph;
  FT_Done_Glyph(glyph);
  return nullptr;
}

// Glyphs packed in rows. A full page is left to the frames that still show it, and everything is drawn anew.
class GlyphCache {
 public:
  void Clear() { *this = {}; }

  const GlyphImage& Find(char32_t character, float pixel_size, float grow) {
    // Sizes share an image by quarter pixels: 20.1 becomes 80, drawn at 20.0. The largest, 1600,
    // fits the 16 bits below the growth in the key.
    const uint64_t size_key = std::lround(std::clamp(pixel_size, 1.0f, Font::kLargestSize) * kSizeSteps);
    const uint64_t grow_key = std::lround(grow * kSizeSteps);
    const uint64_t key = character | size_key << 32 | grow_key << 48;
    if (const auto found = images_.find(key); found != images_.end()) return found->second;

    GlyphImage image;
    if (FT_Glyph glyph = Rasterise(Lasting<Faces>().Find(character), size_key / kSizeSteps, grow_key / kSizeSteps)) {
      image = Store(*reinterpret_cast<FT_BitmapGlyph>(glyph));
      FT_Done_Glyph(glyph);
    }
    // Entered only after Store(), which may empty the map. Blanks are remembered too.
    return images_[key] = image;
  }

 private:
  GlyphImage Store(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    // A clear pixel all round keeps the edges smooth when the text is scaled.
    const IVec2 size(bitmap.width + 2, bitmap.rows + 2);
    if (bitmap.width == 0 || size.x > kPageSize || size.y > kPageSize) return {};

    const IVec2 corner = Reserve(size);
    std::vector<uint8_t>& pixels = page_->EditCoverage();
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      // The bitmap starts at its top row, the page at its bottom. With 10 rows, row 0 goes to
      // corner.y + 10 and row 9 to corner.y + 1, so rows 0 and 11 of the cell stay clear.
      const int y = corner.y + bitmap.rows - row;
      std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &pixels[y * kPageSize + corner.x + 1]);
    }
    const Vec2 low(glyph.left - 1, glyph.top + 1 - size.y);
    return {page_, {low, low + Vec2(size)}, {Vec2(corner) / float{kPageSize}, Vec2(corner + size) / float{kPageSize}}};
  }

  IVec2 Reserve(IVec2 size) {
    if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(row_height_, 0)};
    // Clear() also resets the cursor and drops the page, so the next line makes a new one. Store()
    // has ruled out sizes above a page, so the glyph then fits.
    if (cursor_.y + size.y > kPageSize) Clear();
    if (!page_) page_ = Texture::MakeCoverage(IVec2(kPageSize));
    row_height_ = std::max(row_height_, size.y);
    return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
  }

  std::unordered_map<uint64_t, GlyphImage> images_;
  std::shared_ptr<Texture> page_;
  IVec2 cursor_;
  int row_height_ = 0;
};

}  // namespace

void Font::SetRegion(std::string_view language) {
  const std::string region = language == "ko" ? "KR" : language == "zh" ? "SC" : "JP";
  if (Lasting<Faces>().SetFallback("Noto Sans CJK " + region + ":bold")) Lasting<GlyphCache>().Clear();
}

float Font::Advance(char32_t character) { return Lasting<Faces>().Find(character).advance; }

const GlyphImage& Font::Glyph(char32_t character, float pixel_size, float grow) {
  return Lasting<GlyphCache>().Find(character, pixel_size, grow);
}
