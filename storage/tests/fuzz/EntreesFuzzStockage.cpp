#include "storage/tests/fuzz/EntreesFuzzStockage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane::fuzz {

namespace {

// The first byte picks the table (its instantiator, bits 1 and up) and the
// version of the base (bit 0: an old base, read by the old readers); the rest
// is the table's DATA block, read into a reduced school base and written back.
void BlocsDonnees(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const auto& instanciateurs = InstanciateursTablesMrv();
  const TInstanciateurTable& instanciateur =
      instanciateurs[(AOctets[0] >> 1) % instanciateurs.size()];
  const TypeVersion version =
      (AOctets[0] & 1) ? TypeVersion{21, 0, 0, 0} : TypeVersion{24, 0, 0, 0};
  essai::TBaseEtImage image(version, PQS_CALVANE, {instanciateur});
  const std::string nom(instanciateur.Nom);
  if (!image.Ruz->GetRuzDonneeParNom(nom)) return;
  image.LireBloc(
      nom, std::string(reinterpret_cast<const char*>(AOctets.data() + 1), AOctets.size() - 1));
  if (AOctets[0] & 1) return;  // an old format is not written
  try {
    image.EcrireBloc(nom);
  } catch (const Exception&) {
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"storage_blocs_donnees", &BlocsDonnees},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzStockage() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzStockage(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
