#pragma once

// The establishment behind a row of the base's establishments, and the
// principal establishment's name and national number.

#include <cstdint>
#include <string>

#include "schooldata/etablissements/Requetes_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"

namespace calvane {

class TRequetesEtablissementBase : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEtablissementBase, TRequetesXi)

 public:
  // Keeps what it is given and owns none of it.
  TRequetesEtablissementBase(TXiEtablissement& AEtablissements,
                             TXiEtablissementBase& AEtablissementsBase,
                             TXiCoordonnees& ACoordonnees,
                             TRequetesCoordonnees& ARequetesCoordonnees,
                             TRequetesEtablissement& ARequetesEtablissement);

  // False and an empty record unless both rows exist.
  bool LireEtablissement(uint32_t ANumeroEtablissementBase,
                         TypeEtablissement& AEtablissement) const;
  uint32_t NumeroEtablissement(uint32_t ANumeroEtablissementBase) const;
  void InfosAdresseEtablissementBase(uint32_t ANumeroEtablissementBase,
                                     TypeInfosAdresse& AAdresse) const;
  // Always empty for Et_Secondaire.
  std::string NumeroRNEDeRang(TypeRangEtablissement ARang) const;
  std::string NumeroRNEPrincipal() const { return NumeroRNEDeRang(Et_Principal); }
  std::string NomEtablissement() const;

 private:
  TXiEtablissement& FEtablissements;
  TXiEtablissementBase& FEtablissementsBase;
  TXiCoordonnees& FCoordonnees;
  TRequetesCoordonnees& FRequetesCoordonnees;
  TRequetesEtablissement& FRequetesEtablissement;
};

}  // namespace calvane
