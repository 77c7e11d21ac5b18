#include "platform/reseau/SocketClientTcp.h"

#include <boost/asio.hpp>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/mainloop/BouclePrincipale.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace asio = boost::asio;
using asio::ip::tcp;

struct TSocketClientTcp::TEtat : std::enable_shared_from_this<TEtat> {
  TEtat(TBouclePrincipale& ABoucle, TEvenementsSocketClientTcp AEvenements)
      : FBoucle(ABoucle),
        FEvenements(std::move(AEvenements)),
        FTravail(asio::make_work_guard(FContexte)) {}

  TBouclePrincipale& FBoucle;
  TEvenementsSocketClientTcp FEvenements;  // main thread only
  bool FVivant = true;                     // main thread only: false once the owner is gone
  asio::io_context FContexte;
  asio::executor_work_guard<asio::io_context::executor_type> FTravail;
  tcp::socket FSocket{FContexte};
  tcp::resolver FResolveur{FContexte};
  std::thread FThread;

  TMutex FVerrou;
  std::deque<uint8_t> FAEnvoyer CALVANE_GARDE_PAR(FVerrou);
  bool FEcritureEnCours CALVANE_GARDE_PAR(FVerrou) = false;
  bool FRefus CALVANE_GARDE_PAR(FVerrou) = false;
  bool FConnecte CALVANE_GARDE_PAR(FVerrou) = false;
  bool FFerme CALVANE_GARDE_PAR(FVerrou) = false;
  bool FFermerApresEcriture CALVANE_GARDE_PAR(FVerrou) = false;
  uint16_t FPortLocal CALVANE_GARDE_PAR(FVerrou) = 0;
  std::string FAdresseDistante CALVANE_GARDE_PAR(FVerrou);

  std::vector<uint8_t> FLecture = std::vector<uint8_t>(64 * 1024);
  std::vector<uint8_t> FEcriture;

  // I/O thread: hands an event to the main thread, dropped when the owner is gone.
  template <class F>
  void Poster(F AAction) {
    std::weak_ptr<TEtat> faible = shared_from_this();
    FBoucle.Poster([faible, AAction = std::move(AAction)]() mutable {
      if (auto etat = faible.lock(); etat && etat->FVivant) AAction(*etat);
    });
  }

  void Terminer(const boost::system::error_code& AErreur,
                TypeEvenementErreurSocket AEvenement = TypeEvenementErreurSocket::EES_General) {
    {
      TVerrouMutex verrou(FVerrou);
      if (FFerme) return;
      FFerme = true;
      FConnecte = false;
    }
    boost::system::error_code ignore;
    FSocket.close(ignore);
    const int code = AErreur.value();
    const bool erreur =
        AErreur && AErreur != asio::error::eof && AErreur != asio::error::operation_aborted;
    Poster([erreur, code, AEvenement](TEtat& AEtat) {
      if (erreur && AEtat.FEvenements.SurErreur) AEtat.FEvenements.SurErreur(code, AEvenement);
      if (AEtat.FEvenements.SurFermeture) AEtat.FEvenements.SurFermeture();
    });
  }

  void Lire() {
    FSocket.async_read_some(
        asio::buffer(FLecture), [self = shared_from_this()](auto AErreur, size_t ALus) {
          if (AErreur) return self->Terminer(AErreur, TypeEvenementErreurSocket::EES_Reception);
          std::vector<uint8_t> octets(self->FLecture.begin(),
                                      self->FLecture.begin() + static_cast<std::ptrdiff_t>(ALus));
          self->Poster([octets = std::move(octets)](TEtat& AEtat) mutable {
            if (AEtat.FEvenements.SurDonnees) AEtat.FEvenements.SurDonnees(std::move(octets));
          });
          self->Lire();
        });
  }

  // I/O thread.
  void Ecrire() {
    {
      TVerrouMutex verrou(FVerrou);
      if (FAEnvoyer.empty() || FFerme || !FConnecte) {
        FEcritureEnCours = false;
        if (FFermerApresEcriture && !FFerme) {
          asio::post(FContexte, [self = shared_from_this()] {
            self->Terminer(asio::error::operation_aborted);
          });
          return;
        }
        if (FRefus && FAEnvoyer.empty()) {
          FRefus = false;
          Poster([](TEtat& AEtat) {
            if (AEtat.FEvenements.SurEcriture) AEtat.FEvenements.SurEcriture();
          });
        }
        return;
      }
      FEcriture.assign(FAEnvoyer.begin(), FAEnvoyer.end());
      FAEnvoyer.clear();
    }
    asio::async_write(FSocket, asio::buffer(FEcriture),
                      [self = shared_from_this()](auto AErreur, size_t) {
                        if (AErreur)
                          return self->Terminer(AErreur, TypeEvenementErreurSocket::EES_Envoi);
                        self->Ecrire();
                      });
  }
};

TSocketClientTcp::TSocketClientTcp(TBouclePrincipale& ABoucle,
                                   TEvenementsSocketClientTcp AEvenements)
    : FEtat(std::make_shared<TEtat>(ABoucle, std::move(AEvenements))) {
  FEtat->FThread = std::thread([etat = FEtat.get()] { etat->FContexte.run(); });
}

TSocketClientTcp::~TSocketClientTcp() {
  FEtat->FVivant = false;
  asio::post(FEtat->FContexte, [etat = FEtat.get()] {
    boost::system::error_code ignore;
    etat->FResolveur.cancel();
    etat->FSocket.close(ignore);
    etat->FTravail.reset();
  });
  FEtat->FThread.join();
}

void TSocketClientTcp::Connecter(const std::string& AHote, uint16_t APort) {
  asio::post(FEtat->FContexte, [etat = FEtat->shared_from_this(), AHote, APort] {
    etat->FResolveur.async_resolve(
        AHote, std::to_string(APort),
        [etat](const boost::system::error_code& AErreur, tcp::resolver::results_type AResultats) {
          if (AErreur) return etat->Terminer(AErreur, TypeEvenementErreurSocket::EES_Resolution);
          asio::async_connect(etat->FSocket, AResultats,
                              [etat](const boost::system::error_code& AErreurConnexion,
                                     const tcp::endpoint& APoint) {
                                if (AErreurConnexion)
                                  return etat->Terminer(AErreurConnexion,
                                                        TypeEvenementErreurSocket::EES_Connexion);
                                boost::system::error_code ignore;
                                // Orders and their answers are small: each goes out at once
                                // instead of waiting for the acknowledgement of the last one.
                                etat->FSocket.set_option(tcp::no_delay(true), ignore);
                                {
                                  TVerrouMutex verrou(etat->FVerrou);
                                  etat->FConnecte = true;
                                  etat->FPortLocal = etat->FSocket.local_endpoint(ignore).port();
                                  etat->FAdresseDistante = APoint.address().to_string();
                                }
                                etat->Poster([](TEtat& AEtat) {
                                  if (AEtat.FEvenements.SurConnexion)
                                    AEtat.FEvenements.SurConnexion();
                                });
                                etat->Lire();
                                etat->Ecrire();
                              });
        });
  });
}

size_t TSocketClientTcp::Envoyer(const uint8_t* AOctets, size_t ATaille) {
  size_t pris = 0;
  bool demarrer = false;
  {
    TVerrouMutex verrou(FEtat->FVerrou);
    if (!FEtat->FConnecte || FEtat->FFerme) return 0;
    const size_t enAttente =
        FEtat->FAEnvoyer.size() + (FEtat->FEcritureEnCours ? FEtat->FEcriture.size() : 0);
    pris = enAttente >= kCapaciteEmission ? 0 : std::min(ATaille, kCapaciteEmission - enAttente);
    FEtat->FAEnvoyer.insert(FEtat->FAEnvoyer.end(), AOctets, AOctets + pris);
    if (pris < ATaille) FEtat->FRefus = true;
    if (!FEtat->FEcritureEnCours && pris > 0) demarrer = FEtat->FEcritureEnCours = true;
  }
  if (demarrer)
    asio::post(FEtat->FContexte, [etat = FEtat->shared_from_this()] { etat->Ecrire(); });
  return pris;
}

void TSocketClientTcp::Fermer() {
  asio::post(FEtat->FContexte, [etat = FEtat->shared_from_this()] {
    etat->FResolveur.cancel();
    {
      TVerrouMutex verrou(etat->FVerrou);
      // What was taken for sending leaves first.
      if (etat->FEcritureEnCours) {
        etat->FFermerApresEcriture = true;
        return;
      }
    }
    etat->Terminer(asio::error::operation_aborted);
  });
}

bool TSocketClientTcp::Connecte() const {
  TVerrouMutex verrou(FEtat->FVerrou);
  return FEtat->FConnecte;
}

uint16_t TSocketClientTcp::PortLocal() const {
  TVerrouMutex verrou(FEtat->FVerrou);
  return FEtat->FPortLocal;
}

std::string TSocketClientTcp::AdresseDistante() const {
  TVerrouMutex verrou(FEtat->FVerrou);
  return FEtat->FAdresseDistante;
}

}  // namespace calvane
