/*
 * Prepares the half-day and lunch data of a run, and supplies the geometry that splits a course
 * between morning, lunch and afternoon. One constraint writes default half-day limits into the
 * context; the other measures how full each lunch service would be with the course's classes, and
 * marks the services still open and the least filled ones. Both empty their table first, then fill
 * it only for the days to evaluate and the weeks of the domain. The free functions work on places
 * counted from the start of the day and keep no state.
 */
#include "timetable/contraintes/MrvContrainteInitialisation.h"

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"

namespace calvane {

namespace {

// The key under which precomputed counts give the classes of the course.
constexpr uint32_t kCleNombreClasses = 0xFFFFFFFF;

// A * B / C rounded to the nearest, over 64 bits.
int64_t MulDivArrondi(int64_t AValeur, int64_t AMultiplicateur, int64_t ADiviseur) {
  // Half the divisor is added to the magnitude, so halves move away from zero: 5 * 100 / 8 gives
  // 63, and -5 gives -63. The divisor must be positive and the product must itself fit in 64 bits.
  const int64_t produit = AValeur * AMultiplicateur;
  return produit >= 0 ? (produit + ADiviseur / 2) / ADiviseur
                      : -((-produit + ADiviseur / 2) / ADiviseur);
}

// The sums are given by position, so they must stay in the order in which TypeDJEmpietees takes
// its fields.
TypeDJEmpietees operator+(const TypeDJEmpietees& AGauche, const TypeDJEmpietees& ADroite) {
  return {AGauche.NbPlacesMatinPlusTrous + ADroite.NbPlacesMatinPlusTrous,
          AGauche.NbPlacesMatin + ADroite.NbPlacesMatin,
          AGauche.NbPlacesJokerMatin + ADroite.NbPlacesJokerMatin,
          AGauche.NbPlacesJoker + ADroite.NbPlacesJoker,
          AGauche.NbPlacesJokerSoir + ADroite.NbPlacesJokerSoir,
          AGauche.NbPlacesSoirPlusTrous + ADroite.NbPlacesSoirPlusTrous,
          AGauche.NbPlacesSoir + ADroite.NbPlacesSoir,
          AGauche.NbPlacesJourneePlusTrous + ADroite.NbPlacesJourneePlusTrous,
          AGauche.NbPlacesJournee + ADroite.NbPlacesJournee};
}

}  // namespace

// The starting pair is crossed so that active services can only widen it. For a lunch from 4 to 8,
// services 4-6 and 6-8 give (4, 8); with no active service the result stays (7, 4), its first
// value above its second.
std::pair<uint32_t, uint32_t> BornesServicesDemiPension(const TypeParametresDemiPension& AParams) {
  std::pair<uint32_t, uint32_t> bornes{AParams.FinDemiPension - 1, AParams.DebutDemiPension};
  for (const TypeServiceDemiPension& service : AParams.Services) {
    if (!service.Actif) continue;
    bornes.first = std::min(bornes.first, service.Debut);
    bornes.second = std::max(bornes.second, service.Fin);
  }
  return bornes;
}

// Limits start crossed, which means no lunch part. For a lunch from 4 to 8 with services 4-6 and
// 6-8 both in AServices, a course of one place at 5 meets the first, so the second alone gives
// limits 6 and 8. If it meets both, the limits stay 8 and 4. Actif is not tested: the bits of
// AServices are the whole selection.
TypeLimitesDemiJournees LimitesDemiJourneesServices(const TypeParametresDemiPension& AParams,
                                                    uint8_t AServices, uint32_t APlace,
                                                    uint32_t ALongueur) {
  TypeLimitesDemiJournees limites{AParams.FinDemiPension, AParams.DebutDemiPension};
  for (int32_t indice = 0; indice < 4; ++indice) {
    if ((AServices & (1U << indice)) == 0) continue;
    const TypeServiceDemiPension& service = AParams.Service(indice);
    // Both ranges exclude their end, so a course ending where a service starts does not meet it. A
    // length of zero meets no service.
    if (ALongueur == 0 || APlace >= service.Fin || service.Debut >= APlace + ALongueur) {
      limites.FinMatin = std::min(limites.FinMatin, service.Debut);
      limites.DebutSoir = std::max(limites.DebutSoir, service.Fin);
    }
  }
  return limites;
}

// Offsets are relative to APlace, and one beyond the mask reads as free. APremier and ADernier are
// taken as occupied without being checked.
TypeDJEmpietees CalculerDJEmpietees(const TypeParametresDemiPension& AParams, uint32_t APlace,
                                    uint32_t APremier, uint32_t ADernier, bool AContigu,
                                    const TypeLimitesDemiJournees& ALimites,
                                    const std::vector<bool>& AMasque) {
  auto occupe = [&](uint32_t ADecalage) {
    return ADecalage < AMasque.size() && AMasque[ADecalage];
  };
  TypeDJEmpietees resultat;
  bool coupe = false;
  if (!AContigu) {
    // Splits at the first gap: the piece before it is contiguous, the rest is searched again by
    // recursion. For a mask 1,1,0,1 over offsets 0 to 3, the gap is at 2 and the pieces are 0-1
    // and 3-3.
    uint32_t trou = APremier + 1;
    while (trou < ADernier && occupe(trou)) ++trou;
    if (trou < ADernier) {
      uint32_t suite = trou;
      while (suite <= ADernier && !occupe(suite)) ++suite;
      resultat = CalculerDJEmpietees(AParams, APlace, APremier, trou - 1, true, ALimites, AMasque) +
                 CalculerDJEmpietees(AParams, APlace, suite, ADernier, false, ALimites, AMasque);
      coupe = true;
    }
  }
  const uint32_t premiere = APlace + APremier;
  const uint32_t derniere = APlace + ADernier;
  const uint32_t etendue = ADernier - APremier + 1;
  // The three PlusTrous counts are measured on the whole span and overwrite the sums of the
  // pieces. The comparison before each subtraction keeps the unsigned values from wrapping. With
  // limits 5 and 7, a span from 3 to 8 has 2 morning and 2 afternoon places; with crossed limits 8
  // and 4 it has 5 of each, the shared places counting twice.
  resultat.NbPlacesMatinPlusTrous =
      premiere < ALimites.FinMatin ? std::min(etendue, ALimites.FinMatin - premiere) : 0;
  resultat.NbPlacesSoirPlusTrous =
      derniere >= ALimites.DebutSoir ? std::min(etendue, derniere - ALimites.DebutSoir + 1) : 0;
  resultat.NbPlacesJourneePlusTrous = etendue;
  // After a split the other counts already hold the sums of the pieces, without the gaps: the mask
  // 1,1,0,1 gives NbPlacesJournee 3 and NbPlacesJourneePlusTrous 4.
  if (coupe) return resultat;
  resultat.NbPlacesMatin = resultat.NbPlacesMatinPlusTrous;
  resultat.NbPlacesSoir = resultat.NbPlacesSoirPlusTrous;
  resultat.NbPlacesJournee = etendue;
  // All or nothing: a piece counts here only if it lies entirely between the two limits.
  resultat.NbPlacesJoker =
      premiere >= ALimites.FinMatin && derniere < ALimites.DebutSoir ? etendue : 0;
  // False when the limits are crossed or equal, that is when no service leaves a lunch part.
  const bool avecDejeuner = ALimites.FinMatin < ALimites.DebutSoir;
  resultat.NbPlacesJokerMatin =
      avecDejeuner && premiere < ALimites.FinMatin && AParams.DebutDemiPension < derniere
          ? std::min(etendue, std::min(AParams.FinDemiPension, derniere) - AParams.DebutDemiPension)
          : 0;
  // For a piece that ends in the afternoon but starts before the end of lunch. With a lunch from 4
  // to 8 and DebutSoir 8, a piece from 6 to 9 counts 8 - 6 = 2.
  resultat.NbPlacesJokerSoir =
      avecDejeuner && derniere >= ALimites.DebutSoir && premiere < AParams.FinDemiPension
          ? std::min(etendue, AParams.FinDemiPension - std::max(AParams.DebutDemiPension, premiere))
          : 0;
  return resultat;
}

// An empty diagnostic set would make the constraint always relevant; with these, a set keeps it
// only while it can produce at least one of them.
TContrainteInitialisationInfosDJ::TContrainteInitialisationInfosDJ(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, DiagnosticsDemiJournees(), DiagAucun) {}

void TContrainteInitialisationInfosDJ::Appliquer(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  // Emptied first, because the loop below rewrites only part of the table and entries of an
  // earlier run would otherwise remain.
  contexte.ViderInfosDJ();
  const TypeParametresDemiPension params =
      ParametresDeBase<TParametresGrille>(contexte.Base()).GetParametresDemiPension();
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  for (uint32_t jour = 0; jour < jours; ++jour) {
    if (!contexte.JourEstAEvaluer(jour)) continue;
    // Weeks are numbered from 1 and index the table directly. The limits written are the crossed
    // ones of a day without a free service: for a lunch from 4 to 8, morning ends at 8 and
    // afternoon starts at 4.
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (ADomaine.Contient(semaine))
        contexte.InfosDJ.AEcrire(jour, static_cast<size_t>(semaine)).DJAvant = {
            params.FinDemiPension, params.DebutDemiPension};
  }
}

TContrainteInitialisationInfosDP::TContrainteInitialisationInfosDP(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, DiagnosticsDemiJournees(), DiagAucun) {}

// The base pointer is tested before the grid settings are read through it.
bool TContrainteInitialisationInfosDP::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteCours::Applicable(ADomaine) && FBaseXiMrv &&
         ParametresDeBase<TParametresGrille>(*FBaseXiMrv).GetActivationDemiPension();
}

// A precomputed count is returned as it stands, without the addition made at the end. Otherwise
// the classes are queried over the domain, and a base without that query gives 0.
int32_t TContrainteInitialisationInfosDP::NombreClassesDuCours(const TypeDomaine& ADomaine) const {
  TContexteContraintesCours& contexte = ContexteCours();
  if (contexte.NbOccurrencesSallesNecessairesPrecalculees)
    return static_cast<int32_t>(
        contexte.NbOccurrencesSallesNecessairesPrecalculees->GetValeur(kCleNombreClasses));
  int32_t nombre = 0;
  if (auto* requetes = contexte.Base().Requetes<TRequetesCoursDeRessource>())
    nombre = requetes->ClassesDeCours(contexte.CoursAEvaluer.Numero, ADomaine).Count();
  // A class to replace whose number is 0 adds one; a class that has a number adds nothing here.
  if (contexte.OptionsEvaluation.Contient(oeAvecRessourceARemplacer) &&
      contexte.RessourceARemplacer.Genre == Classe && contexte.RessourceARemplacer.Numero == 0)
    ++nombre;
  return nombre;
}

void TContrainteInitialisationInfosDP::Appliquer(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  contexte.ViderInfosDP();
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(base);
  const TypeParametresDemiPension params = grille.GetParametresDemiPension();
  // When neither setting asks for it, fill and classes brought stay at zero, so every active
  // service comes out at 0 percent, both open and of equal priority.
  const bool remplissageVoulu =
      params.ActivationRepartitionDemiPension ||
      ParametresDeBase<TParametresCalculateur>(base).GetRepartitionServicesDP();
  // The table is a member and would otherwise carry the counts of the previous run.
  FRemplissageDP = {};
  int32_t apportes = 0;
  if (remplissageVoulu) {
    // A substitute's lunch is counted by the substitute service, which sees
    // the replacements and the cancellations the occupation cache leaves out;
    // a base without that service falls back on the cache.
    const TRef<IServiceSubstitut> substituts = contexte.PourSubstitut()
                                                   ? ServiceDeBase<IServiceSubstitut>(&base)
                                                   : TRef<IServiceSubstitut>{};
    if (substituts) {
      FRemplissageDP = substituts->GetRemplissageServices(ADomaine, contexte.CoursAEvaluer.Numero);
    } else if (auto* occupation = base.Requetes<TRequetesCacheOccupation>()) {
      // The cache counts weeks from 0 and the fill table from 1, hence the shift by one in the
      // copy.
      TypeComptesServicesDemiPension comptes{};
      occupation->CompterServicesDemiPension(ADomaine, contexte.CoursAEvaluer.Numero, comptes);
      for (size_t service = 0; service < 4; ++service)
        for (size_t semaine = 1; semaine <= 52; ++semaine)
          for (size_t jour = 0; jour < 7; ++jour)
            FRemplissageDP[service][semaine][jour] =
                static_cast<int32_t>(comptes[service][semaine - 1][jour]);
    }
    apportes = NombreClassesDuCours(ADomaine);
  }
  const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
  for (uint32_t jour = 0; jour < jours; ++jour) {
    // Days not evaluated, or on which the half-board does not apply, keep the emptied state.
    if (!contexte.JourEstAEvaluer(jour) ||
        !grille.GetJoursConcernesDemiPension(static_cast<int32_t>(jour)))
      continue;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!ADomaine.Contient(semaine)) continue;
      TypeInfoDP& info = contexte.InfosDP[jour][semaine];
      info.ServicesNonPleins = 0;
      info.ServicesPrioritaires = 0;
      // Taken over all four services, inactive ones included; it serves only to build the capacity
      // when no real one is used.
      int32_t maximum = 0;
      for (size_t service = 0; service < 4; ++service)
        maximum = std::max(maximum, FRemplissageDP[service][semaine][jour]);
      // Starting at 100 means a service above 100 percent gets no priority, while one at exactly
      // 100 still joins through the equality branch. If all are above, ServicesPrioritaires stays
      // 0.
      int64_t minimum = 100;
      for (int32_t service = 0; service < 4; ++service) {
        const TypeServiceDemiPension& parametres = params.Service(service);
        if (!parametres.Actif) continue;
        // A stated capacity of 0 is raised to 1 to avoid dividing by zero. Without distribution,
        // the capacity exceeds the fullest service plus the classes brought, so no service passes
        // 100 and only their order matters: fills of 3 and 1 with 2 classes brought give a
        // capacity of 6, hence 83 and 50 percent.
        const int64_t capacite = params.ActivationRepartitionDemiPension
                                     ? std::max<int64_t>(parametres.Effectif, 1)
                                     : static_cast<int64_t>(maximum) + apportes + 1;
        const int64_t pourcentage =
            MulDivArrondi(FRemplissageDP[service][semaine][jour] + apportes, 100, capacite);
        const auto bit = static_cast<uint8_t>(1U << service);
        // With a capacity of 10, 9 classes present and 2 brought, the service reaches 110 percent
        // and is left out. A course that brings no class leaves even an overfull service open.
        if (pourcentage <= 100 || apportes == 0) info.ServicesNonPleins |= bit;
        // A lower percentage restarts the mask and an equal one joins it: 50, 50 and 80 for
        // services 0 to 2 give bits 0 and 1, a mask of 3.
        if (pourcentage < minimum) {
          info.ServicesPrioritaires = bit;
          minimum = pourcentage;
        } else if (pourcentage == minimum) {
          info.ServicesPrioritaires |= bit;
        }
      }
    }
  }
}

}  // namespace calvane
