#include "foundation/serialisation/Flux.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace calvane {

namespace {

int64_t NouvellePosition(int64_t AAPosition, int64_t AATaille, int64_t AADecalage,
                         TypeOrigineFlux AAOrigine) {
  int64_t base = AAOrigine == TypeOrigineFlux::Debut     ? 0
                 : AAOrigine == TypeOrigineFlux::Courant ? AAPosition
                                                         : AATaille;
  return std::max<int64_t>(0, base + AADecalage);
}

}  // namespace

int64_t TStream::Size() {
  int64_t position = Position();
  int64_t taille = Seek(0, TypeOrigineFlux::Fin);
  SetPosition(position);
  return taille;
}

void TStream::ReadBuffer(void* AATampon, int64_t AANombre) {
  if (AANombre > 0 && Read(AATampon, AANombre) != AANombre)
    throw EReadError("Erreur de lecture du flux");
}

void TStream::WriteBuffer(const void* AATampon, int64_t AANombre) {
  if (AANombre > 0 && Write(AATampon, AANombre) != AANombre)
    throw EWriteError("Erreur d'écriture dans le flux");
}

int64_t TStream::CopyFrom(TStream& AASource, int64_t AANombre) {
  if (AANombre == 0) {
    AASource.SetPosition(0);
    AANombre = AASource.Size();
  }
  if (AASource.Restant() < AANombre) throw EReadError("Erreur de lecture du flux");
  std::vector<char> tampon(static_cast<size_t>(std::min<int64_t>(AANombre, 65536)));
  for (int64_t reste = AANombre; reste > 0;) {
    int64_t n = std::min<int64_t>(reste, static_cast<int64_t>(tampon.size()));
    AASource.ReadBuffer(tampon.data(), n);
    WriteBuffer(tampon.data(), n);
    reste -= n;
  }
  return AANombre;
}

// TMemoryStream

TMemoryStream::TMemoryStream(std::string_view AOctets)
    : FTampon(AOctets.begin(), AOctets.end()), FTaille(static_cast<int64_t>(AOctets.size())) {}

int64_t TMemoryStream::Read(void* ATampon, int64_t ANombre) {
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
  return FPosition = NouvellePosition(FPosition, FTaille, ADecalage, AOrigine);
}

void TMemoryStream::SetSize(int64_t ATaille) {
  ATaille = std::max<int64_t>(ATaille, 0);
  Etendre(ATaille);
  FTaille = ATaille;
  FPosition = std::min(FPosition, FTaille);
}

void TMemoryStream::LibererMemoire() {
  std::vector<uint8_t>().swap(FTampon);
  FTaille = 0;
  FPosition = 0;
}

void TMemoryStream::Adopter(std::vector<uint8_t>&& AOctets) {
  FTampon = std::move(AOctets);
  FTaille = static_cast<int64_t>(FTampon.size());
  FPosition = 0;
}

std::vector<uint8_t> TMemoryStream::Extraire() {
  FTampon.resize(static_cast<size_t>(FTaille));
  std::vector<uint8_t> octets = std::move(FTampon);
  FTampon.clear();
  FTaille = 0;
  FPosition = 0;
  return octets;
}

// TCustomMemoryStream

int64_t TCustomMemoryStream::Read(void* AATampon, int64_t AANombre) {
  int64_t n = std::clamp<int64_t>(Size() - FPosition, 0, std::max<int64_t>(AANombre, 0));
  if (n > 0) std::memcpy(AATampon, FOctets.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TCustomMemoryStream::Write(const void*, int64_t) {
  throw EWriteError("Impossible d'écrire dans un flux en lecture seule");
}

int64_t TCustomMemoryStream::Seek(int64_t AADecalage, TypeOrigineFlux AAOrigine) {
  return FPosition = NouvellePosition(FPosition, Size(), AADecalage, AAOrigine);
}

void TCustomMemoryStream::SetSize(int64_t) {
  throw EWriteError("Impossible de modifier la taille d'un flux en lecture seule");
}

// TFileStream

TFileStream::TFileStream(const std::string& AANomFichier, TypeOuvertureFichier AAOuverture,
                         TypePartageFichier AAPartage)
    : FNomFichier(AANomFichier) {
  std::string cause;
  if (FFichier.Ouvrir(AANomFichier, AAOuverture, AAPartage, cause)) return;
  if (AAOuverture == TypeOuvertureFichier::Creer)
    throw EFCreateError("Impossible de créer le fichier " + AANomFichier + ". " + cause);
  throw EFOpenError("Impossible d'ouvrir le fichier " + AANomFichier + ". " + cause);
}

TFileStream::~TFileStream() = default;

int64_t TFileStream::Read(void* AATampon, int64_t AANombre) {
  return FFichier.Lire(AATampon, AANombre);
}

int64_t TFileStream::Write(const void* AATampon, int64_t AANombre) {
  return FFichier.Ecrire(AATampon, AANombre);
}

int64_t TFileStream::Seek(int64_t AADecalage, TypeOrigineFlux AAOrigine) {
  const TypeOrigineFichier origine = AAOrigine == TypeOrigineFlux::Debut ? TypeOrigineFichier::Debut
                                     : AAOrigine == TypeOrigineFlux::Courant
                                         ? TypeOrigineFichier::Courant
                                         : TypeOrigineFichier::Fin;
  const int64_t position = FFichier.Positionner(AADecalage, origine);
  if (position < 0) throw EStreamError("Erreur de positionnement dans " + FNomFichier);
  return position;
}

void TFileStream::SetSize(int64_t AATaille) {
  int64_t position = Position();
  if (!FFichier.Tronquer(AATaille))
    throw EWriteError("Impossible de modifier la taille de " + FNomFichier);
  if (position > AATaille) SetPosition(AATaille);
}

}  // namespace calvane
