/*
 * Searches the timetable for courses that overlap, reports them under one title per kind, and can
 * then cancel, detach or delete them. The search runs as a chain of passes inside a transaction:
 * each pass records its findings, applies a trial correction, and leaves the changed state to the
 * next one, until a rollback undoes it all. Tester runs the search and keeps the findings only
 * when a correction is asked for; Corriger takes them over and applies the same steps for real, in
 * the same order. While either works, the closed periods and the week lock are lifted by an object
 * that gives them back on leaving its scope.
 */
#include "storage/verificateurs/VerificateurMrv_SuperpositionCours.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Format.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/AnalyseSuperpositionCours.h"

namespace calvane {

// Chooses the index under which the year's parameters are asked for a course's weeks: SemaineA
// gives QZ1, SemaineB gives QZ2, and any other period falls back to H. Passe2 uses it to keep a
// span to the weeks of the course's own frequency.
int32_t IndiceFrequenceDePeriode(TypeGenrePeriode APeriode) {
  if (APeriode == SemaineA) return QZ1;
  if (APeriode == SemaineB) return QZ2;
  return H;
}

namespace {

// Searches walk weeks 1 to 55, but cancellations are looked up for weeks 1 to 52 only. Weeks 53 to
// 55 are therefore still tested, and count as held whenever the course's domain has them.
constexpr int32_t kDerniereSemaineBoucle = 55;
constexpr int32_t kDerniereSemaineAnnulable = 52;

constexpr const char* kSuperposition = "**** SUPERPOSITION DE COURS";
constexpr const char* kTransformation =
    "**** TRANSFORMATION,  ANNULATION OU SUPPRESSION DE COURS";
constexpr const char* kTitrePasse1 = "** Cours fils en superposition avec un frère.";
constexpr const char* kTitrePasse2 =
    "** Cours d'enseignement normal en superposition sur l'ZAV annuel.\r\n"
    "   Ignore les superposition entre parties à cause des liens élèves\r\n"
    "   (Pour information, aucune correction envisagée)";
constexpr const char* kTitrePasse3 =
    "** Cours d'enseignement normal en superposition avec historique sur l'ZAV à la semaine.";
constexpr const char* kTitrePasse4 =
    "** Cours d'enseignement normal ou historique en superposition sur l'ZAV à la semaine "
    "(sauf avec histo).";
constexpr const char* kTitrePasse5 =
    "** Cours de substitution en superposition avec un autre cours de substitution";
constexpr const char* kTitrePasse6 =
    "** Cours d'enseignement normal en superposition de substituts (après la suppression des "
    "substituts en superposition).";

// The obstacles that make a week count as overlapping. The set serves twice: as the filter on what
// the analyser returns, and, in the passes that need no detail, as the stop set handed to it.
const TypeObstaclesSuperposition kBloquants{rasGenantsCollectifs, rasGenantsSimples,
                                            rasGenantsFreres, rasGenantsAvecResiduIllicite};

// Every cause a course may not take place for.
const TypeCausesAnnulationCours kToutesCauses{
    cacAbsence,         cacManuelle,        cacPourFairePlace, cacTemporaire, cacSubstitut,
    cacSessionConseil,  cacConseilDeClasse, cacJourFerie,      cacHistorique,
    cacCalvaneSuperposition};

// The weeks come out in rising order, which Passe2 relies on when it ends a span just before the
// next entry. Weeks above 55 are dropped.
std::vector<int32_t> Semaines(const TypeDomaine& ADomaine) {
  std::vector<int32_t> semaines;
  for (int32_t semaine = 1; semaine <= kDerniereSemaineBoucle; ++semaine)
    if (ADomaine.Contient(semaine)) semaines.push_back(semaine);
  return semaines;
}

TypeDomaine SemainesAnnulables() {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, kDerniereSemaineAnnulable);
  return domaine;
}

// Numbers 12 and 15 give "12, 15"; an empty list gives an empty text. The separator is added only
// once something has been written.
std::string Joindre(const std::vector<uint32_t>& ANumeros) {
  std::string texte;
  for (uint32_t numero : ANumeros) {
    if (!texte.empty()) texte += ", ";
    texte += std::to_string(numero);
  }
  return texte;
}

std::string TextePere(uint32_t APere, const std::vector<uint32_t>& AFils) {
  return Formater("Cours père %u pour les fils %s.", {APere, Joindre(AFils)});
}

std::string TexteCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  return Formater("Cours %u sur le domaine %s", {ACours, ADomaine.ToString()});
}

// The findings of one title, written while the shared count allows.
class TListeConstats {
 public:
  TListeConstats(uint32_t AMax, uint32_t& ACompte) : FMax(AMax), FCompte(ACompte) {}

  // The count goes up even when the text is no longer kept, so the caller learns the full number
  // found. With a maximum of 2 and three findings, two lines are written and the count is 3. The
  // title is created with its first written finding, so a title without any stays null and is
  // later skipped by Attacher.
  void Ajouter(TRef<IErreur>& ATitre, const char* AMessage, const std::string& AConstat) {
    if (FCompte < FMax) {
      if (!ATitre) ATitre = Creer<TErreur>(AMessage);
      ATitre->AjouterResultat(Creer<TErreur>(AConstat));
    }
    ++FCompte;
  }

 private:
  uint32_t FMax;
  // A reference to the caller's counter, which must outlive this object. Since one list serves all
  // the titles, an early pass with many findings can use up the room of the later ones.
  uint32_t& FCompte;
};

// The mother is created by the first daughter that exists. If every daughter is null, the mother
// stays null and the caller sees no error.
void Attacher(const TRef<IErreur>& AFille, TRef<IErreur>& AMere, const char* ATitreMere) {
  if (!AFille) return;
  if (!AMere) AMere = Creer<TErreur>(ATitreMere);
  AMere->AjouterResultat(AFille);
}

// The closed periods' weeks and the week lock, emptied for the time of an
// object and given back after it, also on failure.
class TVerrousLeves {
 public:
  // Each rank's weeks are saved before they are emptied, and the lock is read before it is
  // cleared; the other order would save empty values and lose the real ones. Without the domain
  // queries only the lock is handled.
  explicit TVerrousLeves(TBaseXiMrv& ABase) : FBase(ABase) {
    if ((FDomaines = ABase.Requetes<TRequetesDomaines>()))
      for (uint32_t rang = 0; rang < FClotures.size(); ++rang) {
        FClotures[rang] = FDomaines->SemainesPeriodesCloturees(rang);
        FDomaines->SetSemainesPeriodesCloturees(rang, {});
      }
    FVerrou = ParametresDeBase<TParametresConfiguration>(ABase).GetDomaineVerrouSemaines();
    FixerVerrou({});
  }
  // An exception leaving a destructor would end the program, so a failure to restore the lock is
  // stopped here and the closed periods still get their turn.
  ~TVerrousLeves() {
    try {
      FixerVerrou(FVerrou);
    } catch (...) {
      // The closed periods are given back all the same.
    }
    if (FDomaines)
      for (uint32_t rang = 0; rang < FClotures.size(); ++rang)
        FDomaines->SetSemainesPeriodesCloturees(rang, FClotures[rang]);
  }
  // A copy would give the saved values back a second time, possibly over changes made in between,
  // so copying is forbidden.
  TVerrousLeves(const TVerrousLeves&) = delete;
  TVerrousLeves& operator=(const TVerrousLeves&) = delete;

 private:
  // The service is preferred when the base offers one; otherwise the value is written straight
  // into the parameters. Lifting and restoring both come through here.
  void FixerVerrou(const TypeDomaine& ADomaine) {
    if (const auto service = ServiceDeBase<IServiceParametresConfiguration>(&FBase))
      service->ModifierDomaineVerrouillageSemaines(ADomaine);
    else
      ParametresDeBase<TParametresConfiguration>(FBase).SetDomaineVerrouSemaines(ADomaine);
  }

  TBaseXiMrv& FBase;
  TRequetesDomaines* FDomaines = nullptr;
  std::array<TypeDomaine, TRequetesDomaines::kNombreRangsCloture> FClotures{};
  TypeDomaine FVerrou;
};

// The search: the analysers, the simulated corrections and the findings.
class TRechercheSuperpositions {
 public:
  TRechercheSuperpositions(TBaseXiMrv& ABase, IAnalyseSuperpositionCours& AAnalyse,
                           uint32_t ANbErreurMax, bool ACoursAnnuelACorriger, uint32_t& ANbErreur,
                           TypeSuperpositionsTrouvees& ATrouvees)
      : FBase(ABase),
        FAnalyse(AAnalyse),
        FCours(TableDeBase<TXiCours>(ABase)),
        FEmploiDuTemps(ABase.Requetes<TRequetesEmploiDuTemps>()),
        FSubstitut(ServiceDeBase<IServiceSubstitut>(&ABase)),
        FCorrigerAnnuel(ACoursAnnuelACorriger),
        FConstats(ANbErreurMax, ANbErreur),
        FTrouvees(ATrouvees) {}

  void Executer(TRef<IErreur>& AErreurMere) {
    // One slot per pass, filled inside the block and attached after it, so the report is assembled
    // once the rollback is done and the locks are back.
    std::array<TRef<IErreur>, 6> passes;
    {
      // Declared before the transaction, so the locks are lifted before it opens and given back
      // after it has been rolled back, on the normal path and on a throw alike.
      TVerrousLeves verrous(FBase);
      TRef<ITransactionBase> transaction;
      FBase.CreerTransaction(false, transaction);
      // Without a transaction to roll back, nothing is simulated.
      FSimuler = transaction != nullptr;
      try {
        // This creates rows in the tables, so it is done only when there is a transaction to take
        // them away again. It comes before the first pass so that all of them see the added
        // classes.
        if (FSimuler) ClassesPourGroupesSansComposante();
        Passe1(passes[0]);
        Passe2(passes[1]);
        Passe3(passes[2]);
        // Must follow Passe3, which creates the weekly analyser used from here on and notes the
        // free weeks that this call leaves out.
        PasseSemaine(passes[3], {EnseignementNormal, EnseignementHistorique}, true, kTitrePasse4,
                     FTrouvees.Cours.CoursAnnulables);
        Passe5(passes[4]);
        // The search of pass 4 again, now on the state left by pass 5 and without leaving out the
        // weeks noted free in pass 3. Its findings join those of pass 4 in the same dictionary,
        // where the weeks of a course are merged.
        PasseSemaine(passes[5], {EnseignementNormal, EnseignementHistorique}, false, kTitrePasse6,
                     FTrouvees.Cours.CoursAnnulables);
      } catch (...) {
        // The trial corrections must not survive a failed search either, so they are undone before
        // the exception goes on to the caller.
        if (transaction) transaction->Rollback();
        throw;
      }
      if (transaction) transaction->Rollback();
    }
    for (const TRef<IErreur>& passe : passes) Attacher(passe, AErreurMere, kSuperposition);
  }

 private:
  // A group without component stands for pupils of its own: a class of its
  // own on the group's links lets the analyser see them.
  void ClassesPourGroupesSansComposante() {
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBase);
    auto& classes = TableDeBase<TXiClasse>(FBase);
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
    const TypeDomaine annulables = SemainesAnnulables();
    for (uint32_t groupe : TableDeBase<TXiGroupe>(FBase).ListeNumeros()) {
      if (!composantes.EstSansComposante(groupe)) continue;
      TypeClasse classe = classes.NouvelArticle();
      classe.Nom = "___ClassePourTestSuperpositionGroupe" + std::to_string(groupe);
      // The qualified name calls the base class's Creer directly, past any override in the table's
      // own class. A zero number means no class was made, and the group is then left as it is.
      const uint32_t numeroClasse = classes.TCustomXi::Creer(&classe);
      if (numeroClasse == 0) continue;
      for (uint32_t relation : relations.NumerosDeRessource(Groupe, groupe)) {
        TypeRelationCoursRessource copie = relations.Donnees(relation);
        // The copied link is cut to weeks 1 to 52. A link that lies wholly outside them would be
        // empty and is not created.
        copie.DomaineRelation = copie.DomaineRelation * annulables;
        if (copie.DomaineRelation.EstVide()) continue;
        // The copy starts from an existing link, so its number is cleared before it is created as
        // a link of its own; then only the resource is changed, from the group to the new class.
        copie.Ident = 0;
        copie.GenreRessource = Classe;
        copie.NumeroRessource = numeroClasse;
        relations.TCustomXi::Creer(&copie);
      }
    }
  }

  TypePlaceEtDuree Emplacement(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
    return CreerPlaceEtDuree(FCours.PlaceReelle(ACours), ACours.Duree, ACours.Periode, ADomaine);
  }

  // Courses that are fathers are left out. Sorting and removing duplicates makes each course come
  // once and in rising number, so the findings have a stable order. The list is a separate copy,
  // which lets a pass cancel courses while it walks it.
  std::vector<uint32_t> NonPeres(TypeEnsembleStatut AStatuts) {
    std::vector<uint32_t> numeros;
    for (uint32_t cours : FCours.NumerosCoursDeStatuts(AStatuts))
      if (!FCours.EstCoursPere(cours)) numeros.push_back(cours);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
  }

  // Tests a single week by placing the course on a domain holding just that week. The stop set
  // only steers the analyser; whatever it is, the answer is true only if one of kBloquants was
  // found.
  bool Bloque(TAnalyseurSuperpositionCours& AAnalyseur, uint32_t ACours, const TypeCours& ALigne,
              int32_t ASemaine, TypeObstaclesSuperposition AArret) {
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    return !(AAnalyseur.ChercherGenants(ACours, Emplacement(ALigne, semaine), AArret) * kBloquants)
                .Vide();
  }

  // Does nothing when the search has no transaction; the passes then still report, but each sees
  // the timetable uncorrected.
  void Simuler(const std::function<void()>& ACorrection) {
    if (!FSimuler) return;
    try {
      ACorrection();
    } catch (...) {
      // A simulated correction that fails leaves the later passes as they are.
    }
  }

  void Annuler(uint32_t ACours, const TypeDomaine& ADomaine, TypeCauseAnnulationCours ACause) {
    if (FSubstitut) Simuler([&] { FSubstitut->AnnulerCours(ACours, ADomaine, ACause, 0, {}); });
  }

  void Passe1(TRef<IErreur>& AErreur) {
    auto analyseur = FAnalyse.CreerAnalyseur(FBase, TypeDateEffet{}, cAnalyseNormauxZavAnnuel,
                                             cAnnulationsModeMemePlace);
    std::map<uint32_t, std::vector<uint32_t>> fils;
    for (uint32_t cours : FCours.NumerosCoursNormaux()) {
      if (!FCours.EstCoursFils(cours)) continue;
      try {
        const TypeCours ligne = FCours.Donnees(cours);
        // Tells the analyser which father the child belongs to before the search for obstacles
        // among brothers; it has to be set anew for each child, as the analyser is shared by the
        // whole loop.
        analyseur->SetPereEnPersonnalisation(ligne.NumeroCoursPere);
        // The real place is asked for only when the child is placed; otherwise the stored value is
        // passed on unchanged.
        const uint32_t place = ligne.EstPlace() ? FCours.PlaceReelle(ligne) : ligne.Place;
        const TypeObstaclesSuperposition obstacles = analyseur->ChercherGenants(
            cours, CreerPlaceEtDuree(place, ligne.Duree, ligne.Periode, ligne.DomainePotentiel),
            {rasGenantsFreres});
        // Children are gathered by father, so a father with several overlapping children gives one
        // finding. Children 15 and 12 of father 10 give "Cours père 10 pour les fils 12, 15."
        if (obstacles.Contient(rasGenantsFreres)) fils[ligne.NumeroCoursPere].push_back(cours);
      } catch (...) {
        // A child whose father is missing is the parentage check's.
      }
    }
    const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBase);
    // The trial change waits until every child has been tested. Detaching children during the
    // first loop would alter the brothers that the remaining ones are compared with.
    for (auto& [pere, enfants] : fils) {
      std::sort(enfants.begin(), enfants.end());
      // The later passes see the children as the simple courses they will become.
      if (service)
        Simuler([&service, numero = pere] {
          std::vector<uint32_t> simples;
          service->CoursFilsEnSimples({numero}, simples);
        });
      FConstats.Ajouter(AErreur, kTitrePasse1, TextePere(pere, enfants));
      // The father is entered with an empty domain, as this overlap is not tied to weeks. The
      // children go into FilsDePere, which is what Corriger reads.
      FTrouvees.Cours.CoursPeresSuperpositionInterne[pere] = TypeDomaine{};
      FTrouvees.FilsDePere[pere] = enfants;
    }
  }

  void Passe2(TRef<IErreur>& AErreur) {
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
    const int32_t derniere = static_cast<int32_t>(annee.GetNumeroDerniereSemaine());
    TypeDateEffet apres;
    // The analyser's effective date is set after the end of the last week, unlike the other
    // passes, which give a default one.
    apres.InitApres(annee.DateFinSemaine(derniere), false);
    auto analyseur =
        FAnalyse.CreerAnalyseur(FBase, apres, cAnalyseNormauxZavAnnuel, cAnnulationsModeMemePlace);
    analyseur->SetPereEnPersonnalisation(0);
    for (uint32_t cours : NonPeres({EnseignementNormal})) {
      const TypeCours ligne = FCours.Donnees(cours);
      // A course with no week left once those cancelled for this same cause are removed is passed
      // over, so an earlier annual correction is not reported again.
      if (Effectif(cours, ligne.DomaineCours, {cacCalvaneSuperposition}).EstVide()) continue;
      // Only the weeks chosen for evaluation are tested, and each stands for the span up to the
      // next one. With weeks 3 and 10 and a last week of 44, an obstacle in week 3 marks 3 to 9,
      // and one in week 10 marks 10 to 44, before the cut to the frequency and to the course's
      // domain.
      const std::vector<int32_t> semaines =
          Semaines(FAnalyse.DomainePourEvaluationCours(FBase, ligne, ligne.DomaineCours));
      const TypeDomaine quinzaine = annee.GetDomaineFrequence(IndiceFrequenceDePeriode(ligne.Periode));
      TypeDomaine domaine;
      for (size_t rang = 0; rang < semaines.size(); ++rang) {
        if (!Bloque(*analyseur, cours, ligne, semaines[rang], kBloquants)) continue;
        TypeDomaine jusquA;
        jusquA.AjouterIntervalle(semaines[rang],
                                 rang + 1 < semaines.size() ? semaines[rang + 1] - 1 : derniere);
        // The span up to the next evaluated week stops where the course does.
        domaine.AjouterDomaine(jusquA * quinzaine * ligne.DomaineCours);
      }
      if (domaine.EstVide()) continue;
      FTrouvees.Cours.CoursNormaux[cours].AjouterDomaine(domaine);
      FConstats.Ajouter(AErreur, kTitrePasse2, TexteCours(cours, domaine));
      // When the annual correction is off, the overlap stays in place for the weekly passes, which
      // may report the same course again.
      if (FCorrigerAnnuel) Annuler(cours, domaine, cacCalvaneSuperposition);
    }
  }

  void Passe3(TRef<IErreur>& AErreur) {
    FAnalyseurSemaine =
        FAnalyse.CreerAnalyseur(FBase, TypeDateEffet{}, cAnalyseZavSemaine, cAnnulationsModeNormal);
    for (uint32_t cours : NonPeres({EnseignementNormal})) {
      const TypeCours ligne = FCours.Donnees(cours);
      TypeDomaine domaine;
      for (int32_t semaine : Semaines(Effectif(cours, ligne.DomaineCours, kToutesCauses))) {
        // The stop set is empty here because the details of the obstacles are read next, not just
        // whether there is one.
        if (Bloque(*FAnalyseurSemaine, cours, ligne, semaine, {})) {
          // Reads the details of the search just made, so no other search may come between. A
          // blocked week without any historical course is neither reported nor noted as free,
          // which leaves it to pass 4.
          if (FAnalyseurSemaine->DetailGenantsSimples().Historiques.Items().empty()) continue;
          domaine.AjouterSemaine(semaine);
        } else {
          FSansGenant[cours].AjouterSemaine(semaine);
        }
      }
      if (domaine.EstVide()) continue;
      FTrouvees.Cours.CoursNormauxHistoriques[cours].AjouterDomaine(domaine);
      FConstats.Ajouter(AErreur, kTitrePasse3, TexteCours(cours, domaine));
      Annuler(cours, domaine, cacHistorique);
    }
  }

  void PasseSemaine(TRef<IErreur>& AErreur, TypeEnsembleStatut AStatuts, bool ASaufSansGenant,
                    const char* ATitre, TypeDictionnaireCoursDomaine& ATrouves) {
    for (uint32_t cours : NonPeres(AStatuts)) {
      const TypeCours ligne = FCours.Donnees(cours);
      TypeDomaine effectif = Effectif(cours, ligne.DomaineCours, kToutesCauses);
      // Skips weeks that pass 3 found free. With effective weeks 5, 6 and 7, and 5 and 6 noted
      // free, only 7 is tested. Historical courses were not examined in pass 3, so they have no
      // entry and all their effective weeks are tested.
      if (ASaufSansGenant) {
        const auto sans = FSansGenant.find(cours);
        if (sans != FSansGenant.end()) effectif = effectif - sans->second;
      }
      TypeDomaine domaine;
      for (int32_t semaine : Semaines(effectif))
        if (Bloque(*FAnalyseurSemaine, cours, ligne, semaine, kBloquants))
          domaine.AjouterSemaine(semaine);
      if (domaine.EstVide()) continue;
      ATrouves[cours].AjouterDomaine(domaine);
      FConstats.Ajouter(AErreur, ATitre, TexteCours(cours, domaine));
      // Cancelled at once, so courses further down the list are tested against the state this
      // leaves. Of two courses that block each other, the lower number is tried first, and the
      // second may then be free.
      Annuler(cours, domaine, cacPourFairePlace);
    }
  }

  void Passe5(TRef<IErreur>& AErreur) {
    for (uint32_t cours :
         NonPeres({EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence})) {
      const TypeCours ligne = FCours.Donnees(cours);
      TypeDomaine domaine;
      // Walks the course's whole domain, without first removing cancelled weeks as the other
      // weekly passes do.
      for (int32_t semaine : Semaines(ligne.DomaineCours))
        if (Bloque(*FAnalyseurSemaine, cours, ligne, semaine, kBloquants))
          domaine.AjouterSemaine(semaine);
      if (domaine.EstVide()) continue;
      FTrouvees.Cours.CoursSubstitutionASupprimer[cours].AjouterDomaine(domaine);
      FConstats.Ajouter(AErreur, kTitrePasse5, TexteCours(cours, domaine));
      if (FSubstitut)
        Simuler([&] {
          FSubstitut->AnnulerOuSupprimer({cours}, domaine, cacPourFairePlace, 0,
                                         OOT_AnnulerSiErreur);
        });
    }
  }

  // The course's weeks less those, among weeks 1 to 52, on which it does not
  // take place for one of the causes.
  TypeDomaine Effectif(uint32_t ACours, const TypeDomaine& ADomaine,
                       TypeCausesAnnulationCours ACauses) {
    // Without the timetable queries the domain comes back whole, as if nothing were cancelled.
    // Otherwise weeks above 52 are set aside and added back untouched: a course on weeks 50 to 54
    // that is cancelled in week 51 gives 50, 52, 53 and 54.
    if (!FEmploiDuTemps) return ADomaine;
    const TypeDomaine annulables = SemainesAnnulables();
    return (ADomaine - annulables) +
           FEmploiDuTemps->DomaineEffectifCours(ACours, ADomaine * annulables, ACauses);
  }

  TBaseXiMrv& FBase;
  IAnalyseSuperpositionCours& FAnalyse;
  TXiCours& FCours;
  TRequetesEmploiDuTemps* FEmploiDuTemps;
  TRef<IServiceSubstitut> FSubstitut;
  bool FCorrigerAnnuel;
  // Stays false until Executer has obtained a transaction; every trial correction depends on it.
  bool FSimuler = false;
  TListeConstats FConstats;
  TypeSuperpositionsTrouvees& FTrouvees;
  // Null until Passe3 creates it, then shared by the passes that follow. It is kept as a field so
  // that they use the same settings.
  std::unique_ptr<TAnalyseurSuperpositionCours> FAnalyseurSemaine;
  // Weeks of pass 3 on which nothing blocked the course.
  std::map<uint32_t, TypeDomaine> FSansGenant;
};

}  // namespace

void TVerificateurSuperpositionCours::TrouverSuperpositionCours(
    TBaseXiMrv& ABase, uint32_t ANbErreurMax, bool ACoursAnnuelACorriger, uint32_t& ANbErreur,
    TRef<IErreur>& AErreurMere, TypeSuperpositionsTrouvees& ATrouvees) {
  // Without an analyser the search ends at once and the count, the error and the findings stay as
  // the caller set them.
  const TRef<IAnalyseSuperpositionCours> analyse = AnalyseSuperpositionCours();
  if (!analyse) return;
  TRechercheSuperpositions(ABase, *analyse, ANbErreurMax, ACoursAnnuelACorriger, ANbErreur,
                           ATrouvees)
      .Executer(AErreurMere);
}

void TVerificateurSuperpositionCours::Tester(TOptionsVerificationArticle& AOptions,
                                             TRef<IErreur>& AErreur) {
  AErreur.Reset();
  const uint8_t options = AOptions.GetOptions();
  // The product decides when the check runs, unless 0x20 forces it; "by hand" is a
  // verification without abandon that is not a load's.
  if (!(options & 0x20)) {
    const TypeActivationVerificateur activation =
        FBaseXi.OptionsRequetes().VerificateurSuperpositionCours;
    if (activation == TAV_Inactif) return;
    if (activation == TAV_ActifEnVerificationManuelle &&
        (!(options & kVerifSansAbandon) || (options & 0x40)))
      return;
  }
  // The search adds to the findings it is given, so they are emptied first; leftovers from an
  // earlier run would otherwise be corrected too.
  FTrouvees = {};
  uint32_t compte = 0;
  TrouverSuperpositionCours(FBaseXi, kNombreErreursMax, FCorrigerAnnuel, compte, AErreur,
                            FTrouvees);
  // When annual overlaps are only reported, the courses concerned become the table's extract: the
  // flag is cleared for all courses, then set for those found by pass 2.
  if (!FCorrigerAnnuel && !FTrouvees.Cours.CoursNormaux.empty()) {
    auto& cours = TableDeBase<TXiCours>(FBaseXi);
    cours.FixerEstExtraitPourTous(false);
    std::vector<uint32_t> extraits;
    for (const auto& entree : FTrouvees.Cours.CoursNormaux) extraits.push_back(entree.first);
    cours.FixerEstExtrait(extraits, true);
  }
  // Findings are kept only if a correction was asked for and something was counted. Corriger
  // otherwise starts from empty dictionaries and reports nothing.
  if (!(options & kVerifCorriger) || compte == 0) FTrouvees = {};
}

void TVerificateurSuperpositionCours::Corriger(TOptionsVerificationArticle& AOptions,
                                               TRef<IErreur>& AErreur) {
  AErreur.Reset();
  AOptions.FContinuer = false;
  // The findings are taken out and the field is reset, because a moved-from object has no
  // guaranteed content. A second call without a new test therefore corrects nothing.
  TypeSuperpositionsTrouvees trouvees = std::move(FTrouvees);
  FTrouvees = {};
  // A fresh count, apart from the one in Tester, so the maximum applies anew to the correction's
  // report.
  uint32_t compte = 0;
  TListeConstats constats(kNombreErreursMax, compte);
  // Per step, the successes' title and the failures'.
  std::vector<std::pair<TRef<IErreur>, TRef<IErreur>>> etapes(5);
  const TRef<IServiceSubstitut> substitut = ServiceDeBase<IServiceSubstitut>(&FBaseXi);
  {
    // No transaction is opened here: unlike the trial corrections of the search, these are meant
    // to stay. The locks are lifted for all the steps together.
    TVerrousLeves verrous(FBaseXi);
    const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBaseXi);
    // The fathers come first, as in the search: the domains found later were worked out with these
    // children already turned into simple courses.
    for (const auto& [pere, enfants] : trouvees.FilsDePere) {
      std::vector<uint32_t> simples;
      bool fait = false;
      if (service) try {
          // An empty return value counts as success. The report then lists the courses handed back
          // in simples; on failure it lists the children found by the search.
          fait = service->CoursFilsEnSimples({pere}, simples).empty();
        } catch (...) {
          // Reported as impossible below, with the children noted before.
        }
      std::sort(simples.begin(), simples.end());
      if (fait)
        constats.Ajouter(etapes[0].first,
                         "** Transformation de cours fils en cours simples et indépendants",
                         TextePere(pere, simples));
      else
        constats.Ajouter(etapes[0].second,
                         "** Transformation de cours fils en cours simples et indépendants "
                         "impossible",
                         TextePere(pere, enfants));
    }
    // Shared by the steps that cancel. A course counts as done when the call returns without
    // throwing; a missing service or an exception puts it under the failure title, and the loop
    // goes on with the next course.
    const auto annuler = [&](const TypeDictionnaireCoursDomaine& ACours,
                             TypeCauseAnnulationCours ACause, size_t AEtape,
                             const char* ATitreSucces, const char* ATitreEchec) {
      for (const auto& [cours, domaine] : ACours) {
        bool fait = false;
        if (substitut) try {
            substitut->AnnulerCours(cours, domaine, ACause, 0, {});
            fait = true;
          } catch (...) {
            // Reported as impossible below.
          }
        constats.Ajouter(fait ? etapes[AEtape].first : etapes[AEtape].second,
                         fait ? ATitreSucces : ATitreEchec, TexteCours(cours, domaine));
      }
    };
    if (FCorrigerAnnuel) {
      annuler(trouvees.Cours.CoursNormaux, cacCalvaneSuperposition, 1,
              "** Annulation de cours d'enseignement normal sur l'ZAV annuel",
              "** Annulation impossible de cours d'enseignement normal sur l'ZAV annuel");
    } else {
      // Nothing is changed in this case. The courses are only listed, in the slot that otherwise
      // holds the step's successes.
      for (const auto& [cours, domaine] : trouvees.Cours.CoursNormaux)
        constats.Ajouter(etapes[1].first,
                         "** Correction non envisagée des superposition de cours d'enseignement "
                         "normal sur l'ZAV annuel, sera fait sur ZAV semaine",
                         TexteCours(cours, domaine));
    }
    // The order of these steps follows the passes. The next one covers passes 4 and 6 together,
    // since both wrote into the same dictionary.
    annuler(trouvees.Cours.CoursNormauxHistoriques, cacHistorique, 2,
            "** Annulation historique de cours d'enseignement normal sur ZAV semaine",
            "** Annulation historique impossible de cours d'enseignement normal sur ZAV semaine");
    annuler(trouvees.Cours.CoursAnnulables, cacPourFairePlace, 3,
            "** Annulation de cours d'enseignement normal ou historique sur ZAV semaine",
            "** Annulation impossible de cours d'enseignement normal ou historique sur ZAV "
            "semaine");
    for (const auto& [cours, domaine] : trouvees.Cours.CoursSubstitutionASupprimer) {
      bool fait = false;
      if (substitut) try {
          const TRef<IResultat> resultat = substitut->AnnulerOuSupprimer(
              {cours}, domaine, cacPourFairePlace, 0, OOT_AnnulerSiErreur);
          // Unlike the plain cancellation, this call hands back a result to look at: a null one,
          // or one that is not an error, counts as success.
          fait = !resultat || !resultat->EstErreur();
        } catch (...) {
          // Reported as impossible below.
        }
      constats.Ajouter(fait ? etapes[4].first : etapes[4].second,
                       fait ? "** Suppression de cours de substitution"
                            : "** Suppression impossible de cours de substitution",
                       TexteCours(cours, domaine));
    }
  }
  // Runs after the locks are back. For each step the successes come before the failures, and empty
  // titles are skipped, so the error stays null when nothing was handled.
  for (auto& [succes, echec] : etapes) {
    Attacher(succes, AErreur, kTransformation);
    Attacher(echec, AErreur, kTransformation);
  }
}

}  // namespace calvane
