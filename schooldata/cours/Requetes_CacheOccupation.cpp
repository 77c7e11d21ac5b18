/*
 * Keeps, for each place of the week, the weeks in which classes and parts are busy, and derives
 * from it how many classes have exactly one free lunch service. A read goes through
 * OccupationDePlace, which rebuilds from the links just the weeks missing from FDomaineCalcule;
 * course changes then adjust the maps in place and mark days and weeks to recount.
 * CompterServicesDemiPension refreshes the kept counts from those marks and corrects a copy for a
 * course left out. Rollback records form a stack headed by FPremierRollback, and each collects the
 * weeks to forget if its level is undone.
 */
#include "schooldata/cours/Requetes_CacheOccupation.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"

namespace calvane {

TRequetesCacheOccupation::TRequetesCacheOccupation(const TParametresGrille& AGrille,
                                                   TXiRelationCoursRessource& ALiens,
                                                   TXiCours& ACours, TXiClasse& AClasses,
                                                   TXiPartieDeClasse& AParties)
    : FGrille(AGrille), FLiens(ALiens), FCours(ACours), FClasses(AClasses), FParties(AParties) {}

TRequetesCacheOccupation::~TRequetesCacheOccupation() = default;

void TRequetesCacheOccupation::Reinitialiser() {
  // Whoever resets it changed rows it counts without saying which: what is rebuilt after it in a
  // transaction reads them, and a rollback undoes them.
  if (FPremierRollback) FPremierRollback->DeclarerReinitialisation();
  Vider();
}

// Unlike Reinitialiser, it declares nothing to the open transaction level, which is why Rollback
// and a grid change go through it. FComptes keeps its old numbers; FTousARecompter makes the next
// count start again from zero.
void TRequetesCacheOccupation::Vider() {
  FDomaineCalcule.Vider();
  FTousARecompter = true;
  FPlaces.clear();
  FListesFaites = false;
  FListesClasses.clear();
  FListeDeClasse.clear();
}

TRequetesCacheOccupation::TypeGrilleComptee TRequetesCacheOccupation::GrilleLue() const {
  return {FGrille.GetPlacesParJour(), FGrille.GetPlacesParSemaine(), FGrille.GetJoursParSemaine(),
          FGrille.GetParametresDemiPension()};
}

const std::vector<std::vector<TypeGenreRessourceEtNumero>>&
TRequetesCacheOccupation::ListesClasses() {
  if (FListesFaites) return FListesClasses;
  // The parts read in one pass rather than looked up class by class.
  for (uint32_t classe : FClasses.ListeNumeros()) {
    if (classe == FClasses.NumeroClasseVide) continue;
    // The index is taken before the push, so it is the position the class's list is about to get.
    FListeDeClasse.emplace(classe, FListesClasses.size());
    FListesClasses.push_back({{TypeGenreRessource::Classe, classe}});
  }
  for (uint32_t partie : FParties.ListeNumeros()) {
    // A part whose class has no list, such as a part of the empty class, is skipped.
    const auto liste = FListeDeClasse.find(FParties.Donnees(partie).NumeroClasse);
    if (liste != FListeDeClasse.end())
      FListesClasses[liste->second].push_back({PartieDivision, partie});
  }
  FListesFaites = true;
  return FListesClasses;
}

bool TRequetesCacheOccupation::CoursCompte(uint32_t ACours) const {
  if (!FCours.ArticleExiste(ACours)) return false;
  const TypeCours& cours = FCours.Donnees(ACours);
  // A father is rejected here, so occupation comes from its sons; leaving a father out of a count
  // therefore means leaving out the sons.
  return cours.Etat != EnEchec && cours.Etat != APoser && cours.Parente != CoursPere &&
         cours.StatutCours == EnseignementNormal;
}

void TRequetesCacheOccupation::AppliquerLien(const TypeRelationCoursRessource& ALien,
                                             const TypeDomaine& ADomaine, bool AAjouter) {
  if (FRestreindreADemiPension && ALien.GenreRessource != TypeGenreRessource::Classe &&
      ALien.GenreRessource != PartieDivision)
    return;
  if (!CoursCompte(ALien.NumeroCours)) return;
  const TypeCours& cours = FCours.Donnees(ALien.NumeroCours);
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  if (placesParJour == 0 || cours.Duree == 0) return;
  const TypeDomaine domaine = cours.DomaineCours * ADomaine * ALien.DomaineRelation;
  const uint32_t place = FCours.PlaceReelle(cours);
  // With 10 places a day, place 23 gives a day start of 20 and a first slot of 3; a duration of 2
  // ends at slot 4. If lunch runs from 4 up to but not including 6, the slots are cut to 4 alone
  // and only place 24 is touched.
  uint32_t debut = place % placesParJour;
  const uint32_t jour = place - debut;
  uint32_t fin = debut + cours.Duree - 1;
  if (FRestreindreADemiPension) {
    const uint32_t debutDP = FGrille.GetDebutDemiPension();
    const uint32_t finDP = FGrille.GetFinDemiPension();
    // finDP is exclusive. A finDP of 0 leaves here too, so the finDP - 1 below cannot wrap.
    if (debut >= finDP || fin < debutDP) return;
    debut = std::max(debut, debutDP);
    fin = std::min(fin, finDP - 1);
  }
  const TypeGenreRessourceEtNumero ressource{ALien.GenreRessource, ALien.NumeroRessource};
  // The size test also makes this loop do nothing while the maps are not built.
  for (uint32_t creneau = debut; creneau <= fin && jour + creneau < FPlaces.size(); ++creneau) {
    if (AAjouter)
      FPlaces[jour + creneau].Ajouter(ressource, domaine);
    else
      FPlaces[jour + creneau].Enlever(ressource, domaine);
  }
}

void TRequetesCacheOccupation::AppliquerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                              bool AAjouter) {
  for (uint32_t lien : FLiens.NumerosDeCours(ACours))
    AppliquerLien(FLiens.Donnees(lien), ADomaine, AAjouter);
}

void TRequetesCacheOccupation::DeclarerModification(const TypeDomaine& ADomaine) {
  if (FPremierRollback) FPremierRollback->DeclarerRecalcul(ADomaine);
}

void TRequetesCacheOccupation::Recalculer(const TypeDomaine& ADomaine) {
  // A rebuild inside a transaction reads what a rollback leaves, save the courses the cache was
  // told of inside it (declared by their change, or every week after a reset): it survives the
  // rollback.
  FTousARecompter = true;
  FDomaineCalcule.AjouterDomaine(ADomaine);
  if (FPlaces.empty()) {
    // Every day of the week has its places, worked or not.
    FPlaces.resize(std::max<size_t>(FGrille.GetPlacesParSemaine(),
                                    kNombreJoursCacheOccupation * FGrille.GetPlacesParJour()));
  } else {
    // What the maps hold for ADomaine may come from rolled-back courses: ADomaine is rebuilt
    // from the links alone.
    for (TDomaineParRessource& place : FPlaces) place.EnleverPartout(ADomaine);
  }
  for (uint32_t lien : FLiens.ListeNumeros()) AppliquerLien(FLiens.Donnees(lien), ADomaine, true);
}

TypeDomaine TRequetesCacheOccupation::OccupationDePlace(
    uint32_t APlace, const TypeGenreRessourceEtNumero& ARessource, const TypeDomaine& ADomaine) {
  // An empty FPlaces means nothing is built, so all the requested weeks are. Otherwise only the
  // gap is: with weeks 1 to 10 held and 5 to 12 asked, weeks 11 and 12 are rebuilt.
  if (FPlaces.empty())
    Recalculer(ADomaine);
  else if (!(ADomaine <= FDomaineCalcule))
    Recalculer(ADomaine - FDomaineCalcule);
  TypeDomaine domaine;
  // A place beyond the maps or a resource with no entry counts as free in all the weeks.
  if (APlace >= FPlaces.size() || !FPlaces[APlace].TryGetValue(ARessource, domaine)) return {};
  return domaine * ADomaine;
}

void TRequetesCacheOccupation::MarquerARecompter(uint32_t ACours, const TypeDomaine& ADomaine) {
  if (!FCours.ArticleExiste(ACours)) return;
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  if (placesParJour == 0) return;
  const uint32_t jour = FCours.PlaceReelleDeCours(ACours) / placesParJour;
  if (jour <= kNombreJoursCacheOccupation) FJoursARecompter.insert(jour);
  FDomaineARecompter.AjouterDomaine(ADomaine * FCours.Donnees(ACours).DomaineCours);
}

// Works from the course row as it stands at the call, so a removal must come before the row loses
// its state, place or duration, and an addition after the row has them. CoursCompte turns an
// unplaced course away, and its former slots would then stay busy in the maps.
void TRequetesCacheOccupation::ChangerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                            bool AAjouter) {
  // Declared also before the maps are made: a rebuild later in the level reads the change.
  DeclarerModification(ADomaine);
  // With no week built there is nothing to adjust: the next read builds the maps from the rows,
  // this change included.
  if (FDomaineCalcule.EstVide()) return;
  AppliquerCours(ACours, ADomaine * FDomaineCalcule, AAjouter);
  MarquerARecompter(ACours, ADomaine);
}

void TRequetesCacheOccupation::CoursAjoute(uint32_t ACours, const TypeDomaine& ADomaine) {
  ChangerCours(ACours, ADomaine, true);
}

void TRequetesCacheOccupation::CoursEnleve(uint32_t ACours, const TypeDomaine& ADomaine) {
  ChangerCours(ACours, ADomaine, false);
}

namespace {

// Takes a course's links out of the maps for a count, and puts them back
// when the count ends, also when it fails.
class TCoursEcarteCacheOccupation {
 public:
  TCoursEcarteCacheOccupation(std::vector<uint32_t> ACours, const TypeDomaine& ADomaine,
                              std::function<void(uint32_t, const TypeDomaine&, bool)> AAppliquer)
      : FCours(std::move(ACours)), FDomaine(ADomaine), FAppliquer(std::move(AAppliquer)) {
    for (uint32_t cours : FCours) FAppliquer(cours, FDomaine, false);
  }
  ~TCoursEcarteCacheOccupation() {
    for (uint32_t cours : FCours) FAppliquer(cours, FDomaine, true);
  }
  // A copy would put the links back a second time from its own destructor.
  TCoursEcarteCacheOccupation(const TCoursEcarteCacheOccupation&) = delete;
  TCoursEcarteCacheOccupation& operator=(const TCoursEcarteCacheOccupation&) = delete;

 private:
  std::vector<uint32_t> FCours;
  TypeDomaine FDomaine;
  std::function<void(uint32_t, const TypeDomaine&, bool)> FAppliquer;
};

}  // namespace

// Finds, for each week, the services during which neither the class nor one of its parts is busy,
// and counts the week when exactly one is left. A count must be taken back with the maps as they
// were when it was added, else the unsigned cell could wrap below zero or keep a stale unit. The
// grid is read from FGrilleComptee, so the caller brings that up to date first.
void TRequetesCacheOccupation::CompterClasse(const std::vector<TypeGenreRessourceEtNumero>& AListe,
                                             uint32_t AJour, const TypeDomaine& ADomaine,
                                             bool AAjouter,
                                             TypeComptesServicesDemiPension& AComptes) {
  const TypeParametresDemiPension& parametres = FGrilleComptee.DemiPension;
  const uint32_t placesParJour = FGrilleComptee.PlacesParJour;
  std::array<TypeDomaine, kNombreServicesCacheOccupation> libres{};
  for (size_t service = 0; service < kNombreServicesCacheOccupation; ++service) {
    const TypeServiceDemiPension& un = parametres.Services[service];
    // An inactive service keeps an empty week set, so it never counts as free.
    if (!un.Actif) continue;
    libres[service] = ADomaine;
    // One busy slot is enough to lose the service for that week, whether the class or a part is
    // busy.
    for (uint32_t creneau = un.Debut; creneau < un.Fin; ++creneau)
      for (const auto& element : AListe)
        libres[service].EnleverDomaine(
            OccupationDePlace(AJour * placesParJour + creneau, element, ADomaine));
  }
  for (int32_t semaine = 1; semaine <= static_cast<int32_t>(kNombreSemainesCacheOccupation);
       ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    size_t seul = kNombreServicesCacheOccupation;
    int32_t nombre = 0;
    for (size_t service = 0; service < kNombreServicesCacheOccupation; ++service)
      if (libres[service].Contient(semaine)) {
        seul = service;
        ++nombre;
      }
    // With services 0 and 1 active, a class busy during service 0 in week 3 only has one free
    // service that week, so [1][2][AJour] moves by one; in week 4 both are free and nothing is
    // counted.
    if (nombre != 1) continue;
    uint32_t& compte = AComptes[seul][static_cast<size_t>(semaine - 1)][AJour];
    if (AAjouter)
      ++compte;
    else
      --compte;
  }
}

void TRequetesCacheOccupation::CompterServicesDemiPension(
    const TypeDomaine& ADomaine, uint32_t ACoursEcarte, TypeComptesServicesDemiPension& AComptes) {
  const TypeGrilleComptee grille = GrilleLue();
  if (!(grille == FGrilleComptee)) {
    // The grid is read again after a rollback: no row changed here.
    Vider();
    FGrilleComptee = grille;
  }
  const uint32_t jours = std::min<uint32_t>(grille.JoursParSemaine, kNombreJoursCacheOccupation);
  // Taken after the grid check, because Vider clears the vector this reference points to.
  const auto& listes = ListesClasses();
  // The maps made for the weeks counted before any course is left out (the first reading does).
  if (!listes.empty()) OccupationDePlace(0, listes.front().front(), ADomaine);

  // The counts with no course left out, for the days and weeks changed since the last read.
  if (FTousARecompter || !(FDomaineCompte == ADomaine)) {
    FComptes = {};
    for (const auto& liste : listes)
      for (uint32_t jour = 0; jour < jours; ++jour)
        CompterClasse(liste, jour, ADomaine, true, FComptes);
  } else if (!FJoursARecompter.empty()) {
    // Days and weeks are marked apart, so their whole cross product is zeroed and recounted:
    // changes on day 2 in week 5 and on day 4 in week 9 redo four cells per service. Both steps
    // must cover the same cells, or classes would be counted twice or lost.
    const TypeDomaine domaine = FDomaineARecompter * ADomaine;
    for (auto& service : FComptes)
      for (size_t semaine = 0; semaine < kNombreSemainesCacheOccupation; ++semaine)
        if (domaine.Contient(static_cast<int32_t>(semaine + 1)))
          for (uint32_t jour : FJoursARecompter)
            if (jour < kNombreJoursCacheOccupation) service[semaine][jour] = 0;
    for (const auto& liste : listes)
      for (uint32_t jour : FJoursARecompter)
        if (jour < jours) CompterClasse(liste, jour, domaine, true, FComptes);
  }
  FTousARecompter = false;
  FDomaineCompte = ADomaine;
  FDomaineARecompter.Vider();
  FJoursARecompter.clear();
  // A copy, so that the correction for the left-out course does not reach the kept counts.
  AComptes = FComptes;
  if (ACoursEcarte == 0 || !FCours.ArticleExiste(ACoursEcarte)) return;

  // A course left out changes only the classes it links (directly or through one of their
  // parts), on the days it is placed: those are counted again without it.
  const std::vector<uint32_t> ecartes = FCours.Donnees(ACoursEcarte).Parente == CoursPere
                                            ? FCours.NumerosCoursFils(ACoursEcarte)
                                            : std::vector<uint32_t>{ACoursEcarte};
  // A set, because a class linked both directly and through a part must be taken back once, not
  // twice.
  std::set<std::pair<size_t, uint32_t>> touchees;  // (class's list, day)
  if (grille.PlacesParJour != 0)
    for (uint32_t cours : ecartes) {
      if (!CoursCompte(cours)) continue;
      const uint32_t jour = FCours.PlaceReelleDeCours(cours) / grille.PlacesParJour;
      // Days past the counted ones brought nothing to the counts, so there is nothing to take
      // back.
      if (jour >= jours) continue;
      for (uint32_t numero : FLiens.NumerosDeCours(cours)) {
        const TypeRelationCoursRessource& lien = FLiens.Donnees(numero);
        uint32_t classe = 0;
        if (lien.GenreRessource == TypeGenreRessource::Classe)
          classe = lien.NumeroRessource;
        else if (lien.GenreRessource == PartieDivision &&
                 FParties.ArticleExiste(lien.NumeroRessource))
          classe = FParties.Donnees(lien.NumeroRessource).NumeroClasse;
        // A link to a part leads back to its class, since a class and its parts are counted
        // together as one list.
        const auto liste = FListeDeClasse.find(classe);
        if (liste != FListeDeClasse.end()) touchees.emplace(liste->second, jour);
      }
    }
  if (touchees.empty()) return;
  // Done while the course is still in the maps, to cancel exactly what was added for these lists.
  for (const auto& [liste, jour] : touchees)
    CompterClasse(listes[liste], jour, ADomaine, false, AComptes);
  // Lives until the function returns, so the recount below runs without the course and the
  // destructor then restores the maps. It goes through AppliquerCours rather than CoursEnleve, as
  // a trial count must neither mark days to recount nor declare a change to the transaction.
  const TCoursEcarteCacheOccupation ecarte(
      ecartes, ADomaine, [this](uint32_t ACours, const TypeDomaine& ADomaine, bool AAjouter) {
        AppliquerCours(ACours, ADomaine, AAjouter);
      });
  for (const auto& [liste, jour] : touchees)
    CompterClasse(listes[liste], jour, ADomaine, true, AComptes);
}

std::unique_ptr<TInfosRollbackCacheOccupation> TRequetesCacheOccupation::CreerInfosRollback() {
  return std::make_unique<TInfosRollbackCacheOccupation>(*this);
}

TInfosRollbackCacheOccupation::TInfosRollbackCacheOccupation(TRequetesCacheOccupation& ACache)
    : TInfosTransactionSupplementaire("INFOSTRANSCACHEOCC"),
      FCache(ACache),
      FPrecedent(ACache.FPremierRollback) {
  FCache.FPremierRollback = this;
}

TInfosRollbackCacheOccupation::~TInfosRollbackCacheOccupation() {
  Depiler();
}

// FDepile makes a second call do nothing, which matters because the destructor runs after Commit
// or Rollback. The head moves only when it is this record, so a level opened since stays in place.
void TInfosRollbackCacheOccupation::Depiler() {
  if (FDepile) return;
  FDepile = true;
  if (FCache.FPremierRollback == this) FCache.FPremierRollback = FPrecedent;
}

void TInfosRollbackCacheOccupation::Commit() {
  Depiler();
  if (!FPrecedent) return;
  FPrecedent->DeclarerRecalcul(FDomaineModifie);
  if (FReinitialise) FPrecedent->DeclarerReinitialisation();
}

void TInfosRollbackCacheOccupation::Rollback(bool) {
  Depiler();
  // Everything is dropped here, so the declared weeks need no handling of their own.
  if (FReinitialise) {
    FCache.Vider();
    return;
  }
  if (FDomaineModifie.EstVide()) return;
  // Those weeks are rebuilt at the next read; counts made during the
  // transaction saw the rolled-back courses, so their days are counted again.
  FCache.FDomaineCalcule.EnleverDomaine(FDomaineModifie);
  FCache.FDomaineARecompter.AjouterDomaine(FDomaineModifie);
  // The record holds the changed weeks but not the days, so all seven are marked.
  for (uint32_t jour = 0; jour < kNombreJoursCacheOccupation; ++jour)
    FCache.FJoursARecompter.insert(jour);
}

}  // namespace calvane
