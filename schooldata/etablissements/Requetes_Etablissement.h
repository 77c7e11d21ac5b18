#pragma once

// Addresses and towns of establishments.

#include <cstdint>
#include <vector>

#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"

namespace calvane {

class TRequetesEtablissement : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEtablissement, TRequetesXi)

 public:
  // Keeps what it is given and owns none of it.
  TRequetesEtablissement(TXiEtablissement& AEtablissements, TXiCoordonnees& ACoordonnees,
                         TXiVille& AVilles, TXiPays& APays, TXiDepartement& ADepartements,
                         TRequetesCoordonnees& ARequetesCoordonnees);

  // The empty address for a missing establishment.
  void InfosAdresseEtablissement(uint32_t ANumeroEtablissement, TypeInfosAdresse& AAdresse) const;
  // In row-number order.
  std::vector<uint32_t> EtablissementsDeVille(uint32_t ANumeroVille) const;
  int32_t NombreEtablissementsDeVille(uint32_t ANumeroVille) const;

 private:
  TXiEtablissement& FEtablissements;
  TXiCoordonnees& FCoordonnees;
  TXiVille& FVilles;
  TXiPays& FPays;
  TXiDepartement& FDepartements;
  TRequetesCoordonnees& FRequetesCoordonnees;
};

}  // namespace calvane
