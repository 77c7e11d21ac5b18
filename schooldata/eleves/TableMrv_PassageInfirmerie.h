#pragma once

// The pupils' visits to the school infirmary: when they left and came back,
// who went with them, the kind of intervention, its outcome, and how
// confidential the visit is.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiIssueInterventionInfirmerie;

struct TypePassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;
  uint32_t NumeroAccompagnateur = 0;
  std::string Commentaire;
  bool HorsCours = false;
  uint32_t NumeroTypeIntervention = 0;
  uint32_t NumeroIssueIntervention = 0;
  bool CommentaireConfidentiel = false;
  bool PublicationWeb = false;
  bool Confidentiel = false;
};
BOOST_DESCRIBE_STRUCT(TypePassageInfirmerie, (),
                      (Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur,
                       Commentaire, HorsCours, NumeroTypeIntervention, NumeroIssueIntervention,
                       CommentaireConfidentiel, PublicationWeb, Confidentiel))

class TXiPassageInfirmerie : public TXiMrv<TypePassageInfirmerie> {
  CALVANE_CLASSE(TXiPassageInfirmerie, TXiMrv<TypePassageInfirmerie>)

 public:
  TXiPassageInfirmerie(TBaseXi& ABase, TXiEleve& AEleves, TXiIssueInterventionInfirmerie& AIssues);

  // The table of intervention kinds is looked up once every table exists.
  void DeclarerReferencements() override;

  // The visit of that pupil that left at exactly that time; 0 when none.
  uint32_t PassageDEleveALHeure(uint32_t ANumeroEleve, TDateTime AHeureDepart);
  // The pupil's visits by increasing departure.
  std::vector<uint32_t> PassagesDEleve(uint32_t ANumeroEleve);

 private:
  TBaseXi& FBase;
  TXiEleve& FEleves;
  TXiIssueInterventionInfirmerie& FIssues;
  TIndex* FIndexEleveDepart;
};

void EnregistrerTableMrv_PassageInfirmerie(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
