// The half-board filling of the substitute facade: the classes that one service only is
// left to, per week and day.

#include <algorithm>
#include <map>
#include <set>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"

namespace calvane {

namespace {

constexpr int32_t kServicesDemiPension = 4;
constexpr int32_t kJoursSemaine = 7;

// The ends are exclusive, so intervals that merely touch do not overlap: 2 to 4 and 4 to 6 give
// false, 2 to 5 and 4 to 6 give true.
bool IntervallesSeCoupent(uint32_t ADebutA, uint32_t AFinA, uint32_t ADebutB, uint32_t AFinB) {
  return ADebutA < AFinB && ADebutB < AFinA;
}

// How one course takes part in the filling: whether it counts, its day and its services.
struct TypeApportCours {
  // Stays false on each early exit of the evaluation. When it is true, Services can still be
  // empty, for a course that meets the half-board hours but none of the active services.
  bool Compte = false;
  uint32_t Jour = 0;
  std::set<int32_t> Services;
};

}  // namespace

// Works in two passes: the relations of classes and class parts are gathered into the services
// taken per week, day and class, then each class left with a single free service adds one to that
// service's cell. The table is returned all zero when half-board or its distribution is not
// active, or when a day has no places, which would otherwise be a divisor of zero.
TypeTableauRemplissage TAPISubstitut::GetRemplissageServices(const TypeDomaine& ADomaine,
                                                             uint32_t AIgnorantCours) {
  TypeTableauRemplissage remplissage{};
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  if (!grille || !grille->GetActivationDemiPension()) return remplissage;
  const auto* calculateur = ParametresDeBaseSiPresent<TParametresCalculateur>(Base());
  if (!grille->GetActivationRepartitionDemiPension() &&
      !(calculateur && calculateur->GetRepartitionServicesDP()))
    return remplissage;
  const uint32_t placesParJour = grille->GetPlacesParJour();
  if (placesParJour == 0) return remplissage;

  std::set<int32_t> actifs;
  for (int32_t service = 0; service < kServicesDemiPension; ++service)
    if (grille->GetServiceDemiPensionActif(service)) actifs.insert(service);

  auto& cours = TableDeBase<TXiCours>(Base());
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(Base());
  TBaseXiMrv* base = dynamic_cast<TBaseXiMrv*>(&Base());
  // Stays null when the base is of another type; the courses' weeks are then used without being
  // narrowed to the effective ones.
  TRequetesEmploiDuTemps* emploiDuTemps = base ? base->Requetes<TRequetesEmploiDuTemps>() : nullptr;

  auto evaluer = [&](uint32_t ANumero) {
    TypeApportCours apport;
    TypeCours ligne;
    if (!cours.LireArticleSiExistant(ANumero, ligne)) return apport;
    if (ligne.StatutCours == ConseilDeClasse || ligne.Parente == CoursPere) return apport;
    // 0 leaves no course out, whatever a row's father number says.
    if (AIgnorantCours != 0 &&
        (ANumero == AIgnorantCours || ligne.NumeroCoursPere == AIgnorantCours))
      return apport;
    const uint32_t place = cours.PlaceReelle(ligne);
    // A place counts from the start of the week. With 10 places a day, place 34 is day 3, position
    // 4, and a duration of 2 gives the interval 4 to 6 that is compared with the half-board hours.
    const uint32_t debut = place % placesParJour;
    const uint32_t fin = debut + ligne.Duree;
    if (!IntervallesSeCoupent(debut, fin, grille->GetDebutDemiPension(),
                              grille->GetFinDemiPension()))
      return apport;
    apport.Compte = true;
    apport.Jour = place / placesParJour;
    for (int32_t service : actifs)
      if (IntervallesSeCoupent(debut, fin, grille->GetDebutServiceDemiPension(service),
                               grille->GetFinServiceDemiPension(service)))
        apport.Services.insert(service);
    return apport;
  };

  // [week][day]: each class with the services its courses take.
  std::map<std::pair<int32_t, uint32_t>, std::map<uint32_t, std::set<int32_t>>> occupation;
  // Remembers the evaluation of each course, since one course can have several class and part
  // relations and its contribution does not depend on the relation.
  std::map<uint32_t, TypeApportCours> apports;
  for (uint32_t numero : relations) {
    const TypeRelationCoursRessource& relation = relations.Donnees(numero);
    const TypeGenreRessource genre = relation.GenreRessource;
    if (genre != TypeGenreRessource::Classe && genre != PartieDivision) continue;
    TypeDomaine semaines = relation.DomaineRelation * ADomaine;
    if (semaines.EstVide()) continue;
    auto trouve = apports.find(relation.NumeroCours);
    if (trouve == apports.end())
      trouve = apports.emplace(relation.NumeroCours, evaluer(relation.NumeroCours)).first;
    const TypeApportCours& apport = trouve->second;
    if (!apport.Compte) continue;
    const TypeStatutCours statut = cours.Donnees(relation.NumeroCours).StatutCours;
    // Normal and historic courses are narrowed to the weeks on which they really take place, so a
    // cancelled week does not take a service from the class. The other statuses keep the weeks of
    // their relation.
    if ((statut == EnseignementNormal || statut == EnseignementHistorique) && emploiDuTemps)
      semaines = semaines *
                 emploiDuTemps->DomaineEffectifCours(relation.NumeroCours, semaines, kToutesCauses);
    if (semaines.EstVide()) continue;
    // A class part counts for the class it belongs to, so its services merge with those of the
    // whole class. A part that cannot be found gives 0 and is left out.
    const uint32_t classe = genre == TypeGenreRessource::Classe
                                ? relation.NumeroRessource
                                : (parties && parties->ArticleExiste(relation.NumeroRessource)
                                       ? parties->Donnees(relation.NumeroRessource).NumeroClasse
                                       : 0);
    if (classe == 0) continue;
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (semaines.Contient(semaine))
        occupation[{semaine, apport.Jour}][classe].insert(apport.Services.begin(),
                                                          apport.Services.end());
  }

  // The setting holds the number of days less one: 4 means 5 days, numbered 0 to 4. The cap keeps
  // the day index below kJoursSemaine.
  const uint32_t jours = std::min<uint32_t>(grille->GetJoursParSemaineMoins1() + 1, kJoursSemaine);
  for (const auto& [semaineEtJour, classes] : occupation) {
    const auto [semaine, jour] = semaineEtJour;
    if (jour >= jours || !ADomaine.Contient(semaine)) continue;
    for (const auto& [classe, prises] : classes) {
      // With services 0, 1 and 2 active, a class that has 0 and 2 taken is counted for service 1.
      // A class with only 0 taken still has a choice, and one with all three taken has none, so
      // neither is counted.
      int32_t libre = -1;
      int32_t libres = 0;
      for (int32_t service : actifs)
        if (!prises.contains(service)) {
          libre = service;
          ++libres;
        }
      if (libres == 1) ++remplissage[libre][semaine][jour];
    }
  }
  return remplissage;
}

}  // namespace calvane
