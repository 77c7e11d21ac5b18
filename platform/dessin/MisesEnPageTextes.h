#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/dessin/Canvas.h"

namespace calvane {

// The texts laid out by the page canvases of one run, by font and text: a text measured or
// drawn again at the same font, on the same page or another, is shaped once. Used by one
// thread at a time; the layouts of a run that writes too many different texts are dropped
// and made again.
class TMisesEnPageTextes {
 public:
  TMisesEnPageTextes() = default;
  ~TMisesEnPageTextes();
  TMisesEnPageTextes(const TMisesEnPageTextes&) = delete;
  TMisesEnPageTextes& operator=(const TMisesEnPageTextes&) = delete;

  // The layout (a PangoLayout, kept by this object until the next call) of ATexte at APolice's
  // family, height and style; its colour and orientation are the drawer's.
  void* MiseEnPage(const TPolice& APolice, std::string_view ATexte);
  // The logical size of that layout, in pixels.
  TSize Taille(const TPolice& APolice, std::string_view ATexte);

  size_t Nombre() const { return FMisesEnPage.size(); }
  // Layouts kept at most: past them, all are dropped.
  static constexpr size_t KMaxMisesEnPage = 8192;

 private:
  struct TMiseEnPage {
    void* Layout = nullptr;
    TSize Taille;
    bool Mesuree = false;
  };
  TMiseEnPage& Trouver(const TPolice& APolice, std::string_view ATexte);
  void Vider();

  void* FContexte = nullptr;
  std::unordered_map<std::string, TMiseEnPage> FMisesEnPage;
  std::string FCle;
};

// A Pango context (PangoContext) over the fonts of every page canvas (ConfigurerPolicesDessin),
// metric hinting off; the caller unreferences it.
void* NouveauContextePolicesDessin();

}  // namespace calvane
