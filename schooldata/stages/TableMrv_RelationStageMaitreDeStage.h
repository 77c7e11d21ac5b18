/*
 * Declares the link row between an internship and a tutor, and the table that searches it. Every
 * lookup fills the leading fields of a blank key, then picks the index whose order suits the
 * result: by tutor, by internship or by rank. Some methods return link numbers and others follow
 * each link to the tutor or internship it names, so the two kinds of number must not be mixed.
 */
#pragma once

// The tutors of each internship, in their order of rank, with their
// assessment.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TXiMaitreDeStage;
class TBaseXi;
class TXiMaitreDeStage;
class TXiStage;

struct TypeRelationStageMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  // A row of the internship tutor table, which this program does not hold yet.
  uint32_t NumeroMaitreDeStage = 0;
  std::string Appreciation;
  // Smaller values come first in the lists ordered by rank.
  int32_t OrdreHierarchique = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStageMaitreDeStage, (),
                      (Ident, NumeroStage, NumeroMaitreDeStage, Appreciation, OrdreHierarchique))
TReferences<TReference<&TypeRelationStageMaitreDeStage::NumeroStage, TXiStage>,
            TReference<&TypeRelationStageMaitreDeStage::NumeroMaitreDeStage, TXiMaitreDeStage>>
ReferencesArticle(const TypeRelationStageMaitreDeStage*);

class TXiRelationStageMaitreDeStage : public TXiMrv<TypeRelationStageMaitreDeStage> {
  CALVANE_CLASSE(TXiRelationStageMaitreDeStage, TXiMrv<TypeRelationStageMaitreDeStage>)

 public:
  static std::unique_ptr<TXiRelationStageMaitreDeStage> CreerDansBase(TBaseXi& ABase);
  TXiRelationStageMaitreDeStage(TXiMaitreDeStage& AMaitresDeStage, TXiStage& AStages);

  void DeclarerReferencements() override;

  // Their link; 0 when none.
  uint32_t RelationStageMaitreDeStage(uint32_t AStage, uint32_t AMaitre) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroStage = AStage;
    cle.NumeroMaitreDeStage = AMaitre;
    // Both fields of the unique index are matched, so there is at most one link to find.
    return FIndexStage->ChercherNumero(cle, 2);
  }
  // The internship's links, first in the hierarchy first.
  std::vector<uint32_t> RelationsDeStage(uint32_t AStage) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroStage = AStage;
    return FIndexOrdre->NumerosPourCle(cle, 1);
  }
  // Returns link numbers, ordered by internship; StagesDeMaitreDeStage gives the internships
  // themselves.
  std::vector<uint32_t> RelationsDeMaitreDeStage(uint32_t AMaitre) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroMaitreDeStage = AMaitre;
    return FIndexMaitre->NumerosPourCle(cle, 1);
  }

  // The tutor's internships, by internship.
  std::vector<uint32_t> StagesDeMaitreDeStage(uint32_t AMaitre) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroMaitreDeStage = AMaitre;
    std::vector<uint32_t> stages;
    // The unique pair in FIndexStage means no internship appears twice here.
    for (uint32_t numero : FIndexMaitre->NumerosPourCle(cle, 1))
      stages.push_back(Donnees(numero).NumeroStage);
    return stages;
  }

  // The internship's tutors, by tutor number.
  std::vector<uint32_t> MaitresDeStageDeStage(uint32_t AStage) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroStage = AStage;
    std::vector<uint32_t> maitres;
    // FIndexStage orders by tutor number and ignores rank: with tutor 7 at rank 2 and tutor 12 at
    // rank 1, the result is 7, 12.
    for (uint32_t numero : FIndexStage->NumerosPourCle(cle, 1))
      maitres.push_back(Donnees(numero).NumeroMaitreDeStage);
    return maitres;
  }
  // The internship's tutors, first in the hierarchy first.
  std::vector<uint32_t> MaitresDeStageParOrdreHierarchique(uint32_t AStage) {
    TypeRelationStageMaitreDeStage cle;
    cle.NumeroStage = AStage;
    std::vector<uint32_t> maitres;
    // The same two tutors come out here as 12, 7, because FIndexOrdre sorts on OrdreHierarchique.
    for (uint32_t numero : FIndexOrdre->NumerosPourCle(cle, 1))
      maitres.push_back(Donnees(numero).NumeroMaitreDeStage);
    return maitres;
  }

 private:
  // Both tables are held by reference and must outlive this one.
  TXiMaitreDeStage& FMaitresDeStage;
  TXiStage& FStages;
  TIndex* FIndexStage;
  TIndex* FIndexMaitre;
  TIndex* FIndexOrdre;
};

}  // namespace calvane
