#include "foundation/texte/TableTraductions.h"

#include "platform/texte/Casse.h"

namespace calvane {

namespace {

[[noreturn]] void Doublon() {
  throw EListError("Les doublons ne sont pas autorisés");
}

}  // namespace

bool TTableTraductions::CreerTraduction(const std::string& aCle, int32_t aIdRessource,
                                        TypeModule aModule, const std::string& aValeur) {
  std::string cle = EnMinuscules(aCle);
  if (FDictParCle.contains(cle)) return false;
  TypeCleParIdRessourceEtModule paire{aIdRessource, aModule};
  if (!paire.EstNulle() && FDictParIdRessource.contains(paire)) Doublon();
  auto traduction = std::make_unique<TTraduction>(aCle, aIdRessource, aModule, aValeur);
  if (!paire.EstNulle()) FDictParIdRessource.emplace(paire, traduction.get());
  FDictParCle.emplace(std::move(cle), std::move(traduction));
  return true;
}

void TTableTraductions::ModifierTraduction(TTraduction& aTraduction, int32_t aIdRessource,
                                           TypeModule aModule) {
  TypeCleParIdRessourceEtModule ancienne{aTraduction.FIdRessource, aTraduction.FModule};
  TypeCleParIdRessourceEtModule nouvelle{aIdRessource, aModule};
  if (ancienne == nouvelle) return;
  if (!nouvelle.EstNulle()) {
    auto i = FDictParIdRessource.find(nouvelle);
    if (i != FDictParIdRessource.end() && i->second != &aTraduction) Doublon();
  }
  if (!ancienne.EstNulle()) {
    auto i = FDictParIdRessource.find(ancienne);
    if (i != FDictParIdRessource.end() && i->second == &aTraduction) FDictParIdRessource.erase(i);
  }
  if (!nouvelle.EstNulle()) FDictParIdRessource[nouvelle] = &aTraduction;
  aTraduction.FIdRessource = aIdRessource;
  aTraduction.FModule = aModule;
}

TTraduction* TTableTraductions::ChercherTraduction(std::string_view aCle) const {
  auto i = FDictParCle.find(EnMinuscules(aCle));
  return i == FDictParCle.end() ? nullptr : i->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(int32_t aIdRessource, TypeModule aModule) const {
  auto i = FDictParIdRessource.find({aIdRessource, aModule});
  return i == FDictParIdRessource.end() ? nullptr : i->second;
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions& aPersonnalisation) {
  for (auto& [cle, traduction] : FDictParCle)
    aPersonnalisation.PersonnaliserTraduction(traduction->FValeur);
}

}  // namespace calvane
