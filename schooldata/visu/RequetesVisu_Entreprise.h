#pragma once

// The texts of the companies that take pupils as interns: name, address,
// telephones, professional domain, trades and registration numbers.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuCoordonnees;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuMetier;
class TRequetesVisuSiegeSocial;
class TXiCompagnieAssurance;
class TXiEntreprise;
class TXiRelationEntrepriseMetier;
struct TypeCoordonnees;
struct TypeEntreprise;

struct TSourcesVisuEntreprise {
  TXiEntreprise& Entreprises;
  const TRequetesVisuSiegeSocial& SiegesSociaux;
  TXiCompagnieAssurance& Compagnies;
  const TRequetesVisuCoordonnees& Coordonnees;
  const TRequetesVisuDomaineProfessionnel& Domaines;
  TXiRelationEntrepriseMetier& RelationsMetiers;
  const TRequetesVisuMetier& Metiers;
};

// Every text takes a company number and is empty for 0 or a missing company.
class TRequetesVisuEntreprise : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisuEntreprise, TRequetesXi)

 public:
  // Keeps the references; owns nothing.
  explicit TRequetesVisuEntreprise(const TSourcesVisuEntreprise& ASources) : FSources(ASources) {}

  // With ADistinction, a name that several companies bear is followed by
  // " - " and the one-line address, then " - " and the town, when not empty.
  std::string RaisonSociale(uint32_t AEntreprise, bool AAvecDistinction) const;
  // The four address lines joined by single spaces, empty ones too.
  std::string Adresse(uint32_t AEntreprise) const;
  std::string Adresse1(uint32_t AEntreprise) const;
  std::string Adresse2(uint32_t AEntreprise) const;
  std::string Adresse3(uint32_t AEntreprise) const;
  std::string Adresse4(uint32_t AEntreprise) const;
  std::string CodePostal(uint32_t AEntreprise) const;
  std::string Ville(uint32_t AEntreprise) const;
  std::string Pays(uint32_t AEntreprise) const;
  // The first line as stored, each other line and the postcode trimmed on a
  // line of its own when not empty, then the town after a space.
  std::string AdresseComplete(uint32_t AEntreprise) const;
  std::string TelephoneFixe(uint32_t AEntreprise, bool AGroupe) const;
  std::string AutreTelephone(uint32_t AEntreprise, bool AGroupe) const;
  std::string DomaineProfessionnel(uint32_t AEntreprise) const;
  std::string NoSIRET(uint32_t AEntreprise) const;
  std::string NoURSSAF(uint32_t AEntreprise) const;
  // The trades' labels joined by commas.
  std::string Metiers(uint32_t AEntreprise) const;

 private:
  const TypeEntreprise* Ligne(uint32_t AEntreprise) const;
  // The company's contact record, a new record's defaults without one; false
  // for a missing company.
  bool LireCoordonnees(uint32_t AEntreprise, TypeCoordonnees& ACoordonnees) const;
  std::string ChampCoordonnees(uint32_t AEntreprise, std::string TypeCoordonnees::*AChamp) const;

  TSourcesVisuEntreprise FSources;
};

}  // namespace calvane
