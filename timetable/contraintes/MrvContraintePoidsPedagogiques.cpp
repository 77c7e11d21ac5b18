/*
 * Weighs the half-days and days of a class or class part against the limits set in the calculator
 * parameters. Initialiser lays out the evaluated course's weight offset by offset for each week
 * and turns the limits into thresholds. Appliquer then adds one cousin at a time to the base
 * class's totals, and Finaliser applies these totals to the places before it empties the weights.
 * The two contribution methods translate places into weights, one from the per-week table and the
 * other from the weight of the current cousin.
 */
#include "timetable/contraintes/MrvContraintePoidsPedagogiques.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/poids/UtilitaireMrv_PoidsCours.h"

namespace calvane {

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques(TBaseXiMrv* ABase)
    : TContrainteCumulDemiJournee(ABase,
                                  {DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
                                   DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir},
                                  DiagPoidsPedagogiquesJournee, false) {}

bool TContraintePoidsPedagogiques::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TParametresCalculateur& calculateur = ParametresDeBase<TParametresCalculateur>(base);
  // One positive limit out of the three is enough to go on.
  if (calculateur.GetInfosPoidsLimiteMatin() <= 0 && calculateur.GetInfosPoidsLimiteApMidi() <= 0 &&
      calculateur.GetInfosPoidsLimiteJournee() <= 0)
    return false;
  const TypeGenreRessource genre = contexte.RessourceAEvaluer.Genre;
  const TCachePoidsCours* cache = TCachePoidsCours::CachePoidsCoursDeBase(base);
  // Poids reads its values from this cache, so without an open one the constraint does not apply.
  return (genre == Classe || genre == PartieDivision) && cache && cache->Ouvert();
}

int32_t TContraintePoidsPedagogiques::Poids(uint32_t ACours) const {
  const TContexteContraintesCours& contexte = ContexteCours();
  TCachePoidsCours* cache = TCachePoidsCours::CachePoidsCoursDeBase(contexte.Base());
  // Course number 0 stands for no course and weighs nothing, as does a missing cache.
  if (!cache || ACours == 0) return 0;
  return cache->GetPoids(contexte.RessourceAEvaluer.Genre, contexte.RessourceAEvaluer.Numero,
                         ACours, !contexte.OptionsEvaluation.Contient(oeAvecRessourceARemplacer));
}

void TContraintePoidsPedagogiques::Initialiser(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& contexte = ContexteCours();
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t duree = std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    // Indexed by the week itself, so slot 0 of the 53 stays empty. Clearing comes before the week
    // test so that a week left out keeps no weights from an earlier evaluation.
    std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[semaine];
    poids.clear();
    if (!ADomaine.Contient(semaine)) continue;
    if (masque && masque->Duree() != 0) {
      poids.assign(masque->Duree(), 0);
      // The mask can name a different course at each offset and week. A negative number becomes 0,
      // which Poids turns into a weight of 0, leaving a hole in the table.
      for (uint32_t k = 0; k < masque->Duree(); ++k)
        poids[k] = Poids(
            static_cast<uint32_t>(std::max(masque->GetNumeroCoursHebdomadaire(semaine, k), 0)));
    } else {
      poids.assign(duree, Poids(contexte.CoursAEvaluer.Numero));
    }
  }
  const TParametresCalculateur& calculateur =
      ParametresDeBase<TParametresCalculateur>(contexte.Base());
  const uint32_t parSequence = contexte.InfoBase.PlacesParSequence;
  auto limite = [&](int32_t AValeur) {
    // Limits are set per sequence and compared per place: a limit of 3 with 4 places a sequence
    // gives 12. The test keeps a negative setting from becoming a huge unsigned threshold.
    return AValeur > 0 ? parSequence * static_cast<uint32_t>(AValeur) : 0;
  };
  InitialiserSeuils(limite(calculateur.GetInfosPoidsLimiteMatin()),
                    limite(calculateur.GetInfosPoidsLimiteApMidi()), false, ADomaine,
                    limite(calculateur.GetInfosPoidsLimiteJournee()));
}

TypeContributionDJ TContraintePoidsPedagogiques::ContributionCoursAEvaluer(
    int32_t ASemaine, const TypeDJEmpietees& AEmpietees) {
  const std::vector<int32_t>& poids = FMasquePoidsCoursAEvaluer[ASemaine];
  TypeContributionDJ c;
  if (poids.empty()) return c;
  // The mask's first and last places of the week carry a weight.
  size_t premier = 0;
  while (premier < poids.size() && poids[premier] == 0) ++premier;
  // The week holds no weighted place, so there is no range to add up.
  if (premier == poids.size()) return c;
  size_t dernier = poids.size() - 1;
  while (dernier > premier && poids[dernier] == 0) --dernier;
  auto somme = [&](size_t ADe, size_t AA) {
    int32_t total = 0;
    for (size_t k = ADe; k <= AA && k < poids.size(); ++k) total += poids[k];
    return total;
  };
  // The morning takes the head of the course and the afternoon its tail, holes included in both
  // counts. Weights of 2, 2, 2 with two places before noon and one after give 4 for the morning, 2
  // for the afternoon and 6 for the day.
  if (AEmpietees.NbPlacesMatin > 0 && AEmpietees.NbPlacesMatinPlusTrous > 0)
    c.Matin = somme(premier, premier + AEmpietees.NbPlacesMatinPlusTrous - 1);
  // The count is capped at dernier + 1, otherwise the unsigned subtraction would wrap.
  if (AEmpietees.NbPlacesSoir > 0 && AEmpietees.NbPlacesSoirPlusTrous > 0)
    c.Soir = somme(dernier + 1 - std::min<size_t>(AEmpietees.NbPlacesSoirPlusTrous, dernier + 1),
                   dernier);
  if (AEmpietees.NbPlacesJournee > 0) c.Journee = somme(premier, dernier);
  if (AEmpietees.NbPlacesJoker > 0) c.Joker = c.Journee;
  return c;
}

TypeContributionDJ TContraintePoidsPedagogiques::ContributionCousin(
    int32_t /*ASemaine*/, uint32_t /*AJour*/, const TypeContributionDJ& ACousin) {
  // The cousin arrives counted in places: 2 morning places at a weight of 3 make 6. The values are
  // positional and must follow the field order of TypeContributionDJ.
  return {ACousin.Matin * FPoidsCousin,      ACousin.Soir * FPoidsCousin,
          ACousin.Joker * FPoidsCousin,      ACousin.Journee * FPoidsCousin,
          ACousin.JokerMatin * FPoidsCousin, ACousin.JokerSoir * FPoidsCousin};
}

void TContraintePoidsPedagogiques::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                             const TypeDomaine& ADomaine) {
  // Set ahead of the accumulation because ContributionCousin reads the field, which holds a single
  // cousin's weight at a time.
  FPoidsCousin =
      Poids(TableDeBase<TXiCours>(ContexteCours().Base()).Courant().NumeroArticleCourant());
  CumulerCousin(ADomaine, !(FJeu && FJeu->ActiverSurdiagnostics));
}

void TContraintePoidsPedagogiques::Finaliser(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  // The totals are applied while the weight table is still filled: once it is cleared,
  // ContributionCoursAEvaluer returns an empty contribution.
  AppliquerCumuls(AValeursPlaces, ADomaine, DiagnoPourRessource, DiagPoidsPedagogiquesMatinOuSoir,
                  DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatin,
                  DiagPoidsPedagogiquesJournee);
  for (auto& poids : FMasquePoidsCoursAEvaluer) poids.clear();
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
