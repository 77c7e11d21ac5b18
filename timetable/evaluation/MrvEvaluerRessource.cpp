/*
 * Prices each possible start place of a course by how it changes one day of one resource.
 * Appliquer walks the weeks and places and adds what EvaluerPlace returns into the value grid.
 * EvaluerPlace compares two results of EvaluerJournee, the day without and with the course, turns
 * both into counts by ToOptions and sums the differences times FPoids. The measure without the
 * course is kept between calls, so going from place to place within a day reuses it. The weights
 * depend on the resource, so ReInitialiser has to run before another one is evaluated.
 */
#include "timetable/evaluation/MrvEvaluerRessource.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/calcul/Mathematique.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

constexpr int32_t kInfini = 2147483647;

template <class... T>
void TracerFormat(const char* AFormat, T... AValeurs) {
  char ligne[256];
  std::snprintf(ligne, sizeof ligne, AFormat, AValeurs...);
  Tracer(ligne);
}

bool TraceEvaluation() {
  return TraceActive(tcEvaluationZavRessource);
}

// W x delta, the infinities kept.
int32_t Terme(int32_t APoids, int32_t ADelta) {
  return TMethodesMathematique::ProduitSansDebordement(APoids, ADelta);
}

}  // namespace

void TypeStatistiquesSurJournee::AjouterPlageLibre(const TypeGeometrieJournee& ABase,
                                                   int32_t ANombrePlaces, bool ACompterImpairs) {
  const int32_t s = std::max(ABase.PlacesParSequence, 1);
  // The square makes one long block weigh more than the same places split up: 4 places give 16,
  // two blocks of 2 give 8.
  Regroupement += ANombrePlaces * ANombrePlaces;
  if (ACompterImpairs && ANombrePlaces % s != 0) ++CoursImpair;
  if (ANombrePlaces < s) ++TrousDemiH;
}

TypeOptions TypeStatistiquesSurJournee::ToOptions(const TypeGeometrieJournee& ABase) const {
  const int32_t s = std::max(ABase.PlacesParSequence, 1);
  TypeOptions options{};
  // Dividing by s * s makes grids of different fineness comparable: two sequences give 16 both as
  // 4 places at s = 2 (16 * 4 / 4) and as 2 places at s = 1 (4 * 4 / 1). The calvane:: prefix
  // picks the enumerator over the member of the same name.
  options[calvane::Regroupement] = Regroupement * 4 / (s * s) + JourneeLibre * 100;
  // Both gap slots get the same count in half sequences; EvaluerPlace reads the one that fits the
  // resource. DemiHeureStupide stays 0 here and is set there.
  options[TrouProf] = DureeTrous * 2 / s;
  options[TrouClasse] = DureeTrous * 2 / s;
  options[calvane::JourneeLibre] = JourneeLibre * 5;
  options[calvane::VoeuRessource] = VoeuRessource;
  options[calvane::CoursImpair] = CoursImpair;
  options[calvane::TrouQuinzaine] = TrouQuinzaine * 2 / s;
  return options;
}

TypeStatistiquesSurJournee EvaluerJournee(const TypeGeometrieJournee& AGeometrie,
                                          const TypeEnsemblePlaces& AOccupees,
                                          const TypeEnsemblePlaces& AAutreSemaine,
                                          const TypeEnsemblePlaces& AVoeux,
                                          const TypeEnsemblePlaces& AIndisponibles) {
  TypeStatistiquesSurJournee stats;
  stats.Init();
  const int32_t p = std::clamp(AGeometrie.PlacesParJour, 1, 256);
  const TypeEnsemblePlaces indispoLibres = AIndisponibles - AOccupees;
  const TypeEnsemblePlaces bloquees = AOccupees + AIndisponibles;
  auto o = [&](int32_t AX) { return AOccupees.Contient(static_cast<uint32_t>(AX)); };
  auto a = [&](int32_t AX) { return indispoLibres.Contient(static_cast<uint32_t>(AX)); };
  auto b = [&](int32_t AX) { return bloquees.Contient(static_cast<uint32_t>(AX)); };
  auto dansJournee = [&](const TypeEnsemblePlaces& AEnsemble) {
    int32_t nombre = 0;
    for (int32_t x = 0; x < p; ++x)
      if (AEnsemble.Contient(static_cast<uint32_t>(x))) ++nombre;
    return nombre;
  };
  // Taking away the occupied places outside the wishes leaves the intersection: occupied 2 and 3
  // with wishes 3 and 4 leave place 3, a count of 1.
  stats.VoeuRessource = dansJournee(AOccupees - (AOccupees - AVoeux));
  stats.TrouQuinzaine = dansJournee(AAutreSemaine - bloquees);

  const bool grouper = AGeometrie.RegrouperAutourDemiPension;
  const int32_t d0 = grouper ? AGeometrie.DebutDemiPension : 0;
  const int32_t d1 = grouper ? AGeometrie.FinDemiPension : 0;
  const int32_t l = grouper ? AGeometrie.LongueurDemiPension : 0;
  const int32_t sv = grouper ? AGeometrie.PremierService : 0;
  auto bloc = [&](int32_t AN, bool ACompterImpairs = true) {
    stats.AjouterPlageLibre(AGeometrie, AN, ACompterImpairs);
  };

  // Morning side.
  int32_t x = 0;
  // Each turn skips unavailable places, then measures one free run from debut to x - 1, until the
  // first occupied place or the end of the day. Unavailable places thus split the morning into
  // separate blocks.
  while (x < p && !o(x)) {
    while (x < p && a(x)) ++x;
    const int32_t debut = x;
    while (x < p && !b(x)) ++x;
    int32_t n = x - debut;
    // A run across the start of lunch is cut at the bounds of lunch, which itself counts without
    // the length of the first service. With lunch from 8 up to 12 excluded, a service of 2 and a
    // run from 0 to 13, the blocks are 2 for lunch, 8 before it and 2 after it.
    if (grouper && x > d0 && debut <= d0) {
      if (x > d1) {
        if (l > sv) bloc(l - sv);
        n = x - d1;
      } else {
        n = x - d0;
        n = n > sv ? n - sv : 0;
      }
      if (d0 > debut) bloc(d0 - debut);
    }
    if (n > 0) bloc(n);
  }
  // No course was met. The free day keeps the blocks counted above and has no gaps to look for; a
  // day that is unavailable throughout counts as free too.
  if (x >= p) {
    ++stats.JourneeLibre;
    return stats;
  }
  while (x < p && o(x)) ++x;
  if (x >= p) return stats;
  // The place just before this one is occupied, which stops the backward scans of the gaps there.
  const int32_t premierLibre = x;

  // Evening side.
  int32_t y = p - 1;
  while (y >= 0 && !o(y)) {
    while (y >= 0 && a(y)) --y;
    const int32_t fin = y;
    while (y >= 0 && !b(y)) --y;
    int32_t n = fin - y;
    // Mirror of the morning for the run from y + 1 to fin, cut at the end of lunch: with the same
    // lunch, y = 5 and fin = 15 give 2 for lunch, 4 after it and 2 before it.
    if (grouper && y + 1 < d1 && fin + 1 >= d1) {
      if (y < d0) {
        if (l > sv) bloc(l - sv);
        n = d0 - 1 - y;
      } else {
        n = d1 - 1 - y;
        n = n > sv ? n - sv : 0;
      }
      if (fin - (d1 - 1) > 0) bloc(fin - (d1 - 1));
    }
    if (n > 0) bloc(n);
  }
  // y is now the last occupied place; if it lies in the first run of courses, the day has no gap.
  if (y < premierLibre) return stats;

  // Gaps between courses; the unavailable places inside them are no gap.
  while (y >= premierLibre) {
    while (y >= premierLibre && o(y)) --y;
    const int32_t g = y;
    // Gaps are read from evening to morning, g being the last place of a stretch. With courses at
    // 0 and 5 and place 3 unavailable, place 4 and places 1 to 2 are two gaps, together 3 places
    // if the cap allows.
    const bool disponible = !AIndisponibles.Contient(static_cast<uint32_t>(g));
    if (disponible)
      while (y >= 0 && !b(y)) --y;
    int32_t n = g - y;
    if (n > 0) {
      n = std::min(n, AGeometrie.MaxDureeLibre);
      bloc(n);
      stats.DureeTrous += n;
      ++stats.NombreTrous;
    }
    if (y >= premierLibre) {
      int32_t c = 0;
      while (y >= 0 && a(y)) {
        --y;
        ++c;
      }
      // An unavailable stretch becomes a block only when free places follow it directly, and then
      // without the odd-length count and without adding to DureeTrous.
      if (disponible && c > 0) bloc(c, false);
    }
  }
  return stats;
}

TEvaluationRessource::TEvaluationRessource(TBaseXiMrv& ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation,
                                           TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource, bool ARemplirCousins,
                                           int32_t APourNbRessources)
    : TOccupationRessource(ABase, ANombrePlaces, ADomaineEvaluation, AGenreRessource,
                           ANumeroRessource, ARemplirCousins) {
  // Decided once per object because it reads through the courses; it must be set before
  // CalculerPoids uses it.
  FSansOptionCoursImpairs = PoidsCoursImpairsParDefaut(ABase) == 0;
  if (APourNbRessources > 0) {
    // With 10 resources each cost stays within 214748364, so ten of them sum to at most
    // 2147483640.
    FMInValeur = -kInfini / APourNbRessources;
    FMaxValeur = kInfini / APourNbRessources;
  }
  TypeDomaine semaines;
  CalculerDomaineCalculateur(ABase, false, semaines, FAutreSemaineMemeQuinzaine);
  InvaliderCache();
  CalculerPoids();
}

void TEvaluationRessource::InvaliderCache() {
  // No evaluated week equals the week set here, so the next EvaluerPlace measures its starting day
  // anew.
  FJourCourant = 4294967295U;
  FSemaineCourante = 2147483647;
  TypeGeometrieJournee geometrie;
  geometrie.PlacesParJour = static_cast<int32_t>(FPlacesParJour);
  if (FGrille) {
    const auto debut = static_cast<int32_t>(FGrille->GetDebutDemiPension());
    const auto fin = static_cast<int32_t>(FGrille->GetFinDemiPension());
    geometrie.PlacesParSequence =
        static_cast<int32_t>(std::max(FGrille->GetPlacesParSequence(), 1U));
    // The longer of the two parts around lunch: with 20 places and lunch from 8 to 11, max(20 -
    // 11, 8) = 9.
    FMaxDureeLibre = static_cast<uint32_t>(std::max(geometrie.PlacesParJour - fin, debut));
    const TParametresCalculateur* calculateur = FBase.Blocs().Calculateur;
    if (calculateur && calculateur->GetRegrouperAutourDemiPension()) {
      geometrie.RegrouperAutourDemiPension = true;
      geometrie.DebutDemiPension = debut;
      geometrie.FinDemiPension = fin;
      geometrie.LongueurDemiPension = fin - debut;
      if (FGrille->GetActivationDemiPension())
        geometrie.PremierService = static_cast<int32_t>(FGrille->GetFinServiceDemiPension(0)) -
                                   static_cast<int32_t>(FGrille->GetDebutServiceDemiPension(0));
    }
  }
  geometrie.MaxDureeLibre = static_cast<int32_t>(FMaxDureeLibre);
  FGeometrie = geometrie;
}

void TEvaluationRessource::ReInitialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
  FGenreRessource = AGenre;
  FNumeroRessource = ANumero;
  InvaliderCache();
  ViderOccupation();
  CalculerPoids();
}

void TEvaluationRessource::CalculerPoids() {
  const TParametresCalculateur* calculateur = FBase.Blocs().Calculateur;
  // Reloading the weights first removes the adjustments made for the previous resource; otherwise
  // the free-day factor below would pile up from one teacher to the next.
  for (size_t genre = 0; genre < FPoids.size(); ++genre)
    FPoids[genre] = calculateur ? calculateur->GetOptionsCalcul(static_cast<int32_t>(genre)) : 0;
  if (FSansOptionCoursImpairs) FPoids[CoursImpair] = 0;
  switch (FGenreRessource) {
    case Professeur: {
      int32_t minutes = 0;
      if (auto* cache = FBase.Requetes<TRequetesCacheRessourceOccupation>())
        minutes = static_cast<int32_t>(std::lround(
            cache->Occupation(Professeur, FNumeroRessource, FDomaineEvaluation).EnUnites(1440)));
      int32_t demiJournee = 0;
      int32_t jours = 0;
      if (FGrille) {
        demiJournee = static_cast<int32_t>(FGrille->GetDureeSequenceEnMinutes()) *
                      static_cast<int32_t>(FGrille->GetSequencesParJour()) / 2;
        jours = static_cast<int32_t>(FGrille->GetJoursParSemaine());
      }
      // Each full half day of teaching uses up one day: with 60-minute sequences, 8 per day and 5
      // days, half a day is 240 minutes, so 720 minutes leave 5 - 3 = 2 and double the weight.
      // From 1200 minutes on the weight is 0, as it is without a grid.
      const int32_t joursLibres = jours - (demiJournee > 0 ? minutes / demiJournee : 0);
      FPoids[JourneeLibre] = joursLibres > 0 ? Terme(FPoids[JourneeLibre], joursLibres) : 0;
      break;
    }
    case Classe:
    case PartieDivision:
      FPoids[JourneeLibre] = 3;
      break;
    case Salle:
      FPoids[JourneeLibre] = 0;
      FPoids[VoeuRessource] = 0;
      FPoids[VoeuCours] = 0;
      break;
    case Groupe:
      break;
  }
}

int32_t TEvaluationRessource::EvaluerPlace(uint32_t ACours, int32_t ASemaine, int32_t AAutreSemaine,
                                           uint32_t APlace, const TMasqueCours* AMasque) {
  const bool tracer = TraceEvaluation();
  TTracesCalculateur* traceur = TTracesCalculateur::Instance();
  // Paired with the pop before the only return; a return added in between would leave the trace
  // stack unbalanced.
  if (traceur) traceur->PushPlaceEnTest(Trace(tcEvaluationZavRessource), APlace);
  if (tracer)
    TracerFormat("          éval zav ressource %s %u place %u semaine %u",
                 boost::describe::enum_to_string(FGenreRessource, "?"), FNumeroRessource, APlace,
                 static_cast<uint32_t>(ASemaine));
  const uint32_t jour = APlace / FPlacesParJour;
  const uint32_t q = APlace % FPlacesParJour;
  const TypeOccupationParJour& occupation = Occupation(ASemaine, jour);
  // An empty set when the twin week is not evaluated, so TrouQuinzaine is 0 in both measures.
  const TypeEnsemblePlaces autre = AAutreSemaine == ASemaine
                                       ? TypeEnsemblePlaces{}
                                       : Occupation(AAutreSemaine, jour).PlacesOccupees;
  TypeEnsemblePlaces occupees = occupation.PlacesOccupees;
  TypeEnsemblePlaces indisponibles = occupation.Indisponible;
  if (FAvecIndispoSouples) indisponibles = indisponibles + occupation.IndispoSouple;
  // The day without the course is the same for each of its start places. Appliquer visits places
  // in rising order, so a week of 5 days with 10 places each needs 5 such measures rather than 50.
  if (FSansCacheDepart || jour != FJourCourant || ACours != FNumeroCoursCourantCalcul ||
      FNumeroRessource != FNumeroRessourceCourante || ASemaine != FSemaineCourante) {
    FStatsDepart = EvaluerJournee(FGeometrie, occupees, autre, occupation.Voeu, indisponibles);
    FNombresDepart = FStatsDepart.ToOptions(FGeometrie);
    ++FNombreMesuresDepart;
    FJourCourant = jour;
    FNumeroCoursCourantCalcul = ACours;
    FNumeroRessourceCourante = FNumeroRessource;
    FSemaineCourante = ASemaine;
  }
  if (AMasque) {
    const TypeEnsemblePlaces cours = AMasque->MasqueHebdomadaire(ASemaine, q);
    // Works on a copy of the occupied places, and only from q to the end of the day. Without a
    // mask both measures are equal.
    for (uint32_t place = q; place < FPlacesParJour; ++place)
      if (cours.Contient(place)) occupees.Inclure(place);
  }
  const TypeStatistiquesSurJournee stats =
      EvaluerJournee(FGeometrie, occupees, autre, occupation.Voeu, indisponibles);
  TypeOptions nombres = stats.ToOptions(FGeometrie);

  auto& tableCours = TableDeBase<TXiCours>(FBase);
  const auto duree =
      static_cast<int32_t>(tableCours.ArticleExiste(ACours) ? tableCours.Donnees(ACours).Duree : 0);
  if (FGeometrie.PlacesParSequence > 1 && duree > 0) {
    const auto p = static_cast<int32_t>(FPlacesParJour);
    const auto place = static_cast<int32_t>(q);
    int32_t h = 0;
    // Adding the end of lunch makes afternoon parity count from there: with an end at 9, place 11
    // gives 20 and is aligned.
    if (FGrille && FGrille->GetAvecHeuresPleinesApresMidi() && q >= FGrille->GetDebutDemiPension())
      h = static_cast<int32_t>(FGrille->GetFinDemiPension());
    auto libre = [&](int32_t AX) {
      return !occupees.Contient(static_cast<uint32_t>(AX)) &&
             !occupation.Indisponible.Contient(static_cast<uint32_t>(AX));
    };
    bool malPlace = false;
    if (duree % 2 == 0) {
      malPlace = (place + h) % 2 != 0;
    } else {
      const bool libreAvant = place > 0 && libre(place - 1);
      const bool libreApres = place + duree < p && libre(place + duree);
      // An odd length is misplaced only when one side alone is free and the course cuts a pair of
      // places on that side: a course of 1 at place 3, with 2 free and 4 taken, starts on an odd
      // place and splits the pair 2 and 3. With both sides free or both taken it is accepted.
      malPlace = (libreAvant && !libreApres && (place + h) % 2 != 0) ||
                 (libreApres && !libreAvant && (place + duree + h) % 2 != 0);
    }
    if (malPlace) nombres[DemiHeureStupide] = 1;
  }

  const TypeOptions& poids = FPoids;
  const TypeOptions& depart = FNombresDepart;
  auto delta = [&](TypeGenreOption AGenre) { return nombres[AGenre] - depart[AGenre]; };
  int32_t cout = Terme(poids[Regroupement], delta(Regroupement));
  // Dividing an infinity would turn it into an ordinary cost of 21474836. A weight of 50 with
  // counts going from 16 to 4 gives -600, then -6.
  if (cout != kInfini && cout != -kInfini) cout /= 100;
  if (tracer)
    TracerFormat("            regroupement %d * (%d - %d) div 100 = %d", poids[Regroupement],
                 nombres[Regroupement], depart[Regroupement], cout);
  auto ajouter = [&](TypeGenreOption AGenre, const char* ANom, int32_t APoids, int32_t AAvec,
                     int32_t ASans) {
    const int32_t terme = Terme(APoids, AAvec - ASans);
    TMethodesMathematique::IncrementerSansDebordement(cout, terme);
    if (tracer) {
      if (ANom)
        TracerFormat("            %s + %d * (%d - %d) = %d", ANom, APoids, AAvec, ASans, terme);
      else
        TracerFormat("            %s + %d * (%d - %d) = %d",
                     std::string(TexteGenreOption(AGenre)).c_str(), APoids, AAvec, ASans, terme);
    }
  };
  for (TypeGenreOption genre : {DemiHeureStupide, JourneeLibre, VoeuRessource})
    ajouter(genre, nullptr, poids[genre], nombres[genre], depart[genre]);
  const bool classe = FGenreRessource == Classe || FGenreRessource == PartieDivision;
  if (FGenreRessource == Professeur || classe) {
    const TypeGenreOption trou = classe ? TrouClasse : TrouProf;
    ajouter(trou, classe ? "TrouClasse" : "TrouProf", poids[trou], nombres[trou], depart[trou]);
    // TrousDemiH has no slot among the options, so it is read from the raw measures, at three
    // times the gap weight.
    ajouter(trou, "TrouDemiH", Terme(3, poids[trou]), stats.TrousDemiH, FStatsDepart.TrousDemiH);
  }
  if (classe)
    ajouter(CoursImpair, "CoursImpair", poids[CoursImpair], nombres[CoursImpair],
            depart[CoursImpair]);
  ajouter(TrouQuinzaine, "TrouQuinzaine", poids[TrouQuinzaine], nombres[TrouQuinzaine],
          depart[TrouQuinzaine]);
  cout = std::clamp(cout, FMInValeur, FMaxValeur);
  if (tracer)
    TracerFormat("          total place %u semaine %u = %d", APlace,
                 static_cast<uint32_t>(ASemaine), cout);
  if (traceur) traceur->PopPlaceEnTest(Trace(tcEvaluationZavRessource));
  return cout;
}

void TEvaluationRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                     TContexteContraintes& AContexte,
                                     const TMasqueCours* AMasqueCoursAEvaluer,
                                     const TMasqueCours* /*AMasqueCoursARetirer*/,
                                     const TypeDomaine& ADomaine, uint32_t /*ADuree*/,
                                     bool /*ATracer*/) {
  const TypeDomaine semaines = ADomaine * FDomaineEvaluation;
  if (semaines.EstVide()) return;
  const uint32_t cours = AContexte.CoursAEvaluer.Numero;
  const bool placeUnique = AContexte.OptionsEvaluation.Contient(oeAvecPlaceUnique);
  const uint32_t unique = AContexte.CoursAEvaluer.PlaceUnique;
  TypeDomaine semainesUnique = AValeursPlaces.CoursEvalue.Domaine;
  if (const auto* contexteCours = dynamic_cast<const TContexteContraintesCours*>(&AContexte))
    semainesUnique = contexteCours->CoursAEvaluerPlus.DomaineUnique;
  const uint32_t places = std::min(FNombrePlaces, FPlacesParJour * 7);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    const int32_t jumelle = FAutreSemaineMemeQuinzaine[static_cast<size_t>(semaine - 1)];
    // Passing the week itself tells EvaluerPlace that the twin week is missing or outside the
    // evaluated set.
    const int32_t autre = jumelle >= 1 && semaines.Contient(jumelle) ? jumelle : semaine;
    auto evaluer = [&](uint32_t APlace) {
      AValeursPlaces.IncrementerPlace(
          semaine, APlace, EvaluerPlace(cours, semaine, autre, APlace, AMasqueCoursAEvaluer),
          DiagAucun, DiagnoPourRessource);
    };
    if (placeUnique) {
      // With a fixed place, that place alone is evaluated, and weeks outside its set get nothing.
      if (unique < places && semainesUnique.Contient(semaine) &&
          AValeursPlaces.Possible(semaine, unique))
        evaluer(unique);
      continue;
    }
    for (uint32_t place = 0; place < places; ++place)
      if (AValeursPlaces.Possible(semaine, place)) evaluer(place);
  }
}

int32_t TEvaluationRessource::PoidsCoursImpairsParDefaut(TBaseXiMrv& ABase) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  const uint32_t parSequence =
      ABase.Blocs().Grille ? std::max(ABase.Blocs().Grille->GetPlacesParSequence(), 1U) : 1;
  int32_t total = 0;
  int32_t impairs = 0;
  for (uint32_t numero : cours.NumerosCoursNormaux()) {
    const TypeCours& ligne = cours.Donnees(numero);
    if (ligne.Parente == CoursFils) continue;
    ++total;
    if (ligne.Duree % parSequence != 0) ++impairs;
  }
  const int32_t pourcentage = total == 0 ? 0 : impairs * 100 / total;
  // The percentage is truncated: 19 odd courses of 200 give 9 and keep the country default, 20
  // give 10 and drop the weight to 0. Having no courses gives 0 and without a grid no length is
  // odd, so both cases keep the default.
  if (pourcentage >= 10) return 0;
  return RemplirParametresSelonPays().OptionsCalculDef[CoursImpair];
}

}  // namespace calvane
