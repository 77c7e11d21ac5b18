/*
 * Checks the service that runs verifications on registered objects and hands their errors to
 * subscribers. TVerifiableTrace records each call and can report an error, and TRecepteurErreurs
 * collects the messages that the service sends out. The first tests use a service of their own,
 * another looks at the lists kept per thread, and the last uses the service shared by the process,
 * which it must leave as it found it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/ServiceVerifiables.h"

namespace calvane {
namespace {

// Traces its checks; reports an error when given one.
class TVerifiableTrace : public TObjetInterfacable, public virtual IVerifiable {
  CALVANE_CLASSE(TVerifiableTrace, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerifiable)

 public:
  // An empty AErreur makes an object whose check succeeds. The trace is held by reference, so the
  // vector must outlive the checks.
  TVerifiableTrace(std::vector<std::string>& ATrace, std::string ANom, std::string AErreur = {})
      : FTrace(ATrace), FNom(std::move(ANom)), FErreur(std::move(AErreur)) {}
  void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) override {
    // The suffix shows whether options were passed; the traces expected below have none, so the
    // service hands over a null pointer.
    FTrace.push_back(FNom + (AOptions ? " avec options" : ""));
    if (!FErreur.empty()) AErreur = Creer<TErreur>(FErreur);
  }
  bool GetVerificationFinLecture() override { return false; }
  void SetVerificationFinLecture(bool) override {}

 private:
  std::vector<std::string>& FTrace;
  std::string FNom, FErreur;
};

// Takes the errors of a service's multicast.
struct TRecepteurErreurs {
  std::vector<std::string> Messages;
  void Recevoir(const TRef<IErreur>& AErreur) {
    // The error's own message is added first because GetTousLesResultats lists only the results
    // beneath it.
    Messages.push_back(AErreur->GetMessage());
    for (const auto& resultat : AErreur->GetTousLesResultats())
      Messages.push_back(resultat->GetMessage());
  }
};

TEST(ServiceVerifiables, TakesOnlyVerifiableObjectsOnce) {
  TRef<TServiceVerifiables> service = Creer<TServiceVerifiables>();
  std::vector<std::string> trace;
  // An error object is a valid interface but not an IVerifiable, so both adding and removing it
  // answer false.
  const TRef<IInterface> autre = Interroger<IInterface>(Creer<TErreur>("pas vérifiable"));
  const TRef<IInterface> verifiable = Interroger<IInterface>(Creer<TVerifiableTrace>(trace, "a"));
  EXPECT_FALSE(service->Ajouter(autre));
  EXPECT_FALSE(service->Enlever(autre));
  EXPECT_TRUE(service->Interfaces().empty());
  EXPECT_TRUE(service->Ajouter(verifiable));
  // A second registration is refused and leaves one entry, so a single removal is enough and the
  // next one answers false.
  EXPECT_FALSE(service->Ajouter(verifiable));
  EXPECT_EQ(service->Interfaces().size(), 1u);
  EXPECT_TRUE(service->Enlever(verifiable));
  EXPECT_FALSE(service->Enlever(verifiable));
  EXPECT_TRUE(service->Interfaces().empty());
}

TEST(ServiceVerifiables, ARunChecksEveryObjectInOrderAndHandsTheirErrorsUnderOne) {
  TRef<TServiceVerifiables> service = Creer<TServiceVerifiables>();
  std::vector<std::string> trace;
  service->Ajouter(Interroger<IInterface>(Creer<TVerifiableTrace>(trace, "a", "erreur de a")));
  service->Ajouter(Interroger<IInterface>(Creer<TVerifiableTrace>(trace, "b")));
  service->Ajouter(Interroger<IInterface>(Creer<TVerifiableTrace>(trace, "c", "erreur de c")));
  TRecepteurErreurs recepteur;
  // Binds the method to the address of a local object, which must therefore outlive the run.
  const auto methode = TypeProcSurErreurService::De<&TRecepteurErreurs::Recevoir>(&recepteur);
  service->GetSurErreurService().Abonner(methode);
  // The run answers true even though two checks failed; errors go out through the multicast, not
  // through the return value.
  EXPECT_TRUE(service->Executer());
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));
  // One call brings a single enclosing error with the failures under it in order of registration.
  // "b" was checked but adds nothing.
  EXPECT_EQ(recepteur.Messages, (std::vector<std::string>{"TServiceVerifiables.Verifier",
                                                          "erreur de a", "erreur de c"}));
}

TEST(ServiceVerifiables, ARunWithoutErrorTellsNoHandler) {
  TRef<TServiceVerifiables> service = Creer<TServiceVerifiables>();
  std::vector<std::string> trace;
  service->Ajouter(Interroger<IInterface>(Creer<TVerifiableTrace>(trace, "a")));
  TRecepteurErreurs recepteur;
  service->GetSurErreurService().Abonner(
      TypeProcSurErreurService::De<&TRecepteurErreurs::Recevoir>(&recepteur));
  service->Executer();
  EXPECT_EQ(trace, std::vector<std::string>{"a"});
  EXPECT_TRUE(recepteur.Messages.empty());
}

TEST(StockageInterfacesParThread, EachThreadHasItsOwnListThatGoesWithTheThread) {
  TStockageInterfacesParThread stockage;
  std::vector<std::string> trace;
  stockage.GetDonnees().push_back(Interroger<IInterface>(Creer<TVerifiableTrace>(trace, "ici")));
  bool videAilleurs = false;
  // Asking for the list creates an empty one for the new thread. The join makes it sound to read
  // the flag afterwards.
  std::thread([&] { videAilleurs = stockage.GetDonnees().empty(); }).join();
  EXPECT_TRUE(videAilleurs);
  // The ended thread's list is still counted; Nettoyer is what drops it, leaving this thread's
  // list and its content.
  EXPECT_EQ(stockage.NombreListes(), 2);
  stockage.Nettoyer();
  EXPECT_EQ(stockage.NombreListes(), 1);
  EXPECT_EQ(stockage.GetDonnees().size(), 1u);
}

TEST(ServiceVerifiables, TheProcessServiceIsALastMainLoopServiceThatStartsInactive) {
  std::vector<std::string> trace;
  const TRef<IInterface> verifiable =
      Interroger<IInterface>(Creer<TVerifiableTrace>(trace, "a", "erreur"));
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(verifiable));
  IServiceQuelm* service = TSingletonVerifiables::GetService(false);
  ASSERT_NE(service, nullptr);
  struct TRemettre {
    IServiceQuelm* Service;
    TRef<IInterface> Verifiable;
    // Runs when the test leaves its scope, early return included. The service is shared by the
    // process, so staying active or keeping the object would affect other tests.
    ~TRemettre() {
      Service->SetActif(false);
      TSingletonVerifiables::Enlever(Verifiable);
    }
  } remettre{service, verifiable};
  TRecepteurErreurs recepteur;
  const auto methode = TypeProcSurErreurService::De<&TRecepteurErreurs::Recevoir>(&recepteur);
  TSingletonVerifiables::GetSurErreurService().Abonner(methode);
  // The service is registered but inactive, so the main loop's call must not reach the object.
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_TRUE(trace.empty());
  service->SetActif(true);
  // Being active is not enough: the idle call is a different occasion, and the service answers
  // only the main loop's.
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_TRUE(trace.empty());
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(trace, std::vector<std::string>{"a"});
  EXPECT_EQ(recepteur.Messages,
            (std::vector<std::string>{"TServiceVerifiables.Verifier", "erreur"}));
  // The multicast outlives this test while the receiver is a local, so the subscription has to end
  // before the receiver does.
  TSingletonVerifiables::GetSurErreurService().Desabonner(methode);
}

}  // namespace
}  // namespace calvane
