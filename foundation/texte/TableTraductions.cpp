/*
 * Files translations under two indexes that must agree: one by lower-cased key, which owns them,
 * and one by identifier and module, which only points to them. Creating and moving a translation
 * check for a duplicate pair before touching either index, so that a refusal leaves both as they
 * were.
 */
#include "foundation/texte/TableTraductions.h"

#include "platform/texte/Casse.h"

namespace calvane {

namespace {

[[noreturn]] void Doublon() {
  throw EListError("Les doublons ne sont pas autorisés");
}

}  // namespace

bool TTableTraductions::CreerTraduction(const std::string& ACle, int32_t AIdRessource,
                                        TypeModule AModule, const std::string& AValeur) {
  std::string cle = EnMinuscules(ACle);
  if (FDictParCle.contains(cle)) return false;
  TypeCleParIdRessourceEtModule paire{AIdRessource, AModule};
  // Only 0, 0 counts as no pair: (5, 0) and (0, 2) are filed and must be unique.
  if (!paire.EstNulle() && FDictParIdRessource.contains(paire)) Doublon();
  auto traduction = std::make_unique<TTraduction>(ACle, AIdRessource, AModule, AValeur);
  // The pointer stays valid once ownership moves into the other map, since the object itself does
  // not move.
  if (!paire.EstNulle()) FDictParIdRessource.emplace(paire, traduction.get());
  FDictParCle.emplace(std::move(cle), std::move(traduction));
  return true;
}

void TTableTraductions::ModifierTraduction(TTraduction& ATraduction, int32_t AIdRessource,
                                           TypeModule AModule) {
  TypeCleParIdRessourceEtModule ancienne{ATraduction.FIdRessource, ATraduction.FModule};
  TypeCleParIdRessourceEtModule nouvelle{AIdRessource, AModule};
  if (ancienne == nouvelle) return;
  if (!nouvelle.EstNulle()) {
    auto i = FDictParIdRessource.find(nouvelle);
    if (i != FDictParIdRessource.end() && i->second != &ATraduction) Doublon();
  }
  if (!ancienne.EstNulle()) {
    auto i = FDictParIdRessource.find(ancienne);
    // Removes the old entry only if it points to this translation, so that another one's filing is
    // left alone.
    if (i != FDictParIdRessource.end() && i->second == &ATraduction) FDictParIdRessource.erase(i);
  }
  if (!nouvelle.EstNulle()) FDictParIdRessource[nouvelle] = &ATraduction;
  ATraduction.FIdRessource = AIdRessource;
  ATraduction.FModule = AModule;
}

TTraduction* TTableTraductions::ChercherTraduction(std::string_view ACle) const {
  auto i = FDictParCle.find(EnMinuscules(ACle));
  return i == FDictParCle.end() ? nullptr : i->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource, TypeModule AModule) const {
  // The pair 0, 0 finds nothing, as it is never filed.
  auto i = FDictParIdRessource.find({AIdRessource, AModule});
  return i == FDictParIdRessource.end() ? nullptr : i->second;
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions& APersonnalisation) {
  // Only the text is handed out for change, so both indexes stay valid; the order of the visits is
  // unspecified.
  for (auto& [cle, traduction] : FDictParCle)
    APersonnalisation.PersonnaliserTraduction(traduction->FValeur);
}

}  // namespace calvane
