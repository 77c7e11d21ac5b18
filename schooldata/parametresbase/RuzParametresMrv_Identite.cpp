/*
 * Loads the school's pictures into the identity block and writes the stamp back. Lire chooses the
 * layout from the version and product of the base, and passes the pictures of older layouts
 * through BitmapEnJpeg before storing them. Ecrire produces the single-picture layout that Lire
 * expects from 22 on, so the signatures are not written.
 */
#include "schooldata/parametresbase/RuzParametresMrv_Identite.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "platform/images/ImageBitmap.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "schooldata/parametresbase/LectureRuzParametresMrv.h"

namespace calvane {

namespace {

// An old signature or stamp is a small picture; a larger one is refused.
constexpr uint64_t KPixelsMaxIdentiteRuzParametres = 4096ull * 4096ull;
constexpr int KQualiteJpegIdentiteRuzParametres = 90;

// A length then that many bytes; a length beyond the bytes left raises EReadError.
std::vector<uint8_t> LireOctetsIdentiteRuzParametres(IFormatter& AFormateur) {
  const uint32_t taille = LireCardinalRuzParametres(AFormateur);
  TStream* flux = AFormateur.GetFlux();
  // Tested before the vector is allocated, so a corrupt length cannot ask for a huge buffer. The
  // 64-bit comparison keeps lengths above the int32_t range positive. A formatter without a stream
  // skips the test.
  if (flux && static_cast<int64_t>(taille) > flux->Restant())
    throw EReadError("Taille d'image invalide : " + std::to_string(taille));
  std::vector<uint8_t> octets(taille);
  if (taille > 0) AFormateur.LireOctets(octets.data(), static_cast<int32_t>(taille));
  return octets;
}

}  // namespace

std::vector<uint8_t> TRuzParametresIdentite::BitmapEnJpeg(const std::vector<uint8_t>& ABitmap) {
  if (ABitmap.empty()) return {};
  // An image error costs only that picture. Its bytes have already been consumed by the caller, so
  // loading continues at the right position.
  try {
    return TImageBitmap::Charger(ABitmap, KPixelsMaxIdentiteRuzParametres)
        ->EnregistrerJPEG(KQualiteJpegIdentiteRuzParametres);
  } catch (const EErreurImage&) {
    return {};
  }
}

void TRuzParametresIdentite::Lire(IFormatter& AFormateur) {
  auto* identite = Bloc<TParametresIdentite>();
  if (!identite) return TRuzParametresBaseMorvex::Lire(AFormateur);
  const TypeVersion version = VersionBase();
  IFormatter& f = AFormateur;
  LireEntete(f);
  // From 22 on the stamp is already JPEG and is stored without conversion.
  if (!(version < TypeVersion{22})) {
    identite->SetContenuJpegCachet(LireOctetsIdentiteRuzParametres(f));
    return;
  }
  if (ProduitBase() == PQS_ZAV && version < TypeVersion{20}) return;
  identite->SetContenuJpegSignature(BitmapEnJpeg(LireOctetsIdentiteRuzParametres(f)));
  // A base of version 20 stops after the first signature; one of version 21 goes on with the
  // deputy signature and the stamp, in that order.
  if (version < TypeVersion{21}) return;
  identite->SetContenuJpegSignatureAdj(BitmapEnJpeg(LireOctetsIdentiteRuzParametres(f)));
  identite->SetContenuJpegCachet(BitmapEnJpeg(LireOctetsIdentiteRuzParametres(f)));
}

void TRuzParametresIdentite::Ecrire(IFormatter& AFormateur) {
  auto* identite = Bloc<TParametresIdentite>();
  if (!identite) return TRuzParametresBaseMorvex::Ecrire(AFormateur);
  EcrireEntete(AFormateur);
  const std::vector<uint8_t>& cachet = identite->GetContenuJpegCachet();
  AFormateur.EcrireCardinal(static_cast<uint32_t>(cachet.size()));
  if (!cachet.empty()) AFormateur.EcrireOctets(cachet.data(), static_cast<int32_t>(cachet.size()));
}

}  // namespace calvane
