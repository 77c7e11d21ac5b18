#include "schooldata/etablissements/TableMrv_Etablissement.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEtablissement::TXiEtablissement(TXiCoordonnees& ACoordonnees, TXiGenreEtablissement& AGenres,
                                   TXiZone& AZones)
    : FCoordonnees(ACoordonnees), FGenres(AGenres), FZones(AZones) {
  FIndexRNE = CreerIndexFiltre({"NumeroRNE"}, &TXiEtablissement::PredicatIndex);
  FIndexNom = CreerIndex(false, {"Nom"});
  FIndexCoordonnees = CreerIndex(false, {"NumeroCoordonnees"});
  FIndexGenre = CreerIndex(false, {"NumeroGenreEtablissement"});
  FIndexZone = CreerIndex(false, {"NumeroZone"});
}

void TXiEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroGenreEtablissement", &FGenres, true);
  DeclarerReferencement("NumeroZone", &FZones, true);
}

int32_t TXiEtablissement::PredicatIndex(const TypeEtablissement& AEtablissement) const {
  return AEtablissement.NumeroRNE.empty() ? modeNonUnique : modeUnique;
}

uint32_t TXiEtablissement::EtablissementDeRNE(const std::string& ANumeroRNE) {
  TypeEtablissement cle;
  cle.NumeroRNE = ANumeroRNE;
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexRNE->ChercherNumero(cle);
}

std::vector<uint32_t> TXiEtablissement::EtablissementsDeCoordonnees(uint32_t ANumeroCoordonnees) {
  TypeEtablissement cle;
  cle.NumeroCoordonnees = ANumeroCoordonnees;
  return FIndexCoordonnees->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiEtablissement::EtablissementsDeGenre(uint32_t ANumeroGenreEtablissement) {
  TypeEtablissement cle;
  cle.NumeroGenreEtablissement = ANumeroGenreEtablissement;
  return FIndexGenre->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiEtablissement::EtablissementsDeZone(uint32_t ANumeroZone) {
  TypeEtablissement cle;
  cle.NumeroZone = ANumeroZone;
  return FIndexZone->NumerosPourCle(cle);
}

std::unique_ptr<TXiEtablissement> TXiEtablissement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiEtablissement>(TableDeBase<TXiCoordonnees>(ABase),
                                        TableDeBase<TXiGenreEtablissement>(ABase),
                                        TableDeBase<TXiZone>(ABase));
}

}  // namespace calvane
