#pragma once

#include <cstdint>
#include <string>

namespace calvane {

enum class TypeOuvertureFichier : uint8_t { Creer, Lecture, Ecriture, LectureEcriture };

// What other openers of the file may do meanwhile; kept with advisory locks
// (flock), so it binds only the openers that ask for a sharing mode too.
enum class TypePartageFichier : uint8_t { Libre, RefuserEcriture, Exclusif };

enum class TypeOrigineFichier : uint8_t { Debut, Courant, Fin };

// An open file of the system, closed by the destructor. Creer creates the file or
// empties it, once the sharing lock is held. Reads and writes go on after
// interruptions and stop short only at the end of the file or on an error.
class TFichier {
 public:
  TFichier() = default;
  ~TFichier();
  TFichier(const TFichier&) = delete;
  TFichier& operator=(const TFichier&) = delete;

  // Answers false, with the reason in ACause, when the file cannot be had in the
  // mode asked for (also when another opener's sharing mode forbids it).
  bool Ouvrir(const std::string& ANomFichier, TypeOuvertureFichier AOuverture,
              TypePartageFichier APartage, std::string& ACause);
  bool EstOuvert() const { return FDescripteur >= 0; }

  int64_t Lire(void* ATampon, int64_t ANombre);
  int64_t Ecrire(const void* ATampon, int64_t ANombre);
  // The new position, or -1 when the system refuses it.
  int64_t Positionner(int64_t ADecalage, TypeOrigineFichier AOrigine);
  bool Tronquer(int64_t ATaille);

 private:
  void Fermer();

  int FDescripteur = -1;
};

}  // namespace calvane
