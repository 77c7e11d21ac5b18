#pragma once

#include "foundation/basestockee/VerificationArticles.h"
#include "foundation/invocation/ServiceInterfaces.h"

namespace calvane {

// An object that the verifiables service, or its base after a read, asks to
// check itself.
struct IVerifiable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  // Null error when all is well. AOptions may be null.
  virtual void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) = 0;
  // Whether a check is wanted at the end of each read.
  virtual bool GetVerificationFinLecture() = 0;
  virtual void SetVerificationFinLecture(bool AValeur) = 0;
};

// The service of the verifiable objects of the process: each run of the main
// loop's service checks, on the main thread, every object that thread
// registered, and hands their errors, gathered under one, to the handlers of
// its error multicast. Only IVerifiable objects are taken.
class TServiceVerifiables : public TServiceInterfaces {
  CALVANE_CLASSE(TServiceVerifiables, TServiceInterfaces)

 public:
  using TServiceInterfaces::TServiceInterfaces;

  bool Ajouter(const TRef<IInterface>& AInterface) override;
  bool Enlever(const TRef<IInterface>& AInterface) override;
  // Every object of the calling thread, in order of registration, with no
  // options; their errors under "TServiceVerifiables.Verifier".
  void Verifier(TRef<IErreur>& AErreur) override;
};

// The one verifiables service of the process, made on first need and
// registered, inactive, as a last-priority service of the main-loop passes;
// the loop's owner switches it on. Main thread.
class TSingletonVerifiables {
 public:
  TSingletonVerifiables() = delete;

  // Null when it does not exist and ACreer is false.
  static IServiceQuelm* GetService(bool ACreer);
  static TServiceVerifiables* GetServiceVerifiables(bool ACreer);
  // The service's error multicast (the service is made when needed).
  static IInvocateurMultiple<TypeProcSurErreurService>& GetSurErreurService();
  // Makes the service when needed.
  static bool Ajouter(const TRef<IInterface>& AInterface);
  // False when there is no service.
  static bool Enlever(const TRef<IInterface>& AInterface);
  // Takes the service off the main loop and frees it.
  static void Finaliser();
};

}  // namespace calvane
