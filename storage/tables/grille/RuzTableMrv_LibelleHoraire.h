#pragma once

// The stored form of the table "LIBELLEHORAIRE": the start and end times of
// the slots of a day. The text of a time is not stored; an empty table gets
// the default grid of labels from 08:00.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLibelleHoraire {
  uint32_t Ident = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = TypePositionPlage::H_Debut;
  TDateTime Horaire = 0;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLibelleHoraire, (),
                      (Ident, PlaceDansJour, PositionPlage, Horaire, AffichageEcran,
                       AffichageImpression))

class TRuzLibelleHoraire : public TRuzXiMrvType<TXiLibelleHoraire, TypeRuzLibelleHoraire> {
  CALVANE_CLASSE(TRuzLibelleHoraire, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzLibelleHoraire& ARuz, TypeLibelleHoraire& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeLibelleHoraire& AArticle, TypeRuzLibelleHoraire& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The slot-label service is not in this program yet: the default grid is
// made on the table itself, as that service makes it, and recorded.
class TServicesLibelleHoraireLocaux {
 public:
  explicit TServicesLibelleHoraireLocaux(TXiLibelleHoraire& ATable) : FTable(ATable) {}

  // Every label goes; each place of the day, and the one after the last, gets
  // a start and an end label; from a time other than 0 the day is filled
  // place after place from it.
  void InitialiserParDefaut(TDateTime AHoraire);

  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  void Remplir(TDateTime AHoraire);
  void Modifier(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire, bool AEcran,
                bool AImpression);

  TXiLibelleHoraire& FTable;
  std::vector<std::string> FJournal;
};

class TGestionnaireArticlesInitiauxLibelleHoraire : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxLibelleHoraire(TXiLibelleHoraire& ATable)
      : FTable(ATable), FServices(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  // An empty table is filled even when creation is forbidden: a grid needs
  // its labels.
  void CreerArticlesSysteme(bool ACreationInterdite);

  const TServicesLibelleHoraireLocaux& Services() const { return FServices; }

 private:
  TXiLibelleHoraire& FTable;
  TServicesLibelleHoraireLocaux FServices;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiLibelleHoraire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
