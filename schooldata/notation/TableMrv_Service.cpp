/*
 * Answers questions about grading services by combining direct row reads with prefix searches on
 * indexes built in the constructor. Rows link to each other through the Ident of their parent and
 * of their attached service, and NumeroDIdent turns these links into the row numbers that the
 * methods take and return. Most searches fill a blank TypeService as a key and say how many
 * leading index fields count. The listing methods build on one another: direct children first,
 * then sub-subject services and their class shares, then teachers, and finally everything a
 * teacher reaches through co-teaching. A missing row gives 0, false or an empty list, so results
 * can be chained without a check at each step.
 */
#include "schooldata/notation/TableMrv_Service.h"

#include <algorithm>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// std::unique drops only adjacent repeats, so the sort must come first: {7, 3, 7} becomes {3, 7,
// 7}, then {3, 7}. Callers also rely on the increasing order, as the binary search in
// EstProfesseurDuService does.
void TrierSansDoublonsServices(std::vector<uint32_t>& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

}  // namespace

TXiService::TXiService(const IParametresConfiguration& AConfiguration, TXiSurMatiere& ASurMatieres,
                       TXiSousMatiere& ASousMatieres, TXiProfesseur& AProfesseurs,
                       TXiMatiere& AMatieres, TXiGroupe& AGroupes, TXiClasse& AClasses)
    : FConfiguration(AConfiguration),
      FSurMatieres(ASurMatieres),
      FSousMatieres(ASousMatieres),
      FProfesseurs(AProfesseurs),
      FMatieres(AMatieres),
      FGroupes(AGroupes),
      FClasses(AClasses) {
  // The field order of each index is part of the contract with the searches below, which match on
  // the first one or two fields. Moving a field changes what those searches return without any
  // compile error.
  FIndexRattachement =
      CreerIndex(false, {"IdentServiceRattachement", "!GenreService", "IdentServicePere", "Ident"});
  // Three searches share this index: ChercherService fills the five fields,
  // ListerServicesParMatiereEtGenre the first two and ListerServicesDuGenre the first alone.
  FIndexCle = CreerIndex(
      true, {"GenreService", "NumeroMatiere", "NumeroClasse", "NumeroGroupe", "NumeroProfesseur"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
  // This index and the next hold the same two fields in opposite order, so that a group or a class
  // can each be the leading field of a search.
  FIndexGroupe = CreerIndex(false, {"NumeroGroupe", "NumeroClasse"});
  FIndexClasse = CreerIndex(false, {"NumeroClasse", "NumeroGroupe"});
  // The parent comes first, so one field gives children of both genres (ListerEnfants) and two
  // fields give those of a single genre (ListerSousServices).
  FIndexPere = CreerIndex(false, {"IdentServicePere", "GenreService"});
  FIndexRegroupement = CreerIndexFiltre({"OrdreRegroupement", "OrdreDansRegroupement"},
                                        &TXiService::PredicatIndexRegroupement);
  FIndexSurMatiere = CreerIndex(false, {"NumeroSurMatiere"});
}

void TXiService::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, true);
  DeclarerReferencement("NumeroGroupe", &FGroupes, true);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  // These two columns hold the Ident of a service and not its row number, unlike the class, group
  // and teacher columns, and so are declared through the Ident variant.
  DeclarerReferencementParIdent("IdentServicePere", this, true);
  DeclarerReferencementParIdent("IdentServiceRattachement", this, true);
  DeclarerReferencement("NumeroSurMatiere", &FSurMatieres, true);
  // The genre chooses between the subjects and the sub-subjects.
  DeclarerReferencementParGenre<TypeGenreService>(false, false, "GenreService", "NumeroMatiere");
}

// Resets the whole row first, so nothing already in AService survives. The genre must then be set,
// because a blank TypeService is a GS_SousMatiere. The parent is left at 0 here, and a top service
// still has to receive its own Ident as parent to be recognised as one by EstUnSousService.
void TXiService::InitialiserNouvelArticle(TypeService& AService) const {
  AService = TypeService{};
  AService.GenreService = GS_Matiere;
  AService.AfficherProfResponsable = true;
  AService.Visible = true;
  AService.VisibleDansReleve = true;
  AService.OrdreDansReleve = kOrdreDansReleveNonDefini;
  auto parDefaut = [this](TypeGenreServiceParDefaut AGenre) {
    return FConfiguration.GetParametresServiceParDefaut(AGenre);
  };
  // The display options come from the configuration at the time of the call and are copied into
  // the row, so a later change of the defaults does not reach rows already initialised.
  AService.AfficherSousMatiere = parDefaut(gsdAvecSousServices);
  AService.AfficherMoyenneSousMatiere = parDefaut(gsdAvecMoyennesSousServices);
  AService.AvecMoyenneMatiere = parDefaut(gsdAvecMoyenneMatiere);
  AService.AppreciationParSousService = parDefaut(gsdAppreciationParSousService);
  AService.AfficherToutProfSurLigneResponsable = parDefaut(gsdToutProfSurLigneResponsable);
  AService.AfficherProfSousMatiere = parDefaut(gsdProfSousMatiere);
  AService.AfficherMatiereSousService = parDefaut(gsdMatiereSousService);
  AService.AfficherMatiereProfSurMemeLigne = parDefaut(gsdMatiereProfSurMemeLigne);
}

// Keeps a row out of the grouping index unless both orders are set: orders (3, 2) are indexed, (3,
// 0) and (0, 2) are not. Several rows may share the same pair.
int32_t TXiService::PredicatIndexRegroupement(const TypeService& AService) const {
  return AService.OrdreRegroupement != 0 && AService.OrdreDansRegroupement != 0 ? modeNonUnique
                                                                                : modeNonIndexe;
}

// The blank row is static because a reference to it is returned and must outlive the call. It lets
// the one-line getters of the header read a field without testing for a missing row.
const TypeService& TXiService::ArticleOuVide(uint32_t AService) const {
  static const TypeService vide{};
  return ArticleExiste(AService) ? Donnees(AService) : vide;
}

// The match is exact on the five fields. A class or group of 0 therefore means a service without
// one, and not any class or group.
uint32_t TXiService::ChercherService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                                     uint32_t AGroupe, uint32_t AProfesseur) {
  TypeService cle;
  cle.GenreService = AGenre;
  cle.NumeroMatiere = AMatiere;
  cle.NumeroClasse = AClasse;
  cle.NumeroGroupe = AGroupe;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexCle->ChercherNumero(cle);
}

// NumeroMatiere points to a different table depending on the genre, so a sub-subject service goes
// through its sub-subject to reach the subject. Use GetNumeroMatiere for the raw field.
uint32_t TXiService::GetMatiere(uint32_t AService) const {
  if (!ArticleExiste(AService)) return 0;
  const TypeService& service = Donnees(AService);
  if (service.GenreService == GS_Matiere) return service.NumeroMatiere;
  return FSousMatieres.NumeroMatiereMere(service.NumeroMatiere);
}

// A top service is its own parent, so it gets its own number back here and not 0. Code that climbs
// parents must stop on that case, as ListerAscendants does.
uint32_t TXiService::GetServicePere(uint32_t AService) {
  if (!ArticleExiste(AService)) return 0;
  return NumeroDIdent(Donnees(AService).IdentServicePere);
}

uint32_t TXiService::GetServiceRattachement(uint32_t AService) {
  if (!ArticleExiste(AService)) return 0;
  const uint32_t ident = Donnees(AService).IdentServiceRattachement;
  return ident == 0 ? 0 : NumeroDIdent(ident);
}

// Two steps cover the deepest chain. Take group service 20, its sub-subject service 21 and 41, the
// share of 21 in one class: 41 gives 21, then 20. From 21 the steps give 20, then 20 again, as the
// top is its own parent. For a class share the result is thus the group's service, not the one of
// the class.
uint32_t TXiService::GetServiceDeMatiere(uint32_t AService) {
  return GetServicePere(GetServicePere(AService));
}

// Compares two Idents of the same row, so no parent lookup is needed. A class share of a group
// service counts as a sub-service just as a sub-subject service does.
bool TXiService::EstUnSousService(uint32_t AService) const {
  if (!ArticleExiste(AService)) return false;
  const TypeService& service = Donnees(AService);
  return service.IdentServicePere != service.Ident;
}

bool TXiService::EstUnServiceDeClasseEtDeGroupe(uint32_t AService) const {
  if (!ArticleExiste(AService)) return false;
  const TypeService& service = Donnees(AService);
  return service.NumeroClasse != 0 && service.NumeroGroupe != 0;
}

// The flag is carried by the subject service, so a sub-subject service reads it from its direct
// parent.
bool TXiService::EstEnCoEnseignement(uint32_t AService) {
  if (!ArticleExiste(AService)) return false;
  if (Donnees(AService).GenreService == GS_Matiere) return Donnees(AService).EstEnCoEnseignement;
  const uint32_t pere = GetServicePere(AService);
  return pere != 0 && Donnees(pere).EstEnCoEnseignement;
}

// Repeats the service's own key with the class set to 0: genre, subject 12, class 5, group 7,
// teacher 30 is searched as subject 12, class 0, group 7, teacher 30. The teacher is part of the
// key, so a group service held by someone else is not found.
uint32_t TXiService::ServiceDeGroupeCorrespondant(uint32_t AService) {
  if (!EstUnServiceDeClasseEtDeGroupe(AService)) return 0;
  const TypeService& service = Donnees(AService);
  return ChercherService(service.GenreService, service.NumeroMatiere, 0, service.NumeroGroupe,
                         service.NumeroProfesseur);
}

// AService should be a subject service: its NumeroMatiere is searched unchanged under GS_Matiere,
// and for a sub-subject service that field numbers a sub-subject. Callers here pass the result of
// GetServiceDeMatiere. The group is kept, so a group service leads to its share in AClasse.
uint32_t TXiService::ServiceDeMatiereDansClasse(uint32_t AService, uint32_t AClasse) {
  if (!ArticleExiste(AService)) return 0;
  const TypeService& service = Donnees(AService);
  return ChercherService(GS_Matiere, service.NumeroMatiere, AClasse, service.NumeroGroupe,
                         service.NumeroProfesseur);
}

std::vector<uint32_t> TXiService::ListerServicesDeClasse(uint32_t AClasse, bool AAvecGroupes) {
  TypeService cle;
  cle.NumeroClasse = AClasse;
  // The key's group stays 0. Matching two fields therefore keeps the services of the class without
  // a group, while matching the class alone adds the shares of groups.
  return FIndexClasse->NumerosPourCle(cle, AAvecGroupes ? 1 : 2);
}

// Applies the criteria of ServiceDeMatiereDansClasse by walking the class's services instead of
// searching the full key, and stops at the first match. The groups must be equal, so a model
// without a group matches only a service without one.
uint32_t TXiService::ChercherServiceDeMatiereDansClasse(uint32_t AService, uint32_t AClasse) {
  if (!ArticleExiste(AService)) return 0;
  const TypeService& modele = Donnees(AService);
  for (const uint32_t service : ListerServicesDeClasse(AClasse, true)) {
    const TypeService& candidat = Donnees(service);
    if (candidat.GenreService == GS_Matiere && candidat.NumeroMatiere == modele.NumeroMatiere &&
        candidat.NumeroProfesseur == modele.NumeroProfesseur &&
        candidat.NumeroGroupe == modele.NumeroGroupe)
      return service;
  }
  return 0;
}

std::vector<uint32_t> TXiService::ListerServicesDeGroupe(uint32_t AGroupe, bool AAvecClasses) {
  TypeService cle;
  cle.NumeroGroupe = AGroupe;
  // The class stays 0 in the key, so two fields select the services of the group as a whole and
  // one field also brings its shares in classes.
  return FIndexGroupe->NumerosPourCle(cle, AAvecClasses ? 1 : 2);
}

std::vector<uint32_t> TXiService::ListerServicesDeProfesseur(uint32_t AProfesseur) {
  TypeService cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle);
}

// Lists children of the same genre. For a group service these are its shares in classes; its
// sub-subject services have the other genre and come from ListerServicesDeSousMatiere.
std::vector<uint32_t> TXiService::ListerSousServices(uint32_t AService) {
  std::vector<uint32_t> sousServices;
  if (!ArticleExiste(AService)) return sousServices;
  TypeService cle;
  cle.IdentServicePere = Donnees(AService).Ident;
  cle.GenreService = Donnees(AService).GenreService;
  // A top service is stored under its own Ident as parent, so the search returns it too and it has
  // to be taken out.
  for (uint32_t numero : FIndexPere->NumerosPourCle(cle, 2))
    if (numero != AService && EstUnSousService(numero)) sousServices.push_back(numero);
  TrierSansDoublonsServices(sousServices);
  return sousServices;
}

std::vector<uint32_t> TXiService::ListerServicesRattachesA(uint32_t AService) {
  // The early return matters because the key would otherwise keep an attachment Ident of 0, the
  // value carried by services attached to nothing.
  if (!ArticleExiste(AService)) return {};
  // Only a subject service may take another's grades: the genre is the index's second field.
  TypeService cle;
  cle.IdentServiceRattachement = Donnees(AService).Ident;
  cle.GenreService = GS_Matiere;
  return FIndexRattachement->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiService::ListerEnfants(uint32_t AService) {
  std::vector<uint32_t> enfants;
  if (!ArticleExiste(AService)) return enfants;
  TypeService cle;
  cle.IdentServicePere = Donnees(AService).Ident;
  for (uint32_t numero : FIndexPere->NumerosPourCle(cle, 1))
    if (numero != AService) enfants.push_back(numero);
  TrierSansDoublonsServices(enfants);
  return enfants;
}

// Sub-subject services hang under the group service, not under its share in a class, so a share
// has to take a detour. Say 40 is the share of group service 20 in class 5, and 20 has sub-subject
// service 21 with shares 41 in class 5 and 51 in class 6. From 40 the code goes to 20, then 21,
// then its shares, and keeps 41.
std::vector<uint32_t> TXiService::ListerServicesDeSousMatiere(uint32_t AService) {
  std::vector<uint32_t> services;
  if (!ArticleExiste(AService)) return services;
  if (EstUnServiceDeClasseEtDeGroupe(AService)) {
    const uint32_t classe = Donnees(AService).NumeroClasse;
    // The recursion goes one level deep: the corresponding group service has no class and so takes
    // the other branch. When there is none, the number is 0 and the list is empty.
    for (uint32_t deGroupe : ListerServicesDeSousMatiere(ServiceDeGroupeCorrespondant(AService)))
      for (uint32_t sousService : ListerSousServices(deGroupe))
        if (Donnees(sousService).NumeroClasse == classe) services.push_back(sousService);
  } else {
    TypeService cle;
    cle.IdentServicePere = Donnees(AService).Ident;
    cle.GenreService = GS_SousMatiere;
    services = FIndexPere->NumerosPourCle(cle, 2);
  }
  TrierSansDoublonsServices(services);
  return services;
}

std::vector<uint32_t> TXiService::ListerProfesseursEnCoEnseignement(uint32_t AService,
                                                                    bool AAvecTitulaire) {
  std::vector<uint32_t> professeurs;
  if (!ArticleExiste(AService)) return professeurs;
  const TypeService& service = Donnees(AService);
  // A sub-subject service has one teacher, who is returned whatever AAvecTitulaire says.
  if (service.GenreService == GS_SousMatiere) {
    professeurs.push_back(service.NumeroProfesseur);
    return professeurs;
  }
  const uint32_t titulaire = service.NumeroProfesseur;
  if (AAvecTitulaire) professeurs.push_back(titulaire);
  // Without the co-teaching flag the sub-subject services are ignored, even if other teachers hold
  // some. The list is then the holder alone, or empty when the holder is not wanted.
  if (service.EstEnCoEnseignement)
    for (uint32_t sousService : ListerServicesDeSousMatiere(AService)) {
      const uint32_t professeur = Donnees(sousService).NumeroProfesseur;
      // The holder may also have a sub-subject service of the same subject, so leaving out the
      // titular entry above is not enough to exclude them.
      if (AAvecTitulaire || professeur != titulaire) professeurs.push_back(professeur);
    }
  TrierSansDoublonsServices(professeurs);
  return professeurs;
}

// The holder is in the list even when the service is not co-taught, so this is true for the holder
// of an ordinary subject service as well.
bool TXiService::EstProfesseurEnCoEnseignement(uint32_t AService, uint32_t AProfesseur) {
  const std::vector<uint32_t> professeurs = ListerProfesseursEnCoEnseignement(AService, true);
  return std::find(professeurs.begin(), professeurs.end(), AProfesseur) != professeurs.end();
}

bool TXiService::EstServiceDeLVE(uint32_t AService) const {
  return FMatieres.EstLVE(GetMatiere(AService));
}

// Gathers the service's own teacher, the holder of the top subject service when starting from a
// sub-subject, and the co-teachers of that subject service if it is co-taught.
std::vector<uint32_t> TXiService::ListerProfesseursDuService(uint32_t AService) {
  std::vector<uint32_t> professeurs;
  if (!ArticleExiste(AService)) return professeurs;
  professeurs.push_back(Donnees(AService).NumeroProfesseur);
  // The subject service whose co-teachers are to be added, left at 0 when co-teaching does not
  // apply.
  uint32_t suivi = 0;
  if (Donnees(AService).GenreService == GS_Matiere) {
    if (Donnees(AService).EstEnCoEnseignement) suivi = AService;
  } else {
    const uint32_t deMatiere = GetServiceDeMatiere(AService);
    if (deMatiere != 0) {
      professeurs.push_back(Donnees(deMatiere).NumeroProfesseur);
      if (Donnees(deMatiere).EstEnCoEnseignement) suivi = deMatiere;
    }
  }
  if (suivi != 0)
    for (uint32_t professeur : ListerProfesseursEnCoEnseignement(suivi, true))
      professeurs.push_back(professeur);
  TrierSansDoublonsServices(professeurs);
  return professeurs;
}

bool TXiService::EstProfesseurDuService(uint32_t AService, uint32_t AProfesseur) {
  const std::vector<uint32_t> professeurs = ListerProfesseursDuService(AService);
  // Binary search is valid because ListerProfesseursDuService returns its list sorted. Use a
  // linear search if that ever changes.
  return std::binary_search(professeurs.begin(), professeurs.end(), AProfesseur);
}

// Starts from the teacher's own services and widens only from sub-subject ones, since that is how
// a co-teacher is recorded. When the subject service above is co-taught, it is added along with
// its class shares and its sub-subject services, including those of the other teachers.
std::vector<uint32_t> TXiService::ListerServicesDuProfesseurAvecCoEnseignement(
    uint32_t AProfesseur) {
  std::vector<uint32_t> services;
  std::vector<uint32_t> propres = ListerServicesDeProfesseur(AProfesseur);
  std::sort(propres.begin(), propres.end());
  for (uint32_t service : propres) {
    services.push_back(service);
    if (Donnees(service).GenreService != GS_SousMatiere) continue;
    // The direct parent of a class share is the group's sub-subject service, not a subject
    // service. For share 41 in class 5, the climb gives group service 20, and the lookup in class
    // 5 then gives 40, the subject service of that class. Without a class and group pair, the
    // parent is already the subject service.
    const uint32_t deMatiere = EstUnServiceDeClasseEtDeGroupe(service)
                                   ? ServiceDeMatiereDansClasse(GetServiceDeMatiere(service),
                                                                Donnees(service).NumeroClasse)
                                   : GetServicePere(service);
    if (deMatiere == 0 || !ArticleExiste(deMatiere) || !Donnees(deMatiere).EstEnCoEnseignement)
      continue;
    services.push_back(deMatiere);
    for (uint32_t sousService : ListerSousServices(deMatiere)) services.push_back(sousService);
    for (uint32_t sousService : ListerServicesDeSousMatiere(deMatiere))
      services.push_back(sousService);
  }
  TrierSansDoublonsServices(services);
  return services;
}

std::vector<uint32_t> TXiService::ListerMatieresDuProfesseur(uint32_t AProfesseur,
                                                             uint32_t AClasse) {
  std::vector<uint32_t> matieres;
  for (uint32_t numero : ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
    const TypeService& service = Donnees(numero);
    // Sub-subject services are skipped because their NumeroMatiere is not a subject number. Their
    // subject appears only if a subject service is in the set, for instance through co-teaching.
    if (EstRecordServiceDeMatiere(service) && (AClasse == 0 || service.NumeroClasse == AClasse))
      matieres.push_back(service.NumeroMatiere);
  }
  TrierSansDoublonsServices(matieres);
  return matieres;
}

std::vector<uint32_t> TXiService::ListerClassesDuProfesseur(uint32_t AProfesseur,
                                                            bool ASansGroupes) {
  std::vector<uint32_t> classes;
  for (uint32_t numero : ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
    const TypeService& service = Donnees(numero);
    // Services of a whole group have class 0 and give nothing; the group's classes come from its
    // shares, which ASansGroupes leaves out.
    if (service.NumeroClasse != 0 && (!ASansGroupes || service.NumeroGroupe == 0))
      classes.push_back(service.NumeroClasse);
  }
  TrierSansDoublonsServices(classes);
  return classes;
}

std::vector<uint32_t> TXiService::ListerGroupesDuProfesseur(uint32_t AProfesseur) {
  std::vector<uint32_t> groupes;
  for (uint32_t numero : ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur))
    if (Donnees(numero).NumeroGroupe != 0) groupes.push_back(Donnees(numero).NumeroGroupe);
  TrierSansDoublonsServices(groupes);
  return groupes;
}

// The outputs are set before any test, so a failure leaves Classe and 0. The group wins when both
// are present: class 5 with group 7 gives Groupe and 7.
bool TXiService::RessourceDuService(uint32_t AService, TypeGenreRessource& AGenre,
                                    uint32_t& ANumero) const {
  AGenre = TypeGenreRessource::Classe;
  ANumero = 0;
  if (!ArticleExiste(AService)) return false;
  const TypeService& service = Donnees(AService);
  if (service.NumeroGroupe != 0) {
    AGenre = TypeGenreRessource::Groupe;
    ANumero = service.NumeroGroupe;
  } else {
    ANumero = service.NumeroClasse;
  }
  return ANumero != 0;
}

// A class share does not use its own volume but that of its parent. The source is checked again
// because that parent may be missing, in which case the duration stays blank.
bool TXiService::GetVolumeHoraire(uint32_t AService, TypeDuree& ADuree) {
  ADuree = TypeDuree{};
  if (!ArticleExiste(AService)) return false;
  const uint32_t source =
      EstUnServiceDeClasseEtDeGroupe(AService) ? GetServicePere(AService) : AService;
  if (!ArticleExiste(source)) return false;
  ADuree = Donnees(source).VolumeHoraire;
  return true;
}

// From share 41 the walk adds 21, then 20, and stops because 20 is its own parent. AService is
// never in the result, even when stored parents loop back to it, and each turn adds a new service,
// so the walk ends.
std::vector<uint32_t> TXiService::ListerAscendants(uint32_t AService) {
  TypeEnsembleCardinal ascendants;
  uint32_t courant = AService;
  while (ArticleExiste(courant)) {
    const uint32_t pere = GetServicePere(courant);
    if (pere == 0 || pere == courant || pere == AService || ascendants.Contains(pere)) break;
    ascendants.Add(pere);
    courant = pere;
  }
  return ascendants.Items();
}

// Looks at the whole chain above each service and not just its parent. With 20 above 21 above 41,
// giving {20, 41} returns {20} although 21 was not given, while {21, 41} returns {21}.
std::vector<uint32_t> TXiService::GarderServicesRacines(const std::vector<uint32_t>& AServices) {
  TypeEnsembleCardinal donnes;
  donnes.AddNotSorted(AServices);
  TypeEnsembleCardinal racines;
  for (uint32_t service : donnes) {
    bool sousServiceDUnDonne = false;
    if (EstUnSousService(service))
      for (uint32_t ascendant : ListerAscendants(service))
        if (donnes.Contains(ascendant)) {
          sousServiceDUnDonne = true;
          break;
        }
    if (!sousServiceDUnDonne) racines.Add(service);
  }
  return racines.Items();
}

// Joins two lists that are each sorted, without sorting the whole, so the result must not be used
// for a binary search. The teacher variant below collects into a set, where a service counts once.
std::vector<uint32_t> TXiService::ListerServicesFils(uint32_t AService) {
  std::vector<uint32_t> fils = ListerServicesDeSousMatiere(AService);
  for (uint32_t sousService : ListerSousServices(AService)) fils.push_back(sousService);
  return fils;
}

std::vector<uint32_t> TXiService::ListerServicesFilsDuProfesseur(uint32_t AService,
                                                                 uint32_t AProfesseur) {
  TypeEnsembleCardinal fils;
  for (uint32_t service : ListerServicesFils(AService))
    if (Donnees(service).NumeroProfesseur == AProfesseur) fils.Add(service);
  return fils.Items();
}

std::vector<uint32_t> TXiService::ListerServicesDeSousMatiereDuProfesseur(uint32_t AService,
                                                                          uint32_t AProfesseur) {
  TypeEnsembleCardinal services;
  for (uint32_t service : ListerServicesDeSousMatiere(AService))
    if (Donnees(service).NumeroProfesseur == AProfesseur) services.Add(service);
  return services.Items();
}

// For a group service the attachment is read from its class shares, each of which may have its
// own, and the field of the group row itself is not consulted.
std::vector<uint32_t> TXiService::ListerServicesRattachement(uint32_t AService) {
  TypeEnsembleCardinal rattachements;
  if (!ArticleExiste(AService)) return {};
  if (EstUnServiceDeGroupe(AService)) {
    for (uint32_t sousService : ListerSousServices(AService))
      if (const uint32_t rattachement = GetServiceRattachement(sousService); rattachement != 0)
        rattachements.Add(rattachement);
  } else if (const uint32_t rattachement = GetServiceRattachement(AService); rattachement != 0) {
    rattachements.Add(rattachement);
  }
  return rattachements.Items();
}

uint32_t TXiService::GetMetaMatiere(uint32_t AService) const {
  const uint32_t matiere = GetMatiere(AService);
  return FMatieres.ArticleExiste(matiere) ? FMatieres.Donnees(matiere).NumeroMetaMatiere : 0;
}

// A top service is its own parent, so it gets its own row and true. AArticle is overwritten in
// either case.
bool TXiService::LireServicePere(uint32_t AService, TypeService& AArticle) {
  const uint32_t pere = GetServicePere(AService);
  AArticle = ArticleExiste(pere) ? Donnees(pere) : TypeService{};
  return ArticleExiste(pere);
}

// Returns true for any existing service with a class, even if no subject service is found; the
// outputs are then 0, so the result alone does not prove that a grouping exists.
bool TXiService::GetRegroupement(uint32_t AService, uint32_t& AOrdre, uint32_t& ASurMatiere,
                                 uint32_t& AOrdreDans) {
  AOrdre = ASurMatiere = AOrdreDans = 0;
  if (!ArticleExiste(AService) || Donnees(AService).NumeroClasse == 0) return false;
  uint32_t source = 0;
  if (Donnees(AService).GenreService == GS_Matiere) {
    source = AService;
  } else {
    const uint32_t pere = GetServicePere(AService);
    // The parent is used directly only if it is a subject service with a class. For a class share
    // of a group's sub-subject service the parent has no class, so the code climbs to the group's
    // subject service and looks for its counterpart in the class.
    if (ArticleExiste(pere) && Donnees(pere).NumeroClasse != 0 &&
        Donnees(pere).GenreService == GS_Matiere)
      source = pere;
    else
      source =
          ServiceDeMatiereDansClasse(GetServiceDeMatiere(AService), Donnees(AService).NumeroClasse);
  }
  if (ArticleExiste(source)) {
    AOrdre = Donnees(source).OrdreRegroupement;
    ASurMatiere = Donnees(source).NumeroSurMatiere;
    AOrdreDans = Donnees(source).OrdreDansRegroupement;
  }
  return true;
}

std::vector<uint32_t> TXiService::ListerServicesDeMatiereDeClasse(uint32_t AClasse,
                                                                  bool AAvecGroupes) {
  std::vector<uint32_t> services;
  for (uint32_t service : ListerServicesDeClasse(AClasse, AAvecGroupes))
    if (Donnees(service).GenreService == GS_Matiere) services.push_back(service);
  return services;
}

// The class is part of the key even at 0: AClasse = 0 gives the services of the group as a whole,
// not those of every class.
std::vector<uint32_t> TXiService::ListerServicesDeGroupeEtClasse(uint32_t AGroupe, uint32_t AClasse,
                                                                 bool AAvecSousServices) {
  TypeService cle;
  cle.NumeroGroupe = AGroupe;
  cle.NumeroClasse = AClasse;
  std::vector<uint32_t> services;
  for (uint32_t service : FIndexGroupe->NumerosPourCle(cle, 2))
    if (AAvecSousServices || Donnees(service).GenreService == GS_Matiere)
      services.push_back(service);
  return services;
}

// The genre tells whether AMatiere numbers a subject or a sub-subject, so the two must agree.
std::vector<uint32_t> TXiService::ListerServicesParMatiereEtGenre(uint32_t AMatiere,
                                                                  TypeGenreService AGenre) {
  TypeService cle;
  cle.GenreService = AGenre;
  cle.NumeroMatiere = AMatiere;
  return FIndexCle->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiService::ListerServicesDuGenre(TypeGenreService AGenre) {
  TypeService cle;
  cle.GenreService = AGenre;
  return FIndexCle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiService::ListerServicesDeSurMatiere(uint32_t ASurMatiere) {
  TypeService cle;
  cle.NumeroSurMatiere = ASurMatiere;
  return FIndexSurMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiService::ListerSousServicesDeClasseEtDeGroupe() {
  TypeEnsembleCardinal services;
  for (uint32_t service : ListerServicesDuGenre(GS_SousMatiere))
    if (EstUnServiceDeClasseEtDeGroupe(service)) services.Add(service);
  return services.Items();
}

std::vector<uint32_t> TXiService::ListerServicesDeMatiereDuProfesseur(uint32_t AProfesseur) {
  TypeEnsembleCardinal services;
  for (uint32_t service : ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
    // A sub-subject service held as a class share leads to the group's subject service, while a
    // subject service that is itself a share is kept as it is.
    const uint32_t deMatiere =
        Donnees(service).GenreService == GS_SousMatiere ? GetServiceDeMatiere(service) : service;
    if (deMatiere != 0) services.Add(deMatiere);
  }
  return services.Items();
}

std::vector<uint32_t> TXiService::ListerServicesDuProfesseurPourMatiere(uint32_t AProfesseur,
                                                                        uint32_t AMatiere) {
  std::vector<uint32_t> services;
  // Compares the raw field without looking at the genre and does not widen to co-teaching: only
  // services held by the teacher in their own name count.
  for (uint32_t service : ListerServicesDeProfesseur(AProfesseur))
    if (Donnees(service).NumeroMatiere == AMatiere) services.push_back(service);
  return services;
}

std::vector<uint32_t> TXiService::ListerServicesDuProfesseurDansClasse(
    uint32_t AProfesseur, uint32_t AClasse, bool AParentPourClasseEtGroupe) {
  std::vector<uint32_t> services;
  for (uint32_t service : ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
    // The class must be tested before the replacement below, since the parent of a share is a
    // group service with class 0 and would fail the test.
    if (Donnees(service).NumeroClasse != AClasse) continue;
    services.push_back(AParentPourClasseEtGroupe && EstUnServiceDeClasseEtDeGroupe(service)
                           ? GetServicePere(service)
                           : service);
  }
  return services;
}

std::unique_ptr<TXiService> TXiService::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiService>(
      ParametresDeBase<TParametresConfiguration>(ABase), TableDeBase<TXiSurMatiere>(ABase),
      TableDeBase<TXiSousMatiere>(ABase), TableDeBase<TXiProfesseur>(ABase),
      TableDeBase<TXiMatiere>(ABase), TableDeBase<TXiGroupe>(ABase), TableDeBase<TXiClasse>(ABase));
}

}  // namespace calvane
