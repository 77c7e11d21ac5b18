/*
 * Resolves the address of an establishment through its contact details, and finds the
 * establishments of a town by comparing those addresses. The count is built on the list, and the
 * list on the address lookup, so a change to InfosAdresseEtablissement reaches all three.
 */
#include "schooldata/etablissements/Requetes_Etablissement.h"

#include "foundation/collections/EnsembleCardinal.h"

namespace calvane {

TRequetesEtablissement::TRequetesEtablissement(TXiEtablissement& AEtablissements,
                                               TXiCoordonnees& ACoordonnees, TXiVille& AVilles,
                                               TXiPays& APays, TXiDepartement& ADepartements,
                                               TRequetesCoordonnees& ARequetesCoordonnees)
    : FEtablissements(AEtablissements),
      FCoordonnees(ACoordonnees),
      FVilles(AVilles),
      FPays(APays),
      FDepartements(ADepartements),
      FRequetesCoordonnees(ARequetesCoordonnees) {}

void TRequetesEtablissement::InfosAdresseEtablissement(uint32_t ANumeroEtablissement,
                                                       TypeInfosAdresse& AAdresse) const {
  TypeEtablissement etablissement;
  // The result is ignored on purpose of the default record: with no such row, its
  // NumeroCoordonnees is what gets looked up.
  FEtablissements.LireArticleSiExistant(ANumeroEtablissement, etablissement);
  FRequetesCoordonnees.InfosAdresse(etablissement.NumeroCoordonnees, AAdresse);
}

std::vector<uint32_t> TRequetesEtablissement::EtablissementsDeVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> resultat;
  // The town is known only through the address, so every establishment is visited and its address
  // resolved; the cost grows with the whole table, not with the town.
  for (uint32_t numero : FEtablissements) {
    TypeInfosAdresse adresse;
    InfosAdresseEtablissement(numero, adresse);
    if (adresse.NumeroVille == ANumeroVille) resultat.push_back(numero);
  }
  return resultat;
}

int32_t TRequetesEtablissement::NombreEtablissementsDeVille(uint32_t ANumeroVille) const {
  // The set counts distinct row numbers.
  TypeEnsembleCardinal ensemble;
  for (uint32_t numero : EtablissementsDeVille(ANumeroVille)) ensemble.Add(numero);
  return ensemble.Count();
}

}  // namespace calvane
