#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/threads/Mutex.h"

namespace calvane {

// The files of one journal, for the purge that comes before a new file: its folder, the
// extension of its files and the limit on their total size in bytes (0: none).
struct TypePurgeJournal {
  std::string Dossier;
  std::string Extension;
  uint64_t TailleMax = 0;
};

// Deletes the oldest files of the journal (names sorted ascending) while their total size is
// above the limit; true when a file went. Any failure ends the purge silently.
bool PurgerFichiersJournal(const TypePurgeJournal& APurge);

// One line for a journal's file, as plain values.
struct TypeLigneJournal {
  // The journal that writes it (NouvelleSource); a journal moving to another file lets the
  // previous one close.
  uint64_t Source = 0;
  std::string Fichier;
  // Written first into an empty file.
  std::string Entete;
  // Kept at the end of the file: lines go before it (an XML journal's closing element).
  std::string Pied;
  // The bytes of the line, line end included.
  std::string Texte;
  TypePurgeJournal Purge;
  // The file is readable and writable by its owner only (a journal that may hold what a peer
  // sent in confidence); a file made before keeps its bytes and loses the others' rights.
  bool Prive = false;
};

// The one thread that writes the journals' files, so that the threads that trace never wait
// for a disk. Lines are queued in the order they are posted and written in that order, whole,
// buffered per file and written out when a file's buffer reaches TailleTampon or its oldest
// line is DelaiEcriture old: a crash loses at most that interval.
//
// Each file is held with an exclusive writer lock (flock) for as long as it is open, so that
// a second process tracing into the same journal cannot interleave with it; others may read.
// A refused lock is a write error: the lines are dropped, and the next write tries again. Each
// write goes at the current end of the file (before its footer), never at a remembered offset.
// Folders are made only when a file is opened, and a file that does not exist yet is preceded
// by the purge of its journal.
//
// Any thread may call every operation; none waits for the disk except Vider and the
// destructor, which write out what is queued. A line wakes the writer only when it is idle, when
// the line is its source's first into a file (opened at once) or when the queue holds a buffer's
// worth: otherwise the writer takes the lines queued meanwhile at its next deadline, so that a
// journal traced on every call costs its caller a queue append, not a thread's wake-up. A line
// that follows one of the same file and journal in the queue joins its bytes.
class TEcrivainJournaux {
 public:
  struct TypeReglages {
    size_t TailleTampon = 64 * 1024;
    std::chrono::milliseconds DelaiEcriture{200};
  };

  TEcrivainJournaux();
  explicit TEcrivainJournaux(TypeReglages AReglages);
  // Writes out every queued line, closes the files and stops the thread.
  ~TEcrivainJournaux();
  TEcrivainJournaux(const TEcrivainJournaux&) = delete;
  TEcrivainJournaux& operator=(const TEcrivainJournaux&) = delete;

  // An identity for a journal, never 0.
  uint64_t NouvelleSource();
  void Ecrire(TypeLigneJournal ALigne) CALVANE_EXCLUT(FMutex);
  // The lines of the file not yet written are dropped, the file is closed then deleted.
  void Supprimer(std::string AFichier) CALVANE_EXCLUT(FMutex);
  // The journal is gone: its file closes once no other journal writes into it.
  void Oublier(uint64_t ASource) CALVANE_EXCLUT(FMutex);
  // Waits until every line queued before the call is in its file (or was refused).
  void Vider() CALVANE_EXCLUT(FMutex);

 private:
  enum class TypeOrdre : uint8_t { Ligne, Supprimer, Oublier, Vider };
  struct TypeOrdreEcrivain {
    TypeOrdre Genre = TypeOrdre::Ligne;
    TypeLigneJournal Ligne;
    uint64_t Numero = 0;
  };
  struct TypeFichierOuvert;

  void Executer() CALVANE_EXCLUT(FMutex);
  // Whether the line just queued must wake the writer (see above); notes its source's file.
  bool Reveiller(const TypeLigneJournal& ALigne) CALVANE_EXIGE(FMutex);
  // Writer thread only, below.
  void Traiter(TypeOrdreEcrivain& AOrdre, std::chrono::steady_clock::time_point ADebutLot);
  TypeFichierOuvert& Fichier(const TypeLigneJournal& ALigne);
  void EcrireTampon(TypeFichierOuvert& AFichier);
  void EcrireTampons(bool AToutes);
  void Fermer(const std::string& AFichier);
  std::chrono::steady_clock::time_point ProchaineEcheance() const;

  const TypeReglages FReglages;
  TMutex FMutex;
  std::condition_variable FReveil;
  std::condition_variable FFait;
  std::deque<TypeOrdreEcrivain> FFile CALVANE_GARDE_PAR(FMutex);
  bool FArret CALVANE_GARDE_PAR(FMutex) = false;
  uint64_t FDemandes CALVANE_GARDE_PAR(FMutex) = 0;
  uint64_t FFaites CALVANE_GARDE_PAR(FMutex) = 0;
  uint64_t FSources CALVANE_GARDE_PAR(FMutex) = 0;
  // The writer waits with no deadline (nothing buffered): the next line wakes it.
  bool FOisif CALVANE_GARDE_PAR(FMutex) = false;
  // The bytes of the lines queued, and when the first of them was queued: a buffer started by
  // them counts its age from then, so that a line waits at most DelaiEcriture.
  size_t FOctetsEnFile CALVANE_GARDE_PAR(FMutex) = 0;
  std::chrono::steady_clock::time_point FDebutFile CALVANE_GARDE_PAR(FMutex);
  // The file of each source's last line queued: a line into another file wakes the writer.
  std::map<uint64_t, std::string> FFichierPosteDeSource CALVANE_GARDE_PAR(FMutex);
  // Writer thread only.
  std::map<std::string, std::unique_ptr<TypeFichierOuvert>> FFichiers;
  std::map<uint64_t, std::string> FFichierDeSource;
  std::thread FThread;
};

}  // namespace calvane
