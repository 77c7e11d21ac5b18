#pragma once

// The sanctions given to pupils: who asked for them, their nature, their
// dates and length in days, a possible suspension and the host structure
// where they are carried out.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreSursis : uint8_t {
  GSU_SansSursis,
  GSU_SursisPartiel,
  GSU_SursisTotal,
  GSU_SursisLeve
};
BOOST_DESCRIBE_ENUM(TypeGenreSursis, GSU_SansSursis, GSU_SursisPartiel, GSU_SursisTotal,
                    GSU_SursisLeve)

struct TypeSanction {
  uint32_t Ident = 0;
  TDateTime DateDemande = 0;
  TDateTime DateEffective = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroObjetDossier = 0;
  uint32_t NumeroNatureSanction = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::string Commentaire;
  float NombreDeJours = 0;
  TypeDemiJournee DemiJourneeDebut = Matin;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  TypeGenreSursis Sursis = GSU_SansSursis;
  float DureeSursis = 0;
  TDateTime DateDeFinDeSursis = 0;
  std::string Circonstances;
  uint32_t NumeroStructureAccueil = 0;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeSanction, (),
                      (Ident, DateDemande, DateEffective, GenreIndividu, NumeroIndividu,
                       NumeroObjetDossier, NumeroNatureSanction, NumeroEleve, NumeroPersonnel,
                       DateDebut, DateFin, Commentaire, NombreDeJours, DemiJourneeDebut,
                       NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, Sursis,
                       DureeSursis, DateDeFinDeSursis, Circonstances, NumeroStructureAccueil,
                       PublicationWeb))

class TXiSanction : public TXiMrv<TypeSanction> {
  CALVANE_CLASSE(TXiSanction, TXiMrv<TypeSanction>)

 public:
  TXiSanction() { FIndexEleve = CreerIndex(false, {"NumeroEleve", "DateDebut"}); }

  // By start date.
  std::vector<uint32_t> SanctionsDEleve(uint32_t AEleve) {
    TypeSanction cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleve->NumerosPourCle(cle, 1);
  }

 private:
  TIndex* FIndexEleve;
};

void EnregistrerTableMrv_Sanction(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
