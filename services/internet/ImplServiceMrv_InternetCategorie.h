#pragma once

// The web spaces' news categories and their images (external files of kind 6 named after the
// category's Ident); the data server's side hands an image to a client. Main thread only.

#include "storage/tables/internet/ServiceInternetCategorie.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInternetCategorie : public TServiceMorvex,
                                  public virtual IServiceInternetCategorie,
                                  public virtual IServiceInternetCategorieServeur {
  CALVANE_CLASSE(TServiceInternetCategorie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInternetCategorie, IServiceInternetCategorieServeur)

 public:
  // The kind of the categories' image files.
  static constexpr uint32_t kGenreFichier = 6;

  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_CATEGORIE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceInternetCategorie(CALVANE_PP_DECLARER_OPERATION_CATEGORIE)
      CALVANE_METHODES_IServiceInternetCategorieServeur(CALVANE_PP_DECLARER_OPERATION_CATEGORIE)
#undef CALVANE_PP_DECLARER_OPERATION_CATEGORIE

          protected : void DeclarerProxies() override;

 private:
  TXiInternetCategorie& Categories() const;
};

}  // namespace calvane
