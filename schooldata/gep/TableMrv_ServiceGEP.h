#pragma once

// The services of the national data: who teaches which subject to which
// division or group, with the durations taught.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreGroupeServiceGEP : uint8_t { EstUneDivisionGEP, EstUnGroupeGEP };
BOOST_DESCRIBE_ENUM(TypeGenreGroupeServiceGEP, EstUneDivisionGEP, EstUnGroupeGEP)

struct TypeServiceGEP {
  uint32_t Ident = 0;
  TypeGenreGroupeServiceGEP GenreGroupe = EstUneDivisionGEP;
  std::string Matricule;
  std::string NumeroAgent;
  uint32_t NumeroModalite = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroProfesseur = 0;
  // A group of the national data or a division, after GenreGroupe.
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t DureeEnseignee = 0;
  uint32_t DureeEnseignementGroupe = 0;
  uint32_t DureeCoursPlaces = 0;
  uint32_t DureePonderee = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool Traite = false;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeServiceGEP, (),
                      (Ident, GenreGroupe, Matricule, NumeroAgent, NumeroModalite, NumeroMatiere,
                       NumeroProfesseur, NumeroGroupe, NumeroDiscipline, DureeEnseignee,
                       DureeEnseignementGroupe, DureeCoursPlaces, DureePonderee, ModaliteDElection,
                       Traite, NumeroEtablissement))

class TXiServiceGEP : public TXiMrv<TypeServiceGEP> {
  CALVANE_CLASSE(TXiServiceGEP, TXiMrv<TypeServiceGEP>)
};

void EnregistrerTableMrv_ServiceGEP(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
