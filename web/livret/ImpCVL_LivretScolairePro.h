#pragma once

// The booklet of a pupil of a vocational course of study: its cover for the examination of the
// stream (CAP, vocational baccalaureate) and its inner pages.

#include <cstdint>
#include <string>
#include <vector>

#include "web/livret/ImpCVL_LivretScolaireGene.h"

namespace calvane {

// The cover's texts of a vocational course of study, one a row.
std::vector<std::string> TextesCouvertureProfessionnelle(TBaseXiMrv& ABase, uint32_t AFiliere);

class TLivretProPageEntete : public TLivretPageCouverture {
 public:
  TLivretProPageEntete(TImprimableLivretScolaire& AImprimable, uint32_t AEleve, uint32_t AClasse);
};

class TLivretProPageInterieure : public TLivretGenePageInterieure {
 public:
  TLivretProPageInterieure(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                           uint32_t AClasse, TPrinterOrientation AOrientation);

 protected:
  bool AvecNomsProfesseurs() const override { return FOptions.FAvecNomProfPro; }
};

}  // namespace calvane
