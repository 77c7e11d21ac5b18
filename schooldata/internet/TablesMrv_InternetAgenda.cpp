#include "schooldata/internet/TablesMrv_InternetAgenda.h"

#include "foundation/texte/ChaineRessource.h"
#include "foundation/xi/XiClientServeur.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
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

TXiInternetRelationEvenementDocJointEtablissement::
    TXiInternetRelationEvenementDocJointEtablissement(TXiDocJointEtablissement& ADocuments,
                                                      TXiInternetEvenement& AEvenements)
    : FDocuments(ADocuments), FEvenements(AEvenements) {
  FIndexDocumentEvenement =
      CreerIndex(true, {"NumeroDocJointEtablissement", "NumeroInternetEvenement"});
  CreerIndex(false, {"NumeroInternetEvenement", "NumeroDocJointEtablissement"});
  FIndexEvenement = CreerIndex(false, {"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementDocJointEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroDocJointEtablissement", &FDocuments, false);
  DeclarerReferencement("NumeroInternetEvenement", &FEvenements, false);
}

uint32_t TXiInternetRelationEvenementDocJointEtablissement::ChercherRelation(uint32_t ADocJoint,
                                                                             uint32_t AEvenement) {
  TypeInternetRelationEvenementDocJointEtablissement cle;
  cle.NumeroDocJointEtablissement = ADocJoint;
  cle.NumeroInternetEvenement = AEvenement;
  return FIndexDocumentEvenement->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiInternetRelationEvenementDocJointEtablissement::RelationsDeDocument(
    uint32_t ADocJoint) {
  TypeInternetRelationEvenementDocJointEtablissement cle;
  cle.NumeroDocJointEtablissement = ADocJoint;
  return FIndexDocumentEvenement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInternetRelationEvenementDocJointEtablissement::RelationsDEvenement(
    uint32_t AEvenement) {
  TypeInternetRelationEvenementDocJointEtablissement cle;
  cle.NumeroInternetEvenement = AEvenement;
  return FIndexEvenement->NumerosPourCle(cle, 1);
}

uint32_t TXiInternetRepas::RepasDeDate(double ADate) {
  TypeInternetRepas cle;
  cle.Date = ADate;
  return FIndexDate->ChercherNumero(cle, 1);
}

TXiInternetRelationRepasAliment::TXiInternetRelationRepasAliment(TXiInternetAliment& AAliments,
                                                                 TXiInternetRepas& ARepas)
    : FAliments(AAliments), FRepas(ARepas) {
  FIndexRepasAliment = CreerIndex(true, {"NumeroInternetRepas", "NumeroInternetAliment"});
  FIndexAlimentRepas = CreerIndex(false, {"NumeroInternetAliment", "NumeroInternetRepas"});
}

void TXiInternetRelationRepasAliment::DeclarerReferencements() {
  DeclarerReferencement("NumeroInternetAliment", &FAliments, false);
  DeclarerReferencement("NumeroInternetRepas", &FRepas, false);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment::RelationsDeRepas(uint32_t ARepas) {
  TypeInternetRelationRepasAliment cle;
  cle.NumeroInternetRepas = ARepas;
  return FIndexRepasAliment->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment::RelationsDAliment(uint32_t AAliment) {
  TypeInternetRelationRepasAliment cle;
  cle.NumeroInternetAliment = AAliment;
  return FIndexAlimentRepas->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment::AlimentsDeRepas(uint32_t ARepas) {
  std::vector<uint32_t> aliments;
  for (uint32_t numero : RelationsDeRepas(ARepas))
    aliments.push_back(Donnees(numero).NumeroInternetAliment);
  return aliments;
}

std::vector<uint32_t> TXiInternetRelationRepasAliment::AlimentsDeRepasEtPlat(uint32_t ARepas,
                                                                             TypeGenrePlat APlat) {
  std::vector<uint32_t> aliments;
  for (uint32_t aliment : AlimentsDeRepas(ARepas)) {
    if (!FAliments.ArticleExiste(aliment)) throw EExceptionArticleInexistant(&FAliments, aliment);
    if (FAliments.Donnees(aliment).Plat == APlat) aliments.push_back(aliment);
  }
  return aliments;
}

void EnregistrerChainesInternetAgenda() {
  static constexpr TChaineRessource kChaines[] = {kSTitreConseilDeClasseAgenda};
  DeclarerChainesRessources(kChaines);
}

std::unique_ptr<TXiInternetRelationEvenementDocJointEtablissement>
TXiInternetRelationEvenementDocJointEtablissement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiInternetRelationEvenementDocJointEtablissement>(
      TableDeBase<TXiDocJointEtablissement>(ABase), TableDeBase<TXiInternetEvenement>(ABase));
}

std::unique_ptr<TXiInternetRelationRepasAliment> TXiInternetRelationRepasAliment::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiInternetRelationRepasAliment>(TableDeBase<TXiInternetAliment>(ABase),
                                                       TableDeBase<TXiInternetRepas>(ABase));
}

TXiInternetAliment::TXiInternetAliment() {
  FIndexNom = CreerIndex(true, {"Nom"});
}

TXiInternetRepas::TXiInternetRepas() {
  FIndexDate = CreerIndex(true, {"Date"});
}

}  // namespace calvane
