#include "storage/tables/previsionnel/RuzTableMrv_ProfesseurPrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzProfesseurPrevisionnel::RuzVersArticle(const TypeRuzProfesseurPrevisionnel& ARuz,
                                                TypeProfesseurPrevisionnel& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto numero = [&](const char* AClasse, uint32_t AIdent) {
    return IdentVersNumero(base.TableParNomClasse(AClasse), AIdent, false, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroAlignementMatiere =
      numero("TXiAlignementMatierePrevisionnel", ARuz.IdentAlignementMatiere);
  AArticle.NumeroProfSouhaite = numero("TXiProfesseur", ARuz.IdentProfSouhaite);
  AArticle.NumeroProfPropose = numero("TXiProfesseur", ARuz.IdentProfPropose);
  AArticle.NumeroDiscipline = numero("TXiDiscipline", ARuz.IdentDiscipline);
  AArticle.ProfDeLaDiscipline = ARuz.ProfDeLaDiscipline;
  AArticle.Duree = ARuz.Duree;
  AArticle.EtatService = ARuz.EtatService;
  AArticle.CauseEchec = ARuz.CauseEchec;
  AArticle.EstRattache = ARuz.EstRattache;
  AArticle.Desactive = ARuz.Desactive;
}

void TRuzProfesseurPrevisionnel::ArticleVersRuz(const TypeProfesseurPrevisionnel& AArticle,
                                                TypeRuzProfesseurPrevisionnel& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto ident = [&](const char* AClasse, uint32_t ANumero) {
    return NumeroVersIdent(base.TableParNomClasse(AClasse), ANumero, false, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentAlignementMatiere =
      ident("TXiAlignementMatierePrevisionnel", AArticle.NumeroAlignementMatiere);
  ARuz.IdentProfSouhaite = ident("TXiProfesseur", AArticle.NumeroProfSouhaite);
  ARuz.IdentProfPropose = ident("TXiProfesseur", AArticle.NumeroProfPropose);
  ARuz.IdentDiscipline = ident("TXiDiscipline", AArticle.NumeroDiscipline);
  ARuz.ProfDeLaDiscipline = AArticle.ProfDeLaDiscipline;
  ARuz.Duree = AArticle.Duree;
  ARuz.EtatService = AArticle.EtatService;
  ARuz.CauseEchec = AArticle.CauseEchec;
  ARuz.EstRattache = AArticle.EstRattache;
  ARuz.Desactive = AArticle.Desactive;
}

}  // namespace calvane
