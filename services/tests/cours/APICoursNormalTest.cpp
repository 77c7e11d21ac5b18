// The course facade: its change events around each operation, its locks, and the gates it
// answers without calling the record-level services.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

using TTrace = std::vector<std::string>;

// Joins the numbers with commas and no spaces: {3, 12} gives "3,12", one number gives just its
// digits, and an empty list gives an empty text. The expected traces are built with this same
// helper, so the format can change here without touching them, except where a test writes brackets
// or spaces around an empty list by hand.
std::string Liste(const std::vector<uint32_t>& ANumeros) {
  std::string texte;
  for (uint32_t numero : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(numero);
  return texte;
}

// A date range as the record-level service received it: " depuis <start>", " action" when it
// may change rows.
std::string Dates(const TypeDateEffet& ADateEffet) {
  // The cast to a whole number keeps decimals out of the text, so a range starting at 45000 reads
  // " depuis 45000" and one with no start of its own " depuis 0". The leading space lets callers
  // append the result directly to the list or value before it.
  return " depuis " + std::to_string(static_cast<int64_t>(ADateEffet.DebutDateEffet)) +
         (ADateEffet.PermetAction ? " action" : "");
}

// Every "API" and "MONO" event of the base, as its path, with the resources it carries.
class TAbonneApiEssai {
 public:
  // Subscribes to the whole publisher and leaves the sorting to Recevoir. From here until
  // destruction the publisher holds a callback on this object, which is why copying is deleted: a
  // copy would unsubscribe in its own destructor. Tests declare it after their setup, so rows
  // created earlier leave nothing in the trace.
  TAbonneApiEssai(TBaseXi& ABase, TTrace& ATrace) : FBase(ABase), FTrace(ATrace) {
    FBase.Publisher().AbonnerATout(Rappel());
  }
  // Rappel builds the callback afresh from the same method and object as in the constructor, so
  // both calls designate the same subscription. It must run before the base goes away, which holds
  // because the subscriber is a local of the test while the base belongs to the fixture.
  ~TAbonneApiEssai() { FBase.Publisher().Desabonner({}, Rappel()); }
  TAbonneApiEssai(const TAbonneApiEssai&) = delete;
  TAbonneApiEssai& operator=(const TAbonneApiEssai&) = delete;

 private:
  TypeCallbackNotification Rappel() {
    return TypeCallbackNotification::Methode<&TAbonneApiEssai::Recevoir>(this);
  }
  void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any& AArg) {
    // The emptiness test must come first, since the first segment is read right after it. Events
    // of other families are dropped, so changes that tests make directly to the tables do not
    // disturb the exact trace comparisons.
    if (AEvenement.empty() || (AEvenement[0] != "API" && AEvenement[0] != "MONO")) return;
    std::string texte;
    for (const std::string& segment : AEvenement) texte += (texte.empty() ? "" : " ") + segment;
    // The pointer form of any_cast answers null instead of throwing when the argument holds
    // another type or nothing. Events without a resource list therefore stay a bare path such as
    // "MONO ON", while a resource event for teacher 12 becomes "API RESSOURCE Professeur [12]". An
    // empty list would still print "[]".
    if (const auto* ressources = std::any_cast<std::vector<uint32_t>>(&AArg))
      texte += " [" + Liste(*ressources) + "]";
    FTrace.push_back(texte);
  }
  TBaseXi& FBase;
  TTrace& FTrace;
};

// The record-level course, placement and substitute services: each call noted in the trace,
// then the test's hook run.
class TServicesDirectsEssai final : public TObjetInterfacable,
                                    public virtual IServiceCoursDirect,
                                    public virtual IServicePlacementCoursDirect,
                                    public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TServicesDirectsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCoursDirect, IServicePlacementCoursDirect,
                     IServiceSubstitut)

 public:
  // The trace is held by reference and shared with the other doubles and the event subscriber, so
  // calls and events are interleaved in the order they happen. It must outlive this object.
  explicit TServicesDirectsEssai(TTrace& ATrace) : FTrace(ATrace) {}
  // Runs inside a call, after the call is noted and before it answers. A test uses it to throw, to
  // delete a row or to call the facade again. Left empty, it does nothing. It fires on each noted
  // call, so a hook that calls back into the facade has to stop its own recursion.
  std::function<void()> Pendant;
  // What the creating and duplicating methods answer. No row is made by the double, so a test that
  // needs the course to exist creates it first and puts its number here. Methods that answer a
  // single number take the first one, or 0 when the list is empty.
  std::vector<uint32_t> Crees;
  // The refusals answered by the methods that return some. Empty by default, which means the
  // change was accepted; each entry pairs a code with the positions refused in the given list.
  TypeRefusMultiple Refus;

  std::vector<uint32_t> CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode,
                                          const TypeDomaine&, uint32_t, uint32_t,
                                          const std::vector<uint32_t>& ARessources,
                                          TypeGenreRessource, uint32_t, bool AVide,
                                          uint32_t AIdentifiant,
                                          const std::vector<uint32_t>&) override {
    // The flag goes through to_string, so it prints as 0 or 1. One course for teacher 12 reads
    // "CreerCoursSimples 1 [12] vide 0 ident 0". The week domain, duration and kind of resource
    // are not traced, so no test can rely on them through this line.
    Noter("CreerCoursSimples " + std::to_string(ANombreCours) + " [" + Liste(ARessources) +
          "] vide " + std::to_string(AVide) + " ident " + std::to_string(AIdentifiant));
    return Crees;
  }
  TypeRefusMultiple Supprimer(const TypeDateEffet&, const std::vector<uint32_t>& AListe,
                              TypeOptionsSuppressionCours) override {
    Noter("Supprimer " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet&, const std::vector<uint32_t>& AListe,
                                        const TypeDomaine&) override {
    Noter("SupprimerSurDomaine " + Liste(AListe));
    return Refus;
  }
  uint32_t CreerFils(const TypeDateEffet&, uint32_t APere, TypeGenrePeriode, uint32_t, uint32_t,
                     uint32_t, uint32_t, uint32_t) override {
    Noter("CreerFils " + std::to_string(APere));
    return Crees.empty() ? 0 : Crees.front();
  }
  TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>& AListe, const TypeDomaine&,
                                    uint32_t ALibelle) override {
    Noter("ModifierLibelle " + Liste(AListe) + " " + std::to_string(ALibelle));
    return Refus;
  }
  TypeRefusMultiple ModifierCoEnseignement(const std::vector<uint32_t>& AListe, const TypeDomaine&,
                                           bool) override {
    Noter("ModifierCoEnseignement " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(const TypeDateEffet& ADateEffet,
                                                            const std::vector<uint32_t>& AListe,
                                                            const TypeDomaine&, bool) override {
    // Dates is appended only in the methods whose date range matters to a test. Elsewhere the
    // parameter is left unnamed, and a wrong range would not show in the trace.
    Noter("ModifierCoEnseignementAvecHistorisation " + Liste(AListe) + Dates(ADateEffet));
    return Refus;
  }
  TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet& ADateEffet,
                                            const std::vector<uint32_t>& AListe, const TypeDomaine&,
                                            bool) override {
    Noter("ModifierAvecInterClasse " + Liste(AListe) + Dates(ADateEffet));
    return Refus;
  }
  TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                 const std::vector<uint32_t>& AListe, const TypeDomaine&,
                                 uint32_t ASite) override {
    Noter("ModifierSite " + Liste(AListe) + " " + std::to_string(ASite) + Dates(ADateEffet));
    return Refus;
  }
  TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>& AListe, const TypeDomaine&,
                                        uint32_t APonderation) override {
    Noter("ModifierPonderation " + Liste(AListe) + " " + std::to_string(APonderation));
    return Refus;
  }
  TypeRefusMultiple ModifierAlternance(const std::vector<uint32_t>& AListe, const TypeDomaine&,
                                       uint32_t AAlternance) override {
    Noter("ModifierAlternance " + Liste(AListe) + " " + std::to_string(AAlternance));
    return Refus;
  }
  TypeRefusMultiple ModifierModalite(const std::vector<uint32_t>& AListe, const TypeDomaine&,
                                     uint32_t AModalite) override {
    Noter("ModifierModalite " + Liste(AListe) + " " + std::to_string(AModalite));
    return Refus;
  }
  TypeRefusMultiple ModifierChoixSemaine(const std::vector<uint32_t>& AListe, TypeChoixSemaine,
                                         const TypeDomaine&) override {
    Noter("ModifierChoixSemaine " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet& ADateEffet,
                                    const std::vector<uint32_t>& AListe, uint32_t AMatiere,
                                    TypeModaliteDElection) override {
    Noter("ModifierMatiere " + Liste(AListe) + " " + std::to_string(AMatiere) + Dates(ADateEffet));
    return Refus;
  }
  TypeRefusMultiple ModifierStatutExportationSTS(const std::vector<uint32_t>& AListe,
                                                 TypeStatutExportationSTSWEB,
                                                 const TypeDomaine&) override {
    Noter("ModifierStatutExportationSTS " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierVerrouSurDomaine(const std::vector<uint32_t>& AListe,
                                             const TypeDomaine&, TypeVerrou) override {
    Noter("ModifierVerrouSurDomaine " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierModeRepartitionReel(const std::vector<uint32_t>& AListe,
                                                TypeModeRepartition) override {
    Noter("ModifierModeRepartitionReel " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierStatutExportationCalVane(const std::vector<uint32_t>& AListe,
                                                     TypeStatusExportationCalVane) override {
    Noter("ModifierStatutExportationCalVane " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(const std::vector<uint32_t>& AListe,
                                               TypeImpsMonoBloc) override {
    Noter("ModifierImpressionMonoBloc " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierImpressionSeancesProfs(const std::vector<uint32_t>& AListe,
                                                   TypeImpSeancesProfs) override {
    Noter("ModifierImpressionSeancesProfs " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierCalendrier(const std::vector<uint32_t>& AListe, uint32_t) override {
    Noter("ModifierCalendrier " + Liste(AListe));
    return Refus;
  }
  void ModifierSemaineDansDomaineAppel(uint32_t ACours, int32_t, bool) override {
    Noter("ModifierSemaineDansDomaineAppel " + std::to_string(ACours));
  }
  void AjouterAppel(uint32_t ACours, const TypeDomaine&, const TypeDomaine&) override {
    Noter("AjouterAppel " + std::to_string(ACours));
  }
  TypeRefusMultiple ModifierVerrou(const std::vector<uint32_t>& AListe, TypeVerrou) override {
    Noter("ModifierVerrou " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>& AListe,
                                        TypeRaisonEchec) override {
    Noter("ModifierRaisonEchec " + Liste(AListe));
    return Refus;
  }
  TypeRefusMultiple ModifierFractionnabilite(const std::vector<uint32_t>& AListe, bool) override {
    Noter("ModifierFractionnabilite " + Liste(AListe));
    return Refus;
  }
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ACalendrier, const TypeDomaine&,
                                                  const TypeDomaine&, const TypeDomaine&,
                                                  const TypeDomaine&, bool) override {
    Noter("MajDomainesTousCoursSurModificationPeriode " + std::to_string(ACalendrier));
  }
  TypeRefusMultiple RemplacerCalendrier(uint32_t AInitial, uint32_t) override {
    Noter("RemplacerCalendrier " + std::to_string(AInitial));
    return Refus;
  }
  TypeRefusMultiple SetVerrouJaune(const std::vector<uint32_t>& AListe, bool) override {
    Noter("SetVerrouJaune " + Liste(AListe));
    return Refus;
  }
  std::vector<uint32_t> Dupliquer(const std::vector<uint32_t>& AModeles, uint32_t APere,
                                  const TypeDomaine&, uint32_t ADuree,
                                  TypeModeDuplicationCours AMode) override {
    Noter("Dupliquer " + Liste(AModeles) + " pere " + std::to_string(APere) + " duree " +
          std::to_string(ADuree) + " mode " + std::to_string(AMode));
    return Crees;
  }
  std::vector<uint32_t> DupliquerPermuter(uint32_t ACours, const TypeDomaine&) override {
    Noter("DupliquerPermuter " + std::to_string(ACours));
    return Crees;
  }
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine, TypeModeAuto AMode,
                        uint32_t& ANumeroCree) override {
    Noter("Fractionner " + std::to_string(ACours) + " sur " + ADomaine.ToString() + " mode " +
          std::to_string(AMode));
    // The created number is written on each call, refused or not, so a caller's earlier value
    // never survives. The single refusal keeps the code of the first entry only and drops its
    // positions: {{code, {0}}} becomes a refusal with just that code.
    ANumeroCree = Crees.empty() ? 0 : Crees.front();
    return Refus.empty() ? TypeRefus{} : TypeRefus{Refus.front().CodeRefus};
  }
  // These two answer without leaving a trace, so a facade that called them would not be noticed by
  // the comparisons.
  void DesactiverRecompactageCoursNumero(uint32_t) override {}
  bool ForcerCompactageCours(uint32_t, uint32_t) override { return false; }
  std::vector<uint32_t> FractionnerPlusieursCours(const std::vector<uint32_t>& AListe,
                                                  uint32_t) override {
    Noter("FractionnerPlusieursCours " + Liste(AListe));
    return Crees;
  }
  void VerrouillerCompactage(int32_t ASens, const std::vector<uint32_t>& ACours,
                             uint32_t AConnexion) override {
    // Written straight to the trace instead of through Noter, so the hook does not run on a lock.
    // Otherwise a throwing hook would fire when the lock is taken, before the operation under test
    // is reached, and again when it is released. The first number is the direction: 1 locks, -1
    // releases, 0 is used for a compaction.
    FTrace.push_back("Compactage " + std::to_string(ASens) + " [" + Liste(ACours) + "] " +
                     std::to_string(AConnexion));
  }
  std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t, uint32_t, const TypeDomaine&,
                                                 const std::vector<uint32_t>&, uint32_t) override {
    // Only the name is noted, for this method and the two import creations. The test of the three
    // compares the trace line with the bare name, so adding arguments here would break it.
    Noter("CreerCoursSimplesAvecPPs");
    return Crees;
  }
  std::vector<uint32_t> CreerCoursImportCoenseignement(uint32_t, uint32_t,
                                                       const std::vector<uint32_t>&,
                                                       const std::vector<uint32_t>&,
                                                       const std::vector<uint32_t>&, uint32_t,
                                                       const std::string&) override {
    Noter("CreerCoursImportCoenseignement");
    return Crees;
  }
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(uint32_t, const std::vector<uint32_t>&,
                                                          const std::vector<uint32_t>&,
                                                          const std::vector<uint32_t>&, uint32_t,
                                                          const std::string&) override {
    Noter("CreerCoursImportNonCoenseignement");
    return Crees;
  }
  TypeRefusMultiple CoursFilsEnSimples(const std::vector<uint32_t>& AListe,
                                       std::vector<uint32_t>&) override {
    // The output list is left as received, so whatever a caller finds in it afterwards does not
    // come from this double.
    Noter("CoursFilsEnSimples " + Liste(AListe));
    return Refus;
  }
  TypeObstaclesSuperposition Placer(const TypeDateEffet&, uint32_t ACours, uint32_t APlace,
                                    TypeGenrePeriode, uint32_t ADuree, const TypeDomaine&,
                                    const TypeDomaine&, TypeOptionsPlacementCours,
                                    std::vector<uint32_t>& ACousins, uint32_t& AFractionne,
                                    TypeRefus&) override {
    // Noted before the outputs are filled, so when the hook throws, the cousins and the split
    // number keep the values the caller passed. The test of a non-applicable placement depends on
    // this to see what the facade itself writes.
    Noter("Placer " + std::to_string(ACours) + " place " + std::to_string(APlace) + " duree " +
          std::to_string(ADuree));
    // Arbitrary numbers, different from the 97 that PoserFils gives, so a test can tell which of
    // the two services filled the result. The refusal argument is not written.
    ACousins = {99};
    AFractionne = 98;
    return {rasGenantsSimples};
  }
  TypeObstaclesSuperposition PoserFils(const TypeDateEffet&, uint32_t AFils, uint32_t APlace,
                                       TypeGenrePeriode, uint32_t ADuree,
                                       const TypeDomaine& ADomaine, TypeOptionsPlacementCours,
                                       std::vector<uint32_t>& ACousins) override {
    // The weeks are part of this line, unlike in Placer, because the facade may narrow them before
    // the call: 10 to 30 requested for a course limited to 1 to 20 must arrive as 10 to 20.
    Noter("PoserFils " + std::to_string(AFils) + " place " + std::to_string(APlace) + " duree " +
          std::to_string(ADuree) + " sur " + ADomaine.ToString());
    ACousins = {97};
    return {rasGenantsFreres};
  }
  TypeRefusMultiple Deposer(const TypeDateEffet&, const std::vector<uint32_t>& AListe,
                            const TypeDomaine& ADomaine, const TypeDomaine& AProteges,
                            TypeOptionsDeposeCours) override {
    Noter("Deposer " + Liste(AListe) + " sur " + ADomaine.ToString() + " proteges " +
          AProteges.ToString());
    return Refus;
  }
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet&, const std::vector<uint32_t>& AListe,
                                    const TypeDomaine& AAjoute, const TypeDomaine& AEnleve,
                                    uint32_t ACalendrier, TypeModeModifDomaine) override {
    // The added weeks follow a plus sign and the removed ones a minus sign, then comes the
    // calendar number. Both domains are printed even when empty, so the line keeps its shape.
    Noter("ModifierDomaine " + Liste(AListe) + " +" + AAjoute.ToString() + " -" +
          AEnleve.ToString() + " " + std::to_string(ACalendrier));
    return Refus;
  }
  // From here to AnnulerOuSupprimer, the cancellation and violation methods exist only to satisfy
  // the interfaces; they do nothing and leave no trace.
  void ActiverViolations(TypeOptionViolation) override {}
  void MettreAJourViolations(const std::vector<uint32_t>&, const TypeDomaine&, uint32_t,
                             TypeModeAuto) override {}
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  // Like the compaction lock, this pair skips the hook, so that a hook set for the main operation
  // cannot fire on the lock or its release.
  void VerrouillerMajAnnulationsPourFairePlace() override { FTrace.push_back("VerrouillerMaj"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    FTrace.push_back("DeverrouillerMaj");
  }

 private:
  void Noter(const std::string& AAppel) {
    // The call is recorded first, so it still shows in the trace when the hook throws, and it
    // stands before anything a nested call adds.
    FTrace.push_back(AAppel);
    if (Pendant) Pendant();
  }
  TTrace& FTrace;
};

// The resources and family services, each call noted in the trace.
class TServicesRessourcesFamilleEssai final : public TObjetInterfacable,
                                              public virtual IServiceRessourceCoursDirect,
                                              public virtual IServiceParenteCoursDirect {
  CALVANE_CLASSE(TServicesRessourcesFamilleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRessourceCoursDirect, IServiceParenteCoursDirect)

 public:
  // Shares the fixture's trace with the other doubles but has no hook, so a test cannot make these
  // services fail or call back; it can only choose their answers through Cree and Refus.
  explicit TServicesRessourcesFamilleEssai(TTrace& ATrace) : FTrace(ATrace) {}
  // The number DupliquerFils answers. As in the other double no row is created, so the test makes
  // the child copy beforehand and sets its number here.
  uint32_t Cree = 0;
  TypeRefusMultiple Refus;

  void ModifierPrecisionDeRelation(uint32_t, TypePrecisionsRelation, uint32_t, uint32_t, uint32_t,
                                   const std::string&) override {
    FTrace.push_back("ModifierPrecisionDeRelation");
  }
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, const std::vector<uint32_t>&,
                                       TypeGenreRessource, const std::vector<uint32_t>&,
                                       const std::vector<uint32_t>&,
                                       const TypeDomaineHebdomadaire&,
                                       TypeOptionsModifRessource) override {
    FTrace.push_back("ModifierRessources");
    return Refus;
  }
  void AppliquerSubstitutionRessources(const TypeDateEffet&,
                                       const TSubstitutionRessources&) override {
    FTrace.push_back("AppliquerSubstitutionRessources");
  }
  TypeRefus DifferencierGaev(const TypeDateEffet&, uint32_t ANoCours, uint32_t ARemplace,
                             uint32_t& ARemplacant, const std::string& ANom, bool) override {
    FTrace.push_back("DifferencierGaev " + std::to_string(ANoCours) + " " +
                     std::to_string(ARemplace) + " " + ANom);
    // Written even when Refus holds a refusal. The 77 is arbitrary and lets a test check that the
    // output argument travels back through the facade.
    ARemplacant = 77;
    return RefusDeRefusMultiple(Refus);
  }
  TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet&,
                                           const std::vector<uint32_t>& ANosCours) override {
    FTrace.push_back("AjouterProfsPrincipaux " + Liste(ANosCours));
    return Refus;
  }
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet&, uint32_t,
                                             const TypeDomaineHebdomadaire&, TypeGenreRessource,
                                             const std::vector<uint32_t>&,
                                             TypeOptionsModifRessource) override {
    FTrace.push_back("SetDomaineRelationCoursRessource");
    return {};
  }
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override {
    FTrace.push_back("ModifierMatiereProfDansCours " + std::to_string(ACours) + " " +
                     std::to_string(AProf) + " " + std::to_string(AMatiere));
  }
  uint32_t DupliquerFils(const TypeDateEffet&, uint32_t ACoursFils) override {
    FTrace.push_back("DupliquerFils " + std::to_string(ACoursFils));
    return Cree;
  }
  TypeRefus AncrerSeancesPere(uint32_t ACours, bool AAncrer) override {
    FTrace.push_back("AncrerSeancesPere " + std::to_string(ACours) + " " +
                     std::to_string(AAncrer));
    return RefusDeRefusMultiple(Refus);
  }
  TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet&, const std::vector<uint32_t>& APeres,
                                        bool, const TypeDomaine&) override {
    FTrace.push_back("CoursPeresEnSimples " + Liste(APeres));
    return Refus;
  }

 private:
  TTrace& FTrace;
};

// The base's transactions, each opening and ending noted in the trace; one object serves as
// the base and as every transaction.
class TTransactionsEssai final : public TObjetInterfacable,
                                 public virtual IBaseTrans,
                                 public virtual ITransactionBase {
  CALVANE_CLASSE(TTransactionsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseTrans, ITransactionBase)

 public:
  // Passed to the base in place of its own transactions, so that the facade's openings, commits
  // and rollbacks land in the shared trace. Nothing is really undone on a rollback: rows changed
  // during a test stay changed.
  explicit TTransactionsEssai(TTrace& ATrace) : FTrace(ATrace) {}
  // Answered both for the base and for a transaction. Set to true, it makes the facade believe the
  // base is simulating, and the change events disappear from the trace.
  bool Simulation = false;

  void CreerTransaction(bool, TRef<ITransactionBase>& ATransaction) override {
    FTrace.push_back("Transaction");
    // The object hands itself out, so several transactions opened in turn are all this one object
    // and share its flag. The trace tells them apart only by order.
    ATransaction = this;
  }
  bool EstEnSimulation() override { return Simulation; }
  int32_t GetNiveau() override { return 1; }
  void Rollback() override { FTrace.push_back("Rollback"); }
  void Commit() override { FTrace.push_back("Commit"); }
  // Unlike the opening asked of the base, this one, asked of a transaction, is not noted. A
  // "Transaction" line therefore stands for one opened on the base.
  void CreerTransaction(TRef<ITransactionBase>& ATransaction) override { ATransaction = this; }
  void AjouterInfosSupplementaires(TypeTableauInfosTransaction) override {}
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const std::string&) override {
    return nullptr;
  }
  void GetTransactionParente(TRef<ITransactionBase>& ATransaction) override {
    ATransaction = nullptr;
  }
  bool EstSimulation() override { return Simulation; }

 private:
  TTrace& FTrace;
};

// Puts the real facade in front of doubles for the services below it, over a real in-memory set of
// tables. Tests call FCours, the doubles and the optional subscriber write to FTrace, and the
// whole sequence is compared. Without a subscriber, the trace holds only the doubles' lines.
class APICoursNormal : public testing::Test {
 protected:
  APICoursNormal() {
    // One object is registered under three interfaces, each with its own proxy. Course, placement
    // and substitute calls thus share one trace, one hook and one set of refusals, and their
    // relative order can be checked.
    FDirects = Creer<TServicesDirectsEssai>(FTrace);
    for (const TGUID& guid :
         {IServiceCoursDirect::IID, IServicePlacementCoursDirect::IID, IServiceSubstitut::IID}) {
      TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(guid);
      proxy->SetImplementation(FDirects);
      FListe.SetProxy(guid, proxy);
    }
    FFamille = Creer<TServicesRessourcesFamilleEssai>(FTrace);
    for (const TGUID& guid : {IServiceRessourceCoursDirect::IID, IServiceParenteCoursDirect::IID}) {
      TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(guid);
      proxy->SetImplementation(FFamille);
      FListe.SetProxy(guid, proxy);
    }
    // Done before the facade is created, so that it works from the start with the traced
    // transactions. The destructor has to undo it, because the base outlives FTransactions.
    TSetupBaseXi::SetBaseTrans(*FEssai.FBase, FTransactions);
    // The 7 is the connection number given to the facade. It comes back as the last number of the
    // compaction lines, as in "Compactage 1 [] 7".
    FFacade = TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 7u, *FImage, *FEssai.FBase);
    // The tests go through the interface found in the list rather than through FFacade. The
    // fixture never registers a proxy for it, so creating the service is what puts it there.
    FCours = FListe.GetProxyParInterface<IServiceCours>();
    FProf = essai::NouveauProfesseurCours(FEssai);
    FSalle = FEssai.NouvelleSalle("S1");
    FClasse = FEssai.NouvelleClasse("6A");
    // The weeks matter to many tests: FCours1 has 1 to 52 and FCours2 only 1 to 20. A domain of
    // weeks 1 to 20 thus covers the second course entirely but cuts the first.
    FCours1 = FEssai.NouveauCours(2, Semaines(1, 52));
    FCours2 = FEssai.NouveauCours(4, Semaines(1, 20));
    // The room is linked before the teacher, while the expected events name Professeur before
    // Salle, so their order does not follow the order of the links. FCours2 has only a class,
    // which gives its tests a single resource event.
    FEssai.Lien(FCours1, Salle, FSalle);
    FEssai.Lien(FCours1, Professeur, FProf);
    FEssai.Lien(FCours2, Classe, FClasse);
  }
  ~APICoursNormal() override {
    // Empties the list in the destructor body, while all members are still alive. FListe is
    // declared before FTrace and would otherwise be destroyed after it, although its proxies were
    // given doubles that refer to the trace.
    FListe.Vider();
    // FEssai is the first member and so the last destroyed. Resetting the pointer keeps the base
    // from referring to FTransactions, which goes away earlier.
    TSetupBaseXi::SetBaseTrans(*FEssai.FBase, nullptr);
  }

  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    return essai::SemainesBaseXiMrv(APremiere, ADerniere);
  }
  // Builds the line the subscriber writes for a course event: genre "AvantModification" and course
  // 12 give "API APICoursNormal AvantModification 12". It must keep the single spaces used by
  // Recevoir.
  std::string Api(const std::string& AGenre, uint32_t ACours) const {
    return "API APICoursNormal " + AGenre + " " + std::to_string(ACours);
  }

  essai::TBaseXiMrvEssai FEssai;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  // Must stay declared before the doubles: the initializer of FTransactions takes a reference to
  // it, and members are destroyed in reverse order, so the trace outlives the doubles held below.
  TTrace FTrace;
  TRef<TServicesDirectsEssai> FDirects;
  TRef<TServicesRessourcesFamilleEssai> FFamille;
  TRef<TTransactionsEssai> FTransactions = Creer<TTransactionsEssai>(FTrace);
  TRef<TAPICoursNormal> FFacade;
  TRef<IServiceCours> FCours;
  uint32_t FProf = 0, FSalle = 0, FClasse = 0, FCours1 = 0, FCours2 = 0;
};

TEST_F(APICoursNormal, AChangeAnnouncesEachCourseBeforeAndAfterInsideOneBlocking) {
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  // The trace fixes the order: blocking on, all the before events in list order, one service call
  // for the whole list, blocking off, then all the after events. A call per course, or an after
  // event ahead of "MONO OFF", would fail.
  FCours->ModifierLibelle({FCours1, FCours2}, TypeDomaine::Plein(), 0);
  EXPECT_EQ(FTrace,
            (TTrace{"MONO ON", Api("AvantModification", FCours1), Api("AvantModification", FCours2),
                    "ModifierLibelle " + Liste({FCours1, FCours2}) + " 0", "MONO OFF",
                    Api("ApresModification", FCours1), Api("ApresModification", FCours2)}));
}

TEST_F(APICoursNormal, AnEmptyListStillBlocksOnceAndAnnouncesNoCourse) {
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  FCours->ModifierLibelle({}, TypeDomaine::Plein(), 0);
  // "ModifierLibelle" is followed by two spaces, because the empty list prints nothing between its
  // two separators. The service is still called once. Deposer behaves differently and stops at an
  // empty list.
  EXPECT_EQ(FTrace, (TTrace{"MONO ON", "ModifierLibelle  0", "MONO OFF"}));
}

TEST_F(APICoursNormal, ANestedChangeOfTheSameCourseIsAnnouncedAfterOnce) {
  bool imbrique = false;
  FDirects->Pendant = [&] {
    // The nested call goes through the same double and fires the hook again, so without this flag
    // the recursion would not end. The hook captures the flag by reference, which is fine as long
    // as calls are made while the test body runs.
    if (imbrique) return;
    imbrique = true;
    FCours->ModifierLibelle({FCours1}, TypeDomaine::Plein(), 5);
  };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  FCours->ModifierLibelle({FCours1}, TypeDomaine::Plein(), 4);
  // Both levels announce their before event, but only the outer one switches the blocking on and
  // off, and the course appears once afterwards. The labels 4 and 5 show that the nested service
  // call runs inside the outer one.
  EXPECT_EQ(FTrace, (TTrace{"MONO ON", Api("AvantModification", FCours1),
                            "ModifierLibelle " + std::to_string(FCours1) + " 4",
                            Api("AvantModification", FCours1),
                            "ModifierLibelle " + std::to_string(FCours1) + " 5", "MONO OFF",
                            Api("ApresModification", FCours1)}));
}

TEST_F(APICoursNormal, ACourseDeletedDuringAChangeIsAnnouncedDeleted) {
  const uint32_t seul = FEssai.NouveauCours(6, Semaines(1, 10));
  // The row disappears while the service call is under way, as if the change had deleted the
  // course. The after step therefore has to look at the table again: FCours2 still has a row and
  // is announced modified, while this one is announced deleted.
  FDirects->Pendant = [&] { FEssai.Table<TXiCours>().Supprimer(seul); };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  FCours->ModifierLibelle({FCours2, seul}, TypeDomaine::Plein(), 0);
  // Seven lines: blocking on, two before events, the call, blocking off and two after events. The
  // last two are at positions 5 and 6, and the ASSERT protects those accesses.
  ASSERT_EQ(FTrace.size(), 7u);
  EXPECT_EQ(FTrace[5], Api("ApresModification", FCours2));
  EXPECT_EQ(FTrace[6], Api("ApresSuppression", seul));
}

TEST_F(APICoursNormal, AFailedChangeStillRunsTheAfterStepAndRaisesUnchanged) {
  FDirects->Pendant = [] { throw EEtapeRefusee("refus essai"); };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  // Checks the type that reaches the caller, so an exception wrapped in another one on the way
  // would fail. The after event and the lifted blocking show that the bracket is closed while the
  // exception propagates; a blocking left on would affect later operations on the same base.
  EXPECT_THROW(FCours->ModifierLibelle({FCours1}, TypeDomaine::Plein(), 0), EEtapeRefusee);
  EXPECT_EQ(FTrace.back(), Api("ApresModification", FCours1));
  EXPECT_FALSE(FEssai.FBase->Publisher().BlocageApi());
}

// Each change reaches the record-level service once; all but the period and calendar
// exchanges announce their course before and after.
TEST_F(APICoursNormal, EachChangeReachesTheRecordServiceBracketedOrPassedThrough) {
  const std::string un = std::to_string(FCours1);
  TypeDateEffet depuis;
  // A start other than 0 separates the changes that pass on the caller's range, " depuis 45000",
  // from those for which the facade supplies one, " depuis 0".
  depuis.InitApres(45000, false);
  // Appel makes the call on the facade, Direct is the exact line expected from the double, and
  // Encadre tells whether events must surround it. Appel is run later in the loop, so everything
  // the lambdas capture by reference must live until then.
  struct Cas {
    std::function<void()> Appel;
    std::string Direct;
    bool Encadre;
  };
  // Some calls give one number and others a list of one. Both must reach the service as the same
  // list, which is why the expected line ends the same way in either form. A new change is covered
  // by adding a row here.
  const Cas cas[] = {
      {[&] { FCours->ModifierCoEnseignement(FCours1, TypeDomaine::Plein(), true); },
       "ModifierCoEnseignement " + un, true},
      {[&] { FCours->ModifierRaisonEchec(FCours1, PasEnEchec); }, "ModifierRaisonEchec " + un,
       true},
      {[&] { FCours->ModifierFractionnabilite(FCours1, true); }, "ModifierFractionnabilite " + un,
       true},
      {[&] { FCours->ModifierModeRepartitionReel(FCours1, TypeModeRepartition::Aucun); },
       "ModifierModeRepartitionReel " + un, true},
      {[&] { FCours->ModifierStatutExportationCalVane({FCours1}, SCV_ExporterZAV); },
       "ModifierStatutExportationCalVane " + un, true},
      {[&] { FCours->ModifierVerrouSurDomaine(FCours1, TypeDomaine::Plein(), NonVerrouille); },
       "ModifierVerrouSurDomaine " + un, true},
      {[&] {
         FCours->ModifierStatutExportationSTS({FCours1}, SESTS_ManuelAutoriserExportAPriori,
                                              TypeDomaine::Plein());
       },
       "ModifierStatutExportationSTS " + un, true},
      {[&] { FCours->ModifierCalendrier({FCours1}, 0); }, "ModifierCalendrier " + un, true},
      {[&] { FCours->ModifierImpressionMonoBloc({FCours1}, {}); },
       "ModifierImpressionMonoBloc " + un, true},
      {[&] { FCours->ModifierImpressionSeancesProfs({FCours1}, TISP_Classes); },
       "ModifierImpressionSeancesProfs " + un, true},
      {[&] { FCours->ModifierSemaineDansDomaineAppel(FCours1, 3, false); },
       "ModifierSemaineDansDomaineAppel " + un, true},
      {[&] { FCours->AjouterAppel(FCours1, Semaines(1, 2), {}); }, "AjouterAppel " + un, true},
      {[&] { FCours->MajDomainesTousCoursSurModificationPeriode(5, {}, {}, {}, {}, false); },
       "MajDomainesTousCoursSurModificationPeriode 5", false},
      {[&] { FCours->RemplacerCalendrier(kTousCalendriers, 2); }, "RemplacerCalendrier 4294967295",
       false},
      {[&] {
         // Starts with a number in it: since the double does not touch the list, finding it empty
         // shows that it was cleared before the service was called. This change is expected
         // without events, like the period and calendar ones.
         std::vector<uint32_t> finaux{7};
         FCours->CoursFilsEnSimples({FCours1}, finaux);
         EXPECT_TRUE(finaux.empty());
       },
       "CoursFilsEnSimples " + un, false},
      {[&] { FCours->ModifierSite(depuis, {FCours1}, TypeDomaine::Plein(), 3); },
       "ModifierSite " + un + " 3 depuis 45000 action", true},
      {[&] {
         FCours->ModifierCoEnseignementAvecHistorisation(depuis, FCours1, TypeDomaine::Plein(),
                                                         false);
       },
       "ModifierCoEnseignementAvecHistorisation " + un + " depuis 45000 action", true},
      // Without a date range of its own: the whole year, for a change of rows.
      {[&] { FCours->ModifierAvecInterClasse({FCours1}, TypeDomaine::Plein(), true); },
       "ModifierAvecInterClasse " + un + " depuis 0 action", true},
      {[&] { FCours->ModifierMatiere(depuis, FCours1, 4, Obligatoire); },
       "ModifierMatiere " + un + " 4 depuis 45000 action", true},
      {[&] { FCours->ModifierPonderation(FCours1, TypeDomaine::Plein(), 5); },
       "ModifierPonderation " + un + " 5", true},
      {[&] { FCours->ModifierAlternance(FCours1, TypeDomaine::Plein(), 6); },
       "ModifierAlternance " + un + " 6", true},
      {[&] { FCours->ModifierModalite({FCours1}, TypeDomaine::Plein(), 7); },
       "ModifierModalite " + un + " 7", true},
      {[&] { FCours->ModifierChoixSemaine(FCours1, {S1}, TypeDomaine::Plein()); },
       "ModifierChoixSemaine " + un, true},
      {[&] { FCours->ModifierMatiereProfDansCours(FCours1, FProf, 8); },
       "ModifierMatiereProfDansCours " + un + " " + std::to_string(FProf) + " 8", true},
      {[&] {
         // Starts at 0 so that the 77 written by the double can only have come back through the
         // facade's output argument.
         uint32_t remplacant = 0;
         FCours->DifferencierGaev(depuis, FCours1, 9, remplacant, "G2", false);
         EXPECT_EQ(remplacant, 77u);
       },
       "DifferencierGaev " + un + " 9 G2", true},
      {[&] { FCours->AjouterProfsPrincipaux(depuis, {FCours1}); }, "AjouterProfsPrincipaux " + un,
       true},
      {[&] { FCours->AncrerSeancesPere(FCours1, true); }, "AncrerSeancesPere " + un + " 1", true},
      // The one-course form asks for the weeks that differ from the potential ones, 1 to 52.
      {[&] { FCours->ModifierDomaine(depuis, FCours1, Semaines(40, 52), 2, cModifDomaineToutesContraintes); },
       "ModifierDomaine " + un + " +" + TypeDomaine().ToString() + " -" +
           Semaines(1, 39).ToString() + " 2",
       true},
  };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  for (const Cas& c : cas) {
    // Each case starts from an empty trace, so its comparison covers one call only. The subscriber
    // itself is kept for the whole loop.
    FTrace.clear();
    c.Appel();
    // A bracketed change gives five lines and a passed-through one just its service call.
    // Comparing the full trace also proves that the service was called once and that no resource
    // event was sent.
    const TTrace attendu = c.Encadre
                               ? TTrace{"MONO ON", Api("AvantModification", FCours1), c.Direct,
                                        "MONO OFF", Api("ApresModification", FCours1)}
                               : TTrace{c.Direct};
    EXPECT_EQ(FTrace, attendu) << c.Direct;
  }
}

TEST_F(APICoursNormal, ADeletionLocksAndAnnouncesTheResourcesOfItsCoursesBeforeDeleting) {
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  const TypeRefus refus = FCours->Supprimer({}, FCours1, {});
  EXPECT_TRUE(refus.Vide());
  // The locks nest: blocking, compaction, then the deferral of substitute updates, released in the
  // reverse order. Resources are announced inside all three and ahead of the deletion. The double
  // removes no row, yet the last event is "ApresSuppression", so a deletion is announced as such
  // whatever the table still holds.
  EXPECT_EQ(FTrace, (TTrace{"MONO ON", Api("AvantSuppression", FCours1), "Compactage 1 [] 7",
                            "VerrouillerMaj", "API RESSOURCE Professeur [" + Liste({FProf}) + "]",
                            "API RESSOURCE Salle [" + Liste({FSalle}) + "]",
                            "Supprimer " + std::to_string(FCours1), "DeverrouillerMaj",
                            "Compactage -1 [] 7", "MONO OFF", Api("ApresSuppression", FCours1)}));
}

TEST_F(APICoursNormal, AListDeletionAnswersTheRefusalsAndTheOneCourseFormTheirCodes) {
  FDirects->Refus = {{CODE_REFUS_COURS_VERROUILLE, {0}}};
  const TypeRefusMultiple refus = FCours->Supprimer({}, {FCours1, FCours2}, {});
  ASSERT_EQ(refus.size(), 1u);
  // The position 0 points at the first course of the given list, FCours1. The one-course form on
  // the next line has no use for positions and answers just the code.
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_EQ(FCours->Supprimer({}, FCours1, {}), TypeRefus{CODE_REFUS_COURS_VERROUILLE});
}

TEST_F(APICoursNormal, AFailedDeletionReleasesBothLocksBeforeTheAfterStep) {
  FDirects->Pendant = [] { throw EEtapeRefusee("refus essai"); };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  EXPECT_THROW(FCours->Supprimer({}, FCours2, {}), EEtapeRefusee);
  // Keeps only the four last lines, from the first release on. The hook throws in Supprimer and
  // not in the locks, so both were taken and both must be released, innermost first, before the
  // blocking ends and the course is announced.
  const TTrace fin(FTrace.end() - 4, FTrace.end());
  EXPECT_EQ(fin, (TTrace{"DeverrouillerMaj", "Compactage -1 [] 7", "MONO OFF",
                         Api("ApresSuppression", FCours2)}));
}

TEST_F(APICoursNormal, AnUnplacingLocksAroundTheServiceAndAnnouncesTheResourcesAfterIt) {
  FDirects->Refus = {{CODE_REFUS_COURS_VERROUILLE, {0}}};
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  const TypeRefus refus = FCours->Deposer({}, FCours1, Semaines(1, 4), {});
  EXPECT_EQ(refus, TypeRefus{CODE_REFUS_COURS_VERROUILLE});
  // Here the resources are announced after the service call, where a deletion announces them
  // before it, but still inside the locks. They are sent although the service answered a refusal,
  // since a refusal covers listed positions and does not stop the operation as an exception would.
  EXPECT_EQ(FTrace, (TTrace{"MONO ON", Api("AvantModification", FCours1), "Compactage 1 [] 7",
                            "VerrouillerMaj",
                            "Deposer " + std::to_string(FCours1) + " sur " +
                                Semaines(1, 4).ToString() + " proteges " + TypeDomaine().ToString(),
                            "API RESSOURCE Professeur [" + Liste({FProf}) + "]",
                            "API RESSOURCE Salle [" + Liste({FSalle}) + "]", "DeverrouillerMaj",
                            "Compactage -1 [] 7", "MONO OFF", Api("ApresModification", FCours1)}));
}

TEST_F(APICoursNormal, AnUnplacingOfNoCourseDoesNothingAtAll) {
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  // The vector type is spelled out because a bare {} could also be read as the number 0 and reach
  // the one-course form. The empty trace shows that neither the blocking nor a lock is taken.
  EXPECT_TRUE(FCours->Deposer({}, std::vector<uint32_t>{}, TypeDomaine::Plein(), {}).empty());
  EXPECT_TRUE(FTrace.empty());
}

TEST_F(APICoursNormal, ACreationAnnouncesTheCreatedCoursesAfterOnly) {
  // The double only answers numbers, so the course it pretends to create is made here, before the
  // subscriber exists.
  const uint32_t nouveau = FEssai.NouveauCours(6, Semaines(1, 10));
  FDirects->Crees = {nouveau};
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  EXPECT_EQ(
      FCours->CreerCoursSimples(1, SemaineAB, Semaines(1, 10), 2, 0, {FProf}, Professeur, 0, {}),
      std::vector<uint32_t>{nouveau});
  // There is no before event because the course has no number until the service answers. The after
  // step takes its numbers from that answer and not from the arguments.
  EXPECT_EQ(FTrace,
            (TTrace{"MONO ON", "CreerCoursSimples 1 [" + Liste({FProf}) + "] vide 0 ident 0",
                    "MONO OFF", Api("ApresCreation", nouveau)}));
}

// The imports' creations and the principal teachers' courses announce what they made, after.
TEST_F(APICoursNormal, TheImportCreationsAnnounceTheirCoursesAfterOnly) {
  const uint32_t nouveau = FEssai.NouveauCours(6, Semaines(1, 10));
  FDirects->Crees = {nouveau};
  // Each pair holds the name that the double writes and the call that leads to it. The creations
  // take their arguments in different orders, so each needs its own lambda.
  const std::pair<const char*, std::function<std::vector<uint32_t>()>> cas[] = {
      {"CreerCoursSimplesAvecPPs",
       [&] { return FCours->CreerCoursSimplesAvecPPs(0, 2, Semaines(1, 10), {1}, 0); }},
      {"CreerCoursImportCoenseignement",
       [&] { return FCours->CreerCoursImportCoenseignement(4, 0, {1}, {FProf}, {}, 0, "G"); }},
      {"CreerCoursImportNonCoenseignement",
       [&] { return FCours->CreerCoursImportNonCoenseignement(0, {1}, {FProf}, {4}, 0, "G"); }},
  };
  for (const auto& [nom, creer] : cas) {
    FTrace.clear();
    const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
    EXPECT_EQ(creer(), std::vector<uint32_t>{nouveau});
    EXPECT_EQ(FTrace, (TTrace{"MONO ON", nom, "MONO OFF", Api("ApresCreation", nouveau)}));
  }
}

TEST_F(APICoursNormal, ADuplicationAnnouncesItsCopiesAfterOnlyAndAPermutationItsFather) {
  const uint32_t copie = FEssai.NouveauCours(6, Semaines(1, 10));
  // The 0 stands for a model that gave no copy. It stays in the answer, so results still line up
  // with the models, but it must not be announced: only one "ApresCreation" is expected.
  FDirects->Crees = {copie, 0};
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  EXPECT_EQ(FCours->Dupliquer({FCours1, FCours2}, Semaines(1, 10), true),
            (std::vector<uint32_t>{copie, 0}));
  const std::string modeles = Liste({FCours1, FCours2});
  EXPECT_EQ(FTrace, (TTrace{"MONO ON",
                            "Dupliquer " + modeles + " pere 0 duree 0 mode " +
                                std::to_string(dupCreerSurModeleSansLesSalles),
                            "MONO OFF", Api("ApresCreation", copie)}));
  FTrace.clear();
  FCours->Dupliquer({FCours1}, Semaines(1, 10), false);
  // Position 1 is the service call, right after "MONO ON". The last argument of Dupliquer chooses
  // the mode: true gives dupCreerSurModeleSansLesSalles, false gives dupCreerSurModele.
  EXPECT_EQ(FTrace[1], "Dupliquer " + std::to_string(FCours1) + " pere 0 duree 0 mode " +
                           std::to_string(dupCreerSurModele));
  FTrace.clear();
  // A permutation answers the course itself together with the copy, but is announced as a
  // modification of the given course, before and after. The copy gets no event of its own, unlike
  // in Dupliquer.
  FDirects->Crees = {FCours1, copie};
  EXPECT_EQ(FCours->DupliquerPermuter(FCours1, Semaines(1, 10)),
            (std::vector<uint32_t>{FCours1, copie}));
  EXPECT_EQ(FTrace, (TTrace{"MONO ON", Api("AvantModification", FCours1),
                            "DupliquerPermuter " + std::to_string(FCours1), "MONO OFF",
                            Api("ApresModification", FCours1)}));
}

TEST_F(APICoursNormal, ASingleDuplicationAnswersItsOneCopyAndAnnouncesIt) {
  const uint32_t copie = FEssai.NouveauCours(6, Semaines(1, 10));
  const std::string modele = std::to_string(FCours1);
  struct Cas {
    std::function<uint32_t(IServiceCours&)> Appel;
    std::string Delegue;
  };
  // The three calls end in the same service method and differ only in duration and mode: 3 is
  // passed on as given, while DupliquerCoursEnSimple takes no duration, sends 0 and uses its own
  // mode.
  const std::vector<Cas> cas = {
      {[&](IServiceCours& ACours) { return ACours.DupliquerUnique(FCours1, Semaines(1, 10), 3, true); },
       "Dupliquer " + modele + " pere 0 duree 3 mode " +
           std::to_string(dupCreerSurModeleSansLesSalles)},
      {[&](IServiceCours& ACours) {
         return ACours.DupliquerUnique(FCours1, Semaines(1, 10), 0, false);
       },
       "Dupliquer " + modele + " pere 0 duree 0 mode " + std::to_string(dupCreerSurModele)},
      {[&](IServiceCours& ACours) {
         return ACours.DupliquerCoursEnSimple(FCours1, Semaines(1, 10));
       },
       "Dupliquer " + modele + " pere 0 duree 0 mode " + std::to_string(dupDupliquerEnSimple)},
  };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Delegue);
    FTrace.clear();
    FDirects->Crees = {copie};
    EXPECT_EQ(c.Appel(*FCours), copie);
    EXPECT_EQ(FTrace, (TTrace{"MONO ON", c.Delegue, "MONO OFF", Api("ApresCreation", copie)}));
    FTrace.clear();
    // Second pass with nothing created: the caller gets 0, and the bracket closes without an after
    // event, since there is no number to announce.
    FDirects->Crees = {};
    EXPECT_EQ(c.Appel(*FCours), 0u);
    EXPECT_EQ(FTrace, (TTrace{"MONO ON", c.Delegue, "MONO OFF"}));
  }
}

TEST_F(APICoursNormal, ASingleDuplicationThatMadeSeveralCopiesRaisesWithAllOfThem) {
  const uint32_t premiere = FEssai.NouveauCours(6, Semaines(1, 10));
  const uint32_t seconde = FEssai.NouveauCours(6, Semaines(1, 10));
  // Two numbers where one is expected. The facade cannot choose between them, so it raises, and
  // the exception carries both so that the caller can still find the courses that were made.
  FDirects->Crees = {premiere, seconde};
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  struct Cas {
    std::function<void()> Appel;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {[&] { FCours->DupliquerUnique(FCours1, Semaines(1, 10), 0, false); },
       "TAPICoursNormal.DupliquerUnique a anormalement créé plus d'un cours"},
      {[&] { FCours->DupliquerCoursEnSimple(FCours1, Semaines(1, 10)); },
       "TAPICoursNormal.DupliquerCoursEnSimple a anormalement créé plus d'un cours"},
  };
  for (const Cas& c : cas) {
    FTrace.clear();
    try {
      c.Appel();
      // Reached only when no exception was raised; without it the case would pass silently. An
      // exception of another type is not caught here and fails the test by itself.
      ADD_FAILURE() << "no exception for " << c.Message;
    } catch (const ETropCoursCrees& e) {
      EXPECT_EQ(e.Message(), c.Message);
      EXPECT_EQ(e.ListeCours(), (std::vector<uint32_t>{premiere, seconde}));
    }
    // The after step still runs, with no course to announce.
    ASSERT_EQ(FTrace.size(), 3u);
    EXPECT_EQ(FTrace.back(), "MONO OFF");
  }
}

TEST_F(APICoursNormal, AChildCopyIsAnnouncedAfterOnly) {
  const uint32_t copie = FEssai.NouveauCours(6, Semaines(1, 10));
  // The child copy is answered by the family service, so its number is set on FFamille and not in
  // FDirects->Crees.
  FFamille->Cree = copie;
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  EXPECT_EQ(FCours->DupliquerFils({}, FCours1), copie);
  EXPECT_EQ(FTrace, (TTrace{"MONO ON", "DupliquerFils " + std::to_string(FCours1), "MONO OFF",
                            Api("ApresCreation", copie)}));
}

// The fathers' resources are announced after the change, inside the bracket; the one-course
// form answers the codes.
TEST_F(APICoursNormal, FathersMadeSimpleAnnounceTheirResourcesAfterTheChange) {
  // A refusal is set on purpose: the resources are expected all the same, and the one-course form
  // must turn the list of refusals into its code alone.
  FFamille->Refus = {{CODE_REFUS_COURS_NON_PERE, {0}}};
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  EXPECT_EQ(FCours->CoursPeresEnSimples({}, FCours1, false, TypeDomaine::Plein()),
            TypeRefus{CODE_REFUS_COURS_NON_PERE});
  EXPECT_EQ(FTrace, (TTrace{"MONO ON", Api("AvantModification", FCours1),
                            "CoursPeresEnSimples " + std::to_string(FCours1),
                            "API RESSOURCE Professeur [" + Liste({FProf}) + "]",
                            "API RESSOURCE Salle [" + Liste({FSalle}) + "]", "MONO OFF",
                            Api("ApresModification", FCours1)}));
}

TEST_F(APICoursNormal, ACreationPerResourceCreatesOnceForEachResourceInOrder) {
  // No subscriber is installed here, so the trace is just the service calls. With nothing created
  // by either call, the joined answer is empty too. One call with both resources would read
  // "[a,b]" and fail.
  FDirects->Crees = {};
  EXPECT_TRUE(FCours
                  ->CreerCoursSimplesParRessource(1, SemaineAB, Semaines(1, 10), 2, 0,
                                                  {FProf, FSalle}, Salle, 0, {})
                  .empty());
  EXPECT_EQ(FTrace,
            (TTrace{"CreerCoursSimples 1 [" + std::to_string(FProf) + "] vide 0 ident 0",
                    "CreerCoursSimples 1 [" + std::to_string(FSalle) + "] vide 0 ident 0"}));
}

TEST_F(APICoursNormal, ASplitOverEveryPotentialWeekCallsNothingAndAnnouncesNothing) {
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  // No period 0: the whole year, which cuts no course.
  EXPECT_TRUE(FCours->FractionnerPlusieursCours({FCours1, FCours2}, 0).empty());
  // A course is cut when the domain holds some of its weeks and leaves others out. Weeks 1 to 20
  // are all of FCours2's, so nothing is cut. In the last check FCours1 keeps weeks 21 to 52
  // outside, and one cut course is enough to answer true for the list.
  EXPECT_FALSE(FCours->DomaineCoupeCours({FCours2}, Semaines(1, 20)));
  EXPECT_TRUE(FTrace.empty());
  EXPECT_TRUE(FCours->DomaineCoupeCours({FCours2, FCours1}, Semaines(1, 20)));
}

TEST_F(APICoursNormal, ASplitOfOneCourseOnlyCallsTheServiceWhenItsWeeksAreCut) {
  FDirects->Crees = {77};
  struct Cas {
    TypeDomaine Domaine;
    bool Appel;
  };
  // FCours2 has weeks 1 to 20.
  for (const Cas& cas : {Cas{TypeDomaine::Plein(), false}, Cas{Semaines(1, 20), false},
                         Cas{Semaines(1, 30), false}, Cas{Semaines(1, 10), true}}) {
    SCOPED_TRACE(cas.Domaine.ToString());
    FTrace.clear();
    const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
    // Set to 5 so that the 0 expected when nothing is split has to be written by the facade and
    // cannot be a value left over.
    uint32_t cree = 5;
    const TypeRefus refus = FCours->Fractionner(FCours2, cas.Domaine, cModeAutomatique, cree);
    EXPECT_TRUE(refus.Vide());
    if (!cas.Appel) {
      EXPECT_EQ(cree, 0u);
      EXPECT_TRUE(FTrace.empty());
      continue;
    }
    EXPECT_EQ(cree, 77u);
    // The split is announced as a modification of the original course only; the new course 77 has
    // no event. The trailing 1 is the printed value of cModeAutomatique.
    const TTrace attendue{"MONO ON", Api("AvantModification", FCours2),
                          "Fractionner " + std::to_string(FCours2) + " sur " +
                              cas.Domaine.ToString() + " mode 1",
                          "MONO OFF", Api("ApresModification", FCours2)};
    EXPECT_EQ(FTrace, attendue);
  }
}

TEST_F(APICoursNormal, ARefusedSplitAnswersTheServiceRefusalAndNoNewCourse) {
  FDirects->Refus = {{CODE_REFUS_COURS_VERROUILLE, {0}}};
  uint32_t cree = 5;
  // Weeks 1 to 10 cut FCours1, which has 1 to 52, so the call does reach the service and the
  // refusal is the service's own. A domain covering the course would answer an empty refusal
  // instead.
  EXPECT_EQ(FCours->Fractionner(FCours1, Semaines(1, 10), cModeManuel, cree),
            TypeRefus{CODE_REFUS_COURS_VERROUILLE});
  EXPECT_EQ(cree, 0u);
}

TEST_F(APICoursNormal, AChildIsPosedOnTheWeeksItMayTakeAndItsResourcesAnnouncedOnTheGivenOnes) {
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  TypeResultatPlacement resultat;
  // Both fields are filled beforehand to show that the facade resets them. PoserFils has no
  // argument for a split number or a refusal, so old values would otherwise pass for its result.
  resultat.NumeroFractionne = 5;
  resultat.Refus = TypeRefus{CODE_REFUS_PARTIEL};
  // FCours2 may take weeks 1 to 20 only.
  FCours->PoserFils({}, FCours2, 1, SemaineAB, 2, Semaines(10, 30), {}, resultat);
  EXPECT_EQ(resultat.CousinsGenants, std::vector<uint32_t>{97});
  EXPECT_TRUE(resultat.ConditionsBloquantes.Contient(rasGenantsFreres));
  EXPECT_EQ(resultat.NumeroFractionne, 0u);
  EXPECT_TRUE(resultat.Refus.Vide());
  // The weeks sent are the common part of the request and of the course: 10 to 30 and 1 to 20 give
  // 10 to 20. The transaction opens after the before event and is committed before the resources
  // are announced, so those events follow a posing that has succeeded.
  const TTrace attendue{"MONO ON",
                        Api("AvantModification", FCours2),
                        "Transaction",
                        "PoserFils " + std::to_string(FCours2) + " place 1 duree 2 sur " +
                            Semaines(10, 20).ToString(),
                        "Commit",
                        "API RESSOURCE Classe [" + std::to_string(FClasse) + "]",
                        "MONO OFF",
                        Api("ApresModification", FCours2)};
  EXPECT_EQ(FTrace, attendue);
}

TEST_F(APICoursNormal, AFailedChildPosingIsRolledBackAndStillAnnouncedAfter) {
  FDirects->Pendant = [] { throw EOperationNonApplicable("pas applicable"); };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  TypeResultatPlacement resultat;
  EXPECT_THROW(FCours->PoserFils({}, FCours2, 0, SemaineAB, 1, Semaines(1, 20), {}, resultat),
               EOperationNonApplicable);
  // Searched for rather than compared at a fixed position: what matters is that a rollback
  // happened, that no commit did, and that the after event still closes the trace. The exception
  // reaches the caller here, whereas Placer turns the same one into a refusal.
  const auto rollback = std::find(FTrace.begin(), FTrace.end(), "Rollback");
  ASSERT_NE(rollback, FTrace.end());
  EXPECT_EQ(std::find(FTrace.begin(), FTrace.end(), "Commit"), FTrace.end());
  EXPECT_EQ(FTrace.back(), Api("ApresModification", FCours2));
}

TEST_F(APICoursNormal, ANumberWithoutARowCutsNothing) {
  // An unknown number is treated as a course without weeks to cut and answers false.
  // DomaineAnnulationSurPlace, by contrast, raises on the same number.
  EXPECT_FALSE(FCours->DomaineCoupeCours({12345}, Semaines(1, 3)));
}

TEST_F(APICoursNormal, APlacementTheServiceDeclaresNotApplicableIsAPartialRefusal) {
  FDirects->Pendant = [] { throw EOperationNonApplicable("pas applicable"); };
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  TypeResultatPlacement resultat;
  // The double throws before it can write 98, so the 0 expected below is put there by the facade
  // and not by the service.
  resultat.NumeroFractionne = 5;
  FCours->Placer({}, FCours1, 3, SemaineAB, 2, Semaines(1, 52), {}, resultat);
  EXPECT_EQ(resultat.Refus, TypeRefus{CODE_REFUS_PARTIEL});
  EXPECT_EQ(resultat.NumeroFractionne, 0u);
  // No resource event, the after step all the same.
  EXPECT_EQ(FTrace.back(), Api("ApresModification", FCours1));
  // The resources are announced only after a service call that returned, so a placement that could
  // not be applied must leave no such line anywhere in the trace.
  for (const std::string& ligne : FTrace) EXPECT_EQ(ligne.find("RESSOURCE"), std::string::npos);
}

TEST_F(APICoursNormal, APlacementAnswersTheServiceResultAndItsResources) {
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  TypeResultatPlacement resultat;
  // This form takes the place and duration as one value: {3, 2, ...} must arrive as place 3 and
  // duration 2, not swapped. Distinct numbers are what make a swap visible.
  FCours->Placer({}, FCours2, resultat, {}, TypePlaceEtDuree{3, 2, SemaineAB, Semaines(1, 20)});
  EXPECT_EQ(resultat.CousinsGenants, std::vector<uint32_t>{99});
  EXPECT_TRUE(resultat.ConditionsBloquantes.Contient(rasGenantsSimples));
  EXPECT_TRUE(resultat.Refus.Vide());
  // Position 2 follows "MONO ON" and the before event. The resource event comes directly after the
  // call, and with FCours2 it can name only its class.
  EXPECT_EQ(FTrace[2], "Placer " + std::to_string(FCours2) + " place 3 duree 2");
  EXPECT_EQ(FTrace[3], "API RESSOURCE Classe [" + std::to_string(FClasse) + "]");
}

TEST_F(APICoursNormal, TheCancellationTrialRefusesMakingRoomBeforeAnyTransaction) {
  TypeDomaine domaine;
  try {
    // An allowed cause is given along with the refused one, so the check has to look through the
    // whole set and not just at its first value.
    FCours->DomaineAnnulationSurPlace(FCours1, {}, domaine, {cacAbsence, cacPourFairePlace});
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(),
              "cacPourFairePlace interdite car pas fiable dans DomaineAnnulationSurPlace");
  }
  try {
    FCours->DomaineAnnulationSurPlace(12345, {}, domaine, {cacAbsence});
    ADD_FAILURE();
  } catch (const EReferenceInvalide& e) {
    EXPECT_EQ(e.Message(), "Référence TXiCours 12345 invalide lors de : DomaineAnnulationSurPlace");
    EXPECT_EQ(e.Numero(), 12345u);
  }
  // Both checks come before the transaction, so a bad argument leaves neither a transaction nor a
  // lock to undo.
  EXPECT_TRUE(FTrace.empty());
}

TEST_F(APICoursNormal, TheCancellationTrialPlacesTheCourseInATransactionAlwaysCancelled) {
  // Starts with week 1 in it to show that the output is emptied first: the double cancels nothing,
  // so the result must be empty and not the week passed in.
  TypeDomaine domaine = Semaines(1, 1);
  FCours->DomaineAnnulationSurPlace(FCours1, TypePlaceEtDuree{7, 2, SemaineAB, Semaines(1, 5)},
                                    domaine, {cacAbsence});
  EXPECT_TRUE(domaine.EstVide());
  // The locks are undone with the transaction.
  EXPECT_EQ(FTrace, (TTrace{"Transaction", "Compactage 1 [] 7", "VerrouillerMaj",
                            "Placer " + std::to_string(FCours1) + " place 7 duree 2", "Rollback"}));
  FTrace.clear();
  // Not a refusal of the placement: it goes through.
  FDirects->Pendant = [] { throw EArgumentInvalide("panne essai"); };
  EXPECT_THROW(FCours->DomaineAnnulationSurPlace(FCours1, {}, domaine, {cacAbsence}),
               EArgumentInvalide);
  EXPECT_EQ(FTrace.back(), "Rollback");
}

TEST_F(APICoursNormal, TheCancellationTrialOfAChildPlacesItsFatherAndOfAFatherNothing) {
  auto& cours = FEssai.Table<TXiCours>();
  // Works on a copy of the row and writes it back with Modifier; changing the copy alone would
  // leave the table as it was. The length of 4 is the one the father must be placed with, whatever
  // length the child is tried with.
  TypeCours pere = cours.Donnees(FCours1);
  pere.Parente = CoursPere;
  pere.Duree = 4;
  pere.Periode = SemaineAB;
  cours.Modifier(FCours1, pere);
  // Copied after the father has been updated, so the child starts with the father's period and
  // weeks. Its kind, father, place and duration are then overwritten, and NumeroCoursPere is what
  // leads the trial back to the father.
  TypeCours fils = cours.Donnees(FCours1);
  fils.Parente = CoursFils;
  fils.NumeroCoursPere = FCours1;
  fils.Place = 2;
  fils.Duree = 1;
  const uint32_t numeroFils = cours.Creer(fils);
  TypeDomaine domaine;
  FCours->DomaineAnnulationSurPlace(numeroFils, TypePlaceEtDuree{7, 1, SemaineA, Semaines(1, 5)},
                                    domaine, {cacAbsence});
  FCours->DomaineAnnulationSurPlace(FCours1, TypePlaceEtDuree{7, 4, SemaineA, Semaines(1, 5)},
                                    domaine, {cacAbsence});
  // The child stands at place 2 within its father, so trying it at place 7 puts the father at 7 -
  // 2 = 5, with the father's own duration of 4. The trial on the father itself takes the locks and
  // rolls back without any placement call.
  EXPECT_EQ(FTrace, (TTrace{"Transaction", "Compactage 1 [] 7", "VerrouillerMaj",
                            "Placer " + std::to_string(FCours1) + " place 5 duree 4", "Rollback",
                            "Transaction", "Compactage 1 [] 7", "VerrouillerMaj", "Rollback"}));
}

TEST_F(APICoursNormal, NothingIsAnnouncedWhileTheBaseSimulates) {
  // The flag silences both the course and resource events and the blocking, even with a subscriber
  // present. The service calls and the locks around the deletion must still take place, in the
  // usual order.
  FTransactions->Simulation = true;
  const TAbonneApiEssai abonne(*FEssai.FBase, FTrace);
  FCours->Supprimer({}, FCours1, {});
  FCours->ModifierLibelle({FCours1}, TypeDomaine::Plein(), 0);
  EXPECT_EQ(FTrace,
            (TTrace{"Compactage 1 [] 7", "VerrouillerMaj", "Supprimer " + std::to_string(FCours1),
                    "DeverrouillerMaj", "Compactage -1 [] 7",
                    "ModifierLibelle " + std::to_string(FCours1) + " 0"}));
}

TEST_F(APICoursNormal, WithoutASubstituteFacadeADeletionDefersNothing) {
  // Removes the proxy set by the fixture. The deletion then has to go on without the deferral of
  // substitute updates, while the compaction lock, which belongs to another service, stays in
  // place. There is no subscriber, hence no events in the trace.
  FListe.SetProxy(IServiceSubstitut::IID, nullptr);
  EXPECT_TRUE(FCours->Supprimer({}, FCours2, {}).Vide());
  EXPECT_EQ(FTrace, (TTrace{"Compactage 1 [] 7", "Supprimer " + std::to_string(FCours2),
                            "Compactage -1 [] 7"}));
}

TEST_F(APICoursNormal, CompactionCallsCarryTheirDirectionCoursesAndConnection) {
  FCours->VerrouillerCompactage();
  FCours->DeverrouillerCompactage({FCours1});
  FCours->DeverrouillerCompactage();
  FCours->CompacterTousCours(true);
  FCours->CompacterTousCours(false);
  // Locking and releasing carry connection 7, whereas compacting everything uses direction 0 and
  // connection 0. The true and false forms differ only in the length of the list sent, [0] against
  // [0,0]. Compacting is also wrapped in the deferral of substitute updates, which the plain lock
  // calls are not.
  EXPECT_EQ(
      FTrace,
      (TTrace{"Compactage 1 [] 7", "Compactage -1 [" + std::to_string(FCours1) + "] 7",
              "Compactage -1 [] 7", "VerrouillerMaj", "Compactage 0 [0] 0", "DeverrouillerMaj",
              "VerrouillerMaj", "Compactage 0 [0,0] 0", "DeverrouillerMaj"}));
}

TEST_F(APICoursNormal, APeerCannotInvokeTheFacade) {
  const TRef<IProxyServiceInvocable> proxy = FListe.GetProxy(IServiceCours::IID);
  ASSERT_TRUE(proxy);
  try {
    // The proxy exists in the list, since local callers use it, but a call by method index must be
    // refused whatever the index is. The message is compared in full, and the base exception type
    // is caught because only the text matters here.
    proxy->Executer(0, nullptr, {});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

}  // namespace
}  // namespace calvane
