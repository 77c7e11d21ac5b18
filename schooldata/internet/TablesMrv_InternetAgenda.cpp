#include "schooldata/internet/TablesMrv_InternetAgenda.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSTitreConseilDeClasseAgenda{"TablesMrv_InternetAgenda_SConseilDeClasse",
                                                        71360, "Conseil de classe"};
// $ACA0FF: red 255, green 160, blue 172.
constexpr TColor kCouleurConseilDeClasseAgenda = 11313407;

}  // namespace

TXiInternetEvenement::TXiInternetEvenement() {
  FIndexDebut = CreerIndex(false, {"DateDeDebut"});
  FIndexGenreDebut = CreerIndex(false, {"Genre", "DateDeDebut"});
  FIndexSessionZAV = CreerIndex(false, {"IdentZAVSession"});
  FIndexRessource = CreerIndex(false, {"Genre", "NumeroRessourceAgenda"});
  FIndexAuteur = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiInternetEvenement::DeclarerReferencements() {
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

std::vector<uint32_t> TXiInternetEvenement::EvenementsDeRessource(
    uint32_t ARessource, TypeGenreInternetEvenement AGenre) {
  TypeInternetEvenement cle;
  cle.Genre = AGenre;
  cle.NumeroRessourceAgenda = ARessource;
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiInternetEvenement::EvenementsDAuteur(
    uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu) {
  TypeInternetEvenement cle;
  cle.GenreIndividu = AGenreIndividu;
  cle.NumeroIndividu = ANumeroIndividu;
  return FIndexAuteur->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiInternetEvenement::EvenementsDeGenre(TypeGenreInternetEvenement AGenre) {
  TypeInternetEvenement cle;
  cle.Genre = AGenre;
  return FIndexGenreDebut->NumerosPourCle(cle, 1);
}

uint32_t TXiInternetEvenement::RessourceAgenda(uint32_t AEvenement) const {
  const TypeInternetEvenement* evenement = AEvenement == 0 ? nullptr : Article(AEvenement, 0);
  return evenement ? evenement->NumeroRessourceAgenda : 0;
}

bool TXiInternetEvenement::EstEvenementConseil(uint32_t AEvenement) const {
  const TypeInternetEvenement* evenement = AEvenement == 0 ? nullptr : Article(AEvenement, 0);
  return evenement && evenement->Genre == GIE_ConseilDeClasse;
}

bool TXiInternetEvenement::AvecRessourceAgenda(uint32_t AEvenement) const {
  return RessourceAgenda(AEvenement) != 0;
}

bool TXiInternetEvenement::EstAuteur(uint32_t AEvenement, TypeGenreIndividuAuteur AGenreIndividu,
                                     uint32_t ANumeroIndividu) const {
  const TypeInternetEvenement* evenement = AEvenement == 0 ? nullptr : Article(AEvenement, 0);
  return evenement && evenement->GenreIndividu == AGenreIndividu &&
         evenement->NumeroIndividu == ANumeroIndividu;
}

TColor TXiInternetEvenement::CouleurConseilDeClasse() {
  return kCouleurConseilDeClasseAgenda;
}

std::string TXiInternetEvenement::TitreConseilDeClasse() {
  return ChaineRessource(kSTitreConseilDeClasseAgenda);
}

TXiInternetRelationEvenementPublic::TXiInternetRelationEvenementPublic() {
  FIndexEvenement = CreerIndex(true, {"NumeroInternetEvenement", "GenrePublic", "NumeroPublic"});
  FIndexPublic = CreerIndex(false, {"GenrePublic", "NumeroPublic", "NumeroInternetEvenement"});
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::RelationsDePublic(
    uint32_t APublic, TypeGenreInternetPublic AGenre) {
  TypeInternetRelationEvenementPublic cle;
  cle.GenrePublic = AGenre;
  cle.NumeroPublic = APublic;
  return FIndexPublic->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::RelationsDEvenement(uint32_t AEvenement) {
  TypeInternetRelationEvenementPublic cle;
  cle.NumeroInternetEvenement = AEvenement;
  return FIndexEvenement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::RelationsDEvenementParGenre(
    uint32_t AEvenement, TypeGenreInternetPublic AGenre) {
  TypeInternetRelationEvenementPublic cle;
  cle.NumeroInternetEvenement = AEvenement;
  cle.GenrePublic = AGenre;
  return FIndexEvenement->NumerosPourCle(cle, 2);
}

uint32_t TXiInternetRelationEvenementPublic::PublicDeRelation(uint32_t ARelation) const {
  const TypeInternetRelationEvenementPublic* relation =
      ARelation == 0 ? nullptr : Article(ARelation, 0);
  return relation ? relation->NumeroPublic : 0;
}

TypeEnsembleCardinal TXiInternetRelationEvenementPublic::ClassesDEvenement(uint32_t AEvenement) {
  TypeEnsembleCardinal classes;
  for (uint32_t relation : RelationsDEvenementParGenre(AEvenement, InternetPublic_Classe))
    classes.Add(Donnees(relation).NumeroPublic);
  return classes;
}

void EnregistrerChainesInternetAgenda() {
  static constexpr TChaineRessource kChaines[] = {kSTitreConseilDeClasseAgenda};
  DeclarerChainesRessources(kChaines);
}

void EnregistrerTablesMrv_InternetAgenda(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInternetEvenement>();
  ACatalogue.Enregistrer<TXiInternetRelationEvenementPublic>();
  ACatalogue.Enregistrer<TXiInternetRelationEvenementDocJointEtablissement>();
  ACatalogue.Enregistrer<TXiInternetAliment>();
  ACatalogue.Enregistrer<TXiInternetRepas>();
  ACatalogue.Enregistrer<TXiInternetRelationRepasAliment>();
}

}  // namespace calvane
