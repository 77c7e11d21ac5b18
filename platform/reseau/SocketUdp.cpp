#include "platform/reseau/SocketUdp.h"

#include <boost/asio.hpp>
#include <future>
#include <mutex>
#include <thread>

#include "platform/mainloop/BouclePrincipale.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace asio = boost::asio;
using asio::ip::udp;

struct TSocketUdp::TEtat : std::enable_shared_from_this<TEtat> {
  TEtat(TBouclePrincipale& ABoucle, TEvenementsSocketUdp AEvenements)
      : FBoucle(ABoucle),
        FEvenements(std::move(AEvenements)),
        FTravail(asio::make_work_guard(FContexte)) {}

  TBouclePrincipale& FBoucle;
  TEvenementsSocketUdp FEvenements;  // main thread only
  bool FVivant = true;               // main thread only
  asio::io_context FContexte;
  asio::executor_work_guard<asio::io_context::executor_type> FTravail;
  udp::socket FSocket{FContexte};
  std::thread FThread;
  std::vector<uint8_t> FLecture = std::vector<uint8_t>(kTailleMaxDatagramme);
  udp::endpoint FSource;
  mutable TMutex FVerrou;
  uint16_t FPortLocal CALVANE_GARDE_PAR(FVerrou) = 0;

  template <class F>
  void Poster(F AAction) {
    std::weak_ptr<TEtat> faible = shared_from_this();
    FBoucle.Poster([faible, AAction = std::move(AAction)]() mutable {
      if (auto etat = faible.lock(); etat && etat->FVivant) AAction(*etat);
    });
  }

  void Lire() {
    FSocket.async_receive_from(
        asio::buffer(FLecture), FSource, [self = shared_from_this()](auto AErreur, size_t ALus) {
          if (AErreur == asio::error::operation_aborted || !self->FSocket.is_open()) return;
          if (AErreur) {
            self->Poster([code = AErreur.value()](TEtat& AEtat) {
              if (AEtat.FEvenements.SurErreur) AEtat.FEvenements.SurErreur(code);
            });
          } else {
            std::vector<uint8_t> octets(self->FLecture.begin(),
                                        self->FLecture.begin() + static_cast<std::ptrdiff_t>(ALus));
            self->Poster([adresse = self->FSource.address().to_string(),
                          port = self->FSource.port(),
                          octets = std::move(octets)](TEtat& AEtat) mutable {
              if (AEtat.FEvenements.SurDatagramme)
                AEtat.FEvenements.SurDatagramme(adresse, port, std::move(octets));
            });
          }
          self->Lire();
        });
  }
};

TSocketUdp::TSocketUdp(TBouclePrincipale& ABoucle, TEvenementsSocketUdp AEvenements)
    : FEtat(std::make_shared<TEtat>(ABoucle, std::move(AEvenements))) {
  FEtat->FThread = std::thread([etat = FEtat.get()] { etat->FContexte.run(); });
}

TSocketUdp::~TSocketUdp() {
  FEtat->FVivant = false;
  asio::post(FEtat->FContexte, [etat = FEtat.get()] {
    boost::system::error_code ignore;
    etat->FSocket.close(ignore);
    etat->FTravail.reset();
  });
  FEtat->FThread.join();
}

int TSocketUdp::Ouvrir(const std::string& AAdresseLocale, uint16_t APort) {
  std::promise<int> promesse;
  std::future<int> resultat = promesse.get_future();
  asio::post(FEtat->FContexte, [etat = FEtat, AAdresseLocale, APort, &promesse] {
    boost::system::error_code erreur;
    const asio::ip::address adresse = asio::ip::make_address(AAdresseLocale, erreur);
    if (!erreur) etat->FSocket.open(udp::v4(), erreur);
    if (!erreur) etat->FSocket.set_option(asio::socket_base::reuse_address(true), erreur);
    if (!erreur) etat->FSocket.set_option(asio::socket_base::broadcast(true), erreur);
    if (!erreur) etat->FSocket.bind(udp::endpoint(adresse, APort), erreur);
    if (!erreur) {
      TVerrouMutex verrou(etat->FVerrou);
      etat->FPortLocal = etat->FSocket.local_endpoint(erreur).port();
    }
    if (!erreur)
      etat->Lire();
    else {
      boost::system::error_code ignore;
      etat->FSocket.close(ignore);
    }
    promesse.set_value(erreur.value());
  });
  // Binding does not block: the I/O thread answers at once.
  return resultat.get();
}

bool TSocketUdp::Envoyer(const std::string& AAdresse, uint16_t APort,
                         std::vector<uint8_t> AOctets) {
  boost::system::error_code erreur;
  const asio::ip::address adresse = asio::ip::make_address(AAdresse, erreur);
  if (erreur) return false;
  asio::post(FEtat->FContexte, [etat = FEtat, point = udp::endpoint(adresse, APort),
                                octets = std::move(AOctets)] {
    auto tampon = std::make_shared<std::vector<uint8_t>>(std::move(octets));
    etat->FSocket.async_send_to(asio::buffer(*tampon), point, [etat, tampon](auto AErreur, size_t) {
      if (!AErreur || AErreur == asio::error::operation_aborted) return;
      etat->Poster([code = AErreur.value()](TEtat& AEtat) {
        if (AEtat.FEvenements.SurErreur) AEtat.FEvenements.SurErreur(code);
      });
    });
  });
  return true;
}

void TSocketUdp::Fermer() {
  asio::post(FEtat->FContexte, [etat = FEtat] {
    boost::system::error_code ignore;
    etat->FSocket.close(ignore);
  });
}

uint16_t TSocketUdp::PortLocal() const {
  TVerrouMutex verrou(FEtat->FVerrou);
  return FEtat->FPortLocal;
}

}  // namespace calvane
