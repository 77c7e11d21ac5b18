#pragma once

// The national database's mirror: the divisions a group is made of, and the
// parts of each division. The group is a group for the kind
// tgr_GroupeComposante and a division otherwise.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDivisionGEP;
class TXiGroupeGEP;

enum TypeGenreRelationRessourceGEP : uint8_t { tgr_ClassePartie, tgr_GroupeComposante };
BOOST_DESCRIBE_ENUM(TypeGenreRelationRessourceGEP, tgr_ClassePartie, tgr_GroupeComposante)

struct TypeRelationGroupeDivisionGEP {
  uint32_t Ident = 0;
  TypeGenreRelationRessourceGEP GenreRelationRessourceGEP = tgr_ClassePartie;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroDivision = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationGroupeDivisionGEP, (),
                      (Ident, GenreRelationRessourceGEP, NumeroGroupe, NumeroDivision))

class TXiRelationGroupeDivisionGEP : public TXiMrv<TypeRelationGroupeDivisionGEP> {
  CALVANE_CLASSE(TXiRelationGroupeDivisionGEP, TXiMrv<TypeRelationGroupeDivisionGEP>)

 public:
  static std::unique_ptr<TXiRelationGroupeDivisionGEP> CreerDansBase(TBaseXi& ABase);
  // The group tables are read through the base's association of kinds.
  TXiRelationGroupeDivisionGEP(TXiDivisionGEP& ADivisions, TXiGroupeGEP& AGroupes);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeDivision(uint32_t ADivision);
  std::vector<uint32_t> RelationsDeGroupeEtGenre(uint32_t AGroupe,
                                                 TypeGenreRelationRessourceGEP AGenre);
  std::vector<uint32_t> DivisionsDeClassePartie(uint32_t AGroupe);
  // The class part standing for the division; 0 when none.
  uint32_t ClassePartieDeDivision(uint32_t ADivision);
  std::vector<uint32_t> RelationsDeGroupeComposante(uint32_t AGroupe);
  // The divisions the component group is made of, sorted, without repeats.
  std::vector<uint32_t> DivisionsDeGroupeComposante(uint32_t AGroupe);

 private:
  TXiDivisionGEP& FDivisions;
  TIndex* FIndexGroupe;
  TIndex* FIndexDivisionDeGenre;
  TIndex* FIndexDivision;
};

}  // namespace calvane
