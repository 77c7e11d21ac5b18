/*
 * Goes from a row of the base's establishments to the establishment it points to, then reads its
 * number, address, national number or name. LireEtablissement makes both hops and the other
 * methods start from it. Those that return a field ignore its result and rely on the record being
 * empty after a failure.
 */
#include "schooldata/etablissements/Requetes_EtablissementBase.h"

namespace calvane {

TRequetesEtablissementBase::TRequetesEtablissementBase(
    TXiEtablissement& AEtablissements, TXiEtablissementBase& AEtablissementsBase,
    TXiCoordonnees& ACoordonnees, TRequetesCoordonnees& ARequetesCoordonnees,
    TRequetesEtablissement& ARequetesEtablissement)
    : FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FCoordonnees(ACoordonnees),
      FRequetesCoordonnees(ARequetesCoordonnees),
      FRequetesEtablissement(ARequetesEtablissement) {}

bool TRequetesEtablissementBase::LireEtablissement(uint32_t ANumeroEtablissementBase,
                                                   TypeEtablissement& AEtablissement) const {
  // Cleared before the first lookup, so a caller that reuses a record doesn't keep the previous
  // establishment's fields when the base row is missing.
  AEtablissement = TypeEtablissement{};
  TypeEtablissementBase base;
  if (!FEtablissementsBase.LireArticleSiExistant(ANumeroEtablissementBase, base)) return false;
  return FEtablissements.LireArticleSiExistant(base.NumeroEtablissement, AEtablissement);
}

uint32_t TRequetesEtablissementBase::NumeroEtablissement(uint32_t ANumeroEtablissementBase) const {
  TypeEtablissement etablissement;
  // Both rows have to exist, not just the link: if the base row names establishment 12 and row 12
  // is missing, the answer is 0, not 12.
  if (!LireEtablissement(ANumeroEtablissementBase, etablissement)) return 0;
  return FEtablissementsBase.Donnees(ANumeroEtablissementBase).NumeroEtablissement;
}

void TRequetesEtablissementBase::InfosAdresseEtablissementBase(uint32_t ANumeroEtablissementBase,
                                                               TypeInfosAdresse& AAdresse) const {
  TypeEtablissement etablissement;
  // On failure the empty record's NumeroCoordonnees goes to the address lookup.
  LireEtablissement(ANumeroEtablissementBase, etablissement);
  FRequetesCoordonnees.InfosAdresse(etablissement.NumeroCoordonnees, AAdresse);
}

std::string TRequetesEtablissementBase::NumeroRNEDeRang(TypeRangEtablissement ARang) const {
  TypeEtablissement etablissement;
  // The rank is first turned into a row number of the base's establishments, which is what
  // LireEtablissement expects, not an establishment number.
  LireEtablissement(FEtablissementsBase.EtablissementDeRang(ARang), etablissement);
  return etablissement.NumeroRNE;
}

std::string TRequetesEtablissementBase::NomEtablissement() const {
  TypeEtablissement etablissement;
  LireEtablissement(FEtablissementsBase.EtablissementPrincipal(), etablissement);
  return etablissement.Nom;
}

}  // namespace calvane
