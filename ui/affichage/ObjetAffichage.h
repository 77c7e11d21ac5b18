#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/ChaineRessource.h"
#include "ui/listes/CouleursSysteme.h"

namespace calvane {

class TCollectionAffichage;
class TObjetAffichage;

struct TypeEtatObjetAffichage {
  bool Visible = true;
  bool Actif = true;
  bool StructureChangee = false;
};

using TSurMiseAJourObjetAffichage =
    std::function<void(void* AContexte, TObjetAffichage& AObjet, TypeEtatObjetAffichage& AEtat)>;
using TSurActivationObjetAffichage =
    std::function<void(TObjetAffichage& AObjet, bool AParam, bool ACible)>;
using TSurDemandeActivationObjetAffichage =
    std::function<void(TObjetAffichage& AObjet, bool AParam, bool& AAccepter)>;
using TSurDesactivationObjetAffichage = std::function<void(TObjetAffichage& AObjet, bool AParam)>;

// One entry of a display tree (a server, one of its pages): texts, visibility, activity and
// optionally children; owned by the collection that holds it.
class TObjetAffichage : public TObjetInterfacable {
  CALVANE_CLASSE(TObjetAffichage, TObjetInterfacable)

 public:
  explicit TObjetAffichage(std::string AID);
  ~TObjetAffichage() override;

  virtual TColor CouleurActif() const { return clRed; }
  virtual TColor CouleurMenu() const { return clBtnFace; }
  virtual TColor CouleurSelectionMenu() const { return clHighlight; }
  virtual TColor CouleurBordureMenu() const { return clBlack; }
  virtual const TImage32* ImageMenu() const { return nullptr; }

  // Each string given is kept and its text loaded; a null one leaves its text alone.
  void SetLibelles(const TChaineRessource* ALibelle, const TChaineRessource* ALibelleCourt,
                   const TChaineRessource* ADescription);

  bool EstCourant() const;
  bool EstAccessible() const;
  TObjetAffichage* ObjetParent() const;
  // The first other active and visible object of its collection; unless AMemeNiveau, the
  // search goes on up the accessible parents.
  TObjetAffichage* ObjetVoisin(bool AMemeNiveau) const;
  // Makes the object current, with its current descendants and, when AAvecParents, its
  // parents; false when one of them refused, nothing changed then.
  bool Activer(bool AAvecParents, bool AParam);
  void Desactiver(bool AParam);

  const std::string& ID() const { return FID; }
  TCollectionAffichage* Collection() const { return FCollection; }
  TCollectionAffichage* SousCollection() const { return FSousCollection.get(); }
  bool Visible() const { return FVisible; }
  bool Actif() const { return FActif; }

  std::string Libelle;
  std::string LibelleCourt;
  std::string Description;
  TSurMiseAJourObjetAffichage SurMiseAJour;
  TSurActivationObjetAffichage SurActivation;
  TSurDemandeActivationObjetAffichage SurDemandeActivation;
  TSurDesactivationObjetAffichage SurDesactivation;

 protected:
  // For the objects that have children.
  TCollectionAffichage& CreerSousCollection();

 private:
  friend class TCollectionAffichage;
  friend class TSetupObjetAffichage;

  std::string FID;
  TCollectionAffichage* FCollection = nullptr;
  std::unique_ptr<TCollectionAffichage> FSousCollection;
  bool FVisible = true;
  bool FActif = true;
  const TChaineRessource* FRessourceLibelle = nullptr;
  const TChaineRessource* FRessourceLibelleCourt = nullptr;
  const TChaineRessource* FRessourceDescription = nullptr;
};

// The only writers of the two flags.
class TSetupObjetAffichage {
 public:
  static void SetActif(TObjetAffichage& AObjetAffichage, bool AActif) {
    AObjetAffichage.FActif = AActif;
  }
  static void SetVisible(TObjetAffichage& AObjetAffichage, bool AVisible) {
    AObjetAffichage.FVisible = AVisible;
  }
};

}  // namespace calvane
