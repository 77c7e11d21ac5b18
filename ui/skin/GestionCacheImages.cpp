#include "ui/skin/GestionCacheImages.h"

#include "shared/langue/ChangementDeLangue.h"

namespace calvane {
namespace {

class TNotifiableGestionCacheImages : public TObjetInterfacable,
                                      public virtual INotifiableChangementDeLangue {
  CALVANE_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)

 public:
  explicit TNotifiableGestionCacheImages(TGestionCacheImages& ACache) : FCache(ACache) {}
  bool PreparerChangementDeLangue(TypeModule AModule) override {
    return FCache.PreparerChangementDeLangue(AModule);
  }
  void ValiderChangementDeLangue(TypeModule AModule) override {
    FCache.ValiderChangementDeLangue(AModule);
  }

 private:
  TGestionCacheImages& FCache;
};

}  // namespace

std::string NomClasseGraphique(TypeClasseGraphique AClasse) {
  switch (AClasse) {
    case TypeClasseGraphique::Bitmap:
      return "TBitmap";
    case TypeClasseGraphique::Icone:
      return "TIcon";
    case TypeClasseGraphique::Png:
      return "TQSPngImage";
    case TypeClasseGraphique::Jpeg:
      return "TJPEGImage";
    case TypeClasseGraphique::Metafichier:
      return "TMetafile";
  }
  return "TQSPngImage";
}

TGestionCacheImages::TGestionCacheImages(const TModuleRessources& AModule) : FModule(AModule) {
  for (const auto& [nom, texte] :
       {std::pair{"CocheVerte", "X"}, std::pair{"CocheGrise", "(X)"},
        std::pair{"CocheCroixRouge", "X"}, std::pair{"CocheCroixGrise", "(X)"}})
    AjouterTexteRemplacement(texte, nom, TypeClasseGraphique::Png);
  FNotifiable = Creer<TNotifiableGestionCacheImages>(*this);
  AbonnerChangementDeLangue(FNotifiable);
}

TGestionCacheImages::~TGestionCacheImages() {
  DesabonnerChangementDeLangue(FNotifiable);
}

std::string TGestionCacheImages::CleImage(const std::string& ANom, TypeClasseGraphique AClasse) {
  return NomClasseGraphique(AClasse) + "-#" + ANom;
}

TGraphique* TGestionCacheImages::GetImage(TypeClasseGraphique AClasse, const std::string& ANom) {
  const std::string cle = CleImage(ANom, AClasse);
  if (const auto trouve = FImages.find(cle); trouve != FImages.end()) return trouve->second.get();
  std::unique_ptr<TGraphique> graphique;
  for (const auto& [nom, traitement] : FTraitements)
    if (nom == cle) {
      graphique = traitement->Traitement();
      break;
    }
  if (!graphique) graphique = CreerGraphique(FModule, AClasse, ANom);
  TGraphique* garde = graphique.get();
  FImages[cle] = std::move(graphique);
  if (FTextes.count(cle)) FCles[garde] = cle;
  return garde;
}

std::unique_ptr<TGraphique> TGestionCacheImages::GetCopieImage(TypeClasseGraphique AClasse,
                                                               const std::string& ANom) {
  return std::make_unique<TGraphique>(*GetImage(AClasse, ANom));
}

void TGestionCacheImages::AjouterTraitementImage(const std::string& ANom,
                                                 std::unique_ptr<TTraitementImage> ATraitement) {
  FTraitements.emplace_back(ANom, std::move(ATraitement));
}

std::string TGestionCacheImages::GetTexteRemplacement(const TGraphique* AGraphique) {
  const auto cle = FCles.find(AGraphique);
  if (cle == FCles.end()) return {};
  const auto texte = FTextes.find(cle->second);
  return texte == FTextes.end() ? std::string() : texte->second;
}

void TGestionCacheImages::AjouterTexteRemplacement(const std::string& ATexte,
                                                   const std::string& ANom,
                                                   TypeClasseGraphique AClasse) {
  FTextes[CleImage(ANom, AClasse)] = ATexte;
}

bool TGestionCacheImages::PreparerChangementDeLangue(TypeModule) {
  Vider();
  return true;
}

void TGestionCacheImages::RetirerImagesDaltoniennes() {
  constexpr TypeClasseGraphique KClasses[] = {
      TypeClasseGraphique::Bitmap, TypeClasseGraphique::Icone, TypeClasseGraphique::Png,
      TypeClasseGraphique::Jpeg, TypeClasseGraphique::Metafichier};
  for (auto image = FImages.begin(); image != FImages.end();) {
    bool variante = false;
    for (const TypeClasseGraphique classe : KClasses) {
      const std::string prefixe = NomClasseGraphique(classe) + "-#";
      if (image->first.rfind(prefixe, 0) == 0) {
        variante = AVarianteDaltonienne(FModule, classe, image->first.substr(prefixe.size()));
        break;
      }
    }
    if (!variante) {
      ++image;
      continue;
    }
    FCles.erase(image->second.get());
    image = FImages.erase(image);
  }
}

void TGestionCacheImages::Vider() {
  FCles.clear();
  FImages.clear();
}

}  // namespace calvane
