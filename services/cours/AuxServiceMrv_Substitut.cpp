/*
 * Splits one course by weeks: the course keeps those in ASemaines, a copy takes the rest.
 * FractionnerCoursNumero first settles which course is really split and whether there is anything
 * to split, then decides from the placed weeks which side must be unplaced. The copy is made
 * first, then the arrangements are transferred, and the course loses its weeks last. A history
 * course leaves by its own path, through its substitute links. Refusals travel back in ARefus, and
 * a refused copy stops the split before the course itself is reduced.
 */
#include "services/cours/AuxServiceMrv_Substitut.h"

#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/cours/ServiceMrv_ViolationsCours.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"

namespace calvane {

namespace {

// The split's own changes act on the whole year.
TypeDateEffet DateEffetAnnuelle() {
  TypeDateEffet annuelle;
  annuelle.InitAnnuel(true);
  return annuelle;
}

// Through the facade when the list holds one, so that the change is announced.
TypeRefus DeposerPartout(TServiceCoursDirect& AService, uint32_t ACours,
                         const TypeDomaine& ADomaine) {
  const TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles};
  if (AService.ListeProxies().ProxyRecense(IServiceCours::IID))
    return ServiceDirectDeFacade<IServiceCours>(AService.ListeProxies())
        ->Deposer(DateEffetAnnuelle(), ACours, ADomaine, options);
  // The placement service works on a list and answers a multiple refusal, folded here into a
  // single one so that both paths return the same type.
  return RefusDeRefusMultiple(
      ServiceDirectDeFacade<IServicePlacementCoursDirect>(AService.ListeProxies())
          ->Deposer(DateEffetAnnuelle(), {ACours}, ADomaine, TypeDomaine(), options));
}

// ALigne is the row read before the split. ANouveau is set once the copy exists, even if unplacing
// it is then refused, so the caller must test ARefus before going on.
void CreerCoursFractionne(TServiceCoursDirect& AService, uint32_t ACours, const TypeCours& ALigne,
                          TypeRefus& ARefus, uint32_t& ANouveau, bool ADeposer,
                          const TypeDomaine& ASemaines, TypeModeAuto AModeAutomatique) {
  // The history status wins over ADeposer in the choice of mode; ADeposer still triggers the
  // unplacing further down.
  const TypeModeDuplicationCours mode = ALigne.StatutCours == EnseignementHistorique
                                            ? dupFractionnementHistorique
                                        : ADeposer ? dupFractionnementAvecDepose
                                                   : dupFractionnement;
  const std::vector<uint32_t> copies = AService.Dupliquer({ACours}, 0, ASemaines, 0, mode);
  // An empty answer and a first number of 0 both count as a failed copy, and ANouveau then keeps
  // the 0 given by the caller.
  if (copies.empty() || copies.front() == 0) {
    ARefus = TypeRefus{CODE_REFUS_FRACTIONNEMENT};
    return;
  }
  ANouveau = copies.front();
  if (ADeposer) ARefus = DeposerPartout(AService, ANouveau, TypeDomaine::Plein());
  // The copy is read again after the possible unplacing: one that is no longer placed fails
  // EstEtatPlace and takes no violations.
  TypeCours nouveau;
  if (TBaseXiMrv* base = dynamic_cast<TBaseXiMrv*>(&AService.Base());
      base && AService.LireCoursSiExistant(ANouveau, nouveau) &&
      nouveau.StatutCours == EnseignementNormal && nouveau.Parente != CoursPere &&
      EstEtatPlace(nouveau.Etat))
    // The relations of the course all move to the new one, which then gives back those of the
    // weeks the course keeps: the course's own placed weeks, not the new course's.
    MajViolationsFractionnement(*base, ANouveau, ACours, ALigne.DomaineCours, AModeAutomatique);
}

// Takes ASemaines off the course, then its violations on those weeks, then unplaces it if asked.
// The violations come before the unplacing because their update is made only for a course still in
// a placed state.
void RetirerDomaineDuCoursFractionne(TServiceCoursDirect& AService, uint32_t ACours,
                                     const TypeDomaine& ASemaines, TypeRefus& ARefus, bool ADeposer,
                                     TypeModeAuto AModeAutomatique) {
  ARefus = RefusDeRefusMultiple(
      ServiceDirectDeFacade<IServicePlacementCoursDirect>(AService.ListeProxies())
          ->ModifierDomaine(DateEffetAnnuelle(), {ACours}, TypeDomaine(), ASemaines, 0,
                            cModifDomainePourFractionnementSansDepose));
  if (!ARefus.Vide()) return;
  // Read after the weeks were removed, so DomainePotentiel below holds only what the course keeps.
  TypeCours cours;
  AService.LireCours(ACours, cours);
  if (TBaseXiMrv* base = dynamic_cast<TBaseXiMrv*>(&AService.Base());
      base && cours.StatutCours == EnseignementNormal && cours.Parente != CoursPere &&
      EstEtatPlace(cours.Etat))
    MajViolationsDepose(*base, ACours, ASemaines,
                        TableDeBase<TXiCours>(AService.Base()).PlaceReelle(cours),
                        AModeAutomatique);
  if (!ADeposer) return;
  ARefus = DeposerPartout(AService, ACours, cours.DomainePotentiel);
}

}  // namespace

void FractionnerCoursNumero(TServiceCoursDirect& AService, uint32_t ACours,
                            const TypeDomaine& ASemaines, TypeRefus& ARefus, uint32_t& ANouveau,
                            TypeModeAuto AModeAutomatique) {
  ARefus = TypeRefus();
  ANouveau = 0;
  TypeCours cours;
  if (!AService.LireCoursSiExistant(ACours, cours)) {
    ARefus = TypeRefus{CODE_REFUS_COURS_INEXISTANT};
    return;
  }
  // The split applies to the whole family, so ACours itself is replaced by the father's number and
  // the later steps work on the father.
  if (cours.Parente == CoursFils) {
    ACours = cours.NumeroCoursPere;
    if (!AService.LireCoursSiExistant(ACours, cours)) {
      ARefus = TypeRefus{CODE_REFUS_COURS_INEXISTANT};
      return;
    }
  }
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(AService.Base());
  const TypeDomaine anneeScolaire = annee ? annee->GetDomaineAnneeScolaire() : TypeDomaine::Plein();
  // With potential weeks 1 to 10 and ASemaines 1 to 4, reste is 5 to 10 and the split goes on.
  // With ASemaines 1 to 10 it is empty and the course stays whole. For a normal course, weeks
  // outside the school year do not count as a remainder.
  TypeDomaine reste = cours.DomainePotentiel - ASemaines;
  if (cours.StatutCours == EnseignementNormal) reste = reste * anneeScolaire;
  if ((cours.StatutCours != EnseignementNormal && cours.StatutCours != EnseignementHistorique) ||
      cours.DomainePotentiel.EstDisjoint(ASemaines) || reste.EstVide())
    return;
  // The counter raised here is lowered by the destructor below, so it comes back down on each way
  // out: the early return on a refusal, the history return, and an exception.
  AService.VerrouillerCompactage(1, {}, 0);
  struct TDeverrouillage {
    TServiceCoursDirect& Service;
    ~TDeverrouillage() { Service.VerrouillerCompactage(-1, {}, 0); }
  } deverrouillage{AService};

  // A: nothing placed on the split weeks, the course goes off; B: nothing placed on the
  // others, the new course goes off.
  bool deposerCours = false;
  // Placed on weeks 5 to 8 with ASemaines 1 to 4: nothing is placed on the kept weeks, so
  // deposerCours is true, while 5 to 8 go to the copy and deposerNouveau stays false.
  bool deposerNouveau = false;
  if (cours.EstPlace()) {
    deposerCours = (cours.DomaineCours * ASemaines).EstVide();
    deposerNouveau = (cours.DomaineCours - ASemaines).EstVide();
    auto& table = TableDeBase<TXiCours>(AService.Base());
    if (cours.Parente == CoursPere && !(deposerCours && deposerNouveau))
      for (uint32_t fils : table.NumerosCoursFils(ACours)) {
        // One child without a placed week on a side is enough to unplace the whole father on that
        // side.
        const TypeDomaine places = table.Donnees(fils).DomaineCours;
        if ((places * ASemaines).EstVide()) deposerCours = true;
        if ((places - ASemaines).EstVide()) deposerNouveau = true;
      }
  }

  // The copy receives only school-year weeks, while the course gives up resteTout, which adds the
  // weeks outside the year. Without year parameters the year is the full domain and both sets are
  // equal.
  const TypeDomaine resteAnnee = (cours.DomainePotentiel - ASemaines) * anneeScolaire;
  const TypeDomaine resteTout = resteAnnee + (TypeDomaine::Plein() - anneeScolaire);
  CreerCoursFractionne(AService, ACours, cours, ARefus, ANouveau, deposerNouveau, resteAnnee,
                       AModeAutomatique);
  if (!ARefus.Vide()) return;
  if (AService.ListeProxies().ProxyRecense(IServiceSubstitutDirect::IID))
    ServiceDirectDeFacade<IServiceSubstitutDirect>(AService.ListeProxies())
        ->TransfererAmenagementsCours(ACours, ANouveau, resteTout,
                                      cTransfertFractionnementCompactage);
  if (cours.StatutCours == EnseignementHistorique) {
    // A history course stands for the normal courses it replaces: the new course stands for
    // them on its weeks, and the course gives those weeks up as a substitute.
    const TRef<IServiceRelationCoursSubstitut> relations =
        ServiceDirectDeFacade<IServiceRelationCoursSubstitut>(AService.ListeProxies());
    auto& liens = TableDeBase<TXiRelationCoursSubstitut>(AService.Base());
    for (const uint32_t lien : liens.RelationsDeCoursSubstitut(ACours)) {
      uint32_t cree = 0;
      relations->Creer(liens.Donnees(lien).NumeroCoursNormal, ANouveau, resteAnnee, cree);
    }
    ServiceDirectDeFacade<IServiceSubstitutDirect>(AService.ListeProxies())
        ->EnleverDomaineSubstitut(ACours, resteTout, ANouveau, cForcerSemainesMemeVerrouillees);
    // The weeks of a history course were withdrawn by EnleverDomaineSubstitut, so the removal used
    // for normal courses is not run for it.
    return;
  }
  RetirerDomaineDuCoursFractionne(AService, ACours, resteTout, ARefus, deposerCours,
                                  AModeAutomatique);
}

}  // namespace calvane
