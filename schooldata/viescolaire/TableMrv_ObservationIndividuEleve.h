#pragma once

// The observations made on pupils: one kind of observation, its author, its
// date, a comment, and the punishment it led to.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TCatalogueTablesMrv;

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
  TXiObservationIndividuEleve() {
    FIndexEleve = CreerIndex(false, {"NumeroEleve", "DTObservation"});
  }

  // By date.
  std::vector<uint32_t> ObservationsDEleve(uint32_t AEleve) {
    TypeObservationIndividuEleve cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleve->NumerosPourCle(cle, 1);
  }

 private:
  TIndex* FIndexEleve;
};

void EnregistrerTableMrv_ObservationIndividuEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
