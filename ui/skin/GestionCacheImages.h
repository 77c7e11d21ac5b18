#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/Traduction.h"
#include "shared/images/CreerGraphique.h"

namespace calvane {

// The pictures that controls draw again and again, loaded once per class and name.
struct IGestionCacheImages : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{61D38BE1-8361-4210-A72C-F5B20F6DD396}");
  // Without copy the cache keeps the picture (valid until the cache is emptied); with copy
  // the caller owns a new one, equal to it.
  virtual TGraphique* GetImage(TypeClasseGraphique AClasse, const std::string& ANom) = 0;
  virtual std::unique_ptr<TGraphique> GetCopieImage(TypeClasseGraphique AClasse,
                                                    const std::string& ANom) = 0;
  // The cache owns the treatment; it makes the picture whose key is that name.
  virtual void AjouterTraitementImage(const std::string& ANom,
                                      std::unique_ptr<TTraitementImage> ATraitement) = 0;
  // "<class>-#<name>".
  virtual std::string CleImage(const std::string& ANom, TypeClasseGraphique AClasse) = 0;
  // Frees every cached picture that has a colour-blind variant, so that the next request loads
  // it in the display mode then in force.
  virtual void RetirerImagesDaltoniennes() = 0;
};

// The text that stands for a picture when a list is written as text.
struct IFournisseurTexteRemplacementImage : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3F7B2D85-A1C4-4E69-9B03-5D8E6C1F7A24}");
  // Empty when the picture is not a cached one or has no text.
  virtual std::string GetTexteRemplacement(const TGraphique* AGraphique) = 0;
  virtual void AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANom,
                                        TypeClasseGraphique AClasse) = 0;
};

// The name of a picture class in the cache's keys.
std::string NomClasseGraphique(TypeClasseGraphique AClasse);

// Emptied when the language changes. Main thread.
class TGestionCacheImages : public TObjetInterfacable,
                            public virtual IGestionCacheImages,
                            public virtual IFournisseurTexteRemplacementImage,
                            public virtual INotifiableChangementDeLangue {
  CALVANE_CLASSE(TGestionCacheImages, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionCacheImages, IFournisseurTexteRemplacementImage,
                     INotifiableChangementDeLangue)

 public:
  explicit TGestionCacheImages(const TModuleRessources& AModule);
  ~TGestionCacheImages() override;

  TGraphique* GetImage(TypeClasseGraphique AClasse, const std::string& ANom) override;
  std::unique_ptr<TGraphique> GetCopieImage(TypeClasseGraphique AClasse,
                                            const std::string& ANom) override;
  void AjouterTraitementImage(const std::string& ANom,
                              std::unique_ptr<TTraitementImage> ATraitement) override;
  std::string CleImage(const std::string& ANom, TypeClasseGraphique AClasse) override;
  void RetirerImagesDaltoniennes() override;
  std::string GetTexteRemplacement(const TGraphique* AGraphique) override;
  void AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANom,
                                TypeClasseGraphique AClasse) override;
  bool PreparerChangementDeLangue(TypeModule) override;
  void ValiderChangementDeLangue(TypeModule) override { Vider(); }

  void Vider();

 private:
  TModuleRessources FModule;
  std::map<std::string, std::unique_ptr<TGraphique>> FImages;
  std::vector<std::pair<std::string, std::unique_ptr<TTraitementImage>>> FTraitements;
  std::map<std::string, std::string> FTextes;
  std::map<const TGraphique*, std::string> FCles;
  // Listens to the program's language changes for the cache; a separate object so that the
  // notifier's reference does not keep the cache alive.
  TRef<INotifiableChangementDeLangue> FNotifiable;
};

}  // namespace calvane
