/*
 * Declares the row that stores one pupil's result on one pillar element, and the table class that
 * holds and searches such rows. The row's links are plain numbers; ReferencesArticle ties each of
 * them to a table type at compile time, while DeclarerReferencements does so at run time through
 * the table references kept by the class.
 */
#pragma once

// The acquisition of a pillar element by a pupil.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiNiveauDAcquisition;
class TXiRelationElevePilierDeCompetence;
class TXiEleve;
class TXiElementPilierDeCompetence;

struct TypeRelationEleveElementPilier {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroElementPilier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  // Stays 0 until a level is set; its entry in ReferencesArticle is the one that carries false.
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime Date = 0;
  std::string Observation;
};
// Boost.Describe sees just the members listed here, so a field added to the structure must be
// added to this list as well to be visible to reflection.
BOOST_DESCRIBE_STRUCT(TypeRelationEleveElementPilier, (),
                      (Ident, NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier,
                       NumeroNiveauDAcquisition, Date, Observation))
TReferences<
    TReference<&TypeRelationEleveElementPilier::NumeroEleve, TXiEleve>,
    TReference<&TypeRelationEleveElementPilier::NumeroElementPilier, TXiElementPilierDeCompetence>,
    TReference<&TypeRelationEleveElementPilier::NumeroRelationElevePilier,
               TXiRelationElevePilierDeCompetence>,
    TReference<&TypeRelationEleveElementPilier::NumeroNiveauDAcquisition, TXiNiveauDAcquisition,
               false>>
ReferencesArticle(const TypeRelationEleveElementPilier*);

class TXiRelationEleveElementPilier : public TXiMrv<TypeRelationEleveElementPilier> {
  CALVANE_CLASSE(TXiRelationEleveElementPilier, TXiMrv<TypeRelationEleveElementPilier>)

 public:
  static std::unique_ptr<TXiRelationEleveElementPilier> CreerDansBase(TBaseXi& ABase);
  TXiRelationEleveElementPilier(TXiElementPilierDeCompetence& AElements, TXiEleve& AEleves,
                                TXiRelationElevePilierDeCompetence& AElevesPiliers,
                                TXiNiveauDAcquisition& ANiveauxDAcquisition);
  void DeclarerReferencements() override;

  // The pupil's rows in the order of the unique index.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  // The pupil's result on the element within that pupil-pillar row, 0 when none.
  uint32_t ChercherRelation(uint32_t AEleve, uint32_t AElement, uint32_t ARelationPilier);

 private:
  // References, not owned objects: the four tables must outlive this one, and the members cannot
  // be pointed at other tables later.
  TXiElementPilierDeCompetence& FElements;
  TXiEleve& FEleves;
  TXiRelationElevePilierDeCompetence& FElevesPiliers;
  TXiNiveauDAcquisition& FNiveauxDAcquisition;
  // Slots are known by position: 0 is the unique key led by the pupil, 1 is led by the
  // pupil-pillar row, 2 holds the element and 3 the level. Reordering them in the constructor
  // would silently change what the lookups search.
  TIndex* FIndexes[4];
};

}  // namespace calvane
