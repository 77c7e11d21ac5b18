/*
 * Gives the course services their shared reading and writing of course rows. The Do... methods
 * write one row and keep what hangs on it in step: father links, violations, labels, marked
 * resources, time stamps and class council events. The HistoriserStd overloads turn an effect date
 * into weeks and keep the past when some weeks stay outside it. Compaction looks for a twin of a
 * course on other weeks, merges its rows into the kept course, then deletes it. Most steps that
 * need TBaseXiMrv or an optional service are passed over when it is absent.
 */
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <utility>

#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/cours/ServiceMrv_ViolationsCours.h"
#include "services/interfaces/cours/ServiceMemoCours.h"
#include "services/interfaces/cours/ServiceRelationCoursEtiquette.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace calvane {

namespace {

// The statuses whose changes show in the resources' timetables: the normal courses and the
// substitute ones, not the class councils.
bool StatutDeCoursMarque(TypeStatutCours AStatut) {
  return AStatut == EnseignementNormal || AStatut == EnseignementRemplacement ||
         AStatut == EnseignementAnnule || AStatut == EnseignementPermanence ||
         AStatut == EnseignementHistorique;
}

}  // namespace

// Horloge supplies the time written to DerniereModif by the methods below.
TServiceAccesCoursDirect::TServiceAccesCoursDirect(TListeProxiesServicesInvocables& AListe,
                                                   TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase),
      Horloge(&TUtilitaireDateTime::Maintenant),
      FCours(TableDeBase<TXiCours>(ABase)),
      FRelations(TableDeBase<TXiRelationCoursRessource>(ABase)) {}

// Falls back to ADomaine itself when the base offers no domain queries or when no period is found,
// so a non-empty ADomaine never gives an empty answer.
TypeDomaine TServiceAccesCoursDirect::PeriodesTouchees(const TypeDomaine& ADomaine,
                                                       uint32_t ACalendrier) const {
  TypeDomaine touchees;
  if (TBaseXiMrv* base = BaseMrv())
    if (auto* domaines = base->Requetes<TRequetesDomaines>())
      domaines->DomaineDesPeriodesTouchees(ADomaine, ACalendrier, touchees);
  return touchees.EstVide() ? ADomaine : touchees;
}

// The weeks between the effect dates, judged on the weekday of APlace and limited to the course's
// potential weeks. Without a usable grid the whole potential domain is returned; the test on zero
// places per day also guards the division.
TypeDomaine TServiceAccesCoursDirect::DomaineDateEffetALaPlace(
    const TypeCours& ACours, uint32_t APlace, const TypeDateEffet& ADateEffet) const {
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesCours>() : nullptr;
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  if (!requetes || !grille || grille->GetPlacesParJour() == 0) return ACours.DomainePotentiel;
  TypeDomaine semaines;
  // The quotient is the day counted from 0: with 20 places a day, place 45 falls on day 2.
  requetes->DomaineEntreDates({ADateEffet.DebutDateEffet, ADateEffet.FinDateEffet},
                              static_cast<int32_t>(APlace / grille->GetPlacesParJour()), semaines);
  return semaines * ACours.DomainePotentiel;
}

// The weeks of effect are worked out from the dates alone; the last argument is not used. Outside
// a simulation, a date that does not permit action raises before anything is read.
void TServiceAccesCoursDirect::HistoriserStd(uint32_t ACours, const TypeDateEffet& ADateEffet,
                                             const TypeDomaine& /*ADomaine*/) {
  if (!Base().EstEnSimulation() && !ADateEffet.PermetAction)
    throw EOperationNonApplicable("Date effet affichage utilisée en action");
  TypeCours cours;
  LireCours(ACours, cours);
  // Without the course queries, the effect covers the whole potential domain, and unless
  // cHistoAvecOubli is set nothing is then historised.
  TypeDomaine effet = cours.DomainePotentiel;
  if (TBaseXiMrv* base = BaseMrv())
    if (auto* requetes = base->Requetes<TRequetesCours>())
      requetes->DomaineDeCoursSelonDates(
          ACours, {ADateEffet.DebutDateEffet, ADateEffet.FinDateEffet}, effet);
  TypeOptionsHistorisation options;
  if (ADateEffet.AvecOubli) options.Inclure(cHistoAvecOubli);
  HistoriserSurSemaines(ACours, cours, effet, options);
}

void TServiceAccesCoursDirect::HistoriserStd(uint32_t ACours, uint32_t APlace,
                                             const TypeDateEffet& ADateEffet,
                                             const TypeDomaine& /*ADomaine*/) {
  if (!Base().EstEnSimulation() && !ADateEffet.PermetAction)
    throw EOperationNonApplicable("Date effet affichage utilisée en action");
  TypeCours cours;
  LireCours(ACours, cours);
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  const uint32_t placesParSemaine = grille ? grille->GetPlacesParSemaine() : 0;
  const uint32_t placesParJour = grille ? grille->GetPlacesParJour() : 0;
  // The weeks follow the day of the place the course is going to.
  const int32_t jour = APlace < placesParSemaine && placesParJour != 0
                           ? static_cast<int32_t>(APlace / placesParJour)
                           : 0;
  TypeDomaine effet = cours.DomainePotentiel;
  if (TBaseXiMrv* base = BaseMrv())
    if (auto* requetes = base->Requetes<TRequetesCours>()) {
      TypeDomaine semaines;
      requetes->DomaineEntreDates({ADateEffet.DebutDateEffet, ADateEffet.FinDateEffet}, jour,
                                  semaines);
      effet = cours.DomainePotentiel * semaines;
    }
  TypeOptionsHistorisation options;
  if (ADateEffet.AvecOubli) options.Inclure(cHistoAvecOubli);
  // A valid target place makes the options non-empty, so HistoriserSurSemaines does not stop at
  // its first test for a course that is not placed yet.
  if (APlace < placesParSemaine) options.Inclure(cHistoMemeSiNonPlace);
  HistoriserSurSemaines(ACours, cours, effet, options);
}

// Filters out the calls with no past to keep before reaching the history service. AEffet is the
// set of weeks the change acts on; what the course has outside it is the past.
void TServiceAccesCoursDirect::HistoriserSurSemaines(uint32_t ACours, const TypeCours& ALigne,
                                                     const TypeDomaine& AEffet,
                                                     TypeOptionsHistorisation AOptions) {
  // What the history facade answers at once, and a change that leaves no week of the course
  // outside it: no past to keep.
  if (AOptions.Vide() && !ALigne.EstPlace()) return;
  // With potential weeks 1 to 30 and an effect on 10 to 30, weeks 1 to 9 remain and the history is
  // made; an effect on 1 to 30 leaves nothing and returns. With cHistoAvecOubli neither test
  // applies.
  if (!AOptions.Contient(cHistoAvecOubli)) {
    if ((ALigne.DomainePotentiel - AEffet).EstVide()) return;
    // An effect covering the whole school year also leaves no past, even if the course has
    // potential weeks outside that year.
    if (const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base()))
      if (annee->GetDomaineAnneeScolaire() <= AEffet) return;
  }
  // Held until the end of the method, so it covers the whole Historiser call.
  const TBlocageApiFacade blocage(Base());
  ServiceDirectDeFacade<IServiceCoursHistoriqueDirect>(ListeProxies())
      ->Historiser(ACours, AEffet, AOptions);
}

// Null when the base is of another class; callers must test the result before using it.
TBaseXiMrv* TServiceAccesCoursDirect::BaseMrv() const {
  return dynamic_cast<TBaseXiMrv*>(&Base());
}

// For callers that require the course: a missing number raises EReferenceInvalide, where
// LireCoursSiExistant answers false.
void TServiceAccesCoursDirect::LireCours(uint32_t ANumeroCours, TypeCours& ACours) const {
  if (!FCours.LireArticleSiExistant(ANumeroCours, ACours))
    throw EReferenceInvalide(std::string(TXiCours::ClasseStatique().Nom), "accès cours",
                             ANumeroCours);
}

bool TServiceAccesCoursDirect::LireCoursSiExistant(uint32_t ANumeroCours, TypeCours& ACours) const {
  return FCours.LireArticleSiExistant(ANumeroCours, ACours);
}

bool TServiceAccesCoursDirect::CoursExiste(uint32_t ANumeroCours) const {
  return FCours.ArticleExiste(ANumeroCours);
}

// Weeks lying in closed periods, obtained by difference between two queries. If the calendar's
// periods cover weeks 1 to 40 and those still open cover 15 to 40, the result is 1 to 14. Without
// domain queries it is empty, so nothing counts as closed.
TypeDomaine TServiceAccesCoursDirect::DomaineClotureDuCalendrierDeCours(
    uint32_t ACalendrier) const {
  TBaseXiMrv* base = BaseMrv();
  TRequetesDomaines* domaines = base ? base->Requetes<TRequetesDomaines>() : nullptr;
  if (!domaines) return {};
  TypeDomaine touchees;
  TypeDomaine ouvertes;
  domaines->DomaineDesPeriodesToucheesHorsCloture(ACalendrier, TypeDomaine::Plein(), touchees,
                                                  false);
  domaines->DomaineDesPeriodesToucheesHorsCloture(ACalendrier, TypeDomaine::Plein(), ouvertes,
                                                  true);
  return touchees - ouvertes;
}

// The course comes first, followed by its children if it is a father. A child answers only itself,
// not its father or siblings.
std::vector<uint32_t> TServiceAccesCoursDirect::Famille(uint32_t ANumeroCours) const {
  std::vector<uint32_t> famille{ANumeroCours};
  if (FCours.EstCoursPere(ANumeroCours))
    for (uint32_t fils : FCours.NumerosCoursFils(ANumeroCours)) famille.push_back(fils);
  return famille;
}

// ADelta is signed: a caller that raises the counter must lower it by the same amount. Nothing
// happens when the base has no such counters.
void TServiceAccesCoursDirect::IncrementerCompteurCompactage(int32_t ADelta) {
  if (TCompteursVerrouillagesMorvex* compteurs = CompteursVerrouillagesMorvex(Base()))
    compteurs->PourCompactageCours().IncCompteur(ADelta, 0);
}

namespace {

// (kind, resource) → weeks, over every relation of the course.
std::map<std::pair<TypeGenreRessource, uint32_t>, TypeDomaine> RessourcesParGenre(
    TXiRelationCoursRessource& ARelations, uint32_t ACours) {
  std::map<std::pair<TypeGenreRessource, uint32_t>, TypeDomaine> ressources;
  for (uint32_t numero : ARelations.NumerosDeCours(ACours)) {
    // Several relations of one resource are added into one entry, so a resource cut into weeks 1
    // to 5 and 6 to 10 compares equal to one held in a single relation on 1 to 10.
    const TypeRelationCoursRessource& relation = ARelations.Donnees(numero);
    ressources[{relation.GenreRessource, relation.NumeroRessource}].AjouterDomaine(
        relation.DomaineRelation);
  }
  return ressources;
}

}  // namespace

// Compares the relations of the resources that both courses share; a resource found in only one of
// them has no effect here. The answer is no only when a pair differs and at least one compared
// relation carries a detail of its own.
bool TServiceAccesCoursDirect::RelationsCompactables(uint32_t ACours1, uint32_t ACours2) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  auto& matieres = TableDeBase<TXiMatiere>(Base());
  const uint32_t alternanceNeutre = alternances.AlternancePredefinie(OCA_Vide);
  const uint32_t nonDesignee = matieres.MatiereNonDesignee();
  // A relation is precise as soon as it has its own alternation, weighting, subject or group name.
  auto precisee = [&](const TypeRelationCoursRessource& ARelation) {
    return ARelation.NumeroAlternance != alternanceNeutre || ARelation.NumeroPonderation != 0 ||
           ARelation.NumeroMatiere != nonDesignee || !ARelation.NomGroupe.empty();
  };
  // An undesignated subject stands for the course's own: a relation without a subject in a course
  // of subject 7 equals a relation that names subject 7.
  auto matiere = [&](const TypeRelationCoursRessource& ARelation, uint32_t ACours) {
    return ARelation.NumeroMatiere == nonDesignee ? FCours.NumeroMatiere(ACours)
                                                  : ARelation.NumeroMatiere;
  };
  bool equivalentes = true;
  bool unePrecisee = false;
  for (uint32_t numero1 : FRelations.NumerosDeCours(ACours1)) {
    const TypeRelationCoursRessource premiere = FRelations.Donnees(numero1);
    for (uint32_t numero2 : FRelations.NumerosDeCoursEtRessource(ACours2, premiere.GenreRessource,
                                                                 premiere.NumeroRessource)) {
      const TypeRelationCoursRessource seconde = FRelations.Donnees(numero2);
      unePrecisee = unePrecisee || precisee(premiere) || precisee(seconde);
      equivalentes = equivalentes && premiere.NumeroAlternance == seconde.NumeroAlternance &&
                     premiere.NumeroPonderation == seconde.NumeroPonderation &&
                     matiere(premiere, ACours1) == matiere(seconde, ACours2) &&
                     premiere.NomGroupe == seconde.NomGroupe;
      // Only the first relation of the resource in the second course is compared.
      break;
    }
  }
  return equivalentes || !unePrecisee;
}

// Tells whether two courses are the same course cut along its weeks: same level, attributes and
// place, but no week in common. The cheaper comparisons of the rows come before the one on details
// carried by the relations.
bool TServiceAccesCoursDirect::CoursCompactables(uint32_t ACours1, uint32_t ACours2) {
  TypeCours c1;
  TypeCours c2;
  if (!LireCoursSiExistant(ACours1, c1) || !LireCoursSiExistant(ACours2, c2)) return false;
  if (c1.Parente != c2.Parente) return false;
  if (c1.Parente == CoursPere && c1.CoursFilsVolatiles != c2.CoursFilsVolatiles) return false;
  if (c1.NumeroMatiere != c2.NumeroMatiere || c1.NumeroSite != c2.NumeroSite ||
      c1.NumeroPonderation != c2.NumeroPonderation || c1.NumeroModalite != c2.NumeroModalite ||
      c1.CoEnseignement != c2.CoEnseignement)
    return false;
  // Both the resources and their weeks must match, so the same teacher with different relation
  // weeks is a difference. The test is skipped when the first course admits partial resources.
  if (!c1.AdmetRessourcesPartielles() &&
      RessourcesParGenre(FRelations, ACours1) != RessourcesParGenre(FRelations, ACours2))
    return false;
  if (c1.ModaliteDElection != c2.ModaliteDElection || c1.AvecInterClasse != c2.AvecInterClasse ||
      !(c1.InfosCours == c2.InfosCours) || c1.NumeroLibelle != c2.NumeroLibelle)
    return false;
  // Two different states are accepted only if neither is a placed one, for example a course still
  // to place and one that failed.
  if (c1.Etat != c2.Etat && (EstEtatPlace(c1.Etat) || EstEtatPlace(c2.Etat))) return false;
  if (c1.Place != c2.Place || c1.Duree != c2.Duree || c1.Periode != c2.Periode ||
      !(c1.ChoixSemaine == c2.ChoixSemaine))
    return false;
  // Weeks 1 to 10 and 11 to 20 can be joined. An overlap would stand for two sessions at the same
  // place and time, which one row cannot express.
  if (!c1.DomaineCours.EstDisjoint(c2.DomaineCours) ||
      !c1.DomainePotentiel.EstDisjoint(c2.DomainePotentiel))
    return false;
  // An alternation that differs from the computed one would be lost, since merging computes it
  // again.
  if (!c1.AlternanceAutomatique || !c2.AlternanceAutomatique) return false;
  if (c1.StatutExportationSTSWEB != c2.StatutExportationSTSWEB) return false;
  // Children are accepted without comparing the details of their relations.
  return c1.Parente == CoursFils || RelationsCompactables(ACours1, ACours2);
}

// Answers the first compactable course that shares the identifier and calendar, and leaves AJumeau
// at 0 when there is none. It changes nothing.
bool TServiceAccesCoursDirect::ChercherCoursJumeau(uint32_t ANumeroCours, uint32_t& AJumeau) {
  AJumeau = 0;
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) return false;
  for (uint32_t candidat :
       FCours.NumerosCoursDIdentifiant(cours.IdentifiantCours, cours.NumeroCalendrier)) {
    if (candidat == ANumeroCours || !CoursCompactables(candidat, ANumeroCours)) continue;
    if (cours.Parente == CoursPere) {
      const std::vector<uint32_t> fils = FCours.NumerosCoursFils(ANumeroCours);
      if (fils.size() != FCours.NumerosCoursFils(candidat).size()) continue;
      // A father is a twin only if each child finds its own twin under that same candidate. The
      // recursion goes one level down, because a child is not a father.
      const bool tousJumeaux = std::all_of(fils.begin(), fils.end(), [&](uint32_t AEnfant) {
        uint32_t jumeau = 0;
        return ChercherCoursJumeau(AEnfant, jumeau) && FCours.NumeroCoursPere(jumeau) == candidat;
      });
      if (!tousJumeaux) continue;
    }
    AJumeau = candidat;
    return true;
  }
  return false;
}

// Merges twins until none is left and tells whether at least one merge took place. Called on a
// child, it works on the father.
bool TServiceAccesCoursDirect::CompacterCoursNumero(uint32_t ANumeroCours) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) return false;
  const uint32_t garde = cours.NumeroCoursPere != 0 ? cours.NumeroCoursPere : ANumeroCours;
  bool fusion = false;
  // The search starts again after each merge because the kept course has gained weeks. An absorbed
  // course whose deletion was refused is not found again: its potential weeks now overlap those of
  // the kept course.
  for (uint32_t jumeau = 0; ChercherCoursJumeau(garde, jumeau);) {
    CompacterCoursAvecJumeau(garde, jumeau);
    fusion = true;
  }
  return fusion;
}

// Adds the relations, weeks and memos of AAbsorbe to AGarde. AAbsorbe keeps its own row and
// relations here; CompacterCoursAvecJumeau deletes it afterwards.
void TServiceAccesCoursDirect::FusionnerCours(uint32_t AGarde, uint32_t AAbsorbe) {
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
  // Weeks that add up to exactly the school year are widened to the full domain, so two halves
  // joined again give a whole-year course and not one cut at the year's limits.
  auto anneeEntiere = [&](TypeDomaine ADomaine) {
    return annee && ADomaine == annee->GetDomaineAnneeScolaire() ? TypeDomaine::Plein() : ADomaine;
  };
  for (uint32_t numero : FRelations.NumerosDeCours(AAbsorbe)) {
    TypeRelationCoursRessource relation = FRelations.Donnees(numero);
    const std::vector<uint32_t> memes = FRelations.NumerosDeCoursEtRessource(
        AGarde, relation.GenreRessource, relation.NumeroRessource);
    // A resource already in the kept course has its first relation extended to the union of weeks,
    // instead of getting a second one.
    if (!memes.empty()) {
      TypeRelationCoursRessource gardee = FRelations.Donnees(memes.front());
      gardee.DomaineRelation = anneeEntiere(gardee.DomaineRelation + relation.DomaineRelation);
      DoModifierRelationCoursRessource(memes.front(), gardee);
    } else {
      // The relation becomes a new row of the kept course, so it must not carry the identity of
      // the row it was copied from.
      relation.Ident = 0;
      relation.NumeroCours = AGarde;
      DoCreerRelationCoursRessource(relation);
    }
  }
  // Read after the relations were written: each relation change rewrites the course row with a new
  // stamp and possibly new flags, which an earlier copy would overwrite.
  TypeCours garde;
  TypeCours absorbe;
  LireCours(AGarde, garde);
  LireCours(AAbsorbe, absorbe);
  garde.DomainePotentiel = anneeEntiere(garde.DomainePotentiel + absorbe.DomainePotentiel);
  garde.DomaineCours = garde.DomaineCours + absorbe.DomaineCours;
  // A kept piece still to place takes the state of the absorbed one; otherwise its own state
  // stands.
  if (garde.Etat == APoser) garde.Etat = absorbe.Etat;
  if (garde.Etat == EnEchec && garde.RaisonEchec == Indetermine)
    garde.RaisonEchec = absorbe.RaisonEchec;
  garde.EstExtrait = garde.EstExtrait || absorbe.EstExtrait;
  // Computed once both week domains are joined, since the alternation is derived from the course
  // as it now stands.
  if (TBaseXiMrv* base = BaseMrv())
    if (auto* alternances = base->Requetes<TRequetesAlternance>())
      garde.NumeroAlternance = alternances->AlternanceDeCours(garde);
  garde.AlternanceAutomatique = true;
  if (garde.ModeRepartitionReel == TypeModeRepartition::Personnalise)
    garde.ModeRepartitionReel = absorbe.ModeRepartitionReel;
  if (absorbe.ModeRepartition == TypeModeRepartition::Personnalise)
    garde.ModeRepartition = TypeModeRepartition::Personnalise;
  DoModifierCours(AGarde, garde);
  // The absorbed piece is deleted next: its memos would go with it.
  TransfererMemosDeCours(AAbsorbe, AGarde, TypeDomaine::Plein());
}

// Uses the memo service when it is listed, otherwise edits the rows directly.
void TServiceAccesCoursDirect::TransfererMemosDeCours(uint32_t ASource, uint32_t ACible,
                                                      const TypeDomaine& ADomaine) {
  if (ListeProxies().ProxyRecense(IServiceMemoCours::IID)) {
    ListeProxies()
        .GetProxyParInterface<IServiceMemoCours>()
        ->TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(ASource, ADomaine,
                                                                               ACible, ADomaine);
    return;
  }
  // Without the memos' service, only whole memos move.
  if (auto* memos = TableDeBaseSiPresente<TXiMemoCours>(Base()))
    for (const uint32_t memo : memos->MemosDeCours(ASource)) {
      TypeMemoCours article = memos->Donnees(memo);
      // A memo on weeks 3 to 6 does not move for a domain of 1 to 5, since the row cannot be cut
      // in two here.
      if (!(article.Domaine <= ADomaine)) continue;
      article.NumeroCours = ACible;
      memos->Modifier(memo, article);
    }
}

// Memos move only on request; the lesson notebooks of ADomaine move in either case.
void TServiceAccesCoursDirect::TransfererMemosEtCahiersDeTexte(uint32_t ASource, uint32_t ACible,
                                                               bool AAvecMemos,
                                                               const TypeDomaine& ADomaine) {
  if (AAvecMemos) TransfererMemosDeCours(ASource, ACible, ADomaine);
  RattacherCahiersDeTexte(DetacherCahiersDeTexte(ASource, ADomaine), ACible);
}

// The returned numbers are the only trace of what was detached: the caller must pass them to
// RattacherCahiersDeTexte to tie them to a course again.
std::vector<uint32_t> TServiceAccesCoursDirect::DetacherCahiersDeTexte(
    uint32_t ASource, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> detaches;
  if (ListeProxies().ProxyRecense(IServiceCahierDeTexte::IID))
    ListeProxies().GetProxyParInterface<IServiceCahierDeTexte>()->DetacherCDTsDuCours(
        ASource, ADomaine, detaches);
  return detaches;
}

void TServiceAccesCoursDirect::RattacherCahiersDeTexte(const std::vector<uint32_t>& ACahiers,
                                                       uint32_t ACible) {
  // This test must come before the service is asked for: without a notebook service the detached
  // list is empty, and the proxy would not be found.
  if (ACahiers.empty()) return;
  const TRef<IServiceCahierDeTexte> cahiers =
      ListeProxies().GetProxyParInterface<IServiceCahierDeTexte>();
  for (const uint32_t cahier : ACahiers) cahiers->RattacherAuCours(cahier, ACible, false);
}

// Merges AAbsorbe into AGarde, moves violations, children and arrangements, then deletes it. The
// deletion comes last because the earlier steps still read its rows. Callers must have checked
// that the two are twins.
void TServiceAccesCoursDirect::CompacterCoursAvecJumeau(uint32_t AGarde, uint32_t AAbsorbe) {
  FusionnerCours(AGarde, AAbsorbe);
  TypeCours garde;
  LireCours(AGarde, garde);
  // The absorbed piece's violations move to the kept one before it goes.
  const auto majViolations = [&](uint32_t AGardeCours, uint32_t AAbsorbeCours) {
    TypeCours gardeCours;
    LireCours(AGardeCours, gardeCours);
    // A father is left out, and its children are handled one by one below. A course that is not
    // placed has no violations to update.
    if (TBaseXiMrv* base = BaseMrv();
        base && gardeCours.Parente != CoursPere && EstEtatPlace(gardeCours.Etat))
      MajViolationsCompactage(*base, AGardeCours, AAbsorbeCours);
  };
  majViolations(AGarde, AAbsorbe);
  if (garde.Parente == CoursPere)
    for (uint32_t fils : FCours.NumerosCoursFils(AGarde)) {
      const TypeCours& enfant = FCours.Donnees(fils);
      // The candidates share the child's identifier, but only one whose father is AAbsorbe may be
      // merged; another belongs to a different piece of the family.
      for (uint32_t candidat :
           FCours.NumerosCoursDIdentifiant(enfant.IdentifiantCours, enfant.NumeroCalendrier))
        if (candidat != fils && FCours.NumeroCoursPere(candidat) == AAbsorbe &&
            CoursCompactables(fils, candidat)) {
          FusionnerCours(fils, candidat);
          majViolations(fils, candidat);
        }
    }
  // The arrangements of a normal course follow its weeks, and must be moved before the deletion
  // removes the course they are tied to.
  if (garde.StatutCours == EnseignementNormal &&
      ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID)) {
    TypeCours absorbe;
    LireCours(AAbsorbe, absorbe);
    ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
        ->TransfererAmenagementsCours(AAbsorbe, AGarde, absorbe.DomaineCours,
                                      cTransfertFractionnementCompactage);
  }
  const TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles,
                                            cSupprimerAussiSurDomaineCloture, cPourCompactage};
  // The whole year: the absorbed piece lives on in the kept one, it has no past to keep.
  TypeDateEffet standard;
  standard.InitAnnuel(true);
  // Its refusal is not looked at: a course that stays is only a twin left apart.
  if (ListeProxies().ProxyRecense(IServiceCours::IID))
    ServiceDirectDeFacade<IServiceCours>(ListeProxies())->Supprimer(standard, AAbsorbe, options);
  else
    ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
        ->Supprimer(standard, {AAbsorbe}, options);
}

// Joins two compactable courses that do not share an identifier, by giving the first those of the
// second. Answers false and writes nothing when a course is missing, is a child, or has children
// that cannot be paired.
bool TServiceAccesCoursDirect::ForcerCompactageCoursNumeros(uint32_t ACours1, uint32_t ACours2) {
  TypeCours c1;
  TypeCours c2;
  if (!LireCoursSiExistant(ACours1, c1) || !LireCoursSiExistant(ACours2, c2) ||
      !CoursCompactables(ACours1, ACours2))
    return false;
  if (c1.Parente == CoursFils) return false;
  if (c1.Parente == CoursPere) {
    std::vector<uint32_t> fils1 = FCours.NumerosCoursFils(ACours1);
    std::vector<uint32_t> fils2 = FCours.NumerosCoursFils(ACours2);
    if (fils1.size() != fils2.size()) return false;
    // Puts fils2 in the order of fils1. For children 11 and 12 against 22 and 21, where 11 matches
    // 21, the swap gives 21 and 22, so equal positions hold a pair.
    for (size_t i = 0; i < fils1.size(); ++i) {
      size_t j = i;
      while (j < fils2.size() && !CoursCompactables(fils1[i], fils2[j])) ++j;
      if (j == fils2.size()) return false;
      std::swap(fils2[i], fils2[j]);
    }
    // Begins only once every child has found its partner, so a failed pairing leaves no identifier
    // changed. CompacterCoursAvecJumeau finds the children by these identifiers.
    for (size_t i = 0; i < fils1.size(); ++i) {
      TypeCours enfant;
      LireCours(fils1[i], enfant);
      enfant.IdentifiantCours = FCours.Donnees(fils2[i]).IdentifiantCours;
      DoModifierCours(fils1[i], enfant);
    }
  }
  c1.IdentifiantCours = c2.IdentifiantCours;
  DoModifierCours(ACours1, c1);
  CompacterCoursAvecJumeau(ACours1, ACours2);
  return true;
}

// The alternation is automatic when it equals the one computed from the course. Without the
// queries the flag keeps its value.
void TServiceAccesCoursDirect::FixerAlternanceAutomatique(TypeCours& ACours) const {
  TBaseXiMrv* base = BaseMrv();
  TRequetesAlternance* alternances = base ? base->Requetes<TRequetesAlternance>() : nullptr;
  if (alternances)
    ACours.AlternanceAutomatique =
        ACours.NumeroAlternance == alternances->AlternanceDeCours(ACours);
}

// Class councils have their own event; other statuses return at once. The subscribers receive a
// copy of the course.
void TServiceAccesCoursDirect::NotifierConseil(const TypeCours& ACours, TypeOperation AOperation) {
  if (ACours.StatutCours != ConseilDeClasse) return;
  std::any argument = ACours;
  Base().Publisher().NotifierApi(cEvenementConseil, AOperation, argument, 0);
}

// ACours is completed in place with its identifier, Ident and father number, so the caller's copy
// matches the stored row.
uint32_t TServiceAccesCoursDirect::DoCreerCours(TypeCours& ACours) {
  if (ACours.IdentifiantCours == 0) ACours.IdentifiantCours = FCours.NouvelIdentifiantCours();
  FixerAlternanceAutomatique(ACours);
  NotifierConseil(ACours, cNotifAvantCreation);
  const uint32_t numero = FCours.Creer(ACours);
  ACours.Ident = FCours.Donnees(numero).Ident;
  if (ACours.Parente == CoursFils) {
    if (ACours.NumeroCoursPere != numero)
      TableDeBase<TXiRelationCours>(Base()).Creer(
          TypeRelationCours{0, ACours.NumeroCoursPere, numero});
  } else {
    // A course that is not a child is its own father. Its number is known only once the row
    // exists, hence the second write.
    ACours.NumeroCoursPere = numero;
    FCours.Modifier(numero, ACours);
  }
  NotifierConseil(ACours, cNotifApresCreation);
  return numero;
}

// Writes ACours over the stored row after comparing the two. ACours is also adjusted in place, so
// the caller gets back the stamp, identifier and flags that were stored.
void TServiceAccesCoursDirect::DoModifierCours(uint32_t ANumeroCours, TypeCours& ACours) {
  TypeCours ancien;
  LireCours(ANumeroCours, ancien);
  if (ancien.Parente == CoursFils && ACours.Parente != CoursFils) {
    // A child made simple: its link goes, its violations are its own.
    auto& liens = TableDeBase<TXiRelationCours>(Base());
    for (uint32_t lien : liens.RelationsDeFils(ANumeroCours)) liens.Supprimer(lien);
    // The course appears in violations both as the course concerned and as the accomplice, so both
    // references to the former father are turned to the course itself.
    if (auto* violations = TableDeBaseSiPresente<TXiRelationViolationCours>(Base())) {
      for (uint32_t numero : violations->RelationsDeCours(ANumeroCours)) {
        TypeRelationViolationCours relation = violations->Donnees(numero);
        relation.FNumeroCoursPere = ANumeroCours;
        violations->Modifier(numero, relation);
      }
      for (uint32_t numero : violations->RelationsDeComplice(ANumeroCours)) {
        TypeRelationViolationCours relation = violations->Donnees(numero);
        relation.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
        violations->Modifier(numero, relation);
      }
    }
    ACours.NumeroCoursPere = ANumeroCours;
  }
  if (ACours.IdentifiantCours == 0) ACours.IdentifiantCours = FCours.NouvelIdentifiantCours();
  if (ACours.StatutCours == EnseignementNormal) {
    const bool placeChangee = !(ACours.DomaineCours == ancien.DomaineCours) ||
                              ACours.Place != ancien.Place || ACours.Duree != ancien.Duree ||
                              ACours.Periode != ancien.Periode;
    // A father whose weeks, duration, period, weighting or alternation changed no longer follows
    // its standard distribution, so the real mode becomes customised.
    if (ACours.Parente == CoursPere &&
        ACours.ModeRepartitionReel != TypeModeRepartition::Personnalise &&
        (!(ACours.DomainePotentiel == ancien.DomainePotentiel) || ACours.Duree != ancien.Duree ||
         ACours.Periode != ancien.Periode || ACours.NumeroPonderation != ancien.NumeroPonderation ||
         ACours.NumeroAlternance != ancien.NumeroAlternance))
      ACours.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    // Only a normal course that is not a child is tagged, and only when its placed weeks, place,
    // duration or period moved.
    if (ACours.Parente != CoursFils && placeChangee) ACours.Familles.Inclure(kFamillePlaceModifiee);
    FixerAlternanceAutomatique(ACours);
  }
  // What a resource's timetable shows changed: its resources are marked on the old and new
  // weeks.
  if (StatutDeCoursMarque(ACours.StatutCours) &&
      (EstEtatPlace(ancien.Etat) || EstEtatPlace(ACours.Etat)) &&
      (ACours.StatutCours != ancien.StatutCours || !(ACours.DomaineCours == ancien.DomaineCours) ||
       ACours.Place != ancien.Place || ACours.Duree != ancien.Duree ||
       ACours.NumeroLibelle != ancien.NumeroLibelle || ACours.Periode != ancien.Periode ||
       ACours.NumeroMatiere != ancien.NumeroMatiere || ACours.NumeroSite != ancien.NumeroSite ||
       ACours.CoEnseignement != ancien.CoEnseignement))
    MarquerRessourcesDeCours(ANumeroCours, ancien.DomaineCours + ACours.DomaineCours);
  NotifierConseil(ACours, cNotifAvantModification);
  ACours.DerniereModif = Horloge();
  // One label on every old week spreads to the weeks the course gains.
  if (ListeProxies().ProxyRecense(IServiceRelationCoursEtiquette::IID))
    ListeProxies()
        .GetProxyParInterface<IServiceRelationCoursEtiquette>()
        ->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(ANumeroCours, ancien.DomaineCours,
                                                                ACours.DomaineCours);
  // Must follow the spreading above: that step looks for a label on every old week, and the labels
  // of the weeks left are removed here.
  SupprimerEtiquettesSemainesQuittees(ANumeroCours, ancien.DomaineCours, ACours.DomaineCours);
  // The identity of the stored row wins over whatever the caller put in ACours.
  ACours.Ident = ancien.Ident;
  FCours.Modifier(ANumeroCours, ACours);
  NotifierConseil(ACours, cNotifApresModification);
}

// Going from weeks 1 to 10 to weeks 5 to 12, the weeks left are 1 to 4, and the labels found there
// are deleted. A change that only adds weeks deletes nothing.
void TServiceAccesCoursDirect::SupprimerEtiquettesSemainesQuittees(uint32_t ANumeroCours,
                                                                   const TypeDomaine& AAvant,
                                                                   const TypeDomaine& AApres) {
  auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(Base());
  const TypeDomaine quittees = AAvant - AApres;
  if (!etiquettes || quittees.EstVide()) return;
  for (uint32_t relation : etiquettes->RelationsDeCoursSurDomaine(ANumeroCours, quittees))
    etiquettes->Supprimer(relation);
}

// Removes what refers to the course, then the row itself. For a father only the link rows go: the
// children's own rows are not deleted here.
void TServiceAccesCoursDirect::DoSupprimerCours(uint32_t ANumeroCours) {
  // A course that takes part in violations leaves them first; the rest of the
  // record stays as it is rather than being switched off.
  if (auto* violations = TableDeBaseSiPresente<TXiRelationViolationCours>(Base());
      violations && violations->CoursDansViolations(ANumeroCours))
    if (TBaseXiMrv* base = BaseMrv()) {
      TypeCours cours;
      LireCours(ANumeroCours, cours);
      // The full domain withdraws the course from its violations on all weeks, whatever its placed
      // weeks are.
      MajViolationsDepose(*base, ANumeroCours, TypeDomaine::Plein(), FCours.PlaceReelle(cours),
                          cModeManuel);
    }
  for (uint32_t relation : FRelations.NumerosDeCours(ANumeroCours))
    DoSupprimerRelationCoursRessource(relation);
  if (auto* etiquettes = TableDeBaseSiPresente<TXiRelationCoursEtiquette>(Base()))
    for (uint32_t relation : etiquettes->RelationsDeCours(ANumeroCours))
      etiquettes->Supprimer(relation);
  if (auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(Base())) {
    const std::vector<uint32_t> numeros = annulations->AnnulationsDeCours(ANumeroCours);
    // The service cancels the whole deletion on an error; without it the rows are deleted one by
    // one.
    if (!numeros.empty() && ListeProxies().ProxyRecense(IServiceAnnulationCoursDirect::IID))
      ListeProxies().GetProxyParInterface<IServiceAnnulationCoursDirect>()->SupprimerTableau(
          numeros, OOT_AnnulerSiErreur);
    else
      for (uint32_t annulation : numeros) annulations->Supprimer(annulation);
  }
  // Read after the relations were deleted, since that rewrites the row, and kept in memory because
  // the last event is sent when the row no longer exists.
  TypeCours cours;
  LireCours(ANumeroCours, cours);
  SupprimerRelationsSubstitut(ANumeroCours, cours.StatutCours);
  NotifierConseil(cours, cNotifAvantSuppression);
  auto& liens = TableDeBase<TXiRelationCours>(Base());
  for (uint32_t lien : liens.RelationsDePere(ANumeroCours)) liens.Supprimer(lien);
  for (uint32_t lien : liens.RelationsDeFils(ANumeroCours)) liens.Supprimer(lien);
  FCours.Supprimer(ANumeroCours);
  NotifierConseil(cours, cNotifApresSuppression);
}

// A normal or history course is looked up on the normal side of the links, other statuses on the
// substitute side. Nothing is done without both the table and its service.
void TServiceAccesCoursDirect::SupprimerRelationsSubstitut(uint32_t ANumeroCours,
                                                           TypeStatutCours AStatut) {
  auto* liens = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(Base());
  if (!liens || !ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID)) return;
  const bool normal = AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
  const std::vector<uint32_t> relations = normal ? liens->RelationsDeCoursNormal(ANumeroCours)
                                                 : liens->RelationsDeCoursSubstitut(ANumeroCours);
  if (relations.empty()) return;
  const TRef<IServiceRelationCoursSubstitut> service =
      ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>();
  // A link left without a week goes.
  for (uint32_t relation : relations)
    service->ModifierDomaine(relation, TypeDomaine::Plein(), TypeDomaine());
}

// ARelation receives the Ident of the created row. The course is updated after the insertion, so
// that the check for missing resources sees the new relation.
uint32_t TServiceAccesCoursDirect::DoCreerRelationCoursRessource(
    TypeRelationCoursRessource& ARelation) {
  const uint32_t numero = FRelations.Creer(ARelation);
  ARelation.Ident = FRelations.Donnees(numero).Ident;
  MajCoursApresModifRelation(ARelation.NumeroCours, ARelation.DomaineRelation);
  return numero;
}

void TServiceAccesCoursDirect::DoModifierRelationCoursRessource(
    uint32_t ANumeroRelation, TypeRelationCoursRessource& ARelation) {
  ARelation.Ident = FRelations.Donnees(ANumeroRelation).Ident;
  FRelations.Modifier(ANumeroRelation, ARelation);
  MajCoursApresModifRelation(ARelation.NumeroCours, ARelation.DomaineRelation);
}

void TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) {
  // A copy, because the course and weeks are still needed once the row is gone.
  const TypeRelationCoursRessource ancienne = FRelations.Donnees(ANumeroRelation);
  FRelations.Supprimer(ANumeroRelation);
  MajCoursApresModifRelation(ancienne.NumeroCours, ancienne.DomaineRelation);
}

// Deletes the relations one by one. With OOT_AnnulerSiErreur the first failure is raised again and
// ends the loop; with another option it is recorded against its relation and the next one is
// tried.
TRef<IResultat> TServiceAccesCoursDirect::DoSupprimerRelationsCoursRessources(
    const std::vector<uint32_t>& AListeRelations, TypeOptionOperationTableau AOption) {
  const TRef<TResultatOperationTableau> resultat = calvane::Creer<TResultatOperationTableau>();
  resultat->FixerTable(&FRelations);
  for (uint32_t relation : AListeRelations) {
    try {
      DoSupprimerRelationCoursRessource(relation);
      resultat->AjouterSucces();
    } catch (const Exception& erreur) {
      if (AOption == OOT_AnnulerSiErreur) throw;
      resultat->AjouterExceptionArticle(erreur, relation, AOption);
    }
  }
  return resultat->ResultatFinal(AOption);
}

// Requires the resource modification service; MarquerRessourcesDeCours is the entry that first
// checks it is listed.
void TServiceAccesCoursDirect::MajCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                        TypeGenresModificationRessource APourGenresModif) {
  TypeCours cours;
  LireCours(ACours, cours);
  // Kinds given by the caller are used as they are, class councils included. With none, a council
  // marks nothing, and a normal course marks one kind more than the other statuses.
  if (APourGenresModif.Vide()) {
    if (cours.StatutCours == ConseilDeClasse) return;
    APourGenresModif = cours.StatutCours == EnseignementNormal
                           ? TypeGenresModificationRessource{gmrZav, gmrZavActualise}
                           : TypeGenresModificationRessource{gmrZavActualise};
  }
  ListeProxies()
      .GetProxyParInterface<IServiceModificationRessource>()
      ->MarquerModifieeALaDateRessourcesDeCours(ACours, APourGenresModif, ADomaine);
}

void TServiceAccesCoursDirect::MarquerRessourcesDeCours(uint32_t ACours,
                                                        const TypeDomaine& ADomaine,
                                                        TypeGenresModificationRessource AGenres) {
  if (ListeProxies().ProxyRecense(IServiceModificationRessource::IID))
    MajCours(ACours, ADomaine, AGenres);
}

// Stamps the course and its father after a relation changed. It writes the rows directly rather
// than through DoModifierCours, so no council event or label change follows. A course that no
// longer exists is ignored.
void TServiceAccesCoursDirect::MajCoursApresModifRelation(uint32_t ANumeroCours,
                                                          const TypeDomaine& ADomaine) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANumeroCours, cours)) return;
  // A simple course goes through this block alone, a child through this one and the next, and a
  // father only through the next, where its father number is its own.
  if (cours.Parente != CoursPere) {
    cours.DerniereModif = Horloge();
    FCours.Modifier(ANumeroCours, cours);
    if (StatutDeCoursMarque(cours.StatutCours) && EstEtatPlace(cours.Etat))
      MarquerRessourcesDeCours(ANumeroCours, ADomaine);
  }
  if (cours.Parente != CoursSimple) {
    TypeCours pere;
    if (!LireCoursSiExistant(cours.NumeroCoursPere, pere)) return;
    pere.DerniereModif = Horloge();
    // Whether one of the father's resources, rooms included, misses in one of its children.
    TBaseXiMrv* base = BaseMrv();
    if (auto* requetes = base ? base->Requetes<TRequetesCoursDeRessource>() : nullptr) {
      // The flag is computed again each time, so it is cleared as soon as no resource is missing
      // from a child.
      if (requetes->RessourceManquanteDansFilsDuPere(cours.NumeroCoursPere, true))
        pere.InfosCours.Inclure(kInfoRessourcesPartielles);
      else
        pere.InfosCours.Exclure(kInfoRessourcesPartielles);
    }
    FCours.Modifier(cours.NumeroCoursPere, pere);
  }
}

}  // namespace calvane
