/*
 * Keeps shaped Pango layouts in a map so that a repeated text in the same font is not shaped
 * again. MiseEnPage and Taille both go through Trouver, which builds the key in FCle and creates
 * the layout on a miss; Taille measures it on first demand and stores the size. The map owns one
 * reference to each layout, which Vider gives back.
 */
#include "platform/dessin/MisesEnPageTextes.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstdlib>

namespace calvane {

TMisesEnPageTextes::~TMisesEnPageTextes() {
  Vider();
  if (FContexte != nullptr) g_object_unref(FContexte);
}

void TMisesEnPageTextes::Vider() {
  for (auto& [cle, miseEnPage] : FMisesEnPage) g_object_unref(miseEnPage.Layout);
  FMisesEnPage.clear();
}

void* TMisesEnPageTextes::MiseEnPage(const TPolice& APolice, std::string_view ATexte) {
  return Trouver(APolice, ATexte).Layout;
}

TSize TMisesEnPageTextes::Taille(const TPolice& APolice, std::string_view ATexte) {
  TMiseEnPage& miseEnPage = Trouver(APolice, ATexte);
  if (!miseEnPage.Mesuree) {
    // Extents come in Pango units, PANGO_SCALE (1024) to the pixel: 10752 is 10.5 pixels and
    // rounds to 11.
    PangoRectangle logique;
    pango_layout_get_extents(static_cast<PangoLayout*>(miseEnPage.Layout), nullptr, &logique);
    miseEnPage.Taille = {static_cast<int32_t>(std::lround(logique.width / double(PANGO_SCALE))),
                         static_cast<int32_t>(std::lround(logique.height / double(PANGO_SCALE)))};
    miseEnPage.Mesuree = true;
  }
  return miseEnPage.Taille;
}

TMisesEnPageTextes::TMiseEnPage& TMisesEnPageTextes::Trouver(const TPolice& APolice,
                                                             std::string_view ATexte) {
  const int32_t hauteur = std::abs(APolice.Hauteur);
  const TFontStyles style = APolice.Style & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
  // The zero bytes keep the fields apart: without them, height 11 with style 2 and height 1 with
  // style 12 would both read "112". FCle is a member so that its memory serves the next lookup.
  FCle.assign(APolice.Nom);
  FCle += '\0';
  FCle += std::to_string(hauteur);
  FCle += '\0';
  FCle += std::to_string(style);
  FCle += '\0';
  FCle.append(ATexte);
  if (const auto trouvee = FMisesEnPage.find(FCle); trouvee != FMisesEnPage.end())
    return trouvee->second;
  // Done before the new layout is made, so the entry returned survives; layouts handed out earlier
  // are released here.
  if (FMisesEnPage.size() >= KMaxMisesEnPage) Vider();
  // Pango is set up at the first text, so that a run without text never loads fonts.
  if (FContexte == nullptr) FContexte = NouveauContextePolicesDessin();
  PangoLayout* layout = pango_layout_new(static_cast<PangoContext*>(FContexte));
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, APolice.Nom.c_str());
  // An absolute size is in device units rather than points, so a height of 11 pixels is passed as
  // 11264.
  pango_font_description_set_absolute_size(description, hauteur * double(PANGO_SCALE));
  pango_font_description_set_weight(
      description, (style & fsBold) != 0 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(
      description, (style & fsItalic) != 0 ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // The layout copies the description, which can then be freed.
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  if ((style & (fsUnderline | fsStrikeOut)) != 0) {
    PangoAttrList* attributs = pango_attr_list_new();
    if ((style & fsUnderline) != 0)
      pango_attr_list_insert(attributs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if ((style & fsStrikeOut) != 0)
      pango_attr_list_insert(attributs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributs);
    // The layout holds its own reference to the list, so only ours is dropped.
    pango_attr_list_unref(attributs);
  }
  pango_layout_set_text(layout, ATexte.data(), static_cast<int>(ATexte.size()));
  // The map takes over the reference from pango_layout_new. Its entries do not move when it grows,
  // so the returned reference holds until Vider.
  return FMisesEnPage.emplace(FCle, TMiseEnPage{layout, {}, false}).first->second;
}

}  // namespace calvane
