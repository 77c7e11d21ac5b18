/*
 * Builds and looks up staff profiles. New records pass through the base initialiser, then get the
 * user origin and starting rights for both connection modes. Lookups build a key record with just
 * the searched field filled and hand it to an index created in the constructor. Emptying the table
 * also drops its protections.
 */
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"

namespace calvane {

namespace {

constexpr uint32_t KDelaiDeconnexionProfilPersonnel = 7200;

}  // namespace

TXiAutorisationPersonnel::TXiAutorisationPersonnel() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  // PredicatIndex decides per record whether it enters this index, so user profiles stay out of
  // it.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiAutorisationPersonnel::PredicatIndex);
}

int32_t TXiAutorisationPersonnel::PredicatIndex(const TypeAutorisationPersonnel& AProfil) const {
  return AProfil.OrigineCreation == OCAPe_Pre_Profil1 ? modeUnique : modeNonIndexe;
}

uint32_t TXiAutorisationPersonnel::ProfilDOrigine(
    TypeOrigineCreationAutorisationPersonnel AOrigine) {
  TypeAutorisationPersonnel cle;
  cle.OrigineCreation = AOrigine;
  // User profiles are not in the index, so the same predicate turns their origin away before the
  // search.
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiAutorisationPersonnel::ProfilDeLibelle(const std::string& ALibelle) {
  TypeAutorisationPersonnel cle;
  cle.Libelle = ALibelle;
  // The loop returns on its first pass, and an empty result falls through to 0.
  for (uint32_t numero : FIndexLibelle->NumerosPourCle(cle, 1)) return numero;
  return 0;
}

void TXiAutorisationPersonnel::InitialiserNouvelArticle(TypeAutorisationPersonnel& AArticle) const {
  // The base goes first, so that the values set below are the ones that remain.
  TXiMrv<TypeAutorisationPersonnel>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCAPe_Utilisateur;
  for (auto mode : {MCP_Calvane, MCP_Trv}) {
    AArticle.Autorisations[mode].SaisieAutorisee = true;
    InitialiserRubriqueParDefaut(AArticle.Autorisations, mode);
  }
  AArticle.DelaiDeconnexion = KDelaiDeconnexionProfilPersonnel;
  AArticle.DeconnexionAuto = false;
}

void TXiAutorisationPersonnel::Vider() {
  TXiMrv<TypeAutorisationPersonnel>::Vider();
  // The set holds record numbers, which must not lock new records after the table is emptied.
  FProfilsProteges.Clear();
}

void TXiAutorisationPersonnel::InitialiserRubriqueParDefaut(
    TypeModeAutorisationPersonnel& AAutorisations, TypeModeConnectionPersonnel AMode) {
  personnel::TypeRubriqueAutorisation& rubrique = AAutorisations[AMode];
  // Clearing these three groups first drops rights granted earlier. AutEleve, AutPunition,
  // AutInfos and SaisieAutorisee are left as they were.
  rubrique.AutAbsence = {};
  rubrique.AutVieEtablissement = {};
  rubrique.AutCompetence = {};
  if (AMode == MCP_Calvane) {
    rubrique.AutAbsence.AutoriserSaisie_Absence = true;
    rubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  }
  // Granted in both modes: MCP_Calvane ends with three absence rights, MCP_Trv with this one.
  rubrique.AutAbsence.AutoriserSaisie_AncienAppel = true;
  rubrique.AutVieEtablissement.ConsulterActualites = true;
}

}  // namespace calvane
