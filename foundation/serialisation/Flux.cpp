#include "foundation/serialisation/Flux.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace calvane {

namespace {

int64_t NouvellePosition(int64_t APosition, int64_t ATaille, int64_t ADecalage,
                         TypeOrigineFlux AOrigine) {
  int64_t base = AOrigine == TypeOrigineFlux::Debut     ? 0
                 : AOrigine == TypeOrigineFlux::Courant ? APosition
                                                        : ATaille;
  return std::max<int64_t>(0, base + ADecalage);
}

}  // namespace

int64_t TStream::Size() {
  int64_t position = Position();
  int64_t taille = Seek(0, TypeOrigineFlux::Fin);
  SetPosition(position);
  return taille;
}

void TStream::ReadBuffer(void* ATampon, int64_t ANombre) {
  if (ANombre > 0 && Read(ATampon, ANombre) != ANombre)
    throw EReadError("Erreur de lecture du flux");
}

void TStream::WriteBuffer(const void* ATampon, int64_t ANombre) {
  if (ANombre > 0 && Write(ATampon, ANombre) != ANombre)
    throw EWriteError("Erreur d'écriture dans le flux");
}

int64_t TStream::CopyFrom(TStream& ASource, int64_t ANombre) {
  if (ANombre == 0) {
    ASource.SetPosition(0);
    ANombre = ASource.Size();
  }
  if (ASource.Restant() < ANombre) throw EReadError("Erreur de lecture du flux");
  std::vector<char> tampon(static_cast<size_t>(std::min<int64_t>(ANombre, 65536)));
  for (int64_t reste = ANombre; reste > 0;) {
    int64_t n = std::min<int64_t>(reste, static_cast<int64_t>(tampon.size()));
    ASource.ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    reste -= n;
  }
  return ANombre;
}

// TMemoryStream

TMemoryStream::TMemoryStream(std::string_view AOctets)
    : FTampon(AOctets.begin(), AOctets.end()), FTaille(static_cast<int64_t>(AOctets.size())) {}

TMemoryStream::TMemoryStream(const TMemoryStream& ASource)
    : TStream(ASource), FTampon(ASource.FTampon), FTaille(ASource.FTaille) {
  FPosition =
      ASource.FCurseur ? ASource.FCurseur->Position - ASource.FTampon.data() : ASource.FPosition;
}

TMemoryStream::TMemoryStream(TMemoryStream&& ASource) noexcept : TStream(ASource) {
  ASource.Reprendre();
  FTampon = std::move(ASource.FTampon);
  FTaille = std::exchange(ASource.FTaille, 0);
  FPosition = std::exchange(ASource.FPosition, 0);
}

TMemoryStream& TMemoryStream::operator=(const TMemoryStream& ASource) {
  if (this != &ASource) *this = TMemoryStream(ASource);
  return *this;
}

TMemoryStream& TMemoryStream::operator=(TMemoryStream&& ASource) noexcept {
  if (this == &ASource) return *this;
  Reprendre();
  ASource.Reprendre();
  FTampon = std::move(ASource.FTampon);
  ASource.FTampon.clear();
  FTaille = std::exchange(ASource.FTaille, 0);
  FPosition = std::exchange(ASource.FPosition, 0);
  return *this;
}

void TMemoryStream::ReprendreCurseur() {
  FPosition = FCurseur->Position - FTampon.data();
  FCurseur->Position = FCurseur->Fin = nullptr;
  FCurseur->Flux = nullptr;
  FCurseur = nullptr;
}

int64_t TMemoryStream::Read(void* ATampon, int64_t ANombre) {
  Reprendre();
  int64_t n = std::clamp<int64_t>(FTaille - FPosition, 0, std::max<int64_t>(ANombre, 0));
  if (n > 0) std::memcpy(ATampon, FTampon.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* ATampon, int64_t ANombre) {
  if (ANombre <= 0) return 0;
  EcrireDirect(ATampon, static_cast<size_t>(ANombre));
  return ANombre;
}

void TMemoryStream::EcrireAvecCroissance(const void* ATampon, size_t ANombre) {
  const int64_t fin = FPosition + static_cast<int64_t>(ANombre);
  Etendre(fin);
  std::memcpy(FTampon.data() + FPosition, ATampon, ANombre);
  FPosition = fin;
  FTaille = std::max(FTaille, fin);
}

void TMemoryStream::Etendre(int64_t ATaille) {
  Reprendre();
  if (ATaille > static_cast<int64_t>(FTampon.size())) {
    // Doubling keeps appends amortised O(1); the new memory comes zeroed.
    const auto capacite = std::max<size_t>({static_cast<size_t>(ATaille), 2 * FTampon.size(), 64});
    FTampon.resize(capacite);
  }
  // Bytes past the content may hold an earlier content (Clear, SetSize).
  if (ATaille > FTaille)
    std::memset(FTampon.data() + FTaille, 0, static_cast<size_t>(ATaille - FTaille));
}

int64_t TMemoryStream::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  Reprendre();
  return FPosition = NouvellePosition(FPosition, FTaille, ADecalage, AOrigine);
}

void TMemoryStream::SetSize(int64_t ATaille) {
  Reprendre();
  ATaille = std::max<int64_t>(ATaille, 0);
  Etendre(ATaille);
  FTaille = ATaille;
  FPosition = std::min(FPosition, FTaille);
}

void TMemoryStream::LibererMemoire() {
  Reprendre();
  std::vector<uint8_t>().swap(FTampon);
  FTaille = 0;
  FPosition = 0;
}

void TMemoryStream::Adopter(std::vector<uint8_t>&& AOctets) {
  Reprendre();
  FTampon = std::move(AOctets);
  FTaille = static_cast<int64_t>(FTampon.size());
  FPosition = 0;
}

std::vector<uint8_t> TMemoryStream::Extraire() {
  Reprendre();
  FTampon.resize(static_cast<size_t>(FTaille));
  std::vector<uint8_t> octets = std::move(FTampon);
  FTampon.clear();
  FTaille = 0;
  FPosition = 0;
  return octets;
}

// TCustomMemoryStream

int64_t TCustomMemoryStream::Read(void* ATampon, int64_t ANombre) {
  int64_t n = std::clamp<int64_t>(Size() - FPosition, 0, std::max<int64_t>(ANombre, 0));
  if (n > 0) std::memcpy(ATampon, FOctets.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TCustomMemoryStream::Write(const void*, int64_t) {
  throw EWriteError("Impossible d'écrire dans un flux en lecture seule");
}

int64_t TCustomMemoryStream::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  return FPosition = NouvellePosition(FPosition, Size(), ADecalage, AOrigine);
}

void TCustomMemoryStream::SetSize(int64_t) {
  throw EWriteError("Impossible de modifier la taille d'un flux en lecture seule");
}

// TFileStream

TFileStream::TFileStream(const std::string& ANomFichier, TypeOuvertureFichier AOuverture,
                         TypePartageFichier APartage)
    : FNomFichier(ANomFichier) {
  std::string cause;
  if (FFichier.Ouvrir(ANomFichier, AOuverture, APartage, cause)) return;
  if (AOuverture == TypeOuvertureFichier::Creer)
    throw EFCreateError("Impossible de créer le fichier " + ANomFichier + ". " + cause);
  throw EFOpenError("Impossible d'ouvrir le fichier " + ANomFichier + ". " + cause);
}

TFileStream::~TFileStream() = default;

int64_t TFileStream::Read(void* ATampon, int64_t ANombre) {
  return FFichier.Lire(ATampon, ANombre);
}

int64_t TFileStream::Write(const void* ATampon, int64_t ANombre) {
  return FFichier.Ecrire(ATampon, ANombre);
}

int64_t TFileStream::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  const TypeOrigineFichier origine = AOrigine == TypeOrigineFlux::Debut ? TypeOrigineFichier::Debut
                                     : AOrigine == TypeOrigineFlux::Courant
                                         ? TypeOrigineFichier::Courant
                                         : TypeOrigineFichier::Fin;
  const int64_t position = FFichier.Positionner(ADecalage, origine);
  if (position < 0) throw EStreamError("Erreur de positionnement dans " + FNomFichier);
  return position;
}

void TFileStream::SetSize(int64_t ATaille) {
  int64_t position = Position();
  if (!FFichier.Tronquer(ATaille))
    throw EWriteError("Impossible de modifier la taille de " + FNomFichier);
  if (position > ATaille) SetPosition(ATaille);
}

}  // namespace calvane
