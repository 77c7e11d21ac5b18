/*
 * Declares the link row between an internship and a teacher, and the table that searches it.
 * RelationStageProfesseur finds the single link of a pair, and both the membership test and the
 * assessment lookup rest on it. The lists by internship follow the teachers' rank, those by
 * teacher follow the internship number.
 */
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
  // Lower values are listed first; equal values are accepted within one internship.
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
  TXiRelationStageProfesseur(TXiStage& AStages, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  // The internship's referent teachers, by rank.
  std::vector<uint32_t> ProfesseursDeStage(uint32_t AStage) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = AStage;
    std::vector<uint32_t> professeurs;
    // Searching FIndexOrdre and not FIndexStage is what gives rank order: teacher 4 at rank 2 and
    // teacher 9 at rank 1 come out as 9, 4.
    for (uint32_t numero : FIndexOrdre->NumerosPourCle(cle, 1))
      professeurs.push_back(Donnees(numero).NumeroProfesseur);
    return professeurs;
  }
  // Their link; 0 when none.
  uint32_t RelationStageProfesseur(uint32_t AStage, uint32_t AProfesseur) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = AStage;
    cle.NumeroProfesseur = AProfesseur;
    // Both key fields are matched on the unique index, so the answer is one link or 0.
    return FIndexStage->ChercherNumero(cle, 2);
  }
  bool EstProfesseurDeStage(uint32_t AStage, uint32_t AProfesseur) {
    return RelationStageProfesseur(AStage, AProfesseur) != 0;
  }
  // Empty when they are not linked.
  std::string AppreciationProfesseur(uint32_t AStage, uint32_t AProfesseur) {
    const uint32_t relation = RelationStageProfesseur(AStage, AProfesseur);
    // The test keeps row 0 from being read. An empty result does not prove the link is absent, as
    // a linked teacher may have an empty assessment; EstProfesseurDeStage tells the two apart.
    return relation != 0 ? Donnees(relation).Appreciation : std::string();
  }
  // The internship's links, by rank.
  std::vector<uint32_t> RelationsDeStage(uint32_t AStage) {
    TypeRelationStageProfesseur cle;
    cle.NumeroStage = AStage;
    return FIndexOrdre->NumerosPourCle(cle, 1);
  }
  // Returns link numbers, which StagesDeProfesseur turns into internship numbers.
  std::vector<uint32_t> RelationsDeProfesseur(uint32_t AProfesseur) {
    TypeRelationStageProfesseur cle;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexProfesseur->NumerosPourCle(cle, 1);
  }
  // The internships the teacher is a referent of, by internship.
  std::vector<uint32_t> StagesDeProfesseur(uint32_t AProfesseur) {
    std::vector<uint32_t> stages;
    // Keeps the index order, and no internship repeats because each pair is unique.
    for (uint32_t numero : RelationsDeProfesseur(AProfesseur))
      stages.push_back(Donnees(numero).NumeroStage);
    return stages;
  }

 private:
  // Both tables are referenced, not owned, and must outlive this one.
  TXiStage& FStages;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexStage;
  TIndex* FIndexOrdre;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
