#pragma once

// What the people and class tables read of tables that other units of this
// layer build (establishments, contracts, subjects, rooms, teacher profiles,
// class constraints): the tables, to declare references to them, and the few
// members their new-row defaults and checks read. A table the base does not
// hold is null and is then not referenced; a member without a reader answers 0.

#include <cstdint>
#include <functional>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

struct TLiensTablesExterieures {
  TXiClientServeur_* EtablissementsBase = nullptr;
  TXiClientServeur_* Etablissements = nullptr;
  TXiClientServeur_* Contrats = nullptr;
  TXiClientServeur_* Matieres = nullptr;
  TXiClientServeur_* Disciplines = nullptr;
  TXiClientServeur_* Salles = nullptr;
  TXiClientServeur_* NaturesSupport = nullptr;
  TXiClientServeur_* ModalitesService = nullptr;
  TXiClientServeur_* ModalitesAffectation = nullptr;
  TXiClientServeur_* AutorisationsProfesseur = nullptr;
  TXiClientServeur_* ContraintesClasse = nullptr;

  std::function<uint32_t()> EtablissementPrincipal;
  std::function<uint32_t()> ContratVide;
  std::function<uint32_t(std::string_view ACode)> ContratDeCode;
  std::function<uint32_t()> MatiereVide;
  std::function<uint32_t()> ProfilProfesseur1;
  // NumeroEtablissement of a row of the base's establishments.
  std::function<uint32_t(uint32_t AEtablissementBase)> EtablissementDEtablissementBase;

  uint32_t LireEtablissementPrincipal() const {
    return EtablissementPrincipal ? EtablissementPrincipal() : 0;
  }
  uint32_t LireContratVide() const { return ContratVide ? ContratVide() : 0; }
  uint32_t LireContratDeCode(std::string_view ACode) const {
    return ContratDeCode ? ContratDeCode(ACode) : 0;
  }
  uint32_t LireMatiereVide() const { return MatiereVide ? MatiereVide() : 0; }
  uint32_t LireProfilProfesseur1() const { return ProfilProfesseur1 ? ProfilProfesseur1() : 0; }
  uint32_t LireEtablissementDEtablissementBase(uint32_t AEtablissementBase) const {
    return EtablissementDEtablissementBase ? EtablissementDEtablissementBase(AEtablissementBase)
                                           : 0;
  }
};

// The links of a base: its tables of those names, and the readers of their
// members once their units are in the catalogue.
TLiensTablesExterieures LiensTablesExterieures(TBaseXi& ABase);

// The base's table whose class is named ANomClasse; null when it has none.
TXiClientServeur_* TableDeBaseParNomClasse(TBaseXi& ABase, std::string_view ANomClasse);

// A reference declared only when the referenced table is in the base.
void DeclarerReferencementSiPresent(TXiClientServeur_& ATable, std::string_view ANomChamp,
                                    TXiClientServeur_* ADestination, bool AZeroAccepte);

}  // namespace calvane
