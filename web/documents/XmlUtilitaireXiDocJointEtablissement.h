#pragma once

#include <cstdint>
#include <string>

#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

// The element builder of the school's attached documents: a document is shown under the label
// it is published with.
class TXmlUtilitaireXiDocJointEtablissement : public TXmlUtilitaireXi {
 public:
  TXmlUtilitaireXiDocJointEtablissement(TXiDocJointEtablissement& ADocuments,
                                        const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(ADocuments, nullptr), FDocuments(ADocuments) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    return FDocuments.ArticleExiste(ANumero) ? FDocuments.Donnees(ANumero).LienExterne.LibellePublie
                                             : std::string();
  }

 private:
  TXiDocJointEtablissement& FDocuments;
};

}  // namespace calvane
