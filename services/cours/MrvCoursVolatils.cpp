/*
 * Works out how the children of a father course can be rearranged inside it, and which arrangement
 * suits the father best at each place of the week. Children that share an exclusive resource are
 * cousins and may not overlap in a common fortnight; `TCousinage` collects these pairs, on which
 * both the quick estimate and the depth-first enumeration rely. The search for the best
 * arrangements lays the candidates for real inside a transaction that is rolled back, evaluates
 * the father after each, and merges the winners place by place into the caller's grid.
 * `AppliquerAgencement` lays a single arrangement, all children or none.
 */
#include "services/cours/MrvCoursVolatils.h"

#include <algorithm>
#include <memory>
#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/CoursUtiliseRessource.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceDirectFacade.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

namespace calvane {

// Walks the resources of the first child and stops at the first exclusive one that the second
// child also uses. The weeks are not narrowed: sharing a resource on any week is enough. Without
// the query object no cousinage can be established and the answer is false.
bool TCousinage::SontCousinsParRessource(const TypeDateEffet& ADateEffet, uint32_t AFilsA,
                                         uint32_t AFilsB) const {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto* requetes = FBase.Requetes<TRequetesCoursDeRessource>();
  if (!requetes) return false;
  auto& professeurs = TableDeBase<TXiProfesseur>(FBase);
  auto& salles = TableDeBase<TXiSalle>(FBase);
  for (uint32_t numero : relations.NumerosDeCours(AFilsA)) {
    const TypeRelationCoursRessource& relation = relations.Donnees(numero);
    // What may be in two courses at once makes no cousins.
    if (relation.GenreRessource == Groupe) continue;
    if (relation.GenreRessource == Professeur &&
        professeurs.ArticleExiste(relation.NumeroRessource) &&
        professeurs.Donnees(relation.NumeroRessource).NombreDOccurences > 1)
      continue;
    if (relation.GenreRessource == Salle && salles.ArticleExiste(relation.NumeroRessource) &&
        salles.Donnees(relation.NumeroRessource).NombreDOccurences > 1)
      continue;
    if (CoursUtiliseRessource(*requetes, ADateEffet, relation.GenreRessource,
                              relation.NumeroRessource, TypeDomaine::Plein(), AFilsB))
      return true;
  }
  return false;
}

// Must run before the other queries, which read only `FPaires`. Clearing first lets the same
// object serve another father, and `j < i` compares each pair once and never a child with itself.
void TCousinage::InitialiserCousinageFilsDuPereNumero(const TypeDateEffet& ADateEffet,
                                                      uint32_t ANumeroPere) {
  FPaires.clear();
  const std::vector<uint32_t> fils = TableDeBase<TXiCours>(FBase).NumerosCoursFils(ANumeroPere);
  for (size_t i = 0; i < fils.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (SontCousinsParRessource(ADateEffet, fils[i], fils[j])) {
        // Both orders are stored because `ListeCousinsDuFils` scans the pairs by their first
        // number: with (12, 15) alone, 15 would appear to have no cousin.
        FPaires.insert({fils[i], fils[j]});
        FPaires.insert({fils[j], fils[i]});
      }
}

bool TCousinage::CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const {
  return FPaires.count({std::min(ANumero1, ANumero2), std::max(ANumero1, ANumero2)}) != 0;
}

// The pairs are sorted, so the cousins of a child are contiguous and come out in ascending order.
// The flag keeps only the cousins numbered above the child, which the clique search uses to avoid
// going through the same group in several orders.
std::vector<uint32_t> TCousinage::ListeCousinsDuFils(uint32_t ANumero,
                                                     bool ASeulementsLesPlusGrands) const {
  std::vector<uint32_t> cousins;
  for (auto it = FPaires.lower_bound({ANumero, 0}); it != FPaires.end() && it->first == ANumero;
       ++it)
    if (!ASeulementsLesPlusGrands || it->second > ANumero) cousins.push_back(it->second);
  return cousins;
}

// Extends `AClique` with `ACours`, then recurses on each cousin that is also a cousin of all
// earlier members. The sum covers the members other than the starting course, whose clique is
// empty on entry and whose duration therefore counts as 0. Example: 10 has cousins 12 (duration 2)
// and 15 (duration 3), themselves cousins; the path 10, 12, 15 gives 0 + 2 + 3 = 5. If 12 and 15
// were not cousins, the maximum would be 3.
void TCousinage::ExplorerCliques(uint32_t ACours, const std::vector<uint32_t>& AClique,
                                 uint32_t ASomme, bool ADoublerSiEnSemaineAB,
                                 uint32_t& AMaximum) const {
  uint32_t duree = 0;
  if (!AClique.empty()) {
    const TypeCours& cours = TableDeBase<TXiCours>(FBase).Donnees(ACours);
    duree = cours.Duree * (ADoublerSiEnSemaineAB && cours.Periode == SemaineAB ? 2 : 1);
  }
  AMaximum = std::max(AMaximum, ASomme + duree);
  std::vector<uint32_t> clique = AClique;
  clique.push_back(ACours);
  // The first level takes every cousin, even those numbered below the starting course; deeper
  // levels only climb, so 12 then 15 is explored but not 15 then 12.
  for (uint32_t cousin : ListeCousinsDuFils(ACours, !AClique.empty())) {
    if (std::find(clique.begin(), clique.end(), cousin) != clique.end()) continue;
    const bool deTous = std::all_of(AClique.begin(), AClique.end(), [&](uint32_t AMembre) {
      return CousinageEntreFils(cousin, AMembre);
    });
    if (deTous) ExplorerCliques(cousin, clique, ASomme + duree, ADoublerSiEnSemaineAB, AMaximum);
  }
}

// The greatest total duration of children that are cousins of this one and of each other, hence
// the room they must take from it since none may overlap. It is 0 for a child without cousins.
uint32_t TCousinage::DureeMaximumCliquesDeCours(uint32_t ANumeroCours,
                                                bool ADoublerSiEnSemaineAB) const {
  uint32_t maximum = 0;
  ExplorerCliques(ANumeroCours, {}, 0, ADoublerSiEnSemaineAB, maximum);
  return maximum;
}

// Multiplies, over the children, the positions left once the largest clique of cousins has taken
// its room. This is an estimate made without trying any arrangement, so the enumeration may find
// another count. A course that is missing or is not a father counts as 1.
uint32_t NombreAgencementsFilsVolatils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                       uint32_t ANumeroPere, uint32_t AMaximum) {
  auto& table = TableDeBase<TXiCours>(ABase);
  TypeCours pere;
  if (!table.LireArticleSiExistant(ANumeroPere, pere) || pere.Parente != CoursPere) return 1;
  TCousinage cousinage(ABase);
  cousinage.InitialiserCousinageFilsDuPereNumero(ADateEffet, ANumeroPere);
  uint64_t produit = 1;
  for (uint32_t numero : table.NumerosCoursFils(ANumeroPere)) {
    const TypeCours& fils = table.Donnees(numero);
    const bool deuxQuinzaines = fils.Periode != SemaineAB;
    // A child of duration 2 in a father of 4 has 4 - 2 + 1 = 3 starting places, or 6 when it can
    // go in either fortnight. The test avoids an unsigned wrap when the child is longer than the
    // father.
    const uint32_t positions =
        (pere.Duree >= fils.Duree ? pere.Duree - fils.Duree + 1 : 0) * (deuxQuinzaines ? 2 : 1);
    // The clique is measured in the same unit as the positions: when both fortnights are counted,
    // a weekly cousin occupies its places twice. With 6 positions and one weekly cousin of
    // duration 1, the factor is 6 - 2 = 4.
    const uint32_t clique = cousinage.DureeMaximumCliquesDeCours(numero, deuxQuinzaines);
    // The factor never drops to 0, which would wipe out the product and hide the choices of the
    // other children.
    const uint32_t facteur = clique < positions ? positions - clique : (deuxQuinzaines ? 2 : 1);
    produit *= facteur;
    // Leaving here keeps the product within 64 bits, since it is at most `AMaximum` before each
    // multiplication by a 32-bit factor. Past the maximum, the result therefore says only that
    // there are too many, not how many.
    if (produit > AMaximum) break;
  }
  return static_cast<uint32_t>(std::min<uint64_t>(produit, UINT32_MAX));
}

bool TropDAgencementsFilsVolatils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                  uint32_t ANumeroPere, uint32_t AMaximum) {
  return NombreAgencementsFilsVolatils(ABase, ADateEffet, ANumeroPere, AMaximum) > AMaximum;
}

// The children are listed in the order of `NumerosCoursFils`, as in the enumeration. The
// comparison that skips the current arrangement depends on this common order.
TypeAgencementPere AgencementActuelDuPere(TBaseXiMrv& ABase, uint32_t ANumeroPere) {
  auto& table = TableDeBase<TXiCours>(ABase);
  TypeAgencementPere agencement;
  for (uint32_t numero : table.NumerosCoursFils(ANumeroPere)) {
    const TypeCours& fils = table.Donnees(numero);
    agencement.push_back({numero, fils.Place, fils.Periode});
  }
  return agencement;
}

namespace {

// "; 12 p 0 A; 13 p 2 A": each child, its relative place and its fortnight.
std::string TexteAgencement(const TypeAgencementPere& AAgencement) {
  std::string texte;
  for (const TypeDispositionFils& fils : AAgencement)
    texte += "; " + std::to_string(fils.Numero) + " p " + std::to_string(fils.PlaceRelative) + " " +
             std::string(TexteGenrePeriode(fils.Periode));
  return texte;
}

// Depth-first over the children; the rows hold the arrangement under construction.
class TEnumerationAgencements {
 public:
  TEnumerationAgencements(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, uint32_t APere,
                          uint32_t AMaximum)
      : FCours(TableDeBase<TXiCours>(ABase)),
        FCousinage(ABase),
        FPere(APere),
        FMaximum(AMaximum),
        FFils(FCours.NumerosCoursFils(APere)) {
    FCousinage.InitialiserCousinageFilsDuPereNumero(ADateEffet, APere);
    // `Niveau` writes its child by index, so there must be one slot per child before the descent
    // starts.
    FCourant.resize(FFils.size());
  }

  // Returns at most `FMaximum` + 1 arrangements, because the descent stops only once the maximum
  // is exceeded. A father without children yields one empty arrangement. The rows are back to
  // their original values on return.
  std::vector<TypeAgencementPere> Enumerer() {
    const TypeCours pere = FCours.Donnees(FPere);
    Niveau(0, pere.Periode);
    if (TraceActive(tcEvaluationContraintes))
      Tracer("   - Nb agencements valides : " + std::to_string(FResultat.size()) + " ");
    return FResultat;
  }

 private:
  // Fortnights A and B never share a week, so cousins may hold the same place there; a weekly
  // course meets both.
  static bool SeRencontrent(TypeGenrePeriode AP1, TypeGenrePeriode AP2) {
    return AP1 == SemaineAB || AP2 == SemaineAB || AP1 == AP2;
  }

  // Places the child of this depth at each free position, recurses for the next ones, then puts
  // its row back. `APeriodePere` is the fortnight imposed on the remaining children, which may be
  // narrower than the one in the father's row.
  void Niveau(size_t AProfondeur, TypeGenrePeriode APeriodePere) {
    if (FResultat.size() > FMaximum) return;
    if (AProfondeur == FFils.size()) {
      if (TraceActive(tcEvaluationContraintes))
        Tracer("   - Agencement retenu : " + TexteAgencement(FCourant) + " ");
      FResultat.push_back(FCourant);
      return;
    }
    const uint32_t numero = FFils[AProfondeur];
    const TypeCours origine = FCours.Donnees(numero);
    const TypeCours pere = FCours.Donnees(FPere);
    std::vector<TypeGenrePeriode> quinzaines;
    // A father in `SemaineQ` tries A and B, and so does a fortnightly child of a weekly father. In
    // the other cases the child takes the father's period, whatever its own.
    if (APeriodePere == SemaineQ || (APeriodePere == SemaineAB && origine.Periode != SemaineAB))
      quinzaines = {SemaineA, SemaineB};
    else
      quinzaines = {APeriodePere};
    // Such a child makes any arrangement impossible; leaving here also protects the unsigned
    // subtraction that follows.
    if (origine.Duree > pere.Duree) return;
    const uint32_t derniere = pere.Duree - origine.Duree;
    for (TypeGenrePeriode quinzaine : quinzaines) {
      std::vector<std::pair<uint32_t, uint32_t>> occupes;
      // Only children already placed at shallower depths are looked at, and only cousins meeting
      // in this fortnight block anything. The ranges are half-open: place 1 with duration 2 gives
      // 1 to 3, and 3 is free.
      for (size_t k = 0; k < AProfondeur; ++k)
        if (FCousinage.CousinageEntreFils(numero, FFils[k]) &&
            SeRencontrent(FCourant[k].Periode, quinzaine)) {
          const uint32_t place = FCourant[k].PlaceRelative;
          occupes.push_back({place, place + FCours.Donnees(FFils[k]).Duree});
        }
      for (uint32_t place = 0; place <= derniere; ++place) {
        // Jumps to the end of a conflicting range, then starts again, since the ranges are not
        // sorted and the new place may fall in another one. With 2 to 3 and 0 to 2 occupied, a
        // child of duration 1 goes from 0 to 2, then to 3. Each jump moves forward, so the loop
        // ends.
        for (bool avance = true; avance;) {
          avance = false;
          for (const auto& [debut, fin] : occupes)
            if (debut < place + origine.Duree && place < fin) {
              place = fin;
              avance = true;
            }
        }
        // A jump can go beyond the last place where the child still fits in the father.
        if (place > derniere) break;
        TypeCours essai = origine;
        essai.Place = place;
        essai.Periode = quinzaine;
        FCours.Modifier(numero, essai);
        FCourant[AProfondeur] = {numero, place, quinzaine};
        if (TraceActive(tcEvaluationContraintes))
          Tracer("   - Fils volatil " + std::to_string(numero) + " mis en " +
                 std::to_string(place) + " semaine " + std::string(TexteGenrePeriode(quinzaine)));
        try {
          // Under a `SemaineQ` father, the first child's fortnight becomes that of all the
          // following ones: the children are then all in A or all in B, never mixed.
          Niveau(AProfondeur + 1, APeriodePere == SemaineQ ? quinzaine : APeriodePere);
        } catch (...) {
          // Each level restores its own child before passing the exception on, so the unwinding
          // puts back all the rows changed so far.
          FCours.Modifier(numero, origine);
          throw;
        }
        FCours.Modifier(numero, origine);
        if (FResultat.size() > FMaximum) return;
      }
    }
  }

  TXiCours& FCours;
  TCousinage FCousinage;
  uint32_t FPere;
  uint32_t FMaximum;
  std::vector<uint32_t> FFils;
  TypeAgencementPere FCourant;
  std::vector<TypeAgencementPere> FResultat;
};

}  // namespace

// An empty list means that the course is missing, is not a father, or has no valid arrangement.
std::vector<TypeAgencementPere> AgencementsValidesDuPere(TBaseXiMrv& ABase,
                                                         const TypeDateEffet& ADateEffet,
                                                         uint32_t ANumeroPere, uint32_t AMaximum) {
  TypeCours pere;
  if (!TableDeBase<TXiCours>(ABase).LireArticleSiExistant(ANumeroPere, pere) ||
      pere.Parente != CoursPere)
    return {};
  return TEnumerationAgencements(ABase, ADateEffet, ANumeroPere, AMaximum).Enumerer();
}

// Slot 1 belongs to fortnight B; A and weekly courses share slot 0. The search writes its winners
// with the same convention.
const TypeAgencementPere& AgencementPourPlace(
    const TypeMeilleureDispositionsFilsVolatiles& ADispositions, uint32_t APlace,
    TypeGenrePeriode AQuinzaine) {
  return LireDisposition(ADispositions, APlace, AQuinzaine == SemaineB ? 1 : 0);
}

namespace {

// The weeks of a fortnight; every week for the others.
TypeDomaine SemainesDeQuinzaine(TBaseXi& ABase, TypeGenrePeriode AQuinzaine) {
  // Without the year's parameters the fortnights cannot be told apart, and both then cover every
  // week.
  if (AQuinzaine != SemaineA && AQuinzaine != SemaineB) return TypeDomaine::Plein();
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(ABase);
  return annee ? annee->GetDomaineFrequence(AQuinzaine == SemaineA ? 1 : 2) : TypeDomaine::Plein();
}

// The cancellations made to make room wait while the trial runs.
class TVerrouMajAnnulations {
 public:
  // When the substitutes façade is not registered, the reference stays empty and neither locking
  // nor unlocking takes place.
  explicit TVerrouMajAnnulations(TServiceAccesCoursDirect& AService) {
    if (!AService.ListeProxies().ProxyRecense(IServiceSubstitut::IID)) return;
    FSubstitut = ServiceDirectDeFacade<IServiceSubstitut>(AService.ListeProxies());
    FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
  }
  ~TVerrouMajAnnulations() {
    if (FSubstitut) FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
  }
  TVerrouMajAnnulations(const TVerrouMajAnnulations&) = delete;
  TVerrouMajAnnulations& operator=(const TVerrouMajAnnulations&) = delete;

 private:
  TRef<IServiceSubstitut> FSubstitut;
};

// Holds the father optimisations on one father and one set of weeks for the life of the scope, and
// releases them on every exit, exceptions included. A null pointer is accepted and does nothing.
class TOptimisationsFixees {
 public:
  TOptimisationsFixees(TOptimisationsCoursPeres* AOptimisations, uint32_t APere,
                       const TypeDomaine& ASemaines)
      : FOptimisations(AOptimisations) {
    if (FOptimisations) FOptimisations->FixerOptimisationsCoursPeres(APere, ASemaines);
  }
  ~TOptimisationsFixees() {
    if (FOptimisations) FOptimisations->LibererOptimisationsCoursPeres();
  }
  TOptimisationsFixees(const TOptimisationsFixees&) = delete;
  TOptimisationsFixees& operator=(const TOptimisationsFixees&) = delete;

 private:
  TOptimisationsCoursPeres* FOptimisations;
};

// Restores the value found on entry rather than false, so a caller that had already switched it on
// gets it back.
class TSurdiagnosticTemporaire {
 public:
  TSurdiagnosticTemporaire(TJeuDeContraintesCours& AJeu, bool AActif)
      : FJeu(AJeu), FAvant(AJeu.ActiverSurdiagnostics) {
    FJeu.ActiverSurdiagnostics = AActif;
  }
  ~TSurdiagnosticTemporaire() { FJeu.ActiverSurdiagnostics = FAvant; }
  TSurdiagnosticTemporaire(const TSurdiagnosticTemporaire&) = delete;
  TSurdiagnosticTemporaire& operator=(const TSurdiagnosticTemporaire&) = delete;

 private:
  TJeuDeContraintesCours& FJeu;
  bool FAvant;
};

// A transaction that is never kept.
class TTransactionEssai {
 public:
  explicit TTransactionEssai(TServiceAccesCoursDirect& AService) {
    AService.OuvrirTransaction(false, FTransaction);
  }
  ~TTransactionEssai() {
    if (FTransaction) FTransaction->Rollback();
  }
  TTransactionEssai(const TTransactionEssai&) = delete;
  TTransactionEssai& operator=(const TTransactionEssai&) = delete;

 private:
  TRef<ITransactionBase> FTransaction;
};

}  // namespace

// `AValeurs` first receives the evaluation of the current arrangement, then is overwritten only
// where another one does better. Different places, and the two fortnights of one place, can thus
// end up with different arrangements, recorded in `ADispositions`.
void MeilleuresDispositionsFilsVolatils(TServiceAccesCoursDirect& AService,
                                        const TypeDateEffet& ADateEffet, uint32_t ANumeroPere,
                                        TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                                        bool AModeAutomatique, TValeursPlaces& AValeurs,
                                        const TypeDiagnostics& ADiagnosticsInactifs,
                                        TDiagnostics* ADiagnostics,
                                        TDiagnostics* ADiagnosticsAssouplis, bool ASurDiagnostic,
                                        const TypeDomaine& ASemaines, uint32_t AMaximum) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&AService.Base());
  TMrvCachesCalcul* caches = base ? TMrvCachesCalcul::De(*base) : nullptr;
  TJeuDeContraintesCours* jeu = caches ? caches->JeuDeContraintesCours() : nullptr;
  if (!jeu) throw EOperationNonApplicable("Contraintes des cours absentes de la base");
  const auto& grille = ParametresDeBase<TParametresGrille>(*base);
  const uint32_t placesParSemaine = grille.GetPlacesParSemaine();
  TypeCours pere;
  AService.LireCours(ANumeroPere, pere);
  const TypeAgencementPere actuel = AgencementActuelDuPere(*base, ANumeroPere);
  // Read and recorded before the trial moves anything. The search below writes only the places
  // where another arrangement wins, so the others keep what is set here.
  InitialiserDispositions(ADispositions, ANumeroPere, actuel, placesParSemaine);
  const TypeModeAuto mode = AModeAutomatique ? cModeAutomatique : cModeManuel;
  const TSurdiagnosticTemporaire surdiagnostic(*jeu, ASurDiagnostic);
  const TOptimisationsFixees optimisations(jeu->OptimPere(), ANumeroPere, ASemaines);
  auto evaluer = [&](TValeursPlaces& AGrille, TDiagnostics* ADiag, TDiagnostics* ADiagAssoupli) {
    jeu->AppliquerContraintesCoursNumero(ADateEffet, ANumeroPere, ASemaines,
                                         meEvaluerCoursPlacesPossibles, ADiag, ADiagAssoupli,
                                         ADiagnosticsInactifs, AGrille, mode);
  };
  // The children are moved for real in the trial: nothing of it is kept.
  const TTransactionEssai essai(AService);
  // Declared after the trial, so it is destroyed first: the cancellations are unlocked before the
  // rollback.
  const TVerrouMajAnnulations verrou(AService);
  const TRef<IServiceCours> facade =
      AService.ListeProxies().ProxyRecense(IServiceCours::IID)
          ? ServiceDirectDeFacade<IServiceCours>(AService.ListeProxies())
          : TRef<IServiceCours>();
  // Without the courses façade the father stays on the grid and is evaluated there;
  // `AppliquerAgencement` then throws at the first arrangement that differs from the current one.
  if (pere.EstPlace() && facade)
    facade->Deposer(ADateEffet, ANumeroPere, ASemaines,
                    TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
  // Off the grid, the father is looked at on the weeks it is wanted on: the engine measures
  // a course on the weeks of its row.
  auto& table = TableDeBase<TXiCours>(*base);
  const TypeDomaine semainesPere = ASemaines * pere.DomainePotentiel;
  auto evaluerPere = [&](TValeursPlaces& AGrille, TDiagnostics* ADiag,
                         TDiagnostics* ADiagAssoupli) {
    // The row is read afresh each time, as an arrangement may have been laid since the last
    // evaluation; it is written only if its weeks differ. The change disappears with the trial.
    TypeCours ligne = table.Donnees(ANumeroPere);
    if (!EstEtatPlace(ligne.Etat) && !(ligne.DomaineCours == semainesPere)) {
      ligne.DomaineCours = semainesPere;
      table.Modifier(ANumeroPere, ligne);
    }
    evaluer(AGrille, ADiag, ADiagAssoupli);
  };
  evaluerPere(AValeurs, ADiagnostics, ADiagnosticsAssouplis);
  AValeurs.InvaliderSaufCours(0);

  auto* assouplies = dynamic_cast<TValeursPlacesAssouplies*>(&AValeurs);
  // A weekly father needs one arrangement valid in both fortnights; otherwise each fortnight
  // chooses its own.
  const std::vector<TypeGenrePeriode> quinzaines =
      pere.Periode == SemaineAB ? std::vector<TypeGenrePeriode>{SemaineAB}
                                : std::vector<TypeGenrePeriode>{SemaineA, SemaineB};
  // The whole enumeration finishes, and has restored the children's rows, before the first
  // arrangement is laid.
  for (const TypeAgencementPere& agencement :
       AgencementsValidesDuPere(*base, ADateEffet, ANumeroPere, AMaximum)) {
    // Already evaluated above, straight into `AValeurs`.
    if (agencement == actuel) continue;
    std::unique_ptr<TValeursPlaces> valeurs;
    TValeursPlacesAssouplies* valeursAssouplies = nullptr;
    // The working grid must be of the same kind as the caller's, with the same relaxations, for
    // their values to be comparable.
    if (assouplies) {
      auto relachees =
          std::make_unique<TValeursPlacesAssouplies>(*base, assouplies->Assouplissements());
      valeursAssouplies = relachees.get();
      valeurs = std::move(relachees);
    } else {
      valeurs = std::make_unique<TValeursPlaces>(grille.GetInfoGrilleCalcul());
    }
    std::unique_ptr<TDiagnostics> diagnostics;
    std::unique_ptr<TDiagnostics> diagnosticsAssouplis;
    if (ADiagnostics) diagnostics = std::make_unique<TDiagnostics>(*base, ASemaines);
    if (ADiagnosticsAssouplis)
      diagnosticsAssouplis = std::make_unique<TDiagnostics>(*base, ASemaines);
    // A refusal undoes only this arrangement's moves. An accepted one stays laid within the trial,
    // and the next is applied over it.
    if (!AppliquerAgencement(AService, ADateEffet, ANumeroPere, agencement)) continue;
    evaluerPere(*valeurs, diagnostics.get(), diagnosticsAssouplis.get());
    for (TypeGenrePeriode quinzaine : quinzaines) {
      const TypeDomaine semaines = ASemaines * SemainesDeQuinzaine(*base, quinzaine);
      for (uint32_t place = 0; place < placesParSemaine; ++place) {
        if (!valeurs->PossibleSansAssouplissement(semaines, place)) continue;
        // A value is a preference when positive and a penalty when negative: the higher
        // average wins; a tie keeps the arrangement found first.
        const bool meilleur = !AValeurs.PossibleSansAssouplissement(semaines, place) ||
                              valeurs->GetValeurMoyenneSurDomaine(semaines, place) >
                                  AValeurs.GetValeurMoyenneSurDomaine(semaines, place);
        if (!meilleur) continue;
        if (TraceActive(tcEvaluationContraintes))
          Tracer("- Agencement pour " + std::to_string(place) + " meilleur que précédents");
        // Values, diagnostics and arrangement are replaced together, so that what is reported for
        // a place describes the arrangement recorded for it.
        AValeurs.CopierValeursDe(*valeurs, semaines, place);
        if (assouplies && valeursAssouplies)
          assouplies->TransfererViolationsDe(*valeursAssouplies, place);
        if (ADiagnostics) ADiagnostics->RecopierDiagnosticsALaPlace(*diagnostics, semaines, place);
        if (ADiagnosticsAssouplis)
          ADiagnosticsAssouplis->RecopierDiagnosticsALaPlace(*diagnosticsAssouplis, semaines,
                                                             place);
        EcrireDisposition(ADispositions, place, quinzaine == SemaineB ? 1 : 0, agencement);
      }
    }
  }
}

// Lays the children one by one in its own transaction. False means that a child was refused and
// the earlier ones were rolled back; exceptions also roll back, but reach the caller. A missing
// course or one that is not a father returns true, having nothing to lay.
bool AppliquerAgencement(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                         uint32_t ANumeroPere, const TypeAgencementPere& AAgencement) {
  TypeCours pere;
  if (!AService.LireCoursSiExistant(ANumeroPere, pere) || pere.Parente != CoursPere) return true;
  if (!AService.ListeProxies().ProxyRecense(IServiceCours::IID))
    throw EOperationNonApplicable("Façade des cours absente pour disposer les fils");
  const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(AService.ListeProxies());
  TRef<ITransactionBase> transaction;
  AService.OuvrirTransaction(false, transaction);
  try {
    for (const TypeDispositionFils& disposition : AAgencement) {
      TypeResultatPlacement resultat;
      facade->PoserFils(ADateEffet, disposition.Numero, disposition.PlaceRelative,
                        disposition.Periode, 0, pere.DomainePotentiel,
                        TypeOptionsPlacementCours{cReorganiserSiFilsVolatiles}, resultat);
      if (resultat.EstUnRefus()) {
        if (transaction) transaction->Rollback();
        return false;
      }
    }
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
  if (transaction) transaction->Commit();
  return true;
}

}  // namespace calvane
