/*
 * Declares the link between a level and an orientation, which can also carry a nature. The row
 * holds only numbers, and the declaration of ReferencesArticle ties each of them to its table
 * class at compile time. The table then answers for an exact pair with ChercherRelation, or for
 * one side at a time with the searches that return lists.
 */
#pragma once

// The orientations open after each level, with their nature.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiNiveau;
class TXiOrientation;
class TXiNature;

struct TypeRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroOrientation = 0;
  // Stays 0 when the link has no nature; the other two references are not optional.
  uint32_t NumeroNature = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationOrientationNiveau, (),
                      (Ident, NumeroNiveau, NumeroOrientation, NumeroNature))
TReferences<TReference<&TypeRelationOrientationNiveau::NumeroNiveau, TXiNiveau>,
            TReference<&TypeRelationOrientationNiveau::NumeroOrientation, TXiOrientation>,
            TReference<&TypeRelationOrientationNiveau::NumeroNature, TXiNature, false>>
ReferencesArticle(const TypeRelationOrientationNiveau*);

class TXiRelationOrientationNiveau : public TXiMrv<TypeRelationOrientationNiveau> {
  CALVANE_CLASSE(TXiRelationOrientationNiveau, TXiMrv<TypeRelationOrientationNiveau>)

 public:
  static std::unique_ptr<TXiRelationOrientationNiveau> CreerDansBase(TBaseXi& ABase);
  // The three tables are kept by reference, so they must outlive this one.
  TXiRelationOrientationNiveau(TXiNiveau& ANiveaux, TXiOrientation& AOrientations,
                               TXiNature& ANatures);

  void DeclarerReferencements() override;

  // Gives the number of the link row, not of the level or the orientation; read that row to get
  // the nature.
  uint32_t ChercherRelation(uint32_t ANiveau, uint32_t AOrientation);
  std::vector<uint32_t> NumerosDeNiveau(uint32_t ANiveau);
  std::vector<uint32_t> NumerosDOrientation(uint32_t AOrientation);
  // Nature 0 gives the rows without nature.
  std::vector<uint32_t> NumerosDeNature(uint32_t ANature);
  // The orientations open after the level, by number.
  std::vector<uint32_t> OrientationsDeNiveau(uint32_t ANiveau);

 private:
  TXiNiveau& FNiveaux;
  TXiOrientation& FOrientations;
  TXiNature& FNatures;
  TIndex* FIndexNiveauOrientation;
  TIndex* FIndexOrientation;
  TIndex* FIndexNature;
};

}  // namespace calvane
