#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/dessin/Canvas.h"

namespace calvane {

class TMisesEnPageTextes;

// A page recorded as vector drawing calls (a cairo recording surface), replayed for the
// cut-sheet copies, the page images and the PDF. Text is laid out by Pango through the
// fonts of the project's font configuration, with metric hinting off, so that a text
// measures the same at every resolution it is replayed at.
class TPageEnregistree : public TMetafile {
 public:
  // ATaille in device pixels, ACadre in hundredths of a millimetre.
  TPageEnregistree(TSize ATaille, TSize ACadre);
  ~TPageEnregistree() override;
  TPageEnregistree(const TPageEnregistree&) = delete;
  TPageEnregistree& operator=(const TPageEnregistree&) = delete;

  TSize Taille() const override { return FTaille; }
  TSize Cadre() const override { return FCadre; }

  // A canvas that records into this page; the page must outlive it. Freeing the canvas
  // finishes what it drew. With ATextes, its texts are laid out once for every canvas that
  // shares them (the pages of one run).
  std::unique_ptr<TCanvas> CreerCanvas(std::shared_ptr<TMisesEnPageTextes> ATextes = nullptr);

  // The page drawn on a white image of ALargeur x AHauteur pixels, as PNG bytes.
  std::vector<uint8_t> EnPng(int32_t ALargeur, int32_t AHauteur) const;

  // The cairo surface, for the PDF output of this folder's neighbour.
  void* SurfaceBrute() const { return FSurface; }

 private:
  TSize FTaille;
  TSize FCadre;
  void* FSurface = nullptr;
};

// Loads the project's font configuration (a fontconfig XML text) for every later canvas;
// without it the machine's fonts are used. Raises EErreurPlateforme when the text is refused.
void ConfigurerPolicesDessin(std::string_view AConfiguration);

}  // namespace calvane
