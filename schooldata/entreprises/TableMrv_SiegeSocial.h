/*
 * Defines the head office row and its table class, which adds no search of its own to those of
 * TXiMrv. A row points to its contact record and its insurer by number, and DeclarerReferencements
 * tells the base class which table each number belongs to.
 */
#pragma once

// The head offices of the companies that host internships.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCoordonnees;
class TXiCompagnieAssurance;

struct TypeSiegeSocial {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroCoordonnees = 0;
  std::string NoSIRET;
  std::string NoURSSAF;
  uint32_t NumeroCompagnieAssurance = 0;
  std::string PoliceAssurance;
};
BOOST_DESCRIBE_STRUCT(TypeSiegeSocial, (),
                      (Ident, Nom, NumeroCoordonnees, NoSIRET, NoURSSAF, NumeroCompagnieAssurance,
                       PoliceAssurance))
TReferences<TReference<&TypeSiegeSocial::NumeroCoordonnees, TXiCoordonnees, false>,
            TReference<&TypeSiegeSocial::NumeroCompagnieAssurance, TXiCompagnieAssurance, false>>
ReferencesArticle(const TypeSiegeSocial*);

class TXiSiegeSocial : public TXiMrv<TypeSiegeSocial> {
  CALVANE_CLASSE(TXiSiegeSocial, TXiMrv<TypeSiegeSocial>)

 public:
  static std::unique_ptr<TXiSiegeSocial> CreerDansBase(TBaseXi& ABase);
  TXiSiegeSocial(TXiCoordonnees& ACoordonneess, TXiCompagnieAssurance& ACompagnieAssurances);

  void DeclarerReferencements() override;

 private:
  // Held by reference, so both tables must outlive this one; DeclarerReferencements passes on
  // their addresses.
  TXiCoordonnees& FCoordonneess;
  TXiCompagnieAssurance& FCompagnieAssurances;
};

}  // namespace calvane
