#pragma once

// The head teacher's opinions on a pupil's exam file: six fixed opinions and
// those the school adds, ranked by their order.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationAvisChefDEtablissement : uint8_t {
  OCACDE_NonRempli,
  OCACDE_TresFavorable,
  OCACDE_Favorable,
  OCACDE_AssezFavorable,
  OCACDE_DoitFaireSesPreuves,
  OCACDE_CasSoumisAuJury,
  OCACDE_Defavorable
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationAvisChefDEtablissement, OCACDE_NonRempli,
                    OCACDE_TresFavorable, OCACDE_Favorable, OCACDE_AssezFavorable,
                    OCACDE_DoitFaireSesPreuves, OCACDE_CasSoumisAuJury, OCACDE_Defavorable)
inline constexpr int kNombreOriginesAvisChefDEtablissement = 7;

// The label of each origin.
extern const std::string_view
    kLibellesAvisChefDEtablissement[kNombreOriginesAvisChefDEtablissement];

struct TypeAvisChefDEtablissement {
  uint32_t Ident = 0;
  TypeOrigineCreationAvisChefDEtablissement OrigineCreation = OCACDE_NonRempli;
  std::string Libelle;
  int32_t Ordre = 0;
  bool Actif = false;
};
BOOST_DESCRIBE_STRUCT(TypeAvisChefDEtablissement, (),
                      (Ident, OrigineCreation, Libelle, Ordre, Actif))

class TXiAvisChefDEtablissement : public TXiMrv<TypeAvisChefDEtablissement> {
  CALVANE_CLASSE(TXiAvisChefDEtablissement, TXiMrv<TypeAvisChefDEtablissement>)

 public:
  TXiAvisChefDEtablissement();

  // Only the six predefined opinions enter the origin index.
  int32_t PredicatIndexOrigine(const TypeAvisChefDEtablissement& AAvis) const {
    return AAvis.OrigineCreation >= OCACDE_TresFavorable &&
                   AAvis.OrigineCreation <= OCACDE_Defavorable
               ? modeUnique
               : modeNonIndexe;
  }
  bool ArticleModifiable(uint32_t AAvis) override { return !EstAvisFixe(AAvis); }
  bool ArticleSupprimable(uint32_t AAvis) override { return !EstAvisFixe(AAvis); }

  // The predefined opinion of an origin 1..6; 0 for any other value or when
  // the row is missing.
  uint32_t AvisPredefini(int32_t AOrigine);
  std::string GetLibelle(uint32_t AAvis) const {
    return ArticleExiste(AAvis) ? Donnees(AAvis).Libelle : std::string();
  }

  // 0 when none.
  uint32_t AvisDOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) const;
  uint32_t AvisDeLibelle(const std::string& ALibelle) const;
  void AjouterAvisFixe(uint32_t ANumero) { FAvisFixes.Add(ANumero); }
  bool EstAvisFixe(uint32_t ANumero) const { return FAvisFixes.Contains(ANumero); }
  void Vider() override;

 private:
  TypeEnsembleCardinal FAvisFixes;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
