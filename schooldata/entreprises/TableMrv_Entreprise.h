#pragma once

// The companies that take pupils as interns.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiCompagnieAssurance;
class TXiCoordonnees;
class TXiDomaineProfessionnel;
class TXiSiegeSocial;
struct TypeCoordonnees;

struct TypeEntreprise {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  std::string RaisonSociale;
  uint32_t NumeroDomaineProfessionnel = 0;
  std::string Commentaire;
  std::string NoSIRET;
  std::string NoURSSAF;
  std::string NoAPE;
  uint32_t NumeroCompagnieAssurance = 0;
  std::string PoliceAssurance;
  bool Hebergement = false;
  uint32_t NumeroSiegeSocial = 0;
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeEntreprise, (),
                      (Ident, NumeroCoordonnees, RaisonSociale, NumeroDomaineProfessionnel,
                       Commentaire, NoSIRET, NoURSSAF, NoAPE, NumeroCompagnieAssurance,
                       PoliceAssurance, Hebergement, NumeroSiegeSocial, EstExtrait))

class TXiEntreprise : public TXiMrv<TypeEntreprise> {
  CALVANE_CLASSE(TXiEntreprise, TXiMrv<TypeEntreprise>)

 public:
  static std::unique_ptr<TXiEntreprise> CreerDansBase(TBaseXi& ABase);
  TXiEntreprise(TXiCoordonnees& ACoordonnees, TXiCompagnieAssurance& ACompagnies,
                TXiDomaineProfessionnel& ADomaines, TXiSiegeSocial& ASieges);

  void DeclarerReferencements() override;
  // A new company is extracted.
  void InitialiserNouvelArticle(TypeEntreprise& AArticle) const override;

  // Its name; empty when the company is missing.
  std::string RaisonSociale(uint32_t AEntreprise) const;

  // The companies of that name, as the name index compares names.
  std::vector<uint32_t> EntreprisesDeRaisonSociale(const std::string& ARaisonSociale);
  // A copy of the company's contact record; the defaults of a new record when
  // the company or its record is missing.
  void CoordonneesDEntreprise(uint32_t AEntreprise, TypeCoordonnees& ACoordonnees) const;
  std::vector<uint32_t> EntreprisesDeSiegeSocial(uint32_t ASiegeSocial);
  std::vector<uint32_t> EntreprisesDeCompagnieAssurance(uint32_t ACompagnie);
  std::vector<uint32_t> EntreprisesDeDomaineProfessionnel(uint32_t ADomaine);

 private:
  TIndex* FIndexRaisonSociale;
  TIndex* FIndexSiegeSocial;
  TIndex* FIndexCompagnieAssurance;
  TIndex* FIndexDomaineProfessionnel;
  TXiCoordonnees& FCoordonnees;
  TXiCompagnieAssurance& FCompagnies;
  TXiDomaineProfessionnel& FDomaines;
  TXiSiegeSocial& FSieges;
};

}  // namespace calvane
