/*
 * For each placed cousin of the couple, refuses the places that would put subject 2 within one
 * sequence after subject 1. One Appliquer call handles one cousin in both directions: the course
 * after a cousin of subject 1, and the course before a cousin of subject 2. A parent whose
 * children mix subjects is handled offset by offset, any other course by a range of places. The
 * master and slave courses are written into the shared PreViolation ahead of each refusal, with
 * CoursDeSuccession choosing which course is named.
 */
#include "timetable/contraintes/MrvContrainteSuccessionMatieres.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

uint32_t CoursDeSuccession(TBaseXiMrv& ABase, uint32_t ACours, uint32_t AMatiere,
                           bool AOptimiserPeres) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  // ACours comes back unchanged when the option is off, its row is missing or it is no parent, and
  // also below when no child teaches AMatiere.
  if (!AOptimiserPeres || !cours.ArticleExiste(ACours) ||
      cours.Donnees(ACours).Parente != CoursPere)
    return ACours;
  for (uint32_t fils : cours.NumerosCoursFils(ACours))
    if (cours.NumeroMatiere(fils) == AMatiere) return fils;
  return ACours;
}

TContrainteSuccessionMatieres::TContrainteSuccessionMatieres(TBaseXiMrv* ABase,
                                                             TContrainteCoupleMatieres& ACouple)
    : TContrainteIndirecteCours(ABase, {DiagSuccessionMatiere}, DiagSuccessionMatiere, &ACouple),
      FCouple(ACouple) {}

void TContrainteSuccessionMatieres::Appliquer(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  TypePlaceCousin cousin;
  if (!PlaceDuCousin(cousin) || !contexte.JourEstAEvaluer(cousin.Jour)) return;
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  const uint32_t parJour = info.PlacesParJour;
  const uint32_t s = cousin.Jour * parJour;
  PlagerViolation(s, s + parJour - 1, pvJournee, kSansLimiteDemiJournee, kSansLimiteDemiJournee);
  const TypeDomaine semaines =
      contexte.DomaineLienStdRcrMemeJour(ADomaine * FCouple.DomainePresence());
  if (semaines.EstVide()) return;
  const TypePresenceMatieres& presence = FCouple.PresenceDansCoursAEvaluer();
  // At least one place, so that a setting of 0 still forbids direct contact.
  const uint32_t q = std::max<uint32_t>(info.PlacesParSequence, 1);
  const uint32_t e = cousin.Position;
  // One past the cousin's last place: a cousin on places 2 and 3 has e = 2 and f = 4.
  const uint32_t f = e + cousin.Duree;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const uint32_t numeroCousin = contexte.TableCours().Courant().NumeroArticleCourant();
  const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
      FCouple.NumeroContrainte(SuccessionInterdite);
  const auto* jeu = dynamic_cast<const TJeuDeContraintesCours*>(FJeu);
  // Without a constraint set of this type the option counts as off, and parents are named as they
  // are.
  const bool optimiserPeres = jeu && jeu->OptimiserCousinsPeresHomogenes;
  TBaseXiMrv& base = contexte.Base();
  if (FCouple.EstPereHeterogene()) {
    // Offset by offset: the start that puts a child of the other subject right after, or
    // right before, the cousin.
    const TTableauDomaine* genants = contexte.Genants();
    // APosition is the place of the day that the child at ADecalage must not take, so the start is
    // that place less the offset. With f = 4 and a child at offset 1, the start refused is 3.
    // Starts before the day and places past its end are dropped, since they belong to another day.
    auto refuser = [&](int32_t ASemaine, int64_t APosition, uint32_t ADecalage) {
      if (APosition < ADecalage || APosition >= static_cast<int64_t>(parJour)) return;
      const uint32_t debut = static_cast<uint32_t>(APosition) - ADecalage;
      if (genants && debut < genants->GetCount() && genants->GetDomaine(debut).Contient(ASemaine))
        return;
      AValeursPlaces.InterdirePlace(ASemaine, s + debut, DiagSuccessionMatiere, DiagnoPourRessource,
                                    true, TGenants::CreateSolo(cousin.Cours->NumeroCoursPere),
                                    FCouple.Matiere1(), FCouple.Matiere2());
    };
    // Both can hold for the same cousin, so master and slave are rewritten before each call of
    // refuser. The master is the course of subject 1 in both directions, whichever of the two is
    // the cousin.
    const bool apres = FCouple.CousinAMatiere1();
    const bool avant = FCouple.CousinAMatiere2();
    for (int32_t semaine = 0; semaine <= 53; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      for (uint32_t j = 0; j < duree; ++j) {
        const TypePresenceMatieres& position = FCouple.PresenceALaPosition(semaine, j);
        for (uint32_t i = 0; i < q; ++i) {
          if (apres && position.Matiere2) {
            Violable().PreViolation.FCoursMaitre =
                CoursDeSuccession(base, numeroCousin, FCouple.Matiere1(), optimiserPeres);
            Violable().PreViolation.FCoursEsclave =
                CoursDeSuccession(base, numeroCours, FCouple.Matiere2(), optimiserPeres);
            refuser(semaine, static_cast<int64_t>(f) + i, j);
          }
          // The test on i stops at the day's first place: with e = 1 and q = 2, only place 0 is
          // looked at.
          if (avant && position.Matiere1 && i < e) {
            Violable().PreViolation.FCoursMaitre =
                CoursDeSuccession(base, numeroCours, FCouple.Matiere1(), optimiserPeres);
            Violable().PreViolation.FCoursEsclave =
                CoursDeSuccession(base, numeroCousin, FCouple.Matiere2(), optimiserPeres);
            refuser(semaine, static_cast<int64_t>(e) - i - 1, j);
          }
        }
      }
    }
    // The ranges below treat the course as one block, which would refuse too much when only some
    // of its offsets teach the couple.
    return;
  }
  // Subject 2 right after a cousin of subject 1.
  if (FCouple.CousinAMatiere1() && presence.Matiere2 && f < parJour) {
    Violable().PreViolation.FCoursMaitre =
        CoursDeSuccession(base, numeroCousin, FCouple.Matiere1(), optimiserPeres);
    Violable().PreViolation.FCoursEsclave =
        CoursDeSuccession(base, numeroCours, FCouple.Matiere2(), optimiserPeres);
    // A cousin on places 2 and 3 with q = 2 gives places 4 and 5. The range is cut at the day's
    // last place, so it does not run into the next day.
    AValeursPlaces.Interdire(semaines, s + f, s + std::min(parJour - 1, f + q - 1), duree, masque,
                             contexte.Genants(), DiagSuccessionMatiere, DiagnoPourRessource, true,
                             TGenants::CreateSolo(cousin.Cours->NumeroCoursPere),
                             FCouple.Matiere1(), FCouple.Matiere2());
  }
  // Subject 1 right before a cousin of subject 2.
  if (FCouple.CousinAMatiere2() && presence.Matiere1 && e > 0) {
    Violable().PreViolation.FCoursMaitre =
        CoursDeSuccession(base, numeroCours, FCouple.Matiere1(), optimiserPeres);
    Violable().PreViolation.FCoursEsclave =
        CoursDeSuccession(base, numeroCousin, FCouple.Matiere2(), optimiserPeres);
    // Subtracting only when e exceeds q keeps the unsigned value from wrapping: e = 5 and q = 2
    // give places 3 and 4, e = 1 and q = 2 give place 0 alone.
    AValeursPlaces.Interdire(semaines, s + (e > q ? e - q : 0), s + e - 1, duree, masque,
                             contexte.Genants(), DiagSuccessionMatiere, DiagnoPourRessource, true,
                             TGenants::CreateSolo(cousin.Cours->NumeroCoursPere),
                             FCouple.Matiere1(), FCouple.Matiere2());
  }
}

}  // namespace calvane
