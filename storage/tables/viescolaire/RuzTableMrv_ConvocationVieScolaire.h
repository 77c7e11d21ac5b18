#pragma once

// The stored forms of the tables "CONVOCATIONVIESCOLAIRE" (a pupil convened
// by the school life) and "CONVOCATIONVIESCOLAIREEVENEMENT" (the events a
// convocation answers), whose person or event is found through its kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentObjetDossier = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
  double DTConvocation = 0;
  std::string Commentaire;
  bool EstReglee = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzConvocationVieScolaire, (),
                      (Ident, IdentEleve, IdentObjetDossier, GenreIndividu, IdentIndividu,
                       DTConvocation, Commentaire, EstReglee))

struct TypeRuzConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t IdentConvocationVS = 0;
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t IdentGenreVS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzConvocationVieScolaireEvenement, (),
                      (Ident, IdentConvocationVS, GenreConvocationVS, IdentGenreVS))

class TRuzConvocationVieScolaire
    : public TRuzXiMrvType<TXiConvocationVieScolaire, TypeRuzConvocationVieScolaire> {
  CALVANE_CLASSE(TRuzConvocationVieScolaire, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzConvocationVieScolaire& ARuz,
                      TypeConvocationVieScolaire& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeConvocationVieScolaire& AArticle,
                      TypeRuzConvocationVieScolaire& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

class TRuzConvocationVieScolaireEvenement
    : public TRuzXiMrvType<TXiConvocationVieScolaireEvenement,
                           TypeRuzConvocationVieScolaireEvenement> {
  CALVANE_CLASSE(TRuzConvocationVieScolaireEvenement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzConvocationVieScolaireEvenement& ARuz,
                      TypeConvocationVieScolaireEvenement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeConvocationVieScolaireEvenement& AArticle,
                      TypeRuzConvocationVieScolaireEvenement& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzConvocationVieScolaire RuzDeTable(const TXiConvocationVieScolaire*);

TRuzConvocationVieScolaireEvenement RuzDeTable(const TXiConvocationVieScolaireEvenement*);

// Declares the resource texts of the school-life convocation tables.
void EnregistrerRuzTableMrv_ConvocationVieScolaire();

}  // namespace calvane
