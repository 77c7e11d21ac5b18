/*
 * Callers append orders to a queue under FMutex; a single thread takes the whole queue at once,
 * applies the orders in sequence to one buffer per file, and writes the buffers that are full, old
 * enough or forced out. Disk work is done outside the mutex, so a slow disk does not hold up those
 * who queue. The maps of open files belong to that thread alone and need no lock. A flush is
 * itself a numbered order in the queue, and its caller sleeps until that number is reported done.
 */
#include "platform/fichiers/EcrivainJournaux.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

namespace calvane {

namespace fs = std::filesystem;

namespace {

using THorloge = std::chrono::steady_clock;

// Writes every byte at APosition; false on the first refusal.
bool EcrireA(int ADescripteur, const std::string& AOctets, int64_t APosition) {
  size_t ecrits = 0;
  while (ecrits < AOctets.size()) {
    ssize_t n = ::pwrite(ADescripteur, AOctets.data() + ecrits, AOctets.size() - ecrits,
                         static_cast<off_t>(APosition + static_cast<int64_t>(ecrits)));
    // pwrite may take only part of the bytes, so the loop resumes after them; a signal merely
    // causes another try. A result of 0 counts as a refusal, or the loop could spin forever.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    ecrits += static_cast<size_t>(n);
  }
  return true;
}

// Whether ALigne goes where the queued line does, with the same header, footer and purge: its
// bytes may then follow the queued line's.
bool MemeFichier(const TypeLigneJournal& AEnFile, const TypeLigneJournal& ALigne) {
  return AEnFile.Source == ALigne.Source && AEnFile.Fichier == ALigne.Fichier &&
         AEnFile.Entete == ALigne.Entete && AEnFile.Pied == ALigne.Pied &&
         AEnFile.Purge.Dossier == ALigne.Purge.Dossier &&
         AEnFile.Purge.Extension == ALigne.Purge.Extension &&
         AEnFile.Purge.TailleMax == ALigne.Purge.TailleMax && AEnFile.Prive == ALigne.Prive;
}

}  // namespace

// With a limit of 100 and files a, b and c of 60, 50 and 40 bytes, the total is 150: a goes, 90
// remain and the loop stops. Names must sort by age for the oldest to go first.
bool PurgerFichiersJournal(const TypePurgeJournal& APurge) {
  if (APurge.TailleMax == 0) return false;
  try {
    std::error_code erreur;
    std::vector<std::pair<std::string, uint64_t>> fichiers;
    uint64_t total = 0;
    for (const auto& entree :
         fs::directory_iterator(APurge.Dossier.empty() ? "." : APurge.Dossier, erreur)) {
      if (!entree.is_regular_file(erreur)) continue;
      std::string nom = entree.path().filename().string();
      if (nom.size() < APurge.Extension.size() || !nom.ends_with(APurge.Extension)) continue;
      uint64_t taille = entree.file_size(erreur);
      // A size that cannot be read ends the purge before anything is deleted.
      if (erreur) return false;
      fichiers.emplace_back(entree.path().string(), taille);
      total += taille;
    }
    std::sort(fichiers.begin(), fichiers.end());
    bool supprime = false;
    for (size_t i = 0; i < fichiers.size() && total > APurge.TailleMax; ++i) {
      fs::remove(fichiers[i].first, erreur);
      total -= fichiers[i].second;
      supprime = true;
    }
    return supprime;
  } catch (const std::exception&) {
    // The loop's own step to the next entry throws on an error, unlike the iterator's construction
    // above.
    return false;
  }
}

// A file as the writer thread sees it. It can exist with a buffer but no descriptor (-1), until a
// first write succeeds in opening and locking it. Closing the descriptor also releases the lock.
struct TEcrivainJournaux::TypeFichierOuvert {
  std::string Nom;
  int Descripteur = -1;
  std::string Entete;
  std::string Pied;
  std::string Tampon;
  // When the oldest line of Tampon was queued; without meaning while Tampon is empty.
  THorloge::time_point Premier;
  TypePurgeJournal Purge;
  bool Prive = false;
  // Whether its first line was written at once, opening the file.
  bool Ouvert = false;

  ~TypeFichierOuvert() {
    if (Descripteur >= 0) ::close(Descripteur);
  }
};

TEcrivainJournaux::TEcrivainJournaux() : TEcrivainJournaux(TypeReglages{}) {}

TEcrivainJournaux::TEcrivainJournaux(TypeReglages AReglages) : FReglages(AReglages) {
  // Started in the body, once every member is initialised, since the thread uses them at once.
  FThread = std::thread([this] { Executer(); });
}

TEcrivainJournaux::~TEcrivainJournaux() {
  // The queue is flushed before the stop is requested; join then waits for the thread to close its
  // files.
  Vider();
  {
    TVerrouMutex verrou(FMutex);
    FArret = true;
  }
  FReveil.notify_one();
  FThread.join();
}

uint64_t TEcrivainJournaux::NouvelleSource() {
  TVerrouMutex verrou(FMutex);
  // The first identity is 1, which leaves 0 for lines that belong to no tracked journal.
  return ++FSources;
}

void TEcrivainJournaux::Ecrire(TypeLigneJournal ALigne) {
  bool reveiller = false;
  {
    TVerrouMutex verrou(FMutex);
    if (FFile.empty()) FDebutFile = THorloge::now();
    FOctetsEnFile += ALigne.Texte.size();
    // Called after the byte count is raised, which it tests, and before ALigne is moved from,
    // since it reads its fields.
    reveiller = Reveiller(ALigne);
    // Only the last order in the queue may be extended: joining an earlier one would carry the
    // line past a deletion or another file's line.
    if (!FFile.empty() && FFile.back().Genre == TypeOrdre::Ligne &&
        MemeFichier(FFile.back().Ligne, ALigne))
      FFile.back().Ligne.Texte += ALigne.Texte;
    else
      FFile.push_back(TypeOrdreEcrivain{TypeOrdre::Ligne, std::move(ALigne), 0});
  }
  if (reveiller) FReveil.notify_one();
}

// Clearing FOisif here means that only the first line after a sleep wakes the thread for that
// reason; the next ones find it already called. Source 0 has no recorded file, so its lines wake
// the writer each time.
bool TEcrivainJournaux::Reveiller(const TypeLigneJournal& ALigne) {
  bool reveiller = FOisif || FOctetsEnFile >= FReglages.TailleTampon || ALigne.Source == 0;
  if (ALigne.Source != 0) {
    std::string& poste = FFichierPosteDeSource[ALigne.Source];
    if (poste != ALigne.Fichier) {
      poste = ALigne.Fichier;
      reveiller = true;
    }
  }
  if (reveiller) FOisif = false;
  return reveiller;
}

void TEcrivainJournaux::Supprimer(std::string AFichier) {
  TypeOrdreEcrivain ordre{TypeOrdre::Supprimer, {}, 0};
  ordre.Ligne.Fichier = std::move(AFichier);
  {
    TVerrouMutex verrou(FMutex);
    // The file comes again at the next line, which opens it at once.
    std::erase_if(FFichierPosteDeSource,
                  [&](const auto& AEntree) { return AEntree.second == ordre.Ligne.Fichier; });
    // The deletion takes its place in the queue: lines posted before it go with the file, and
    // later ones start a new file.
    FFile.push_back(std::move(ordre));
  }
  FReveil.notify_one();
}

void TEcrivainJournaux::Oublier(uint64_t ASource) {
  TypeOrdreEcrivain ordre{TypeOrdre::Oublier, {}, 0};
  ordre.Ligne.Source = ASource;
  {
    TVerrouMutex verrou(FMutex);
    FFichierPosteDeSource.erase(ASource);
    FFile.push_back(std::move(ordre));
  }
  FReveil.notify_one();
}

void TEcrivainJournaux::Vider() {
  TVerrouMutex verrou(FMutex);
  // Each caller waits for its own number, so several can flush at the same time without taking
  // each other's answer.
  uint64_t numero = ++FDemandes;
  FFile.push_back(TypeOrdreEcrivain{TypeOrdre::Vider, {}, numero});
  FReveil.notify_one();
  while (FFaites < numero) verrou.Attendre(FFait);
}

void TEcrivainJournaux::Executer() {
  for (;;) {
    std::deque<TypeOrdreEcrivain> lot;
    THorloge::time_point debutLot;
    bool arret = false;
    {
      TVerrouMutex verrou(FMutex);
      // Tested again after each wake-up, as a condition variable may wake without a notification.
      while (FFile.empty() && !FArret) {
        THorloge::time_point echeance = ProchaineEcheance();
        // No buffer holds anything, so there is no deadline to keep. FOisif tells the next line
        // that it must wake the thread.
        if (echeance == THorloge::time_point::max()) {
          FOisif = true;
          verrou.Attendre(FReveil);
          FOisif = false;
        } else if (!verrou.AttendreJusque(FReveil, echeance)) {
          // The deadline has come: the batch is empty, and the pass only writes out the aged
          // buffers.
          break;
        }
      }
      // The whole queue is taken in one exchange, so the lock is held briefly and new lines gather
      // in an empty queue.
      lot.swap(FFile);
      debutLot = FDebutFile;
      FOctetsEnFile = 0;
      // Stopping needs an empty batch as well: orders still queued are handled first, and a
      // further pass ends the thread.
      arret = FArret && lot.empty();
    }
    for (TypeOrdreEcrivain& ordre : lot) Traiter(ordre, debutLot);
    EcrireTampons(arret);
    if (arret) {
      FFichiers.clear();
      return;
    }
  }
}

// The earliest moment at which a buffer must be written, or max when all are empty. A line queued
// at 1000 ms with a delay of 200 ms gives 1200 ms.
THorloge::time_point TEcrivainJournaux::ProchaineEcheance() const {
  THorloge::time_point echeance = THorloge::time_point::max();
  for (const auto& [nom, fichier] : FFichiers)
    if (!fichier->Tampon.empty())
      echeance = std::min(echeance, fichier->Premier + FReglages.DelaiEcriture);
  return echeance;
}

void TEcrivainJournaux::Traiter(TypeOrdreEcrivain& AOrdre, THorloge::time_point ADebutLot) {
  switch (AOrdre.Genre) {
    case TypeOrdre::Ligne: {
      TypeFichierOuvert& fichier = Fichier(AOrdre.Ligne);
      // The age counts from the queue, not from now: a line that waited there 50 ms of a 200 ms
      // delay has 150 ms left in the buffer.
      if (fichier.Tampon.empty()) fichier.Premier = ADebutLot;
      fichier.Tampon += AOrdre.Ligne.Texte;
      // A file's first line is written at once: the file is then held from the first line
      // on, and a second server starting meanwhile cannot take it before the first flush.
      if (!fichier.Ouvert || fichier.Tampon.size() >= FReglages.TailleTampon) {
        fichier.Ouvert = true;
        EcrireTampon(fichier);
      }
      break;
    }
    case TypeOrdre::Supprimer: {
      // Erasing the entry drops its unwritten buffer and closes the descriptor before the file is
      // removed from the folder.
      FFichiers.erase(AOrdre.Ligne.Fichier);
      std::error_code erreur;
      fs::remove(AOrdre.Ligne.Fichier, erreur);
      break;
    }
    case TypeOrdre::Oublier: {
      auto trouve = FFichierDeSource.find(AOrdre.Ligne.Source);
      if (trouve == FFichierDeSource.end()) break;
      std::string fichier = std::move(trouve->second);
      // The source is removed before Fermer runs, which would otherwise find the file still in use
      // and keep it open.
      FFichierDeSource.erase(trouve);
      Fermer(fichier);
      break;
    }
    case TypeOrdre::Vider: {
      // Every buffer is written whatever its age, before the number is announced as done.
      EcrireTampons(true);
      {
        TVerrouMutex verrou(FMutex);
        FFaites = std::max(FFaites, AOrdre.Numero);
      }
      FFait.notify_all();
      break;
    }
  }
}

// Finds or creates the state of the line's file, without opening it. When the source was writing
// elsewhere, its previous file is closed on the way.
TEcrivainJournaux::TypeFichierOuvert& TEcrivainJournaux::Fichier(const TypeLigneJournal& ALigne) {
  if (ALigne.Source != 0) {
    std::string& courant = FFichierDeSource[ALigne.Source];
    if (courant != ALigne.Fichier) {
      // The source points to the new file before the old one is closed, so that it no longer
      // counts as a user of it.
      std::string precedent = std::exchange(courant, ALigne.Fichier);
      if (!precedent.empty()) Fermer(precedent);
    }
  }
  std::unique_ptr<TypeFichierOuvert>& fichier = FFichiers[ALigne.Fichier];
  if (!fichier) {
    fichier = std::make_unique<TypeFichierOuvert>();
    fichier->Nom = ALigne.Fichier;
  }
  // Refreshed with each line: the latest header, footer, purge and privacy apply at the next
  // write.
  fichier->Entete = ALigne.Entete;
  fichier->Pied = ALigne.Pied;
  fichier->Purge = ALigne.Purge;
  fichier->Prive = ALigne.Prive;
  return *fichier;
}

// Does nothing while a source still writes into the file, so two journals can share one. Otherwise
// what is buffered is written before the entry goes.
void TEcrivainJournaux::Fermer(const std::string& AFichier) {
  for (const auto& [source, fichier] : FFichierDeSource)
    if (fichier == AFichier) return;
  auto trouve = FFichiers.find(AFichier);
  if (trouve == FFichiers.end()) return;
  EcrireTampon(*trouve->second);
  FFichiers.erase(trouve);
}

void TEcrivainJournaux::EcrireTampons(bool AToutes) {
  THorloge::time_point maintenant = THorloge::now();
  for (auto& [nom, fichier] : FFichiers)
    if (!fichier->Tampon.empty() &&
        (AToutes || maintenant >= fichier->Premier + FReglages.DelaiEcriture))
      EcrireTampon(*fichier);
}

void TEcrivainJournaux::EcrireTampon(TypeFichierOuvert& AFichier) {
  if (AFichier.Tampon.empty()) return;
  // The lines leave the buffer before any attempt. If opening or locking fails they are dropped,
  // and the descriptor stays at -1 so that the next write tries again.
  std::string tampon = std::move(AFichier.Tampon);
  AFichier.Tampon.clear();
  const std::string* nom = &AFichier.Nom;
  if (AFichier.Descripteur < 0) {
    std::error_code erreur;
    fs::path dossier = fs::path(*nom).parent_path();
    if (!dossier.empty()) fs::create_directories(dossier, erreur);
    // Purging is for new files only; reopening an existing one deletes nothing.
    if (!fs::exists(*nom, erreur)) PurgerFichiersJournal(AFichier.Purge);
    // Opened without truncation: the file may hold earlier lines, or be locked by another process.
    int descripteur =
        ::open(nom->c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, AFichier.Prive ? 0600 : 0666);
    if (descripteur < 0) return;
    // The mode given to open only counts when the file is created; this also restricts one that
    // already existed.
    if (AFichier.Prive && ::fchmod(descripteur, 0600) != 0) {
      ::close(descripteur);
      return;
    }
    // Held while the file is open: a second process tracing here is refused, not interleaved.
    if (::flock(descripteur, LOCK_EX | LOCK_NB) != 0) {
      ::close(descripteur);
      return;
    }
    AFichier.Descripteur = descripteur;
  }
  struct stat etat {};
  if (::fstat(AFichier.Descripteur, &etat) != 0) return;
  const int64_t taille = etat.st_size;
  const int64_t pied = static_cast<int64_t>(AFichier.Pied.size());
  int64_t position = taille;
  // The new bytes overwrite the old footer and end with a fresh one. With 100 bytes of which 10
  // are footer, a 30-byte line is written at 90 and the file ends at 130.
  if (pied > 0 && taille >= pied) position = taille - pied;
  // The header goes only into an empty file, so reopening does not repeat it.
  std::string octets = taille == 0 ? AFichier.Entete + tampon : std::move(tampon);
  octets += AFichier.Pied;
  if (EcrireA(AFichier.Descripteur, octets, position)) return;
  // A full disk may have taken part of the bytes: the file goes back to what it held, so that
  // no line is left torn.
  if (::ftruncate(AFichier.Descripteur, static_cast<off_t>(taille)) == 0 && pied > 0)
    EcrireA(AFichier.Descripteur, AFichier.Pied, position);
}

}  // namespace calvane
