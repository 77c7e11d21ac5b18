#include "ui/affichage/ObjetAffichage.h"

#include <algorithm>
#include <vector>

#include "ui/affichage/CollectionAffichage.h"

namespace calvane {

TObjetAffichage::TObjetAffichage(std::string AID) : FID(std::move(AID)) {}

TObjetAffichage::~TObjetAffichage() = default;

TCollectionAffichage& TObjetAffichage::CreerSousCollection() {
  if (!FSousCollection) {
    FSousCollection = std::make_unique<TCollectionAffichage>(this);
  }
  return *FSousCollection;
}

void TObjetAffichage::SetLibelles(const TChaineRessource* ALibelle,
                                  const TChaineRessource* ALibelleCourt,
                                  const TChaineRessource* ADescription) {
  if (ALibelle != nullptr) {
    FRessourceLibelle = ALibelle;
    Libelle = ChaineRessource(*ALibelle);
  }
  if (ALibelleCourt != nullptr) {
    FRessourceLibelleCourt = ALibelleCourt;
    LibelleCourt = ChaineRessource(*ALibelleCourt);
  }
  if (ADescription != nullptr) {
    FRessourceDescription = ADescription;
    Description = ChaineRessource(*ADescription);
  }
}

bool TObjetAffichage::EstCourant() const {
  return FCollection != nullptr && FCollection->ObjetAffichageCourant() == this;
}

TObjetAffichage* TObjetAffichage::ObjetParent() const {
  return FCollection != nullptr ? FCollection->Owner() : nullptr;
}

bool TObjetAffichage::EstAccessible() const {
  const TObjetAffichage* parent = ObjetParent();
  return FActif && FVisible && (parent == nullptr || parent->EstAccessible());
}

namespace {

TObjetAffichage* PremierAutreAccessible(const TCollectionAffichage& ACollection,
                                        const TObjetAffichage* AExclu) {
  for (int32_t i = 0; i < ACollection.Nombre(); ++i) {
    TObjetAffichage* objet = ACollection.GetItemFromIndex(i);
    if (objet != AExclu && objet->Actif() && objet->Visible()) {
      return objet;
    }
  }
  return nullptr;
}

}  // namespace

TObjetAffichage* TObjetAffichage::ObjetVoisin(bool AMemeNiveau) const {
  const TObjetAffichage* parent = ObjetParent();
  if (parent == nullptr || AMemeNiveau) {
    return FCollection != nullptr ? PremierAutreAccessible(*FCollection, this) : nullptr;
  }
  if (parent->EstAccessible()) {
    if (TObjetAffichage* voisin = PremierAutreAccessible(*FCollection, this)) {
      return voisin;
    }
  }
  return parent->ObjetVoisin(false);
}

bool TObjetAffichage::Activer(bool AAvecParents, bool AParam) {
  // Deepest first: the current descendants, the object, then its parents.
  std::vector<TObjetAffichage*> chaine;
  for (TCollectionAffichage* sous = FSousCollection.get();
       sous != nullptr && sous->ObjetAffichageCourant() != nullptr;) {
    TObjetAffichage* courant = sous->ObjetAffichageCourant();
    chaine.push_back(courant);
    sous = courant->SousCollection();
  }
  std::reverse(chaine.begin(), chaine.end());
  chaine.push_back(this);
  if (AAvecParents) {
    for (TObjetAffichage* parent = ObjetParent(); parent != nullptr;
         parent = parent->ObjetParent()) {
      chaine.push_back(parent);
    }
  }
  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    if ((*it)->SurDemandeActivation) {
      bool accepter = true;
      (*it)->SurDemandeActivation(**it, AParam, accepter);
      if (!accepter) {
        return false;
      }
    }
  }
  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    TObjetAffichage* element = *it;
    TCollectionAffichage* collection = element->FCollection;
    if (collection == nullptr) {
      continue;
    }
    if (TObjetAffichage* ancien = collection->ObjetAffichageCourant()) {
      ancien->Desactiver(AParam);
    }
    collection->SetObjetAffichageCourant(element);
    if (element->SurActivation) {
      element->SurActivation(*element, AParam, element == this);
    }
  }
  return true;
}

void TObjetAffichage::Desactiver(bool AParam) {
  if (SurDesactivation) {
    SurDesactivation(*this, AParam);
  }
  if (FSousCollection != nullptr) {
    if (TObjetAffichage* courant = FSousCollection->ObjetAffichageCourant()) {
      courant->Desactiver(AParam);
    }
  }
}

}  // namespace calvane
