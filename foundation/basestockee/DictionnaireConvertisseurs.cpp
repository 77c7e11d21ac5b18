/*
 * Holds named converter objects during a load and runs them at two moments: after a table of a
 * given class, and after the whole base. Registration asks each object which interfaces it has and
 * files it accordingly, so one object may serve at both moments. The dictionary owns the objects;
 * the post-read list refers to them by name and the post-table lists by interface, and removal has
 * to clean all three. Old-to-new number tables are ordinary entries reached through the same
 * names.
 */
#include "foundation/basestockee/DictionnaireConvertisseurs.h"

#include "foundation/objet/OptionsLibrairies.h"

namespace calvane {

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  // emplace does not overwrite, so after the exception the first translation is still in force.
  if (!FTranslations.emplace(AAncienneValeur, ANouvelleValeur).second)
    throw EListError("Valeur déjà présente");
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
  // Tested before the map, so 0 gives 0 even if a translation was added for it.
  if (AAncienneValeur == 0) return 0;
  auto i = FTranslations.find(AAncienneValeur);
  return i == FTranslations.end() ? 0 : i->second;
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(
    const std::string& ANom, std::unique_ptr<TObjetInterfacable> AConvertisseur) {
  // On either early return the parameter still owns the object and frees it.
  if (!AConvertisseur || FDictionnaire.contains(ANom)) return;
  // Asked before the move, after which AConvertisseur is empty.
  const bool postLecture = Interroger<IConvertisseurPostLecture>(AConvertisseur.get()) != nullptr;
  FDictionnaire.emplace(ANom, std::move(AConvertisseur));
  if (postLecture) FListeConvertisseursPostLecture.push_back(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(
    const std::string& ANom, std::unique_ptr<TObjetInterfacable> AConvertisseur,
    const std::vector<const TClasse*>& AExecuterApres) {
  // The interface is fetched while AConvertisseur still holds the object; the next call takes it
  // away.
  TRef<IConvertisseurPostTable> postTable =
      Interroger<IConvertisseurPostTable>(AConvertisseur.get());
  AjouterConvertisseur(ANom, std::move(AConvertisseur));
  // An object without the post-table interface stays reachable by name but is tied to no class.
  if (!postTable) return;
  for (const TClasse* classe : AExecuterApres)
    FConvertisseursPostTable[classe].push_back(postTable);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const std::string& ANom) {
  AjouterConvertisseur(ANom, CreerPossede<TTranslateurCardinal>());
}

void TDictionnaireConvertisseurs::AjouterTranslation(const std::string& ANom,
                                                     uint32_t AAncienneValeur,
                                                     uint32_t ANouvelleValeur) {
  // An unknown name, or an object that is not a translator, is passed over silently; a duplicate
  // old value still raises EListError.
  if (auto translateur = Interroger<ITranslateurCardinal>(Get(ANom)))
    translateur->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const std::string& ANom,
                                                 uint32_t AAncienneValeur) {
  auto translateur = Interroger<ITranslateurCardinal>(Get(ANom));
  return translateur ? translateur->Translater(AAncienneValeur) : 0;
}

TObjetInterfacable* TDictionnaireConvertisseurs::Get(const std::string& ANom) const {
  auto i = FDictionnaire.find(ANom);
  return i == FDictionnaire.end() ? nullptr : i->second.get();
}

void TDictionnaireConvertisseurs::Supprimer(const std::string& ANom) {
  auto i = FDictionnaire.find(ANom);
  if (i == FDictionnaire.end()) return;
  // Post-table references to the object go with it.
  TObjetInterfacable* objet = i->second.get();
  // Done while the object is still alive, since MemeObjet has to compare it with each reference.
  // Erasing the dictionary entry comes last because that frees it.
  for (auto& [classe, liste] : FConvertisseursPostTable)
    std::erase_if(liste, [objet](const TRef<IConvertisseurPostTable>& AConvertisseur) {
      return MemeObjet(AConvertisseur.get(), objet);
    });
  std::erase(FListeConvertisseursPostLecture, ANom);
  FDictionnaire.erase(i);
}

void TDictionnaireConvertisseurs::TraiterPostLecture(TRef<IErreur>& AErreur) {
  static constexpr char kTitre[] =
      "---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture";
  // The list is walked in place, so a converter must not add or remove a post-read converter from
  // within Executer.
  for (const std::string& nom : FListeConvertisseursPostLecture) {
    auto convertisseur = Interroger<IConvertisseurPostLecture>(Get(nom));
    if (!convertisseur) continue;
    // A fresh error for each converter keeps one converter's failure out of the next one's.
    TRef<IErreur> erreur;
    try {
      convertisseur->Executer(erreur);
    } catch (const Exception& e) {
      // Replaces whatever the converter had put in erreur before raising.
      erreur = Creer<TErreur>(e.what());
    }
    TErreur_::AttacherA(erreur, AErreur, kTitre);
  }
}

void TDictionnaireConvertisseurs::TraiterPostTable(const TClasse* AXiClass,
                                                   TRef<IErreur>& AErreur) {
  // The class is matched exactly: a converter registered for a parent class does not run for its
  // descendants.
  auto i = FConvertisseursPostTable.find(AXiClass);
  if (i == FConvertisseursPostTable.end()) return;
  for (const auto& convertisseur : i->second) {
    TRef<IErreur> erreur;
    try {
      convertisseur->Executer(AXiClass, erreur);
    } catch (const Exception&) {
      if (OptionsLibrairies().debug) throw;
      // Skips the attachment below, so errors the converter had collected before raising are
      // dropped with it.
      continue;
    }
    TErreur_::AttacherA(erreur, AErreur, "Erreurs");
  }
}

}  // namespace calvane
