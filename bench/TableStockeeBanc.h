/*
 * Holds a table's rows in memory and passes them to or from a formatter one at a time, through the
 * single buffer row FLigne. For writing, ArticleVersRuz fills the buffer before EcrireLigne sends
 * it out; for reading, LireLigne fills it before RuzVersArticle appends it to Articles. The buffer
 * is the only link between the two steps, so each pair must run in that order, row by row.
 */
#pragma once

// The stored table that the base benchmarks read and write.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/basestockee/RuzXi.h"

namespace calvane::banc {

// A stored table whose articles are (Ident, Nom, Classe, Naissance) rows kept in a vector.
class TRuzBanc : public TRuzXi {
  CALVANE_CLASSE(TRuzBanc, TRuzXi)

 public:
  struct TLigne {
    uint32_t Ident = 0;
    std::string Nom;
    int32_t Classe = 0;
    double Naissance = 0;
  };

  explicit TRuzBanc(std::string ANom, bool AChiffre = false)
      : TRuzXi(std::move(ANom), {24, 1}), FChiffreBanc(AChiffre) {}

  std::vector<TLigne> Articles;
  // Appending to Articles leaves this counter unchanged; it is set separately.
  uint32_t Compteur = 0;

 protected:
  bool EstChiffre() override { return FChiffreBanc; }
  void EcrireLigne(IFormatter& AFormateur) override {
    AFormateur.EcrireCardinal(FLigne.Ident);
    AFormateur.EcrireString(FLigne.Nom);
    AFormateur.EcrireInteger(FLigne.Classe);
    AFormateur.EcrireDouble(FLigne.Naissance);
  }
  // Must read the fields in the order and types EcrireLigne writes them.
  void LireLigne(IFormatter& AFormateur) override {
    AFormateur.LireCardinal(FLigne.Ident);
    AFormateur.LireString(FLigne.Nom);
    AFormateur.LireInteger(FLigne.Classe);
    AFormateur.LireDouble(FLigne.Naissance);
  }
  // Articles are numbered by position from 0, not by Ident, which is why ArticleVersRuz can index
  // the vector directly.
  std::vector<uint32_t> NumerosArticles() override {
    std::vector<uint32_t> numeros(Articles.size());
    for (size_t i = 0; i < numeros.size(); ++i) numeros[i] = static_cast<uint32_t>(i);
    return numeros;
  }
  uint32_t GetCompteurIdent() override { return Compteur; }
  void SetCompteurIdent(uint32_t AIdent) override { Compteur = AIdent; }
  void ArticleVersRuz(uint32_t ANumero, TRef<IErreur>&) override { FLigne = Articles[ANumero]; }
  void RuzVersArticle(uint32_t& AIdent, TRef<IErreur>&) override {
    AIdent = FLigne.Ident;
    Articles.push_back(FLigne);
  }

 private:
  bool FChiffreBanc;
  TLigne FLigne;
};

}  // namespace calvane::banc
