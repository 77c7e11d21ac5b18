/*
 * Searches once, then answers place by place from what the search kept. Chercher checks the
 * request, stores it, evaluates a temporary course and keeps only the resulting diagnostics;
 * everything else here reads them together with the stored request. A resource is free at a place
 * when the course could take it and none of its reasons there belongs to the set the caller
 * declared blocking. GetInfosPlaces turns the free resources into one verdict, with a special
 * count when a single free room is enough.
 */
#include "timetable/creneaux/MrvCreneauLibre.h"

#include "foundation/erreurs/ExceptionsArgument.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/collections/AssociationCardinalCardinal.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// The preferences of substitution do not make a resource busy here.
const TypeDiagnostics kPreferencesDeRemplacement{DiagRemplacementHorsTrou,
                                                 DiagRemplacementHorsJourneePresence,
                                                 DiagRemplacementHorsDemiJourneePresence,
                                                 DiagRemplacementHorsPriorite1,
                                                 DiagRemplacementHorsPriorite2,
                                                 DiagRemplacementHorsMemeSitePresence};

}  // namespace

// Dropping the diagnostics is what brings GetInfosPlaces back to rrIndefini. The blocking reasons
// and the room option keep their values until Chercher sets them again.
void TCreneauxLibres::RAZ() {
  FDomaine = TypeDomaine();
  FDomaineAnnule = TypeDomaine();
  FRessources.Vider();
  FRessourcesIncompatibles.Vider();
  FDuree = 0;
  FCoursAnnule = 0;
  FDiagnostics.reset();
}

void TCreneauxLibres::Chercher(TJeuDeContraintesCours* AJeu, const TypeDomaine& ADomaine,
                               const TypeEnsembleGenreRessourceEtNumero& ARessources,
                               uint32_t ADuree, const TypeDiagnostics& ADiagnosticsNonLibres,
                               uint32_t ACoursAnnule, const TypeDomaine& ADomaineAnnule,
                               bool AAuMoinsUneSalle,
                               TypeEnsembleGenreRessourceEtNumero& ARessourcesIncompatibles) {
  // Dropped before any check, so a refused or failed search cannot be answered with the
  // diagnostics of the one before.
  FDiagnostics.reset();
  if (!AJeu) throw EArgumentException("Recherche de créneaux libres sans jeu de contraintes");
  if (ADuree == 0) throw EArgumentException("Recherche de créneaux libres d'une durée nulle");
  auto* ressources = FBaseXi.Requetes<TRequetesRessource>();
  // An occurrence count of 0 means the resource does not exist. Without the query object every
  // requested resource counts as unknown, while an empty request passes.
  for (int32_t i = 0; i < ARessources.Count(); ++i)
    if (!ressources ||
        ressources->NombreDOccurences(ARessources[i].Genre, ARessources[i].Numero) == 0)
      throw EArgumentException("Ressource inconnue " +
                               std::to_string(static_cast<int32_t>(ARessources[i].Genre)) + " " +
                               std::to_string(ARessources[i].Numero));
  // The request is stored only once it has passed the checks; a refused one leaves the earlier
  // fields in place, but without diagnostics.
  FDomaine = ADomaine;
  FRessources.Vider();
  FRessources.AjouterEnsemble(ARessources);
  FDuree = ADuree;
  FCoursAnnule = ACoursAnnule;
  FDomaineAnnule = ADomaineAnnule;
  FDiagnosticsNonLibres = ADiagnosticsNonLibres;
  FAuMoinsUneSalle = AAuMoinsUneSalle;

  // Must exist before the temporary course is created, since its end of scope undoes that
  // creation. Being declared first, it is destroyed after the other locals, on a normal return as
  // on an exception.
  TEssaiAnnule essai(FBaseXi);
  std::unique_ptr<TAssociationCardinalCardinal> occurrences;
  if (FAuMoinsUneSalle) occurrences = std::make_unique<TAssociationCardinalCardinal>(1);
  TValeursPlaces grille(FBaseXi.Blocs().Grille->GetInfoGrilleCalcul());
  // No right to delete the trial course: nobody is offered it.
  const uint32_t cours = CreerCoursTmpAvecRessources(FBaseXi, {}, FRessources, false, {}, FDomaine,
                                                     FDuree, ARessourcesIncompatibles);
  essai.AjouterSubstitut(cours);
  FRessourcesIncompatibles.Vider();
  // Own copy of what creation reported, because EstLibre needs it long after the caller's set may
  // have changed.
  FRessourcesIncompatibles.AjouterEnsemble(ARessourcesIncompatibles);
  // Held locally until the evaluation has finished; if it throws, FDiagnostics stays null instead
  // of holding a half-filled table.
  auto diagnostics = std::make_unique<TDiagnostics>(FBaseXi, FDomaine);
  // Every resource's reasons count, also at a place another one already refused.
  struct TSurdiagnostics {
    // The constraint set belongs to the caller and outlives this search, so the destructor puts
    // its flag back even when the evaluation throws.
    TJeuDeContraintesCours& Jeu;
    bool Avant;
    ~TSurdiagnostics() { Jeu.ActiverSurdiagnostics = Avant; }
  } surdiagnostics{*AJeu, AJeu->ActiverSurdiagnostics};
  AJeu->ActiverSurdiagnostics = true;
  AJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, cours, FDomaine,
                                        meEvaluerCoursPlacesPossibles, diagnostics.get(), nullptr,
                                        kPreferencesDeRemplacement, grille, FCoursAnnule,
                                        FDomaineAnnule, cModeManuel, std::move(occurrences));
  FDiagnostics = std::move(diagnostics);
}

// The week-by-week union is not the same as one call over all weeks, because GetDiagnostics drops
// DiagDemiPensionMaximaDepasses wherever DiagDemiPensionPasDeService is present in the weeks
// asked. With the first in week 3 and the second in week 4, one call returns only the second,
// while this loop returns both. The components of a group are asked over all weeks at once.
TypeDiagnostics TCreneauxLibres::DiagDeRessource(TypeGenreRessource AGenreRessource,
                                                 uint32_t ANumeroRessource, uint32_t APlace) {
  TypeDiagnostics resultat;
  if (!FDiagnostics) return resultat;
  if (AGenreRessource == Groupe) {
    for (const TypeGenreRessourceEtNumero& composante :
         TableDeBase<TXiRelationGroupeComposante>(FBaseXi).ListeComposantes(ANumeroRessource))
      resultat += FDiagnostics->DiagnosticsRessourceNumeroDuGenre(
          composante.Genre, composante.Numero, FDomaine, APlace);
    return resultat;
  }
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!FDomaine.Contient(semaine)) continue;
    TypeDomaine uneSemaine;
    uneSemaine.AjouterSemaine(semaine);
    resultat += FDiagnostics->DiagnosticsRessourceNumeroDuGenre(AGenreRessource, ANumeroRessource,
                                                                uneSemaine, APlace);
  }
  return resultat;
}

bool TCreneauxLibres::EstLibre(const TypeGenreRessourceEtNumero& ARessource, uint32_t APlace) {
  // Must come first: the temporary course does not carry such a resource, so it may have no
  // diagnostics at all and would pass the next test as free.
  if (FRessourcesIncompatibles.Contient(ARessource)) return false;
  // Only reasons in the caller's blocking set count; others still appear in DiagDeRessource
  // without making the resource busy.
  return (DiagDeRessource(ARessource.Genre, ARessource.Numero, APlace) * FDiagnosticsNonLibres)
      .Vide();
}

TypeEnsembleGenreRessourceEtNumero TCreneauxLibres::RessourcesLibresALaPlace(uint32_t APlace) {
  TypeEnsembleGenreRessourceEtNumero libres;
  for (int32_t i = 0; i < FRessources.Count(); ++i)
    if (EstLibre(FRessources[i], APlace)) libres.Ajouter(FRessources[i]);
  return libres;
}

// The result holds numbers without their genre, so with several genres in AGenres a number alone
// does not tell which resource is meant.
TypeEnsembleCardinal TCreneauxLibres::RessourcesLibresDuGenreALaPlace(
    const TypeGenresRessource& AGenres, uint32_t APlace) {
  TypeEnsembleCardinal numeros;
  for (int32_t i = 0; i < FRessources.Count(); ++i)
    if (AGenres.Contient(FRessources[i].Genre) && EstLibre(FRessources[i], APlace))
      numeros.Add(FRessources[i].Numero);
  return numeros;
}

TypeInfosPlaceCreneauxLibres TCreneauxLibres::GetInfosPlaces(uint32_t APlace) {
  TypeInfosPlaceCreneauxLibres infos;
  if (!FDiagnostics) return infos;
  // The range test is needed because a place beyond the table reads as having no reason, and every
  // resource would seem free there.
  if (APlace >= FBaseXi.Blocs().Grille->GetInfoGrilleCalcul().PlacesParSemaine ||
      FDiagnostics->GetDiagnostics(FDomaine, APlace, TDiagnostics::kEntreeTout)
          .Contient(DiagHorsGrille)) {
    infos.ResultatRecherche = rrHorsGrille;
    return infos;
  }
  const TypeEnsembleGenreRessourceEtNumero libres = RessourcesLibresALaPlace(APlace);
  infos.NombreRessourcesLibres = libres.Count();
  if (libres.Count() == 0) {
    infos.ResultatRecherche = rrAucune;
  } else if (FAuMoinsUneSalle) {
    // Rooms are alternatives here, the other resources are all needed. With two non-rooms and
    // three rooms requested, one free room gives rrToutes if both non-rooms are free, rrPartiel if
    // one is and rrAucune if neither is. No free room gives rrAucune, even with
    // NombreRessourcesLibres at 2. A request made of rooms alone gets rrToutes from its first free
    // room.
    int32_t demandesHorsSalles = 0;
    int32_t libresHorsSalles = 0;
    int32_t sallesLibres = 0;
    for (int32_t i = 0; i < FRessources.Count(); ++i)
      if (FRessources[i].Genre != Salle) ++demandesHorsSalles;
    for (int32_t i = 0; i < libres.Count(); ++i)
      (libres[i].Genre == Salle ? sallesLibres : libresHorsSalles) += 1;
    if (sallesLibres == 0)
      infos.ResultatRecherche = rrAucune;
    else if (libresHorsSalles == demandesHorsSalles)
      infos.ResultatRecherche = rrToutes;
    else
      infos.ResultatRecherche = libresHorsSalles > 0 ? rrPartiel : rrAucune;
  } else {
    // Without the room option, rooms count like any other resource: one busy room among those
    // requested makes the place rrPartiel.
    infos.ResultatRecherche = libres.Count() < FRessources.Count() ? rrPartiel : rrToutes;
  }
  // Filled whatever the verdict, so a place at rrAucune can still list free rooms.
  for (int32_t i = 0; i < libres.Count(); ++i)
    if (libres[i].Genre == Salle) infos.SallesLibres.Add(libres[i].Numero);
  return infos;
}

}  // namespace calvane
