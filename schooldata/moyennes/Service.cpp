/*
 * Answers questions about the services of a school base, such as labels, parents, attachments and
 * teachers, and decides what the connected user may do. Many methods take no service number: they
 * read the current row of the service table, and some also the current pupil, class or teacher, so
 * the caller must place those rows first. The AccederXxx methods leave the service row moved as
 * their result, while methods that move rows only for their own needs hold a
 * TGardeLignesCourantes. Walks place a row, call an action and stop as soon as it returns true.
 * Permission checks judge a teacher by profile and by links to the pupil, class or service, and
 * other users mainly by numbered rights.
 */
#include "schooldata/moyennes/Service.h"

#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/droits/AutorisationPersonnel.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"

namespace calvane {

namespace {

// The name of the built-in group of the class councils' members.
constexpr const char* kGroupeConseilDeClasse = "Conseil de classe";

// The number comes back unchecked, so callers test it with ArticleExiste or a similar query before
// they read the row.
uint32_t ServiceCourant(TBaseXi& ABase) {
  return TableDeBase<TXiService>(ABase).Courant().NumeroArticleCourant();
}

// Gives 0 when the user base or one of its tables is absent, or when the user has no row.
// DroitsUtilisateurConnecte turns that 0 into the consultation profile, so 0 must keep meaning "no
// group".
uint32_t GroupeDeLUtilisateur(const TUtilisateurCourantService& AUtilisateur) {
  TBaseXiUTI* base = AUtilisateur.BaseUtilisateurs;
  if (!base || !base->Utilisateurs || !base->AffectationsUtilisateurs ||
      !base->Utilisateurs->ArticleExiste(AUtilisateur.NumeroUtilisateur))
    return 0;
  // The group is looked up for the user and the data server together, not for the user alone.
  return base->AffectationsUtilisateurs->NumeroGroupe(AUtilisateur.NumeroUtilisateur,
                                                      AUtilisateur.ServeurDonnees);
}

// The teacher's profile, the rows of the teacher and profile tables put back after.
template <typename TLire>
bool LireProfilProfesseur(TBaseXi& ABase, uint32_t AProfesseur, TLire ALire) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  // Teacher 0 leaves before the guard is built and before a row moves.
  if (AProfesseur == 0) return false;
  // The guard must come before the first Acceder, since it has to hold the rows as the caller left
  // them. It then covers each return below.
  TGardeLignesCourantes garde(professeurs, profils);
  if (!professeurs.Courant().Acceder(AProfesseur)) return false;
  const uint32_t profil = professeurs.Donnees(AProfesseur).NumeroAutorisation;
  if (!profils.Courant().Acceder(profil)) return false;
  // ALire runs only when both the teacher and the profile were reached. A missing one gives false
  // without calling it, so a reader that negates a flag still ends in a refusal.
  return ALire(profils.Donnees(profil));
}

// Membership is asked over the full domain and for normal and replacement teaching only. Without
// the team queries the answer is false, which makes the permission checks built on it refuse.
bool EstDansEquipeDeLEleve(TBaseXi& ABase, uint32_t AProfesseur, uint32_t AEleve) {
  auto* equipes = RequetesDeBaseMrv<TRequetesEquipePedagogique>(ABase);
  return equipes && equipes
                        ->EquipePedagogiqueDEleve(
                            AEleve, TypeDomaine::Plein(), 0, {},
                            TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement},
                            nullptr, 0, false, true, true)
                        .Contains(AProfesseur);
}

}  // namespace

// NumeroMatiere points into one of two tables, and GenreService says which. With NumeroMatiere 5,
// a GS_Matiere service takes the label of row 5 of the subjects, and another service that of row 5
// of the sub-subjects. A missing service, subject or sub-subject gives an empty string.
std::string TService::StrLibelleMatiere(TBaseXi& ABase, uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (!services.ArticleExiste(AService)) return {};
  const TypeService& service = services.Donnees(AService);
  if (service.GenreService == GS_Matiere) {
    auto& matieres = TableDeBase<TXiMatiere>(ABase);
    return matieres.ArticleExiste(service.NumeroMatiere)
               ? matieres.Donnees(service.NumeroMatiere).Libelle
               : std::string();
  }
  auto& sousMatieres = TableDeBase<TXiSousMatiere>(ABase);
  return sousMatieres.ArticleExiste(service.NumeroMatiere)
             ? sousMatieres.Donnees(service.NumeroMatiere).Libelle
             : std::string();
}

bool TService::AfficherSousMatiereService(TBaseXi& ABase, uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  return services.ArticleExiste(AService) && services.Donnees(AService).AfficherSousMatiere;
}

// Moves the current service to the one it is attached to. A service without attachment, or no
// current service at all, counts as success and leaves the row where it is, so callers can go on
// with whatever row is current. Only an ident that can't be resolved or reached gives false.
bool TService::AccederServiceRattachement(TBaseXi& ABase) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!services.ArticleExiste(courant)) return true;
  const uint32_t ident = services.Donnees(courant).IdentServiceRattachement;
  if (ident == 0) return true;
  // The attachment is stored as an ident, not as a row number, so it must be translated before
  // Acceder; 0 means that no row bears it.
  const uint32_t rattachement = services.NumeroDIdent(ident);
  return rattachement != 0 && services.Courant().Acceder(rattachement);
}

// Moves the current service to its subject service and leaves it there; a subject service is its
// own answer. For a sub-subject service of class 3 whose father is a group service, the target is
// that group's subject service in class 3, not the group service itself. When the target doesn't
// exist the row isn't moved and the result is false.
bool TService::AccederServiceDeMatiere(TBaseXi& ABase) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!services.ArticleExiste(courant)) return false;
  const TypeService& service = services.Donnees(courant);
  if (service.GenreService == GS_Matiere) return true;
  uint32_t deMatiere = services.GetServicePere(courant);
  // A class share's sub-subject hangs below the group's subject service.
  if (service.NumeroClasse != 0 && services.EstUnServiceDeGroupe(deMatiere))
    deMatiere = services.ServiceDeMatiereDansClasse(deMatiere, service.NumeroClasse);
  return services.ArticleExiste(deMatiere) && services.Courant().Acceder(deMatiere);
}

// Tells whether the current service makes a subject line of its own. A subject service that isn't
// a class's share of a group does. A share does so only while its father is missing or unattached:
// with a father whose IdentServiceRattachement is 12 the share is refused, with 0 it is kept.
bool TService::EstLigneMatiere(TBaseXi& ABase) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!services.EstUnServiceDeMatiere(courant)) return false;
  if (!TXiService::AClasseEtGroupe(services.Donnees(courant))) return true;
  const uint32_t pere = services.GetServicePere(courant);
  return !services.ArticleExiste(pere) || services.Donnees(pere).IdentServiceRattachement == 0;
}

bool TService::EstServiceFacultatif(TBaseXi& ABase) {
  return EstServiceFacultatif(ABase, ServiceCourant(ABase));
}

bool TService::EstServiceFacultatif(TBaseXi& ABase, uint32_t AService) {
  return EstServiceFacultatif(TableDeBase<TXiService>(ABase), AService);
}

// The other two overloads end here. An attached service is never optional, even when its own
// Facultatif flag is set, and neither is a sub-subject service.
bool TService::EstServiceFacultatif(TXiService& AServices, uint32_t AService) {
  if (!AServices.EstUnServiceDeMatiere(AService)) return false;
  const TypeService& service = AServices.Donnees(AService);
  return service.IdentServiceRattachement == 0 && service.Facultatif;
}

// Searches two levels without moving the current row: the service and its sub-services first, then
// each attached service with its own sub-services. A teacher found only on a sub-service of an
// attached service therefore still counts.
bool TService::EstEnseigneParProfesseur(TBaseXi& ABase, uint32_t AProfesseur) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!services.ArticleExiste(courant)) return false;
  // Shared by both levels, so that an attached service is examined exactly as the current one is.
  auto enseigne = [&](uint32_t AService) {
    if (services.GetProfesseur(AService) == AProfesseur) return true;
    for (const uint32_t sousService : ListerSousServices(ABase, AService))
      if (services.GetProfesseur(sousService) == AProfesseur) return true;
    return false;
  };
  if (enseigne(courant)) return true;
  for (const uint32_t rattache : services.ListerServicesRattachesA(courant))
    if (enseigne(rattache)) return true;
  return false;
}

int32_t TService::NombreServicesRattaches(TBaseXi& ABase) {
  return static_cast<int32_t>(
      TableDeBase<TXiService>(ABase).ListerServicesRattachesA(ServiceCourant(ABase)).size());
}

// The pupil is the current row of the pupil table, and the search covers the whole school year,
// from its first to its last date. Without the notation queries the set comes back empty, which
// callers can't tell from a pupil who has no such service.
TypeEnsembleCardinal TService::ServicesDeLElevePourMetaMatiere(TBaseXi& ABase, uint32_t AClasse,
                                                               uint32_t AMetaMatiere) {
  TypeEnsembleCardinal services;
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!notation) return services;
  auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  for (const uint32_t service : notation->ListerServicesDeLEleveDansClasseEtMetaMatiere(
           TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant(), AClasse,
           annee.GetPremiereDate(), annee.GetDerniereDate(), AMetaMatiere))
    services.Add(service);
  return services;
}

uint32_t TService::PremierServiceDeLElevePourMetaMatiere(TBaseXi& ABase, uint32_t AClasse,
                                                         uint32_t AMetaMatiere) {
  const TypeEnsembleCardinal services =
      ServicesDeLElevePourMetaMatiere(ABase, AClasse, AMetaMatiere);
  // The choice is simply the first item in the set's own order, with no ranking by date or
  // teacher; 0 stands for an empty set.
  return services.Count() > 0 ? services.Items().front() : 0;
}

// Runs the action on each active sub-subject service of the current subject service, with ACalcul
// as the calculation period. True means that the action stopped the walk; false means that it ran
// to its end, or that there was nothing to start from.
bool TService::MettrePeriodeNotationService(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                            void* ADonnees,
                                            const TypePeriodeNotationCalcul& ACalcul) {
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!notation || !services.EstUnServiceDeMatiere(courant)) return false;
  // The notation context is a shared instance, so its guard has to exist before the period is
  // overwritten on the next line; built later, it would see only the new period.
  TGardeContexteNotation gardeContexte;
  TContexteNotation::Instance().PeriodeNotationCalcul = ACalcul;
  TGardeLignesCourantes garde(services);
  for (const uint32_t sousService : notation->ListerServicesDeSousMatiereActifs(courant, ACalcul)) {
    // The action receives no service number and finds its service through the current row, which
    // must therefore be placed before each call.
    services.Courant().Acceder(sousService);
    if (AAction(ABase, ADonnees)) return true;
  }
  return false;
}

// Runs the action on the current teacher's services and on those related to them. Say the teacher
// holds sub-service 21 of subject service 20, which also has sub-service 22 and attached service
// 30. If 20 is visible in the report the action gets 20, 21, 22 and 30; if not, only 20 and 21.
bool TService::ServicesDuProfesseur(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                    void* ADonnees) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  const uint32_t professeur = professeurs.Courant().NumeroArticleCourant();
  TGardeLignesCourantes garde(services);
  // The services are gathered in full before the first call, because the search itself moves the
  // current service row and the action is free to move it too.
  TypeEnsembleCardinal aAppeler;
  for (const uint32_t service : services.ListerServicesDeProfesseur(professeur)) {
    aAppeler.Add(service);
    uint32_t deMatiere = service;
    if (!services.EstUnServiceDeMatiere(service)) {
      // AccederServiceDeMatiere starts from the current row, so the sub-subject service must be
      // placed first. The row is left moved here; the guard above puts it back at the end.
      services.Courant().Acceder(service);
      deMatiere = AccederServiceDeMatiere(ABase) ? ServiceCourant(ABase) : 0;
    }
    // Without a subject service the relatives can't be listed, but the teacher's own service was
    // already added and is still called.
    if (!services.ArticleExiste(deMatiere)) continue;
    aAppeler.Add(deMatiere);
    if (!services.EstVisibleDansReleve(deMatiere)) continue;
    for (const uint32_t sousService : ListerSousServices(ABase, deMatiere))
      aAppeler.Add(sousService);
    for (const uint32_t rattache : services.ListerServicesRattachesA(deMatiere))
      aAppeler.Add(rattache);
  }
  for (const uint32_t service : aAppeler) {
    services.Courant().Acceder(service);
    // This guard is renewed at each turn, so an action that moves the teacher row can't change
    // which teacher the next call sees. The service row needs no such care, since each turn places
    // it again.
    TGardeLignesCourantes gardeProfesseur(professeurs);
    if (AAction(ABase, ADonnees)) return true;
  }
  return false;
}

// An action for the service walks: ADonnees must point to a TDonneesLignesMatiere. It adds the
// current service when it passes each filter that is set. The result is false on every path,
// because true would end the walk at the first service kept or refused.
bool TService::AjouterServiceLigneMatiere(TBaseXi& ABase, void* ADonnees) {
  auto& lignes = *static_cast<TDonneesLignesMatiere*>(ADonnees);
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t service = ServiceCourant(ABase);
  if (!EstLigneMatiere(ABase)) return false;
  const uint32_t classe = services.GetClasse(service);
  // A 0 on either side lets the service through. With Classe 3, services of class 3 and services
  // without a class pass, and one of class 5 is dropped.
  if (lignes.Classe != 0 && classe != 0 && classe != lignes.Classe) return false;
  // A null pointer means no filter on meta-subjects, while an empty set keeps nothing.
  if (lignes.MetaMatieres) {
    bool retenu = false;
    // Two ways to decide: through the pupil's own links between meta-subject and subject, where
    // one link among the requested meta-subjects is enough, or through the meta-subject that the
    // service itself gives.
    if (lignes.ParLiensEleve) {
      auto& liens = TableDeBase<TXiRelationMetaMatiereEleve>(ABase);
      for (const uint32_t meta : *lignes.MetaMatieres)
        retenu =
            retenu || liens.ChercherRelation(meta, services.GetMatiere(service), lignes.Eleve) != 0;
    } else {
      retenu = lignes.MetaMatieres->Contains(services.GetMetaMatiere(service));
    }
    if (!retenu) return false;
  }
  // The teacher filter comes last because it is the widest search, going through sub-services and
  // attached services. Professeur 0 turns it off.
  if (lignes.Professeur != 0 && !EstEnseigneParProfesseur(ABase, lignes.Professeur)) return false;
  lignes.Services.Add(service);
  return false;
}

// Also an action for the walks, but here ADonnees must be a TypeEnsembleCardinal, which receives
// the current service's teacher. The two actions' data can't be swapped, since the cast checks
// nothing.
bool TService::AjouterProfesseurDuService(TBaseXi& ABase, void* ADonnees) {
  static_cast<TypeEnsembleCardinal*>(ADonnees)->Add(
      TableDeBase<TXiService>(ABase).GetProfesseur(ServiceCourant(ABase)));
  return false;
}

// Finds the ident of the service to which the current one is attached. The result is true exactly
// when AIdent ends up other than 0.
bool TService::IdentServiceDeMatiere(TBaseXi& ABase, uint32_t& AIdent) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  // Cleared before the first return, so that the caller's earlier value can't pass for an answer.
  AIdent = 0;
  if (!services.ArticleExiste(courant)) return false;
  const TypeService& service = services.Donnees(courant);
  // A service for a group as a whole, with no class, has its attachment read from its sub-services
  // instead of its own row. The first ident other than 0 wins: shares holding 0, 14 and 9 give 14.
  if (service.NumeroClasse == 0 && service.NumeroGroupe != 0) {
    for (const uint32_t part : services.ListerSousServices(courant))
      if ((AIdent = services.Donnees(part).IdentServiceRattachement) != 0) return true;
    return false;
  }
  AIdent = service.IdentServiceRattachement;
  return AIdent != 0;
}

// Gives the first teacher among the sub-subject services who differs from the subject service's
// own teacher. It returns 0 when the service isn't co-taught, or when no sub-subject service names
// someone else.
uint32_t TService::ProfesseurCoEnseignant(TBaseXi& ABase) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!services.ArticleExiste(courant) || !services.Donnees(courant).EstEnCoEnseignement) return 0;
  const uint32_t titulaire = services.Donnees(courant).NumeroProfesseur;
  for (const uint32_t sousService : services.ListerServicesDeSousMatiere(courant))
    if (services.GetProfesseur(sousService) != titulaire)
      return services.GetProfesseur(sousService);
  return 0;
}

// Adds the current service's teachers to the set. With AVider false the set keeps its contents, so
// a caller can gather several services in one set. For a co-taught subject service of teacher 4
// whose sub-service belongs to teacher 9, AAvecTitulaire true gives 4 and 9, and false gives 9.
void TService::ProfesseursDuService(TBaseXi& ABase, TypeEnsembleCardinal& AProfesseurs,
                                    bool AAvecTitulaire, bool AVider) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  // Emptied before the existence test, so a missing service gives an empty set and not the
  // teachers of the previous one.
  if (AVider) AProfesseurs.Clear();
  if (!services.ArticleExiste(courant)) return;
  const TypeService& service = services.Donnees(courant);
  // AAvecTitulaire matters for subject services only; a sub-subject service adds its own teacher
  // in either case.
  if (AAvecTitulaire || service.GenreService != GS_Matiere)
    AProfesseurs.Add(service.NumeroProfesseur);
  if (service.GenreService == GS_Matiere && service.EstEnCoEnseignement)
    for (const uint32_t sousService : services.ListerServicesDeSousMatiere(courant))
      AProfesseurs.Add(services.GetProfesseur(sousService));
}

// The flags are combined bit by bit, so one subject can carry several. A result of 0 covers both a
// subject with none of them and a service or subject that doesn't exist.
int32_t TService::FlagsMatiere(TBaseXi& ABase) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!services.ArticleExiste(courant)) return 0;
  const uint32_t matiere = services.GetMatiere(courant);
  if (!matieres.ArticleExiste(matiere)) return 0;
  const TypeMatiere& ligne = matieres.Donnees(matiere);
  return (ligne.EstExtraite ? kFlagMatiereExtraite : 0) |
         (ligne.EstSpecialite ? kFlagMatiereSpecialite : 0) | (ligne.EstLVE ? kFlagMatiereLVE : 0);
}

std::string TService::StrProfesseursDuService(TBaseXi& ABase, uint32_t AService,
                                              bool AAvecTitulaire, int32_t AMode) {
  auto& services = TableDeBase<TXiService>(ABase);
  const auto* visu = RequetesDeBaseMrv<TRequetesVisuProfesseur>(ABase);
  if (!visu) return {};
  TGardeLignesCourantes garde(services);
  // ProfesseursDuService reads the current row, so AService has to be placed before it is called.
  // The guard puts the caller's service back, and an unreachable service gives an empty string.
  if (!services.Courant().Acceder(AService)) return {};
  TypeEnsembleCardinal professeurs;
  ProfesseursDuService(ABase, professeurs, AAvecTitulaire, true);
  return visu->NomsJointsTries(professeurs.Items(), AMode, ", ");
}

// Builds a mask with one bit for each GenreNotation met among the classes of the service, its
// sub-services and its attached services. Classes of genres 0 and 2 give 1 | 4, so 5. The byte has
// room for genres 0 to 7.
uint8_t TService::GenresNotationDesServices(TBaseXi& ABase) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  uint8_t genres = 0;
  auto ajouter = [&](uint32_t AService) {
    const uint32_t classe = services.GetClasse(AService);
    // A service whose class doesn't exist sets no bit, so a result of 0 can mean that no class was
    // found.
    if (classes.ArticleExiste(classe))
      genres |= static_cast<uint8_t>(1u << classes.Donnees(classe).GenreNotation);
  };
  if (!services.ArticleExiste(courant)) return 0;
  ajouter(courant);
  for (const uint32_t sousService : ListerSousServices(ABase, courant)) ajouter(sousService);
  for (const uint32_t rattache : services.ListerServicesRattachesA(courant)) ajouter(rattache);
  return genres;
}

bool TService::EstVisibleDansReleve(TBaseXi& ABase, uint32_t AService) {
  return TableDeBase<TXiService>(ABase).EstVisibleDansReleve(AService);
}

// Tells whether the current service, or one below it, belongs to a class of the genre being
// calculated. It calls itself on related services, and each level restores the service row that it
// found.
bool TService::ServiceCompatibleGenrePeriode(TBaseXi& ABase) {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  // The genre is compared only under NotationParDefaut; under another choice each service is
  // accepted, even a missing one.
  if (contexte.PeriodeNotationCalcul.ChoixNotation != NotationParDefaut) return true;
  auto& services = TableDeBase<TXiService>(ABase);
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const uint32_t courant = ServiceCourant(ABase);
  if (!services.ArticleExiste(courant)) return false;
  // The row is copied, so the tests below don't depend on where the current row goes afterwards.
  const TypeService service = services.Donnees(courant);
  if (classes.ArticleExiste(service.NumeroClasse) &&
      classes.Donnees(service.NumeroClasse).GenreNotation == contexte.GenreNotationCourant)
    return true;
  // Only two kinds of service look further: one without a class goes to its sub-services, and a
  // whole-class subject service to its attached services. For others the list stays empty and the
  // answer is false. With current genre 1, a group service whose shares are in classes of genres 0
  // and 1 is accepted through the second share.
  std::vector<uint32_t> autres;
  if (service.NumeroClasse == 0)
    autres = services.ListerSousServices(courant);
  else if (service.GenreService == GS_Matiere && service.NumeroGroupe == 0)
    autres = services.ListerServicesRattachesA(courant);
  TGardeLignesCourantes garde(services);
  for (const uint32_t autre : autres) {
    services.Courant().Acceder(autre);
    if (ServiceCompatibleGenrePeriode(ABase)) return true;
  }
  return false;
}

// Three cases, and their order counts. An empty login gets the modification profile without any
// look at the user base. A named user whose group can't be found falls back to the consultation
// profile. Others get the rights of their group.
DroitsUtilisateur TService::DroitsUtilisateurConnecte(
    const TUtilisateurCourantService& AUtilisateur) {
  if (AUtilisateur.Login.empty())
    return TDroitsClientVieScolaire::EnsembleVersDroits(
        TDroitsClientVieScolaire::DroitsDuProfil(GA_Modif));
  const uint32_t groupe = GroupeDeLUtilisateur(AUtilisateur);
  if (groupe == 0)
    return TDroitsClientVieScolaire::EnsembleVersDroits(
        TDroitsClientVieScolaire::DroitsDuProfil(GA_Consult));
  return TDroitsClientVieScolaire::DroitsDuGroupe(AUtilisateur.BaseUtilisateurs, groupe);
}

// The group must be one of the default groups and also bear the exact name, so another group that
// merely uses the same name isn't taken for it.
bool TService::EstGroupeConseilDeClasse(TBaseXiUTI* ABaseUtilisateurs, uint32_t AGroupe) {
  if (!ABaseUtilisateurs || !ABaseUtilisateurs->GroupesUtilisateurs) return false;
  TXiGroupeUtilisateurs& groupes = *ABaseUtilisateurs->GroupesUtilisateurs;
  return groupes.ArticleExiste(AGroupe) && groupes.GroupesParDefaut.Contains(AGroupe) &&
         groupes.Donnees(AGroupe).Nom == kGroupeConseilDeClasse;
}

bool TService::UtilisateurDansGroupeConseilDeClasse(
    const TUtilisateurCourantService& AUtilisateur) {
  // Teachers and users without a login are set aside before the group lookup, whatever group their
  // number might lead to.
  if (AUtilisateur.AvecProfesseurCourant() || AUtilisateur.Login.empty()) return false;
  return EstGroupeConseilDeClasse(AUtilisateur.BaseUtilisateurs,
                                  GroupeDeLUtilisateur(AUtilisateur));
}

// A numbered right counts only for a user who is neither a teacher nor a staff member. Checks that
// treat teachers apart and then end here therefore refuse staff members, whatever their group's
// rights are.
bool TService::AutoriseDroit(const TUtilisateurCourantService& AUtilisateur, size_t AElement) {
  return AUtilisateur.SansProfesseurNiPersonnel() &&
         DroitsUtilisateurConnecte(AUtilisateur).Droit(AElement);
}

bool TService::AutoriseProfesseurOuDroit146(const TUtilisateurCourantService& AUtilisateur) {
  return AUtilisateur.AvecProfesseurCourant() || AutoriseDroit(AUtilisateur, 146);
}

// Teachers and staff members pass outright; others need one of the four rights. The rights are
// fetched once and then tested, instead of calling AutoriseDroit four times.
bool TService::AutoriseDroits100A103(const TUtilisateurCourantService& AUtilisateur) {
  if (!AUtilisateur.SansProfesseurNiPersonnel()) return true;
  const DroitsUtilisateur droits = DroitsUtilisateurConnecte(AUtilisateur);
  return droits.Droit(100) || droits.Droit(101) || droits.Droit(102) || droits.Droit(103);
}

bool TService::AutoriseLivretScolaire(const TUtilisateurCourantService& AUtilisateur) {
  if (!AUtilisateur.SansProfesseurNiPersonnel()) return true;
  const DroitsUtilisateur droits = DroitsUtilisateurConnecte(AUtilisateur);
  // Members of the class council group are judged by other rights: they need 106 and 62 together,
  // and right 20 doesn't help them.
  if (UtilisateurDansGroupeConseilDeClasse(AUtilisateur))
    return droits.Droit(106) && droits.Droit(62);
  return droits.Droit(20);
}

// A teacher needs both a place in the pupil's teaching team and the permission in the profile.
// Missing queries count as a refusal.
bool TService::AutoriseFicheEleve(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase,
                                  uint32_t AEleve) {
  if (AUtilisateur.AvecProfesseurCourant()) {
    auto* autorisations = RequetesDeBaseMrv<TRequetesAutorisation>(ABase);
    return autorisations &&
           EstDansEquipeDeLEleve(ABase, AUtilisateur.NumeroProfesseurCourant, AEleve) &&
           autorisations->ProfAccesFicheEleve(AUtilisateur.NumeroProfesseurCourant);
  }
  return AutoriseDroit(AUtilisateur, 145);
}

// A teacher for whom EstProfesseurPrivilegie holds is judged by right 18 alone. Others must be the
// pupil's head teacher and have the entry permission; being in the teaching team isn't enough.
bool TService::AutoriseAppGeneraleEleve(const TUtilisateurCourantService& AUtilisateur,
                                        TBaseXi& ABase, uint32_t AEleve) {
  if (AUtilisateur.EstProfesseurPrivilegie())
    return DroitsUtilisateurConnecte(AUtilisateur).Droit(18);
  auto* equipes = RequetesDeBaseMrv<TRequetesEquipePedagogique>(ABase);
  auto* autorisations = RequetesDeBaseMrv<TRequetesAutorisation>(ABase);
  const uint32_t professeur = AUtilisateur.NumeroProfesseurCourant;
  return equipes && autorisations && equipes->EstProfPrincipalDeLEleve(professeur, AEleve) &&
         autorisations->ProfSaisieAppGenerale(professeur, 0);
}

// Follows the same rule as for a pupil, but reads the head teacher link straight from the class
// relation table, for the given class.
bool TService::AutoriseAppGeneraleClasse(const TUtilisateurCourantService& AUtilisateur,
                                         TBaseXi& ABase, uint32_t AClasse) {
  if (AUtilisateur.EstProfesseurPrivilegie())
    return DroitsUtilisateurConnecte(AUtilisateur).Droit(18);
  auto* autorisations = RequetesDeBaseMrv<TRequetesAutorisation>(ABase);
  const uint32_t professeur = AUtilisateur.NumeroProfesseurCourant;
  return autorisations &&
         TableDeBase<TXiRelationClassePP>(ABase).EstProfesseurPrincipal(professeur, AClasse) &&
         autorisations->ProfSaisieAppGenerale(professeur, 0);
}

// Works on the current service and the current class in two steps. A sub-subject service must
// first be open to appreciations of its own, a condition that binds privileged users too. Only
// then is the user considered: right 19 for a privileged one, otherwise the teacher of the
// service, or the class's head teacher with the permission to change colleagues' appreciations.
bool TService::AutoriseAppAutresProfsClasseCourante(const TUtilisateurCourantService& AUtilisateur,
                                                    TBaseXi& ABase) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t service = ServiceCourant(ABase);
  if (services.ArticleExiste(service) &&
      !TXiService::EstRecordServiceDeMatiere(services.Donnees(service))) {
    // The setting is held higher up, so the row climbs from the sub-subject service to its subject
    // service, then perhaps to that one's father, and last to the service of attachment. The
    // guard's block ends before the user is tested, so the caller's service is current again by
    // then.
    TGardeLignesCourantes garde(services);
    AccederServiceDeMatiere(ABase);
    const uint32_t deMatiere = ServiceCourant(ABase);
    // Only a service that lacks a class or a group goes up to its father; one with both stays
    // where it is. Without a father the row stays too.
    if (services.ArticleExiste(deMatiere) && (services.Donnees(deMatiere).NumeroClasse == 0 ||
                                              services.Donnees(deMatiere).NumeroGroupe == 0)) {
      const uint32_t pere = services.GetServicePere(deMatiere);
      if (services.ArticleExiste(pere)) services.Courant().Acceder(pere);
    }
    // The result can be ignored: without an attachment the row doesn't move, and the service
    // reached so far is the one whose setting is read.
    AccederServiceRattachement(ABase);
    const uint32_t porteur = ServiceCourant(ABase);
    if (!services.ArticleExiste(porteur) || !services.Donnees(porteur).AppreciationParSousService)
      return false;
  }
  if (AUtilisateur.EstProfesseurPrivilegie())
    return DroitsUtilisateurConnecte(AUtilisateur).Droit(19);
  const uint32_t professeur = AUtilisateur.NumeroProfesseurCourant;
  if (services.ArticleExiste(service) && services.EstProfesseurDuService(service, professeur))
    return true;
  const uint32_t classe = TableDeBase<TXiClasse>(ABase).Courant().NumeroArticleCourant();
  return TableDeBase<TXiRelationClassePP>(ABase).EstProfesseurPrincipal(professeur, classe) &&
         ProfesseurPeutModifierAppreciationsAutresProfs(ABase, professeur);
}

// Places the class as current for the check, which takes no class number, and gives the caller's
// class back afterwards. The service isn't set here, so it must already be current.
bool TService::AutoriseAppAutresProfsClasse(const TUtilisateurCourantService& AUtilisateur,
                                            TBaseXi& ABase, uint32_t AClasse) {
  if (AClasse == 0) return false;
  auto& classes = TableDeBase<TXiClasse>(ABase);
  TGardeLignesCourantes garde(classes);
  classes.Courant().Acceder(AClasse);
  return AutoriseAppAutresProfsClasseCourante(AUtilisateur, ABase);
}

bool TService::ProfesseurPeutModifierAppreciationsAutresProfs(TBaseXi& ABase,
                                                              uint32_t AProfesseur) {
  return LireProfilProfesseur(ABase, AProfesseur, [](const TypeAutorisationProfesseur& AProfil) {
    return AProfil.AutInternet.AutProfPrincipal.ModifAppAutresProfs;
  });
}

// The profile holds a flag that hides, hence the negation. It sits inside the reader on purpose:
// an unknown teacher or profile gives false, so not visible, whereas a negation outside would turn
// that failure into true.
bool TService::AppreciationVisiblePourProfesseur(TBaseXi& ABase, uint32_t AProfesseur, bool AWeb) {
  return LireProfilProfesseur(
      ABase, AProfesseur, [AWeb](const TypeAutorisationProfesseur& AProfil) {
        return !(AWeb ? AProfil.AutInternet : AProfil.AutModeEnseignant).MasquerAppreciation;
      });
}

// AWeb is tested first and wins over ALivret: with both true the AutInternet section is read. With
// both false the teacher mode section applies.
bool TService::ProfesseurPeutSaisirAppreciationGenerale(TBaseXi& ABase, uint32_t AProfesseur,
                                                        bool ALivret, bool AWeb) {
  return LireProfilProfesseur(ABase, AProfesseur,
                              [ALivret, AWeb](const TypeAutorisationProfesseur& AProfil) {
                                if (AWeb)
                                  return AProfil.AutInternet.AutProfPrincipal.SaisieAppGenerale;
                                if (ALivret)
                                  return AProfil.AutDalvarin.AutProfPrincipal.SaisieAppGenerale;
                                return AProfil.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;
                              });
}

// Unlike the other profile checks, teacher 0 is accepted here, while an unknown number other than
// 0 is refused.
bool TService::ProfesseurPeutModifierSaFiche(TBaseXi& ABase, uint32_t AProfesseur) {
  if (AProfesseur == 0) return true;
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  if (!professeurs.ArticleExiste(AProfesseur)) return false;
  // The profile is read into a local copy and the teacher's row by its number, so no current row
  // moves and no guard is needed.
  TypeAutorisationProfesseur profil;
  return TableDeBase<TXiAutorisationProfesseur>(ABase).LireArticleSiExistant(
             professeurs.Donnees(AProfesseur).NumeroAutorisation, profil) &&
         profil.AutInternet.ModifierFicheProf;
}

bool TService::ProfesseurAccedePhotosEleves(TBaseXi& ABase, uint32_t AProfesseur) {
  return LireProfilProfesseur(ABase, AProfesseur, [](const TypeAutorisationProfesseur& AProfil) {
    return AProfil.AutModeEnseignant.AccesPhotoEleve;
  });
}

// Reads only the permission. Whether the teacher is in fact head teacher of the class or pupil is
// tested by AutoriseModifPhotoClasse and AutoriseModifPhotoEleve.
bool TService::ProfesseurPeutModifierPhotoEleve(TBaseXi& ABase, uint32_t AProfesseur) {
  return LireProfilProfesseur(ABase, AProfesseur, [](const TypeAutorisationProfesseur& AProfil) {
    return AProfil.AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve;
  });
}

bool TService::ProfesseurAccedeLoginEleve(TBaseXi& ABase, uint32_t AProfesseur) {
  return LireProfilProfesseur(ABase, AProfesseur, [](const TypeAutorisationProfesseur& AProfil) {
    return AProfil.AutModeEnseignant.AutTRV.AccesLoginEleve;
  });
}

// NumeroPersonnelCourant holds an ident, while the staff table is read by row number. Comparisons
// and reads must use this translated number; 0 means that no staff member is connected.
uint32_t TService::PersonnelCourant(const TUtilisateurCourantService& AUtilisateur,
                                    TBaseXi& ABase) {
  if (AUtilisateur.NumeroPersonnelCourant == 0) return 0;
  return TableDeBase<TXiPersonnel>(ABase).NumeroDIdent(AUtilisateur.NumeroPersonnelCourant);
}

// Teachers are refused outright, staff members depend on their own authorisation, and the
// remaining users need right 34.
bool TService::AutoriseEnvoiSMS(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase) {
  if (AUtilisateur.AvecProfesseurCourant()) return false;
  if (AUtilisateur.AvecPersonnelCourant())
    return TAutorisationPersonnel::LaPersonneEstAutoriseeAEnvoyerSMS(
        ABase, PersonnelCourant(AUtilisateur, ABase));
  return AutoriseDroit(AUtilisateur, 34);
}

// Only a staff member passes, and only for their own record. Users of other kinds are refused,
// whatever numbered rights they hold.
bool TService::AutoriseFichePersonnel(const TUtilisateurCourantService& AUtilisateur,
                                      TBaseXi& ABase, uint32_t APersonnel) {
  if (AUtilisateur.AvecProfesseurCourant() || !AUtilisateur.AvecPersonnelCourant()) return false;
  const uint32_t personnel = PersonnelCourant(AUtilisateur, ABase);
  // The test for 0 is needed beside the comparison: if neither side were known, 0 would equal 0
  // and row 0 would be read below.
  if (personnel == 0 || personnel != APersonnel) return false;
  auto& profils = TableDeBase<TXiAutorisationPersonnel>(ABase);
  const uint32_t profil = TableDeBase<TXiPersonnel>(ABase).Donnees(personnel).NumeroAutorisation;
  return profils.ArticleExiste(profil) &&
         profils.Donnees(profil).Autorisations[1].AutInfos.ModifierFichePersonnel;
}

bool TService::EstSuperUtilisateurConnecte(const TUtilisateurCourantService& AUtilisateur) {
  TBaseXiUTI* base = AUtilisateur.BaseUtilisateurs;
  return base && base->Utilisateurs &&
         base->Utilisateurs->ArticleExiste(AUtilisateur.NumeroUtilisateur) &&
         base->Utilisateurs->Donnees(AUtilisateur.NumeroUtilisateur).GenreUtilisateur ==
             GU_SuperUtilisateur;
}

// Two conditions come before the user and bind everyone: the base must hold at least one course,
// and the setting must be on. Then a teacher is judged by the web profile, and others by right
// 117.
bool TService::AutoriseGestionGAEV(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase) {
  if (TableDeBase<TXiCours>(ABase).NombreArticles() == 0 ||
      !ParametresDeBase<TParametresConfiguration>(ABase).GetGestionGAEVDansCalvane())
    return false;
  if (AUtilisateur.AvecProfesseurCourant()) {
    auto* autorisations = RequetesDeBaseMrv<TRequetesAutorisation>(ABase);
    return autorisations && autorisations->ProfGestionGAEVAutorisee(
                                AUtilisateur.NumeroProfesseurCourant, kGenreApplicationWeb);
  }
  return AutoriseDroit(AUtilisateur, 117);
}

// Depends on the user alone: neither the courses nor the configuration setting is consulted here,
// unlike in AutoriseGestionGAEV.
bool TService::AutoriseGestionNonGAEV(const TUtilisateurCourantService& AUtilisateur,
                                      TBaseXi& ABase) {
  if (AUtilisateur.AvecProfesseurCourant()) {
    auto* autorisations = RequetesDeBaseMrv<TRequetesAutorisation>(ABase);
    return autorisations && autorisations->ProfGestionNonGAEVAutorisee(
                                AUtilisateur.NumeroProfesseurCourant, kGenreApplicationWeb);
  }
  return AutoriseDroit(AUtilisateur, 121);
}

bool TService::AutoriseLoginEleve(const TUtilisateurCourantService& AUtilisateur, TBaseXi& ABase,
                                  uint32_t AEleve) {
  // A teacher must be an ordinary one, have the permission in the profile and belong to the
  // pupil's team. The profile is read before the team query, so a teacher without the permission
  // never triggers that query.
  if (AUtilisateur.AvecProfesseurCourant())
    return AUtilisateur.EstProfesseurOrdinaire() &&
           ProfesseurAccedeLoginEleve(ABase, AUtilisateur.NumeroProfesseurCourant) &&
           EstDansEquipeDeLEleve(ABase, AUtilisateur.NumeroProfesseurCourant, AEleve);
  return AutoriseDroit(AUtilisateur, 8);
}

bool TService::AutoriseFicheProfesseur(const TUtilisateurCourantService& AUtilisateur,
                                       TBaseXi& ABase) {
  if (AUtilisateur.AvecProfesseurCourant())
    return ProfesseurPeutModifierSaFiche(ABase, AUtilisateur.NumeroProfesseurCourant);
  return AutoriseDroit(AUtilisateur, 11);
}

// For staff members and for users judged by rights, membership of the class council group is a
// second way in, beside the profile or right 140. For a teacher only the profile counts.
bool TService::AutorisePhotosEleves(const TUtilisateurCourantService& AUtilisateur,
                                    TBaseXi& ABase) {
  if (AUtilisateur.AvecProfesseurCourant())
    return ProfesseurAccedePhotosEleves(ABase, AUtilisateur.NumeroProfesseurCourant);
  if (AUtilisateur.AvecPersonnelCourant()) {
    // This server reads the web rubric of the staff member's profile.
    auto* autorisations = RequetesDeBaseMrv<TRequetesAutorisation>(ABase);
    return (autorisations && autorisations->PersConsulterTrombinoscope(
                                 PersonnelCourant(AUtilisateur, ABase), kGenreApplicationWeb)) ||
           UtilisateurDansGroupeConseilDeClasse(AUtilisateur);
  }
  return AutoriseDroit(AUtilisateur, 140) || UtilisateurDansGroupeConseilDeClasse(AUtilisateur);
}

// Narrows the general answer to one pupil. Only teachers are held to the pupil's teaching team;
// others who may see photos may see those of each pupil.
bool TService::AutorisePhotosDeLEleve(const TUtilisateurCourantService& AUtilisateur,
                                      TBaseXi& ABase, uint32_t AEleve) {
  if (!AutorisePhotosEleves(AUtilisateur, ABase)) return false;
  return !AUtilisateur.AvecProfesseurCourant() ||
         EstDansEquipeDeLEleve(ABase, AUtilisateur.NumeroProfesseurCourant, AEleve);
}

// The class is the current row of the class table, so it must be placed before the call. A teacher
// has to be its head teacher and have the photo permission.
bool TService::AutoriseModifPhotoClasse(const TUtilisateurCourantService& AUtilisateur,
                                        TBaseXi& ABase) {
  if (AUtilisateur.AvecProfesseurCourant())
    return TableDeBase<TXiRelationClassePP>(ABase).EstProfesseurPrincipal(
               AUtilisateur.NumeroProfesseurCourant,
               TableDeBase<TXiClasse>(ABase).Courant().NumeroArticleCourant()) &&
           ProfesseurPeutModifierPhotoEleve(ABase, AUtilisateur.NumeroProfesseurCourant);
  return AutoriseDroit(AUtilisateur, 1);
}

// Here being head teacher of one of the pupil's classes is enough, through a wider query than the
// one used for general appreciations.
bool TService::AutoriseModifPhotoEleve(const TUtilisateurCourantService& AUtilisateur,
                                       TBaseXi& ABase, uint32_t AEleve) {
  if (AUtilisateur.AvecProfesseurCourant()) {
    auto* equipes = RequetesDeBaseMrv<TRequetesEquipePedagogique>(ABase);
    return equipes &&
           equipes->EstProfPrincipalDUneClasseDeLEleve(AUtilisateur.NumeroProfesseurCourant,
                                                       AEleve) &&
           ProfesseurPeutModifierPhotoEleve(ABase, AUtilisateur.NumeroProfesseurCourant);
  }
  return AutoriseDroit(AUtilisateur, 1);
}

// Right 62 applies to users who aren't teachers. A privileged teacher goes through
// AutoriseAppGeneraleEleve and is judged by right 18 instead.
bool TService::AutoriseSaisieAppGeneraleEleve(const TUtilisateurCourantService& AUtilisateur,
                                              TBaseXi& ABase, uint32_t AEleve) {
  if (AUtilisateur.AvecProfesseurCourant())
    return AutoriseAppGeneraleEleve(AUtilisateur, ABase, AEleve);
  return AutoriseDroit(AUtilisateur, 62);
}

bool TService::AutoriseSaisieAppGeneraleClasse(const TUtilisateurCourantService& AUtilisateur,
                                               TBaseXi& ABase, uint32_t AClasse) {
  if (AUtilisateur.AvecProfesseurCourant())
    return AutoriseAppGeneraleClasse(AUtilisateur, ABase, AClasse);
  return AutoriseDroit(AUtilisateur, 62);
}

// Uses the current service and the current pupil. Unlike the class check, it doesn't ask whether a
// sub-subject service is open to appreciations of its own.
bool TService::AutoriseAppAutresProfsEleve(const TUtilisateurCourantService& AUtilisateur,
                                           TBaseXi& ABase) {
  if (AUtilisateur.EstProfesseurPrivilegie())
    return DroitsUtilisateurConnecte(AUtilisateur).Droit(19);
  return ProfesseurDuServiceOuPrincipalDeLEleve(ABase, ServiceCourant(ABase),
                                                AUtilisateur.NumeroProfesseurCourant);
}

// There are two ways to pass. Teaching the service is enough alone and needs no profile
// permission; otherwise the teacher must be head teacher of the current pupil and have the
// permission to change colleagues' appreciations.
bool TService::ProfesseurDuServiceOuPrincipalDeLEleve(TBaseXi& ABase, uint32_t AService,
                                                      uint32_t AProfesseur) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (services.ArticleExiste(AService) && services.EstProfesseurDuService(AService, AProfesseur))
    return true;
  auto* equipes = RequetesDeBaseMrv<TRequetesEquipePedagogique>(ABase);
  return equipes &&
         equipes->EstProfPrincipalDeLEleve(
             AProfesseur, TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant()) &&
         ProfesseurPeutModifierAppreciationsAutresProfs(ABase, AProfesseur);
}

bool TService::AutoriseAppGeneraleEleveCourant(const TUtilisateurCourantService& AUtilisateur,
                                               TBaseXi& ABase) {
  return AutoriseAppGeneraleEleve(AUtilisateur, ABase,
                                  TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant());
}

// Here a privileged teacher isn't judged by right 19 but by membership of the class council group.
// Others follow the common rule for the given service, still with the current pupil.
bool TService::AutoriseAppAutresProfsService(const TUtilisateurCourantService& AUtilisateur,
                                             TBaseXi& ABase, uint32_t AService) {
  if (AUtilisateur.EstProfesseurPrivilegie())
    return UtilisateurDansGroupeConseilDeClasse(AUtilisateur);
  return ProfesseurDuServiceOuPrincipalDeLEleve(ABase, AService,
                                                AUtilisateur.NumeroProfesseurCourant);
}

bool TService::AutoriseSaisieAppAutresProfs(const TUtilisateurCourantService& AUtilisateur,
                                            TBaseXi& ABase) {
  if (AUtilisateur.AvecProfesseurCourant()) return AutoriseAppAutresProfsEleve(AUtilisateur, ABase);
  return AutoriseDroit(AUtilisateur, 63);
}

// For teachers both the service and the class must be current before the call; for others only
// right 63 counts.
bool TService::AutoriseSaisieAppAutresProfsClasse(const TUtilisateurCourantService& AUtilisateur,
                                                  TBaseXi& ABase) {
  if (AUtilisateur.AvecProfesseurCourant())
    return AutoriseAppAutresProfsClasseCourante(AUtilisateur, ABase);
  return AutoriseDroit(AUtilisateur, 63);
}

// A teacher is judged by the profile for the given kind of application. Without a teacher, a staff
// member is refused and others are accepted, with no numbered right consulted. The caller supplies
// the authorisation queries by reference, so there is no absent case to handle.
bool TService::AutoriseAppelAbsences(const TUtilisateurCourantService& AUtilisateur,
                                     TRequetesAutorisation& AAutorisations,
                                     uint8_t AGenreApplication) {
  if (AUtilisateur.AvecProfesseurCourant())
    return AAutorisations.ProfSaisieAppelAbsence(AUtilisateur.NumeroProfesseurCourant,
                                                 AGenreApplication);
  return !AUtilisateur.AvecPersonnelCourant();
}

// The same split between users as for absences, but a teacher's permission for late arrivals is a
// separate one, so one may be granted without the other.
bool TService::AutoriseAppelRetards(const TUtilisateurCourantService& AUtilisateur,
                                    TRequetesAutorisation& AAutorisations,
                                    uint8_t AGenreApplication) {
  if (AUtilisateur.AvecProfesseurCourant())
    return AAutorisations.ProfSaisieAppelRetard(AUtilisateur.NumeroProfesseurCourant,
                                                AGenreApplication);
  return !AUtilisateur.AvecPersonnelCourant();
}

}  // namespace calvane
