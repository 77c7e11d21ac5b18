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
  FDomaineCalcule.Vider();
  FTousARecompter = true;
  FPlaces.clear();
}

bool TRequetesCacheOccupation::CoursCompte(uint32_t ACours) const {
  if (!FCours.ArticleExiste(ACours)) return false;
  const TypeCours& cours = FCours.Donnees(ACours);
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
  uint32_t debut = place % placesParJour;
  const uint32_t jour = place - debut;
  uint32_t fin = debut + cours.Duree - 1;
  if (FRestreindreADemiPension) {
    const uint32_t debutDP = FGrille.GetDebutDemiPension();
    const uint32_t finDP = FGrille.GetFinDemiPension();
    if (debut >= finDP || fin < debutDP) return;
    debut = std::max(debut, debutDP);
    fin = std::min(fin, finDP - 1);
  }
  const TypeGenreRessourceEtNumero ressource{ALien.GenreRessource, ALien.NumeroRessource};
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
  FTousARecompter = true;
  FDomaineCalcule.AjouterDomaine(ADomaine);
  DeclarerModification(ADomaine);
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
  if (FPlaces.empty())
    Recalculer(ADomaine);
  else if (!(ADomaine <= FDomaineCalcule))
    Recalculer(ADomaine - FDomaineCalcule);
  TypeDomaine domaine;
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

void TRequetesCacheOccupation::ChangerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                            bool AAjouter) {
  if (FDomaineCalcule.EstVide()) return;
  DeclarerModification(ADomaine);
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
  TCoursEcarteCacheOccupation(const TCoursEcarteCacheOccupation&) = delete;
  TCoursEcarteCacheOccupation& operator=(const TCoursEcarteCacheOccupation&) = delete;

 private:
  std::vector<uint32_t> FCours;
  TypeDomaine FDomaine;
  std::function<void(uint32_t, const TypeDomaine&, bool)> FAppliquer;
};

}  // namespace

void TRequetesCacheOccupation::CompterServicesDemiPension(
    const TypeDomaine& ADomaine, uint32_t ACoursEcarte, TypeComptesServicesDemiPension& AComptes) {
  TypeDomaine domaine = ADomaine;
  if (FTousARecompter) {
    AComptes = {};
  } else {
    if (FCoursEcarte != ACoursEcarte)
      for (uint32_t cours : {FCoursEcarte, ACoursEcarte})
        if (cours != 0 && FCours.ArticleExiste(cours) &&
            (FCours.Donnees(cours).Etat == Impose || FCours.Donnees(cours).Etat == Pose))
          MarquerARecompter(cours, ADomaine);
    AComptes = FComptes;
    for (auto& service : AComptes)
      for (size_t semaine = 0; semaine < kNombreSemainesCacheOccupation; ++semaine)
        if (FDomaineARecompter.Contient(static_cast<int32_t>(semaine + 1)))
          for (uint32_t jour : FJoursARecompter)
            if (jour < kNombreJoursCacheOccupation) service[semaine][jour] = 0;
    domaine = FDomaineARecompter * ADomaine;
  }

  // Each class with its parts, the parts read in one pass rather than looked up class by class:
  // the counts are made on every evaluation of a course.
  std::vector<std::vector<TypeGenreRessourceEtNumero>> listes;
  std::unordered_map<uint32_t, size_t> listeDeClasse;
  for (uint32_t classe : FClasses.ListeNumeros()) {
    if (classe == FClasses.NumeroClasseVide) continue;
    listeDeClasse.emplace(classe, listes.size());
    listes.push_back({{TypeGenreRessource::Classe, classe}});
  }
  for (uint32_t partie : FParties.ListeNumeros()) {
    const auto liste = listeDeClasse.find(FParties.Donnees(partie).NumeroClasse);
    if (liste != listeDeClasse.end()) listes[liste->second].push_back({PartieDivision, partie});
  }
  // The maps made for the weeks counted before any course is left out (the first reading does).
  if (!listes.empty()) OccupationDePlace(0, listes.front().front(), domaine);

  std::vector<uint32_t> ecartes;
  if (ACoursEcarte != 0 && FCours.ArticleExiste(ACoursEcarte))
    ecartes = FCours.Donnees(ACoursEcarte).Parente == CoursPere
                  ? FCours.NumerosCoursFils(ACoursEcarte)
                  : std::vector<uint32_t>{ACoursEcarte};
  const TCoursEcarteCacheOccupation ecarte(
      ecartes, domaine, [this](uint32_t ACours, const TypeDomaine& ADomaine, bool AAjouter) {
        AppliquerCours(ACours, ADomaine, AAjouter);
      });

  const TypeParametresDemiPension parametres = FGrille.GetParametresDemiPension();
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  const uint32_t jours =
      std::min<uint32_t>(FGrille.GetJoursParSemaine(), kNombreJoursCacheOccupation);
  for (auto liste = listes.rbegin(); liste != listes.rend(); ++liste) {
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!FTousARecompter && !FJoursARecompter.contains(jour)) continue;
      std::array<TypeDomaine, kNombreServicesCacheOccupation> libres{};
      for (size_t service = 0; service < kNombreServicesCacheOccupation; ++service) {
        const TypeServiceDemiPension& un = parametres.Services[service];
        if (!un.Actif) continue;
        libres[service] = domaine;
        for (uint32_t creneau = un.Debut; creneau < un.Fin; ++creneau)
          for (const auto& element : *liste)
            libres[service].EnleverDomaine(
                OccupationDePlace(jour * placesParJour + creneau, element, domaine));
      }
      for (int32_t semaine = 1; semaine <= static_cast<int32_t>(kNombreSemainesCacheOccupation);
           ++semaine) {
        if (!domaine.Contient(semaine)) continue;
        size_t seul = kNombreServicesCacheOccupation;
        int32_t nombre = 0;
        for (size_t service = 0; service < kNombreServicesCacheOccupation; ++service)
          if (libres[service].Contient(semaine)) {
            seul = service;
            ++nombre;
          }
        if (nombre == 1) ++AComptes[seul][static_cast<size_t>(semaine - 1)][jour];
      }
    }
  }

  FComptes = AComptes;
  FTousARecompter = false;
  FDomaineARecompter.Vider();
  FJoursARecompter.clear();
  FCoursEcarte = ACoursEcarte;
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

void TInfosRollbackCacheOccupation::Depiler() {
  if (FDepile) return;
  FDepile = true;
  if (FCache.FPremierRollback == this) FCache.FPremierRollback = FPrecedent;
}

void TInfosRollbackCacheOccupation::Commit() {
  Depiler();
  if (FPrecedent) FPrecedent->DeclarerRecalcul(FDomaineModifie);
}

void TInfosRollbackCacheOccupation::Rollback(bool) {
  Depiler();
  if (FDomaineModifie.EstVide()) return;
  // Those weeks are rebuilt at the next read; counts made during the
  // transaction saw the rolled-back courses, so their days are counted again.
  FCache.FDomaineCalcule.EnleverDomaine(FDomaineModifie);
  FCache.FDomaineARecompter.AjouterDomaine(FDomaineModifie);
  for (uint32_t jour = 0; jour < kNombreJoursCacheOccupation; ++jour)
    FCache.FJoursARecompter.insert(jour);
}

}  // namespace calvane
