/*
 * Declares the record of one orientation line and the table that stores such lines. A line names
 * its pupil, orientation, speciality, school, option and zone by number, and the table keeps a
 * reference to each of those six tables and an index for each number. Callers find one line by
 * pupil, kind and rank, or list the lines that share one of the numbers. The six tables are not
 * owned here, so they must outlive this one.
 */
#pragma once

// The orientation lines of each pupil: the family's requests of the second and
// third terms, the class council's opinion and decisions, the final and the
// effective orientation, each ranked among the pupil's lines of its kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

// Forward declarations are enough, since this header uses these types only by reference; the
// source file includes the tables' full headers.
class TBaseXi;
class TXiEleve;
class TXiEtablissement;
class TXiOption;
class TXiOrientation;
class TXiSpecialite;
class TXiZone;

// The order of the values matters: a pupil's lines are sorted by kind, so the family's requests
// come before the council's opinion and decisions.
enum TypeGenreOrientation : uint8_t {
  CO_Aucune,
  CO_DemandeFamilleT2,
  CO_DemandeFamilleT3,
  CO_AvisConseil,
  CO_DecisionConseil,
  CO_DecisionDefinitive,
  CO_OrientationEffective
};
BOOST_DESCRIBE_ENUM(TypeGenreOrientation, CO_Aucune, CO_DemandeFamilleT2, CO_DemandeFamilleT3,
                    CO_AvisConseil, CO_DecisionConseil, CO_DecisionDefinitive,
                    CO_OrientationEffective)

enum TypeAvisOrientation : uint8_t {
  AVO_Aucun,
  AVO_Favorable,
  AVO_Reserve,
  AVO_Defavorable,
  // The values do not rise with approval: AVO_Defavorable is 3 and AVO_TresFavorable is 4, so
  // opinions must not be compared by size.
  AVO_TresFavorable
};
BOOST_DESCRIBE_ENUM(TypeAvisOrientation, AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable,
                    AVO_TresFavorable)

enum TypeOrigineSaisieOrientation : uint8_t { OSO_Aucune, OSO_Internet, OSO_Calvane, OSO_Dalvarin };
BOOST_DESCRIBE_ENUM(TypeOrigineSaisieOrientation, OSO_Aucune, OSO_Internet, OSO_Calvane,
                    OSO_Dalvarin)

enum TypeReponseParent : uint8_t { TRP_Aucune, TRP_Acceptation, TRP_Refus };
BOOST_DESCRIBE_ENUM(TypeReponseParent, TRP_Aucune, TRP_Acceptation, TRP_Refus)

struct TypeOrientationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreOrientation GenreOrientation = CO_Aucune;
  // Rank among the pupil's lines of the same kind; two lines may share it only if their pupil or
  // kind differs.
  uint32_t Ordre = 0;
  // A row number in the orientation table. The speciality, school, option and zone numbers below
  // work the same way in their own tables, and 0 is their initial value.
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroSpecialite = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroOption = 0;
  std::string Commentaire;
  uint32_t NumeroZone = 0;
  TypeAvisOrientation AvisConseil = AVO_Aucun;
  TypeOrigineSaisieOrientation OrigineSaisie = OSO_Aucune;
  std::string AvisDetaille;
  TypeReponseParent AcceptationDesParents = TRP_Aucune;
};
// A field added to the record must be listed here as well, or Boost.Describe will not see it.
BOOST_DESCRIBE_STRUCT(TypeOrientationEleve, (),
                      (Ident, NumeroEleve, GenreOrientation, Ordre, NumeroOrientation,
                       NumeroSpecialite, NumeroEtablissement, NumeroOption, Commentaire, NumeroZone,
                       AvisConseil, OrigineSaisie, AvisDetaille, AcceptationDesParents))

using TXiOrientationEleve_Base = TXiMrv<TypeOrientationEleve>;

class TXiOrientationEleve : public TXiOrientationEleve_Base {
  CALVANE_CLASSE(TXiOrientationEleve, TXiOrientationEleve_Base)

 public:
  static std::unique_ptr<TXiOrientationEleve> CreerDansBase(TBaseXi& ABase);
  // Keeps every table for its whole life.
  TXiOrientationEleve(TXiEleve& AEleves, TXiEtablissement& AEtablissements, TXiOption& AOptions,
                      TXiOrientation& AOrientations, TXiSpecialite& ASpecialites, TXiZone& AZones);

  void DeclarerReferencements() override;

  // The number of the single line with that pupil, kind and rank; 0 when none.
  uint32_t OrientationDEleve(uint32_t ANumeroEleve, TypeGenreOrientation AGenre, uint32_t AOrdre);
  // By kind, then rank.
  std::vector<uint32_t> OrientationsDEleve(uint32_t ANumeroEleve);
  // This list and the four after it go through indexes that are not unique, so one number may
  // bring back the lines of many pupils.
  std::vector<uint32_t> OrientationsDEtablissement(uint32_t ANumero);
  std::vector<uint32_t> OrientationsDOption(uint32_t ANumero);
  std::vector<uint32_t> OrientationsDOrientation(uint32_t ANumero);
  std::vector<uint32_t> OrientationsDeSpecialite(uint32_t ANumero);
  std::vector<uint32_t> OrientationsDeZone(uint32_t ANumero);
  // The label of the line's orientation.
  std::string LibelleOrientation(uint32_t ANumero) const;

  // By pupil, kind and rank; unique.
  TIndex& IndexEleve() const { return *FIndexEleve; }

 private:
  // Taking the field as a member pointer lets one body serve the pupil's search and the five
  // others.
  std::vector<uint32_t> NumerosDeChamp(TIndex& AIndex, uint32_t TypeOrientationEleve::*AChamp,
                                       uint32_t AValeur);

  TXiEleve& FEleves;
  TXiEtablissement& FEtablissements;
  TXiOption& FOptions;
  TXiOrientation& FOrientations;
  TXiSpecialite& FSpecialites;
  TXiZone& FZones;
  // The index pointers are set in the constructor, and the searches use them without a null test.
  TIndex* FIndexEleve;
  TIndex* FIndexEtablissement;
  TIndex* FIndexOption;
  TIndex* FIndexOrientation;
  TIndex* FIndexSpecialite;
  TIndex* FIndexZone;
};

}  // namespace calvane
