#pragma once

// Meetings between a teacher and the family of a pupil in a meeting session. A new
// meeting is still to be placed, outside the day (1440), and extracted.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/parametres/TypesParametres.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t RaisonEchec = 0;
  uint32_t Place = 1440;
  uint32_t Duree = 5;
  int32_t NonUrgence = 0;
  bool ValidationVoeuEleve = false;
  bool ValidationVoeuProf = false;
  TypeEtatCours Etat = APoser;
  TypeVoeuRencontre VoeuEleve = Souhaite;
  TypeVoeuRencontre VoeuProfesseur = Souhaite;
  bool EstExtraite = true;
  bool EstIndispensable = true;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRencontre, (),
                      (Ident, NumeroSessionRencontre, NumeroEleve, NumeroProfesseur, RaisonEchec,
                       Place, Duree, NonUrgence, ValidationVoeuEleve, ValidationVoeuProf, Etat,
                       VoeuEleve, VoeuProfesseur, EstExtraite, EstIndispensable, CreationManuelle))

class TXiRencontre : public TXiMrv<TypeRencontre> {
  CALVANE_CLASSE(TXiRencontre, TXiMrv<TypeRencontre>)
};

void EnregistrerTableMrv_Rencontre(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
