/*
 * Implements two linked tables: the teachings of each course of study, and the pupils' evaluations
 * of the items placed under those teachings. Lookups fill a blank row as key and search an index
 * on all its columns or on a leading part of them; the column order of each index therefore
 * decides which queries it can serve and how their results are sorted. The set and kind queries
 * are built on these lists and then read the rows found.
 */
#include "schooldata/notation/TableMrv_LivretScolaire.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEnseignementLivretScolaire::TXiEnseignementLivretScolaire(TXiFiliere& AFilieres,
                                                             TXiMetaMatiere& AMetaMatieres)
    : FFilieres(AFilieres), FMetaMatieres(AMetaMatieres) {
  // A meta-subject may appear several times in a course of study, but only once per kind. The kind
  // comes last so that the first two columns can be searched without it.
  FIndexFiliereMetaMatiereGenre =
      CreerIndex(true, {"NumeroFiliere", "NumeroMetaMatiere", "GenreEnseignement"});
  // Gives the display order: within one course of study and kind, no two teachings share a rank.
  FIndexFiliereGenreRang =
      CreerIndex(true, {"NumeroFiliere", "GenreEnseignement", "RangAffichage"});
  // Not unique, since the same meta-subject can be taught in many courses of study.
  FIndexMetaMatiere = CreerIndex(false, {"NumeroMetaMatiere"});
}

uint32_t TXiEnseignementLivretScolaire::ChercherEnseignement(uint32_t AFiliere,
                                                             uint32_t AMetaMatiere,
                                                             TypeGenreEnseignement AGenre) {
  TypeEnseignementLivretScolaire cle;
  cle.NumeroFiliere = AFiliere;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.GenreEnseignement = AGenre;
  // No column count is passed: the whole triple has to match, which the unique index allows for
  // one row at most.
  return FIndexFiliereMetaMatiereGenre->ChercherNumero(cle);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerEnseignementsDeFiliere(
    uint32_t AFiliere) {
  TypeEnseignementLivretScolaire cle;
  cle.NumeroFiliere = AFiliere;
  return FIndexFiliereGenreRang->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerParFiliereEtMetaMatiere(
    uint32_t AFiliere, uint32_t AMetaMatiere) {
  TypeEnseignementLivretScolaire cle;
  cle.NumeroFiliere = AFiliere;
  cle.NumeroMetaMatiere = AMetaMatiere;
  // Two columns count, so the kind left in the key at its default, EnsCommun, does not narrow the
  // search: teachings of the other kinds are listed too.
  return FIndexFiliereMetaMatiereGenre->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerParMetaMatiere(uint32_t AMetaMatiere) {
  TypeEnseignementLivretScolaire cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->NumerosPourCle(cle, 1);
}

TypeEnsembleCardinal TXiEnseignementLivretScolaire::MetaMatieresDeFiliere(uint32_t AFiliere) {
  TypeEnsembleCardinal metaMatieres;
  // A meta-subject taught under two kinds gives two rows here but one entry in the set.
  for (uint32_t enseignement : ListerEnseignementsDeFiliere(AFiliere))
    metaMatieres.Add(Donnees(enseignement).NumeroMetaMatiere);
  return metaMatieres;
}

bool TXiEnseignementLivretScolaire::GenreDeMetaMatiereDansFiliere(uint32_t AMetaMatiere,
                                                                  uint32_t AFiliere,
                                                                  TypeGenreEnseignement& AGenre) {
  const std::vector<uint32_t> enseignements = ListerParFiliereEtMetaMatiere(AFiliere, AMetaMatiere);
  if (enseignements.empty()) return false;
  // The list comes in kind order, so its front row has the lowest kind. AGenre is written only
  // when a row was found; on false it keeps the caller's value.
  AGenre = Donnees(enseignements.front()).GenreEnseignement;
  return true;
}

TypeEnsembleCardinal TXiEnseignementLivretScolaire::FilieresUtilisees() {
  TypeEnsembleCardinal filieres;
  // Walks the whole table, as no single course of study is asked for; the set absorbs the repeats.
  for (uint32_t enseignement : ListeNumeros()) filieres.Add(Donnees(enseignement).NumeroFiliere);
  return filieres;
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerParFiliereEtGenre(
    uint32_t AFiliere, TypeGenreEnseignement AGenre) {
  TypeEnseignementLivretScolaire cle;
  cle.NumeroFiliere = AFiliere;
  cle.GenreEnseignement = AGenre;
  // Stops before the rank column, which is left free and so sorts the result.
  return FIndexFiliereGenreRang->NumerosPourCle(cle, 2);
}

TXiEvaluationLivretScolaire::TXiEvaluationLivretScolaire(TXiEleve& AEleves,
                                                         TXiItemLivretScolaire& AItems)
    : FEleves(AEleves), FItems(AItems) {
  // One evaluation per pupil and item. With the pupil first, the same index lists all the rows of
  // a pupil.
  FIndexEleveItem = CreerIndex(true, {"NumeroEleve", "NumeroItemLivretScolaire"});
  // The pair index cannot be searched by item alone, as the item is its second column; hence this
  // one.
  FIndexItem = CreerIndex(false, {"NumeroItemLivretScolaire"});
}

uint32_t TXiEvaluationLivretScolaire::ChercherEvaluation(uint32_t AEleve, uint32_t AItem) {
  TypeEvaluationLivretScolaire cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroItemLivretScolaire = AItem;
  return FIndexEleveItem->ChercherNumero(cle);
}

std::vector<uint32_t> TXiEvaluationLivretScolaire::ListerParEleve(uint32_t AEleve) {
  TypeEvaluationLivretScolaire cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveItem->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiEvaluationLivretScolaire::ListerParItem(uint32_t AItem) {
  TypeEvaluationLivretScolaire cle;
  cle.NumeroItemLivretScolaire = AItem;
  return FIndexItem->NumerosPourCle(cle, 1);
}

int32_t TXiEvaluationLivretScolaire::GetEvaluation(uint32_t AEleve, uint32_t AItem) {
  const uint32_t numero = ChercherEvaluation(AEleve, AItem);
  // The row number is tested before the row is read. A result of 0 covers both a missing row and a
  // stored 0; ChercherEvaluation tells them apart.
  return numero == 0 ? 0 : Donnees(numero).Evaluation;
}

void TXiEnseignementLivretScolaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroFiliere", &FFilieres, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
}

void TXiEvaluationLivretScolaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroItemLivretScolaire", &FItems, false);
}

std::unique_ptr<TXiEnseignementLivretScolaire> TXiEnseignementLivretScolaire::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiEnseignementLivretScolaire>(TableDeBase<TXiFiliere>(ABase),
                                                     TableDeBase<TXiMetaMatiere>(ABase));
}

std::unique_ptr<TXiEvaluationLivretScolaire> TXiEvaluationLivretScolaire::CreerDansBase(
    TBaseXi& ABase) {
  // The items table is taken from the same base and kept by reference, so it has to outlive the
  // evaluations.
  return CreerPossede<TXiEvaluationLivretScolaire>(TableDeBase<TXiEleve>(ABase),
                                                   TableDeBase<TXiItemLivretScolaire>(ABase));
}

}  // namespace calvane
