#pragma once

// The teachers following each internship, in their order of rank, with
// their assessment.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiStage;
class TXiProfesseur;

struct TypeRelationStageProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  std::string Appreciation;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStageProfesseur, (),
                      (Ident, NumeroStage, NumeroProfesseur, OrdreHierarchique, Appreciation))
TReferences<TReference<&TypeRelationStageProfesseur::NumeroStage, TXiStage>,
            TReference<&TypeRelationStageProfesseur::NumeroProfesseur, TXiProfesseur>>
ReferencesArticle(const TypeRelationStageProfesseur*);

class TXiRelationStageProfesseur : public TXiMrv<TypeRelationStageProfesseur> {
  CALVANE_CLASSE(TXiRelationStageProfesseur, TXiMrv<TypeRelationStageProfesseur>)

 public:
  static std::unique_ptr<TXiRelationStageProfesseur> CreerDansBase(TBaseXi& ABase);
  TXiRelationStageProfesseur(TXiStage& AStages, TXiProfesseur& AProfesseurs)
      : FStages(AStages), FProfesseurs(AProfesseurs) {
    FIndexStage = CreerIndex(true, {"NumeroStage", "NumeroProfesseur"});
    FIndexOrdre = CreerIndex(false, {"NumeroStage", "OrdreHierarchique"});
    CreerIndex(false, {"NumeroProfesseur", "NumeroStage"});
  }

  void DeclarerReferencements() override;

  // The internship's referent teachers, by rank.
  std::vector<uint32_t> ProfesseursDeStage(uint32_t AStage) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = AStage;
    std::vector<uint32_t> professeurs;
    for (uint32_t numero : FIndexOrdre->NumerosPourCle(cle, 1))
      professeurs.push_back(Donnees(numero).NumeroProfesseur);
    return professeurs;
  }
  bool EstProfesseurDeStage(uint32_t AStage, uint32_t AProfesseur) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = AStage;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexStage->ChercherNumero(cle, 2) != 0;
  }

 private:
  TXiStage& FStages;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexStage;
  TIndex* FIndexOrdre;
};

}  // namespace calvane
