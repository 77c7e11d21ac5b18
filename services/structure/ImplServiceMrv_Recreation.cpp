/*
 * Manages the breaks of the day and finds a place for a predefined break when the one asked for is
 * taken. The simple modifiers each change one field of a row. The placement method first looks for
 * a free place, then for a break it may delete, and finishes through Supprimer and ModifierPlace
 * so the usual rules apply. DeclarerProxies publishes the interface with the row-number list
 * defined here.
 */
#include "services/structure/ImplServiceMrv_Recreation.h"

#include <optional>

#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TXiRecreation& Recreations(TBaseXi& ABase) {
  return TableDeBase<TXiRecreation>(ABase);
}

// The places from AFrom to the end of the search, AFrom included, later places first in the
// morning half and earlier ones otherwise.
template <class F>
std::optional<uint32_t> PremierePlace(uint32_t AFrom, uint32_t APlaces, bool AVersLaFin,
                                      F&& ACondition) {
  if (AVersLaFin) {
    // The upper bound is included: starting from 6 with 10 places per day, the places tested are
    // 6, 7, 8, 9 and 10.
    for (uint32_t place = AFrom; place <= APlaces; ++place)
      if (ACondition(place)) return place;
  } else {
    // Testing before the decrement lets an unsigned counter visit 0 without wrapping: from 3 the
    // places tested are 3, 2, 1 and 0.
    for (uint32_t place = AFrom + 1; place-- > 0;)
      if (ACondition(place)) return place;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRecreation() {
  // Methods and parameters are named by strings, so renaming one in the interface without changing
  // it here gives no compile error. The list is built once and stays alive, which lets callers
  // keep the reference.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "Table"},
      {"ModifierLibelle", "ANumeroRecreation", "Table"},
      {"ModifierPlace", "ANumeroRecreation", "Table"},
      {"ModifierActive", "ANumeroRecreation", "Table"},
      {"ModifierPlaceDePreexistante", "ANumeroRecreation", "Table"},
      {"Supprimer", "ANumeroRecreation", "Table"},
      {"SupprimerTableau", "ATableauRecreation.Elements", "Table"},
  };
  return numeros;
}

void TServiceRecreation::Creer(const std::string& ALibelle, uint32_t APlace, bool AActive,
                               TypeOrigineCreationRecre AOrigineCreation, uint32_t& ANumeroCree) {
  // Clearing the output first means the caller reads 0, not an old number, if the creation throws.
  ANumeroCree = 0;
  ANumeroCree = CreerDepuisDefaut(Recreations(Base()), [&](TypeRecreation& ARecreation) {
    ARecreation.Libelle = ALibelle;
    ARecreation.Place = APlace;
    ARecreation.Active = AActive;
    ARecreation.OrigineCreation = AOrigineCreation;
  });
}

void TServiceRecreation::ModifierLibelle(uint32_t ANumeroRecreation, const std::string& ALibelle) {
  ModifierChampService(
      *this, Recreations(Base()), ANumeroRecreation,
      [&](TypeRecreation& ARecreation) { ARecreation.Libelle = ALibelle; }, true);
}

void TServiceRecreation::ModifierPlace(uint32_t ANumeroRecreation, uint32_t APlace) {
  ModifierChampService(
      *this, Recreations(Base()), ANumeroRecreation,
      [&](TypeRecreation& ARecreation) { ARecreation.Place = APlace; }, true);
}

void TServiceRecreation::ModifierActive(uint32_t ANumeroRecreation, bool AActive) {
  ModifierChampService(
      *this, Recreations(Base()), ANumeroRecreation,
      [&](TypeRecreation& ARecreation) { ARecreation.Active = AActive; }, true);
}

void TServiceRecreation::ModifierPlaceDePreexistante(uint32_t ANumeroRecreation, uint32_t APlace) {
  TXiRecreation& recreations = Recreations(Base());
  const uint32_t places =
      TableDeBase<TXiLibelleHoraire>(Base()).ParametresGrille().GetPlacesParJour();
  // The search heads for the middle of the day. With 10 places, place 4 searches upwards from 5
  // and place 5 searches downwards from 4.
  const bool versLaFin = APlace < places / 2;
  const auto libre = [&](uint32_t APlaceLibre) {
    return recreations.RecreationALaPlace(APlaceLibre) == 0;
  };
  std::optional<uint32_t> cible;
  // The requested place wins if free. Otherwise the search starts at its neighbour, and the bounds
  // test keeps APlace - 1 from wrapping round at 0.
  if (libre(APlace))
    cible = APlace;
  else if (versLaFin ? APlace < places : APlace > 0)
    cible = PremierePlace(versLaFin ? APlace + 1 : APlace - 1, places, versLaFin, libre);
  if (!cible) {
    // The second pass starts again at the requested place itself, this time looking for an
    // occupied one. The break being moved is excluded so that it cannot be chosen for deletion.
    cible = PremierePlace(APlace, places, versLaFin, [&](uint32_t APlaceOccupee) {
      const uint32_t occupante = recreations.RecreationALaPlace(APlaceOccupee);
      return occupante != 0 && occupante != ANumeroRecreation &&
             recreations.ArticleSupprimable(occupante);
    });
    // The occupant goes before the move below, so that the place is free when ModifierPlace writes
    // it.
    if (cible) Supprimer(recreations.RecreationALaPlace(*cible));
  }
  // Reaching this point means no break was deleted and none was moved.
  if (!cible)
    throw EErreurAnormale("Problème pour trouver une nouvelle place à une récréation pré-définie");
  ModifierPlace(ANumeroRecreation, *cible);
}

void TServiceRecreation::Supprimer(uint32_t ANumeroRecreation) {
  TXiRecreation& recreations = Recreations(Base());
  VerifierArticleSupprimable(*this, recreations, ANumeroRecreation);
  recreations.Supprimer(ANumeroRecreation);
}

TRef<IResultat> TServiceRecreation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRecreation, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRecreation, AOption, Recreations(Base()),
                                 [this](uint32_t ARecreation) { Supprimer(ARecreation); });
}

void TServiceRecreation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRecreation>(false, 10);
  DeclarerReferentiel(*proxy->GetInfoServiceInvocable(), NumerosArticlesServiceRecreation(), {},
                      RuzBase(), Recreations(Base()));
}

}  // namespace calvane
