#pragma once

// The stored form of the table "PUBLICATIONSURINTERNET", the publication
// options of the web spaces, and its default-rows manager, which builds the
// default tree in a new base and brings an existing tree up to the defaults
// of this version, keeping every property the school changed.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/publication/ServicePublicationSurInternet.h"

namespace calvane {

class TParametresGrille;

struct TypeRuzPublicationSurInternet {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  std::string Nom;
  uint32_t Indice = 0;
  uint32_t TypeVariable = 0;
  std::string Valeur;
  std::string ValeurParDefaut;
  bool ValeurModifie = false;
  uint32_t Rang = 0;
  uint32_t RangParDefaut = 0;
  bool RangModifie = false;
  bool Publie = false;
  bool PublieParDefaut = false;
  bool PublieModifie = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPublicationSurInternet, (),
                      (Ident, IdentPere, Nom, Indice, TypeVariable, Valeur, ValeurParDefaut,
                       ValeurModifie, Rang, RangParDefaut, RangModifie, Publie, PublieParDefaut,
                       PublieModifie))

class TRuzPublicationSurInternet
    : public TRuzXiMrvType<TXiPublicationSurInternet, TypeRuzPublicationSurInternet> {
  CALVANE_CLASSE(TRuzPublicationSurInternet, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPublicationSurInternet& ARuz,
                      TypePublicationSurInternet& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePublicationSurInternet& AArticle,
                      TypeRuzPublicationSurInternet& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Runs on every load. Every change goes through the publication-options
// service; a node that cannot be created is left out with its whole subtree,
// and a node found with the right key but another kind is replaced.
class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiaux {
 public:
  // AGrille gives the working days; without it no day is working.
  TGestionnaireArticlesInitiauxPublicationSurInternet(TXiPublicationSurInternet& ATable,
                                                      IServicePublicationSurInternet& AService,
                                                      const TParametresGrille* AGrille)
      : FTable(ATable), FService(AService), FGrille(AGrille) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // The working days of the weekly grid, Monday 1 to Sunday 7, in the text
  // form of sets that the web spaces read ("[1..5]" for Monday to Friday).
  std::string JoursActifs() const;

 private:
  // The Ident of the node, made or brought to its defaults; 0 when it
  // cannot be made.
  uint32_t Assurer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice,
                   uint8_t ATypeVariable, const std::string& AValeur, uint32_t ARang, bool APublie);
  uint32_t Categorie(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice, uint32_t ARang,
                     bool APublie) {
    return Assurer(AIdentPere, ANom, AIndice, TXiPublicationSurInternet::KTypeCategorie, "", ARang,
                   APublie);
  }
  void AssurerDivers();
  void AssurerOnglets();
  void AssurerEspaces();
  void PropagerPublication();
  void SupprimerHorsDefauts();

  TXiPublicationSurInternet& FTable;
  IServicePublicationSurInternet& FService;
  const TParametresGrille* FGrille;
  std::set<uint32_t> FAssures;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPublicationSurInternet*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
