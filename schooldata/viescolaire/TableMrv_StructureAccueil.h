#pragma once

// The structures outside the school that host pupils carrying out a
// sanction.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiCoordonnees;

struct TypeStructureAccueil {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroCoordonnees = 0;
};
BOOST_DESCRIBE_STRUCT(TypeStructureAccueil, (), (Ident, Nom, NumeroCoordonnees))
TReferences<TReference<&TypeStructureAccueil::NumeroCoordonnees, TXiCoordonnees, false>>
ReferencesArticle(const TypeStructureAccueil*);

class TXiStructureAccueil : public TXiMrv<TypeStructureAccueil> {
  CALVANE_CLASSE(TXiStructureAccueil, TXiMrv<TypeStructureAccueil>)

 public:
  static std::unique_ptr<TXiStructureAccueil> CreerDansBase(TBaseXi& ABase);
  // Keeps the contact details for its whole life.
  explicit TXiStructureAccueil(TXiCoordonnees& ACoordonnees);

  void DeclarerReferencements() override;

 private:
  TXiCoordonnees& FCoordonnees;
};

}  // namespace calvane
