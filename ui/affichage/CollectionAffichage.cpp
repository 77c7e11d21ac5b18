#include "ui/affichage/CollectionAffichage.h"

#include <algorithm>

#include "platform/texte/Casse.h"

namespace calvane {

TCollectionAffichage::~TCollectionAffichage() {
  FObjetAffichageCourant = nullptr;
  FList.clear();
}

bool TCollectionAffichage::IDPresent(std::string_view AID) const {
  return GetItemFromID(AID) != nullptr;
}

int32_t TCollectionAffichage::Ajouter(std::unique_ptr<TObjetAffichage>& AObjetAffichage) {
  return Inserer(AObjetAffichage, Nombre());
}

int32_t TCollectionAffichage::Inserer(std::unique_ptr<TObjetAffichage>& AObjetAffichage,
                                      int32_t APosition) {
  if (AObjetAffichage == nullptr || IDPresent(AObjetAffichage->ID())) {
    return -1;
  }
  const int32_t position = std::clamp(APosition, 0, Nombre());
  AObjetAffichage->FCollection = this;
  FList.insert(FList.begin() + position, std::move(AObjetAffichage));
  return position;
}

int32_t TCollectionAffichage::Supprimer(TObjetAffichage& AObjetAffichage,
                                        std::unique_ptr<TObjetAffichage>& ARendu) {
  const int32_t position = IndexOf(&AObjetAffichage);
  if (position >= 0) {
    // The current object is forgotten with it, so that nothing points at what its taker frees.
    if (FObjetAffichageCourant == &AObjetAffichage) {
      FObjetAffichageCourant = nullptr;
    }
    ARendu = std::move(FList[position]);
    FList.erase(FList.begin() + position);
    ARendu->FCollection = nullptr;
  }
  return Nombre();
}

TObjetAffichage* TCollectionAffichage::GetItemFromIndex(int32_t APosition) const {
  if (APosition < 0 || APosition >= Nombre()) {
    return nullptr;
  }
  return FList[APosition].get();
}

TObjetAffichage* TCollectionAffichage::GetItemFromID(std::string_view AID) const {
  const std::string cherche = EnMajuscules(AID);
  for (const auto& objet : FList) {
    if (EnMajuscules(objet->ID()) == cherche) {
      return objet.get();
    }
  }
  return nullptr;
}

int32_t TCollectionAffichage::IndexOf(const TObjetAffichage* AObjetAffichage) const {
  for (size_t i = 0; i < FList.size(); ++i) {
    if (FList[i].get() == AObjetAffichage) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

int32_t TCollectionAffichage::NombreVisibles() const {
  return static_cast<int32_t>(std::count_if(FList.begin(), FList.end(),
                                            [](const auto& AObjet) { return AObjet->Visible(); }));
}

std::string TCollectionAffichage::FabriqueAdresse(std::string_view AAdresse, std::string_view AID) {
  std::string adresse(AAdresse);
  adresse += '.';
  adresse += AID;
  return adresse;
}

std::unique_ptr<std::vector<std::string>> TCollectionAffichage::SplitAdresse(
    std::string_view AAdresse) {
  auto parties = std::make_unique<std::vector<std::string>>();
  size_t debut = 0;
  while (debut <= AAdresse.size()) {
    size_t fin = AAdresse.find('.', debut);
    if (fin == std::string_view::npos) {
      fin = AAdresse.size();
    }
    if (fin > debut) {
      parties->emplace_back(AAdresse.substr(debut, fin - debut));
    }
    debut = fin + 1;
  }
  if (parties->empty()) {
    return nullptr;
  }
  return parties;
}

bool TCollectionAffichage::IDValide(std::string_view AID) {
  return AID.find('.') == std::string_view::npos;
}

void TCollectionAffichage::Update(void* AContexte,
                                  TypeChangementsUpdateCollectionAffichage& AChangements) {
  AChangements = 0;
  for (const auto& pointeur : FList) {
    TObjetAffichage& objet = *pointeur;
    const bool visible = objet.Visible();
    const bool actif = objet.Actif();
    const std::string libelle = objet.Libelle;
    const std::string libelleCourt = objet.LibelleCourt;
    const std::string description = objet.Description;
    TypeEtatObjetAffichage etat{true, actif, false};
    if (objet.SurMiseAJour) {
      objet.SurMiseAJour(AContexte, objet, etat);
    }
    if (objet.Libelle != libelle || objet.LibelleCourt != libelleCourt ||
        objet.Description != description) {
      AChangements |= EnsembleChangement(CUCA_Libelles);
    }
    TCollectionAffichage* sous = objet.SousCollection();
    if (sous != nullptr && etat.Visible && etat.Actif && sous->Nombre() > 0) {
      TypeChangementsUpdateCollectionAffichage changements = 0;
      sous->Update(AContexte, changements);
      etat.Visible = sous->NombreVisibles() > 0;
      AChangements |= changements;
    }
    if (etat.Visible != visible || etat.Actif != actif || etat.StructureChangee) {
      AChangements |= EnsembleChangement(CUCA_Structure);
      TSetupObjetAffichage::SetVisible(objet, etat.Visible);
      TSetupObjetAffichage::SetActif(objet, etat.Actif);
    }
  }
  TObjetAffichage* courant = FObjetAffichageCourant;
  if ((AChangements & EnsembleChangement(CUCA_Structure)) != 0 && courant != nullptr &&
      (!courant->Visible() || !courant->Actif())) {
    if (TObjetAffichage* voisin = courant->ObjetVoisin(true)) {
      FObjetAffichageCourant = voisin;
    }
  }
}

}  // namespace calvane
