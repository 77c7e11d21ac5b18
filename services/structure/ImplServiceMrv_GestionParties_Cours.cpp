// The course check of a link between two parts: the courses of the part with fewer of them are
// probed before the link, then with the link simulated (a link row by weeks, a pupil of both
// parts by dates) inside a trial that is always rolled back. Substitutes in the way are removed
// afterwards when forcing allows it.

#include <algorithm>
#include <map>
#include <optional>

#include "foundation/objet/Guid.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/CoursUtiliseRessource.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/StatutCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"
#include "services/structure/ImplServiceMrv_GestionParties.h"
#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"
#include "services/structure/SondeSansViolations.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/ErreursLienParties.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

namespace {

// What one probe of a course found in its way.
struct TSondeCours {
  // Holds the obstacle kinds of one probe; the sets below name the courses behind them. The probed
  // course can itself be in one of these sets, so code that wants the other courses has to filter
  // it out.
  TypeObstaclesSuperposition Reponse;
  TypeEnsembleCardinal Normaux, Substituts, Historiques, Freres;
};

// The conflicts of a check that collects, and the substitutes that forcing will remove.
struct TConflitsLien {
  std::vector<uint32_t> Communs, Simultanes, SubstitutsCommuns, SubstitutsSimultanes;
  // Keyed by course number, with the weeks to take off each. It is filled while the trial is open
  // but read after the rollback, so it holds plain numbers and weeks.
  std::map<uint32_t, TypeDomaine> ASupprimer;
};

// Keeps the order of discovery and drops repeats: the same course can be found from several probed
// courses, and in both passes of a collecting check.
void Ajouter(std::vector<uint32_t>& AListe, uint32_t ACours) {
  if (std::find(AListe.begin(), AListe.end(), ACours) == AListe.end()) AListe.push_back(ACours);
}

// The trial is rolled back whatever happens, and the pupils' caches forget what it held.
struct TEssaiAnnule {
  TRef<ITransactionBase> Transaction;
  TRequetesEleve* Eleves = nullptr;
  // Can be called twice: the reference is cleared after the rollback, so the destructor's later
  // call rolls nothing back and just resets the caches again. The explicit call ends the trial
  // early on the normal path; the destructor covers the exits by exception.
  void Annuler() {
    if (Transaction) Transaction->Rollback();
    Transaction = nullptr;
    if (Eleves) Eleves->ReinitialiserCaches();
  }
  ~TEssaiAnnule() { Annuler(); }
};

}  // namespace

// Returns normally when the courses allow the link, and reports a refusal by throwing one of the
// EErreurLienParties exceptions. Without ACollecter the first conflict met throws from inside the
// trial; with it, conflicts pile up and are thrown after the rollback. AForcer spares substitute
// and historical courses from refusal by scheduling their removal, but does not override a
// conflict between normal courses.
void TServiceGestionParties::ControlerCoursDuLien(uint32_t APartie1, uint32_t APartie2,
                                                  bool AParDates, TDateTime ADateDebut,
                                                  TDateTime ADateFin,
                                                  const TTableauIntervalDateTime& AIntervalles,
                                                  const TypeDomaine& ASemaines, bool AUnGAEV,
                                                  bool ACollecter, bool AForcer) const {
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  auto& cours = TableDeBase<TXiCours>(Base());
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  const auto relationsDe = [&](uint32_t APartie) {
    std::vector<uint32_t> liste;
    for (const uint32_t relation : relations.NumerosDeRessource(PartieDivision, APartie)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // Drops relations whose course no longer exists, class councils, and relations that share no
      // week with the tested ones, so the two sizes compared below count just the courses that
      // matter here.
      if (cours.ArticleExiste(lien.NumeroCours) &&
          cours.Donnees(lien.NumeroCours).StatutCours != ConseilDeClasse &&
          !lien.DomaineRelation.EstDisjoint(ASemaines))
        liste.push_back(relation);
    }
    return liste;
  };
  const std::vector<uint32_t> liste1 = relationsDe(APartie1), liste2 = relationsDe(APartie2);
  // With 3 and 5 relations the first list is taken; with 4 and 4 the second, as the comparison is
  // strict. A clash needs a course on both sides, so walking one side is enough and the shorter
  // costs fewer probes.
  const std::vector<uint32_t>& liste = liste1.size() < liste2.size() ? liste1 : liste2;
  // A part without courses in these weeks cannot clash, so no trial is opened at all.
  if (liste.empty()) return;

  auto& requetesCours = RequetesExigeesDeBaseMrv<TRequetesCours>(Base());
  auto& emploiDuTemps = RequetesExigeesDeBaseMrv<TRequetesEmploiDuTemps>(Base());
  auto& coursDeRessource = RequetesExigeesDeBaseMrv<TRequetesCoursDeRessource>(Base());
  const bool liensPossibles = base.OptionsRequetes().LiensPossiblesDansCoursEtGroupe;
  // True for a check by weeks, and for one by dates when a GAEV part is involved. It selects both
  // the analyser's mode and whether the pass before the link runs.
  const bool controle = !AParDates || AUnGAEV;
  const TSondeSansViolations verrous(Base());
  // Declared before the analysers, so on an exception they are destroyed first and the rollback
  // comes after them.
  TEssaiAnnule essai;
  essai.Eleves = base.RequetesEleve();
  OuvrirTransactionSimulation(essai.Transaction);
  TAnalyseurSuperposition analyseur(base, TypeDateEffet{},
                                    controle ? cAnalyseNouvellesSuperpositions : cAnalyseZavSemaine,
                                    cAnnulationsModeNormal);
  // Stays empty unless the check is by dates and the option forbidding shared pupils between
  // sibling courses is on; the second pass tests it before use.
  std::optional<TAnalyseurSuperposition> freres;
  if (AParDates && base.OptionsRequetes().EmpecherElevesEnCommunCoursFreres)
    freres.emplace(base, TypeDateEffet{}, cAnalyseNouvellesSuperpositions, cAnnulationsModeNormal);

  TConflitsLien conflits;
  // AException serves as a type tag: its value is ignored and a new exception of that type is
  // built with the list. The courses are added before the throw, so the exception names them.
  const auto refuser = [&](auto AException, std::vector<uint32_t>& AListe,
                           std::initializer_list<uint32_t> ACours) {
    for (const uint32_t numero : ACours) Ajouter(AListe, numero);
    if (!ACollecter) throw decltype(AException)(base, APartie1, APartie2, AListe);
  };
  // Unlike refuser, an empty ACours is no refusal here, so callers can pass a filtered list
  // without testing it first.
  const auto refuserTous = [&](auto AException, std::vector<uint32_t>& AListe,
                               const std::vector<uint32_t>& ACours) {
    for (const uint32_t numero : ACours) Ajouter(AListe, numero);
    if (!ACours.empty() && !ACollecter)
      throw decltype(AException)(base, APartie1, APartie2, AListe);
  };
  // Tests the first part whichever part's list is being walked, so swapping the two arguments of
  // the check is not neutral for this lambda.
  const auto coursDeP1 = [&](uint32_t ACours, const TypeDomaine& ADomaine) {
    return CoursUtiliseRessource(coursDeRessource, TypeDateEffet{}, PartieDivision, APartie1,
                                 ADomaine, ACours);
  };
  // The weeks of C to probe: a child not placed over its potential weeks, otherwise the weeks
  // it takes place within the tested intervals, less the days it is off with AHorsFeries.
  const auto semainesDuCours = [&](uint32_t ACours, const TypeCours& AArticle, bool AEffectives) {
    TypeDomaine semaines;
    if (AArticle.Parente == CoursFils && !AArticle.EstPlace())
      semaines = AArticle.DomainePotentiel * ASemaines;
    else
      requetesCours.DomaineCoursDansIntervalles(ACours, AIntervalles, semaines);
    if (AEffectives) {
      TypeCausesAnnulationCours causes;
      for (const TypeCauseAnnulationCours cause :
           {cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut,
            cacSessionConseil, cacConseilDeClasse, cacHistorique, cacCalvaneSuperposition})
        causes.Inclure(cause);
      // The weeks found above are the starting domain, narrowed here by the causes just listed.
      semaines = emploiDuTemps.DomaineEffectifCours(ACours, semaines, causes);
    }
    return semaines;
  };
  // Narrows by the superposition cause alone. The intersection guarantees that the result stays
  // within the weeks given, which matters because these are the weeks a forced removal will take
  // away.
  const auto horsSuperposition = [&](uint32_t ACours, const TypeDomaine& ASemainesCours) {
    TypeCausesAnnulationCours causes;
    causes.Inclure(cacCalvaneSuperposition);
    return ASemainesCours * emploiDuTemps.DomaineEffectifCours(ACours, ASemainesCours, causes);
  };
  const auto sonder = [&](TAnalyseurSuperposition& AAnalyseur, uint32_t ACours,
                          const TypeCours& AArticle, const TypeDomaine& ASemainesSondees,
                          const TypeDomaine& ARelation) {
    TSondeCours sonde;
    if (!liensPossibles && coursDeP1(ACours, ARelation))
      sonde.Reponse.Inclure(rasRessourceDejaDansCours);
    const bool fils = AArticle.Parente == CoursFils;
    // Going further takes a placed simple course or a child, placed or not. Other courses have no
    // position to analyse and return with at most the shared-course obstacle.
    if (!((AArticle.Parente == CoursSimple && AArticle.EstPlace()) || fils)) return sonde;
    TypeObstaclesSuperposition arret;
    // The analyser is reused from course to course, so the parent must be set at each probe; 0
    // clears the one left by a previous child.
    AAnalyseur.SetPereEnPersonnalisation(fils ? AArticle.NumeroCoursPere : 0);
    if (fils) arret.Inclure(rasGenantsFreres);
    // An unplaced child is probed at the place stored in its own record; the others go through
    // PlaceReelle.
    const uint32_t place =
        fils && !AArticle.EstPlace() ? AArticle.Place : cours.PlaceReelle(AArticle);
    // The weeks are cut by the relation's domain: a course probed over weeks 1 to 10 whose
    // relation covers 6 to 20 is analysed over 6 to 10.
    sonde.Reponse = AAnalyseur.ChercherGenants(
        ACours,
        CreerPlaceEtDuree(place, AArticle.Duree, AArticle.Periode, ASemainesSondees * ARelation),
        arret);
    // Reads the details of the search just made, so it must follow ChercherGenants on the same
    // analyser.
    AAnalyseur.GetDetailGenantsSimples(sonde.Normaux, sonde.Substituts, sonde.Historiques,
                                       sonde.Freres);
    // The course that already holds the resource is filed under its own status. This is how a
    // probed course ends up in its own result, and why later steps remove its number.
    if (sonde.Reponse.Contient(rasRessourceDejaDansCours)) {
      if (AArticle.StatutCours == EnseignementHistorique)
        sonde.Historiques.Add(ACours);
      else if (EstStatutSubstitut(AArticle.StatutCours))
        sonde.Substituts.Add(ACours);
      else
        sonde.Normaux.Add(ACours);
    }
    return sonde;
  };
  // Keeps the found courses that use the first part in the given weeks, leaving out AExclu. The
  // sibling call passes 0 and the simple one passes the probed course.
  const auto deP1Sauf = [&](const TypeEnsembleCardinal& ACours, uint32_t AExclu,
                            const TypeDomaine& ADomaine) {
    std::vector<uint32_t> trouves;
    for (const uint32_t numero : ACours)
      if (numero != AExclu && coursDeP1(numero, ADomaine)) trouves.push_back(numero);
    return trouves;
  };
  const auto enregistrer = [&](uint32_t ACours, const TypeDomaine& ASemainesCours) {
    // A first access creates an empty domain, and later ones add to it: weeks 3 to 5 followed by 5
    // to 7 leave 3 to 7 to remove.
    conflits.ASupprimer[ACours] = conflits.ASupprimer[ACours] + ASemainesCours;
  };

  // Before the link: the part's normal courses already in the way of P1's.
  if (controle)
    for (const uint32_t relation : liste) {
      const TypeRelationCoursRessource lien = relations.Donnees(relation);
      const TypeCours article = cours.Donnees(lien.NumeroCours);
      // Parents are skipped in both passes, their children being probed instead. Substitutes are
      // left to the second pass, where forcing can deal with them.
      if (article.Parente == CoursPere || article.StatutCours != EnseignementNormal) continue;
      const TypeDomaine semaines =
          semainesDuCours(lien.NumeroCours, article, false) * lien.DomaineRelation;
      if (semaines.EstVide()) continue;
      const TSondeCours sonde =
          sonder(analyseur, lien.NumeroCours, article, semaines, lien.DomaineRelation);
      if (sonde.Reponse.Contient(rasGenantsFreres))
        refuserTous(EErreurLienPartiesCoursNormauxSimultanes{}, conflits.Simultanes,
                    deP1Sauf(sonde.Freres, 0, semaines));
      if (sonde.Reponse.Contient(rasGenantsSimples))
        refuserTous(EErreurLienPartiesCoursNormauxSimultanes{}, conflits.Simultanes,
                    deP1Sauf(sonde.Normaux, lien.NumeroCours, semaines));
    }

  // The link simulated.
  if (!AParDates) {
    // An existing link row is reused, so checking parts that are already linked does not create a
    // second one.
    if (TableDeBase<TXiRelationPartiesDeClasse>(Base()).LienDeParties(APartie1, APartie2) == 0) {
      uint32_t cree = 0;
      ServiceDe<IServiceRelationPartiesDeClasse>(*this)->Creer(APartie2, APartie1, AUnGAEV, true,
                                                               cree);
    }
  } else {
    uint32_t temporaire = 0;
    // A fresh GUID gives the temporary pupil its own identity. Putting it in both parts over the
    // same dates makes their courses share a pupil, which is what the probes look for.
    ServiceDe<IServiceEleve>(*this)->Creer(TGUID::Nouveau().Texte(), "", 0, temporaire);
    const TRef<IServiceRelationRessourceEleveMrv> membres =
        ServiceDe<IServiceRelationRessourceEleveMrv>(*this);
    uint32_t cree = 0;
    membres->CreerAvecDates(APartie1, PartieDivision, temporaire, ADateDebut, ADateFin, cree);
    membres->CreerAvecDates(APartie2, PartieDivision, temporaire, ADateDebut, ADateFin, cree);
  }
  // Pupil data cached before the simulation would hide the new membership from the probes below.
  if (essai.Eleves) essai.Eleves->ReinitialiserCaches();

  // The list was built before the simulation, so the simulated rows do not change which courses
  // are walked. Substitutes and historical courses are included this time.
  for (const uint32_t relation : liste) {
    const TypeRelationCoursRessource lien = relations.Donnees(relation);
    const TypeCours article = cours.Donnees(lien.NumeroCours);
    if (article.Parente == CoursPere) continue;
    const bool normal = article.StatutCours == EnseignementNormal;
    // A separate probe over all the child's potential weeks, with a full relation domain so that
    // nothing is cut. It runs before the empty-weeks test below, which would otherwise skip some
    // children.
    if (freres && article.Parente == CoursFils) {
      const TSondeCours sonde = sonder(*freres, lien.NumeroCours, article,
                                       article.DomainePotentiel * ASemaines, TypeDomaine::Plein());
      if (normal && sonde.Reponse.Contient(rasGenantsFreres))
        refuserTous(EErreurLienPartiesCoursNormauxSimultanes{}, conflits.Simultanes,
                    sonde.Freres.Items());
    }
    // The days off are removed just when the check is by dates without a GAEV part, the exact
    // opposite of controle.
    const TypeDomaine semaines =
        semainesDuCours(lien.NumeroCours, article, AParDates && !AUnGAEV) * lien.DomaineRelation;
    if (semaines.EstVide()) continue;
    const TypeDomaine effectives = horsSuperposition(lien.NumeroCours, semaines);
    const TSondeCours sonde =
        sonder(analyseur, lien.NumeroCours, article, semaines, lien.DomaineRelation);
    if (!liensPossibles && sonde.Reponse.Contient(rasRessourceDejaDansCours)) {
      // A shared normal course is refused even when forcing. A shared substitute is either
      // scheduled for removal or refused.
      if (normal)
        refuser(EErreurLienPartiesCoursNormauxCommuns{}, conflits.Communs, {lien.NumeroCours});
      else if (AForcer)
        enregistrer(lien.NumeroCours, effectives);
      else
        refuser(EErreurLienPartiesCoursSubstitutsCommuns{}, conflits.SubstitutsCommuns,
                {lien.NumeroCours});
    }
    if (normal && sonde.Reponse.Contient(rasGenantsFreres) && sonde.Freres.Count() > 0)
      refuserTous(EErreurLienPartiesCoursNormauxSimultanes{}, conflits.Simultanes,
                  sonde.Freres.Items());
    if (sonde.Reponse.Contient(rasGenantsSimples)) {
      std::vector<uint32_t> autres;
      // The probed course may be in its own result, and must not count as its own obstacle.
      for (const uint32_t numero : sonde.Normaux)
        if (numero != lien.NumeroCours) autres.push_back(numero);
      if (!autres.empty()) {
        if (normal) {
          // The probed course joins the list so that both sides of the clash are reported: course
          // 12 blocked by 15 gives 15, 12.
          autres.push_back(lien.NumeroCours);
          refuserTous(EErreurLienPartiesCoursNormauxSimultanes{}, conflits.Simultanes, autres);
        } else if (AForcer) {
          // When the probed course is itself a substitute, it is the one removed, and the normal
          // courses in its way stay.
          enregistrer(lien.NumeroCours, effectives);
        } else {
          refuser(EErreurLienPartiesCoursSubstitutsSimultanes{}, conflits.SubstitutsSimultanes,
                  {lien.NumeroCours});
        }
      }
      std::vector<uint32_t> substituts = sonde.Substituts.Items();
      for (const uint32_t numero : sonde.Historiques) substituts.push_back(numero);
      // Merges both kinds, then takes out the probed course, which would otherwise be reported or
      // removed as blocking itself.
      substituts.erase(std::remove(substituts.begin(), substituts.end(), lien.NumeroCours),
                       substituts.end());
      if (AForcer)
        for (const uint32_t numero : substituts) enregistrer(numero, effectives);
      else
        refuserTous(EErreurLienPartiesCoursSubstitutsSimultanes{}, conflits.SubstitutsSimultanes,
                    substituts);
    }
  }
  // Must come before the removals below: made inside the trial, they would be rolled back with it.
  essai.Annuler();

  // Lists are non-empty here just for a collecting check, since otherwise the first refusal has
  // already thrown. The order sets the priority: normal before substitute, and shared before
  // simultaneous within each. One kind is thrown, whatever else was gathered.
  if (!conflits.Communs.empty())
    throw EErreurLienPartiesCoursNormauxCommuns(base, APartie1, APartie2, conflits.Communs);
  if (!conflits.Simultanes.empty())
    throw EErreurLienPartiesCoursNormauxSimultanes(base, APartie1, APartie2, conflits.Simultanes);
  if (!conflits.SubstitutsCommuns.empty())
    throw EErreurLienPartiesCoursSubstitutsCommuns(base, APartie1, APartie2,
                                                   conflits.SubstitutsCommuns);
  if (!conflits.SubstitutsSimultanes.empty())
    throw EErreurLienPartiesCoursSubstitutsSimultanes(base, APartie1, APartie2,
                                                      conflits.SubstitutsSimultanes);
  // A collecting check is a pure test: it removes nothing, even with AForcer set.
  if (ACollecter) return;
  for (const auto& [substitut, semaines] : conflits.ASupprimer) {
    // The recorded weeks can be empty when superposition had already cancelled the course in all
    // of them, which leaves nothing to remove.
    if (semaines.EstVide()) continue;
    // Historical courses and substitutes are removed through different services, so the status is
    // read again to choose one.
    if (cours.Donnees(substitut).StatutCours == EnseignementHistorique)
      ServiceDe<IServiceCoursHistoriqueDirect>(*this)->Supprimer(substitut, semaines, substitut,
                                                                 true);
    else
      ServiceDe<IServiceSubstitut>(*this)->EnleverDomaineSubstitutMemeVerrouille(
          substitut, semaines, substitut);
  }
}

}  // namespace calvane
