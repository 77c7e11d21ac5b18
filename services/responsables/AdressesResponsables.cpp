#include "services/responsables/AdressesResponsables.h"

#include <utility>

#include "foundation/texte/Chaine.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

const TypeCoordonnees* CoordonneesStockeesDuResponsable(TBaseXi& ABase, uint32_t AResponsable) {
  auto& responsables = TableDeBase<TXiResponsable>(ABase);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  const TypeResponsable* responsable =
      AResponsable == 0 ? nullptr : responsables.Article(AResponsable, 0);
  if (!responsable || !coordonnees.ArticleExiste(responsable->NumeroCoordonnees)) return nullptr;
  return &coordonnees.Donnees(responsable->NumeroCoordonnees);
}

std::vector<uint32_t> ResponsablesAChanger(TBaseXi& ABase, std::span<const uint32_t> AResponsables,
                                           bool TypeCoordonnees::*AChamp, bool AValeur) {
  std::vector<uint32_t> aChanger;
  for (uint32_t responsable : AResponsables) {
    const TypeCoordonnees* coordonnees = CoordonneesStockeesDuResponsable(ABase, responsable);
    if (!coordonnees || coordonnees->*AChamp != AValeur) aChanger.push_back(responsable);
  }
  return aChanger;
}

std::vector<uint32_t> ResponsablesAChanger(TBaseXi& ABase, std::span<const uint32_t> AResponsables,
                                           uint8_t TypeCoordonnees::*AChamp, bool AValeur) {
  std::vector<uint32_t> aChanger;
  const uint8_t valeur = AValeur ? 1 : 0;
  for (uint32_t responsable : AResponsables) {
    const TypeCoordonnees* coordonnees = CoordonneesStockeesDuResponsable(ABase, responsable);
    if (!coordonnees || coordonnees->*AChamp != valeur) aChanger.push_back(responsable);
  }
  return aChanger;
}

bool HabiteAilleurs(const TypeCoordonnees& APremier, const TypeCoordonnees& ASecond) {
  const std::pair<const std::string&, const std::string&> lignes[] = {
      {APremier.Adresse1, ASecond.Adresse1},
      {APremier.Adresse2, ASecond.Adresse2},
      {APremier.CodePostal, ASecond.CodePostal}};
  // The first value the second responsible has decides.
  for (const auto& [premiere, seconde] : lignes) {
    const std::string_view sienne = SansBlancs(seconde);
    if (sienne.empty()) continue;
    return ChainesEgalesSansCasseNiAccents(SansBlancs(premiere), sienne) != 0;
  }
  return ASecond.NumeroVille != 0 && ASecond.NumeroVille != APremier.NumeroVille;
}

namespace {

// The mark of a pupil without a rank-1 link.
constexpr uint32_t kSansPremier = UINT32_MAX;

}  // namespace

TAdressesResponsables::TAdressesResponsables(TBaseXi& ABase) {
  auto& responsables = TableDeBase<TXiResponsable>(ABase);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  for (uint32_t responsable : responsables) {
    const uint32_t numero = responsables.Donnees(responsable).NumeroCoordonnees;
    if (!coordonnees.ArticleExiste(numero)) continue;
    if (responsable >= FCoordonnees.size()) FCoordonnees.resize(responsable + 1, nullptr);
    FCoordonnees[responsable] = &coordonnees.Donnees(numero);
  }
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(ABase);
  for (uint32_t lien : liens) {
    const TypeRelationEleveResponsable& ligne = liens.Donnees(lien);
    if (ligne.ResponsableLegal != 1) continue;
    if (ligne.NumeroEleve >= FPremiers.size())
      FPremiers.resize(ligne.NumeroEleve + 1, kSansPremier);
    FPremiers[ligne.NumeroEleve] = ligne.NumeroResponsable;
  }
}

const TypeCoordonnees* TAdressesResponsables::Coordonnees(uint32_t AResponsable) const {
  return AResponsable < FCoordonnees.size() ? FCoordonnees[AResponsable] : nullptr;
}

bool TAdressesResponsables::EstPrincipal(uint32_t AEleve, uint32_t AResponsable,
                                         uint32_t ARang) const {
  if (ARang == 1) return true;
  if (ARang != 2) return false;
  const uint32_t premier = AEleve < FPremiers.size() ? FPremiers[AEleve] : kSansPremier;
  if (premier == kSansPremier) return true;
  static const TypeCoordonnees kAucunes{};
  const TypeCoordonnees* siennes = Coordonnees(premier);
  const TypeCoordonnees* secondes = Coordonnees(AResponsable);
  return HabiteAilleurs(siennes ? *siennes : kAucunes, secondes ? *secondes : kAucunes);
}

}  // namespace calvane
