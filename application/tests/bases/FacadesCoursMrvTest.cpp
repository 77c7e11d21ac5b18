// The course and substitute facades: made by the factories that the server
// registers at start-up, registered locally in the list they are made for,
// running the record-level service that the list holds at each call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/bases/FabriquesFacadesCoursMrv.h"
#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "storage/tables/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceMrv_CoursHistorique.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"
#include "services/structure/ServiceMrv_HabillageCours.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_ParenteCours_Direct.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/sites/ServiceMrv_Site.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/tests/substituts/ServiceSubstitutDirectEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

using TTraceFacades = std::vector<std::string>;

// Joins numbers with commas for the traces. The separator is chosen while the text is still empty
// or not, so {7, 8} gives "7" and then "7,8"; an empty list gives an empty text.
std::string Liste(const std::vector<uint32_t>& ANumeros) {
  std::string texte;
  for (uint32_t numero : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(numero);
  return texte;
}

// A record-level course service: what it was asked, under its name.
class TCoursDirectEssai final : public TObjetInterfacable, public virtual IServiceCoursDirect {
  CALVANE_CLASSE(TCoursDirectEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCoursDirect)

 public:
  // The name is copied into the service, but the trace is held by reference: the vector must
  // outlive the service, which the fixture ensures by emptying its list before its members go.
  TCoursDirectEssai(std::string ANom, TTraceFacades& ATrace)
      : FNom(std::move(ANom)), FTrace(ATrace) {}
  // The creation methods answer an empty list, meaning that no course was made, and leave no
  // trace. A test that compares the whole trace would therefore not notice a call to them.
  std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t, uint32_t, const TypeDomaine&,
                                                 const std::vector<uint32_t>&, uint32_t) override {
    return {};
  }
  std::vector<uint32_t> CreerCoursImportCoenseignement(uint32_t, uint32_t,
                                                       const std::vector<uint32_t>&,
                                                       const std::vector<uint32_t>&,
                                                       const std::vector<uint32_t>&, uint32_t,
                                                       const std::string&) override {
    return {};
  }
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(uint32_t, const std::vector<uint32_t>&,
                                                          const std::vector<uint32_t>&,
                                                          const std::vector<uint32_t>&, uint32_t,
                                                          const std::string&) override {
    return {};
  }
  TypeRefusMultiple CoursFilsEnSimples(const std::vector<uint32_t>&,
                                       std::vector<uint32_t>&) override {
    return {};
  }
  // The name goes in front of the call, which lets a trace tell two instances of this class apart.
  // The empty result stands for no refusal.
  TypeRefusMultiple Supprimer(const TypeDateEffet&, const std::vector<uint32_t>& AListeCours,
                              TypeOptionsSuppressionCours) override {
    FTrace.push_back(FNom + " supprime " + Liste(AListeCours));
    return {};
  }
  std::vector<uint32_t> CreerCoursSimples(int32_t, TypeGenrePeriode, const TypeDomaine&, uint32_t,
                                          uint32_t, const std::vector<uint32_t>&,
                                          TypeGenreRessource, uint32_t, bool, uint32_t,
                                          const std::vector<uint32_t>&) override {
    return {};
  }
  TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet&, const std::vector<uint32_t>&,
                                        const TypeDomaine&) override {
    return {};
  }
  uint32_t CreerFils(const TypeDateEffet&, uint32_t, TypeGenrePeriode, uint32_t, uint32_t, uint32_t,
                     uint32_t, uint32_t) override {
    return 0;
  }
  TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>&, const TypeDomaine&,
                                    uint32_t) override {
    return {};
  }
  TypeRefusMultiple ModifierCoEnseignement(const std::vector<uint32_t>&, const TypeDomaine&,
                                           bool) override {
    return {};
  }
  TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(const TypeDateEffet&,
                                                            const std::vector<uint32_t>&,
                                                            const TypeDomaine&, bool) override {
    return {};
  }
  TypeRefusMultiple ModifierAvecInterClasse(const TypeDateEffet&, const std::vector<uint32_t>&,
                                            const TypeDomaine&, bool) override {
    return {};
  }
  TypeRefusMultiple ModifierSite(const TypeDateEffet&, const std::vector<uint32_t>&,
                                 const TypeDomaine&, uint32_t) override {
    return {};
  }
  TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>&, const TypeDomaine&,
                                        uint32_t) override {
    return {};
  }
  TypeRefusMultiple ModifierAlternance(const std::vector<uint32_t>&, const TypeDomaine&,
                                       uint32_t) override {
    return {};
  }
  TypeRefusMultiple ModifierModalite(const std::vector<uint32_t>&, const TypeDomaine&,
                                     uint32_t) override {
    return {};
  }
  TypeRefusMultiple ModifierChoixSemaine(const std::vector<uint32_t>&, TypeChoixSemaine,
                                         const TypeDomaine&) override {
    return {};
  }
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet&, const std::vector<uint32_t>&, uint32_t,
                                    TypeModaliteDElection) override {
    return {};
  }
  TypeRefusMultiple ModifierStatutExportationSTS(const std::vector<uint32_t>&,
                                                 TypeStatutExportationSTSWEB,
                                                 const TypeDomaine&) override {
    return {};
  }
  TypeRefusMultiple ModifierVerrouSurDomaine(const std::vector<uint32_t>&, const TypeDomaine&,
                                             TypeVerrou) override {
    return {};
  }
  TypeRefusMultiple ModifierModeRepartitionReel(const std::vector<uint32_t>&,
                                                TypeModeRepartition) override {
    return {};
  }
  TypeRefusMultiple ModifierStatutExportationCalVane(const std::vector<uint32_t>&,
                                                     TypeStatusExportationCalVane) override {
    return {};
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(const std::vector<uint32_t>&,
                                               TypeImpsMonoBloc) override {
    return {};
  }
  TypeRefusMultiple ModifierImpressionSeancesProfs(const std::vector<uint32_t>&,
                                                   TypeImpSeancesProfs) override {
    return {};
  }
  TypeRefusMultiple ModifierCalendrier(const std::vector<uint32_t>&, uint32_t) override {
    return {};
  }
  void ModifierSemaineDansDomaineAppel(uint32_t, int32_t, bool) override {}
  void AjouterAppel(uint32_t, const TypeDomaine&, const TypeDomaine&) override {}
  TypeRefusMultiple ModifierVerrou(const std::vector<uint32_t>&, TypeVerrou) override { return {}; }
  TypeRefusMultiple SetVerrouJaune(const std::vector<uint32_t>&, bool) override { return {}; }
  TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>&, TypeRaisonEchec) override {
    return {};
  }
  TypeRefusMultiple ModifierFractionnabilite(const std::vector<uint32_t>&, bool) override {
    return {};
  }
  void MajDomainesTousCoursSurModificationPeriode(uint32_t, const TypeDomaine&, const TypeDomaine&,
                                                  const TypeDomaine&, const TypeDomaine&,
                                                  bool) override {}
  // Writes for instance "A calendrier 3,4" for an instance named A asked to replace calendar 3 by
  // 4, so both the order of the arguments and the instance reached are visible.
  TypeRefusMultiple RemplacerCalendrier(uint32_t AInitial, uint32_t ARemplacant) override {
    FTrace.push_back(FNom + " calendrier " + std::to_string(AInitial) + "," +
                     std::to_string(ARemplacant));
    return {};
  }
  std::vector<uint32_t> Dupliquer(const std::vector<uint32_t>&, uint32_t, const TypeDomaine&,
                                  uint32_t, TypeModeDuplicationCours) override {
    return {};
  }
  std::vector<uint32_t> DupliquerPermuter(uint32_t, const TypeDomaine&) override { return {}; }
  TypeRefus Fractionner(uint32_t, const TypeDomaine&, TypeModeAuto, uint32_t&) override {
    return {};
  }
  void DesactiverRecompactageCoursNumero(uint32_t) override {}
  bool ForcerCompactageCours(uint32_t, uint32_t) override { return false; }
  std::vector<uint32_t> FractionnerPlusieursCours(const std::vector<uint32_t>&, uint32_t) override {
    return {};
  }
  // The direction is traced because the facade's caller does not pass one: the trace shows the
  // value that the facade supplied.
  void VerrouillerCompactage(int32_t ASens, const std::vector<uint32_t>&, uint32_t) override {
    FTrace.push_back(FNom + " compactage " + std::to_string(ASens));
  }

 private:
  std::string FNom;
  TTraceFacades& FTrace;
};

// A record-level substitute service: each call with whether the base's publisher was
// blocked meanwhile; course 0 is refused.
class TSubstitutDirectEssai final : public TObjetInterfacable,
                                    public virtual essai::TServiceSubstitutDirectNeutre {
  CALVANE_CLASSE(TSubstitutDirectEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitutDirect)

 public:
  // The base is held to read its publisher's state at the moment of each call. Methods of the
  // interface that are not overridden here keep the behaviour of the neutral base class.
  TSubstitutDirectEssai(TBaseXi& ABase, TTraceFacades& ATrace) : FBase(ABase), FTrace(ATrace) {}
  void AnnulerCours(uint32_t ACoursInitial, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours, TypeDomaine&, std::vector<uint32_t>&) override {
    // The call is noted before the refusal, so a call that reaches this service shows in the trace
    // even when it raises. An empty trace thus proves that the facade stopped earlier.
    Noter("AnnulerCours " + std::to_string(ACoursInitial));
    if (ACoursInitial == 0) throw Exception("Cours inexistant");
  }
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ANumerosCours, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    Noter("AnnulerOuSupprimer " + Liste(ANumerosCours));
    // An empty reference is returned: the tests look at the trace and not at a result object.
    return {};
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override {
    Noter("MettreAJourAnnulations " + ADomaine.ToString());
  }
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override {
    Noter("FairePlaceTousSubstituts " + ADomaine.ToString());
  }
  void VerrouillerMajAnnulationsPourFairePlace() override { Noter("Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { Noter("Deverrouiller"); }

 private:
  // Appends the publisher's state as seen from inside the call. With the publisher blocked,
  // courses 7 and 8 give "AnnulerOuSupprimer 7,8 bloqué"; a call made outside the blocking ends in
  // "libre".
  void Noter(const std::string& AAppel) {
    FTrace.push_back(AAppel + (FBase.Publisher().BlocageApi() ? " bloqué" : " libre"));
  }
  TBaseXi& FBase;
  TTraceFacades& FTrace;
};

// A record-level history service: each call with whether the base's publisher was blocked
// meanwhile.
class THistoriqueDirectEssai final : public TObjetInterfacable,
                                     public virtual IServiceCoursHistoriqueDirect {
  CALVANE_CLASSE(THistoriqueDirectEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCoursHistoriqueDirect)

 public:
  THistoriqueDirectEssai(TBaseXi& ABase, TTraceFacades& ATrace) : FBase(ABase), FTrace(ATrace) {}
  // The fixed answer 42 is a marker: a caller that receives it knows that the call came down to
  // this service, while a facade answering by itself would return something else.
  std::vector<uint32_t> Historiser(uint32_t ANumeroCoursModele, const TypeDomaine&,
                                   const TypeOptionsHistorisation&) override {
    Noter("Historiser " + std::to_string(ANumeroCoursModele));
    return {42};
  }
  // Both numbers are written, course first and then depositor, so a facade that swapped them would
  // be seen. The weeks and the flag are left out of the trace.
  void Supprimer(uint32_t ANumeroCoursHisto, const TypeDomaine&, uint32_t ANumeroDeposant,
                 bool) override {
    Noter("Supprimer " + std::to_string(ANumeroCoursHisto) + "," + std::to_string(ANumeroDeposant));
  }
  uint32_t AnnulerPourHistorique(uint32_t ANumeroCoursNormal, const TypeDomaine&) override {
    Noter("AnnulerPourHistorique " + std::to_string(ANumeroCoursNormal));
    return 9;
  }
  void RendreHistorique(uint32_t, const TypeDomaine&) override { Noter("RendreHistorique"); }
  // The weeks are reduced to their count, so a domain of weeks 3 to 5 is noted as 3.
  void SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) override {
    Noter("SupprimerLesHistorisations " + std::to_string(ASurDomaine.NombreSemaines()));
  }

 private:
  void Noter(const std::string& AAppel) {
    FTrace.push_back(AAppel + (FBase.Publisher().BlocageApi() ? " bloqué" : " libre"));
  }
  TBaseXi& FBase;
  TTraceFacades& FTrace;
};

// A record-level dressing service that writes a course row before it answers, or raises
// when asked; each call with its test flag and whether the publisher was blocked.
class THabillageDirectEssai final : public TObjetInterfacable,
                                    public virtual IServiceHabillageCoursDirect {
  CALVANE_CLASSE(THabillageDirectEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceHabillageCoursDirect)

 public:
  THabillageDirectEssai(TBaseXi& ABase, TTraceFacades& ATrace) : FBase(ABase), FTrace(ATrace) {}
  // The order matters: the call is noted, a course row is written, and only then does the service
  // raise or answer. The row is real, so a test can count rows to see whether the caller kept or
  // undid the write.
  TypeRefusNommageGroupeCours NommerGroupe(const std::vector<uint32_t>& AListeCours,
                                           const std::string& ANom, const TypeDomaine&,
                                           bool APourZAV, bool APourTest,
                                           uint32_t& ANumeroGroupe) override {
    FTrace.push_back("NommerGroupe " + Liste(AListeCours) + " '" + ANom + "'" +
                     (APourZAV ? " ZAV" : "") + (APourTest ? " test" : "") +
                     (FBase.Publisher().BlocageApi() ? " bloqué" : " libre"));
    auto& cours = TableDeBase<TXiCours>(FBase);
    TypeCours article = cours.NouvelArticle();
    // The identifier follows the length of the trace, which already includes this call: 991 for
    // the first one, 992 for the second. Successive calls therefore never reuse an identifier as
    // long as the trace is not cleared.
    article.Ident = 990 + static_cast<uint32_t>(FTrace.size());
    cours.TCustomXi::Creer(&article);
    // Raising after the write is deliberate in its effect: there is then a row to undo. The output
    // number is left untouched in that case.
    if (Lever) throw EArgumentInvalide("Nommage impossible");
    ANumeroGroupe = 77;
    return {crngc_CoursPasDeGroupe};
  }
  // Public so that a test holding the concrete reference can switch the behaviour while the
  // service is already in the list.
  bool Lever = false;

 private:
  TBaseXi& FBase;
  TTraceFacades& FTrace;
};

// Finds the entry by class name and returns a reference into the table itself, so the table must
// outlive the use. An unknown name raises, which makes a misspelt class fail here and not later on
// a null description.
const TDescriptionServiceLocalMrv& Description(std::string_view AClasse) {
  for (const TDescriptionServiceLocalMrv& description : TableServicesLocauxMrv())
    if (description.Classe == AClasse) return description;
  throw Exception("Classe absente de la table");
}

class FacadesCoursMrv : public testing::Test {
 protected:
  // Googletest runs this once before the first fixture of the suite is constructed, so the
  // registrations are in place when the constructor below asks for a base.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  FacadesCoursMrv() { FInstanciateur.InstancierBase(1, FBase, FImage); }
  // Emptying the list first releases the services while what they refer to still exists. Members
  // are destroyed in reverse order, so FTrace, to which the trial services hold references, would
  // otherwise go before the list.
  ~FacadesCoursMrv() override { FListe.Vider(); }

  // Puts the service in the list under AGuid, as a local service.
  void Servir(const TGUID& AGuid, TRef<IInterface> AService) {
    // The proxy is created under the GUID, given its implementation and then put in the list.
    // Serving the same GUID again replaces the earlier entry, which lets a test swap a service
    // between two calls.
    TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(AGuid);
    proxy->SetImplementation(std::move(AService));
    FListe.SetProxy(AGuid, proxy);
  }
  // Goes through the same description and context as the production code, with FListe as the list
  // and the image as the base. The facade also registers itself in FListe, so callers often ignore
  // the returned reference. The result can be empty when the factory declines, hence the
  // assertions around the calls.
  TRef<IInterface> CreerFacade(std::string_view AClasse, int32_t ANumero = 0) {
    const TDescriptionServiceLocalMrv& description = Description(AClasse);
    TContexteServiceLocalMrv contexte{FListe, static_cast<IInterface*>(FImage.get()), nullptr,
                                      description.Constructeur, ANumero};
    return CreerServiceLocalMrv(description, contexte);
  }

  // The image refers to its instantiator to the end.
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  // Declared before the image, so it is destroyed after it: the image is released while the base
  // still exists.
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  TListeProxiesServicesInvocables FListe;
  TTraceFacades FTrace;
};

TEST_F(FacadesCoursMrv, TheCourseFacadeIsLocalAndRunsTheDirectServiceTheListHoldsAtEachCall) {
  Servir(IServiceCoursDirect::IID, Creer<TCoursDirectEssai>("A", FTrace));
  // The returned reference is only tested, then dropped. The facade survives because making it
  // also placed it in the list, as the next check confirms.
  ASSERT_TRUE(CreerFacade("TAPICoursNormal"));
  ASSERT_TRUE(FListe.ProxyRecense(IServiceCours::IID));
  const TRef<IServiceCours> cours = FListe.GetProxyParInterface<IServiceCours>();
  ASSERT_TRUE(cours);
  cours->RemplacerCalendrier(3, 4);
  // Another record-level service put in the list meanwhile is the one that runs.
  Servir(IServiceCoursDirect::IID, Creer<TCoursDirectEssai>("B", FTrace));
  // The same facade reference is used before and after the swap. Had the facade kept the service
  // found at its first call, the trace would show A again.
  cours->RemplacerCalendrier(5, 6);
  cours->VerrouillerCompactage();
  // The order and the names are compared in one piece. The last entry shows that calling
  // VerrouillerCompactage without arguments reaches the record-level service with direction 1.
  EXPECT_EQ(FTrace, (TTraceFacades{"A calendrier 3,4", "B calendrier 5,6", "B compactage 1"}));
  // Fitting courses to a new grid is the facade's own: it leaves the courses as they are.
  std::vector<uint32_t> refuses;
  cours->AdapterCoursALaGrille({3, 4}, refuses, 3);
  EXPECT_TRUE(refuses.empty());
  // Still the three entries from above: fitting the courses to the grid did not go through the
  // record-level service.
  EXPECT_EQ(FTrace.size(), 3u);
  // Without it the call fails with the list's own message.
  FListe.SetProxy(IServiceCoursDirect::IID, nullptr);
  // A try block is used because the message matters as well as the exception; EXPECT_THROW would
  // check the type alone. ADD_FAILURE marks the case in which nothing is raised.
  try {
    cours->RemplacerCalendrier(7, 8);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé " + IServiceCoursDirect::IID.Texte());
  }
  // A peer cannot reach the facade.
  try {
    // The message checked below is the proxy's own refusal, so it is not the null arguments or the
    // method index 0 that make the call fail.
    FListe.GetProxy(IServiceCours::IID)->Executer(0, nullptr, {});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

TEST_F(FacadesCoursMrv, SubstituteChangesRunInsideOneBlockingOfThePublisherAndLocksOutsideIt) {
  Servir(IServiceSubstitutDirect::IID, Creer<TSubstitutDirectEssai>(*FBase, FTrace));
  ASSERT_TRUE(CreerFacade("TAPISubstitut"));
  const TRef<IServiceSubstitut> substitut = FListe.GetProxyParInterface<IServiceSubstitut>();
  ASSERT_TRUE(substitut);
  // Locking and unlocking bracket the changes and are passed on with the publisher free; the three
  // changes between them are each noted as blocked.
  substitut->VerrouillerMajAnnulationsPourFairePlace();
  // A course that is no row is refused before the record-level service is called.
  EXPECT_THROW(substitut->AnnulerCours(12, TypeDomaine::Plein(), cacManuelle, 0, {}),
               EArgumentInvalide);
  // A refused call leaves the publisher unblocked.
  EXPECT_FALSE(FBase->Publisher().BlocageApi());
  substitut->AnnulerOuSupprimer({7, 8}, TypeDomaine::Plein(), cacManuelle, 0, OOT_AnnulerSiErreur);
  // A domain of weeks 3 to 5, which the trace shows as "[3..5]"; finding the same text below means
  // the facade passed the domain on unchanged.
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 5);
  substitut->FairePlaceTousSubstituts(semaines);
  substitut->MettreAJourAnnulationsPourFairePlace(semaines);
  substitut->DeverrouillerMajAnnulationsPourFairePlace();
  // No entry for AnnulerCours appears although it was called: course 12 was turned away before the
  // record-level service. The other entries appear in call order.
  EXPECT_EQ(FTrace, (TTraceFacades{"Verrouiller libre", "AnnulerOuSupprimer 7,8 bloqué",
                                   "FairePlaceTousSubstituts [3..5] bloqué",
                                   "MettreAJourAnnulations [3..5] bloqué", "Deverrouiller libre"}));
  // The blocking has to end with each call. A block left in place would keep the base's publisher
  // held back for whatever runs next.
  EXPECT_FALSE(FBase->Publisher().BlocageApi());
}

// The record-level course and substitute services have their factories: both facades are
// made over any school base, each with the list's record-level service behind it.
TEST_F(FacadesCoursMrv, EachFacadeIsMadeOverItsDirectService) {
  // The factories are looked up by class name, the same key that the descriptions use. A null
  // result here means that the class was never registered, which is easier to read than the
  // missing proxies it would cause below.
  ASSERT_NE(TFabriquesServicesLocauxMrv::Trouver("TAPICoursNormal"), nullptr);
  ASSERT_NE(TFabriquesServicesLocauxMrv::Trouver("TAPISubstitut"), nullptr);
  ASSERT_NE(TFabriquesServicesLocauxMrv::Trouver("TServiceCoursDirect"), nullptr);
  ASSERT_NE(TFabriquesServicesLocauxMrv::Trouver("TServiceSubstitutDirect"), nullptr);
  // Nothing has been served into FListe in this test, so a facade can be made before its
  // record-level service is present. The service is only needed when a call is made.
  EXPECT_TRUE(CreerFacade("TAPISubstitut"));
  EXPECT_TRUE(CreerFacade("TAPICoursNormal"));
  // This list is made over the image by the production class, unlike FListe, which holds just what
  // a test puts in it. The services found in it are therefore the real ones.
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  EXPECT_TRUE(locale.ProxyRecense(IServiceCours::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceCoursDirect::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceAnnulationCoursDirect::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceAnnulationCours::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceCoursLocal::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceSubstitut::IID));
  EXPECT_TRUE(locale.ProxyRecense(IServiceSubstitutDirect::IID));
  // Peers reach the described record-level services through their descriptions; the facade
  // stays out of their reach.
  for (const TGUID& direct : {IServiceAnnulationCoursDirect::IID, IServiceCoursLocal::IID})
    EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(locale.GetProxy(direct).get()),
              nullptr)
        << direct.Texte();
  // The type of proxy decides who may call: a TProxyServiceLocal refuses remote invocation, while
  // a generic proxy carries the description needed to run a call that comes from a peer.
  EXPECT_NE(dynamic_cast<TProxyServiceLocal*>(locale.GetProxy(IServiceCours::IID).get()), nullptr);
  // The list's facade reaches the list's record-level service.
  const TRef<IServiceCours> cours = locale.GetProxyParInterface<IServiceCours>();
  ASSERT_TRUE(cours);
  // Course 12345 has no row in this fresh base. The answer is a refusal code and not an exception,
  // so a caller has to read the result to know that nothing was deleted.
  EXPECT_TRUE(cours->Supprimer(TypeDateEffet{0, 0, false, false, true}, 12345, {}) ==
              TypeRefus{CODE_REFUS_COURS_INEXISTANT});
  // Nor is a facade made over a list without a school base.
  Servir(IServiceSubstitutDirect::IID, Creer<TSubstitutDirectEssai>(*FBase, FTrace));
  const TDescriptionServiceLocalMrv& description = Description("TAPISubstitut");
  // This list holds the same record-level proxy as FListe, so the absent base is the one thing
  // that can stop the facade from being made.
  TListeProxiesServicesInvocables sansBase;
  sansBase.SetProxy(IServiceSubstitutDirect::IID, FListe.GetProxy(IServiceSubstitutDirect::IID));
  TContexteServiceLocalMrv contexte{sansBase, nullptr, nullptr, description.Constructeur, 0};
  // A missing base gives an empty reference instead of raising, so whoever makes services must
  // test the result.
  EXPECT_FALSE(CreerServiceLocalMrv(description, contexte));
  // The list shares a proxy with FListe. Emptying it here drops that share before the fixture's
  // members are taken apart.
  sansBase.Vider();
}

// The binding of a connection's lists makes both facades in the client list with the
// interlocutor's number; a base's own list makes them with 0.
TEST_F(FacadesCoursMrv, TheConnectionsFacadesCarryTheInterlocutorsNumber) {
  // FListe plays the connection's client list in this test. The record-level services are put
  // there first, then the binding adds the facades on top of them.
  Servir(IServiceCoursDirect::IID, Creer<TCoursDirectEssai>("A", FTrace));
  Servir(IServiceSubstitutDirect::IID, Creer<TSubstitutDirectEssai>(*FBase, FTrace));
  TListeProxiesServicesInvocables locale;
  // 7 is the interlocutor's number. It is passed to the binding once and must come out of both
  // facades below.
  LierServicesBaseMrv(FListe, locale, 7, static_cast<IInterface*>(FImage.get()), nullptr);
  // The implementations are held in references for the rest of the test, because the casts below
  // yield raw pointers into them.
  const TRef<IInterface> facadeCours = FListe.GetProxy(IServiceCours::IID)->GetImplementation();
  const TRef<IInterface> facadeSubstitut =
      FListe.GetProxy(IServiceSubstitut::IID)->GetImplementation();
  const auto* cours = dynamic_cast<TAPICoursNormal*>(facadeCours.get());
  const auto* substitut = dynamic_cast<TAPISubstitut*>(facadeSubstitut.get());
  ASSERT_TRUE(cours);
  ASSERT_TRUE(substitut);
  EXPECT_EQ(cours->IdentifiantConnexionVuDuServeur(), 7u);
  EXPECT_EQ(substitut->IdentifiantConnexionVuDuServeur(), 7u);
  // Compares addresses: the facade works with the client list itself and not with a copy or with
  // the second list given to the binding.
  EXPECT_EQ(&cours->ListeProxies(), &FListe);
  // Made with the helper's default number 0. This also puts a new course facade in FListe; the one
  // read above stays alive through facadeCours.
  const TRef<IInterface> facadePropre = CreerFacade("TAPICoursNormal");
  const auto* propre = dynamic_cast<TAPICoursNormal*>(facadePropre.get());
  ASSERT_TRUE(propre);
  EXPECT_EQ(propre->IdentifiantConnexionVuDuServeur(), 0u);
  // Releases what the binding may have placed in this list while the base behind it still exists.
  locale.Vider();
}

// The repair patch that removes substitute courses without any resource goes through the
// course facade of the base's own list, down to the rows.
TEST_F(FacadesCoursMrv, TheRepairPatchDeletesResourcelessSubstitutesThroughTheRealFacade) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBase.get());
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  // The patches reach the services through the base, so the base must know the list before they
  // run. It is a plain pointer to a local object, which is why the test ends by setting it back to
  // null.
  TSetupBaseXi::SetServices(*base, &locale);
  auto& cours = TableDeBase<TXiCours>(*base);
  auto& ressources = TableDeBase<TXiRelationCoursRessource>(*base);
  std::vector<uint32_t> gardes, supprimes;
  uint32_t ident = 500;
  // Four courses come from two statuses, each without and with a resource. A single one, the
  // substitute without a resource, is expected to go; the normal course without a resource shows
  // that the missing resource is not enough.
  for (const TypeStatutCours statut : {EnseignementNormal, EnseignementRemplacement})
    for (const bool avecRessource : {false, true}) {
      TypeCours article = cours.NouvelArticle();
      // One counter numbers both courses and links. From 500, the normal courses take 500 and 501,
      // the link of the second takes 502, and the substitutes follow with 503 and 504.
      article.Ident = ident++;
      article.StatutCours = statut;
      const uint32_t numero = cours.TCustomXi::Creer(&article);
      if (avecRessource) {
        TypeRelationCoursRessource relation = ressources.NouvelArticle();
        relation.Ident = ident++;
        relation.NumeroCours = numero;
        // The test creates no room to go with this link. The link row by itself is what makes the
        // course count as having a resource.
        relation.GenreRessource = Salle;
        relation.NumeroRessource = 1;
        ressources.TCustomXi::Creer(&relation);
      }
      (statut == EnseignementRemplacement && !avecRessource ? supprimes : gardes).push_back(numero);
    }
  const TRef<TListePatcheursRuzBaseMorvex> patchs =
      Creer<TListePatcheursRuzBaseMorvex>(*base, PQS_ZAV, TypeVersion{24, 0, 5, 9});
  // The one patch is called directly, so the outcome does not depend on the other patches of the
  // list or on the version that would trigger them.
  patchs->SupprimerCoursSansRessources();
  for (uint32_t numero : gardes) EXPECT_TRUE(cours.ArticleExiste(numero)) << numero;
  for (uint32_t numero : supprimes) EXPECT_FALSE(cours.ArticleExiste(numero)) << numero;
  TSetupBaseXi::SetServices(*base, nullptr);
}

// The load patch that takes their repartition modes from simple courses writes each row
// through the base's single-row correction; fathers keep theirs, and a course already without
// one is not rewritten.
TEST_F(FacadesCoursMrv, TheRepairPatchTakesRepartitionModesFromSimpleCoursesOnly) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBase.get());
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  auto& cours = TableDeBase<TXiCours>(*base);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 10);
  // Describes one course before the patch: its parentage, its two repartition modes, and whether
  // the patch is expected to clear them.
  struct TCas {
    TypeParenteCours Parente;
    TypeModeRepartition Prevu, Reel;
    bool Enleve;
  };
  // The first three cases set the planned mode alone, the real mode alone, then both; any of these
  // must lead to both being Aucun. The father has both modes set and keeps them, and the last
  // course has nothing to clear.
  const TCas cas[] = {
      {CoursSimple, TypeModeRepartition::Alterne, TypeModeRepartition::Aucun, true},
      {CoursSimple, TypeModeRepartition::Aucun, TypeModeRepartition::Personnalise, true},
      {CoursSimple, TypeModeRepartition::SimpleQ, TypeModeRepartition::Simple, true},
      {CoursPere, TypeModeRepartition::Alterne, TypeModeRepartition::Alterne, false},
      {CoursSimple, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun, false},
  };
  std::vector<uint32_t> numeros;
  uint32_t ident = 970;
  for (const TCas& un : cas) {
    TypeCours article = cours.NouvelArticle();
    article.Ident = ident++;
    article.Duree = 2;
    article.Etat = APoser;
    article.Periode = SemaineQ;
    article.DomainePotentiel = semaines;
    article.Parente = un.Parente;
    article.ModeRepartition = un.Prevu;
    article.ModeRepartitionReel = un.Reel;
    const uint32_t numero = cours.TCustomXi::Creer(&article);
    // A course that belongs to no other is its own father, but its number is known only after
    // creation. The row is therefore created, read back, given its own number and written again.
    article = cours.Donnees(numero);
    article.NumeroCoursPere = numero;
    cours.Modifier(numero, article);
    numeros.push_back(numero);
  }
  const TRef<TListePatcheursRuzBaseMorvex> patchs =
      Creer<TListePatcheursRuzBaseMorvex>(*base, PQS_ZAV, TypeVersion{24, 0, 5, 9});
  patchs->EnleverModesRepartitionCoursSimples();
  for (size_t i = 0; i < std::size(cas); ++i) {
    ASSERT_TRUE(cours.ArticleExiste(numeros[i])) << i;
    const TypeCours& article = cours.Donnees(numeros[i]);
    // The expected value comes from the case itself: Aucun when the modes are to be taken away,
    // otherwise the mode the course started with. For the father that is Alterne in both fields.
    EXPECT_EQ(article.ModeRepartition, cas[i].Enleve ? TypeModeRepartition::Aucun : cas[i].Prevu)
        << i;
    EXPECT_EQ(article.ModeRepartitionReel, cas[i].Enleve ? TypeModeRepartition::Aucun : cas[i].Reel)
        << i;
    // The patch rewrites the whole row, so this checks that the link of the course to itself came
    // through the rewriting.
    EXPECT_EQ(article.NumeroCoursPere, numeros[i]) << i;
  }
  TSetupBaseXi::SetServices(*base, nullptr);
}

TEST_F(FacadesCoursMrv,
       TheCourseFacadeOfAServerBasePlacesAndMovesACourseThroughItsPlacementService) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBase.get());
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  // Peers reach the placement and the record-level course services through generic proxies.
  for (const TGUID& direct : {IServicePlacementCoursDirect::IID, IServiceCoursDirect::IID})
    EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(locale.GetProxy(direct).get()),
              nullptr)
        << direct.Texte();
  // Ten places a day, five days.
  TypeGrilleParDefaut grille;
  grille.SequencesParJour = 10;
  grille.PlacesParSequence = 1;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  // The grid is set before any placing, since a place number has a meaning only against the number
  // of places in a day and in a week.
  ParametresDeBase<TParametresGrille>(*base).InitialiserDepuis(grille);
  auto& cours = TableDeBase<TXiCours>(*base);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 10);
  TypeCours article = cours.NouvelArticle();
  article.Ident = 700;
  article.Duree = 2;
  article.Etat = APoser;
  article.Periode = SemaineQ;
  article.DomainePotentiel = semaines;
  const uint32_t numero = cours.TCustomXi::Creer(&article);
  article = cours.Donnees(numero);
  article.NumeroCoursPere = numero;
  // The grid has 10 x 1 places over 5 days, 50 in the week. The course starts unplaced with 50 in
  // this field, a value that the first placing must replace by 3.
  article.Place = 50;
  cours.Modifier(numero, article);
  const TRef<IServiceCours> facade = locale.GetProxyParInterface<IServiceCours>();
  ASSERT_TRUE(facade);
  // The first pass places a course that was still to be placed; the second moves it from 3 to 4
  // while it is already placed. Both go through the same facade method.
  for (const uint32_t place : {3u, 4u}) {
    TypeResultatPlacement resultat;
    facade->Placer(TypeDateEffet{}, numero, place, SemaineAB, 0, TypeDomaine::Plein(), {},
                   resultat);
    // On failure the refusal is printed as text, which tells which constraint stopped the placing.
    EXPECT_TRUE(resultat.Refus.Vide()) << TexteDeRefus(resultat.Refus);
    EXPECT_EQ(cours.Donnees(numero).Etat, Pose);
    EXPECT_EQ(cours.Donnees(numero).Place, place);
    // The call asks for the full domain, yet the course ends on weeks 1 to 10: placing keeps it
    // within its potential weeks.
    EXPECT_EQ(cours.Donnees(numero).DomaineCours, semaines);
  }
  TSetupBaseXi::SetServices(*base, nullptr);
}

// On a server-made base a course's class leaves it through the resources service, which
// peers reach through its generic proxy.
TEST_F(FacadesCoursMrv, AServerBasesCourseLosesItsClassThroughTheRealService) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBase.get());
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(
                locale.GetProxy(IServiceRessourceCoursDirect::IID).get()),
            nullptr);
  auto& classes = TableDeBase<TXiClasse>(*base);
  auto& contraintes = TableDeBase<TXiContraintesClasse>(*base);
  std::vector<uint32_t> numeros;
  // Creates class C910 with identifier 910 and its constraints with 911. The constraints come
  // first because the class row stores their number.
  for (uint32_t ident : {910u}) {
    TypeClasse classe = classes.NouvelArticle();
    classe.Ident = ident;
    classe.Nom = "C" + std::to_string(ident);
    TypeContraintesClasse contrainte = contraintes.NouvelArticle();
    contrainte.Ident = ident + 1;
    classe.NumeroContraintes = contraintes.TCustomXi::Creer(&contrainte);
    numeros.push_back(classes.TCustomXi::Creer(&classe));
  }
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 10);
  const TRef<IServiceCours> facade = locale.GetProxyParInterface<IServiceCours>();
  ASSERT_TRUE(facade);
  auto& cours = TableDeBase<TXiCours>(*base);
  TypeCours article = cours.NouvelArticle();
  article.Ident = 930;
  article.Duree = 2;
  article.Etat = APoser;
  article.Periode = SemaineQ;
  article.DomainePotentiel = semaines;
  const uint32_t numero = cours.TCustomXi::Creer(&article);
  article = cours.Donnees(numero);
  article.NumeroCoursPere = numero;
  cours.Modifier(numero, article);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*base);
  TypeRelationCoursRessource lien = liens.NouvelArticle();
  lien.Ident = 931;
  lien.NumeroCours = numero;
  lien.GenreRessource = Classe;
  lien.NumeroRessource = numeros[0];
  // The link covers the same weeks as the course, so the class takes part in the course during the
  // whole of its potential domain.
  lien.DomaineRelation = semaines;
  liens.TCustomXi::Creer(&lien);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(*base);
  // The relation is found again by course, kind and resource. This gives the number that the
  // facade expects, which is that of the link and not that of the class.
  const uint32_t relation = relations.RelationDeCoursEtRessource(numero, Classe, numeros[0]);
  // The class is the course's only resource: it leaves only when it is known to be replaced.
  EXPECT_EQ(facade->SetDomaineRelationCoursRessource(TypeDateEffet{0, 0, false, false, true},
                                                     relation, TypeDomaine(), {}),
            TypeRefus{CODE_REFUS_MULTIPLICITE});
  EXPECT_TRUE(relations.ArticleExiste(relation));
  // The same request with cRemplacantGaranti, by which the caller vouches for a replacement. It is
  // now accepted, so the option alone makes the difference.
  EXPECT_TRUE(facade
                  ->SetDomaineRelationCoursRessource(TypeDateEffet{0, 0, false, false, true},
                                                     relation, TypeDomaine(), {cRemplacantGaranti})
                  .Vide());
  // A link with no week left is deleted and not kept as a row with an empty domain.
  EXPECT_FALSE(relations.ArticleExiste(relation));
  TSetupBaseXi::SetServices(*base, nullptr);
}

// A server-made base turns its fathers into simple courses through the father and child
// service, which peers reach through its generic proxy; what is not a father is refused at
// its position.
TEST_F(FacadesCoursMrv, AServerBaseAnswersFathersIntoSimpleCoursesByPosition) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBase.get());
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(
                locale.GetProxy(IServiceParenteCoursDirect::IID).get()),
            nullptr);
  auto& cours = TableDeBase<TXiCours>(*base);
  // The course is created with no child and no father set, so asking to turn it into a simple
  // course has to be refused.
  TypeCours article = cours.NouvelArticle();
  article.Ident = 940;
  article.Duree = 2;
  article.Etat = APoser;
  article.Periode = SemaineQ;
  const uint32_t simple = cours.TCustomXi::Creer(&article);
  const TRef<IServiceParenteCoursDirect> parente =
      locale.GetProxyParInterface<IServiceParenteCoursDirect>();
  ASSERT_TRUE(parente);
  // The second number lies 1000 above the only course made here, so it names no row. One call thus
  // meets two different reasons for refusal.
  const TypeRefusMultiple refus =
      parente->CoursPeresEnSimples(TypeDateEffet{0, 0, false, false, true}, {simple, simple + 1000},
                                   false, TypeDomaine::Plein());
  // Refusals are grouped by code, one entry for each. The size is asserted before the entries are
  // read, as indexing a shorter result would be invalid.
  ASSERT_EQ(refus.size(), 2u);
  EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_NON_PERE);
  // The indices are positions in the list passed in, counted from 0, and not course numbers: the
  // existing course is at 0 and the missing one at 1.
  EXPECT_EQ(refus[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_EQ(refus[1].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
  EXPECT_EQ(refus[1].IndicesRefuses, std::vector<int32_t>{1});
  TSetupBaseXi::SetServices(*base, nullptr);
}

// A loaded base whose repair patches make room for its substitutes: with the locked weeks
// lifted for the patch, the normal course in a substitute's way is cancelled on its week to
// make room, and the update of those cancellations that follows keeps it.
TEST_F(FacadesCoursMrv, TheLoadPatchesMakeRoomForSubstitutesThroughTheRealService) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBase.get());
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  ASSERT_TRUE(locale.ProxyRecense(IServiceSubstitutDirect::IID));
  TypeGrilleParDefaut grille;
  grille.SequencesParJour = 10;
  grille.PlacesParSequence = 1;
  grille.JoursOuvres = {true, true, true, true, true, false, false};
  ParametresDeBase<TParametresGrille>(*base).InitialiserDepuis(grille);
  // Weeks 1 to 4 are locked, which includes week 3, the week of the substitute. Making room there
  // thus depends on the patch lifting the lock for its own duration.
  TypeDomaine verrouillees;
  verrouillees.AjouterIntervalle(1, 4);
  ParametresDeBase<TParametresConfiguration>(*base).SetDomaineVerrouSemaines(verrouillees);
  auto& classes = TableDeBase<TXiClasse>(*base);
  TypeClasse classe = classes.NouvelArticle();
  classe.Ident = 900;
  classe.Nom = "4A";
  auto& contraintes = TableDeBase<TXiContraintesClasse>(*base);
  TypeContraintesClasse contrainte = contraintes.NouvelArticle();
  contrainte.Ident = 901;
  classe.NumeroContraintes = contraintes.TCustomXi::Creer(&contrainte);
  const uint32_t numeroClasse = classes.TCustomXi::Creer(&classe);
  auto& cours = TableDeBase<TXiCours>(*base);
  auto& ressources = TableDeBase<TXiRelationCoursRessource>(*base);
  uint32_t ident = 700;
  // Creates a placed course on the given weeks, makes it its own father and links it to the class.
  // Each call uses two identifiers, 700 and 701 for the first, and returns the course's number.
  auto placer = [&](TypeStatutCours AStatut, int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    TypeCours article = cours.NouvelArticle();
    article.Ident = ident++;
    article.StatutCours = AStatut;
    // Both courses are given place 4 and the same class, so they collide on any week they share.
    article.Place = 4;
    article.Duree = 1;
    article.Etat = Pose;
    article.Periode = SemaineAB;
    article.ChoixSemaine = {S1, S2};
    article.DomaineCours = semaines;
    article.DomainePotentiel = semaines;
    const uint32_t numero = cours.TCustomXi::Creer(&article);
    article = cours.Donnees(numero);
    article.NumeroCoursPere = numero;
    cours.TCustomXi::Modifier(numero, &article);
    TypeRelationCoursRessource relation = ressources.NouvelArticle();
    relation.Ident = ident++;
    relation.NumeroCours = numero;
    relation.GenreRessource = Classe;
    relation.NumeroRessource = numeroClasse;
    relation.DomaineRelation = semaines;
    ressources.TCustomXi::Creer(&relation);
    return numero;
  };
  // Weeks 1 to 30 against the substitute's single week 3: the two courses meet on week 3 and
  // nowhere else.
  const uint32_t normal = placer(EnseignementNormal, 1, 30);
  placer(EnseignementRemplacement, 3, 3);
  const TRef<TListePatcheursRuzBaseMorvex> patchs =
      Creer<TListePatcheursRuzBaseMorvex>(*base, PQS_ZAV, TypeVersion{24, 0, 5, 9});
  // The two steps run in this order because the second re-examines the cancellations that the
  // first created. One that it judged needless would be gone before the check below.
  patchs->FairePlaceTousSubstitutsSemainesLevees();
  patchs->MettreAJourAnnulationsPourFairePlace();
  TypeDomaine semaine3;
  semaine3.AjouterSemaine(3);
  // The cancelled weeks must be exactly week 3. A wider domain would mean that the normal course
  // had lost weeks on which nothing stood in its way.
  EXPECT_EQ(TableDeBase<TXiAnnulationCours>(*base).DomaineAnnulationDeCoursEtCause(
                normal, cacPourFairePlace, 0),
            semaine3);
  // The locked weeks are back.
  EXPECT_EQ(ParametresDeBase<TParametresConfiguration>(*base).GetDomaineVerrouSemaines(),
            verrouillees);
  TSetupBaseXi::SetServices(*base, nullptr);
}

// A server-made base's site deletion puts the site's courses on no site through the course
// facade and the record-level service; peers reach the single-row corrections through a
// generic proxy.
TEST_F(FacadesCoursMrv, AServerBasesDeletedSiteLeavesItsCoursesOnNoSite) {
  auto* base = dynamic_cast<TBaseXiMrv*>(FBase.get());
  ASSERT_TRUE(base);
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  TSetupBaseXi::SetServices(*base, &locale);
  EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(
                locale.GetProxy(IServiceCorrectionCoursDirect::IID).get()),
            nullptr);
  auto& sites = TableDeBase<TXiSite>(*base);
  TypeSite site = sites.NouvelArticle();
  site.Ident = 960;
  site.Nom = "Annexe";
  const uint32_t annexe = sites.TCustomXi::Creer(&site);
  auto& cours = TableDeBase<TXiCours>(*base);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 10);
  TypeCours article = cours.NouvelArticle();
  article.Ident = 961;
  article.Duree = 2;
  article.Etat = APoser;
  article.Periode = SemaineQ;
  article.DomainePotentiel = semaines;
  // The course refers to the site by number. This reference must not be left pointing at a deleted
  // row, which is why the deletion has to go through the courses.
  article.NumeroSite = annexe;
  const uint32_t numero = cours.TCustomXi::Creer(&article);
  article = cours.Donnees(numero);
  article.NumeroCoursPere = numero;
  cours.Modifier(numero, article);
  // Only the site service is called. The change to the course comes from its cascade, which finds
  // the course facade through the list given to the base above.
  locale.GetProxyParInterface<IServiceSite>()->Supprimer(annexe);
  EXPECT_FALSE(sites.ArticleExiste(annexe));
  ASSERT_TRUE(cours.ArticleExiste(numero));
  // 0 stands for no site. The course itself survives the deletion, as the assertion just before
  // makes sure.
  EXPECT_EQ(cours.Donnees(numero).NumeroSite, 0u);
  // A single-row correction keeps the course its own father.
  TypeCours corrige = cours.Donnees(numero);
  corrige.Duree = 3;
  locale.GetProxyParInterface<IServiceCorrectionCoursDirect>()->DoModifierCours_Corr(numero,
                                                                                     corrige);
  EXPECT_EQ(cours.Donnees(numero).Duree, 3u);
  // The duration moved from 2 to 3 while the father number still names the course itself, so the
  // correction replaced the row without losing that link.
  EXPECT_EQ(cours.Donnees(numero).NumeroCoursPere, numero);
  TSetupBaseXi::SetServices(*base, nullptr);
}

// The history facade answers at once, without the history service nor the publisher, for a
// course not placed without option and for a change over the whole school year without
// forgetting; a number without a row is left to the history service. Every other call runs
// blocked.
TEST_F(FacadesCoursMrv, TheHistoryFacadeShortcutsOnlyWhatNeedsNoHistory) {
  // The school year has to be set first: the facade compares the requested weeks with the year's
  // domain, which is derived from these two dates.
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                    EncoderDate(2026, 7, 3), true);
  auto& cours = TableDeBase<TXiCours>(*FBase);
  uint32_t ident = 880;
  // Makes a course in the given state with the next identifier, from 880 on. The state is what the
  // facade's shortcut looks at; weeks and resources are left at their defaults.
  auto creer = [&](TypeEtatCours AEtat) {
    TypeCours article = cours.NouvelArticle();
    article.Ident = ident++;
    article.Etat = AEtat;
    return cours.TCustomXi::Creer(&article);
  };
  const uint32_t nonPlace = creer(APoser);
  const uint32_t enEchec = creer(EnEchec);
  const uint32_t place = creer(Pose);
  TypeDomaine quelques;
  quelques.AjouterIntervalle(3, 5);
  const TypeDomaine annee = ParametresDeBase<TParametresAnnee>(*FBase).GetDomaineAnneeScolaire();
  // One call of Historiser and whether it must come down to the history service.
  struct TCas {
    uint32_t Cours;
    TypeDomaine Effet;
    TypeOptionsHistorisation Options;
    bool Appel;
  };
  // A course still to place and one in failure both count as not placed and are answered at once,
  // until cHistoMemeSiNonPlace is given. A placed course is answered at once when the weeks cover
  // the year, whether given as the year's domain or as the full one; cHistoAvecOubli ends both
  // shortcuts. Course 12345 has no row.
  const TCas cas[] = {
      {nonPlace, quelques, {}, false},
      {enEchec, quelques, {}, false},
      {nonPlace, quelques, {cHistoMemeSiNonPlace}, true},
      {place, quelques, {}, true},
      {place, annee, {}, false},
      {place, TypeDomaine::Plein(), {}, false},
      {place, annee, {cHistoAvecOubli}, true},
      {nonPlace, annee, {cHistoAvecOubli}, true},
      {12345, quelques, {}, true},
  };
  Servir(IServiceCoursHistoriqueDirect::IID, Creer<THistoriqueDirectEssai>(*FBase, FTrace));
  ASSERT_TRUE(CreerFacade("TAPICoursHistorique"));
  const TRef<IServiceCoursHistorique> historique =
      FListe.GetProxyParInterface<IServiceCoursHistorique>();
  ASSERT_TRUE(historique);
  for (size_t i = 0; i < std::size(cas); ++i) {
    // Each case starts from an empty trace, so what is compared below belongs to that case alone.
    FTrace.clear();
    const std::vector<uint32_t> crees =
        historique->Historiser(cas[i].Cours, cas[i].Effet, cas[i].Options);
    // 42 is the trial service's fixed answer and shows that the call went down. A shortcut gives
    // an empty list, as no course was created.
    EXPECT_EQ(crees, cas[i].Appel ? std::vector<uint32_t>{42} : std::vector<uint32_t>{}) << i;
    EXPECT_EQ(FTrace, cas[i].Appel
                          ? TTraceFacades{"Historiser " + std::to_string(cas[i].Cours) + " bloqué"}
                          : TTraceFacades{})
        << i;
  }
  FTrace.clear();
  // The number of the unplaced course serves here as a depositor's number, simply as a value
  // different from the first, so that the trace shows both in their places.
  historique->Supprimer(place, quelques, nonPlace, false);
  EXPECT_EQ(historique->AnnulerPourHistorique(place, quelques), 9u);
  EXPECT_EQ(FTrace, (TTraceFacades{"Supprimer " + std::to_string(place) + "," +
                                       std::to_string(nonPlace) + " bloqué",
                                   "AnnulerPourHistorique " + std::to_string(place) + " bloqué"}));
  EXPECT_FALSE(FBase->Publisher().BlocageApi());
  FTrace.clear();
  // The domain of weeks 3 to 5 counts three weeks, so the trace must read
  // "SupprimerLesHistorisations 3 bloqué".
  historique->SupprimerLesHistorisations(quelques);
  EXPECT_EQ(FTrace, (TTraceFacades{"SupprimerLesHistorisations " +
                                   std::to_string(quelques.NombreSemaines()) + " bloqué"}));
  EXPECT_FALSE(FBase->Publisher().BlocageApi());
  try {
    FListe.GetProxy(IServiceCoursHistorique::IID)->Executer(0, nullptr, {});
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
  // A server base lists the facade over its own history service, which refuses a number
  // without a row.
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  ASSERT_NE(dynamic_cast<TProxyServiceLocal*>(locale.GetProxy(IServiceCoursHistorique::IID).get()),
            nullptr);
  // This uses the real history service, where number 12345 took the trial one above. The facade
  // lets the number through and the exception raised further down reaches the caller unchanged.
  EXPECT_THROW(
      locale.GetProxyParInterface<IServiceCoursHistorique>()->Historiser(12345, quelques, {}),
      EReferenceInvalide);
}

// The dressing facade names through the dressing service, blocked; its test runs the service
// in a transaction it always undoes, also when the service raises.
TEST_F(FacadesCoursMrv, TheDressingFacadesTestLeavesTheBaseAsItWas) {
  // The concrete reference is kept beside the list's own so that the test can change Lever while
  // the facade uses the same object.
  const TRef<THabillageDirectEssai> direct = Creer<THabillageDirectEssai>(*FBase, FTrace);
  Servir(IServiceHabillageCoursDirect::IID, direct);
  ASSERT_TRUE(CreerFacade("TAPIHabillageCours"));
  const TRef<IServiceHabillageCours> habillage =
      FListe.GetProxyParInterface<IServiceHabillageCours>();
  ASSERT_TRUE(habillage);
  auto& cours = TableDeBase<TXiCours>(*FBase);
  // Counts the numbers for which a row exists, checking each listed number, so that the count
  // reflects the rows present at that moment. It is called again after each step.
  auto lignes = [&] {
    size_t nombre = 0;
    for (uint32_t numero : cours.ListeNumeros()) nombre += cours.ArticleExiste(numero) ? 1 : 0;
    return nombre;
  };
  const size_t avant = lignes();
  // The service writes a course row before answering. The facade must return that answer and still
  // leave the count unchanged, so the undoing follows the call without losing its result.
  EXPECT_EQ(habillage->TesterNommerGroupe({3, 4}, TypeDomaine::Plein()),
            TypeRefusNommageGroupeCours{crngc_CoursPasDeGroupe});
  EXPECT_EQ(lignes(), avant);
  direct->Lever = true;
  // The service raises after its write. The exception has to reach the caller, and the row must be
  // gone all the same.
  EXPECT_THROW(habillage->TesterNommerGroupe({3}, TypeDomaine::Plein()), EArgumentInvalide);
  EXPECT_EQ(lignes(), avant);
  // Neither the normal return nor the exception may leave the publisher blocked.
  EXPECT_FALSE(FBase->Publisher().BlocageApi());
  direct->Lever = false;
  uint32_t groupe = 0;
  EXPECT_EQ(habillage->NommerGroupe({5}, "G1", TypeDomaine::Plein(), false, groupe),
            TypeRefusNommageGroupeCours{crngc_CoursPasDeGroupe});
  // 77 is the number set by the trial service; finding it here shows that the facade passes the
  // output parameter back to its caller.
  EXPECT_EQ(groupe, 77u);
  EXPECT_EQ(lignes(), avant + 1) << "naming keeps what the service wrote";
  // The trace lives outside the base, so undoing the transaction does not erase the two test
  // calls. They carry an empty name with the ZAV and test marks, while the real naming passes its
  // name and neither mark.
  EXPECT_EQ(FTrace, (TTraceFacades{"NommerGroupe 3,4 '' ZAV test bloqué",
                                   "NommerGroupe 3 '' ZAV test bloqué",
                                   "NommerGroupe 5 'G1' bloqué"}));
  TProxiesServicesLocauxMrv locale(nullptr, static_cast<IInterface*>(FImage.get()));
  // In a server-made list the dressing facade also sits behind a local proxy, the kind that
  // refuses calls from a peer.
  EXPECT_NE(dynamic_cast<TProxyServiceLocal*>(locale.GetProxy(IServiceHabillageCours::IID).get()),
            nullptr);
}

}  // namespace
}  // namespace calvane
