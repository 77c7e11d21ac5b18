/*
 * Answers which pupils belong to a class, a part or a group, and which of these a pupil belongs
 * to, on a date, over a period or over a set of weeks. Calls by genre are routed to a class, part
 * or group method; a group sends each of its components back through the same routing, until the
 * dated relations held by FRelations are read. Questions on a domain first turn its weeks into
 * merged date intervals or into one reference day. The GAEV mode travels down these calls
 * unchanged. The only state kept between calls is the pair of caches behind PartiesLiees, which a
 * snapshot object can put back on rollback.
 */
#include "schooldata/eleves/Requetes_Eleve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "foundation/temps/CustomTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"

namespace calvane {

namespace {

void AjouterEnsembleEleve(TypeEnsembleCardinal& AResultat, const TypeEnsembleCardinal& AAjout) {
  for (uint32_t valeur : AAjout) AResultat.Add(valeur);
}

void AjouterListeEleve(TypeEnsembleCardinal& AResultat, const std::vector<uint32_t>& AAjout) {
  for (uint32_t valeur : AAjout) AResultat.Add(valeur);
}

// Drops the time of day, the fraction of the date: 45000.75 becomes 45000.0. Days can then be
// compared without an hour tipping the result.
TDateTime JourEntierEleve(TDateTime ADate) {
  return std::floor(ADate);
}

// Builds one key for two parts whatever their order: the smaller number goes in the high 32 bits,
// the larger in the low ones. Parts 7 and 3, or 3 and 7, both give 3 * 2^32 + 7 = 12884901895. The
// widening to 64 bits must come before the shift, since shifting a 32-bit value by 32 is
// undefined.
int64_t PaireDeParties(uint32_t APartie1, uint32_t APartie2) {
  const uint64_t petite = std::min(APartie1, APartie2);
  const uint64_t grande = std::max(APartie1, APartie2);
  return static_cast<int64_t>((petite << 32) | grande);
}

}  // namespace

// Keeps references to the tables without owning them, so they must all outlive this object.
// FInfosLivret is not among the parameters, which is why its reader tests it for null.
TRequetesEleve::TRequetesEleve(TParametresAnnee& AAnnee, TXiClasse& AClasses, TXiGroupe& AGroupes,
                               TXiPartieDeClasse& AParties,
                               TXiRelationGroupeComposante& AComposantes,
                               TXiRelationPersonnelRessource& APersonnels,
                               TXiRelationRessourceEleve& ARelations, TXiHistorique& AHistoriques,
                               TXiEleve& AEleves, TXiNiveau& ANiveaux,
                               TXiPeriodeNotation& APeriodes, TypeModeCachePartiesLiees AModeCache)
    : FAnnee(AAnnee),
      FClasses(AClasses),
      FGroupes(AGroupes),
      FParties(AParties),
      FComposantes(AComposantes),
      FPersonnels(APersonnels),
      FRelations(ARelations),
      FHistoriques(AHistoriques),
      FEleves(AEleves),
      FNiveaux(ANiveaux),
      FPeriodes(APeriodes),
      FModeCache(AModeCache) {
  // Gives the remembered dates and the stamps of both caches a known state before the first
  // PartiesLiees or CreerInfosRollback.
  ReinitialiserCaches();
}

TRequetesEleve::~TRequetesEleve() {
  ReinitialiserCaches();
}

// ---- Pupils of a resource ----

TypeEnsembleCardinal TRequetesEleve::ElevesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       TDateTime AD1, TDateTime AD2,
                                                       TypeModeGAEV AMode) {
  // The genre is tested first so that the number of a class or a group is not looked up as if it
  // were that of a part, and the reverse on the next line.
  const bool partieGaev = AGenre == PartieDivision && EstPartieGAEV(ANumero);
  const bool groupeGaev = AGenre == Groupe && EstGroupeGAEV(ANumero);
  // In mode 2 a GAEV part stands for its whole class, so the pupils come from the class relations
  // and not from those of the part.
  if (AMode == 2 && partieGaev)
    return ElevesDeClasse(FParties.NumeroClasse(ANumero), false, AD1, AD2);
  // Same substitution for a group: the union of the pupils of its classes. The inner call asks for
  // the genre Classe, which goes straight to ElevesDeClasse, so the recursion stops after one
  // level.
  if (AMode == 2 && groupeGaev) {
    TypeEnsembleCardinal eleves;
    for (uint32_t classe : FComposantes.ClassesDeGroupe(ANumero))
      AjouterEnsembleEleve(eleves,
                           ElevesDeRessource(TypeGenreRessource::Classe, classe, AD1, AD2, 2));
    return eleves;
  }
  if ((AMode == 1 || AMode == 3) && (partieGaev || groupeGaev)) return {};
  // The group case comes back here for each component, so the recursion ends as long as a group is
  // not found again among its own components. A genre other than these three has no pupils and
  // gives an empty set.
  switch (AGenre) {
    case Groupe:
      return ElevesDesComposantesDeGroupe(ANumero, AMode, AD1, AD2);
    case TypeGenreRessource::Classe:
      return ElevesDeClasse(ANumero, false, AD1, AD2);
    case PartieDivision:
      return ElevesDePartie(ANumero, AMode, AD1, AD2);
    default:
      return {};
  }
}

// Takes the first and last dates of the school year as the period.
TypeEnsembleCardinal TRequetesEleve::ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre,
                                                               uint32_t ANumero,
                                                               TypeModeGAEV AMode) {
  return ElevesDeRessource(AGenre, ANumero, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(),
                           AMode);
}

// Union over the intervals: being in the resource during one of them is enough. An empty list
// gives an empty set.
TypeEnsembleCardinal TRequetesEleve::ElevesDeRessourceSurIntervalles(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeModeGAEV AMode,
    const TTableauIntervalDateTime& AIntervalles) {
  TypeEnsembleCardinal eleves;
  for (const TypeIntervalDateTime& intervalle : AIntervalles)
    AjouterEnsembleEleve(eleves, ElevesDeRessource(AGenre, ANumero, intervalle.DateDebut,
                                                   intervalle.DateFin, AMode));
  return eleves;
}

// Each component goes through ElevesDeRessource with the same mode, so the GAEV rules apply to
// each one separately. A group without components gives an empty set.
TypeEnsembleCardinal TRequetesEleve::ElevesDesComposantesDeGroupe(uint32_t ANumeroGroupe,
                                                                  TypeModeGAEV AMode, TDateTime AD1,
                                                                  TDateTime AD2) {
  TypeEnsembleCardinal eleves;
  for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(ANumeroGroupe))
    AjouterEnsembleEleve(eleves,
                         ElevesDeRessource(composante.Genre, composante.Numero, AD1, AD2, AMode));
  return eleves;
}

int32_t TRequetesEleve::NombreElevesDesComposantesDeGroupeSurAnnee(uint32_t ANumeroGroupe,
                                                                   TypeModeGAEV AMode) {
  return NombreElevesDesComposantesDeGroupe(ANumeroGroupe, AMode, FAnnee.GetPremiereDate(),
                                            FAnnee.GetDerniereDate());
}

// By default a pupil found in the class for the period is kept, even if there for part of it. With
// ASurToutePeriode, flag 1 of EleveDansClasse then keeps only those whose time in the class covers
// AD1 to AD2 in full.
TypeEnsembleCardinal TRequetesEleve::ElevesDeClasse(uint32_t ANumeroClasse, bool ASurToutePeriode,
                                                    TDateTime AD1, TDateTime AD2) {
  TypeEnsembleCardinal eleves =
      FRelations.ElevesDeRessource(ANumeroClasse, TypeGenreRessource::Classe, AD1, AD2);
  if (!ASurToutePeriode) return eleves;
  return eleves.Extract(
      [&](uint32_t AEleve) { return EleveDansClasse(AEleve, ANumeroClasse, 1, AD1, AD2); });
}

// Mode 1 leaves out GAEV parts, mode 3 leaves out the others, mode 2 replaces a GAEV part by its
// whole class, and another value reads the relations of the part as they are. EleveDansPartie and
// DomaineDEleveDansPartie apply the same rules; the three must change together or a listed pupil
// would fail the membership test.
TypeEnsembleCardinal TRequetesEleve::ElevesDePartie(uint32_t ANumeroPartie, TypeModeGAEV AMode,
                                                    TDateTime AD1, TDateTime AD2) {
  const bool gaev = EstPartieGAEV(ANumeroPartie);
  if ((AMode == 1 && gaev) || (AMode == 3 && !gaev)) return {};
  if (AMode == 2 && gaev)
    return ElevesDeRessource(TypeGenreRessource::Classe, FParties.NumeroClasse(ANumeroPartie), AD1,
                             AD2, 2);
  return FRelations.ElevesDeRessource(ANumeroPartie, PartieDivision, AD1, AD2);
}

// Narrower than ElevesDeClasse: a pupil counts only in the class whose relation ends last in the
// period. If the relation with class 5 ends on day 100 and the one with class 8 on day 300, the
// pupil is in ElevesDeClasse for both but is returned here for 8 alone.
TypeEnsembleCardinal TRequetesEleve::ElevesDontClasse(uint32_t ANumeroClasse, TDateTime AD1,
                                                      TDateTime AD2) {
  return ElevesDeClasse(ANumeroClasse, false, AD1, AD2).Extract([&](uint32_t AEleve) {
    return ClasseDEleve(AEleve, AD1, AD2) == ANumeroClasse;
  });
}

TypeEnsembleCardinal TRequetesEleve::ElevesDontClasseSurAnnee(uint32_t ANumeroClasse) {
  return ElevesDontClasse(ANumeroClasse, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
}

// Asks for membership of the class and of the group at the same time, not merely within the same
// period. With class days 1 to 50 and group days 60 to 90 in a period of 1 to 100, the group is
// tested on 1 to 50 only and the pupil is left out.
TypeEnsembleCardinal TRequetesEleve::ElevesDeClasseDansGroupe(uint32_t ANumeroClasse,
                                                              uint32_t ANumeroGroupe, TDateTime AD1,
                                                              TDateTime AD2) {
  return ElevesDeClasse(ANumeroClasse, false, AD1, AD2).Extract([&](uint32_t AEleve) {
    for (uint32_t relation : FRelations.RelationsDEleveEtRessource(
             AEleve, TypeGenreRessource::Classe, ANumeroClasse, AD1, AD2)) {
      const TypeRelationRessourceEleve& ligne = FRelations.Donnees(relation);
      // The relation can run past the period on either side, so it is cut to AD1 and AD2 before
      // the group is tested.
      if (EleveDansGroupe(AEleve, ANumeroGroupe, 0, std::max(ligne.DateDebut, AD1),
                          std::min(ligne.DateFin, AD2)))
        return true;
    }
    return false;
  });
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeClasseDansGroupeSurAnnee(uint32_t ANumeroClasse,
                                                                      uint32_t ANumeroGroupe) {
  return ElevesDeClasseDansGroupe(ANumeroClasse, ANumeroGroupe, FAnnee.GetPremiereDate(),
                                  FAnnee.GetDerniereDate());
}

// Weeks that follow one another are read as one date interval, then the pupils of the intervals
// are put together. An empty domain gives an empty set.
TypeEnsembleCardinal TRequetesEleve::ElevesDeClasseSurDomaine(uint32_t ANumeroClasse,
                                                              const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal eleves;
  for (const TypeIntervalDateTime& intervalle : IntervallesDomaineFusionnes(ADomaine))
    AjouterEnsembleEleve(
        eleves, ElevesDeClasse(ANumeroClasse, false, intervalle.DateDebut, intervalle.DateFin));
  return eleves;
}

// Candidates come from the whole domain, then each is kept only if this is the class held on the
// reference day that DateDeReference draws from AD.
TypeEnsembleCardinal TRequetesEleve::ElevesDontClasseSurDomaine(uint32_t ANumeroClasse,
                                                                const TypeDomaine& ADomaine,
                                                                TDateTime AD) {
  return ElevesDeClasseSurDomaine(ANumeroClasse, ADomaine).Extract([&](uint32_t AEleve) {
    return ClasseDEleveSurDomaineALaDate(AEleve, ADomaine, AD) == ANumeroClasse;
  });
}

TypeEnsembleCardinal TRequetesEleve::ElevesDePartieSurDomaine(uint32_t ANumeroPartie,
                                                              const TypeDomaine& ADomaine,
                                                              TypeModeGAEV AMode) {
  TypeEnsembleCardinal eleves;
  for (const TypeIntervalDateTime& intervalle : IntervallesDomaineFusionnes(ADomaine))
    AjouterEnsembleEleve(
        eleves, ElevesDePartie(ANumeroPartie, AMode, intervalle.DateDebut, intervalle.DateFin));
  return eleves;
}

// Works as ElevesDontClasseSurDomaine, but a pupil can have several parts on the reference day,
// hence a search in a set and not a comparison. The same mode must serve both steps, otherwise a
// GAEV part kept by the first could be lost in the second.
TypeEnsembleCardinal TRequetesEleve::ElevesDontPartieSurDomaine(uint32_t ANumeroPartie,
                                                                const TypeDomaine& ADomaine,
                                                                TypeModeGAEV AMode, TDateTime AD) {
  return ElevesDePartieSurDomaine(ANumeroPartie, ADomaine, AMode).Extract([&](uint32_t AEleve) {
    return PartiesDEleveSurDomaineALaDate(AEleve, ADomaine, AMode, AD).Contains(ANumeroPartie);
  });
}

bool TRequetesEleve::TousElevesDansRessourceALaDate(const std::vector<uint32_t>& AEleves,
                                                    TDateTime AD, TypeGenreRessource AGenre,
                                                    uint32_t ANumero) {
  // std::all_of answers true on an empty range; here an empty list of pupils must give false.
  if (AEleves.empty()) return false;
  // The period is the single day AD to AD, and mode 0 reads the relations without a GAEV filter.
  return std::all_of(AEleves.begin(), AEleves.end(), [&](uint32_t AEleve) {
    return EleveDansRessource(AEleve, AGenre, 0, AD, AD, ANumero);
  });
}

// ---- Resources of a pupil ----

TypeEnsembleCardinal TRequetesEleve::RessourcesDEleve(TypeGenreRessource AGenre,
                                                      uint32_t ANumeroEleve, TypeModeGAEV AMode,
                                                      TDateTime AD1, TDateTime AD2) {
  // Counterpart of ElevesDeRessource seen from the pupil. The GAEV mode has no bearing on classes
  // and is not passed on to them; an unknown genre gives an empty set.
  switch (AGenre) {
    case Groupe:
      return GroupesDEleve(ANumeroEleve, AMode, AD1, AD2);
    case TypeGenreRessource::Classe:
      return ClassesDEleve(ANumeroEleve, AD1, AD2);
    case PartieDivision:
      return PartiesDEleve(ANumeroEleve, AMode, AD1, AD2);
    default:
      return {};
  }
}

TypeEnsembleCardinal TRequetesEleve::ClassesDEleve(uint32_t ANumeroEleve, TDateTime AD1,
                                                   TDateTime AD2) {
  return FRelations.RessourcesDEleve(TypeGenreRessource::Classe, ANumeroEleve, AD1, AD2);
}

TypeEnsembleCardinal TRequetesEleve::ClassesDEleveSurAnnee(uint32_t ANumeroEleve) {
  return ClassesDEleve(ANumeroEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
}

std::vector<uint32_t> TRequetesEleve::ClassesDEleveParFinDecroissante(uint32_t ANumeroEleve,
                                                                      TDateTime AD1,
                                                                      TDateTime AD2) {
  // The index lists by ascending end then class: read backwards, each class
  // stays at the place of its latest relation.
  const std::vector<uint32_t> relations =
      FRelations.RelationsDEleveDeGenre(ANumeroEleve, TypeGenreRessource::Classe, AD1, AD2);
  // A vector is used because the order is the result. With relations ending on day 100 for class
  // 5, day 200 for class 8 and day 300 for class 5 again, the backward reading meets 5, 8, 5 and
  // returns 5 then 8.
  std::vector<uint32_t> classes;
  for (auto relation = relations.rbegin(); relation != relations.rend(); ++relation) {
    const uint32_t classe = FRelations.Donnees(*relation).NumeroRessource;
    if (std::find(classes.begin(), classes.end(), classe) == classes.end())
      classes.push_back(classe);
  }
  return classes;
}

// Returns 0 when the pupil has no class that day. If there are several, the first one in the set
// is taken.
uint32_t TRequetesEleve::ClasseDEleveALaDate(uint32_t ANumeroEleve, TDateTime AD) {
  const TypeEnsembleCardinal classes = ClassesDEleveALaDate(ANumeroEleve, AD);
  return classes.Count() == 0 ? 0 : classes.GetVal(0);
}

// Picks the class of the relation that ends last, 0 if there is none. The ends are compared as
// stored, not cut to AD2: for a period ending on day 100, a relation ending on 300 beats one
// ending on 120. The strict comparison keeps the first relation listed when two end on the same
// day.
uint32_t TRequetesEleve::ClasseDEleve(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2) {
  uint32_t classe = 0;
  TDateTime meilleureFin = 0;
  for (uint32_t relation :
       FRelations.RelationsDEleveDeGenre(ANumeroEleve, TypeGenreRessource::Classe, AD1, AD2)) {
    const TypeRelationRessourceEleve& ligne = FRelations.Donnees(relation);
    if (ligne.DateFin > meilleureFin) {
      meilleureFin = ligne.DateFin;
      classe = ligne.NumeroRessource;
    }
  }
  return classe;
}

uint32_t TRequetesEleve::ClasseDEleveSurAnnee(uint32_t ANumeroEleve) {
  return ClasseDEleve(ANumeroEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
}

// Mirror of ClasseDEleve: the relation with the earliest start wins, again on its stored date,
// which may come before AD1. On equal starts the first one listed is kept; 0 means no class.
uint32_t TRequetesEleve::PremiereClasseDEleve(uint32_t ANumeroEleve, TDateTime AD1, TDateTime AD2) {
  uint32_t classe = 0;
  TDateTime meilleurDebut = DateInfinie;
  for (uint32_t relation :
       FRelations.RelationsDEleveDeGenre(ANumeroEleve, TypeGenreRessource::Classe, AD1, AD2)) {
    const TypeRelationRessourceEleve& ligne = FRelations.Donnees(relation);
    if (ligne.DateDebut < meilleurDebut) {
      meilleurDebut = ligne.DateDebut;
      classe = ligne.NumeroRessource;
    }
  }
  return classe;
}

// Starts from the parts the pupil is directly linked to. Modes 1 and 3 filter that set, while mode
// 2 adds to it the GAEV parts of each class the pupil has in the period, even with no relation to
// those parts.
TypeEnsembleCardinal TRequetesEleve::PartiesDEleve(uint32_t ANumeroEleve, TypeModeGAEV AMode,
                                                   TDateTime AD1, TDateTime AD2) {
  TypeEnsembleCardinal parties =
      FRelations.RessourcesDEleve(PartieDivision, ANumeroEleve, AD1, AD2);
  switch (AMode) {
    case 1:
      return parties.Extract([this](uint32_t APartie) { return !EstPartieGAEV(APartie); });
    case 3:
      return parties.Extract([this](uint32_t APartie) { return EstPartieGAEV(APartie); });
    case 2:
      for (uint32_t classe : ClassesDEleve(ANumeroEleve, AD1, AD2))
        AjouterListeEleve(parties, FParties.PartiesGaevDeClasse(classe));
      return parties;
    default:
      return parties;
  }
}

// A group is reached in two ways, through a class that is one of its components or through a part,
// and both are needed to find them all.
TypeEnsembleCardinal TRequetesEleve::GroupesDEleve(uint32_t ANumeroEleve, TypeModeGAEV AMode,
                                                   TDateTime AD1, TDateTime AD2) {
  TypeEnsembleCardinal groupes;
  for (uint32_t classe : ClassesDEleve(ANumeroEleve, AD1, AD2))
    AjouterListeEleve(groupes,
                      FComposantes.GroupesDeComposante(TypeGenreRessource::Classe, classe));
  for (uint32_t partie : PartiesDEleve(ANumeroEleve, AMode, AD1, AD2))
    AjouterListeEleve(groupes, FComposantes.GroupesDeComposante(PartieDivision, partie));
  // Filtering the parts is not enough. Groups reached through a class have passed no GAEV test,
  // and an ordinary part can sit in a group that another component makes GAEV.
  if (AMode == 1)
    return groupes.Extract([this](uint32_t AGroupe) { return !EstGroupeGAEV(AGroupe); });
  if (AMode == 3)
    return groupes.Extract([this](uint32_t AGroupe) { return EstGroupeGAEV(AGroupe); });
  return groupes;
}

TypeEnsembleCardinal TRequetesEleve::GroupesDEleveSurAnnee(uint32_t ANumeroEleve,
                                                           TypeModeGAEV AMode) {
  return GroupesDEleve(ANumeroEleve, AMode, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
}

// For each pupil of the resource, looks only at the stretches spent in it, so that a class or part
// held before joining or after leaving does not count. If a pupil is in the group on days 30 to 60
// and changed class on day 20, the former class is not returned.
TypeEnsembleCardinal TRequetesEleve::RessourcesDesElevesDeRessource(
    TypeGenreRessource AGenreResultat, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime AD1,
    TDateTime AD2) {
  TypeEnsembleCardinal ressources;
  for (uint32_t eleve : ElevesDeRessource(AGenre, ANumero, AD1, AD2, 0))
    for (const TypeIntervalDateTime& intervalle :
         IntervallesDEleveDansRessource(eleve, AGenre, ANumero, AD1, AD2, true))
      AjouterEnsembleEleve(ressources, RessourcesDEleve(AGenreResultat, eleve, 0,
                                                        intervalle.DateDebut, intervalle.DateFin));
  return ressources;
}

TypeEnsembleCardinal TRequetesEleve::ClassesDEleveSurDomaine(uint32_t ANumeroEleve,
                                                             const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal classes;
  for (const TypeIntervalDateTime& intervalle : IntervallesDomaineFusionnes(ADomaine))
    AjouterEnsembleEleve(classes,
                         ClassesDEleve(ANumeroEleve, intervalle.DateDebut, intervalle.DateFin));
  return classes;
}

// The day asked for is first brought into the domain by DateDeReference; an empty domain has no
// such day and gives 0.
uint32_t TRequetesEleve::ClasseDEleveSurDomaineALaDate(uint32_t ANumeroEleve,
                                                       const TypeDomaine& ADomaine, TDateTime AD) {
  TDateTime reference = 0;
  if (!DateDeReference(ADomaine, AD, reference)) return 0;
  return ClasseDEleveALaDate(ANumeroEleve, reference);
}

TypeEnsembleCardinal TRequetesEleve::ClassesDEleveSurDomaineALaDate(uint32_t ANumeroEleve,
                                                                    const TypeDomaine& ADomaine,
                                                                    TDateTime AD) {
  TDateTime reference = 0;
  if (!DateDeReference(ADomaine, AD, reference)) return {};
  return ClassesDEleveALaDate(ANumeroEleve, reference);
}

TypeEnsembleCardinal TRequetesEleve::PartiesDEleveSurDomaine(uint32_t ANumeroEleve,
                                                             const TypeDomaine& ADomaine,
                                                             TypeModeGAEV AMode) {
  TypeEnsembleCardinal parties;
  for (const TypeIntervalDateTime& intervalle : IntervallesDomaineFusionnes(ADomaine))
    AjouterEnsembleEleve(
        parties, PartiesDEleve(ANumeroEleve, AMode, intervalle.DateDebut, intervalle.DateFin));
  return parties;
}

// Same shift of the date into the domain as for classes, with an empty set when the domain has no
// interval.
TypeEnsembleCardinal TRequetesEleve::PartiesDEleveSurDomaineALaDate(uint32_t ANumeroEleve,
                                                                    const TypeDomaine& ADomaine,
                                                                    TypeModeGAEV AMode,
                                                                    TDateTime AD) {
  TDateTime reference = 0;
  if (!DateDeReference(ADomaine, AD, reference)) return {};
  return PartiesDEleveALaDate(ANumeroEleve, AMode, reference);
}

// Reads the resources over the part of the domain that lies within ABornes, or on one substitute
// day when the two do not meet. An empty domain is left at once, because front() and back() below
// need at least one interval.
TypeEnsembleCardinal TRequetesEleve::RessourcesDEleveSurDomaine(
    TypeGenreRessource AGenre, uint32_t ANumeroEleve, TypeModeGAEV AMode,
    const TypeDomaine& ADomaine, const TypeIntervalDateTime& ABornes) {
  const TTableauIntervalDateTime intervalles = IntervallesDomaineFusionnes(ADomaine);
  if (intervalles.empty()) return {};
  // A bound of 0 means not given: it is replaced by the matching end of the domain, without its
  // time of day.
  const TDateTime debut =
      ABornes.DateDebut != 0 ? ABornes.DateDebut : JourEntierEleve(intervalles.front().DateDebut);
  const TDateTime fin =
      ABornes.DateFin != 0 ? ABornes.DateFin : JourEntierEleve(intervalles.back().DateFin);
  TTableauIntervalDateTime travail =
      IntersecterListesIntervalles(intervalles, {CreerIntervalle(debut, fin)});
  // No day in common, so one day of the domain is chosen. With intervals 10 to 20 and 40 to 50,
  // bounds 25 to 30 give day 40, the first start after them; bounds 1 to 5 give day 10; bounds 60
  // to 70 lie past the end and give day 50.
  if (travail.empty()) {
    const TDateTime dernier = JourEntierEleve(intervalles.back().DateFin);
    TDateTime jour = dernier;
    if (debut <= dernier)
      for (const TypeIntervalDateTime& intervalle : intervalles)
        if (JourEntierEleve(intervalle.DateDebut) > fin) {
          jour = JourEntierEleve(intervalle.DateDebut);
          break;
        }
    travail = {CreerIntervalle(jour, jour)};
  }
  TypeEnsembleCardinal ressources;
  for (const TypeIntervalDateTime& intervalle : travail) {
    // RessourcesDEleve would give an empty set for another genre on each turn, so the loop is left
    // straight away with the same result.
    if (AGenre != Groupe && AGenre != TypeGenreRessource::Classe && AGenre != PartieDivision) break;
    AjouterEnsembleEleve(ressources, RessourcesDEleve(AGenre, ANumeroEleve, AMode,
                                                      intervalle.DateDebut, intervalle.DateFin));
  }
  return ressources;
}

// ---- Membership tests ----

bool TRequetesEleve::EleveDansRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                        TypeModeGAEV AMode, TDateTime AD1, TDateTime AD2,
                                        uint32_t ANumero) {
  // For a class, flags 0 are passed: some presence in the period is enough, full coverage is not
  // asked.
  switch (AGenre) {
    case Groupe:
      return EleveDansGroupe(ANumeroEleve, ANumero, AMode, AD1, AD2);
    case TypeGenreRessource::Classe:
      return EleveDansClasse(ANumeroEleve, ANumero, 0, AD1, AD2);
    case PartieDivision:
      return EleveDansPartie(ANumeroEleve, ANumero, AMode, AD1, AD2);
    default:
      return false;
  }
}

// Bit 1 of ADrapeaux asks for the whole period to be covered; without it, one relation found for
// the period is enough.
bool TRequetesEleve::EleveDansClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                     uint8_t ADrapeaux, TDateTime AD1, TDateTime AD2) {
  if (FRelations
          .RelationsDEleveEtRessource(ANumeroEleve, TypeGenreRessource::Classe, ANumeroClasse, AD1,
                                      AD2)
          .empty())
    return false;
  if ((ADrapeaux & 1) == 0) return true;
  const TTableauIntervalDateTime intervalles =
      IntervallesDEleveDansClasse(ANumeroEleve, ANumeroClasse, true, AD1, AD2);
  // The intervals have been cut to the period and merged, so full coverage leaves exactly one,
  // equal to the period. For a period of 1 to 100, a relation of 1 to 300 becomes 1 to 100 and
  // passes, while one of 1 to 90 stays 1 to 90 and fails.
  return intervalles.size() == 1 && intervalles[0] == CreerIntervalle(AD1, AD2);
}

// Applies the mode before reading relations: a part ruled out by the mode gives false even if the
// pupil is in it, and a GAEV part in mode 2 is answered by the class.
bool TRequetesEleve::EleveDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                     TypeModeGAEV AMode, TDateTime AD1, TDateTime AD2) {
  const bool gaev = EstPartieGAEV(ANumeroPartie);
  if ((AMode == 1 && gaev) || (AMode == 3 && !gaev)) return false;
  if (AMode == 2 && gaev)
    return EleveDansClasse(ANumeroEleve, FParties.NumeroClasse(ANumeroPartie), 0, AD1, AD2);
  return !FRelations
              .RelationsDEleveEtRessource(ANumeroEleve, PartieDivision, ANumeroPartie, AD1, AD2)
              .empty();
}

// True as soon as one component holds the pupil. EleveDansRessource comes back here for a
// component that is itself a group; a group without components gives false.
bool TRequetesEleve::EleveDansGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                     TypeModeGAEV AMode, TDateTime AD1, TDateTime AD2) {
  for (const TypeGenreRessourceEtNumero& composante : FComposantes.ListeComposantes(ANumeroGroupe))
    if (EleveDansRessource(ANumeroEleve, composante.Genre, AMode, AD1, AD2, composante.Numero))
      return true;
  return false;
}

// Walks the stretches the pupil spends in the group, cut to the period, and tests the class on
// each. Testing both over the whole period would also accept a pupil who was in one after leaving
// the other.
bool TRequetesEleve::EleveDansClassePendantGroupe(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                                  TDateTime AD1, TDateTime AD2,
                                                  uint32_t ANumeroGroupe) {
  for (const TypeIntervalDateTime& intervalle :
       IntervallesDEleveDansGroupe(ANumeroEleve, ANumeroGroupe, true, AD1, AD2))
    if (EleveDansClasse(ANumeroEleve, ANumeroClasse, 0, intervalle.DateDebut, intervalle.DateFin))
      return true;
  return false;
}

// The period limits the pupil's classes only; the link between the staff member and the class is
// tested without dates.
bool TRequetesEleve::PersonnelLieAClasseDEleve(uint32_t ANumeroEleve, uint32_t ANumeroPersonnel,
                                               TDateTime AD1, TDateTime AD2) {
  for (uint32_t classe : ClassesDEleve(ANumeroEleve, AD1, AD2))
    if (FPersonnels.EstPersonnelDeClasse(ANumeroPersonnel, classe)) return true;
  return false;
}

// The tests on parts and the one on groups both rest on this answer, so a change here shifts the
// results of all the GAEV modes.
bool TRequetesEleve::EstPartieGAEV(uint32_t ANumeroPartie) const {
  return FParties.ValeurPartition(ANumeroPartie);
}

bool TRequetesEleve::EstGroupeGAEV(uint32_t ANumeroGroupe) {
  const TypeVecteurGenreRessourceEtNumero composantes =
      FComposantes.ListeComposantes(ANumeroGroupe);
  // With no component to judge by, the group's own indicator decides. ArticleExiste comes first so
  // that an unknown number gives false without its indicator being read.
  if (composantes.empty())
    return FGroupes.ArticleExiste(ANumeroGroupe) && FGroupes.EstMAJAutoDepuisZav(ANumeroGroupe);
  return std::any_of(composantes.begin(), composantes.end(),
                     [this](const TypeGenreRessourceEtNumero& AComposante) {
                       // One GAEV part is enough to make the group GAEV. Components of another
                       // genre do not count, and their numbers must not be looked up as parts.
                       return AComposante.Genre == PartieDivision &&
                              EstPartieGAEV(AComposante.Numero);
                     });
}

// Looks at relations without any period: a single past or future one is enough for the part not to
// be empty.
bool TRequetesEleve::PartieSansEleve(uint32_t ANumeroPartie) {
  return FRelations.RelationsDeRessource(ANumeroPartie, PartieDivision).empty();
}

// ---- Intervals and weeks ----

TTableauIntervalDateTime TRequetesEleve::IntervallesDeRelations(
    const std::vector<uint32_t>& ARelations, bool ABorner, TDateTime AD1, TDateTime AD2) {
  // Turns relations into merged intervals. When cutting is asked for, the relations must already
  // have been selected on the same AD1 and AD2, as the callers do; one lying wholly outside would
  // come out with its start after its end.
  TTableauIntervalDateTime intervalles;
  for (uint32_t relation : ARelations) {
    const TypeRelationRessourceEleve& ligne = FRelations.Donnees(relation);
    TypeIntervalDateTime intervalle = CreerIntervalle(ligne.DateDebut, ligne.DateFin);
    if (ABorner) {
      intervalle.DateDebut = std::max(intervalle.DateDebut, AD1);
      intervalle.DateFin = std::min(intervalle.DateFin, AD2);
    }
    intervalles.push_back(intervalle);
  }
  return NormaliserIntervalles(intervalles);
}

TTableauIntervalDateTime TRequetesEleve::IntervallesDEleveDansRessource(
    uint32_t ANumeroEleve, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime AD1,
    TDateTime AD2, bool ABorner) {
  switch (AGenre) {
    case Groupe:
      return IntervallesDEleveDansGroupe(ANumeroEleve, ANumero, ABorner, AD1, AD2);
    case TypeGenreRessource::Classe:
      return IntervallesDEleveDansClasse(ANumeroEleve, ANumero, ABorner, AD1, AD2);
    case PartieDivision:
      return IntervallesDEleveDansPartie(ANumeroEleve, ANumero, ABorner, AD1, AD2);
    default:
      return {};
  }
}

// A class number of 0 means any class, so the result then covers the pupil's time in classes as a
// whole, changes of class included.
TTableauIntervalDateTime TRequetesEleve::IntervallesDEleveDansClasse(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroClasse,
                                                                     bool ABorner, TDateTime AD1,
                                                                     TDateTime AD2) {
  const std::vector<uint32_t> relations =
      ANumeroClasse == 0
          ? FRelations.RelationsDEleveDeGenre(ANumeroEleve, TypeGenreRessource::Classe, AD1, AD2)
          : FRelations.RelationsDEleveEtRessource(ANumeroEleve, TypeGenreRessource::Classe,
                                                  ANumeroClasse, AD1, AD2);
  return IntervallesDeRelations(relations, ABorner, AD1, AD2);
}

// Takes no GAEV mode: only direct relations with the part are read, and a GAEV part is not
// replaced by its class.
TTableauIntervalDateTime TRequetesEleve::IntervallesDEleveDansPartie(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroPartie,
                                                                     bool ABorner, TDateTime AD1,
                                                                     TDateTime AD2) {
  return IntervallesDeRelations(
      FRelations.RelationsDEleveEtRessource(ANumeroEleve, PartieDivision, ANumeroPartie, AD1, AD2),
      ABorner, AD1, AD2);
}

// Components are read over all time and merged before the period is applied. With one component
// held on days 1 to 50 and another on 40 to 90, a period of 60 to 70 gives 1 to 90 without cutting
// and 60 to 70 with it. Applying the period first would lose the days before 40.
TTableauIntervalDateTime TRequetesEleve::IntervallesDEleveDansGroupe(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroGroupe,
                                                                     bool ABorner, TDateTime AD1,
                                                                     TDateTime AD2) {
  TTableauIntervalDateTime tous;
  for (const TypeGenreRessourceEtNumero& composante :
       FComposantes.ListeComposantes(ANumeroGroupe)) {
    const TTableauIntervalDateTime intervalles = IntervallesDEleveDansRessource(
        ANumeroEleve, composante.Genre, composante.Numero, 0, DateInfinie, ABorner);
    tous.insert(tous.end(), intervalles.begin(), intervalles.end());
  }
  tous = NormaliserIntervalles(tous);
  if (ABorner) return IntersecterListesIntervalles(tous, {CreerIntervalle(AD1, AD2)});
  TTableauIntervalDateTime couvrants;
  // Without cutting, an interval is kept whole if it touches the period, both bounds included.
  for (const TypeIntervalDateTime& intervalle : tous)
    if (intervalle.DateDebut <= AD2 && intervalle.DateFin >= AD1) couvrants.push_back(intervalle);
  return couvrants;
}

// Gives the outer bounds of the relations and ignores gaps: 10 to 20 and 40 to 50 give 10 and 50.
// Without a relation it returns false and leaves ADebut at DateInfinie and AFin at 0, so the
// result must be tested before the dates are used.
bool TRequetesEleve::BornesDEleveDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                            TDateTime AD1, TDateTime AD2, bool ABorner,
                                            TDateTime& ADebut, TDateTime& AFin) {
  ADebut = DateInfinie;
  AFin = 0;
  const std::vector<uint32_t> relations =
      FRelations.RelationsDEleveEtRessource(ANumeroEleve, PartieDivision, ANumeroPartie, AD1, AD2);
  for (uint32_t relation : relations) {
    ADebut = std::min(ADebut, FRelations.Donnees(relation).DateDebut);
    AFin = std::max(AFin, FRelations.Donnees(relation).DateFin);
  }
  if (ABorner) {
    ADebut = std::max(ADebut, AD1);
    AFin = std::min(AFin, AD2);
  }
  return !relations.empty();
}

// Returns the stored start, which may come before AD1, and DateInfinie when the pupil has no class
// in the period.
TDateTime TRequetesEleve::PremiereDateDeClasse(uint32_t ANumeroEleve, TDateTime AD1,
                                               TDateTime AD2) {
  TDateTime debut = DateInfinie;
  for (uint32_t relation :
       FRelations.RelationsDEleveDeGenre(ANumeroEleve, TypeGenreRessource::Classe, AD1, AD2))
    debut = std::min(debut, FRelations.Donnees(relation).DateDebut);
  return debut;
}

// Returns the stored end, which may come after AD2, and 0 when the pupil has no class in the
// period.
TDateTime TRequetesEleve::DerniereDateDeClasse(uint32_t ANumeroEleve, TDateTime AD1,
                                               TDateTime AD2) {
  TDateTime fin = 0;
  for (uint32_t relation :
       FRelations.RelationsDEleveDeGenre(ANumeroEleve, TypeGenreRessource::Classe, AD1, AD2))
    fin = std::max(fin, FRelations.Donnees(relation).DateFin);
  return fin;
}

// Relies on the order in which the relations are listed, since it takes the last one without
// comparing dates. Returns 0 when there is none.
TDateTime TRequetesEleve::DebutDerniereRelationDeClasse(uint32_t ANumeroEleve,
                                                        uint32_t ANumeroClasse, TDateTime AD1,
                                                        TDateTime AD2) {
  const std::vector<uint32_t> relations = FRelations.RelationsDEleveEtRessource(
      ANumeroEleve, TypeGenreRessource::Classe, ANumeroClasse, AD1, AD2);
  return relations.empty() ? 0 : FRelations.Donnees(relations.back()).DateDebut;
}

void TRequetesEleve::DomaineDeRelations(const std::vector<uint32_t>& ARelations, bool ABorner,
                                        TDateTime AD1, TDateTime AD2, TypeDomaine& ADomaine) {
  // The result replaces what ADomaine held, so weeks left from an earlier call cannot mix with it.
  ADomaine.Vider();
  for (uint32_t relation : ARelations) {
    const TypeRelationRessourceEleve& ligne = FRelations.Donnees(relation);
    TDateTime debut = ligne.DateDebut, fin = ligne.DateFin;
    if (ABorner) {
      debut = std::max(debut, AD1);
      fin = std::min(fin, AD2);
    }
    bool valide = false;
    const int32_t premiere = FAnnee.NumeroSemaineDeDate(debut, valide);
    const int32_t derniere = FAnnee.NumeroSemaineDeDate(fin, valide);
    // Weeks are added whole, so a relation that starts or ends in midweek still takes that week. A
    // range whose first week comes after its last is ignored.
    if (premiere <= derniere) ADomaine.AjouterIntervalle(premiere, derniere);
  }
}

void TRequetesEleve::DomaineDEleveDansRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                                uint32_t ANumero, TDateTime AD1, TDateTime AD2,
                                                bool ABorner, TypeModeGAEV AMode,
                                                TypeDomaine& ADomaine) {
  // Another genre leaves ADomaine untouched; DomaineDEleveDansGroupe passes a fresh domain for
  // each component.
  switch (AGenre) {
    case Groupe:
      DomaineDEleveDansGroupe(ANumeroEleve, ANumero, AMode, ABorner, AD1, AD2, ADomaine);
      break;
    case TypeGenreRessource::Classe:
      DomaineDEleveDansClasse(ANumeroEleve, ANumero, ABorner, AD1, AD2, ADomaine);
      break;
    case PartieDivision:
      DomaineDEleveDansPartie(ANumeroEleve, ANumero, AMode, ABorner, AD1, AD2, ADomaine);
      break;
    default:
      break;
  }
}

void TRequetesEleve::DomaineDEleveDansClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                             bool ABorner, TDateTime AD1, TDateTime AD2,
                                             TypeDomaine& ADomaine) {
  DomaineDeRelations(FRelations.RelationsDEleveEtRessource(ANumeroEleve, TypeGenreRessource::Classe,
                                                           ANumeroClasse, AD1, AD2),
                     ABorner, AD1, AD2, ADomaine);
}

// Follows the mode rules of EleveDansPartie, with weeks as the answer.
void TRequetesEleve::DomaineDEleveDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                             TypeModeGAEV AMode, bool ABorner, TDateTime AD1,
                                             TDateTime AD2, TypeDomaine& ADomaine) {
  const bool gaev = EstPartieGAEV(ANumeroPartie);
  if ((AMode == 1 && gaev) || (AMode == 3 && !gaev)) {
    // A part ruled out by the mode must give no week, so the caller's domain is emptied before
    // leaving.
    ADomaine.Vider();
    return;
  }
  if (AMode == 2 && gaev) {
    DomaineDEleveDansClasse(ANumeroEleve, FParties.NumeroClasse(ANumeroPartie), ABorner, AD1, AD2,
                            ADomaine);
    return;
  }
  DomaineDeRelations(
      FRelations.RelationsDEleveEtRessource(ANumeroEleve, PartieDivision, ANumeroPartie, AD1, AD2),
      ABorner, AD1, AD2, ADomaine);
}

// Gathers the weeks of all the components over all time, then keeps those of the period. The full
// set is still needed afterwards, because without cutting the result spreads beyond the period.
void TRequetesEleve::DomaineDEleveDansGroupe(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                             TypeModeGAEV AMode, bool ABorner, TDateTime AD1,
                                             TDateTime AD2, TypeDomaine& ADomaine) {
  TypeDomaine semaines;
  for (const TypeGenreRessourceEtNumero& composante :
       FComposantes.ListeComposantes(ANumeroGroupe)) {
    TypeDomaine domaine;
    DomaineDEleveDansRessource(ANumeroEleve, composante.Genre, composante.Numero, 0, DateInfinie,
                               ABorner, AMode, domaine);
    semaines.AjouterDomaine(domaine);
  }
  const TypeDomaine periode = FAnnee.DomaineEntreDates(AD1, AD2);
  // The product is the weeks common to both. When cutting is asked for, this is already the
  // answer, and an empty period leaves nothing to widen.
  ADomaine = semaines * periode;
  if (ABorner || periode.EstVide()) return;
  // Widened to the whole runs of the weeks that touch the period.
  const int32_t premiere = periode.PremiereSemaine();
  int32_t derniere = premiere;
  // Finds the last week of the period by going through to week 52, without stopping at a gap.
  for (int32_t semaine = premiere; semaine <= 52; ++semaine)
    if (periode.Contient(semaine)) derniere = semaine;
  // Goes backwards while weeks follow on; each week added lets the one before it be examined. With
  // weeks 5 to 20 and a period of 10 to 12, this adds 9 down to 5 and the next loop adds 13 to 20.
  // The test on ADomaine stops a run of 5 to 9 that only adjoins the period from being taken in.
  for (int32_t semaine = premiere - 1;
       semaine >= 1 && semaines.Contient(semaine) && ADomaine.Contient(semaine + 1); --semaine)
    ADomaine.AjouterSemaine(semaine);
  for (int32_t semaine = derniere + 1;
       semaine <= 52 && semaines.Contient(semaine) && ADomaine.Contient(semaine - 1); ++semaine)
    ADomaine.AjouterSemaine(semaine);
}

// Goes through all the classes of the year, so a pupil who changed class can have several levels.
// Classes missing from the table or without a level (0) are skipped.
TypeEnsembleCardinal TRequetesEleve::NiveauxDEleve(uint32_t ANumeroEleve) {
  TypeEnsembleCardinal niveaux;
  for (uint32_t classe : ClassesDEleveSurAnnee(ANumeroEleve))
    if (FClasses.ArticleExiste(classe) && FClasses.Donnees(classe).NumeroNiveau != 0)
      niveaux.Add(FClasses.Donnees(classe).NumeroNiveau);
  return niveaux;
}

// Unlike NiveauxDEleve, keeps only the class that ends last in the year. Returns 0 if that class
// is not in the table.
uint32_t TRequetesEleve::NiveauDEleve(uint32_t ANumeroEleve) {
  const uint32_t classe = ClasseDEleveSurAnnee(ANumeroEleve);
  return FClasses.ArticleExiste(classe) ? FClasses.Donnees(classe).NumeroNiveau : 0;
}

bool TRequetesEleve::EstDansNiveauDOrigine(uint32_t ANumeroEleve,
                                           TypeOrigineCreationNiveau AOrigine) {
  const uint32_t classe = ClasseDEleveSurAnnee(ANumeroEleve);
  if (!FClasses.ArticleExiste(classe)) return false;
  return FClasses.Donnees(classe).NumeroNiveau == FNiveaux.NiveauDOrigine(AOrigine);
}

// Takes the highest limit among the pupil's levels of the year: with levels allowing 3 and 5 at
// this index, the answer is 5. Without a known level it is 0.
int32_t TRequetesEleve::NombreMaxDemandesFamille(uint32_t ANumeroEleve, uint8_t AIndice) {
  // The size is read from the type of the array itself, so the check on AIndice follows if the
  // array is resized.
  constexpr size_t kNombreIndicesDemandesFamille =
      std::size(decltype(TypeNiveau::NombreMaxDemandeFamille){});
  int32_t maximum = 0;
  // Must come before the loop, where AIndice is used to read the array directly.
  if (AIndice >= kNombreIndicesDemandesFamille) return 0;
  for (uint32_t niveau : NiveauxDEleve(ANumeroEleve))
    if (FNiveaux.ArticleExiste(niveau))
      maximum = std::max(maximum, FNiveaux.Donnees(niveau).NombreMaxDemandeFamille[AIndice]);
  return maximum;
}

// The dates come from the notation period; an unknown period gives an empty set and not the whole
// year.
TypeEnsembleCardinal TRequetesEleve::ElevesDesComposantesDeGroupeSurPeriode(uint32_t ANumeroGroupe,
                                                                            uint32_t ANumeroPeriode,
                                                                            TypeModeGAEV AMode) {
  if (!FPeriodes.ArticleExiste(ANumeroPeriode)) return {};
  const TypePeriodeNotation& periode = FPeriodes.Donnees(ANumeroPeriode);
  return ElevesDesComposantesDeGroupe(ANumeroGroupe, AMode, periode.DateDebut, periode.DateFin);
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeClasseSurPeriode(uint32_t ANumeroClasse,
                                                              uint32_t ANumeroPeriode) {
  if (!FPeriodes.ArticleExiste(ANumeroPeriode)) return {};
  const TypePeriodeNotation& periode = FPeriodes.Donnees(ANumeroPeriode);
  return ElevesDeClasse(ANumeroClasse, false, periode.DateDebut, periode.DateFin);
}

// A number of 0 means no filière, and the class decides, counting the pupils whose last class of
// the year it is. With a filière the class number is ignored.
TypeEnsembleCardinal TRequetesEleve::ElevesDeFiliereOuDeClasse(uint32_t ANumeroFiliere,
                                                               uint32_t ANumeroClasse) {
  if (ANumeroFiliere == 0) return ElevesDontClasseSurAnnee(ANumeroClasse);
  TypeEnsembleCardinal eleves;
  for (uint32_t eleve : FEleves.ElevesDeFiliere(ANumeroFiliere)) eleves.Add(eleve);
  return eleves;
}

// The search is made by level, not by class, so the result can hold pupils from other classes of
// the same level. Callers must intersect it with the pupils they want, as the two methods below
// do.
TypeEnsembleCardinal TRequetesEleve::ElevesAvecAvisAuxNiveauxDe(
    const TypeEnsembleCardinal& AClasses, uint32_t ANumeroAvis) {
  TypeEnsembleCardinal eleves;
  // Without this table there is no opinion to search, and the set stays empty.
  if (!FInfosLivret) return eleves;
  for (uint32_t classe : AClasses)
    if (FClasses.ArticleExiste(classe))
      eleves.Add(
          FInfosLivret->ElevesDeNiveauAvecAvis(FClasses.Donnees(classe).NumeroNiveau, ANumeroAvis));
  return eleves;
}

// The intersection brings the result for the level back to the pupils of this class alone.
TypeEnsembleCardinal TRequetesEleve::ElevesDeClasseAvecAvis(uint32_t ANumeroClasse,
                                                            uint32_t ANumeroAvis) {
  TypeEnsembleCardinal classes;
  classes.Add(ANumeroClasse);
  return ElevesDontClasseSurAnnee(ANumeroClasse) * ElevesAvecAvisAuxNiveauxDe(classes, ANumeroAvis);
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeFiliereOuClasseAvecAvis(uint32_t ANumeroFiliere,
                                                                     uint32_t ANumeroClasse,
                                                                     uint32_t ANumeroAvis) {
  const TypeEnsembleCardinal eleves = ElevesDeFiliereOuDeClasse(ANumeroFiliere, ANumeroClasse);
  TypeEnsembleCardinal classes;
  if (ANumeroFiliere == 0) {
    classes.Add(ANumeroClasse);
  } else {
    classes.AddNotSorted(FClasses.ClassesDeFiliere(ANumeroFiliere));
    // No class is listed for the filière, so the levels are taken from the classes its pupils hold
    // over the year. A pupil without a class adds 0, and ElevesAvecAvisAuxNiveauxDe checks that
    // each class exists before reading it.
    if (classes.Count() == 0)
      for (uint32_t eleve : eleves) classes.Add(ClasseDEleveSurAnnee(eleve));
  }
  return eleves * ElevesAvecAvisAuxNiveauxDe(classes, ANumeroAvis);
}

// The time of day is removed so that the whole of today counts as one day.
uint32_t TRequetesEleve::ClasseDEleveSurDomaineAujourdhui(uint32_t ANumeroEleve,
                                                          const TypeDomaine& ADomaine) {
  return ClasseDEleveSurDomaineALaDate(ANumeroEleve, ADomaine,
                                       std::floor(TUtilitaireDateTime::Maintenant()));
}

uint32_t TRequetesEleve::ClasseDEleveDAnnee(uint32_t ANumeroEleve, int32_t AAnnee,
                                            TypeGenreClasseHistorique& AGenre) {
  // Set before any return, so AGenre has a value for the current year and when nothing is found.
  AGenre = CH_Classe;
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(FAnnee.GetPremiereDate(), annee, mois, jour);
  // A school year is known by the calendar year of its first day: one starting in September 2023
  // is 2023. That year is answered from the live relations, the others from the history.
  if (AAnnee == annee) return ClasseDEleveSurAnnee(ANumeroEleve);
  const std::vector<uint32_t> historiques =
      FHistoriques.HistoriquesDEleveFiltres(EH_Eleve, ANumeroEleve, AAnnee, true);
  if (historiques.empty()) return 0;
  // Several records can match; the lowest number is taken so that the choice does not depend on
  // their order in the list. AGenre and the class must come from the same record, since the genre
  // tells how to read the class number.
  const uint32_t premier = *std::min_element(historiques.begin(), historiques.end());
  AGenre = FHistoriques.Donnees(premier).GenreClasseHistorique;
  return FHistoriques.Donnees(premier).NumeroClasse;
}

// The methods on a domain rely on the order of this result: front() is used as the earliest
// interval and back() as the latest.
TTableauIntervalDateTime TRequetesEleve::IntervallesDomaineFusionnes(const TypeDomaine& ADomaine) {
  return NormaliserIntervalles(FAnnee.IntervallesDatesDomaine(ADomaine));
}

// Finds the day of the domain that stands for AD. With intervals 10 to 20 and 40 to 50, 15.6 gives
// 15, 60 gives 50, 25 gives 40 and 5 gives 10: a day past the end falls back to the last day, one
// in a gap or before the start moves forward. An empty domain returns false and leaves AReference
// alone.
bool TRequetesEleve::DateDeReference(const TypeDomaine& ADomaine, TDateTime AD,
                                     TDateTime& AReference) {
  const TTableauIntervalDateTime intervalles = IntervallesDomaineFusionnes(ADomaine);
  if (intervalles.empty()) return false;
  const TDateTime jour = JourEntierEleve(AD);
  for (const TypeIntervalDateTime& intervalle : intervalles)
    if (intervalle.DateDebut <= jour && jour <= intervalle.DateFin) {
      AReference = jour;
      return true;
    }
  if (jour > JourEntierEleve(intervalles.back().DateFin)) {
    AReference = JourEntierEleve(intervalles.back().DateFin);
    return true;
  }
  for (const TypeIntervalDateTime& intervalle : intervalles)
    if (intervalle.DateDebut > jour) {
      AReference = JourEntierEleve(intervalle.DateDebut);
      return true;
    }
  AReference = JourEntierEleve(intervalles.back().DateFin);
  return true;
}

// ---- Linked parts ----

bool TRequetesEleve::CouvreAnnee(const TypeDateEffet& ADateEffet) const {
  // A date of 0 means no limit. A start of 0 passes the comparison by itself, but an end of 0
  // needs its own test, as it would otherwise seem to come before the end of the year.
  return ADateEffet.DebutDateEffet <= FAnnee.GetPremiereDate() &&
         (ADateEffet.FinDateEffet == 0 || ADateEffet.FinDateEffet >= FAnnee.GetDerniereDate());
}

void TRequetesEleve::ViderCaches(TCachesPartiesLiees& ACaches) {
  ACaches.Liees.Clear();
  ACaches.NonLiees.Clear();
  // The trees are filled only in this mode, so there is nothing to empty in them otherwise.
  if (FModeCache.Contient(cCacheArbre)) {
    ACaches.ArbreLiees.Clear();
    ACaches.ArbreNonLiees.Clear();
  }
  // Each emptying takes a new, higher stamp. Rollback compares it with that of the snapshot to
  // learn whether the cache was emptied in between.
  ACaches.TimeStamp = ++FCompteurTimeStamp;
}

// The mode is set before the reset because ViderCaches reads it to decide whether the trees are
// emptied too.
void TRequetesEleve::SetModeCache(TypeModeCachePartiesLiees AModeCache) {
  FModeCache = AModeCache;
  ReinitialiserCaches();
}

// PartiesLiees does not notice by itself that a relation has changed: recorded answers stay in use
// until the caches are emptied.
void TRequetesEleve::ReinitialiserCaches() {
  FCachePourDateEffet = TypeDateEffet{0, 0, true, false, false};
  ViderCaches(FCachePeriode);
  ViderCaches(FCacheAnnuel);
}

// Returns 1 for linked, 0 for not linked and -1 for not known yet. If both modes are on, the sets
// alone are read, which is enough because Enregistrer writes each answer to both.
int32_t TRequetesEleve::Chercher(const TCachesPartiesLiees& ACaches, int64_t APaire) const {
  if (FModeCache.Contient(cCacheEnsemble)) {
    if (ACaches.Liees.Contains(APaire)) return 1;
    if (ACaches.NonLiees.Contains(APaire)) return 0;
    return -1;
  }
  if (ACaches.ArbreLiees.Contains(APaire)) return 1;
  if (ACaches.ArbreNonLiees.Contains(APaire)) return 0;
  return -1;
}

void TRequetesEleve::Enregistrer(TCachesPartiesLiees& ACaches, bool ALiees, int64_t APaire) {
  if (FModeCache.Contient(cCacheEnsemble)) (ALiees ? ACaches.Liees : ACaches.NonLiees).Add(APaire);
  if (FModeCache.Contient(cCacheArbre))
    (ALiees ? ACaches.ArbreLiees : ACaches.ArbreNonLiees).Add(APaire);
}

// Two parts are linked if at least one pupil is in both at the same time within the effect dates.
// The answer, yes or no, is recorded under a key that does not depend on the order of the parts.
bool TRequetesEleve::PartiesLiees(const TypeDateEffet& ADateEffet, uint32_t ANumeroPartie1,
                                  uint32_t ANumeroPartie2) {
  const bool avecCache = !FModeCache.Vide();
  const bool annuel = CouvreAnnee(ADateEffet);
  const int64_t paire = PaireDeParties(ANumeroPartie1, ANumeroPartie2);
  // Effect dates covering the year share the annual cache whatever their exact values; other dates
  // go to the period cache.
  TCachesPartiesLiees& caches = annuel ? FCacheAnnuel : FCachePeriode;
  if (avecCache) {
    if (annuel || ADateEffet.MemesDates(FCachePourDateEffet)) {
      const int32_t connu = Chercher(caches, paire);
      if (connu >= 0) return connu == 1;
    } else {
      // The period cache serves one pair of dates at a time. Asking for days 1 to 30, then 31 to
      // 60, empties it, and going back to 1 to 30 empties it again. The dates must be remembered
      // with the emptying, or the next call would read answers under the wrong dates.
      ViderCaches(FCachePeriode);
      FCachePourDateEffet = ADateEffet;
    }
  }
  bool liees = false;
  for (uint32_t relation : FRelations.RelationsDeRessource(ANumeroPartie1, PartieDivision)) {
    const TypeRelationRessourceEleve& ligne = FRelations.Donnees(relation);
    TDateTime debut = ligne.DateDebut, fin = ligne.DateFin;
    // A date of 0 sets no limit, so the relation's own date stands.
    if (ADateEffet.DebutDateEffet != 0) debut = std::max(debut, ADateEffet.DebutDateEffet);
    if (ADateEffet.FinDateEffet != 0) fin = std::min(fin, ADateEffet.FinDateEffet);
    // A pupil in part 1 on days 1 to 50 is looked for in part 2 on those days only. With effect
    // dates 60 to 80, the start becomes 60 and the end stays 50, so the relation is skipped. Mode
    // 0 tests the part itself, without turning a GAEV part into its class.
    if (fin >= debut && EleveDansPartie(ligne.NumeroEleve, ANumeroPartie2, 0, debut, fin)) {
      liees = true;
      break;
    }
  }
  // The reference still points to the right cache if it was emptied above, so the answer goes in
  // under the new dates.
  if (avecCache) Enregistrer(caches, liees, paire);
  return liees;
}

std::unique_ptr<TInfosRollbackCachePartiesLiees> TRequetesEleve::CreerInfosRollback() {
  return std::make_unique<TInfosRollbackCachePartiesLiees>(*this);
}

// Copies both caches and the dates in full, and keeps a reference to the owner, which must outlive
// the snapshot. Taking the next stamp places the snapshot in time: if the caches bear 4 and 5 it
// gets 6, and a later emptying gets 7 or more.
TInfosRollbackCachePartiesLiees::TInfosRollbackCachePartiesLiees(TRequetesEleve& ACache)
    : TInfosTransactionSupplementaire("TInfosRollbackCachePartiesLiees"),
      FCache(ACache),
      FCachePourDateEffet(ACache.FCachePourDateEffet),
      FCachePeriode(ACache.FCachePeriode),
      FCacheAnnuel(ACache.FCacheAnnuel),
      FCacheTimeStamp(++ACache.FCompteurTimeStamp) {}

// With a snapshot stamped 6, a cache now at 7 is put back and one still at 4 is kept, along with
// answers added to it since. The copy brings back its older stamp, so a second call does nothing
// unless the cache is emptied again.
void TInfosRollbackCachePartiesLiees::Rollback(bool) {
  // Only the caches emptied since the snapshot go back to it.
  if (FCache.FCachePeriode.TimeStamp >= FCacheTimeStamp) {
    // The dates and the period cache go back together, since the cached answers are valid only for
    // those dates.
    FCache.FCachePourDateEffet = FCachePourDateEffet;
    FCache.FCachePeriode = FCachePeriode;
  }
  if (FCache.FCacheAnnuel.TimeStamp >= FCacheTimeStamp) FCache.FCacheAnnuel = FCacheAnnuel;
}

}  // namespace calvane
