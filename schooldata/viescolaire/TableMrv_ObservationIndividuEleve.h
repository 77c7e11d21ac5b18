#pragma once

// The observations made on pupils: one kind of observation, its author, its
// date, a comment, and the punishment it led to.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiPunition;

struct TypeObservationIndividuEleve {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DTObservation = 0;
  std::string Commentaire;
  bool PublicationWeb = false;
  TDateTime DTVisuWeb = 0;
  uint32_t NumeroPunition = 0;
};
BOOST_DESCRIBE_STRUCT(TypeObservationIndividuEleve, (),
                      (Ident, NumeroObservation, GenreIndividu, NumeroIndividu, NumeroEleve,
                       DTObservation, Commentaire, PublicationWeb, DTVisuWeb, NumeroPunition))

class TXiObservationIndividuEleve : public TXiMrv<TypeObservationIndividuEleve> {
  CALVANE_CLASSE(TXiObservationIndividuEleve, TXiMrv<TypeObservationIndividuEleve>)

 public:
  static std::unique_ptr<TXiObservationIndividuEleve> CreerDansBase(TBaseXi& ABase);
  // The kinds tell which observations are notebook faults or for the parents. Keeps the
  // tables for its whole life.
  TXiObservationIndividuEleve(TXiEleve& AEleves, TXiPunition& APunitions,
                              TXiObservation& AObservations);

  void DeclarerReferencements() override;

  // By date.
  std::vector<uint32_t> ObservationsDEleve(uint32_t AEleve) {
    TypeObservationIndividuEleve cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleve->NumerosPourCle(cle, 1);
  }
  std::vector<uint32_t> ObservationsDeType(uint32_t AObservation);
  std::vector<uint32_t> ObservationsDIndividu(uint32_t ANumeroIndividu,
                                              TypeGenreIndividuAuteur AGenre);
  std::vector<uint32_t> ObservationsDePunition(uint32_t APunition);

  // Sets: the observations made from ADebut up to, not including, AFin (date-times).
  TypeEnsembleCardinal ObservationsEntreDates(TDateTime ADebut, TDateTime AFin);
  // Those made before today a year ago; the clock's date unless given.
  TypeEnsembleCardinal ObservationsDePlusDUnAn(TDateTime AAujourdhui = 0);
  TypeEnsembleCardinal ObservationsDEleveEntreDatesHeures(uint32_t AEleve, TDateTime ADebut,
                                                          TDateTime AFin);
  // The pupil's observations of the days from APremierJour to ADernierJour, both included.
  TypeEnsembleCardinal ObservationsDEleveEntreJours(uint32_t AEleve, TDateTime APremierJour,
                                                    TDateTime ADernierJour);
  TypeEnsembleCardinal ObservationsDeGenreDEleveEntreJours(uint32_t AEleve,
                                                           TypeGenreObservationVS AGenre,
                                                           TDateTime APremierJour,
                                                           TDateTime ADernierJour);
  TypeEnsembleCardinal DefautsDeCarnetDEleveEntreJours(uint32_t AEleve, TDateTime APremierJour,
                                                       TDateTime ADernierJour) {
    return ObservationsDeGenreDEleveEntreJours(AEleve, OVS_DefautCarnet, APremierJour,
                                               ADernierJour);
  }
  TypeEnsembleCardinal ObservationsParentsDEleveEntreJours(uint32_t AEleve, TDateTime APremierJour,
                                                           TDateTime ADernierJour) {
    return ObservationsDeGenreDEleveEntreJours(AEleve, OVS_ObservationParent, APremierJour,
                                               ADernierJour);
  }
  // The pupil's notebook fault of that day with the lowest number; 0 when none.
  uint32_t DefautDeCarnetDEleveAuJour(uint32_t AEleve, TDateTime ADate);
  bool ADefautDeCarnetAuJour(uint32_t AEleve, TDateTime ADate) {
    return DefautDeCarnetDEleveAuJour(AEleve, ADate) != 0;
  }
  TypeEnsembleCardinal DefautsDeCarnetDElevesAuJour(const std::vector<uint32_t>& AEleves,
                                                    TDateTime ADate);
  bool EstVueSurLeWeb(uint32_t AObservation) const;
  // Whether the user, of that kind and number, may change the observation: AEtat 0 he may,
  // 1 it was seen in the web spaces already, 2 it is someone else's. False for a missing row.
  bool EtatModification(uint32_t AObservation, TypeGenreIndividuAuteur AGenre,
                        uint32_t ANumeroIndividu, uint8_t& AEtat);

 private:
  TXiEleve& FEleves;
  TXiPunition& FPunitions;
  TXiObservation& FObservations;
  TIndex* FIndexEleve;
  TIndex* FIndexDate;
  TIndex* FIndexType;
  TIndex* FIndexIndividu;
  TIndex* FIndexPunition;
};

}  // namespace calvane
