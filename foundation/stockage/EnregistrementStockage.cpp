#include "foundation/stockage/EnregistrementStockage.h"

#include "foundation/stockage/ArticleRuzXiSerialise.h"
#include "foundation/stockage/CommandeModification.h"
#include "foundation/stockage/CommandeModificationParametreBase.h"
#include "foundation/stockage/CommandeNotification.h"
#include "foundation/stockage/ConversionNumerosIdents.h"
#include "foundation/stockage/ExceptionsRuz.h"
#include "foundation/stockage/InstanciateurBase.h"
#include "foundation/stockage/RapportVerification.h"
#include "foundation/stockage/RuzBase.h"
#include "foundation/stockage/RuzBaseEcriture.h"
#include "foundation/stockage/RuzBaseTrans.h"
#include "foundation/stockage/RuzDonnee.h"
#include "foundation/stockage/RuzParametresBase.h"
#include "foundation/stockage/RuzXi.h"
#include "foundation/stockage/RuzXiClientServeur.h"

namespace calvane {

void EnregistrerStockage() {
  EnregistrerRuzDonnee();
  EnregistrerRuzXi();
  EnregistrerRuzXiClientServeur();
  EnregistrerRuzBase();
  EnregistrerRuzBaseTrans();
  EnregistrerRuzBaseEcriture();
  EnregistrerRuzParametresBase();
  EnregistrerCommandeModification();
  EnregistrerCommandeModificationParametreBase();
  EnregistrerCommandeNotification();
  EnregistrerConversionReferences();
  EnregistrerRapportVerification();
  EnregistrerInstanciateurBase();
  TObjetSerialisable::DeclarerMetaInfo<TArticleRuzXiSerialise>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerializationRuzDonnee>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionDeserializationRuzDonnee>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionEcritureFichier>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionEcritureCommande>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionLectureStream>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionRuz>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonLecture>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionFormatFichierInconnu>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionLectureCommandesSurConversion>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonPourRecuperationBackup>();
}

}  // namespace calvane
