#pragma once

// Course labels: a reason shown in the timetables on the weeks a course is
// marked (a teacher absent, a course cancelled, moved, replaced...), with one
// text per kind of resource. Seventeen built-in labels are found by their
// origin and may not be deleted.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/TableauParEnum.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationEtiquetteCours : uint8_t {
  OCEC_Utilisateur,
  OCEC_Pre_AbsProfMotifAdmn,
  OCEC_Pre_AbsProfMotifPerso,
  OCEC_Pre_AbsProfMotifAcc,
  OCEC_Pre_AbsenceClasse,
  OCEC_Pre_AnnuleParConseil,
  OCEC_Pre_Annule,
  OCEC_Pre_Deplace,
  OCEC_Pre_Exceptionnel,
  OCEC_Pre_Maintenu,
  OCEC_Pre_Modifie,
  OCEC_Pre_Permanence,
  OCEC_Pre_Remplacement,
  OCEC_Pre_ATraiter,
  OCEC_Pre_Reporte,
  OCEC_Pre_Report,
  OCEC_Pre_ReservationSalle,
  OCEC_Pre_ChangementSalle
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationEtiquetteCours, OCEC_Utilisateur, OCEC_Pre_AbsProfMotifAdmn,
                    OCEC_Pre_AbsProfMotifPerso, OCEC_Pre_AbsProfMotifAcc, OCEC_Pre_AbsenceClasse,
                    OCEC_Pre_AnnuleParConseil, OCEC_Pre_Annule, OCEC_Pre_Deplace,
                    OCEC_Pre_Exceptionnel, OCEC_Pre_Maintenu, OCEC_Pre_Modifie, OCEC_Pre_Permanence,
                    OCEC_Pre_Remplacement, OCEC_Pre_ATraiter, OCEC_Pre_Reporte, OCEC_Pre_Report,
                    OCEC_Pre_ReservationSalle, OCEC_Pre_ChangementSalle)

using TypeOriginesCreationEtiquetteCours = TEnsemble<TypeOrigineCreationEtiquetteCours>;
// Every origin but OCEC_Utilisateur: one predefined tag each.
constexpr TypeOriginesCreationEtiquetteCours OriginesEtiquettesCoursPredefinies() {
  TypeOriginesCreationEtiquetteCours origines;
  for (int32_t o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o)
    origines.Inclure(static_cast<TypeOrigineCreationEtiquetteCours>(o));
  return origines;
}
// The origins that the filtered index on the origin keeps.
constexpr TypeOriginesCreationEtiquetteCours OriginesEtiquettesCoursFiltrees() {
  return OriginesEtiquettesCoursPredefinies();
}

using TypeLibellesEtiquettesParGenre = TTableauParEnum<TypeGenreRessource, std::string>;

struct TypeEtiquetteCours {
  // Declared so that the record is not an aggregate: the field count of an
  // aggregate holding an array of strings is beyond the compiler.
  TypeEtiquetteCours() = default;

  uint32_t Ident = 0;
  TypeOrigineCreationEtiquetteCours OrigineCreation = OCEC_Utilisateur;
  std::string Raison;  // unique
  std::string Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
BOOST_DESCRIBE_STRUCT(TypeEtiquetteCours, (), (Ident, OrigineCreation, Raison, Code, Libelles))

using TXiEtiquetteCours_Base = TXiMrv<TypeEtiquetteCours>;

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
  CALVANE_CLASSE(TXiEtiquetteCours, TXiEtiquetteCours_Base)

 public:
  static constexpr TypeOrigineCreationEtiquetteCours kPremiereOrigineStd =
      OCEC_Pre_AbsProfMotifAdmn;
  static constexpr TypeOrigineCreationEtiquetteCours kDerniereOrigineStd = OCEC_Pre_ChangementSalle;

  TXiEtiquetteCours();

  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProtegees.Contains(ANumero); }
  int32_t PredicatIndexOrigine(const TypeEtiquetteCours& AEtiquette) const;

  // The built-in row of the origin; 0 when none.
  uint32_t GetNumeroStd(TypeOrigineCreationEtiquetteCours AOrigine);
  uint32_t EtiquetteDeRaison(const std::string& ARaison);
  // With ATolerant: the first row at or after the 7-bit form of the text,
  // when its reason and the text, trimmed, match ignoring case and accents.
  uint32_t EtiquetteDeRaisonTolerante(const std::string& ARaison, bool ATolerant);
  std::string RaisonDEtiquette(uint32_t AEtiquette) const;
  std::string LibelleDEtiquette(uint32_t AEtiquette, TypeGenreRessource AGenre) const;
  std::string RaisonStd(TypeOrigineCreationEtiquetteCours AOrigine);
  std::string LibelleStd(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre);
  TypeOrigineCreationEtiquetteCours OrigineDEtiquette(uint32_t AEtiquette) const;
  // A protected row may change but not go.
  void ProtegerEtiquette(uint32_t AEtiquette) { FProtegees.Add(AEtiquette); }
  bool EstProtegee(uint32_t AEtiquette) const { return FProtegees.Contains(AEtiquette); }
  // The built-in label of an absence motive kind (top bit ignored).
  static TypeOrigineCreationEtiquetteCours OrigineDeMotif(uint8_t AGenreMotif);

 private:
  TIndex* FIndexRaison;
  TIndex* FIndexOrigine;
  // Follows the table: emptied with it, rolled back with it.
  TEnsembleNumerosArticles FProtegees{*this};
};

}  // namespace calvane
