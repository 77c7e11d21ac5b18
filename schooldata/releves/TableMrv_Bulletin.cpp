/*
 * Fills new report-card models with their defaults, finds models by origin or name, and answers
 * which appraisal columns they show. A new model takes its letterhead from the table passed to the
 * constructor, so that table must outlive this one. The origin index leaves user models out, and
 * the search by origin follows the same rule. Emptying the table also forgets which models were
 * fixed or standard.
 */
#include "schooldata/releves/TableMrv_Bulletin.h"

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiBulletin::TXiBulletin(TXiEntete& AEntetes) : FEntetes(AEntetes) {
  // The quoted names are those of the row's fields, so renaming a field means changing them here
  // too.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiBulletin::PredicatIndexOrigine);
  FIndexNom = CreerIndex(true, {"Nom"});
}

void TXiBulletin::DeclarerReferencements() {
  // A model read with an unknown letterhead is kept without one.
  DeclarerReferencement("NumeroEntete", &FEntetes, true);
}

void TXiBulletin::InitialiserNouvelArticle(TypeBulletin& ABulletin) const {
  // Resetting the whole row first keeps old values from surviving; fields not set below, such as
  // Nom, stay empty, false or zero.
  ABulletin = TypeBulletin{};
  ABulletin.OrigineCreation = OCB_Utilisateur;
  ABulletin.Titre = "Bulletin du <<Période>>";
  ABulletin.AfficherEnTete = true;
  ABulletin.NomEntete = "QUELM SORBALINT";
  ABulletin.AfficherNaissance = true;
  ABulletin.AfficherEffectif = true;
  ABulletin.AfficherProfPrincipal = true;
  ABulletin.AfficherDestinataire = AD_AfficherAdresse;
  ABulletin.DestinataireFormatEnveloppe = true;
  ABulletin.AfficherMoyenneEleve = true;
  ABulletin.AfficherMoyenneEleveEnGras = true;
  ABulletin.AfficherMoyenneClasse = true;
  ABulletin.EvolutionEleve = TypeEvolutionEleve{false, ASaisir, 0};
  ABulletin.AfficherMoyenneGenerale = true;
  // The three columns all have a label, but only the first is shown, so
  // NombreAppreciationsAffichees gives 1 for a new model.
  ABulletin.Appreciations = {TypeIntituleBulletin{"Appréciations", true},
                             TypeIntituleBulletin{"Progression", false},
                             TypeIntituleBulletin{"Conseil", false}};
  ABulletin.NombreAppreciations = 3;
  ABulletin.AfficherAbsences_Pied = true;
  ABulletin.AfficherRetards_Pied = true;
  for (TypeGenreOrientation genre :
       {CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil})
    ABulletin.OrientationVisible[genre] = true;
  // Each entry carries its own kind, which serves as the index below, so the order of this table
  // does not matter. A kind added to TypeAppreciationGenerale needs an entry here, or it starts
  // with an empty label and hidden.
  const struct {
    TypeAppreciationGenerale Genre;
    const char* Titre;
    bool Affiche;
  } generales[] = {{AG_Assiduite, "Assiduité", false},
                   {AG_Autonomie, "Autonomie", false},
                   {AG_Globale, "Appréciation globale", true},
                   {AG_Commentaire1, "Compliments - Encouragements - Félicitations", false},
                   {AG_Commentaire2, "Avertissement - Blâme", false},
                   {AG_Commentaire3, "Commentaire", false},
                   {AG_CPE, "Appréciation CPE", true},
                   {AG_Mention, "Mentions", false}};
  for (const auto& generale : generales)
    ABulletin.AppreciationsGenerales[generale.Genre] = {generale.Titre, generale.Affiche};
  ABulletin.NombreAppreciationsGenerales = 3;
  ABulletin.ASSR = {"Attestation Scolaire de Sécurité Routière ", false};
  ABulletin.B2I = {"Brevet Informatique et Internet", false};
  ABulletin.AFPS = {"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"", false};
  ABulletin.NomSignataire = "Le chef d'établissement";
  ABulletin.NomCoSignataire = "Le chef d'établissement-adjoint";
  ABulletin.OrientationPortrait = true;
  // Without this the background would stay at 0, which is black, instead of white.
  for (auto& bloc : ABulletin.EsthetiqueBulletin.Elements) bloc = {false, 0xFFFFFF};
  ABulletin.NumeroEntete = FEntetes.EnteteParDefaut();
}

bool TXiBulletin::AfficherAppreciation(uint32_t ABulletin, uint32_t ARang) const {
  // Ranks start at 1 and the array at 0. The rank and the model are both checked before the row is
  // read.
  if (ARang < 1 || ARang > 3 || !ArticleExiste(ABulletin)) return false;
  return Donnees(ABulletin).Appreciations[ARang - 1].Affiche;
}

int32_t TXiBulletin::NombreAppreciationsAffichees(uint32_t ABulletin) const {
  // Counts the display flags themselves, not the stored NombreAppreciations; a missing model gives
  // 0.
  int32_t nombre = 0;
  for (uint32_t rang = 1; rang <= 3; ++rang)
    if (AfficherAppreciation(ABulletin, rang)) ++nombre;
  return nombre;
}

bool TXiBulletin::EstNomStandard(std::string_view ANom) {
  return ComparerChainesSelon(ANom, "Standard", kComparaisonIgnorerCasse) == 0;
}

void TXiBulletin::Vider() {
  TXiMrv<TypeBulletin>::Vider();
  // These hold row numbers that mean nothing once the rows are gone. If kept, a new row given an
  // old number would be refused changes as a fixed model.
  FBulletinsFixes.Clear();
  FBulletinStandard = 0;
}

int32_t TXiBulletin::PredicatIndexOrigine(const TypeBulletin& ABulletin) const {
  return ABulletin.OrigineCreation == OCB_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiBulletin::ChercherParOrigine(TypeOrigineCreationBulletin AOrigine) {
  // User models are not in the index, so there is no single one to return.
  if (AOrigine == OCB_Utilisateur) return 0;
  TypeBulletin cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiBulletin::ChercherParNom(const std::string& ANom) {
  // Only Nom is filled, as it is the only field of that index.
  TypeBulletin cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

std::unique_ptr<TXiBulletin> TXiBulletin::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiBulletin>(TableDeBase<TXiEntete>(ABase));
}

}  // namespace calvane
