/*
 * Runs one thread that owns the end point and its channels, and exchanges two queues of parameters
 * with the rest of the program. Requests enter through the Demander methods, which fill
 * FListeParamDeService and signal an eventfd; Boucle polls that eventfd, the channels and the
 * connection descriptor, and carries out the work. Results leave through Poster, which fills
 * FListeParamPourService and calls the wake-up function, after which the user collects them with
 * RecupererParamPourService. The mutex guards only the two queues; the channel state needs none
 * because it stays on the communication thread. The thread ends once no channel is open and the
 * end point no longer listens.
 */
#include "platform/tubes/ThreadCommunication.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "platform/threads/Mutex.h"

namespace calvane {

namespace {

constexpr size_t kTailleTampon = 4096;

// The messages of the system, filled with the code in eight upper-case
// hexadecimal digits and the system's text for it.
std::string TexteErreur(const char* AFormat, int ACode) {
  // The GNU strerror_r may answer a constant text and leave the buffer untouched, so only its
  // result is used. The first snprintf measures, the second writes, its final zero falling on the
  // terminator of the string. AFormat must take the code, then the text: code 32 appears as
  // 0x00000020.
  char systeme[256];
  const char* texte = ::strerror_r(ACode, systeme, sizeof(systeme));
  const int taille = std::snprintf(nullptr, 0, AFormat, static_cast<unsigned>(ACode), texte);
  std::string resultat(static_cast<size_t>(taille > 0 ? taille : 0), '\0');
  std::snprintf(resultat.data(), resultat.size() + 1, AFormat, static_cast<unsigned>(ACode), texte);
  return resultat;
}

}  // namespace

struct TThreadCommunication::TImpl {
  struct TEcriture {
    TypeOctetsTube Octets;
    // Zero means that no gpEnvoiDonnees event is posted when the write ends.
    int32_t Numero = 0;
  };
  struct TCanal {
    TypeOctetsTube Accumulation;
    std::deque<TEcriture> Ecritures;
    size_t DejaEcrit = 0;  // bytes of the first write already sent
  };

  std::shared_ptr<TPointDAttacheTubes> FPointDAttache;
  std::function<void()> FReveil;
  // Wakes the poll of Boucle when a request has been queued.
  int FEvenementService = -1;

  TMutex FSectionCritique;
  TListeParamServiceCommunication FListeParamDeService CALVANE_GARDE_PAR(FSectionCritique);
  TListeParamServiceCommunication FListeParamPourService CALVANE_GARDE_PAR(FSectionCritique);

  // Communication thread only.
  std::vector<TypeCanal> FPointsTerminaux;
  // Holds the same channels as FPointsTerminaux, which adds their opening order. Accepter and
  // FermerCanal change both together; operator[] on a closed channel would create a ghost entry,
  // hence the contains and find tests.
  std::map<TypeCanal, TCanal> FCanaux;

  std::thread FThread;

  TImpl(std::shared_ptr<TPointDAttacheTubes> APointDAttache, std::function<void()> AReveil)
      : FPointDAttache(std::move(APointDAttache)), FReveil(std::move(AReveil)) {
    FEvenementService = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (FEvenementService < 0)
      throw EErreurPlateforme(TexteErreur(
          "Échec de la création d'un événement de synchronisation (CreateEvent, 0x%08X) : %s",
          errno));
  }

  ~TImpl() {
    // The thread uses this object through a bare pointer, so it must have ended before the members
    // go away. After Attendre it is no longer joinable and nothing is asked.
    if (FThread.joinable()) {
      // Never wait for a thread that was not asked to stop.
      TypeParamServiceCommunication arret;
      arret.Genre = gpArret;
      Demander(std::move(arret));
      FThread.join();
    }
    ::close(FEvenementService);
  }

  void Demander(TypeParamServiceCommunication&& AParam) {
    {
      TVerrouMutex verrou(FSectionCritique);
      FListeParamDeService.push_back(std::move(AParam));
    }
    // Signalled after the request is in the list, so the woken thread finds it. Several signals
    // may merge into one wake-up, which is enough since TraiterDemandes takes the whole list.
    const uint64_t un = 1;
    [[maybe_unused]] const ssize_t ecrit = ::write(FEvenementService, &un, sizeof(un));
  }

  void Poster(TypeParamServiceCommunication&& AParam) {
    {
      TVerrouMutex verrou(FSectionCritique);
      FListeParamPourService.push_back(std::move(AParam));
    }
    // Called outside the lock, so the function may itself collect the events. It runs on the
    // communication thread: whatever it blocks on delays every channel.
    if (FReveil) FReveil();
  }

  void PosterGenre(TypeGenreParamServiceCommunication AGenre, TypeCanal ACanal = kCanalAucun) {
    TypeParamServiceCommunication p;
    p.Genre = AGenre;
    p.Canal = ACanal;
    Poster(std::move(p));
  }

  void PosterTexte(TypeGenreParamServiceCommunication AGenre, TypeCanal ACanal,
                   std::string AMessage) {
    TypeParamServiceCommunication p;
    p.Genre = AGenre;
    p.Canal = ACanal;
    p.StrMessage = std::move(AMessage);
    Poster(std::move(p));
  }

  void PosterErreur(TypeCanal ACanal, std::string AMessage) {
    PosterTexte(gpErreur, ACanal, std::move(AMessage));
  }

  // Body of the thread. gpDemarrage is posted only if the end point opened, and gpArret comes last
  // in both cases. Exceptions become gpErreur events, because one that left the thread function
  // would end the program.
  void Executer() {
    PosterTexte(gpTrace, kCanalAucun, "Thread de communication démarré");
    try {
      if (const int code = FPointDAttache->Ouvrir()) {
        // The system's text alone does not tell which socket, nor what was being done with it.
        std::string message = TexteErreur("Communication impossible (0x%08X) : %s", code);
        if (const std::string etape = FPointDAttache->EtapeEchec(); !etape.empty())
          message += " (" + etape + ")";
        PosterErreur(kCanalAucun, std::move(message));
      } else {
        PosterGenre(gpDemarrage);
        try {
          Boucle();
        } catch (...) {
          // The channels are closed, and their closing events posted, before the outer handler
          // reports the error.
          Terminer();
          throw;
        }
        Terminer();
      }
    } catch (const std::exception& e) {
      PosterErreur(kCanalAucun, e.what());
    } catch (...) {
      PosterErreur(kCanalAucun, "Exception inconnue dans le thread de communication");
    }
    PosterGenre(gpArret);
  }

  void Terminer() {
    Arreter(false);
    if (const int code = FPointDAttache->Terminer())
      PosterErreur(
          kCanalAucun,
          TexteErreur("La communication ne s'est pas terminée correctement (0x%08X) : %s", code));
  }

  void Boucle() {
    std::vector<pollfd> attente;
    for (;;) {
      const int connexion = FPointDAttache->EvenementConnexion();
      // A client reaches this point when its only channel closes; a server, when it was told to
      // stop and its last channel is gone.
      if (FPointsTerminaux.empty() && connexion < 0) return;
      attente.clear();
      // The order of the entries matters below: the service event first, then the channels, then
      // the connection descriptor if there is one.
      attente.push_back({FEvenementService, POLLIN, 0});
      for (TypeCanal canal : FPointsTerminaux) {
        short evenements = POLLIN;
        // POLLOUT is asked for only while something is queued; an idle socket is nearly always
        // writable and poll would return without pause.
        if (!FCanaux[canal].Ecritures.empty()) evenements |= POLLOUT;
        attente.push_back({static_cast<int>(canal), evenements, 0});
      }
      if (connexion >= 0) attente.push_back({connexion, POLLIN, 0});
      if (::poll(attente.data(), attente.size(), -1) < 0) {
        if (errno == EINTR) continue;
        throw EErreurPlateforme(
            TexteErreur("Erreur interne (WaitForMultipleObjects, 0x%08X) : %s", errno));
      }
      // Counted from the polled entries, since FPointsTerminaux shrinks when a channel closes
      // during the loop. With two channels and a listener: 4 - 1 - 1 = 2.
      const size_t nombreCanaux = attente.size() - 1 - (connexion >= 0 ? 1 : 0);
      for (size_t i = 1; i <= nombreCanaux; ++i) {
        const auto canal = static_cast<TypeCanal>(attente[i].fd);
        const short recus = attente[i].revents;
        if (recus == 0) continue;
        if ((recus & POLLOUT) && FCanaux.contains(canal)) Ecrire(canal);
        // Tested again because Ecrire may have just closed the channel. A hang-up or an error also
        // goes through Lire, where read gives the data still waiting, then the end or the code.
        if ((recus & (POLLIN | POLLHUP | POLLERR)) && FCanaux.contains(canal)) Lire(canal);
      }
      if (attente[0].revents & POLLIN) {
        uint64_t valeur;
        // Resets the counter before the list is taken. In the opposite order, a request arriving
        // between the two steps would lose its signal.
        [[maybe_unused]] const ssize_t lu = ::read(FEvenementService, &valeur, sizeof(valeur));
        TraiterDemandes();
      }
      // A stop request handled just above may have closed the listener, hence the second question.
      // Accepting comes last so that a new channel cannot take the number of one closed in this
      // turn while older poll results are still being read.
      if (connexion >= 0 && (attente.back().revents & POLLIN) &&
          FPointDAttache->EvenementConnexion() == connexion)
        Accepter();
    }
  }

  void Accepter() {
    TypeCanal canal = kCanalAucun;
    if (const int code = FPointDAttache->AccepterConnexion(canal)) {
      PosterErreur(kCanalAucun, TexteErreur("Erreur de connexion (0x%08X) : %s", code));
      return;
    }
    FPointsTerminaux.push_back(canal);
    // Creates the empty state of the channel. Its data is read in a later turn, so
    // gpOuvertureCanal precedes any reception.
    FCanaux[canal];
    PosterGenre(gpOuvertureCanal, canal);
  }

  // The size of the next message of a message-mode channel, bounded by the
  // largest frame: a longer one is cut, and its frame then fails its check.
  static size_t TailleMessageSuivant(int ASocket) {
    // With MSG_TRUNC the call answers the real length of the message although no byte is copied,
    // and MSG_PEEK leaves it in the queue. This is needed because read on a sequenced-packet
    // socket discards what does not fit in the buffer.
    const ssize_t taille = ::recv(ASocket, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
    // An end or an error is left for the following read to report.
    if (taille <= 0) return kTailleTampon;
    return std::min(static_cast<size_t>(taille),
                    static_cast<size_t>(kTailleMaxTrameTube) + kTailleEnteteTrameTube + 1);
  }

  // Performs a single read; poll signals the channel again if bytes remain, so one busy peer does
  // not hold up the others.
  void Lire(TypeCanal ACanal) {
    std::vector<uint8_t> tampon(FPointDAttache->ModeMessage()
                                    ? TailleMessageSuivant(static_cast<int>(ACanal))
                                    : kTailleTampon);
    const ssize_t lu = ::read(static_cast<int>(ACanal), tampon.data(), tampon.size());
    if (lu == 0) {
      FermerCanal(ACanal, false);
      return;
    }
    if (lu < 0) {
      const int code = errno;
      if (code == EAGAIN || code == EINTR) return;
      // A peer that vanished abruptly is treated as an ordinary closing, without an error event.
      if (code == ECONNRESET || code == EPIPE) {
        FermerCanal(ACanal, false);
        return;
      }
      PosterErreur(ACanal, TexteErreur("Erreur de lecture (ReadFile, 0x%08X) : %s", code));
      FermerCanal(ACanal, false);
      return;
    }
    TCanal& etat = FCanaux[ACanal];
    // In stream mode a read may stop in the middle of a frame or hold several, so the bytes join
    // those kept from earlier reads before extraction.
    etat.Accumulation.insert(etat.Accumulation.end(), tampon.begin(), tampon.begin() + lu);
    std::deque<TypeOctetsTube> messages;
    const TypeResultatTrames resultat = ExtraireTrames(etat.Accumulation, messages);
    // Messages extracted ahead of an incorrect frame are still delivered, before the error and the
    // closing.
    for (TypeOctetsTube& message : messages) {
      TypeParamServiceCommunication p;
      p.Genre = gpReceptionDonnees;
      p.Canal = ACanal;
      p.Donnees = std::move(message);
      Poster(std::move(p));
    }
    if (resultat == TypeResultatTrames::Correct) return;
    PosterErreur(ACanal, resultat == TypeResultatTrames::EnteteIncorrecte
                             ? "Entête de message inccorect."
                             : "Le message reçu dépasse la taille maximale autorisée.");
    // etat refers to the entry erased here and must not be used afterwards.
    FermerCanal(ACanal, false);
  }

  void DemarrerEcriture(TypeCanal ACanal, TypeOctetsTube&& ADonnees, int32_t ANumero) {
    const auto it = FCanaux.find(ACanal);
    if (it == FCanaux.end()) {
      // The channel is already gone: nothing left to close.
      PosterErreur(ACanal, TexteErreur("Erreur d'écriture (WriteFile, 0x%08X) : %s", EBADF));
      return;
    }
    // The limit applies to the message before framing. Exceeding it closes the channel, along with
    // any writes still queued.
    if (ADonnees.size() > static_cast<size_t>(kTailleMaxTrameTube)) {
      PosterErreur(ACanal, "Le message à envoyer dépasse la taille maximale autorisée.");
      FermerCanal(ACanal, false);
      return;
    }
    it->second.Ecritures.push_back({EncadrerMessage(ADonnees), ANumero});
    // With an earlier write still pending, this one waits its turn and the loop continues on
    // POLLOUT; sending now would only retry a socket that is already full.
    if (it->second.Ecritures.size() == 1) Ecrire(ACanal);
  }

  // Sends what the socket takes of the queued writes, in order.
  void Ecrire(TypeCanal ACanal) {
    TCanal& etat = FCanaux[ACanal];
    while (!etat.Ecritures.empty()) {
      TEcriture& ecriture = etat.Ecritures.front();
      const size_t reste = ecriture.Octets.size() - etat.DejaEcrit;
      // MSG_NOSIGNAL turns a write to a closed peer into EPIPE instead of a SIGPIPE, which would
      // by default end the process.
      const ssize_t envoye = ::send(static_cast<int>(ACanal),
                                    ecriture.Octets.data() + etat.DejaEcrit, reste, MSG_NOSIGNAL);
      if (envoye < 0) {
        const int code = errno;
        if (code == EAGAIN || code == EINTR) return;
        PosterErreur(ACanal, TexteErreur("Erreur d'écriture (WriteFile, 0x%08X) : %s", code));
        FermerCanal(ACanal, false);
        return;
      }
      etat.DejaEcrit += static_cast<size_t>(envoye);
      // A partial send waits for the next POLLOUT: if 6000 of 10000 bytes went out, DejaEcrit is
      // 6000 and the next call offers the last 4000.
      if (etat.DejaEcrit < ecriture.Octets.size()) return;
      // Copied first, because pop_front destroys the element that ecriture refers to.
      const int32_t numero = ecriture.Numero;
      etat.Ecritures.pop_front();
      etat.DejaEcrit = 0;
      if (numero != 0) {
        TypeParamServiceCommunication p;
        p.Genre = gpEnvoiDonnees;
        p.Canal = ACanal;
        p.NumeroAppel = numero;
        Poster(std::move(p));
      }
    }
  }

  // Can be called again for a channel already gone: only the first call finds the entry, so
  // gpFermetureCanal is posted once. With AEpargnerEcritures, a channel with queued writes stays
  // open and keeps the loop running.
  void FermerCanal(TypeCanal ACanal, bool AEpargnerEcritures) {
    const auto it = FCanaux.find(ACanal);
    if (it == FCanaux.end()) return;
    if (AEpargnerEcritures && !it->second.Ecritures.empty()) return;
    PosterGenre(gpFermetureCanal, ACanal);
    FCanaux.erase(it);
    std::erase(FPointsTerminaux, ACanal);
    if (const int code = FPointDAttache->FermerCanal(ACanal))
      PosterErreur(ACanal, TexteErreur("Erreur de déconnexion (0x%08X) : %s", code));
  }

  void Arreter(bool AEpargnerEcritures) {
    FPointDAttache->Fermer();
    // Works on a copy, since FermerCanal removes elements from FPointsTerminaux. The latest opened
    // channel is closed first.
    const std::vector<TypeCanal> canaux = FPointsTerminaux;
    for (auto it = canaux.rbegin(); it != canaux.rend(); ++it) FermerCanal(*it, AEpargnerEcritures);
  }

  void TraiterDemandes() {
    TListeParamServiceCommunication demandes;
    {
      TVerrouMutex verrou(FSectionCritique);
      // The list is emptied in one step and handled without the lock, because the handlers call
      // Poster, which takes the same mutex.
      demandes.swap(FListeParamDeService);
    }
    for (TypeParamServiceCommunication& demande : demandes) {
      switch (demande.Genre) {
        case gpFermetureCanal:
          if (FCanaux.contains(demande.Canal)) {
            // The reason given by the requester reaches the user as a gpErreur event just before
            // the closing one.
            PosterErreur(demande.Canal, demande.StrMessage);
            FermerCanal(demande.Canal, false);
          }
          break;
        case gpEnvoiDonnees:
          DemarrerEcriture(demande.Canal, std::move(demande.Donnees), demande.NumeroAppel);
          break;
        case gpDiffusionParametre:
          // Sent back unchanged through the other queue, so it comes out after the events of the
          // requests handled before it.
          Poster(std::move(demande));
          break;
        case gpArret:
          Arreter(demande.AttendreFinEnvois);
          break;
        default:
          break;
      }
    }
  }
};

TThreadCommunication::TThreadCommunication(std::shared_ptr<TPointDAttacheTubes> APointDAttache,
                                           std::function<void()> AReveil)
    : FImpl(std::make_unique<TImpl>(std::move(APointDAttache), std::move(AReveil))) {
  // Started once TImpl is complete. The wake-up function can be called before this constructor
  // returns.
  FImpl->FThread = std::thread([impl = FImpl.get()] { impl->Executer(); });
}

// Defined here, where TImpl is a complete type that unique_ptr can destroy.
TThreadCommunication::~TThreadCommunication() = default;

void TThreadCommunication::DemanderEnvoiDonnees(TypeCanal ACanal, TypeOctetsTube& ADonnees,
                                                int32_t ANumeroAppel) {
  TypeParamServiceCommunication p;
  p.Genre = gpEnvoiDonnees;
  p.Canal = ACanal;
  p.Donnees = std::move(ADonnees);
  // A moved-from buffer has an unspecified content; clearing it guarantees that the caller gets it
  // back empty.
  ADonnees.clear();
  p.NumeroAppel = ANumeroAppel;
  FImpl->Demander(std::move(p));
}

void TThreadCommunication::DemanderDiffusionParametre(TypeCanal ACanal, uint64_t ATicket) {
  TypeParamServiceCommunication p;
  p.Genre = gpDiffusionParametre;
  p.Canal = ACanal;
  p.Parametre = ATicket;
  FImpl->Demander(std::move(p));
}

void TThreadCommunication::DemanderFermetureCanal(TypeCanal ACanal, std::string ARaison) {
  TypeParamServiceCommunication p;
  p.Genre = gpFermetureCanal;
  p.Canal = ACanal;
  p.StrMessage = std::move(ARaison);
  FImpl->Demander(std::move(p));
}

void TThreadCommunication::DemanderArret(bool AAttendreFinEnvois) {
  TypeParamServiceCommunication p;
  p.Genre = gpArret;
  p.AttendreFinEnvois = AAttendreFinEnvois;
  FImpl->Demander(std::move(p));
}

void TThreadCommunication::RecupererParamPourService(TListeParamServiceCommunication& AListe) {
  TVerrouMutex verrou(FImpl->FSectionCritique);
  // Appends to AListe without clearing it, in posting order.
  for (TypeParamServiceCommunication& p : FImpl->FListeParamPourService)
    AListe.push_back(std::move(p));
  FImpl->FListeParamPourService.clear();
}

void TThreadCommunication::Attendre() {
  // Does not ask for the stop, so it blocks until the loop ends by itself or by DemanderArret. It
  // must not be called from the wake-up function, where the thread would join itself.
  if (FImpl->FThread.joinable()) FImpl->FThread.join();
}

}  // namespace calvane
