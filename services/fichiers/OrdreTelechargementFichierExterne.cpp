#include "services/fichiers/OrdreTelechargementFichierExterne.h"

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "services/fichiers/GestionnaireCacheFichiersExternes.h"
#include "storage/cadre/I_ListeRuzBases.h"

namespace calvane {

namespace {

void EcrireEntete(IFormatter& AFormateur, const TOrdreTelechargementFichierExterne& AOrdre) {
  AFormateur.EcrireCardinal(AOrdre.FRangBase);
  AFormateur.EcrireCardinal(AOrdre.FIdentFichier);
  AFormateur.EcrireString(AOrdre.FGuidSession);
}

void LireEntete(IFormatter& AFormateur, TOrdreTelechargementFichierExterne& AOrdre) {
  AFormateur.LireCardinal(AOrdre.FRangBase);
  AFormateur.LireCardinal(AOrdre.FIdentFichier);
  AFormateur.LireString(AOrdre.FGuidSession);
}

}  // namespace

void TOrdreTelechargementFichierExterne::EcrireRequete(IFormatter& AFormateur) {
  EcrireEntete(AFormateur, *this);
  AFormateur.EcrireInt64(FPosition);
  AFormateur.EcrireInt64(FTailleATelecharger);
}

void TOrdreTelechargementFichierExterne::LireRequete(IFormatter& AFormateur) {
  LireEntete(AFormateur, *this);
  AFormateur.LireInt64(FPosition);
  AFormateur.LireInt64(FTailleATelecharger);
}

void TOrdreTelechargementFichierExterne::EcrireReponse(IFormatter& AFormateur) {
  TRequeteReseau::EcrireReponse(AFormateur);
  EcrireEntete(AFormateur, *this);
  EcrireOctetsOrdre(AFormateur, FFlux);
  AFormateur.EcrireInteger(static_cast<int32_t>(FCompteRendu));
}

void TOrdreTelechargementFichierExterne::LireReponse(IFormatter& AFormateur) {
  TRequeteReseau::LireReponse(AFormateur);
  LireEntete(AFormateur, *this);
  FFlux = LireOctetsOrdre(AFormateur);
  int32_t compteRendu = 0;
  AFormateur.LireInteger(compteRendu);
  if (compteRendu < CRFEX_OK || compteRendu > CRFEX_ErreurSuppressionFichierPhysique)
    throw EReadError("Compte rendu de fichier externe inconnu");
  FCompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(compteRendu);
}

void TOrdreTelechargementFichierExterne::TraiterReponseAsynchrone() {
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  TBaseXi* base = liste ? liste->GetBaseXi(static_cast<int32_t>(FRangBase)) : nullptr;
  if (TGestionnaireCacheFichiersExternes* cache =
          base ? TGestionnaireCacheFichiersExternes::De(*base) : nullptr)
    cache->SurReceptionFlux(FIdentFichier, FGuidSession, FCompteRendu, FFlux);
}

void EnregistrerOrdreTelechargementFichierExterne() {
  TObjetSerialisable::DeclarerMetaInfo<TOrdreTelechargementFichierExterne>();
}

}  // namespace calvane
