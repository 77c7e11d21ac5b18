#include "schooldata/viescolaire/TableMrv_Communication.h"

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"

namespace calvane {

TXiCommunication::TXiCommunication(TXiEleve& AEleves, TXiSMSType& ASMSTypes,
                                   TXiPersonnel& APersonnels, TXiMedia& AMedias,
                                   TXiLettreEnvoyee& ALettresEnvoyees)
    : FEleves(AEleves),
      FSMSTypes(ASMSTypes),
      FPersonnels(APersonnels),
      FMedias(AMedias),
      FLettresEnvoyees(ALettresEnvoyees) {
  CreerIndex(false, {"Date"});
  CreerIndex(false, {"NumeroEleve", "Date"});
  FIndexEleveLettre = CreerIndex(false, {"NumeroEleve", "NumeroLettreEnvoyee", "Date"});
  FIndexLettre = CreerIndex(false, {"NumeroLettreEnvoyee"});
  FIndexMedia = CreerIndex(false, {"NumeroMedia"});
  FIndexPersonnel = CreerIndex(false, {"NumeroPersonnel"});
  CreerIndex(false, {"NumeroSMSType"});
}

void TXiCommunication::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroLettreEnvoyee", &FLettresEnvoyees, true);
  DeclarerReferencement("NumeroMedia", &FMedias, true);
  DeclarerReferencement("NumeroPersonnel", &FPersonnels, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDEleve(uint32_t AEleve) {
  TypeCommunication cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveLettre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDeLettreEnvoyee(uint32_t ALettreEnvoyee) {
  TypeCommunication cle;
  cle.NumeroLettreEnvoyee = ALettreEnvoyee;
  return FIndexLettre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDeMedia(uint32_t AMedia) {
  TypeCommunication cle;
  cle.NumeroMedia = AMedia;
  return FIndexMedia->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDePersonnel(uint32_t APersonnel) {
  TypeCommunication cle;
  cle.NumeroPersonnel = APersonnel;
  return FIndexPersonnel->NumerosPourCle(cle, 1);
}

bool TXiCommunication::EstRecue(uint32_t ACommunication) const {
  if (!ArticleExiste(ACommunication)) return false;
  const uint32_t media = Donnees(ACommunication).NumeroMedia;
  return FMedias.ArticleExiste(media) && !FMedias.Donnees(media).Envoi;
}

std::unique_ptr<TXiCommunication> TXiCommunication::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiCommunication>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiSMSType>(ABase),
      TableDeBase<TXiPersonnel>(ABase), TableDeBase<TXiMedia>(ABase),
      TableDeBase<TXiLettreEnvoyee>(ABase));
}

}  // namespace calvane
