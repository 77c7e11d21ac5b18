#include "foundation/serialisation/Flux.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace calvane {

namespace {

int64_t NouvellePosition(int64_t aPosition, int64_t aTaille, int64_t aDecalage,
                         TypeOrigineFlux aOrigine) {
  int64_t base = aOrigine == TypeOrigineFlux::Debut     ? 0
                 : aOrigine == TypeOrigineFlux::Courant ? aPosition
                                                        : aTaille;
  return std::max<int64_t>(0, base + aDecalage);
}

}  // namespace

int64_t TStream::Size() {
  int64_t position = Position();
  int64_t taille = Seek(0, TypeOrigineFlux::Fin);
  SetPosition(position);
  return taille;
}

void TStream::ReadBuffer(void* aTampon, int64_t aNombre) {
  if (aNombre > 0 && Read(aTampon, aNombre) != aNombre)
    throw EReadError("Erreur de lecture du flux");
}

void TStream::WriteBuffer(const void* aTampon, int64_t aNombre) {
  if (aNombre > 0 && Write(aTampon, aNombre) != aNombre)
    throw EWriteError("Erreur d'écriture dans le flux");
}

int64_t TStream::CopyFrom(TStream& aSource, int64_t aNombre) {
  if (aNombre == 0) {
    aSource.SetPosition(0);
    aNombre = aSource.Size();
  }
  if (aSource.Restant() < aNombre) throw EReadError("Erreur de lecture du flux");
  std::vector<char> tampon(static_cast<size_t>(std::min<int64_t>(aNombre, 65536)));
  for (int64_t reste = aNombre; reste > 0;) {
    int64_t n = std::min<int64_t>(reste, static_cast<int64_t>(tampon.size()));
    aSource.ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    reste -= n;
  }
  return aNombre;
}

// TMemoryStream

int64_t TMemoryStream::Read(void* aTampon, int64_t aNombre) {
  int64_t n = std::clamp<int64_t>(Size() - FPosition, 0, std::max<int64_t>(aNombre, 0));
  if (n > 0) std::memcpy(aTampon, FDonnees.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* aTampon, int64_t aNombre) {
  if (aNombre <= 0) return 0;
  if (FPosition + aNombre > Size()) FDonnees.resize(static_cast<size_t>(FPosition + aNombre));
  std::memcpy(FDonnees.data() + FPosition, aTampon, static_cast<size_t>(aNombre));
  FPosition += aNombre;
  return aNombre;
}

int64_t TMemoryStream::Seek(int64_t aDecalage, TypeOrigineFlux aOrigine) {
  return FPosition = NouvellePosition(FPosition, Size(), aDecalage, aOrigine);
}

void TMemoryStream::SetSize(int64_t aTaille) {
  FDonnees.resize(static_cast<size_t>(std::max<int64_t>(aTaille, 0)));
  FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Clear() {
  FDonnees.clear();
  FDonnees.shrink_to_fit();
  FPosition = 0;
}

// TCustomMemoryStream

int64_t TCustomMemoryStream::Read(void* aTampon, int64_t aNombre) {
  int64_t n = std::clamp<int64_t>(Size() - FPosition, 0, std::max<int64_t>(aNombre, 0));
  if (n > 0) std::memcpy(aTampon, FOctets.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TCustomMemoryStream::Write(const void*, int64_t) {
  throw EWriteError("Impossible d'écrire dans un flux en lecture seule");
}

int64_t TCustomMemoryStream::Seek(int64_t aDecalage, TypeOrigineFlux aOrigine) {
  return FPosition = NouvellePosition(FPosition, Size(), aDecalage, aOrigine);
}

void TCustomMemoryStream::SetSize(int64_t) {
  throw EWriteError("Impossible de modifier la taille d'un flux en lecture seule");
}

// TFileStream

TFileStream::TFileStream(const std::string& aNomFichier, TypeOuvertureFichier aOuverture,
                         TypePartageFichier aPartage)
    : FNomFichier(aNomFichier) {
  std::string cause;
  if (FFichier.Ouvrir(aNomFichier, aOuverture, aPartage, cause)) return;
  if (aOuverture == TypeOuvertureFichier::Creer)
    throw EFCreateError("Impossible de créer le fichier " + aNomFichier + ". " + cause);
  throw EFOpenError("Impossible d'ouvrir le fichier " + aNomFichier + ". " + cause);
}

TFileStream::~TFileStream() = default;

int64_t TFileStream::Read(void* aTampon, int64_t aNombre) {
  return FFichier.Lire(aTampon, aNombre);
}

int64_t TFileStream::Write(const void* aTampon, int64_t aNombre) {
  return FFichier.Ecrire(aTampon, aNombre);
}

int64_t TFileStream::Seek(int64_t aDecalage, TypeOrigineFlux aOrigine) {
  const TypeOrigineFichier origine = aOrigine == TypeOrigineFlux::Debut ? TypeOrigineFichier::Debut
                                     : aOrigine == TypeOrigineFlux::Courant
                                         ? TypeOrigineFichier::Courant
                                         : TypeOrigineFichier::Fin;
  const int64_t position = FFichier.Positionner(aDecalage, origine);
  if (position < 0) throw EStreamError("Erreur de positionnement dans " + FNomFichier);
  return position;
}

void TFileStream::SetSize(int64_t aTaille) {
  int64_t position = Position();
  if (!FFichier.Tronquer(aTaille))
    throw EWriteError("Impossible de modifier la taille de " + FNomFichier);
  if (position > aTaille) SetPosition(aTaille);
}

}  // namespace calvane
