#pragma once

// Correspondences between rows of this base, by their stored ident, and the
// resources of the timetabling product, by their two labels.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeCorrespondanceRessourceZav : uint8_t {
  MatiereZav,
  ProfZav,
  ClasseZav,
  GroupeZav,
  SalleZav
};
BOOST_DESCRIBE_ENUM(TypeCorrespondanceRessourceZav, MatiereZav, ProfZav, ClasseZav, GroupeZav,
                    SalleZav)

struct TypeCorrespondance {
  uint32_t Ident = 0;
  uint32_t IdentCVL = 0;  // the ident of the resource's row, not its number
  std::string Libelle1Zav;
  std::string Libelle2Zav;
  TypeCorrespondanceRessourceZav Genre = MatiereZav;
};
BOOST_DESCRIBE_STRUCT(TypeCorrespondance, (), (Ident, IdentCVL, Libelle1Zav, Libelle2Zav, Genre))

class TXiCorrespondance : public TXiMrv<TypeCorrespondance> {
  CALVANE_CLASSE(TXiCorrespondance, TXiMrv<TypeCorrespondance>)

 public:
  TXiCorrespondance();

  // The resource by its ident, in the table its kind names; rooms have none.
  void DeclarerReferencements() override;

  // The correspondences of a resource of this base, given by its ident.
  std::vector<uint32_t> CorrespondancesDeRessource(TypeCorrespondanceRessourceZav AGenre,
                                                   uint32_t AIdentCVL);

 private:
  TIndex* FIndexGenreIdent;
};

}  // namespace calvane
