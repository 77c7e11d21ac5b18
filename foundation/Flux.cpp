#include "foundation/Flux.h"

#include <algorithm>
#include <cstring>

#include "foundation/Exception.h"

namespace calvane {

namespace {
constexpr const char* KErreurLecture = "Erreur de lecture du flux";
constexpr const char* KErreurEcriture = "Erreur d'écriture dans le flux";
constexpr int64_t KTailleBlocCopie = 64 * 1024;
}  // namespace

int64_t TFlux::Restant() const {
  return std::max<int64_t>(0, GetTaille() - GetPosition());
}

void TFlux::LireTout(void* tampon, int64_t n) {
  if (n > 0 && Lire(tampon, n) != n) throw EReadError(KErreurLecture);
}

void TFlux::EcrireTout(const void* tampon, int64_t n) {
  if (n > 0 && Ecrire(tampon, n) != n) throw EWriteError(KErreurEcriture);
}

int64_t TFlux::CopierDepuis(TFlux& source, int64_t n) {
  if (&source == this) throw EWriteError(KErreurEcriture);
  if (n == 0) {
    source.SetPosition(0);
    n = source.GetTaille();
  }
  // Checked before anything moves: a count that the source cannot give is a
  // read error, not a large allocation or a partial copy.
  if (n < 0 || n > source.Restant()) throw EReadError(KErreurLecture);
  if (auto* memoire = dynamic_cast<TFluxMemoire*>(&source)) {
    EcrireTout(memoire->Octets().data() + memoire->GetPosition(), n);
    memoire->SetPosition(memoire->GetPosition() + n);
    return n;
  }
  std::vector<uint8_t> bloc(static_cast<size_t>(std::min(n, KTailleBlocCopie)));
  for (int64_t reste = n; reste > 0;) {
    const int64_t morceau = std::min<int64_t>(reste, static_cast<int64_t>(bloc.size()));
    source.LireTout(bloc.data(), morceau);
    EcrireTout(bloc.data(), morceau);
    reste -= morceau;
  }
  return n;
}

int64_t TFluxMemoire::Lire(void* tampon, int64_t n) {
  const int64_t disponible = std::min(n, Restant());
  if (disponible <= 0) return 0;
  std::memcpy(tampon, FOctets.data() + FPosition, static_cast<size_t>(disponible));
  FPosition += disponible;
  return disponible;
}

int64_t TFluxMemoire::Ecrire(const void* tampon, int64_t n) {
  if (n <= 0) return 0;
  const auto fin = static_cast<size_t>(FPosition + n);
  if (fin > FOctets.size()) FOctets.resize(fin);
  std::memcpy(FOctets.data() + FPosition, tampon, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

void TFluxMemoire::SetTaille(int64_t taille) {
  FOctets.resize(static_cast<size_t>(std::max<int64_t>(0, taille)));
  FPosition = std::min(FPosition, GetTaille());
}

void TFluxMemoire::Vider() {
  FOctets.clear();
  FPosition = 0;
}

}  // namespace calvane
