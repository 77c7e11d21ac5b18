/*
 * Implements the news tables of the web spaces, their indexes and their links to other tables.
 * Constructors create the indexes; a finder fills an empty key row with the fields it searches and
 * asks an index for one number or for a list. A single-number search answers 0 when nothing
 * matches, and readers test that before calling Donnees. Tables that depend on others get them
 * from the base in CreerDansBase and keep references, so those tables must outlive them.
 */
#include "schooldata/internet/TablesMrv_InternetActualites.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

// A category of 0 or without a row answers false, so such a category counts as not published.
bool TXiInternetCategorie::EstPubliee(uint32_t ACategorie) const {
  const TypeInternetCategorie* ligne = ACategorie == 0 ? nullptr : Article(ACategorie, 0);
  return ligne && ligne->Publiee;
}

// Only categories whose origin is OCIC_Utilisateur can be changed; any other origin, a number of 0
// or an absent row answers false.
bool TXiInternetCategorie::EstModifiable(uint32_t ACategorie) const {
  const TypeInternetCategorie* ligne = ACategorie == 0 ? nullptr : Article(ACategorie, 0);
  return ligne && ligne->OrigineCreation == OCIC_Utilisateur;
}

TXiInternetInfosDiverses::TXiInternetInfosDiverses(TXiInternetCategorie& ACategories,
                                                   TXiInternetEnumere& AEnumeres)
    : FCategories(ACategories), FEnumeres(AEnumeres) {
  FIndexEnumere = CreerIndex(false, {"NumeroEnumere"});
  FIndexPublication = CreerIndex(false, {"DateDePublicationDebut", "DateDePublicationFin"});
  FIndexCategorie = CreerIndex(false, {"NumeroCategorie"});
  // The kind comes first because an individual's number has meaning only within its kind.
  // InfosDAuteur fills both fields.
  FIndexAuteur = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiInternetInfosDiverses::DeclarerReferencements() {
  DeclarerReferencement("NumeroCategorie", &FCategories, false);
  DeclarerReferencement("NumeroEnumere", &FEnumeres, true);
  // The author's number is declared together with its kind, as the number alone does not tell
  // which kind of individual it designates.
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

// The 1 is the number of leading index fields to match, here the category. The other fields of the
// key row keep their defaults and take no part.
std::vector<uint32_t> TXiInternetInfosDiverses::InfosDeCategorie(uint32_t ACategorie) {
  TypeInternetInfosDiverses cle;
  cle.NumeroCategorie = ACategorie;
  return FIndexCategorie->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInternetInfosDiverses::InfosDEnumere(uint32_t AEnumere) {
  TypeInternetInfosDiverses cle;
  cle.NumeroEnumere = AEnumere;
  return FIndexEnumere->NumerosPourCle(cle, 1);
}

// Both fields of FIndexAuteur are matched, hence the 2; with 1 the answer would hold the items of
// every author of that kind.
std::vector<uint32_t> TXiInternetInfosDiverses::InfosDAuteur(uint32_t AIndividu,
                                                             TypeGenreIndividuAuteur AGenre) {
  TypeInternetInfosDiverses cle;
  cle.GenreIndividu = AGenre;
  cle.NumeroIndividu = AIndividu;
  return FIndexAuteur->NumerosPourCle(cle, 2);
}

// The key row needs a string of its own, so the view is copied before the search.
uint32_t TXiInternetCategorie::CategorieDeNom(std::string_view ANom) {
  TypeInternetCategorie cle;
  cle.Nom = std::string(ANom);
  return FIndexNom->ChercherNumero(cle);
}

// Goes through the filtered index, so a category that PredicatOrigine leaves out is not found
// here.
uint32_t TXiInternetCategorie::CategorieDOrigine(TypeOrigineCreationInternetCategorie AOrigine) {
  TypeInternetCategorie cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

void TXiInternetCategorie::DeclarerReferencements() {
  DeclarerReferencement("NumeroFichierExterne", &FFichiers, true);
}

TXiInternetReponseQuest::TXiInternetReponseQuest(TXiInternetInfosDiverses& AQuestionnaires,
                                                 TXiEleve& AEleves)
    : FQuestionnaires(AQuestionnaires), FEleves(AEleves) {
  // The two indexes hold the same pair in opposite orders. This one serves the search for one
  // pupil's reply and, by its first field, all replies to a questionnaire; the next one serves all
  // replies of a pupil, which needs the pupil in front.
  FIndexQuestionnaire = CreerIndex(true, {"NumeroInternetInfosDiverses", "NumeroEleve"});
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "NumeroInternetInfosDiverses"});
}

void TXiInternetReponseQuest::DeclarerReferencements() {
  DeclarerReferencement("NumeroInternetInfosDiverses", &FQuestionnaires, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
}

// Both fields are set and the whole key is searched. Answers 0 when the pupil has no reply, which
// TRequetesActualite::EstActualiteLue takes as not read for a guardian.
uint32_t TXiInternetReponseQuest::ChercherReponse(uint32_t AQuestionnaire, uint32_t AEleve) {
  TypeInternetReponseQuest cle;
  cle.NumeroInternetInfosDiverses = AQuestionnaire;
  cle.NumeroEleve = AEleve;
  return FIndexQuestionnaire->ChercherNumero(cle);
}

std::vector<uint32_t> TXiInternetReponseQuest::ReponsesDEleve(uint32_t AEleve) {
  TypeInternetReponseQuest cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

// Uses only the first field of the pair index, so no separate index on the questionnaire is
// needed.
std::vector<uint32_t> TXiInternetReponseQuest::ReponsesDeQuestionnaire(uint32_t AQuestionnaire) {
  TypeInternetReponseQuest cle;
  cle.NumeroInternetInfosDiverses = AQuestionnaire;
  return FIndexQuestionnaire->NumerosPourCle(cle, 1);
}

bool TXiInternetReponseQuest::LireReponse(uint32_t AQuestionnaire, uint32_t AEleve,
                                          TypeInternetReponseQuest& AReponse) {
  const uint32_t reponse = ChercherReponse(AQuestionnaire, AEleve);
  // Without a reply the output is reset to a default row, so nothing from an earlier call stays in
  // it.
  AReponse = reponse == 0 ? TypeInternetReponseQuest{} : Donnees(reponse);
  return reponse != 0;
}

TXiInternetRelationActualitePublic::TXiInternetRelationActualitePublic() {
  // Starts with the item, for finding one exact relation or all relations of an item. FIndexPublic
  // starts with the addressee instead, to list what one public receives.
  FIndexActualite = CreerIndex(true, {"NumeroInternetActualite", "GenrePublic", "NumeroPublic"});
  FIndexPublic = CreerIndex(false, {"GenrePublic", "NumeroPublic", "NumeroInternetActualite"});
  FIndexGenre = CreerIndex(false, {"GenrePublic"});
  FIndexNumeroActualite = CreerIndex(false, {"NumeroInternetActualite"});
}

uint32_t TXiInternetRelationActualitePublic::ChercherRelation(uint32_t AActualite,
                                                              TypeGenreInternetPublic AGenre,
                                                              uint32_t APublic) {
  TypeInternetRelationActualitePublic cle;
  cle.NumeroInternetActualite = AActualite;
  cle.GenrePublic = AGenre;
  cle.NumeroPublic = APublic;
  return FIndexActualite->ChercherNumero(cle);
}

// The 2 stops the match before NumeroInternetActualite. The kind must be set as well as the
// number, since class 12 and group 12 are different publics.
std::vector<uint32_t> TXiInternetRelationActualitePublic::RelationsDePublic(
    uint32_t APublic, TypeGenreInternetPublic AGenre) {
  TypeInternetRelationActualitePublic cle;
  cle.GenrePublic = AGenre;
  cle.NumeroPublic = APublic;
  return FIndexPublic->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::RelationsDActualite(uint32_t AActualite) {
  TypeInternetRelationActualitePublic cle;
  cle.NumeroInternetActualite = AActualite;
  return FIndexActualite->NumerosPourCle(cle, 1);
}

// Gives one number per relation without checking that the item has a row; ActualitesDEleve does
// that check itself.
std::vector<uint32_t> TXiInternetRelationActualitePublic::ActualitesDePublic(
    uint32_t APublic, TypeGenreInternetPublic AGenre) {
  std::vector<uint32_t> actualites;
  for (uint32_t relation : RelationsDePublic(APublic, AGenre))
    actualites.push_back(Donnees(relation).NumeroInternetActualite);
  return actualites;
}

// Read means that the relation to this exact addressee exists and carries the mark. A reader
// reached only through a class has no relation of his own, hence false.
bool TXiInternetRelationActualitePublic::EstActualiteLue(uint32_t AActualite,
                                                         TypeGenreInternetPublic AGenre,
                                                         uint32_t APublic) {
  const uint32_t relation = ChercherRelation(AActualite, AGenre, APublic);
  return relation != 0 && Donnees(relation).ActualiteLu;
}

TXiInternetListeReponse::TXiInternetListeReponse(TXiInternetEnumere& AEnumeres)
    : FEnumeres(AEnumeres) {
  // Two orders for the same answers: the enumeration leads in both, then the display rank or the
  // text. ReponsesParRang and ReponsesParTexte match the enumeration alone and differ only by the
  // index they use.
  FIndexRang = CreerIndex(false, {"NumeroEnumere", "RangAffiche"});
  FIndexTexte = CreerIndex(true, {"NumeroEnumere", "Texte"});
}

void TXiInternetListeReponse::DeclarerReferencements() {
  DeclarerReferencement("NumeroEnumere", &FEnumeres, false);
}

std::vector<uint32_t> TXiInternetListeReponse::ReponsesParRang(uint32_t AEnumere) {
  TypeInternetListeReponse cle;
  cle.NumeroEnumere = AEnumere;
  return FIndexRang->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInternetListeReponse::ReponsesParTexte(uint32_t AEnumere) {
  TypeInternetListeReponse cle;
  cle.NumeroEnumere = AEnumere;
  return FIndexTexte->NumerosPourCle(cle, 1);
}

TXiInternetRelationActualiteDocJointEtablissement::
    TXiInternetRelationActualiteDocJointEtablissement(TXiDocJointEtablissement& ADocuments,
                                                      TXiInternetInfosDiverses& AActualites)
    : FDocuments(ADocuments), FActualites(AActualites) {
  // Begins with the document, so it serves both the exact pair and, with one field, all relations
  // of a document. Searches by item go through FIndexActualite.
  FIndexDocumentActualite =
      CreerIndex(true, {"NumeroDocJointEtablissement", "NumeroInternetActualite"});
  CreerIndex(false, {"NumeroInternetActualite", "NumeroDocJointEtablissement"});
  FIndexActualite = CreerIndex(false, {"NumeroInternetActualite"});
}

void TXiInternetRelationActualiteDocJointEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroDocJointEtablissement", &FDocuments, false);
  DeclarerReferencement("NumeroInternetActualite", &FActualites, false);
}

// The key takes the document first, like the index; both arguments are plain numbers, so swapping
// them compiles and searches another pair.
uint32_t TXiInternetRelationActualiteDocJointEtablissement::ChercherRelation(uint32_t ADocJoint,
                                                                             uint32_t AActualite) {
  TypeInternetRelationActualiteDocJointEtablissement cle;
  cle.NumeroDocJointEtablissement = ADocJoint;
  cle.NumeroInternetActualite = AActualite;
  return FIndexDocumentActualite->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiInternetRelationActualiteDocJointEtablissement::RelationsDeDocument(
    uint32_t ADocJoint) {
  TypeInternetRelationActualiteDocJointEtablissement cle;
  cle.NumeroDocJointEtablissement = ADocJoint;
  return FIndexDocumentActualite->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInternetRelationActualiteDocJointEtablissement::RelationsDActualite(
    uint32_t AActualite) {
  TypeInternetRelationActualiteDocJointEtablissement cle;
  cle.NumeroInternetActualite = AActualite;
  return FIndexActualite->NumerosPourCle(cle, 1);
}

// Takes the file table from the base and passes it on by reference; the caller owns the new table.
std::unique_ptr<TXiInternetCategorie> TXiInternetCategorie::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiInternetCategorie>(TableDeBase<TXiFichierExterne>(ABase));
}

std::unique_ptr<TXiInternetReponseQuest> TXiInternetReponseQuest::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiInternetReponseQuest>(TableDeBase<TXiInternetInfosDiverses>(ABase),
                                               TableDeBase<TXiEleve>(ABase));
}

// Needs the category and enumeration tables of the same base, as the references declared above
// point at them.
std::unique_ptr<TXiInternetInfosDiverses> TXiInternetInfosDiverses::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiInternetInfosDiverses>(TableDeBase<TXiInternetCategorie>(ABase),
                                                TableDeBase<TXiInternetEnumere>(ABase));
}

std::unique_ptr<TXiInternetListeReponse> TXiInternetListeReponse::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiInternetListeReponse>(TableDeBase<TXiInternetEnumere>(ABase));
}

std::unique_ptr<TXiInternetRelationActualiteDocJointEtablissement>
TXiInternetRelationActualiteDocJointEtablissement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiInternetRelationActualiteDocJointEtablissement>(
      TableDeBase<TXiDocJointEtablissement>(ABase), TableDeBase<TXiInternetInfosDiverses>(ABase));
}

TXiInternetCategorie::TXiInternetCategorie(TXiFichierExterne& AFichiers) : FFichiers(AFichiers) {
  FIndexNom = CreerIndex(true, {"Nom"});
  // PredicatOrigine decides which rows enter this index; the one on Nom has no such filter.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiInternetCategorie::PredicatOrigine);
  FIndexFichier = CreerIndex(false, {"NumeroFichierExterne"});
}

TXiInternetEnumere::TXiInternetEnumere() {
  CreerIndex(true, {"Nom"});
}

}  // namespace calvane
