#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/affichage/ObjetAffichage.h"

namespace calvane {

enum TypeChangementUpdateCollectionAffichage : uint8_t { CUCA_Structure, CUCA_Libelles };
using TypeChangementsUpdateCollectionAffichage = uint8_t;

constexpr TypeChangementsUpdateCollectionAffichage EnsembleChangement(
    TypeChangementUpdateCollectionAffichage AChangement) {
  return static_cast<TypeChangementsUpdateCollectionAffichage>(1U << AChangement);
}

// An ordered list of display objects with the current one; owns them.
class TCollectionAffichage {
 public:
  // AOwner: the display object whose children these are, null for a root.
  explicit TCollectionAffichage(TObjetAffichage* AOwner = nullptr) : FOwner(AOwner) {}
  TCollectionAffichage(const TCollectionAffichage&) = delete;
  TCollectionAffichage& operator=(const TCollectionAffichage&) = delete;
  ~TCollectionAffichage();

  // The object is taken only when no object has its ID (any case): its position, else -1
  // and AObjetAffichage stays the caller's.
  int32_t Ajouter(std::unique_ptr<TObjetAffichage>& AObjetAffichage);
  int32_t Inserer(std::unique_ptr<TObjetAffichage>& AObjetAffichage, int32_t APosition);
  // Takes the object out into ARendu; the number of objects left.
  int32_t Supprimer(TObjetAffichage& AObjetAffichage, std::unique_ptr<TObjetAffichage>& ARendu);
  TObjetAffichage* GetItemFromIndex(int32_t APosition) const;
  TObjetAffichage* GetItemFromID(std::string_view AID) const;
  int32_t IndexOf(const TObjetAffichage* AObjetAffichage) const;
  int32_t Nombre() const { return static_cast<int32_t>(FList.size()); }
  int32_t NombreVisibles() const;

  static std::string FabriqueAdresse(std::string_view AAdresse, std::string_view AID);
  // The non-empty parts between the dots; null when there is none.
  static std::unique_ptr<std::vector<std::string>> SplitAdresse(std::string_view AAdresse);
  static bool IDValide(std::string_view AID);

  // Asks each object its state and texts, children first hidden with all their children.
  void Update(void* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements);

  TObjetAffichage* ObjetAffichageCourant() const { return FObjetAffichageCourant; }
  // The tab strip sets it directly when the current one cannot be shown.
  void SetObjetAffichageCourant(TObjetAffichage* AObjet) { FObjetAffichageCourant = AObjet; }
  TObjetAffichage* Owner() const { return FOwner; }

 private:
  bool IDPresent(std::string_view AID) const;

  TObjetAffichage* FObjetAffichageCourant = nullptr;
  std::vector<std::unique_ptr<TObjetAffichage>> FList;
  TObjetAffichage* FOwner;
};

}  // namespace calvane
