#pragma once

// What the two verifiers of web audiences share: an audience row goes when
// its item is gone, or when its audience names a row that is gone from the
// table of its kind (0 stands for the whole kind).

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

// Whether the audience names a row that the table of its kind lacks; a base
// without that table tells nothing.
inline bool PublicInternetFantome(TBaseXiMrv& ABase, TypeGenreInternetPublic AGenre,
                                  uint32_t ANumero) {
  if (ANumero == 0) return false;
  TXiClientServeur_* table =
      ABase.AssocParGenre().Table(&InfoType<TypeGenreInternetPublic>(), AGenre);
  return table && !table->ArticleExiste(ANumero);
}

// Deletes a row of table X whose item, a row of table C named by field
// AChamp, does not exist.
template <class X, class C, uint32_t X::TypeArticle::*AChamp>
class TVerificationContenuInternetFantome : public TVerificationArticleMrvCorrectionSuppression {
 public:
  TVerificationContenuInternetFantome(TBaseXiMrv& ABase, const char* ANomClasse,
                                      const char* AMessage)
      : TVerificationArticleMrvCorrectionSuppression(ABase),
        FNomClasse(ANomClasse),
        FMessage(AMessage) {}
  const char* NomClasse() const override { return FNomClasse; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto* liens = dynamic_cast<X*>(FBaseXi.GetTableFromType(X::ClasseStatique()));
    auto* contenus = FBaseXi.GetTableFromType(C::ClasseStatique());
    if (!liens || !contenus || !liens->ArticleExiste(ANumeroArticle)) return;
    const uint32_t contenu = liens->Donnees(ANumeroArticle).*AChamp;
    if (contenu == 0 || !contenus->ArticleExiste(contenu))
      AErreur = GenerationErreurStandard(FMessage, ANumeroArticle);
  }

 private:
  const char* FNomClasse;
  const char* FMessage;
};

// Deletes a row of table X whose audience is a ghost; AVerifie says which
// kinds are looked at.
template <class X, bool (*AVerifie)(TypeGenreInternetPublic)>
class TVerificationPublicInternetFantome : public TVerificationArticleMrvCorrectionSuppression {
 public:
  TVerificationPublicInternetFantome(TBaseXiMrv& ABase, const char* ANomClasse)
      : TVerificationArticleMrvCorrectionSuppression(ABase), FNomClasse(ANomClasse) {}
  const char* NomClasse() const override { return FNomClasse; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto* liens = dynamic_cast<X*>(FBaseXi.GetTableFromType(X::ClasseStatique()));
    if (!liens || !liens->ArticleExiste(ANumeroArticle)) return;
    const auto& lien = liens->Donnees(ANumeroArticle);
    if (AVerifie(lien.GenrePublic) &&
        PublicInternetFantome(FBaseXi, lien.GenrePublic, lien.NumeroPublic))
      AErreur = GenerationErreurStandard("NumeroPublic incorrect", ANumeroArticle);
  }

 private:
  const char* FNomClasse;
};

}  // namespace calvane
