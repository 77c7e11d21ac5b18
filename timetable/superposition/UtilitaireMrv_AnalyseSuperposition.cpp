/*
 * Finds the courses that stand in the way of putting a course at a given place, duration and set
 * of weeks, and reports the kinds of obstacle as a set of flags. ChercherGenants narrows the
 * weeks, then studies the course alone or a whole parent child by child; AnalyserCours lists the
 * courses sharing a resource and AnalyserCousin judges each one. Shared rooms are only counted at
 * that stage and settled afterwards by GenantsCollectifs. The members describing the studied
 * course are rewritten for each child, while the courses found in the way add up over the search.
 * The free functions at the end build on this.
 */
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

#include <algorithm>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "timetable/cousins/MrvRechercheCousins.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {

namespace {

// Historic courses are left out here on purpose of the flags: they have their own obstacle flags
// and detail set, and EstCommeSubstitut adds them where both kinds are treated alike.
constexpr TypeEnsembleStatut kStatutsSubstituts{EnseignementRemplacement, EnseignementAnnule,
                                                EnseignementPermanence};
// Every cause of cancellation; what a course does not take place for.
constexpr TypeCausesAnnulationCours kCausesParDefaut{cacAbsence,         cacManuelle,
                                                     cacPourFairePlace,  cacTemporaire,
                                                     cacSubstitut,       cacSessionConseil,
                                                     cacConseilDeClasse, cacJourFerie,
                                                     cacHistorique,      cacCalvaneSuperposition};

bool EstCommeSubstitut(TypeStatutCours AStatut) {
  return kStatutsSubstituts.Contient(AStatut) || AStatut == EnseignementHistorique;
}
// A historic course satisfies this test and EstCommeSubstitut as well, so the two are not
// opposites and a condition using both can hold for a single status.
bool EstNormalOuHistorique(TypeStatutCours AStatut) {
  return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}
// Both ranges exclude their end, so courses that merely touch do not meet: places 4 to 5 (start 4,
// duration 2) and a course starting at 6 give 6 < 6, which is false.
bool SeRencontrent(uint32_t ADebut1, uint32_t ADuree1, uint32_t ADebut2, uint32_t ADuree2) {
  return ADebut1 < ADebut2 + ADuree2 && ADebut2 < ADebut1 + ADuree1;
}

// The weeks on which the course does not take place, within ADomaine.
TypeDomaine DomaineNonEffectif(TBaseXiMrv& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                               TypeCausesAnnulationCours ACauses) {
  auto* emploi = ABase.Requetes<TRequetesEmploiDuTemps>();
  if (!emploi || ADomaine.EstVide()) return {};
  auto& cours = TableDeBase<TXiCours>(ABase);
  // A trial course has no weeks of its own yet: only its cancellations count.
  const TypeDomaine propres = ADomaine * cours.Donnees(ACours).DomaineCours;
  // What is left are the course's own weeks on which it is lost. With own weeks 1 to 10, ADomaine
  // 5 to 15 and effective weeks 5 to 8, propres is 5 to 10 and the result is 9 to 10.
  return propres - emploi->DomaineEffectifCours(ACours, propres, ACauses);
}

}  // namespace

TAnalyseurSuperposition::TAnalyseurSuperposition(
    TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, TypeModeAnalyseSuperposition AModeAnalyse,
    TypePriseEnCompteAnnulations AModeCompteAnnulations)
    : FBaseXi(ABase),
      FModeAnalyse(AModeAnalyse),
      FModeCompteAnnulations(AModeCompteAnnulations),
      FDateEffet(ADateEffet) {
  // These statuses filter the search for courses sharing a resource in AnalyserCours, so in the
  // annual mode for normal courses a substitute is not even looked at.
  FStatutsCherches =
      AModeAnalyse == cAnalyseNormauxZavAnnuel
          ? TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}
          : TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                               EnseignementPermanence, EnseignementHistorique};
}

// Cuts a set of weeks down to those a normal course can occupy: its fortnight if it has one, minus
// the weeks cancelled for cacCalvaneSuperposition alone. It serves for the studied course and, in
// AnalyserCousin, for the other course too. Other statuses keep their weeks untouched.
TypeDomaine TAnalyseurSuperposition::RestreindreDomaine(const TypeCours& ACours,
                                                        TypeGenrePeriode APeriode,
                                                        uint32_t ANumeroCours,
                                                        const TypeDomaine& ADomaine) {
  if (ACours.StatutCours != EnseignementNormal) return ADomaine;
  TypeDomaine semaines = ADomaine;
  if (APeriode == SemaineA || APeriode == SemaineB)
    semaines = semaines * DomaineDePeriode(FBaseXi, APeriode);
  semaines.EnleverDomaine(
      DomaineNonEffectif(FBaseXi, ANumeroCours, semaines, {cacCalvaneSuperposition}));
  return semaines;
}

bool TAnalyseurSuperposition::EstHorsGrille(const TypePlaceEtDuree& AEmplacement) const {
  const TypeInfoGrilleCalcul info = FBaseXi.Blocs().Grille->GetInfoGrilleCalcul();
  // A zero duration is handled apart because Place + Duree - 1 is unsigned and would wrap round
  // for place 0.
  if (AEmplacement.Duree == 0) return AEmplacement.Place >= info.PlacesParSemaine;
  const uint32_t derniere = AEmplacement.Place + AEmplacement.Duree - 1;
  if (derniere >= info.PlacesParSemaine) return true;
  // A course may not run over into the next day. With 10 places a day, place 8 and duration 3 end
  // at place 10: 8 / 10 is 0 but 10 / 10 is 1, so it is off the grid. The test on zero avoids
  // dividing by it.
  return info.PlacesParJour != 0 &&
         AEmplacement.Place / info.PlacesParJour != derniere / info.PlacesParJour;
}

// AConditionsArret both tells which obstacles end the search and, for an absent resource, whether
// the check is made at all. An empty set lets the search run to its end, which a caller needs in
// order to get the complete list of courses in the way.
TypeObstaclesSuperposition TAnalyseurSuperposition::ChercherGenants(
    uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
    TypeObstaclesSuperposition AConditionsArret) {
  // Room counts and cancelled weeks belong to one search; keeping them would add the occurrences
  // of an earlier placement to this one.
  FInfosGroupe.clear();
  FCousinsDejaAnnules.clear();
  auto& tableCours = TableDeBase<TXiCours>(FBaseXi);
  const TypeCours cours = tableCours.Donnees(ANumeroCours);
  TypePlaceEtDuree emplacement = AEmplacement;
  emplacement.Domaine =
      RestreindreDomaine(cours, AEmplacement.Periode, ANumeroCours, AEmplacement.Domaine);
  TypeObstaclesSuperposition resultat;
  if (EstHorsGrille(emplacement)) {
    // When the caller does not stop on it, being off the grid is only recorded and the rest of the
    // analysis still runs.
    if (AConditionsArret.Contient(rasHorsGrille)) return {rasHorsGrille};
    resultat.Inclure(rasHorsGrille);
  }
  if (AConditionsArret.Contient(rasRessourceAbsente) && RessourceAbsente(ANumeroCours, emplacement))
    return {rasRessourceAbsente};
  FStatutEtudie = cours.StatutCours;
  // A parent is judged through its children, which hold the places and resources that are
  // compared; their offsets are applied from the place asked for the parent.
  if (cours.Parente == CoursPere) {
    FGenantsSimples = TypeEnsembleCardinal();
    return resultat + AnalyserPereParFils(ANumeroCours, emplacement, AConditionsArret);
  }
  // In these two modes moving a child means moving its whole parent, so the siblings are checked
  // as well. A child of the parent being personalised is the exception: it moves on its own and is
  // studied alone further down.
  if (cours.Parente == CoursFils &&
      (FModeAnalyse == cAnalyseNormauxZavAnnuel || FModeAnalyse == cAnalyseContraignante) &&
      cours.NumeroCoursPere != FPereEnPersonnalisation) {
    const TypeCours pere = tableCours.Donnees(cours.NumeroCoursPere);
    TypePlaceEtDuree emplacementPere = emplacement;
    // A child's Place is an offset inside its parent. A child of offset 1 asked at place 13 puts
    // the parent at 12, and AnalyserPereParFils brings the child back to 13. The test keeps the
    // unsigned subtraction from going below 0.
    emplacementPere.Place = emplacement.Place >= cours.Place ? emplacement.Place - cours.Place : 0;
    emplacementPere.Duree = pere.Duree;
    // A parent held in both fortnights can have children in either, so the weeks are widened from
    // the child's to the periods touched under the parent's calendar. AnalyserPereParFils then
    // cuts them back to the fortnight of each child.
    if (pere.Periode == SemaineAB) {
      emplacementPere.Periode = SemaineAB;
      if (auto* domaines = FBaseXi.Requetes<TRequetesDomaines>()) {
        TypeDomaine touchees;
        domaines->DomaineDesPeriodesTouchees(emplacement.Domaine, pere.NumeroCalendrier, touchees);
        emplacementPere.Domaine = touchees;
      }
    }
    FGenantsSimples = TypeEnsembleCardinal();
    return resultat + AnalyserPereParFils(cours.NumeroCoursPere, emplacementPere, AConditionsArret);
  }
  // Zero means that no parent is moving, which leaves siblings outside the studied family. The
  // parent's place is set to one past the last place of the week, a value that no place on the
  // grid can equal.
  FCoursPereEtudie = 0;
  FPlacePereEtudiee = FBaseXi.Blocs().Grille->GetInfoGrilleCalcul().PlacesParSemaine;
  FGenantsSimples = TypeEnsembleCardinal();
  return resultat + AnalyserCours(ANumeroCours, emplacement, AConditionsArret);
}

// True as soon as one resource of the course is absent during the slot on one of the weeks it is
// linked for. A missing query service or a zero duration counts as no absence.
bool TAnalyseurSuperposition::RessourceAbsente(uint32_t ANumeroCours,
                                               const TypePlaceEtDuree& AEmplacement) const {
  auto* absences = FBaseXi.Requetes<TRequetesAbsenceRessource>();
  auto* places = FBaseXi.Requetes<TRequetesPlaces>();
  if (!absences || !places || AEmplacement.Duree == 0) return false;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
  for (uint32_t lien : liens.NumerosDeCours(ANumeroCours)) {
    const TypeRelationCoursRessource& ligne = liens.Donnees(lien);
    const TypeDomaine semaines = ligne.DomaineRelation * AEmplacement.Domaine;
    // Absences are looked up by place in the year, so each week of the link is converted
    // separately, from the first to the last place of the slot, both included.
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (semaines.Contient(semaine) &&
          absences->RessourceAbsenteEntre(
              ligne.GenreRessource, ligne.NumeroRessource, true,
              places->PlaceAnnee(AEmplacement.Place, semaine),
              places->PlaceAnnee(AEmplacement.Place + AEmplacement.Duree - 1, semaine)))
        return true;
  }
  return false;
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserPereParFils(
    uint32_t ANumeroPere, const TypePlaceEtDuree& AEmplacement,
    TypeObstaclesSuperposition AConditionsArret) {
  auto& tableCours = TableDeBase<TXiCours>(FBaseXi);
  // Set before the children are analysed: AnalyserCousin uses both values to recognise siblings
  // and to place them where the parent would go instead of where they are now.
  FCoursPereEtudie = ANumeroPere;
  FPlacePereEtudiee = AEmplacement.Place;
  TypeObstaclesSuperposition resultat;
  for (uint32_t fils : tableCours.NumerosCoursFils(ANumeroPere)) {
    const TypeCours ligne = tableCours.Donnees(fils);
    TypePlaceEtDuree emplacement = AEmplacement;
    emplacement.Place = AEmplacement.Place + ligne.Place;
    emplacement.Duree = ligne.Duree;
    // Only a parent asked for both fortnights lets its children keep their own; otherwise every
    // child takes the period and weeks asked for the parent.
    if (AEmplacement.Periode == SemaineAB) {
      emplacement.Periode = ligne.Periode;
      if (ligne.Periode == SemaineA || ligne.Periode == SemaineB)
        emplacement.Domaine = emplacement.Domaine * DomaineDePeriode(FBaseXi, ligne.Periode);
    }
    // Each call replaces the studied course and its slot, but FGenantsSimples is kept, so the
    // courses in the way of all the children analysed end up in one list.
    resultat += AnalyserCours(fils, emplacement, AConditionsArret);
    if (!(resultat * AConditionsArret).Vide()) break;
  }
  return resultat;
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserCours(
    uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
    TypeObstaclesSuperposition AConditionsArret) {
  auto& tableCours = TableDeBase<TXiCours>(FBaseXi);
  const TypeCours cours = tableCours.Donnees(ANumeroCours);
  FCoursEtudie = ANumeroCours;
  FEmplacementEtudie = AEmplacement;
  // Two sets of weeks are kept for AnalyserCousin: FDomaineEtendu, the weeks asked within the
  // course's potential ones, serves against outside courses, and FDomaineEffet, the weeks asked
  // minus the cancelled ones, against siblings and children.
  FDomaineEtendu = AEmplacement.Domaine * cours.DomainePotentiel;
  FDomaineEffet = AEmplacement.Domaine -
                  DomaineNonEffectif(FBaseXi, ANumeroCours, AEmplacement.Domaine, kCausesParDefaut);

  // The collective rooms of the course, and the groups above them.
  auto& liens = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
  auto& salles = TableDeBase<TXiSalle>(FBaseXi);
  auto& relationsSalles = TableDeBase<TXiRelationSalles>(FBaseXi);
  auto retenir = [&](uint32_t ASalle) {
    if (!salles.ArticleExiste(ASalle)) return;
    const int32_t occurrences = salles.Donnees(ASalle).NombreDOccurences;
    // Only rooms that can hold several courses at once get an entry; a room of a single occurrence
    // is treated as a plain conflict in AnalyserCousin. AjouterOccurrence ignores rooms without an
    // entry, so this must be filled before the courses are gone through.
    if (occurrences > 1) FInfosGroupe[ASalle].FNbOccurrencesAutorisees = occurrences;
  };
  for (uint32_t lien : liens.NumerosDeCours(ANumeroCours)) {
    const TypeRelationCoursRessource& ligne = liens.Donnees(lien);
    if (ligne.GenreRessource != Salle || (ligne.DomaineRelation * AEmplacement.Domaine).EstVide())
      continue;
    retenir(ligne.NumeroRessource);
    // The groups are tried even if the room itself was not kept, as each has a number of
    // occurrences of its own.
    for (uint32_t groupe : relationsSalles.GroupesAuDessus(ligne.NumeroRessource)) retenir(groupe);
  }

  // The cached cancelled weeks depend on the studied course and its slot, both of which have just
  // changed.
  FDomaineAnnuleEnCache = false;
  TypeObstaclesSuperposition resultat;
  TypeListeCardinalDomaine cousins;
  RelationsCousinsDeCours(FBaseXi, FDateEffet, ANumeroCours, AEmplacement.Domaine, FStatutsCherches,
                          true, cousins);
  for (const TypeCardinalDomaine& cousin : cousins) {
    // The number in this list is that of a link between a course and a resource, not of a course.
    // A course sharing two resources can therefore come up twice, with different weeks.
    const TypeRelationCoursRessource& ligne = liens.Donnees(cousin.Numero);
    resultat += AnalyserCousin(ligne.NumeroCours, ligne.GenreRessource, cousin.Domaine,
                               ligne.NumeroRessource);
    if (!(resultat * AConditionsArret).Vide()) return resultat;
  }
  // Over part of the year the parts' shared pupils are those of that part
  // only: the siblings whose parts share pupils with the course's over the
  // whole year are in its way too.
  if (!FDateEffet.EstAnnuel() && FPereEnPersonnalisation != 0 &&
      FBaseXi.OptionsRequetes().EmpecherElevesEnCommunCoursFreres)
    if (auto* requetes = FBaseXi.Requetes<TRequetesCoursDeRessource>())
      for (const TypeRelationCoursRessource& ligne : requetes->RelationsDesFilsSurPartiesLiees(
               FPereEnPersonnalisation, ANumeroCours, AEmplacement.Domaine)) {
        resultat += AnalyserCousin(ligne.NumeroCours, ligne.GenreRessource, ligne.DomaineRelation,
                                   ligne.NumeroRessource);
        if (!(resultat * AConditionsArret).Vide()) return resultat;
      }
  // Comes last because a room can be judged only once all its occupants are counted, and because
  // GenantsCollectifs leaves out the courses already found in the way for another reason.
  for (auto& [salle, info] : FInfosGroupe) {
    resultat += GenantsCollectifs(info, AConditionsArret);
    if (!(resultat * AConditionsArret).Vide()) return resultat;
  }
  return resultat;
}

// The family is the studied course, the parent being moved, and the children of either.
// FCoursPereEtudie is tested against 0 so that a course whose parent number is 0 does not pass for
// a sibling when no parent is moving.
bool TAnalyseurSuperposition::EstDeLaFamilleEtudiee(uint32_t ACours) const {
  if (ACours == FCoursEtudie || (FCoursPereEtudie != 0 && ACours == FCoursPereEtudie)) return true;
  const uint32_t pere = TableDeBase<TXiCours>(FBaseXi).Donnees(ACours).NumeroCoursPere;
  return pere != ACours &&
         (pere == FCoursEtudie || (FCoursPereEtudie != 0 && pere == FCoursPereEtudie));
}

// Weeks on which the studied course counts as cancelled when it meets a substitute. They are
// worked out on first need and kept until AnalyserCours moves to another course; for a studied
// course that is not normal the set stays empty.
const TypeDomaine& TAnalyseurSuperposition::DomaineAnnule() {
  if (FDomaineAnnuleEnCache) return FDomaineAnnule;
  FDomaineAnnuleEnCache = true;
  FDomaineAnnule = TypeDomaine();
  if (FStatutEtudie != EnseignementNormal) return FDomaineAnnule;
  TypeCausesAnnulationCours causes = kCausesParDefaut;
  // A cancellation made to leave room is not counted as freeing the course, except in the mode
  // that looks for new overlaps, where the full list of causes is restored.
  causes.Exclure(cacPourFairePlace);
  bool ignorer = false;
  if (FModeAnalyse == cAnalyseNouvellesSuperpositions) causes = kCausesParDefaut;
  if ((FModeAnalyse == cAnalyseAvecSubstitutsZavAnnuel || FModeAnalyse == cAnalyseContraignante) &&
      FModeCompteAnnulations == cAnnulationsModeIgnorer)
    ignorer = true;
  if (!ignorer)
    FDomaineAnnule = DomaineNonEffectif(FBaseXi, FCoursEtudie, FEmplacementEtudie.Domaine, causes);
  return FDomaineAnnule;
}

// Judges one course met through one resource on the weeks ADomaine. It drops the pairs that cannot
// clash, works out where the other course sits, removes the weeks that do not count, then either
// names the course as in the way or, for a shared room, only counts its occurrences. ADomaine is a
// copy that shrinks on the way.
TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserCousin(uint32_t ACousin,
                                                                   TypeGenreRessource AGenre,
                                                                   TypeDomaine ADomaine,
                                                                   uint32_t ANumeroRessource) {
  auto& tableCours = TableDeBase<TXiCours>(FBaseXi);
  const TypeCours cousin = tableCours.Donnees(ACousin);
  if (cousin.Parente == CoursPere || ACousin == FCousinAIgnorer) return {};
  auto& substituts = TableDeBase<TXiRelationCoursSubstitut>(FBaseXi);
  const bool cousinSubstitut = EstCommeSubstitut(cousin.StatutCours);
  const bool etudieSubstitut = EstCommeSubstitut(FStatutEtudie);
  // A substitute does not hinder the course it replaces, provided it replaces it on all the common
  // weeks. Common weeks 5 to 6 within a substitution of weeks 5 to 8 are dropped; common weeks 5
  // to 9 go on, because week 9 is not covered. The next test is the same with the roles exchanged.
  if (cousinSubstitut && EstNormalOuHistorique(FStatutEtudie) &&
      ADomaine <= substituts.DomaineDeSubstitution(FCoursEtudie, ACousin))
    return {};
  if (EstNormalOuHistorique(cousin.StatutCours) && etudieSubstitut &&
      ADomaine <= substituts.DomaineDeSubstitution(ACousin, FCoursEtudie))
    return {};
  // A substitute met only on weeks when the studied normal course does not take place is no
  // hindrance.
  if (cousinSubstitut && FStatutEtudie == EnseignementNormal &&
      (ADomaine * FDomaineEffet).EstVide())
    return {};

  // Where the other course sits.
  const uint32_t pere = cousin.Parente == CoursFils ? cousin.NumeroCoursPere : 0;
  bool frere = false;
  uint32_t place = 0;
  // The studied course goes on through the method so that its own occurrences are counted in a
  // shared room; it is left out later as a plain conflict.
  if (ACousin == FCoursEtudie) {
    place = FEmplacementEtudie.Place;
  } else if (pere != 0 && FCoursPereEtudie != 0 && pere == FCoursPereEtudie) {
    // Siblings move along with the parent, so their stored position is ignored: with the parent
    // tried at place 12, a sibling of offset 1 is taken to be at 13.
    place = FPlacePereEtudiee + cousin.Place;
    frere = true;
  } else if (pere != 0 && pere == FCoursEtudie) {
    place = FEmplacementEtudie.Place;
  } else {
    // While a parent is being personalised, real places can be compared only if that parent is
    // itself on the timetable. Otherwise its children are compared by their offsets inside it, in
    // the branch below.
    const bool personnalisationPosee = FPereEnPersonnalisation == 0 ||
                                       tableCours.EtatCours(FPereEnPersonnalisation) == Pose ||
                                       tableCours.EtatCours(FPereEnPersonnalisation) == Impose;
    const TypeEtatCours etat = tableCours.EtatCours(ACousin);
    if ((etat == Impose || etat == Pose) && personnalisationPosee) {
      place = tableCours.PlaceReelle(cousin);
    } else if (pere != 0 && pere == FPereEnPersonnalisation) {
      place = cousin.Place;
      frere = true;
    } else {
      // A course that is not on the timetable occupies no place and cannot be in the way.
      return {};
    }
  }
  if (!SeRencontrent(place, cousin.Duree, FEmplacementEtudie.Place, FEmplacementEtudie.Duree))
    return {};

  // Cancellations of the studied course.
  if (EstNormalOuHistorique(FStatutEtudie) && EstCommeSubstitut(cousin.StatutCours) &&
      cousin.StatutCours != FStatutEtudie) {
    const TypeDomaine& annule = DomaineAnnule();
    // This mode asks that the studied course be cancelled on all the weeks asked; the others need
    // only the common weeks. With weeks 3 and 4 asked, week 3 cancelled and week 3 in common, the
    // substitute is kept here and dropped in the other modes. The test on an empty set is needed
    // because an empty set is contained in any other.
    if (FModeAnalyse == cAnalyseZavSemaine) {
      if (!FEmplacementEtudie.Domaine.EstVide() && FEmplacementEtudie.Domaine <= annule) return {};
    } else if (!annule.EstVide() && ADomaine <= annule) {
      return {};
    }
  }
  // Courses already cancelled on some of the weeks.
  const bool modeAnnuel = FModeAnalyse == cAnalyseNormauxZavAnnuel ||
                          FModeAnalyse == cAnalyseAvecSubstitutsZavAnnuel ||
                          FModeAnalyse == cAnalyseContraignante;
  // Removes the weeks on which the other course is cancelled, since it leaves its resources free
  // then. The family is excluded because its courses are compared through the weeks of the studied
  // course.
  if (EstNormalOuHistorique(cousin.StatutCours) &&
      ((FModeAnalyse == cAnalyseNouvellesSuperpositions && etudieSubstitut) ||
       FModeAnalyse == cAnalyseZavSemaine || (modeAnnuel && etudieSubstitut) ||
       (modeAnnuel && cousin.StatutCours == EnseignementHistorique)) &&
      !EstDeLaFamilleEtudiee(ACousin)) {
    const TypeDomaine absent = DomaineNonEffectif(FBaseXi, ACousin, ADomaine, kCausesParDefaut);
    if (!absent.EstVide()) {
      ADomaine.EnleverDomaine(absent);
      // The weeks are noted only when the studied course replaces the other one on none of them,
      // so what is noted are cancellations that have another origin. Repeated meetings add their
      // weeks together.
      if (substituts.DomaineDeSubstitution(ACousin, FCoursEtudie).EstVide())
        FCousinsDejaAnnules[ACousin] = FCousinsDejaAnnules[ACousin] + absent;
      if (ADomaine.EstVide()) return {};
    }
  }

  const bool filsEtudie = pere != 0 && pere == FCoursEtudie;
  // A sibling or child is compared on the weeks when the studied course really takes place; an
  // outside course on the potential weeks, cancelled ones included.
  ADomaine = ADomaine * ((frere || filsEtudie) ? FDomaineEffet : FDomaineEtendu);
  ADomaine = RestreindreDomaine(cousin, tableCours.PeriodeReelle(cousin), ACousin, ADomaine);
  if (ADomaine.EstVide()) return {};
  bool compte = true;
  // The undesignated teacher and rooms with several occurrences can be used by several courses at
  // once, so sharing them is not a conflict in itself. A room missing from the table is treated as
  // an ordinary one.
  if (AGenre == Professeur) {
    compte = ANumeroRessource != TableDeBase<TXiProfesseur>(FBaseXi).ProfesseurNonDesigne;
  } else if (AGenre == Salle) {
    auto& salles = TableDeBase<TXiSalle>(FBaseXi);
    compte = !salles.ArticleExiste(ANumeroRessource) ||
             salles.Donnees(ANumeroRessource).NombreDOccurences <= 1;
  }
  if (compte) {
    if (ACousin == FCoursEtudie) return {};
    // Siblings keep their distance from each other when the parent moves as a whole, so they can
    // hinder only while that parent is being personalised.
    if (frere && pere != FPereEnPersonnalisation) return {};
    return ObstaclesDeGenant(ACousin, ADomaine);
  }
  // Nothing is reported yet: whether the room is overfull is known only when all its occupants are
  // in. The undesignated teacher falls through without being counted.
  if (AGenre == Salle) AjouterOccurrence(ANumeroRessource, ACousin, place, cousin.Duree, ADomaine);
  return {};
}

TypeObstaclesSuperposition TAnalyseurSuperposition::ObstaclesDeGenant(uint32_t ACousin,
                                                                      const TypeDomaine& ADomaine) {
  // A child studied alone has FCoursPereEtudie at 0, so its siblings are not family here and can
  // be recorded during a personalisation.
  if (EstDeLaFamilleEtudiee(ACousin)) return {};
  FGenantsSimples.Add(ACousin);
  return ObstaclesDuCours(ACousin, ADomaine);
}

// Describes one course in the way by flags, without recording it. The same course can give several
// flags, and ADomaine must already be cut to the weeks of the clash, because the closed and locked
// flags are drawn from it.
TypeObstaclesSuperposition TAnalyseurSuperposition::ObstaclesDuCours(
    uint32_t ACousin, const TypeDomaine& ADomaine) const {
  const TypeCours cousin = TableDeBase<TXiCours>(FBaseXi).Donnees(ACousin);
  TypeObstaclesSuperposition obstacles{rasGenantsSimples};
  if (cousin.Etat == Impose) obstacles.Inclure(rasGenantsVerrouillesRouges);
  if (auto* domaines = FBaseXi.Requetes<TRequetesDomaines>()) {
    auto& calendriers = TableDeBase<TXiCalendrier>(FBaseXi);
    const uint32_t rang = calendriers.ArticleExiste(cousin.NumeroCalendrier)
                              ? calendriers.Rang(cousin.NumeroCalendrier)
                              : 0;
    const TypeDomaine clotures = domaines->SemainesPeriodesCloturees(rang);
    const bool touche = !(ADomaine * clotures).EstVide();
    // A course that cannot be split counts with all its weeks and not just those of the clash.
    // With periods closed on weeks 1 to 10, a clash in week 20 and a course running over weeks 5
    // to 25, the flag is set although week 20 is open.
    if (touche || (!cousin.Fractionnable && !(cousin.DomaineCours * clotures).EstVide()))
      obstacles.Inclure(rasGenantsClotures);
  }
  // A class council carries no flag by status or lock, so the search cannot stop on those for it.
  if (cousin.StatutCours == ConseilDeClasse) return obstacles;
  const TParametresConfiguration* configuration = FBaseXi.Blocs().Configuration;
  const TypeDomaine verrouillees =
      configuration ? configuration->GetDomaineVerrouSemaines() : TypeDomaine();
  // The two are not exclusive: a clash on weeks 5 and 6 with only week 5 locked sets both the
  // locked and the unlocked flag. Without a configuration no week is locked.
  const bool avecVerrou = !(ADomaine * verrouillees).EstVide();
  const bool avecLibre = !(ADomaine - verrouillees).EstVide();
  if (kStatutsSubstituts.Contient(cousin.StatutCours)) {
    obstacles.Inclure(rasGenantsSimplesDontSubstituts);
    if (avecVerrou) obstacles.Inclure(rasGenantsSimplesDontSubstitutsVerrouilles);
    if (avecLibre) obstacles.Inclure(rasGenantsSimplesDontSubstitutsNonVerrouilles);
  } else if (cousin.StatutCours == EnseignementHistorique) {
    obstacles.Inclure(rasGenantsSimplesDontHistoriques);
    if (avecVerrou) obstacles.Inclure(rasGenantsSimplesDontHistoriquesVerrouilles);
    if (avecLibre) obstacles.Inclure(rasGenantsSimplesDontHistoriquesNonVerrouilles);
  } else {
    if (cousin.Etat == Pose || cousin.Etat == Impose)
      obstacles.Inclure(rasGenantsSimplesDontNormaux);
    if (cousin.Parente == CoursFils && FPereEnPersonnalisation != 0 &&
        cousin.NumeroCoursPere == FPereEnPersonnalisation)
      obstacles.Inclure(rasGenantsFreres);
  }
  return obstacles;
}

// Adds one course to the counts of a shared room and of the groups above it, over the places of
// the studied slot. The obstacles it would cause are stored with the count, for GenantsCollectifs
// to use if the course has to be named.
void TAnalyseurSuperposition::AjouterOccurrence(uint32_t ASalle, uint32_t ACousin, uint32_t APlace,
                                                uint32_t ADuree, const TypeDomaine& ADomaine) {
  auto& tableCours = TableDeBase<TXiCours>(FBaseXi);
  const TypeCours cousin = tableCours.Donnees(ACousin);
  // A parent's children count once, under their parent.
  uint32_t compte = ACousin;
  if (cousin.Parente == CoursFils &&
      (FModeAnalyse == cAnalyseNormauxZavAnnuel ||
       FModeAnalyse == cAnalyseAvecSubstitutsZavAnnuel ||
       (FModeAnalyse == cAnalyseContraignante && cousin.StatutCours == EnseignementNormal)))
    compte = cousin.NumeroCoursPere;
  TypeDomaine semaines = ADomaine;
  // A cancelled course gives its occurrence back on those weeks. The studied course keeps all of
  // its own, as the question is whether it would fit.
  if (EstNormalOuHistorique(cousin.StatutCours) && ACousin != FCoursEtudie)
    semaines.EnleverDomaine(DomaineNonEffectif(FBaseXi, ACousin, semaines, kCausesParDefaut));
  const TypeObstaclesSuperposition obstacles = EstDeLaFamilleEtudiee(ACousin)
                                                   ? TypeObstaclesSuperposition{}
                                                   : ObstaclesDuCours(ACousin, semaines);
  std::vector<uint32_t> groupes{ASalle};
  for (uint32_t groupe : TableDeBase<TXiRelationSalles>(FBaseXi).GroupesAuDessus(ASalle))
    groupes.push_back(groupe);
  for (uint32_t groupe : groupes) {
    const auto trouve = FInfosGroupe.find(groupe);
    // A room or group without an entry is not used by the studied course, or has no multiple
    // occurrences, so filling it cannot matter here.
    if (trouve == FInfosGroupe.end()) continue;
    // An existing entry is kept and added to, so a course reached several times, or several
    // children under one parent, build up a single set of counts.
    auto [position, nouveau] = trouve->second.FOccurrences.try_emplace(compte, FEmplacementEtudie);
    TInfoOccurrences& info = position->second;
    // Index i is the position inside the studied slot, not in the week. For a slot at place 20
    // lasting 3, a course at place 21 lasting 1 raises only i = 1.
    for (uint32_t i = 0; i < FEmplacementEtudie.Duree; ++i)
      if (SeRencontrent(APlace, ADuree, FEmplacementEtudie.Place + i, 1))
        info.GetVecteur(i).Incrementer(semaines, 1);
    info.FObstacles += obstacles;
  }
}

// Decides which occupants of a shared room have to go for the studied course to fit. Some
// occupants are fixed; each of the others is named if it cannot fit beside them even by itself,
// and what cannot be blamed on one course is reported as a collective obstacle.
TypeObstaclesSuperposition TAnalyseurSuperposition::GenantsCollectifs(
    TInfoGroupe& AInfo, TypeObstaclesSuperposition AConditionsArret) {
  const size_t places = FEmplacementEtudie.Duree;
  TListeVecteursSemaineInteger total(places);
  // The studied course's own occurrences, and those of the courses that
  // would stop the search if named: they keep their place in the room.
  TListeVecteursSemaineInteger obligatoires(places);
  TypeObstaclesSuperposition obstaclesObligatoires;
  const auto obligatoire = [&](uint32_t ACours, const TInfoOccurrences& AOccurrences) {
    return EstDeLaFamilleEtudiee(ACours) || !(AOccurrences.FObstacles * AConditionsArret).Vide();
  };
  for (auto& [cours, info] : AInfo.FOccurrences) {
    // Courses already found in the way are taken as gone, so their occurrences do not fill the
    // room a second time.
    if (FGenantsSimples.Contains(cours)) continue;
    total.Ajouter(info);
    if (obligatoire(cours, info)) {
      obligatoires.Ajouter(info);
      obstaclesObligatoires += info.FObstacles;
    }
  }
  auto depasse = [&](TListeVecteursSemaineInteger& AListe, int32_t ASeuil) {
    for (size_t i = 0; i < places; ++i)
      if (!(AListe.GetVecteur(i).OuEstPlusGrand(ASeuil) * FEmplacementEtudie.Domaine).EstVide())
        return true;
    return false;
  };
  // While no place on any week asked goes over the limit, nobody is named, substitutes included.
  if (!depasse(total, AInfo.FNbOccurrencesAutorisees)) return {};

  TypeObstaclesSuperposition resultat;
  TListeVecteursSemaineInteger restants(places);
  restants.Ajouter(obligatoires);
  for (auto& [cours, info] : AInfo.FOccurrences) {
    if (FGenantsSimples.Contains(cours) || obligatoire(cours, info)) continue;
    // Once the room is overfull, a substitute gives way to a normal or historic course without its
    // share being measured.
    bool genant = EstCommeSubstitut(TableDeBase<TXiCours>(FBaseXi).StatutCours(cours)) &&
                  EstNormalOuHistorique(FStatutEtudie);
    for (size_t i = 0; i < places && !genant; ++i) {
      TVecteurSemaineInteger libre;
      libre.Incrementer(TypeDomaine::Plein(), AInfo.FNbOccurrencesAutorisees);
      libre.OpererVecteur(TVecteurSemaineInteger::opSoustraire, obligatoires.GetVecteur(i),
                          TypeDomaine::Plein());
      // What is free is the limit minus the fixed occurrences. With a limit of 3 and 2 fixed, 1 is
      // free: a course using 2 is in the way, one using 1 stays and is added to the rest.
      genant = !(info.GetVecteur(i).OuEstPlusGrand(libre) * FEmplacementEtudie.Domaine).EstVide();
    }
    if (genant) {
      FGenantsSimples.Add(cours);
      resultat += info.FObstacles;
      if (!(resultat * AConditionsArret).Vide()) return resultat;
    } else {
      restants.Ajouter(info);
    }
  }
  // The courses kept fit one by one but maybe not together. With a limit of 2, the studied course
  // and two others using 1 each, 1 is free, so neither is named, yet the total of 3 is over the
  // limit and only the collective flag tells of it.
  if (depasse(restants, AInfo.FNbOccurrencesAutorisees)) {
    resultat += obstaclesObligatoires;
    resultat.Inclure(rasGenantsCollectifs);
  }
  return resultat;
}

// Sorts the courses recorded by the search according to status. The outputs are emptied first, and
// a course whose status is none of those tested goes into no set, so the four together may hold
// fewer courses than the search found.
void TAnalyseurSuperposition::GetDetailGenantsSimples(TypeEnsembleCardinal& ANormaux,
                                                      TypeEnsembleCardinal& ASubstituts,
                                                      TypeEnsembleCardinal& AHisto,
                                                      TypeEnsembleCardinal& AFreresNormaux) const {
  ANormaux = ASubstituts = AHisto = AFreresNormaux = TypeEnsembleCardinal();
  auto& tableCours = TableDeBase<TXiCours>(FBaseXi);
  const std::vector<uint32_t> freres = tableCours.CoursFreres(FCoursEtudie);
  for (uint32_t cours : FGenantsSimples.Items()) {
    const TypeStatutCours statut = tableCours.StatutCours(cours);
    if (statut == EnseignementNormal) {
      // The binary search relies on CoursFreres returning its numbers in ascending order; with
      // another order siblings would be filed among the normal courses.
      if (std::binary_search(freres.begin(), freres.end(), cours))
        AFreresNormaux.Add(cours);
      else
        ANormaux.Add(cours);
    } else if (kStatutsSubstituts.Contient(statut)) {
      ASubstituts.Add(cours);
    } else if (statut == EnseignementHistorique) {
      AHisto.Add(cours);
    }
  }
}

// Shows four of the flags and leaves the others out, so "[ ]" does not prove that the set is
// empty. A simple and a collective obstacle together give "[ Collectif Simple ]".
std::string StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles) {
  std::string texte = "[";
  if (AObstacles.Contient(rasGenantsVerrouillesRouges)) texte += " VerrouRouge";
  if (AObstacles.Contient(rasGenantsClotures)) texte += " Clôture";
  if (AObstacles.Contient(rasGenantsCollectifs)) texte += " Collectif";
  if (AObstacles.Contient(rasGenantsSimples)) texte += " Simple";
  return texte + " ]";
}

bool EmplacementSansObstacle(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                             uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                             TypeGenrePeriode APeriode, const TypeDomaine& ADomaine) {
  auto& tableCours = TableDeBase<TXiCours>(ABase);
  // A missing course, or one that is not normal, is answered as if it were blocked, before an
  // analyser is built.
  if (!tableCours.ArticleExiste(ANumeroCours) ||
      tableCours.StatutCours(ANumeroCours) != EnseignementNormal)
    return false;
  TAnalyseurSuperposition analyseur(ABase, ADateEffet, cAnalyseNormauxZavAnnuel,
                                    cAnnulationsModeNormal);
  // An absent resource is not in this set, so it is not among the obstacles asked about here.
  const TypeObstaclesSuperposition bloquants{rasGenantsVerrouillesRouges,  rasGenantsClotures,
                                             rasGenantsCollectifs,         rasGenantsSimples,
                                             rasGenantsAvecResiduIllicite, rasHorsGrille};
  return !analyseur.GenantsExistent(
      ANumeroCours, CreerPlaceEtDuree(APlace, ADuree, APeriode, ADomaine), bloquants);
}

// Answers for a course that does not exist yet by creating a trial one with the given resources,
// searching around it, then undoing it. The numbers come back in ascending order, followed by a 0
// when a shared room is overfull without one course to blame, as in 12, 40, 0.
std::vector<uint32_t> GenantsDUnNouveauCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                             const std::vector<uint32_t>& ARessources,
                                             TypeGenreRessource AGenreRessources,
                                             const TypePlaceEtDuree& AEmplacement,
                                             uint32_t ACoursAIgnorer) {
  std::vector<uint32_t> genants;
  if (AEmplacement.Place >= ABase.Blocs().Grille->GetInfoGrilleCalcul().PlacesParSemaine ||
      AEmplacement.Domaine.EstVide() || AEmplacement.Duree == 0)
    return genants;
  const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&ABase);
  if (!service)
    throw EOperationNonApplicable(
        "Opération non applicable : GenantsDUnNouveauCours sans IServiceCours");
  // Declared before the course is created so that the creation falls inside the trial and is
  // undone on each way out of the function, exceptions included.
  TEssaiAnnule essai(ABase);
  const uint32_t cours = service->CreerCoursSimple(
      AEmplacement.Periode, AEmplacement.Domaine, AEmplacement.Duree,
      TableDeBase<TXiMatiere>(ABase).MatiereVide(), ARessources, AGenreRessources, 0, 0);
  if (cours == 0) return genants;
  // Rolled back with the transaction; without one (a base with no image) removed here.
  essai.AjouterCours(cours);
  TAnalyseurSuperposition analyseur(ABase, ADateEffet, cAnalyseNormauxZavAnnuel,
                                    cAnnulationsModeNormal);
  // Has to be set before the search, which skips this course whatever resource it shares.
  analyseur.SetCousinAIgnorer(ACoursAIgnorer);
  // No stopping condition is given, so the search goes through all the courses and the list is
  // complete.
  const TypeObstaclesSuperposition obstacles = analyseur.ChercherGenants(cours, AEmplacement, {});
  genants = analyseur.GetListeGenantsSimples();
  std::sort(genants.begin(), genants.end());
  // Added after the sort so that the marker stays at the end; sorted with the rest it would come
  // first.
  if (obstacles.Contient(rasGenantsCollectifs)) genants.push_back(0);
  return genants;
}

// Tells whether two classes or parts of classes in the same course are linked to each other on
// common weeks. It looks up the resources linked to each one and searches them for those that come
// later in the course. Without the query service the answer is false.
bool RessourcesLieesDansCours(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                              uint32_t ANumeroCours) {
  auto* ressources = ABase.Requetes<TRequetesRessource>();
  if (!ressources) return false;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  std::vector<TypeRelationCoursRessource> eleves;
  for (uint32_t relation : relations.NumerosDeCours(ANumeroCours)) {
    const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
    if (ligne.GenreRessource == Classe || ligne.GenreRessource == PartieDivision)
      eleves.push_back(ligne);
  }
  const bool liensPossibles = ABase.OptionsRequetes().LiensPossiblesDansCoursEtGroupe;
  TypeListeGenreRessourceEtNumero liees;
  for (size_t i = 0; i < eleves.size(); ++i) {
    const TypeRelationCoursRessource& premiere = eleves[i];
    // A part outside any partition value shares pupils only as the option allows.
    const bool avecParties = !(liensPossibles && premiere.GenreRessource == PartieDivision &&
                               parties.ArticleExiste(premiere.NumeroRessource) &&
                               !parties.ValeurPartition(premiere.NumeroRessource));
    ressources->RessourcesLiees(ADateEffet, premiere.GenreRessource, premiere.NumeroRessource,
                                avecParties, true, false, false, liees);
    const std::vector<TypeGenreRessourceEtNumero> tableau = liees.VersTableau();
    // Starting after i examines each pair once, from the earlier of the two, and never compares a
    // line with itself.
    for (size_t j = i + 1; j < eleves.size(); ++j) {
      const TypeRelationCoursRessource& seconde = eleves[j];
      if ((premiere.DomaineRelation * seconde.DomaineRelation).EstVide()) continue;
      const TypeGenreRessourceEtNumero cherchee{seconde.GenreRessource, seconde.NumeroRessource};
      // The same class or part may appear on two lines of the course; that is a repetition and not
      // a link between two resources.
      if (cherchee == TypeGenreRessourceEtNumero{premiere.GenreRessource, premiere.NumeroRessource})
        continue;
      if (std::find(tableau.begin(), tableau.end(), cherchee) != tableau.end()) return true;
    }
  }
  return false;
}

}  // namespace calvane
