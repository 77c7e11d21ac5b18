#pragma once

// The time labels of the slots of a day: for each slot its start and its end,
// as a time and as the text shown to users ("08h30").

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

enum class TypePositionPlage : uint8_t { H_Debut, H_Fin };
BOOST_DESCRIBE_ENUM(TypePositionPlage, H_Debut, H_Fin)

struct TypeLibelleHoraire {
  uint32_t Ident = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = TypePositionPlage::H_Debut;
  TDateTime Horaire = 0;  // time part only
  std::string StrHoraire;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
BOOST_DESCRIBE_STRUCT(TypeLibelleHoraire, (),
                      (Ident, PlaceDansJour, PositionPlage, Horaire, StrHoraire, AffichageEcran,
                       AffichageImpression))

// Keeps the grid block for its whole life: the slots of a day come from it.
class TXiLibelleHoraire : public TXiMrv<TypeLibelleHoraire> {
  CALVANE_CLASSE(TXiLibelleHoraire, TXiMrv<TypeLibelleHoraire>)

 public:
  static std::unique_ptr<TXiLibelleHoraire> CreerDansBase(TBaseXi& ABase);
  explicit TXiLibelleHoraire(const IParametresGrille& AParametresGrille);

  uint32_t ArticleDePlace(uint32_t APlace, TypePositionPlage APosition);
  // False with an empty record when the slot has no label at that end.
  bool LireLibelle(uint32_t APlace, TypePositionPlage APosition, TypeLibelleHoraire& ALibelle);
  // 0, empty text, false when the label is missing.
  TDateTime GetHeure(TypePositionPlage APosition, uint32_t APlace);
  std::string GetStrHeure(TypePositionPlage APosition, uint32_t APlace);
  bool GetAffichageEcran(TypePositionPlage APosition, uint32_t APlace);
  bool GetAffichageImpression(TypePositionPlage APosition, uint32_t APlace);
  // The start or end label of the slot of the day; empty when the slot has none.
  std::string LibelleDebutPlace(uint32_t APlace) {
    return GetStrHeure(TypePositionPlage::H_Debut, APlace);
  }
  std::string LibelleFinPlace(uint32_t APlace) {
    return GetStrHeure(TypePositionPlage::H_Fin, APlace);
  }

  // For APlace = PlacesParJour (just after the last slot): the last slot's end.
  std::string StrHeureDebutDePlace(uint32_t APlace);
  // The start of the next slot; the last slot's own end for the last slot and after it.
  std::string StrHeureFinDePlace(uint32_t APlace);

  // Outside text: "08h30", "9h", "10" read as times; what does not convert
  // reads 0:00; hours above 23 give a whole day; minutes of 60 or more raise
  // EConvertError.
  static TDateTime HeureDeStrHoraire(std::string_view AStrHoraire);
  // False, with both 0, when a part does not convert.
  static bool DecomposerStrHoraire(std::string_view AStrHoraire, uint32_t& AHeures,
                                   uint32_t& AMinutes);
  // "08h30".
  static std::string StrHoraireDeHeure(TDateTime AHeure);
  // "13:05": the time of day, hours and minutes on two digits each.
  static std::string HeureEnChaine(TDateTime AHeure);

  // Arrays of PlacesParJour + 1 labels indexed by slot; a row of a slot beyond
  // them is left out and traced. Answers the number of rows left out.
  int32_t TableauxLibelles(std::vector<TypeLibelleHoraire>& ADebuts,
                           std::vector<TypeLibelleHoraire>& AFins);

  const IParametresGrille& ParametresGrille() const { return FParametresGrille; }

 private:
  const IParametresGrille& FParametresGrille;
  TIndex* FIndexPlace;
};

}  // namespace calvane
