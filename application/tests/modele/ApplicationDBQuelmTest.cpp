/*
 * Checks that the database application hears the errors of the verifiables service for exactly as
 * long as it exists. A verifiable that always fails is added to the service, one pass of the
 * main-loop services is invoked with the application alive and one after its destruction, and the
 * errors heard are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/modele/ApplicationDBQuelm.h"
#include "foundation/basestockee/ServiceVerifiables.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

class TApplicationDBEssai : public TApplicationDBQuelm {
  CALVANE_CLASSE(TApplicationDBEssai, TApplicationDBQuelm)

 public:
  TApplicationDBEssai(TBouclePrincipale* ABoucle, std::vector<std::string>& AErreurs)
      : TApplicationDBQuelm(ABoucle), FErreurs(AErreurs) {}
  void SurErreurService(const TRef<IErreur>& AErreur) override {
    FErreurs.push_back(AErreur->GetMessage());
  }

 private:
  // A reference to the test's own list, because the errors are still counted after the application
  // is gone.
  std::vector<std::string>& FErreurs;
};

class TVerifiableEnErreur : public TObjetInterfacable, public virtual IVerifiable {
  CALVANE_CLASSE(TVerifiableEnErreur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerifiable)

 public:
  void Verifier(IOptionsVerification*, TRef<IErreur>& AErreur) override {
    AErreur = Creer<TErreur>("table des élèves incohérente");
  }
  bool GetVerificationFinLecture() override { return false; }
  void SetVerificationFinLecture(bool) override {}
};

TEST(ApplicationDBQuelmTest, HearsTheErrorsOfTheVerifiablesServiceWhileItExists) {
  TBouclePrincipale boucle;
  std::vector<std::string> erreurs;
  const TRef<IInterface> verifiable = Interroger<IInterface>(Creer<TVerifiableEnErreur>());
  TSingletonVerifiables::Ajouter(verifiable);
  IServiceQuelm* service = TSingletonVerifiables::GetService(false);
  service->SetActif(true);
  // Puts the shared service back as it was when the test ends, even by an exception: it is
  // switched off before its verifiable is removed.
  struct TRemettre {
    IServiceQuelm* Service;
    TRef<IInterface> Verifiable;
    ~TRemettre() {
      Service->SetActif(false);
      TSingletonVerifiables::Enlever(Verifiable);
    }
  } remettre{service, verifiable};
  {
    auto application = CreerPossede<TApplicationDBEssai>(&boucle, erreurs);
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    // The message heard is the service's own, naming its method, and not the text set by the
    // verifiable.
    EXPECT_EQ(erreurs, std::vector<std::string>{"TServiceVerifiables.Verifier"});
  }
  // The service is still active and its verifiable still fails, but with the application destroyed
  // nobody adds to the list.
  TServicesApplication::Invoquer(dsiBouclePrincApp);
  EXPECT_EQ(erreurs.size(), 1u);
}

}  // namespace
}  // namespace calvane
