#include "schooldata/gep/Requetes_Sconet.h"

#include <unordered_set>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_Responsable.h"

namespace calvane {

namespace {

constexpr uint32_t kIdPrvAucun = 0xFFFFFFFF;
// A valid identifier is below this; its provisional form, its shadow, is
// itself plus this.
constexpr uint32_t kLimiteIdPrv = 100000;

// The identifiers held by every row of the table but the one asked for.
template <class Table>
std::unordered_set<uint32_t> IdPrvDesAutres(const Table& ATable, uint32_t ANumero) {
  std::unordered_set<uint32_t> tenus;
  for (uint32_t numero : ATable.ListeNumeros())
    if (numero != ANumero && ATable.ArticleExiste(numero))
      tenus.insert(ATable.Donnees(numero).IdPrv);
  return tenus;
}

template <class Table>
uint32_t IdPrvDeLigne(const Table& ATable, uint32_t ANumero, bool& ADejaAttribue,
                      const TTirageAleatoire& ATirage) {
  ADejaAttribue = false;
  if (!ATable.ArticleExiste(ANumero)) return kIdPrvAucun;
  const auto& ligne = ATable.Donnees(ANumero);
  uint32_t valeur = ligne.IdPrv;
  if (valeur < kLimiteIdPrv) {
    ADejaAttribue = true;
    return valeur;
  }
  valeur = valeur == kIdPrvAucun ? ligne.Ident : valeur % kLimiteIdPrv;
  const std::unordered_set<uint32_t> tenus = IdPrvDesAutres(ATable, ANumero);
  auto libre = [&tenus](uint32_t AValeur) {
    return AValeur < kLimiteIdPrv && !tenus.contains(AValeur) &&
           !tenus.contains(AValeur + kLimiteIdPrv);
  };
  if (libre(valeur)) return valeur;
  for (uint32_t essai = 0; essai < kLimiteIdPrv; ++essai) {
    const uint32_t candidat = ATirage(kLimiteIdPrv);
    if (libre(candidat)) return candidat;
  }
  // Draws with replacement may miss the few values still free.
  for (uint32_t candidat = 0; candidat < kLimiteIdPrv; ++candidat)
    if (libre(candidat)) return candidat;
  return kIdPrvAucun;
}

}  // namespace

uint32_t TRequetesSconet::IdPrvDeResponsable(uint32_t AResponsable, bool& ADejaAttribue) const {
  return IdPrvDeLigne(FResponsables, AResponsable, ADejaAttribue, FTirage);
}

uint32_t TRequetesSconet::IdPrvDEleve(uint32_t AEleve, bool& ADejaAttribue) const {
  return IdPrvDeLigne(FEleves, AEleve, ADejaAttribue, FTirage);
}

}  // namespace calvane
