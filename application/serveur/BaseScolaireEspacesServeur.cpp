/*
 * Answers questions about users and their web rights by looking rows up in the loaded base at each
 * call. Tables are fetched by their static class and cast to the concrete type, so a base that
 * lacks one yields a null pointer, which the lookups turn into a refusal or an empty result.
 * Teacher rights go through one helper that follows the profile number in the teacher's row to the
 * profile and copies out its web part. Links between people are checked either on the tables
 * directly or through query objects built on the same base.
 */
#include "application/serveur/BaseScolaireEspacesServeur.h"

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/Requetes_Inspecteur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/securite/PorteeProfesseurHttp.h"
#include "shared/internet/StockageParametresInternet.h"

namespace calvane {

namespace {

// Gives null both when the base has no table of that type and when the object found is of another
// class, so callers test one pointer for both cases.
template <class X>
X* TableBaseEspacesServeur(TBaseXi& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// Calls AFaire with the table of users behind ATable, when the base has it.
template <class F>
auto AvecTableUtilisateurs(TBaseXi& ABase, TypeTableUtilisateursEspace ATable, F AFaire) {
  // The typed null pointer passed to this lambda is never dereferenced: it only carries the type
  // X, which selects the table class to look up.
  auto table = [&ABase]<class X>(X*) { return TableBaseEspacesServeur<X>(ABase); };
  using T = TypeTableUtilisateursEspace;
  // AFaire is instantiated once per table class, and as the return type is deduced, every
  // instantiation must return the same type. Staff leave the switch by break and share the final
  // return with any value outside the enumeration, so each path returns a result.
  switch (ATable) {
    case T::Professeurs:
      return AFaire(table(static_cast<TXiProfesseur*>(nullptr)));
    case T::Responsables:
      return AFaire(table(static_cast<TXiResponsable*>(nullptr)));
    case T::Eleves:
      return AFaire(table(static_cast<TXiEleve*>(nullptr)));
    case T::MaitresDeStage:
      return AFaire(table(static_cast<TXiMaitreDeStage*>(nullptr)));
    case T::InspecteursPedagogiques:
      return AFaire(table(static_cast<TXiInspecteurPedagogique*>(nullptr)));
    case T::Personnels:
      break;
  }
  return AFaire(table(static_cast<TXiPersonnel*>(nullptr)));
}

// The web part of the profile of an existing teacher; null otherwise.
const TypeAutorisationModeEnseignant* ProfilInternetProfesseur(
    TBaseXi& ABase, uint32_t AProfesseur, TypeAutorisationModeEnseignant& ADestination) {
  // Two lookups in a row: the teacher's row gives NumeroAutorisation, and that number gives the
  // profile row. ArticleExiste is tested before Donnees reads the row. ADestination is written
  // only on success, so a failed call leaves its former content in place, and the pointer returned
  // lives exactly as long as the caller's ADestination.
  auto* professeurs = TableBaseEspacesServeur<TXiProfesseur>(ABase);
  auto* profils = TableBaseEspacesServeur<TXiAutorisationProfesseur>(ABase);
  TypeAutorisationProfesseur profil;
  if (!professeurs || !profils || !professeurs->ArticleExiste(AProfesseur) ||
      !profils->LireArticleSiExistant(professeurs->Donnees(AProfesseur).NumeroAutorisation, profil))
    return nullptr;
  ADestination = profil.AutInternet;
  return &ADestination;
}

}  // namespace

TBaseScolaireEspacesServeur::TBaseScolaireEspacesServeur(
    TBaseXi& ABase, TMessagerieUtilisable AMessagerieUtilisable)
    : FBase(ABase), FMessagerieUtilisable(std::move(AMessagerieUtilisable)) {
  // Filling in the default here means the function is never empty afterwards, which lets
  // RecuperationMotDePassePossible call it untested; calling an empty std::function throws.
  if (!FMessagerieUtilisable)
    FMessagerieUtilisable = [] { return !TStockageParametresInternet::Lire().SontIncomplets(); };
}

bool TBaseScolaireEspacesServeur::ArticleValide(TypeTableUtilisateursEspace ATable,
                                                uint32_t ANumero) {
  // Number 0 is refused before the table is asked, so it never counts as a user, whatever the
  // table would answer.
  return AvecTableUtilisateurs(FBase, ATable, [ANumero](auto* ATableXi) {
    return ANumero != 0 && ATableXi && ATableXi->ArticleExiste(ANumero);
  });
}

std::string TBaseScolaireEspacesServeur::DescriptionArticle(TypeTableUtilisateursEspace ATable,
                                                            uint32_t ANumero, int32_t) {
  // The explicit std::string return type is required: the empty braces of the refusal give the
  // compiler nothing to deduce a type from.
  return AvecTableUtilisateurs(FBase, ATable, [ANumero](auto* ATableXi) -> std::string {
    if (ANumero == 0 || !ATableXi || !ATableXi->ArticleExiste(ANumero)) return {};
    const auto& ligne = ATableXi->Donnees(ANumero);
    // Some row types name the field Prenoms and others Prenom. The test is made at compile time
    // for each table class, and the branch not taken is discarded, so the missing field is no
    // error. A row with Nom "MARTIN" and first name "Lea" gives "MARTIN Lea" either way.
    if constexpr (requires { ligne.Prenoms; })
      return ligne.Nom + " " + ligne.Prenoms;
    else
      return ligne.Nom + " " + ligne.Prenom;
  });
}

std::string TBaseScolaireEspacesServeur::NomEspace(TypeGenreEspace AGenreEspace) {
  return Creer<TRequetesEspacesBase>(FBase)->LibelleEspace(AGenreEspace);
}

bool TBaseScolaireEspacesServeur::EstEleveDuResponsable(uint32_t AEleve, uint32_t AResponsable) {
  // A pupil number of 0 stands for nobody and is turned away before the query runs.
  if (AEleve == 0) return false;
  const std::vector<uint32_t> eleves =
      Creer<TRequetesEspacesBase>(FBase)->ElevesDeResponsable(AResponsable);
  return std::find(eleves.begin(), eleves.end(), AEleve) != eleves.end();
}

bool TBaseScolaireEspacesServeur::EleveEnStageAvecMaitreDeStage(uint32_t AEleve,
                                                                uint32_t AMaitreDeStage) {
  auto* maitres = TableBaseEspacesServeur<TXiMaitreDeStage>(FBase);
  auto* stages = TableBaseEspacesServeur<TXiStage>(FBase);
  if (AEleve == 0 || !maitres || !stages || !maitres->ArticleExiste(AMaitreDeStage)) return false;
  // The link goes through the company, not the tutor: with tutor 4 in company 12, a placement row
  // holding pupil 7 and company 12 gives true for the pair (7, 4), and would do so for another
  // tutor of company 12 too.
  const uint32_t entreprise = maitres->Donnees(AMaitreDeStage).NumeroEntreprise;
  // A tutor without a company must stop here; otherwise 0 would equal the company number of a
  // placement that has none, and link unrelated people.
  if (entreprise == 0) return false;
  for (uint32_t numero : *stages) {
    const TypeStage& stage = stages->Donnees(numero);
    if (stage.NumeroEleve == AEleve && stage.NumeroEntreprise == entreprise) return true;
  }
  return false;
}

bool TBaseScolaireEspacesServeur::InspecteurVoitProfesseur(uint32_t AInspecteur,
                                                           uint32_t AProfesseur) {
  // The query objects are reached through TBaseXiMrv, so a base of another class has none and the
  // answer is no. Note that the query takes the teacher first and the inspector second, the
  // reverse of this method's parameters.
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  TRequetesInspecteur* inspecteurs = base ? base->Requetes<TRequetesInspecteur>() : nullptr;
  return inspecteurs && inspecteurs->EstProfesseurDInspecteur(AProfesseur, AInspecteur);
}

const TypeAutorisationModeEnseignant* TBaseScolaireEspacesServeur::AutorisationsInternetProfesseur(
    uint32_t AProfesseur) {
  // The copy goes into a member so that the pointer outlives the call. The next successful call
  // overwrites it, hence a caller comparing two teachers must copy the first result before asking
  // for the second.
  return ProfilInternetProfesseur(FBase, AProfesseur, FAutorisationsProfesseur);
}

bool TBaseScolaireEspacesServeur::DroitInternetPersonnel(uint32_t APersonnel,
                                                         TypeDroitSaisiePersonnelHttp ADroit) {
  auto* personnels = TableBaseEspacesServeur<TXiPersonnel>(FBase);
  auto* profils = TableBaseEspacesServeur<TXiAutorisationPersonnel>(FBase);
  TypeAutorisationPersonnel profil;
  // The short-circuit order matters: the tables are tested before use, and the staff row is known
  // to exist before its profile number is read.
  if (!personnels || !profils || !personnels->ArticleExiste(APersonnel) ||
      !profils->LireArticleSiExistant(personnels->Donnees(APersonnel).NumeroAutorisation, profil))
    return false;
  // A reference into the local profile copy, valid only until this method returns; the rights
  // below are therefore returned by value.
  const personnel::TypeRubriqueAutorisation& web = profil.Autorisations[MCP_Trv];
  using D = TypeDroitSaisiePersonnelHttp;
  switch (ADroit) {
    case D::AutAbsence_AutoriserSaisie_AncienAppel:
      return web.AutAbsence.AutoriserSaisie_AncienAppel;
    case D::AutAbsence_AutoriserSaisie_Suivi:
      return web.AutAbsence.AutoriserSaisie_Suivi;
    case D::AutInfos_ModifierFichePersonnel:
      return web.AutInfos.ModifierFichePersonnel;
    case D::AutCompetence_SaisirEvaluations:
      return web.AutCompetence.SaisirEvaluations;
    case D::AutVieEtablissement_AutoriserSaisieAgendas:
      return web.AutVieEtablissement.AutoriserSaisieAgendas;
    case D::AutPunition_AutoriserSaisie_DefautCarnet:
      return web.AutPunition.AutoriserSaisie_DefautCarnet;
    case D::AutPunition_AutoriserSaisie_ObservationsParents:
      return web.AutPunition.AutoriserSaisie_ObservationsParents;
  }
  // Reached only by a value that matches no case, which is refused. A right added to the
  // enumeration stays refused until it gets its own case above.
  return false;
}

bool TBaseScolaireEspacesServeur::EleveAvecManuelNumerique(uint32_t AEleve) {
  auto* licences = TableBaseEspacesServeur<TXiRelationIManuelProprietaire>(FBase);
  // A base without the licence table answers no for every pupil.
  return licences && licences->EleveAvecLicenceOuverte(AEleve);
}

bool TBaseScolaireEspacesServeur::RecuperationMotDePassePossible(TypeGenreEspace AGenreEspace) {
  // Other spaces are turned away before the publication table is even looked up, so a setting
  // stored for them has no effect here.
  if (AGenreEspace != TypeGenreEspace::Espace_Parent &&
      AGenreEspace != TypeGenreEspace::Espace_Eleve)
    return false;
  auto* publication = TableBaseEspacesServeur<TXiPublicationSurInternet>(FBase);
  if (!publication) return false;
  const uint32_t espace =
      publication->IdentCategorie(0, "Espace", static_cast<uint32_t>(AGenreEspace));
  // The checks run from left to right: 0 means that no category was found for the space, so no
  // setting is read from it, and the mail settings are consulted last, only when the space allows
  // recovery.
  return espace != 0 && publication->ValeurBooleen(espace, "AutoriserRecuperationMPD") &&
         FMessagerieUtilisable();
}

bool TBaseScolaireEspacesServeur::InfosPersoParentModifiables(bool AAutorisations) {
  auto* publication = TableBaseEspacesServeur<TXiPublicationSurInternet>(FBase);
  if (!publication) return false;
  // The flag picks which of two independent settings is asked: true for the authorisations, false
  // for the contact details. One may be open while the other is closed.
  return AAutorisations ? publication->AutoriserSaisieAutorisations()
                        : publication->AutoriserSaisieCoordonnees();
}

bool TBaseScolaireEspacesServeur::RencontreDesiderataAutorise(uint32_t ANumero, uint8_t AGenre) {
  if (AGenre == GenreMembreHttp_Responsable) return true;
  // A local buffer is used rather than FAutorisationsProfesseur, so this check does not disturb a
  // pointer handed out earlier by AutorisationsInternetProfesseur.
  TypeAutorisationModeEnseignant droits;
  const TypeAutorisationModeEnseignant* profil =
      AGenre == GenreMembreHttp_Enseignant ? ProfilInternetProfesseur(FBase, ANumero, droits)
                                           : nullptr;
  // Both rights are needed. With access granted but entry of wishes denied, this gives false while
  // AccesRencontresAutorise still gives true for the same teacher.
  return profil && profil->AutRencontres.AccesMesRencontres &&
         profil->AutRencontres.SaisieDesiderataProfMesRencontres;
}

bool TBaseScolaireEspacesServeur::ReservationCreneauxLibresAutorisee(uint32_t ANumero,
                                                                     uint8_t AGenre) {
  TypeAutorisationModeEnseignant droits;
  // ANumero is read as a teacher's number only when the genre says so; the same number under
  // another genre belongs to someone else and must not pick up a teacher's rights.
  const TypeAutorisationModeEnseignant* profil =
      AGenre == GenreMembreHttp_Enseignant ? ProfilInternetProfesseur(FBase, ANumero, droits)
                                           : nullptr;
  return profil && profil->AutGestionSemaine.ReserverCreneau;
}

bool TBaseScolaireEspacesServeur::AccesRencontresAutorise(uint32_t ANumero, uint8_t AGenre) {
  // Parents are accepted on their genre alone, without looking up ANumero.
  if (AGenre == GenreMembreHttp_Responsable) return true;
  TypeAutorisationModeEnseignant droits;
  const TypeAutorisationModeEnseignant* profil =
      AGenre == GenreMembreHttp_Enseignant ? ProfilInternetProfesseur(FBase, ANumero, droits)
                                           : nullptr;
  return profil && profil->AutRencontres.AccesMesRencontres;
}

bool TBaseScolaireEspacesServeur::ProfesseurAtteintRessource(uint32_t AProfesseur, uint8_t AGenre,
                                                             uint32_t ANumero) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  // The cast result is tested first because the check takes the base by reference, which a null
  // pointer cannot supply.
  return base && ProfesseurAtteintRessourceHttp(*base, AProfesseur, AGenre, ANumero);
}

bool TBaseScolaireEspacesServeur::ProfesseurDonneCours(uint32_t AProfesseur, uint32_t AIdentCours) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  return base && ProfesseurDonneCoursHttp(*base, AProfesseur, AIdentCours);
}

}  // namespace calvane
