#include "foundation/serialisation/FluxFenetre.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace calvane {

TFluxFenetre::TFluxFenetre(TStream& ASource, int64_t ATaille, size_t ATailleFenetre)
    : FSource(ASource),
      FTaille(std::max<int64_t>(ATaille, 0)),
      FTailleFenetre(std::max<size_t>(ATailleFenetre, 1)) {}

void TFluxFenetre::Charger(int64_t AFin) {
  AFin = std::min(AFin, FTaille);
  if (AFin <= FinFenetre()) return;
  const int64_t position = Position();
  const int64_t finAvant = FinFenetre();
  std::vector<uint8_t> octets = FFenetre.Extraire();
  // What lies before the current row goes; before a first row nothing does, and the window
  // doubles, for a reader that does not go by rows.
  int64_t fin = std::min(
      FTaille, std::max(AFin, FLus + std::max(static_cast<int64_t>(FTailleFenetre), FLus)));
  if (FLigne >= 0) {
    const int64_t garde = std::clamp(std::min(FLigne, position), FDebut, finAvant);
    const auto lache = static_cast<size_t>(garde - FDebut);
    if (lache > 0) {
      std::memmove(octets.data(), octets.data() + lache, octets.size() - lache);
      octets.resize(octets.size() - lache);
      FDebut = garde;
    }
    fin = std::min(FTaille, std::max(AFin, garde + static_cast<int64_t>(FTailleFenetre)));
  }
  const size_t deja = octets.size();
  const auto voulus = static_cast<size_t>(fin - FLus);
  octets.resize(deja + voulus);
  size_t lus = 0;
  while (lus < voulus) {
    const int64_t n = FSource.Read(octets.data() + deja + lus, static_cast<int64_t>(voulus - lus));
    if (n <= 0) break;
    lus += static_cast<size_t>(n);
  }
  octets.resize(deja + lus);
  FLus += static_cast<int64_t>(lus);
  FFenetre.Adopter(std::move(octets));
  FFenetre.SetPosition(position - FDebut);
  if (lus < voulus) throw EReadError("Bloc plus court que sa taille");
}

void TFluxFenetre::DebutLigneDepuisPosition() {
  FLigne = Position();
  if (FinFenetre() - FLigne < static_cast<int64_t>(FTailleFenetre / 4) && FinFenetre() < FTaille)
    Charger(FLigne + static_cast<int64_t>(FTailleFenetre));
}

void TFluxFenetre::Terminer() {
  if (FLus < FTaille) FSource.Seek(FTaille - FLus, TypeOrigineFlux::Courant);
  FLus = FTaille;
}

int64_t TFluxFenetre::Read(void* ATampon, int64_t ANombre) {
  const int64_t position = Position();
  const int64_t n = std::clamp<int64_t>(FTaille - position, 0, std::max<int64_t>(ANombre, 0));
  if (n == 0) return 0;
  if (position + n > FinFenetre()) Charger(position + n);
  return FFenetre.Read(ATampon, n);
}

int64_t TFluxFenetre::Write(const void*, int64_t) {
  throw EWriteError("Impossible d'écrire dans un flux en lecture seule");
}

int64_t TFluxFenetre::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  const int64_t courant = FDebut + FFenetre.Position();
  const int64_t depart = AOrigine == TypeOrigineFlux::Debut     ? 0
                         : AOrigine == TypeOrigineFlux::Courant ? courant
                                                                : FTaille;
  const int64_t position = std::max<int64_t>(0, depart + ADecalage);
  if (position == courant) return position;
  if (position < FDebut) throw EReadError("Lecture d'une partie du bloc déjà libérée");
  if (position > FinFenetre() && FinFenetre() < FTaille) Charger(position);
  FFenetre.SetPosition(position - FDebut);
  return position;
}

void TFluxFenetre::SetSize(int64_t) {
  throw EWriteError("Impossible de modifier la taille d'un flux en lecture seule");
}

}  // namespace calvane
