#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesPassageInfirmerie;
class TRequetesVisuEleve;
class TXiActeMedical;
class TXiMatiere;
class TXiPassageInfirmerie;
class TXiRelationActeMedicalPassageInfirmerie;
class TXiRelationSymptomeMedicalPassageInfirmerie;
class TXiSymptomeMedical;

// What the base lends the infirmary-visit formatter.
struct TSourcesVisuPassageInfirmerie {
  TXiPassageInfirmerie& Passages;
  TRequetesPassageInfirmerie& RequetesPassages;
  TXiActeMedical& Actes;
  TXiSymptomeMedical& Symptomes;
  TXiRelationActeMedicalPassageInfirmerie& RelationsActes;
  TXiRelationSymptomeMedicalPassageInfirmerie& RelationsSymptomes;
  TXiMatiere& Matieres;
  const TRequetesVisuEleve& VisuEleves;
};

// The comment of the infirmary visits, kept from whoever may not read a confidential one.
class TRequetesVisuPassageInfirmerie : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPassageInfirmerie, TRequetesVisu)

 public:
  explicit TRequetesVisuPassageInfirmerie(const TSourcesVisuPassageInfirmerie& ASources)
      : FSources(ASources) {}

  // A confidential comment without AAccesConfidentiel gives the infirmary's notice; line
  // breaks become spaces when ASurUneLigne; empty for a missing visit.
  std::string CommentairePassage(uint32_t ANumero, bool AAccesConfidentiel,
                                 bool ASurUneLigne) const;

 private:
  TSourcesVisuPassageInfirmerie FSources;
};

void EnregistrerRequetesVisu_PassageInfirmerie();

}  // namespace calvane
