#include "schooldata/profils/Requetes_Autorisation.h"

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

uint8_t GenreApplicationCourant() {
  const TRef<IInformationApplication> information = InformationApplication();
  return information ? information->Genre() : kGenreApplicationWeb;
}

const TypeAutorisationModeEnseignant* TRequetesAutorisation::BlocProf(uint32_t AProf,
                                                                      TypeLectureDroitProf ALecture,
                                                                      uint8_t AGenreApplication) {
  if (!FProfesseurs.ArticleExiste(AProf)) return nullptr;
  const uint32_t profil = FProfesseurs.Donnees(AProf).NumeroAutorisation;
  if (!FProfils.ArticleExiste(profil)) return nullptr;
  const TypeAutorisationProfesseur& droits = FProfils.Donnees(profil);
  if (ALecture == TypeLectureDroitProf::W || AGenreApplication == kGenreApplicationWeb)
    return &droits.AutInternet;
  switch (ALecture) {
    case TypeLectureDroitProf::K:
      return &droits.AutModeEnseignant;
    case TypeLectureDroitProf::K01:
      return AGenreApplication <= 1 ? &droits.AutModeEnseignant : nullptr;
    case TypeLectureDroitProf::K1:
      return AGenreApplication == 1 ? &droits.AutModeEnseignant : nullptr;
    default:
      return nullptr;
  }
}

int32_t TRequetesAutorisation::ProfTailleMaxDocJoint(uint32_t AProf, uint8_t AGenreApplication) {
  const TypeAutorisationModeEnseignant* bloc =
      BlocProf(AProf, TypeLectureDroitProf::K, AGenreApplication);
  return bloc == nullptr ? 0 : bloc->AutCahierDeTexte.TailleMaxDocJoint;
}

uint32_t TRequetesAutorisation::ProfSaisieNbJoursAvant(uint32_t AProf, uint8_t AGenreApplication) {
  const TypeAutorisationModeEnseignant* bloc =
      BlocProf(AProf, TypeLectureDroitProf::K, AGenreApplication);
  return bloc == nullptr ? 0 : bloc->AutAbsence.SaisieNbJoursAvant;
}

bool TRequetesAutorisation::ProfAppreciationsVisibles(uint32_t AProf, uint8_t AGenreApplication) {
  const TypeAutorisationModeEnseignant* bloc =
      BlocProf(AProf, TypeLectureDroitProf::K, AGenreApplication);
  return bloc == nullptr || !bloc->MasquerAppreciation;
}

bool TRequetesAutorisation::ProfGestionGAEVAutorisee(uint32_t AProf, uint8_t AGenreApplication) {
  if (!FSources || !FSources->Configuration.GetGestionGAEVDansCalvane()) return false;
  const TypeAutorisationModeEnseignant* bloc =
      BlocProf(AProf, TypeLectureDroitProf::K01, AGenreApplication);
  return bloc != nullptr && bloc->GestionGAEVAutorisee;
}

bool TRequetesAutorisation::ProfSaisieAppGenerale(uint32_t AProf, uint8_t AGenreApplication) {
  if (!FProfesseurs.ArticleExiste(AProf)) return false;
  const uint32_t profil = FProfesseurs.Donnees(AProf).NumeroAutorisation;
  if (!FProfils.ArticleExiste(profil)) return false;
  const TypeAutorisationProfesseur& droits = FProfils.Donnees(profil);
  if (AGenreApplication == kGenreApplicationWeb)
    return droits.AutInternet.AutProfPrincipal.SaisieAppGenerale;
  if (AGenreApplication == kGenreApplicationDalvarin)
    return droits.AutDalvarin.AutProfPrincipal.SaisieAppGenerale;
  return droits.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;
}

bool TRequetesAutorisation::ProfPeutSaisirAppreciationGenerale(uint32_t AProf, uint32_t AClasse) {
  return FSources && ProfSaisieAppGenerale(AProf) &&
         FSources->ProfsPrincipaux.EstProfesseurPrincipal(AProf, AClasse);
}

bool TRequetesAutorisation::ProfPrincipalPeutModifierAppreciations(uint32_t AProf,
                                                                   uint32_t AClasse) {
  return FSources && FSources->ProfsPrincipaux.EstProfesseurPrincipal(AProf, AClasse) &&
         ProfModifAppAutresProfs(AProf);
}

bool TRequetesAutorisation::ProfPeutSaisirAppreciationService(uint32_t AProf, uint32_t AService,
                                                              uint32_t AClasse) {
  if (!FSources) return false;
  return FSources->Services.EstProfesseurDuService(AService, AProf) ||
         ProfPrincipalPeutModifierAppreciations(AProf, AClasse);
}

bool TRequetesAutorisation::ProfPeutModifierDevoirsService(uint32_t AProf, uint32_t AService,
                                                           uint8_t AGenreApplication) {
  if (!FSources) return false;
  TXiService& services = FSources->Services;
  if (services.EstProfesseurDuService(AService, AProf)) return true;
  if (!ProfModifDevoirsAutresProfs(AProf, AGenreApplication)) return false;
  if (services.EstUnServiceDeGroupe(AService)) {
    const std::vector<uint32_t> classes = ClassesDuGroupe(services.Donnees(AService).NumeroGroupe);
    if (classes.size() != 1) return false;
    return FSources->ProfsPrincipaux.EstProfesseurPrincipal(AProf, classes.front());
  }
  if (!services.ArticleExiste(AService)) return false;
  return FSources->ProfsPrincipaux.EstProfesseurPrincipal(AProf,
                                                          services.Donnees(AService).NumeroClasse);
}

bool TRequetesAutorisation::ProfPeutSaisirAppreciationServiceEleve(uint32_t AProf,
                                                                   uint32_t AService,
                                                                   uint32_t AEleve) {
  if (!FSources) return false;
  if (FSources->Services.EstProfesseurDuService(AService, AProf)) return true;
  return FSources->EquipePedagogique &&
         FSources->EquipePedagogique->EstProfPrincipalDeLEleve(AProf, AEleve) &&
         ProfModifAppAutresProfs(AProf);
}

bool TRequetesAutorisation::ProfPeutSaisirAppreciationEleve(uint32_t AProf, uint32_t APeriode,
                                                            uint32_t AClasse, uint32_t AEleve) {
  if (!FSources) return false;
  return (FSources->ServicesNotation && FSources->ServicesNotation->EstProfesseurDUnServiceDeLEleve(
                                            AProf, APeriode, AClasse, AEleve)) ||
         ProfPrincipalPeutModifierAppreciations(AProf, AClasse);
}

bool TRequetesAutorisation::ProfPeutSaisirAppreciationClasse(uint32_t AProf, uint32_t APeriode,
                                                             uint32_t AClasse) {
  if (!FSources) return false;
  return (FSources->ServicesNotation &&
          FSources->ServicesNotation->EstProfesseurDUnServiceDeClasse(AProf, APeriode, AClasse)) ||
         ProfPrincipalPeutModifierAppreciations(AProf, AClasse);
}

std::vector<uint32_t> TRequetesAutorisation::ClassesDuGroupe(uint32_t AGroupe) {
  if (FSources->Groupes) return FSources->Groupes->ClassesDeGroupe(AGroupe);
  return FSources->Composantes.ClassesDeGroupe(AGroupe).Items();
}

int32_t TRequetesAutorisation::RangPilier(uint32_t APilier) {
  if (!FSources || APilier == 0) return 0;
  TXiPilierDeCompetence& piliers = FSources->Piliers;
  static constexpr const char* kCodesPiliers[] = {"LANGFRANC", "LVE-A2", "MATH",  "CSCT",
                                                  "INFCOM",    "HUMAN",  "CIVIQ", "AUTOINI"};
  // The rank each code stands for: "MATH" and "CSCT" share the third.
  static constexpr int32_t kRangsPiliers[] = {1, 2, 3, 3, 4, 5, 6, 7};
  for (size_t i = 0; i < std::size(kCodesPiliers); ++i)
    if (piliers.PilierDeCode(kCodesPiliers[i], true) == APilier) return kRangsPiliers[i];
  if (piliers.ArticleExiste(APilier) &&
      piliers.Donnees(APilier).OrigineCreation == OCPIL_Utilisateur)
    return 8;
  return 0;
}

bool TRequetesAutorisation::ProfSaisiePilier(uint32_t AProf, uint32_t APilier) {
  if (AProf == 0) return false;
  switch (RangPilier(APilier)) {
    case 1:
      return ProfSaisirPilier1(AProf);
    case 2:
      return ProfSaisirNiveauA2(AProf);
    case 3:
      return ProfSaisirPilier3(AProf);
    case 4:
      return ProfSaisirPilier4(AProf);
    case 5:
      return ProfSaisirPilier5(AProf);
    case 6:
      return ProfSaisirPilier6(AProf);
    case 7:
      return ProfSaisirPilier7(AProf);
    case 8:
      return ProfSaisirPilierPerso(AProf);
    default:
      return false;
  }
}

bool TRequetesAutorisation::PersAccesPilier(uint32_t APers, uint32_t APilier) {
  if (APers == 0) return false;
  switch (RangPilier(APilier)) {
    case 1:
      return PersAccesPilier1(APers);
    case 2:
      return PersAccesPilier2(APers);
    case 3:
      return PersAccesPilier3(APers);
    case 4:
      return PersAccesPilier4(APers);
    case 5:
      return PersAccesPilier5(APers);
    case 6:
      return PersAccesPilier6(APers);
    case 7:
      return PersAccesPilier7(APers);
    case 8:
      return PersAccesPilierPerso(APers);
    default:
      return false;
  }
}

const personnel::TypeRubriqueAutorisation* TRequetesAutorisation::BlocDeMode(
    uint32_t APers, TypeModeConnectionPersonnel AMode) {
  if (!FSources || !FSources->Personnels.ArticleExiste(APers)) return nullptr;
  const uint32_t profil = FSources->Personnels.Donnees(APers).NumeroAutorisation;
  if (!FSources->ProfilsPersonnels.ArticleExiste(profil)) return nullptr;
  if (AMode != MCP_Calvane && AMode != MCP_Trv) return nullptr;
  return &FSources->ProfilsPersonnels.Donnees(profil).Autorisations[AMode];
}

const personnel::TypeRubriqueAutorisation* TRequetesAutorisation::BlocPers(
    uint32_t APers, TypeLectureDroitPers ALecture, uint8_t AGenreApplication) {
  if (ALecture == TypeLectureDroitPers::N || AGenreApplication == kGenreApplicationWeb)
    return BlocDeMode(APers, MCP_Trv);
  switch (ALecture) {
    case TypeLectureDroitPers::NC:
      return BlocDeMode(APers, MCP_Calvane);
    case TypeLectureDroitPers::N1:
      return AGenreApplication == 1 ? BlocDeMode(APers, MCP_Calvane) : nullptr;
    default:
      return nullptr;
  }
}

bool TRequetesAutorisation::PersSaisieAutorisee(uint32_t APers, TypeModeConnectionPersonnel AMode) {
  const personnel::TypeRubriqueAutorisation* bloc = BlocDeMode(APers, AMode);
  return bloc != nullptr && bloc->SaisieAutorisee;
}

bool TRequetesAutorisation::PersConsulterTrombinoscopeDansMode(uint32_t APers,
                                                               TypeModeConnectionPersonnel AMode) {
  const personnel::TypeRubriqueAutorisation* bloc = BlocDeMode(APers, AMode);
  return bloc != nullptr && bloc->AutEleve.ConsulterTrombinoscope;
}

bool TRequetesAutorisation::PersAgendaUniquementMesEvenements(uint32_t APers) {
  const personnel::TypeRubriqueAutorisation* bloc = BlocDeMode(APers, MCP_Trv);
  return bloc != nullptr && bloc->AutVieEtablissement.ConsulterAgenda &&
         bloc->AutVieEtablissement.UniquementMesEvenements;
}

}  // namespace calvane
