// Report-card settings, general coefficients and hour volumes of teaching services.

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ArrondiDelphi.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// One field: its single operation (no row test) and, when asked, its array twin.
#define CALVANE_CHAMP_SERVICE(Nom, Champ, Type, Valeur)                            \
  void TServiceService::Nom(uint32_t ANumeroService, Type Valeur) {                \
    ModifierChampService(*this, Services(), ANumeroService,                        \
                         [&](TypeService& AService) { AService.Champ = Valeur; }); \
  }
// The array twin holds no field logic of its own: it hands each service to the single operation
// named by Unitaire, so a change to the single setter reaches both forms.
#define CALVANE_TABLEAU_SERVICE(Nom, Unitaire, Type, Valeur)                                       \
  TRef<IResultat> TServiceService::Nom(const std::vector<uint32_t>& ATableauServices, Type Valeur, \
                                       TypeOptionOperationTableau AOption) {                       \
    return ModifierTableauService(ATableauServices, AOption, Services(),                           \
                                  [&](uint32_t AService) { Unitaire(AService, Valeur); });         \
  }
// The array method's name comes from pasting Tableau onto Nom: ModifierSurMatiere also yields
// ModifierSurMatiereTableau. A pair whose names don't follow that pattern, such as
// ModifierAttributFacultatif and ModifierFacultatifTableau, has to use the two smaller macros
// separately.
#define CALVANE_CHAMP_ET_TABLEAU_SERVICE(Nom, Champ, Type, Valeur) \
  CALVANE_CHAMP_SERVICE(Nom, Champ, Type, Valeur)                  \
  CALVANE_TABLEAU_SERVICE(Nom##Tableau, Nom, Type, Valeur)

// These expansions are complete member definitions, which is why no semicolon follows them. The
// parameter type given here must match the class declaration, and a new entry has to come before
// the #undef lines.
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierSurMatiere, NumeroSurMatiere, uint32_t, ANumeroSurMatiere)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierOrdreDansReleve, OrdreDansReleve, uint32_t,
                                 AOrdreDansReleve)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierOrdreRegroupement, OrdreRegroupement, uint32_t,
                                 AOrdreRegroupement)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierOrdreDansRegroupement, OrdreDansRegroupement, uint32_t,
                                 AOrdreDansRegroupement)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierVisibiliteDansReleve, VisibleDansReleve, bool,
                                 AVisibiliteDansReleve)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherMoyenneRegroupement, AfficherMoyenneRegroupement,
                                 bool, AAfficherMoyenneRegroupement)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAppreciationParSousService, AppreciationParSousService,
                                 bool, AAppreciationParSousService)
CALVANE_CHAMP_SERVICE(ModifierAttributFacultatif, Facultatif, bool, AFacultatif)
CALVANE_TABLEAU_SERVICE(ModifierFacultatifTableau, ModifierAttributFacultatif, bool, AFacultatif)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherSurMatiere, AfficherSurMatiere, bool,
                                 AAfficherSurMatiere)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherSousMatiere, AfficherSousMatiere, bool,
                                 AAfficherSousMatiere)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherMoyenneSousMatiere, AfficherMoyenneSousMatiere,
                                 bool, AAfficherMoyenneSousMatiere)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAvecMoyenneMatiere, AvecMoyenneMatiere, bool,
                                 AAvecMoyenneMatiere)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherProfResponsable, AfficherProfResponsable, bool,
                                 AAfficherProfResponsable)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherProfSousMatiere, AfficherProfSousMatiere, bool,
                                 AAfficherProfSousMatiere)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherToutProfSurLigneResponsable,
                                 AfficherToutProfSurLigneResponsable, bool,
                                 AAfficherToutProfSurLigneResponsable)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierAfficherMatiereProfSurMemeLigne,
                                 AfficherMatiereProfSurMemeLigne, bool,
                                 AAfficherMatiereProfSurMemeLigne)
CALVANE_CHAMP_SERVICE(ModifierAfficherMatiereSousService, AfficherMatiereSousService, bool,
                      AAfficherMatiereSousService)
CALVANE_CHAMP_ET_TABLEAU_SERVICE(ModifierEstPersonnalise, EstPersonnalise, bool, AEstPersonnalise)

#undef CALVANE_CHAMP_ET_TABLEAU_SERVICE
#undef CALVANE_TABLEAU_SERVICE
#undef CALVANE_CHAMP_SERVICE

void TServiceService::Parametrer(
    uint32_t ANumeroService, uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
    uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere,
    bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement,
    bool AAppreciationParSousService, bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
    bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
    bool AAfficherMatiereSousService, bool AEstPersonnalise) {
  // The whole group goes through one ModifierChampService call, so the service is modified once
  // rather than once per field. OrdreDansReleve, VisibleDansReleve and Facultatif are not part of
  // the group and keep their values.
  ModifierChampService(*this, Services(), ANumeroService, [&](TypeService& AService) {
    AService.OrdreRegroupement = AOrdreRegroupement;
    AService.OrdreDansRegroupement = AOrdreDansRegroupement;
    AService.NumeroSurMatiere = ANumeroSurMatiere;
    AService.AfficherSurMatiere = AAfficherSurMatiere;
    AService.AfficherSousMatiere = AAfficherSousMatiere;
    AService.AfficherMoyenneSousMatiere = AAfficherMoyenneSousMatiere;
    AService.AvecMoyenneMatiere = AAvecMoyenneMatiere;
    AService.AfficherMoyenneRegroupement = AAfficherMoyenneRegroupement;
    AService.AppreciationParSousService = AAppreciationParSousService;
    AService.AfficherProfResponsable = AAfficherProfResponsable;
    AService.AfficherProfSousMatiere = AAfficherProfSousMatiere;
    AService.AfficherToutProfSurLigneResponsable = AAfficherToutProfSurLigneResponsable;
    AService.AfficherMatiereProfSurMemeLigne = AAfficherMatiereProfSurMemeLigne;
    AService.AfficherMatiereSousService = AAfficherMatiereSousService;
    // With true, a service is skipped by ModifierParametrageParDefautDesNonPersonnalises. With
    // false, a GS_Matiere service has most of the display values set here overwritten the next
    // time that method runs.
    AService.EstPersonnalise = AEstPersonnalise;
  });
}

TRef<IResultat> TServiceService::ParametrerTableau(
    const std::vector<uint32_t>& ATableauServices, uint32_t AOrdreRegroupement,
    uint32_t AOrdreDansRegroupement, uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere,
    bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere,
    bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
    bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
    bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
    bool AAfficherMatiereSousService, bool AEstPersonnalise, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
    // The arguments must stay in the exact order of Parametrer's parameters. Three integers are
    // followed by a long run of bools, so two swapped neighbours would still compile and would
    // silently exchange two settings.
    Parametrer(AService, AOrdreRegroupement, AOrdreDansRegroupement, ANumeroSurMatiere,
               AAfficherSurMatiere, AAfficherSousMatiere, AAfficherMoyenneSousMatiere,
               AAvecMoyenneMatiere, AAfficherMoyenneRegroupement, AAppreciationParSousService,
               AAfficherProfResponsable, AAfficherProfSousMatiere,
               AAfficherToutProfSurLigneResponsable, AAfficherMatiereProfSurMemeLigne,
               AAfficherMatiereSousService, AEstPersonnalise);
  });
}

void TServiceService::ModifierVolumeHoraire(uint32_t ANumeroService, TypeDuree AVolumeHoraire) {
  // Unlike the generated setters, this call passes a final true to ModifierChampService, so the
  // field can't simply be moved into the macro list above without changing the call.
  ModifierChampService(
      *this, Services(), ANumeroService,
      [&](TypeService& AService) { AService.VolumeHoraire = AVolumeHoraire; }, true);
}

// Adds up the lengths of the courses that match the service's class or group, subject and
// teachers. Normal and historical courses are totalled apart, and the historical total is used
// only when no normal course matched. The result is a fraction of a day, and nothing is written
// here.
TypeDuree TServiceService::VolumeHoraireDesCours(uint32_t AService) {
  TTermesService termes = Termes();
  const TypeService service = termes.Ligne(AService);
  // Sub-subject services and services for part of a class get an empty duration.
  // ReInitialiserVolumeHoraireDuTableau writes that value like any other, so it replaces a volume
  // stored on such a service.
  if (service.GenreService == GS_SousMatiere || termes.EstPartieDeClasse(AService)) return {};
  // The class takes precedence: the group is looked at only when NumeroClasse is 0. The kind and
  // the number chosen on the next statement must follow the same test, or the search would look up
  // a class number among groups.
  const TypeGenreRessource genre =
      service.NumeroClasse != 0 ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe;
  const uint32_t ressource =
      service.NumeroClasse != 0 ? service.NumeroClasse : service.NumeroGroupe;
  const std::vector<uint32_t> professeurs = termes.Professeurs(AService);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  auto& cours = TableDeBase<TXiCours>(Base());
  const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(Base());
  // Totals are kept in whole minutes and turned back into days only at the end, so repeated
  // additions of day fractions can't build up rounding error.
  int64_t minutesNormales = 0;
  int64_t minutesHistoriques = 0;
  bool avecNormal = false;
  const TypeEnsembleCardinal numeros = relations.CoursDeRessource(
      genre, ressource, TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique},
      TypeDomaine(), {}, true);
  // The cast is to a reference, so a base of another type throws std::bad_cast. The pointer
  // returned by Requetes, on the other hand, may be null and is tested for each course in the
  // loop.
  TRequetesCoursDEleve* requetesCours =
      dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesCoursDEleve>();
  for (const uint32_t numero : numeros.Items()) {
    const TypeCours& ligne = cours.Donnees(numero);
    // The course's subject for the resource: its link may name a subject of its own.
    uint32_t matiere = requetesCours ? requetesCours->MatiereDeCoursPourRessource(
                                           numero, genre, ressource, TypeDomaine::Plein())
                                     : 0;
    // Zero means either that no query object was available or that the link names no subject. In
    // both cases the course's own subject decides.
    if (matiere == 0) matiere = ligne.NumeroMatiere;
    if (matiere != service.NumeroMatiere) continue;
    const std::vector<uint32_t> siens = relations.ProfesseursDeCours(numero).Items();
    // A co-taught service counts only courses with at least two teachers, so a lesson given by one
    // of its teachers alone is left out.
    if (service.EstEnCoEnseignement && siens.size() < 2) continue;
    // Every teacher of the course must belong to the service, but the reverse isn't required. For
    // service teachers 4 and 7, a course with 4 alone passes here while one with 4 and 9 is
    // rejected. A course with no teacher passes too, since all_of is true on an empty range.
    const bool tousDuService = std::all_of(siens.begin(), siens.end(), [&](uint32_t AProfesseur) {
      return std::find(professeurs.begin(), professeurs.end(), AProfesseur) != professeurs.end();
    });
    if (!tousDuService) continue;
    // The grid gives a length in days, and 1440 is the number of minutes in a day. Rounding
    // absorbs floating-point noise, so 55/1440 of a day comes back as 55 and not 54. Halving is
    // then done per course: two 55-minute courses not held every week add 27 + 27 = 54 minutes,
    // not 55.
    int64_t minutes = ArrondiDelphi(
        static_cast<double>(grille.DureeDePlaces(static_cast<int32_t>(ligne.Duree))) * 1440.0);
    // A course not held every week counts for half a week, cut to the minute.
    if (ligne.Periode != SemaineAB) minutes /= 2;
    // A flag records that a normal course matched, rather than testing the total against zero, so
    // a normal course of zero minutes still keeps the historical total out.
    if (ligne.StatutCours == EnseignementNormal) {
      minutesNormales += minutes;
      avecNormal = true;
    } else {
      minutesHistoriques += minutes;
    }
  }
  // With 60 normal and 120 historical minutes the result is 60/1440 of a day. With only the
  // historical course it is 120/1440, and with no matching course it is 0.
  return TypeDuree(static_cast<double>(avecNormal ? minutesNormales : minutesHistoriques) / 1440.0);
}

TRef<IResultat> TServiceService::ReInitialiserVolumeHoraireDuTableau(
    const std::vector<uint32_t>& ATableauServices) {
  // The error option is fixed here instead of being chosen by the caller, unlike in the other
  // array operations. Each volume is computed from the courses just before it is stored.
  return ModifierTableauService(
      ATableauServices, OOT_ContinuerSiErreur, Services(),
      [&](uint32_t AService) { ModifierVolumeHoraire(AService, VolumeHoraireDesCours(AService)); });
}

// Entry point that checks its arguments and settles the period before handing over to
// AffecterCoefficientGeneral. Period 0 and any predefined period all become the first term, so
// setting a predefined second term through here acts on the first-term coefficient.
void TServiceService::ModifierCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                                 uint32_t ANumeroPeriodeNotation) {
  Services().VerifierArticleExiste(ANumeroService, false);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  uint32_t periode = ANumeroPeriodeNotation;
  if (periode == 0 || periodes.EstUnePeriodePredefinie(periode))
    periode = periodes.GetPeriodePredefinie(PremierTrimestre);
  // The check comes after the substitution, so it applies to the period really used and a caller
  // may pass 0.
  periodes.VerifierArticleExiste(periode, false);
  AffecterCoefficientGeneral(ANumeroService, ACoefficient, periode);
}

// Chooses which services receive the coefficient. It uses the period exactly as given, without the
// first-term substitution of ModifierCoefficientGeneral, and returns quietly when the service
// doesn't exist.
void TServiceService::AffecterCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                                 uint32_t ANumeroPeriodeNotation) {
  TTermesService termes = Termes();
  if (!termes.Existe(ANumeroService)) return;
  if (termes.Ligne(ANumeroService).NumeroClasse == 0) {
    // A service without a class passes the coefficient on to its children. This goes down one
    // level only: a child that has no class either is ignored by AppliquerCoefficientGeneral.
    for (const uint32_t enfant : termes.Enfants(ANumeroService))
      AppliquerCoefficientGeneral(enfant, ACoefficient, ANumeroPeriodeNotation);
    return;
  }
  AppliquerCoefficientGeneral(ANumeroService, ACoefficient, ANumeroPeriodeNotation);
}

// Brings the stored coefficient row in line with the requested value by creating, changing or
// deleting it. Cases that don't apply end in a silent return, so the caller gets no sign that
// nothing was written.
void TServiceService::AppliquerCoefficientGeneral(uint32_t AService, uint16_t ACoefficient,
                                                  uint32_t APeriode) {
  TTermesService termes = Termes();
  if (!termes.Existe(AService)) return;
  const TypeService service = termes.Ligne(AService);
  // Only services with a class carry a coefficient.
  if (service.NumeroClasse == 0) return;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  // A period that isn't predefined is accepted only if it is linked to the level of the service's
  // class. Predefined periods skip this test.
  if (!periodes.EstUnePeriodePredefinie(APeriode)) {
    const uint32_t niveau =
        TableDeBase<TXiClasse>(Base()).Donnees(service.NumeroClasse).NumeroNiveau;
    if (TableDeBase<TXiRelationNiveauPeriodeNotation>(Base()).ChercherRelation(APeriode, niveau) ==
        0)
      return;
  }
  // The row is found by subject, class and period, not by service number. Two services of one
  // class that resolve to the same subject therefore share a coefficient, and setting it through
  // one changes it for the other.
  const uint32_t matiere = termes.Services().GetMatiere(AService);
  auto& coefficients = TableDeBase<TXiCoefficientGeneral>(Base());
  const uint32_t ligne =
      coefficients.ChercherCoefficient(matiere, 0, 0, service.NumeroClasse, APeriode);
  // The coefficient 1 is the absence of a row.
  constexpr uint16_t kCoefficientUn = 256;
  const TRef<IServiceCoefficientGeneral> serviceCoefficients =
      ServiceDe<IServiceCoefficientGeneral>(*this);
  // Keeps the rule that no row is stored for kCoefficientUn. Starting with no row, 512 creates
  // one, 256 then deletes it, and a second 256 matches none of the branches and does nothing.
  if (ligne != 0 && ACoefficient == kCoefficientUn) {
    serviceCoefficients->Supprimer(ligne);
  } else if (ligne != 0) {
    serviceCoefficients->ModifierValeurCoefficient(ligne, ACoefficient);
  } else if (ACoefficient != kCoefficientUn) {
    uint32_t cree = 0;
    // Creer returns the number of the new row in cree, which is needed to read the row back and
    // compare its period.
    serviceCoefficients->Creer(matiere, 0, 0, service.NumeroClasse, ACoefficient, APeriode, cree);
    // The coefficients' own creation files a predefined period under the first term; a direct
    // setting keeps the period it was given.
    TypeCoefficientGeneral ligneCreee = coefficients.Donnees(cree);
    // Calls that came through ModifierCoefficientGeneral already carry the first term when the
    // period is predefined. The correction matters for callers of AffecterCoefficientGeneral that
    // pass another predefined period; without it their next search by that period would miss the
    // row.
    if (ligneCreee.NumeroPeriodeNotation != APeriode) {
      ligneCreee.NumeroPeriodeNotation = APeriode;
      serviceCoefficients->Modifier(cree, ligneCreee);
    }
  }
}

TRef<IResultat> TServiceService::ModifierCoefficientGeneralTableau(
    const std::vector<uint32_t>& ATableauServices, uint16_t ACoefficient,
    uint32_t ANumeroPeriodeNotation, TypeOptionOperationTableau AOption) {
  // A single service can touch several coefficient rows, one for each child with a class. The same
  // option goes to both the transaction wrapper and the array loop, and the two must stay in
  // agreement.
  return EnTransactionSiAnnulation(*this, AOption, [&]() {
    return ModifierTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
      ModifierCoefficientGeneral(AService, ACoefficient, ANumeroPeriodeNotation);
    });
  });
}

// Reapplies the configured defaults to subject services that aren't marked as personalised.
// EstPersonnalise is left false, so the method can be run again after the configuration changes
// and will reach the same services.
void TServiceService::ModifierParametrageParDefautDesNonPersonnalises() {
  const IParametresConfiguration& configuration =
      ParametresDeBase<TParametresConfiguration>(Base());
  auto parDefaut = [&](TypeGenreServiceParDefaut AGenre) {
    return configuration.GetParametresServiceParDefaut(AGenre);
  };
  TTermesService termes = Termes();
  for (const uint32_t numero : Services().ListeNumeros()) {
    if (!termes.Existe(numero)) continue;
    // This is a working copy: the assignments below have no effect until Modifier saves the row at
    // the end of the loop. Fields not assigned on the path taken keep their stored values.
    TypeService service = termes.Ligne(numero);
    if (service.GenreService != GS_Matiere || service.EstPersonnalise) continue;
    service.AfficherSousMatiere = parDefaut(gsdAvecSousServices);
    service.AfficherMoyenneSousMatiere = parDefaut(gsdAvecMoyennesSousServices);
    service.AppreciationParSousService = parDefaut(gsdAppreciationParSousService);
    const std::vector<uint32_t> sousServices = termes.SousServices(numero);
    if (sousServices.empty()) {
      service.AfficherProfResponsable = parDefaut(gsdAfficherProfServiceSansSousServices);
      // Without sub-services the subject average is switched on directly, whatever the
      // configuration says about AvecMoyenneMatiere.
      service.AvecMoyenneMatiere = true;
    } else {
      service.AvecMoyenneMatiere = parDefaut(gsdAvecMoyenneMatiere);
      std::vector<uint32_t> autres;
      if (service.EstEnCoEnseignement)
        for (const uint32_t sousService : sousServices) {
          // Collects the distinct sub-service teachers other than the service's own, and only for
          // co-teaching. With main teacher 4 and sub-services taught by 4, 7 and 7, the list is
          // just 7 and the first branch below applies; with 7 and 9 it has two entries and the
          // second applies. Without co-teaching it stays empty.
          const uint32_t professeur = termes.Ligne(sousService).NumeroProfesseur;
          if (professeur != service.NumeroProfesseur &&
              std::find(autres.begin(), autres.end(), professeur) == autres.end())
            autres.push_back(professeur);
        }
      if (autres.size() < 2) {
        service.AfficherProfResponsable = parDefaut(gsdAfficherProfServiceMonoEnseignant);
      } else {
        service.AfficherProfResponsable = parDefaut(gsdProfResponsable);
        service.AfficherToutProfSurLigneResponsable = parDefaut(gsdToutProfSurLigneResponsable);
        service.AfficherProfSousMatiere = parDefaut(gsdProfSousMatiere);
      }
    }
    service.AfficherMatiereSousService = parDefaut(gsdMatiereSousService);
    service.AfficherMatiereProfSurMemeLigne = parDefaut(gsdMatiereProfSurMemeLigne);
    Modifier(numero, service);
  }
}

// Copies report-card order and visibility from one class to others, matching services by subject.
// The other display settings are not copied. If the model class is itself in the list, its later
// services of a repeated subject take the values of the first.
void TServiceService::AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(
    uint32_t ANumeroClasse, const std::vector<uint32_t>& ATableauClasses) {
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, true);
  TTermesService termes = Termes();
  // Keeps only a class's unattached subject services. The same filter serves the model and the
  // target classes, so sub-services and attached services are neither a source nor changed.
  auto servicesDeClasse = [&](uint32_t AClasse) {
    std::vector<uint32_t> retenus;
    for (const uint32_t numero : Services().ListeNumeros())
      if (termes.Existe(numero) && termes.Ligne(numero).NumeroClasse == AClasse &&
          termes.Ligne(numero).GenreService == GS_Matiere &&
          termes.Ligne(numero).IdentServiceRattachement == 0)
        retenus.push_back(numero);
    return retenus;
  };
  std::vector<std::pair<uint32_t, uint32_t>> modeles;  // subject, model
  for (const uint32_t numero : servicesDeClasse(ANumeroClasse)) {
    const uint32_t matiere = termes.Ligne(numero).NumeroMatiere;
    bool connu = false;
    for (const auto& [sujet, modele] : modeles) connu = connu || sujet == matiere;
    // The first service listed for a subject becomes its model. If 12 and then 15 both teach
    // subject 3, 12 is kept and 15 ignored, which leaves at most one match per subject in the loop
    // below.
    if (!connu) modeles.emplace_back(matiere, numero);
  }
  // A model class with no usable service ends the operation here. Going on would reset the order
  // and visibility of all services selected in the target classes.
  if (modeles.empty()) return;
  for (const uint32_t classe : ATableauClasses)
    for (const uint32_t numero : servicesDeClasse(classe)) {
      // These starting values are also written when the model class lacks the subject: such a
      // service loses its previous order and becomes visible instead of being left alone.
      uint32_t ordre = TXiService::kOrdreDansReleveNonDefini;
      bool visible = true;
      for (const auto& [sujet, modele] : modeles)
        if (sujet == termes.Ligne(numero).NumeroMatiere && termes.Existe(modele)) {
          ordre = termes.Ligne(modele).OrdreDansReleve;
          visible = termes.Ligne(modele).VisibleDansReleve;
        }
      // Order and visibility are saved by two separate single operations, and the method returns
      // no result object for the services it changes.
      ModifierOrdreDansReleve(numero, ordre);
      ModifierVisibiliteDansReleve(numero, visible);
    }
}

}  // namespace calvane
