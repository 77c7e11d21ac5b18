#pragma once

// The stored forms of the tables "DOSSIER" (the pupils' school-life files)
// and "ELEMENTDOSSIER" (the events filed in them, found through their kind).
// Bases below 22 had no absenteeism category: their file categories are
// renumbered once the whole base is read.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzDossier {
  uint32_t Ident = 0;
  TypeGenreCategorieDossier GenreCategorieDossier = CD_Comportement;
  uint32_t IdentEleve = 0;
  uint32_t IdentObjetDossier = 0;
  uint32_t IdentPersonnel = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentLieuDossier = 0;
  uint32_t IdentVictime = 0;
  uint32_t IdentTemoin = 0;
  TDateTime DateDossier = 0;
  std::string Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDossier, (),
                      (Ident, GenreCategorieDossier, IdentEleve, IdentObjetDossier, IdentPersonnel,
                       IdentProfesseur, IdentLieuDossier, IdentVictime, IdentTemoin, DateDossier,
                       Commentaire, Deploye, PublicationWeb))

struct TypeRuzElementDossier {
  uint32_t Ident = 0;
  uint32_t IdentDossier = 0;
  TypeGenreElementDossier GenreElement = GE_Absence;
  uint32_t IdentElement = 0;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzElementDossier, (),
                      (Ident, IdentDossier, GenreElement, IdentElement, PublicationWeb))

class TRuzDossier : public TRuzXiMrvType<TXiDossier, TypeRuzDossier> {
  CALVANE_CLASSE(TRuzDossier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDossier& ARuz, TypeDossier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDossier& AArticle, TypeRuzDossier& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// An element of a kind no table answers (meal or boarding absence, infirmary
// visit) keeps its kind and points to nothing, without error.
class TRuzElementDossier : public TRuzXiMrvType<TXiElementDossier, TypeRuzElementDossier> {
  CALVANE_CLASSE(TRuzElementDossier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzElementDossier& ARuz, TypeElementDossier& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeElementDossier& AArticle, TypeRuzElementDossier& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The category a file of a base below 22 stored, in today's numbering.
TypeGenreCategorieDossier CategorieDossierAvant22(uint8_t ACategorie);

// Renumbers the categories of every file and rewrites every file, changed or
// not. A file that cannot be rewritten ends the conversion: the exception
// becomes an error of the reading.
class TConvertisseurTypeGenreCategoriePourDossierMRVAvant22
    : public TObjetInterfacable,
      public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurTypeGenreCategoriePourDossierMRVAvant22, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurTypeGenreCategoriePourDossierMRVAvant22(TRuzBaseMrv& ABase)
      : FBase(ABase) {}
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TRuzBaseMrv& FBase;
};

inline constexpr const char* kNomConvertisseurDossier =
    "C_Cvt_TypeGenreDossierPourDossierMRVAvant22";
TRuzXi* InstancierTableStockee(const TXiDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

TRuzElementDossier RuzDeTable(const TXiElementDossier*);

}  // namespace calvane
