#include "services/tests/fuzz/EntreesFuzzServices.h"

#include "services/administration/ReponseRequetesENT.h"

namespace calvane::fuzz {

namespace {

// A portal's reply: whatever it holds, every item read has its two logins.
void ReponsesENT(std::span<const uint8_t> AOctets) {
  for (const TypeCoupleCle& couple : LireReponseRequetesENT(AOctets))
    if (!couple.NodeIdCalvane || !couple.NodeIdENT) __builtin_trap();
}

constexpr TEntreeFuzz KEntrees[] = {
    {"services_reponses_ent", ReponsesENT},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzServices() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzServices(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
