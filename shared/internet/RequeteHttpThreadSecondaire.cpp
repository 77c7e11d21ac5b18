#include "shared/internet/RequeteHttpThreadSecondaire.h"

#include <utility>

#include "platform/erreurs/Exception.h"
#include "shared/internet/ClientHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

TThreadCommunicationReseau::~TThreadCommunicationReseau() {
  Attendre();
}

void TThreadCommunicationReseau::Demarrer() {
  FThread = std::thread([this] { Executer(); });
}

void TThreadCommunicationReseau::Attendre() {
  if (FThread.joinable()) FThread.join();
}

void TThreadCommunicationReseau::Executer() {
  try {
    Travailler();
  } catch (...) {
    FExceptionARedeclencher = std::current_exception();
  }
  FTermine.store(true, std::memory_order_release);
}

TThreadRequeteHttp::TThreadRequeteHttp(std::string AUrl, std::string ARequete, std::string AEntetes,
                                       std::string AMethode)
    : FUrl(std::move(AUrl)),
      FMethode(std::move(AMethode)),
      FEntetes(std::move(AEntetes)),
      FRequete(std::move(ARequete)) {}

// The thread reads the fields of this class: it must end before they go.
TThreadRequeteHttp::~TThreadRequeteHttp() {
  Attendre();
}

std::unique_ptr<TThreadRequeteHttp> TThreadRequeteHttp::Lancer(std::string AUrl,
                                                               std::string ARequete,
                                                               std::string AEntetes,
                                                               std::string AMethode) {
  auto thread = std::make_unique<TThreadRequeteHttp>(std::move(AUrl), std::move(ARequete),
                                                     std::move(AEntetes), std::move(AMethode));
  thread->Demarrer();
  return thread;
}

void TThreadRequeteHttp::Interrompre() {
  TVerrouMutex verrou(FVerrou);
  FInterrompu = true;
  if (FRequeteEnCours) FRequeteEnCours->Interrompre();
}

void TThreadRequeteHttp::Travailler() {
  TypeUrlDecomposee url;
  url.SetUrlComplete(FUrl);
  TClientHttp client(url.NomServeur, url.PortTcp);
  TRequeteHttp requete(client, FMethode, url.ParamUrl + url.ExtraInfo, url.Https, false,
                       "HTTP/1.1");
  {
    TVerrouMutex verrou(FVerrou);
    if (FInterrompu) requete.Interrompre();
    FRequeteEnCours = &requete;
  }
  struct TOubli {
    TThreadRequeteHttp* Thread;
    ~TOubli() {
      TVerrouMutex verrou(Thread->FVerrou);
      Thread->FRequeteEnCours = nullptr;
    }
  } oubli{this};
  requete.Executer(FRequete, FEntetes, false);
  FReponse = requete.Reponse();
  FTypeMimeReponse = requete.TypeMimeReponse();
  if (requete.StatutReponse() != "200") throw Exception(requete.StrStatutReponse());
}

TServiceCommunicationReseauThreadSecondaire::~TServiceCommunicationReseauThreadSecondaire() {
  TServicesApplication::SignalerDestruction(this);
  if (FThread) FThread->Interrompre();
  FThread.reset();
}

void TServiceCommunicationReseauThreadSecondaire::Lancer() {
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, true);
}

void TServiceCommunicationReseauThreadSecondaire::SetActif(bool AValeur) {
  if (AValeur || !FThread) return;
  // Waiting on the network without limit would hold the main thread: the transfer is
  // cancelled first.
  FThread->Interrompre();
  FThread->Attendre();
  FThread->FExceptionARedeclencher = nullptr;
  FThread.reset();
}

bool TServiceCommunicationReseauThreadSecondaire::Executer() {
  if (!FThread || !FThread->Termine()) return true;
  TRef<IInterface> garde(static_cast<IServiceQuelm*>(this));
  TServicesApplication::Enlever(this);
  FThread->Attendre();
  struct TLiberation {
    std::unique_ptr<TThreadCommunicationReseau>& Thread;
    ~TLiberation() { Thread.reset(); }
  } liberation{FThread};
  GererReponse();
  return true;
}

void TServiceRequeteHttpThreadSecondaire::LancerRequete(std::string AUrl, std::string ARequete,
                                                        std::string AEntetes,
                                                        std::string AMethode) {
  FThread = TThreadRequeteHttp::Lancer(std::move(AUrl), std::move(ARequete), std::move(AEntetes),
                                       std::move(AMethode));
  Lancer();
}

void TServiceRequeteHttpThreadSecondaire::GererReponse() {
  auto& thread = static_cast<TThreadRequeteHttp&>(*FThread);
  GererFinRequeteHttp(thread.FReponse, thread.FTypeMimeReponse,
                      std::exchange(thread.FExceptionARedeclencher, nullptr));
}

}  // namespace calvane
