#pragma once

#include <cstdint>
#include <vector>

#include "shared/impression/RapportApercu.h"

namespace calvane {

class TRapport;

// A generated report and its current target as the preview windows see them: the recorded
// pages, the target's kind and margins, the printer's copies, and the output of a range. The
// report outlives this object.
class TRapportApercuImpression : public IRapportApercu {
 public:
  explicit TRapportApercuImpression(TRapport& ARapport) : FRapport(ARapport) {}

  int32_t NombrePages() const override;
  TTaillePageApercu TaillePage(int32_t ANumero) const override;
  std::vector<uint8_t> ImagePage(int32_t ANumero, int32_t ALargeur,
                                 int32_t AHauteur) const override;
  bool Paysage() const override;
  TypeCibleApercu Cible() const override;
  bool UnDocumentParRessource() const override;
  TMargesApercu MargesNonImprimables() const override;
  // The printer's copies; 1 for another target.
  int32_t Copies() const override;
  // Stored in the printer's options, which the printer then takes.
  void SetCopies(int32_t ACopies) override;
  // The range becomes the documents' range (a mail or a publication frees the preview's pages
  // instead) and the target runs; false without a target.
  bool Lancer(int32_t APremiere, int32_t ADerniere) override;

 private:
  TRapport& FRapport;
};

}  // namespace calvane
