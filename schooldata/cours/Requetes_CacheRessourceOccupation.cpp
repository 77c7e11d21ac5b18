/*
 * Caches, per resource, the plain and weighted occupation and the placed duration by week,
 * computing each on first demand. A record's FIROCCalcules says which figures hold; invalidation
 * takes those marks off rather than clearing the numbers, and a read that finds its mark missing
 * computes again. Occupation and OccupationPonderee share one computation and one set of weeks,
 * while DureePlaceeSemaine fills all its weeks at once. What is computed inside a transaction is
 * declared to the innermost rollback record, passed to the enclosing level on commit and
 * invalidated on rollback.
 */
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"

namespace calvane {

namespace {

constexpr TypeInfosRessourceOccupationCalcules TousCalculs{
    eIROC_Occupation, eIROC_OccupationPonderee, eIROC_DureePlacee, eIROC_NbDemiJourneesAbsence};
constexpr TypeGenresRessourceOccupation TousGenres{Professeur, Groupe, TypeGenreRessource::Classe,
                                                   PartieDivision, Salle};
constexpr TypeEnsembleStatut TousStatuts{EnseignementNormal,       ConseilDeClasse,
                                         EnseignementRemplacement, EnseignementAnnule,
                                         EnseignementPermanence,   EnseignementHistorique};

// An empty set asks for everything, just as the full set does. A caller that works out which
// figures to drop must therefore not pass an empty result and expect nothing to happen.
bool ToutInvalider(TypeInfosRessourceOccupationCalcules ACalcules) {
  return ACalcules.Vide() || ACalcules == TousCalculs;
}

// The weighted occupation is a weighting of the plain one: dropping the plain
// figure drops it too, else it would outlive the courses it was summed from.
void Retirer(TypeInfosRessourceOccupationCalcules& ACalcules,
             TypeInfosRessourceOccupationCalcules ARetires) {
  if (ToutInvalider(ARetires)) {
    ACalcules = {};
    return;
  }
  // Dropping {eIROC_Occupation} from a record that holds the plain, weighted and placed figures
  // leaves {eIROC_DureePlacee}; dropping only the weighted one leaves the plain one valid.
  if (ARetires.Contient(eIROC_Occupation)) ARetires.Inclure(eIROC_OccupationPonderee);
  ACalcules -= ARetires;
}

}  // namespace

// Gives the genres that an invalidation by figure reaches. The plain occupation, or everything,
// concerns all five. eIROC_DureePlacee alone gives classes and parts; eIROC_OccupationPonderee or
// eIROC_NbDemiJourneesAbsence without it gives Professeur; together with it they give the union of
// both.
TypeGenresRessourceOccupation GenresDeCalcules(TypeInfosRessourceOccupationCalcules ACalcules) {
  if (ToutInvalider(ACalcules) || ACalcules.Contient(eIROC_Occupation)) return TousGenres;
  if (!ACalcules.Contient(eIROC_DureePlacee)) return {Professeur};
  if (ACalcules.Contient(eIROC_OccupationPonderee) ||
      ACalcules.Contient(eIROC_NbDemiJourneesAbsence))
    return {Professeur, TypeGenreRessource::Classe, PartieDivision};
  return {TypeGenreRessource::Classe, PartieDivision};
}

TRequetesCacheRessourceOccupation::TRequetesCacheRessourceOccupation(
    TXiProfesseur& AProfesseurs, TXiGroupe& AGroupes, TXiClasse& AClasses,
    TXiPartieDeClasse& AParties, TXiSalle& ASalles, TXiCours& ACours,
    TXiRelationCoursRessource& ALiens, TXiPonderation& APonderations,
    TSourcesCacheRessourceOccupation ASources)
    : FProfesseurs(AProfesseurs),
      FGroupes(AGroupes),
      FClasses(AClasses),
      FParties(AParties),
      FSalles(ASalles),
      FCours(ACours),
      FLiens(ALiens),
      FPonderations(APonderations),
      FSources(std::move(ASources)) {}

TRequetesCacheRessourceOccupation::~TRequetesCacheRessourceOccupation() = default;

// A genre outside the five counts as missing. The reads below then return an empty duration or 0
// and create no record.
bool TRequetesCacheRessourceOccupation::RessourceExiste(TypeGenreRessource AGenre,
                                                        uint32_t ANumero) const {
  switch (AGenre) {
    case Professeur:
      return FProfesseurs.ArticleExiste(ANumero);
    case Groupe:
      return FGroupes.ArticleExiste(ANumero);
    case TypeGenreRessource::Classe:
      return FClasses.ArticleExiste(ANumero);
    case PartieDivision:
      return FParties.ArticleExiste(ANumero);
    case Salle:
      return FSalles.ArticleExiste(ANumero);
  }
  return false;
}

TInfosRessourceOccupation& TRequetesCacheRessourceOccupation::Infos(
    const TypeGenreRessourceEtNumero& ARessource) {
  // The record lives behind a pointer, so the returned reference stays good while other records
  // are inserted. It ends when an invalidation erases the record.
  std::unique_ptr<TInfosRessourceOccupation>& infos = FInfos[ARessource];
  if (!infos) infos = std::make_unique<TInfosRessourceOccupation>();
  return *infos;
}

void TRequetesCacheRessourceOccupation::Declarer(const TypeGenreRessourceEtNumero& ARessource,
                                                 TypeInfosRessourceOccupationCalcules ACalcules) {
  // Recorded because the figure may rest on rows that a rollback will undo.
  if (FPremierRollback) FPremierRollback->DeclarerRecalcul(ARessource, ACalcules);
}

TypeDuree TRequetesCacheRessourceOccupation::CalculerOccupation(
    const TypeGenreRessourceEtNumero& ARessource, const TypeDomaine& ADomaine,
    TypeInfoRessourceOccupationCalcule ACalcul) {
  TInfosRessourceOccupation& infos = Infos(ARessource);
  const bool pondere = ACalcul == eIROC_OccupationPonderee;
  // The weeks must be equal, not merely contained: a sum over weeks 1 to 10 does not give the sum
  // for weeks 1 to 5.
  if (infos.FIROCCalcules.Contient(ACalcul) && infos.FDomaineOccupationCalcule == ADomaine)
    return pondere ? infos.FOccupationPonderee : infos.FOccupation;

  TypeInfosRessourceOccupationCalcules calcules{ACalcul};
  // A weighted request refreshes the plain sum too, since one pass over the courses yields both
  // and they share FDomaineOccupationCalcule. A plain request for other weeks has to drop the
  // weighted mark instead: after a weighted sum for weeks 1 to 10 and a plain one for 1 to 20, a
  // weighted read for 1 to 20 would otherwise find its mark and return the old sum.
  if (pondere) {
    calcules.Inclure(eIROC_Occupation);
    infos.FOccupationPonderee = TypeDuree();
  } else if (!(infos.FDomaineOccupationCalcule == ADomaine)) {
    // The weighted figure belongs to the weeks it was computed for.
    infos.FIROCCalcules.Exclure(eIROC_OccupationPonderee);
  }
  infos.FOccupation = TypeDuree();

  TypeDemandeRessourcesLiees demande;
  demande.Genre = ARessource.Genre;
  demande.Numero = ARessource.Numero;
  demande.AvecParents = true;
  demande.AvecGroupes = true;
  demande.GroupeDeSallesEntier = ARessource.Genre == Salle;
  const TGenreRessourceEtNumeroDynArray liees = FSources.RessourcesLiees
                                                    ? FSources.RessourcesLiees(demande)
                                                    : TGenreRessourceEtNumeroDynArray{ARessource};
  for (const TypeGenreRessourceEtNumero& liee : liees) {
    const TypeEnsembleCardinal cours =
        FLiens.CoursDeRessource(liee.Genre, liee.Numero, TousStatuts, ADomaine, {CoursPere}, false);
    for (uint32_t numero : cours.Items()) {
      // The duration and the weighting are asked for the linked resource through which the course
      // was found, not for the one requested. An unset source gives an empty duration or a
      // weighting of 0.
      const TypeDuree duree =
          FSources.DureeOccupationCours
              ? FSources.DureeOccupationCours(numero, ADomaine, liee.Genre, liee.Numero)
              : TypeDuree();
      infos.FOccupation.Inc(duree);
      if (pondere) {
        const uint32_t ponderation = FSources.PonderationDeCoursPourRessource
                                         ? FSources.PonderationDeCoursPourRessource(
                                               numero, ADomaine, liee.Genre, liee.Numero)
                                         : 0;
        infos.FOccupationPonderee.Inc(FPonderations.DureePonderee(duree, ponderation));
      }
    }
  }
  // The weeks must change along with the marks: a mark beside the former weeks would vouch for a
  // sum that is no longer there.
  infos.FDomaineOccupationCalcule = ADomaine;
  infos.FIROCCalcules += calcules;
  Declarer(ARessource, calcules);
  return pondere ? infos.FOccupationPonderee : infos.FOccupation;
}

TypeDuree TRequetesCacheRessourceOccupation::Occupation(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        const TypeDomaine& ADomaine) {
  if (!RessourceExiste(AGenre, ANumero)) return TypeDuree();
  return CalculerOccupation({AGenre, ANumero}, ADomaine, eIROC_Occupation);
}

TypeDuree TRequetesCacheRessourceOccupation::OccupationPonderee(TypeGenreRessource AGenre,
                                                                uint32_t ANumero,
                                                                const TypeDomaine& ADomaine) {
  if (!RessourceExiste(AGenre, ANumero)) return TypeDuree();
  return CalculerOccupation({AGenre, ANumero}, ADomaine, eIROC_OccupationPonderee);
}

uint32_t TRequetesCacheRessourceOccupation::DureePlaceeSemaine(TypeGenreRessource AGenre,
                                                               uint32_t ANumero, int32_t ASemaine) {
  if (!RessourceExiste(AGenre, ANumero)) return 0;
  const TypeGenreRessourceEtNumero ressource{AGenre, ANumero};
  TInfosRessourceOccupation& infos = Infos(ressource);
  // The mark does not depend on ASemaine, because one pass fills the array for all weeks and later
  // reads just index it.
  if (!infos.FIROCCalcules.Contient(eIROC_DureePlacee)) {
    infos.FDureesPlacees.fill(0);
    const TypeEnsembleCardinal cours =
        FLiens.CoursDeRessource(AGenre, ANumero, TousStatuts, {}, {CoursPere}, true);
    for (uint32_t numero : cours.Items()) {
      const TypeCours& ligne = FCours.Donnees(numero);
      // Only courses in state Impose or Pose add to the sums. One of duration 4 held in weeks 2
      // and 5 adds 4 at indexes 1 and 4.
      if (ligne.Etat != Impose && ligne.Etat != Pose) continue;
      for (int32_t semaine = 1; semaine <= static_cast<int32_t>(kNombreSemainesDureesPlacees);
           ++semaine)
        if (ligne.DomaineCours.Contient(semaine))
          infos.FDureesPlacees[static_cast<size_t>(semaine - 1)] += ligne.Duree;
    }
    infos.FIROCCalcules.Inclure(eIROC_DureePlacee);
    Declarer(ressource, {eIROC_DureePlacee});
  }
  // Tested after the computation, so a week out of range still fills the cache and then gives 0.
  if (ASemaine < 1 || ASemaine > static_cast<int32_t>(kNombreSemainesDureesPlacees)) return 0;
  return infos.FDureesPlacees[static_cast<size_t>(ASemaine - 1)];
}

TypeInfosRessourceOccupationCalcules TRequetesCacheRessourceOccupation::Calcules(
    TypeGenreRessource AGenre, uint32_t ANumero) const {
  // A lookup with find rather than Infos, so that asking does not create a record.
  const auto infos = FInfos.find({AGenre, ANumero});
  return infos == FInfos.end() ? TypeInfosRessourceOccupationCalcules{}
                               : infos->second->FIROCCalcules;
}

void TRequetesCacheRessourceOccupation::Invalider(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeInfosRessourceOccupationCalcules ACalcules) {
  const auto infos = FInfos.find({AGenre, ANumero});
  if (infos == FInfos.end()) return;
  // A deleted resource loses its whole record, whichever figures were named; an existing one keeps
  // its record and loses marks.
  if (!RessourceExiste(AGenre, ANumero)) {
    FInfos.erase(infos);
    return;
  }
  Retirer(infos->second->FIROCCalcules, ACalcules);
}

void TRequetesCacheRessourceOccupation::InvaliderGenre(
    TypeGenreRessource AGenre, TypeInfosRessourceOccupationCalcules ACalcules) {
  if (FInfos.empty()) return;
  // The numbers are copied first because Invalider may erase from FInfos, which must not happen
  // under the loop that walks it.
  std::vector<uint32_t> numeros;
  for (const auto& [ressource, infos] : FInfos)
    if (ressource.Genre == AGenre) numeros.push_back(ressource.Numero);
  for (uint32_t numero : numeros) Invalider(AGenre, numero, ACalcules);
}

void TRequetesCacheRessourceOccupation::InvaliderTout(
    TypeInfosRessourceOccupationCalcules ACalcules) {
  if (FInfos.empty()) return;
  const bool tout = ToutInvalider(ACalcules);
  for (auto infos = FInfos.begin(); infos != FInfos.end();) {
    // Only a full invalidation looks for deleted resources; a partial one just takes marks off.
    // erase already returns the next record, hence no increment on that path.
    if (tout && !RessourceExiste(infos->first.Genre, infos->first.Numero)) {
      infos = FInfos.erase(infos);
      continue;
    }
    Retirer(infos->second->FIROCCalcules, ACalcules);
    ++infos;
  }
}

void TRequetesCacheRessourceOccupation::InvaliderSelonCalcules(
    TypeInfosRessourceOccupationCalcules ACalcules) {
  if (FInfos.empty()) return;
  const TypeGenresRessourceOccupation genres = GenresDeCalcules(ACalcules);
  for (TypeGenreRessource genre :
       {Professeur, Groupe, TypeGenreRessource::Classe, PartieDivision, Salle})
    if (genres.Contient(genre)) InvaliderGenre(genre, ACalcules);
}

void TRequetesCacheRessourceOccupation::InvaliderCours(
    uint32_t ACours, TypeGenresRessourceOccupation AGenres,
    TypeInfosRessourceOccupationCalcules ACalcules) {
  if (FInfos.empty()) return;
  TypeGenresRessourceOccupation genres = GenresDeCalcules(ACalcules);
  // AGenres can only narrow what the figures call for: {eIROC_DureePlacee} with {Salle,
  // PartieDivision} leaves PartieDivision.
  genres *= AGenres;
  // Over the whole year: the course may have left weeks it held before.
  std::vector<TypeGenreRessourceEtNumero> ressources;
  // The links are read as they stand, so this has to run while they exist: a link deleted earlier
  // no longer leads to its resource.
  for (uint32_t lien : FLiens.NumerosDeCours(ACours)) {
    const TypeRelationCoursRessource& ligne = FLiens.Donnees(lien);
    if (genres.Contient(ligne.GenreRessource))
      ressources.push_back({ligne.GenreRessource, ligne.NumeroRessource});
  }
  for (const TypeGenreRessourceEtNumero& ressource : ressources)
    Invalider(ressource.Genre, ressource.Numero, ACalcules);
}

void TRequetesCacheRessourceOccupation::InvaliderRessourcesDeCours(
    uint32_t ACours, TypeInfosRessourceOccupationCalcules ACalcules) {
  InvaliderCours(ACours, TousGenres, ACalcules);
}

std::unique_ptr<TInfosRollbackCacheRessourceOccupation>
TRequetesCacheRessourceOccupation::CreerInfosRollback() {
  return std::make_unique<TInfosRollbackCacheRessourceOccupation>(*this);
}

TInfosRollbackCacheRessourceOccupation::TInfosRollbackCacheRessourceOccupation(
    TRequetesCacheRessourceOccupation& ACache)
    : TInfosTransactionSupplementaire("INFOSTRANSRESSOCC"),
      FCache(ACache),
      FPrecedent(ACache.FPremierRollback) {
  FCache.FPremierRollback = this;
}

TInfosRollbackCacheRessourceOccupation::~TInfosRollbackCacheRessourceOccupation() {
  Depiler();
}

void TInfosRollbackCacheRessourceOccupation::DeclarerRecalcul(
    const TypeGenreRessourceEtNumero& ARessource, TypeInfosRessourceOccupationCalcules ACalcules) {
  // Made on first use, so a level that computes nothing has no dictionary, and its Commit and
  // Rollback stop early.
  if (!FDictIROCCalculesPdtTransaction)
    FDictIROCCalculesPdtTransaction = std::make_unique<
        std::unordered_map<TypeGenreRessourceEtNumero, TypeInfosRessourceOccupationCalcules,
                           TComparateurGenreEtNumero>>();
  (*FDictIROCCalculesPdtTransaction)[ARessource] += ACalcules;
}

void TInfosRollbackCacheRessourceOccupation::Depiler() {
  // The destructor comes here again after Commit or Rollback, and the flag keeps the head from
  // moving a second time.
  if (FDepile) return;
  FDepile = true;
  // A level closed out of order leaves the stack to the levels still open.
  if (FCache.FPremierRollback == this) FCache.FPremierRollback = FPrecedent;
}

void TInfosRollbackCacheRessourceOccupation::Commit() {
  Depiler();
  if (!FPrecedent || !FDictIROCCalculesPdtTransaction) return;
  // The enclosing level can still be undone, and these figures may have been computed from its
  // rows as well.
  for (const auto& [ressource, calcules] : *FDictIROCCalculesPdtTransaction)
    FPrecedent->DeclarerRecalcul(ressource, calcules);
}

void TInfosRollbackCacheRessourceOccupation::Rollback(bool) {
  Depiler();
  if (!FDictIROCCalculesPdtTransaction) return;
  // Marks are taken off and no old number is put back: the next read computes from the rows as the
  // rollback leaves them. A figure computed before the level and left alone during it keeps its
  // mark.
  for (const auto& [ressource, calcules] : *FDictIROCCalculesPdtTransaction)
    FCache.Invalider(ressource.Genre, ressource.Numero, calcules);
}

}  // namespace calvane
