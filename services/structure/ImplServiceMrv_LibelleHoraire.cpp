/*
 * Keeps the time labels of the day's places, two for each place: one for its start and one for its
 * end. The single changes find a label by end and place, then write its time or one of its display
 * flags. Remplir builds on them to set one time, shift the rest of the day or compute a whole
 * series from the grid. InitialiserParDefaut replaces all labels and then calls Remplir, which
 * needs the labels to exist.
 */
#include "services/structure/ImplServiceMrv_LibelleHoraire.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TXiLibelleHoraire& LibellesHoraires(TBaseXi& ABase) {
  return TableDeBase<TXiLibelleHoraire>(ABase);
}

constexpr TypePositionPlage kDebut = TypePositionPlage::H_Debut;
constexpr TypePositionPlage kFin = TypePositionPlage::H_Fin;

// The label of that end and place; a peer names them, so a missing one is a refusal it can
// be told.
uint32_t LibelleDePlace(TXiLibelleHoraire& ALibelles, TypePositionPlage APosition,
                        uint32_t APlace) {
  // The table answers 0 when no label has this end and place, so 0 must never go on as a row
  // number.
  const uint32_t numero = ALibelles.ArticleDePlace(APlace, APosition);
  if (numero == 0) throw EArgumentInvalide("Position-Place incorrects");
  return numero;
}

template <class F>
void ModifierLibelleDePlace(const TServiceBase& AService, TypePositionPlage APosition,
                            uint32_t APlace, F&& AChangement) {
  TXiLibelleHoraire& libelles = LibellesHoraires(AService.Base());
  ModifierChampService(AService, libelles, LibelleDePlace(libelles, APosition, APlace),
                       std::forward<F>(AChangement));
}

}  // namespace

void TServiceLibelleHoraire::ModifierHoraire(TypePositionPlage APosition, uint32_t APlaceDansJour,
                                             TDateTime AHoraire) {
  // The time and its text form are written together; a change to one alone would leave the label
  // showing another hour than it holds.
  ModifierLibelleDePlace(*this, APosition, APlaceDansJour, [&](TypeLibelleHoraire& ALibelle) {
    ALibelle.Horaire = AHoraire;
    ALibelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(AHoraire);
  });
}

void TServiceLibelleHoraire::ModifierAffichageEcran(TypePositionPlage APosition,
                                                    uint32_t APlaceDansJour, bool AAfficher) {
  ModifierLibelleDePlace(*this, APosition, APlaceDansJour, [&](TypeLibelleHoraire& ALibelle) {
    ALibelle.AffichageEcran = AAfficher;
  });
}

void TServiceLibelleHoraire::ModifierAffichageImpression(TypePositionPlage APosition,
                                                         uint32_t APlaceDansJour, bool AAfficher) {
  ModifierLibelleDePlace(*this, APosition, APlaceDansJour, [&](TypeLibelleHoraire& ALibelle) {
    ALibelle.AffichageImpression = AAfficher;
  });
}

void TServiceLibelleHoraire::Remplir(TypePositionPlage APosition, uint32_t APlaceDebut,
                                     bool ARepercuter, bool ADepuisSaisie, TDateTime AHoraire) {
  // Works in one of three ways: a typed time that is 0 or not to be passed on changes one label,
  // another typed time shifts the following labels, and a time that was not typed fills the places
  // from the grid.
  EnTransaction([&]() -> TRef<IResultat> {
    TXiLibelleHoraire& libelles = LibellesHoraires(Base());
    const IParametresGrille& grille = libelles.ParametresGrille();
    const uint32_t places = grille.GetPlacesParJour();
    if (ADepuisSaisie && (AHoraire == 0 || !ARepercuter)) {
      ModifierHoraire(APosition, APlaceDebut, AHoraire);
      return {};
    }
    if (ADepuisSaisie) {
      const TDateTime actuel = libelles.GetHeure(APosition, APlaceDebut);
      if (AHoraire == actuel) return {};
      // The shift is worked out before the loop, which overwrites the label it comes from. Moving
      // an end from 10:00 to 10:05 gives five minutes for the whole loop.
      const TDateTime decalage = AHoraire - actuel;
      for (uint32_t place = APlaceDebut; place <= places; ++place) {
        // When the end of the first place was typed, its start stays put. With the end of place 3
        // moved, the start of 3 is kept, while the end of 3 and both ends of 4 onwards shift.
        if (place != APlaceDebut || APosition != kFin)
          ModifierHoraire(kDebut, place, libelles.GetHeure(kDebut, place) + decalage);
        ModifierHoraire(kFin, place, libelles.GetHeure(kFin, place) + decalage);
      }
      return {};
    }
    const TDateTime duree = static_cast<double>(grille.GetDureePlace());
    const uint32_t sequence = grille.GetPlacesParSequence();
    const uint32_t finDemiPension = grille.GetFinDemiPension();
    // Tells how far the end of the half-board stands from a sequence boundary. With sequences of 4
    // places and an end at place 10, it is 2. A sequence of 0 is tested first to avoid a division
    // by zero.
    const uint32_t decalageSequence = sequence == 0 ? 0 : finDemiPension % sequence;
    for (uint32_t place = APlaceDebut, rang = 0; place <= places; ++place, ++rang) {
      bool debutAffiche = false;
      bool finAffichee = false;
      if (grille.GetAvecHeuresPleinesApresMidi() && place >= finDemiPension &&
          decalageSequence != 0) {
        // From that place on, sequences are counted from the half-board's end: with 4 and 10,
        // starts show at 10, 14 and 18, and ends at 13 and 17. Before it they follow plain
        // multiples of 4.
        debutAffiche = place % sequence == decalageSequence;
        finAffichee = (place + 1) % sequence == decalageSequence;
        // With 4 and 10, the end of place 9 fits neither rule's multiples of 4, so it is turned on
        // for printing here. This must come after the turn for place 9, which turned it off.
        if (place == finDemiPension && place > 0)
          ModifierAffichageImpression(kFin, place - 1, true);
      } else if (sequence != 0) {
        debutAffiche = place % sequence == 0;
        finAffichee = (place + 1) % sequence == 0;
      }
      ModifierAffichageEcran(kDebut, place, debutAffiche);
      ModifierAffichageImpression(kDebut, place, debutAffiche);
      ModifierAffichageEcran(kFin, place, finAffichee);
      ModifierAffichageImpression(kFin, place, finAffichee);
      // Times are multiplied from the first one, not added up, so rounding does not build up. From
      // 08:00 with places of 30 minutes, rank 0 gives 08:00 to 08:30 and rank 1 gives 08:30 to
      // 09:00.
      ModifierHoraire(kDebut, place, AHoraire + rang * duree);
      ModifierHoraire(kFin, place, AHoraire + (rang + 1) * duree);
    }
    return {};
  });
}

void TServiceLibelleHoraire::InitialiserParDefaut(TDateTime AHoraire) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiLibelleHoraire& libelles = LibellesHoraires(Base());
    // The numbers are listed before any deletion, and one that has gone in the meantime is
    // skipped.
    for (const uint32_t numero : libelles.ListeNumeros())
      if (libelles.ArticleExiste(numero)) libelles.Supprimer(numero);
    const uint32_t places = libelles.ParametresGrille().GetPlacesParJour();
    // The last place is included, as in Remplir: 10 places a day give places 0 to 10, hence 22
    // labels.
    for (uint32_t place = 0; place <= places; ++place)
      for (const TypePositionPlage position : {kDebut, kFin}) {
        TypeLibelleHoraire libelle = libelles.NouvelArticle();
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelles.Creer(libelle);
      }
    // Runs after the creation, since a label not found is refused. A time of 0 leaves the new
    // labels with their default times.
    if (AHoraire != 0) Remplir(kDebut, 0, false, false, AHoraire);
    return {};
  });
}

void TServiceLibelleHoraire::DeclarerProxies() {
  RecenserInterface<IServiceLibelleHoraire>(false, 10);
}

}  // namespace calvane
