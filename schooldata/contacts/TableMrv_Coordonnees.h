#pragma once

// The contact details of a person or a body: postal address, telephones, mail
// and web site, with the consents that go with them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/formatage/TelephonePortable.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"

namespace calvane {

class TBaseXi;

struct TypeCoordonnees {
  uint32_t Ident = 0;
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;  // 0: the city's department applies
  uint32_t NumeroPays = 0;
  bool AdressePrivee = false;
  std::string TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  // The stored byte as read: anything but 0 allows, and a value other than 1,
  // which a file may hold, is left for the guardian verifier to mend.
  uint8_t SMSAutorise = 0;
  std::string AutreTelephone;
  std::string Email;
  bool EmailAutorise = false;
  bool CourrierPapierAutorise = false;
  std::string SiteInternet;
};
BOOST_DESCRIBE_STRUCT(TypeCoordonnees, (),
                      (Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille,
                       NumeroDepartement, NumeroPays, AdressePrivee, TelephoneFixe,
                       TelephonePortable, SMSAutorise, AutreTelephone, Email, EmailAutorise,
                       CourrierPapierAutorise, SiteInternet))

// Keeps the departments, countries and cities for its whole life.
class TXiCoordonnees : public TXiMrv<TypeCoordonnees> {
  CALVANE_CLASSE(TXiCoordonnees, TXiMrv<TypeCoordonnees>)

 public:
  static std::unique_ptr<TXiCoordonnees> CreerDansBase(TBaseXi& ABase);
  TXiCoordonnees(TXiDepartement& ADepartements, TXiPays& APays, TXiVille& AVilles);

  void DeclarerReferencements() override;
  // Paper mail allowed.
  void InitialiserNouvelArticle(TypeCoordonnees& AArticle) const override;

  std::vector<uint32_t> CoordonneesDeDepartement(uint32_t ADepartement);
  std::vector<uint32_t> CoordonneesDePays(uint32_t APays);
  std::vector<uint32_t> CoordonneesDeVille(uint32_t AVille);
  // Its own department, else its city's; raises EExceptionArticleInexistant
  // for a missing row.
  uint32_t DepartementDeCoordonnees(uint32_t ACoordonnees) const;
  uint32_t VilleDeCoordonnees(uint32_t ACoordonnees) const;
  std::string LibelleVilleDeCoordonnees(uint32_t ACoordonnees) const;

  TXiDepartement& Departements() const { return FDepartements; }
  TXiPays& Pays() const { return FPays; }
  TXiVille& Villes() const { return FVilles; }

 private:
  TXiDepartement& FDepartements;
  TXiPays& FPays;
  TXiVille& FVilles;
  TIndex* FIndexCodePostal;
  TIndex* FIndexDepartement;
  TIndex* FIndexPays;
  TIndex* FIndexVille;
};

}  // namespace calvane
